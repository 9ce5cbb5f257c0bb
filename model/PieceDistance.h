// The least distance between two lines or arcs of the drawing, exactly: it is found
// where they cross, at an end of either, or where both stand square to the line that
// joins their nearest points.
#pragma once

#include "model/ObjectRecord.h"

namespace geom {

// A line from a to b, or the arc about c of radius r from the angle lo up to hi
// (radians) with its ends a and b.
struct Piece {
  bool arc = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  double cx = 0, cy = 0, r = 0, lo = 0, hi = 0;
};

// A line record, or an arc as its centre, radius and angles give it (a rout element's
// arc may run from ti down to tf). An arc's ends are where its angles put them, which
// is where a cut along it ends; with storedends they are its stored ends, the corners
// a drawn contour shares with its neighbours, which may lie a unit off the circle.
// Any other kind is taken as the line between its stored ends.
Piece PieceOf(const ObjectRecord& o, bool storedends = false);

// From the point (x, y) to the piece.
double PointDistance(const Piece& p, double x, double y);

// Between two pieces; 0 where they touch or cross.
double PieceDistance(const Piece& p, const Piece& q);

}  // namespace geom
