// The area tool: the objects clicked one by one make a closed polygon (curves as
// chords); the click that closes it measures its area and centroid, marks the centroid,
// and keeps the running totals of all polygons measured since the tool was started,
// with their own centroid mark.
#include <algorithm>
#include <cmath>
#include <vector>

#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

using namespace clk;

using Pt = clk::MachinePoint;

namespace {

constexpr int MaxVertices = 1000;
constexpr int32_t GlobalMarkRadius = 1500;
const char* const FirstSegmentTip = "TIP : 'click on the first segment of a closed POLYGONE'";
const char* const NextSegmentTip = "TIP : 'click on the next segment of a closed POLYGONE'";
const char* const TooManySegments =
    "The polygone has more than 1000 segments.\nIts area cannot be calculated:\nclick on its first segment "
    "again to start over.";

}  // namespace

namespace clk {

// The end points of an object as drawn (a rotated parabola's placed in the drawing).
void PlacedEnds(const ObjectRecord& o, Pt& p1, Pt& p2) {
  if (o.type == otRotatedParabola) {
    double x, y;
    PlaceFramePoint(o, o.x1, o.y1, x, y);
    p1 = {RoundHalfAway(x), RoundHalfAway(y)};
    PlaceFramePoint(o, o.x2, o.y2, x, y);
    p2 = {RoundHalfAway(x), RoundHalfAway(y)};
    return;
  }
  p1 = {o.x1, o.y1};
  p2 = {o.x2, o.y2};
}

// The chord points of an arc (15-degree steps from its start angle, the last at its end)
// or a parabola (x steps in its own frame), first point included.
std::vector<Pt> ChordPoints(const ObjectRecord& o) {
  TRACE("clk::ChordPoints");
  std::vector<Pt> pts;
  pts.push_back({o.x1, o.y1});
  if (o.type == otArc) {
    for (int64_t a = static_cast<int64_t>(o.ti) + 54000; a < o.tf; a += 54000) {
      const double t = a / 3600.0 * ProgramPi / 180.0;
      pts.push_back({RoundHalfAway(o.xc + o.r * std::cos(t)), RoundHalfAway(o.yc + o.r * std::sin(t))});
    }
    pts.push_back({o.x2, o.y2});
    return pts;
  }
  const int64_t s = std::max<int32_t>(1, MainState->parabolaexportdeltax);
  auto place = [&](double x, double y) {
    double wx = x, wy = y;
    if (o.type == otRotatedParabola) PlaceFramePoint(o, x, y, wx, wy);
    return Pt{RoundHalfAway(wx), RoundHalfAway(wy)};
  };
  pts[0] = place(o.x1, o.y1);
  for (int64_t x = static_cast<int64_t>(o.x1) + s; x < o.x2 && pts.size() <= MaxObjects; x += s)
    pts.push_back(place(static_cast<double>(x), o.a * x * x + o.b * x + o.c));
  pts.push_back(place(o.x2, o.y2));
  return pts;
}

// The chords a click on the object appends (0 for a line).
int64_t ChordCount(const ObjectRecord& o) {
  TRACE("clk::ChordCount");
  if (o.type == otLine) return 0;
  if (o.type == otArc) {
    const int64_t sweep = static_cast<int64_t>(o.tf) - o.ti;
    return sweep <= 0 ? 1 : (sweep + 53999) / 54000;
  }
  const int64_t s = std::max<int32_t>(1, MainState->parabolaexportdeltax);
  const int64_t w = static_cast<int64_t>(o.x2) - o.x1;
  return w <= 0 ? 1 : (w + s - 1) / s;
}

}  // namespace clk

