// The stock as a grid of cubes: its reset, the reset of the outline lists and the box
// of columns that one element can touch.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Trace.h"
#include "model/Conv.h"
#include "preview3d/Rendering3d.h"

namespace {

constexpr int32_t kCubeEdge = 2000;

// The column of a coordinate: the quotient truncated toward zero.
int32_t ColumnOf(int64_t v) { return static_cast<int32_t>(v / kCubeEdge); }

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void TForm_3DRendering::initializeobj3dcube() {
  TRACE("TForm_3DRendering::initializeobj3dcube");
  if (!buffersallocated) return;
  Cube c{};
  c.centrez = kCubeEdge / 2;
  c.inner2x = c.inner2y = -1;
  c.inner2copyx = c.inner2copyy = -1;
  c.state = 3;
  for (int32_t i = 0; i < gridsizei; ++i) {
    c.centrex = i * kCubeEdge + kCubeEdge / 2;
    for (int32_t j = 0; j < gridsizej; ++j) {
      c.centrey = j * kCubeEdge + kCubeEdge / 2;
      cube(i, j) = c;
    }
  }
  // No column carries the mark of a call after the reset.
  visitepoch = 0;
}

void TForm_3DRendering::initializeclsobj() {
  TRACE("TForm_3DRendering::initializeclsobj");
  for (auto* list : {&OutlineList1, &OutlineList2, &OutlineList3}) std::fill(list->begin(), list->end(), blankrecord);
  outlinecount1 = outlinecount2 = outlinecount3 = 0;
}

void TForm_3DRendering::objrectlimit(ObjectRecord e, bool widen) {
  TRACE("TForm_3DRendering::objrectlimit");
  if (!widen) {
    int64_t h;
    int64_t x, y;
    if (e.type == otArc) {
      h = e.r;
      x = e.xc;
      y = e.yc;
    } else if (e.type == otPoint) {
      // Half the tool, truncated; a tool beyond any stock still gives a finite box.
      const double half = e.tooldiameter * Conv->machineunitspercm * 0.5;
      h = (std::isfinite(half) ? static_cast<int64_t>(std::clamp(half, -4e9, 4e9)) : 0) + 1;
      x = e.x1;
      y = e.y1;
    } else {
      return;
    }
    boxminx = Saturate(x - h);
    boxminy = Saturate(y - h);
    boxmaxx = Saturate(x + h);
    boxmaxy = Saturate(y + h);
    boxmini = ColumnOf(boxminx) - 1;
    boxminj = ColumnOf(boxminy) - 1;
    boxmaxi = ColumnOf(boxmaxx) + 1;
    boxmaxj = ColumnOf(boxmaxy) + 1;
    return;
  }
  for (int32_t v : {e.x1, e.x2})
    if (v < boxminx) boxminx = v, boxmini = ColumnOf(v) - 1;
  for (int32_t v : {e.y1, e.y2})
    if (v < boxminy) boxminy = v, boxminj = ColumnOf(v) - 1;
  for (int32_t v : {e.x1, e.x2})
    if (v > boxmaxx) boxmaxx = v, boxmaxi = ColumnOf(v) + 1;
  for (int32_t v : {e.y1, e.y2})
    if (v > boxmaxy) boxmaxy = v, boxmaxj = ColumnOf(v) + 1;
}
