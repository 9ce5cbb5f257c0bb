// The joins of an offset chain: the previous offset segment and the new one are
// extended or trimmed at the ends that their sources share, so that they meet.
#include "model/Angles.h"
#include "toolpath/Toolpath.h"
#include "toolpath/OffsetJoins.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/CircleCrossings.h"
#include "model/ClearanceGuard.h"
#include "model/Compute.h"
#include "model/EndsMeet.h"
#include "model/GeoResults.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {
namespace {

// The angular window an arc may take at a join: its angles widened at the moving end
// by one tool diameter of arc length (never past a whole turn).
struct ArcWindow {
  double ti;
  double tf;
};

ArcWindow WidenedWindow(const ZentovaMainState& s, const ObjectRecord& arc, int movingend, double radius) {
  ArcWindow w{static_cast<double>(arc.ti), static_cast<double>(arc.tf)};
  const double gap = FullCircle - (w.tf - w.ti);
  double ext = radius > 0 ? ToolDiameterUnits(s) / radius * ProgramDegPerRad * 3600.0 : gap;
  ext = std::min(ext, gap);
  if (movingend == 0) {
    w.ti -= ext;
    if (w.ti < -FullCircle) {
      w.ti += FullCircle;
      if (w.ti > w.tf) w.tf += FullCircle;
    }
  } else {
    w.tf += ext;
    if (w.tf > FullCircle) {
      w.tf -= FullCircle;
      if (w.tf < w.ti) w.ti -= FullCircle;
    }
  }
  return w;
}

// A line lengthened by ten tool diameters at its moving end.
ObjectRecord ExtendedLine(const ZentovaMainState& s, const ObjectRecord& line, int movingend) {
  ObjectRecord e = line;
  const double th = Radians(DirectionDegrees(line.x2 - line.x1, line.y2 - line.y1));
  const double len = 10.0 * ToolDiameterUnits(s);
  if (movingend == 0) {
    e.x1 = RoundHalfAway(line.x1 - len * std::cos(th));
    e.y1 = RoundHalfAway(line.y1 - len * std::sin(th));
  } else {
    e.x2 = RoundHalfAway(line.x2 + len * std::cos(th));
    e.y2 = RoundHalfAway(line.y2 + len * std::sin(th));
  }
  return e;
}

// The arc's whole circle, as the intersections take it.
ObjectRecord WholeCircleOf(const ObjectRecord& arc) {
  ObjectRecord c = arc;
  c.ti = 0;
  c.tf = FullCircle;
  c.x1 = c.x2 = arc.xc + arc.r;
  c.y1 = c.y2 = arc.yc;
  return c;
}

// The marched intersection of two circles can pass a crossing by (one on the first
// circle's upright tangent, or the second of two crossings within one dip of the gap).
// Where it misses a crossing that the exact solution finds, the join takes the exact
// crossing nearest the sources' corner (cx, cy). A marched point that lies more than a
// unit off either circle (seen up to 5 units where the circles cross at a shallow
// angle) takes the exact crossing it stands for; elsewhere the marched point stays.
// Circles that do not cross (two that pass each other a few units apart, within the
// march's dip level) have no crossing to join at: a marched point off either of them by
// more than the controller's rounding takes (two units) is none, and the offsets are
// joined as if they did not meet. Taken, it left an arc with an end off its circle, which
// the trim then cut as its chord, far from the arc it was to be cut beside.
void ExactCrossingWhereMissed(const ObjectRecord& first, const ObjectRecord& second, double cx, double cy,
                              bool& found, int32_t& px, int32_t& py) {
  // A crossing counts as marched when a reported point lies within the march's dip level.
  constexpr double kMarched = 10.0;
  geom::Crossing exact[2];
  const int n = geom::CircleCrossings(first.xc, first.yc, first.r, second.xc, second.yc, second.r, exact);
  auto near = [&](int32_t x, int32_t y, const geom::Crossing& c) { return std::hypot(x - c.x, y - c.y) <= kMarched; };
  auto off = [&](const ObjectRecord& o) { return std::fabs(std::hypot(px - double(o.xc), py - double(o.yc)) - o.r); };
  if (n == 0) {
    constexpr double kOnCircle = 2.0;
    if (found && (off(first) > kOnCircle || off(second) > kOnCircle)) found = false;
    return;
  }
  bool missed = false;
  for (int k = 0; k < n && !missed; ++k) {
    if (found && near(px, py, exact[k])) continue;
    const bool marched = Compute->FindIntersectionArcArc(first, second, exact[k].x, exact[k].y) < 1.0 &&
                         near(Geo->intersectx1, Geo->intersecty1, exact[k]);
    missed = !marched;
  }
  if (!missed) {
    if (!found || (off(first) <= 1.0 && off(second) <= 1.0)) return;
    for (int k = 0; k < n; ++k) {
      if (!near(px, py, exact[k])) continue;
      px = RoundHalfAway(exact[k].x);
      py = RoundHalfAway(exact[k].y);
      return;
    }
    return;
  }
  const geom::Crossing& c =
      n == 2 && std::hypot(exact[1].x - cx, exact[1].y - cy) < std::hypot(exact[0].x - cx, exact[0].y - cy) ? exact[1]
                                                                                                            : exact[0];
  found = true;
  px = RoundHalfAway(c.x);
  py = RoundHalfAway(c.y);
}

// The line/circle intersection lets a line that passes the circle by a hair meet it, at
// points beside where the line comes nearest, which lie off the circle by up to several
// units. Where the join's point lies more than a unit off the circle and the line does
// pass it, the join takes the point of the line nearest the centre instead: as near to
// the circle as the line comes.
void NearestWhereMissed(const ObjectRecord& line, const ObjectRecord& circle, int32_t& px, int32_t& py) {
  if (std::fabs(std::hypot(px - static_cast<double>(circle.xc), py - static_cast<double>(circle.yc)) - circle.r) <= 1.0)
    return;
  const double dx = static_cast<double>(line.x2) - line.x1, dy = static_cast<double>(line.y2) - line.y1;
  const double l2 = dx * dx + dy * dy;
  if (!(l2 > 0)) return;
  const double s = ((circle.xc - static_cast<double>(line.x1)) * dx + (circle.yc - static_cast<double>(line.y1)) * dy) / l2;
  const double fx = line.x1 + s * dx, fy = line.y1 + s * dy;
  if (std::hypot(fx - circle.xc, fy - circle.yc) < circle.r) return;
  px = RoundHalfAway(fx);
  py = RoundHalfAway(fy);
}

// The arc's moving end goes to (px, py), and its angle with it: within the widened
// window where the crossing lies there, else in the turn the arc runs through from its
// other end (a moving end after the start, a moving start before the end). A crossing
// that lies nearer behind the other end than beyond the arc's own moving end has used
// the arc up: it keeps no length, both ends at its other end. That holds inside the
// window too, which for an arc of a few units' radius covers nearly the whole turn: a
// crossing just behind the other end would else turn the arc almost a whole turn round.
// So does a crossing that rounds onto the other end (an arc short of a whole circle).
// Either way the stored ends and the angles give the same points.
void MoveArcEnd(ObjectRecord& arc, int movingend, ArcWindow w, int32_t px, int32_t py) {
  const double fixedangle = movingend == 1 ? w.ti : w.tf, own = static_cast<double>(arc.tf) - arc.ti;
  const bool ontheother = own < FullCircle && px == EndX(arc, 1 - movingend) && py == EndY(arc, 1 - movingend);
  SetEnd(arc, movingend, px, py);
  double a = DirectionDegrees(static_cast<double>(px) - arc.xc, static_cast<double>(py) - arc.yc);
  auto inside = [&](double v) { return v >= w.ti / 3600.0 && v <= w.tf / 3600.0; };
  if (a > 0 && !inside(a) && inside(a - 360.0)) a -= 360.0;
  if (a <= 0 && !inside(a) && inside(a + 360.0)) a += 360.0;
  // The turn of the crossing from the other end, in the arc's direction from there.
  const double sign = movingend == 1 ? 1.0 : -1.0;
  while (sign * (a * 3600.0 - fixedangle) < 0) a += sign * 360.0;
  while (sign * (a * 3600.0 - fixedangle) >= FullCircle) a -= sign * 360.0;
  const double turn = sign * (a * 3600.0 - fixedangle);
  if (ontheother || (turn > own && turn - own > FullCircle - turn)) {
    a = fixedangle / 3600.0;
    SetEnd(arc, movingend, EndX(arc, 1 - movingend), EndY(arc, 1 - movingend));
  }
  (movingend == 1 ? w.tf : w.ti) = a * 3600.0;
  arc.ti = RoundHalfAway(w.ti);
  arc.tf = RoundHalfAway(w.tf);
}

// The direction in which source o runs away from its end e, as a unit vector.
void DirectionInto(const ObjectRecord& o, int e, double& ux, double& uy) {
  if (o.type == otArc) {
    const double t = Radians((e ? o.tf : o.ti) / 3600.0), s = e ? -1.0 : 1.0;
    ux = -s * std::sin(t);
    uy = s * std::cos(t);
    return;
  }
  ux = static_cast<double>(EndX(o, 1 - e)) - EndX(o, e);
  uy = static_cast<double>(EndY(o, 1 - e)) - EndY(o, e);
  const double l = std::hypot(ux, uy);
  if (l > 0) ux /= l, uy /= l;
}

// Two offsets that do not meet at a corner that turns away from the tool's side (each
// offset's end lies behind the other source) are joined by the tool going round the
// corner point: an arc of the tool radius about it, from the previous offset's end to
// the new one's, the shorter way. The arc is written to objects[objnum] and the new
// segment moves up a slot; false where the corner is not such a corner, the straight
// move between the ends comes within half a unit of the tool radius from the corner,
// or the store has no room for the arc, a segment after it and a work slot.
bool RoundCorner(TForm_Zentova& f, const ObjectRecord& prevsource, int prevmoving, const ObjectRecord& current,
                 int newmoving, const ObjectRecord& prev, const ObjectRecord& nw) {
  if (f.objnum + 3 > MaxObjects) return false;
  const double t = ToolRadiusUnits(f);
  const double cx = EndX(current, newmoving), cy = EndY(current, newmoving);
  const double ax = EndX(prev, prevmoving) - cx, ay = EndY(prev, prevmoving) - cy;
  const double bx = EndX(nw, newmoving) - cx, by = EndY(nw, newmoving) - cy;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by), gap = std::hypot(bx - ax, by - ay);
  constexpr double kOnCircle = 2.0;  // the ends are whole units, the corner may differ by the tolerance
  if (std::fabs(la - t) > kOnCircle || std::fabs(lb - t) > kOnCircle) return false;
  if (t - std::sqrt(std::max(0.0, t * t - gap * gap / 4)) <= 0.5) return false;
  double u1x, u1y, u2x, u2y;
  DirectionInto(prevsource, prevmoving, u1x, u1y);
  DirectionInto(current, newmoving, u2x, u2y);
  if (!(ax * u2x + ay * u2y < 0 && bx * u1x + by * u1y < 0)) return false;
  const double ta = DirectionDegrees(ax, ay), tb = DirectionDegrees(bx, by);
  const double sweep = std::fmod(tb - ta + 720.0, 360.0);
  const bool fromprev = sweep <= 180.0;
  ObjectRecord arc = nw;
  arc.type = otArc;
  arc.a = arc.b = arc.c = 0.0;
  arc.tap = 0;
  arc.xc = static_cast<int32_t>(cx);
  arc.yc = static_cast<int32_t>(cy);
  arc.r = RoundHalfAway(t);
  const double start = fromprev ? ta : tb, turn = fromprev ? sweep : 360.0 - sweep;
  double ti = RoundHalfAway(start * 3600.0), tf = RoundHalfAway((start + turn) * 3600.0);
  if (tf > FullCircle) ti -= FullCircle, tf -= FullCircle;
  arc.ti = static_cast<int32_t>(ti);
  arc.tf = static_cast<int32_t>(tf);
  const ObjectRecord &first = fromprev ? prev : nw, &second = fromprev ? nw : prev;
  const int firstend = fromprev ? prevmoving : newmoving, secondend = fromprev ? newmoving : prevmoving;
  SetEnd(arc, 0, EndX(first, firstend), EndY(first, firstend));
  SetEnd(arc, 1, EndX(second, secondend), EndY(second, secondend));
  objects[f.objnum] = arc;
  objects[f.objnum + 1] = nw;
  SetPenColour(f, clRed, false);
  DrawRecord(arc);
  f.objnum += 1;
  return true;
}

