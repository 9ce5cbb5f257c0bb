// The intersection snap and the grid snap.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

constexpr double kNone = 1000000000.0;

class SnapTest : public ProgramTest {
 protected:
  void Add(const ObjectRecord& o) { objects[Form_Zentova->objnum++] = o; }
  // The mouse-move search that sets nearobj, then the snap at the same point.
  double SnapAt(double x, double y) {
    Compute->MinimumDistanceConsideringAllObjects(static_cast<int32_t>(x), static_cast<int32_t>(y), true);
    return Compute->FindIntersectionConsideringAllObjects(x, y);
  }
};

TEST_F(SnapTest, OneObjectHasNoIntersectionAndChangesNothing) {
  Add(Line(0, 0, 1000, 1000));
  Geo->intersectx1 = Geo->intersectx2 = 55;
  Geo->intersectobj1 = 66;
  EXPECT_EQ(SnapAt(500, 500), kNone);
  EXPECT_EQ(Geo->intersectx1, 55);
  EXPECT_EQ(Geo->intersectx2, 55);
  EXPECT_EQ(Geo->intersectobj1, 66);
}

TEST_F(SnapTest, CrossingLinesNearTheClick) {
  TForm_Zentova* f = Form_Zentova;
  Add(Line(0, 0, 10000, 10000));
  Add(Line(0, 10000, 10000, 0));
  Add(Circle(50000, 50000, 100));
  const double d = SnapAt(5030, 5000);
  EXPECT_NEAR(d, 30, 1e-9);
  EXPECT_EQ(Geo->intersectx1, 5000);
  EXPECT_EQ(Geo->intersecty1, 5000);
  // nearobj names the object under the cursor again; pickobj the second one found.
  EXPECT_EQ(Geo->intersectobj1, f->nearobj);
  EXPECT_EQ(Geo->intersectobj2, f->pickobj);
  EXPECT_NE(f->nearobj, f->pickobj);
  EXPECT_LT(f->pickobj, 2);
  // The hidden object is the same record afterwards.
  EXPECT_EQ(objects[0].type, otLine);
  EXPECT_EQ(objects[1].type, otLine);
}

TEST_F(SnapTest, FarCrossingIsNotConfusedWithTheSecondPointPreset) {
  // Far out in a large drawing the click lies nearer to (1000000, 1000000), the value
  // the second point holds before the pair routine, than to the real crossing.
  Add(Line(900000, 900000, 1300000, 1300000));
  Add(Line(1000000, 1400000, 1400000, 1000000));
  const double d = SnapAt(1050000, 1050000);
  EXPECT_NEAR(d, std::hypot(150000.0, 150000.0), 1e-6);
  EXPECT_EQ(Geo->intersectx1, 1200000);
  EXPECT_EQ(Geo->intersecty1, 1200000);
}

TEST_F(SnapTest, ParallelLinesAndUnsupportedPairs) {
  Add(Line(0, 0, 10000, 0));
  Add(Line(0, 300, 10000, 300));
  EXPECT_EQ(SnapAt(5000, 100), kNone);
  // A point object has no intersection routine.
  objects[1] = Point(5000, 300);
  EXPECT_EQ(SnapAt(5000, 100), kNone);
}

TEST_F(SnapTest, LineAndCircleTakeTheCrossingNearerTheClick) {
  Add(Line(-2000, 0, 2000, 0));
  Add(Circle(0, 0, 1000));
  EXPECT_NEAR(SnapAt(-950, 40), std::hypot(50.0, 40.0), 1e-9);
  EXPECT_EQ(Geo->intersectx1, -1000);
  EXPECT_EQ(Geo->intersecty1, 0);
  // The same with the circle under the cursor: the pair is turned round.
  EXPECT_NEAR(SnapAt(990, -60), std::hypot(10.0, 60.0), 1e-9);
  EXPECT_EQ(Form_Zentova->nearobj, 1);
  EXPECT_EQ(Geo->intersectx1, 1000);
}

TEST_F(SnapTest, CurvePairsAreTurnedToTheirRoutine) {
  // A parabola under the cursor with a circle next: the arc/parabola routine with the
  // records in its order.
  Add(Parabola(-1500, 3400, 0, -1100, 1500, 3400));
  Add(Circle(0, 0, 1000));
  const double d = SnapAt(-259, -975);
  EXPECT_EQ(Form_Zentova->nearobj, 0);
  EXPECT_LT(d, 12);
  EXPECT_NEAR(Geo->intersectx1, -259, 2);
  EXPECT_NEAR(Geo->intersecty1, -966, 2);
}

