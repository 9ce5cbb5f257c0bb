// The nearest-object searches that run on every mouse move.
//
// Each candidate is first given a cheap lower bound of its distance (its bounding box,
// or the circle of an arc); an object whose bound is not below the best distance so far
// cannot win, since a winner must be strictly nearer, and is not measured. Only the
// objects that could win are measured exactly, so the result is the same as measuring
// every object, at a fraction of the cost.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "model/NearestIndex.h"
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

// Allowance for the rounding of the exact distance routines against the bounds below:
// with int32 coordinates their errors stay far below a machine unit.
constexpr double kSlack = 16.0;

// The distance from v to the interval between a and b in either order, written without
// branches: over a random drawing every branch here would be a coin toss.
inline double Outside(double v, double a, double b) {
  const double w = std::fabs(v - 0.5 * (a + b)) - 0.5 * std::fabs(b - a);
  return 0.5 * (w + std::fabs(w));
}

// Squared distance from a point to a box.
inline double BoxDistance2(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = Outside(px, x0, x1);
  const double dy = Outside(py, y0, y1);
  return dx * dx + dy * dy;
}

// True when every point of the box (corners in either order) is at least limit away.
inline bool BoxBeyond(double px, double py, double x0, double y0, double x1, double y1, double limit) {
  return limit >= 0 && BoxDistance2(px, py, x0, y0, x1, y1) >= limit * limit;
}

using geom::Max;
using geom::Min;

// Each test below is true when the object's measured distance cannot come below best,
// so that it cannot become the nearest object.

bool LineCannotWin(const ObjectRecord& o, double px, double py, double best) {
  const double x1 = o.x1, y1 = o.y1, x2 = o.x2, y2 = o.y2;
  return BoxBeyond(px, py, x1, y1, x2, y2, best + kSlack);
}

// An arc measures to a point of its circle (its nearest point or an end) or to its
// centre: min(|dc - |r||, dc) is a lower bound.
bool ArcCannotWin(const ObjectRecord& o, double px, double py, double best) {
  const double dx = px - o.xc;
  const double dy = py - o.yc;
  const double dc2 = dx * dx + dy * dy;
  const double rr = std::fabs(static_cast<double>(o.r));
  const double limit = best + kSlack;
  if (!(limit >= 0) || !(dc2 >= limit * limit)) return false;  // the centre is near enough
  const double out = rr + limit;
  if (dc2 >= out * out) return true;  // outside the circle by limit or more
  const double in = rr - limit;
  return in >= 0 && dc2 <= in * in;   // inside it by limit or more
}

// What the bound of a parabola below needs beyond the cursor and the best distance: its
// box in its own frame, the rounding allowance of the curve's values, the farthest reach
// of the box from the frame origin and the frame's rotation. All of it follows from the
// record's coordinates and type alone. A rotated parabola's, dearest to work out, are
// kept per slot beside a copy of them and taken again only when they differ: the same
// numbers as working them out each time.
struct SplineBounds {
  int32_t key[10];  // x1 to type of the record the bounds are of
  double lo, hi, ymin, ymax;
  double spread;  // allowance for the rounding of the curve's values
  double reach;   // rotated: the box's farthest corner from the frame origin
  double c, s;    // rotated: the frame's cosine and sine
};
constexpr std::size_t KeyBytes = sizeof(SplineBounds::key);
static_assert(offsetof(ObjectRecord, type) + sizeof(int32_t) == KeyBytes && KeyBytes == 40,
              "the key is the record's first fields");

// One entry per object slot, made on the first search that meets a rotated parabola: zero pages
// until then (type 0 matches no parabola).
SplineBounds* splinebounds = nullptr;

// Fills b from the record (its key aside).
void WorkOutBounds(const ObjectRecord& o, SplineBounds& b) {
  const geom::Quadratic q = geom::ThroughStoredPointsForBounds(o);
  b.lo = Min(o.x1, o.x2);
  b.hi = Max(o.x1, o.x2);
  double ymin, ymax, err;
  geom::QuadraticRange(q, b.lo, b.hi, ymin, ymax, err);
  b.ymin = Min(Min(ymin, o.y1), o.y2) - err;
  b.ymax = Max(Max(ymax, o.y1), o.y2) + err;
  b.spread = 1e-9 * (std::fabs(b.ymin) + std::fabs(b.ymax));
  if (o.type == otRotatedParabola) {
    const double ex = Max(std::fabs(b.lo), std::fabs(b.hi));
    const double ey = Max(std::fabs(b.ymin), std::fabs(b.ymax));
    b.reach = std::sqrt(ex * ex + ey * ey);
    const geom::Frame frame(o);
    b.c = frame.c;
    b.s = frame.s;
  }
}

