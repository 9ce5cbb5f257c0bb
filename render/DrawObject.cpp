#include "render/DrawObject.h"

#include "core/Trace.h"
#include "core/Zentova1.h"

DrawObjectClass* DrawObject = nullptr;

void DrawObjectClass::NotInDrawingMode() {
  TRACE("DrawObjectClass::NotInDrawingMode");
  Form_Zentova->oriset = false;
  Form_Zentova->winoriset = false;
}
