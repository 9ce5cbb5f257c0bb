#include "model/Tool.h"

#include <algorithm>
#include <cmath>

#include "model/Conv.h"
#include "model/MainState.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

bool SameTool(double a, double b) { return std::fabs(a - b) < SameToolTolerance; }

StandardTool StandardToolOf(double diametercm) {
  if (SameTool(diametercm, FirstStandardTool)) return StandardTool::First;
  if (SameTool(diametercm, SecondStandardTool)) return StandardTool::Second;
  return StandardTool::None;
}

double ToolRadiusUnits(const ZentovaMainState& s) {
  TRACE("ToolRadiusUnits");
  return s.drilldiameter * 0.5 * Conv->machineunitspercm;
}

double ToolDiameterUnits(const ZentovaMainState& s) {
  TRACE("ToolDiameterUnits");
  return s.drilldiameter * Conv->machineunitspercm;
}

int32_t ZigZagToolRadius(const ZentovaMainState& s) {
  TRACE("ZigZagToolRadius");
  // Rounded up: the passes lie this far inside the window, never nearer than the tool
  // radius to its edge (a rounding error below a whole unit does not count).
  return TruncSat(std::ceil(ToolRadiusUnits(s) - 1e-6));
}

double ToolPixels(double diametercm) {
  // 8 / 2.54 (pixels per cm at one pixel per 1/8 cm) and the screen's pixels per 1/8 cm.
  constexpr double EighthsPerCm = 3.149606299212598;
  constexpr double PixelsPerEighth = 6.3611730386;
  return diametercm * EighthsPerCm * PixelsPerEighth;
}

int32_t ToolWidthPixels(double diametercm) {
  // The diameter in pixels, rounded half up; an even width gives up a pixel so that the
  // pen has a middle pixel on the path.
  const double x = ToolPixels(diametercm);
  if (!(x < 1e9)) return 1;
  int32_t n = static_cast<int32_t>(x);
  if (x - n >= 0.5) ++n;
  if (n % 2 == 0) --n;
  return n < 1 ? 1 : n;
}

std::vector<OtherTool> OtherTools(const ObjectRecord* records, int32_t count, double tool) {
  TRACE("OtherTools");
  std::vector<double> others;
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& o = records[i];
    const bool offsetkind = o.type == otLine || o.type == otArc;
    if (offsetkind && o.depth > 1e-6 && !SameTool(o.tooldiameter, tool)) others.push_back(o.tooldiameter);
  }
  std::sort(others.begin(), others.end());
  // Diameters that are the same tool are counted together, under the first of them.
  std::vector<OtherTool> out;
  for (const double d : others) {
    if (out.empty() || !SameTool(out.back().diameter, d))
      out.push_back({d, 1});
    else
      ++out.back().count;
  }
  return out;
}
