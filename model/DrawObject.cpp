/*
 * Defines the shared drawing object pointer, null at first, and abandons a started drawing step.
 */
#include "model/DrawObject.h"

#include "model/MainState.h"
#include "platform/Trace.h"

DrawObjectClass* DrawObject = nullptr;

void DrawObjectClass::NotInDrawingMode() {
  TRACE("DrawObjectClass::NotInDrawingMode");
  MainState->oriset = false;
  MainState->winoriset = false;
}
