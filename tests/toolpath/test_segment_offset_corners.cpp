// A contour offset by segment on a mill, a click beside each member in turn, where it
// has round corners of a few units: one the chain has already closed across when it is
// clicked, one whose ends round to a single point, one the program asks to be clicked
// again. Every offset made keeps the tool radius from the drawing, nothing left as drawn
// is routed, and where the guard leaves pieces out with the sources gone, the sources
// come back out of routing as the boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

constexpr double kLimit = 2.0;
using offsetcontours::ArcWithEnds;
using tpdraw::Line;

class SegmentCornersTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;  // tool 0.3175 cm: radius 900 units
    millingmode = 1;
    Fakes().messages->okBoxesAnswerThemselves = true;
  }

  // What the guard left out of the clicks' offsets.
  toolpath::LeftOut left;

  // The member as it stands in the drawing, or -1 once it has gone; kept out: as the
  // program left it when it asked for it to be clicked again.
  static int32_t Find(const ObjectRecord& m, bool keptout = false) {
    ObjectRecord as = m;
    if (keptout) as.depth = KeepOutDepth;
    for (int32_t i = 0; i < Form_Zentova->objnum; ++i)
      if (SameRecord(objects[i], as)) return i;
    return -1;
  }

  // A click beside member m, 150 units from its middle (a quarter of a small arc's
  // radius) on the side asked; true when the program asked for it to be clicked again.
  bool Click(const sweep::Region& part, const ObjectRecord& m, bool inside, bool again = false) {
    const int32_t i = Find(m, again);
    if (i < 0) return false;
    const sweep::Piece q = sweep::FromRecord(m);
    const sweep::Pt mid = q.At(0.5), a = q.At(0.49), b = q.At(0.51);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    const double d = m.type == otArc ? std::min(150.0, m.r / 4.0) : 150.0;
    sweep::Pt p{mid.x - d * dy / l, mid.y + d * dx / l};
    if (part.Inside(p) != inside) p = {mid.x + d * dy / l, mid.y - d * dx / l};
    const size_t boxes = Fakes().messages->boxes.size();
    left += toolpath::offsetautosegmentfunc(*f, std::round(p.x), std::round(p.y), i, 0, 0);
    for (size_t k = boxes; k < Fakes().messages->boxes.size(); ++k)
      if (Fakes().messages->boxes[k].text.contains("click this arc again")) return true;
    return false;
  }

  // The members clicked in the order given (kAgain: those the program has asked for
  // again so far, clicked again there), then those it asked for again since.
  static constexpr int kAgain = -1;
  int ClickAll(const std::vector<ObjectRecord>& drawing, const std::vector<int>& order, bool inside) {
    sweep::Region part;
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
    std::vector<ObjectRecord> again;
    int told = 0;
    auto clickagain = [&] {
      for (const ObjectRecord& m : again) Click(part, m, inside, true);
      again.clear();
    };
    for (int k : order) {
      if (k == kAgain) clickagain();
      else if (Click(part, drawing[size_t(k)], inside)) again.push_back(drawing[size_t(k)]), ++told;
    }
    clickagain();
    return told;
  }

  // The deepest a routed-to-be object (anything not kept out) reaches into the part.
  static double Deepest(const std::vector<ObjectRecord>& drawing, bool outsideprotected, std::string& note) {
    sweep::Region part;
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
    const double r = ToolRadiusUnits(*Form_Zentova);
    double deepest = 0;
    for (int32_t i = 0; i < Form_Zentova->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      if ((o.type != otLine && o.type != otArc) || !(o.depth > -1.0)) continue;
      sweep::Pt at;
      const double d = sweep::DeepestReach(part, sweep::FromRecord(o), r, outsideprotected, kLimit, &at);
      if (d > kLimit && note.empty()) note = "object " + std::to_string(i) + " reaches " + std::to_string(d) + "\n" + sweep::Describe({o});
      deepest = std::max(deepest, d);
    }
    return deepest;
  }

  // A fresh command on a mill over the drawing, Options > Duplicate as given.
  void Start(const std::vector<ObjectRecord>& drawing, bool duplicate) {
    ResetProgramState();
    millingmode = 1;
    Fakes().messages->okBoxesAnswerThemselves = true;
    f->duplicate = duplicate;
    f->offsetchain.ResetForCommand();
    left = {};
    tpdraw::Put(drawing);
  }

  // What Rout Automatically would cut: the objects not kept out.
  static int32_t Routable() {
    int32_t n = 0;
    for (int32_t i = 0; i < Form_Zentova->objnum; ++i) n += objects[i].depth > -1.0;
    return n;
  }

  // Members of the drawing that still stand as drawn and would be routed.
  static int RoutedAsDrawn(const std::vector<ObjectRecord>& drawing) {
    int n = 0;
    for (const ObjectRecord& m : drawing) n += Find(m) >= 0;
    return n;
  }
};

