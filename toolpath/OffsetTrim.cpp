// The trim of one offset chain (TrimOffsetChain) runs these passes, in this order. The
// clearance guard the callers run after it is what keeps the tool off the drawing: it
// cuts every element back to where it keeps the tool radius and, for a closed contour,
// the side asked for, and counts what it leaves out. The passes are for the shape of
// the path it is given: what the guard only cuts, they join, move or round, so that the
// path stays one piece where the tool fits.
//
//   split        each offset where another offset's carrier crosses it (Crossings): the
//                crossing where two offsets meet, which the guard, cutting at the band's
//                edge, does not find
//   keep         the pieces between splits that keep the tool radius from the contour,
//                so that the neighbours meet at their own crossing; an offset crossed by
//                nothing stays whole, or is cut back as the guard cuts it where that keeps
//                a free end of the chain (ClearPart), so that the gap to its neighbour is
//                bridged round the corner
// A chain where nothing had to go keeps its joins; only its ends are polished, where the
// guard would leave a gap of a unit or two:
//   lines only   ClearLineEnds
//   with arcs    EndArcsAtCorners, SettleArcJoins, MoveArcEndsOntoTheirCircles (joins of
//                two arcs stay; an arc's end off its circle, which the controller turns
//                at another radius, is a fault of the written arc the guard cannot see),
//                ClearLineEnds, and GoRoundCorners where the caller allows new rounds
// A chain where pieces went is put together again, the joins the guard does not make:
//                DropDeadEnds, MoveArcEndsOntoTheirCircles, ClearLineEnds, SettleArcJoins,
//                GoRoundCorners, BridgeGapsRoundCorners
//   store        PutInPlace: the kept pieces take the offsets' slots
//
// Every pass works on whole-unit points, as the records hold them, and judges an arc's
// end where the G-code writer will end it (WriterEnd). The tolerances below are the
// reasons for every figure a pass compares with; each names the fault it allows for.
#include "toolpath/OffsetTrim.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/ArcEnd.h"
#include "model/CircleCrossings.h"
#include "model/ClearanceGuard.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {
namespace {

struct Point {
  double x, y;
};

constexpr double kPi = MathPi;
constexpr double kArcsec = ProgramRadPerUnit;
// How much nearer than the tool radius a piece may come to the contour: the guard's.
constexpr double kClearance = geom::ClearanceTolerance;
// Crossings nearer than this to an end of an offset do not split it.
constexpr double kAtEnd = 1.0;
// How much nearer than the tool radius a kept line's end may lie to the contour line it
// runs beside before it is moved clear, and how far from the tool radius both its ends
// lie from a contour line it runs beside.
constexpr double kNearEnd = 0.5;
constexpr double kBesideSlack = 3.0;
// How far such an end at a tip may move to the crossing of the offsets of the two lines
// the tip's lines run beside.
constexpr double kTipReach = 40.0;
// How much nearer than the tool radius an offset arc of a chain the trim leaves as it is
// may pass a corner of the contour, turned at any radius the controller may take from its
// ends; the rest of kClearance is for where the move before it was written to end.
constexpr double kDeepDip = 1.0;
// How far an arc's end may lie off its circle before the controller refuses the arc: it
// takes a unit or two for the rounding of the centre and of each end.
constexpr double kOffCircle = 2.0;
// Two offset circles count as touching, and a join as lying at their crossing, within
// this: the rounding of both centres, both radii and the join (half a unit each).
constexpr double kNearlyTouching = 3.0;
// At most this many open ends are bridged round corners; more are a chain broken in many
// places, which the rout links as it does any other chains.
constexpr size_t kMostOpenEnds = 16;
// A crossing counts on an offset within this much of its parameter range: the exact
// crossing of two offsets joined end to end lands a rounding error outside it.
constexpr double kOnOffset = 1e-9;

// An offset as the splitting sees it: the line from a to b, or the arc about c of radius r
// from angle t0 to t1 (radians, the record's ti and tf) with the stored ends a and b.
struct Carrier {
  bool arc = false;
  double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, r = 0, t0 = 0, t1 = 0;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

  explicit Carrier(const ObjectRecord& o) {
    ax = o.x1, ay = o.y1, bx = o.x2, by = o.y2;
    arc = o.type == otArc;
    if (!arc) {
      xmin = std::min(ax, bx), xmax = std::max(ax, bx), ymin = std::min(ay, by), ymax = std::max(ay, by);
      return;
    }
    cx = o.xc, cy = o.yc, r = o.r, t0 = o.ti * kArcsec, t1 = o.tf * kArcsec;
    xmin = cx - r, xmax = cx + r, ymin = cy - r, ymax = cy + r;
  }
  // Where a point of the carrier lies along the offset: 0 at its start, 1 at its end;
  // outside [0, 1] where it lies beyond.
  double Param(double x, double y) const {
    if (!arc) {
      const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
      return l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : -1;
    }
    const double sweep = t1 - t0;
    if (sweep == 0) return -1;
    double d = std::atan2(y - cy, x - cx) - t0;
    if (sweep < 0) d = -d;
    d = std::fmod(d, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    return d / std::fabs(sweep);
  }
  bool Overlaps(const Carrier& o) const { return xmin <= o.xmax && o.xmin <= xmax && ymin <= o.ymax && o.ymin <= ymax; }
};

// At most two points, kept without allocating.
struct Points {
  Point p[2];
  int n = 0;
  void push_back(Point x) { p[n++] = x; }
  const Point* begin() const { return p; }
  const Point* end() const { return p + n; }
};

// The points where the carriers of two offsets cross (lines as segments' lines, arcs as
// whole circles); parallel carriers give none, carriers that touch one.
Points Crossings(const Carrier& p, const Carrier& q) {
  Points out;
  geom::Crossing x[2];
  int n = 0;
  if (!p.arc && !q.arc) {
    n = geom::LineCrossing(p.ax, p.ay, p.bx, p.by, q.ax, q.ay, q.bx, q.by, x[0]) ? 1 : 0;
  } else if (p.arc != q.arc) {
    const Carrier& l = p.arc ? q : p;
    const Carrier& c = p.arc ? p : q;
    n = geom::LineCircleCrossings(l.ax, l.ay, l.bx, l.by, c.cx, c.cy, c.r, x);
  } else {
    n = geom::CircleCrossings(p.cx, p.cy, p.r, q.cx, q.cy, q.r, x);
  }
  for (int k = 0; k < n; ++k) out.push_back({x[k].x, x[k].y});
  return out;
}

struct Split {
  double s;
  int32_t x, y;
};

// The piece of offset o from the split a to the split b (whole-unit points).
ObjectRecord PieceOf(const ObjectRecord& o, const Split& a, const Split& b) {
  ObjectRecord p = o;
  p.x1 = a.x, p.y1 = a.y, p.x2 = b.x, p.y2 = b.y;
  if (o.type == otArc) {
    auto angle = [&](const Split& e, int32_t end) {
      if (e.s <= 0) return o.ti;
      if (e.s >= 1) return end;
      return static_cast<int32_t>(std::lround(o.ti + e.s * (double(o.tf) - o.ti)));
    };
    p.ti = angle(a, o.tf);
    p.tf = angle(b, o.tf);
  }
  return p;
}

// Whether the point (x, y) lies off the arc's circle by more than the controller takes
// for rounding.
bool OffCircle(const ObjectRecord& o, double x, double y) {
  return std::fabs(std::hypot(x - o.xc, y - o.yc) - o.r) > kOffCircle;
}

ObjectRecord AsLine(const ObjectRecord& o) {
  ObjectRecord p = o;
  p.type = otLine;
  p.xc = p.yc = p.r = p.ti = p.tf = 0;
  return p;
}

// The ends of a list of pieces, for finding which of them meet: ends meet where they
// lie within a unit of each other (a rounded crossing and a stored end beside it).
class Ends {
 public:
  void Build(const std::vector<ObjectRecord>& pieces) {
    ends_.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
      ends_.push_back({pieces[i].x1, pieces[i].y1, int32_t(i)});
      ends_.push_back({pieces[i].x2, pieces[i].y2, int32_t(i)});
    }
    std::sort(ends_.begin(), ends_.end());
  }
  // How many pieces other than self, and not gone, end at (x, y) (up to 3).
  int Met(int32_t x, int32_t y, size_t self, const std::vector<uint8_t>& gone) const {
    int met = 0;
    int32_t last = -1;
    for (int64_t qx = int64_t(x) - 1; qx <= int64_t(x) + 1; ++qx) {
      auto it = std::lower_bound(ends_.begin(), ends_.end(), End{qx, int64_t(y) - 1, -1});
      for (; it != ends_.end() && it->x == qx && it->y <= int64_t(y) + 1; ++it)
        if (size_t(it->piece) != self && !gone[size_t(it->piece)] && it->piece != last) {
          last = it->piece;
          if (++met == 3) return met;
        }
    }
    return met;
  }

