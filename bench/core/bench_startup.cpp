// Start-up: the global stores and the 20 windows, made once, with the memory they take.
#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>

#include "app/Entry.h"
#include "core/Globals.h"
#include "platform/Vcl.h"

namespace {

// A field of /proc/self/status in megabytes (VmRSS, VmHWM ...).
double StatusMegabytes(const char* field) {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith(field)) {
      // The value follows the field name and one separator, in kB: "VmRSS:", a tab and "204800 kB"
      // give 204800 / 1024 = 200.
      QByteArray v = line.mid(static_cast<int>(qstrlen(field)) + 1).trimmed();
      return v.split(' ').first().toDouble() / 1024.0;
    }
  }
  // A missing field reads as 0, like a status file that can't be opened.
  return 0;
}

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    double before = StatusMegabytes("VmRSS:");
    // The clock starts after the first memory reading and stops before the next, so parsing the
    // status file is not timed.
    auto t0 = std::chrono::steady_clock::now();
    InitializeMainUnitGlobals();
    if (!Application) Application = new TApplication;
    CreateProgramWindows();
    auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    state.counters["rss_added_MB"] = StatusMegabytes("VmRSS:") - before;
    state.counters["rss_total_MB"] = StatusMegabytes("VmRSS:");
  }
}
// One iteration only: a second would find Application already made and memory already resident.
BENCHMARK(BM_StartUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
