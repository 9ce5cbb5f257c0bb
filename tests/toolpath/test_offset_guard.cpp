// Offsets made beside contours with features narrower than the tool: a thin tip, a slot,
// a line whose offset a join carried across the part, arcs meeting at a sharp tip. Every
// offset kept keeps the tool radius from the drawing (within 2 units) on the side asked
// for, what the guard leaves out is counted, and an offset is left out only where it
// comes too near, not whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/GeometryRecords.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

constexpr double kLimit = 2.0;

using offsetcontours::Cm;

class OffsetGuardTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;  // tool 0.3175 cm: radius 900 units
    f->duplicate = true;
  }

  // What the guard left out of the clicks' offsets.
  toolpath::LeftOut left;

  // The deepest any offset from object `from` on reaches into the part, with a note of
  // the first that reaches past the limit.
  static double Deepest(const std::vector<ObjectRecord>& drawing, int32_t from, bool outsideprotected, std::string& note) {
    sweep::Region part;
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
    const double r = ToolRadiusUnits(*Form_Zentova);
    double deepest = -1e300;
    for (int32_t i = from; i < Form_Zentova->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      if (o.type != otLine && o.type != otArc) continue;
      sweep::Pt at;
      const double d = sweep::DeepestReach(part, sweep::FromRecord(o), r, outsideprotected, kLimit, &at);
      if (d > kLimit && note.empty())
        note = "offset " + std::to_string(i) + " reaches " + std::to_string(d) + " at (" + std::to_string(at.x) + ", " +
               std::to_string(at.y) + ")\n" + sweep::Describe({o});
      deepest = std::max(deepest, d);
    }
    return deepest;
  }

  // A click per member, each a little beside the middle of the member on the side asked
  // for, as the user offsets a contour by segment.
  void BySegment(const std::vector<ObjectRecord>& drawing, bool inside) {
    sweep::Region part;
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
    for (int32_t i = 0; i < int32_t(drawing.size()); ++i) {
      const sweep::Piece m = sweep::FromRecord(drawing[size_t(i)]);
      const sweep::Pt mid = m.At(0.5), a = m.At(0.49), b = m.At(0.51);
      const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      const double step = std::min(200.0, drawing[size_t(i)].type == otArc ? drawing[size_t(i)].r / 4.0 : 200.0);
      sweep::Pt click{mid.x - step * dy / l, mid.y + step * dx / l};
      if (part.Inside(click) != inside) click = {mid.x + step * dy / l, mid.y - step * dx / l};
      f->offsetrefx = std::round(click.x), f->offsetrefy = std::round(click.y);
      left += toolpath::offsetautosegmentfunc(*f, f->offsetrefx, f->offsetrefy, i, 0, 0);
    }
  }

  int32_t Offsets(int32_t from, int32_t type) const {
    int32_t n = 0;
    for (int32_t i = from; i < f->objnum; ++i) n += objects[i].type == type;
    return n;
  }
};

TEST_F(OffsetGuardTest, WindowOffsetKeepsNothingBeyondAThinTip) {
  const std::vector<ObjectRecord> drawing = offsetcontours::ThinTip();
  tpdraw::Put(drawing);
  tpdraw::SelectAll();
  const int32_t cx = Cm(35.2482), cy = Cm(9.343);
  int32_t focus = 0;
  for (int32_t i = 1; i < int32_t(drawing.size()); ++i)
    if (geom::PointDistance(geom::PieceOf(drawing[size_t(i)]), cx, cy) <
        geom::PointDistance(geom::PieceOf(drawing[size_t(focus)]), cx, cy))
      focus = i;
  f->offsetchain.chainobj = focus;
  toolpath::offsetautowindowfunc(*f, cx, cy, f->objnum, true);
  const int32_t n = int32_t(drawing.size());
  ASSERT_GT(f->objnum, n) << "no offset was made";
  std::string note;
  EXPECT_LE(Deepest(drawing, n, true, note), kLimit) << note;
}

TEST_F(OffsetGuardTest, BySegmentNeverCarriesAnOffsetThroughThePart) {
  const std::vector<ObjectRecord> drawing = offsetcontours::CarriedThroughThePart();
  tpdraw::Put(drawing);
  BySegment(drawing, true);
  const int32_t n = int32_t(drawing.size());
  ASSERT_GT(f->objnum, n);
  std::string note;
  EXPECT_LE(Deepest(drawing, n, true, note), kLimit) << note;
  // The joins keep to the offsets' side: the line's offset ends at the tip, and the guard
  // has nothing to leave out of it or of the large arc's.
  EXPECT_EQ(left.Total(), 0);
}