// True when the crossing (x, y) of a line's offset with an arc's offset circle lies
// farther along the line's offset, lengthened at its moving end, than where the arc's
// tangent at its own moving end meets it (or the tangent runs beside it), and farther
// than the offset distance reach: the arc's offset bends back towards the line's, as the
// inside offset of a lobe does at its mouth. Such a crossing is no corner of the two
// offsets but a meeting past the corner, across the arc's offset circle. A crossing
// nearer than that is the corner as a mitre would make it, and stays.
bool CrossingPastTangent(const ObjectRecord& line, int linemoving, const ObjectRecord& arc, int arcmoving, double x,
                         double y, double reach) {
  const double ax = EndX(line, linemoving), ay = EndY(line, linemoving);
  double fx = ax - EndX(line, 1 - linemoving), fy = ay - EndY(line, 1 - linemoving);
  const double fl = std::hypot(fx, fy);
  if (!(fl > 0) || !(arc.r > 0)) return false;
  fx /= fl, fy /= fl;
  const double bx = EndX(arc, arcmoving), by = EndY(arc, arcmoving);
  const double tx = -(by - arc.yc), ty = bx - arc.xc;
  const double along = (x - ax) * fx + (y - ay) * fy;
  const double across = fx * ty - fy * tx;
  if (std::fabs(across) < 1e-9 * std::hypot(tx, ty)) return along > reach;
  const double tangent = ((bx - ax) * ty - (by - ay) * tx) / across;
  return tangent >= -1.0 && along > tangent + 1.0 && along > reach;
}

