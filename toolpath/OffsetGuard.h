// The clearance guard run over the offsets and passes a click has just made beside the
// drawing, as the last step before they are routed: each keeps only its runs that keep
// the tool radius from the contours it was made beside and, for a closed contour, lie on
// the side asked for. The pieces it leaves out are counted for the command to say.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ClearanceGuard.h"
#include "model/PieceDistance.h"
#include "toolpath/LeftOut.h"

struct ZentovaMainState;

namespace toolpath {

// The inside of a closed contour given as its members (in any order), for the side of
// an offset. Arcs are taken as chords within `chord` units of them (at least half a
// unit): the guard asks only of points that keep the clearance from the contour, so the
// chords may stray a quarter of it without changing an answer, and a contour of large
// arcs is not cut into thousands of chords.
class ContourInside {
 public:
  ContourInside(const std::vector<geom::Piece>& members, double chord);
  bool operator()(double x, double y) const;

 private:
  std::vector<double> edges_;  // x0, y0, x1, y1 of every chord
};

// The side of an open chain of members (joined end to end within an end tolerance, in any
// order and either way) a point lies on: left of the chain walked from one of its free
// ends, told at the nearest point of it: off a line or an arc, within the corner at a
// shared end (its members' directions taken over a tool radius, so that a cusp's curve
// counts), or beyond a free end off the end's direction. Not Valid() where the members do
// not make one unbranched chain.
class OpenChainSide {
 public:
  OpenChainSide(const std::vector<geom::Piece>& members, int64_t tol, double radius);
  bool Valid() const { return !walk_.empty(); }
  bool operator()(double x, double y) const;
  // True where the nearest point of `member` (one of the chain's) to the point is a free
  // end of the chain: beyond it the side of the end's direction is a guess.
  bool BeyondFreeEnd(const geom::Piece& member, double x, double y) const;

 private:
  struct Step {
    geom::Piece p;
    bool reversed;  // walked from its b end to its a end
    double sx, sy, ex, ey;  // where the walk enters and leaves it
    double dsx, dsy, dex, dey;  // its direction leaving the start and arriving at the end
  };
  std::vector<Step> walk_;
};

// True when the members close: every end meets an end of another member (or a whole
// circle its own), as geom::EndsMeet tells with the end tolerance tol.
bool Closes(const std::vector<geom::Piece>& members, int64_t tol);

// The side of a closed contour the point (x, y) asks for, with the contour's inside test,
// for the guard of a tool of this radius.
geom::GuardSide SideOf(const std::vector<geom::Piece>& members, double x, double y, double radius);

// The side of a closed contour an offset of `member` toward the point (x, y) lies on. It
// is told at the middle of that offset, whose nearest point of the contour is the
// member's middle when no other member comes nearer than the clearance: there the
// contour's side is the member's own, also where (x, y) lies beyond another member
// (inside an arc's circle but outside the contour). Else it is told at (x, y).
geom::GuardSide SideBeside(const std::vector<geom::Piece>& members, const geom::Piece& member, double x, double y,
                           double radius);

// Guards the objects[first, objnum), offsets not routed yet, in place: each is replaced by
// its kept runs, in order. Returns the number of runs left out, and adds them by reason to
// *reasons when given; false in full when the store had no room for more pieces (nothing
// is changed then).
int32_t GuardOffsets(ZentovaMainState& s, int32_t first, const geom::ClearanceSources& sources,
                     const geom::GuardSide* side, bool& full, LeftOut* reasons = nullptr);

}  // namespace toolpath
