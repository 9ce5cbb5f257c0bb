// Pieces shared by the routing, offset and pocket steps.
#include "toolpath/Toolpath.h"
#include "clickengine/RoutCommon.h"

#include <algorithm>
#include <cmath>

#include "model/Angles.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

namespace rout {

namespace {

const char* const PleaseWait =
    "Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait "
    "... Please Wait ... Please Wait ... Please Wait ... Please Wait ...  Please Wait ... Please Wait ... Please "
    "Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ...";

// A rotated parabola keeps its ends in its own frame, so they go through PlaceFramePoint and are
// rounded; ends of other types are taken as stored.
End Placed(const ObjectRecord& o, int32_t x, int32_t y) {
  if (o.type != otRotatedParabola) return End{x, y};
  double wx, wy;
  clk::PlaceFramePoint(o, x, y, wx, wy);
  return End{RoundHalfAway(wx), RoundHalfAway(wy)};
}

}  // namespace

void ShowPleaseWait(TForm_Zentova& f) {
  TRACE("rout::ShowPleaseWait");
  f.savedtip = f.StaticText4->Caption();
  clk::TipText(f, PleaseWait);
}

End FirstEnd(const ObjectRecord& o) { return Placed(o, o.x1, o.y1); }
End SecondEnd(const ObjectRecord& o) { return Placed(o, o.x2, o.y2); }

double Distance(double px, double py, End e) { return std::hypot(px - e.x, py - e.y); }

bool WriteElement(TForm_Zentova& f, int32_t i, bool reversed) {
  TRACE("rout::WriteElement");
  // An index outside the drawing also gives false, before the pen is changed, so false alone does
  // not prove a full store.
  if (i < 0 || i >= f.objnum) return false;
  clk::PenRed(f);
  return toolpath::routelementfunc(f, i, reversed);
}

double LineDirection(double x1, double y1, double x2, double y2) {
  // Tested before the division below, which a vertical line would break; two equal points also end
  // here and give -90.
  if (std::fabs(x2 - x1) < 1e-6) return y2 <= y1 ? -90.0 : 90.0;
  if (std::fabs(y2 - y1) < 1e-6) return x2 <= x1 ? 180.0 : 0.0;
  double t = std::atan((y2 - y1) / (x2 - x1)) * 180.0 / ProgramPi;
  // The arctangent covers only -90 to 90, so lines running toward smaller x are moved by half a
  // turn: (0,0) to (-10,10) gives -45, then 135, and (0,0) to (-10,-10) gives 45, then -135.
  if (x2 > x1 && y2 < y1)
    t = -std::fabs(t);
  else if (x2 < x1 && y2 > y1)
    t += 180.0;
  else if (x2 < x1 && y2 < y1)
    t -= 180.0;
  return t;
}

void OffsetVector(double theta, double r, double& ox, double& oy) {
  // With r = 5, theta 0 gives (0, -5) and theta 90 gives (5, 0); negating both parts gives the
  // other side of the line.
  const double a = theta * ProgramPi / 180.0;
  ox = r * std::sin(a);
  oy = -r * std::cos(a);
}

void RemoveSegments(TForm_Zentova& f, int32_t first, int32_t last) {
  TRACE("rout::RemoveSegments");
  for (int32_t i = last; i >= first; --i) clk::RemoveObject(f, i);
}

int64_t ChordCount(TForm_Zentova& f, const ObjectRecord& p) {
  // A step below 1 is raised to 1, which keeps the division below from dividing by zero.
  const int64_t step = std::max<int32_t>(f.parabolaexportdeltax, 1);
  if (static_cast<int64_t>(p.x1) + step >= p.x2) return 0;
  // This must agree with the loop in ApproximateParabola, since room is checked by it: x1 = 0, x2
  // = 10, step 3 gives 9 / 3 + 1 = 4, the chords ending at 3, 6, 9 and 10.
  return (static_cast<int64_t>(p.x2) - p.x1 - 1) / step + 1;
}

int32_t ApproximateParabola(TForm_Zentova& f, int32_t p, int32_t& first) {
  TRACE("rout::ApproximateParabola");
  const ObjectRecord par = objects[p];
  const int64_t step = std::max<int32_t>(f.parabolaexportdeltax, 1);
  first = f.objnum;
  const int64_t count = ChordCount(f, par);
  if (count == 0) return 0;
  // The limit is tested in 64 bits first, so the cast cannot cut the count short.
  if (count >= MaxObjects || !clk::Room(static_cast<int32_t>(count))) return 0;
  End from = FirstEnd(par);
  // Each chord starts at the rounded end of the one before, so the chain has no gaps.
  auto append = [&](End to) {
    ObjectRecord seg = clk::NewObject(f, otLine);
    seg.x1 = from.x, seg.y1 = from.y, seg.x2 = to.x, seg.y2 = to.y;
    selected[f.objnum] = 1;
    clk::Append(f, seg);
    from = to;
  };
  for (int64_t x = static_cast<int64_t>(par.x1) + step; x < par.x2; x += step) {
    const double xd = static_cast<double>(x);
    const double yd = par.a * xd * xd + par.b * xd + par.c;
    if (par.type != otRotatedParabola) {
      append(End{static_cast<int32_t>(x), RoundHalfAway(yd)});
    } else {
      double wx, wy;
      clk::PlaceFramePoint(par, xd, yd, wx, wy);
      append(End{RoundHalfAway(wx), RoundHalfAway(wy)});
    }
  }
  // The loop stops short of x2, and the stored end closes the chain exactly, whatever the curve's
  // formula would round to there.
  append(SecondEnd(par));
  return f.objnum - first;
}

void ClickMachineWhole(TForm_Zentova& f, int X, int Y, double& x, double& y) {
  TRACE("rout::ClickMachineWhole");
  double vx, vy;
  clk::ClickToView(f, X, Y, vx, vy);
  int32_t mx, my;
  clk::ViewToMachine(vx, vy, mx, my);
  x = mx;
  y = my;
}

bool SayLeftOut(TForm_Zentova& f, const toolpath::LeftOut& left) {
  TRACE("rout::SayLeftOut");
  if (left.Total() <= 0) return false;
  auto pieces = [](int32_t n, const char* was, const char* were) {
    return n == 1 ? String("One piece ") + was : String::number(n) + " pieces " + were;
  };
  String text;
  if (left.nearer > 0) {
    text += pieces(left.nearer, "was left out:", "were left out:") +
            "\nthe tool would come nearer to the drawing\nthan its radius.";
  }
  if (left.otherside > 0) {
    // Reasons that apply together share one message, each starting on a new line.
    if (!text.isEmpty()) text += "\n";
    text += pieces(left.otherside, "was left out:\nit lies", "were left out:\nthey lie") +
            " on the other side of the contour\nfrom the one the chain is offset on.";
  }
  if (left.unsided > 0) {
    if (!text.isEmpty()) text += "\n";
    text += pieces(left.unsided, "was left out:", "were left out:") +
            "\nthe click lay beyond the open end of the contour,\nwhere it does not tell which side to cut on.\n"
            "Click beside the contour.";
  }
  Beep();
  ShowMessage(text);
  f.refreshrequest = true;
  return true;
}

}  // namespace rout
