// The origin offset typed after a G-code import: every element of the drawing and of the
// rout moves whole by the offset, whatever its kind, and nothing past the counts moves.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "GeometryRecords.h"
#include "core/Zentova1.h"
#include "model/OriginOffset.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"

namespace {

using namespace georec;

class OriginOffset : public ProgramTest {};

// A random record of each kind in turn, well inside the record's range.
ObjectRecord RandomRecord(std::mt19937& rng, int kind) {
  // Positions stay within 2300000 units of zero and offsets within 1000000, so no moved coordinate
  // comes near the int32 limits; clamping has its own test below.
  std::uniform_int_distribution<int32_t> c(-2000000, 2000000), d(1000, 200000);
  const int32_t x = c(rng), y = c(rng);
  switch (kind % 5) {
    case 0: return Line(x, y, c(rng), c(rng));
    case 1: return Point(x, y);
    // Kinds 2, 7, 12 and 17 give sweeps of 270, 360, 90 and 180 degrees, at 3600 units a degree.
    case 2: return Arc(x, y, d(rng), 0, 324000 * (1 + kind % 4));
    // The three x values always increase, as the middle step is at most 200000 against 300000 to
    // the end, so the points define a curve.
    case 3: return Parabola(x, y, x + d(rng), y - d(rng), x + 300000, y + d(rng));
    default: return Rotated(Parabola(-d(rng), d(rng), 0, 0, d(rng), d(rng)), 450000, x, y);
  }
}

TEST_F(OriginOffset, MovesEveryElementWhole) {
  TForm_Zentova* f = Form_Zentova;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    const int n = 12;
    // Adding the seed shifts which kinds land past the counts; the first eight elements still hold
    // all five kinds.
    for (int k = 0; k < n; ++k) objects[k] = routs[k] = RandomRecord(rng, k + int(seed));
    // The two counts differ, so using one store's count for the other would show up as a wrongly
    // moved or unmoved element.
    f->objnum = n - 2;
    f->tracecnt = n - 4;
    ObjectRecord keep[2][n];
    std::copy(objects, objects + n, keep[0]);
    std::copy(routs, routs + n, keep[1]);
    std::uniform_int_distribution<int64_t> off(-1000000, 1000000);
    const int64_t sx = off(rng), sy = off(rng);
    OffsetDrawingOrigin(*f, sx, sy);
    for (int store = 0; store < 2; ++store) {
      const ObjectRecord* now = store ? routs : objects;
      const int used = store ? f->tracecnt : f->objnum;
      for (int k = 0; k < n; ++k) {
        const ObjectRecord& o = keep[store][k];
        ObjectRecord want = o;
        if (k < used) {
          const bool rotated = o.type == otRotatedParabola;
          if (!rotated) {
            want.x1 -= sx, want.x2 -= sx, want.y1 -= sy, want.y2 -= sy;
            if (o.type == otArc || o.type == otParabola) want.xc -= sx, want.yc -= sy;
          } else {
            // A rotated parabola keeps its points and coefficients in its own frame; only ti and
            // tf place it in the drawing.
            want.ti -= sx, want.tf -= sy;
          }
        }
        const ObjectRecord& got = now[k];
        EXPECT_TRUE(got.x1 == want.x1 && got.y1 == want.y1 && got.x2 == want.x2 && got.y2 == want.y2 &&
                    got.xc == want.xc && got.yc == want.yc && got.r == want.r && got.ti == want.ti &&
                    got.tf == want.tf && got.type == want.type && got.depth == want.depth)
            << "seed " << seed << " store " << store << " element " << k;
        // A parabola's curve moves with its points: the moved curve at x - sx is the old
        // one at x, less sy.
        if (o.type == otParabola && k < used) {
          // Three distinct x values fix a quadratic, so agreement here covers the whole curve. The
          // tolerance allows for rounding where large terms cancel.
          for (double x : {double(o.x1), 0.5 * (o.x1 + o.x2), double(o.x2)}) {
            const double old = o.a * x * x + o.b * x + o.c, xs = x - double(sx);
            const double moved = got.a * xs * xs + got.b * xs + got.c;
            EXPECT_NEAR(moved, old - double(sy), 1.0) << "seed " << seed;
          }
        } else {
          EXPECT_TRUE(got.a == o.a && got.b == o.b && got.c == o.c) << "seed " << seed << " element " << k;
        }
      }
    }
  }
}

TEST_F(OriginOffset, StopsAtTheRecordLimits) {
  TForm_Zentova* f = Form_Zentova;
  objects[0] = Line(INT32_MAX - 10, INT32_MIN + 10, 0, 0);
  f->objnum = 1;
  f->tracecnt = 0;
  // The offset is subtracted: x1 would reach INT32_MAX + 990 and stops at the limit, while x2
  // simply goes from 0 to 1000.
  OffsetDrawingOrigin(*f, -1000, 1000);
  EXPECT_EQ(objects[0].x1, INT32_MAX);
  EXPECT_EQ(objects[0].y1, INT32_MIN);
  EXPECT_EQ(objects[0].x2, 1000);
  EXPECT_EQ(objects[0].y2, -1000);
  // The low 32 bits of 2^40 are zero, so an offset narrowed before the subtraction would leave x2
  // at 1000 instead of the limit.
  OffsetDrawingOrigin(*f, int64_t{1} << 40, -(int64_t{1} << 40));
  EXPECT_EQ(objects[0].x2, INT32_MIN);
  EXPECT_EQ(objects[0].y2, INT32_MAX);
}

}  // namespace