// How near a join may come to either source before it counts as carried past their
// corner: the tool radius less the clearance guard's tolerance, which allows for the
// whole-unit rounding of the join and of the drawn corner.
constexpr double kJoinSlack = geom::ClearanceTolerance;

// The nearer of the join's distances from the two sources.
double JoinClearance(const ObjectRecord& a, const ObjectRecord& b, double x, double y) {
  return std::min(geom::PointDistance(geom::PieceOf(a, true), x, y), geom::PointDistance(geom::PieceOf(b, true), x, y));
}

// Where the carriers of two offsets cross: lines as whole lines, arcs as whole circles.
int CarrierCrossings(const ObjectRecord& p, const ObjectRecord& q, geom::Crossing out[2]) {
  const bool parc = p.type == otArc, qarc = q.type == otArc;
  if (parc && qarc) return geom::CircleCrossings(p.xc, p.yc, p.r, q.xc, q.yc, q.r, out);
  if (!parc && !qarc) return 0;  // two lines cross once: the join has it already
  const ObjectRecord& l = parc ? q : p;
  const ObjectRecord& c = parc ? p : q;
  return geom::LineCircleCrossings(l.x1, l.y1, l.x2, l.y2, c.xc, c.yc, c.r, out);
}

// A member of the join: a source, the end of it at the corner, and its offset, whose
// end away from the corner tells on which side of the source the offset was made.
struct JoinMember {
  const ObjectRecord& source;
  int corner;
  const ObjectRecord& offset;
};

