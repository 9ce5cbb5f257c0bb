// The leader reference (tool code 8): three snapped clicks, the identifier's centre, the
// elbow and the arrow point. The third click appends the identifier (a rectangle or a
// circle), its connection to the elbow, the leader line and the arrowhead at the arrow
// point. The reference pushes no undo level.
#include <cmath>

#include "clickengine/LeaderSteps.h"
#include "clickengine/LeaderWizard.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

const char* const FirstTip = "TIP : 'click to locate the point of LEADER REFERENCE'";
const char* const ElbowTip = "TIP : 'click to locate ELBOW point of LEADER REFERENCE'";
const char* const ArrowTip = "TIP : 'click to LOCATE the ARROW point of LEADER REFERENCE'";

int32_t AppendLine(TForm_Zentova& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool draw = true) {
  TRACE("AppendLine");
  ObjectRecord l = NewObject(f, otLine);
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
  Append(f, l);
  if (draw) DrawRed(f, l);
  return f.objnum - 1;
}

// The direction of the leader from the elbow, over the full circle, in degrees.
double LeaderDirection(double dx, double dy) {
  if (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6) return 0;
  if (std::fabs(dx) < 1e-6 || std::fabs(dy) < 1e-6) return leader::Direction(dx, dy);
  const double t = std::atan(dy / dx) * 180 / ProgramPi;
  if (dx > 0) return dy > 0 ? t : -std::fabs(t);
  return dy > 0 ? t + 180 : t - 180;
}

void Reference(const ClickEvent& e) {
  TRACE("Reference");
  TForm_Zentova& f = e.f;
  const TForm_Leader& w = *Form_Leader;
  if (!leader::RoomForLeader(f, FirstTip)) return;
  int32_t tx, ty;
  WizardClickPoint(e, tx, ty);
  double cx, cy;
  ClickMachineExact(f, e.X, e.Y, cx, cy);
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  const ObjectRecord slot = objects[f.objnum];
  const int32_t p1x = slot.x1, p1y = slot.y1, p2x = slot.x2, p2y = slot.y2;
  const int32_t a = leader::Units(w.leaderarrowwidth), rc = leader::Units(w.leaderspacing / 2);
  const int32_t rd = leader::Units(w.leaderverticalheight / 2);
  const double hb = w.leaderarrowheight / 2 * Conv->machineunitspercm;

  // The identifier.
  const bool rectangle = w.RadioButton1->Checked();
  if (rectangle) {
    AppendLine(f, p1x - rc, p1y - rd, p1x + rc, p1y - rd);
    AppendLine(f, p1x + rc, p1y - rd, p1x + rc, p1y + rd);
    AppendLine(f, p1x + rc, p1y + rd, p1x - rc, p1y + rd);
    AppendLine(f, p1x - rc, p1y + rd, p1x - rc, p1y - rd);
  } else {
    ObjectRecord c = NewObject(f, otArc);
    c.xc = p1x, c.yc = p1y, c.r = rc;
    c.x1 = c.x2 = p1x + rc;
    c.y1 = c.y2 = p1y;
    c.ti = 0, c.tf = FullCircle;
    Append(f, c);
  }
  // Its connection to the elbow: from the side or the edge the elbow lies beyond.
  const int32_t k = rectangle ? rd : rc;
  const bool between = p2x > p1x - rc && p2x < p1x + rc;
  if (p2x <= p1x - rc) AppendLine(f, p1x - rc, p1y, p2x, p2y);
  if (p2x >= p1x + rc) AppendLine(f, p1x + rc, p1y, p2x, p2y);
  if (between && p2y >= p1y + k) AppendLine(f, p1x, p1y + k, p2x, p2y);
  if (between && p2y <= p1y - k) AppendLine(f, p1x, p1y - k, p2x, p2y);

  // The leader line, shortened by the arrowhead's length when the arrow circle meets it.
  const int32_t leaderline = AppendLine(f, p2x, p2y, tx, ty, false);
  ObjectRecord circle = NewObject(f, otArc);
  circle.xc = tx, circle.yc = ty, circle.r = a;
  circle.x1 = circle.x2 = tx + a;
  circle.y1 = circle.y2 = ty;
  circle.ti = 0, circle.tf = FullCircle;
  if (Compute->FindIntersectionLineArc(objects[leaderline], circle, cx, cy) == 0.0) {
    const bool firstmissing = Geo->intersectx1 > 1000000;
    const int32_t ex = firstmissing ? Geo->intersectx2 : Geo->intersectx1;
    const int32_t ey = firstmissing ? Geo->intersecty2 : Geo->intersecty1;
    objects[leaderline].x2 = ex;
    objects[leaderline].y2 = ey;
    DrawRed(f, objects[leaderline]);
    const double theta = LeaderDirection(double(ex) - p2x, double(ey) - p2y) * ProgramPi / 180;
    const double ox = hb * std::sin(theta), oy = -hb * std::cos(theta);
    const int32_t q1x = RoundHalfAway(ex + ox), q1y = RoundHalfAway(ey + oy);
    const int32_t q2x = RoundHalfAway(ex - ox), q2y = RoundHalfAway(ey - oy);
    AppendLine(f, q1x, q1y, q2x, q2y);
    AppendLine(f, q1x, q1y, tx, ty);
    AppendLine(f, q2x, q2y, tx, ty);
  }
  TipText(f, FirstTip);
  f.offsetchain.toolstep = false;
  Form_Leader->leaderstep = 0;
}

}  // namespace

void LeaderReferenceStep(ClickEvent& e) {
  TRACE("LeaderReferenceStep");
  TForm_Zentova& f = e.f;
  if (!f.offsetchain.toolstep) {
    leader::PointClick(e, 0, ElbowTip);
  } else if (Form_Leader->leaderstep == 0) {
    leader::PointClick(e, 1, ArrowTip);
  } else {
    Reference(e);
  }
}
