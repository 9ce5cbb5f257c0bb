// The window forms of the editing commands at size: 50,000 objects, all inside the
// selection window. Each click includes its undo push, the closing mouse-move refresh
// and the full repaint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"
#include "clickengine/ClickEngine.h"

namespace {

constexpr int32_t Count = 50000;

// 50,000 short lines inside the window from (10, 10) to (600, 400) pixels at zoom 1.
void FillWindowDrawing() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> px(5000, 160000), py(5000, 100000);
  for (int32_t i = 0; i < Count; ++i) {
    ObjectRecord& r = objects[i];
    r = blankrecord;
    r.type = otLine;
    r.x1 = px(rng), r.y1 = py(rng);
    r.x2 = r.x1 + 400, r.y2 = r.y1 + 200;
  }
  std::fill(objects + Count, objects + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(copyset, copyset + MaxObjects, 0);
  std::fill(lastresult, lastresult + MaxObjects, 0);
  f->objnum = Count;
  f->tracecnt = 0;
  f->zoom = 1.0;
  f->vieworiginx = f->vieworiginy = 0;
  f->scrollx = f->scrolly = 0;
  f->snapon = f->snapgrid = false;
  f->drawline = f->oriset = f->copysegsel = f->pasteseg = false;
  f->eraseseg = f->copyseg = false;
  f->winchk = true;
  f->duplicate = true;
}

void Move(TForm_Zentova* f, int x, int y) { f->MseMoved(f, TShiftState(), x, y); }
void Down(TForm_Zentova* f, int x, int y) { clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y); }
void Click(TForm_Zentova* f, int x, int y) {
  Move(f, x, y);
  Down(f, x, y);
}

// The first corner placed and the band drawn to the second.
void OpenWindow(TForm_Zentova* f) {
  Click(f, 2, 2);
  Move(f, 620, 420);
}

// Window copy armed, the pending copies appended and the base point placed.
void PendingWindowCopy(TForm_Zentova* f) {
  f->copyseg = true;
  OpenWindow(f);
  Down(f, 620, 420);
  Click(f, 100, 100);
}

void BM_WindowCopy50k(benchmark::State& state) {
  FillWindowDrawing();
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    FillWindowDrawing();
    f->copyseg = true;
    OpenWindow(f);
    state.ResumeTiming();
    Down(f, 620, 420);
  }
  state.counters["objects"] = f->objnum;
  f->copyseg = f->copysegsel = f->oriset = f->drawline = false;
}
BENCHMARK(BM_WindowCopy50k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowPaste50k(benchmark::State& state) {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    FillWindowDrawing();
    PendingWindowCopy(f);
    Move(f, 150, 120);
    state.ResumeTiming();
    Down(f, 150, 120);
  }
  state.counters["objects"] = f->objnum;
  f->copyseg = false;
}
BENCHMARK(BM_WindowPaste50k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowMove50k(benchmark::State& state) {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    FillWindowDrawing();
    f->duplicate = false;
    PendingWindowCopy(f);
    Move(f, 150, 120);
    state.ResumeTiming();
    Down(f, 150, 120);
  }
  state.counters["objects"] = f->objnum;
  f->copyseg = false;
  f->duplicate = true;
}
BENCHMARK(BM_WindowMove50k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowErase50k(benchmark::State& state) {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    FillWindowDrawing();
    f->eraseseg = true;
    OpenWindow(f);
    state.ResumeTiming();
    Down(f, 620, 420);
  }
  state.counters["objects"] = f->objnum;
  f->eraseseg = false;
}
BENCHMARK(BM_WindowErase50k)->Unit(benchmark::kMillisecond)->Iterations(5);

// One mouse move of the copy preview with 50,000 pending copies selected, the redraw of
// the drawing included; the argument is the zoom.
void BM_CopyPreviewFrame50k(benchmark::State& state) {
  FillWindowDrawing();
  TForm_Zentova* f = Form_Zentova;
  PendingWindowCopy(f);
  f->zoom = static_cast<double>(state.range(0));
  int k = 0;
  for (auto _ : state) {
    Move(f, 150 + (k % 2) * 7, 120 + (k % 3));
    ++k;
  }
  state.counters["selected"] = static_cast<double>(std::count(selected, selected + MaxObjects, 1));
  f->zoom = 1.0;
  f->copyseg = f->copysegsel = f->pasteseg = f->oriset = f->drawline = false;
  f->winchk = false;
}
BENCHMARK(BM_CopyPreviewFrame50k)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
