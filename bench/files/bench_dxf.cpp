// DXF import of a file of 100,000 lines (about 14 MB, laid out as a common CAD program
// writes them): reading, placing and mirroring, and the snapshot and undo levels.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Zentova1.h"
#include "files/DxfImport.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

const std::string& HundredThousandLines() {
  static std::string text;
  if (!text.empty()) return text;
  text = "  0\nSECTION\n  2\nHEADER\n  9\n$MEASUREMENT\n 70\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  char buf[256];
  for (int i = 0; i < MaxObjects; ++i) {
    std::snprintf(buf, sizeof buf,
                  "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n%d.25\n 20\n%d.5\n 30\n0.0\n"
                  " 11\n%d.75\n 21\n%d.125\n 31\n0.0\n",
                  0x100 + i, i % 1000, i / 100, i % 1000 + 7, i / 100 + 3);
    text += buf;
  }
  text += "  0\nENDSEC\n  0\nEOF\n";
  return text;
}

void DxfImport100kLines(benchmark::State& state) {
  EnsureBenchWindows();
  const std::string& text = HundredThousandLines();
  for (auto _ : state) {
    ImportDxfText(Form_Zentova, text, "bench.dxf");
    benchmark::DoNotOptimize(objects[MaxObjects - 1]);
  }
  state.counters["MB"] = text.size() / 1e6;
  state.counters["objects"] = Form_Zentova->objnum;
}
BENCHMARK(DxfImport100kLines)->Unit(benchmark::kMillisecond);

}  // namespace
