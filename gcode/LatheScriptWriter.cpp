#include "gcode/LatheScriptWriter.h"

#include <algorithm>
#include <cmath>

#include "core/Zentova1.h"
#include "gcode/ParabolaSteps.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using routsteps::RoutPoint;

namespace {

// How near the ends of a rapid (machine units) the outline may be met without the rapid
// counting as running through the part: a rapid to the contact point of a cycle ends on
// the part.
constexpr double kEndTolerance = 2.0;

// The fractions along the straight move from a to b (its length len) at which it meets
// outline object o away from its ends; a stretch along a line of the outline counts once,
// at its middle.
void Meetings(RoutPoint a, RoutPoint b, const ObjectRecord& o, std::vector<double>& ts) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  if (o.type == otArc) {
    const double fx = double(a.x) - o.xc, fy = double(a.y) - o.yc;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - double(o.r) * o.r;
    const double disc = B * B - 4 * A * C;
    if (A <= 0 || disc < 0) return;
    for (const double sign : {-1.0, 1.0}) {
      const double t = (-B + sign * std::sqrt(disc)) / (2 * A);
      if (t > 0 && t < 1 && Compute->PointWithinArcAngularRange(o, a.x + t * dx, a.y + t * dy)) ts.push_back(t);
    }
    return;
  }
  const double ex = double(o.x2) - o.x1, ey = double(o.y2) - o.y1;
  const double wx = double(o.x1) - a.x, wy = double(o.y1) - a.y;
  const double den = dx * ey - dy * ex;
  const double len2 = dx * dx + dy * dy;
  if (std::fabs(den) < 1e-9 * std::max(1.0, len2)) {
    // Parallel: along the line only when on it, over the part of the move it spans.
    if (len2 <= 0 || std::fabs(wx * dy - wy * dx) / std::sqrt(len2) > kEndTolerance) return;
    const double u1 = (wx * dx + wy * dy) / len2, u2 = ((double(o.x2) - a.x) * dx + (double(o.y2) - a.y) * dy) / len2;
    const double lo = std::max(0.0, std::min(u1, u2)), hi = std::min(1.0, std::max(u1, u2));
    if (lo < hi) ts.push_back((lo + hi) / 2);
    return;
  }
  const double t = (wx * ey - wy * ex) / den, u = (wx * dy - wy * dx) / den;
  if (t > 0 && t < 1 && u >= 0 && u <= 1) ts.push_back(t);
}

// True when the straight rapid from a to b meets the part's outline anywhere but at its
// own ends.
bool Crosses(const LathePart& part, RoutPoint a, RoutPoint b) {
  const double len = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  if (len <= 2 * kEndTolerance) return false;
  std::vector<double> ts;
  for (const ObjectRecord& o : part.outline) Meetings(a, b, o, ts);
  for (const double t : ts)
    if (t * len > kEndTolerance && (1 - t) * len > kEndTolerance) return true;
  return false;
}

// The rapid from a to b as the positioning move it is: out to the clearance diameter,
// along Z and in, when it would run through the part or moves along both axes; the
// legs written here, the move to b itself left to the caller. A move along X alone (out
// of a groove, in to a contact point) stays as it is, and so does one from where the tool
// cannot go straight out (in a drilled hole, under a shoulder): the way out would run
// through the part.
void GoRound(const LathePart& part, RoutPoint a, RoutPoint b, OutText& out) {
  if (part.outline.empty() || a.x == b.x) return;
  if (a.y == b.y && !Crosses(part, a, b)) return;
  const int32_t clear = std::max({part.clearance, a.y, b.y});
  const RoutPoint out1{a.x, clear}, out2{b.x, clear};
  if (Crosses(part, a, out1)) return;
  if (out1 != a) routscript::RoutScriptMove(out, out1.x, out1.y);
  if (out2 != out1 && out2 != b) routscript::RoutScriptMove(out, out2.x, out2.y);
}

// How far the tool may stand nearer the part than an arc's stored start when the arc
// starts (machine units), measured from the arc's centre. The controller turns the arc
// at the radius from where it starts; further in, the tool first goes to the stored
// start, which lies nearer the drawn circle at that angle than the stored circle can
// (its centre and radius are rounded too).
constexpr double kNearStart = 0.5;

