// The user's axes: the origin the user chose on the work area (top left, bottom left,
// middle, top right, bottom right) and the direction of y (down when left-handed, up
// when right-handed), against the internal axes (origin top left, y down).
#include <algorithm>
#include <cstdint>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/Conv.h"
#include "platform/Numbers.h"

namespace {

enum Origin { TopLeft = 0, BottomLeft = 1, Middle = 2, TopRight = 3, BottomRight = 4 };

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The work size in machine units (doubles): the stored size, in inches converted to
// centimetres first.
double MachineWidth(const ZentovaMainState* f) {
  double w = f->workwidth;
  if (Conv->unitimperial) w *= 2.54;
  return w * Conv->machineunitspercm;
}

double MachineHeight(const ZentovaMainState* f) {
  double h = f->workheight;
  if (Conv->unitimperial) h *= 2.54;
  return h * Conv->machineunitspercm;
}

// x of the user from the internal X, and back; w is the work width in the family's unit.
double UserX(int32_t origin, double X, double w, double halfw) {
  switch (origin) {
    case Middle: return X - halfw;
    case TopRight:
    case BottomRight: return X - w;
    default: return X;
  }
}

double UserY(int32_t origin, bool lefthanded, double Y, double h, double halfh) {
  if (origin < TopLeft || origin > BottomRight) return Y;
  if (lefthanded) {
    switch (origin) {
      case BottomLeft:
      case BottomRight: return Y - h;
      case Middle: return Y - halfh;
      default: return Y;
    }
  }
  switch (origin) {
    case BottomLeft:
    case BottomRight: return h - Y;
    case Middle: return halfh - Y;
    default: return -Y;
  }
}

}  // namespace

double ZentovaMainState::usertoaxisxdfunc(double x) {
  TRACE("ZentovaMainState::usertoaxisxdfunc");
  switch (workspaceorigin) {
    case Middle: return x + workwidth / 2;
    case TopRight:
    case BottomRight: return x + workwidth;
    default: return x;
  }
}

double ZentovaMainState::usertoaxisydfunc(double y) {
  TRACE("ZentovaMainState::usertoaxisydfunc");
  const double h = workheight;
  if (workspaceorigin < TopLeft || workspaceorigin > BottomRight) return y;
  if (lefthanded) {
    switch (workspaceorigin) {
      case BottomLeft:
      case BottomRight: return y + h;
      case Middle: return y + h / 2;
      default: return y;
    }
  }
  switch (workspaceorigin) {
    case BottomLeft:
    case BottomRight: return h - y;
    case Middle: return h / 2 - y;
    default: return -y;
  }
}

double ZentovaMainState::axistouserxdfunc(double x) {
  TRACE("ZentovaMainState::axistouserxdfunc");
  return UserX(workspaceorigin, x, workwidth, workwidth / 2);
}

double ZentovaMainState::axistouserydfunc(double y) {
  TRACE("ZentovaMainState::axistouserydfunc");
  return UserY(workspaceorigin, lefthanded, y, workheight, workheight / 2);
}

double ZentovaMainState::usertoaxistdfunc(double degrees) {
  TRACE("ZentovaMainState::usertoaxistdfunc");
  return lefthanded ? degrees : -degrees;
}

double ZentovaMainState::axistousertdfunc(double degrees) {
  TRACE("ZentovaMainState::axistousertdfunc");
  return lefthanded ? degrees : -degrees;
}

int32_t ZentovaMainState::axistousertfunc(int32_t angle) {
  TRACE("ZentovaMainState::axistousertfunc");
  return lefthanded ? angle : Saturate(-static_cast<int64_t>(angle));
}

int32_t ZentovaMainState::axistouserxfunc(int32_t x) {
  TRACE("ZentovaMainState::axistouserxfunc");
  const double w = MachineWidth(this);
  const int64_t wr = RoundHalfAway(w);
  const int64_t halfr = RoundHalfAway(w * 0.5);
  switch (workspaceorigin) {
    case Middle: return Saturate(x - halfr);
    case TopRight:
    case BottomRight: return Saturate(x - wr);
    default: return x;
  }
}

int32_t ZentovaMainState::axistouseryfunc(int32_t y) {
  TRACE("ZentovaMainState::axistouseryfunc");
  const double h = MachineHeight(this);
  const int64_t hr = RoundHalfAway(h);
  const int64_t halfr = RoundHalfAway(h * 0.5);
  const int64_t Y = y;
  if (workspaceorigin < TopLeft || workspaceorigin > BottomRight) return y;
  if (lefthanded) {
    switch (workspaceorigin) {
      case BottomLeft:
      case BottomRight: return Saturate(Y - hr);
      case Middle: return Saturate(Y - halfr);
      default: return y;
    }
  }
  switch (workspaceorigin) {
    case BottomLeft:
    case BottomRight: return Saturate(hr - Y);
    case Middle: return Saturate(halfr - Y);
    default: return Saturate(-Y);
  }
}

double ZentovaMainState::axistouserxmdfunc(double x) {
  TRACE("ZentovaMainState::axistouserxmdfunc");
  const double w = MachineWidth(this);
  return UserX(workspaceorigin, x, w, w / 2);
}

double ZentovaMainState::axistouserymdfunc(double y) {
  TRACE("ZentovaMainState::axistouserymdfunc");
  const double h = MachineHeight(this);
  return UserY(workspaceorigin, lefthanded, y, h, h / 2);
}

ZentovaMainState::UserOrigin ZentovaMainState::userorigin() const {
  TRACE("ZentovaMainState::userorigin");
  UserOrigin o;
  switch (workspaceorigin) {
    case BottomLeft: o.down = 1; break;
    case Middle: o.across = o.down = 0.5; break;
    case TopRight: o.across = 1; break;
    case BottomRight: o.across = o.down = 1; break;
    default: break;
  }
  o.x = RoundHalfAway(MachineWidth(this) * o.across);
  o.y = RoundHalfAway(MachineHeight(this) * o.down);
  return o;
}

namespace {

// The move that brings the lines at the multiples of step onto the whole view unit
// nearest `at`: what is left of -at modulo the step. A whole move keeps the grid's phase
// as the view origin gives it.
double GridShift(double at, int32_t step) {
  if (step <= 0) return 0;
  const int64_t rest = RoundHalfAway64(at) % step;
  return static_cast<double>(rest <= 0 ? -rest : step - rest);
}

}  // namespace

double ZentovaMainState::gridshiftx(int32_t step) const {
  TRACE("ZentovaMainState::gridshiftx");
  return GridShift(userorigin().x * Conv->machinetopixel, step);
}

double ZentovaMainState::gridshifty(int32_t step) const {
  TRACE("ZentovaMainState::gridshifty");
  return GridShift(userorigin().y * Conv->machinetopixel, step);
}
