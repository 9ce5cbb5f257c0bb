// The window offset: chains walked from the focus object, every chain on the side of
// the user's focus point, parabolas walked as temporary segments, sources removed only
// once offset, and the command's end state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "model/PieceDistance.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetTrim.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathElements.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

using namespace tpdraw;

class WindowOffsetTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    f->duplicate = false;
    f->winchk = true;
  }
  // What the guard left out.
  toolpath::LeftOut Run(int32_t focusobj, int32_t fx, int32_t fy) {
    f->offsetchain.chainobj = focusobj;
    return toolpath::offsetautowindowfunc(*f, fx, fy, f->objnum, true);
  }
  // The lines of the drawing that run along y = at (either direction) / x = at.
  static int HorizontalAt(int32_t y, int32_t from = 0) {
    int n = 0;
    for (int32_t i = from; i < Form_Zentova->objnum; ++i)
      n += objects[i].type == otLine && objects[i].y1 == y && objects[i].y2 == y;
    return n;
  }
  // Each segment's end is the next one's start, around.
  static void ExpectClosed(int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      const int32_t j = i + 1 < to ? i + 1 : from;
      const bool joined = (objects[i].x2 == objects[j].x1 && objects[i].y2 == objects[j].y1);
      bool any = false;
      for (int32_t k = from; k < to; ++k) any = any || (objects[i].x2 == objects[k].x1 && objects[i].y2 == objects[k].y1);
      EXPECT_TRUE(joined || any) << "segment " << i << " ends alone";
    }
  }
  // Every sample and stored end of the routed record o keeps the tool radius (900), less
  // two units, from the drawing, and lies on the side asked of the square 2000-10000.
  static void ExpectClearOfSquare(const ObjectRecord& o, const std::vector<ObjectRecord>& drawing, bool inside,
                                  size_t which) {
    std::vector<P> points = Samples(o);
    points.push_back({double(o.x1), double(o.y1)});
    points.push_back({double(o.x2), double(o.y2)});
    for (const P p : points) {
      double nearest = 1e300;
      for (const ObjectRecord& s : drawing) nearest = std::min(nearest, SegmentDistance(s, p));
      EXPECT_GE(nearest, 900 - 2) << "object " << which << " at (" << p.x << ", " << p.y << ")";
      const bool in = p.x > 2000 && p.x < 10000 && p.y > 2000 && p.y < 10000;
      EXPECT_EQ(in, inside) << "object " << which << " at (" << p.x << ", " << p.y << ")";
    }
  }
};

const std::vector<ObjectRecord> kSquare = {Line(2000, 2000, 10000, 2000), Line(10000, 2000, 10000, 10000),
                                           Line(10000, 10000, 2000, 10000), Line(2000, 10000, 2000, 2000)};

