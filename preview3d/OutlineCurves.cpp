// The outline curves of the preview: for each piece of the remaining material's
// outline, the colour of its faces, a loop at the stock's surface, the same loop at the
// depth of the cut and four upright edges, in the main view's pixels.
#include <algorithm>
#include <cmath>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/ThreePointArc.h"
#include "platform/Numbers.h"
#include "preview3d/Rendering3d.h"

namespace {

// The most points one loop of a figure may have: both loops and the side paths of a
// figure share the window's 1,000 polygon vertices when it is drawn.
constexpr int kMaxLoopPoints = (TForm_3DRendering::MaxPolygonVertices - 8) / 2;

struct Px {
  double x, y;
};

// The main view's pixel position of a machine point, without the scroll offsets, moved
// by `shift` onto the stock block from the user's origin.
Px Screen(const ZentovaMainState& s, Px shift, double u, double v) {
  return {(u * Conv->machinetopixel - s.vieworiginx) * s.zoom + shift.x,
          (v * Conv->machinetopixel - s.vieworiginy) * s.zoom + shift.y};
}

Px OutlineShift(const TForm_3DRendering& w) {
  Px p;
  w.outlineshift(p.x, p.y);
  return p;
}

Px Rounded(Px p) { return {double(RoundHalfAway(p.x)), double(RoundHalfAway(p.y))}; }

double DepthPixels(const ZentovaMainState& s, const ObjectRecord& r) { return r.depth * s.pixelspercm * s.zoom; }

// The point at angle a degrees on a circle of screen centre c and radius R.
Px OnCircle(Px c, double R, double a) {
  const double t = a * ProgramPi / 180;
  return {c.x + R * std::cos(t), c.y + R * std::sin(t)};
}

}  // namespace

void TForm_3DRendering::Circle3D_case6(int32_t facecolour) {
  TRACE("TForm_3DRendering::Circle3D_case6");
  const Px shift = OutlineShift(*this);
  const OutlineRun& run = OutlineRunList[currentrun];
  if (run.first1 < 0 || run.first1 >= outlinecount1 || run.first2 < 0 || run.first2 >= outlinecount2) return;
  const int32_t last1 = std::min(run.last1, outlinecount1), last2 = std::min(run.last2, outlinecount2);
  const ObjectRecord& head = OutlineList1[run.first1];
  const double D = DepthPixels(main_, head);
  const Px A = Screen(main_, shift, head.x1, head.y1);
  const Px B = Screen(main_, shift, OutlineList2[run.first2].x1, OutlineList2[run.first2].y1);

  // A loop keeps the end points more than `spacing` pixels from the last one kept and
  // from its start: the window ends a loop where it comes back to its start's pixel, so a
  // point on the way that the projection puts on that pixel would end it early and run
  // the rest of the figure, and the figures after it, into one another. An outline too
  // long for the drawing's vertex store is thinned further.
  auto loop = [&](const std::vector<ObjectRecord>& list, int32_t first, int32_t last, Px start, double spacing,
                  double z, bool keep) {
    int count = 1;
    Px prev = start;
    if (keep) addpoint(start.x, start.y, z);
    for (int32_t i = first; i < last; ++i) {
      const Px p = Screen(main_, shift, list[i].x2, list[i].y2);
      if (std::hypot(p.x - prev.x, p.y - prev.y) > spacing && std::hypot(p.x - start.x, p.y - start.y) > spacing) {
        if (keep) addpoint(p.x, p.y, z);
        prev = p;
        ++count;
      }
    }
    if (keep) addpoint(start.x, start.y, z);
    return count + 1;
  };
  double spacing = 3.0;
  int upper = loop(OutlineList1, run.first1, last1, A, spacing, 0, false);
  int lower = loop(OutlineList2, run.first2, last2, B, spacing, D, false);
  while (std::max(upper, lower) > kMaxLoopPoints) {
    spacing *= 2;
    upper = loop(OutlineList1, run.first1, last1, A, spacing, 0, false);
    lower = loop(OutlineList2, run.first2, last2, B, spacing, D, false);
  }
  // A figure is added whole or not at all.
  if (point3dcount + upper + lower + 12 > MaxPoints3D || !addcolour(facecolour)) return;
  loop(OutlineList1, run.first1, last1, A, spacing, 0, true);
  loop(OutlineList2, run.first2, last2, B, spacing, D, true);

  // Four upright edges at the chain's own ray points; the last one stands in for the
  // missing ones, and the chain's start for a chain that no ray met.
  const bool rays = run.first3 >= 0 && run.last3 >= run.first3 && run.last3 < outlinecount3;
  for (int k = 0; k < 4; ++k) {
    Px p = A;
    if (rays) {
      const ObjectRecord& r = OutlineList3[run.first3 + std::min(k, run.last3 - run.first3)];
      p = Screen(main_, shift, r.x1, r.y1);
    }
    addpoint(p.x, p.y, 0);
    addpoint(p.x, p.y, D);
    addpoint(p.x, p.y, 0);
  }
}

