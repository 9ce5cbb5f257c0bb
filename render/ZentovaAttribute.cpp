#include "render/ZentovaAttribute.h"

#include "model/DrawObject.h"
#include "model/MainState.h"
#include "model/Repaint.h"
#include "platform/Trace.h"

ZentovaAttributeClass* Attribute = nullptr;

namespace {
void RepaintDrawing() {
  if (Attribute) Attribute->UpdateFillExtArea();
}

// The primitive of the record's kind; every kind that is not a point, a line or an arc is
// a parabola.
void PaintRecordOfKind(const ObjectRecord& rec) {
  switch (rec.type) {
    case otPoint: DrawObject->Point(rec); break;
    case otLine: DrawObject->Line(rec); break;
    case otArc: DrawObject->Circle(rec); break;
    default: DrawObject->Spline(rec); break;
  }
}
}  // namespace

ZentovaAttributeClass::ZentovaAttributeClass() {
  SetFullRepaintHook(&RepaintDrawing);
  SetRecordPaintHook(&PaintRecordOfKind);
}

String ZentovaAttributeClass::removeQuote(const String& text) {
  TRACE("ZentovaAttributeClass::removeQuote");
  if (text.size() < 2) return String();
  return text.mid(1, text.size() - 2);
}
