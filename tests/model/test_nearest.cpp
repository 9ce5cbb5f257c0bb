// The nearest-object searches: ordering, point priority, filters, the Shift pass and the
// near-point copies; and the same winner as measuring every object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

class NearestTest : public ProgramTest {
 protected:
  void Add(const ObjectRecord& o) { objects[Form_Zentova->objnum++] = o; }
  double Search(int32_t x, int32_t y) { return Compute->MinimumDistanceConsideringAllObjects(x, y, true); }
};

TEST_F(NearestTest, EmptyDrawingKeepsTheLastNearestObject) {
  TForm_Zentova* f = Form_Zentova;
  f->nearobj = f->pickobj = 7;
  EXPECT_EQ(Search(100, 100), 1000000.0);
  EXPECT_EQ(f->nearobj, 7);
  EXPECT_EQ(f->pickobj, 7);
  EXPECT_EQ(Geo->nearlinex, 1000000);
  // Objects beyond 1000000 units are never found.
  Add(Point(2000000, 0));
  EXPECT_EQ(Search(0, 0), 1000000.0);
  EXPECT_EQ(f->nearobj, 7);
}

TEST_F(NearestTest, PicksTheNearestOfEveryKindWithItsNearPoint) {
  TForm_Zentova* f = Form_Zentova;
  Add(Line(0, 0, 10000, 0));                          // 0
  Add(Circle(20000, 0, 3000));                        // 1
  Add(Parabola(30000, 1000, 31000, 0, 32000, 1000));  // 2: vertex (31000, 0)
  Add(Point(40000, 0));                               // 3

  EXPECT_DOUBLE_EQ(Search(5000, 400), 400);
  EXPECT_EQ(f->nearobj, 0);
  EXPECT_EQ(f->pickobj, 0);
  EXPECT_EQ(Geo->nearlinex, 5000);
  EXPECT_EQ(Geo->nearliney, 0);

  EXPECT_DOUBLE_EQ(Search(20000, 3500), 500);
  EXPECT_EQ(f->nearobj, 1);
  EXPECT_EQ(Geo->nearestarcresult.nearx, 20000);
  EXPECT_EQ(Geo->nearestarcresult.neary, 3000);

  EXPECT_DOUBLE_EQ(Search(31000, -700), 700);
  EXPECT_EQ(f->nearobj, 2);
  EXPECT_EQ(Geo->nearsplinex, 31000);
  EXPECT_EQ(Geo->nearspliney, 0);
  EXPECT_EQ(Geo->nearvertexx, 31000);
  EXPECT_EQ(Geo->nearvertexy, 0);

  EXPECT_DOUBLE_EQ(Search(40300, 400), 500);
  EXPECT_EQ(f->nearobj, 3);
}

TEST_F(NearestTest, EqualDistancesGoToTheLowerIndex) {
  Add(Line(0, 1000, 10000, 1000));
  Add(Line(0, -1000, 10000, -1000));
  Search(5000, 0);
  EXPECT_EQ(Form_Zentova->nearobj, 0);
}

TEST_F(NearestTest, PointWinsWithinTwoPixels) {
  TForm_Zentova* f = Form_Zentova;
  Add(Line(0, 0, 10000, 0));
  Add(Point(5000, 566));  // about 2 pixels (283 units each) from the line under the cursor
  EXPECT_DOUBLE_EQ(Search(5000, 0), 566);
  EXPECT_EQ(f->nearobj, 1);
  objects[1] = Point(5000, 850);  // 3 pixels
  EXPECT_DOUBLE_EQ(Search(5000, 0), 0);
  EXPECT_EQ(f->nearobj, 0);
  // The margin is in screen pixels: zoomed in 4 times, 2 pixels are 142 units.
  f->zoom = 4.0;
  objects[1] = Point(5000, 140);
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 1);
  objects[1] = Point(5000, 160);
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 0);
}

