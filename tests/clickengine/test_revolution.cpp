// The contour of revolution by click: refusals, the contour walk, the roughing and
// finishing passes, the contour put back exactly, the direction-inverted twin, contours
// that branch, and full stores.
#include <cmath>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"
#include "toolpath/Pocket.h"

namespace {

class RevolutionTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  TForm_Pocket* p = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    p = Form_Pocket;
    static_cast<PocketParameters&>(*p) = PocketParameters();
    p->DepthRoughContRev = 0.4;
    p->OutMatClearContRev = 0.5;
    Finishing(0, 0);
  }
  void TearDown() override {
    static_cast<PocketParameters&>(*p) = PocketParameters();
    f->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
  void Finishing(double step, double passes) {
    p->DepthFinishContRev = step;
    p->NumFinishPass = passes;
  }
  // One click of the contour-of-revolution tool at a machine point.
  void ClickAt(int x, int y) {
    RunClickScript({Arm([] { ArmTool(3, "TIP"); }), Click(UnitsToClientX(x), UnitsToClientY(y))});
  }
  // The passes in the rout: each is framed by its approach and retract points.
  int Passes() const {
    int points = 0;
    for (int k = 0; k < f->tracecnt; ++k) points += routs[k].type == otPoint;
    EXPECT_EQ(points % 2, 0);
    return points / 2;
  }
};

// A stepped shaft drawn from its right end: a run at y 20000, a shoulder down to
// 25669 (1.0 cm below) and a run at that y to the left.
std::vector<ObjectRecord> StepShaft(int mirror = 0) {
  auto X = [mirror](int x) { return mirror ? mirror - x : x; };
  return {LineRec(X(40000), 20000, X(30000), 20000), LineRec(X(30000), 20000, X(30000), 25669),
          LineRec(X(30000), 25669, X(20000), 25669)};
}

// A groove: the right end at y 25000, a face up to 20000 and a run at 20000 to the left.
// Passes above the start point begin at the start point's height.
std::vector<ObjectRecord> Groove() {
  return {LineRec(40000, 25000, 30000, 25000), LineRec(30000, 25000, 30000, 20000),
          LineRec(30000, 20000, 20000, 20000)};
}

void ExpectUnchanged(const std::vector<ObjectRecord>& drawn) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameRecord(objects[i], drawn[i]));
  }
}

// True when the segment runs through the part, which lies above (smaller y than) the
// lines of the contour; a stretch along the contour does not count.
bool ThroughPart(const ObjectRecord& s, const std::vector<ObjectRecord>& contour) {
  for (int k = 1; k < 64; ++k) {
    const double t = k / 64.0;
    const double x = s.x1 + t * (double(s.x2) - s.x1), y = s.y1 + t * (double(s.y2) - s.y1);
    for (const ObjectRecord& c : contour) {
      if (c.x1 == c.x2) continue;
      const double lo = std::min(c.x1, c.x2), hi = std::max(c.x1, c.x2);
      if (x <= lo || x >= hi) continue;
      const double yat = c.y1 + (x - c.x1) * (double(c.y2) - c.y1) / (double(c.x2) - c.x1);
      if (y < yat - 2.0) return true;
    }
  }
  return false;
}

void ExpectLineAt(int k, int x1, int y1, int x2, int y2) {
  SCOPED_TRACE(k);
  EXPECT_EQ(routs[k].type, otLine);
  EXPECT_EQ(routs[k].x1, x1);
  EXPECT_EQ(routs[k].y1, y1);
  EXPECT_EQ(routs[k].x2, x2);
  EXPECT_EQ(routs[k].y2, y2);
}

