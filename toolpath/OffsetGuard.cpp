#include "toolpath/OffsetGuard.h"

#include <algorithm>
#include <cmath>

#include "core/Zentova1.h"
#include "model/EndsMeet.h"
#include "model/PointInside.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

ContourInside::ContourInside(const std::vector<geom::Piece>& members, double chord) {
  chord = std::max(chord, 0.5);
  for (const geom::Piece& p : members) {
    double px = p.ax, py = p.ay;
    if (p.arc && p.r >= 1) {
      const double step = 2 * std::acos(std::max(-1.0, 1 - chord / p.r));
      const int k = std::clamp(static_cast<int>(std::ceil((p.hi - p.lo) / step)), 2, 4096);
      for (int i = 1; i < k; ++i) {
        const double a = p.lo + (p.hi - p.lo) * i / k, x = p.cx + p.r * std::cos(a), y = p.cy + p.r * std::sin(a);
        edges_.insert(edges_.end(), {px, py, x, y});
        px = x, py = y;
      }
    }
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
    for (size_t j = i; !met && j-- > 0 && ends[i].x - ends[j].x <= reach;) met = meet(ends[i], ends[j]);
    for (size_t j = i + 1; !met && j < ends.size() && ends[j].x - ends[i].x <= reach; ++j) met = meet(ends[i], ends[j]);
    if (!met) return false;
  }
  return true;
}

geom::GuardSide SideOf(const std::vector<geom::Piece>& members, double x, double y, double radius) {
  const ContourInside inside(members, (radius - geom::ClearanceTolerance) / 4);
  return geom::GuardSide{inside(x, y), inside};
}

geom::GuardSide SideBeside(const std::vector<geom::Piece>& members, const geom::Piece& member, double x, double y,
                           double radius) {
  double px = x, py = y;  // the middle of the member's offset toward (x, y)
  bool made = false;
  if (member.arc) {
    const double a = (member.lo + member.hi) / 2;
    const bool within = std::hypot(x - member.cx, y - member.cy) < member.r;
    const double at = within ? member.r - radius : member.r + radius;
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
    changed = changed || kept.size() != before + 1 || !SameRecord(kept.back(), o);
  }
  if (!changed) return 0;
  const int32_t m = end - first, k = static_cast<int32_t>(kept.size());
  if (k > m && !RoomFor(k - m)) {
    full = true;
    return 0;
  }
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
    reasons->nearer += dropped - otherside;
    reasons->otherside += otherside;
  }
  return dropped;
}

}  // namespace toolpath