// A plate 4 by 3 cm with a slot 1,200 units (0.2116 cm) across and 1 cm deep in its top
// edge, narrower than the 1,800-unit tool; then the same with its top right corner
// rounded. The outside chain by segment keeps out of the slot and says what it left out.
TEST_F(OffsetGuardTest, BySegmentOffsetOfASlotNarrowerThanTheTool) {
  using offsetcontours::Typed;
  const std::vector<ObjectRecord> lines = Typed({
      {false, {10, 10, 14, 10}},
      {false, {14, 10, 14, 13}},
      {false, {14, 13, 12.1058, 13}},
      {false, {12.1058, 13, 12.1058, 12}},
      {false, {12.1058, 12, 11.8942, 12}},
      {false, {11.8942, 12, 11.8942, 13}},
      {false, {11.8942, 13, 10, 13}},
      {false, {10, 13, 10, 10}},
  });
  const std::vector<ObjectRecord> rounded = Typed({
      {false, {10, 10, 14, 10}},
      {false, {14, 10, 14, 12.5}},
      {true, {14, 12.5, 13.8536, 12.8536, 13.5, 13}},
      {false, {13.5, 13, 12.1058, 13}},
      {false, {12.1058, 13, 12.1058, 12}},
      {false, {12.1058, 12, 11.8942, 12}},
      {false, {11.8942, 12, 11.8942, 13}},
      {false, {11.8942, 13, 10, 13}},
      {false, {10, 13, 10, 10}},
  });
  for (const auto* drawing : {&lines, &rounded}) {
    SCOPED_TRACE(drawing == &lines ? "lines only" : "one corner rounded");
    ResetProgramState();
    f->duplicate = true;
    left = {};
    tpdraw::Put(*drawing);
    BySegment(*drawing, false);
    const int32_t n = int32_t(drawing->size());
    ASSERT_GT(f->objnum, n);
    std::string note;
    EXPECT_LE(Deepest(*drawing, n, false, note), kLimit) << note;
    EXPECT_GT(left.Total(), 0) << "the pieces left out are told";
  }
}

// Two lines and two arcs meeting at a 3.7 degree tip, offset outside by segment: only the
// parts of the arcs' offsets that come too near the tip go; both arcs keep an offset.
TEST_F(OffsetGuardTest, OutsideOffsetsAtASharpTipAreCutBackNotLeftOutWhole) {
  const ObjectRecord a1 = [] {
    ObjectRecord o = georec::Arc(121091, 34052, 131831, 0, 0);
    o.ti = int32_t(std::lround(std::atan2(101572.0 - 34052, 234318.0 - 121091) * 180 / M_PI * 3600));
    o.tf = int32_t(std::lround(std::atan2(162071.0 - 34052, 152561.0 - 121091) * 180 / M_PI * 3600));
    o.x1 = 234318, o.y1 = 101572, o.x2 = 152561, o.y2 = 162071;
    return o;
  }();
  const ObjectRecord a2 = [] {
    ObjectRecord o = georec::Arc(338633, 173399, 126652, 0, 0);
    o.ti = int32_t(std::lround(std::atan2(249567.0 - 173399, 237444.0 - 338633) * 180 / M_PI * 3600));
    o.tf = int32_t(std::lround(std::atan2(101572.0 - 173399, 234318.0 - 338633) * 180 / M_PI * 3600)) + 1296000;
    o.x1 = 237444, o.y1 = 249567, o.x2 = 234318, o.y2 = 101572;
    return o;
  }();
  const std::vector<ObjectRecord> drawing = {georec::Line(237444, 249567, 206726, 312620),
                                             georec::Line(206726, 312620, 152561, 162071), a1, a2};
  tpdraw::Put(drawing);
  BySegment(drawing, false);
  const int32_t n = int32_t(drawing.size());
  std::string note;
  EXPECT_LE(Deepest(drawing, n, false, note), kLimit) << note;
  EXPECT_GE(Offsets(n, otArc), 2) << "each arc keeps the part of its offset that keeps clear";
}

// Whether an offset's sources close, and which side of them a point lies on.
TEST(OffsetGuardSideTest, ClosingAndSides) {
  using georec::Line;
  auto pieces = [](const std::vector<ObjectRecord>& recs) {
    std::vector<geom::Piece> out;
    for (const ObjectRecord& o : recs) out.push_back(geom::PieceOf(o, true));
    return out;
  };
  const auto square = pieces({Line(0, 0, 1000, 0), Line(1000, 0, 1000, 1000), Line(1000, 1000, 0, 1000), Line(0, 1000, 0, 0)});
  const auto gap = pieces({Line(0, 0, 1000, 0), Line(1000, 0, 1000, 1000), Line(1000, 1000, 0, 1000), Line(0, 1000, 0, 3)});
  const auto open = pieces({Line(0, 0, 1000, 0), Line(1000, 0, 1000, 1000), Line(1000, 1000, 0, 1000)});
  const auto circle = pieces({georec::Circle(500, 500, 400)});
  const auto lens = pieces({georec::Arc(0, 0, 1000, -30 * 3600, 30 * 3600), georec::Arc(1732, 0, 1000, 150 * 3600, 210 * 3600)});
  const struct {
    const char* what;
    std::vector<geom::Piece> members;
    double tol;
    bool closes;
    double x, y;
    bool inside;
  } cases[] = {
      {"square", square, 0, true, 500, 500, true},
      {"square, point outside", square, 0, true, 1500, 500, false},
      {"a gap within the tolerance", gap, 5, true, 500, 500, true},
      {"a gap wider than the tolerance", gap, 2, false, 500, 500, true},
      {"three sides", open, 100, false, 500, 500, false},
      {"a whole circle", circle, 0, true, 500, 600, true},
      {"a whole circle, point beyond", circle, 0, true, 500, 950, false},
      {"two arcs, a lens", lens, 2, true, 866, 0, true},
      {"two arcs, beside the lens", lens, 2, true, 866, 600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(toolpath::Closes(c.members, c.tol), c.closes);
    if (c.closes) {
      const geom::GuardSide side = toolpath::SideOf(c.members, c.x, c.y, 50);
      EXPECT_EQ(side.inside, c.inside);
      EXPECT_EQ(side.insidetest(c.x, c.y), c.inside);
    }
  }
}

}  // namespace