// A rectangle 4 by 3 cm (in units) whose corner at the origin is rounded by an arc of a
// few units, the last member: the left side's end lies within the end tolerance of the
// bottom side's start, so the chain closes there, before the arc is clicked.
std::vector<ObjectRecord> CornerRoundedBy(const ObjectRecord& arc) {
  return {Line(arc.x2, arc.y2, 40000, 0), Line(40000, 0, 40000, 30000), Line(40000, 30000, 0, 30000),
          Line(0, 30000, arc.x1, arc.y1), arc};
}

// The arc clicked after the chain has closed across it needs no offset: before, inside it
// got its chord moved 900 units into the corner (the neighbours' sources gone, it seemed
// to stand alone), outside its offset arc about the corner ran past the sides' offsets,
// neither joined nor guarded (264 and 370 units into the part).
TEST_F(SegmentCornersTest, ACornerTheChainClosedAcrossGetsNoOffsetOfItsOwn) {
  struct Case {
    const char* name;
    ObjectRecord arc;
    bool inside, duplicate;
  };
  const Case cases[] = {
      {"r 3 quarter, inside", ArcWithEnds(3, 3, 3, 648000, 972000, 0, 3, 3, 0), true, false},
      {"r 3 quarter, inside, duplicate on", ArcWithEnds(3, 3, 3, 648000, 972000, 0, 3, 3, 0), true, true},
      // The stored ends of the quarter, the angles of a half turn about them.
      {"r 1, angles off its ends, outside", ArcWithEnds(1, 1, 1, 495020, 1131542, 0, 1, 1, 0), false, false},
      {"r 1, angles off its ends, outside, duplicate on", ArcWithEnds(1, 1, 1, 495020, 1131542, 0, 1, 1, 0), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ObjectRecord> drawing = CornerRoundedBy(c.arc);
    Start(drawing, c.duplicate);
    const size_t boxes = Fakes().messages->boxes.size();
    ClickAll(drawing, {0, 1, 2, 3, 4}, c.inside);
    std::string note;
    EXPECT_LE(Deepest(drawing, c.inside, note), kLimit) << note;
    EXPECT_EQ(Fakes().messages->boxes.size(), boxes) << "nothing to tell";
    EXPECT_EQ(RoutedAsDrawn(drawing), 0);
    EXPECT_EQ(Routable(), 4) << "one offset per side";
  }
}

// A V-shaped bottom whose corner at the origin is rounded by an arc of r 1 turning 40
// degrees, its ends rounded to the one point. Inside it collapses: before, it had no
// chord, so it got nothing, was not told of and stayed in routing, cut on its line 900
// units into the part. Clicked after its neighbour, the neighbours' offsets meet across
// it; clicked first, it is kept out and the user told to click it again: clicked again
// last, or as soon as one neighbour is offset (the chain then goes on either way), the
// chain closes across it.
TEST_F(SegmentCornersTest, ARoundCornerWithItsEndsAtOnePoint) {
  const ObjectRecord arc = ArcWithEnds(0, 1, 1, 900000, 1044000, 0, 0, 0, 0);
  const std::vector<ObjectRecord> drawing = {Line(-20000, 7279, 0, 0), arc, Line(0, 0, 20000, 7279),
                                             Line(20000, 7279, 20000, 30000), Line(20000, 30000, -20000, 30000),
                                             Line(-20000, 30000, -20000, 7279)};
  struct Case {
    const char* name;
    std::vector<int> order;
    int told;
  };
  const Case cases[] = {{"in order", {0, 1, 2, 3, 4, 5}, 0},
                        {"the arc first, again last", {1, 2, 3, 4, 5, 0}, 1},
                        {"the arc first, again after the next line", {1, 2, kAgain, 3, 4, 5, 0}, 1},
                        {"the arc first, again after the line before", {1, 0, kAgain, 5, 4, 3, 2}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(drawing, false);
    EXPECT_EQ(ClickAll(drawing, c.order, true), c.told);
    std::string note;
    EXPECT_LE(Deepest(drawing, true, note), kLimit) << note;
    EXPECT_EQ(RoutedAsDrawn(drawing), 0);
    EXPECT_EQ(Routable(), 5) << "one offset per line";
  }
}

// A plate with a slot narrower than the tool, offset outside by segment: the guard leaves
// the pieces in the slot out. With Options > Duplicate off the sources went as each was
// offset; they come back out of routing, the boundary the program's moves at depth
// between the pieces are checked against (before, nothing was left to check them
// against, and a link at depth across the slot's mouth cut the plate). With duplicate
// on they stay, kept out, and nothing is added.
TEST_F(SegmentCornersTest, WherePiecesAreLeftOutTheSourcesStayAsTheBoundary) {
  const std::vector<ObjectRecord> drawing = {
      Line(0, 0, 40000, 0),         Line(40000, 0, 40000, 30000), Line(40000, 30000, 20600, 30000),
      Line(20600, 30000, 20600, 20000), Line(20600, 20000, 19400, 20000), Line(19400, 20000, 19400, 30000),
      Line(19400, 30000, 0, 30000), Line(0, 30000, 0, 0)};
  for (const bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate ? "duplicate on" : "duplicate off");
    Start(drawing, duplicate);
    ClickAll(drawing, {0, 1, 2, 3, 4, 5, 6, 7}, false);
    EXPECT_GT(left.Total(), 0);
    std::string note;
    EXPECT_LE(Deepest(drawing, false, note), kLimit) << note;
    int kept = 0;
    for (const ObjectRecord& m : drawing)
      for (int32_t i = 0; i < f->objnum; ++i) {
        ObjectRecord o = objects[i];
        o.depth = m.depth;
        if (SameRecord(o, m) && !(objects[i].depth > -1.0) && !routed[i]) ++kept;
      }
    EXPECT_EQ(kept, int(drawing.size())) << "every source stands once as the boundary";
  }
}

// A rectangle whose corner at the origin is a quarter of r 300, tighter than the tool,
// the first member: clicked first it is kept out and the user told to click it again.
// Clicked again last, or at once after either neighbour (as the message asks), the
// neighbours' offsets meet across it. Before, clicked again after a neighbour that was
// the only member of its chain, the chain took the arc's side for the way on, the next
// line started a chain of its own and the two offsets there stayed unjoined and unguarded
// (900 units into the part).
TEST_F(SegmentCornersTest, ATightCornerClickedFirstIsClickedAgainAfterEitherNeighbour) {
  const ObjectRecord arc = ArcWithEnds(300, 300, 300, 648000, 972000, 0, 300, 300, 0);
  const std::vector<ObjectRecord> drawing = {arc, Line(300, 0, 40000, 0), Line(40000, 0, 40000, 30000),
                                             Line(40000, 30000, 0, 30000), Line(0, 30000, 0, 300)};
  struct Case {
    const char* name;
    std::vector<int> order;
  };
  const Case cases[] = {{"again last", {0, 1, 2, 3, 4}},
                        {"again after the bottom", {0, 1, kAgain, 2, 3, 4}},
                        {"again after the left side", {0, 4, kAgain, 3, 2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(drawing, false);
    EXPECT_EQ(ClickAll(drawing, c.order, true), 1);
    std::string note;
    EXPECT_LE(Deepest(drawing, true, note), kLimit) << note;
    EXPECT_EQ(RoutedAsDrawn(drawing), 0);
    EXPECT_EQ(Find(arc, true), -1) << "the arc goes with its neighbours";
    EXPECT_EQ(Routable(), 4) << "one offset per side";
  }
}

// A pocket whose top edge has a slit 8 units wide at its mouth running up 6000 units into
// the part to a point, its bottom not drawn (an open chain), the slit's right wall clicked
// inside the slit where it is a unit and a third wide: the click lies within a unit of
// both walls. The wall's offset made toward the slit lies beyond its left wall, within the
// guard's tolerance of the tool radius from it near the point; before, no click told the
// chain's side, and that piece was cut a whole tool width into the part.
TEST_F(SegmentCornersTest, AnOffsetAcrossASlitsOtherWallIsLeftOut) {
  const std::vector<ObjectRecord> contour = {
      Line(40000, 0, 40000, 30000),     Line(40000, 30000, 20004, 30000), Line(20004, 30000, 20000, 36000),
      Line(20000, 36000, 19996, 30000), Line(19996, 30000, 0, 30000),     Line(0, 30000, 0, 0),
      Line(0, 0, 40000, 0)};
  const std::vector<ObjectRecord> drawn(contour.begin(), contour.end() - 1);
  for (const bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate ? "duplicate on" : "duplicate off");
    Start(drawn, duplicate);
    const int32_t wall = Find(drawn[2]);
    ASSERT_GE(wall, 0);
    left += toolpath::offsetautosegmentfunc(*f, 20000, 35000, wall, 0, 0);
    // What the user left as drawn is a boundary only.
    for (const ObjectRecord& m : drawn)
      if (const int32_t i = Find(m); i >= 0) objects[i].depth = KeepOutDepth;
    std::string note;
    EXPECT_LE(Deepest(contour, true, note), kLimit) << note;
  }
}

// An L, the bottom and right sides of a rectangle (the part inside), the rest not drawn.
// A click beyond the bottom's free end, above the line's extension, cannot tell the side:
// it makes nothing and says so, where before its offset was cut a whole tool width inside
// the part. A click below the bottom then makes the offset outside, clear of the part.
TEST_F(SegmentCornersTest, AClickBeyondAFreeEndTellsNoSide) {
  const std::vector<ObjectRecord> contour = {Line(0, 0, 40000, 0), Line(40000, 0, 40000, 30000),
                                             Line(40000, 30000, 0, 30000), Line(0, 30000, 0, 0)};
  const std::vector<ObjectRecord> drawn(contour.begin(), contour.begin() + 2);
  auto keepdrawnout = [&] {
    for (const ObjectRecord& m : drawn)
      if (const int32_t i = Find(m); i >= 0) objects[i].depth = KeepOutDepth;
  };
  for (const bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate ? "duplicate on" : "duplicate off");
    Start(drawn, duplicate);
    const int32_t bottom = Find(drawn[0]);
    ASSERT_GE(bottom, 0);
    const toolpath::LeftOut beyond = toolpath::offsetautosegmentfunc(*f, -2000, 500, bottom, 0, 0);
    EXPECT_GT(beyond.unsided, 0) << "the click is told it made nothing, and why";
    keepdrawnout();
    EXPECT_EQ(Routable(), 0);
    std::string note;
    EXPECT_LE(Deepest(contour, false, note), kLimit) << note;
    const int32_t again = Find(drawn[0]) >= 0 ? Find(drawn[0]) : Find(drawn[0], true);
    ASSERT_GE(again, 0) << "the bottom stands to be clicked again";
    left += toolpath::offsetautosegmentfunc(*f, 20000, -150, again, 0, 0);
    keepdrawnout();
    EXPECT_EQ(left.Total(), 0);
    EXPECT_GT(Routable(), 0);
    note.clear();
    EXPECT_LE(Deepest(contour, false, note), kLimit) << note;
  }
}

}  // namespace