TEST_F(RevolutionTest, RefusalsComeBeforeAnyChange) {
  std::vector<ObjectRecord> drawn = StepShaft();
  drawn.push_back(PointRec(10000, 10000));
  PutDrawing(drawn);
  f->keepout = true;
  RunClickScript({Arm([] { ArmTool(3, "TIP"); }), Answer(IDOK),
                  Click(UnitsToClientX(35000), UnitsToClientY(20000)).Objects(4).Beeps(3).Boxes(1).Undos(0)});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.startsWith("Before executing the contour of revolution"));
  f->keepout = false;
  objects[0].depth = -1.0;
  RunClickScript({Answer(IDOK), Click(UnitsToClientX(35000), UnitsToClientY(20000)).Objects(4).Beeps(3).Boxes(1)});
  EXPECT_TRUE(Fakes().messages->boxes[1].text.startsWith("You have selected a 'Keep Out of Routing' object."));
  // A point under the cursor runs nothing for this tool.
  RunClickScript({Click(UnitsToClientX(10000), UnitsToClientY(10000)).Objects(4).Boxes(0).Undos(0)});
}

TEST_F(RevolutionTest, StepShaftRoughsInPassesEndedByOneAlongTheContour) {
  const std::vector<ObjectRecord> drawn = StepShaft();
  PutDrawing(drawn);
  // 1.0 cm of height at 0.4 cm per pass: passes at 0, 0.4 and 0.8 cm, then, with no
  // finishing, the pass along the drawn contour.
  ClickAt(35000, 20000);
  EXPECT_EQ(Passes(), 4);
  EXPECT_EQ(f->tracecnt, f->objnum - 6);  // all but the contour and its three copies
  ExpectUnchanged(drawn);
  const int32_t clear = 25669 + 2835;
  EXPECT_EQ(routs[0].type, otPoint);
  EXPECT_EQ(routs[0].x1, 40000);
  EXPECT_EQ(routs[0].y1, clear);
  // The first pass cuts along the outer run's height to the shoulder and along the run.
  ExpectLineAt(1, 40000, 25669, 30000, 25669);
  ExpectLineAt(2, 30000, 25669, 20000, 25669);
  EXPECT_EQ(routs[3].type, otPoint);
  EXPECT_EQ(routs[3].x1, 20000);
  EXPECT_EQ(routs[3].y1, clear);
  // The second pass meets the shoulder and follows it down to the outer run, which the
  // first pass cut: it ends there and retracts straight out.
  ExpectLineAt(5, 40000, 23401, 30000, 23401);
  ExpectLineAt(6, 30000, 23401, 30000, 25669);
  EXPECT_DOUBLE_EQ(routs[5].tooldiameter, 0.05);
  EXPECT_EQ(routs[7].type, otPoint);
  EXPECT_EQ(routs[7].x1, 30000);
  EXPECT_EQ(routs[7].y1, clear);
  // The last pass runs along the whole contour, drawn with the tool's width.
  ExpectLineAt(13, 40000, 20000, 30000, 20000);
  ExpectLineAt(14, 30000, 20000, 30000, 25669);
  ExpectLineAt(15, 30000, 25669, 20000, 25669);
  EXPECT_DOUBLE_EQ(routs[13].tooldiameter, f->drilldiameter);
  EXPECT_EQ(f->tracecnt, 17);
  for (int i = 0; i < f->objnum; ++i) EXPECT_EQ(selected[i], 0);
  EXPECT_EQ(objects[f->objnum].x1, 0);  // the free slot is blank again

  // F 0.15 cm x 3 leaves A = 2551 units: the roughing ends with a pass along the contour
  // at the allowance, and finishing steps of 850 give four passes, the last one of 1 unit,
  // exactly on the drawn contour.
  PutDrawing(drawn);
  Finishing(0.15, 3);
  const int undos = f->undolevel;
  ClickAt(35000, 20000);
  EXPECT_EQ((f->undolevel - undos + 10) % 10, 1);
  EXPECT_EQ(Passes(), 8);
  ExpectUnchanged(drawn);
  // The copies stay at the allowance.
  EXPECT_EQ(objects[3].y1, 20000 + 2551);
  const int last = f->tracecnt - 1;
  EXPECT_EQ(routs[last].type, otPoint);
  EXPECT_EQ(routs[last].x1, 20000);
  EXPECT_EQ(routs[last].y1, 25669 + 2835);
  ExpectLineAt(last - 3, 40000, 20000, 30000, 20000);
  ExpectLineAt(last - 2, 30000, 20000, 30000, 25669);
  ExpectLineAt(last - 1, 30000, 25669, 20000, 25669);
  // After the three roughing passes, the pass at the allowance; the first finishing pass
  // runs 2551 - 850 = 1701 units out.
  int allowance = 0, firstfinish = 0;
  for (int k = 0, points = 0; k < f->tracecnt && !firstfinish; ++k) {
    if (routs[k].type == otPoint && ++points == 7) allowance = k;
    if (routs[k].type == otPoint && points == 9) firstfinish = k;
  }
  ExpectLineAt(allowance + 1, 40000, 22551, 30000, 22551);
  ExpectLineAt(allowance + 2, 30000, 22551, 30000, 25669 + 2551);
  ExpectLineAt(firstfinish + 1, 40000, 21701, 30000, 21701);
}

