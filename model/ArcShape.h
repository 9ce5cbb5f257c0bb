// What an arc of the drawing is as a piece of a contour: a whole circle, which closes on
// itself; a round corner so small that its ends round to one point, which its
// neighbours meet across; or an arc from one end to another. The stored ends alone
// cannot tell the first two apart (a circle drawn as an arc, an arc of 359.9999 degrees
// read from a file, a circle whose end is a hair off its start all keep one point for
// both ends), so the sweep decides: ends at one point with more than half a turn
// between them make a circle, with no more a corner. Every part of the program that
// asks asks here, so that what one takes for a circle the others do too.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "model/Angles.h"
#include "model/ObjectRecord.h"

namespace geom {

enum class ArcShape { kArc, kWholeCircle, kPointCorner };

// The shape of an arc turning sweep (1/3600 degree, either sign) whose two ends are one
// point (endsmeet) or not.
inline ArcShape ShapeOfSweep(int64_t sweep, bool endsmeet) {
  const int64_t turn = std::llabs(sweep);
  if (turn >= FullCircle) return ArcShape::kWholeCircle;
  if (!endsmeet) return ArcShape::kArc;
  return turn > FullCircle / 2 ? ArcShape::kWholeCircle : ArcShape::kPointCorner;
}

// The shape of an arc record by its angles and its stored ends; any other record is kArc.
inline ArcShape ShapeOfArc(const ObjectRecord& o) {
  if (o.type != otArc) return ArcShape::kArc;
  return ShapeOfSweep(static_cast<int64_t>(o.tf) - o.ti, o.x1 == o.x2 && o.y1 == o.y2);
}

// A whole circle: a closed contour of its own.
inline bool WholeCircle(const ObjectRecord& o) { return ShapeOfArc(o) == ArcShape::kWholeCircle; }
// A round corner whose stored ends are one point: both lie at the corner its neighbours share.
inline bool PointCorner(const ObjectRecord& o) { return ShapeOfArc(o) == ArcShape::kPointCorner; }

}  // namespace geom
