// The mouse-move processing over a drawing of 100,000 objects: the readout, the grid
// point, the two nearest-object searches, and with a live line band the erase and
// redraw of every object. Goals: a move without a band within 16 ms; with a line band,
// zoomed in, within 50 ms; at zoom 1 the figure is reported.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"
#include "input/Input.h"

namespace {

// Lines, circles, parabolas and points in a grid of cells over the work area.
void FillStores() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  f->tracecnt = 0;
  const int32_t columns = 400, cell = 800;  // 400 x 250 cells of 800 machine units
  for (int32_t i = 0; i < MaxObjects; ++i) {
    const int32_t x = 2000 + (i % columns) * cell, y = 2000 + (i / columns) * cell;
    ObjectRecord r = blankrecord;
    switch (i % 4) {
      case 0: r.type = otLine, r.x1 = x, r.y1 = y, r.x2 = x + 600, r.y2 = y + 300; break;
      case 1:
        r.type = otArc, r.xc = x + 300, r.yc = y + 300, r.r = 250, r.x1 = r.x2 = x + 550, r.y1 = r.y2 = y + 300;
        r.tf = 1296000;
        break;
      case 2:
        r.type = otParabola, r.x1 = x, r.y1 = y, r.xc = x + 300, r.yc = y + 400, r.x2 = x + 600, r.y2 = y;
        r.a = -400.0 / 90000, r.b = -2 * r.a * (x + 300), r.c = y + 400 + r.a * (x + 300.0) * (x + 300.0);
        break;
      default: r.type = otPoint, r.x1 = r.x2 = x + 100, r.y1 = r.y2 = y + 100; break;
    }
    r.tooldiameter = 0.3175, r.depth = 0.4;
    objects[i] = r;
  }
  f->objnum = MaxObjects;
}

void View(double zoom) {
  TForm_Zentova* f = Form_Zentova;
  f->zoom = f->paintedzoom = zoom;
  f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
  f->workwidthpixels = static_cast<int32_t>(f->workwidth * f->pixelspercm * zoom);
  f->workheightpixels = static_cast<int32_t>(f->workheight * f->pixelspercm * zoom);
  f->firstpaintpending = false;
}

void BM_MouseMove_100k(benchmark::State& state) {
  FillStores();
  View(1);
  TForm_Zentova* f = Form_Zentova;
  int step = 0;
  for (auto _ : state) {
    ++step;
    input::MseMovedfunc(*f, 100 + step % 500, 100 + (step * 7) % 400);
  }
  benchmark::DoNotOptimize(f->neardist);
}
BENCHMARK(BM_MouseMove_100k)->Unit(benchmark::kMillisecond);

// A line waiting for its second point; the argument is the zoom.
void BM_MouseMoveLineBand_100k(benchmark::State& state) {
  FillStores();
  View(static_cast<double>(state.range(0)));
  TForm_Zentova* f = Form_Zentova;
  f->drawline = f->oriset = true;
  f->orix = f->oriy = f->rubberendx = f->rubberendy = 200;
  int step = 0;
  for (auto _ : state) {
    ++step;
    input::MseMovedfunc(*f, 300 + step % 300, 250 + (step * 3) % 200);
  }
  f->drawline = f->oriset = false;
}
BENCHMARK(BM_MouseMoveLineBand_100k)->Arg(64)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