namespace {

// The chords of the current polygon are removed, from the last object down to the first
// chord; each is erased from the screen first.
void RemoveChords(TForm_Zentova& f) {
  TRACE("RemoveChords");
  for (int32_t i = f.objnum - 1; i >= f.areatempstart && i >= 0; --i) {
    if (objects[i].type == otLine && f.maincanvas) {
      PenErase(f);
      DrawObject->Line(objects[i]);
    }
    RemoveObject(f, i);
  }
  PenRed(f);
}

// The walk once around the polygon from the first object's second end to its first end,
// each segment used once; false when it does not come back.
bool WalkPolygon(TForm_Zentova& f, std::vector<double>& xs, std::vector<double>& ys) {
  TRACE("WalkPolygon");
  const ObjectRecord& first = objects[f.areafirstobj];
  Pt start, goal;
  PlacedEnds(first, goal, start);
  // A curve clicked first stands in the polygon as its own chords, walked last: the
  // chords its first click appended take no part in the walk.
  const bool curvefirst = first.type != otLine;
  const std::vector<Pt> firstchords = curvefirst ? ChordPoints(first) : std::vector<Pt>();
  const int64_t skipend = curvefirst ? static_cast<int64_t>(f.areatempstart) + firstchords.size() - 1 : 0;
  std::vector<int32_t> members;
  for (int32_t i = 0; i < f.objnum; ++i)
    if (selected[i] && i != f.areafirstobj && !(curvefirst && i >= f.areatempstart && i < skipend))
      members.push_back(i);
  std::vector<uint8_t> used(members.size(), 0);
  Pt cur = start;
  const double cm = Conv->cmpermachineunit;
  auto add = [&](Pt p) {
    xs.push_back(p.x * cm);
    ys.push_back(p.y * cm);
  };
  add(cur);
  if (cur == goal) return false;
  for (size_t sweep = 0; sweep < members.size() + 1; ++sweep) {
    bool moved = false;
    for (size_t k = 0; k < members.size(); ++k) {
      if (used[k]) continue;
      Pt p1, p2;
      PlacedEnds(objects[members[k]], p1, p2);
      if (p1 == cur) cur = p2;
      else if (p2 == cur) cur = p1;
      else continue;
      used[k] = 1;
      moved = true;
      if (xs.size() >= static_cast<size_t>(MaxVertices)) return false;
      add(cur);
      if (cur == goal) {
        for (size_t j = 1; j + 1 < firstchords.size(); ++j) {
          if (xs.size() >= static_cast<size_t>(MaxVertices)) return false;
          add(firstchords[j]);
        }
        return true;
      }
    }
    if (!moved) return false;
  }
  return false;
}

String Num(double v) { return FloatToStrF(v, ffFixed, 7, 5); }

// The three slots of the global mark still hold a mark.
bool HoldsGlobalMark(TForm_Zentova& f, int32_t k) {
  TRACE("HoldsGlobalMark");
  if (k < 0 || static_cast<int64_t>(k) + 2 >= f.objnum) return false;
  const ObjectRecord &c = objects[k], &v = objects[k + 1], &h = objects[k + 2];
  const int32_t R = GlobalMarkRadius;
  return c.type == otArc && c.r == R && c.ti == 0 && c.tf == FullCircle && c.x1 == c.xc + R && c.y1 == c.yc &&
         v.type == otLine && v.x1 == c.xc && v.x2 == c.xc && v.y1 == c.yc - R && v.y2 == c.yc + R &&
         h.type == otLine && h.y1 == c.yc && h.y2 == c.yc && h.x1 == c.xc - R && h.x2 == c.xc + R;
}

void WriteGlobalMark(TForm_Zentova& f, int32_t gx, int32_t gy) {
  TRACE("WriteGlobalMark");
  if (!HoldsGlobalMark(f, f.areamarkerobj)) {
    f.areamarkerobj = f.objnum;
    for (int k = 0; k < 3; ++k) Append(f, NewObject(f, otLine));
  }
  const int32_t R = GlobalMarkRadius;
  ObjectRecord* slot = &objects[f.areamarkerobj];
  auto attributes = [&](ObjectRecord& r) {
    r.tooldiameter = f.drilldiameter;
    r.depth = f.depthofcut;
    r.tap = f.tapnumber;
  };
  ObjectRecord& c = slot[0];
  c.type = otArc, c.xc = gx, c.yc = gy, c.r = R, c.ti = 0, c.tf = FullCircle;
  c.x1 = c.x2 = gx + R, c.y1 = c.y2 = gy;
  ObjectRecord& v = slot[1];
  v.type = otLine, v.x1 = v.x2 = gx, v.y1 = gy - R, v.y2 = gy + R;
  ObjectRecord& h = slot[2];
  h.type = otLine, h.y1 = h.y2 = gy, h.x1 = gx - R, h.x2 = gx + R;
  for (int k = 0; k < 3; ++k) {
    attributes(slot[k]);
    DrawRed(f, slot[k]);
  }
}

// Measures the closed polygon: results in the edits, totals, the local and global marks.
void Measure(TForm_Zentova& f, const std::vector<double>& xs, const std::vector<double>& ys) {
  TRACE("Measure");
  double A, cx, cy;
  const bool hascentroid = f.polygonareafunc(static_cast<int32_t>(xs.size()), xs.data(), ys.data(), A, cx, cy);
  const bool metric = Conv->unitmetric;
  const double areafactor = metric ? 1.0 : 0.15500031, lenfactor = metric ? 1.0 : 1.0 / 2.54;
  f.Edit12->SetText(String(metric ? "Loc Area cm² = " : "Loc Area in² = ") + Num(A * areafactor));
  if (!hascentroid) {
    f.Edit13->SetText("");
    f.Edit14->SetText("");
    return;
  }
  f.Edit13->SetText("Loc Cx = " + Num(cx * lenfactor));
  f.Edit14->SetText("Loc Cy = " + Num(cy * lenfactor));
  f.areatotal += A;
  f.areamomentx += A * cx;
  f.areamomenty += A * cy;
  ObjectRecord p = NewObject(f, otPoint);
  p.x1 = p.x2 = RoundHalfAway(cx * Conv->machineunitspercm);
  p.y1 = p.y2 = RoundHalfAway(cy * Conv->machineunitspercm);
  p.depth = f.depthofcut;
  p.tap = f.tapnumber;
  Append(f, p);
  DrawRed(f, p);
  if (!(A + 1e-6 < f.areatotal)) return;
  const double gx = f.areamomentx / f.areatotal, gy = f.areamomenty / f.areatotal;
  f.Edit15->SetText(String(metric ? "Glb Area cm² = " : "Glb Area in² = ") + Num(f.areatotal * areafactor));
  f.Edit16->SetText("Glb Cx = " + Num(gx * lenfactor));
  f.Edit17->SetText("Glb Cy = " + Num(gy * lenfactor));
  WriteGlobalMark(f, RoundHalfAway(gx * Conv->machineunitspercm), RoundHalfAway(gy * Conv->machineunitspercm));
}

}  // namespace

