// Where the edge of a cut crosses the sides of a column's square footprint: the circle
// of a drilled point or of an arc, or the segments of the drawing's outline.
#include <cmath>

#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "preview3d/Rendering3d.h"

namespace {

constexpr int32_t kHalf = 1000;  // half the edge of a footprint

// The circle that a point's tool or an arc cuts.
void CircleOf(const ObjectRecord& e, double& x0, double& y0, double& r) {
  if (e.type == otPoint) {
    x0 = e.x1;
    y0 = e.y1;
    r = e.tooldiameter * Conv->machineunitspercm * 0.5;
  } else {
    x0 = e.xc;
    y0 = e.yc;
    r = e.r;
  }
}

// The fixed coordinate of a side, and whether the side runs along y (sides 2 and 4).
bool AlongY(int side) { return side == 2 || side == 4; }

int32_t FixedOf(const Cube& c, int side) {
  switch (side) {
    case 1: return c.centrey - kHalf;
    case 2: return c.centrex + kHalf;
    case 3: return c.centrey + kHalf;
    default: return c.centrex - kHalf;
  }
}

void SetFixed(Cube& c, int side, int32_t v) {
  switch (side) {
    case 1: c.side1y = v; break;
    case 2: c.side2x = v; break;
    case 3: c.side3y = v; break;
    default: c.side4x = v; break;
  }
}

void SetFound(Cube& c, int side, int32_t v) {
  switch (side) {
    case 1: c.side1x = v; break;
    case 2: c.side2y = v; break;
    case 3: c.side3x = v; break;
    default: c.side4y = v; break;
  }
}

// The two sides of a side pair, in the order they are searched.
void SidesOf(int32_t sidepair, int& first, int& second) {
  switch (sidepair) {
    case 12: first = 2, second = 1; break;
    case 23: first = 2, second = 3; break;
    case 34: first = 4, second = 3; break;
    case 41: first = 4, second = 1; break;
    case 42: first = 4, second = 2; break;
    default: first = 1, second = 3; break;  // 13
  }
}

bool InFootprint(const Cube& c, int32_t x, int32_t y) {
  return x >= c.centrex - kHalf && x <= c.centrex + kHalf && y >= c.centrey - kHalf && y <= c.centrey + kHalf;
}

}  // namespace

const ObjectRecord& TForm_3DRendering::edgerecord(int32_t k) const {
  return k >= MaxObjects ? polygonchords[static_cast<size_t>(k - MaxObjects)] : objects[k];
}

int32_t TForm_3DRendering::sidecrossing(const ObjectRecord& e, const Cube& c, int side, bool segmentmode,
                                        bool& found, int32_t& objectindex) {
  TRACE("TForm_3DRendering::sidecrossing");
  const bool alongy = AlongY(side);
  // The range of the found coordinate along the side.
  const double lo = alongy ? c.centrey - kHalf : c.centrex - kHalf;
  const double hi = alongy ? c.centrey + kHalf : c.centrex + kHalf;
  const double fixed = FixedOf(c, side);
  found = false;
  objectindex = -1;
  double v = lo;
  if (!segmentmode) {
    double x0, y0, r;
    CircleOf(e, x0, y0, r);
    const double d = r * r - (alongy ? (fixed - x0) * (fixed - x0) : (fixed - y0) * (fixed - y0));
    if (d >= 0) {
      const double s = std::sqrt(d);
      const double m = alongy ? y0 : x0;
      if (m + s >= lo && m + s <= hi)
        v = m + s, found = true;
      else if (m - s >= lo && m - s <= hi)
        v = m - s, found = true;
    }
    return RoundHalfAway(v);
  }
  ObjectRecord sideline = blankrecord;
  sideline.type = otLine;
  if (alongy) {
    sideline.x1 = sideline.x2 = static_cast<int32_t>(fixed);
    sideline.y1 = static_cast<int32_t>(lo);
    sideline.y2 = static_cast<int32_t>(hi);
  } else {
    sideline.y1 = sideline.y2 = static_cast<int32_t>(fixed);
    sideline.x1 = static_cast<int32_t>(lo);
    sideline.x2 = static_cast<int32_t>(hi);
  }
  // The polygons' lines first, then the chords of their arcs, which are numbered from
  // MaxObjects on (edgerecord).
  auto meets = [&](const ObjectRecord& edge, int32_t k) {
    if (Compute->FindIntersectionLineLine(edge, sideline) >= 1.0) return false;
    const double m = alongy ? Geo->intersecty1 : Geo->intersectx1;
    if (m >= lo && m <= hi) v = m;
    found = true;
    objectindex = k;
    return true;
  };
  bool met = false;
  for (int32_t k : polygonlines)
    if ((met = meets(objects[k], k))) break;
  for (size_t k = 0; !met && k < polygonchords.size(); ++k) met = meets(polygonchords[k], MaxObjects + int32_t(k));
  return RoundHalfAway(v);
}

void TForm_3DRendering::cubeinterdef(ObjectRecord e, int32_t i, int32_t j, int32_t sidepair, bool segmentmode) {
  TRACE("TForm_3DRendering::cubeinterdef");
  Cube& c = cube(i, j);
  int sides[2];
  SidesOf(sidepair, sides[0], sides[1]);
  for (int n = 0; n < 2; ++n) {
    const int side = sides[n];
    SetFixed(c, side, FixedOf(c, side));
    bool found;
    int32_t k;
    SetFound(c, side, sidecrossing(e, c, side, segmentmode, found, k));
    if (!segmentmode || k < 0) continue;
    // An end of the segment that met the side and lies in the footprint is a corner of
    // the cut edge inside the column.
    const ObjectRecord& o = edgerecord(k);
    int32_t px, py;
    if (InFootprint(c, o.x1, o.y1))
      px = o.x1, py = o.y1;
    else if (InFootprint(c, o.x2, o.y2))
      px = o.x2, py = o.y2;
    else
      continue;
    if (n == 0) {
      c.inner1x = c.inner1copyx = px;
      c.inner1y = c.inner1copyy = py;
    } else {
      c.inner2x = c.inner2copyx = px;
      c.inner2y = c.inner2copyy = py;
    }
  }
}

// Both fixed coordinates first, then both crossings: the same result, as no call reads
// what it writes.
void TForm_3DRendering::cubehorinterdef(ObjectRecord e, int32_t i, int32_t j, int32_t sidepair,
                                        bool segmentmode) {
  TRACE("TForm_3DRendering::cubehorinterdef");
  Cube& c = cube(i, j);
  bool found;
  int32_t k;
  for (int side : {4, 2}) SetFixed(c, side, FixedOf(c, side));
  const int32_t west = sidecrossing(e, c, 4, segmentmode, found, k);
  const int32_t east = sidecrossing(e, c, 2, segmentmode, found, k);
  SetFound(c, 4, west);
  SetFound(c, 2, east);
}

void TForm_3DRendering::cubeverinterdef(ObjectRecord e, int32_t i, int32_t j, int32_t sidepair,
                                        bool segmentmode) {
  TRACE("TForm_3DRendering::cubeverinterdef");
  Cube& c = cube(i, j);
  bool found;
  int32_t k;
  for (int side : {1, 3}) SetFixed(c, side, FixedOf(c, side));
  const int32_t south = sidecrossing(e, c, 1, segmentmode, found, k);
  const int32_t north = sidecrossing(e, c, 3, segmentmode, found, k);
  SetFound(c, 1, south);
  SetFound(c, 3, north);
}