// The kept bounds of a rotated parabola in slot i, taken again if the record changed.
const SplineBounds& KeptBoundsOf(int32_t i, const ObjectRecord& o) {
  if (!splinebounds) {
    splinebounds = static_cast<SplineBounds*>(std::calloc(MaxObjects, sizeof(SplineBounds)));
    if (!splinebounds) throw std::bad_alloc();
  }
  SplineBounds& b = splinebounds[i];
  // Compared eight bytes at a time: this runs for most rotated parabolas of every search.
  uint64_t have[5], want[5];
  std::memcpy(have, b.key, KeyBytes);
  std::memcpy(want, &o, KeyBytes);
  if (((have[0] ^ want[0]) | (have[1] ^ want[1]) | (have[2] ^ want[2]) | (have[3] ^ want[3]) |
       (have[4] ^ want[4])) == 0)
    return b;
  std::memcpy(b.key, &o, KeyBytes);
  WorkOutBounds(o, b);
  return b;
}

// The parabola measurement gives a point of the curve over [x1, x2] or one of the two
// stored ends, in its own frame, truncated to an integer: bound it by their box.
bool SplineCannotWin(int32_t i, const ObjectRecord& o, double px, double py, double best) {
  // A plain parabola lies within its ends' x range: most are settled by that alone.
  if (o.type != otRotatedParabola) {
    if (Outside(px, o.x1, o.x2) * (1 - 1e-9) >= best + 1.0 + kSlack) return true;
  }
  // A plain parabola's bounds are cheap enough to work out each time.
  SplineBounds plain;
  if (o.type != otRotatedParabola) WorkOutBounds(o, plain);
  const SplineBounds& b = o.type != otRotatedParabola ? plain : KeptBoundsOf(i, o);
  // The curve's values may be far beyond the coordinates' range: their rounding counts.
  const double limit = best + 1.0 + kSlack + b.spread;
  if (o.type != otRotatedParabola) return BoxBeyond(px, py, b.lo, b.ymin, b.hi, b.ymax, limit);

  // Rotated: first without the frame, by the distance to the frame origin less the box's
  // farthest corner from it; then, if that does not settle it, in the frame.
  const double toorigin = limit + b.reach;
  const double dx = px - o.ti, dy = py - o.tf;
  if (dx * dx + dy * dy >= toorigin * toorigin) return true;
  geom::Frame frame;
  frame.c = b.c;
  frame.s = b.s;
  frame.ox = o.ti;
  frame.oy = o.tf;
  double fx, fy;
  frame.ToFrame(px, py, fx, fy);
  return BoxBeyond(fx, fy, b.lo, b.ymin, b.hi, b.ymax, limit);
}

// One pass of a search: every object is offered to Consider, in slot order by the plain
// scan or cell by cell through the grid. Equal distances go to the lower slot whatever the
// order the objects come in.
struct Pass {
  ComputeClass& cc;
  GeometryResults& g;
  int32_t px, py;
  const Filters& fl;
  int32_t skipa, skipb;
  bool shiftpass;
  PassResult r;
  // The best distances so far, kept apart from r so that they stay in registers.
  double best = kNothing, pointbest = kNothing;

  // The object's distance, leaving its near points in g.
  double Measure(const ObjectRecord& o) {
    switch (o.type) {
      case otPoint: return cc.MinimumDistanceToPoint(o, px, py, true);
      case otLine: return cc.MinimumDistanceToLine(o, px, py, true);
      case otArc: cc.MinimumDistanceToCircle(o, px, py, true); return g.arcresult.distance;
      default: return cc.MinimumDistanceToSpline(o, px, py, true);
    }
  }

