// Placeholders of rendering operations that the drawing model calls: the screen
// primitives, the full repaint and the colour scheme. The rendering subsystem fills
// them in; until then they draw nothing and the colour scheme passes colours through.
#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"

void DrawObjectClass::Line(ObjectRecord) { TRACE("DrawObjectClass::Line"); }

void DrawObjectClass::Circle(ObjectRecord) { TRACE("DrawObjectClass::Circle"); }

void DrawObjectClass::Spline(ObjectRecord) { TRACE("DrawObjectClass::Spline"); }

void DrawObjectClass::Point(ObjectRecord) { TRACE("DrawObjectClass::Point"); }

void ZentovaAttributeClass::UpdateFillExtArea() { TRACE("ZentovaAttributeClass::UpdateFillExtArea"); }

TColor ZentovaMainState::pencolorfunc(TColor colour, uint8_t) {
  TRACE("TForm_Zentova::pencolorfunc");
  return colour;
}