TEST_F(RevolutionTest, NoRoughingMoveRunsThroughThePart) {
  const std::vector<ObjectRecord> drawn = Groove();
  PutDrawing(drawn);
  ClickAt(35000, 25000);
  EXPECT_EQ(Passes(), 4);  // 5000 units: at 0, 2268 and 4536, then along the contour
  ExpectUnchanged(drawn);
  int cuts = 0;
  for (int k = 0; k < f->tracecnt; ++k) {
    if (routs[k].type != otLine) continue;
    ++cuts;
    SCOPED_TRACE(k);
    EXPECT_FALSE(ThroughPart(routs[k], drawn));
  }
  EXPECT_GT(cuts, 8);
  // The pass above the start point starts there and reaches the face by the clearance,
  // not straight through the part.
  bool byclearance = false;
  for (int k = 0; k < f->tracecnt; ++k) {
    const ObjectRecord& r = routs[k];
    byclearance = byclearance || (r.type == otLine && r.x1 == 40000 && r.y1 == 25000 && r.x2 == 40000 &&
                                  r.y2 == 25000 + 2835);
  }
  EXPECT_TRUE(byclearance);
}

// The half-profile typed as (10,1.5) (14,1.5) (14,1) (20,1) (20,0) cm: an outer run, a
// shoulder, the finished diameter and the end face down to the axis. Passes between the
// axis and the face's radius start on the face with the whole part before them: they cut
// nothing (they used to step 100 units behind the face and feed down into the part).
TEST_F(RevolutionTest, PassesBelowTheEndFaceCutNothing) {
  const std::vector<ObjectRecord> drawn = {LineRec(56693, 8504, 79370, 8504), LineRec(79370, 8504, 79370, 5669),
                                           LineRec(79370, 5669, 113386, 5669), LineRec(113386, 5669, 113386, 0)};
  PutDrawing(drawn);
  ClickAt(113386, 2835);
  // 8504 units at 2268: passes at y 8504, 6236, 3968 and 1700, then along the contour.
  ASSERT_EQ(Passes(), 5);
  ExpectUnchanged(drawn);
  const int clear = 8504 + 2835;
  ExpectLineAt(1, 113386, 8504, 79370, 8504);
  ExpectLineAt(2, 79370, 8504, 56693, 8504);
  ExpectLineAt(5, 113386, 6236, 79370, 6236);
  ExpectLineAt(6, 79370, 6236, 79370, 8504);
  ASSERT_EQ(f->tracecnt, 19);
  for (int k = 8; k < 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(routs[k].type, otPoint);
    EXPECT_EQ(routs[k].x1, 113386);
    EXPECT_EQ(routs[k].y1, clear);
  }
  // The pass along the contour faces the end down to the axis and back, then runs on
  // along the contour.
  ExpectLineAt(13, 113386, 5669, 113386, 0);
  ExpectLineAt(14, 113386, 0, 113386, 5669);
  ExpectLineAt(15, 113386, 5669, 79370, 5669);
  ExpectLineAt(16, 79370, 5669, 79370, 8504);
  ExpectLineAt(17, 79370, 8504, 56693, 8504);
  for (int k = 0; k < f->tracecnt; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(routs[k].type == otLine && ThroughPart(routs[k], drawn));
  }
}

