// The nearest-object searches that run on every mouse move.
//
// Each candidate is first given a cheap lower bound of its distance (its bounding box,
// or the circle of an arc); an object whose bound is not below the best distance so far
// cannot win, since a winner must be strictly nearer, and is not measured. Only the
// objects that could win are measured exactly, so the result is the same as measuring
// every object, at a fraction of the cost.
#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "model/Stores.h"

namespace {

constexpr double kNothing = 1000000.0;
constexpr int32_t kNoNearPoint = 1000000;

struct Filters {
  bool skiprouted = false;    // the automatic rout command: routed objects are not offered
  bool onlyselected = false;  // window routing, or the in-window search
  bool skipselected = false;  // dragged objects are never offered
};

// The best of one pass and the near-point copies taken when it was found.
struct PassResult {
  int32_t best = -1;
  double bestdist = kNothing;
  int32_t point = -1;
  double pointdist = kNothing;
  int32_t linex = 0, liney = 0;
  int32_t splinex = 0, spliney = 0;
  int32_t vertexx = 0, vertexy = 0;
  ArcDistanceResult arc;
};

// Allowance for the rounding of the exact distance routines against the bounds below.
inline double Slack(double scale) { return 1.0 + 1e-9 * scale; }

inline double BoxDistance(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = px < x0 ? x0 - px : (px > x1 ? px - x1 : 0.0);
  const double dy = py < y0 ? y0 - py : (py > y1 ? py - y1 : 0.0);
  return std::sqrt(dx * dx + dy * dy);
}

double LineBound(const ObjectRecord& o, double px, double py) {
  const double x1 = o.x1, y1 = o.y1, x2 = o.x2, y2 = o.y2;
  const double d = BoxDistance(px, py, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  return d - Slack(std::fabs(px) + std::fabs(py) + std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2));
}

// Every point an arc measurement can give (the circle, its ends, its centre) is at
// least this far.
double ArcBound(const ObjectRecord& o, double px, double py) {
  const double dx = px - o.xc;
  const double dy = py - o.yc;
  const double dc = std::sqrt(dx * dx + dy * dy);
  const double rr = std::fabs(static_cast<double>(o.r));
  const double d = std::min(std::fabs(dc - rr), dc);
  return d - Slack(dc + rr + std::fabs(px) + std::fabs(py) + std::fabs(static_cast<double>(o.xc)) +
                   std::fabs(static_cast<double>(o.yc)));
}

// The parabola measurement gives a point of the curve over [x1, x2] or one of the two
// stored ends, in its own frame, truncated to an integer: bound it by their box.
double SplineBound(const ObjectRecord& o, double px, double py, double best) {
  const geom::Quadratic q = geom::ThroughStoredPoints(o);
  const double lo = std::min<double>(o.x1, o.x2);
  const double hi = std::max<double>(o.x1, o.x2);
  double ymin, ymax, err;
  geom::QuadraticRange(q, lo, hi, ymin, ymax, err);
  ymin = std::min({ymin, static_cast<double>(o.y1), static_cast<double>(o.y2)}) - err;
  ymax = std::max({ymax, static_cast<double>(o.y1), static_cast<double>(o.y2)}) + err;
  const double slack =
      1.0 + Slack(std::fabs(px) + std::fabs(py) + std::fabs(lo) + std::fabs(hi) + std::fabs(ymin) + std::fabs(ymax));
  if (o.type != otRotatedParabola) return BoxDistance(px, py, lo, ymin, hi, ymax) - slack;

  // Rotated: first without trigonometry, by the distance to the frame origin less the
  // box's farthest corner from it; then, if that does not settle it, in the frame.
  const double ex = std::max(std::fabs(lo), std::fabs(hi));
  const double ey = std::max(std::fabs(ymin), std::fabs(ymax));
  const double reach = std::sqrt(ex * ex + ey * ey);
  const double fromorigin = geom::Dist(px, py, o.ti, o.tf) - reach - slack - 1e-9 * (std::fabs(o.ti) + std::fabs(o.tf));
  if (fromorigin >= best) return fromorigin;
  const geom::Frame frame(o);
  double fx, fy;
  frame.ToFrame(px, py, fx, fy);
  return BoxDistance(fx, fy, lo, ymin, hi, ymax) - slack - 1e-9 * (std::fabs(o.ti) + std::fabs(o.tf));
}

PassResult RunPass(ComputeClass& cc, int32_t px, int32_t py, int32_t n, const Filters& fl, int32_t skipa,
                   int32_t skipb, bool shiftpass) {
  PassResult r;
  GeometryResults& g = *Geo;
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    const int32_t type = o.type;
    if (type < otParabola || type > otPoint) continue;
    if (i == skipa || i == skipb) continue;
    if (fl.skiprouted && routed[i]) continue;
    if (fl.onlyselected && !selected[i]) continue;
    if (fl.skipselected && selected[i]) continue;
    double d;
    switch (type) {
      case otPoint:
        d = cc.MinimumDistanceToPoint(o, px, py, true);
        if (d < r.pointdist) {
          r.pointdist = d;
          r.point = i;
        }
        break;
      case otLine:
        if (LineBound(o, px, py) >= r.bestdist) continue;
        d = cc.MinimumDistanceToLine(o, px, py, true);
        break;
      case otArc:
        if (ArcBound(o, px, py) >= r.bestdist) continue;
        cc.MinimumDistanceToCircle(o, px, py, true);
        d = g.arcresult.distance;
        break;
      default:  // parabola, rotated parabola
        if (SplineBound(o, px, py, r.bestdist) >= r.bestdist) continue;
        d = cc.MinimumDistanceToSpline(o, px, py, true);
        break;
    }
    cc.distance = d;
    if (d < r.bestdist) {
      r.bestdist = d;
      r.best = i;
      r.linex = g.linenearx;
      r.liney = g.lineneary;
      r.splinex = g.splinenearx;
      r.spliney = g.splineneary;
      r.vertexx = g.vertexx;
      r.vertexy = g.vertexy;
      r.arc = g.arcresult;
      if (shiftpass) g.secondarcresult = g.arcresult;
    }
  }
  return r;
}

