// The window offset never cuts the part: on seeded random closed contours of lines and
// arcs, offset inside or outside, the tool disc swept along every offset segment stays a
// tool radius from the contour on the side asked, within 1 machine unit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "support/RandomContours.h"
#include "support/ToolSweep.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

using namespace tpdraw;

class OffsetSweepTest : public ProgramTest {};

// The offset's ends and join points are whole machine units: half a unit more for them.
constexpr double kLimit = 1.5;

// A point 2000 units beside the middle of member m, inside the contour or outside.
sweep::Pt Beside(const sweep::Region& part, const ObjectRecord& m, bool inside) {
  const sweep::Piece q = sweep::FromRecord(m);
  const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
  const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
  sweep::Pt p{std::round(mid.x - 2000 * dy / l), std::round(mid.y + 2000 * dx / l)};
  if (part.Inside(p) != inside) p = {std::round(mid.x + 2000 * dy / l), std::round(mid.y - 2000 * dx / l)};
  return p;
}

TEST_F(OffsetSweepTest, OffsetsKeepTheToolRadiusOnRandomContours) {
  TForm_Zentova* f = Form_Zentova;
  const double r = f->drilldiameter * 0.5 * Conv->machineunitspercm;
  int failures = 0, arcjoins = 0;
  for (uint32_t seed = 1; seed <= 400 && failures < 5; ++seed) {
    randcontour::Maker maker(seed);
    const randcontour::Contour c = maker.Make();
    const bool inside = maker.U(0, 1);
    const int32_t n = static_cast<int32_t>(c.members.size());
    for (int32_t i = 0; i < n; ++i) arcjoins += c.members[i].type == otArc && c.members[(i + 1) % n].type == otArc;
    f->duplicate = true;
    f->winchk = true;
    Put(c.members);
    SelectAll();
    sweep::Region part;
    for (const ObjectRecord& o : c.members) part.border.push_back(sweep::FromRecord(o));
    const sweep::Pt focus = Beside(part, c.members[0], inside);
    f->offsetchain.chainobj = 0;
    f->offsetautowindowfunc(int32_t(focus.x), int32_t(focus.y), n, true);
    ASSERT_EQ(f->objnum, 2 * n) << "seed " << seed;

    for (int32_t i = n; i < f->objnum; ++i) {
      sweep::Pt at;
      const double d = sweep::DeepestReach(part, sweep::FromRecord(objects[i]), r, inside, kLimit, &at);
      if (d > kLimit) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": the offset " << i - n << " (" << (inside ? "inside" : "outside")
                      << ") reaches " << d << " units past the contour at (" << at.x << ", " << at.y << ")\n"
                      << sweep::Describe(c.members) << "offsets:\n"
                      << sweep::Describe(std::vector<ObjectRecord>(objects + n, objects + f->objnum));
        break;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(arcjoins, 200);
}

// Four arcs; the closing join of the inside offset meets the first arc's circle where
// the marched intersection passes the crossing by. The offset then took the far
// crossing and swept the first arc from 156 degrees round to -4, through the part.
TEST_F(OffsetSweepTest, ArcJoinMissedByTheMarchTakesTheExactCrossing) {
  TForm_Zentova* f = Form_Zentova;
  const std::vector<ObjectRecord> drawn = {Arc(256379, -41297, 34736, -313423, -13820),
                                           Arc(276219, -48097, 15478, 60490, 469028),
                                           Arc(263023, -76783, 40618, 307794, 422591),
                                           Arc(208920, -74938, 49250, -4399, 158453)};
  std::vector<ObjectRecord> members = drawn;
  // The ends as the three-point arcs stored them, the corners shared exactly.
  const int32_t ends[4][4] = {{258159, -75988, 291037, -43623},
                              {291037, -43623, 266211, -36290},
                              {266211, -36290, 244339, -40717},
                              {258159, -75988, 244339, -40717}};
  for (int i = 0; i < 4; ++i)
    members[i].x1 = ends[i][0], members[i].y1 = ends[i][1], members[i].x2 = ends[i][2], members[i].y2 = ends[i][3];
  f->duplicate = true;
  f->winchk = true;
  Put(members);
  SelectAll();
  sweep::Region part;
  for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
  const sweep::Pt focus = Beside(part, members[0], true);
  f->offsetchain.chainobj = 0;
  f->offsetautowindowfunc(int32_t(focus.x), int32_t(focus.y), 4, true);
  ASSERT_EQ(f->objnum, 8);
  // The first offset starts at the crossing 1325 units from the corner (258159, -75988),
  // where the last one ends.
  EXPECT_EQ(objects[4].x1, 259070);
  EXPECT_EQ(objects[4].y1, -75026);
  EXPECT_EQ(objects[7].x1, 259070);
  EXPECT_EQ(objects[7].y1, -75026);
  EXPECT_NEAR(objects[4].ti / 3600.0, -85.44, 0.01);
  const double r = f->drilldiameter * 0.5 * Conv->machineunitspercm;
  for (int32_t i = 4; i < 8; ++i)
    EXPECT_LE(sweep::DeepestReach(part, sweep::FromRecord(objects[i]), r, true, kLimit), kLimit) << i;
}

}  // namespace
