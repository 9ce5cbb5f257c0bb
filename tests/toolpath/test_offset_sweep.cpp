// The window offset never cuts the part: on seeded random closed contours of lines and
// arcs, some with corners rounded tighter than the tool, offset inside or outside, the
// tool disc swept along every offset segment stays a tool radius from the contour on the
// side asked, within 1 machine unit, every offset arc ends on its circle, and the
// offsets close: where two offsets pass each other at a corner that points into the
// part, the tool goes round the corner on an arc of its radius.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "support/RandomContours.h"
#include "support/ToolSweep.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

class OffsetSweepTest : public ProgramTest {};

// The offset's ends and join points are whole machine units: half a unit more for them.
constexpr double kLimit = 1.5;
// Where a corner is so near to tangent that the two offsets pass each other without
// crossing, they are left as made, a few units apart.
constexpr double kGap = 20.0;

// A point 2000 units beside the middle of member m, inside the contour or outside.
sweep::Pt Beside(const sweep::Region& part, const ObjectRecord& m, bool inside) {
  const sweep::Piece q = sweep::FromRecord(m);
  const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
  const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
  sweep::Pt p{std::round(mid.x - 2000 * dy / l), std::round(mid.y + 2000 * dx / l)};
  if (part.Inside(p) != inside) p = {std::round(mid.x + 2000 * dy / l), std::round(mid.y - 2000 * dx / l)};
  return p;
}

// Where an offset arc's stored ends stray from its circle, or from the points its angles
// give, the G-code would start or end the arc off its circle: a description, or "".
std::string ArcEndsFault(const ObjectRecord& o) {
  if (o.type != otArc) return "";
  constexpr double kEnds = 2.0;  // ends, centre and radius are whole units, angles 1/3600 degree
  const double k = sweep::kPi / 180.0 / 3600.0;
  for (int e = 0; e < 2; ++e) {
    const double x = e ? o.x2 : o.x1, y = e ? o.y2 : o.y1, t = (e ? o.tf : o.ti) * k;
    const double offangle = std::hypot(x - (o.xc + o.r * std::cos(t)), y - (o.yc + o.r * std::sin(t)));
    if (offangle <= kEnds) continue;
    std::ostringstream s;
    s << (e ? "end" : "start") << " lies " << std::fabs(std::hypot(x - o.xc, y - o.yc) - o.r)
      << " off the circle and " << offangle << " from where its angle puts it";
    return s.str();
  }
  return "";
}

// The window offset of the drawing's only contour, inside or outside, beside its first
// member; the contour as the region the tool keeps clear of.
sweep::Region OffsetContour(const std::vector<ObjectRecord>& members, bool inside) {
  TForm_Zentova* f = Form_Zentova;
  f->duplicate = true;
  f->winchk = true;
  PutDrawing(members, f->objnum + 2);  // the slots an offset before used
  SelectAll();
  sweep::Region part;
  for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
  const sweep::Pt focus = Beside(part, members[0], inside);
  f->offsetchain.chainobj = 0;
  toolpath::offsetautowindowfunc(*f, int32_t(focus.x), int32_t(focus.y), static_cast<int32_t>(members.size()), true);
  return part;
}

// The arcs that go round a corner of the contour at the tool radius, not offsets of a
// member, and the offset arcs that go on along their circle after such a round (an
// offset arc that passed a corner nearer than the tool radius goes round it).
int RoundedCorners(const std::vector<ObjectRecord>& members, const std::vector<ObjectRecord>& made) {
  const int32_t r = RoundHalfAway(Form_Zentova->drilldiameter * 0.5 * Conv->machineunitspercm);
  auto roundsacorner = [&](const ObjectRecord& o) {
    if (o.type != otArc || o.r != r) return false;
    for (const ObjectRecord& m : members)
      if ((o.xc == m.x1 && o.yc == m.y1) || (o.xc == m.x2 && o.yc == m.y2)) return true;
    return false;
  };
  int n = 0;
  for (size_t i = 0; i < made.size(); ++i) {
    if (!roundsacorner(made[i])) continue;
    ++n;
    if (i == 0 || i + 1 == made.size()) continue;
    const ObjectRecord &before = made[i - 1], &after = made[i + 1];
    n += before.type == otArc && after.type == otArc && !roundsacorner(before) && before.xc == after.xc &&
         before.yc == after.yc && before.r == after.r;
  }
  return n;
}

