// The offset of one line or arc by the tool radius and the chains the offsets build:
// sides, collapse of small arcs, depth rules, joins, closing and source removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/Pocket.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathElements.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

using namespace tpdraw;

class SegmentOffsetTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;  // tool 0.3175 cm: t = 900 units
  }
  // Offsets source i towards (px, py), keeping the source.
  void Offset(int32_t i, double px, double py, uint8_t keep = 1) { f->offsetautosegmentfunc(px, py, i, keep, 0); }
};

ObjectRecord WithDepth(ObjectRecord o, double depth) {
  o.depth = depth;
  return o;
}

// One source, one click: the new record, its side and the unrounded radius of a chain
// that starts with an arc.
struct SingleCase {
  const char* what;
  ObjectRecord source;
  double px, py;
  bool keepout;
  int32_t type;  // of the result
  int32_t x1, y1, x2, y2, r;
  uint8_t side;
  double depth;
};

TEST_F(SegmentOffsetTest, OneSegmentTable) {
  const ObjectRecord ln = Line(1000, 5000, 11000, 5000);
  const ObjectRecord circle = Circle(10000, 10000, 5000);
  const ObjectRecord small = Arc(10000, 10000, 800, 0, 648000);  // ends (10800,10000), (9200,10000)
  const ObjectRecord r900 = Arc(10000, 10000, 900, 0, 648000);
  const SingleCase cases[] = {
      {"line, point below: minus side", ln, 6000, 6000, false, otLine, 1000, 5900, 11000, 5900, 0, 0, 0.4},
      {"line, point above: plus side", ln, 6000, 4000, false, otLine, 1000, 4100, 11000, 4100, 0, 1, 0.4},
      {"line, point on the line: a tie gives the plus side", ln, 6000, 5000, false, otLine, 1000, 4100, 11000,
       4100, 0, 1, 0.4},
      {"circle, point inside", circle, 10500, 10000, false, otArc, 14100, 10000, 14100, 10000, 4100, 0, 0.4},
      {"circle, point outside", circle, 16000, 10000, false, otArc, 15900, 10000, 15900, 10000, 5900, 1, 0.4},
      {"circle, point on it: outward", circle, 15000, 10000, false, otArc, 15900, 10000, 15900, 10000, 5900, 1,
       0.4},
      {"arc r 800 inward collapses to its chord on the minus side", small, 10000, 10000, false, otLine, 10800, 9100,
       9200, 9100, 0, 0, 0.4},
      {"arc r 900 inward collapses", r900, 10000, 10000, false, otLine, 10900, 9100, 9100, 9100, 0, 0, 0.4},
      {"arc r 800 outward", small, 10000, 12000, false, otArc, 11700, 10000, 8300, 10000, 1700, 1, 0.4},
      {"keep-out source, keep-out mode off: cutting depth", WithDepth(ln, KeepOutDepth), 6000, 6000, false, otLine,
       1000, 5900, 11000, 5900, 0, 0, 0.4},
      {"keep-out source, keep-out mode on: stays keep-out", WithDepth(ln, KeepOutDepth), 6000, 6000, true, otLine,
       1000, 5900, 11000, 5900, 0, 0, KeepOutDepth},
      {"depth -0.5 stays", WithDepth(ln, -0.5), 6000, 6000, false, otLine, 1000, 5900, 11000, 5900, 0, 0, -0.5},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    f->keepout = c.keepout;
    Put({c.source});
    Offset(0, c.px, c.py);
    ASSERT_EQ(f->objnum, 2);
    const ObjectRecord& o = objects[1];
    EXPECT_EQ(o.type, c.type);
    EXPECT_EQ(o.x1, c.x1);
    EXPECT_EQ(o.y1, c.y1);
    EXPECT_EQ(o.x2, c.x2);
    EXPECT_EQ(o.y2, c.y2);
    if (c.type == otArc) {
      EXPECT_EQ(o.r, c.r);
      EXPECT_EQ(o.ti, c.source.ti);  // concentric, same angles
      EXPECT_EQ(o.tf, c.source.tf);
      EXPECT_EQ(o.xc, c.source.xc);
    }
    EXPECT_EQ(f->offsetchain.offsetside, c.side);
    EXPECT_EQ(f->offsetchain.prevoffsetside, c.side);
    EXPECT_DOUBLE_EQ(o.depth, c.depth);
    EXPECT_EQ(o.tap, 0);
    EXPECT_EQ(f->tracecnt, 0);  // an offset is plain geometry
    EXPECT_EQ(routed[1], 0);
    EXPECT_TRUE(f->offsetchain.toolstep);
  }
}

