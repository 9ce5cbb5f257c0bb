// The tool in use as the drawing and the toolpath code measure it: its radius and
// diameter in machine units, the pen width its toolpath is drawn with, which of the two
// standard tools a diameter is, and the records made for another tool than the one set.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ObjectRecord.h"

struct ZentovaMainState;

// The two standard tools of the Machine menu, in cm: 1/8" and 3/16".
constexpr double FirstStandardTool = 0.3175;
constexpr double SecondStandardTool = 0.47625;

// Two diameters closer than this (cm) are the same tool: far below what a typed size or
// a saved file tells apart, far above the rounding of a size typed in inches.
constexpr double SameToolTolerance = 0.0001;

enum class StandardTool { None, First, Second };

// Whether two diameters (cm) are the same tool.
bool SameTool(double a, double b);
// Which standard tool a diameter (cm) is, if any.
StandardTool StandardToolOf(double diametercm);

// The tool's radius and diameter of s in machine units.
double ToolRadiusUnits(const ZentovaMainState& s);
double ToolDiameterUnits(const ZentovaMainState& s);
// The tool radius of the zig-zag pocket in whole machine units, rounded up so that no
// pass comes nearer to the window's edge than the radius (900 for the 0.3175 cm tool).
int32_t ZigZagToolRadius(const ZentovaMainState& s);

// The width in unzoomed screen pixels of a tool of the given diameter (cm), before the
// trace width factor and any rounding.
double ToolPixels(double diametercm);
// Pen width in pixels of a tool of the given diameter (cm): odd, at least 1.
int32_t ToolWidthPixels(double diametercm);

// A tool diameter (cm) other than the one set, and how many records were made for it.
struct OtherTool {
  double diameter;
  int32_t count;
};
// The tools other than tool (cm) that the cutting lines and arcs among the first count of
// records were made for, smallest first. Lines and arcs are what an offset makes; a
// point keeps the drill of its hole and a parabola is never offset, and keep-out objects
// and moves that do not cut (depth not above 1e-6 cm) are left out.
std::vector<OtherTool> OtherTools(const ObjectRecord* records, int32_t count, double tool);
