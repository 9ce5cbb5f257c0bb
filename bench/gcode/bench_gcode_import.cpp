// G-code import at full size: a program of about 1,000,000 lines (90,000 distinct
// segments cut in 10 passes, with the rapids between them) read from disk and turned
// into drawing objects.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/GcodeImport.h"
#include "gcode/ImportReport.h"
#include "support/BenchMain.h"

namespace {

// A snake over a 300 x 300 grid of 0.5 mm: every segment differs from the others, and
// every pass repeats them 0.1 mm deeper.
std::string MillionLineProgram() {
  std::string text = "G90 G21\n";
  char line[64];
  for (int pass = 1; pass <= 10; ++pass) {
    text += "G00 Z1.0\nG00 X0 Y0\n";
    std::snprintf(line, sizeof line, "G01 Z-%.1f\n", pass * 0.1);
    text += line;
    for (int k = 1; k <= 90000; ++k) {
      const int row = k / 300, col = (row % 2) ? 299 - k % 300 : k % 300;
      std::snprintf(line, sizeof line, "G01 X%.1f Y%.1f\n", col * 0.5, row * 0.5);
      text += line;
    }
  }
  return text + "G00 Z1.0\nM02\n";
}

void BM_GcodeImport1M(benchmark::State& state) {
  EnsureBenchWindows();
  QTemporaryDir dir;
  const QString path = dir.filePath("big.nc");
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    const std::string text = MillionLineProgram();
    f.write(text.data(), qint64(text.size()));
  }
  std::size_t objects = 0, lines = 0;
  for (auto _ : state) {
    gcodeimport::LineTable table;
    table.Read(path);
    GcodeImportBuilder builder(ImportSettings::FromMainWindow(*Form_Zentova));
    for (std::size_t k = 0; k < table.Count(); ++k) table.Mark(k) = builder.Line(table.Text(k));
    objects = builder.Objects().size();
    lines = table.Count();
    benchmark::DoNotOptimize(objects);
  }
  state.counters["lines"] = double(lines);
  state.counters["objects"] = double(objects);
}
BENCHMARK(BM_GcodeImport1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