TEST_F(SegmentOffsetTest, CollapsedArcStartsChainWithNegativeRadius) {
  Put({Arc(10000, 10000, 800, 0, 648000)});
  Offset(0, 10000, 10000);
  EXPECT_NEAR(f->offsetchain.firstoffsetradius, -100.0, 1e-6);
}

// An arc whose inward offset collapses at a corner, with no open segment beside it to
// reach across it: nothing is made and the source stays, even where sources are
// removed; the side is recorded for the caller, and the user is told to click it again
// once a neighbour is offset. Its moved chord would meet the neighbour's offset short of
// their corner, inside the neighbour's tool radius.
TEST_F(SegmentOffsetTest, CollapsedArcAtACornerWaitsForItsNeighbour) {
  for (int32_t r : {800, 900, 1000}) {
    SCOPED_TRACE(r);
    ResetProgramState();
    f->duplicate = false;
    Form_Zentova->WizardToolCode = -1;
    const ObjectRecord arc = Arc(10000, 10000, r, 0, 648000);
    const ObjectRecord side = Line(10000 - r, 10000, 10000 - r, 2000);
    Put({arc, side});
    f->offsetchain.offsetside = 1;
    f->StaticText4->SetCaption("unchanged");
    Fakes().messages->okBoxesAnswerThemselves = true;
    Offset(0, 10000, 10000, 0);
    if (r == 1000) {  // offset radius 100: an arc
      ASSERT_EQ(f->objnum, 2);  // made, and the source removed
      EXPECT_EQ(objects[1].r, 100);
      EXPECT_TRUE(Fakes().messages->boxes.empty());
      continue;
    }
    ASSERT_EQ(f->objnum, 2);
    EXPECT_TRUE(SameRecord(objects[0], arc));
    EXPECT_FALSE(f->offsetchain.toolstep);
    EXPECT_EQ(f->offsetchain.offsetside, 0);
    EXPECT_EQ(f->StaticText4->Caption(), "unchanged");
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_NE(Fakes().messages->boxes[0].text.toStdString().find("then click this arc again"), std::string::npos);
  }
}

// A rectangle with rounded corners offset inward: corners tighter than the tool leave
// their arcs out, and the sides' offsets meet at their own crossings, a sharp corner a
// tool radius from both sides; wider corners keep their arcs, concentric. The same
// whether the chain is started on a side or on a corner, offset one source at a time
// with the sources removed, or as a window.
TEST_F(SegmentOffsetTest, TightRoundCornersBecomeSharp) {
  const int32_t x0 = 10000, y0 = 10000, x1 = 40000, y1 = 30000;
  // The sharp corners of the inward offset, in the order of the sides.
  const int32_t corners[4][2] = {{x1 - 900, y0 + 900}, {x1 - 900, y1 - 900}, {x0 + 900, y1 - 900}, {x0 + 900, y0 + 900}};
  // The members offset one at a time, by their place around the rectangle; a corner
  // whose arc is refused at the start of the chain is offset again at its end.
  const struct {
    const char* how;
    bool window;
    std::vector<int> order;
  } ways[] = {{"one at a time from a side", false, {0, 1, 2, 3, 4, 5, 6, 7}},
              {"one at a time from a corner", false, {1, 2, 3, 4, 5, 6, 7, 0, 1}},
              {"window from a corner", true, {}}};
  for (int32_t q : {100, 500, 899, 900, 1300}) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::to_string(q) + ", " + way.how);
      ResetProgramState();
      const std::vector<ObjectRecord> drawn = offsetcontours::RoundedRectangle(x0, y0, x1, y1, q);
      Put(drawn);
      const int32_t n = 8;
      if (way.window) {
        f->duplicate = true;
        f->winchk = true;
        SelectAll();
        f->offsetchain.chainobj = 1;  // clicked inside the corner's circle: inward
        toolpath::offsetautowindowfunc(*f, x1 - q, y0 + q, n, true);
      } else {
        // Each source clicked on its inner side (an arc at its centre) and removed once
        // its offset is made.
        f->duplicate = false;
        Form_Zentova->WizardToolCode = -1;
        Fakes().messages->okBoxesAnswerThemselves = true;
        for (int m : way.order) {
          const ObjectRecord& o = drawn[m];
          int32_t at = 0;
          while (at < f->objnum && !SameRecord(objects[at], o)) ++at;
          if (at == f->objnum) continue;
          const double mx = (o.x1 + o.x2) / 2.0, my = (o.y1 + o.y2) / 2.0;
          if (o.type == otArc)
            Offset(at, o.xc, o.yc, 0);
          else
            Offset(at, mx + (mx < 25000 ? 100 : mx > 25000 ? -100 : 0), my + (my < 20000 ? 100 : my > 20000 ? -100 : 0),
                   0);
        }
      }
      // A tight corner clicked first makes nothing and says to click it again.
      const bool toldagain = !way.window && way.order.front() % 2 == 1 && q <= 900;
      EXPECT_EQ(Fakes().messages->boxes.size(), toldagain ? 1u : 0u);
      const int32_t made = way.window ? f->objnum - n : f->objnum;
      const std::vector<ObjectRecord> offsets(objects + f->objnum - made, objects + f->objnum);
      if (q >= 1300) {
        ASSERT_EQ(made, 8);
        for (const ObjectRecord& o : offsets) {
          if (o.type == otArc) {
            EXPECT_EQ(o.r, q - 900);
          }
        }
        continue;
      }
      ASSERT_EQ(made, 4);
      for (const ObjectRecord& o : offsets) ASSERT_EQ(o.type, otLine);
      // Every side's offset runs between two of the corners, and meets its neighbours.
      for (size_t i = 0; i < offsets.size(); ++i) {
        const ObjectRecord& o = offsets[i];
        int ends = 0;
        for (const auto& c : corners) ends += (o.x1 == c[0] && o.y1 == c[1]) + (o.x2 == c[0] && o.y2 == c[1]);
        EXPECT_EQ(ends, 2) << i << ": (" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ")";
      }
      EXPECT_FALSE(f->offsetchain.toolstep);  // the chain closed
    }
  }
}