TEST_F(NearestTest, CommandFilters) {
  TForm_Zentova* f = Form_Zentova;
  Add(Line(0, 0, 10000, 0));     // 0: under the cursor
  Add(Line(0, 500, 10000, 500));  // 1: next
  Add(Line(0, 900, 10000, 900));  // 2

  // The automatic rout command passes over routed objects; the unfiltered search does not.
  f->routprof = true;
  routed[0] = 1;
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 1);
  Compute->MinimumDistanceConsideringAllObjectsInclRout(5000, 0, true);
  EXPECT_EQ(f->nearobj, 0);
  f->routprof = false;
  routed[0] = 0;

  // Objects following the cursor are invisible; the others remain pickable.
  selected[0] = 1;
  for (bool* drag : {&f->copydragging, &f->mergedragging, &f->rotatedragging}) {
    *drag = true;
    Search(5000, 0);
    EXPECT_EQ(f->nearobj, 1);
    *drag = false;
  }
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 0);

  // Semi-automatic routing in a window, and the in-window search: selected objects only.
  selected[0] = 0;
  selected[2] = 1;
  f->routprofsemiauto = f->winchk = true;
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 2);
  f->routprofsemiauto = f->winchk = false;
  Compute->MinimumDistanceConsideringAllObjectsInWindow(5000, 0, true);
  EXPECT_EQ(f->nearobj, 2);
  Search(5000, 0);
  EXPECT_EQ(f->nearobj, 0);
}

TEST_F(NearestTest, ShiftTakesTheSecondNearest) {
  TForm_Zentova* f = Form_Zentova;
  // Two crossing lines and a circle; the cursor on the crossing, nearer the second line.
  Add(Line(0, 0, 10000, 10000));
  Add(Line(0, 10000, 10000, 0));
  Add(Circle(5000, 5000, 3000));
  Search(5001, 5000);
  const int32_t first = f->nearobj;
  f->shiftlatch = true;
  const double d = Search(5001, 5000);
  EXPECT_NE(f->nearobj, first);
  EXPECT_LT(f->nearobj, 2);
  EXPECT_LT(d, 1.0);
  EXPECT_EQ(f->pickobj, f->nearobj);
  // A second circle as near as the first: the second pass's arc result becomes the
  // nearest one.
  f->shiftlatch = false;
  Add(Circle(5000, 5000, 3200));
  Search(5000, 8100);
  EXPECT_EQ(f->nearobj, 2);
  EXPECT_EQ(Geo->nearestarcresult.neary, 8000);
  f->shiftlatch = true;
  Search(5000, 8100);
  EXPECT_EQ(f->nearobj, 3);
  EXPECT_EQ(Geo->nearestarcresult.neary, 8200);
  EXPECT_EQ(Geo->secondarcresult.neary, 8200);
}

// The search measuring every object, as a reference for the bounded one.
struct Reference {
  int32_t nearobj;
  double distance;
};

Reference ReferenceSearch(int32_t px, int32_t py, int32_t previous) {
  TForm_Zentova* f = Form_Zentova;
  int32_t best = -1, point = -1;
  double bd = 1000000.0, pd = 1000000.0;
  for (int32_t i = 0; i < f->objnum; ++i) {
    const ObjectRecord& o = objects[i];
    double d;
    switch (o.type) {
      case otLine: d = Compute->MinimumDistanceToLine(o, px, py, true); break;
      case otArc:
        Compute->MinimumDistanceToCircle(o, px, py, true);
        d = Geo->arcresult.distance;
        break;
      case otParabola:
      case otRotatedParabola: d = Compute->MinimumDistanceToSpline(o, px, py, true); break;
      case otPoint:
        d = Compute->MinimumDistanceToPoint(o, px, py, true);
        if (d < pd) {
          pd = d;
          point = i;
        }
        break;
      default: continue;
    }
    if (d < bd) {
      bd = d;
      best = i;
    }
  }
  if (best < 0) return {previous, 1000000.0};
  if (point >= 0 && std::fabs(bd - pd) < f->pointpickmargin / f->zoom) return {point, pd};
  return {best, bd};
}

