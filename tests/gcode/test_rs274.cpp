// The written G-code run through LinuxCNC's interpreter: every file runs without an
// error, and its motions stay on the routed contour, at the pass depths, at the
// feeds of the settings, in every dialect.
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GcodeKit.h"
#include "support/MillingMoves.h"
#include "support/Rs274.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/RoutSteps.h"
#include "model/Conv.h"
#include "model/Stores.h"

namespace {

constexpr double kTol = 3.0;  // machine units (rs274 prints four decimals)

// A closed contour with a quarter arc, a drilled point between two pass depths, and a
// separate open slot.
std::vector<ObjectRecord> SamplePart() {
  return {LineRec(14400, 14400, 43200, 14400, 0.8),     ArcRec(43200, 28800, 14400, -324000, 0, 0.8),
          LineRec(57600, 28800, 57600, 43200, 0.8),     LineRec(57600, 43200, 14400, 43200, 0.8),
          LineRec(14400, 43200, 14400, 14400, 0.8),     PointRec(72000, 20000, 0.6),
          LineRec(72000, 36000, 100000, 50000, 0.3)};
}

}  // namespace

class Rs274Test : public GcodeTest {};

TEST_F(Rs274Test, MillingDialectsRunOnTheContour) {
  struct Row {
    const char* name;
    std::function<void(TForm_Zentova*)> set;
  } rows[] = {
      {"defaults", [](TForm_Zentova*) {}},
      {"EMC2 Linux preset", [](TForm_Zentova* f) {
         f->issuefeedrate = 1;
         f->issueg61g64 = 1;
         f->gcodeshortstyle = 1;
         f->issuelinenumber = false;
         f->feedsameline = false;
         f->rapidrate = 240;
         f->cuttingrate = 60;
         f->downcutrate = 20;
         f->clearance = 0.5;
       }},
      {"short words, no numbers, clearance", [](TForm_Zentova* f) {
         f->gcodeshortstyle = 1;
         f->issuelinenumber = false;
         f->clearance = 0.5;
       }},
      {"feeds in own blocks, rapid rate given", [](TForm_Zentova* f) {
         f->issuefeedrate = 1;
         f->rapidrate = 240;
         f->cuttingrate = 60;
         f->downcutrate = 30;
       }},
      {"feeds on the line, no G61/G64, surface origin", [](TForm_Zentova* f) {
         f->issuefeedrate = 1;
         f->feedsameline = true;
         f->rapidrate = 240;
         f->cuttingrate = 90;
         f->downcutrate = 30;
         f->issueg61g64 = 0;
         f->toolzorigin = 1;
         f->clearance = 0.3;
       }},
      {"inches, right-handed, bottom-left origin", [](TForm_Zentova* f) {
         Conv->unitmetric = false;
         Conv->unitimperial = true;
         f->workwidth = 23;
         f->workheight = 15;
         f->lefthanded = false;
         f->workspaceorigin = 1;
         f->issuefeedrate = 1;
         f->feedsameline = true;
         f->rapidrate = 240;
         f->cuttingrate = 90;
         f->downcutrate = 30;
       }},
      {"X and Y exchanged, middle origin, reverse spindle", [](TForm_Zentova* f) {
         f->invertxy = 1;
         f->workspaceorigin = 2;
         f->spindlerpm = -12000;
         f->continuousroutingtolerance = 5;
       }},
      {"peck drilling, finishing passes, feeds on the line", [](TForm_Zentova* f) {
         f->peckdrilling = true;
         f->issuefeedrate = 1;
         f->feedsameline = true;
         f->rapidrate = 240;
         f->cuttingrate = 60;
         f->downcutrate = 30;
         f->finishdepth = 0.5;
         f->finishsinglecut = 0.1;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    GcodeTest::TearDown();
    GcodeTest::SetUp();
    r.set(Form_Zentova);
    SetRouts(SamplePart());
    const bool feeds = Form_Zentova->issuefeedrate == 1;
    const auto moves = RunRs274(MillGcodeText(MillScriptText()), !feeds);
    ASSERT_FALSE(moves.empty());
    ExpectAllReached(CheckMilling(moves, feeds));
  }
}

// A tab is a shallower stretch of a closed contour. Once the passes go below it, it is
// left out, and the cut goes on from the far end of the tab, not shifted by it.
TEST_F(Rs274Test, PassesBelowATabStayOnTheContour) {
  for (bool peck : {false, true}) {
    SCOPED_TRACE(peck ? "peck drilling" : "no peck drilling");
    GcodeTest::TearDown();
    GcodeTest::SetUp();
    Form_Zentova->peckdrilling = peck;
    Form_Zentova->issuefeedrate = 1;
    Form_Zentova->cuttingrate = 60;
    Form_Zentova->downcutrate = 30;
    // 1.2 cm deep in passes of 2268 units: 2268, 4536, 6803 (the tab is at 1134).
    SetRouts({LineRec(0, 0, 14400, 0, 1.2), LineRec(14400, 0, 20000, 0, 0.2), LineRec(20000, 0, 43200, 0, 1.2),
              LineRec(43200, 0, 43200, 28800, 1.2), LineRec(43200, 28800, 0, 28800, 1.2),
              LineRec(0, 28800, 0, 0, 1.2)});
    const std::string script = MillScriptText();
    ExpectAllReached(CheckMilling(RunRs274(MillGcodeText(script), false), true));
  }
}

TEST_F(Rs274Test, TorchFileRuns) {
  torchmode = 1;
  Form_Zentova->torchondwell = 500;
  Form_Zentova->torchoffdwell = 300;
  SetRouts(SamplePart());
  const auto moves = RunRs274(MillGcodeText(MillScriptText()), true);
  for (const CanonMove& m : moves) EXPECT_EQ(m.z, 0.0) << "no Z word in torch mode";
}

TEST_F(Rs274Test, LatheFilesRun) {
  const ObjectRecord arc = ArcRec(14400, 14400, 14400, -324000, 0, 0.254);
  for (bool invert : {false, true}) {
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(invert ? "X and Z exchanged" : "default axes") + (left ? ", left" : ", right"));
      GcodeTest::TearDown();
      GcodeTest::SetUp();
      millingmode = 0;
      lathemode = 1;
      Form_Zentova->invertxy = invert;
      Form_Zentova->lefthanded = left;
      Form_Zentova->issuefeedrate = 1;
      Form_Zentova->cuttingrate = 20;
      SetRouts({LineRec(0, 7200, 14400, 7200, 0.254, 1000021600), PointRec(14400, 7200, 0.254, 500000), arc,
                PointRec(28800, 28800, 0, 0), LineRec(28800, 28800, 0, 28800, 0.254)});
      const auto moves = RunRs274(LatheGcodeText(LatheScriptText()), false);
      ASSERT_FALSE(moves.empty());
      bool sawsync = false, sawarc = false;
      const double f = Conv->cmpermachineunit * 10;
      for (const CanonMove& m : moves) {
        if (m.kind == CanonMove::Feed && std::fabs(m.a) > 1e-9) {
          sawsync = true;
          EXPECT_NEAR(m.a, 360.0, 1e-4);
        }
        if (m.kind != CanonMove::Arc) continue;
        sawarc = true;
        EXPECT_TRUE(m.xz);
        // Drawing x is Z and drawing y is X by default; exchanged with invertxy.
        const double sy = left ? 1 : -1;
        const double ex = invert ? m.x : m.z, ey = (invert ? m.z : m.x) * sy;
        const double cx = invert ? m.c1 : m.c2, cy = (invert ? m.c2 : m.c1) * sy;
        EXPECT_NEAR(ex / f, arc.x2, kTol);
        EXPECT_NEAR(ey / f, arc.y2, kTol);
        EXPECT_NEAR(cx / f, arc.xc, kTol);
        EXPECT_NEAR(cy / f, arc.yc, kTol);
        // Counter-clockwise in the drawing; each of the mirror and the exchange turns it.
        EXPECT_EQ(m.rotation, (left ? 1 : -1) * (invert ? 1 : -1) * -1);
      }
      EXPECT_TRUE(sawsync);
      EXPECT_TRUE(sawarc);
    }
  }
}

