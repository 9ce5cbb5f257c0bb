/*
 * Decides on which side of a contour a point lies, and cuts back the stored offsets that a
 * clearance test refuses. A closed contour is flattened into chords and tested by ray crossings;
 * an open chain is first walked from a free end, and its left side in the walk's direction stands
 * for one side. The side of a chosen point, together with the test that gave it, forms the guard
 * side that the offset pass hands on for each line and arc. That pass collects all its results
 * before it writes to the object store.
 */
#include "toolpath/OffsetGuard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/EndsMeet.h"
#include "model/PointInside.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

// Flattens the members into one list of edges, four numbers each. The order and direction of the
// members do not matter to the crossing count, but a gap between them can let a ray slip through.
ContourInside::ContourInside(const std::vector<geom::Piece>& members, double chord) {
  chord = std::max(chord, 0.5);
  for (const geom::Piece& p : members) {
    double px = p.ax, py = p.ay;
    if (p.arc && p.r >= 1) {
      // The angle whose chord strays from the arc by at most the given height. With r 1000 and
      // height 0.5 it is about 0.0632, so a whole circle takes 100 chords. The floor of -1 keeps
      // acos defined when the height exceeds the diameter.
      const double step = 2 * std::acos(std::max(-1.0, 1 - chord / p.r));
      const int k = std::clamp(static_cast<int>(std::ceil((p.hi - p.lo) / step)), 2, 4096);
      for (int i = 1; i < k; ++i) {
        const double a = p.lo + (p.hi - p.lo) * i / k, x = p.cx + p.r * std::cos(a), y = p.cy + p.r * std::sin(a);
        edges_.insert(edges_.end(), {px, py, x, y});
        px = x, py = y;
      }
    }
    // The last chord ends on the stored end, not on a computed one, so it matches the neighbouring
    // member without a rounding gap.
    edges_.insert(edges_.end(), {px, py, p.bx, p.by});
  }
}

// A ray from the point toward larger x crosses the chords an odd number of times.
bool ContourInside::operator()(double x, double y) const {
  bool inside = false;
  for (size_t k = 0; k + 3 < edges_.size(); k += 4)
    if (geom::RayCrosses(edges_[k], edges_[k + 1], edges_[k + 2], edges_[k + 3], x, y)) inside = !inside;
  return inside;
}

namespace {

// The point of the piece at arc length s from its a end (from its b end with fromb).
void PointAlong(const geom::Piece& p, double s, bool fromb, double& x, double& y) {
  // A length beyond the piece stops at its far end, and a line of no length yields its own end.
  if (!p.arc) {
    const double l = std::hypot(p.bx - p.ax, p.by - p.ay), t = l > 0 ? std::min(s / l, 1.0) : 0.0;
    x = fromb ? p.bx + t * (p.ax - p.bx) : p.ax + t * (p.bx - p.ax);
    y = fromb ? p.by + t * (p.ay - p.by) : p.ay + t * (p.by - p.ay);
    return;
  }
  const double turn = std::min(s / std::max(p.r, 1e-9), p.hi - p.lo), a = fromb ? p.hi - turn : p.lo + turn;
  x = p.cx + p.r * std::cos(a), y = p.cy + p.r * std::sin(a);
}

// Positive when the second vector points to the left of the first, with y upward.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

}  // namespace

