// Routing by click: the automatic rout of the whole drawing, the semi-automatic rout of
// one object and of a window.
#include <cmath>

#include "ClickTestSupport.h"
#include "RoutTestSupport.h"
#include "model/Compute.h"
#include "model/GeometryRecords.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"

namespace {

using routtest::ExpectElement;

const char* const ExportTip = "TIP : 'To save sequence of machining select -> Menu | Machine | Export'";

class RoutingTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
  }
};

void ArmAutomatic() { ArmCommand(&TForm_Zentova::routprof, 148); }
void ArmSemiAuto() { ArmCommand(&TForm_Zentova::routprofsemiauto, 154); }

int U(int px) { return PixelToUnits(px); }

TEST_F(RoutingTest, AutomaticRoutFollowsTheChainFromTheClickedEnd) {
  // A->B, B->C, C->D; the click on B-C near C.
  PutDrawing({LineRec(U(100), U(100), U(200), U(100)), LineRec(U(200), U(100), U(300), U(100)),
              LineRec(U(300), U(100), U(300), U(200))});
  RunClickScript({
      Arm(ArmAutomatic).Tip(148),
      Click(280, 100).Routs(3).Objects(3).Beeps(1).Boxes(0).Undos(1).TipText(ExportTip),
  });
  ExpectElement(0, 1, true);
  ExpectElement(1, 0, true);
  ExpectElement(2, 2, false);
  EXPECT_FALSE(f->routprof);
  EXPECT_FALSE(Compute->integritycheck());
}

// A drawing of every kind: a closed square drawn in mixed directions, a quarter arc met
// at its second end, a line chained into a rotated parabola and on, a keep-out line in
// the chain, a branch of three lines and a point.
TEST_F(RoutingTest, AutomaticRoutOfEveryKindOneElementPerObject) {
  ObjectRecord par = georec::Rotated(georec::Parabola(0, 0, 5000, 2000, 10000, 0), 324000, 240000, 90000);
  double wx, wy;
  georec::FrameToWorld(par, par.x1, par.y1, wx, wy);
  const int p1x = std::lround(wx), p1y = std::lround(wy);
  georec::FrameToWorld(par, par.x2, par.y2, wx, wy);
  const int p2x = std::lround(wx), p2y = std::lround(wy);
  ObjectRecord keep = LineRec(p2x + 10000, p2y, p2x + 20000, p2y);
  keep.depth = KeepOutDepth;
  const std::vector<ObjectRecord> drawing = {
      LineRec(100000, 100000, 120000, 100000),  // 0: the square
      LineRec(120000, 120000, 120000, 100000),
      LineRec(120000, 120000, 100000, 120000),
      LineRec(100000, 100000, 100000, 120000),
      georec::Arc(200000, 100000, 10000, 0, 324000),  // 4: quarter arc
      LineRec(210000, 100000, p1x, p1y),              // 5: into the rotated parabola
      par,                                            // 6
      LineRec(p2x, p2y, p2x + 10000, p2y),            // 7
      keep,                                           // 8: keep-out
      LineRec(p2x + 20000, p2y, p2x + 30000, p2y),    // 9
      LineRec(400000, 100000, 410000, 100000),        // 10: the branch
      LineRec(410000, 100000, 420000, 100000),
      LineRec(410000, 100000, 410000, 110000),
      georec::Point(500000, 100000),  // 13
  };
  PutDrawing(drawing);
  Fakes().messages->Script(IDOK);  // the long-operation notice (more than 10 objects)
  RunClickScript({
      Arm(ArmAutomatic),
      Click(118000, 100000).AtUnits().Routs(13).Boxes(1).Undos(1).TipText(ExportTip),
  });
  const std::pair<int, bool> order[] = {{0, true}, {3, false}, {2, true},  {1, false}, {4, true},
                                        {5, false}, {6, false}, {7, false}, {9, false}, {10, false},
                                        {11, false}, {12, false}, {13, false}};
  for (int k = 0; k < 13; ++k) ExpectElement(k, order[k].first, order[k].second);
  EXPECT_EQ(routed[8], 0);
  for (size_t i = 0; i < drawing.size(); ++i) EXPECT_TRUE(SameRecord(objects[i], drawing[i])) << i;
  EXPECT_TRUE(SameRecord(routs[13], blankrecord));
  EXPECT_FALSE(Compute->integritycheck());

  // Again: the overwrite question. No leaves everything and the command armed; Yes
  // rebuilds the same routs. The notice is not shown a second time.
  RunClickScript({
      Arm(ArmAutomatic),
      Answer(IDNO),
      Click(118000, 100000).AtUnits().Routs(13).Boxes(1).Undos(0).Tip(148),
      Answer(IDYES),
      Click(118000, 100000).AtUnits().Routs(13).Boxes(2).Undos(1).TipText(ExportTip),
  });
  EXPECT_EQ(Fakes().messages->boxes[1].text.toStdString(), MessageTable[493].toStdString());
  for (int k = 0; k < 13; ++k) ExpectElement(k, order[k].first, order[k].second);
}

