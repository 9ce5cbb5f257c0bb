// The automatic-offset command's click (case OffsetAutoSegment) and the two-corner
// drafting tools it serves: the ellipse and the square or rectangle.
#include <algorithm>
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

// Hands the click to the step chosen by wizardtoolcode; a negative code means the plain offset and
// matches no case of the switch. The bitmap placement then gets the same click, unless the step
// ended the event.
void OffsetAutoSegmentStep(ClickEvent& e) {
  TRACE("OffsetAutoSegmentStep");
  const int32_t code = e.context.wizardtoolcode;
  if (code < 0) OffsetObjectStep(e);
  switch (code) {
    case 0: CircularPocketStep(e); break;
    case 1: ContourPocketStep(e); break;
    case 3: RevolutionStep(e); break;
    case 4: FilletStep(e); break;
    case 5: EllipseStep(e); break;
    case 6: RectangleStep(e); break;
    case 7: LeaderMeasurementStep(e); break;
    case 8: LeaderReferenceStep(e); break;
    case 9: TabStep(e); break;
    case 10: AreaStep(e); break;
    case 11:
    case 12:
    case 13: CycleStep(e); break;
    default: break;
  }
  if (!e.ended && e.context.bkgbitmaploaded) BitmapPlacementStep(e);
}

namespace {

const char* const EllipseFirstTip = "TIP : 'click to locate FIRST point of ELLIPSE box'";
const char* const EllipseSecondTip = "TIP : 'click to locate SECOND point of ELLIPSE box'";
const char* const EllipseTooClose =
    "The ellipse could not be created\nbecause the two points are too close.\nAfter entering the 1st point, "
    "click on a\ndifferent location for the 2nd point.";
const char* const RectFirstTip = "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'";
const char* const RectSecondTip = "TIP : 'click to locate SECOND point of SQUARE/RECTANGLE'";
const char* const RectCoincide =
    "The Square/Rectangle could not be created\nbecause the two points you enter coincide.\nAfter entering "
    "the 1st point, click on a\ndifferent location for the 2nd point.";

// First click of a two-corner tool: the corner waits in the work slot, marked.
void FirstCorner(const ClickEvent& e, const char* nexttip) {
  TRACE("FirstCorner");
  TForm_Zentova& f = e.f;
  // Without room the click is dropped with toolstep still false, so the next click is again a
  // first corner.
  if (!Room(1)) return;
  int32_t sx, sy;
  WizardClickPoint(e, sx, sy);
  // The corner is written at index objnum without raising the count, so it is not yet an object of
  // the drawing.
  objects[f.objnum].x1 = sx;
  objects[f.objnum].y1 = sy;
  SetMarker(f, 0, sx * Conv->machinetopixel, sy * Conv->machinetopixel);
  f.offsetchain.toolstep = true;
  TipText(f, nexttip);
}

// Second click: the opposite corner into the work slot; the tool back to its first step.
void SecondCorner(TForm_Zentova& f, int32_t x2, int32_t y2, const char* firsttip) {
  TRACE("SecondCorner");
  ObjectRecord& slot = objects[f.objnum];
  slot.x2 = x2, slot.y2 = y2;
  // Cleared before the shape is built or refused, so the next click starts a new shape either way.
  f.offsetchain.toolstep = false;
  TipText(f, firsttip);
}

void AppendLine(TForm_Zentova& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TRACE("AppendLine");
  ObjectRecord l = NewObject(f, otLine);
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
  Append(f, l);
  DrawRed(f, l);
}

// Runs once after the last line of a shape, so Undo is called per shape and not per line.
void EndOfShape(TForm_Zentova& f) {
  TRACE("EndOfShape");
  EraseMarker(f, 0);
  EraseMarker(f, 1);
  DrawObject->Undo();
}

}  // namespace

