// A tab: a short stretch of a line cut less deep than the rest, so that the material
// under it holds the part in the stock. The picked line is split into the part before
// the tab, the tab line and the part after it.
#include "model/Angles.h"
#include "toolpath/Toolpath.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "toolpath/Pocket.h"
#include "toolpath/ToolpathElements.h"

namespace {

const char* const kTooBig =
    "The Tab could not be created,\nbecause the tab dimension is to big\nor too close to one of the line end point.";
const char* const kTooClose = "The Tab could not be created,\nbecause it is to close\nto one of the line end point.";
const char* const kNotALine = "Please select a pointon a line to create a tab.";
const char* const kTabTip = "TIP : 'click the point on the next OBJECT to CREATE the TAB'";

struct Crossing {
  int count = 0;  // 0 none on the segment, 1 one end of the tab missing, 2 both
  double x[2] = {0, 0};
  double y[2] = {0, 0};
};

// Where the circle (cx, cy, r) crosses the segment of line L, in the order of the
// line's parameter.
Crossing CrossSegment(const ObjectRecord& L, double cx, double cy, double r) {
  Crossing c;
  const double dx = double(L.x2) - L.x1, dy = double(L.y2) - L.y1;
  const double a = dx * dx + dy * dy;
  if (a <= 0) return c;
  const double fx = L.x1 - cx, fy = L.y1 - cy;
  const double b = 2 * (fx * dx + fy * dy), q = fx * fx + fy * fy - r * r;
  const double disc = b * b - 4 * a * q;
  if (disc < 0) return c;
  const double root = std::sqrt(disc);
  for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
    if (t < 0 || t > 1) continue;
    c.x[c.count] = L.x1 + t * dx;
    c.y[c.count] = L.y1 + t * dy;
    ++c.count;
  }
  return c;
}

}  // namespace

namespace toolpath {
int32_t tabfunc(TForm_Zentova& f, int32_t sx, int32_t sy, int32_t picked) {
  TRACE("toolpath::tabfunc");
  const TForm_Pocket* p = Form_Pocket;
  const bool automatic = p->CheckBox1->Checked();
  const double W = automatic ? 2 * f.drilldiameter * Conv->machineunitspercm
                             : (p->TabWidth + f.drilldiameter) * Conv->machineunitspercm;
  const int32_t h = RoundHalfAway(W / 2);
  const double tabdepth = automatic ? f.depthofcut * 0.5 : p->TabDepth;

  if (picked < 0 || picked >= f.objnum || picked >= MaxObjects) {
    f.StaticText4->SetCaption(kTabTip);
    return 0;
  }
  const ObjectRecord L = objects[picked];
  ObjectRecord circle = toolpath::NewObjectRecord(f, otArc);
  circle.xc = sx, circle.yc = sy, circle.r = h;
  circle.x1 = circle.x2 = sx + h;
  circle.y1 = circle.y2 = sy;
  circle.ti = 0, circle.tf = FullCircle;
  circle.tooldiameter = L.tooldiameter;
  toolpath::SetPenColour(f, clRed, false);
  DrawObject->Circle(circle);

  if (L.type == otLine) {
    const Crossing c = CrossSegment(L, sx, sy, h);
    if (c.count == 0) {
      f.StaticText4->SetCaption(kTabTip);
      return 0;
    }
    if (c.count == 1) {
      ShowMessage(kTooBig);
      return -1;
    }
    // Q2 is the crossing nearer to P2 (the second one on a tie).
    const double d0 = std::hypot(c.x[0] - L.x2, c.y[0] - L.y2), d1 = std::hypot(c.x[1] - L.x2, c.y[1] - L.y2);
    const int i2 = d0 < d1 ? 0 : 1;
    const int32_t q1x = RoundHalfAway(c.x[1 - i2]), q1y = RoundHalfAway(c.y[1 - i2]);
    const int32_t q2x = RoundHalfAway(c.x[i2]), q2y = RoundHalfAway(c.y[i2]);
    if ((std::abs(int64_t(L.x1) - q1x) < 10 && std::abs(int64_t(L.y1) - q1y) < 10) ||
        (std::abs(int64_t(L.x2) - q2x) < 10 && std::abs(int64_t(L.y2) - q2y) < 10)) {
      ShowMessage(kTooClose);
      return -1;
    }
    // The two new lines must fit before anything changes.
    if (!toolpath::RoomFor(2, 0)) return -1;
    toolpath::SetPenColour(f, clBtnFace, true);
    DrawObject->Line(L);
    if (routed[picked]) {
      const int32_t k = routindex[picked];
      Compute->DeleteRoutObjectFromArray(k, picked, false);
      routed[picked] = 0;
      for (int32_t i = 0; i < f.objnum; ++i)
        if (routindex[i] > k) routindex[i] -= 1;
      routindex[picked] = -1;
    }
    ObjectRecord before = L;
    ObjectRecord& after = objects[picked];
    after.x1 = q2x, after.y1 = q2y;
    toolpath::SetPenColour(f, clRed, false);
    DrawObject->Line(after);
    before.x2 = q1x, before.y2 = q1y;
    toolpath::AppendGeometry(f, before, true);
    ObjectRecord tab = blankrecord;
    tab.type = otLine;
    tab.x1 = q1x, tab.y1 = q1y, tab.x2 = q2x, tab.y2 = q2y;
    tab.tooldiameter = L.tooldiameter;
    tab.depth = tabdepth;
    toolpath::AppendGeometry(f, tab, true);
    Beep();
    Beep();
    f.StaticText4->SetCaption(kTabTip);
    return 1;
  }
  if (L.type == otArc || L.type == otParabola || L.type == otRotatedParabola) ShowMessage(kNotALine);
  f.StaticText4->SetCaption(kTabTip);
  return 0;
}
}  // namespace toolpath
