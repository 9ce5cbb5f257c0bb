// DrawObjectClass: the drawing primitives of every object kind on the screen and on the
// printer, the three-point constructions, the routing arrows and the undo push.
#pragma once

#include "model/ObjectRecord.h"

class DrawObjectClass {
 public:
  // Leaves the current drawing step: clears oriset and winoriset. The armed command
  // stays armed.
  void NotInDrawingMode();

  // Screen primitives: draw one object record with the canvas pen the caller has set.
  void Line(ObjectRecord rec);
  void Circle(ObjectRecord rec);
  void Spline(ObjectRecord rec);
  void Point(ObjectRecord rec);

#include "render/DrawObjectModel.inc"
};

extern DrawObjectClass* DrawObject;
