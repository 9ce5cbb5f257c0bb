// What an arc is as a piece of a contour: a whole circle, a round corner whose ends are
// one point, or an arc between two ends, by its sweep as well as its stored ends.
#include <gtest/gtest.h>

#include "model/ArcShape.h"
#include "model/GeometryRecords.h"

namespace {

using geom::ArcShape;

// An arc about the origin of radius r from ti to tf, both stored ends at (x, y).
ObjectRecord EndsAt(int32_t r, int32_t ti, int32_t tf, int32_t x, int32_t y) {
  ObjectRecord o = georec::Arc(0, 0, r, ti, tf);
  o.x1 = o.x2 = x, o.y1 = o.y2 = y;
  return o;
}

TEST(ArcShape, TheSweepTellsACircleFromACornerWhereTheEndsAreOnePoint) {
  constexpr int32_t half = FullCircle / 2;
  const struct Row {
    const char* what;
    ObjectRecord o;
    ArcShape shape;
  } rows[] = {
      {"a circle as drawn", georec::Circle(0, 0, 2835), ArcShape::kWholeCircle},
      {"a circle from -180 degrees", EndsAt(2835, -half, half, -2835, 0), ArcShape::kWholeCircle},
      {"a circle ending a second short of its start", EndsAt(2835, 0, FullCircle - 1, 2835, 0), ArcShape::kWholeCircle},
      {"an arc of 359.9999 degrees from 100 degrees", EndsAt(2835, 360000, 360000 + FullCircle - 1, -492, 2792),
       ArcShape::kWholeCircle},
      {"a whole turn whose stored ends differ by a unit",
       [] {
         ObjectRecord o = georec::Circle(0, 0, 2835);
         o.y2 = 1;
         return o;
       }(),
       ArcShape::kWholeCircle},
      {"a rout element run backwards round a whole turn", EndsAt(2835, FullCircle - 1, 0, 2835, 0),
       ArcShape::kWholeCircle},
      {"ends at one point, just over half a turn", EndsAt(1, 0, half + 1, 1, 0), ArcShape::kWholeCircle},
      {"ends at one point, half a turn", EndsAt(1, 0, half, 1, 0), ArcShape::kPointCorner},
      {"a corner of radius 1 turning 40 degrees", EndsAt(1, 900000, 1044000, 0, 0), ArcShape::kPointCorner},
      {"a corner without sweep", EndsAt(3, 0, 0, 3, 0), ArcShape::kPointCorner},
      {"a corner run backwards", EndsAt(1, 1044000, 900000, 0, 0), ArcShape::kPointCorner},
      {"an arc of 359 degrees", georec::Arc(0, 0, 2835, 0, FullCircle - 3600), ArcShape::kArc},
      {"a quarter", georec::Arc(0, 0, 2835, 0, half / 2), ArcShape::kArc},
      {"a line", georec::Line(0, 0, 0, 0), ArcShape::kArc},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(geom::ShapeOfArc(row.o), row.shape);
    EXPECT_EQ(geom::WholeCircle(row.o), row.shape == ArcShape::kWholeCircle);
    EXPECT_EQ(geom::PointCorner(row.o), row.shape == ArcShape::kPointCorner);
  }
}

}  // namespace
