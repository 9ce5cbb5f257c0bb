// The side results of the geometry operations of ComputeClass: nearest points, feet of
// perpendiculars, parabola vertices, intersection points and the grid point. Each
// operation writes its members in place and its callers read them right after the call;
// only the members an operation names are meaningful after it. Machine units (1/14400
// inch) unless stated; the grid point is in client pixels.
#pragma once

#include <cstdint>

// The result of the distance from a point to an arc or circle.
struct ArcDistanceResult {
  double distance = 0;  // machine units
  int32_t nearx = 0;    // nearest point of the arc
  int32_t neary = 0;
  int32_t startx = 0;   // the arc's point at its start angle ti
  int32_t starty = 0;
  int32_t endx = 0;     // the arc's point at its end angle tf
  int32_t endy = 0;
};

struct GeometryResults {
  // ---- Distances from a point to one object
  int32_t linenearx = 0;    // point of the last measured line nearest to the query point
  int32_t lineneary = 0;
  int32_t footx = 0;        // foot of the perpendicular on the last measured line's carrier,
  int32_t footy = 0;        //   also when it lies outside the segment
  int32_t splinenearx = 0;  // point of the last measured parabola nearest to the query point
  int32_t splineneary = 0;
  int32_t vertexx = 0;      // vertex of the last measured parabola (world coordinates);
  int32_t vertexy = 0;      //   flat parabolas give 1000000000 in their own frame
  double splinecoefa = 0;   // coefficient a of the last measured parabola, from its three points

  // The arc results: arcresult is written by every arc distance; nearestarcresult is the
  // copy for the current nearest object; secondarcresult the scratch of the Shift pass.
  ArcDistanceResult nearestarcresult;
  ArcDistanceResult arcresult;
  ArcDistanceResult secondarcresult;

  // ---- Nearest-object search: the winner's nearest point, by its kind
  int32_t nearlinex = 0;    // copy of linenearx/lineneary
  int32_t nearliney = 0;
  int32_t nearsplinex = 0;  // copy of splinenearx/splineneary
  int32_t nearspliney = 0;
  int32_t nearvertexx = 0;  // copy of vertexx/vertexy
  int32_t nearvertexy = 0;

  // ---- Intersections of two objects; 10000000 in both coordinates = no point
  int32_t intersectx1 = 0;  // the reported (first) intersection point
  int32_t intersecty1 = 0;
  int32_t intersectx2 = 0;  // the second point of the line routines
  int32_t intersecty2 = 0;
  double intersectrealx1 = 0;  // the two line/arc points before rounding
  double intersectrealy1 = 0;
  double intersectrealx2 = 0;
  double intersectrealy2 = 0;
  int32_t intersectframex1 = 0;  // the points in a rotated parabola's own frame
  int32_t intersectframey1 = 0;
  int32_t intersectframex2 = 0;
  int32_t intersectframey2 = 0;

  // ---- Intersection snap
  int32_t intersectobj1 = 0;  // the object under the cursor
  int32_t intersectobj2 = 0;  // the second object found

  // ---- Grid snap: the chosen grid corner in client pixels
  int32_t gridpointx = 0;
  int32_t gridpointy = 0;
  double gridpointrealx = 0;
  double gridpointrealy = 0;
};

// The one result block of the program; never null.
extern GeometryResults* Geo;