  void TakeBest(int32_t i, double d) {
    best = r.bestdist = d;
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

  void Consider(int32_t i) {
    const ObjectRecord& o = objects[i];
    const int32_t type = o.type;
    if (type < otParabola || type > otPoint) return;
    if (i == skipa || i == skipb) return;
    if (fl.skiprouted && routed[i]) return;
    if (fl.onlyselected && !selected[i]) return;
    if (fl.skipselected && selected[i]) return;
    switch (type) {
      case otPoint: {
        // Measured only when it could be the nearest object or the nearest point.
        const double dx = px - static_cast<double>(o.x1), dy = py - static_cast<double>(o.y1);
        const double limit = std::max(best, pointbest) + kSlack;
        if (dx * dx + dy * dy >= limit * limit) return;
        break;
      }
      case otLine:
        if (LineCannotWin(o, px, py, best)) return;
        break;
      case otArc:
        if (ArcCannotWin(o, px, py, best)) return;
        break;
      default:  // parabola, rotated parabola
        if (SplineCannotWin(i, o, px, py, best)) return;
        break;
    }
    const double d = Measure(o);
    cc.distance = d;
    if (type == otPoint && (d < pointbest || (d == pointbest && i < r.point))) {
      pointbest = r.pointdist = d;
      r.point = i;
    }
    if (d < best || (d == best && i < r.best)) TakeBest(i, d);
  }
};

PassResult RunPass(ComputeClass& cc, int32_t px, int32_t py, int32_t n, const Filters& fl, int32_t skipa,
                   int32_t skipb, bool shiftpass) {
  Pass pass{cc, *Geo, px, py, fl, skipa, skipb, shiftpass, {}};
  for (int32_t i = 0; i < n; ++i) pass.Consider(i);
  return pass.r;
}

// The box of the points the search may measure on an object, widened past every allowance
// of the tests above, so that an object outside it by some distance is farther than that.
constexpr double kGridSlack = 64.0;
bool SearchedBox(int32_t i, const ObjectRecord& o, nearest::Box& box) {
  switch (o.type) {
    case otPoint: box = {double(o.x1), double(o.y1), double(o.x1), double(o.y1)}; break;
    case otLine: box = {Min(o.x1, o.x2), Min(o.y1, o.y2), Max(o.x1, o.x2), Max(o.y1, o.y2)}; break;
    case otArc: {
      const double r = std::fabs(static_cast<double>(o.r));
      box = {o.xc - r, o.yc - r, o.xc + r, o.yc + r};
      break;
    }
    case otParabola: {
      SplineBounds b;
      WorkOutBounds(o, b);
      const double more = 1.0 + b.spread;
      box = {b.lo - more, b.ymin - more, b.hi + more, b.ymax + more};
      break;
    }
    case otRotatedParabola: {
      const SplineBounds& b = KeptBoundsOf(i, o);
      const double reach = b.reach + 1.0 + b.spread;
      box = {o.ti - reach, o.tf - reach, o.ti + reach, o.tf + reach};
      break;
    }
    default: return false;
  }
  box.x0 -= kGridSlack;
  box.y0 -= kGridSlack;
  box.x1 += kGridSlack;
  box.y1 += kGridSlack;
  return true;
}

nearest::Grid grid;

// The pass through the grid: the same winners, distances and near points as the plain
// scan. A point object is looked for out to pointreach past the best, as far as it could
// still win by the point margin. What the measurements leave in g besides the winner's
// copies is of the last object measured, which differs from the plain scan's: nothing
// reads it after a search.
PassResult GridPass(ComputeClass& cc, int32_t px, int32_t py, int32_t n, const Filters& fl, int32_t skipa,
                    int32_t skipb, bool shiftpass, double pointreach) {
  Pass pass{cc, *Geo, px, py, fl, skipa, skipb, shiftpass, {}};
  grid.NewSearch();
  const auto offer = [&](int32_t i) {
    if (i < n && !grid.Met(i)) pass.Consider(i);
  };
  for (const int32_t i : grid.Loose()) offer(i);
  for (const int32_t i : grid.Wide()) offer(i);
  grid.WalkCells(px, py, [&] { return pass.best + pointreach + kSlack; }, offer);
  return pass.r;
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
  ZentovaMainState* f = MainState;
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

  // A large drawing is searched through the grid while the grid follows the records.
  const bool gridded = n >= nearest::gridfrom && grid.Follow(objects, n, SearchedBox);
  const double pointreach = margin > 0 ? margin : 0.0;
  const auto pass = [&](int32_t skipb, bool shiftpass) {
    return gridded ? GridPass(*this, px, py, n, fl, excluded, skipb, shiftpass, pointreach)
                   : RunPass(*this, px, py, n, fl, excluded, skipb, shiftpass);
  };

  const PassResult p = pass(-1, false);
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
    const PassResult s = pass(f->nearobj, true);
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

void nearest::FollowNewDrawing() {
  TRACE("nearest::FollowNewDrawing");
  const int32_t n = std::clamp<int32_t>(MainState->objnum, 0, MaxObjects);
  if (n >= gridfrom) grid.Remake(objects, n, SearchedBox);
}

void ComputeClass::ForgetKeptNearestBounds() {
  std::free(splinebounds);
  splinebounds = nullptr;
  grid.Forget();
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
