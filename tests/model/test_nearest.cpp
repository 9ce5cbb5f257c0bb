// The nearest-object searches: ordering, point priority, filters, the Shift pass and the
// near-point copies; and the same winner as measuring every object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/NearestIndex.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

class NearestTest : public ProgramTest {
 protected:
  void TearDown() override {
    nearest::gridfrom = kGridFrom;
    ProgramTest::TearDown();
  }
  static inline const int32_t kGridFrom = nearest::gridfrom;
  void Add(const ObjectRecord& o) { objects[Form_Zentova->objnum++] = o; }
  double Search(int32_t x, int32_t y) { return Compute->MinimumDistanceConsideringAllObjects(x, y, true); }
};

// The grid owns its slots: a copy would free them a second time, so there is none.
static_assert(!std::is_copy_constructible_v<nearest::Grid> && !std::is_copy_assignable_v<nearest::Grid>);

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

// By the plain scan and through the grid.
TEST_F(NearestTest, SameWinnerAsMeasuringEveryObject) {
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(12345);
  // A sparse drawing, and a crowded one where many objects come close to the best.
  for (const auto& [spread, gridfrom] : {std::pair{300000, 0}, {6000, 0}, {300000, INT32_MAX}, {6000, INT32_MAX}}) {
    SCOPED_TRACE(testing::Message() << "spread " << spread << " grid from " << gridfrom);
    nearest::gridfrom = gridfrom;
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

// What a search leaves that the commands read: the object, the distance, and the near
// points of the object's own kind (a point object has none).
struct Answer {
  int32_t nearobj, pickobj;
  double distance;
  int32_t near[6];
  ArcDistanceResult arc;
};

Answer Ask(double distance) {
  const TForm_Zentova& f = *Form_Zentova;
  const GeometryResults& g = *Geo;
  Answer a{f.nearobj, f.pickobj, distance, {}, {}};
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return a;
  switch (objects[f.nearobj].type) {
    case otLine: a.near[0] = g.nearlinex, a.near[1] = g.nearliney; break;
    case otArc: a.arc = g.nearestarcresult; break;
    case otParabola:
    case otRotatedParabola:
      a.near[2] = g.nearsplinex, a.near[3] = g.nearspliney, a.near[4] = g.nearvertexx, a.near[5] = g.nearvertexy;
      break;
  }
  return a;
}

void ExpectSame(const Answer& grid, const Answer& plain) {
  EXPECT_EQ(grid.nearobj, plain.nearobj);
  EXPECT_EQ(grid.pickobj, plain.pickobj);
  EXPECT_EQ(grid.distance, plain.distance);
  EXPECT_TRUE(std::equal(grid.near, grid.near + 6, plain.near));
  EXPECT_EQ(grid.arc.distance, plain.arc.distance);
  EXPECT_EQ(grid.arc.nearx, plain.arc.nearx);
  EXPECT_EQ(grid.arc.neary, plain.arc.neary);
}

// The grid answers as the plain scan does while the drawing changes under it: records
// moved or turned into another kind in place (a few, and then most of them), objects added
// and removed at the end, copies lying on one another (equal distances), with every
// command filter, Shift held, and the cursor far outside the drawing.
TEST_F(NearestTest, GridAnswersAsThePlainScanWhileTheDrawingChanges) {
  TForm_Zentova* f = Form_Zentova;
  std::mt19937 rng(77);
  std::uniform_int_distribution<int32_t> pos(0, 120000), size(200, 30000), angle(-1296000, 1296000);
  // Nothing lies around the middle of the drawing, so that a search from there walks
  // several rings of cells.
  auto any = [&]() -> ObjectRecord {
    int32_t x, y;
    do x = pos(rng), y = pos(rng);
    while (std::abs(x - 60000) < 30000 && std::abs(y - 60000) < 30000);
    const int32_t s = size(rng);
    switch (rng() % 6) {
      case 0: return Line(x, y, x + size(rng) - 15000, y + size(rng) - 15000);
      case 1: return Circle(x, y, s / 2);
      case 2: {
        const int32_t ti = angle(rng) / 2;
        return Arc(x, y, s / 2, ti, ti + std::abs(angle(rng)) / 2 + 1);
      }
      case 3: return Parabola(x - s / 2, y + s / 3, x + s / 10, y - s / 4, x + s / 2, y + s / 2);
      case 4: return Rotated(Parabola(-s / 2, s / 3, s / 10, -s / 4, s / 2, s / 2), angle(rng), x, y);
      default: return Point(x, y);
    }
  };
  f->objnum = 0;
  for (int i = 0; i < 4000; ++i) Add(any());
  // A long line across everything, a circle round everything, and copies of a few objects.
  Add(Line(-500000, 60000, 700000, 61000));
  Add(Circle(60000, 60000, 400000));
  for (int i = 0; i < 40; ++i) Add(objects[rng() % 4000]);
  // Copies of lines and points, added later: equal distances between an object in the
  // cells and one searched besides them.
  auto copy = [&] {
    for (;;) {
      const ObjectRecord& o = objects[rng() % 4000];
      if (o.type == otLine || o.type == otPoint) return o;
    }
  };

  auto query = [&](const char* what, int32_t px, int32_t py) {
    SCOPED_TRACE(testing::Message() << what << " query " << px << "," << py << " objects " << f->objnum);
    const int32_t before = f->nearobj;
    const GeometryResults results = *Geo;
    nearest::gridfrom = 0;
    const Answer grid = Ask(Search(px, py));
    f->nearobj = f->pickobj = before;
    *Geo = results;
    nearest::gridfrom = INT32_MAX;
    const Answer plain = Ask(Search(px, py));
    ExpectSame(grid, plain);
  };
  struct Round {
    const char* what;
    int changes;  // records changed in place
    int added;    // objects added (negative: removed) at the end
  };
  for (const Round round : {Round{"as made", 0, 0}, {"a few changed", 30, 0}, {"most changed", 3000, 0},
                            {"unchanged since", 0, 0}, {"added", 0, 200}, {"removed", 0, -900},
                            {"some changed and added", 100, 600}}) {
    for (int k = 0; k < round.changes; ++k) {
      ObjectRecord& o = objects[rng() % f->objnum];
      if (rng() % 2) {
        o = any();
      } else {
        o.x1 += 700, o.x2 += 700, o.xc += 700, o.ti += 700;
      }
    }
    for (int k = 0; k < round.added; ++k) Add(k % 4 == 0 ? copy() : any());
    if (round.added < 0) f->objnum += round.added;
    for (int k = 0; k < f->objnum; ++k) routed[k] = rng() % 7 == 0, selected[k] = rng() % 3 == 0;
    for (int q = 0; q < 30; ++q) {
      f->shiftlatch = q % 2 == 1;
      f->routprof = q % 5 == 2;
      f->copydragging = q % 5 == 3;
      f->routprofsemiauto = f->winchk = q % 5 == 4;
      query(round.what, pos(rng), pos(rng));
    }
    f->shiftlatch = f->routprof = f->copydragging = f->routprofsemiauto = f->winchk = false;
    // Far outside, and on an object's own point.
    query(round.what, -900000, 2000000);
    query(round.what, -400000, 500000);
    const ObjectRecord& o = objects[rng() % f->objnum];
    query(round.what, o.x1, o.y1);
    query(round.what, 59000 + static_cast<int32_t>(rng() % 2000), 61000);
    // On the last copies added.
    for (int k = 0, found = 0; k < round.added && found < 8; k += 4) {
      const ObjectRecord& c = objects[f->objnum - round.added + k];
      if (c.type != otLine && c.type != otPoint) continue;
      query(round.what, c.x1 + 100, c.y1 + 100);
      ++found;
    }
  }
}

}  // namespace