void TForm_3DRendering::Circle3D_case4(ObjectRecord element, int32_t cutradius, int32_t facecolour) {
  TRACE("TForm_3DRendering::Circle3D_case4");
  const Px shift = OutlineShift(*this);
  const double D = RoundHalfAway(DepthPixels(main_, element));
  if (element.x2 != element.x1 || element.y2 != element.y1) return;
  const TForm_Zentova* f = &main_;
  const Px C = Screen(main_, shift, element.xc, element.yc);
  const double R = (static_cast<double>(element.r) + cutradius) * Conv->machinetopixel * f->zoom;
  const double ts = element.ti / 3600.0, te = element.tf / 3600.0;
  int samples = 0;
  for (double a = ts + 30; a < te; a += 30) ++samples;
  if (point3dcount + 2 * samples + 22 > MaxPoints3D || !addcolour(facecolour)) return;
  const Px S = Rounded(OnCircle(C, R, ts));
  for (double z : {0.0, D}) {
    addpoint(S.x, S.y, z);
    for (double a = ts + 30; a < te; a += 30) {
      const Px p = Rounded(OnCircle(C, R, a));
      addpoint(p.x, p.y, z);
    }
    addpoint(S.x, S.y, z);
  }
  auto edge = [&](Px p) {
    addpoint(p.x, p.y, 0);
    addpoint(p.x, p.y, D);
    addpoint(p.x, p.y, 0);
  };
  edge(S);
  for (double a : {60.0, 120.0, 180.0, 240.0, 300.0}) edge(Rounded(OnCircle(C, R, a)));
}