 private:
  struct End {
    int64_t x, y;
    int32_t piece;
    bool operator<(const End& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : piece < o.piece; }
  };
  std::vector<End> ends_;
};

// The arc's angle t (arc seconds, ti or tf) turned by the least amount to point at (x, y).
int32_t AngleTo(const ObjectRecord& arc, int32_t t, double x, double y) {
  return t + RoundHalfAway(std::remainder(std::atan2(y - arc.yc, x - arc.xc) - t * kArcsec, 2 * kPi) / kArcsec);
}

}  // namespace

ArcEndPoint WriterEnd(const ObjectRecord& arc, int32_t near, double x, double y) {
  const ArcEndPoint p = ArcEndFromCentre(arc.r, AngleTo(arc, near, x, y));
  return {arc.xc + p.x, arc.yc + p.y};
}

namespace {

// Whether the writer, ending the arc at the angle near (ti or tf) turned to point at
// (x, y), ends it at that point.
bool EndsAt(const ObjectRecord& arc, int32_t near, double x, double y) {
  const ArcEndPoint p = WriterEnd(arc, near, x, y);
  return p.x == x && p.y == y;
}

// Where an offset arc passes a corner of the contour nearer than the tool radius by more
// than half a unit: the corner is a drawn arc's end, which may lie a unit off that arc's
// stored circle on the tool's side (three-point arcs are rounded to whole units), so the
// arc's offset, the tool radius from the circle, comes that much nearer to the corner
// near its end. s0 to s1 is the part of the arc inside the tool radius about the corner
// (parameters along the arc as Carrier::Param gives them, within [0, 1]).
struct Dip {
  bool found = false;
  double px = 0, py = 0, s0 = 0, s1 = 0, depth = 0;
};

// With asrun, the arc is also measured at the radii the controller may turn it at: its
// start's or, routed the other way, its end's distance from the centre.
template <typename Sources>
Dip DipAtCorner(const ObjectRecord& arc, const Sources& src, double radius, double least = kNearEnd,
                bool asrun = false) {
  Dip dip;
  Carrier c(arc);
  const double sweep = std::fabs(c.t1 - c.t0);
  if (!(sweep > 0) || !(c.r > 0)) return dip;
  const double radii[3] = {c.r, std::hypot(double(arc.x1) - arc.xc, double(arc.y1) - arc.yc),
                           std::hypot(double(arc.x2) - arc.xc, double(arc.y2) - arc.yc)};
  auto corner = [&](double px, double py) {
    const double d = std::hypot(px - c.cx, py - c.cy);
    if (radius - std::fabs(d - c.r) <= least || !(d > 0) || d + c.r <= radius) return;
    // The half angle at the centre between the corner and where the arc crosses the
    // circle of the tool radius about it.
    const double cosine = (c.r * c.r + d * d - radius * radius) / (2 * c.r * d);
    const double half = std::acos(std::clamp(cosine, -1.0, 1.0)) / sweep;
    double s = c.Param(px, py);
    const double turn = 2 * kPi / sweep;
    if (s > 1 && turn - s < s - 1) s -= turn;  // nearer before the start than past the end
    const double s0 = std::max(0.0, s - half), s1 = std::min(1.0, s + half);
    if (!(s0 < s1)) return;
    // The arc comes nearest to the corner where it faces it, or else at its nearer end.
    double depth = radius - std::fabs(d - c.r);
    if (s < 0 || s > 1) {
      const double t = s < 0 ? c.t0 : c.t1;
      depth = radius - std::hypot(c.cx + c.r * std::cos(t) - px, c.cy + c.r * std::sin(t) - py);
    }
    if (depth <= least || depth <= dip.depth) return;
    dip = {true, px, py, s0, s1, depth};
  };
  for (const double r : asrun ? std::span(radii) : std::span(radii, 1)) {
    c.r = r;
    for (const auto& q : src) {
      if (c.xmin > q.xmax || c.xmax < q.xmin || c.ymin > q.ymax || c.ymax < q.ymin) continue;
      corner(q.piece.ax, q.piece.ay);
      corner(q.piece.bx, q.piece.by);
    }
  }
  return dip;
}

// An offset arc that ends within the tool radius of a corner of the contour, where the
// round about that corner goes on (a drawn arc's end a unit off its stored circle on the
// tool's side): their shared end moves back along the arc to where the arc meets the
// tool radius about the corner, to the whole unit there farthest from the corner, and
// the round starts there. The pieces stay as many as they were.
template <typename Sources>
void EndArcsAtCorners(ObjectRecord* pieces, int32_t n, const Sources& src, double radius) {
  for (int32_t i = 0; i < n; ++i) {
    ObjectRecord& a = pieces[i];
    if (a.type != otArc) continue;
    const Dip dip = DipAtCorner(a, src, radius);
    if (!dip.found || (dip.s0 > 0 && dip.s1 < 1)) continue;
    const bool atend = dip.s1 >= 1;
    int32_t& x = atend ? a.x2 : a.x1;
    int32_t& y = atend ? a.y2 : a.y1;
    const int32_t px = RoundHalfAway(dip.px), py = RoundHalfAway(dip.py);
    ObjectRecord* round = nullptr;
    for (int32_t j = 0; j < n && !round; ++j)
      if (j != i && pieces[j].type == otArc && pieces[j].xc == px && pieces[j].yc == py &&
          ((pieces[j].x1 == x && pieces[j].y1 == y) || (pieces[j].x2 == x && pieces[j].y2 == y)))
        round = &pieces[j];
    if (!round) continue;
    const double s = atend ? dip.s0 : dip.s1;
    const double t = (a.ti + s * (double(a.tf) - a.ti)) * kArcsec;
    const double qx = a.xc + a.r * std::cos(t), qy = a.yc + a.r * std::sin(t);
    double best = -1;
    int32_t bx = x, by = y;
    for (const double cx : {std::floor(qx), std::ceil(qx)})
      for (const double cy : {std::floor(qy), std::ceil(qy)})
        if (const double d = std::hypot(cx - dip.px, cy - dip.py); d > best) best = d, bx = int32_t(cx), by = int32_t(cy);
    if (best <= std::hypot(x - dip.px, y - dip.py)) continue;
    const bool roundstart = round->x1 == x && round->y1 == y;
    int32_t& rt = roundstart ? round->ti : round->tf;
    rt += RoundHalfAway(std::remainder(std::atan2(by - dip.py, bx - dip.px) - rt * kArcsec, 2 * kPi) / kArcsec);
    (roundstart ? round->x1 : round->x2) = bx;
    (roundstart ? round->y1 : round->y2) = by;
    (atend ? a.tf : a.ti) = RoundHalfAway(a.ti + s * (double(a.tf) - a.ti));
    x = bx, y = by;
  }
}

// An offset arc that passes a corner of the contour nearer than the tool radius (the
// corner a unit off the stored circle of the arc it ends) leaves that circle where it
// meets the tool radius about the corner and follows the tool radius round the corner
// until it meets its circle again, or to its end: the round the tool makes about a
// corner it must not come nearer to.
// Only dips deeper than least count.
// Returns whether any arc went round a corner.
template <typename Sources>
bool GoRoundCorners(std::vector<ObjectRecord>& kept, const Sources& src, double radius, double least = kNearEnd,
                    bool asrun = false) {
  bool changed = false;
  // Which pieces are rounds made here, and how many more rounds may be made: an arc's
  // pieces on either side of its round are looked at again for other corners.
  thread_local std::vector<uint8_t> isround;
  isround.assign(kept.size(), 0);
  size_t budget = 2 * kept.size() + 8;
  for (size_t i = 0; i < kept.size(); ++i) {
    // Measured at the radii the controller may take, an arc tighter than the tool has its
    // round's ends placed too loosely by a unit's rounding: it is left as it is.
    if (isround[i] || kept[i].type != otArc || (asrun && kept[i].r < radius)) continue;
    const Dip dip = DipAtCorner(kept[i], src, radius, least, asrun);
    if (!dip.found) continue;
    const ObjectRecord a = kept[i];
    const int32_t kx = RoundHalfAway(dip.px), ky = RoundHalfAway(dip.py), kr = RoundHalfAway(radius);
    // The round about the corner, whose start takes the angle as it points.
    ObjectRecord about = a;
    about.xc = kx, about.yc = ky, about.r = kr;
    // A point where the arc and the round meet is the whole unit nearest to both circles,
    // erring off them only away from the corner and the arc's other side: the controller
    // turns each at the radius its start gives it.
    auto at = [&](double s) -> Split {
      if (s <= 0) return {0, a.x1, a.y1};
      if (s >= 1) return {1, a.x2, a.y2};
      const double t = (a.ti + s * (double(a.tf) - a.ti)) * kArcsec;
      const double qx = a.xc + a.r * std::cos(t), qy = a.yc + a.r * std::sin(t);
      const double partside = std::hypot(dip.px - a.xc, dip.py - a.yc) > a.r ? 1.0 : -1.0;
      Split best{s, RoundHalfAway(qx), RoundHalfAway(qy)};
      double least = 1e300;
      for (double x = std::floor(qx) - 2; x <= std::ceil(qx) + 2; ++x)
        for (double y = std::floor(qy) - 2; y <= std::ceil(qy) + 2; ++y) {
          // How far the point lies off the arc's circle toward the part, and inside the
          // tool radius about the corner; off the circle the other way leaves stock. A
          // point where the writer would not end the arc or the round puts the move after
          // it elsewhere: it counts only where no other is found.
          const double toward = (std::hypot(x - a.xc, y - a.yc) - a.r) * partside;
          const double near = radius - std::hypot(x - dip.px, y - dip.py);
          double worst = std::max({toward, near, 0.0}) + 0.25 * std::max(-toward, 0.0);
          if (!EndsAt(a, RoundHalfAway(a.ti + s * (double(a.tf) - a.ti)), x, y) || !EndsAt(about, 0, x, y))
            worst += 100;
          if (worst < least) least = worst, best = {s, int32_t(x), int32_t(y)};
        }
      // The arc's angle follows the point.
      const double sweep = (double(a.tf) - a.ti) * kArcsec;
      best.s += std::remainder(std::atan2(best.y - a.yc, best.x - a.xc) - t, 2 * kPi) / sweep;
      return best;
    };
    const Split from = at(dip.s0), to = at(dip.s1);
    if (from.x == to.x && from.y == to.y) continue;
    ObjectRecord round = a;
    round.xc = kx, round.yc = ky, round.r = kr;
    round.x1 = from.x, round.y1 = from.y, round.x2 = to.x, round.y2 = to.y;
    round.ti = RoundHalfAway(std::atan2(from.y - ky, double(from.x - kx)) / kArcsec);
    round.tf = RoundHalfAway(std::atan2(to.y - ky, double(to.x - kx)) / kArcsec);
    round.tf += RoundHalfAway(std::remainder((round.tf - double(round.ti)) * kArcsec, 2 * kPi) / kArcsec) -
                (round.tf - round.ti);
    // Where the dip runs to the arc's own end, the round ends there too; that end lies
    // within the tool radius about the corner where the arc ran into it. The program
    // would turn the round at that end's radius, into the corner, or refuse it: the
    // round's end is put on its circle, and the guard cuts back what ran into the corner.
    for (const bool last : {false, true}) {
      int32_t &x = last ? round.x2 : round.x1, &y = last ? round.y2 : round.y1;
      if (!OffCircle(round, x, y)) continue;
      const ArcEndPoint p = ArcEndFromCentre(round.r, last ? round.tf : round.ti);
      x = round.xc + p.x, y = round.yc + p.y;
    }
    if (round.tf == round.ti) continue;
    if (budget == 0) break;
    --budget;
    ObjectRecord pieces[3];
    uint8_t rounds[3] = {0, 0, 0};
    int n = 0;
    if (from.s > 0 && (from.x != a.x1 || from.y != a.y1)) pieces[n++] = PieceOf(a, at(0), from);
    rounds[n] = 1;
    pieces[n++] = round;
    if (to.s < 1 && (to.x != a.x2 || to.y != a.y2)) pieces[n++] = PieceOf(a, to, at(1));
    kept[i] = pieces[0];
    kept.insert(kept.begin() + std::ptrdiff_t(i) + 1, pieces + 1, pieces + n);
    isround[i] = rounds[0];
    isround.insert(isround.begin() + std::ptrdiff_t(i) + 1, rounds + 1, rounds + n);
    if (!rounds[0]) --i;  // the piece before the round is looked at again
    changed = true;
  }
  // Two arcs joined inside the tool radius about a corner each go round it, and the two
  // rounds meet at the arcs' join, off the rounds' circle: they are one round.
  for (size_t i = 0; i + 1 < kept.size(); ++i) {
    ObjectRecord& a = kept[i];
    const ObjectRecord& b = kept[i + 1];
    if (!isround[i] || !isround[i + 1] || a.xc != b.xc || a.yc != b.yc || a.r != b.r || a.x2 != b.x1 ||
        a.y2 != b.y1 || (a.tf > a.ti) != (b.tf > b.ti))
      continue;
    a.tf += b.tf - b.ti;
    a.x2 = b.x2, a.y2 = b.y2;
    kept.erase(kept.begin() + std::ptrdiff_t(i) + 1);
    isround.erase(isround.begin() + std::ptrdiff_t(i) + 1);
    --i;
  }
  return changed;
}

// One join of two arcs, a running into it and b out of it.
template <typename Distance>
void SettleArcJoin(ObjectRecord& a, ObjectRecord& b, const Distance& distance, double radius) {
  const Carrier ca(a), cb(b);
  Points x = Crossings(ca, cb);
  if (x.n != 2) {
    // Circles that touch, or nearly: where they come nearest, twice.
    const double dx = cb.cx - ca.cx, dy = cb.cy - ca.cy, d = std::hypot(dx, dy);
    const bool inside = std::fabs(d - std::fabs(ca.r - cb.r)) < kNearlyTouching;
    const bool outside = std::fabs(d - (ca.r + cb.r)) < kNearlyTouching;
    if (!(d > 0) || (!inside && !outside)) return;
    const double sign = outside || ca.r > cb.r ? 1.0 : -1.0;
    const Point touch{ca.cx + sign * ca.r * dx / d, ca.cy + sign * ca.r * dy / d};
    x.n = 0;
    x.push_back(touch);
    x.push_back(touch);
  }
  const Point join{double(a.x2), double(a.y2)};
  const double d0 = std::hypot(x.p[0].x - join.x, x.p[0].y - join.y);
  const double d1 = std::hypot(x.p[1].x - join.x, x.p[1].y - join.y);
  const Point other = d0 < d1 ? x.p[1] : x.p[0], nearest = d0 < d1 ? x.p[0] : x.p[1];
  const double apart = std::max(d0, d1);
  if (std::min(d0, d1) > kNearlyTouching) return;
  auto moveto = [&](int32_t ox, int32_t oy) {
    a.tf = AngleTo(a, a.tf, ox, oy);
    b.ti = AngleTo(b, b.ti, ox, oy);
    a.x2 = b.x1 = ox;
    a.y2 = b.y1 = oy;
  };
  // Which arc runs between the crossings now: b where the other crossing lies ahead
  // along it, a where it lies back along a.
  const bool onb = cb.Param(other.x, other.y) < 1, ona = ca.Param(other.x, other.y) < 1;
  if (apart >= 2 && apart <= 3 * radius && onb != ona) {
    // How clear of the contour each arc's way between the crossings keeps, at its nearest.
    auto clearance = [&](const Carrier& c) {
      const double tp = std::atan2(join.y - c.cy, join.x - c.cx), tq = std::atan2(other.y - c.cy, other.x - c.cx);
      const double sweep = std::remainder(tq - tp, 2 * kPi);
      double least = 1e300;
      for (int k = 1; k < 16; ++k) {
        const double t = tp + sweep * k / 16;
        least = std::min(least, distance(c.cx + c.r * std::cos(t), c.cy + c.r * std::sin(t)));
      }
      return least;
    };
    const double now = clearance(onb ? cb : ca);
    if (now < radius - kNearEnd && clearance(onb ? ca : cb) > now) {
      moveto(RoundHalfAway(other.x), RoundHalfAway(other.y));
      return;
    }
  }
  // A join that lies off either circle by more than kDeepDip (the raw offsets' crossing
  // of two circles at a shallow angle, rounded) is where the controller takes the next
  // arc's radius from: it moves to the whole unit by the circles' crossing that keeps
  // clearest of the contour. The writer ends the arc the rout takes first where its angle
  // points, and the other arc begins there: a point is judged at itself (the records the
  // pass is checked on) and where either arc, ended at its angle, puts the join, and one
  // where the angles of both end them is taken before any other.
  auto at = [&](const ObjectRecord& o, double px, double py) {
    const ArcEndPoint e = WriterEnd(o, &o == &a ? a.tf : b.ti, px, py);
    return Point{double(e.x), double(e.y)};
  };
  auto cost = [&](const Point& q) {
    const double off = std::max(std::fabs(std::hypot(q.x - a.xc, q.y - a.yc) - a.r),
                                std::fabs(std::hypot(q.x - b.xc, q.y - b.yc) - b.r));
    return std::max(0.0, radius - distance(q.x, q.y)) + 0.25 * off;
  };
  auto score = [&](double px, double py) {
    const bool ends = EndsAt(a, a.tf, px, py) && EndsAt(b, b.ti, px, py);
    return std::max({cost({px, py}), cost(at(a, px, py)), cost(at(b, px, py))}) + (ends ? 0.0 : 100.0);
  };
  const double offa = std::fabs(std::hypot(join.x - a.xc, join.y - a.yc) - a.r);
  const double offb = std::fabs(std::hypot(join.x - b.xc, join.y - b.yc) - b.r);
  if (std::max(offa, offb) <= kDeepDip) return;
  double best = score(join.x, join.y);
  int32_t bx = a.x2, by = a.y2;
  for (double px = std::floor(nearest.x) - 2; px <= std::ceil(nearest.x) + 2; ++px)
    for (double py = std::floor(nearest.y) - 2; py <= std::ceil(nearest.y) + 2; ++py)
      if (const double sc = score(px, py); sc < best) best = sc, bx = int32_t(px), by = int32_t(py);
  if (bx != a.x2 || by != a.y2) moveto(bx, by);
}

// The joins of two offset arcs where their circles cross. Where the circles cross again
// near by (a shallow crossing, the circles nearly touching), one of them runs outside the
// other's circle between the two crossings. The raw offsets may have joined them at the
// crossing that leaves that part in the path, where it passes the end of the other arc's
// drawn arc nearer than the tool radius. The join moves to the other crossing where that
// keeps the path between them clearer of the contour.
// Two arcs of a chain are stored in either direction: a join is where an end of one is
// an end of the other, and each is looked at as the path runs, into the join and out.
template <typename Distance>
void SettleArcJoins(ObjectRecord* pieces, int32_t n, const Distance& distance, double radius) {
  struct End {
    int32_t x, y, piece;
    bool last;
    bool operator<(const End& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : piece < o.piece; }
  };
  thread_local std::vector<End> ends;
  ends.clear();
  for (int32_t i = 0; i < n; ++i)
    if (pieces[i].type == otArc) {
      ends.push_back({pieces[i].x1, pieces[i].y1, i, false});
      ends.push_back({pieces[i].x2, pieces[i].y2, i, true});
    }
  std::sort(ends.begin(), ends.end());
  for (size_t g = 0; g + 1 < ends.size(); ++g) {
    const End& e = ends[g];
    const End& f = ends[g + 1];
    if (f.x != e.x || f.y != e.y || f.piece == e.piece) continue;
    // The first arc runs into the join, the second out of it.
    ObjectRecord a = ElementOf(pieces[e.piece], !e.last);
    ObjectRecord b = ElementOf(pieces[f.piece], f.last);
    SettleArcJoin(a, b, distance, radius);
    pieces[e.piece] = ElementOf(a, !e.last);
    pieces[f.piece] = ElementOf(b, f.last);
  }
}

// An arc's end that lies off its circle by more than least (a crossing with a line at a
// shallow angle, rounded) is where the controller starts or ends the arc's turn: the tool
// runs it that much off the offset's radius, all along the arc where that is its start.
// Such an end moves onto the circle, to the whole unit there that lies farthest from the
// contour and where the writer ends the arc, where that brings it clear of the contour by
// more than it was; the arc's angle and the lines that end at the same point follow it.
// With keepjoins, an end another arc shares stays where it is (the joins of two arcs
// are settled on their own).
template <typename Distance>
void MoveArcEndsOntoTheirCircles(ObjectRecord* pieces, size_t n, const Distance& distance, double least,
                                 bool keepjoins) {
  for (size_t i = 0; i < n; ++i) {
    ObjectRecord& piece = pieces[i];
    if (piece.type != otArc) continue;
    for (int e = 0; e < 2; ++e) {
      int32_t& x = e == 0 ? piece.x1 : piece.x2;
      int32_t& y = e == 0 ? piece.y1 : piece.y2;
      const double dx = x - double(piece.xc), dy = y - double(piece.yc), l = std::hypot(dx, dy);
      if (!(l > 0) || std::fabs(l - piece.r) <= least) continue;
      if (keepjoins && std::any_of(pieces, pieces + n, [&](const ObjectRecord& o) {
            return &o != &piece && o.type == otArc && ((o.x1 == x && o.y1 == y) || (o.x2 == x && o.y2 == y));
          }))
        continue;
      const double px = piece.xc + dx * piece.r / l, py = piece.yc + dy * piece.r / l;
      double best = distance(x, y);
      int32_t bx = x, by = y;
      for (double cx = std::floor(px) - 1; cx <= std::ceil(px) + 1; ++cx)
        for (double cy = std::floor(py) - 1; cy <= std::ceil(py) + 1; ++cy)
          if (std::fabs(std::hypot(cx - piece.xc, cy - piece.yc) - piece.r) <= least &&
              EndsAt(piece, e == 0 ? piece.ti : piece.tf, cx, cy))
            if (const double dc = distance(cx, cy); dc > best) best = dc, bx = int32_t(cx), by = int32_t(cy);
      if (bx == x && by == y) continue;
      // The writer ends the arc where its angle points: the angle follows the end.
      int32_t& t = e == 0 ? piece.ti : piece.tf;
      t = AngleTo(piece, t, bx, by);
      for (size_t j = 0; j < n; ++j) {
        ObjectRecord& line = pieces[j];
        if (line.type != otLine) continue;
        if (line.x1 == x && line.y1 == y) line.x1 = bx, line.y1 = by;
        if (line.x2 == x && line.y2 == y) line.x2 = bx, line.y2 = by;
      }
      x = bx, y = by;
    }
  }
}

// A line of an offset runs beside a line of the contour, the one it is the offset of.
// Where an end of it lies nearer to that line than the tool radius by more than least (a
// crossing of two offsets that run nearly side by side, rounded; a raw offset's end
// rounded where it was joined far away), the end moves square away from that line to the
// tool radius, to the whole unit beside it that lies farthest from the line: the line
// between its ends keeps the tool radius from its source all along, and the unit the
// controller's arcs may add stays within what is allowed. It moves only where that brings
// it no nearer to the contour as a whole (the other side of a narrow notch).
// The pieces that meet at the point move it together, and the join stays one point: at
// an acute tip of two lines it goes to the crossing of both lines' offsets, at an arc's
// end to where the line's offset crosses the arc's circle, at a whole unit where the
// writer ends the arc, whose angle follows.
template <typename Sources, typename Distance>
void ClearLineEnds(ObjectRecord* pieces, size_t n, const Sources& src, const Distance& distance, double radius,
                   double least) {
  struct Beside {
    bool any = false;
    double nx = 0, ny = 0, c = 0;  // the contour line holds the points p with p.n = c
  };
  thread_local std::vector<Beside> beside;
  beside.assign(n, {});
  for (size_t k = 0; k < n; ++k) {
    const ObjectRecord& piece = pieces[k];
    if (piece.type != otLine) continue;
    const double x0 = std::min(piece.x1, piece.x2), x1 = std::max(piece.x1, piece.x2);
    const double y0 = std::min(piece.y1, piece.y2), y1 = std::max(piece.y1, piece.y2);
    double fit = kBesideSlack;
    for (const auto& s : src) {
      const geom::Piece& q = s.piece;
      if (q.arc || x0 > s.xmax || x1 < s.xmin || y0 > s.ymax || y1 < s.ymin) continue;
      const double dx = q.bx - q.ax, dy = q.by - q.ay, l = std::hypot(dx, dy);
      if (!(l > 0)) continue;
      // The unit normal of the source and where the piece's ends lie along it.
      const double ux = -dy / l, uy = dx / l;
      const double da = (piece.x1 - q.ax) * ux + (piece.y1 - q.ay) * uy, db = (piece.x2 - q.ax) * ux + (piece.y2 - q.ay) * uy;
      if ((da > 0) != (db > 0)) continue;
      const double off = std::max(std::fabs(std::fabs(da) - radius), std::fabs(std::fabs(db) - radius));
      if (off >= fit) continue;
      fit = off;
      const double side = da > 0 ? 1.0 : -1.0;
      beside[k] = {true, side * ux, side * uy, q.ax * side * ux + q.ay * side * uy};
    }
  }
  // The ends of those lines and of the arcs, taken point by point.
  struct End {
    int32_t x, y;
    size_t k;
    bool last;
  };
  thread_local std::vector<End> ends;
  ends.clear();
  for (size_t k = 0; k < n; ++k) {
    if (!beside[k].any && pieces[k].type != otArc) continue;
    ends.push_back({pieces[k].x1, pieces[k].y1, k, false});
    ends.push_back({pieces[k].x2, pieces[k].y2, k, true});
  }
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  thread_local std::vector<Point> targets;
  for (size_t g = 0, h = 0; g < ends.size(); g = h) {
    h = g + 1;
    while (h < ends.size() && ends[h].x == ends[g].x && ends[h].y == ends[g].y) ++h;
    const double x = ends[g].x, y = ends[g].y;
    bool toonear = false, arcs = false;
    // A tip moves along its pieces, the farther the more acute it is; never past half of
    // one that ends there.
    double reach = kTipReach;
    for (size_t e = g; e < h; ++e) {
      const ObjectRecord& piece = pieces[ends[e].k];
      const Beside& b = beside[ends[e].k];
      if (b.any && x * b.nx + y * b.ny - b.c < radius - least) toonear = true;
      if (piece.type == otArc) arcs = true;
      reach = std::min(reach, std::hypot(double(piece.x2) - piece.x1, double(piece.y2) - piece.y1) / 2);
    }
    if (!toonear) continue;
    // How clear a point is: of every line beside the lines that end there, and of the
    // whole contour, the nearest; no point where the writer would not end an arc there.
    auto clearance = [&](double px, double py, bool ending) {
      double d = distance(px, py);
      for (size_t e = g; e < h; ++e) {
        const ObjectRecord& piece = pieces[ends[e].k];
        const Beside& b = beside[ends[e].k];
        if (b.any) d = std::min(d, px * b.nx + py * b.ny - b.c);
        if (ending && piece.type == otArc && !EndsAt(piece, ends[e].last ? piece.tf : piece.ti, px, py)) return -1e300;
      }
      return d;
    };
    // Where the point would go for each line it lies too near, and for each line or arc
    // beside that.
    targets.clear();
    for (size_t e = g; e < h; ++e) {
      const Beside& b = beside[ends[e].k];
      if (!b.any) continue;
      const double d = x * b.nx + y * b.ny - b.c;
      if (d >= radius - least) continue;
      if (!arcs) targets.push_back({x + (radius - d) * b.nx, y + (radius - d) * b.ny});
      const double rb = b.c + radius;
      for (size_t f = g; f < h; ++f) {
        const ObjectRecord& other = pieces[ends[f].k];
        const Beside& o = beside[ends[f].k];
        Point t{};
        if (other.type == otArc) {
          // The offset line crosses the circle nearest to the point.
          const double fx = x - other.xc, fy = y - other.yc;
          const double along = fx * -b.ny + fy * b.nx, across = rb - (other.xc * b.nx + other.yc * b.ny);
          const double left = double(other.r) * other.r - across * across;
          if (left < 0) continue;
          const double s = along >= 0 ? std::sqrt(left) : -std::sqrt(left);
          t = {other.xc + across * b.nx - s * b.ny, other.yc + across * b.ny + s * b.nx};
        } else {
          if (!o.any) continue;
          const double det = b.nx * o.ny - b.ny * o.nx;
          if (std::fabs(det) < 1e-6) continue;
          const double ro = o.c + radius;
          t = {(rb * o.ny - ro * b.ny) / det, (b.nx * ro - o.nx * rb) / det};
        }
        if (std::hypot(t.x - x, t.y - y) <= reach) targets.push_back(t);
      }
    }
    // A point takes the place of the join only where it is clearer than the join is.
    double best = clearance(x, y, false);
    int32_t bx = ends[g].x, by = ends[g].y;
    const double around = arcs ? 1 : 0;
    for (const Point& t : targets)
      for (double cx = std::floor(t.x) - around; cx <= std::ceil(t.x) + around; ++cx)
        for (double cy = std::floor(t.y) - around; cy <= std::ceil(t.y) + around; ++cy)
          if (const double dc = clearance(cx, cy, true); dc > best) best = dc, bx = int32_t(cx), by = int32_t(cy);
    if (bx == ends[g].x && by == ends[g].y) continue;
    for (size_t e = g; e < h; ++e) {
      ObjectRecord& piece = pieces[ends[e].k];
      if (piece.type == otArc) {
        int32_t& t = ends[e].last ? piece.tf : piece.ti;
        t = AngleTo(piece, t, bx, by);
      }
      (ends[e].last ? piece.x2 : piece.x1) = bx;
      (ends[e].last ? piece.y2 : piece.y1) = by;
    }
  }
}

// Two ends of kept pieces that meet nothing, a gap the trim left where it cut away an
// offset past a notch's mouth, are bridged by the rout's straight move where they lie
// within the hold distance. Where that straight move would pass a corner of the contour
// nearer than the tool radius, the gap is closed here instead: round the corner on the
// tool radius (or the nearer end's distance from it, if more) to the angle of the far
// end, and straight out to it.
template <typename Sources, typename Distance>
void BridgeGapsRoundCorners(std::vector<ObjectRecord>& kept, const Sources& src, const Distance& distance,
                            double radius) {
  thread_local Ends ends;
  thread_local std::vector<uint8_t> none;
  ends.Build(kept);
  none.assign(kept.size(), 0);
  struct Open {
    double x, y;
  };
  std::vector<Open> open;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (!ends.Met(kept[i].x1, kept[i].y1, i, none)) open.push_back({double(kept[i].x1), double(kept[i].y1)});
    if (!ends.Met(kept[i].x2, kept[i].y2, i, none)) open.push_back({double(kept[i].x2), double(kept[i].y2)});
  }
  if (open.size() < 2 || open.size() > kMostOpenEnds) return;
  auto clear = [&](const ObjectRecord& piece) {
    const geom::Piece g = geom::PieceOf(piece, true);
    for (const auto& q : src)
      if (geom::PieceDistance(g, q.piece) < radius - kClearance) return false;
    return true;
  };
  std::vector<uint8_t> used(open.size(), 0);
  for (size_t a = 0; a < open.size(); ++a) {
    if (used[a]) continue;
    // The nearest other open end, within the tool's diameter.
    size_t b = a;
    double nearest = 2 * radius;
    for (size_t c = 0; c < open.size(); ++c)
      if (c != a && !used[c]) {
        const double d = std::hypot(open[c].x - open[a].x, open[c].y - open[a].y);
        if (d < nearest) nearest = d, b = c;
      }
    if (b == a) continue;
    const Open e = open[a], q = open[b];
    ObjectRecord straight = AsLine(kept.front());
    straight.x1 = int32_t(e.x), straight.y1 = int32_t(e.y), straight.x2 = int32_t(q.x), straight.y2 = int32_t(q.y);
    if (clear(straight)) continue;
    // The corner the straight move passes nearest.
    double bx = 0, by = 0, best = 1e300;
    for (const auto& s : src)
      for (const auto& [px, py] : {std::pair{s.piece.ax, s.piece.ay}, std::pair{s.piece.bx, s.piece.by}}) {
        const double dx = q.x - e.x, dy = q.y - e.y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((px - e.x) * dx + (py - e.y) * dy) / l2, 0.0, 1.0) : 0;
        const double d = std::hypot(e.x + t * dx - px, e.y + t * dy - py);
        if (d < best) best = d, bx = px, by = py;
      }
    const double re = std::hypot(e.x - bx, e.y - by), rq = std::hypot(q.x - bx, q.y - by);
    if (re < radius - kNearEnd || rq < radius - kNearEnd) continue;
    ObjectRecord round = straight;
    round.type = otArc;
    round.xc = int32_t(bx), round.yc = int32_t(by), round.r = RoundHalfAway(std::max(re, radius));
    const double te = std::atan2(e.y - by, e.x - bx), tq = std::atan2(q.y - by, q.x - bx);
    round.ti = RoundHalfAway(te / kArcsec);
    round.tf = round.ti + RoundHalfAway(std::remainder(tq - te, 2 * kPi) / kArcsec);
    if (round.tf == round.ti) continue;
    round.x1 = straight.x1, round.y1 = straight.y1;
    const double tf = round.tf * kArcsec;
    round.x2 = round.xc + RoundHalfAway(round.r * std::cos(tf)), round.y2 = round.yc + RoundHalfAway(round.r * std::sin(tf));
    ObjectRecord out = straight;
    out.x1 = round.x2, out.y1 = round.y2;
    const bool needsout = out.x1 != out.x2 || out.y1 != out.y2;
    if (!clear(round) || (needsout && !clear(out)) || distance(round.x2, round.y2) < radius - kClearance) continue;
    kept.push_back(round);
    if (needsout) kept.push_back(out);
    used[a] = used[b] = 1;
  }
}