// An arc whose stored end lies a unit off where its radius at its end angle puts it: the
// controller ends the arc there, and the arc and the line written after it still end on
// their own stored ends, so such differences never add up along a chain.
TEST_F(Rs274Test, LatheChainsAfterAnArcEndOnTheirStoredEnds) {
  millingmode = 0;
  lathemode = 1;
  Form_Zentova->issuefeedrate = 1;
  Form_Zentova->cuttingrate = 20;
  ObjectRecord first = ArcRec(20000, 20000, 10000, 0, 324000, 0.254);  // (30000, 20000) to (20000, 30000)
  first.y2 -= 1;
  const ObjectRecord second = ArcRec(20000, 39999, 10000, -324000, 0, 0.254);  // (20000, 29999) to (30000, 39999)
  SetRouts({first, second, LineRec(30000, 39999, 40000, 39999, 0.254)});
  const auto moves = RunRs274(LatheGcodeText(LatheScriptText()), false);
  ASSERT_FALSE(moves.empty());
  const double f = Conv->cmpermachineunit * 10, sy = Form_Zentova->lefthanded ? 1 : -1;
  // rs274 prints 0.0001 mm (0.06 units). The last two cutting moves: the arc and the line.
  std::vector<CanonMove> cuts;
  for (const CanonMove& m : moves)
    if (m.kind != CanonMove::Traverse) cuts.push_back(m);
  ASSERT_GE(cuts.size(), 3u);
  const CanonMove &arc = cuts[cuts.size() - 2], &line = cuts.back();
  ASSERT_EQ(arc.kind, CanonMove::Arc);
  EXPECT_NEAR(arc.c2 / f, 20000, 0.1);
  EXPECT_NEAR(arc.c1 / f * sy, 39999, 0.1);
  EXPECT_NEAR(arc.z / f, 30000, 0.1);
  EXPECT_NEAR(arc.x / f * sy, 39999, 0.1);
  EXPECT_NEAR(line.z / f, 40000, 0.1);
  EXPECT_NEAR(line.x / f * sy, 39999, 0.1);
}