void TakeCopies(const PassResult& p) {
  GeometryResults& g = *Geo;
  g.nearlinex = p.linex;
  g.nearliney = p.liney;
  g.nearsplinex = p.splinex;
  g.nearspliney = p.spliney;
  g.nearvertexx = p.vertexx;
  g.nearvertexy = p.vertexy;
}

}  // namespace

double ComputeClass::NearestSearch(int32_t px, int32_t py, bool inmachineunits, int mode, int32_t excluded) {
  TRACE("ComputeClass::NearestSearch");
  TForm_Zentova* f = Form_Zentova;
  GeometryResults& g = *Geo;
  if (!inmachineunits) {
    px = Conv->PixToMach(px);
    py = Conv->PixToMach(py);
  }
  distance = 1000001.0;
  mindistance = kNothing;
  g.nearlinex = g.nearliney = kNoNearPoint;
  g.nearsplinex = g.nearspliney = kNoNearPoint;
  g.nearvertexx = g.nearvertexy = kNoNearPoint;

  Filters fl;
  if (mode != 2) {
    fl.skiprouted = f->routprof;
    fl.onlyselected = mode == 1 || (f->routprofsemiauto && f->winchk);
    fl.skipselected = f->mergedragging || f->copydragging || f->rotatedragging;
  }
  const int32_t n = std::clamp<int32_t>(f->objnum, 0, MaxObjects);
  // A point object wins when it is within about two pixels of the best.
  const double margin = f->pointpickmargin / f->zoom;

  const PassResult p = RunPass(*this, px, py, n, fl, excluded, -1, false);
  if (p.best >= 0) {
    TakeCopies(p);
    g.nearestarcresult = p.arc;
    mindistance = p.bestdist;
    f->nearobj = f->pickobj = p.best;
  }
  if (p.point >= 0 && std::fabs(mindistance - p.pointdist) < margin) {
    mindistance = p.pointdist;
    f->nearobj = f->pickobj = p.point;
  }

  // Shift held: pass over the nearest object and take the next one.
  if (f->shiftlatch) {
    distance = 1000001.0;
    const PassResult s = RunPass(*this, px, py, n, fl, excluded, f->nearobj, true);
    if (s.best >= 0) {
      TakeCopies(s);
      g.nearestarcresult = g.secondarcresult;
      mindistance = s.bestdist;
      f->nearobj = f->pickobj = s.best;
    }
    if (s.point >= 0 && std::fabs(mindistance - s.pointdist) < margin) {
      mindistance = s.pointdist;
      f->nearobj = f->pickobj = s.point;
    }
  }
  return mindistance;
}

double ComputeClass::MinimumDistanceConsideringAllObjects(int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceConsideringAllObjects");
  return NearestSearch(px, py, inmachineunits, 0, -1);
}

double ComputeClass::MinimumDistanceConsideringAllObjectsInWindow(int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceConsideringAllObjectsInWindow");
  return NearestSearch(px, py, inmachineunits, 1, -1);
}

double ComputeClass::MinimumDistanceConsideringAllObjectsInclRout(int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceConsideringAllObjectsInclRout");
  return NearestSearch(px, py, inmachineunits, 2, -1);
}
