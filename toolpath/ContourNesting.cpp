#include "toolpath/ContourNesting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/ArcShape.h"
#include "model/EndsMeet.h"
#include "model/GeometryDetail.h"
#include "model/ObjectRecord.h"
#include "model/PointInside.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/EndPointIndex.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

namespace {

// Points of a group tested against a contour: enough to tell a group inside from one
// crossing out of it in any drawing met in practice, few enough for a large drawing.
constexpr size_t kSamples = 16;
// A contour larger than this many cells of the grid is tried for every group.
constexpr int64_t kMaxCells = 64;
// The most pieces an arc's outline is traced with; an arc is traced finely enough that
// the chords leave it by about two units.
constexpr int32_t kMaxArcPieces = 256;
constexpr int32_t kParabolaPieces = 64;

struct P {
  double x, y;
};
struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(P p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); }
  bool Holds(const Box& b) const { return b.x0 > x0 && b.x1 < x1 && b.y0 > y0 && b.y1 < y1; }
  double Area() const { return (x1 - x0) * (y1 - y0); }
};
struct Segment {
  P a, b;
};

// The outline of object o from its placed first end e1 to its second end e2, as chords:
// a line as it is, an arc and a parabola traced along their curve.
void Trace(const ObjectRecord& o, P e1, P e2, std::vector<Segment>& out) {
  std::vector<P> pts;
  if (o.type == otArc) {
    const double span = static_cast<double>(o.tf) - static_cast<double>(o.ti);
    const double theta = std::fabs(span) / 3600.0 * geom::kRadPerDeg;
    const double r = std::fabs(static_cast<double>(o.r));
    const int32_t n = std::clamp<int32_t>(static_cast<int32_t>(std::ceil(theta * std::sqrt(r / 16.0))), 2, kMaxArcPieces);
    for (int32_t k = 0; k <= n; ++k) {
      P p;
      geom::ArcPoint(o, o.ti + span * k / n, p.x, p.y);
      pts.push_back(p);
    }
    // The stored ends close the outline exactly; the angle of ti may lie at either.
    const bool tiatfirst = std::hypot(pts.front().x - e1.x, pts.front().y - e1.y) <=
                           std::hypot(pts.front().x - e2.x, pts.front().y - e2.y);
    pts.front() = tiatfirst ? e1 : e2;
    pts.back() = tiatfirst ? e2 : e1;
  } else if (o.type == otParabola || o.type == otRotatedParabola) {
    const geom::Quadratic q = geom::ThroughStoredPoints(o);
    const geom::Frame frame = o.type == otRotatedParabola ? geom::Frame(o) : geom::Frame();
    for (int32_t k = 0; k <= kParabolaPieces; ++k) {
      const double fx = o.x1 + (static_cast<double>(o.x2) - o.x1) * k / kParabolaPieces;
      P p;
      frame.ToWorld(fx, q.At(fx), p.x, p.y);
      pts.push_back(p);
    }
    pts.front() = e1;
    pts.back() = e2;
  } else {
    pts = {e1, e2};
  }
  for (size_t k = 0; k + 1 < pts.size(); ++k) out.push_back({pts[k], pts[k + 1]});
}

// p lies inside the closed outline of the chords, by the model's even-odd rule.
bool InsideChords(const Segment* s, size_t n, P p) {
  bool in = false;
  for (size_t k = 0; k < n; ++k)
    if (geom::RayCrosses(s[k].a.x, s[k].a.y, s[k].b.x, s[k].b.y, p.x, p.y)) in = !in;
  return in;
}

int32_t Find(std::vector<int32_t>& up, int32_t i) {
  while (up[i] != i) i = up[i] = up[up[i]];
  return i;
}

}  // namespace