TEST_F(WindowOffsetTest, ClosedSquareWalkedFromTheFocusObject) {
  Put(kSquare);
  SelectAll();
  Run(1, 11000, 6000);
  ASSERT_EQ(f->objnum, 4);  // the sources are gone
  std::vector<std::array<int32_t, 2>> corners;
  for (int i = 0; i < 4; ++i) corners.push_back({objects[i].x1, objects[i].y1});
  std::sort(corners.begin(), corners.end());
  const std::vector<std::array<int32_t, 2>> expected = {{1100, 1100}, {1100, 10900}, {10900, 1100}, {10900, 10900}};
  EXPECT_EQ(corners, expected);
  ExpectClosed(0, 4);
  EXPECT_EQ(f->StaticText4->Caption(), Attribute->MessageTable[508]);
  EXPECT_FALSE(f->offsetchain.toolstep);
  EXPECT_TRUE(f->copyseg && f->drawline && f->oriset);
  EXPECT_EQ(f->pickedobj, -1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(selected[i], 0);
}

TEST_F(WindowOffsetTest, EveryChainTakesTheSideOfTheFocusPoint) {
  // A triangle stored first, whose first side has the focus point on its inner side,
  // and a square clicked from outside on the left: both are offset outward.
  std::vector<ObjectRecord> d = {Line(40000, 20000, 50000, 20000), Line(50000, 20000, 45000, 28000),
                                 Line(45000, 28000, 40000, 20000)};
  for (ObjectRecord o : kSquare) {
    o.x1 += 18000, o.x2 += 18000, o.y1 += 20000, o.y2 += 20000;
    d.push_back(o);
  }
  Put(d);
  SelectAll();
  Run(6, 19000, 24000);
  ASSERT_EQ(f->objnum, 7);
  EXPECT_EQ(HorizontalAt(19100), 1);  // the triangle's base moved outward
  EXPECT_EQ(HorizontalAt(20900), 0);
  EXPECT_EQ(HorizontalAt(21100), 1);  // the square's top and bottom
  EXPECT_EQ(HorizontalAt(30900), 1);
  for (int32_t i = 0; i < f->objnum; ++i) EXPECT_EQ(objects[i].tooldiameter, f->drilldiameter);
}

TEST_F(WindowOffsetTest, FocusObjectAloneOrMissing) {
  // A window with nothing in it: the focus object is still offset and removed.
  Put({Line(1000, 5000, 11000, 5000)});
  Run(0, 6000, 4000);
  ASSERT_EQ(f->objnum, 1);
  EXPECT_EQ(objects[0].y1, 4100);
  // A focus arc tighter than the tool, clicked inside, that meets nothing: its chord
  // moved by the tool radius away from it, as when it is offset on its own.
  ResetProgramState();
  f->winchk = true;
  f->duplicate = false;
  Put({Arc(10000, 10000, 800, 0, 648000)});
  SelectAll();
  Run(0, 10000, 10000);
  ASSERT_EQ(f->objnum, 1);
  EXPECT_EQ(objects[0].type, otLine);
  EXPECT_EQ(objects[0].y1, 9100);
  EXPECT_EQ(objects[0].y2, 9100);
  // A stale focus object or an empty drawing: nothing happens but the end state, and a
  // message says that nothing was there to offset.
  for (int32_t stale : {5, -1}) {
    ResetProgramState();
    f->winchk = false;
    Put({});
    const int32_t level = f->undolevel;
    f->offsetchain.chainobj = stale;
    Fakes().messages->okBoxesAnswerThemselves = true;
    toolpath::offsetautowindowfunc(*f, 0, 0, 0, false);
    EXPECT_EQ(f->objnum, 0);
    EXPECT_NE(f->undolevel, level);
    EXPECT_FALSE(f->drawline);
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_NE(Fakes().messages->boxes[0].text.toStdString().find("No offset was made"), std::string::npos);
  }
}

// A window offset that makes nothing says why and leaves the drawing as it was: the
// tool does not fit inside a contour narrower than it (clicked inside) or a circle
// smaller than it, a window holds nothing long enough to offset; a contour the tool fits
// beside says nothing. A contour the tool does not fit in is kept out of routing, which
// would cut it along its own line, wider than drawn.
TEST_F(WindowOffsetTest, NothingMadeSaysWhy) {
  const std::vector<ObjectRecord> narrow = {Line(2000, 2000, 3500, 2000), Line(3500, 2000, 3500, 12000),
                                            Line(3500, 12000, 2000, 12000), Line(2000, 12000, 2000, 2000)};
  const struct Row {
    const char* what;
    std::vector<ObjectRecord> drawing;
    bool select;
    int32_t focus, fx, fy;
    const char* why;  // in the message, or nullptr for none
    bool keptout;
  } rows[] = {
      {"a contour narrower than the tool, inside", narrow, true, 0, 2750, 7000, "does not fit", true},
      {"a 2 mm circle, inside", {Circle(6000, 6000, 567)}, true, 0, 6200, 6000, "does not fit", true},
      {"the same contour, outside", narrow, true, 0, 2750, 1000, nullptr, false},
      {"a square the tool fits in, inside", kSquare, true, 0, 6000, 6000, nullptr, false},
      {"a parabola too narrow for a segment", {Parabola(1000, 8000, 1030, 7990, 1060, 8000)}, true, 5, 0, 0,
       "no line, arc", false},
      {"nothing selected", kSquare, false, -1, 6000, 6000, "no line, arc", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetProgramState();
    millingmode = 1;
    f->duplicate = false;
    f->winchk = true;
    Put(row.drawing);
    if (row.select) SelectAll();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Run(row.focus, row.fx, row.fy);
    if (!row.why) {
      EXPECT_TRUE(Fakes().messages->boxes.empty());
      EXPECT_GT(f->objnum, 0);
      continue;
    }
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    const std::string text = Fakes().messages->boxes[0].text.toStdString();
    EXPECT_NE(text.find("No offset was made"), std::string::npos) << text;
    EXPECT_NE(text.find(row.why), std::string::npos) << text;
    EXPECT_EQ(text.find("kept out of routing") != std::string::npos, row.keptout) << text;
    ASSERT_EQ(f->objnum, int32_t(row.drawing.size()));
    for (size_t i = 0; i < row.drawing.size(); ++i) {
      ObjectRecord drawn = row.drawing[i];
      if (row.keptout) drawn.depth = KeepOutDepth;
      EXPECT_TRUE(SameRecord(objects[i], drawn)) << i;
    }
  }
}

// Of several contours in the window, one the tool does not fit beside gets no offset and
// is kept out of routing; the others are offset, and the message names what was left.
TEST_F(WindowOffsetTest, AContourWithoutRoomIsKeptOutBesideTheOthers) {
  millingmode = 1;
  f->duplicate = true;
  std::vector<ObjectRecord> d = kSquare;
  d.push_back(Circle(6000, 6000, 567));
  Put(d);
  SelectAll();
  Fakes().messages->okBoxesAnswerThemselves = true;
  // The focus inside the circle: the circle inside, the square around it outside.
  Run(4, 6200, 6000);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  const std::string text = Fakes().messages->boxes[0].text.toStdString();
  EXPECT_NE(text.find("Some contours got no offset"), std::string::npos) << text;
  EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
  EXPECT_EQ(f->objnum, 9) << "the square's four offsets";
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
}

// Squares nested three deep: an outline, a hole in it, a part inside the hole. The
// click chooses the side of the contour it is beside; every other closed contour takes
// the other side of the one around it, wherever the click was.
TEST_F(WindowOffsetTest, NestedContoursTakeTheOtherSideOfTheirParent) {
  auto square = [](int32_t lo, int32_t hi) {
    return std::vector<ObjectRecord>{Line(lo, lo, hi, lo), Line(hi, lo, hi, hi), Line(hi, hi, lo, hi),
                                     Line(lo, hi, lo, lo)};
  };
  std::vector<ObjectRecord> d = square(2000, 40000);
  for (const auto& part : {square(10000, 32000), square(16000, 26000)}) d.insert(d.end(), part.begin(), part.end());
  // The left sides of the outline, the hole and the part are objects 3, 7 and 11.
  const struct Row {
    const char* what;
    int32_t focus, fx, fy;
    std::array<int32_t, 6> ys;  // the offsets' top and bottom of the outline, the hole, the part
  } rows[] = {
      {"outside the outline", 3, 1000, 21000, {1100, 40900, 10900, 31100, 15100, 26900}},
      {"inside the outline, beside it", 3, 3000, 21000, {2900, 39100, 9100, 32900, 16900, 25100}},
      {"inside the hole, beside it", 7, 11000, 21000, {1100, 40900, 10900, 31100, 15100, 26900}},
      {"beside the part, outside it", 11, 15000, 21000, {1100, 40900, 10900, 31100, 15100, 26900}},
      {"inside the part", 11, 17000, 21000, {2900, 39100, 9100, 32900, 16900, 25100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetProgramState();
    f->duplicate = false;
    f->winchk = true;
    Put(d);
    SelectAll();
    Run(row.focus, row.fx, row.fy);
    EXPECT_TRUE(Fakes().messages->boxes.empty());
    ASSERT_EQ(f->objnum, 12);
    for (int32_t y : row.ys) EXPECT_EQ(HorizontalAt(y), 1) << y;
  }
}

// A bracket: an outline, two 10 mm holes, a 2.5 mm hole smaller than the tool and a
// slot, offset by one click outside the outline and a window over it all. The holes and
// the slot are offset inside, the outline outside; the small hole gets no offset, is
// kept out of routing, and the message names it.
TEST_F(WindowOffsetTest, BracketHolesInsideTheSmallHoleRefusedAndNamed) {
  millingmode = 1;
  const int32_t t = 900, big = 2835, small = 709;
  const std::vector<ObjectRecord> d = {
      Line(10000, 10000, 58000, 10000), Line(58000, 10000, 58000, 40000), Line(58000, 40000, 10000, 40000),
      Line(10000, 40000, 10000, 10000), Circle(18000, 25000, big), Circle(50000, 25000, big),
      Circle(34000, 16000, small),
      // The slot: two sides and two round ends, 4000 units wide.
      Line(28000, 30000, 40000, 30000), Arc(40000, 32000, 2000, -324000, 324000), Line(40000, 34000, 28000, 34000),
      Arc(28000, 32000, 2000, 324000, 972000)};
  Put(d);
  SelectAll();
  Fakes().messages->okBoxesAnswerThemselves = true;
  Run(3, 9000, 25000);
  int holes = 0, small_left = 0, slotends = 0;
  for (int32_t i = 0; i < f->objnum; ++i) {
    const ObjectRecord& o = objects[i];
    if (o.type != otArc) continue;
    if (o.r == big - t && (o.xc == 18000 || o.xc == 50000) && o.yc == 25000) ++holes;
    EXPECT_NE(o.r, big + t) << "a hole offset outside";
    if (o.xc == 34000 && o.yc == 16000) {
      EXPECT_EQ(o.r, small) << "the small hole keeps no offset";
      EXPECT_EQ(o.depth, KeepOutDepth) << "the small hole is kept out of routing";
      ++small_left;
    }
    if (o.r == 2000 - t) ++slotends;
  }
  EXPECT_EQ(holes, 2);
  EXPECT_EQ(small_left, 1);
  EXPECT_EQ(slotends, 2);
  EXPECT_EQ(HorizontalAt(30000 + t), 1) << "the slot's sides inside";
  EXPECT_EQ(HorizontalAt(34000 - t), 1);
  EXPECT_EQ(HorizontalAt(10000 - t), 1) << "the outline outside";
  EXPECT_EQ(HorizontalAt(40000 + t), 1);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  const std::string text = Fakes().messages->boxes[0].text.toStdString();
  EXPECT_NE(text.find("Some contours got no offset"), std::string::npos) << text;
  EXPECT_NE(text.find("the hole 0.250cm across at X 5.997 Y "), std::string::npos) << text;
  EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
  EXPECT_EQ(text.find("outline"), std::string::npos) << text;
}

TEST_F(WindowOffsetTest, DuplicateKeepsSourcesAndRoutedSourceGoesWithItsElement) {
  Put(kSquare);
  RouteAsIs(0);
  RouteAsIs(2);
  SelectAll();
  f->duplicate = true;
  Run(1, 11000, 6000);
  EXPECT_EQ(f->objnum, 8);
  EXPECT_EQ(f->tracecnt, 2);

  ResetProgramState();
  f->duplicate = false;
  std::vector<ObjectRecord> d = kSquare;
  d.push_back(Point(30000, 30000));
  Put(d);
  RouteAsIs(2);
  RouteAsIs(4);
  SelectAll();
  Fakes().messages->Script(IDOK);  // the point's refusal
  Run(1, 11000, 6000);
  ASSERT_EQ(f->objnum, 5);  // the point stays, first
  EXPECT_EQ(objects[0].type, otPoint);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(routindex[0], 0);
  EXPECT_FALSE(Compute->integritycheck());
}

TEST_F(WindowOffsetTest, ToleranceChainsEndsNearerThanIt) {
  struct Row {
    int32_t dx, dy;
    bool joined;
  } rows[] = {{40, 30, true}, {100, 0, false}};
  for (const Row& row : rows) {
    ResetProgramState();
    f->duplicate = true;
    Put({Line(1000, 5000, 11000, 5000), Line(11000 + row.dx, 5000 + row.dy, 11000 + row.dx, 15000)});
    SelectAll();
    Run(0, 6000, 4000);
    ASSERT_EQ(f->objnum, 4);
    const bool joined = objects[2].x2 == objects[3].x1 && objects[2].y2 == objects[3].y1;
    EXPECT_EQ(joined, row.joined) << row.dx;
  }
}

// Two lines chained within the tolerance, the second starting a little over the tool's
// side of the first: the first line's offset is cut back where it comes within the tool
// radius of the second line's start and goes round that corner to the second's offset;
// where no part of it keeps the tool radius, it is left out and counted for the message.
TEST_F(WindowOffsetTest, NearlyChainedLinesKeepTheFirstOffsetClear) {
  struct Row {
    const char* what;
    int32_t x0, dx, dy;  // the first line from (x0, 10000) to (30000, 10000), the second from (30000+dx, 10000+dy)
    int32_t longest;     // the first offset kept at least this long (0: left out)
  } rows[] = {
      {"55 units over the first line's side", 10000, 70, -55, 19500},
      {"on the far side of the first line", 10000, 70, 55, 19900},
      {"exactly chained", 10000, 0, 0, 19900},
  };
  const double radius = ToolRadiusUnits(*f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetProgramState();
    f->duplicate = false;
    f->winchk = true;
    const std::vector<ObjectRecord> d = {Line(row.x0, 10000, 30000, 10000),
                                         Line(30000 + row.dx, 10000 + row.dy, 45000, 25000)};
    Put(d);
    SelectAll();
    EXPECT_EQ(Run(0, (row.x0 + 30000) / 2, 9000).Total(), row.longest == 0 ? 1 : 0);
    ASSERT_GT(f->objnum, 0);
    double first = 0;
    for (int32_t i = 0; i < f->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      for (const ObjectRecord& src : d)
        EXPECT_GE(geom::PieceDistance(geom::PieceOf(o, true), geom::PieceOf(src, true)), radius - 1.5) << "piece " << i;
      if (o.type == otLine && o.y1 == 9100 && o.y2 == 9100) first = std::max(first, std::fabs(double(o.x2) - o.x1));
      // Every piece's end meets another's, but the chain's two ends.
      int met = 0;
      for (int32_t j = 0; j < f->objnum; ++j)
        met += j != i && ((objects[j].x1 == o.x2 && objects[j].y1 == o.y2) || (objects[j].x2 == o.x2 && objects[j].y2 == o.y2) ||
                          (objects[j].x1 == o.x1 && objects[j].y1 == o.y1) || (objects[j].x2 == o.x1 && objects[j].y2 == o.y1));
      EXPECT_TRUE(f->objnum == 1 || met >= 1) << "piece " << i << " meets nothing";
    }
    if (row.longest > 0) {
      EXPECT_GE(first, row.longest);
    } else {
      EXPECT_EQ(first, 0);
    }
  }
}

TEST_F(WindowOffsetTest, ParabolasAreWalkedAsTemporarySegments) {
  const ObjectRecord par = Parabola(1000, 8000, 6000, 6000, 11000, 8000);
  Put({par, Line(11000, 8000, 11000, 15000)});
  SelectAll();
  Run(0, 6000, 5000);
  // The parabola and the line are gone; their offsets are lines, one per segment.
  EXPECT_EQ(Fakes().messages->boxes.size(), 0u);
  ASSERT_EQ(f->objnum, 101);
  for (int32_t i = 0; i < f->objnum; ++i) {
    EXPECT_EQ(objects[i].type, otLine);
    EXPECT_LT(objects[i].y1, 8000);  // the focus side, above the curve
  }
}

TEST_F(WindowOffsetTest, FullStoreKeepsWholeChainsOnly) {
  // Room for four objects: the lone line's offset, cut in three where it passes within
  // the tool radius of the square's sides, and one of the square's four. The line is
  // replaced, the square stays as it was, and the capacity message shows once.
  std::vector<ObjectRecord> d(MaxObjects - 9, Point(50, 50));
  d.push_back(Line(1000, 5000, 11000, 5000));
  d.insert(d.end(), kSquare.begin(), kSquare.end());
  Put(d);
  for (int32_t i = MaxObjects - 9; i < MaxObjects - 4; ++i) selected[i] = 1;
  Fakes().messages->okBoxesAnswerThemselves = true;
  Run(MaxObjects - 9, 6000, 4000);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
  ASSERT_EQ(f->objnum, MaxObjects - 2);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameRecord(objects[MaxObjects - 9 + k], kSquare[k])) << k;
  for (int32_t i = MaxObjects - 5; i < MaxObjects - 2; ++i) {
    EXPECT_EQ(objects[i].type, otLine) << i;
    EXPECT_EQ(objects[i].y1, 4100) << i;
    EXPECT_EQ(objects[i].y2, 4100) << i;
  }
  EXPECT_TRUE(SameRecord(objects[MaxObjects - 2], blankrecord));
  EXPECT_FALSE(Compute->integritycheck());

  // Full while a parabola is cut into temporary segments: they all go, the parabola
  // stays.
  ResetProgramState();
  f->duplicate = false;
  std::vector<ObjectRecord> p(MaxObjects - 10, Point(50, 50));
  p.push_back(Parabola(1000, 8000, 6000, 6000, 11000, 8000));
  Put(p);
  selected[MaxObjects - 10] = 1;
  Fakes().messages->okBoxesAnswerThemselves = true;
  Run(MaxObjects - 10, 6000, 5000);
  EXPECT_EQ(f->objnum, MaxObjects - 9);
  EXPECT_EQ(objects[MaxObjects - 10].type, otParabola);
  EXPECT_TRUE(SameRecord(objects[MaxObjects - 9], blankrecord));
}

}  // namespace

// Round corners tighter than the tool get no offset of their own (their neighbours'
// offsets meet across them); cut on their lines they would cut into the part, so they
// stay as drawn, out of routing, whether the offsets replace the drawing or not.
TEST_F(WindowOffsetTest, CornersTighterThanTheToolAreKeptOutOfRouting) {
  for (const bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate ? "duplicate" : "replace");
    ResetProgramState();
    millingmode = 1;
    f->duplicate = duplicate;
    f->winchk = true;
    Put(offsetcontours::RoundedRectangle(2000, 2000, 10000, 10000, 20));
    SelectAll();
    Run(0, 6000, 6000);
    int corners = 0;
    for (int32_t i = 0; i < f->objnum; ++i)
      if (objects[i].type == otArc && objects[i].r == 20) {
        ++corners;
        EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
      }
    // Replaced, the corners the lines' offsets were joined across go with them, the last
    // one walked, after the chain had closed across it, too.
    EXPECT_EQ(corners, duplicate ? 4 : 0);
  }
}

// A fillet so small that its stored ends are one point (the corner) does not part the
// contour into chains: the walk goes on past it, every side gets its offset on the side
// asked, and nothing comes nearer the contour than the radius, wherever the fillet
// lies in the store and whichever side is asked.
TEST_F(WindowOffsetTest, AFilletWhoseEndsAreOnePointDoesNotPartTheContour) {
  // The square's sides counter-clockwise from the bottom, the fillet at its bottom
  // right corner (about (10000, 2002), r 2, from -95 to -85 degrees).
  const std::vector<ObjectRecord> sides = kSquare;
  const ObjectRecord fillet = offsetcontours::ArcWithEnds(10000, 2002, 2, -342000, -306000, 10000, 2000, 10000, 2000);
  for (const bool inside : {true, false})
    for (const size_t at : {0, 1, 2, 4}) {
      SCOPED_TRACE(std::string(inside ? "inside" : "outside") + ", fillet stored at " + std::to_string(at));
      ResetProgramState();
      millingmode = 1;
      f->duplicate = false;
      f->winchk = true;
      std::vector<ObjectRecord> d = sides;
      d.insert(d.begin() + std::ptrdiff_t(at), fillet);
      Put(d);
      SelectAll();
      const int32_t top = at <= 2 ? 3 : 2;  // the top side's place in the store
      Run(top, 6000, inside ? 9000 : 11000);
      bool along[4] = {false, false, false, false};
      const double near = inside ? 2900 : 1100, far = inside ? 9100 : 10900;
      const P middles[4] = {{6000, near}, {far, 6000}, {6000, far}, {near, 6000}};
      for (int32_t i = 0; i < f->objnum; ++i) {
        const ObjectRecord& o = objects[i];
        if ((o.type != otLine && o.type != otArc) || o.depth == KeepOutDepth) continue;
        ExpectClearOfSquare(o, sides, inside, size_t(i));
        for (int k = 0; k < 4; ++k) along[k] = along[k] || SegmentDistance(o, middles[k]) < 1;
      }
      for (int k = 0; k < 4; ++k) EXPECT_TRUE(along[k]) << "no offset along side " << k;
    }
}

// A hole whose corner holds a fillet with its ends at one point is still a closed contour
// inside the outline: it takes the other side of the outline, as a hole without it does,
// wherever the fillet lies in the store.
TEST_F(WindowOffsetTest, AHoleWithAFilletWhoseEndsAreOnePointTakesItsSide) {
  auto square = [](int32_t lo, int32_t hi) {
    return std::vector<ObjectRecord>{Line(lo, lo, hi, lo), Line(hi, lo, hi, hi), Line(hi, hi, lo, hi),
                                     Line(lo, hi, lo, lo)};
  };
  // At the hole's bottom right corner, about (32000, 10002), r 2, from -95 to -85 degrees.
  const ObjectRecord fillet = offsetcontours::ArcWithEnds(32000, 10002, 2, -342000, -306000, 32000, 10000, 32000, 10000);
  for (const bool inside : {true, false})
    for (const size_t at : {4, 5, 6, 8}) {
      SCOPED_TRACE(std::string(inside ? "inside" : "outside") + " the outline, fillet stored at " + std::to_string(at));
      std::vector<ObjectRecord> d = square(2000, 40000);
      const std::vector<ObjectRecord> hole = square(10000, 32000);
      d.insert(d.end(), hole.begin(), hole.end());
      d.insert(d.begin() + std::ptrdiff_t(at), fillet);
      ResetProgramState();
      millingmode = 1;
      f->duplicate = false;
      f->winchk = true;
      Put(d);
      SelectAll();
      Run(3, inside ? 3000 : 1000, 21000);  // beside the outline's left side
      // The offsets' top and bottom of the outline, then of the hole.
      const std::array<int32_t, 4> ys = inside ? std::array<int32_t, 4>{2900, 39100, 9100, 32900}
                                               : std::array<int32_t, 4>{1100, 40900, 10900, 31100};
      for (int32_t y : ys) EXPECT_EQ(HorizontalAt(y), 1) << y;
    }
}

// A fillet of a few units whose ends lie apart but within the end tolerance, walked after
// the chain has closed across it (its neighbours' ends meet within the tolerance): the
// neighbours' offsets meet at their own crossing, and the fillet makes no offset of its
// own, which would stand beside that join meeting nothing, its ends linked to the rest
// by a straight move across the corner. Every routed end meets another routed end, and
// nothing comes nearer the contour than the radius, on either side, whichever neighbour
// the walk begins at.
TEST_F(WindowOffsetTest, AFilletTheChainClosedAcrossMakesNoOffsetOfItsOwn) {
  // The square's bottom and right sides end four units short of their corner, which an
  // r 4 quarter about (9996, 2004) rounds; stored last, it is walked after the others.
  const std::vector<ObjectRecord> drawn = {
      Line(2000, 2000, 9996, 2000), Line(10000, 2004, 10000, 10000), Line(10000, 10000, 2000, 10000),
      Line(2000, 10000, 2000, 2000), offsetcontours::ArcWithEnds(9996, 2004, 4, -324000, 0, 9996, 2000, 10000, 2004)};
  for (const bool inside : {true, false})
    for (const int32_t focus : {0, 1}) {
      SCOPED_TRACE(std::string(inside ? "inside" : "outside") + ", walked from side " + std::to_string(focus));
      ResetProgramState();
      millingmode = 1;
      f->duplicate = false;
      f->winchk = true;
      Put(drawn);
      SelectAll();
      if (focus == 0) Run(0, 6000, inside ? 3000 : 1000);
      else Run(1, inside ? 9000 : 11000, 6000);
      std::vector<ObjectRecord> routes;
      for (int32_t i = 0; i < f->objnum; ++i)
        if ((objects[i].type == otLine || objects[i].type == otArc) && objects[i].depth != KeepOutDepth)
          routes.push_back(objects[i]);
      ASSERT_GE(routes.size(), 4u);
      for (size_t i = 0; i < routes.size(); ++i) {
        const ObjectRecord& o = routes[i];
        for (const P e : {P{double(o.x1), double(o.y1)}, P{double(o.x2), double(o.y2)}}) {
          bool met = false;
          for (size_t k = 0; k < routes.size() && !met; ++k)
            if (k != i)
              met = Dist(e, {double(routes[k].x1), double(routes[k].y1)}) <= 2 ||
                    Dist(e, {double(routes[k].x2), double(routes[k].y2)}) <= 2;
          EXPECT_TRUE(met) << "routed piece " << i << " ends alone at (" << e.x << ", " << e.y << ")";
        }
        ExpectClearOfSquare(o, drawn, inside, i);
      }
    }
}

// Paths the program made and routed (a pocket's passes) lying in the window are cuts of
// their own, not drawing: the window offsets the drawing around them and leaves them as
// they are, also when the focus click lies nearest one of them; a window that holds
// nothing else makes nothing and says why.
TEST_F(WindowOffsetTest, RoutedPathsInTheWindowAreLeftAsTheyAre) {
  const std::vector<ObjectRecord> pass = {Line(4000, 4000, 8000, 4000), Line(8000, 4000, 8000, 8000),
                                          Line(8000, 8000, 4000, 8000), Line(4000, 8000, 4000, 4000)};
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "the square and a routed pass inside it" : "only the routed pass");
    ResetProgramState();
    millingmode = 1;
    f->duplicate = false;
    f->winchk = true;
    Fakes().messages->okBoxesAnswerThemselves = true;
    Put(drawn ? kSquare : std::vector<ObjectRecord>{});
    for (const ObjectRecord& o : pass) ASSERT_TRUE(toolpath::AppendCut(*f, o));
    const int32_t routedcount = f->tracecnt;
    SelectAll();
    // The focus click inside the pass, nearest it.
    Run(f->objnum - 1, 4500, 6000);
    EXPECT_EQ(f->tracecnt, routedcount);
    for (const ObjectRecord& o : pass) {
      bool kept = false;
      for (int32_t i = 0; i < f->objnum && !kept; ++i) kept = SameRecord(objects[i], o) && routed[i];
      EXPECT_TRUE(kept) << "a routed pass changed or went";
    }
    if (drawn) {
      EXPECT_TRUE(Fakes().messages->boxes.empty());
      EXPECT_EQ(f->objnum, 8) << "the square's four offsets and the pass";
      EXPECT_EQ(HorizontalAt(2900), 1) << "the square offset inside, as the click inside it asks";
      EXPECT_EQ(HorizontalAt(9100), 1);
    } else {
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
      const std::string text = Fakes().messages->boxes[0].text.toStdString();
      EXPECT_NE(text.find("No offset was made"), std::string::npos) << text;
      EXPECT_NE(text.find("already routed"), std::string::npos) << text;
      EXPECT_EQ(f->objnum, 4);
    }
  }
}
