// Saving and opening a project of 100,000 objects (lines, arcs, points and parabolas,
// every third one routed): the whole command each time, from the live stores to the
// verified file on disk and back.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "model/DesignAttributes.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

// Fills the global object and rout stores with a fixed mix of shapes, then times the save and open
// commands on them through the main window. FullProject writes records from MixedRecord straight
// into the stores and sets the counts the window keeps. Both benchmarks need it to run before the
// first save, and the open benchmark also saves one file before its timed loop starts.
ObjectRecord MixedRecord(int32_t i) {
  ObjectRecord r = blankrecord;
  const int32_t x = 1000 + i % 90000, y = 2000 + i % 50000;
  switch (i % 4) {
    case 0:
      r.type = otLine;
      r.x1 = x, r.y1 = y, r.x2 = x + 500, r.y2 = y + 250;
      break;
    case 1:
      r.type = otArc;
      r.xc = x, r.yc = y, r.r = 300, r.ti = 0, r.tf = 324000;
      r.x1 = x + 300, r.y1 = y, r.x2 = x, r.y2 = y - 300;
      break;
    case 2:
      r.type = otPoint;
      r.x1 = r.x2 = x, r.y1 = r.y2 = y, r.tap = 3;
      break;
    default:
      r.type = otParabola;
      r.x1 = x, r.y1 = y, r.xc = x + 50, r.yc = y - 40, r.x2 = x + 100, r.y2 = y;
      // b puts the vertex at x + 50, the stored xc, since (1.6 + 0.032x) / 0.032 = x + 50. Over 50
      // units a gives 0.016 * 2500 = 40, the height between yc and the ends.
      r.a = 0.016, r.b = -1.6 - 0.032 * x, r.c = 1.0e-3 * i;
      break;
  }
  return r;
}

void FullProject() {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  f->tracecnt = 0;
  for (int32_t i = 0; i < MaxObjects; ++i) {
    objects[i] = MixedRecord(i);
    routed[i] = 0;
    routindex[i] = -1;
    // tracecnt is the next free slot in routs, so routindex points from an object to its copy:
    // object 3 gets slot 1. Unrouted objects keep -1.
    if (i % 3 == 0) {
      routs[f->tracecnt] = objects[i];
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
  }
  f->objnum = MaxObjects;
  Form_Zentova->currentdesign.materialkind = 3;
  Form_Zentova->currentdesign.materialthickness = 1.27;
}

void SaveProject100k(benchmark::State& state) {
  QTemporaryDir dir;
  FullProject();
  TForm_Zentova* f = Form_Zentova;
  f->projectpath = dir.filePath("full.cad");
  for (auto _ : state) files::FileSaveClickEvent(*f, nullptr);
  // Runs once after the loop, so the check adds nothing to the measured time.
  state.counters["verifies"] = files::verifyCheckSum(f->projectpath);
}
BENCHMARK(SaveProject100k)->Unit(benchmark::kMillisecond);

void OpenProject100k(benchmark::State& state) {
  QTemporaryDir dir;
  FullProject();
  TForm_Zentova* f = Form_Zentova;
  f->projectpath = dir.filePath("full.cad");
  files::FileSaveClickEvent(*f, nullptr);
  const String path = f->projectpath;
  for (auto _ : state) files::openprojectfilefunc(*f, path);
  // Both counts come from the last open; a full round trip gives 100000 objects and 33334 routs.
  state.counters["objects"] = f->objnum;
  state.counters["routs"] = f->tracecnt;
}
BENCHMARK(OpenProject100k)->Unit(benchmark::kMillisecond);

}  // namespace
