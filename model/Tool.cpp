#include "model/Tool.h"

#include "model/Conv.h"
#include "model/MainState.h"
#include "platform/Trace.h"

double ToolRadiusUnits(const ZentovaMainState& s) {
  TRACE("ToolRadiusUnits");
  return s.drilldiameter * 0.5 * Conv->machineunitspercm;
}

double ToolDiameterUnits(const ZentovaMainState& s) {
  TRACE("ToolDiameterUnits");
  return s.drilldiameter * Conv->machineunitspercm;
}

int32_t ToolWidthPixels(double diametercm) {
  // The diameter in pixels, rounded half up; an even width gives up a pixel so that the
  // pen has a middle pixel on the path.
  const double x = diametercm * 400.0 / 127.0 * 6.3611730386;
  if (!(x < 1e9)) return 1;
  int32_t n = static_cast<int32_t>(x);
  if (x - n >= 0.5) ++n;
  if (n % 2 == 0) --n;
  return n < 1 ? 1 : n;
}