TEST_F(SegmentOffsetTest, NothingMadeSilently) {
  // A line without length, an arc below radius 1, a whole circle collapsing inward,
  // a stale index: nothing changes, no box, no prompt.
  const std::vector<std::vector<ObjectRecord>> drawings = {
      {Line(500, 500, 500, 500)}, {Arc(5000, 5000, 0, 0, 648000)}, {Circle(5000, 5000, 600)}};
  for (const auto& d : drawings) {
    ResetProgramState();
    Put(d);
    f->StaticText4->SetCaption("unchanged");
    Offset(0, 5000, 5000, 0);
    Offset(7, 5000, 5000, 0);
    Offset(-1, 5000, 5000, 0);
    EXPECT_EQ(f->objnum, 1);
    EXPECT_FALSE(f->offsetchain.toolstep);
    EXPECT_EQ(f->StaticText4->Caption(), "unchanged");
    EXPECT_TRUE(Fakes().messages->boxes.empty());
  }
}

TEST_F(SegmentOffsetTest, EndTolerance) {
  EXPECT_EQ(toolpath::EndTolerance(*Form_Zentova), 100);  // 450 capped by parabolaexportdeltax
  f->parabolaexportdeltax = 1000;
  EXPECT_EQ(toolpath::EndTolerance(*Form_Zentova), 450);
  f->drilldiameter = 1.0;
  EXPECT_EQ(toolpath::EndTolerance(*Form_Zentova), 567);  // at most 0.1 cm
}

// Two lines whose ends are (dx, dy) apart join only below the tolerance.
TEST_F(SegmentOffsetTest, JoinToleranceIsStrict) {
  struct Row {
    int32_t dx, dy;
    bool joins;
  } rows[] = {{0, 0, true}, {99, 99, true}, {100, 0, false}, {0, 100, false}};
  for (const Row& row : rows) {
    ResetProgramState();
    Put({Line(1000, 5000, 11000, 5000), Line(11000 + row.dx, 5000 + row.dy, 11000 + row.dx, 15000)});
    Offset(0, 6000, 4000);
    Offset(1, 12000, 10000);
    EXPECT_EQ(f->offsetchain.chainjoincount, row.joins ? 1 : 0) << row.dx << "," << row.dy;
  }
}

