// The DXF writer: the text of a DXF file holding the drawing's points, lines, circles,
// arcs and parabolas, in millimetres or inches, measured from the user's origin with the
// y axis pointing up the screen.
#pragma once

#include <string>

#include "model/ObjectRecord.h"

struct DxfWriteSettings {
  bool metric = true;           // millimetres; otherwise inches
  double scale = 0;             // file units per machine unit
  double workwidth = 0;         // the work area in the user's unit (cm or in)
  double workheight = 0;
  // The user's origin: internal machine units, and its place on the work area as
  // fractions of the width and height from the top-left corner.
  int32_t originx = 0, originy = 0;
  double originacross = 0, origindown = 0;
  int32_t parabolastep = 100;   // sampling step of parabolas along their own x, machine units
};

// Writes objects[0 .. count - 1] into text (replacing what it held).
void DxfText(std::string& text, const ObjectRecord* objects, int32_t count, const DxfWriteSettings& s);