// The controller turns a lathe arc about its stored centre at its own radius. A large arc
// whose circle point at its end angle lies 0.46 and 0.41 units off the whole units, then a
// line, then a small arc: no fraction carries on to move the small arc's centre. Then an
// arc after an arc stored to end 2 units off its circle, where the next arc starts: the
// first ends on its circle, 2 units nearer the part than the next arc's start, and the
// tool goes to that start before the arc. In either hand.
TEST_F(Rs274Test, LatheArcsTurnAboutTheirStoredCentresAtTheirRadius) {
  const ObjectRecord big = ArcRec(-100000, 20000, 103593, 0, 20161, 0.254);  // (3593, 20000) to (3099, 30109)
  const ObjectRecord line = LineRec(big.x2, big.y2, big.x2 + 3000, big.y2, 0.254);
  const ObjectRecord small = ArcRec(line.x2 - 192, line.y2, 192, 0, 324000, 0.254);
  ObjectRecord first = ArcRec(20000, 40000, 10000, 0, 324000, 0.254);  // (30000, 40000) to (20000, 50000)
  first.y2 += 2;
  const ObjectRecord second = ArcRec(20000, 60002, 10000, -324000, 0, 0.254);  // (20000, 50002) to (30000, 60002)
  const std::vector<ObjectRecord> arcs{big, small, first, second};
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    GcodeTest::TearDown();
    GcodeTest::SetUp();
    millingmode = 0;
    lathemode = 1;
    Form_Zentova->lefthanded = left;
    Form_Zentova->issuefeedrate = 1;
    Form_Zentova->cuttingrate = 20;
    SetRouts({big, line, small, first, second});
    const auto moves = RunRs274(LatheGcodeText(LatheScriptText()), false);
    ASSERT_FALSE(moves.empty());
    const double f = Conv->cmpermachineunit * 10, sy = left ? 1 : -1;
    // rs274 prints 0.0001 mm (0.06 units).
    double z = moves[0].z / f, x = moves[0].x / f * sy;
    int turned = 0;
    for (const CanonMove& m : moves) {
      if (m.kind == CanonMove::Arc) {
        const double cz = m.c2 / f, cx = m.c1 / f * sy;
        for (const ObjectRecord& o : arcs) {
          if (std::hypot(cz - o.xc, cx - o.yc) > 10) continue;
          ++turned;
          EXPECT_NEAR(cz, o.xc, 0.1);
          EXPECT_NEAR(cx, o.yc, 0.1);
          EXPECT_NEAR(std::hypot(z - o.xc, x - o.yc), o.r, 0.75) << "the radius it starts at";
          EXPECT_NEAR(std::hypot(m.z / f - o.xc, m.x / f * sy - o.yc), o.r, 0.75) << "the radius it ends at";
        }
      }
      z = m.z / f, x = m.x / f * sy;
    }
    EXPECT_EQ(turned, 4);
  }
}