TEST_F(SegmentOffsetTest, TriangleClosesOnThirdCall) {
  Put({Line(2000, 2000, 12000, 2000), Line(12000, 2000, 2000, 12000), Line(2000, 12000, 2000, 2000)});
  Offset(0, 7000, 1000);
  Offset(1, 8000, 8000);
  EXPECT_TRUE(f->offsetchain.toolstep);
  Offset(2, 1000, 7000);
  EXPECT_FALSE(f->offsetchain.toolstep);  // closed: the next call starts a chain
  ASSERT_EQ(f->objnum, 6);
  // Outward corners: (1100, 1100), (14173, 1100), (1100, 14173).
  const ObjectRecord &a = objects[3], &b = objects[4], &c = objects[5];
  EXPECT_EQ(a.x1, 1100);
  EXPECT_EQ(a.y1, 1100);
  EXPECT_NEAR(a.x2, 14173, 1);
  EXPECT_EQ(a.y2, 1100);
  EXPECT_EQ(b.x1, a.x2);
  EXPECT_EQ(b.y1, a.y2);
  EXPECT_EQ(c.x1, b.x2);
  EXPECT_EQ(c.y1, b.y2);
  EXPECT_EQ(c.x2, a.x1);
  EXPECT_EQ(c.y2, a.y1);
  EXPECT_TRUE(SameRecord(f->offsetchain.firstoffsetrecord, a));
  EXPECT_TRUE(SameRecord(objects[6], blankrecord));  // the scratch slot is free again
  // A fourth call starts a new chain.
  Offset(0, 7000, 1000);
  EXPECT_EQ(f->offsetchain.chainjoincount, 0);
  EXPECT_EQ(f->offsetchain.firstoffsetindex, 6);
}

TEST_F(SegmentOffsetTest, CircleOfTwoArcsClosesOnSecondCall) {
  Put({Arc(10000, 10000, 5000, 0, 648000), Arc(10000, 10000, 5000, 648000, 1296000)});
  Offset(0, 10000, 20000);
  Offset(1, 10000, 0);
  EXPECT_FALSE(f->offsetchain.toolstep);
  const ObjectRecord &a = objects[2], &b = objects[3];
  EXPECT_EQ(a.r, 5900);
  EXPECT_EQ(b.r, 5900);
  EXPECT_EQ(a.x1, b.x2);
  EXPECT_EQ(a.y1, b.y2);
  EXPECT_EQ(a.x2, b.x1);
  EXPECT_EQ(a.y2, b.y1);
  EXPECT_EQ(a.x1, 15900);
  EXPECT_EQ(a.x2, 4100);
  EXPECT_EQ((a.tf - a.ti) + (b.tf - b.ti), 1296000);
  // The second arc's end was carried past a whole turn: it keeps a negative start.
  EXPECT_EQ(b.ti, -648000);
  EXPECT_EQ(b.tf, 0);
}

TEST_F(SegmentOffsetTest, ChainsThatDoNotClose) {
  // Two lines sharing one end; collinear lines (no crossing: both stay as made, chain
  // open); the same object twice (no join).
  Put({Line(1000, 5000, 11000, 5000), Line(11000, 5000, 11000, 15000)});
  Offset(0, 6000, 4000);
  Offset(1, 12000, 10000);
  EXPECT_TRUE(f->offsetchain.toolstep);
  EXPECT_EQ(f->offsetchain.chainjoincount, 1);
  EXPECT_EQ(objects[2].x2, objects[3].x1);
  EXPECT_EQ(objects[2].y2, objects[3].y1);

  ResetProgramState();
  Put({Line(1000, 5000, 6000, 5000), Line(6000, 5000, 11000, 5000)});
  Offset(0, 3000, 4000);
  Offset(1, 8000, 4000);
  EXPECT_TRUE(f->offsetchain.toolstep);
  EXPECT_EQ(objects[2].x2, 6000);
  EXPECT_EQ(objects[3].x1, 6000);

  ResetProgramState();
  Put({Line(1000, 5000, 6000, 5000)});
  Offset(0, 3000, 4000);
  Offset(0, 3000, 4000);
  EXPECT_EQ(f->offsetchain.chainjoincount, 0);
  EXPECT_EQ(f->offsetchain.firstoffsetindex, 2);
}

