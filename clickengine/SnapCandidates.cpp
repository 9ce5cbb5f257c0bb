// The snap candidates of the object under the cursor and the rule that chooses among
// them, shared by the snapped drawing steps and the wizard tools' click point; the
// tangent points from a chain's start to an arc or a parabola.
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace clk {

// Applies one candidate to the running choice. A candidate that is switched off leaves the choice
// untouched. First takes an enabled candidate whatever its distance, while Next needs a strictly
// smaller one.
void SnapCandidateRule(SnapChoice& s, bool first, bool on, int32_t px, int32_t py, double dist) {
  TRACE("clk::SnapCandidateRule");
  // On a tie the earlier candidate stays: with an end already chosen at distance 5, a midpoint
  // also at 5 is refused. The negated comparison also turns away a NaN distance.
  if (!on || (!first && !(dist < s.best))) return;
  s.chosen = true;
  s.best = dist;
  s.x = px, s.y = py;
}

void SnapChoice::First(bool on, int32_t px, int32_t py, double dist) { SnapCandidateRule(*this, true, on, px, py, dist); }

void SnapChoice::Next(bool on, int32_t px, int32_t py, double dist) { SnapCandidateRule(*this, false, on, px, py, dist); }

namespace {

constexpr double Eps = 1e-6;
// Stands in as the y of a tangent point that does not exist, so that a real one beside it is
// nearer to the cursor.
constexpr double NoPoint = 1000000000.0;

double Dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Gives nullptr when nearobj is no valid index into objects, which callers have to test before
// reading the record.
const ObjectRecord* NearObject(TForm_Zentova& f) {
  const int32_t i = f.nearobj;
  if (i < 0 || i >= MaxObjects) return nullptr;
  return &objects[i];
}

// The intersection candidate: the crossing of nearobj with the next nearest object.
void IntersectionCandidate(TForm_Zentova& f, SnapChoice& s, double kx, double ky) {
  TRACE("clk::IntersectionCandidate");
  // The search has to run before the next line, which reads the crossing it leaves in Geo. It runs
  // even with snapintersection off; the rule then drops the result.
  const double d = Compute->FindIntersectionConsideringAllObjects(kx, ky);
  s.Next(f.snapintersection, Geo->intersectx1, Geo->intersecty1, d);
}

// A point placed exactly and rounded, with its distance from (kx, ky).
struct Placed {
  // The exact pair is for measuring the distance, and the rounded pair below is what a choice
  // hands on.
  double x, y;
  int32_t ix, iy;
};
Placed Place(const ObjectRecord& o, double x, double y) {
  Placed p{x, y, 0, 0};
  // Only a rotated parabola keeps its points in its own frame, so only its points are turned into
  // drawing coordinates before rounding.
  if (o.type == otRotatedParabola) PlaceFramePoint(o, x, y, p.x, p.y);
  p.ix = RoundHalfAway(p.x);
  p.iy = RoundHalfAway(p.y);
  return p;
}

// The start of the segment the chain would draw next.
void ChainStart(TForm_Zentova& f, double& u, double& v) {
  TRACE("clk::ChainStart");
  // On the first segment the start is the x1, y1 that the first click stored in the record at
  // objnum. Later segments begin at the end of the record before it; the objnum test keeps that
  // index from becoming -1.
  if (f.chaincount <= 1 || f.objnum < 1) {
    u = objects[f.objnum].x1, v = objects[f.objnum].y1;
  } else {
    u = objects[f.objnum - 1].x2, v = objects[f.objnum - 1].y2;
  }
}

// Angle of (dx, dy) in 1/3600 degree within -648000 to 648000 (half a turn either way).
double AngleUnits(double dx, double dy) {
  double a;
  // Near-vertical and near-horizontal directions are settled first, which keeps the division in
  // the general case away from zero. A zero vector ends up here too and gives -90 degrees.
  if (std::fabs(dx) < Eps) {
    a = dy > 0 ? 90.0 : -90.0;
  } else if (std::fabs(dy) < Eps) {
    a = dx > 0 ? 0.0 : 180.0;
  } else {
    // The arctangent of the absolute values gives an angle from 0 to 90 degrees, and the signs
    // then place it in its quadrant. For (-1, 1) t is 45 and a becomes 135, which is returned as
    // 486000.
    const double t = std::atan(std::fabs(dy) / std::fabs(dx)) * ProgramDegPerRad;
    if (dx > 0 && dy > 0) a = t;
    else if (dx < 0 && dy > 0) a = 180.0 - t;
    else if (dx < 0 && dy < 0) a = t - 180.0;
    else a = -t;
  }
  a *= 3600.0;
  while (a > FullCircle / 2) a -= FullCircle;
  while (a < -FullCircle / 2) a += FullCircle;
  return a;
}

bool OnArc(const ObjectRecord& o, double x, double y) {
  const double ang = AngleUnits(x - o.xc, y - o.yc);
  // The start angle is folded into the same half-turn range that AngleUnits returns, so the two
  // can be subtracted.
  double ti = o.ti;
  while (ti > FullCircle / 2) ti -= FullCircle;
  while (ti < -FullCircle / 2) ti += FullCircle;
  double off = ang - ti;
  // A negative angle seen from a non-negative start is carried over the half turn. With ti 486000
  // and a point at -486000, off goes from -972000 to 324000.
  if (ti >= 0 && ang < 0) off += FullCircle;
  // The sweep is taken from the stored angles, not from the folded start.
  return off >= 0 && off <= static_cast<double>(o.tf) - o.ti;
}

// The tangent point on an arc from the chain's start; false when there is none.
bool ArcTangent(TForm_Zentova& f, const ObjectRecord& o, double kx, double ky, int32_t& tx, int32_t& ty) {
  TRACE("clk::ArcTangent");
  double u, v;
  ChainStart(f, u, v);
  const double xc = o.xc, yc = o.yc, R = o.r;
  // The line below divides by yc - v, so a start level with the centre yields no point. A start on
  // or inside the circle is refused as well.
  if (std::fabs(yc - v) <= Eps || Dist(u, v, xc, yc) <= R) return false;
  // y = m * x + q is the line through both touching points; put into the circle's equation it
  // gives a quadratic in x. For start (100, 200), centre (100, 100) and R 60, m is 0, q is 136 and
  // the roots are 148 and 52.
  const double m = -(xc - u) / (yc - v);
  const double q = (yc * yc + xc * xc - R * R - v * yc - xc * u) / (yc - v);
  const double A = m * m + 1.0;
  const double B = 2.0 * m * (q - yc) - 2.0 * xc;
  const double Cq = xc * xc + (q - yc) * (q - yc) - R * R;
  const double D = B * B - 4.0 * A * Cq;
  if (D <= Eps || std::fabs(A) <= Eps) return false;
  const double roots[2] = {(-B + std::sqrt(D)) / (2.0 * A), (-B - std::sqrt(D)) / (2.0 * A)};
  if (roots[0] < 0 && roots[1] < 0) return false;
  // A root that fails keeps these values, so its distance is huge and the other root wins the
  // comparison at the end.
  double px[2] = {0, 0}, py[2] = {NoPoint, NoPoint};
  int failed = 0;
  for (int k = 0; k < 2; ++k) {
    const double xi = roots[k];
    bool ok = xi >= 0;
    double yi = 0;
    if (ok) {
      const double h = R * R - (xi - xc) * (xi - xc);
      ok = h > Eps;
      if (ok) {
        yi = yc + std::sqrt(h);
        // Both differences are divisors of the slopes below, so neither may be near zero.
        ok = std::fabs(yi - yc) > Eps && std::fabs(u - xi) > Eps;
        if (ok) {
          const double circleslope = -(xi - xc) / (yi - yc);
          const double lineslope = (v - yi) / (u - xi);
          // The circle has two points at xi, and the upper one was tried first. If the circle's
          // slope there differs from that of the line to the start, the touching point is the
          // lower one.
          if (std::fabs(circleslope - lineslope) > Eps) yi = yc - std::sqrt(h);
          ok = OnArc(o, xi, yi);
        }
      }
    }
    if (ok) {
      px[k] = xi, py[k] = yi;
    } else {
      ++failed;
    }
  }
  if (failed == 2) return false;
  // The touching point nearer to the cursor is taken, the second root on a tie. At least one root
  // is real here, because two failures have already returned.
  const int k = Dist(px[1], py[1], kx, ky) <= Dist(px[0], py[0], kx, ky) ? 1 : 0;
  tx = RoundHalfAway(px[k]);
  ty = RoundHalfAway(py[k]);
  f.tangentx = tx, f.tangenty = ty;
  return true;
}

// The tangent point on a parabola from the chain's start, computed in its own frame.
bool ParabolaTangent(TForm_Zentova& f, const ObjectRecord& o, double kx, double ky, int32_t& tx, int32_t& ty) {
  TRACE("clk::ParabolaTangent");
  double u, v;
  ChainStart(f, u, v);
  double cu = kx, cv = ky;
  const bool rotated = o.type == otRotatedParabola;
  if (rotated) {
    const double t = o.r / 3600.0 * ProgramPi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    // Moves a point to the origin held in ti and tf and turns it back by the angle in r. The
    // inputs are passed by value, so u and v can be input and output of the same call.
    auto toframe = [&](double px, double py, double& fx, double& fy) {
      fx = c * (px - o.ti) + s * (py - o.tf);
      fy = -s * (px - o.ti) + c * (py - o.tf);
    };
    toframe(u, v, u, v);
    toframe(kx, ky, cu, cv);
  }
  const double a = o.a, b = o.b, c = o.c;
  if (std::fabs(a) <= 1e-12) return false;
  // A tangent touching at x = w passes through the start when a*w*w - 2*a*u*w + (v - b*u - c) = 0.
  // For y = x*x and start (0, -4) this gives D = 16 and the touching points x = 2 and x = -2.
  const double B = -2.0 * a * u;
  const double D = B * B - 4.0 * a * (v - b * u - c);
  if (D <= Eps) return false;
  const double roots[2] = {(-B + std::sqrt(D)) / (2.0 * a), (-B - std::sqrt(D)) / (2.0 * a)};
  auto between = [](double w, double p, double q) { return (w >= p && w <= q) || (w >= q && w <= p); };
  double py[2];
  for (int k = 0; k < 2; ++k) {
    const double xr = RoundHalfAway(roots[k]);
    // The root is rounded before it is compared with the stored ends, so 100.4 still counts for an
    // end at 100. The test holds whichever end has the larger x.
    const bool counts = between(xr, o.x1, o.xc) || between(xr, o.xc, o.x2);
    py[k] = counts ? a * roots[k] * roots[k] + b * roots[k] + c : NoPoint;
  }
  // The cursor was turned into the same frame as the roots, and a rotation keeps distances, so the
  // comparison holds for rotated parabolas too.
  const int k = Dist(roots[1], py[1], cu, cv) <= Dist(roots[0], py[0], cu, cv) ? 1 : 0;
  double wx = roots[k], wy = py[k];
  if (rotated) PlaceFramePoint(o, roots[k], py[k], wx, wy);
  tx = RoundHalfAway(wx);
  ty = RoundHalfAway(wy);
  f.parabolatangentx = tx, f.parabolatangenty = ty;
  return true;
}

// The candidates of nearobj in table order; with second the tangent candidates of a
// second line point.
SnapChoice Candidates(TForm_Zentova& f, double kx, double ky, bool second) {
  TRACE("clk::Candidates");
  SnapChoice s;
  const ObjectRecord* op = NearObject(f);
  // Without a usable object the choice goes back with nothing chosen, which callers must test.
  if (!op || op->type <= 0) return s;
  const ObjectRecord o = *op;
  // The near points of the last move, read before the intersection search runs.
  const int32_t nlx = Geo->nearlinex, nly = Geo->nearliney;
  const int32_t ncx = Geo->nearestarcresult.nearx, ncy = Geo->nearestarcresult.neary;
  const int32_t npx = Geo->nearsplinex, npy = Geo->nearspliney;
  const int32_t nvx = Geo->nearvertexx, nvy = Geo->nearvertexy;
  auto d = [&](double x, double y) { return Dist(x, y, kx, ky); };
  switch (o.type) {
    case otPoint:
      if (f.snappoint || f.snapnearest) s.First(true, o.x1, o.y1, d(o.x1, o.y1));
      break;
    case otLine: {
      // The cast makes the sum a double, so two large coordinates cannot overflow int32_t.
      const double mx = (static_cast<double>(o.x1) + o.x2) / 2.0, my = (static_cast<double>(o.y1) + o.y2) / 2.0;
      // The order of these calls settles ties: an end at the same distance as the nearest point is
      // kept because it is offered earlier.
      s.First(f.snapendpoint, o.x1, o.y1, d(o.x1, o.y1));
      s.Next(f.snapmidpoint, RoundHalfAway(mx), RoundHalfAway(my), d(mx, my));
      s.Next(f.snapendpoint, o.x2, o.y2, d(o.x2, o.y2));
      s.Next(f.snapnearest, nlx, nly, d(nlx, nly));
      IntersectionCandidate(f, s, kx, ky);
      break;
    }
    case otArc: {
      s.First(f.snapendpoint, o.x1, o.y1, d(o.x1, o.y1));
      s.Next(f.snapcenter, o.xc, o.yc, d(o.xc, o.yc));
      s.Next(f.snapendpoint, o.x2, o.y2, d(o.x2, o.y2));
      s.Next(f.snapnearest, ncx, ncy, d(ncx, ncy));
      int32_t tx, ty;
      // tx and ty are set only when ArcTangent returns true, so the call must stay last in the
      // condition.
      if (second && f.snaptangent && ArcTangent(f, o, kx, ky, tx, ty)) s.Next(true, tx, ty, d(tx, ty));
      IntersectionCandidate(f, s, kx, ky);
      break;
    }
    default: {
      const Placed p1 = Place(o, o.x1, o.y1), p2 = Place(o, o.x2, o.y2), pm = Place(o, o.xc, o.yc);
      s.First(f.snapendpoint, p1.ix, p1.iy, d(p1.x, p1.y));
      s.Next(f.snapendpoint, p2.ix, p2.iy, d(p2.x, p2.y));
      s.Next(f.snapnearest, npx, npy, d(npx, npy));
      s.Next(f.snapvertex, nvx, nvy, d(nvx, nvy));
      int32_t tx, ty;
      if (second && f.snaptangent && (o.type == otParabola || o.type == otRotatedParabola) &&
          ParabolaTangent(f, o, kx, ky, tx, ty))
        s.Next(true, tx, ty, d(tx, ty));
      s.Next(f.snapmidpoint, pm.ix, pm.iy, d(pm.x, pm.y));
      IntersectionCandidate(f, s, kx, ky);
      break;
    }
  }
  return s;
}

}  // namespace

// A first point has no chain start to draw a tangent from, so tangent candidates are left out.
SnapChoice FirstPointCandidates(TForm_Zentova& f, double kx, double ky) { return Candidates(f, kx, ky, false); }

SnapChoice SecondPointCandidates(TForm_Zentova& f, double kx, double ky) { return Candidates(f, kx, ky, true); }

void WizardClickPoint(const ClickEvent& e, int32_t& sx, int32_t& sy) {
  TRACE("clk::WizardClickPoint");
  TForm_Zentova& f = e.f;
  if (f.snapgrid && f.snapon) {
    // The event is const here, so SnappedClickMachine works on a copy; its f still refers to the
    // same form.
    ClickEvent g = e;
    SnappedClickMachine(g, sx, sy);
    return;
  }
  if (f.snapon) {
    double kx, ky;
    ClickMachineExact(f, e.X, e.Y, kx, ky);
    // When no candidate is chosen, control falls through to the plain conversion of the click
    // below, so sx and sy are set on every path that returns.
    const SnapChoice s = FirstPointCandidates(f, kx, ky);
    if (s.chosen) {
      sx = s.x, sy = s.y;
      return;
    }
  }
  double vx, vy;
  ClickToView(f, e.X, e.Y, vx, vy);
  ViewToMachine(vx, vy, sx, sy);
}

}  // namespace clk