// True when (x, y) lies on the side of the member its offset was made on, and not past
// the member's other end: a join may lengthen an offset past the corner, never carry
// it back beyond where the member ends. Along a line that is its projection from the
// corner; round an arc, its turn from the corner into the arc, which may pass the other
// end only by less than it would lie before the corner. An arc whose offset collapsed to
// a chord (which lies beyond the arc's circle although made inward) tells no side.
bool OnOffsetsSide(const JoinMember& m, double x, double y) {
  const ObjectRecord& o = m.source;
  const double qx = EndX(m.offset, 1 - m.corner), qy = EndY(m.offset, 1 - m.corner);
  if (o.type == otArc && m.offset.type != otArc) return true;
  if (o.type == otArc) {
    const bool inward = std::hypot(qx - o.xc, qy - o.yc) < o.r;
    if ((std::hypot(x - o.xc, y - o.yc) < o.r) != inward) return false;
    const double sweep = (static_cast<double>(o.tf) - o.ti) * ProgramRadPerUnit;
    const double from = (m.corner == 0 ? o.ti : o.tf) * ProgramRadPerUnit;
    const double at = std::atan2(y - o.yc, x - o.xc);
    double turn = std::fmod(m.corner == 0 ? at - from : from - at, 2 * MathPi);
    if (turn < 0) turn += 2 * MathPi;
    return turn <= sweep || 2 * MathPi - turn < turn - sweep;
  }
  const double cx = EndX(o, m.corner), cy = EndY(o, m.corner);
  const double ux = EndX(o, 1 - m.corner) - cx, uy = EndY(o, 1 - m.corner) - cy;
  if (ux == 0 && uy == 0) return true;
  const double side = ux * (qy - cy) - uy * (qx - cx), at = ux * (y - cy) - uy * (x - cx);
  return (side > 0 ? at > 0 : at < 0) && (x - cx) * ux + (y - cy) * uy <= ux * ux + uy * uy;
}

