// The DXF writer: the text of a DXF file holding the drawing's points, lines, circles,
// arcs and parabolas, in millimetres or inches with the y axis pointing up.
#pragma once

#include <string>

#include "model/ObjectRecord.h"

struct DxfWriteSettings {
  bool metric = true;           // millimetres; otherwise inches
  double scale = 0;             // file units per machine unit
  double workwidth = 0;         // the work area in the user's unit (cm or in)
  double workheight = 0;
  int32_t parabolastep = 100;   // sampling step of parabolas along their own x, machine units
};

// Writes objects[0 .. count - 1] into text (replacing what it held).
void DxfText(std::string& text, const ObjectRecord* objects, int32_t count, const DxfWriteSettings& s);