// Pairs up the ends, then orders the members into a single walk. The walk stays empty when there
// are no members or too many, when no end is free, or when some member is not reached; the side
// test needs a walk that is not empty.
OpenChainSide::OpenChainSide(const std::vector<geom::Piece>& members, int64_t tol, double radius) {
  const size_t n = members.size();
  if (n == 0 || n > 2000) return;
  // Each end's partner: the nearest end of another member it meets, where that end's
  // nearest is this one (the end tolerance may take in the ends of a small round corner
  // and of its neighbours alike); else the end is free.
  std::vector<std::array<int64_t, 2>> nearest(n, {-1, -1}), partner(n, {-1, -1});
  auto end = [&](size_t k, int e, double& x, double& y) {
    x = e == 0 ? members[k].ax : members[k].bx, y = e == 0 ? members[k].ay : members[k].by;
  };
  for (size_t k = 0; k < n; ++k)
    for (int e = 0; e < 2; ++e) {
      double x, y, best = 1e300;
      end(k, e, x, y);
      for (size_t j = 0; j < n; ++j)
        for (int g = 0; g < 2 && j != k; ++g) {
          double u, v;
          end(j, g, u, v);
          const double d = std::hypot(u - x, v - y);
          // An end is coded as twice its member plus 0 for a or 1 for b: 7 is the b end of member
          // 3.
          if (d < best && geom::EndsMeet(std::llround(u - x), std::llround(v - y), tol))
            best = d, nearest[k][size_t(e)] = int64_t(2 * j + size_t(g));
        }
    }
  for (size_t k = 0; k < n; ++k)
    for (int e = 0; e < 2; ++e) {
      const int64_t q = nearest[k][size_t(e)];
      // Only a mutual choice makes a pair, so an end has at most one partner and the walk cannot
      // branch.
      if (q >= 0 && nearest[size_t(q / 2)][size_t(q % 2)] == int64_t(2 * k + size_t(e))) partner[k][size_t(e)] = q;
    }
  // Walked from a free end, every member once.
  size_t cur = n;
  int leave = 0;
  // Starting at a free end, the walk leaves by the opposite one. A closed chain has no such end
  // and gives no walk.
  for (size_t k = 0; k < n && cur == n; ++k)
    for (int e = 0; e < 2 && cur == n; ++e)
      if (partner[k][size_t(e)] < 0) cur = k, leave = 1 - e;
  if (cur == n) return;
  std::vector<uint8_t> seen(n, 0);
  for (;;) {
    if (seen[cur]) {
      walk_.clear();
      return;
    }
    seen[cur] = 1;
    walk_.push_back({members[cur], leave == 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const int64_t next = partner[cur][size_t(leave)];
    if (next < 0) break;
    cur = size_t(next / 2), leave = 1 - int(next % 2);
  }
  if (walk_.size() != n) {
    walk_.clear();
    return;
  }
  for (Step& st : walk_) {
    const geom::Piece& p = st.p;
    st.sx = st.reversed ? p.bx : p.ax, st.sy = st.reversed ? p.by : p.ay;
    st.ex = st.reversed ? p.ax : p.bx, st.ey = st.reversed ? p.ay : p.by;
    double x, y;
    // The directions at both ends are taken over one radius of length, not as tangents, so a bend
    // shorter than the tool does not decide the side. A shorter member gives its whole chord.
    PointAlong(p, radius, st.reversed, x, y);
    st.dsx = x - st.sx, st.dsy = y - st.sy;
    PointAlong(p, radius, !st.reversed, x, y);
    st.dex = st.ex - x, st.dey = st.ey - y;
  }
}

// True for a point left of the walk, judged at the nearest member; on a tie the earlier one in the
// walk counts.
bool OpenChainSide::operator()(double x, double y) const {
  size_t best = 0;
  int where = 0;  // -1 at the step's start, 1 at its end, 0 along it
  double nearest = 1e300;
  for (size_t k = 0; k < walk_.size(); ++k) {
    const geom::Piece& p = walk_[k].p;
    const double d = geom::PointDistance(p, x, y);
    if (!(d < nearest)) continue;
    nearest = d, best = k;
    const double ds = std::hypot(x - walk_[k].sx, y - walk_[k].sy), de = std::hypot(x - walk_[k].ex, y - walk_[k].ey);
    bool along;
    if (p.arc) {
      // The angle is measured from the arc's start and wrapped into one turn: for an arc from 350
      // to 380 degrees, a point at 10 gives -340, then 20, which is within the sweep of 30.
      double turn = std::fmod(std::atan2(y - p.cy, x - p.cx) - p.lo, 2 * MathPi);
      if (turn < 0) turn += 2 * MathPi;
      along = turn < p.hi - p.lo;
    } else {
      const double dx = p.bx - p.ax, dy = p.by - p.ay, l2 = dx * dx + dy * dy;
      const double t = l2 > 0 ? ((x - p.ax) * dx + (y - p.ay) * dy) / l2 : 0.0;
      along = t > 0 && t < 1;
    }
    where = along ? 0 : ds <= de ? -1 : 1;
  }
  const Step& st = walk_[best];
  if (where == 0) {
    const geom::Piece& p = st.p;
    // An arc runs counterclockwise from a to b, so its inside is on the left unless it is walked
    // backwards.
    if (p.arc) return (std::hypot(x - p.cx, y - p.cy) < p.r) != st.reversed;
    return Cross(st.ex - st.sx, st.ey - st.sy, x - st.sx, y - st.sy) > 0;
  }
  // At a corner: the incoming direction and the outgoing one; at a free end, the one.
  const Step* in = where < 0 ? (best > 0 ? &walk_[best - 1] : nullptr) : &st;
  const Step* out = where < 0 ? &st : (best + 1 < walk_.size() ? &walk_[best + 1] : nullptr);
  const double vx = where < 0 ? st.sx : st.ex, vy = where < 0 ? st.sy : st.ey, wx = x - vx, wy = y - vy;
  if (!in) return Cross(out->dsx, out->dsy, wx, wy) > 0;
  if (!out) return Cross(in->dex, in->dey, wx, wy) > 0;
  // At a left turn the left side is the narrow wedge, so both tests must hold; otherwise one is
  // enough. Coming in along (1, 0) and leaving along (0, 1), the offset (-1, 1) passes both and is
  // left, while (1, 1) fails the second and is right.
  const double turn = Cross(in->dex, in->dey, out->dsx, out->dsy);
  const bool a = Cross(in->dex, in->dey, wx, wy) > 0, b = Cross(out->dsx, out->dsy, wx, wy) > 0;
  return turn > 0 ? a && b : a || b;
}

bool OpenChainSide::BeyondFreeEnd(const geom::Piece& p, double x, double y) const {
  if (walk_.empty()) return false;
  bool along;
  if (p.arc) {
    double turn = std::fmod(std::atan2(y - p.cy, x - p.cx) - p.lo, 2 * MathPi);
    if (turn < 0) turn += 2 * MathPi;
    along = turn <= p.hi - p.lo;
  } else {
    const double dx = p.bx - p.ax, dy = p.by - p.ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? ((x - p.ax) * dx + (y - p.ay) * dy) / l2 : 0.0;
    along = t > 0 && t < 1;
  }
  if (along) return false;
  const bool ata = std::hypot(x - p.ax, y - p.ay) <= std::hypot(x - p.bx, y - p.by);
  const double ex = ata ? p.ax : p.bx, ey = ata ? p.ay : p.by;
  // The ends are compared exactly, which works because the walk holds copies of the members'
  // coordinates; the piece must therefore be one of those members.
  return (ex == walk_.front().sx && ey == walk_.front().sy) || (ex == walk_.back().ex && ey == walk_.back().ey);
}

// True when every end meets an end of another member. This does not show that the members form one
// single loop. Whole circles need no partner, so a list of them alone closes, while an empty list
// does not.
bool Closes(const std::vector<geom::Piece>& members, int64_t tol) {
  struct End {
    double x, y;
    size_t member;
  };
  std::vector<End> ends;
  for (size_t k = 0; k < members.size(); ++k) {
    const geom::Piece& p = members[k];
    if (p.arc && p.ax == p.bx && p.ay == p.by) continue;  // a whole circle
    ends.push_back({p.ax, p.ay, k});
    ends.push_back({p.bx, p.by, k});
  }
  if (members.empty()) return false;
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const int64_t reach = std::max<int64_t>(tol, 0);
  auto meet = [&](const End& a, const End& b) {
    // The members' stored ends are whole units: their differences are exact.
    return a.member != b.member &&
           geom::EndsMeet(static_cast<int64_t>(a.x - b.x), static_cast<int64_t>(a.y - b.y), reach);
  };
  // Most corners meet exactly: an equal end beside it in the order tells at once.
  auto same = [&](size_t i, size_t j) {
    return ends[i].x == ends[j].x && ends[i].y == ends[j].y && ends[i].member != ends[j].member;
  };
  for (size_t i = 0; i < ends.size(); ++i) {
    bool met = (i > 0 && same(i, i - 1)) || (i + 1 < ends.size() && same(i, i + 1));
    // The order by x lets both scans stop once the gap in x exceeds the reach. Here the index
    // drops inside the condition, so the scan begins just before i and ends after index 0.
    for (size_t j = i; !met && j-- > 0 && ends[i].x - ends[j].x <= reach;) met = meet(ends[i], ends[j]);
    for (size_t j = i + 1; !met && j < ends.size() && ends[j].x - ends[i].x <= reach; ++j) met = meet(ends[i], ends[j]);
    if (!met) return false;
  }
  return true;
}

geom::GuardSide SideOf(const std::vector<geom::Piece>& members, double x, double y, double radius) {
  // The chords may stray by a quarter of the clearance, subject to the constructor's minimum, so
  // that flattening does not change the side of a point about a radius away.
  const ContourInside inside(members, (radius - geom::ClearanceTolerance) / 4);
  return geom::GuardSide{inside(x, y), inside};
}

// Prefers the middle of the member's own offset to the given point, provided it exists and clears
// all members. For a line from (0, 0) to (100, 0), radius 10 and the point (30, 4), it tests (50,
// 10). Otherwise the given point itself is used.
geom::GuardSide SideBeside(const std::vector<geom::Piece>& members, const geom::Piece& member, double x, double y,
                           double radius) {
  double px = x, py = y;  // the middle of the member's offset toward (x, y)
  bool made = false;
  if (member.arc) {
    const double a = (member.lo + member.hi) / 2;
    const bool within = std::hypot(x - member.cx, y - member.cy) < member.r;
    const double at = within ? member.r - radius : member.r + radius;
    // Inside an arc no larger than the tool there is no offset to take a middle from.
    made = at > 0;
    px = member.cx + at * std::cos(a), py = member.cy + at * std::sin(a);
  } else {
    const double dx = member.bx - member.ax, dy = member.by - member.ay, l = std::hypot(dx, dy);
    made = l > 0;
    if (made) {
      const double side = dx * (y - member.ay) - dy * (x - member.ax) > 0 ? 1.0 : -1.0;
      px = (member.ax + member.bx) / 2 - side * radius * dy / l, py = (member.ay + member.by) / 2 + side * radius * dx / l;
    }
  }
  bool clear = made;
  for (const geom::Piece& m : members)
    clear = clear && geom::PointDistance(m, px, py) >= radius - geom::ClearanceTolerance - 1e-6;
  return clear ? SideOf(members, px, py, radius) : SideOf(members, x, y, radius);
}

// Guards the objects from first to the end of the store and returns how many pieces were dropped.
// A return of 0 can also mean there was no room, so the caller must look at full as well.
int32_t GuardOffsets(ZentovaMainState& s, int32_t first, const geom::ClearanceSources& sources,
                     const geom::GuardSide* side, bool& full, LeftOut* reasons) {
  TRACE("toolpath::GuardOffsets");
  full = false;
  const int32_t end = std::clamp<int32_t>(s.objnum, 0, MaxObjects);
  if (first < 0 || first >= end) return 0;
  std::vector<ObjectRecord> kept;
  kept.reserve(size_t(end - first));
  int32_t dropped = 0, otherside = 0;
  bool changed = false;
  for (int32_t i = first; i < end; ++i) {
    const ObjectRecord& o = objects[i];
    if (o.type != otLine && o.type != otArc) {
      kept.push_back(o);
      continue;
    }
    const size_t before = kept.size();
    dropped += geom::GuardElementInto(o, sources, side, kept, &otherside);
    // An element is unchanged only if it came back as exactly one identical record; the size test
    // comes first so that the last record is this element's own.
    changed = changed || kept.size() != before + 1 || !SameRecord(kept.back(), o);
  }
  if (!changed) return 0;
  const int32_t m = end - first, k = static_cast<int32_t>(kept.size());
  // Room is asked for before the first write, so a refusal leaves the store as it was.
  if (k > m && !RoomFor(k - m)) {
    full = true;
    return 0;
  }
  // Results reuse the old slots first. With five objects from slot 10, seven results fill 10 to 14
  // and append two; three results fill 10 to 12, and 13 and 14 are removed.
  for (int32_t i = 0; i < std::min(k, m); ++i) objects[first + i] = kept[size_t(i)];
  for (int32_t i = m; i < k; ++i) AppendGeometry(s, kept[size_t(i)], false);
  if (k < m) {
    std::vector<uint8_t> remove(MaxObjects, 0);
    std::fill(remove.begin() + first + k, remove.begin() + end, 1);
    RemoveObjects(s, remove.data());
  }
  // What was drawn of the offsets before is drawn again as they are now.
  s.refreshrequest = true;
  if (reasons) {
    // The dropped count includes those on the other side, so they are subtracted here. The reasons
    // are added to, not reset, which lets a caller sum several calls.
    reasons->nearer += dropped - otherside;
    reasons->otherside += otherside;
  }
  return dropped;
}

}  // namespace toolpath
