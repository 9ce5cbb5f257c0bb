// The automatic offset by click: one line, a parabola through its chords, a point; the
// window offset with its focus click; the zig-zag pocket window.
#include <cmath>

#include "ClickTestSupport.h"
#include "RoutTestSupport.h"
#include "model/Compute.h"
#include "model/DrawObject.h"
#include "model/GeometryRecords.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "toolpath/Pocket.h"
#include "input/Input.h"

namespace {

const char* const ZigZagTip = "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'";

class RoutOffsetTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
  }
  void TearDown() override {
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
  // The automatic offset as its menu item arms it.
  void ArmOffset() { input::AutoContOffsetClick(*f, f); }
  // The first corner of a window, as the window-origin step leaves it.
  void FirstCorner(int x, int y) {
    f->winoriset = true;
    f->winorix = x, f->winoriy = y;
    f->anchorscrollx = f->scrollx, f->anchorscrolly = f->scrolly;
  }
};

int U(int px) { return PixelToUnits(px); }

TEST_F(RoutOffsetTest, LineOffsetOnTheClickSideAndPointRefused) {
  PutDrawing({LineRec(U(100), U(200), U(300), U(200)), georec::Point(U(200), U(400))});
  Fakes().messages->Script(IDOK);
  RunClickScript({
      Arm([this] { ArmOffset(); }).Tip(508),
      Click(200, 195).Objects(3).Undos(1).Tip(507),
      // The point: the offset routine's refusal, nothing made, still an undo level.
      Click(200, 400).Objects(3).Boxes(1).Undos(2),
  });
  const int32_t t = std::lround(0.3175 * 0.5 * 5669.29133858);
  EXPECT_EQ(objects[2].type, otLine);
  EXPECT_EQ(objects[2].y1, U(200) - t);
  EXPECT_EQ(objects[2].y2, U(200) - t);
  EXPECT_EQ(objects[2].x1, U(100));
  EXPECT_EQ(objects[2].x2, U(300));
  EXPECT_EQ(Fakes().messages->boxes[0].text.toStdString(), MessageTable[517].toStdString());
  // Duplicate off: the source goes.
  f->duplicate = false;
  PutDrawing({LineRec(U(100), U(200), U(300), U(200))});
  RunClickScript({Arm([this] { ArmOffset(); }), Click(200, 205).Objects(1)});
  EXPECT_EQ(objects[0].y1, U(200) + t);
}

TEST_F(RoutOffsetTest, ParabolaOffsetThroughChordsThatAreRemovedAgain) {
  f->parabolaexportdeltax = 100;
  const ObjectRecord par = georec::Parabola(100000, 100000, 100500, 100030, 101000, 100000);
  PutDrawing({par});
  // Clicked below the vertex, nearer the second end: the chords are walked from the last.
  RunClickScript({Arm([this] { ArmOffset(); }), Click(100800, 100400).AtUnits().Objects(11).Undos(1)});
  EXPECT_TRUE(SameRecord(objects[0], par));
  const double t = 0.3175 * 0.5 * 5669.29133858;
  for (int i = 1; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(objects[i].type, otLine);
    EXPECT_EQ(selected[i], 0);
    // Each offset lies a tool radius below its chord, joined to the next one.
    const double xm = (objects[i].x1 + objects[i].x2) / 2.0;
    const double ym = par.a * xm * xm + par.b * xm + par.c;
    EXPECT_NEAR((objects[i].y1 + objects[i].y2) / 2.0 - ym, t, 60);
    if (i > 1) {
      EXPECT_EQ(objects[i].x2, objects[i - 1].x1);
      EXPECT_EQ(objects[i].y2, objects[i - 1].y1);
    }
  }
  EXPECT_GT(objects[1].x1, objects[10].x1);  // built from the second end
  // A parabola no longer than one step gives no chord: nothing made, still one undo.
  PutDrawing({georec::Parabola(100000, 100000, 100040, 100030, 100080, 100000)});
  RunClickScript({Arm([this] { ArmOffset(); }), Click(100040, 100200).AtUnits().Objects(1).Undos(1)});
}