void TForm_3DRendering::Line3D_case3(ObjectRecord element, int32_t cutradius, int32_t facecolour) {
  TRACE("TForm_3DRendering::Line3D_case3");
  const Px shift = OutlineShift(*this);
  const double w = cutradius;
  const double Sx = element.x1, Sy = element.y1, Ex = element.x2, Ey = element.y2;
  const double Mx = (Sx + Ex) * 0.5, My = (Sy + Ey) * 0.5;
  // The points at the cut radius from each end along the line; without both there is
  // no outline to build.
  ObjectRecord circle = element;
  circle.type = otArc;
  circle.ti = 0;
  circle.tf = FullCircle;
  circle.r = cutradius;
  auto along = [&](double cx, double cy, double& px, double& py) {
    circle.xc = RoundHalfAway(cx);
    circle.yc = circle.y1 = circle.y2 = RoundHalfAway(cy);
    circle.x1 = circle.x2 = RoundHalfAway(cx + w);
    if (Compute->FindIntersectionLineArc(element, circle, Mx, My) >= 1.0) return false;
    px = Geo->intersectx1;
    py = Geo->intersecty1;
    return true;
  };
  double Psx, Psy, Pex, Pey;
  if (cutradius <= 0 || !along(Sx, Sy, Psx, Psy) || !along(Ex, Ey, Pex, Pey)) return;
  auto rot = [](double dx, double dy, double deg, double ox, double oy) {
    const double t = deg * ProgramPi / 180;
    return Px{ox + dx * std::cos(t) - dy * std::sin(t), oy + dx * std::sin(t) + dy * std::cos(t)};
  };
  const double dsx = Psx - Sx, dsy = Psy - Sy, dex = Pex - Ex, dey = Pey - Ey;
  const Px Q1 = rot(dsx, dsy, -90, Sx, Sy), Q2 = rot(dsx, dsy, -180, Sx, Sy), Q3 = rot(dsx, dsy, -270, Sx, Sy);
  const Px R1 = rot(dex, dey, 90, Ex, Ey), R2 = rot(dex, dey, 180, Ex, Ey), R3 = rot(dex, dey, 270, Ex, Ey);
  const ObjectRecord As = ArcContUsing3Points(Q1.x, Q1.y, Q2.x, Q2.y, Q3.x, Q3.y, true);
  const ObjectRecord Ae = ArcContUsing3Points(R1.x, R1.y, R2.x, R2.y, R3.x, R3.y, true);
  if (As.type != otArc || Ae.type != otArc) return;
  const double D = RoundHalfAway(DepthPixels(main_, element));
  const Px q1 = Rounded(Screen(main_, shift, RoundHalfAway(Q1.x), RoundHalfAway(Q1.y)));
  const Px r1 = Rounded(Screen(main_, shift, RoundHalfAway(R1.x), RoundHalfAway(R1.y)));
  const Px q3 = Rounded(Screen(main_, shift, RoundHalfAway(Q3.x), RoundHalfAway(Q3.y)));
  const Px r3 = Rounded(Screen(main_, shift, RoundHalfAway(R3.x), RoundHalfAway(R3.y)));
  // A cap is walked from the end where the outline arrives.
  auto samples = [&](const ObjectRecord& arc, Px ref) {
    std::vector<Px> out;
    const Px C = Screen(main_, shift, arc.xc, arc.yc);
    const double R = arc.r * Conv->machinetopixel * main_.zoom;
    const double ts = arc.ti / 3600.0, te = arc.tf / 3600.0;
    const Px s = Rounded(OnCircle(C, R, ts));
    if (std::fabs(s.x - ref.x) < 2 && std::fabs(s.y - ref.y) < 2) {
      for (double a = ts + 30; a < te; a += 30) out.push_back(Rounded(OnCircle(C, R, a)));
    } else {
      for (double a = te - 30; a > ts; a -= 30) out.push_back(Rounded(OnCircle(C, R, a)));
    }
    return out;
  };
  std::vector<Px> path{q1, r1};
  for (const Px& p : samples(Ae, r1)) path.push_back(p);
  path.push_back(r3);
  path.push_back(q3);
  for (const Px& p : samples(As, q3)) path.push_back(p);
  path.push_back(q1);
  const size_t total = path.size() * 5;
  if (point3dcount + static_cast<int64_t>(total) > MaxPoints3D || !addcolour(facecolour)) return;
  for (double z : {0.0, D})
    for (const Px& p : path) addpoint(p.x, p.y, z);
  for (const Px& p : path) {
    addpoint(p.x, p.y, 0);
    addpoint(p.x, p.y, D);
    addpoint(p.x, p.y, 0);
  }
}

ObjectRecord TForm_3DRendering::ArcContUsing3Points(double x1, double y1, double x2, double y2, double x3,
                                                    double y3, bool machineunits) {
  TRACE("TForm_3DRendering::ArcContUsing3Points");
  ObjectRecord rec = blankrecord;
  const ThreePointArc arc = ArcThroughThreePoints(x1, y1, x2, y2, x3, y3);
  const bool valid = arc.valid && StoreThreePointArc(arc, machineunits, main_.arcendtolerance, rec);
  rec.type = valid ? otArc : otFree;
  return rec;
}
