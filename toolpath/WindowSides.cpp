#include "toolpath/WindowSides.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "model/Conv.h"
#include "model/GeometryDetail.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Trace.h"
#include "toolpath/EndPointIndex.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

namespace {

// How far beside a member the inside of its contour is probed: clear of the chords an
// arc is traced with (about two units off its curve), close enough for a narrow slot.
constexpr double kProbe = 8.0;

}  // namespace

void WindowSides::Build(int32_t n, const std::function<bool(int32_t)>& take, int32_t focus, double fx, double fy,
                        int64_t tol) {
  TRACE("toolpath::WindowSides::Build");
  nesting_.Build(n, take, tol);
  int32_t groups = 0;
  for (int32_t i = 0; i < n; ++i) groups = std::max(groups, nesting_.Group(i) + 1);
  inside_.assign(static_cast<size_t>(groups), -1);
  const int32_t gf = nesting_.Group(focus);
  if (nesting_.Closed(gf)) {
    // The click's side of the focus contour, carried to the outermost level.
    const bool outer = nesting_.Inside(gf, fx, fy) != (nesting_.Depth(gf) % 2 == 1);
    for (int32_t g = 0; g < groups; ++g)
      if (nesting_.Closed(g)) inside_[g] = outer != (nesting_.Depth(g) % 2 == 1);
    return;
  }
  // Outermost contours first, then each level inside the one before.
  for (int32_t level = 0, done = 0; done < groups && level <= groups; ++level)
    for (int32_t g = 0; g < groups; ++g) {
      if (!nesting_.Closed(g) || nesting_.Depth(g) != level) continue;
      ++done;
      const int32_t p = nesting_.Parent(g);
      inside_[g] = p < 0 ? nesting_.Inside(g, fx, fy) : !inside_[p];
    }
}

bool WindowSides::WantsInside(int32_t i) const {
  const int32_t g = nesting_.Group(i);
  return g >= 0 && g < static_cast<int32_t>(inside_.size()) && inside_[g] == 1;
}

bool WindowSides::Nested(int32_t i) const {
  const int32_t g = nesting_.Group(i);
  return nesting_.Closed(g) && nesting_.Parent(g) >= 0;
}

std::vector<LoopMember> WindowSides::Loop(int32_t i) const {
  TRACE("toolpath::WindowSides::Loop");
  if (!OnClosed(i)) return {};
  const std::vector<int32_t>& m = Members(i);
  // Every end of a closed contour meets exactly one other end.
  std::unordered_map<uint64_t, std::vector<std::pair<int32_t, int>>> at;
  for (int32_t c : m) {
    const ObjectRecord& o = objects[c];
    if (o.type != otLine && o.type != otArc) return {};
    at[PointKey(o.x1, o.y1)].push_back({c, 0});
    at[PointKey(o.x2, o.y2)].push_back({c, 1});
  }
  std::vector<LoopMember> loop{{m.front(), false}};
  int32_t cur = m.front();
  int free = 1;
  while (loop.size() <= m.size()) {
    const auto& here = at[PointKey(EndX(objects[cur], free), EndY(objects[cur], free))];
    if (here.size() != 2) return {};
    const std::pair<int32_t, int> next = here[0] == std::make_pair(cur, free) ? here[1] : here[0];
    if (next.first == m.front()) return loop.size() == m.size() ? loop : std::vector<LoopMember>{};
    loop.push_back({next.first, next.second == 1});
    cur = next.first;
    free = 1 - next.second;
  }
  return {};
}

void WindowSides::FocusBeside(const ZentovaMainState& s, int32_t i, const ObjectRecord& o, double& x, double& y) const {
  TRACE("toolpath::WindowSides::FocusBeside");
  const int32_t g = nesting_.Group(i);
  const bool wantinside = WantsInside(i);
  const double t = ToolRadiusUnits(s);
  if (o.type == otArc) {
    // An arc's offset goes toward its centre or away from it, as the point's distance
    // from the centre lies nearer the one offset circle or the other.
    double mx, my;
    geom::ArcPoint(o, (static_cast<double>(o.ti) + o.tf) / 2, mx, my);
    const double r = std::max(1.0, static_cast<double>(o.r));
    const double ux = (mx - o.xc) / r, uy = (my - o.yc) / r;
    const bool towardcentre = nesting_.Inside(g, mx - kProbe * ux, my - kProbe * uy) == wantinside;
    const double d = o.r <= ToolDiameterUnits(s) ? o.r / 2.0 : t;
    const double a = Radians(o.ti / 3600.0);
    const double at = o.r + (towardcentre ? -d : d);
    x = o.xc + at * std::cos(a);
    y = o.yc + at * std::sin(a);
    return;
  }
  // A line's offset goes to the side whose moved start lies nearer the point.
  const double th = Radians(DirectionDegrees(o.x2 - o.x1, o.y2 - o.y1));
  const double nx = std::sin(th), ny = -std::cos(th);
  const double mx = (static_cast<double>(o.x1) + o.x2) / 2, my = (static_cast<double>(o.y1) + o.y2) / 2;
  const double sign = nesting_.Inside(g, mx + kProbe * nx, my + kProbe * ny) == wantinside ? 1.0 : -1.0;
  x = o.x1 + sign * t * nx;
  y = o.y1 + sign * t * ny;
}

String ContourLabel(ZentovaMainState& s, const std::vector<int32_t>& members, const char* kind) {
  TRACE("toolpath::ContourLabel");
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  auto add = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (int32_t i : members) {
    if (i < 0 || i >= s.objnum) continue;
    const ObjectRecord& o = objects[i];
    if (o.type == otArc) {
      constexpr int kSteps = 64;
      const double span = static_cast<double>(o.tf) - o.ti;
      for (int k = 0; k <= kSteps; ++k) {
        double x, y;
        geom::ArcPoint(o, o.ti + span * k / kSteps, x, y);
        add(x, y);
      }
    } else if (o.type == otLine || o.type == otPoint) {
      add(o.x1, o.y1);
      if (o.type == otLine) add(o.x2, o.y2);
    } else if (o.type == otParabola || o.type == otRotatedParabola) {
      int32_t px, py;
      PlacedPoint(o, o.x1, o.y1, px, py);
      add(px, py);
      PlacedPoint(o, o.x2, o.y2, px, py);
      add(px, py);
    }
  }
  if (x0 > x1) return String("the ") + kind;
  const double ux = s.axistouserxmdfunc((x0 + x1) / 2), uy = s.axistouserymdfunc((y0 + y1) / 2);
  const double across = std::min(x1 - x0, y1 - y0);
  // Lengths as the unit in use shows them: centimetres to three decimals, inches to four.
  auto length = [](double units) {
    if (Conv->unitmetric) return FloatToStrF(units * Conv->cmpermachineunit, ffFixed, 15, 3);
    return FloatToStrF(units * Conv->inchpermachineunit, ffFixed, 15, 4);
  };
  const String unit = Conv->unitmetric ? "cm" : "\"";
  return String("the ") + kind + " " + length(across) + unit + " across at X " + length(ux) + " Y " + length(uy);
}

}  // namespace toolpath