// A bar whose top edge ends at the left side in a half circle dipping into it, the two
// tangent at their corner (a cusp of the bar). Clicked inside, the arc's offset goes round
// the circle past the corner; with the left side not joined to it (not clicked, or clicked
// first and joined at the crossing outside the cusp), it used to wrap onto the outside of
// the left side, a whole tool width into the part.
TEST_F(SegmentCornersTest, AnArcAtACuspKeepsToItsSideWhateverIsClickedBeside) {
  const ObjectRecord arc = ArcWithEnds(1000, 5000, 1000, 648000, 1296000, 0, 5000, 2000, 5000);
  const std::vector<ObjectRecord> drawing = {Line(10000, 5000, 2000, 5000), arc, Line(0, 5000, 0, 0), Line(0, 0, 10000, 0),
                                             Line(10000, 0, 10000, 5000)};
  struct Case {
    const char* name;
    std::vector<int> order;
  };
  const Case cases[] = {{"the arc alone", {1}},
                        {"the arc, then the top", {1, 0}},
                        {"the left side, then the arc", {2, 1}},
                        {"the arc, then the left side", {1, 2}},
                        {"all but the left side", {0, 1, 3, 4}}};
  for (const bool duplicate : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (duplicate ? ", duplicate on" : ", duplicate off"));
      Start(drawing, duplicate);
      ClickAll(drawing, c.order, true);
      // What the user left as drawn is a boundary only.
      for (const ObjectRecord& m : drawing)
        if (const int32_t i = Find(m); i >= 0) objects[i].depth = KeepOutDepth;
      std::string note;
      EXPECT_LE(Deepest(drawing, true, note), kLimit) << note;
      EXPECT_GT(Routable(), 0);
    }
}