// A large arc whose circle point at its end angle lies 0.46 and 0.41 units off the whole
// units, then a line, then a small arc, cut in two passes: every arc turns about its
// stored centre and ends on its stored end, and the line too, in either hand and with X
// and Y exchanged, so no fraction carries on to tilt the next arc's centre. Then an arc
// after an arc stored to end 2 units off its circle, where the next arc starts: the first
// ends on its circle, 2 units off the next arc's circle, and the tool goes to the next
// arc's start before it, so that the controller turns every arc at its own radius and
// never spirals from the one it was begun at.
TEST_F(Rs274Test, MillingArcsTurnAboutTheirStoredCentres) {
  const ObjectRecord big = ArcRec(-100000, 20000, 103593, 0, 20161, 0.8);  // (3593, 20000) to (3099, 30109)
  const ObjectRecord line = LineRec(big.x2, big.y2, big.x2 + 3000, big.y2, 0.8);
  const ObjectRecord small = ArcRec(line.x2 - 192, line.y2, 192, 0, 324000, 0.8);
  ObjectRecord first = ArcRec(20000, 40000, 10000, 0, 324000, 0.8);  // (30000, 40000) to (20000, 50000)
  first.y2 += 2;
  const ObjectRecord second = ArcRec(20000, 60002, 10000, -324000, 0, 0.8);  // (20000, 50002) to (30000, 60002)
  const ObjectRecord* const arcs[] = {&big, &small, &first, &second};
  for (bool invert : {false, true}) {
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(invert ? "X and Y exchanged" : "default axes") + (left ? ", left" : ", right"));
      GcodeTest::TearDown();
      GcodeTest::SetUp();
      Form_Zentova->invertxy = invert;
      Form_Zentova->lefthanded = left;
      SetRouts({big, line, small, first, second});
      const auto moves = RunRs274(MillGcodeText(MillScriptText()), true);
      ASSERT_FALSE(moves.empty());
      const double f = Conv->cmpermachineunit * 10, sy = left ? 1 : -1;
      auto X = [&](double a, double b) { return (invert ? b : a) / f; };
      auto Y = [&](double a, double b) { return (invert ? a : b) / f * sy; };
      // Where the tool stands when a move starts: where the last one ended.
      double x = X(moves[0].x, moves[0].y), y = Y(moves[0].x, moves[0].y);
      int turned = 0, lines = 0;
      for (const CanonMove& m : moves) {
        if (m.kind == CanonMove::Arc) {
          for (const ObjectRecord* o : arcs) {
            if (std::hypot(X(m.c1, m.c2) - o->xc, Y(m.c1, m.c2) - o->yc) > 10) continue;
            ++turned;
            EXPECT_NEAR(X(m.c1, m.c2), o->xc, 0.1);
            EXPECT_NEAR(Y(m.c1, m.c2), o->yc, 0.1);
            EXPECT_NEAR(std::hypot(x - o->xc, y - o->yc), o->r, 0.75) << "the radius it starts at";
            EXPECT_NEAR(std::hypot(X(m.x, m.y) - o->xc, Y(m.x, m.y) - o->yc), o->r, 0.75) << "the radius it ends at";
            if (o == &first) continue;
            EXPECT_NEAR(X(m.x, m.y), o->x2, 0.1);
            EXPECT_NEAR(Y(m.x, m.y), o->y2, 0.1);
          }
        } else if (m.kind == CanonMove::Feed && std::fabs(X(m.x, m.y) - line.x2) < 10) {
          ++lines;
          EXPECT_NEAR(X(m.x, m.y), line.x2, 0.1);
          EXPECT_NEAR(Y(m.x, m.y), line.y2, 0.1);
        }
        x = X(m.x, m.y), y = Y(m.x, m.y);
      }
      EXPECT_EQ(turned, 8);
      EXPECT_GE(lines, 2);
    }
  }
}