// How much nearer the part than the stored start of arc e the point (x, y) lies, from
// the arc's centre: the part lies towards the axis, inside the circle of an arc bulging
// away from the axis, outside the circle of one curving towards it.
double NearerThanStart(const ObjectRecord& e, RoutPoint start, double x, double y) {
  const bool convex = std::sin((double(e.ti) + e.tf) / 2 * ProgramPi / 180.0 / 3600.0) > 0;
  const double off = std::hypot(x - e.xc, y - e.yc) - std::hypot(double(start.x) - e.xc, double(start.y) - e.yc);
  return convex ? -off : off;
}

enum class DepthClass { Cutting, Rapid, KeepOut };

DepthClass ClassOf(double depth) {
  TRACE("ClassOf");
  if (depth > 1e-6) return DepthClass::Cutting;
  if (depth > -999999) return DepthClass::Rapid;
  return DepthClass::KeepOut;
}

}  // namespace

LathePart LathePartOfDrawing(const ZentovaMainState& f, double clearancecm) {
  TRACE("LathePartOfDrawing");
  LathePart part;
  const int32_t n = std::clamp<int32_t>(f.objnum, 0, MaxObjects);
  double far = -1e300;
  auto line = [&](double x1, double y1, double x2, double y2) {
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = RoundHalfAway(x1), r.y1 = RoundHalfAway(y1), r.x2 = RoundHalfAway(x2), r.y2 = RoundHalfAway(y2);
    part.outline.push_back(r);
    far = std::max({far, double(r.y1), double(r.y2)});
  };
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    // The toolpath's own objects (elements and cycles) are not the part; keep-out ones are.
    if (routed[i] && o.depth > -1.0) continue;
    switch (o.type) {
      case otLine: line(o.x1, o.y1, o.x2, o.y2); break;
      case otArc: {
        part.outline.push_back(o);
        far = std::max({far, double(o.y1), double(o.y2)});
        if (Compute->PointWithinArcAngularRange(o, o.xc, double(o.yc) + o.r)) far = std::max(far, double(o.yc) + o.r);
        break;
      }
      case otParabola:
      case otRotatedParabola: {
        // Its chords, as the program cuts a parabola.
        const int32_t p[6] = {o.x1, o.y1, o.xc, o.yc, o.x2, o.y2};
        const ParabolaSteps steps(p, 1, false, 0);
        const bool rotated = o.type == otRotatedParabola;
        auto place = [&](double x, double y, double& px, double& py) {
          if (!rotated) {
            px = x, py = y;
            return;
          }
          const RoutPoint q = routsteps::RotatedPoint(o, RoundHalfAway(x), RoundHalfAway(y));
          px = q.x, py = q.y;
        };
        double qx, qy;
        place(steps.StartX(), steps.StartY(), qx, qy);
        steps.ForEach([&](double x, double y) {
          double px, py;
          place(x, y, px, py);
          line(qx, qy, px, py);
          qx = px, qy = py;
        });
        break;
      }
      default: break;
    }
  }
  if (!part.outline.empty())
    part.clearance = RoundHalfAway(std::min(far + std::max(clearancecm, 0.0) * Conv->machineunitspercm, 2.0e9));
  return part;
}

