// The 3D preview of a whole click: reset of the stock, removal, outline, projection
// and drawing. A typical milling job (200 drilled holes, 20 circles and one closed
// contour of 500 lines) and full stores of 100,000 objects, for the left button (the
// toolpath) and the right button (the drawing).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "preview3d/Rendering3d.h"
#include "support/BenchMain.h"

namespace {

ObjectRecord Point(int32_t x, int32_t y, double tool) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = x;
  r.y1 = r.y2 = y;
  r.tooldiameter = tool;
  return r;
}

ObjectRecord Circle(int32_t xc, int32_t yc, int32_t radius) {
  ObjectRecord r = blankrecord;
  r.type = otArc;
  r.xc = xc, r.yc = yc, r.r = radius;
  r.x1 = r.x2 = xc + radius;
  r.y1 = r.y2 = yc;
  r.tf = 1296000;
  return r;
}

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

TForm_3DRendering* Ready() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  f->zoom = 1.0;
  f->vieworiginx = f->vieworiginy = 0;
  f->scrollx = f->scrolly = 0;
  TForm_3DRendering* w = Form_3DRendering;
  if (!w->buffersallocated) w->allocatebuffers();
  ClearDrawingStores();
  f->objnum = f->tracecnt = 0;
  return w;
}

void Add(const ObjectRecord& r) {
  TForm_Zentova* f = Form_Zentova;
  objects[f->objnum++] = r;
  routs[f->tracecnt++] = r;
}

void TypicalJob() {
  // 200 holes of 0.6 cm in a band below the pocket, 20 circles beside it, and the
  // pocket's outline: a 500-sided ellipse 40 x 30 cm.
  for (int k = 0; k < 200; ++k) Add(Point(20000 + (k % 40) * 12000, 20000 + (k / 40) * 12000, 0.6));
  for (int k = 0; k < 20; ++k) Add(Circle(560000 + (k % 4) * 40000, 120000 + (k / 4) * 40000, 15000));
  const int n = 500;
  auto vx = [](int k) { return static_cast<int32_t>(std::lround(300000 + 200000 * std::cos(2 * M_PI * k / n))); };
  auto vy = [](int k) { return static_cast<int32_t>(std::lround(300000 + 150000 * std::sin(2 * M_PI * k / n))); };
  for (int k = 1; k <= n; ++k) Add(Line(vx(k - 1), vy(k - 1), vx(k % n), vy(k % n)));
}

void Run(benchmark::State& state, TForm_3DRendering* w) {
  const TMouseButton button = state.range(0) == 0 ? mbLeft : mbRight;
  for (auto _ : state) w->Rendering3DOnMseDwnClkEvent(w, button, TShiftState{}, 10, 10);
  state.counters["points"] = w->point3dcount;
  state.counters["figures"] = w->facecolourcount;
}

void BM_Preview3DTypicalJob(benchmark::State& state) {
  TForm_3DRendering* w = Ready();
  TypicalJob();
  Run(state, w);
}
BENCHMARK(BM_Preview3DTypicalJob)->ArgName("right")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Preview3D100k(benchmark::State& state) {
  TForm_3DRendering* w = Ready();
  for (int k = 0; k < MaxObjects; ++k) {
    const int32_t x = 10000 + (k % 400) * 2400, y = 10000 + (k / 400) * 3800;
    Add(k % 3 == 0 ? Point(x, y, 0.5) : k % 3 == 1 ? Circle(x, y, 900) : Line(x, y, x + 1000, y));
  }
  Run(state, w);
}
BENCHMARK(BM_Preview3D100k)->ArgName("right")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
