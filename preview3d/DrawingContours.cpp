#include "preview3d/DrawingContours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Angles.h"
#include "platform/Trace.h"

namespace preview3d {
namespace {

// The most an arc's chord may stray from it (machine units): an eighth of a column of
// the stock.
constexpr double kSag = 250;

bool WholeCircle(const ObjectRecord& o) { return o.type == otArc && int64_t(o.tf) - o.ti >= FullCircle; }
bool Member(const ObjectRecord& o) { return o.type == otLine || (o.type == otArc && o.r > 0 && !WholeCircle(o)); }

// One end of a member: its point, the member and which end.
struct End {
  int32_t x, y;
  int32_t object;
  int8_t second;
  bool operator<(const End& e) const { return x != e.x ? x < e.x : y != e.y ? y < e.y : object < e.object; }
};

int32_t EndX(const ObjectRecord& o, int second) { return second ? o.x2 : o.x1; }
int32_t EndY(const ObjectRecord& o, int second) { return second ? o.y2 : o.y1; }

// The points along an arc from one end to the other (neither end), in the direction the
// walk takes it.
void ArcPoints(const ObjectRecord& o, bool reversed, std::vector<double>& xs, std::vector<double>& ys) {
  const double k = ProgramPi / 180.0 / 3600.0;
  const double from = (reversed ? o.tf : o.ti) * k, to = (reversed ? o.ti : o.tf) * k;
  const double sweep = std::fabs(to - from);
  const double r = o.r;
  double step = 10.0 * ProgramPi / 180.0;
  if (r > kSag) step = std::min(step, 2 * std::acos(1 - kSag / r));
  const int n = std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 720);
  for (int i = 1; i < n; ++i) {
    const double a = from + (to - from) * i / n;
    xs.push_back(o.xc + r * std::cos(a));
    ys.push_back(o.yc + r * std::sin(a));
  }
}

}  // namespace

std::vector<DrawingContour> ClosedDrawingContours(const ObjectRecord* objects, int32_t count) {
  TRACE("preview3d::ClosedDrawingContours");
  std::vector<DrawingContour> out;
  if (count <= 0) return out;
  std::vector<End> ends;
  for (int32_t i = 0; i < count; ++i)
    if (Member(objects[i]))
      for (int8_t e = 0; e < 2; ++e) ends.push_back({EndX(objects[i], e), EndY(objects[i], e), i, e});
  std::sort(ends.begin(), ends.end());
  // The other member end at the point of end (object, second): the one end of another
  // member there, or within a unit; -1 where none or more than one meet it.
  auto other = [&](int32_t object, int second, int8_t& othersecond) {
    const int32_t x = EndX(objects[object], second), y = EndY(objects[object], second);
    int32_t found = -1;
    int many = 0;
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int64_t qx = int64_t(x) + dx;
      if (qx < INT32_MIN || qx > INT32_MAX) continue;
      const int32_t ylo = y == INT32_MIN ? y : y - 1;
      for (auto it = std::lower_bound(ends.begin(), ends.end(), End{int32_t(qx), ylo, -1, 0});
           it != ends.end() && it->x == qx && std::llabs(int64_t(it->y) - y) <= 1; ++it) {
        if (it->object == object && it->second == second) continue;
        ++many;
        found = it->object;
        othersecond = it->second;
      }
    }
    return many == 1 ? found : -1;
  };
  std::vector<uint8_t> used(static_cast<size_t>(count), 0);
  for (int32_t start = 0; start < count; ++start) {
    if (used[start] || !Member(objects[start])) continue;
    DrawingContour c;
    int32_t at = start;
    int leave = 1;  // the end of the current member the walk leaves by
    bool closed = false;
    for (int32_t steps = 0; steps <= count; ++steps) {
      const ObjectRecord& o = objects[at];
      c.members.push_back(at);
      if (o.type == otArc) ArcPoints(o, leave == 0, c.xs, c.ys);
      c.xs.push_back(EndX(o, leave));
      c.ys.push_back(EndY(o, leave));
      int8_t enter = 0;
      const int32_t next = other(at, leave, enter);
      if (next < 0) break;
      if (next == start) {
        closed = enter == 0 && c.members.size() > 1;
        break;
      }
      if (std::find(c.members.begin(), c.members.end(), next) != c.members.end()) break;
      at = next;
      leave = 1 - enter;
    }
    for (int32_t m : c.members) used[m] = 1;
    if (closed) out.push_back(std::move(c));
  }
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& o = objects[i];
    if (!WholeCircle(o) || o.r <= 0) continue;
    DrawingContour c;
    c.circle = true;
    c.members.push_back(i);
    ObjectRecord whole = o;
    whole.tf = whole.ti + FullCircle;
    c.xs.push_back(o.xc + o.r * std::cos(o.ti * ProgramPi / 180.0 / 3600.0));
    c.ys.push_back(o.yc + o.r * std::sin(o.ti * ProgramPi / 180.0 / 3600.0));
    ArcPoints(whole, false, c.xs, c.ys);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace preview3d