// True when (x, y) lies along the member from its corner, not before it nor past its other
// end: along a line, its projection; round an arc, its turn from the corner into the arc.
bool AlongMember(const JoinMember& m, double x, double y) {
  const ObjectRecord& o = m.source;
  if (o.type == otArc) {
    const double sweep = (static_cast<double>(o.tf) - o.ti) * ProgramRadPerUnit;
    const double from = (m.corner == 0 ? o.ti : o.tf) * ProgramRadPerUnit;
    const double at = std::atan2(y - o.yc, x - o.xc);
    double turn = std::fmod(m.corner == 0 ? at - from : from - at, 2 * MathPi);
    if (turn < 0) turn += 2 * MathPi;
    return turn <= sweep;
  }
  const double cx = EndX(o, m.corner), cy = EndY(o, m.corner);
  const double ux = EndX(o, 1 - m.corner) - cx, uy = EndY(o, 1 - m.corner) - cy;
  const double along = (x - cx) * ux + (y - cy) * uy;
  return along >= 0 && along <= ux * ux + uy * uy;
}

// What became of a join that comes nearer than the tool radius to either source.
enum class Cleared { kClear, kMoved, kNone };

// A join that comes nearer than the tool radius to either source (the far crossing of
// two offset circles beyond a sharp tip, which lies nearer their corner than the tip's
// own crossing) would carry an offset past the corner into the part. The crossing of the
// carriers that keeps the tool radius from both, on the offsets' side of both members,
// takes its place (kMoved), the one nearer the corner (cx, cy) where two do; a crossing
// that keeps clear only beyond a member's other end or on its far side would carry the
// offset through the part. kClear where the join keeps clear as found, kNone where no
// crossing does.
Cleared ClearJoin(const JoinMember& a, const JoinMember& b, const ObjectRecord& aext, const ObjectRecord& bext,
                  double radius, double cx, double cy, int32_t& px, int32_t& py) {
  const double least = radius - kJoinSlack;
  if (JoinClearance(a.source, b.source, px, py) >= least) return Cleared::kClear;
  geom::Crossing at[2];
  const int n = CarrierCrossings(aext, bext, at);
  double best = 1e300;
  for (int k = 0; k < n; ++k) {
    const int32_t x = RoundHalfAway(at[k].x), y = RoundHalfAway(at[k].y);
    if (JoinClearance(a.source, b.source, x, y) < least || !OnOffsetsSide(a, x, y) || !OnOffsetsSide(b, x, y)) continue;
    if (const double d = std::hypot(x - cx, y - cy); d < best) best = d, px = x, py = y;
  }
  return best < 1e300 ? Cleared::kMoved : Cleared::kNone;
}

}  // namespace

int SharedEndPairing(TForm_Zentova& f, const ObjectRecord& c, const ObjectRecord& p, int prevend, int currentend) {
  OffsetChainState& ch = f.offsetchain;
  bool remain[4] = {false, false, false, false};
  auto allowed = [&](int k) {
    return (prevend < 0 || PrevEndOf(k) == prevend) && (currentend < 0 || CurrentEndOf(k) == currentend);
  };
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    remain[k] = allowed(k) && EndX(c, PrevEndOf(k)) == EndX(p, CurrentEndOf(k)) &&
                EndY(c, PrevEndOf(k)) == EndY(p, CurrentEndOf(k));
    any = any || remain[k];
  }
  if (!any) {
    const int64_t tol = EndTolerance(f);
    int best = kNoPairing;
    double bestd = 0;
    for (int k = 0; k < 4; ++k) {
      if (!allowed(k)) continue;
      const int64_t dx = static_cast<int64_t>(EndX(c, PrevEndOf(k))) - EndX(p, CurrentEndOf(k));
      const int64_t dy = static_cast<int64_t>(EndY(c, PrevEndOf(k))) - EndY(p, CurrentEndOf(k));
      if (!geom::EndsMeet(dx, dy, tol)) continue;
      const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      if (best == kNoPairing || d < bestd) {
        best = k;
        bestd = d;
      }
    }
    if (best != kNoPairing) remain[best] = true;
  }
  if (Compute->equalobject(c, p)) return kNoPairing;
  if (remain[kStartStart] && remain[kEndEnd]) {
    remain[ch.loopjoinalternate ? kStartStart : kEndEnd] = false;
    ch.loopjoinalternate ^= 1;
  }
  if (remain[kStartEnd] && remain[kEndStart]) {
    remain[ch.loopjoinalternate ? kStartEnd : kEndStart] = false;
    ch.loopjoinalternate ^= 1;
  }
  for (int k = 0; k < 4; ++k)
    if (remain[k]) return k;
  return kNoPairing;
}