TEST_F(RoutOffsetTest, WindowOffsetFromTheFocusClick) {
  // A square of 200 px and two short lines: 44 units is not taken, 46 is.
  const std::vector<ObjectRecord> drawing = {
      LineRec(U(100), U(100), U(300), U(100)), LineRec(U(300), U(100), U(300), U(300)),
      LineRec(U(300), U(300), U(100), U(300)), LineRec(U(100), U(300), U(100), U(100)),
      LineRec(U(400), U(100), U(400) + 44, U(100)), LineRec(U(400), U(200), U(400) + 46, U(200))};
  PutDrawing(drawing);
  f->winchk = true;
  f->parabolaexportdeltax = 1000;  // the tolerance is a quarter of the tool
  RunClickScript({
      Arm([this] { ArmOffset(); }).Tip(508),
      // The focus click inside the square.
      Click(150, 150).Tip(505).Objects(6).Undos(0).Then([this] {
        EXPECT_TRUE(f->copysegsel);
        EXPECT_FALSE(f->copyseg);
        EXPECT_EQ(f->offsetchain.focuspixx, 150);
        EXPECT_GE(f->markerpoints[0], 0);
      }),
      Arm([this] { FirstCorner(50, 50); }),
      Click(450, 350).Tip(508).Undos(1),
  });
  // The square offset inward, and the longer short line; in the milling kind the kept
  // sources would be keep-out, here (no kind that routes) they stay as drawn.
  EXPECT_EQ(f->objnum, 6 + 4 + 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(objects[i].depth, blankrecord.depth) << i;
  for (int i = 6; i < 10; ++i) {
    EXPECT_GT(objects[i].x1, U(100));
    EXPECT_LT(objects[i].x1, U(300));
  }
  // Empty window: the focus object alone is offset.
  RunClickScript({Click(150, 150).Tip(505), Arm([this] { FirstCorner(600, 600); }),
                  Click(650, 650).Tip(508).Objects(12).Undos(1)});
  // In the milling kind the lines whose offsets were made are kept out of routing; the
  // short line the window did not take is not.
  millingmode = 1;
  PutDrawing(drawing);
  RunClickScript({Click(150, 150).Tip(505), Arm([this] { FirstCorner(50, 50); }),
                  Click(450, 350).Objects(11).Undos(1)});
  for (int i = 0; i < 6; ++i) EXPECT_EQ(objects[i].depth == KeepOutDepth, i != 4) << i;
}

TEST_F(RoutOffsetTest, ZigZagWindowClearsTheWindowOnly) {
  Form_Pocket->RadioButton3->SetChecked(true);
  f->winchk = true;
  PutDrawing({});
  RunClickScript({
      Arm([] { ArmTool(2, ZigZagTip); }),
      Arm([this] { FirstCorner(300, 300); }),
      Click(100, 150).TipText(ZigZagTip).Undos(1).Then([this] { EXPECT_FALSE(f->winoriset); }),
  });
  const double x0 = U(100), y0 = U(150), x1 = U(300), y1 = U(300);
  const double r = std::trunc(0.3175 * 0.5 * 5669.29133858);
  routtest::ExpectSweepClears(routtest::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}), 0, r, 200);
  // With no pattern checked nothing is made; the click still ends the window.
  for (TRadioButton* b : {Form_Pocket->RadioButton1, Form_Pocket->RadioButton2, Form_Pocket->RadioButton3,
                          Form_Pocket->RadioButton4, Form_Pocket->RadioButton5, Form_Pocket->RadioButton6,
                          Form_Pocket->RadioButton7, Form_Pocket->RadioButton8})
    b->SetChecked(false);
  const int32_t made = f->objnum;
  RunClickScript({Arm([this] { FirstCorner(300, 300); }), Click(100, 150).Objects(made).Undos(1)});
}


// The source an automatic offset keeps (Duplicate on) is the edge of the part: in the
// kinds that route it becomes keep-out, and loses a rout element it had, in the undo level
// of the offset; with Duplicate off it goes; in the lathe and design kinds it stays.
TEST_F(RoutOffsetTest, TheKeptSourceIsKeptOutOfRoutingWhereTheKindRoutes) {
  struct Case {
    const char* what;
    uint8_t milling;
    bool duplicate, routed;
    int objects;  // after the offset
    bool keptout;
  };
  const Case cases[] = {
      {"milling, Duplicate on", 1, true, false, 2, true},
      {"milling, Duplicate on, the source routed", 1, true, true, 2, true},
      {"milling, Duplicate off", 1, false, false, 1, false},
      {"lathe or design, Duplicate on", 0, true, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    millingmode = c.milling;
    f->duplicate = c.duplicate;
    ObjectRecord line = LineRec(U(100), U(200), U(300), U(200));
    line.depth = 0.6;
    PutDrawing({line});
    if (c.routed) {
      routs[0] = line;
      routed[0] = 1, routindex[0] = 0, f->tracecnt = 1;
    }
    DrawObject->Undo();  // the drawing as a drawing command leaves it
    RunClickScript({Arm([this] { ArmOffset(); }), Click(200, 195).Objects(c.objects).Undos(1)});
    const ObjectRecord& kept = objects[0];
    EXPECT_EQ(kept.depth, c.keptout ? KeepOutDepth : 0.6);
    EXPECT_EQ(f->tracecnt, c.keptout ? 0 : int(c.routed));
    EXPECT_EQ(routed[0] != 0, c.routed && !c.keptout);
    if (!c.keptout) continue;
    // One undo gives back the line as drawn, with its rout element.
    f->Undo2->Click();
    EXPECT_EQ(f->objnum, 1);
    EXPECT_TRUE(SameRecord(objects[0], line));
    EXPECT_EQ(f->tracecnt, int(c.routed));
  }
}

}  // namespace