TEST_F(RevolutionTest, FarAndNegativeCoordinatesRoughAsNearOnes) {
  // The shaft moved beyond 1,000,000 units in x and above the origin in y.
  const int dx = 1500000, dy = -100000;
  std::vector<ObjectRecord> drawn = StepShaft();
  for (ObjectRecord& r : drawn) r.x1 += dx, r.x2 += dx, r.y1 += dy, r.y2 += dy;
  PutDrawing(drawn);
  ClickAt(35000 + dx, 20000 + dy);
  EXPECT_EQ(Passes(), 4);
  ExpectLineAt(1, 40000 + dx, 25669 + dy, 30000 + dx, 25669 + dy);
  ExpectLineAt(6, 30000 + dx, 23401 + dy, 30000 + dx, 25669 + dy);
  ExpectUnchanged(drawn);
}

TEST_F(RevolutionTest, MirroredDrawingGivesMirroredPassesFromTheLeftEnd) {
  Finishing(0.15, 3);
  PutDrawing(StepShaft());
  ClickAt(35000, 20000);
  const std::vector<ObjectRecord> right(routs, routs + f->tracecnt);
  const std::vector<ObjectRecord> mirrored = StepShaft(60000);
  PutDrawing(mirrored);
  ClickAt(25000, 20000);  // nearer the contour's left end: the passes run towards larger x
  ASSERT_EQ(f->tracecnt, static_cast<int>(right.size()));
  for (size_t k = 0; k < right.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(routs[k].type, right[k].type);
    EXPECT_EQ(routs[k].x1, 60000 - right[k].x1);
    EXPECT_EQ(routs[k].x2, 60000 - right[k].x2);
    EXPECT_EQ(routs[k].y1, right[k].y1);
    EXPECT_EQ(routs[k].y2, right[k].y2);
  }
  ExpectUnchanged(mirrored);
}

TEST_F(RevolutionTest, ArcAndParabolaMembersAreCopiedInTheirDirectionAndPutBack) {
  f->parabolaexportdeltax = 1000;
  Finishing(0.2, 2);  // A = 2268, two passes of 1134
  // A quarter arc from (30000, 24000) (180 degrees) to (34000, 20000) (270 degrees).
  const ObjectRecord arc = ArcRec(34000, 24000, 4000, 648000, 972000);
  const ObjectRecord line = LineRec(40000, arc.y2, arc.x2, arc.y2);
  const ObjectRecord parabola = ParabolaRec(20000, 27000, 25000, 25000, arc.x1, arc.y1);
  const std::vector<ObjectRecord> drawn = {line, arc, parabola};
  PutDrawing(drawn);
  ClickAt(37000, arc.y2);
  ExpectUnchanged(drawn);
  // Chords: 1 line, 6 for the arc, 10 for the parabola.
  EXPECT_EQ(f->objnum - f->tracecnt, 3 + 1 + 6 + 10);
  int arcs = 0, parabolas = 0;
  for (int i = 0; i < f->objnum; ++i) {
    if (!routed[i]) continue;
    const ObjectRecord &o = objects[i], &e = routs[routindex[i]];
    if (o.type == otArc) {
      ++arcs;
      // Traced from its second end: the element's ends and angles are exchanged.
      EXPECT_EQ(e.x1, o.x2);
      EXPECT_EQ(e.ti, o.tf);
      EXPECT_EQ(e.tf, o.ti);
      EXPECT_DOUBLE_EQ(o.tooldiameter, 0.05);
    }
    if (o.type == otParabola) {
      ++parabolas;
      EXPECT_EQ(e.x1, o.x2);
      EXPECT_EQ(e.y1, o.y2);
    }
  }
  // The roughing's pass at the allowance and the two finishing passes trace them.
  EXPECT_EQ(arcs, 3);
  EXPECT_EQ(parabolas, 3);
  // The last finishing pass traces the drawn members.
  EXPECT_TRUE(SameRecord(objects[f->objnum - 2], [&] {
    ObjectRecord r = parabola;
    r.tooldiameter = 0.05, r.depth = f->depthofcut, r.tap = 0;
    return r;
  }()));
  // No roughing element crosses the working lines.
  std::vector<ObjectRecord> copies;
  for (int i = 3; i < 20; ++i) copies.push_back(objects[i]);
  for (int k = 0; k < f->tracecnt; ++k)
    if (routs[k].type == otLine && routs[k].tooldiameter == 0.05 && k < f->tracecnt - 10) {
      SCOPED_TRACE(k);
      EXPECT_FALSE(ThroughPart(routs[k], copies));
    }
}

