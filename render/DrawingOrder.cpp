// The whole drawing in drawing order: the cutting depths sorted into five levels, then
// unrouted objects, routed ones from the shallowest level to the deepest, through-cuts,
// anything routed that no level took, and the selection on top.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/DrawObject.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "render/DrawingOrder.h"
#include "render/View.h"

void DrawObjectClass::ComputeDepthLevels() {
  TRACE("DrawObjectClass::ComputeDepthLevels");
  ZentovaMainState* s = MainState;
  const double thickness = s->currentdesign.materialthickness;
  // The depths gathered once, side by side: the five passes then read them alone instead
  // of a record each. The levels last found are kept with the depths and the thickness
  // they came from: every repaint asks again, mostly of a drawing no depth of which
  // changed.
  thread_local std::vector<double> depths, lastdepths;
  thread_local double lastthickness = 0, lastlevels[5] = {};
  thread_local uint8_t lastfound[5] = {};
  thread_local bool known = false;
  depths.resize(static_cast<size_t>(std::max<int32_t>(s->objnum, 0)));
  for (size_t i = 0; i < depths.size(); ++i) depths[i] = objects[i].depth;
  if (known && std::memcmp(&thickness, &lastthickness, sizeof thickness) == 0 && depths.size() == lastdepths.size() &&
      (depths.empty() || std::memcmp(depths.data(), lastdepths.data(), depths.size() * sizeof(double)) == 0)) {
    std::copy(std::begin(lastlevels), std::end(lastlevels), s->depthlevels);
    std::copy(std::begin(lastfound), std::end(lastfound), s->depthlevelfound);
    return;
  }
  for (int k = 1; k < 5; ++k) s->depthlevels[k] = 0.4;
  std::fill(std::begin(s->depthlevelfound), std::end(s->depthlevelfound), 0);
  double best = -1000000;
  for (const double d : depths)
    if (d > best && d + 1e-6 < thickness) best = d;
  s->depthlevels[0] = best > -10 ? best : 0.4;
  s->depthlevelfound[0] = best > -10;
  for (int k = 1; k < 5; ++k) {
    best = -1000000;
    const double above = s->depthlevels[k - 1] - 0.1;
    for (const double d : depths)
      if (d > best && d < above) best = d;
    s->depthlevels[k] = best > -10 ? best : s->depthlevels[k - 1];
    s->depthlevelfound[k] = best > -10;
  }
  lastdepths = depths;
  lastthickness = thickness;
  std::copy(std::begin(s->depthlevels), std::end(s->depthlevels), lastlevels);
  std::copy(std::begin(s->depthlevelfound), std::end(s->depthlevelfound), lastfound);
  known = true;
}

namespace {

using PenFunction = void (DrawObjectClass::*)(int32_t);

PenFunction PenFunctionOf(int32_t type, bool printer) {
  switch (type) {
    case otPoint: return printer ? &DrawObjectClass::PointToPrinterfunc : &DrawObjectClass::Pointfunc;
    case otLine: return printer ? &DrawObjectClass::LineToPrinterfunc : &DrawObjectClass::Linefunc;
    case otArc: return printer ? &DrawObjectClass::CircleToPrinterfunc : &DrawObjectClass::Circlefunc;
    case otParabola:
    case otRotatedParabola: return printer ? &DrawObjectClass::SplineToPrinterfunc : &DrawObjectClass::Splinefunc;
    default: return nullptr;
  }
}

// Hands every object to visit in drawing order; marks holds which are still to come.
template <typename Visit>
void VisitInOrder(uint8_t* marks, Visit&& visit) {
  ZentovaMainState* s = MainState;
  const int32_t n = s->objnum;
  const double thickness = s->currentdesign.materialthickness;
  std::fill(marks, marks + MaxObjects, 1);
  auto sweep = [&](auto condition) {
    for (int32_t i = 0; i < n; ++i) {
      if (!marks[i] || !condition(i)) continue;
      marks[i] = 0;
      visit(i);
    }
  };
  sweep([&](int32_t i) { return !routed[i] && !selected[i]; });
  for (int k = 4; k >= 0; --k) {
    if (!s->depthlevelfound[k]) continue;
    const double level = s->depthlevels[k];
    sweep([&](int32_t i) { return routed[i] && !selected[i] && objects[i].depth - level < 0.05; });
  }
  sweep([&](int32_t i) { return routed[i] && !selected[i] && objects[i].depth + 1e-6 >= thickness; });
  // Routed objects that no level took (a rapid far above the stock when no level was
  // found) are still shown, under the selection.
  sweep([&](int32_t i) { return !selected[i]; });
  sweep([&](int32_t i) { return selected[i] != 0; });
}

void DrawInOrder(DrawObjectClass* d, uint8_t* marks, bool printer) {
  VisitInOrder(marks, [&](int32_t i) {
    if (PenFunction f = PenFunctionOf(objects[i].type, printer)) (d->*f)(i);
  });
}

}  // namespace

void DrawObjectClass::AllObjects() {
  TRACE("DrawObjectClass::AllObjects");
  ZentovaMainState* s = MainState;
  const uint8_t e = s->erasepass, d = s->drawpass;
  // The primitives erase only after a scroll; without one the erase loop draws nothing.
  const bool erase = e && ScrollChangedSincePaint();
  if (!erase && !d) return;
  ComputeDepthLevels();
  const HeldDrawingArea held;
  if (erase) {
    s->erasepass = 1;
    s->drawpass = 0;
    for (int32_t i = 0; i < s->objnum; ++i)
      if (PenFunction f = PenFunctionOf(objects[i].type, false)) (this->*f)(i);
  }
  if (d) {
    s->erasepass = 0;
    s->drawpass = 1;
    DrawInOrder(this, todraw, false);
  }
  s->erasepass = e;
  s->drawpass = d;
}

void DrawObjectClass::AllObjectsToPrinter() {
  TRACE("DrawObjectClass::AllObjectsToPrinter");
  ComputeDepthLevels();
  DrawInOrder(this, todrawprint, true);
}

void VisitInDrawingOrder(const std::function<void(int32_t)>& visit) { VisitInOrder(todraw, visit); }

void DrawOneObject(int32_t i) {
  if (PenFunction f = PenFunctionOf(objects[i].type, false)) (DrawObject->*f)(i);
}
