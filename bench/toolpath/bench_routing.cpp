// Automatic routing at size: 100,000 chained lines in 100 closed contours of 1,000 lines,
// each drawn in mixed directions and with its lines stored out of order, routed from
// one point.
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

void ChainedContours() {
  EnsureBenchWindows();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  f->objnum = f->tracecnt = 0;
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