// An inside offset of a closed contour the tool fits nowhere in is not made: the
// offsets of its members would cross the far side (a 30 x 2 mm slot) or collapse (a 2
// mm circle), and the routing would cut it wider than drawn. The user is told, the
// contour is kept out of routing, which would cut it along its own line, in the click's
// one undo level, and the command still asks for the first object. Outside, or inside
// a contour the tool fits, the offset is made as before.
TEST_F(RoutOffsetTest, InsideAContourTheToolDoesNotFitNothingIsMade) {
  millingmode = 1;
  const int32_t x = 100000, y = 100000, l = 17008, w2 = 1134, w4 = 2268;
  auto slot = [&](int32_t w) {
    return std::vector<ObjectRecord>{LineRec(x, y, x + l, y), LineRec(x + l, y, x + l, y + w),
                                     LineRec(x + l, y + w, x, y + w), LineRec(x, y + w, x, y)};
  };
  const struct Row {
    const char* what;
    std::vector<ObjectRecord> drawing;
    int32_t cx, cy;
    bool refused;
  } rows[] = {
      {"a 30 x 2 mm slot, inside", slot(w2), x + 8000, y + 300, true},
      {"the same slot, clicked inside beside its end", slot(w2), x + 300, y + 500, true},
      {"a 2 mm circle, inside", {georec::Circle(x, y, 567)}, x + 300, y, true},
      {"the slot, outside", slot(w2), x + 8000, y - 300, false},
      {"the circle, outside", {georec::Circle(x, y, 567)}, x + 800, y, false},
      {"a 30 x 4 mm slot, inside", slot(w4), x + 8000, y + 300, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    f->duplicate = true;
    PutDrawing(row.drawing);
    DrawObject->Undo();
    const int32_t n = f->objnum;
    Fakes().messages->okBoxesAnswerThemselves = true;
    RunClickScript({Arm([this] { ArmOffset(); }).Tip(508),
                    Click(row.cx, row.cy).AtUnits().Undos(1).Boxes(row.refused ? 1 : 0).Tip(row.refused ? 508 : 507)});
    if (!row.refused) {
      EXPECT_EQ(f->objnum, n + 1);
      continue;
    }
    EXPECT_EQ(f->objnum, n);
    EXPECT_EQ(f->tracecnt, 0);
    EXPECT_EQ(Fakes().messages->beeps, 1);
    ASSERT_FALSE(Fakes().messages->boxes.empty());
    const std::string text = Fakes().messages->boxes.back().text.toStdString();
    EXPECT_NE(text.find("the tool does not fit inside the contour"), std::string::npos) << text;
    EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
    // One undo gives back the contour as drawn.
    Fakes().messages->Clear();
    f->Undo2->Click();
    ASSERT_EQ(f->objnum, n);
    for (int32_t i = 0; i < n; ++i) EXPECT_TRUE(SameRecord(objects[i], row.drawing[i])) << "undone, " << i;
  }
}

// A slot the tool does not fit in, clicked inside beside one side and then beside the
// others: the first click refuses it with one box and one undo level; the others find it
// kept out already and neither say nor record anything more.
TEST_F(RoutOffsetTest, ARefusedContourIsToldOfOnce) {
  millingmode = 1;
  f->duplicate = true;
  const int32_t x = 100000, y = 100000, l = 17008, w = 1134;
  PutDrawing({LineRec(x, y, x + l, y), LineRec(x + l, y, x + l, y + w), LineRec(x + l, y + w, x, y + w),
              LineRec(x, y + w, x, y)});
  DrawObject->Undo();
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Arm([this] { ArmOffset(); }).Tip(508),
                  Click(x + 8000, y + 300).AtUnits().Objects(4).Undos(1).Boxes(1).Beeps(1),
                  Click(x + 8000, y + w - 300).AtUnits().Objects(4).Undos(1).Boxes(1).Beeps(1),
                  Click(x + 300, y + 500).AtUnits().Objects(4).Undos(1).Boxes(1).Beeps(1).Tip(508)});
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
}

