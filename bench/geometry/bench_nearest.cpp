// The nearest-object searches of one mouse move over a full drawing of mixed objects,
// and the marched intersection of two crossing circles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeometryDetail.h"
#include "model/NearestIndex.h"
#include "model/Stores.h"
#include "support/BenchMain.h"

namespace {

constexpr int kObjects = 100000;
// The default work area, 58.7 x 38.4 cm, in machine units.
constexpr int32_t kWidth = 332787;
constexpr int32_t kHeight = 217700;

ObjectRecord Record(int32_t type) {
  ObjectRecord o = blankrecord;
  o.type = type;
  return o;
}

void Parabola(ObjectRecord& o, int32_t x1, int32_t y1, int32_t xm, int32_t ym, int32_t x3, int32_t y3) {
  o.x1 = x1;
  o.y1 = y1;
  o.xc = xm;
  o.yc = ym;
  o.x2 = x3;
  o.y2 = y3;
  const geom::Quadratic q = geom::ThroughStoredPoints(o);
  o.a = q.a;
  o.b = q.b;
  o.c = q.c;
}

// 100,000 objects spread over the work area: lines, circles, arcs, parabolas, rotated
// parabolas and points in equal shares (or only the kind onlykind), a few millimetres to
// a few centimetres in size; every tenth object routed.
int onlykind = -1;  // >= 0: every object of that kind (as i % 6 picks them)
void FillDrawing() {
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> px(0, kWidth), py(0, kHeight), size(300, 30000),
      angle(0, 1296000);
  for (int i = 0; i < kObjects; ++i) {
    const int32_t x = px(rng), y = py(rng), s = size(rng);
    ObjectRecord o;
    switch (onlykind >= 0 ? onlykind : i % 6) {
      case 0:
        o = Record(otLine);
        o.x1 = x;
        o.y1 = y;
        o.x2 = x + size(rng) - 15000;
        o.y2 = y + size(rng) - 15000;
        break;
      case 1:
      case 2:
        o = Record(otArc);
        o.xc = x;
        o.yc = y;
        o.r = s / 2;
        o.ti = i % 6 == 1 ? 0 : angle(rng) - 648000;
        o.tf = i % 6 == 1 ? 1296000 : o.ti + angle(rng) / 2 + 1;
        break;
      case 3:
        o = Record(otParabola);
        Parabola(o, x - s / 2, y + s / 3, x + s / 10, y - s / 4, x + s / 2, y + s / 2);
        break;
      case 4:
        o = Record(otRotatedParabola);
        Parabola(o, -s / 2, s / 3, s / 10, -s / 4, s / 2, s / 2);
        o.r = angle(rng);
        o.ti = x;
        o.tf = y;
        break;
      default:
        o = Record(otPoint);
        o.x1 = o.x2 = x;
        o.y1 = o.y2 = y;
        break;
    }
    objects[i] = o;
    routed[i] = i % 10 == 0;
  }
  f->objnum = kObjects;
}

// One mouse move: the unfiltered search, then the command's filtered one (here the
// automatic rout command, which passes over routed objects). The second argument 1 runs
// the plain scan instead of the grid, for comparison.
void BM_MouseMoveNearestSearches(benchmark::State& state) {
  FillDrawing();
  TForm_Zentova* f = Form_Zentova;
  const int32_t gridfrom = nearest::gridfrom;
  if (state.range(1)) nearest::gridfrom = INT32_MAX;
  f->routprof = true;
  f->shiftlatch = state.range(0) != 0;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> px(0, kWidth), py(0, kHeight);
  for (auto _ : state) {
    const int32_t x = px(rng), y = py(rng);
    benchmark::DoNotOptimize(Compute->MinimumDistanceConsideringAllObjectsInclRout(x, y, true));
    f->nearobjinclrout = f->nearobj;
    benchmark::DoNotOptimize(Compute->MinimumDistanceConsideringAllObjects(x, y, true));
  }
  f->routprof = false;
  f->shiftlatch = false;
  nearest::gridfrom = gridfrom;
  state.SetLabel(std::string(state.range(0) ? "Shift held" : "") + (state.range(1) ? " plain scan" : ""));
}
BENCHMARK(BM_MouseMoveNearestSearches)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The first search after the drawing changed wholesale: the grid made from nothing (what a
// mouse move pays once after an import, an open or an undo).
void BM_NearestGridBuild100k(benchmark::State& state) {
  FillDrawing();
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> px(0, kWidth), py(0, kHeight);
  for (auto _ : state) {
    state.PauseTiming();
    Compute->ForgetKeptNearestBounds();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Compute->MinimumDistanceConsideringAllObjectsInclRout(px(rng), py(rng), true));
  }
}
BENCHMARK(BM_NearestGridBuild100k)->Unit(benchmark::kMillisecond);

// Two full circles crossing twice: 1,296,001 samples of the plain march.
void BM_CircleCircleIntersection(benchmark::State& state) {
  EnsureBenchWindows();
  ObjectRecord a = Record(otArc), b = Record(otArc);
  a.xc = 100000;
  a.yc = 100000;
  a.r = 20000;
  a.tf = 1296000;
  b = a;
  b.xc += 15000;
  geom::marchblockskip = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(Compute->FindIntersectionArcArc(a, b, 100000, 120000));
  geom::marchblockskip = true;
  state.SetLabel(state.range(0) ? "shortcuts" : "plain march");
}
BENCHMARK(BM_CircleCircleIntersection)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// One search over 100,000 objects of one kind: where the time of a mixed drawing goes.
void BM_SearchOneKind(benchmark::State& state) {
  static const char* const kinds[] = {"lines", "circles", "arcs", "parabolas", "rotated parabolas", "points"};
  onlykind = static_cast<int>(state.range(0));
  FillDrawing();
  onlykind = -1;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> px(0, kWidth), py(0, kHeight);
  for (auto _ : state)
    benchmark::DoNotOptimize(Compute->MinimumDistanceConsideringAllObjectsInclRout(px(rng), py(rng), true));
  state.SetLabel(kinds[state.range(0)]);
}
BENCHMARK(BM_SearchOneKind)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
}  // namespace
