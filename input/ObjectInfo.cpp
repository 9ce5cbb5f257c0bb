// The object information panel: the properties of the object under the pointer (its
// points in the user's units and axes, length, slopes, tool, depth, routing), or the
// stock when no object is there; a second request without an object hides the panel.
#include "input/Input.h"
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {


const String& Text(int entry) { return Attribute->MessageTable[entry]; }

String Fixed(double v) { return FloatToStrF(v, ffFixed, 7, 5); }
String Slope(double v) { return FloatToStrF(v, ffFixed, 8, 5); }

bool Metric() { return Conv->unitmetric; }
String UnitText() { return Metric() ? "cm" : "\""; }
// Machine units in the selected unit.
double Length(double machine) { return machine * (Metric() ? Conv->cmpermachineunit : Conv->inchpermachineunit); }
// Centimetres in the selected unit.
double FromCm(double cm) { return Metric() ? cm : cm / 2.54; }

// The direction from (x1, y1) to (x2, y2) in degrees, -180 to 180, with the quadrant
// rule of the panel; t is the tangent to use when the points are not axis-parallel.
double Direction(double x1, double y1, double x2, double y2, double t) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < 1e-6) return y2 > y1 ? 90 : -90;
  if (std::fabs(dy) < 1e-6) return x2 > x1 ? 0 : 180;
  const double a = std::atan(t) * 180 / ProgramPi;
  if (x2 > x1 && y2 > y1) return a;
  if (x2 > x1 && y2 < y1) return -std::fabs(a);
  if (x2 < x1 && y2 > y1) return a + 180;
  return a - 180;
}