// Window offsets of seeded random contours, inside or outside as the seed draws it:
// every offset keeps the tool radius from the contour, and every offset arc has its
// ends on its circle where its angles say, and the offsets close. Returns the first
// fault, or "".
std::string OffsetFault(uint32_t seed, bool roundcorners, int& arcjoins, int& leftout) {
  TForm_Zentova* f = Form_Zentova;
  const double r = f->drilldiameter * 0.5 * Conv->machineunitspercm;
  randcontour::Maker maker(seed);
  const randcontour::Contour c = maker.Make(roundcorners);
  const bool inside = maker.U(0, 1);
  const int32_t n = static_cast<int32_t>(c.members.size());
  for (int32_t i = 0; i < n; ++i) arcjoins += c.members[i].type == otArc && c.members[(i + 1) % n].type == otArc;
  const sweep::Region part = OffsetContour(c.members, inside);
  std::ostringstream s;
  s << "seed " << seed << " (" << (inside ? "inside" : "outside") << "): ";
  if (f->objnum <= n) return s.str() + "no offset made";
  const std::vector<ObjectRecord> made(objects + n, objects + f->objnum);
  leftout += n - (static_cast<int32_t>(made.size()) - RoundedCorners(c.members, made));
  for (size_t i = 0; i < made.size(); ++i) {
    sweep::Pt at;
    const double d = sweep::DeepestReach(part, sweep::FromRecord(made[i]), r, inside, kLimit, &at);
    const std::string ends = ArcEndsFault(made[i]);
    if (d <= kLimit && ends.empty()) continue;
    if (d > kLimit)
      s << "the offset " << i << " reaches " << d << " units past the contour at (" << at.x << ", " << at.y << ")";
    else
      s << "the offset arc " << i << ": " << ends;
    return s.str() + "\ncontour:\n" + sweep::Describe(c.members) + "offsets:\n" + sweep::Describe(made);
  }
  // The offset of a closed contour is closed: every end meets an end of another offset.
  for (size_t i = 0; i < made.size(); ++i) {
    for (int e = 0; e < 2; ++e) {
      double gap = INFINITY;
      for (size_t j = 0; j < made.size(); ++j)
        for (int g = 0; g < 2 && j != i; ++g)
          gap = std::min(gap, std::hypot(double(toolpath::EndX(made[i], e)) - toolpath::EndX(made[j], g),
                                         double(toolpath::EndY(made[i], e)) - toolpath::EndY(made[j], g)));
      if (gap > kGap)
        return s.str() + "the offset " + std::to_string(i) + " is not joined at its " + (e ? "end" : "start") +
               ", the nearest end lies " + std::to_string(gap) + " away\ncontour:\n" + sweep::Describe(c.members) +
               "offsets:\n" + sweep::Describe(made);
    }
  }
  return "";
}

