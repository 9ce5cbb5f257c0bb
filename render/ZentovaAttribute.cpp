#include "render/ZentovaAttribute.h"

#include "core/Trace.h"
#include "core/Zentova1.h"

ZentovaAttributeClass* Attribute = nullptr;

void ZentovaAttributeClass::PenStyleForDrawing() {
  TRACE("ZentovaAttributeClass::PenStyleForDrawing");
  TPen* pen = Form_Zentova->Canvas()->Pen;
  pen->Mode = pmCopy;
  pen->Color = clRed;
  pen->Width = 1;
  pen->Style = psSolid;
}