void AreaStep(ClickEvent& e) {
  TRACE("AreaStep");
  TForm_Zentova& f = e.f;
  const int32_t idx = f.nearobj;
  if (idx < 0 || idx >= f.objnum) return;
  const ObjectRecord obj = objects[idx];
  if (obj.type != otLine && obj.type != otArc && obj.type != otParabola && obj.type != otRotatedParabola) return;

  Beep();
  input::MseDwnClkEventObjPropfunc(f, e.X, e.Y);

  const bool starting = f.areasegcount == 0;
  const int64_t chords = ChordCount(obj);
  const int64_t adds = obj.type == otLine ? ((starting || !selected[idx]) ? 1 : 0) : chords;
  if ((starting ? 0 : f.areasegcount) + adds > MaxVertices) {
    ShowMessage(TooManySegments);
    f.refreshrequest = true;
    return;
  }
  // Room for the chords, the centroid point and the three slots of the global mark.
  if (!Room(static_cast<int32_t>(chords + 4))) return;

  if (starting) {
    std::fill(selected, selected + MaxObjects, 0);
    f.areafirstobj = idx;
    f.areatempstart = f.objnum;
  }
  if (obj.type == otLine) {
    if (!selected[idx]) {
      selected[idx] = 1;
      ++f.areasegcount;
    }
  } else {
    const std::vector<Pt> pts = ChordPoints(obj);
    for (size_t k = 1; k < pts.size(); ++k) {
      ObjectRecord c = NewObject(f, otLine);
      c.x1 = pts[k - 1].x, c.y1 = pts[k - 1].y, c.x2 = pts[k].x, c.y2 = pts[k].y;
      selected[f.objnum] = 1;
      Append(f, c);
      ++f.areasegcount;
    }
  }

  if (!starting && idx != f.areafirstobj && f.areasegcount > 2) {
    Pt a1, a2, b1, b2;
    PlacedEnds(objects[f.areafirstobj], a1, a2);
    PlacedEnds(objects[idx], b1, b2);
    // Touching the first object closes the polygon only when the walk comes round: an
    // object that merely continues the first one (a curve beside the first line) leaves
    // the polygon collecting.
    std::vector<double> xs, ys;
    if ((b1 == a1 || b1 == a2 || b2 == a1 || b2 == a2) && WalkPolygon(f, xs, ys)) {
      RemoveChords(f);
      Measure(f, xs, ys);
      f.areasegcount = 0;
    }
  }

  TipText(f, f.areasegcount == 0 ? FirstSegmentTip : NextSegmentTip);
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
  DrawObject->Undo();
}