void ContourNesting::Build(int32_t n, const std::function<bool(int32_t)>& take, int64_t tol) {
  TRACE("toolpath::ContourNesting::Build");
  n = std::max(n, 0);
  group_.assign(n, -1);
  cut_.assign(n, 0);
  parent_.clear();
  pending_.clear();
  members_.clear();
  closed_.clear();
  traced_.clear();
  first_.clear();
  count_.clear();
  std::vector<P> e1(n), e2(n);
  std::vector<int32_t> up(n);
  std::iota(up.begin(), up.end(), 0);
  // Per end position: the first object there and the number of ends.
  struct At {
    int32_t first;
    int32_t ends;
    P p;
  };
  std::vector<At> at;
  std::vector<uint8_t> taken(size_t(n), 0);
  std::vector<uint64_t> selfmet;  // the points of arcs whose ends are one point
  size_t takencount = 0;
  for (int32_t i = 0; i < n; ++i) takencount += taken[size_t(i)] = take(i) ? 1 : 0;
  {
    KeyedLists ends;
    ends.Reserve(takencount * 2);
    auto key = [](P p) { return PointKey(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)); };
    for (int32_t i = 0; i < n; ++i) {
      if (!taken[size_t(i)]) continue;
      const ObjectRecord& o = objects[i];
      int32_t x, y;
      PlacedPoint(o, o.x1, o.y1, x, y);
      e1[i] = {double(x), double(y)};
      PlacedPoint(o, o.x2, o.y2, x, y);
      e2[i] = {double(x), double(y)};
      for (P e : {e1[i], e2[i]})
        if (const int32_t first = ends.Add(key(e), i); first >= 0) up[Find(up, i)] = Find(up, first);
      if (geom::PointCorner(o)) selfmet.push_back(key(e1[i]));
    }
    ends.ForEachKey([&](uint64_t k, int32_t first, int32_t count) {
      const P p{double(static_cast<int32_t>(k >> 32)), double(static_cast<int32_t>(k & 0xFFFFFFFFu))};
      at.push_back({first, count, p});
    });
    // An arc whose ends are one point meets itself there: the corner is closed by the
    // others' ends.
    std::sort(selfmet.begin(), selfmet.end());
    for (size_t k = 0; k < at.size() && !selfmet.empty(); ++k) {
      const auto [lo, hi] = std::equal_range(selfmet.begin(), selfmet.end(), key(at[k].p));
      at[k].ends -= 2 * static_cast<int32_t>(hi - lo);
    }
  }
  // Two ends that no other end meets exactly meet within the tolerance: each takes the
  // nearest such end (the first on ties), and the gap between them closes the outline.
  struct Gap {
    Segment chord;
    int32_t object;
  };
  std::vector<Gap> gaps;
  if (tol > 0) {
    struct Free {
      P p;
      int32_t object;
      size_t at;
    };
    std::vector<Free> free;
    for (size_t k = 0; k < at.size(); ++k)
      if (at[k].ends == 1) free.push_back({at[k].p, at[k].first, k});
    std::sort(free.begin(), free.end(),
              [](const Free& a, const Free& b) { return a.p.x != b.p.x ? a.p.x < b.p.x : a.p.y < b.p.y; });
    EndPointGrid grid(static_cast<int32_t>(std::min<int64_t>(tol, INT32_MAX)));
    for (size_t k = 0; k < free.size(); ++k)
      grid.Add(static_cast<int32_t>(k), int32_t(free[k].p.x), int32_t(free[k].p.y));
    std::vector<uint8_t> paired(free.size(), 0);
    for (size_t u = 0; u < free.size(); ++u) {
      if (paired[u]) continue;
      int32_t best = -1;
      int64_t bestd = 0;
      grid.Around(int32_t(free[u].p.x), int32_t(free[u].p.y), [&](int32_t v) {
        if (size_t(v) == u || paired[size_t(v)]) return;
        const int64_t dx = int64_t(free[size_t(v)].p.x) - int64_t(free[u].p.x);
        const int64_t dy = int64_t(free[size_t(v)].p.y) - int64_t(free[u].p.y);
        if (!geom::EndsMeet(dx, dy, tol)) return;
        const int64_t d = dx * dx + dy * dy;
        if (best < 0 || d < bestd || (d == bestd && v < best)) best = v, bestd = d;
      });
      if (best < 0) continue;
      paired[u] = paired[size_t(best)] = 1;
      up[Find(up, free[u].object)] = Find(up, free[size_t(best)].object);
      gaps.push_back({{free[u].p, free[size_t(best)].p}, free[u].object});
      at[free[u].at].ends = at[free[size_t(best)].at].ends = 2;
    }
  }
  // Groups numbered in the order of their first objects.
  std::vector<int32_t> root(n, -1);
  int32_t groups = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!taken[size_t(i)]) continue;
    int32_t& g = root[Find(up, i)];
    if (g < 0) g = groups++;
    group_[i] = g;
  }
  parent_.assign(groups, -1);
  pending_.assign(groups, 0);
  std::vector<uint8_t> closed(groups, 1);
  for (const At& a : at)
    if (a.ends != 2) closed[group_[a.first]] = 0;
  members_.assign(groups, {});
  std::vector<std::vector<int32_t>>& members = members_;
  {
    // Each group's room made once, not grown member by member.
    std::vector<int32_t> size(groups, 0);
    for (int32_t i = 0; i < n; ++i)
      if (group_[i] >= 0) ++size[group_[i]];
    for (int32_t g = 0; g < groups; ++g) members[g].reserve(size_t(size[g]));
  }
  for (int32_t i = 0; i < n; ++i) {
    if (group_[i] < 0) continue;
    members[group_[i]].push_back(i);
    if (objects[i].type == otPoint) closed[group_[i]] = 0;
  }
  closed_ = closed;

  // The outlines of the closed contours, smallest bounds first.
  std::vector<int32_t> loops;
  for (int32_t g = 0; g < groups; ++g)
    if (closed[g]) loops.push_back(g);
  std::vector<Segment> segments;
  size_t traced = 0;
  for (int32_t g : loops) traced += members[g].size();
  segments.reserve(traced + gaps.size());
  std::vector<size_t> first(groups, 0), count(groups, 0);
  std::vector<Box> bounds(groups);
  std::vector<std::vector<Segment>> gapsof(groups);
  for (const Gap& gap : gaps) gapsof[group_[gap.object]].push_back(gap.chord);
  for (int32_t g : loops) {
    first[g] = segments.size();
    for (int32_t i : members[g]) Trace(objects[i], e1[i], e2[i], segments);
    segments.insert(segments.end(), gapsof[g].begin(), gapsof[g].end());
    count[g] = segments.size() - first[g];
    for (size_t k = first[g]; k < first[g] + count[g]; ++k) bounds[g].Add(segments[k].a), bounds[g].Add(segments[k].b);
  }
  traced_.clear();
  traced_.reserve(segments.size());
  for (const Segment& c : segments) traced_.push_back({c.a.x, c.a.y, c.b.x, c.b.y});
  first_ = first;
  count_ = count;
  if (groups < 2) return;
  std::stable_sort(loops.begin(), loops.end(), [&](int32_t a, int32_t b) { return bounds[a].Area() < bounds[b].Area(); });

  // A grid over the contours' bounds: a group's first sample finds in its cell every
  // contour whose bounds hold it, smallest first; contours over many cells are kept
  // apart and tried for every group.
  Box all;
  for (int32_t g : loops) all.Add({bounds[g].x0, bounds[g].y0}), all.Add({bounds[g].x1, bounds[g].y1});
  std::vector<int32_t> big;
  std::vector<std::vector<int32_t>> cells;
  double cell = 1;
  int64_t nx = 0, ny = 0;
  if (!loops.empty()) {
    const double w = std::max(all.x1 - all.x0, 1.0), h = std::max(all.y1 - all.y0, 1.0);
    cell = std::max({std::sqrt(w * h / static_cast<double>(loops.size())), w / 1024, h / 1024, 1.0});
    nx = static_cast<int64_t>(w / cell) + 1, ny = static_cast<int64_t>(h / cell) + 1;
    cells.resize(static_cast<size_t>(nx * ny));
  }
  auto cx = [&](double x) { return std::clamp<int64_t>(static_cast<int64_t>(std::floor((x - all.x0) / cell)), 0, nx - 1); };
  auto cy = [&](double y) { return std::clamp<int64_t>(static_cast<int64_t>(std::floor((y - all.y0) / cell)), 0, ny - 1); };
  for (int32_t g : loops) {
    const Box& b = bounds[g];
    const int64_t x0 = cx(b.x0), x1 = cx(b.x1), y0 = cy(b.y0), y1 = cy(b.y1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
      big.push_back(g);
      continue;
    }
    for (int64_t y = y0; y <= y1; ++y)
      for (int64_t x = x0; x <= x1; ++x) cells[static_cast<size_t>(y * nx + x)].push_back(g);
  }

  for (int32_t g = 0; g < groups; ++g) {
    const std::vector<int32_t>& m = members[g];
    std::vector<P> samples;
    const size_t step = (m.size() + kSamples - 1) / kSamples;
    for (size_t k = 0; k < m.size(); k += step) samples.push_back(e1[m[k]]);
    Box box;
    for (P p : samples) box.Add(p);
    const double own = closed[g] ? bounds[g].Area() : 0.0;
    if (samples.front().x < all.x0 || samples.front().x > all.x1 || samples.front().y < all.y0 ||
        samples.front().y > all.y1)
      continue;
    int32_t best = -1;
    auto tryList = [&](const std::vector<int32_t>& list) {
      for (int32_t c : list) {
        if (c == g || !(bounds[c].Area() > own) || !bounds[c].Holds(box)) continue;
        if (best >= 0 && !(bounds[c].Area() < bounds[best].Area())) return;
        bool in = true;
        for (P p : samples)
          if (!(in = InsideChords(&segments[first[c]], count[c], p))) break;
        if (in) {
          best = c;
          return;
        }
      }
    };
    if (!cells.empty()) tryList(cells[static_cast<size_t>(cy(samples.front().y) * nx + cx(samples.front().x))]);
    tryList(big);
    parent_[g] = best;
    if (best >= 0) pending_[best] += static_cast<int32_t>(m.size());
  }
}