// Arcs of next to no radius where the tool stands: one whose stored start is its centre
// (an untrimmed arc of a unit's radius, its start left where the line before it ended),
// a run of arcs of a unit's radius turning a few degrees each, and one whose start lies a
// unit off its circle of two units. The controller refuses an arc whose radius at either
// end is under 0.00005 inch: each is cut as a straight move to its end, or left out where
// it has no length, and the program runs through, on the path to the last line's end,
// in millimetres and in inches.
TEST_F(Rs274Test, ArcsOfNextToNoRadiusAreCutStraight) {
  auto arc = [](int xc, int yc, int r, int ti, int tf, int x1, int y1, int x2, int y2) {
    ObjectRecord o = ArcRec(xc, yc, r, ti, tf, 0.4);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    return o;
  };
  std::vector<ObjectRecord> path = {LineRec(20000, 20000, 30000, 20000, 0.4),
                                    arc(30000, 20000, 1, 0, 324000, 30000, 20000, 30000, 20001),
                                    LineRec(30000, 20001, 30000, 26000, 0.4)};
  // Arcs of radius 1 about points along a line, each from the last one's end.
  int32_t x = 30000, y = 26000;
  for (int k = 0; k < 74; ++k) {
    const ObjectRecord a = arc(x + 1, y, 1, 648000, 684000, x, y, x, y);
    path.push_back(a);
    path.push_back(LineRec(x, y, x + 50, y, 0.4));
    x += 50;
  }
  path.push_back(arc(x, y + 2, 2, -324000, -288000, x + 1, y, x + 1, y + 1));
  path.push_back(LineRec(x + 1, y + 1, 40000, 30000, 0.4));
  for (const bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inches" : "millimetres");
    GcodeTest::TearDown();
    GcodeTest::SetUp();
    if (inch) Conv->unitmetric = false, Conv->unitimperial = true;
    SetRouts(path);
    const auto moves = RunRs274(MillGcodeText(MillScriptText()), true);
    ASSERT_FALSE(moves.empty());
    const double f = Conv->cmpermachineunit * (inch ? 1 / 2.54 : 10);
    double deepest = 0;
    const CanonMove* last = nullptr;
    for (const CanonMove& m : moves) {
      if (m.kind == CanonMove::Arc) {
        EXPECT_GT(std::hypot(m.x - m.c1, m.y - m.c2), 0) << "an arc of no radius";
      }
      if (m.kind != CanonMove::Traverse) deepest = std::min(deepest, m.z), last = &m;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_LT(deepest, 0) << "the path is cut";
    const ObjectRecord& end = path.back();
    EXPECT_NEAR(last->x / f, end.x2, 1.0);
    EXPECT_NEAR(last->y / f, end.y2, 1.0);
  }
}

// Runs of the interpreter started side by side, as the test binaries of a parallel
// ctest start them: every one ends normally and reads the whole program.
TEST(Rs274Runs, EightAtOnceAllEndNormally) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  QTemporaryDir dir;
  const QString path = dir.filePath("shaft.ngc");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::string text = "G18 G21 G90 G40\nT1 M6\nS800 M3\nG0 X20 Z2\n";
    for (int pass = 0; pass < 200; ++pass)
      text += "G1 X" + std::to_string(19 - pass * 0.05) + " F100\nG1 Z-30\nG0 X21\nG0 Z2\n";
    text += "G2 X10 Z-5 R10\nG33 Z-20 K1.5\nG0 X30\nM5\nM2\n";
    file.write(text.data(), qint64(text.size()));
  }
  constexpr int kAtOnce = 8, kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Rs274Run> runs(kAtOnce);
    std::vector<std::thread> threads;
    for (int i = 0; i < kAtOnce; ++i)
      threads.emplace_back([&runs, &path, i] { runs[i] = RunRs274OnFile(path.toStdString()); });
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kAtOnce; ++i) {
      EXPECT_TRUE(runs[i].accepted) << "round " << round << ", run " << i << ": " << runs[i].output;
      EXPECT_EQ(runs[i].moves.size(), runs[0].moves.size()) << "round " << round << ", run " << i;
    }
  }
}
