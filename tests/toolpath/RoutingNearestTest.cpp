// The automatic rout's nearest search over its grid gives what the full search of the
// drawing gives, on random drawings of every kind with routed objects among them.
#include <gtest/gtest.h>

#include <random>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeometryRecords.h"
#include "model/Stores.h"
#include "support/DrawingStores.h"
#include "support/ProgramFixture.h"
#include "toolpath/RoutingNearest.h"

namespace {

class RoutingNearestTest : public ProgramTest {};

TEST_F(RoutingNearestTest, SameObjectAndDistanceAsTheFullSearch) {
  std::mt19937 rng(7);
  auto u = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 3; ++round) {
    std::vector<ObjectRecord> recs;
    for (int i = 0; i < 3000; ++i) {
      const int x = u(0, 300000), y = u(0, 200000);
      switch (u(0, 5)) {
        case 0: recs.push_back(georec::Point(x, y)); break;
        case 1: recs.push_back(georec::Arc(x, y, u(10, 20000), u(0, 1295999), 1296000)); break;
        case 2: recs.push_back(georec::Parabola(x, y, x + 400, y + u(-300, 300), x + 800, y)); break;
        case 3:
          recs.push_back(georec::Rotated(georec::Parabola(0, 0, 500, u(-400, 400), 1000, 0), u(0, 1295999), x, y));
          break;
        default: recs.push_back(georec::Line(x, y, x + u(-5000, 5000), y + u(-5000, 5000))); break;
      }
    }
    // Points close together and on top of lines: the point margin decides.
    recs.push_back(georec::Line(1000, 1000, 9000, 1000));
    recs.push_back(georec::Point(5000, 1100));
    PutDrawing(recs);
    TForm_Zentova* f = Form_Zentova;
    f->routprof = true;
    for (int i = 0; i < f->objnum; i += 3) routed[i] = 1;
    auto ok = [f](int32_t i) { return objects[i].type >= otParabola && objects[i].type <= otPoint && !routed[i]; };
    toolpath::RoutingNearest grid;
    grid.Build(f->objnum, ok);
    for (int i = 1; i < f->objnum; i += 7) routed[i] = 1;  // routed after the grid was made
    for (int q = 0; q < 400; ++q) {
      const int px = q == 0 ? 5000 : u(-50000, 350000), py = q == 0 ? 1000 : u(-50000, 250000);
      f->nearobj = -7;
      const double want = Compute->MinimumDistanceConsideringAllObjects(px, py, true);
      const int32_t wantobj = f->nearobj;
      int32_t got = -1;
      const double d = grid.Find(px, py, f->pointpickmargin / f->zoom, ok, got);
      ASSERT_EQ(got, wantobj) << px << ", " << py;
      ASSERT_DOUBLE_EQ(d, want);
    }
    f->routprof = false;
  }
}

}  // namespace
