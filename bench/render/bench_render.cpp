// Full repaints of a drawing of 100,000 mixed objects, zoomed in on a corner and at
// zoom 1, and a mouse move with a rubber band over that drawing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "support/BenchMain.h"

namespace {

// 100,000 objects spread over the work area: lines, arcs, parabolas and points, one in
// five routed.
void MixedDrawing() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  const int32_t span = static_cast<int32_t>(58.0 * 5669.29);
  const int32_t spany = static_cast<int32_t>(38.0 * 5669.29);
  f->tracecnt = 0;
  for (int32_t i = 0; i < MaxObjects; ++i) {
    ObjectRecord r = blankrecord;
    const int32_t x = static_cast<int32_t>((int64_t(i) * 7919) % span);
    const int32_t y = static_cast<int32_t>((int64_t(i) * 104729) % spany);
    switch (i % 4) {
      case 0: r.type = otLine, r.x1 = x, r.y1 = y, r.x2 = x + 20000, r.y2 = y + 5000; break;
      case 1: r.type = otArc, r.xc = x, r.yc = y, r.r = 8000, r.ti = 0, r.tf = 1296000; break;
      case 2:
        r.type = otParabola, r.x1 = x, r.y1 = y, r.xc = x + 6000, r.yc = y - 6000, r.x2 = x + 12000, r.y2 = y;
        break;
      default: r.type = otPoint, r.x1 = r.x2 = x, r.y1 = r.y2 = y, r.tap = i % 19; break;
    }
    r.depth = 0.1 + 0.05 * (i % 8);
    objects[i] = r;
    if (i % 5 == 0) {
      routs[f->tracecnt] = r;
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
  }
  f->objnum = MaxObjects;
}

void Repaint() {
  Form_Zentova->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  Form_Zentova->fullrefresh = false;
}

void SetView(double zoom) {
  TForm_Zentova* f = Form_Zentova;
  f->zoom = f->paintedzoom = zoom;
  f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
  f->workwidthpixels = static_cast<int32_t>(f->workwidth * f->pixelspercm * zoom);
  f->workheightpixels = static_cast<int32_t>(f->workheight * f->pixelspercm * zoom);
}

void FullRepaintZoomedIn(benchmark::State& state) {
  MixedDrawing();
  SetView(64);
  for (auto _ : state) Repaint();
}
BENCHMARK(FullRepaintZoomedIn)->Unit(benchmark::kMillisecond);

void FullRepaintZoom1(benchmark::State& state) {
  MixedDrawing();
  SetView(1);
  for (auto _ : state) Repaint();
}
BENCHMARK(FullRepaintZoom1)->Unit(benchmark::kMillisecond);

// A mouse move with a live rubber band over that drawing, as the pointer handler does
// it: the band erased and drawn again, the objects under it, the readout, the near test.
void RubberBandMove(benchmark::State& state) {
  MixedDrawing();
  SetView(64);
  TForm_Zentova* f = Form_Zentova;
  f->drawline = f->oriset = true;
  f->orix = f->oriy = 100;
  f->anchorscrollx = f->anchorscrolly = 0;
  f->rubberendx = f->rubberendy = 100;
  Repaint();
  int step = 0;
  for (auto _ : state) f->MseMovedfunc(200 + (step++ % 50), 300);
  f->drawline = f->oriset = false;
}
BENCHMARK(RubberBandMove)->Unit(benchmark::kMillisecond);

}  // namespace
