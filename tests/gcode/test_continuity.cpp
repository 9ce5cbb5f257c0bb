// Continuity codes: which consecutive rout elements form a smooth run.
#include <cmath>

#include "GcodeKit.h"
#include "gcode/Continuity.h"

namespace {

// A line of length 14400 from (x, y) in the direction of deg degrees.
ObjectRecord Dir(int x, int y, double deg, double depth = 0.4) {
  const double a = deg * 3.14159265358979 / 180;
  return LineRec(x, y, x + int(std::lround(14400 * std::cos(a))), y + int(std::lround(14400 * std::sin(a))), depth);
}

// Two lines: the second starts where the first ends.
std::vector<ObjectRecord> Turn(double first, double second, double depth2 = 0.4) {
  ObjectRecord a = Dir(0, 0, first);
  ObjectRecord b = Dir(a.x2, a.y2, second, depth2);
  return {a, b};
}

std::vector<int> Codes(const std::vector<ObjectRecord>& els, double tolerance) {
  std::vector<int32_t> table(MaxObjects, 7);
  ComputeContinuity(els.data(), int32_t(els.size()), tolerance, table.data());
  return std::vector<int>(table.begin(), table.begin() + els.size());
}

}  // namespace

TEST(ContinuityTest, CodesOfRuns) {
  const ObjectRecord l1 = LineRec(0, 0, 14400, 0, 0.4), l2 = LineRec(14400, 0, 28800, 0, 0.4),
                     l3 = LineRec(28800, 0, 43200, 0, 0.4);
  // A counter-clockwise arc ending at 90 degrees leaves in the -x direction.
  const ObjectRecord arc = ArcRec(0, 0, 14400, 0, 324000, 0.4);
  const ObjectRecord back = LineRec(arc.x2, arc.y2, arc.x2 - 14400, arc.y2, 0.4);
  struct Row {
    const char* name;
    std::vector<ObjectRecord> els;
    double tolerance;
    std::vector<int> codes;
  } rows[] = {
      {"one element", {l1}, 0.5, {0}},
      {"two collinear lines", {l1, l2}, 0.5, {1, 3}},
      {"three collinear lines", {l1, l2, l3}, 0.5, {1, 2, 3}},
      {"tolerance -1", {l1, l2, l3}, -1, {0, 0, 0}},
      {"depths within 1e-6 cm", {l1, LineRec(14400, 0, 28800, 0, 0.4 + 5e-7)}, 0.5, {1, 3}},
      {"depth break", {l1, LineRec(14400, 0, 28800, 0, 0.5)}, 0.5, {0, 0}},
      {"position break", {l1, LineRec(14401, 0, 28800, 0, 0.4)}, 0.5, {0, 0}},
      {"0.3 degree turn under 0.5", Turn(10, 10.3), 0.5, {1, 3}},
      {"1 degree turn under 0.5", Turn(10, 11), 0.5, {0, 0}},
      {"across +-180 by 0.3 degrees", Turn(179.85, -179.85), 0.5, {1, 3}},
      {"179 to -179 is a 2 degree turn", Turn(179, -179), 0.5, {0, 0}},
      {"a point breaks the run", {l1, l2, PointRec(28800, 0, 0.4), l3}, 0.5, {1, 3, 0, 0}},
      {"point between two touching lines", {l1, PointRec(14400, 0, 0.4), l2}, 0.5, {0, 0, 0}},
      {"arc into a line", {arc, back}, 0.5, {1, 3}},
      {"run open at the last element", {l1, l2, l3, LineRec(43200, 0, 43200, 14400, 0.4)}, 0.5, {1, 2, 3, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Codes(r.els, r.tolerance), r.codes);
  }
}

TEST(ContinuityTest, AnglesByType) {
  // Parabola y = x^2/14400 from (-14400, 14400) through (0, 0) to (14400, 14400).
  ObjectRecord p = blankrecord;
  p.type = otParabola;
  p.x1 = -14400, p.y1 = 14400, p.xc = 0, p.yc = 0, p.x2 = 14400, p.y2 = 14400;
  p.a = 1.0 / 14400;
  // The slope at the ends is -2 and 2; the chord from the middle point gives the quadrant.
  const double steep = std::atan(2.0) * 180 / 3.14159265358979323846;
  EXPECT_NEAR(RoutEntryAngle(p), -steep, 1e-9);
  EXPECT_NEAR(RoutExitAngle(p), steep, 1e-9);
  ObjectRecord q = p;
  q.type = otRotatedParabola;
  q.r = 90 * 3600;
  EXPECT_NEAR(RoutExitAngle(q), steep + 90, 1e-9);
  const ObjectRecord cw = ArcRec(0, 0, 14400, 324000, 0, 0.4);
  EXPECT_DOUBLE_EQ(RoutEntryAngle(cw), 0.0);
  EXPECT_DOUBLE_EQ(RoutExitAngle(cw), -90.0);
  EXPECT_FALSE(SmoothJoin(RoutExitAngle(PointRec(0, 0, 0.4)), 0.0, 0.5));
}
