// Where the tool fits and what it would mill over.
#include "toolpath/ToolFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/Angles.h"
#include "model/ArcShape.h"
#include "model/ClearanceGuard.h"
#include "model/Conv.h"
#include "model/EndsMeet.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "model/PieceDistance.h"
#include "model/PointInside.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

namespace {

// How much nearer than the tool radius a path may come to a drawn object: the guard's.
constexpr double kClearance = geom::ClearanceTolerance;

bool LoopKind(const ObjectRecord& o) { return o.type == otLine || o.type == otArc; }

struct Pt {
  double x, y;
};

// The member as a piece, its stored ends at its corners.
geom::Piece PieceOfMember(const LoopMember& m) { return geom::PieceOf(objects[m.object], true); }

// The member's points in the order the loop runs along it: an arc in chords no more
// than half a unit off its circle.
void AppendPoints(const LoopMember& m, std::vector<Pt>& out) {
  const geom::Piece p = PieceOfMember(m);
  std::vector<Pt> pts{{p.ax, p.ay}};
  if (p.arc && p.r >= 1) {
    const double step = 2 * std::acos(std::max(-1.0, 1 - 0.5 / p.r));
    const int k = std::clamp(static_cast<int>(std::ceil((p.hi - p.lo) / step)), 2, 4096);
    for (int i = 1; i < k; ++i) {
      const double a = p.lo + (p.hi - p.lo) * i / k;
      pts.push_back({p.cx + p.r * std::cos(a), p.cy + p.r * std::sin(a)});
    }
  }
  pts.push_back({p.bx, p.by});
  if (m.reversed) std::reverse(pts.begin(), pts.end());
  out.insert(out.end(), pts.begin(), pts.end());
}

std::vector<Pt> Polygon(const std::vector<LoopMember>& loop) {
  std::vector<Pt> poly;
  for (const LoopMember& m : loop) AppendPoints(m, poly);
  return poly;
}

// Whether the point lies inside the polygon, by the model's even-odd rule.
bool Inside(const std::vector<Pt>& poly, double x, double y) {
  bool inside = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt& a = poly[i];
    const Pt& b = poly[(i + 1) % poly.size()];
    if (geom::RayCrosses(a.x, a.y, b.x, b.y, x, y)) inside = !inside;
  }
  return inside;
}

// A line, or an arc about (cx, cy) of radius r from angle a0 to a1 (either way round),
// along which a point at least the wanted distance from the contour is looked for.
struct Curve {
  bool arc = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
  double Length() const { return arc ? std::fabs(a1 - a0) * r : std::hypot(bx - ax, by - ay); }
  Pt At(double t) const {
    if (!arc) return {ax + (bx - ax) * t, ay + (by - ay) * t};
    const double a = a0 + (a1 - a0) * t;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
};

class FitSearch {
 public:
  FitSearch(const std::vector<LoopMember>& loop, double radius) : loop_(loop), rho_(radius - kClearance) {
    for (const LoopMember& m : loop) pieces_.push_back(PieceOfMember(m));
    want_ = rho_ - 1.0;
  }
  bool Fits();

 private:
  // A point the tool centre may take: far enough from the contour, and inside it (the
  // end of a member's inner parallel at a sharp corner may lie outside).
  bool Valid(Pt q, double g) const { return g >= want_ && Inside(poly_, q.x, q.y); }
  double Distance(Pt q) const {
    double d = std::numeric_limits<double>::max();
    for (const geom::Piece& p : pieces_) d = std::min(d, geom::PointDistance(p, q.x, q.y));
    return d;
  }
  // The unit normal of member k toward the inside, at its start (atend false) or end.
  Pt InnerNormal(size_t k, bool atend) const;
  bool Search(const Curve& c) const;
  bool Refine(const Curve& c, double len, double t0, double g0, double t1, double g1) const;