// The side of an open chain, told at the nearest point of it: along a member, within a
// corner, beyond a free end, and at a cusp, where the members' directions over a tool
// radius tell the spike from the rest.
TEST(OpenChainSideTest, TellsTheSideAtTheNearestPoint) {
  const auto piece = [](const ObjectRecord& o) { return geom::PieceOf(o, true); };
  // Up the left side, then round the half circle dipping into the bar, then along its top
  // (walked either way, the members in any order): the bar lies on the right.
  const std::vector<geom::Piece> chain = {piece(Line(10000, 5000, 2000, 5000)),
                                          piece(ArcWithEnds(1000, 5000, 1000, 648000, 1296000, 0, 5000, 2000, 5000)),
                                          piece(Line(0, 5000, 0, 0))};
  const toolpath::OpenChainSide side(chain, 50, 900);
  ASSERT_TRUE(side.Valid());
  const bool bar = side(5000, 2000);  // well inside the bar
  struct Case {
    const char* name;
    double x, y;
    bool inbar;
  };
  const Case cases[] = {{"below the top", 6000, 4100, true},     {"above the top", 6000, 5900, false},
                        {"right of the side", 900, 1000, true},   {"left of the side", -900, 1000, false},
                        {"outside the circle, below", 1000, 3100, true}, {"within the circle", 1000, 4500, false},
                        {"beyond the cusp, left", -900, 5000, false},   {"above the cusp", 0, 5900, false},
                        {"in the cusp's spike", 80, 4400, true},        {"beyond the side's free end", 300, -900, true},
                        {"beyond the top's free end", 10900, 4800, true}};
  for (const Case& c : cases) EXPECT_EQ(side(c.x, c.y) == bar, c.inbar) << c.name;
  // Beyond a free end of its member the side is a guess; along it, or beyond a shared end
  // (a corner), it is not.
  struct Beyond {
    const char* name;
    size_t member;
    double x, y;
    bool guess;
  };
  const Beyond beyond[] = {{"beyond the side's free end", 2, 300, -900, true},
                           {"beyond the top's free end", 0, 10900, 4800, true},
                           {"below the top", 0, 6000, 4100, false},
                           {"beyond the top's end at the arc", 0, 1500, 5300, false},
                           {"beyond the side's end at the arc", 2, -300, 5900, false}};
  for (const Beyond& c : beyond) EXPECT_EQ(side.BeyondFreeEnd(chain[c.member], c.x, c.y), c.guess) << c.name;
  // A branch has no side.
  std::vector<geom::Piece> branched = chain;
  branched.push_back(piece(Line(0, 5000, -3000, 8000)));
  EXPECT_FALSE(toolpath::OpenChainSide(branched, 50, 900).Valid());
}
