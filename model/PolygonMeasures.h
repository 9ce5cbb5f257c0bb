// Area and centroid of a closed polygon given by its vertices, in the units of the
// vertices.
#pragma once

#include <cstdint>

// The signed area (counter-clockwise positive); 0 for no vertices.
double PolygonSignedArea(int32_t n, const double xs[], const double ys[]);

// The centroid of the polygon. Where the polygon has no area to divide by (fewer than
// three vertices, or an area lost in the rounding of its coordinates) it is the mean of
// the vertices and valid is false; with no vertices it is (0, 0).
struct PolygonCentroid {
  double x = 0;
  double y = 0;
  bool valid = false;
};
PolygonCentroid PolygonCentroidOf(int32_t n, const double xs[], const double ys[]);

// The absolute area and the centroid of a polygon that has an area; false (area and
// centroid 0) when it has none.
bool PolygonAreaAndCentroid(int32_t n, const double xs[], const double ys[], double& area, double& cx, double& cy);