  const std::vector<LoopMember>& loop_;
  std::vector<geom::Piece> pieces_;
  std::vector<Pt> poly_;
  double rho_, want_ = 0;
  double sigma_ = 1;  // +1 when the loop runs counter-clockwise: its inside lies on the left
};

Pt FitSearch::InnerNormal(size_t k, bool atend) const {
  const geom::Piece& p = pieces_[k];
  const bool rev = loop_[k].reversed;
  if (!p.arc) {
    double dx = p.bx - p.ax, dy = p.by - p.ay;
    if (rev) dx = -dx, dy = -dy;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return {0, 0};
    return {-dy / len * sigma_, dx / len * sigma_};
  }
  // Where the loop runs along the arc counter-clockwise its left is the centre's side.
  const bool atlo = atend == rev;
  const double a = atlo ? p.lo : p.hi;
  const double toward = rev ? -sigma_ : sigma_;
  return {-std::cos(a) * toward, -std::sin(a) * toward};
}

// A point of the curve at least the wanted distance from the contour. The distance to
// the contour changes no faster than the point moves, which bounds it between two
// points already taken: a stretch that cannot reach the wanted distance is passed over.
bool FitSearch::Refine(const Curve& c, double len, double t0, double g0, double t1, double g1) const {
  const double span = len * (t1 - t0);
  if ((g0 + g1 + span) / 2 < want_ || span < 0.5) return false;
  const double tm = (t0 + t1) / 2;
  const Pt qm = c.At(tm);
  const double gm = Distance(qm);
  if (Valid(qm, gm)) return true;
  return Refine(c, len, t0, g0, tm, gm) || Refine(c, len, tm, gm, t1, g1);
}

bool FitSearch::Search(const Curve& c) const {
  const double len = c.Length();
  const int k = std::clamp(static_cast<int>(std::ceil(len / std::max(rho_ / 4, 1.0))), 1, 1 << 16);
  double tp = 0, gp = Distance(c.At(0));
  if (Valid(c.At(0), gp)) return true;
  for (int i = 1; i <= k; ++i) {
    const double t = static_cast<double>(i) / k, g = Distance(c.At(t));
    if (Valid(c.At(t), g) || Refine(c, len, tp, gp, t, g)) return true;
    tp = t, gp = g;
  }
  return false;
}

// Where the region the tool centre may reach inside the contour is not empty, its
// border keeps exactly that distance from the contour, and each of its points lies
// either square beside a member, on the member's inner parallel, or beside a corner
// that turns away from the inside, on the short arc between the two members' inner
// normals there. Those curves are searched.
bool FitSearch::Fits() {
  if (rho_ <= 1 || pieces_.empty()) return true;
  poly_ = Polygon(loop_);
  double area = 0;
  for (size_t i = 0; i < poly_.size(); ++i) {
    const Pt& a = poly_[i];
    const Pt& b = poly_[(i + 1) % poly_.size()];
    area += a.x * b.y - b.x * a.y;
  }
  sigma_ = area >= 0 ? 1 : -1;
  for (size_t k = 0; k < pieces_.size(); ++k) {
    const geom::Piece& p = pieces_[k];
    Curve c;
    if (!p.arc) {
      const Pt n = InnerNormal(k, false);
      if (n.x == 0 && n.y == 0) continue;
      c.ax = p.ax + rho_ * n.x, c.ay = p.ay + rho_ * n.y;
      c.bx = p.bx + rho_ * n.x, c.by = p.by + rho_ * n.y;
    } else {
      const Pt n = InnerNormal(k, false);
      const Pt out{std::cos(loop_[k].reversed ? p.hi : p.lo), std::sin(loop_[k].reversed ? p.hi : p.lo)};
      const bool inward = n.x * out.x + n.y * out.y < 0;
      c.arc = true;
      c.cx = p.cx, c.cy = p.cy, c.r = inward ? p.r - rho_ : p.r + rho_;
      c.a0 = p.lo, c.a1 = p.hi;
      if (c.r < 0.5) c.r = 0;
    }
    if ((c.arc && c.r > 0) || !c.arc)
      if (Search(c)) return true;
    // The corner at this member's end, toward the next member.
    const size_t next = (k + 1) % pieces_.size();
    const Pt n1 = InnerNormal(k, true), n2 = InnerNormal(next, false);
    const double f1 = std::atan2(n1.y, n1.x);
    const double turn = std::remainder(std::atan2(n2.y, n2.x) - f1, 2 * MathPi);
    if (std::fabs(turn) < 1e-9) continue;
    const bool rev = loop_[k].reversed;
    Curve v;
    v.arc = true;
    v.cx = rev ? p.ax : p.bx, v.cy = rev ? p.ay : p.by, v.r = rho_;
    v.a0 = f1, v.a1 = f1 + turn;
    if (Search(v)) return true;
  }
  return false;
}

// A drawn object as pieces: a parabola in chords.
std::vector<geom::Piece> PiecesOf(const ObjectRecord& o) {
  if (o.type == otLine || o.type == otArc) return {geom::PieceOf(o, true)};
  std::vector<geom::Piece> out;
  constexpr int kChords = 32;
  int32_t px, py;
  PlacedPoint(o, o.x1, o.y1, px, py);
  for (int i = 1; i <= kChords; ++i) {
    const double x = o.x1 + (static_cast<double>(o.x2) - o.x1) * i / kChords;
    const double y = o.a * x * x + o.b * x + o.c;
    int32_t qx, qy;
    if (i == kChords) PlacedPoint(o, o.x2, o.y2, qx, qy);
    else PlacedPoint(o, x, y, qx, qy);
    geom::Piece p;
    p.ax = px, p.ay = py, p.bx = qx, p.by = qy;
    out.push_back(p);
    px = qx, py = qy;
  }
  return out;
}

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o, double margin) const {
    return x0 - margin <= o.x1 && o.x0 - margin <= x1 && y0 - margin <= o.y1 && o.y0 - margin <= y1;
  }
};
Box BoxOf(const geom::Piece& p) {
  if (p.arc) return {p.cx - p.r, p.cy - p.r, p.cx + p.r, p.cy + p.r};
  return {std::min(p.ax, p.bx), std::min(p.ay, p.by), std::max(p.ax, p.bx), std::max(p.ay, p.by)};
}

}  // namespace