// By segment, a round corner tighter than the tool clicked before its neighbours makes
// nothing, and the user is told to come back to it; once a neighbour is offset, the
// click on it again reaches across the corner and says nothing.
TEST_F(RoutOffsetTest, ACollapsedFirstArcSaysToClickItAgain) {
  millingmode = 1;
  f->duplicate = true;
  const int32_t x = 100000, y = 100000, l = 20000, r = 500;
  // A square with its corner at (x + l, y + l) rounded by an arc of radius 500, below
  // the tool's 900.
  PutDrawing({LineRec(x, y, x + l, y), LineRec(x + l, y, x + l, y + l - r), ArcRec(x + l - r, y + l - r, r, 0, 324000),
              LineRec(x + l - r, y + l, x, y + l), LineRec(x, y + l, x, y)});
  DrawObject->Undo();
  const int32_t ax = x + l - r + 141, ay = y + l - r + 141;  // inside, 300 from the arc's middle
  Fakes().messages->okBoxesAnswerThemselves = true;
  RunClickScript({Arm([this] { ArmOffset(); }),
                  Click(ax, ay).AtUnits().Objects(5).Boxes(1).Then([] {
                    const std::string text = Fakes().messages->boxes.back().text.toStdString();
                    EXPECT_NE(text.find("No offset was made for this arc yet"), std::string::npos) << text;
                    EXPECT_NE(text.find("then click this arc again"), std::string::npos) << text;
                    EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
                    EXPECT_EQ(objects[2].depth, KeepOutDepth) << "the arc waits out of routing";
                  }),
                  Click(x + l - 300, y + l / 2).AtUnits().Objects(6).Boxes(1),
                  Click(ax, ay).AtUnits().Objects(6).Boxes(1)});
  EXPECT_EQ(objects[2].depth, KeepOutDepth) << "the arc, left out, is kept as the boundary";
}

// An open L clicked beyond its bottom's free end, on the side the rectangle it begins
// would lie: the click does not tell the side, nothing is made, and the box says why.
TEST_F(RoutOffsetTest, AClickBeyondAnOpenEndSaysItTellsNoSide) {
  millingmode = 1;
  const int32_t x = 100000, y = 100000;
  for (const bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate ? "duplicate on" : "duplicate off");
    f->duplicate = duplicate;
    PutDrawing({LineRec(x, y, x + 40000, y), LineRec(x + 40000, y, x + 40000, y + 30000)});
    Fakes().messages->boxes.clear();
    Fakes().messages->okBoxesAnswerThemselves = true;
    RunClickScript({Arm([this] { ArmOffset(); }), Click(x - 2000, y + 500).AtUnits().Boxes(1)});
    ASSERT_FALSE(Fakes().messages->boxes.empty());
    const std::string text = Fakes().messages->boxes.back().text.toStdString();
    EXPECT_NE(text.find("the click lay beyond the open end of the contour"), std::string::npos) << text;
    EXPECT_EQ(text.find("other side of the contour"), std::string::npos) << text;
    // Nothing made: the two lines alone, as drawn.
    ASSERT_EQ(f->objnum, 2);
    for (int32_t i = 0; i < 2; ++i) {
      const ObjectRecord& o = objects[i];
      const bool bottom = o.y1 == y && o.y2 == y, side = o.x1 == x + 40000 && o.x2 == x + 40000;
      EXPECT_TRUE(o.type == otLine && (bottom || side)) << "object " << i << " is one of the drawn lines";
    }
  }
}

// The zig-zag pocket clears the window it is given, whatever is drawn in it (a window
// over the whole stock faces it), but says when it mills over drawn objects.
TEST_F(RoutOffsetTest, ZigZagWindowSaysWhatItMillsOver) {
  Form_Pocket->RadioButton1->SetChecked(true);
  f->winchk = true;
  const struct Row {
    const char* what;
    std::vector<ObjectRecord> drawing;
    int boxes;
  } rows[] = {
      {"the window's own rectangle", {LineRec(U(100), U(150), U(300), U(150)), LineRec(U(300), U(150), U(300), U(300))},
       0},
      {"a circle inside the window", {georec::Circle(U(200), U(220), U(20))}, 1},
      {"a circle outside it", {georec::Circle(U(500), U(220), U(20))}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    PutDrawing(row.drawing);
    Fakes().messages->okBoxesAnswerThemselves = true;
    RunClickScript({
        Arm([] { ArmTool(2, ZigZagTip); }),
        Arm([this] { FirstCorner(300, 300); }),
        Click(100, 150).TipText(ZigZagTip).Undos(1).Boxes(row.boxes),
    });
    EXPECT_GT(f->tracecnt, 0) << "the pocket is made";
    if (row.boxes && !Fakes().messages->boxes.empty()) {
      EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("mills over drawn objects"));
    }
  }
}