TEST_F(SnapTest, NoSecondObjectLeftOut) {
  // The routing command offers only the one object under the cursor: the search for a
  // second one finds nothing, and an object does not cross itself.
  TForm_Zentova* f = Form_Zentova;
  Add(Circle(0, 0, 1000));
  Add(Circle(500, 0, 1000));
  routed[1] = 1;
  f->routprof = true;
  EXPECT_EQ(SnapAt(1000, 10), kNone);
  EXPECT_EQ(f->nearobj, 0);
}

struct GridCase {
  const char* what;
  double originx, originy, zoom;
  int32_t scrollx, scrolly;
  int32_t px, py, step;
  int32_t gx, gy;
  double rx, ry;
};

TEST_F(SnapTest, GridCorners) {
  const GridCase cases[] = {
      {"origin on the grid", 0, 0, 1, 0, 0, 13, 27, 10, 10, 30, 10, 30},
      {"halfway: the earlier corner", 0, 0, 1, 0, 0, 15, 20, 10, 10, 20, 10, 20},
      {"zoomed twice", 0, 0, 2, 0, 0, 33, 58, 10, 40, 60, 40, 60},
      {"scrolled", 0, 0, 1, 5, 8, 13, 27, 10, 15, 32, 15, 32},
      {"origin off the grid", 3, 0, 1, 0, 0, 8, 8, 10, 7, 10, 7, 10},
      // The grid line left of the cursor is not searched when the cursor lies less than
      // the phase beyond a cell boundary: (1, 1) snaps to x = 7, not to x = -3.
      {"left miss", 3, 0, 1, 0, 0, 1, 1, 10, 7, 0, 7, 0},
      {"fractional zoom rounds up at one half", 0, 0, 1.25, 0, 0, 14, 0, 5, 13, 0, 12.5, 0},
  };
  TForm_Zentova* f = Form_Zentova;
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    f->vieworiginx = c.originx;
    f->vieworiginy = c.originy;
    f->zoom = c.zoom;
    f->scrollx = c.scrollx;
    f->scrolly = c.scrolly;
    Compute->ClosestGridPoint(c.px, c.py, c.step);
    EXPECT_EQ(Geo->gridpointx, c.gx);
    EXPECT_EQ(Geo->gridpointy, c.gy);
    EXPECT_DOUBLE_EQ(Geo->gridpointrealx, c.rx);
    EXPECT_DOUBLE_EQ(Geo->gridpointrealy, c.ry);
  }
  // A step of 0 has no grid: nothing is written.
  Geo->gridpointx = 77;
  Compute->ClosestGridPoint(5, 5, 0);
  EXPECT_EQ(Geo->gridpointx, 77);
}

// The grid's corners lie at whole steps from the user's origin in every frame, on views
// whose origin is a whole view unit: a 58.7 x 38.4 cm work area is no whole number of
// steps high, so a grid counted from the top edge would miss an origin at the bottom or
// the middle.
TEST_F(SnapTest, GridCornersAreWholeStepsFromTheUsersOrigin) {
  TForm_Zentova* f = Form_Zentova;
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  f->pixelspercm = 20.0;
  Conv->SetPixelFactors(20.0, 0.05);
  f->workwidth = 58.7, f->workheight = 38.4;
  std::mt19937 rng(72);
  std::uniform_int_distribution<int32_t> origin(0, 900);
  std::uniform_int_distribution<int32_t> pixel(0, 800), scroll(0, 300);
  const double zooms[] = {1, 2, 1.25, 0.75};
  for (int32_t o = 0; o <= 4; ++o) {
    for (const int32_t step : {10, 20, 40}) {
      f->workspaceorigin = o;
      f->lefthanded = o % 2 == 0;
      for (int k = 0; k < 20; ++k) {
        f->vieworiginx = origin(rng), f->vieworiginy = origin(rng);
        f->zoom = zooms[k % 4];
        f->scrollx = scroll(rng), f->scrolly = scroll(rng);
        Compute->ClosestGridPoint(pixel(rng), pixel(rng), step);
        // The corner in the user's axes, in steps.
        const double cm = Conv->pixeltomachine / Conv->machineunitspercm;
        const double vx = (f->scrollx + Geo->gridpointrealx) / f->zoom + f->vieworiginx;
        const double vy = (f->scrolly + Geo->gridpointrealy) / f->zoom + f->vieworiginy;
        const double ux = f->axistouserxdfunc(vx * cm) / (step * cm), uy = f->axistouserydfunc(vy * cm) / (step * cm);
        SCOPED_TRACE(testing::Message() << "origin " << o << " step " << step << " view " << f->vieworiginx << ", "
                                        << f->vieworiginy << " zoom " << f->zoom);
        EXPECT_NEAR(ux, std::round(ux), 1e-3);
        EXPECT_NEAR(uy, std::round(uy), 1e-3);
      }
    }
  }
}

}  // namespace