TEST_F(SegmentOffsetTest, BranchPointIsNoClosing) {
  // Three lines meeting at (10000, 10000): the third shares the first one's joined
  // end, not its free end.
  Put({Line(2000, 10000, 10000, 10000), Line(10000, 10000, 10000, 2000), Line(10000, 10000, 18000, 10000)});
  Offset(0, 6000, 9000);
  Offset(1, 9000, 6000);
  const ObjectRecord firstbefore = objects[3];
  Offset(2, 14000, 9000);
  EXPECT_TRUE(SameRecord(objects[3], firstbefore));
  EXPECT_TRUE(f->offsetchain.toolstep);
}

TEST_F(SegmentOffsetTest, RefusalsOncePerRun) {
  const ObjectRecord par = Parabola(1000, 8000, 6000, 6000, 11000, 8000);
  Put({Line(1000, 5000, 11000, 5000), par, Line(11000, 5000, 11000, 15000), par, Point(300, 300)});
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDOK);
  Offset(0, 6000, 4000);
  Offset(1, 6000, 4000);  // box, the chain goes on
  Offset(2, 12000, 10000);
  Offset(3, 6000, 4000);  // no second box
  Offset(4, 0, 0);        // the point's own box
  const auto& boxes = Fakes().messages->boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, Attribute->MessageTable[515]);
  EXPECT_EQ(boxes[0].caption, Attribute->MessageTable[518]);
  EXPECT_EQ(boxes[1].text, Attribute->MessageTable[517]);
  EXPECT_EQ(Fakes().messages->beeps, 2);
  EXPECT_TRUE(f->refreshrequest);
  // The line after the parabola joined the segment made before it.
  EXPECT_EQ(f->offsetchain.chainjoincount, 1);
  EXPECT_EQ(objects[5].x2, objects[6].x1);
  EXPECT_EQ(objects[5].y2, objects[6].y1);
  // Armed again: the box shows again.
  f->offsetchain.ResetForCommand();
  Fakes().messages->Script(IDOK);
  Offset(1, 6000, 4000);
  EXPECT_EQ(Fakes().messages->boxes.size(), 3u);
}

TEST_F(SegmentOffsetTest, SourceRemovalKeepsChainIndices) {
  // A triangle offset with keep source 0: each source goes (the routed one with its
  // element) and the closing still writes the first segment to its own slot.
  Put({Point(100, 100), Line(2000, 2000, 12000, 2000), Line(12000, 2000, 2000, 12000), Line(2000, 12000, 2000, 2000)});
  RouteAsIs(0);
  RouteAsIs(2);
  f->duplicate = false;
  Form_Zentova->WizardToolCode = -1;
  Offset(1, 7000, 1000, 0);
  EXPECT_EQ(f->objnum, 4);
  EXPECT_EQ(f->offsetchain.prevoffsetindex, 3);
  EXPECT_EQ(f->offsetchain.firstoffsetindex, 3);
  Offset(1, 8000, 8000, 0);  // the routed diagonal, now at index 1
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(routindex[0], 0);
  Offset(1, 1000, 7000, 0);
  ASSERT_EQ(f->objnum, 4);
  EXPECT_EQ(objects[0].type, otPoint);
  const ObjectRecord &a = objects[1], &c = objects[3];
  EXPECT_EQ(a.x1, 1100);
  EXPECT_EQ(a.y1, 1100);
  EXPECT_EQ(c.x2, a.x1);
  EXPECT_EQ(c.y2, a.y1);
  EXPECT_EQ(f->StaticText4->Caption(), Attribute->MessageTable[507]);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(routed[i], 0);
}

// The inside offset, member by member, of a contour with a tip where a tiny arc joins a
// line to a large arc: the tiny arc's offset collapses, and the line's offset meets the
// large arc's offset circle twice, at the tip and once far behind the line's other end.
// The far crossing keeps clear of both members but lies behind the line; the join takes
// the tip, and no offset leaves the contour. The sources stay, so no trim or guard runs
// after the joins.
TEST_F(SegmentOffsetTest, JoinKeepsToTheOffsetsSide) {
  const std::vector<ObjectRecord> drawn = offsetcontours::CarriedThroughThePart();
  Put(drawn);
  f->duplicate = true;
  // Each member clicked on its inner side: an arc at its centre, a line beside its
  // middle on the left, as the contour runs counter-clockwise.
  for (int32_t m = 0; m < int32_t(drawn.size()); ++m) {
    const ObjectRecord& o = drawn[size_t(m)];
    if (o.type == otArc) {
      Offset(m, o.xc, o.yc);
    } else {
      const double dx = o.x2 - o.x1, dy = o.y2 - o.y1, l = std::hypot(dx, dy);
      Offset(m, (o.x1 + o.x2) / 2.0 - 100 * dy / l, (o.y1 + o.y2) / 2.0 + 100 * dx / l);
    }
  }
  ASSERT_GT(f->objnum, int32_t(drawn.size()));
  sweep::Region part;
  for (const ObjectRecord& o : drawn) part.border.push_back(sweep::FromRecord(o));
  for (int32_t i = int32_t(drawn.size()); i < f->objnum; ++i) {
    const sweep::Piece p = sweep::FromRecord(objects[i]);
    for (int k = 0; k <= 400; ++k) {
      const sweep::Pt at = p.At(k / 400.0);
      ASSERT_TRUE(part.Inside(at) || part.Distance(at) < 2)
          << "offset " << i << " leaves the contour at (" << at.x << ", " << at.y << "), " << part.Distance(at)
          << " units out\n"
          << sweep::Describe({objects[i]});
    }
  }
}

