// G-code export at full size: a rout script of 1,000,000 records turned into G-code,
// and the whole milling export (continuity, script, G-code, both files on disk) of
// 100,000 rout elements cut in two passes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/Continuity.h"
#include "gcode/ExportFiles.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/MillTranslator.h"
#include "gcode/RoutScript.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

// Sets fixed material, depth and feed values on the main window, then times G-code generation in
// two ways. One benchmark feeds script lines held in memory to the translator and only counts the
// output bytes. The other fills the rout store with squares and runs the whole chain through two
// files, where each stage needs the result of the one before. Settings objects are read from the
// window, so DefaultSettings has to come first.
void DefaultSettings() {
  EnsureBenchWindows();
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  TForm_Zentova* f = Form_Zentova;
  f->currentdesign.materialkind = 1;
  f->materialsinglecut[0] = 0.4;
  f->finishdepth = 2.0;
  f->issuefeedrate = 1;
  f->cuttingrate = 60;
  f->downcutrate = 30;
}

// Chains of a move and 99 records of every kind, as the writer makes them.
std::vector<std::string> MillionRecordScript() {
  std::vector<std::string> lines;
  lines.reserve(1000000);
  char buf[160];
  for (int i = 0; lines.size() < 1000000; ++i) {
    std::snprintf(buf, sizeof buf, "%d %d m", 1000 + i % 5000, 2000 + i % 3000);
    lines.emplace_back(buf);
    // Each outer round adds one move and up to 99 records, so 10,000 rounds make the million. The
    // size is tested here as well, so that a chain cannot run past the total.
    for (int j = 0; j < 99 && lines.size() < 1000000; ++j) {
      switch (j % 3) {
        case 0: std::snprintf(buf, sizeof buf, "%d %d r %d 2268 0", 1440 + j, -j, j % 4); break;
        case 1: std::snprintf(buf, sizeof buf, "0 -14400 c 14400 -324000 0 %d 2268 0", j % 4); break;
        default: std::snprintf(buf, sizeof buf, "%d 0 r 0 4535 2268", 300 + j); break;
      }
      lines.emplace_back(buf);
    }
  }
  return lines;
}

void BM_GcodeTranslate1M(benchmark::State& state) {
  DefaultSettings();
  const std::vector<std::string> lines = MillionRecordScript();
  const GcodeSettings settings = GcodeSettings::FromMainWindow(*Form_Zentova);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Declared inside the loop so that each round counts from zero, and before out, whose callback
    // holds a reference to it.
    std::size_t written = 0;
    OutText out([&](const char*, std::size_t n) {
      written += n;
      return true;
    });
    MillTranslator t(settings, out, *Form_Zentova);
    t.Header();
    for (const std::string& l : lines) t.Line(l.c_str());
    t.End();
    // Text still held in out reaches the callback here, so written must not be read earlier.
    out.Flush();
    bytes = written;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["gcode_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_GcodeTranslate1M)->Unit(benchmark::kMillisecond);

void BM_MillingExport100k(benchmark::State& state) {
  DefaultSettings();
  TForm_Zentova* f = Form_Zentova;
  // 100,000 lines 0.8 cm deep (two passes of 0.4 cm) in closed squares of four.
  for (int32_t i = 0; i < MaxObjects; ++i) {
    // Squares stand 200 to a row, 3000 units apart with sides of 2000. For i = 805, sq is 201, so
    // x and y are both 4000, and side 1 runs from (6000, 4000) to (6000, 6000).
    const int32_t sq = i / 4, x = 1000 + (sq % 200) * 3000, y = 1000 + (sq / 200) * 3000;
    // The first corner is repeated as the fifth, so that i % 4 + 1 stays in range and side 3
    // closes the square.
    const int32_t cx[5] = {x, x + 2000, x + 2000, x, x}, cy[5] = {y, y, y + 2000, y + 2000, y};
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = cx[i % 4], r.y1 = cy[i % 4], r.x2 = cx[i % 4 + 1], r.y2 = cy[i % 4 + 1];
    r.depth = 0.8;
    routs[i] = r;
  }
  f->tracecnt = MaxObjects;
  QTemporaryDir dir;
  const QString rs = dir.filePath("bench.rs"), nc = dir.filePath("bench.nc");
  for (auto _ : state) {
    // Kept inside the loop so that its time counts, and ahead of the script writer, which is
    // handed routcontinuitytable.
    routcontinuityfunc(*f);
    const MillPassSettings passes = MillPassSettings::ForExport(*Form_Zentova);
    gcodeexport::WriteWhole(rs, [&](OutText& out) {
      MillScriptWriter(passes, out).Write(routs, f->tracecnt, routcontinuitytable);
      return true;
    });
    // The script is read back from disk, so it must be completely written before this point.
    std::FILE* script = gcodeexport::OpenForReading(rs);
    const GcodeSettings settings = GcodeSettings::FromMainWindow(*Form_Zentova);
    gcodeexport::WriteWhole(nc, [&](OutText& out) {
      MillTranslator t(settings, out, *Form_Zentova);
      t.Header();
      routscript::LineReader reader(script);
      std::string line;
      while (reader.Next(line)) t.Line(line.c_str());
      t.End();
      return true;
    });
    // Every round opens the script again; without this close the handles would pile up.
    std::fclose(script);
  }
}
BENCHMARK(BM_MillingExport100k)->Unit(benchmark::kMillisecond);

}  // namespace