std::vector<LoopMember> ClosedLoopThrough(const ZentovaMainState& s, int32_t start) {
  TRACE("toolpath::ClosedLoopThrough");
  const int32_t n = std::clamp<int32_t>(s.objnum, 0, MaxObjects);
  if (start < 0 || start >= n || !LoopKind(objects[start])) return {};
  const ObjectRecord& first = objects[start];
  // A whole circle closes on itself.
  if (geom::WholeCircle(first)) return {{start, false}};
  const int64_t tol = EndTolerance(s);
  struct EndAt {
    int32_t x, y, object, end;
  };
  std::vector<EndAt> ends;
  for (int32_t i = 0; i < n; ++i)
    if (LoopKind(objects[i]))
      for (int e = 0; e < 2; ++e) ends.push_back({EndX(objects[i], e), EndY(objects[i], e), i, e});
  std::sort(ends.begin(), ends.end(), [](const EndAt& a, const EndAt& b) { return a.x < b.x; });
  std::vector<LoopMember> loop{{start, false}};
  std::vector<uint8_t> used(static_cast<size_t>(n), 0);
  used[static_cast<size_t>(start)] = 1;
  int32_t cur = start;
  int free = 1;
  for (;;) {
    const int32_t fx = EndX(objects[cur], free), fy = EndY(objects[cur], free);
    // The other end at this corner: one that meets it exactly (two are a fork), else
    // the nearest within the tolerance.
    const EndAt* match = nullptr;
    int exact = 0;
    double nearest = 0;
    const int64_t reach = std::max<int64_t>(tol, 1);
    auto lo = std::lower_bound(ends.begin(), ends.end(), static_cast<int64_t>(fx) - reach,
                               [](const EndAt& a, int64_t x) { return a.x < x; });
    for (auto it = lo; it != ends.end() && it->x <= static_cast<int64_t>(fx) + reach; ++it) {
      if (it->object == cur || it->x != fx || it->y != fy) continue;
      ++exact;
      match = &*it;
    }
    if (exact > 1) return {};
    for (auto it = lo; exact == 0 && it != ends.end() && it->x <= static_cast<int64_t>(fx) + reach; ++it) {
      if (it->object == cur || (it->object == start && it->end == 1)) continue;
      if (used[static_cast<size_t>(it->object)] && it->object != start) continue;
      const int64_t dx = static_cast<int64_t>(it->x) - fx, dy = static_cast<int64_t>(it->y) - fy;
      if (!geom::EndsMeet(dx, dy, tol)) continue;
      const double d = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
      if (!match || d < nearest) match = &*it, nearest = d;
    }
    if (!match) return {};
    if (match->object == start) {
      if (match->end != 0 || cur == start) return {};
      return loop;
    }
    if (used[static_cast<size_t>(match->object)]) return {};
    used[static_cast<size_t>(match->object)] = 1;
    loop.push_back({match->object, match->end == 1});
    cur = match->object;
    free = 1 - match->end;
  }
}

