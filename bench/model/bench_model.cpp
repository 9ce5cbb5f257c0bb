// The drawing model on a full store: the undo push and restore on a drawing of 100,000
// objects, and the removal of objects outside the work area when half of 100,000 lie
// outside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "support/BenchMain.h"

namespace {

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

// A full drawing: 100,000 lines, every third one routed. With outsideEveryOther, the
// odd lines lie left of the work area.
void FullDrawing(bool outsideEveryOther) {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  f->tracecnt = 0;
  for (int32_t i = 0; i < MaxObjects; ++i) {
    const bool out = outsideEveryOther && i % 2 == 1;
    const int32_t x = out ? -5000 - i % 1000 : 1000 + i % 100000;
    objects[i] = Line(x, 1000 + i % 50000, x + 200, 2000 + i % 50000);
    routed[i] = 0;
    routindex[i] = -1;
    if (i % 3 == 0) {
      routs[f->tracecnt] = objects[i];
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
  }
  std::fill(routs + f->tracecnt, routs + MaxObjects, blankrecord);
  f->objnum = MaxObjects;
  f->mergesel = false;
}

void BM_UndoPush(benchmark::State& state) {
  FullDrawing(false);
  for (auto _ : state) DrawObject->Undo();
  state.SetBytesProcessed(state.iterations() * int64_t{2} * MaxObjects * static_cast<int64_t>(sizeof(ObjectRecord)));
}
BENCHMARK(BM_UndoPush)->Unit(benchmark::kMillisecond);

void BM_UndoRestore(benchmark::State& state) {
  FullDrawing(false);
  for (int k = 0; k < 10; ++k) DrawObject->Undo();
  for (auto _ : state) Form_Zentova->UndoClkfunc();
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMillisecond);

void BM_ObjectOutCheckHalfOutside(benchmark::State& state) {
  FullDrawing(true);
  // Each round starts from the same drawing.
  const std::vector<ObjectRecord> startObjects(objects, objects + MaxObjects);
  const std::vector<ObjectRecord> startRouts(routs, routs + MaxObjects);
  const std::vector<uint8_t> startRouted(routed, routed + MaxObjects);
  const std::vector<int32_t> startIndex(routindex, routindex + MaxObjects);
  const int32_t startTrace = Form_Zentova->tracecnt;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(startObjects.begin(), startObjects.end(), objects);
    std::copy(startRouts.begin(), startRouts.end(), routs);
    std::copy(startRouted.begin(), startRouted.end(), routed);
    std::copy(startIndex.begin(), startIndex.end(), routindex);
    Form_Zentova->objnum = MaxObjects;
    Form_Zentova->tracecnt = startTrace;
    state.ResumeTiming();
    Compute->objectoutcheck();
  }
  state.counters["objects_left"] = Form_Zentova->objnum;
  state.counters["routs_left"] = Form_Zentova->tracecnt;
}
BENCHMARK(BM_ObjectOutCheckHalfOutside)->Unit(benchmark::kMillisecond);

}  // namespace
