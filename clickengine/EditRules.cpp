// The editing rules: copy, translation, rotation, protrusion and mirror of one record,
// the selection window and the removal of marked objects.
#include "clickengine/EditRules.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/ConstructionFlags.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/Toolpath.h"

namespace edit {

namespace {

constexpr double Radian = ProgramRadPerDeg;

// Positions stay in double here until they are stored, so a transform rounds once at its end and
// not at every step.
struct Pt {
  double x = 0;
  double y = 0;
};

// Takes the record the builder appended out of the drawing again: the slot is free.
void TakeBackSlot(TForm_Zentova& f, ObjectRecord& out) {
  // The builder leaves its result as the last object. Copying it out and blanking that entry lets
  // the builder serve as a calculator, and the caller then appends the record or writes it over
  // the source.
  const int32_t last = f.objnum - 1;
  out = objects[last];
  objects[last] = blankrecord;
  routed[last] = 0;
  routindex[last] = -1;
  selected[last] = copyset[last] = lastresult[last] = repeatresult[last] = 0;
  f.objnum = last;
}

// The fields go in before the builder runs. The slot lies one past the last object, so callers
// must first make sure that objnum is below MaxObjects.
void PrepareSlot(TForm_Zentova& f, const ObjectRecord& like) {
  ObjectRecord& slot = objects[f.objnum];
  slot.tooldiameter = like.tooldiameter;
  slot.depth = like.depth;
  slot.tap = 0;
}

// The world position of a rotated parabola's own-frame point.
Pt Place(const ObjectRecord& o, double x, double y) {
  Pt w;
  clk::PlaceFramePoint(o, x, y, w.x, w.y);
  return w;
}

// The vertex of a parabola (type 2, or type 5 in world coordinates) as the distance
// routine leaves it; a flat parabola has none, and its middle point serves instead.
Pt FrameOrigin(const ObjectRecord& o) {
  // The call is made for what it leaves in Geo: splinecoefa and the vertex. They are read at once,
  // before another distance call can replace them.
  Compute->MinimumDistanceToSpline(o, 0, 0, true);
  if (std::fabs(Geo->splinecoefa) > 1e-12) return {static_cast<double>(Geo->vertexx), static_cast<double>(Geo->vertexy)};
  // A rotated parabola keeps xc and yc in its own frame, so they must be placed in the world
  // before they can stand in for the vertex.
  if (o.type == otRotatedParabola) {
    const Pt m = Place(o, o.xc, o.yc);
    return {static_cast<double>(RoundHalfAway(m.x)), static_cast<double>(RoundHalfAway(m.y))};
  }
  return {static_cast<double>(o.xc), static_cast<double>(o.yc)};
}

// The middle point of an arc, at the mean of its start and end angles.
Pt ArcMiddle(const ObjectRecord& o) {
  // ti and tf are in 1/3600 degree: 0 and 324000 are 0 and 90 degrees, so the middle lies at 45
  // degrees.
  const double m = (o.ti / 3600.0 + o.tf / 3600.0) / 2.0 * Radian;
  return {o.xc + o.r * std::cos(m), o.yc + o.r * std::sin(m)};
}

}  // namespace

void DepthRule(TForm_Zentova& f, ObjectRecord& r) {
  if (r.depth <= -1.0 && !f.keepout) r.depth = f.depthofcut;
}

void AppendRecord(TForm_Zentova& f, const ObjectRecord& r) {
  TRACE("edit::AppendRecord");
  const int32_t n = f.objnum;
  // With the store full the record is dropped without a signal. Callers that go on to mark
  // objects[objnum - 1], as RepeatWindow does, check Room beforehand.
  if (n >= MaxObjects) return;
  objects[n] = r;
  routed[n] = 0;
  routindex[n] = -1;
  selected[n] = copyset[n] = lastresult[n] = repeatresult[n] = 0;
  f.objnum = n + 1;
}

bool CopyObject(TForm_Zentova& f, int32_t i) {
  TRACE("edit::CopyObject");
  if (i < 0 || i >= f.objnum) return false;
  // The depth rule works on a local copy, so the source keeps its own depth.
  ObjectRecord r = objects[i];
  if (r.type < otParabola || r.type > otPoint) return false;
  DepthRule(f, r);
  AppendRecord(f, r);
  return true;
}

bool ParabolaThrough(TForm_Zentova& f, const ObjectRecord& like, const double p[6], ObjectRecord& out) {
  TRACE("edit::ParabolaThrough");
  if (f.objnum >= MaxObjects) return false;
  PrepareSlot(f, like);
  DrawObject->SpineUsing3Points(p[0], p[1], p[2], p[3], p[4], p[5], true, false);
  // The flag is shared by all builds, so it is cleared here; left set, it would make the next good
  // parabola look refused. On this path out stays as the caller filled it.
  if (invalidparabola) {
    invalidparabola = false;
    return false;
  }
  // This replaces the whole of out, so a caller that wants another type, angle or frame origin
  // must set it after this function returns.
  TakeBackSlot(f, out);
  return true;
}

bool ArcThrough(TForm_Zentova& f, const ObjectRecord& like, const double p[6], ObjectRecord& out) {
  TRACE("edit::ArcThrough");
  if (f.objnum >= MaxObjects) return false;
  PrepareSlot(f, like);
  DrawObject->ArcUsing3Points(p[0], p[1], p[2], p[3], p[4], p[5], true);
  if (invalidarc) {
    invalidarc = false;
    return false;
  }
  TakeBackSlot(f, out);
  return true;
}

bool NeedsSlot(const ObjectRecord& r, bool rotation) {
  // An arc is only shifted by a translation but rebuilt by a rotation. A rotated parabola needs no
  // slot for either, as just its frame changes. A full circle counts as needing one although
  // Rotated turns it without the builder.
  if (r.type == otParabola) return true;
  return rotation && r.type == otArc;
}

bool Translated(TForm_Zentova& f, const ObjectRecord& src, int32_t dx, int32_t dy, bool newobject, ObjectRecord& out) {
  TRACE("edit::Translated");
  // Starting from a full copy carries over the tool, depth and other fields that the cases below
  // do not touch.
  out = src;
  switch (src.type) {
    case otPoint:
      out.x1 = src.x1 + dx, out.y1 = src.y1 + dy;
      out.x2 = out.x1, out.y2 = out.y1;
      return true;
    case otLine:
      out.x1 += dx, out.x2 += dx, out.y1 += dy, out.y2 += dy;
      if (newobject) out.tap = 0;
      return true;
    case otArc:
      out.x1 += dx, out.x2 += dx, out.xc += dx;
      out.y1 += dy, out.y2 += dy, out.yc += dy;
      if (newobject) out.tap = 0;
      return true;
    case otParabola: {
      // The sums are made in double, so they cannot overflow int32. The order is end, middle, end,
      // as the builder takes them.
      const double p[6] = {static_cast<double>(src.x1) + dx, static_cast<double>(src.y1) + dy,
                           static_cast<double>(src.xc) + dx, static_cast<double>(src.yc) + dy,
                           static_cast<double>(src.x2) + dx, static_cast<double>(src.y2) + dy};
      return ParabolaThrough(f, src, p, out);
    }
    case otRotatedParabola:
      // In this type ti and tf are the world position of the frame's origin, not angles. The
      // curve's points are relative to it and stay as they are.
      out.ti += dx, out.tf += dy;
      return true;
    default:
      return false;
  }
}

// One turn at most is taken off or added: 270 degrees is 972000 and becomes -324000, while 800
// degrees is 2880000 and becomes 1584000, still outside the range.
int32_t AngleUnits(double degrees) {
  double a = degrees * 3600.0;
  if (a > FullCircle / 2)
    a -= FullCircle;
  else if (a < -FullCircle / 2)
    a += FullCircle;
  return RoundHalfAway(a);
}

double VectorAngle(double dx, double dy) {
  // Near-zero components are settled first, which keeps dy / dx from dividing by zero and gives a
  // null vector the direction 0.
  const bool nox = std::fabs(dx) < 1e-6, noy = std::fabs(dy) < 1e-6;
  if (nox && noy) return 0;
  if (nox) return dy > 0 ? 90 : -90;
  if (noy) return dx > 0 ? 0 : 180;
  // atan only covers -90 to 90, so the signs pick the quadrant: (-1, 1) gives -45 and then 135,
  // and (-1, -1) gives 45 and then -135.
  const double a = std::atan(dy / dx) * ProgramDegPerRad;
  if (dx > 0 && dy < 0) return -std::fabs(a);
  if (dx < 0 && dy > 0) return a + 180;
  if (dx < 0 && dy < 0) return a - 180;
  return a;
}

bool Rotated(TForm_Zentova& f, const ObjectRecord& src, int32_t cx, int32_t cy, double degrees, ObjectRecord& out) {
  TRACE("edit::Rotated");
  const double t = degrees * Radian, c = std::cos(t), s = std::sin(t);
  // The offsets from the centre are whole machine units, truncated toward zero.
  auto rot = [&](double px, double py) {
    // Only fractional input, such as an arc's middle, is affected: an offset of 10.7 becomes 10
    // and -10.7 becomes -10. With y growing downwards, positive degrees turn clockwise on the
    // screen.
    const double u = std::trunc(px - cx), v = std::trunc(py - cy);
    return Pt{cx + u * c - v * s, cy + u * s + v * c};
  };
  out = src;
  switch (src.type) {
    case otPoint: {
      const Pt p = rot(src.x1, src.y1);
      out.x1 = out.x2 = RoundHalfAway(p.x);
      out.y1 = out.y2 = RoundHalfAway(p.y);
      return true;
    }
    case otLine: {
      const Pt p = rot(src.x1, src.y1), q = rot(src.x2, src.y2);
      out.x1 = RoundHalfAway(p.x), out.y1 = RoundHalfAway(p.y);
      out.x2 = RoundHalfAway(q.x), out.y2 = RoundHalfAway(q.y);
      out.tap = 0;
      return true;
    }
    case otArc: {
      const Pt p = rot(src.x1, src.y1), q = rot(src.x2, src.y2);
      out.tap = 0;
      // Ends that round to the same position mean a full circle, which three points with two alike
      // cannot define. The centre is turned and the ends are put back at its right-hand side:
      // centre (100, 0) with radius 50, turned 90 degrees about (0, 0), gets centre (0, 100) and
      // both ends at (50, 100).
      if (RoundHalfAway(p.x) == RoundHalfAway(q.x) && RoundHalfAway(p.y) == RoundHalfAway(q.y)) {
        const Pt cc = rot(src.xc, src.yc);
        out.xc = RoundHalfAway(cc.x), out.yc = RoundHalfAway(cc.y);
        out.x1 = out.x2 = out.xc + src.r;
        out.y1 = out.y2 = out.yc;
        return true;
      }
      // The middle fixes which of the two arcs between the ends is meant. All three points go to
      // the builder unrounded, and it makes the centre, radius and angles anew.
      const Pt mid = ArcMiddle(src), m = rot(mid.x, mid.y);
      const double pts[6] = {p.x, p.y, m.x, m.y, q.x, q.y};
      return ArcThrough(f, src, pts, out);
    }
    case otParabola: {
      // The turn goes into the frame, not into the points: the vertex becomes the origin and is
      // rotated, while the three points are only made relative to it and keep their upright shape.
      const Pt v = FrameOrigin(src), o = rot(v.x, v.y);
      const double pts[6] = {src.x1 - v.x, src.y1 - v.y, src.xc - v.x, src.yc - v.y, src.x2 - v.x, src.y2 - v.y};
      if (!ParabolaThrough(f, src, pts, out)) return false;
      // These fields must follow ParabolaThrough, which has just filled out with a plain parabola.
      out.type = otRotatedParabola;
      out.r = AngleUnits(degrees);
      out.ti = TruncSat(o.x), out.tf = TruncSat(o.y);
      return true;
    }
    case otRotatedParabola: {
      const Pt o = rot(src.ti, src.tf);
      out.ti = TruncSat(o.x), out.tf = TruncSat(o.y);
      // The sum is not brought back into a half turn: 600000 turned by 90 degrees gives 924000.
      out.r = src.r + AngleUnits(degrees);
      return true;
    }
    default:
      return false;
  }
}

bool Protruded(TForm_Zentova& f, const ObjectRecord& src, int32_t bx, int32_t by, double k, ObjectRecord& out) {
  TRACE("edit::Protruded");
  // k is a plain factor, so callers divide their percentage by 100. Subtracting the rounded k * bx
  // keeps the base point exactly in place: with k 1.5 and bx 101, kbx is 152, so 101 maps to 152 +
  // 101 - 152 = 101 and 201 maps to 302 + 101 - 152 = 251.
  const int32_t kbx = RoundHalfAway(k * bx), kby = RoundHalfAway(k * by);
  auto Sx = [&](int32_t v) { return RoundHalfAway(k * v) + bx - kbx; };
  auto Sy = [&](int32_t v) { return RoundHalfAway(k * v) + by - kby; };
  // The same scaling without rounding, for points that go to the builder.
  auto scaled = [&](double px, double py) { return Pt{bx + k * px - k * bx, by + k * py - k * by}; };
  out = src;
  switch (src.type) {
    case otLine:
      out.x1 = Sx(src.x1), out.y1 = Sy(src.y1), out.x2 = Sx(src.x2), out.y2 = Sy(src.y2);
      out.tap = 0;
      return true;
    case otArc:
      out.x1 = Sx(src.x1), out.y1 = Sy(src.y1), out.x2 = Sx(src.x2), out.y2 = Sy(src.y2);
      out.xc = Sx(src.xc), out.yc = Sy(src.yc);
      // Even scaling about a point keeps directions, so ti and tf stay valid and the arc needs no
      // rebuilding.
      out.r = RoundHalfAway(k * src.r);
      out.tap = 0;
      return true;
    case otParabola: {
      const Pt a = scaled(src.x1, src.y1), m = scaled(src.xc, src.yc), b = scaled(src.x2, src.y2);
      const double pts[6] = {a.x, a.y, m.x, m.y, b.x, b.y};
      return ParabolaThrough(f, src, pts, out);
    }
    case otRotatedParabola: {
      const double t = src.r / 3600.0 * Radian, c = std::cos(t), s = std::sin(t);
      const Pt o = scaled(src.ti, src.tf);
      const int32_t own[6] = {src.x1, src.y1, src.xc, src.yc, src.x2, src.y2};
      double pts[6];
      for (int j = 0; j < 3; ++j) {
        // Each own-frame point is placed in the world, scaled there, then turned back into the
        // frame at the scaled origin. With a 90 degree frame at (100, 100), base (0, 0) and k 2,
        // own point (10, 0) goes to (100, 110), then (200, 220), and returns as (20, 0).
        const Pt w = scaled(src.ti + own[2 * j] * c - own[2 * j + 1] * s, src.tf + own[2 * j] * s + own[2 * j + 1] * c);
        const double p = w.x - o.x, q = w.y - o.y;
        pts[2 * j] = p * c + q * s;
        pts[2 * j + 1] = -p * s + q * c;
      }
      if (!ParabolaThrough(f, src, pts, out)) return false;
      out.type = otRotatedParabola;
      out.r = src.r;
      out.ti = RoundHalfAway(o.x), out.tf = RoundHalfAway(o.y);
      return true;
    }
    case otPoint:
      out.x1 = out.x2 = Sx(src.x1);
      out.y1 = out.y2 = Sy(src.y1);
      return true;
    default:
      return false;
  }
}

bool Mirrored(TForm_Zentova& f, const ObjectRecord& src, const ObjectRecord& axis, ObjectRecord& out) {
  TRACE("edit::Mirrored");
  // P' = F + (F - P), F the foot of the perpendicular on the axis' carrier.
  auto mirror = [&](double px, double py) {
    // The distance routine leaves the foot in Geo, which is read before the next call. A point
    // (100, 30) with its foot at (100, 0) maps to (100, -30).
    Compute->MinimumDistanceToLine(axis, RoundHalfAway(px), RoundHalfAway(py), true);
    return Pt{2.0 * Geo->footx - RoundHalfAway(px), 2.0 * Geo->footy - RoundHalfAway(py)};
  };
  out = src;
  switch (src.type) {
    case otPoint: {
      const Pt p = mirror(src.x1, src.y1);
      out.x1 = out.x2 = static_cast<int32_t>(p.x);
      out.y1 = out.y2 = static_cast<int32_t>(p.y);
      return true;
    }
    case otLine: {
      const Pt p = mirror(src.x1, src.y1), q = mirror(src.x2, src.y2);
      out.x1 = static_cast<int32_t>(p.x), out.y1 = static_cast<int32_t>(p.y);
      out.x2 = static_cast<int32_t>(q.x), out.y2 = static_cast<int32_t>(q.y);
      out.tap = 0;
      return true;
    }
    case otArc: {
      const Pt p = mirror(src.x1, src.y1), q = mirror(src.x2, src.y2);
      out.tap = 0;
      // Exact comparison works because equal ends pass through the same rounded arithmetic. As in
      // Rotated, this is the full circle, and only its centre needs mirroring.
      if (p.x == q.x && p.y == q.y) {
        const Pt cc = mirror(src.xc, src.yc);
        out.xc = static_cast<int32_t>(cc.x), out.yc = static_cast<int32_t>(cc.y);
        out.x1 = out.x2 = out.xc + src.r;
        out.y1 = out.y2 = out.yc;
        return true;
      }
      // Mirroring reverses the sense of the sweep, so the source's angles would no longer fit and
      // the arc is rebuilt from its three mirrored points.
      const Pt mid = ArcMiddle(src), m = mirror(RoundHalfAway(mid.x), RoundHalfAway(mid.y));
      const double pts[6] = {p.x, p.y, m.x, m.y, q.x, q.y};
      return ArcThrough(f, src, pts, out);
    }
    case otParabola:
    case otRotatedParabola: {
      Pt w[3] = {{static_cast<double>(src.x1), static_cast<double>(src.y1)},
                 {static_cast<double>(src.xc), static_cast<double>(src.yc)},
                 {static_cast<double>(src.x2), static_cast<double>(src.y2)}};
      double r = 0;
      if (src.type == otRotatedParabola) {
        r = src.r;
        // Own-frame points are placed in the world first, because the mirror line is given in
        // world coordinates.
        for (Pt& p : w) {
          const Pt q = Place(src, p.x, p.y);
          p = {static_cast<double>(RoundHalfAway(q.x)), static_cast<double>(RoundHalfAway(q.y))};
        }
      }
      const Pt v = FrameOrigin(src), o = mirror(v.x, v.y);
      double lm = VectorAngle(static_cast<double>(axis.x2) - axis.x1, static_cast<double>(axis.y2) - axis.y1) * 3600.0;
      if (lm > FullCircle / 2)
        lm -= FullCircle;
      else if (lm < -FullCircle / 2)
        lm += FullCircle;
      // The curve's opening direction is 90 degrees plus its angle, and a mirror sends a direction
      // d to 2 * lm - d, which gives this formula. For an unrotated parabola a horizontal axis
      // gives -648000, a half turn, and a vertical one gives 0, so it stays upright.
      const int32_t rr = RoundHalfAway(2.0 * lm - r - FullCircle / 2);
      const double t = rr / 3600.0 * Radian, c = std::cos(t), s = std::sin(t);
      double pts[6];
      for (int j = 0; j < 3; ++j) {
        const Pt m = mirror(w[j].x, w[j].y);
        const double dx = m.x - o.x, dy = m.y - o.y;
        // Turning back by the new angle gives the builder an upright parabola around the mirrored
        // origin; rr then restores its place in the world.
        pts[2 * j] = dx * c + dy * s;
        pts[2 * j + 1] = -dx * s + dy * c;
      }
      if (!ParabolaThrough(f, src, pts, out)) return false;
      out.type = otRotatedParabola;
      out.r = rr;
      out.ti = static_cast<int32_t>(o.x), out.tf = static_cast<int32_t>(o.y);
      return true;
    }
    default:
      return false;
  }
}

Window WindowCorners(TForm_Zentova& f) {
  TRACE("edit::WindowCorners");
  clk::EraseWindowBand(f);
  const double m = Conv->pixeltomachine;
  // The first corner is paired with anchorscrollx and anchorscrolly, the second with the present
  // scroll, so the two need not share a scroll position. With pixel 100, scroll 20, zoom 2, view
  // origin 5 and 10 machine units per pixel, the result is (120 / 2 + 5) * 10 = 650.
  const int32_t ax = RoundHalfAway(((static_cast<double>(f.winorix) + f.anchorscrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t ay = RoundHalfAway(((static_cast<double>(f.winoriy) + f.anchorscrolly) / f.zoom + f.vieworiginy) * m);
  const int32_t bx = RoundHalfAway(((static_cast<double>(f.rubberendx) + f.scrollx) / f.zoom + f.vieworiginx) * m);
  const int32_t by = RoundHalfAway(((static_cast<double>(f.rubberendy) + f.scrolly) / f.zoom + f.vieworiginy) * m);
  Window w;
  // Sorting the corners lets the window be drawn in any direction, and InWindow relies on min not
  // exceeding max.
  w.xmin = std::min(ax, bx), w.xmax = std::max(ax, bx);
  w.ymin = std::min(ay, by), w.ymax = std::max(ay, by);
  return w;
}

bool InWindow(const ObjectRecord& r, const Window& w) {
  // The edges count as inside. One end in the window is enough, but a line from (-50, 50) to (150,
  // 50) across a window of 0 to 100 is not taken, since neither end lies in it.
  auto inside = [&](double x, double y) { return w.xmin <= x && x <= w.xmax && w.ymin <= y && y <= w.ymax; };
  switch (r.type) {
    case otPoint: return inside(r.x1, r.y1);
    case otLine:
    case otArc:
    case otParabola: return inside(r.x1, r.y1) || inside(r.x2, r.y2);
    case otRotatedParabola: {
      const Pt a = Place(r, r.x1, r.y1), b = Place(r, r.x2, r.y2);
      return inside(RoundHalfAway(a.x), RoundHalfAway(a.y)) || inside(RoundHalfAway(b.x), RoundHalfAway(b.y));
    }
    default: return false;
  }
}

void RemoveMarked(TForm_Zentova& f, const uint8_t* mark) {
  TRACE("edit::RemoveMarked");
  const int32_t n = f.objnum, t = f.tracecnt;
  // The marked indices are collected before anything moves, because mark may be selected or
  // lastresult itself, and those arrays are shifted further down.
  std::vector<int32_t> gone;
  for (int32_t i = 0; i < n; ++i)
    if (mark[i]) gone.push_back(i);
  if (gone.empty()) return;

  // The rout elements of the removed routed objects, and how many of them lie below each
  // rout index (the later links come down by that much).
  std::vector<uint8_t> dropped(static_cast<size_t>(t), 0);
  for (int32_t i : gone)
    if (routed[i] && routindex[i] >= 0 && routindex[i] < t) dropped[routindex[i]] = 1;
  // below[r] counts the dropped elements with an index under r: dropped 0, 1, 0, 1 gives 0, 0, 1,
  // 1, 2. The extra last entry is the total.
  std::vector<int32_t> below(static_cast<size_t>(t) + 1, 0);
  for (int32_t r = 0; r < t; ++r) below[r + 1] = below[r] + dropped[r];
  const int32_t rd = below[t];
  if (rd > 0) {
    int32_t k = 0;
    for (int32_t r = 0; r < t; ++r)
      if (!dropped[r]) routs[k++] = routs[r];
    // The entry past the end fills the vacated places, as it would if the elements were shifted
    // down one at a time; a full store has no such entry, so the blank record serves.
    const ObjectRecord tail = t < MaxObjects ? routs[t] : blankrecord;
    for (; k < t; ++k) routs[k] = tail;
    f.tracecnt = t - rd;
  }

  // Objects and their side arrays close up; the vacated entries take the free slot.
  const bool hasslot = n < MaxObjects;
  const ObjectRecord slot = hasslot ? objects[n] : blankrecord;
  const uint8_t s1 = hasslot ? selected[n] : 0, s2 = hasslot ? copyset[n] : 0;
  const uint8_t s3 = hasslot ? lastresult[n] : 0, s4 = hasslot ? repeatresult[n] : 0;
  size_t g = 0;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    // gone is in ascending order, so comparing with its next entry is enough to find each removed
    // object.
    if (g < gone.size() && gone[g] == i) {
      ++g;
      continue;
    }
    // k never passes i, so no entry is overwritten before it has been read.
    objects[k] = objects[i];
    selected[k] = selected[i], copyset[k] = copyset[i];
    lastresult[k] = lastresult[i], repeatresult[k] = repeatresult[i];
    routed[k] = routed[i];
    int32_t ri = routindex[i];
    // Unrouted objects hold -1 and must keep it, and index 0 has nothing below it. In the example
    // above, a link to element 2 becomes 1. The min keeps a link beyond t within the table.
    if (rd > 0 && ri > 0) ri -= below[std::min(ri, t)];
    routindex[k] = ri;
    ++k;
  }
  for (int32_t i = k; i < n; ++i) {
    objects[i] = slot;
    selected[i] = s1, copyset[i] = s2, lastresult[i] = s3, repeatresult[i] = s4;
    routed[i] = 0;
    routindex[i] = -1;
  }
  f.objnum = k;
  // The indices date from before the removal, so they are reported from the highest down: with 2
  // and 5 gone, reporting 2 first would make the old 5 a 4 in a numbering that closes up.
  for (size_t j = gone.size(); j-- > 0;) f.offsetchain.ObjectRemoved(gone[j]);
}

void UnlinkRout(ZentovaMainState& s, int32_t i) { toolpath::UnlinkRout(s, i); }

void ClearLastResults() {
  TRACE("edit::ClearLastResults");
  std::memset(lastresult, 0, sizeof(uint8_t) * MaxObjects);
  // Clearing lastresult alone would leave the old marks in the saved levels. Levels flagged in
  // undoblank are passed over.
  for (int k = 0; k < UndoLevels; ++k)
    if (!undoblank[k]) std::memset(undolastresult[k], 0, sizeof(uint8_t) * MaxObjects);
}

void DrawErased(TForm_Zentova& f, const ObjectRecord& r) {
  // Callers that go on drawing in red, such as ScaleOne, must set the red pen again afterwards.
  clk::PenErase(f);
  clk::DrawRecord(f, r);
}

void EraseMarkedObjects(TForm_Zentova& f, const uint8_t* mark) {
  TRACE("edit::EraseMarkedObjects");
  // Without a canvas just the drawing is skipped; the records and marks are not changed here in
  // either case.
  if (!f.maincanvas) return;
  clk::PenErase(f);
  for (int32_t i = 0; i < f.objnum; ++i)
    if (mark[i]) clk::DrawRecord(f, objects[i]);
}

bool MarkedNeedSlot(TForm_Zentova& f, const uint8_t* mark, bool rotation) {
  const int32_t n = f.objnum;
  for (int32_t i = 0; i < n; ++i)
    if (mark[i] && NeedsSlot(objects[i], rotation)) return true;
  return false;
}

void Refresh(TForm_Zentova& f) {
  TRACE("edit::Refresh");
  // The flag is raised for this one call and lowered again, so later updates do not inherit it.
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

}  // namespace edit