bool InsideLoop(const std::vector<LoopMember>& loop, double x, double y) { return Inside(Polygon(loop), x, y); }

bool ToolFitsInside(const std::vector<LoopMember>& loop, double radius) {
  TRACE("toolpath::ToolFitsInside");
  return FitSearch(loop, radius).Fits();
}

int32_t MilledOver(const ZentovaMainState& s, int32_t count, const std::vector<uint8_t>& skip, int32_t firstelement) {
  TRACE("toolpath::MilledOver");
  const int32_t t1 = std::clamp<int32_t>(s.tracecnt, 0, MaxObjects);
  const int32_t n = std::clamp<int32_t>(count, 0, std::clamp<int32_t>(s.objnum, 0, MaxObjects));
  std::vector<geom::Piece> path;
  std::vector<Box> boxes;
  std::vector<double> least;  // each element's own tool radius, less the clearance
  Box all;
  double most = 0;
  for (int32_t t = std::max(firstelement, 0); t < t1; ++t) {
    if (routs[t].type != otLine && routs[t].type != otArc) continue;
    const double r = routs[t].tooldiameter * 0.5 * Conv->machineunitspercm - kClearance;
    if (!(r > 0)) continue;
    path.push_back(geom::PieceOf(routs[t]));
    boxes.push_back(BoxOf(path.back()));
    least.push_back(r);
    most = std::max(most, r);
    const Box& b = boxes.back();
    if (path.size() == 1) all = b;
    all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
  }
  if (path.empty()) return 0;
  int32_t over = 0;
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    if (static_cast<size_t>(i) < skip.size() && skip[static_cast<size_t>(i)]) continue;
    if (o.type != otLine && o.type != otArc && o.type != otParabola && o.type != otRotatedParabola) continue;
    bool hit = false;
    for (const geom::Piece& m : PiecesOf(o)) {
      const Box mb = BoxOf(m);
      if (!mb.Overlaps(all, most)) continue;
      for (size_t k = 0; k < path.size() && !hit; ++k)
        hit = mb.Overlaps(boxes[k], least[k]) && geom::PieceDistance(path[k], m) < least[k];
      if (hit) break;
    }
    if (hit) ++over;
  }
  return over;
}

bool KeepOutUnfit(ZentovaMainState& s, const std::vector<int32_t>& members) {
  TRACE("toolpath::KeepOutUnfit");
  if (!millingmode || members.empty()) return false;
  for (int32_t i : members) KeepBoundary(s, i);
  return true;
}

}  // namespace toolpath
