// The click machine at size: 100,000 objects in the drawing, the view zoomed in; each
// click includes its undo push, the closing mouse-move refresh and the full repaint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"
#include "clickengine/ClickEngine.h"

namespace {

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

// The drawing: `keep` records already in place at the start, the rest of the 100,000
// short lines scattered away from them; zoom 8 on the top left of the work area.
void FillDrawing(int32_t keep, int32_t total) {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> pos(400000, 3000000);
  for (int32_t i = keep; i < total; ++i) {
    const int32_t x = pos(rng), y = pos(rng);
    objects[i] = Line(x, y, x + 3000, y + 1500);
  }
  std::fill(objects + total, objects + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  f->objnum = total;
  f->tracecnt = 0;
  f->zoom = 8.0;
  f->vieworiginx = f->vieworiginy = 0;
  f->scrollx = f->scrolly = 0;
  f->snapon = f->snapgrid = false;
  f->drawline = f->oriset = f->offsetauto = false;
  f->offsetchain = OffsetChainState();
}

int PixelOf(int32_t units) { return static_cast<int>(std::lround(units * Conv->machinetopixel * 8.0)); }

void Click(TForm_Zentova* f, int x, int y) {
  f->MseMoved(f, TShiftState(), x, y);
  clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y);
}

void BM_ClickLineChain100k(benchmark::State& state) {
  FillDrawing(0, MaxObjects - 100);
  TForm_Zentova* f = Form_Zentova;
  f->drawline = true;
  Click(f, 100, 100);
  Click(f, 150, 100);
  int k = 0;
  for (auto _ : state) {
    Click(f, 100 + (k % 2) * 50, 150 + (k % 2) * 10);
    ++k;
    state.PauseTiming();
    if (f->objnum >= MaxObjects - 10) f->objnum = MaxObjects - 100;
    state.ResumeTiming();
  }
  f->drawline = f->oriset = false;
}
BENCHMARK(BM_ClickLineChain100k)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ClickFillet100k(benchmark::State& state) {
  // The corner: a line from the left to (20000, 5000) and one going down from there.
  const ObjectRecord a = Line(5000, 5000, 20000, 5000), b = Line(20000, 5000, 20000, 20000);
  // Room for the fillet's temporary objects is kept free.
  const int32_t count = MaxObjects - 20;
  FillDrawing(2, count);
  TForm_Zentova* f = Form_Zentova;
  f->filletradius = 1.0;
  f->SetWizardToolCode(4);
  for (auto _ : state) {
    state.PauseTiming();
    objects[0] = a, objects[1] = b;
    f->objnum = count;
    objects[f->objnum] = blankrecord;
    f->offsetauto = true;
    f->MseMoved(f, TShiftState(), PixelOf(18500), PixelOf(5250));
    state.ResumeTiming();
    clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), PixelOf(18500), PixelOf(5250));
  }
  if (f->objnum != count + 1) state.SkipWithError("the fillet was not made");
  f->offsetauto = false;
  f->SetWizardToolCode(-1);
}
BENCHMARK(BM_ClickFillet100k)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AreaClose1000(benchmark::State& state) {
  // A closed polygon of 1,000 sides in the top left of the work area, its last side
  // still to be clicked; 99,000 other objects.
  const int32_t n = 1000;
  const double pi = 3.14159265358979323846;
  auto vx = [&](int32_t i) { return static_cast<int32_t>(std::lround(60000 + 50000 * std::cos(2 * pi * i / n))); };
  auto vy = [&](int32_t i) { return static_cast<int32_t>(std::lround(60000 + 50000 * std::sin(2 * pi * i / n))); };
  FillDrawing(n, MaxObjects - 1000);
  TForm_Zentova* f = Form_Zentova;
  // The sides are stored in reverse order, the walk's worst case.
  for (int32_t i = 0; i < n; ++i) objects[n - 1 - i] = Line(vx(i), vy(i), vx((i + 1) % n), vy((i + 1) % n));
  f->SetWizardToolCode(10);
  for (auto _ : state) {
    state.PauseTiming();
    f->objnum = MaxObjects - 1000;
    f->offsetauto = true;
    std::fill(selected, selected + MaxObjects, 0);
    for (int32_t i = 0; i < n - 1; ++i) selected[i] = 1;
    f->areasegcount = n - 1;
    f->areafirstobj = 0;
    f->areatempstart = f->objnum;
    f->areatotal = f->areamomentx = f->areamomenty = 0;
    f->areamarkerobj = -1;
    const ObjectRecord& last = objects[n - 1];
    const int x = PixelOf((last.x1 + last.x2) / 2), y = PixelOf((last.y1 + last.y2) / 2);
    f->MseMoved(f, TShiftState(), x, y);
    f->nearobj = n - 1;
    state.ResumeTiming();
    clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y);
  }
  if (f->areasegcount != 0 || f->objnum != MaxObjects - 1000 + 1) state.SkipWithError("the polygon was not measured");
  f->offsetauto = false;
  f->SetWizardToolCode(-1);
}
BENCHMARK(BM_AreaClose1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