// An offset crossed by nothing that comes nearer to the contour than the tool radius
// along one stretch (the offset of a line that ends a little over the tool's side of the
// line it nearly chains to, toward its join) is cut back where it enters the tool radius,
// as the clearance guard cuts it: the longer part that keeps its distance, from one end
// to that stretch, stays, and the gap to its neighbour is bridged round the corner it
// passed. False where it keeps clear, or no part from an end does; atstart tells which
// end the part keeps.
bool ClearPart(const ObjectRecord& o, const geom::ClearanceSources& clear, ObjectRecord& part, bool& atstart) {
  const geom::GuardedElement g = geom::GuardElement(o, clear);
  if (g.dropped == 0 || g.kept.empty()) return false;
  const ObjectRecord& head = g.kept.front();
  const ObjectRecord& tail = g.kept.back();
  const bool fromstart = head.x1 == o.x1 && head.y1 == o.y1 && (o.type != otArc || head.ti == o.ti);
  const bool toend = tail.x2 == o.x2 && tail.y2 == o.y2 && (o.type != otArc || tail.tf == o.tf);
  auto length = [](const ObjectRecord& r) {
    return r.type == otArc ? std::fabs((double(r.tf) - r.ti) * kArcsec) * r.r : std::hypot(double(r.x2) - r.x1, double(r.y2) - r.y1);
  };
  if (!fromstart && !toend) return false;
  atstart = fromstart && (!toend || length(head) >= length(tail));
  part = atstart ? head : tail;
  return true;
}