TEST_F(NearestTest, SameWinnerAsMeasuringEveryObject) {
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(12345);
  // A sparse drawing, and a crowded one where many objects come close to the best.
  for (const int32_t spread : {300000, 6000}) {
    SCOPED_TRACE(testing::Message() << "spread " << spread);
    f->objnum = 0;
    std::uniform_int_distribution<int32_t> pos(0, spread), size(200, 20000), angle(-1296000, 1296000);
    for (int i = 0; i < 3000; ++i) {
      const int32_t x = pos(rng), y = pos(rng), s = size(rng);
      switch (i % 6) {
        case 0: Add(Line(x, y, x + size(rng) - 10000, y + size(rng) - 10000)); break;
        case 1: Add(Circle(x, y, s)); break;
        case 2: {
          const int32_t ti = angle(rng) / 2;
          Add(Arc(x, y, s, ti, ti + std::abs(angle(rng)) / 2));
          break;
        }
        case 3: Add(Parabola(x - s, y + s / 2, x, y - s / 3, x + s, y + s)); break;
        case 4: Add(Rotated(Parabola(-s, s / 2, s / 5, -s / 3, s, s), angle(rng), x, y)); break;
        case 5: Add(Point(x, y)); break;
      }
    }
    for (int q = 0; q < 200; ++q) {
      const int32_t px = pos(rng), py = pos(rng);
      SCOPED_TRACE(testing::Message() << "query " << px << "," << py);
      const Reference ref = ReferenceSearch(px, py, f->nearobj);
      const double d = Search(px, py);
      EXPECT_EQ(f->nearobj, ref.nearobj);
      EXPECT_EQ(d, ref.distance);
    }
  }
}

// Everything a search leaves behind: the winner, its distance and every side result.
struct Outcome {
  int32_t nearobj;
  double mindistance, distance;
  int32_t near[12];
  ArcDistanceResult arcs[3];
  bool operator==(const Outcome& o) const {
    auto same = [](const ArcDistanceResult& a, const ArcDistanceResult& b) {
      return a.distance == b.distance && a.nearx == b.nearx && a.neary == b.neary && a.startx == b.startx &&
             a.starty == b.starty && a.endx == b.endx && a.endy == b.endy;
    };
    return nearobj == o.nearobj && mindistance == o.mindistance && distance == o.distance &&
           std::equal(near, near + 12, o.near) && same(arcs[0], o.arcs[0]) && same(arcs[1], o.arcs[1]) &&
           same(arcs[2], o.arcs[2]);
  }
};

Outcome Take(double mindistance) {
  const GeometryResults& g = *Geo;
  return {Form_Zentova->nearobj,
          mindistance,
          Compute->distance,
          {g.linenearx, g.lineneary, g.splinenearx, g.splineneary, g.vertexx, g.vertexy, g.nearlinex, g.nearliney,
           g.nearsplinex, g.nearspliney, g.nearvertexx, g.nearvertexy},
          {g.nearestarcresult, g.arcresult, g.secondarcresult}};
}

// The bounds the search keeps of rotated parabolas follow every change of the records:
// after random changes, plain and Shift searches leave exactly what they leave when
// nothing was kept.
TEST_F(NearestTest, KeptBoundsFollowChangedRecords) {
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int32_t> pos(0, 40000), size(200, 20000), angle(-1296000, 1296000);
  auto rotated = [&] {
    const int32_t s = size(rng);
    return Rotated(Parabola(-s, s / 2, s / 5, -s / 3, s, s), angle(rng), pos(rng), pos(rng));
  };
  for (int i = 0; i < 600; ++i) {
    const int32_t x = pos(rng), y = pos(rng);
    switch (i % 3) {
      case 0: Add(rotated()); break;
      case 1: Add(Line(x, y, x + size(rng) - 10000, y + size(rng) - 10000)); break;
      case 2: Add(Circle(x, y, size(rng))); break;
    }
  }
  for (int round = 0; round < 4; ++round) {
    // Change some records in place: moved, turned, or another kind in the slot.
    for (int k = 0; k < 150; ++k) {
      ObjectRecord& o = objects[rng() % f->objnum];
      switch (rng() % 4) {
        case 0: o = rotated(); break;
        case 1: o.ti += 500; break;
        case 2: o.r += 3600; break;
        case 3: o = Parabola(o.ti - 300, o.tf, o.ti, o.tf - 200, o.ti + 400, o.tf + 100); break;
      }
    }
    for (const bool shift : {false, true}) {
      f->shiftlatch = shift;
      for (int q = 0; q < 40; ++q) {
        const int32_t px = pos(rng), py = pos(rng);
        SCOPED_TRACE(testing::Message() << "round " << round << " shift " << shift << " query " << px << "," << py);
        // Both searches start from the same state: what a search does not measure it leaves.
        const int32_t before = f->nearobj;
        const GeometryResults results = *Geo;
        const Outcome kept = Take(Search(px, py));
        Compute->ForgetKeptNearestBounds();
        f->nearobj = before;
        *Geo = results;
        EXPECT_TRUE(Take(Search(px, py)) == kept);
      }
    }
  }
  f->shiftlatch = false;
}

}  // namespace
