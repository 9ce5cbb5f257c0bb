// DrawObjectClass: the drawing primitives of every object kind on the screen and on the
// printer, the three-point constructions, the routing arrows and the undo push.
#pragma once

class DrawObjectClass {
 public:
  // Leaves the current drawing step: clears oriset and winoriset. The armed command
  // stays armed.
  void NotInDrawingMode();

#include "render/DrawObjectModel.inc"
};

extern DrawObjectClass* DrawObject;