TEST_F(RevolutionTest, BranchingAndSelfTouchingContoursEnd) {
  Finishing(0.15, 3);
  // Two collinear copies of the shoulder, a zero-length line and a point at a vertex, and
  // a branch leaving the shoulder's foot.
  std::vector<ObjectRecord> drawn = StepShaft();
  drawn.push_back(LineRec(30000, 25669, 30000, 20000));
  drawn.push_back(LineRec(30000, 20000, 30000, 20000));
  drawn.push_back(PointRec(30000, 25669));
  PutDrawing(drawn);
  ClickAt(35000, 20000);
  EXPECT_GE(Passes(), 4);
  EXPECT_LT(f->objnum, 2000);
  ExpectUnchanged(drawn);
  // The zero-length line never joins the contour.
  EXPECT_EQ(revcontour[4], 0);
  // A branch leaning out over the outer run makes the run a face toward the axis under
  // it: the click is refused with a message and changes nothing.
  drawn.push_back(LineRec(30000, 25669, 25000, 30000));
  PutDrawing(drawn, MaxObjects);
  RunClickScript({Arm([] { ArmTool(3, "TIP"); }), Answer(IDOK),
                  Click(UnitsToClientX(35000), UnitsToClientY(20000))
                      .Objects(int(drawn.size())).Routs(0).Beeps(3).Boxes(1).Undos(0)});
  EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("undercut"));
  ExpectUnchanged(drawn);
}

TEST_F(RevolutionTest, KeepOutMembersAreLeftOutWithOneNotice) {
  std::vector<ObjectRecord> drawn = StepShaft();
  drawn[2].depth = KeepOutDepth;
  PutDrawing(drawn);
  RunClickScript({Arm([] { ArmTool(3, "TIP"); }), Answer(IDOK),
                  Click(UnitsToClientX(35000), UnitsToClientY(20000)).Beeps(1).Boxes(1).Undos(1)});
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("will be excluded"));
  EXPECT_EQ(revcontour[2], 0);
  EXPECT_EQ(f->objnum - f->tracecnt, 3 + 2);
}

TEST_F(RevolutionTest, NearEndsAreBridged) {
  // The shoulder stops 50 units short of the outer run: one bridging line closes the gap.
  std::vector<ObjectRecord> drawn = StepShaft();
  drawn[1].y2 = 25619;
  PutDrawing(drawn);
  ClickAt(35000, 20000);
  EXPECT_EQ(objects[3].type, otLine);
  EXPECT_EQ(objects[3].y1, 25619);
  EXPECT_EQ(objects[3].y2, 25669);
  EXPECT_EQ(revcontour[3], 1);
  EXPECT_EQ(routed[3], 0);
  EXPECT_EQ(Passes(), 4);
}

TEST_F(RevolutionTest, FullStoresKeepTheCompletedPassesAndTheContour) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  std::vector<ObjectRecord> drawn = StepShaft();
  // Room for the three copies and about two passes.
  std::vector<ObjectRecord> recs = drawn;
  recs.resize(MaxObjects - 3 - 10, LineRec(1, 1, 2, 2));
  PutDrawing(recs);
  Finishing(0.15, 3);
  RunClickScript({Arm([] { ArmTool(3, "TIP"); }),
                  Click(UnitsToClientX(35000), UnitsToClientY(20000)).Boxes(1).Undos(1)});
  EXPECT_LE(f->objnum, MaxObjects);
  EXPECT_EQ(Passes(), 2);
  ExpectUnchanged(drawn);
  EXPECT_TRUE(Fakes().messages->boxes[0].text.contains(MessageTable[415]));
  // Copies that do not fit refuse the click whole.
  recs.resize(MaxObjects - 2);
  PutDrawing(recs);
  RunClickScript({Click(UnitsToClientX(35000), UnitsToClientY(20000)).Objects(MaxObjects - 2).Routs(0)});
}

}  // namespace