// One turn at most brought back into -360 .. 360.
// A direction as the panel shows it, in (-180, 180] degrees as a line's is.
double Heading(double degrees) {
  if (!std::isfinite(degrees)) return degrees;
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

double OnceWrapped(double degrees) {
  if (degrees > 360) return degrees - 360;
  if (degrees < -360) return degrees + 360;
  return degrees;
}

// The length of a parabola record along y = a x^2 + b x + c, as chords at the export step
// (machine units).
double ParabolaLength(const ObjectRecord& o, const ObjectRecord& coefficients, int32_t step) {
  double ax = o.x1, ay = o.y1, bx = o.x2, by = o.y2;
  if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
  const double a = coefficients.a, b = coefficients.b, c = coefficients.c;
  double length = 0, px = ax, py = ay;
  if (step > 0) {
    for (double x = ax + step; x < bx; x += step) {
      const double y = a * x * x + b * x + c;
      length += std::hypot(x - px, y - py);
      px = x, py = y;
    }
  }
  return length + std::hypot(bx - px, by - py);
}

// The slope angle at an end point of a parabola: the tangent there, the quadrant from the
// middle point toward the end.
double ParabolaSlope(const ObjectRecord& o, double ex, double ey) {
  const double m = 2 * o.a * ex + o.b;
  return Direction(o.xc, o.yc, ex, ey, m);
}

const char* KindName(int32_t type) {
  switch (type) {
    case 6: return "Point";
    case 3: return "Line";
    case 2: return "Parabola";
    case 5: return "Rotated Parabola";
    default: return "Arc";
  }
}

struct InfoLines {
  TForm_Zentova* f;
  std::vector<TEdit*> edits;  // Edit1 .. Edit10, Edit12 .. Edit20
  // The line of the panel numbered as its control (Edit1 .. Edit20, no Edit11).
  TEdit* Line(int n) const { return edits[static_cast<size_t>(n <= 10 ? n - 1 : n - 2)]; }
  void Set(int n, const String& text) const { Line(n)->SetText(text); }
  int Next(int n) const { return n == 10 ? 12 : n + 1; }
};

InfoLines Lines(TForm_Zentova* f) {
  return {f, {f->Edit1,  f->Edit2,  f->Edit3,  f->Edit4,  f->Edit5,  f->Edit6,  f->Edit7,
              f->Edit8,  f->Edit9,  f->Edit10, f->Edit12, f->Edit13, f->Edit14, f->Edit15,
              f->Edit16, f->Edit17, f->Edit18, f->Edit19, f->Edit20}};
}

void SetGaugeVisible(TForm_Zentova* f, bool visible) {
  for (TControl* c : std::initializer_list<TControl*>{f->Shape4, f->Shape3, f->Bevel7, f->Bevel8})
    c->SetVisible(visible);
}

void SetPanelVisible(TForm_Zentova* f, const InfoLines& lines, bool visible) {
  f->Panel2->SetVisible(visible);
  for (TEdit* e : lines.edits) e->SetVisible(visible);
}

// The depth gauge: the part of the stock's thickness the cut reaches. The design-only
// kinds cut nothing and have no gauge.
void ShowGauge(TForm_Zentova* f, double depth) {
  const double thickness = f->currentdesign.materialthickness;
  if (designmode || depth + 1e-6 < 0 || !(thickness > 0)) {
    SetGaugeVisible(f, false);
    return;
  }
  SetGaugeVisible(f, true);
  f->Shape4->SetHeight(std::clamp(RoundHalfAway(depth * 57 / thickness), 0, 57));
}

// The lines every kind ends with, from line n on.
void Tail(const InfoLines& lines, int n, const ObjectRecord& o, int32_t index) {
  const double d = o.depth;
  const double tool = FromCm(o.tooldiameter);
  lines.Set(n, (lathemode ? String("Round Tool Size   : ") : Text(434)) + Fixed(tool));
  n = lines.Next(n);
  const String keepout = String("Keep Out of Rout ") + KindName(o.type);
  if (lathemode)
    lines.Set(n, d > 1e-6 ? String("Using Cutting Speed") : d > -999999 ? String("Using Rapid Speed") : keepout);
  else if (designmode)
    lines.Set(n, o.type == 6 && d <= -1 ? String("Keep Out of Thickness Point") : Text(435));
  else
    lines.Set(n, d > -1 ? Text(435) + Fixed(FromCm(d)) : keepout);
  n = lines.Next(n);
  if (o.type == 6) {
    lines.Set(n, lathemode ? String("---------------")
                 : designmode ? String("***************")
                              : Text(436) + IntToStr(o.tap));
    n = lines.Next(n);
  }
  if (routed[index])
    lines.Set(n, Text(442) + IntToStr(routindex[index] + 1) + Text(437));
  else
    lines.Set(n, Text(438));
}

void ShowObject(const InfoLines& lines, int32_t index) {
  TForm_Zentova* f = lines.f;
  const ObjectRecord& object = objects[index];
  const bool isrouted = routed[index] && routindex[index] >= 0 && routindex[index] < f->tracecnt;
  const ObjectRecord& placed = isrouted ? routs[routindex[index]] : object;
  auto ux = [&](double machine) { return Fixed(f->axistouserxdfunc(Length(machine))); };
  auto uy = [&](double machine) { return Fixed(f->axistouserydfunc(Length(machine))); };
  const String u = UnitText();
  for (TEdit* e : lines.edits) e->SetText(String());
  int tail = 0;
  switch (object.type) {
    case 6:
      lines.Set(1, Text(453) + u);
      lines.Set(2, "x1 = " + ux(placed.x1));
      lines.Set(3, "y1 = " + uy(placed.y1));
      tail = 4;
      break;
    case 3: {
      lines.Set(1, Text(452) + u);
      const double x1 = f->axistouserxdfunc(Length(placed.x1)), y1 = f->axistouserydfunc(Length(placed.y1));
      const double x2 = f->axistouserxdfunc(Length(placed.x2)), y2 = f->axistouserydfunc(Length(placed.y2));
      lines.Set(2, "x1 = " + Fixed(x1));
      lines.Set(3, "y1 = " + Fixed(y1));
      lines.Set(4, "x2 = " + Fixed(x2));
      lines.Set(5, "y2 = " + Fixed(y2));
      lines.Set(6, "Lenght = " + Fixed(std::hypot(x2 - x1, y2 - y1)));
      const double t = std::fabs(x2 - x1) < 1e-6 ? 0 : (y2 - y1) / (x2 - x1);
      lines.Set(7, Text(439) + Slope(Direction(x1, y1, x2, y2, t)));
      tail = 8;
      break;
    }
    case 2:
    case 5: {
      const bool rotated = object.type == 5;
      lines.Set(1, Text(rotated ? 450 : 451) + u);
      lines.Set(2, "x1 = " + ux(placed.x1));
      lines.Set(3, "y1 = " + uy(placed.y1));
      lines.Set(4, "x2 = " + ux(object.xc));
      lines.Set(5, "y2 = " + uy(object.yc));
      lines.Set(6, "x3 = " + ux(placed.x2));
      lines.Set(7, "y3 = " + uy(placed.y2));
      lines.Set(8, "a = " + FloatToStr(object.a));
      lines.Set(9, "b = " + FloatToStr(object.b));
      lines.Set(10, "c = " + FloatToStr(object.c));
      const String length = "Lenght = " + Fixed(Length(ParabolaLength(placed, object, f->parabolaexportdeltax)));
      double s1 = ParabolaSlope(object, placed.x1, placed.y1);
      double s3 = ParabolaSlope(object, placed.x2, placed.y2);
      int n = 12;
      if (rotated) {
        const double theta = object.r / 3600.0;
        lines.Set(12, "xv = " + FloatToStr(f->axistouserxdfunc(Length(object.ti))));
        lines.Set(13, "yv = " + FloatToStr(f->axistouserydfunc(Length(object.tf))));
        lines.Set(14, Text(443) + FloatToStr(f->axistousertdfunc(theta)));
        s1 = OnceWrapped(s1 + theta);
        s3 = OnceWrapped(s3 + theta);
        n = 15;
      }
      lines.Set(n, length);
      lines.Set(n + 1, Text(440) + Slope(Heading(f->axistousertdfunc(s1))));
      lines.Set(n + 2, Text(441) + Slope(Heading(f->axistousertdfunc(s3))));
      tail = n + 3;
      break;
    }
    default: {
      lines.Set(1, Text(456) + u);
      lines.Set(2, "xi = " + ux(placed.x1));
      lines.Set(3, "yi = " + uy(placed.y1));
      lines.Set(4, "xc = " + ux(object.xc));
      lines.Set(5, "yc = " + uy(object.yc));
      lines.Set(6, "xf = " + ux(placed.x2));
      lines.Set(7, "yf = " + uy(placed.y2));
      const double r = Length(object.r);
      lines.Set(8, "r  = " + Fixed(r));
      const double ti = placed.ti / 3600.0, tf = placed.tf / 3600.0;
      const double shownti = f->axistousertdfunc(ti), showntf = f->axistousertdfunc(tf);
      lines.Set(9, "ti = " + Fixed(shownti));
      lines.Set(10, "tf = " + Fixed(showntf));
      // The arc's length whatever way it turns on the screen or as routed.
      lines.Set(12, "Lenght = " + Fixed(std::fabs(r * (tf - ti)) * ProgramPi / 180));
      const bool reversed = isrouted && placed.ti > placed.tf;
      const double si = OnceWrapped(reversed ? ti + 90 : ti - 90);
      const double sf = OnceWrapped(reversed ? tf - 90 : tf + 90);
      lines.Set(13, Text(444) + Slope(Heading(f->axistousertdfunc(si))));
      lines.Set(14, Text(445) + Slope(Heading(f->axistousertdfunc(sf))));
      tail = 15;
      break;
    }
  }
  Tail(lines, tail, object, index);
}

// The stock, or the work area in the design-only kinds.
void ShowStock(const InfoLines& lines) {
  TForm_Zentova* f = lines.f;
  const DesignAttributes& stock = f->currentdesign;
  for (TEdit* e : lines.edits) e->SetText(String());
  if (designmode) {
    lines.Set(1, "Work Area");
  } else {
    lines.Set(1, Text(446));
    lines.Set(2, Text(447) + stock.materialname);
    lines.Set(3, lathemode ? String("---------------")
                           : Text(448) + (Metric() ? stock.thicknesstextcm : stock.thicknesstextin));
    lines.Set(4, Text(449) + stock.colourname);
  }
}

}  // namespace

namespace input {
void MseDwnClkEventObjPropfunc(TForm_Zentova& f, int32_t x, int32_t y) {
  TRACE("input::MseDwnClkEventObjPropfunc");
  const InfoLines lines = Lines(&f);
  const int32_t index = f.nearobjinclrout;
  const bool inside = index >= 0 && index < std::min<int32_t>(f.objnum, MaxObjects);
  const int32_t type = inside ? objects[index].type : 0;
  if (f.neardistinclrout < 10 && type >= 2 && type <= 6) {
    ShowGauge(&f, objects[index].depth);
    f.infoobj = index;
    SetPanelVisible(&f, lines, true);
    ShowObject(lines, index);
  } else if (f.objprop) {
    SetGaugeVisible(&f, false);
    SetPanelVisible(&f, lines, false);
    f.objprop = false;
    f.infoobj = -1;
  } else {
    SetGaugeVisible(&f, false);
    SetPanelVisible(&f, lines, true);
    ShowStock(lines);
    f.objprop = true;
    f.infoobj = -1;
  }
  f.Tag = 2;
}

void InfoF11Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::InfoF11Click");
  MseDwnClkEventObjPropfunc(f, f.lastmousepos.x, f.lastmousepos.y);
}
}  // namespace input
