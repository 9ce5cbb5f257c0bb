#include "support/MillingMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Zentova1.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/RoutSteps.h"
#include "model/Conv.h"
#include "model/Stores.h"

namespace {

constexpr double kTol = 3.0;  // machine units (rs274 prints four decimals)

// Whether a cut depth is one the passes of an element of depth D reach: a multiple of
// the single cut up to the finish depth, the finish depth, the finish depth plus a
// multiple of the finishing step, or D itself.
bool IsPassDepth(double depth, int32_t D) {
  const MillPassSettings s = MillPassSettings::FromMainWindow(*Form_Zentova);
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

}  // namespace

MillFrame MillFrame::Current() {
  TForm_Zentova* w = Form_Zentova;
  MillFrame fr;
  const double k = Conv->unitmetric ? 10.0 : 1 / 2.54;
  fr.f = Conv->cmpermachineunit * k;
  fr.cx = w->axistouserxmdfunc(0);
  fr.cy = w->axistouserymdfunc(0);
  fr.sy = w->axistouserymdfunc(1) - fr.cy;
  fr.invert = w->invertxy == 1;
  fr.z0 = w->toolzorigin == 0 ? -w->clearance * k : 0.0;
  return fr;
}

void MillFrame::ToDrawing(double X, double Y, double& x, double& y) const {
  if (invert) std::swap(X, Y);
  x = X / f - cx;
  y = (Y / f - cy) / sy;
}

// Checks a milling file against the routs; returns the deepest cut reached per element.
std::vector<double> CheckMilling(const std::vector<CanonMove>& moves, bool feedsgiven) {
  TForm_Zentova* w = Form_Zentova;
  const MillFrame fr = MillFrame::Current();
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
        // A full circle ends where it starts, but is no plunge; nor is a step of a unit or
        // two along the part at one depth (to an arc's start off the end of the arc before).
        const bool plunge = m.kind != CanonMove::Arc && std::fabs(x1 - x0) < kTol && std::fabs(y1 - y0) < kTol &&
                            std::fabs(m.z - pz) > 1e-9;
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
      // A connector: the tool stays down across a gap no longer than the hold distance
      // from one element's end to the next one's start, at the depth it is at.
      if (!oncontour && m.kind == CanonMove::Feed && moves_xy) {
        const double hold = MillPassSettings::FromMainWindow(*Form_Zentova).hold;
        for (int i = 0; i + 1 < n && !oncontour; ++i) {
          const routsteps::RoutPoint E = routsteps::EndPoint(routs[i]), S = routsteps::StartPoint(routs[i + 1]);
          oncontour = std::hypot(x0 - E.x, y0 - E.y) <= kTol && std::hypot(x1 - S.x, y1 - S.y) <= kTol &&
                      std::hypot(double(S.x) - E.x, double(S.y) - E.y) <= hold + kTol;
        }
        withindepth = oncontour;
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

void ExpectAllReached(const std::vector<double>& reached) {
  for (int i = 0; i < Form_Zentova->tracecnt; ++i) {
    EXPECT_NEAR(reached[i], routsteps::DepthToMachine(routs[i].depth), kTol) << "element " << i << " not cut to depth";
  }
}