// The offsets objects[first, end) copied into all and their ends indexed in ends, none
// marking that no piece is left out of a look-up.
void IndexEnds(int32_t first, int32_t end, std::vector<ObjectRecord>& all, std::vector<uint8_t>& none, Ends& ends) {
  all.assign(objects + first, objects + end);
  none.assign(all.size(), 0);
  ends.Build(all);
}

// Whether the start (or the end) of offset first + i meets no other offset of the chain
// objects[first, end): a free end of an open chain, such as two lines nearly chained.
// Only an offset that keeps such an end is cut back to its clear part: elsewhere an
// offset crossed by nothing that comes too near lies where the tool does not fit, and
// it goes.
bool EndIsFree(int32_t first, int32_t end, int32_t i, bool start) {
  thread_local std::vector<ObjectRecord> all;
  thread_local std::vector<uint8_t> none;
  thread_local Ends ends;
  IndexEnds(first, end, all, none, ends);
  const ObjectRecord& o = all[size_t(i)];
  return start ? !ends.Met(o.x1, o.y1, size_t(i), none) : !ends.Met(o.x2, o.y2, size_t(i), none);
}

// A kept piece with an end that met another (a crossing, or a stored end joined to its
// neighbour's) where no kept piece begins or ends any more, and whose other end lies
// where two or more others meet (ends a unit apart count as one point, so a piece a unit
// long that links two of them there counts too), leads nowhere: it is the part of an offset beyond its
// neighbour's, cut off where the neighbour went, branching off the path. It goes, and
// so does one that is left branching off in turn. A piece without such a branch stays:
// a path that is broken somewhere is not taken apart piece by piece.
// A piece between two crossings at each of which two other kept pieces go on is a
// bridge between two paths that each close on their own: an offset's part that crosses
// the corner another offset's sharp join fills (the tool side of a narrow neck beyond a
// tip). It goes too; kept, it left the crossings each with three pieces, and the rout
// went back from one to the other by the straight move across, through the part where
// the bridge is an arc.
void DropDeadEnds(std::vector<ObjectRecord>& kept, std::vector<uint8_t>& joined) {
  const size_t n = kept.size();
  thread_local Ends ends;
  thread_local std::vector<uint8_t> gone;
  ends.Build(kept);
  gone.assign(n, 0);
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (size_t i = 0; i < n; ++i) {
      if (gone[i]) continue;
      const int at1 = ends.Met(kept[i].x1, kept[i].y1, i, gone), at2 = ends.Met(kept[i].x2, kept[i].y2, i, gone);
      const bool hangs = ((joined[i] & 1) && at1 == 0 && at2 >= 2) || ((joined[i] & 2) && at2 == 0 && at1 >= 2);
      const bool bridge = (joined[i] & 15) == 3 && at1 == 2 && at2 == 2;
      if (hangs || bridge) gone[i] = 1, dropped = true;
    }
  }
  size_t k = 0;
  for (size_t i = 0; i < n; ++i)
    if (!gone[i]) kept[k] = kept[i], joined[k] = joined[i], ++k;
  kept.resize(k);
  joined.resize(k);
}