void WriteLatheScript(const ObjectRecord* elements, int32_t count, const int32_t* continuity, double hold,
                      const LathePart& part, OutText& out) {
  TRACE("WriteLatheScript");
  // Where the tool stands after the last record written; none before the first.
  bool haveprevious = false;
  RoutPoint previousend;
  // Where the controller puts the tool (machine units), always a whole unit. An absolute
  // move lands on its point; an arc, written as its start around its centre, its radius
  // and its end angle, ends on its circle's whole unit at that angle, a unit or so off the
  // arc's stored end. The moves written relative after it start from there and aim at
  // their stored ends, so such differences never add up along a chain of arcs, and the
  // next arc's centre offset is its stored centre exactly.
  int64_t atx = 0, aty = 0;
  auto landed = [&](RoutPoint p) { atx = p.x, aty = p.y; };
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& e = elements[i];
    const RoutPoint S = routsteps::StartPoint(e);
    const int32_t tap = e.tap;
    if (!haveprevious) {
      routscript::MoveWithTap(out, S.x, S.y, tap);
      landed(S);
      previousend = S;
      haveprevious = true;
    } else {
      switch (routsteps::LinkBetween(previousend, S, hold)) {
        case routsteps::Link::Continue: break;
        case routsteps::Link::NewChain: {
          // A dwell point right at the start of the approached element hands its tap
          // value to the move; the element keeps its own (a threading line its angle).
          int32_t movetap = tap;
          if (i + 1 < count) {
            const ObjectRecord& n = elements[i + 1];
            if (n.type == otPoint && n.x1 == S.x && n.y1 == S.y && n.tap > 0) movetap = n.tap;
          }
          // The way round starts where the tool stands, which after an arc is its end on
          // its circle, a unit or so off its stored end: a retract rises straight from
          // there instead of first rising from the stored end, a unit along the axis.
          GoRound(part, RoutPoint{static_cast<int32_t>(atx), static_cast<int32_t>(aty)}, S, out);
          routscript::MoveWithTap(out, S.x, S.y, movetap);
          landed(S);
          break;
        }
        case routsteps::Link::Connector: {
          const int32_t dx = RoundHalfAway(double(S.x - atx)), dy = RoundHalfAway(double(S.y - aty));
          out.Printf("%d %d r 0 0\n", dx, dy);
          atx += dx, aty += dy;
          break;
        }
      }
      previousend = S;
    }
    const DepthClass dc = ClassOf(e.depth);
    if (dc == DepthClass::KeepOut) continue;
    const int32_t cont = continuity[i];
    const bool cutting = dc == DepthClass::Cutting;
    // An element passed rapidly: a rapid from its start to its end.
    auto rapid = [&](RoutPoint end) {
      GoRound(part, S, end, out);
      routscript::RoutScriptMove(out, end.x, end.y);
      landed(end);
    };
    switch (e.type) {
      case otPoint:
        if (!cutting) {
          routscript::MoveWithTap(out, e.x2, e.y2, e.tap);
          landed({e.x2, e.y2});
        }
        break;
      case otLine:
        if (cutting) {
          const int32_t dx = RoundHalfAway(double(e.x2 - atx)), dy = RoundHalfAway(double(e.y2 - aty));
          out.Printf("%d %d r %d 0 %d\n", dx, dy, cont, tap);
          atx += dx, aty += dy;
        } else {
          rapid(routsteps::EndPoint(e));
        }
        break;
      case otArc:
        if (cutting) {
          // Where the tool stands nearer the part than the arc's stored start (an arc
          // after another at an angle ends a unit or so off the join), it first goes to
          // that start, so that the controller never turns the arc inside it.
          if (NearerThanStart(e, S, double(atx), double(aty)) > kNearStart) {
            const int32_t dx = RoundHalfAway(double(S.x - atx)), dy = RoundHalfAway(double(S.y - aty));
            out.Printf("%d %d r 0 0\n", dx, dy);
            atx += dx, aty += dy;
          }
          const int32_t sx = RoundHalfAway(double(atx - e.xc)), sy = RoundHalfAway(double(aty - e.yc));
          out.Printf("%d %d c %d %d %d %d 0\n", sx, sy, e.r, e.ti, e.tf, cont);
          const RoutPoint q = routsteps::ArcEndFromCentre(e.r, e.tf);
          atx = int64_t(e.xc) + q.x, aty = int64_t(e.yc) + q.y;
        } else {
          rapid(routsteps::EndPoint(e));
        }
        break;
      case otParabola:
        if (cutting) {
          out.Printf("%d %d p %d %d %d %d %d 0\n", e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, cont);
          atx += int64_t(e.x2) - e.x1, aty += int64_t(e.y2) - e.y1;
        } else {
          rapid(routsteps::EndPoint(e));
        }
        break;
      case otRotatedParabola:
        if (cutting) {
          out.Printf("%d %d q %d %d %d %d %d %d 0\n", e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, e.r, cont);
          const RoutPoint d = routsteps::Displacement(e);
          atx += d.x, aty += d.y;
        } else {
          rapid(routsteps::EndPoint(e));
        }
        break;
      default: continue;
    }
    previousend = routsteps::EndPoint(e);
  }
}