int JoinOffsetSegments(TForm_Zentova& f, const ObjectRecord& current, bool newisarc, double radius, int prevend, int currentend) {
  OffsetChainState& ch = f.offsetchain;
  if (f.objnum < 0 || f.objnum >= MaxObjects) return kNoPairing;
  const int pairing = SharedEndPairing(f, ch.prevsourcerecord, current, prevend, currentend);
  if (pairing == kNoPairing) {
    ch.toolstep = false;
    return kNoPairing;
  }
  const int prevmoving = PrevEndOf(pairing);
  const int newmoving = CurrentEndOf(pairing);
  ObjectRecord prev = ch.prevoffsetrecord;
  ObjectRecord nw = objects[f.objnum];
  const bool prevline = prev.type == otLine, prevarc = prev.type == otArc;
  if (!(prevline || prevarc) || (newisarc && nw.type != otArc) || (!newisarc && nw.type != otLine)) return pairing;

  // Lines are lengthened at their moving ends; arcs take their whole circles.
  const ObjectRecord prevext = prevline ? ExtendedLine(f, prev, prevmoving) : WholeCircleOf(prev);
  const ObjectRecord newext = newisarc ? WholeCircleOf(nw) : ExtendedLine(f, nw, newmoving);
  const double rx = EndX(prev, prevmoving), ry = EndY(prev, prevmoving);
  bool found = false;
  int32_t px = 0, py = 0;
  auto marched = [&](double res) {
    found = res < 1.0;
    px = Geo->intersectx1;
    py = Geo->intersecty1;
  };
  if (!newisarc) {
    marched(prevline ? Compute->FindIntersectionLineLine(newext, prevext)
                     : Compute->FindIntersectionLineArc(newext, prevext, rx, ry));
    if (found && !prevline) NearestWhereMissed(newext, prevext, px, py);
  } else if (prevline) {
    marched(Compute->FindIntersectionLineArc(prevext, newext, rx, ry));
    if (found) NearestWhereMissed(prevext, newext, px, py);
  } else if (prev.xc == nw.xc && prev.yc == nw.yc) {
    if (prev.r == nw.r) {
      found = true;
      px = EndX(prev, prevmoving);
      py = EndY(prev, prevmoving);
    }
  } else {
    marched(Compute->FindIntersectionArcArc(prevext, newext, rx, ry));
    const ObjectRecord& corner = ch.prevsourcerecord;
    ExactCrossingWhereMissed(prevext, newext, EndX(corner, prevmoving), EndY(corner, prevmoving), found, px, py);
  }
  // At a corner that turns away from the tool, an arc's offset that bends back towards the
  // line's meets it only past the corner, if at all: joined there, the line's offset runs
  // on across the arc's mouth and the arc's offset is lengthened round its far side, where
  // the join at its other end then cuts it down to nothing. The exact offset goes round
  // the corner point at the offset distance, and the arc's offset stays whole.
  if (found && prevline == newisarc) {
    const double reach = ToolRadiusUnits(f);
    const bool past = prevline ? CrossingPastTangent(prev, prevmoving, nw, newmoving, px, py, reach)
                               : CrossingPastTangent(nw, newmoving, prev, prevmoving, px, py, reach);
    if (past && RoundCorner(f, ch.prevsourcerecord, prevmoving, current, newmoving, prev, nw)) return pairing;
  }
  // A line and an arc tangent at their corner, turning back on each other (a cusp): their
  // offsets' carriers cross as far from the corner either way. The join is the crossing
  // that lies along both members, where the tool fits into the cusp; the other lies past
  // the corner, outside it. (A window offset's chain is trimmed as a whole after.)
  if (found && !f.winchk && prevline != (nw.type == otLine)) {
    geom::Crossing at[2];
    if (CarrierCrossings(prevext, newext, at) == 2 && std::hypot(at[0].x - at[1].x, at[0].y - at[1].y) > 2 &&
        std::fabs(std::hypot(at[0].x - rx, at[0].y - ry) - std::hypot(at[1].x - rx, at[1].y - ry)) < 1) {
      const JoinMember a{ch.prevsourcerecord, prevmoving, prev}, b{current, newmoving, nw};
      for (const geom::Crossing& c : at)
        if (AlongMember(a, c.x, c.y) && AlongMember(b, c.x, c.y)) px = RoundHalfAway(c.x), py = RoundHalfAway(c.y);
    }
  }
  // Offset by segment has no trim after it: its joins keep clear here. (A window offset's
  // chain is trimmed as a whole, which settles its joins against the whole contour.)
  // Two lines' offsets cross at the tool radius from both lines, and no nearer to either
  // piece of them, so only a join with an arc is looked at.
  if (found && !f.winchk && (ch.prevsourcerecord.type == otArc || current.type == otArc)) {
    const ObjectRecord& corner = ch.prevsourcerecord;
    const JoinMember a{corner, prevmoving, prev}, b{current, newmoving, nw};
    int32_t cx = px, cy = py;
    const Cleared cleared =
        ClearJoin(a, b, prevext, newext, ToolRadiusUnits(f), EndX(corner, prevmoving), EndY(corner, prevmoving), cx, cy);
    if (cleared == Cleared::kMoved) px = cx, py = cy;
    if (cleared == Cleared::kNone) {
      // No crossing keeps clear: the tool goes round the corner where it can, else the
      // join stays where it was found if that lies on the offsets' side of both members
      // (a tip's own crossing); one beyond either is not made, the offsets keep their ends.
      if (RoundCorner(f, ch.prevsourcerecord, prevmoving, current, newmoving, prev, nw)) return pairing;
      if (!OnOffsetsSide(a, px, py) || !OnOffsetsSide(b, px, py)) return pairing;
    }
  }
  if (!found) {
    RoundCorner(f, ch.prevsourcerecord, prevmoving, current, newmoving, prev, nw);
    return pairing;
  }

  if (prevline) {
    prev = prevext;
    SetEnd(prev, prevmoving, px, py);
  } else {
    MoveArcEnd(prev, prevmoving, WidenedWindow(f, prev, prevmoving, prev.r), px, py);
  }
  if (newisarc) {
    MoveArcEnd(nw, newmoving, WidenedWindow(f, nw, newmoving, radius), px, py);
  } else {
    nw = newext;
    SetEnd(nw, newmoving, px, py);
  }
  if (ch.prevoffsetindex >= 0 && ch.prevoffsetindex < MaxObjects) {
    objects[ch.prevoffsetindex] = prev;
    if (ch.prevoffsetindex == ch.firstoffsetindex) ch.firstoffsetrecord = prev;
  }
  ch.prevoffsetrecord = prev;
  objects[f.objnum] = nw;
  return pairing;
}

namespace {

// The join with the current source given by its index (negative: firstsourcerecord).
int JoinSourceAt(TForm_Zentova& f, int32_t obj, bool newisarc, double radius, int prevend, int currentend) {
  if (f.objnum < 0 || f.objnum >= MaxObjects) return kNoPairing;
  if (obj >= f.objnum) {  // a stale index names no source: nothing is shared
    f.offsetchain.toolstep = false;
    return kNoPairing;
  }
  const ObjectRecord current = obj >= 0 ? objects[obj] : f.offsetchain.firstsourcerecord;
  return JoinOffsetSegments(f, current, newisarc, radius, prevend, currentend);
}

}  // namespace

int offsetextendsegment3func(TForm_Zentova& f, int32_t obj, int prevend, int currentend) {
  TRACE("toolpath::offsetextendsegment3func");
  return JoinSourceAt(f, obj, false, 0.0, prevend, currentend);
}

int offsetextendsegment4func(TForm_Zentova& f, int32_t obj, double radius, int prevend, int currentend) {
  TRACE("toolpath::offsetextendsegment4func");
  return JoinSourceAt(f, obj, true, radius, prevend, currentend);
}
}  // namespace toolpath
