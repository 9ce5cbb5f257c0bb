// The toolpath engine at size: the tool-radius offset of a closed contour of 10,000
// lines, segment after segment, a window offset over a store that reaches 100,000
// objects, and the automatic rout of 100,000 chained lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

void EmptyDrawing() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  f->objnum = f->tracecnt = 0;
  f->offsetchain = OffsetChainState();
}

// A closed polygon of n sides around (2e6, 2e6), radius 2e6 (sides of about 1,250).
void ClosedPolygon(int32_t n) {
  const double pi = 3.14159265358979323846;
  auto vx = [&](int32_t i) { return static_cast<int32_t>(std::lround(2e6 + 2e6 * std::cos(2 * pi * i / n))); };
  auto vy = [&](int32_t i) { return static_cast<int32_t>(std::lround(2e6 + 2e6 * std::sin(2 * pi * i / n))); };
  for (int32_t i = 0; i < n; ++i) objects[i] = Line(vx(i), vy(i), vx((i + 1) % n), vy((i + 1) % n));
  Form_Zentova->objnum = n;
}

void OffsetClosedContour10k(benchmark::State& state) {
  const int32_t n = 10000;
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyDrawing();
    ClosedPolygon(n);
    f = Form_Zentova;
    state.ResumeTiming();
    // Each side offset outward: the focus point lies beyond its middle.
    for (int32_t i = 0; i < n; ++i) {
      const ObjectRecord& o = objects[i];
      const double mx = (o.x1 + o.x2) / 2.0, my = (o.y1 + o.y2) / 2.0;
      f->offsetautosegmentfunc(2e6 + (mx - 2e6) * 1.01, 2e6 + (my - 2e6) * 1.01, i, 1, 0);
    }
  }
  if (f->objnum != 2 * n || f->offsetchain.toolstep) state.SkipWithError("the offset did not close");
}
BENCHMARK(OffsetClosedContour10k)->Unit(benchmark::kMillisecond);

// 60,000 lines outside the window and 5,000 squares in it; the offsets take the store
// to 100,000 objects before the sources are removed.
void WindowOffset100k(benchmark::State& state) {
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyDrawing();
    f = Form_Zentova;
    int32_t k = 0;
    for (int32_t i = 0; i < 60000; ++i, ++k)
      objects[k] = Line(100000 + (i % 300) * 3000, 1000000 + (i / 300) * 3000, 101000 + (i % 300) * 3000,
                        1000000 + (i / 300) * 3000);
    for (int32_t s = 0; s < 5000; ++s) {
      const int32_t x = 100000 + (s % 100) * 9000, y = 100000 + (s / 100) * 9000;
      const int32_t c[4][2] = {{x, y}, {x + 5000, y}, {x + 5000, y + 5000}, {x, y + 5000}};
      for (int e = 0; e < 4; ++e, ++k) {
        objects[k] = Line(c[e][0], c[e][1], c[(e + 1) % 4][0], c[(e + 1) % 4][1]);
        selected[k] = 1;
      }
    }
    f->objnum = k;
    f->duplicate = false;
    f->winchk = true;
    f->offsetchain.chainobj = 60000;
    state.ResumeTiming();
    f->offsetautowindowfunc(99000, 102500, f->objnum, true);
  }
  if (f->objnum != 80000) state.SkipWithError("the window offset did not replace every square");
}
BENCHMARK(WindowOffset100k)->Unit(benchmark::kMillisecond);

// Automatic routing: 100,000 chained lines in 100 closed contours of 1,000 lines, each
// drawn in mixed directions and stored out of order, routed from one point.
void ChainedContours() {
  EmptyDrawing();
  TForm_Zentova* f = Form_Zentova;
  const int32_t contours = 100, sides = 1000;
  const double pi = 3.14159265358979323846;
  for (int32_t c = 0; c < contours; ++c) {
    const double cx = 200000 + (c % 10) * 400000, cy = 200000 + (c / 10) * 400000;
    auto vx = [&](int32_t i) { return static_cast<int32_t>(std::lround(cx + 150000 * std::cos(2 * pi * i / sides))); };
    auto vy = [&](int32_t i) { return static_cast<int32_t>(std::lround(cy + 150000 * std::sin(2 * pi * i / sides))); };
    for (int32_t k = 0; k < sides; ++k) {
      // Stored in a scrambled order, every third line drawn backwards.
      const int32_t i = (k * 7) % sides;
      const int32_t a = i, b = (i + 1) % sides;
      objects[c * sides + k] = i % 3 == 0 ? Line(vx(b), vy(b), vx(a), vy(a)) : Line(vx(a), vy(a), vx(b), vy(b));
    }
  }
  f->objnum = contours * sides;
}

void BM_AutomaticRouting100k(benchmark::State& state) {
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    ChainedContours();
    f = Form_Zentova;
    state.ResumeTiming();
    f->automaticroutingfunc(350000, 200000);
  }
  if (f->tracecnt != MaxObjects) state.SkipWithError("not every line was routed");
}
BENCHMARK(BM_AutomaticRouting100k)->Unit(benchmark::kMillisecond);

}  // namespace