TEST_F(RoutingTest, AutomaticRoutRefusalsAndKeepOutOnlyDrawings) {
  ObjectRecord keep = LineRec(U(100), U(100), U(200), U(100));
  keep.depth = KeepOutDepth;
  PutDrawing({keep, keep});
  objects[1].y1 = objects[1].y2 = U(150);
  f->keepout = true;
  RunClickScript({Arm(ArmAutomatic), Answer(IDOK), Click(150, 100).Routs(0).Boxes(1).Undos(0).Beeps(0).Tip(148)});
  EXPECT_EQ(Fakes().messages->boxes[0].caption.toStdString(), "Warning !");
  EXPECT_TRUE(f->routprof);
  // Keep-out objects only: nothing routed, the objects back as they were.
  f->keepout = false;
  RunClickScript({Click(150, 100).Routs(0).Undos(1).TipText(ExportTip)});
  EXPECT_DOUBLE_EQ(objects[0].depth, KeepOutDepth);
  EXPECT_EQ(objects[1].y1, U(150));
}

TEST_F(RoutingTest, SemiAutomaticRoutOrientsByTheNearerEnd) {
  struct Case {
    ObjectRecord o;
    int x, y;  // click, pixels
    bool reversed;
  } cases[] = {
      {LineRec(U(100), U(100), U(300), U(100)), 250, 100, true},
      {LineRec(U(100), U(100), U(300), U(100)), 150, 100, false},
      // A full circle starting at (300, 200): above the start it is cut reversed.
      {georec::Circle(U(250), U(200), U(50)), 250, 150, true},
      {georec::Circle(U(250), U(200), U(50)), 250, 250, false},
      {georec::Point(U(200), U(200)), 200, 200, false},
  };
  Fakes().messages->okBoxesAnswerThemselves = true;  // the hint of a click on nothing to do
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    PutDrawing({c.o});
    RunClickScript({Arm(ArmSemiAuto), Click(c.x, c.y).Routs(1).Beeps(1).Undos(1).Tip(82)});
    ExpectElement(0, 0, c.reversed);
    EXPECT_TRUE(f->justrouted);
    // A routed object is not picked again.
    RunClickScript({Click(c.x, c.y).Routs(1).Undos(0)});
  }
  // A keep-out object is passed over silently.
  ObjectRecord keep = LineRec(U(100), U(100), U(300), U(100));
  keep.depth = KeepOutDepth;
  PutDrawing({keep});
  RunClickScript({Arm(ArmSemiAuto), Click(200, 100).Routs(0).Beeps(0).Boxes(0).Undos(0).Tip(154)});
}

TEST_F(RoutingTest, SemiAutomaticWindowStartsFromTheLastRoutInside) {
  // Two routed lines (rout 1 ends at 100 px, rout 0 at 400 px), two unrouted lines near
  // each end, an arc crossing the window with both ends outside, a keep-out line.
  ObjectRecord keep = LineRec(U(250), U(300), U(260), U(300));
  keep.depth = KeepOutDepth;
  PutDrawing({LineRec(U(150), U(200), U(100), U(200)), LineRec(U(350), U(200), U(400), U(200)),
              LineRec(U(110), U(220), U(150), U(220)), LineRec(U(390), U(220), U(350), U(220)),
              georec::Arc(U(250), U(500), U(150), 648000, 1296000), keep});
  RouteAsIs(1);
  RouteAsIs(0);
  f->winchk = true;
  ArmSemiAuto();
  f->winoriset = true;
  f->winorix = 50, f->winoriy = 150;
  f->anchorscrollx = f->anchorscrolly = 0;
  RunClickScript({Click(450, 400).Routs(4).Beeps(1).Undos(1).Tip(73)});
  // From the end of rout 1 (100, 200): the line at 110 first, then the far one.
  EXPECT_EQ(routindex[2], 2);
  EXPECT_EQ(routindex[3], 3);
  EXPECT_EQ(routed[4], 0);
  EXPECT_EQ(routed[5], 0);
  EXPECT_FALSE(f->winoriset);
  EXPECT_FALSE(Compute->integritycheck());
}

}  // namespace
