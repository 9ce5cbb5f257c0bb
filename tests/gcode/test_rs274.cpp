// The written G-code run through LinuxCNC's interpreter: every file runs without an
// error, and its motions stay on the routed contour, at the pass depths, at the
// feeds of the settings, in every dialect.
#include <cmath>
#include <functional>

#include "GcodeKit.h"
#include "support/Rs274.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/RoutSteps.h"
#include "model/Conv.h"
#include "model/Stores.h"

namespace {

// From the program's output frame back to the drawing's machine units.
struct Frame {
  double f;             // output unit per machine unit
  double cx, cy, sy;    // user x = x + cx, user y = sy * y + cy
  bool invert;
  double z0;            // Z of the work surface

  static Frame Current() {
    TForm_Zentova* w = Form_Zentova;
    Frame fr;
    const double k = Conv->unitmetric ? 10.0 : 1 / 2.54;
    fr.f = Conv->cmpermachineunit * k;
    fr.cx = w->axistouserxmdfunc(0);
    fr.cy = w->axistouserymdfunc(0);
    fr.sy = w->axistouserymdfunc(1) - fr.cy;
    fr.invert = w->invertxy == 1;
    fr.z0 = w->toolzorigin == 0 ? -w->clearance * k : 0.0;
    return fr;
  }
  // A milling point (X, Y) in the drawing.
  void ToDrawing(double X, double Y, double& x, double& y) const {
    if (invert) std::swap(X, Y);
    x = X / f - cx;
    y = (Y / f - cy) / sy;
  }
  double Depth(double Z) const { return (z0 - Z) / f; }
};

constexpr double kTol = 3.0;  // machine units (rs274 prints four decimals)

// Whether a cut depth is one the passes of an element of depth D reach: a multiple of
// the single cut up to the finish depth, the finish depth, the finish depth plus a
// multiple of the finishing step, or D itself.
bool IsPassDepth(double depth, int32_t D) {
  const MillPassSettings s = MillPassSettings::FromMainWindow();
  auto near = [&](double v) { return std::fabs(depth - v) <= kTol; };
  if (near(D)) return true;
  if (depth > D) return false;
  for (int64_t k = s.singlecut; k <= s.finishdepth && k < D; k += s.singlecut) {
    if (near(double(k))) return true;
  }
  if (s.finishdepth < D && near(s.finishdepth)) return true;
  for (int64_t k = int64_t(s.finishdepth) + s.finishstep; k < D; k += s.finishstep) {
    if (near(double(k))) return true;
  }
  return false;
}

double DistToElement(const ObjectRecord& e, double x, double y) {
  switch (e.type) {
    case otLine: {
      const double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
      const double len2 = dx * dx + dy * dy;
      double t = len2 > 0 ? ((x - e.x1) * dx + (y - e.y1) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      return std::hypot(x - (e.x1 + t * dx), y - (e.y1 + t * dy));
    }
    case otArc: return std::fabs(std::hypot(x - e.xc, y - e.yc) - e.r);
    case otPoint: return std::hypot(x - e.x1, y - e.y1);
    default: return 1e30;
  }
}

// Checks a milling file against the routs; returns the deepest cut reached per element.
std::vector<double> CheckMilling(const std::vector<CanonMove>& moves, bool feedsgiven) {
  TForm_Zentova* w = Form_Zentova;
  const Frame fr = Frame::Current();
  const double k = Conv->unitmetric ? 10.0 : 1 / 2.54;
  const int n = w->tracecnt;
  std::vector<double> reached(n, -1e30);
  double px = 0, py = 0, pz = 0;
  bool known = false;
  for (const CanonMove& m : moves) {
    double x0, y0, x1, y1;
    fr.ToDrawing(px, py, x0, y0);
    fr.ToDrawing(m.x, m.y, x1, y1);
    if (m.kind != CanonMove::Traverse) {
      EXPECT_TRUE(known) << "a cut before any positioning";
      if (feedsgiven) {
        EXPECT_GT(std::fabs(m.feed - w->rapidrate * k), 1e-3) << "a cut at the rapid rate";
        const bool plunge = std::fabs(x1 - x0) < kTol && std::fabs(y1 - y0) < kTol;
        EXPECT_NEAR(m.feed, (plunge ? w->downcutrate : w->cuttingrate) * k, 1e-3);
      }
      const double depth = fr.Depth(m.z);
      const bool moves_xy = std::hypot(x1 - x0, y1 - y0) > kTol;
      bool oncontour = false, withindepth = false;
      for (int i = 0; i < n; ++i) {
        const ObjectRecord& e = routs[i];
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        if (DistToElement(e, x0, y0) > kTol || DistToElement(e, x1, y1) > kTol) continue;
        if (m.kind == CanonMove::Feed && e.type == otArc && moves_xy) continue;
        if (m.kind == CanonMove::Feed && DistToElement(e, mx, my) > kTol) continue;
        if (m.kind == CanonMove::Arc) {
          if (e.type != otArc) continue;
          double ccx, ccy;
          fr.ToDrawing(m.c1, m.c2, ccx, ccy);
          if (std::hypot(ccx - e.xc, ccy - e.yc) > kTol) continue;
          const int expected = (e.tf > e.ti ? 1 : -1) * (fr.sy > 0 ? 1 : -1) * (fr.invert ? -1 : 1);
          EXPECT_EQ(m.rotation, expected) << "arc direction of element " << i;
        }
        oncontour = true;
        // A plunge at a corner belongs to any element there; a cut to the one it runs on.
        if (depth > routsteps::DepthToMachine(e.depth) + kTol) continue;
        withindepth = true;
        if (moves_xy || m.kind == CanonMove::Arc) {
          EXPECT_TRUE(IsPassDepth(depth, routsteps::DepthToMachine(e.depth))) << "a cut at depth " << depth;
        }
        if (moves_xy || m.kind == CanonMove::Arc || e.type == otPoint) reached[i] = std::max(reached[i], depth);
      }
      EXPECT_TRUE(oncontour) << "a cut off the contour, from (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
                             << ")";
      EXPECT_TRUE(!oncontour || withindepth) << "a cut deeper than its element at (" << x1 << ", " << y1 << ")";
    }
    px = m.x, py = m.y, pz = m.z;
    known = true;
  }
  EXPECT_NEAR(pz, w->toolzorigin == 1 ? w->clearance * k : 0.0, 1e-4) << "ends retracted";
  return reached;
}

// A closed contour with a quarter arc, a drilled point between two pass depths, and a
// separate open slot.
std::vector<ObjectRecord> SamplePart() {
  return {LineRec(14400, 14400, 43200, 14400, 0.8),     ArcRec(43200, 28800, 14400, -324000, 0, 0.8),
          LineRec(57600, 28800, 57600, 43200, 0.8),     LineRec(57600, 43200, 14400, 43200, 0.8),
          LineRec(14400, 43200, 14400, 14400, 0.8),     PointRec(72000, 20000, 0.6),
          LineRec(72000, 36000, 100000, 50000, 0.3)};
}

void ExpectAllReached(const std::vector<double>& reached) {
  for (int i = 0; i < Form_Zentova->tracecnt; ++i) {
    EXPECT_NEAR(reached[i], routsteps::DepthToMachine(routs[i].depth), kTol) << "element " << i << " not cut to depth";
  }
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