// The kept pieces take the offsets' slots from first to end; more of them are appended,
// fewer leave slots that are removed.
bool PutInPlace(ZentovaMainState& s, int32_t first, int32_t end, const std::vector<ObjectRecord>& kept) {
  const int32_t m = end - first;
  const int32_t k = static_cast<int32_t>(kept.size());
  if (k > m && !RoomFor(k - m)) return false;
  for (int32_t i = 0; i < std::min(k, m); ++i) objects[first + i] = kept[i];
  for (int32_t i = m; i < k; ++i) AppendGeometry(s, kept[i], false);
  if (k < m) {
    std::vector<uint8_t> remove(MaxObjects, 0);
    std::fill(remove.begin() + first + k, remove.begin() + end, 1);
    RemoveObjects(s, remove.data());
  }
  return true;
}

}  // namespace

bool TrimOffsetChain(ZentovaMainState& s, int32_t first, const std::vector<geom::Piece>& contour, double radius,
                     bool newrounds, bool pastcrossings) {
  TRACE("toolpath::TrimOffsetChain");
  const int32_t end = std::clamp<int32_t>(s.objnum, 0, MaxObjects);
  if (first < 0 || first >= end) return true;
  const int32_t m = end - first;
  // The working lists keep their room from one chain to the next: a window offset trims
  // thousands of small chains.
  thread_local std::vector<Carrier> carriers;
  thread_local std::vector<std::vector<Split>> splits;
  thread_local std::vector<int32_t> order;
  carriers.clear();
  for (int32_t i = first; i < end; ++i) carriers.emplace_back(objects[i]);

  // Every offset's splits, its ends first; the crossings of two offsets, taken in the
  // order of their boxes' left edges so that only boxes that overlap are tried.
  if (splits.size() < size_t(m)) splits.resize(m);
  for (int32_t i = 0; i < m; ++i) {
    splits[i].clear();
    splits[i].push_back({0, objects[first + i].x1, objects[first + i].y1});
    splits[i].push_back({1, objects[first + i].x2, objects[first + i].y2});
  }
  order.resize(m);
  for (int32_t i = 0; i < m; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return carriers[a].xmin < carriers[b].xmin; });
  auto nearend = [](const Carrier& c, const Point& p) {
    const double ax = p.x - c.ax, ay = p.y - c.ay, bx = p.x - c.bx, by = p.y - c.by;
    return ax * ax + ay * ay < kAtEnd * kAtEnd || bx * bx + by * by < kAtEnd * kAtEnd;
  };
  for (int32_t u = 0; u < m; ++u) {
    const Carrier& p = carriers[order[u]];
    for (int32_t v = u + 1; v < m && carriers[order[v]].xmin <= p.xmax; ++v) {
      const Carrier& q = carriers[order[v]];
      if (!p.Overlaps(q)) continue;
      for (const Point& x : Crossings(p, q)) {
        const double sp = p.Param(x.x, x.y), sq = q.Param(x.x, x.y);
        if (sp < -kOnOffset || sp > 1 + kOnOffset || sq < -kOnOffset || sq > 1 + kOnOffset) continue;
        const bool atp = nearend(p, x), atq = nearend(q, x);
        if (atp && atq) continue;  // where the two are joined
        const int32_t rx = RoundHalfAway(x.x), ry = RoundHalfAway(x.y);
        if (!atp) splits[order[u]].push_back({sp, rx, ry});
        if (!atq) splits[order[v]].push_back({sq, rx, ry});
      }
    }
  }

  // Offsets that nowhere cross each other are still measured: the inside offset of a
  // contour narrower than the tool turns over without crossing itself.

  // The contour's pieces with their boxes widened by the radius.
  struct Source {
    geom::Piece piece;
    double xmin, ymin, xmax, ymax;
  };
  thread_local std::vector<Source> src;
  src.clear();
  for (const geom::Piece& p : contour) {
    double x0 = std::min(p.ax, p.bx), x1 = std::max(p.ax, p.bx), y0 = std::min(p.ay, p.by), y1 = std::max(p.ay, p.by);
    if (p.arc) x0 = p.cx - p.r, x1 = p.cx + p.r, y0 = p.cy - p.r, y1 = p.cy + p.r;
    src.push_back({p, x0 - radius, y0 - radius, x1 + radius, y1 + radius});
  }
  const double nearest = radius - kClearance;
  // Where an offset is cut back, it is cut at the tool radius itself; made when first
  // needed.
  std::optional<geom::ClearanceSources> clear;
  auto cutback = [&](const ObjectRecord& o, ObjectRecord& part, bool& atstart) {
    if (!clear) clear.emplace(contour, radius + geom::ClearanceTolerance);
    return ClearPart(o, *clear, part, atstart);
  };
  // A piece between a crossing and a stored end is cut back as the guard cuts: to the
  // tool radius less its tolerance.
  std::optional<geom::ClearanceSources> guarded;
  auto keeps = [&](const ObjectRecord& piece) {
    const Carrier c(piece);
    const geom::Piece g = geom::PieceOf(piece, true);
    for (const Source& s : src) {
      if (c.xmin > s.xmax || c.xmax < s.xmin || c.ymin > s.ymax || c.ymax < s.ymin) continue;
      if (geom::PieceDistance(g, s.piece) < nearest) return false;
    }
    return true;
  };

  // The pieces between consecutive splits; those that keep their distance stay. Where
  // none has to go, the offsets stay as they are. An arc whose ends lie off its circle
  // (a nearly collapsed offset arc whose neighbours met beside it) cannot be cut as an
  // arc, the controller refuses its radii: the line between its ends takes its place.
  thread_local std::vector<ObjectRecord> kept;
  // Per kept piece: 1 where its start, 2 where its end meets another piece (a crossing,
  // or a stored end joined to a neighbour's).
  // Until the trim is known to change anything, 4 and 8 mark a start and an end that
  // are the offset's stored ones, and source the offset a piece belongs to.
  thread_local std::vector<uint8_t> joined;
  thread_local std::vector<int32_t> source;
  kept.clear();
  joined.clear();
  source.clear();
  // The kept pieces that are the clear parts of pieces past a crossing.
  thread_local std::vector<size_t> pastparts;
  pastparts.clear();
  // Such a part stays only on the side of the contour most of the other kept pieces' length
  // lies on: clear of the contour all along, it lies wholly on one side. Past a sharp tip
  // of an inside offset, the part carried beyond the tip lies outside, on the other side.
  auto onchainside = [&] {
    const geom::GuardSide side = SideOf(contour, 0, 0, radius);
    auto inside = [&](const ObjectRecord& o, double& length) {
      const geom::Piece p = geom::PieceOf(o);
      double mx = (p.ax + p.bx) / 2, my = (p.ay + p.by) / 2;
      length = std::hypot(p.bx - p.ax, p.by - p.ay);
      if (p.arc) {
        const double a = (p.lo + p.hi) / 2;
        mx = p.cx + p.r * std::cos(a), my = p.cy + p.r * std::sin(a), length = p.r * (p.hi - p.lo);
      }
      return side.insidetest(mx, my);
    };
    std::vector<uint8_t> past(kept.size(), 0);
    for (const size_t q : pastparts) past[q] = 1;
    double in = 0, out = 0, length = 0;
    for (size_t q = 0; q < kept.size(); ++q)
      if (!past[q]) (inside(kept[q], length) ? in : out) += length;
    if (in == out) return;
    size_t n = 0;
    for (size_t q = 0; q < kept.size(); ++q) {
      if (past[q] && inside(kept[q], length) != (in > out)) continue;
      kept[n] = kept[q], joined[n] = joined[q], source[n] = source[q];
      ++n;
    }
    kept.resize(n), joined.resize(n), source.resize(n);
  };
  int32_t current = 0;
  bool trimmed = false;
  auto keep = [&](ObjectRecord piece, uint8_t ends, bool measured = true) {
    if (piece.type == otArc && (OffCircle(piece, piece.x1, piece.y1) || OffCircle(piece, piece.x2, piece.y2))) {
      piece = AsLine(piece);
      trimmed = true;
    }
    if (measured && !keeps(piece)) {
      trimmed = true;
      return;
    }
    kept.push_back(piece);
    joined.push_back(ends);
    source.push_back(current);
  };
  // How far a point lies from the contour.
  auto distance = [&](double x, double y) {
    double d = 1e300;
    for (const Source& s : src)
      if (x >= s.xmin && x <= s.xmax && y >= s.ymin && y <= s.ymax) d = std::min(d, geom::PointDistance(s.piece, x, y));
    return d;
  };
  for (int32_t i = 0; i < m; ++i) {
    std::vector<Split>& sp = splits[i];
    const ObjectRecord& o = objects[first + i];
    current = i;
    if (sp.size() == 2) {  // crossed by nothing: whole, or cut back from a free end
      ObjectRecord part;
      bool atstart = true;
      if (!keeps(o) && cutback(o, part, atstart) && EndIsFree(first, end, i, atstart)) {
        trimmed = true;
        keep(part, atstart ? 4 : 8);
      } else {
        keep(o, 4 | 8, false);
      }
      continue;
    }
    // The stored ends stay first and last, the crossings lie between.
    std::stable_sort(sp.begin() + 2, sp.end(), [](const Split& a, const Split& b) { return a.s < b.s; });
    std::rotate(sp.begin() + 1, sp.begin() + 2, sp.end());
    size_t from = 0;
    for (size_t k = 1; k < sp.size(); ++k) {
      if (sp[k].x == sp[from].x && sp[k].y == sp[from].y) continue;
      const bool stored0 = from == 0, stored1 = k + 1 == sp.size();
      const uint8_t ends = uint8_t((stored0 ? 4 : 1) | (stored1 ? 8 : 2));
      const ObjectRecord piece = PieceOf(o, sp[from], sp[k]);
      from = k;
      // A piece from a crossing to the offset's stored end that comes too near the
      // contour only toward the crossing (an arc's offset past where the contour crosses
      // itself, beside the other arc there) keeps its clear part from the stored end on,
      // as an offset crossed by nothing is cut back, where that part is most of the piece:
      // dropped whole, the offset was lost all along its arc, and only the pieces of it
      // inside the crossing stayed. A piece mostly too near (past a sharp tip) still goes.
      if (pastcrossings && stored0 != stored1 && !keeps(piece)) {
        if (!guarded) guarded.emplace(contour, radius);
        ObjectRecord part;
        bool atstart = true;
        trimmed = true;
        auto length = [](const ObjectRecord& r) {
          return r.type == otArc ? std::fabs((double(r.tf) - r.ti) * kArcsec) * r.r
                                 : std::hypot(double(r.x2) - r.x1, double(r.y2) - r.y1);
        };
        if (ClearPart(piece, *guarded, part, atstart) && atstart == stored0 && 2 * length(part) >= length(piece)) {
          pastparts.push_back(kept.size());
          keep(part, uint8_t(stored0 ? 4 : 8), false);
        }
        continue;
      }
      keep(piece, ends);
    }
  }
  if (!pastparts.empty()) onchainside();

  if (!trimmed) {
    // A chain of lines only (most small closed shapes) has only its lines' ends to clear.
    if (std::none_of(objects + first, objects + end, [](const ObjectRecord& o) { return o.type == otArc; })) {
      ClearLineEnds(objects + first, size_t(m), src, distance, radius, kDeepDip);
      return true;
    }
    EndArcsAtCorners(objects + first, m, src, radius);
    SettleArcJoins(objects + first, m, distance, radius);
    MoveArcEndsOntoTheirCircles(objects + first, size_t(m), distance, kNearEnd, true);
    ClearLineEnds(objects + first, size_t(m), src, distance, radius, kDeepDip);
    // Where an arc still passes a corner deeper than the controller's rounding leaves
    // room for (its corner passed mid-arc, at a sharp join), it goes round the corner.
    if (!newrounds) return true;
    kept.assign(objects + first, objects + end);
    if (GoRoundCorners(kept, src, radius, kDeepDip, true)) return PutInPlace(s, first, end, kept);
    return true;
  }
  // A stored end counts where the raw offsets joined it to a neighbour.
  thread_local std::vector<ObjectRecord> raw;
  thread_local std::vector<uint8_t> none;
  thread_local Ends rawends;
  IndexEnds(first, end, raw, none, rawends);
  for (size_t q = 0; q < kept.size(); ++q) {
    const ObjectRecord& o = raw[size_t(source[q])];
    if ((joined[q] & 4) && rawends.Met(o.x1, o.y1, size_t(source[q]), none)) joined[q] |= 1;
    if ((joined[q] & 8) && rawends.Met(o.x2, o.y2, size_t(source[q]), none)) joined[q] |= 2;
  }
  DropDeadEnds(kept, joined);

  MoveArcEndsOntoTheirCircles(kept.data(), kept.size(), distance, kNearEnd, false);
  ClearLineEnds(kept.data(), kept.size(), src, distance, radius, kNearEnd);

  SettleArcJoins(kept.data(), int32_t(kept.size()), distance, radius);
  GoRoundCorners(kept, src, radius);
  BridgeGapsRoundCorners(kept, src, distance, radius);

  return PutInPlace(s, first, end, kept);
}

}  // namespace toolpath
