// The leader measurement (tool code 7): two snapped points and a click on the side where
// the dimension goes. The third click appends ten lines: an extension line at each
// point, an arrowhead at each end and the dimension line in two halves around a gap.
#include <cmath>

#include "clickengine/LeaderSteps.h"
#include "clickengine/LeaderWizard.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace leader {

void PointClick(const ClickEvent& e, int k, const char* nexttip) {
  TRACE("leader::PointClick");
  TForm_Zentova& f = e.f;
  // The work slot must exist beyond the drawing.
  if (!Room(1)) return;
  int32_t sx, sy;
  WizardClickPoint(e, sx, sy);
  ObjectRecord& slot = objects[f.objnum];
  (k == 0 ? slot.x1 : slot.x2) = sx;
  (k == 0 ? slot.y1 : slot.y2) = sy;
  SetMarker(f, k, sx * Conv->machinetopixel, sy * Conv->machinetopixel);
  f.offsetchain.toolstep = true;
  Form_Leader->leaderstep = k;
  TipText(f, nexttip);
}

void BackToFirstStep(TForm_Zentova& f, const char* firsttip) {
  TRACE("leader::BackToFirstStep");
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  TipText(f, firsttip);
  f.offsetchain.toolstep = false;
  Form_Leader->leaderstep = 0;
}

bool RoomForLeader(TForm_Zentova& f, const char* firsttip) {
  TRACE("leader::RoomForLeader");
  if (Room(MostObjects)) return true;
  BackToFirstStep(f, firsttip);
  return false;
}

int32_t Units(double cm) { return RoundHalfAway(cm * Conv->machineunitspercm); }

double Direction(double dx, double dy) {
  if (std::fabs(dx) < 1e-6) return dy > 0 ? 90 : -90;
  if (std::fabs(dy) < 1e-6) return dx > 0 ? 0 : 180;
  return std::atan(dy / dx) * 180 / ProgramPi;
}

}  // namespace leader

namespace {

const char* const FirstTip = "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'";
const char* const SecondTip = "TIP : 'click to locate SECOND point of LEADER MEASUREMENT'";
const char* const SideTip = "TIP : 'click to SELECT on which side to create the LEADER MEASUREMENT'";
const char* const Coincide =
    "The leader measuremnent could not be created\nbecause the two points you enter coincide.\nAfter entering the "
    "1st point, click on a\ndifferent location for the 2nd point.";

struct FramePoint {
  int32_t u, v;
};

// The ten lines, in the frame of the left point: u along the measured distance, v
// across it.
struct FrameLine {
  FramePoint a, b;
};

void Measure(const ClickEvent& e) {
  TRACE("Measure");
  TForm_Zentova& f = e.f;
  const TForm_Leader& w = *Form_Leader;
  double cx, cy;
  ClickMachineExact(f, e.X, e.Y, cx, cy);
  const ObjectRecord slot = objects[f.objnum];
  if (std::llabs(int64_t(slot.x2) - slot.x1) <= 10 && std::llabs(int64_t(slot.y2) - slot.y1) <= 10) {
    ShowMessage(Coincide);
    f.refreshrequest = true;
    TipText(f, FirstTip);
    f.offsetchain.toolstep = false;
    Form_Leader->leaderstep = 0;
    return;
  }
  if (!leader::RoomForLeader(f, FirstTip)) return;
  // S is the point with the smaller x (the first one when both have the same x).
  const bool swap = slot.x1 > slot.x2;
  const int32_t sx = swap ? slot.x2 : slot.x1, sy = swap ? slot.y2 : slot.y1;
  const int32_t tx = swap ? slot.x1 : slot.x2, ty = swap ? slot.y1 : slot.y2;
  const double dx = double(tx) - sx, dy = double(ty) - sy;
  const double theta = leader::Direction(dx, dy) * ProgramPi / 180;

  const int32_t wl = leader::Units(w.leaderarrowwidth), hh = leader::Units(w.leaderarrowheight / 2);
  const int32_t cs = leader::Units(w.leaderspacing / 2), dv = leader::Units(w.leaderverticalheight);
  const int32_t dh = leader::Units(w.leaderverticalheight / 2), ee = leader::Units(w.leaderclearance);
  const int32_t L = RoundHalfAway(std::sqrt(dx * dx + dy * dy));
  const int32_t half = RoundHalfAway(L / 2.0);
  const int32_t m = ee + dh;
  const FrameLine lines[10] = {
      {{0, ee}, {0, ee + dv}},
      {{wl, m - hh}, {0, m}},
      {{0, m}, {wl, m + hh}},
      {{wl, m + hh}, {wl, m - hh}},
      {{wl, m}, {half - cs, m}},
      {{L, ee}, {L, ee + dv}},
      {{L - wl, m - hh}, {L, m}},
      {{L, m}, {L - wl, m + hh}},
      {{L - wl, m + hh}, {L - wl, m - hh}},
      {{L - wl, m}, {L - half + cs, m}},
  };
  // Unrotated at S (v points up the screen), then turned about S.
  const double c = std::cos(theta), s = std::sin(theta);
  auto place = [&](FramePoint p, int32_t& x, int32_t& y) {
    const double du = p.u, dvy = -double(p.v);
    x = RoundHalfAway(sx + du * c - dvy * s);
    y = RoundHalfAway(sy + du * s + dvy * c);
  };
  const int32_t first = f.objnum;
  for (const FrameLine& fl : lines) {
    ObjectRecord r = NewObject(f, otLine);
    place(fl.a, r.x1, r.y1);
    place(fl.b, r.x2, r.y2);
    Append(f, r);
  }
  // The side: the lines were built towards S + r (sin, -cos); they go to the other side
  // when the side click is farther from that point than from its mirror.
  const double rr = ToolRadiusUnits(f);
  const double px = sx + rr * s, py = sy - rr * c, qx = sx - rr * s, qy = sy + rr * c;
  if (std::hypot(cx - px, cy - py) > std::hypot(cx - qx, cy - qy)) {
    ObjectRecord axis = NewObject(f, otLine);
    axis.x1 = sx, axis.y1 = sy, axis.x2 = tx, axis.y2 = ty;
    auto reflect = [&](int32_t& x, int32_t& y) {
      Compute->MinimumDistanceToLine(axis, x, y, true);
      x = RoundHalfAway(2.0 * Geo->footx - x);
      y = RoundHalfAway(2.0 * Geo->footy - y);
    };
    for (int32_t i = first; i < f.objnum; ++i) {
      reflect(objects[i].x1, objects[i].y1);
      reflect(objects[i].x2, objects[i].y2);
    }
  }
  for (int32_t i = first; i < f.objnum; ++i) DrawRed(f, objects[i]);
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  DrawObject->Undo();
  TipText(f, FirstTip);
  f.offsetchain.toolstep = false;
  Form_Leader->leaderstep = 0;
}

}  // namespace

void LeaderMeasurementStep(ClickEvent& e) {
  TRACE("LeaderMeasurementStep");
  TForm_Zentova& f = e.f;
  if (!f.offsetchain.toolstep) {
    leader::PointClick(e, 0, SecondTip);
  } else if (Form_Leader->leaderstep == 0) {
    leader::PointClick(e, 1, SideTip);
  } else {
    Measure(e);
  }
}
