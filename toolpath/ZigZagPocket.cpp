// The zig-zag pocket: parallel passes one tool radius apart inside a window inset by
// the tool radius, joined along the border, with one closing pass; eight variants by
// the passes' axis, the side of the first pass and its direction.
#include "toolpath/Toolpath.h"
#include <cstdint>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "toolpath/ToolpathElements.h"

namespace {

// One variant: passes along y (else along x), the first pass at the low (else high)
// step coordinate, running from the low (else high) pass coordinate.
struct ZigZagVariant {
  bool alongy;
  bool firstatlow;
  bool firstrunsup;
};

constexpr ZigZagVariant kVariants[8] = {
    {true, true, true},  {true, false, true},  {true, true, false},  {true, false, false},
    {false, true, true}, {false, false, true}, {false, true, false}, {false, false, false},
};

void ZigZag(TForm_Zentova& f, const ZigZagVariant& v, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t r) {
  TRACE("ZigZag");
  if (r < 1) return;
  const int64_t x0 = static_cast<int64_t>(xmin) + r, x1 = static_cast<int64_t>(xmax) - r;
  const int64_t y0 = static_cast<int64_t>(ymin) + r, y1 = static_cast<int64_t>(ymax) - r;
  const int64_t s0 = v.alongy ? x0 : y0, s1 = v.alongy ? x1 : y1;
  const int64_t p0 = v.alongy ? y0 : x0, p1 = v.alongy ? y1 : x1;
  const int64_t len = v.alongy ? static_cast<int64_t>(ymax) - ymin : static_cast<int64_t>(xmax) - xmin;
  if (len < 2 * static_cast<int64_t>(r) || s1 < s0) return;
  // 2n + 1 elements, n passes: refused whole when they do not fit.
  const int64_t passes = (s1 - s0) / r + 1;
  const int64_t elements = 2 * passes + 1;
  if (elements > MaxObjects || !toolpath::RoomFor(static_cast<int32_t>(elements), static_cast<int32_t>(elements)))
    return;

  toolpath::SetPenColour(f, clRed, false);
  f.Canvas()->Pen->Style = psSolid;
  auto cut = [&](int64_t sa, int64_t pa, int64_t sb, int64_t pb) {
    ObjectRecord rec = toolpath::NewObjectRecord(f, otLine, true);
    rec.x1 = static_cast<int32_t>(v.alongy ? sa : pa);
    rec.y1 = static_cast<int32_t>(v.alongy ? pa : sa);
    rec.x2 = static_cast<int32_t>(v.alongy ? sb : pb);
    rec.y2 = static_cast<int32_t>(v.alongy ? pb : sb);
    toolpath::AppendCut(f, rec);
  };
  const int64_t dir = v.firstatlow ? 1 : -1;
  int64_t s = v.firstatlow ? s0 : s1;
  bool up = v.firstrunsup;
  while (true) {
    const int64_t from = up ? p0 : p1, to = up ? p1 : p0;
    cut(s, from, s, to);
    const int64_t remaining = dir > 0 ? s1 - s : s - s0;
    const int64_t step = remaining >= r ? r : remaining;
    cut(s, to, s + dir * step, to);
    if (remaining < r) {
      cut(s + dir * step, to, s + dir * step, from);
      return;
    }
    s += dir * r;
    up = !up;
  }
}

}  // namespace

namespace toolpath {
void zigzagpocketfunc(TForm_Zentova& f, int32_t pattern, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t r) {
  TRACE("toolpath::zigzagpocketfunc");
  if (pattern >= 1 && pattern <= 8) ZigZag(f, kVariants[pattern - 1], xmin, ymin, xmax, ymax, r);
}
}  // namespace toolpath