// Two lines joined by a tight fillet, offset member by member, at many seeded corners:
// on the fillet's centre side with radii a little above the tool radius (its offset a
// circle of a few units, which the lines' offsets cross just beside its ends), and on
// the other side with radii from a unit up. The joins may shorten the fillet's offset to
// nothing, but never turn it further than its own sweep and a half turn, and never leave
// it with both ends on one point and a sweep (which a program writes as a whole circle).
TEST_F(SegmentOffsetTest, TightFilletOffsetNeverTurnsAWholeTurn) {
  std::mt19937 rng(71);
  std::uniform_real_distribution<double> turn(2.0, 170.0), heading(0.0, 360.0), tight(1.0, 200.0), any(-899.0, 400.0);
  constexpr double t = 900, k = MathPi / 180;
  const auto I = [](double v) { return static_cast<int32_t>(std::lround(v)); };
  for (int trial = 0; trial < 400; ++trial) {
    ResetProgramState(64);
    f->duplicate = true;
    // Inside the corner the lines' left and the fillet's centre; outside their right and
    // beyond the fillet.
    const double side = trial % 4 ? 1.0 : -1.0;
    // A corner near (50000, 50000) turning left by the angle, the fillet's centre on its
    // inner side, the lines 20000 long from the fillet's tangent points.
    const double a0 = heading(rng) * k, a1 = a0 + turn(rng) * k, r = std::round(t + (side > 0 ? tight : any)(rng));
    const double cx = 50000 - r * std::sin(a0), cy = 50000 + r * std::cos(a0);
    const ObjectRecord arc = Arc(I(cx), I(cy), int32_t(r), I((a0 / k - 90) * 3600), I((a1 / k - 90) * 3600));
    const ObjectRecord l1 = Line(I(arc.x1 - 20000 * std::cos(a0)), I(arc.y1 - 20000 * std::sin(a0)), arc.x1, arc.y1);
    const ObjectRecord l2 = Line(arc.x2, arc.y2, I(arc.x2 + 20000 * std::cos(a1)), I(arc.y2 + 20000 * std::sin(a1)));
    PutDrawing({l1, arc, l2}, 64);
    auto beside = [&](int32_t m, const ObjectRecord& o) {
      const double dx = o.x2 - o.x1, dy = o.y2 - o.y1, l = std::hypot(dx, dy);
      Offset(m, (o.x1 + o.x2) / 2.0 - side * 100 * dy / l, (o.y1 + o.y2) / 2.0 + side * 100 * dx / l);
    };
    beside(0, l1);
    if (side > 0) Offset(1, arc.xc, arc.yc);
    else Offset(1, 2 * arc.x1 - arc.xc, 2 * arc.y1 - arc.yc);
    beside(2, l2);
    const int32_t sweep = arc.tf - arc.ti;
    for (int32_t i = 3; i < f->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      if (o.type != otArc) continue;
      SCOPED_TRACE(testing::Message() << "trial " << trial << ": fillet r " << r << " sweep " << sweep / 3600.0
                                      << ", offset " << i << " from " << o.ti << " to " << o.tf);
      EXPECT_LE(std::llabs(int64_t(o.tf) - o.ti), int64_t(sweep) + FullCircle / 2);
      EXPECT_FALSE(o.x1 == o.x2 && o.y1 == o.y2 && o.ti != o.tf);
    }
  }
}

}  // namespace
