/*
 * Subtracts one offset from the coordinates of live and undo records, by way of ShiftStores, which
 * picks the fields to move by record type. OffsetDrawingOrigin takes the offset as given;
 * FollowUsersOrigin derives it from the origin before and now, so it must run after the origin has
 * changed.
 */
#include "model/OriginOffset.h"

#include <algorithm>
#include <vector>

#include "model/GeometryDetail.h"
#include "model/Stores.h"
#include "platform/Trace.h"

namespace {

// The difference is taken in 64 bits and clamped before narrowing: -2147483640 less 10 stops at
// -2147483648.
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
      // Refitted only after all three points have moved, since the fit reads them from the record.
      const geom::Quadratic q = geom::ThroughStoredPoints(o);
      o.a = q.a, o.b = q.b, o.c = q.c;
      break;
    }
    case otRotatedParabola:
      // Its points lie in its own frame, which (ti, tf) places.
      Move(o.ti, sx), Move(o.tf, sy);
      break;
    // Free slots and a parabola under construction stay as they are.
    default: break;
  }
}

void ShiftStores(ObjectRecord* objs, int32_t objcount, ObjectRecord* rts, int32_t routcount, int64_t sx, int64_t sy) {
  for (int32_t k = 0; k < std::clamp<int32_t>(objcount, 0, MaxObjects); ++k) Shift(objs[k], sx, sy);
  for (int32_t k = 0; k < std::clamp<int32_t>(routcount, 0, MaxObjects); ++k) Shift(rts[k], sx, sy);
}

}  // namespace

void OffsetDrawingOrigin(ZentovaMainState& s, int64_t sx, int64_t sy) {
  TRACE("OffsetDrawingOrigin");
  ShiftStores(objects, s.objnum, routs, s.tracecnt, sx, sy);
}

void FollowUsersOrigin(ZentovaMainState& s, const ZentovaMainState::UserOrigin& before) {
  TRACE("FollowUsersOrigin");
  const ZentovaMainState::UserOrigin after = s.userorigin();
  // Before minus after, because Move subtracts: an origin going from 100 to 150 gives -50, and x =
  // 20 becomes 70.
  const int64_t sx = int64_t{before.x} - after.x, sy = int64_t{before.y} - after.y;
  if (sx == 0 && sy == 0) return;
  OffsetDrawingOrigin(s, sx, sy);
  // Each level read, moved and written again, sharing its blocks with the level moved
  // before it where they are the same.
  static std::vector<ObjectRecord> levelobjects, levelrouts;
  levelobjects.resize(MaxObjects);
  levelrouts.resize(MaxObjects);
  int like = -1;
  for (int level = 0; level < UndoLevels; ++level) {
    // A blank level leaves like at the last level written, or -1 when there is none yet.
    if (undoblank[level]) continue;
    ReadUndoRecords(level, levelobjects.data(), levelrouts.data());
    ShiftStores(levelobjects.data(), s.undoobjnum[level], levelrouts.data(), s.undotracecnt[level], sx, sy);
    WriteUndoRecords(level, levelobjects.data(), levelrouts.data(), like);
    like = level;
  }
}
