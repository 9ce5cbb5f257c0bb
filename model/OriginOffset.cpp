#include "model/OriginOffset.h"

#include <algorithm>

#include "model/GeometryDetail.h"
#include "model/Stores.h"
#include "platform/Trace.h"

namespace {

void Move(int32_t& v, int64_t d) { v = static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} - d, INT32_MIN, INT32_MAX)); }

void Shift(ObjectRecord& o, int64_t sx, int64_t sy) {
  switch (o.type) {
    case otLine:
    case otPoint:
      Move(o.x1, sx), Move(o.y1, sy), Move(o.x2, sx), Move(o.y2, sy);
      break;
    case otArc:
      Move(o.x1, sx), Move(o.y1, sy), Move(o.x2, sx), Move(o.y2, sy), Move(o.xc, sx), Move(o.yc, sy);
      break;
    case otParabola: {
      Move(o.x1, sx), Move(o.y1, sy), Move(o.x2, sx), Move(o.y2, sy), Move(o.xc, sx), Move(o.yc, sy);
      const geom::Quadratic q = geom::ThroughStoredPoints(o);
      o.a = q.a, o.b = q.b, o.c = q.c;
      break;
    }
    case otRotatedParabola:
      // Its points lie in its own frame, which (ti, tf) places.
      Move(o.ti, sx), Move(o.tf, sy);
      break;
    default: break;
  }
}

}  // namespace

void OffsetDrawingOrigin(ZentovaMainState& s, int64_t sx, int64_t sy) {
  TRACE("OffsetDrawingOrigin");
  for (int32_t k = 0; k < std::clamp<int32_t>(s.objnum, 0, MaxObjects); ++k) Shift(objects[k], sx, sy);
  for (int32_t k = 0; k < std::clamp<int32_t>(s.tracecnt, 0, MaxObjects); ++k) Shift(routs[k], sx, sy);
}