void EllipseStep(ClickEvent& e) {
  TRACE("EllipseStep");
  TForm_Zentova& f = e.f;
  if (!f.offsetchain.toolstep) {
    FirstCorner(e, EllipseSecondTip);
    return;
  }
  // With the store full, index objnum lies past the last slot, so the tool returns to its first
  // step without reading a corner.
  if (f.objnum >= MaxObjects) {
    f.offsetchain.toolstep = false;
    TipText(f, EllipseFirstTip);
    return;
  }
  const int32_t x1 = objects[f.objnum].x1, y1 = objects[f.objnum].y1;
  int32_t x2, y2;
  WizardClickPoint(e, x2, y2);
  // The differences are taken in 64 bits because two 32-bit coordinates can lie further apart than
  // 32 bits hold. A gap of 10 on either axis is refused and 11 passes, which also keeps ha above
  // zero for the division below.
  const bool tooclose =
      std::llabs(static_cast<int64_t>(x2) - x1) <= 10 || std::llabs(static_cast<int64_t>(y2) - y1) <= 10;
  const int32_t xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const int32_t ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  // A step of at least 1 keeps the division defined and the loops moving.
  const int64_t s = std::max<int32_t>(1, f.parabolaexportdeltax);
  const int64_t width = static_cast<int64_t>(xmax) - xmin;
  // Lines per half, rounded up: a width of 100 with step 30 gives 129 / 30 = 4, three full steps
  // and a shorter closing line. The comparison with MaxObjects comes before the narrowing to 32
  // bits.
  const int64_t perhalf = (width + s - 1) / s;
  // Every line of the ellipse must fit, else the click is refused whole.
  if (!tooclose && (perhalf > MaxObjects || !Room(static_cast<int32_t>(2 * perhalf)))) return;
  // A refusal for lack of room has already returned with toolstep still set, so the first corner
  // keeps waiting for another second click.
  SecondCorner(f, x2, y2, EllipseFirstTip);
  if (tooclose) {
    ShowMessage(EllipseTooClose);
    f.refreshrequest = true;
    return;
  }

  const double cx = (static_cast<double>(xmin) + xmax) / 2.0, cy = (static_cast<double>(ymin) + ymax) / 2.0;
  const double ha = (static_cast<double>(xmax) - xmin) / 2.0, hb = (static_cast<double>(ymax) - ymin) / 2.0;
  const int32_t hbint = RoundHalfAway(hb);
  // Half height of the ellipse at x. With ha 50 and hb 20, an x 30 from the centre gives t = 0.6
  // and an offset of 16. The floor at 0 keeps a rounding error from putting a negative number
  // under the root.
  auto offset = [&](int64_t x) {
    const double t = (static_cast<double>(x) - cx) / ha;
    return std::sqrt(std::max(0.0, (1.0 - t * t) * hb * hb));
  };
  // Both halves start and end on this one integer height, so they join exactly; ymin 10 and ymax
  // 50 give 30.
  const int32_t ymid = ymin + hbint;
  int32_t px = xmin, py = ymid;
  // The 64-bit x can step past xmax without overflowing.
  for (int64_t x = xmin + s; x < xmax; x += s) {
    const int32_t ny = RoundHalfAway(cy - offset(x));
    AppendLine(f, px, py, static_cast<int32_t>(x), ny);
    px = static_cast<int32_t>(x), py = ny;
  }
  AppendLine(f, px, py, xmax, ymid);
  px = xmax, py = ymid;
  // Steps are counted back from xmax, so the two halves may break at different x: from 0 to 100 by
  // 30, the first uses 30, 60, 90 and this one 70, 40, 10.
  for (int64_t x = xmax - s; x > xmin; x -= s) {
    const int32_t ny = RoundHalfAway(cy + offset(x));
    AppendLine(f, px, py, static_cast<int32_t>(x), ny);
    px = static_cast<int32_t>(x), py = ny;
  }
  AppendLine(f, px, py, xmin, ymid);
  EndOfShape(f);
}

void RectangleStep(ClickEvent& e) {
  TRACE("RectangleStep");
  TForm_Zentova& f = e.f;
  if (!f.offsetchain.toolstep) {
    FirstCorner(e, RectSecondTip);
    return;
  }
  if (f.objnum >= MaxObjects) {
    f.offsetchain.toolstep = false;
    TipText(f, RectFirstTip);
    return;
  }
  const int32_t x1 = objects[f.objnum].x1, y1 = objects[f.objnum].y1;
  int32_t x2, y2;
  WizardClickPoint(e, x2, y2);
  // Sharing one coordinate is enough, since the rectangle would have no width or no height.
  const bool coincide = x1 == x2 || y1 == y2;
  // Room for all four sides is checked before any is appended, so no partial rectangle is left.
  if (!coincide && !Room(4)) return;
  SecondCorner(f, x2, y2, RectFirstTip);
  if (coincide) {
    ShowMessage(RectCoincide);
    f.refreshrequest = true;
    return;
  }
  const int32_t xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const int32_t ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  // The sides run end to end from (xmin, ymin) whichever corners were clicked: (40, 10) then (0,
  // 30) starts at (0, 10).
  AppendLine(f, xmin, ymin, xmax, ymin);
  AppendLine(f, xmax, ymin, xmax, ymax);
  AppendLine(f, xmax, ymax, xmin, ymax);
  AppendLine(f, xmin, ymax, xmin, ymin);
  EndOfShape(f);
}
