#include "toolpath/OffsetTrim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcsec = kPi / 180.0 / 3600.0;
// How much nearer than the tool radius a piece may come to the contour: 1 unit, and half
// a unit for the offsets' ends and joins, which are whole units.
constexpr double kClearance = 1.5;
// Crossings nearer than this to an end of an offset do not split it.
constexpr double kAtEnd = 1.0;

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

struct Point {
  double x, y;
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
// whole circles); grazing and parallel carriers give none.
Points Crossings(const Carrier& p, const Carrier& q) {
  Points out;
  if (!p.arc && !q.arc) {
    const double dx = p.bx - p.ax, dy = p.by - p.ay, ex = q.bx - q.ax, ey = q.by - q.ay;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-9 * std::hypot(dx, dy) * std::hypot(ex, ey)) return out;
    const double s = ((q.ax - p.ax) * ey - (q.ay - p.ay) * ex) / den;
    out.push_back({p.ax + s * dx, p.ay + s * dy});
    return out;
  }
  if (p.arc != q.arc) {
    const Carrier& l = p.arc ? q : p;
    const Carrier& c = p.arc ? p : q;
    const double dx = l.bx - l.ax, dy = l.by - l.ay, fx = l.ax - c.cx, fy = l.ay - c.cy;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), k = fx * fx + fy * fy - c.r * c.r;
    const double disc = b * b - 4 * a * k;
    if (a <= 0 || disc <= 0) return out;
    for (const double s : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)})
      out.push_back({l.ax + s * dx, l.ay + s * dy});
    return out;
  }
  const double dx = q.cx - p.cx, dy = q.cy - p.cy, d = std::hypot(dx, dy);
  if (d <= 0 || d >= p.r + q.r || d <= std::fabs(p.r - q.r)) return out;
  const double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d), h = std::sqrt(std::max(0.0, p.r * p.r - a * a));
  const double mx = p.cx + a * dx / d, my = p.cy + a * dy / d;
  out.push_back({mx - h * dy / d, my + h * dx / d});
  out.push_back({mx + h * dy / d, my - h * dx / d});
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

}  // namespace

bool TrimOffsetChain(int32_t first, const std::vector<geom::Piece>& contour, double radius) {
  TRACE("toolpath::TrimOffsetChain");
  TForm_Zentova* f = Form_Zentova;
  const int32_t end = std::clamp<int32_t>(f->objnum, 0, MaxObjects);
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
    return std::hypot(p.x - c.ax, p.y - c.ay) < kAtEnd || std::hypot(p.x - c.bx, p.y - c.by) < kAtEnd;
  };
  for (int32_t u = 0; u < m; ++u) {
    const Carrier& p = carriers[order[u]];
    for (int32_t v = u + 1; v < m && carriers[order[v]].xmin <= p.xmax; ++v) {
      const Carrier& q = carriers[order[v]];
      if (!p.Overlaps(q)) continue;
      for (const Point& x : Crossings(p, q)) {
        const double sp = p.Param(x.x, x.y), sq = q.Param(x.x, x.y);
        constexpr double e = 1e-9;
        if (sp < -e || sp > 1 + e || sq < -e || sq > 1 + e) continue;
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
  // none has to go, the offsets stay as they are.
  thread_local std::vector<ObjectRecord> kept;
  kept.clear();
  bool trimmed = false;
  for (int32_t i = 0; i < m; ++i) {
    std::vector<Split>& sp = splits[i];
    const ObjectRecord& o = objects[first + i];
    if (sp.size() == 2) {  // crossed by nothing: whole, or not at all
      if (keeps(o)) kept.push_back(o);
      else trimmed = true;
      continue;
    }
    // The stored ends stay first and last, the crossings lie between.
    std::stable_sort(sp.begin() + 2, sp.end(), [](const Split& a, const Split& b) { return a.s < b.s; });
    std::rotate(sp.begin() + 1, sp.begin() + 2, sp.end());
    size_t from = 0;
    for (size_t k = 1; k < sp.size(); ++k) {
      if (sp[k].x == sp[from].x && sp[k].y == sp[from].y) continue;
      const ObjectRecord piece = PieceOf(o, sp[from], sp[k]);
      from = k;
      if (keeps(piece)) kept.push_back(piece);
      else trimmed = true;
    }
  }
  if (!trimmed) return true;

  // The kept pieces take the offsets' slots; more of them are appended, fewer leave
  // slots that are removed.
  const int32_t k = static_cast<int32_t>(kept.size());
  if (k > m && !RoomFor(k - m)) return false;
  for (int32_t i = 0; i < std::min(k, m); ++i) objects[first + i] = kept[i];
  for (int32_t i = m; i < k; ++i) AppendGeometry(kept[i], false);
  if (k < m) {
    std::vector<uint8_t> remove(MaxObjects, 0);
    std::fill(remove.begin() + first + k, remove.begin() + end, 1);
    RemoveObjects(remove.data());
  }
  return true;
}

}  // namespace toolpath
