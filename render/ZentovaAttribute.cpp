#include "render/ZentovaAttribute.h"

#include "model/MainState.h"
#include "model/Repaint.h"
#include "platform/Trace.h"

ZentovaAttributeClass* Attribute = nullptr;

namespace {
void RepaintDrawing() {
  if (Attribute) Attribute->UpdateFillExtArea();
}
}  // namespace

ZentovaAttributeClass::ZentovaAttributeClass() { SetFullRepaintHook(&RepaintDrawing); }