int32_t ContourNesting::Cut(int32_t i) {
  const int32_t g = Group(i);
  if (g < 0 || cut_[i]) return -1;
  cut_[i] = 1;
  const int32_t p = parent_[g];
  if (p < 0 || pending_[p] <= 0) return -1;
  return --pending_[p] == 0 ? p : -1;
}

int32_t ContourNesting::Depth(int32_t g) const {
  int32_t d = 0;
  for (int32_t p = g >= 0 && g < static_cast<int32_t>(parent_.size()) ? parent_[g] : -1; p >= 0; p = parent_[p]) ++d;
  return d;
}

bool ContourNesting::Inside(int32_t g, double x, double y) const {
  if (!Closed(g)) return false;
  std::vector<Segment> s;
  for (size_t k = first_[g]; k < first_[g] + count_[g]; ++k)
    s.push_back({{traced_[k].ax, traced_[k].ay}, {traced_[k].bx, traced_[k].by}});
  return InsideChords(s.data(), s.size(), {x, y});
}

std::vector<int32_t> ContourNesting::HeldGroups() const {
  std::vector<int32_t> h;
  for (int32_t g = 0; g < static_cast<int32_t>(pending_.size()); ++g)
    if (pending_[g] > 0) h.push_back(g);
  return h;
}

}  // namespace toolpath