TEST_F(OffsetSweepTest, OffsetsKeepTheToolRadiusOnRandomContours) {
  // Contours as drawn, and with corners rounded, most of them tighter than the tool:
  // the arc of such a corner has no offset on its inner side and is left out.
  const struct {
    bool roundcorners;
    uint32_t seeds;
    int leastarcjoins, leastleftout;  // over all the contours
  } cases[] = {{false, 400, 200, 0}, {true, 200, 120, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roundcorners ? "rounded corners" : "as drawn");
    int failures = 0, arcjoins = 0, leftout = 0;
    for (uint32_t seed = 1; seed <= c.seeds && failures < 5; ++seed) {
      const std::string fault = OffsetFault(seed, c.roundcorners, arcjoins, leftout);
      if (!fault.empty()) ++failures, ADD_FAILURE() << fault;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(arcjoins, c.leastarcjoins);
    EXPECT_GE(leftout, c.leastleftout);
  }
}

// Offset inside, the last and first arcs' offsets pass each other at the corner
// (148476, 221767) that points into the part; their ends were left 1538 units apart, and
// the straight move a router bridges such a gap with passes 470 units from the corner,
// into the part. The tool now goes round the corner on an arc of its radius, and the
// offset is closed. Offset outside, the same corner turns towards the tool and the
// offsets meet at their crossing as before: one offset per member, nothing added.
TEST_F(OffsetSweepTest, OffsetsThatMissEachOtherGoRoundTheCorner) {
  TForm_Zentova* f = Form_Zentova;
  const std::vector<ObjectRecord> members = offsetcontours::OffsetsPastEachOther();
  const int32_t n = static_cast<int32_t>(members.size());
  const double r = f->drilldiameter * 0.5 * Conv->machineunitspercm;
  for (const bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "inside" : "outside");
    const sweep::Region part = OffsetContour(members, inside);
    const std::vector<ObjectRecord> made(objects + n, objects + f->objnum);
    ASSERT_EQ(made.size(), size_t(n + inside));
    EXPECT_EQ(RoundedCorners(members, made), int(inside));
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(ArcEndsFault(made[i]), "") << i;
      EXPECT_LE(sweep::DeepestReach(part, sweep::FromRecord(made[i]), r, inside, kLimit), kLimit) << i;
    }
    // Closed: every end is the end of exactly one other offset.
    for (size_t i = 0; i < made.size(); ++i)
      for (int e = 0; e < 2; ++e) {
        int meets = 0;
        for (size_t j = 0; j < made.size(); ++j)
          for (int g = 0; g < 2 && j != i; ++g)
            meets += toolpath::EndX(made[i], e) == toolpath::EndX(made[j], g) &&
                     toolpath::EndY(made[i], e) == toolpath::EndY(made[j], g);
        EXPECT_EQ(meets, 1) << i << (e ? " end" : " start");
      }
    if (!inside) continue;
    // The arc round the corner, made by the closing join after the last offset.
    const ObjectRecord& corner = made.back();
    EXPECT_EQ(corner.type, otArc);
    EXPECT_EQ(corner.xc, 148476);
    EXPECT_EQ(corner.yc, 221767);
    EXPECT_EQ(corner.r, 900);
    EXPECT_NEAR((corner.tf - corner.ti) / 3600.0, 117.50, 0.01);
  }
}

// The inside offset of this contour joins its first arc to the second at a crossing a
// degree past the window the join widened the first arc's angles to. The end moved to
// the crossing but its angle stayed at the window's edge, 114 units away; the arc's
// angle now follows its end.
TEST_F(OffsetSweepTest, ArcEndAtACrossingPastTheWindowKeepsItsAngle) {
  TForm_Zentova* f = Form_Zentova;
  const std::vector<ObjectRecord> members = offsetcontours::CrossingPastTheWindow();
  f->duplicate = true;
  f->winchk = true;
  Put(members);
  SelectAll();
  sweep::Region part;
  for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
  const sweep::Pt focus = Beside(part, members[0], true);
  f->offsetchain.chainobj = 0;
  toolpath::offsetautowindowfunc(*f, int32_t(focus.x), int32_t(focus.y), 6, true);
  ASSERT_EQ(f->objnum, 12);
  const ObjectRecord &first = objects[6], &second = objects[7];
  EXPECT_EQ(first.x2, second.x1);
  EXPECT_EQ(first.y2, second.y1);
  EXPECT_NEAR(first.tf / 3600.0, 260.21, 0.01);
  const double r = f->drilldiameter * 0.5 * Conv->machineunitspercm;
  for (int32_t i = 6; i < 12; ++i) {
    EXPECT_EQ(ArcEndsFault(objects[i]), "") << i;
    EXPECT_LE(sweep::DeepestReach(part, sweep::FromRecord(objects[i]), r, true, kLimit), kLimit) << i;
  }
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
  toolpath::offsetautowindowfunc(*f, int32_t(focus.x), int32_t(focus.y), 4, true);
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
