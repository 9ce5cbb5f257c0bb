// The tool in use as the drawing and the toolpath code measure it: its radius and
// diameter in machine units, and the pen width its toolpath is drawn with.
#pragma once

#include <cstdint>

struct ZentovaMainState;

// The tool's radius and diameter of s in machine units.
double ToolRadiusUnits(const ZentovaMainState& s);
double ToolDiameterUnits(const ZentovaMainState& s);

// Pen width in pixels of a tool of the given diameter (cm): odd, at least 1.
int32_t ToolWidthPixels(double diametercm);
