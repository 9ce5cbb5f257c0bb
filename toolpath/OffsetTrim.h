// The exact offset of a closed chain from its raw offset: where the offsets of the
// members run past each other (round an arc or into a tip tighter than the tool), the
// parts that come nearer to the contour than the tool radius are cut away and the
// neighbours meet at their own crossing.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ArcEnd.h"
#include "model/PieceDistance.h"

struct ZentovaMainState;

namespace toolpath {

// Where the writer ends the arc when the record's end angle near (its ti or tf) is turned
// by the least amount to point at (x, y): the trim judges an arc's end there. The angle
// is the one the record stores, not its value within a half turn: the program's π turns
// 210 degrees and -150 degrees to points a unit apart.
ArcEndPoint WriterEnd(const ObjectRecord& arc, int32_t near, double x, double y);

// The offsets objects[first, objnum) of a contour (its members as exact pieces, corners
// at their stored ends) are split where they cross each other, and every piece between
// two crossings that comes nearer to the contour than radius less 1.5 units is removed
// (an offset crossed by nothing stays, cut back only toward a free end of the chain: the
// clearance guard the caller runs next decides on the rest), and so is a piece
// left branching off where its neighbour went (an offset's part beyond its neighbour's,
// between two crossings); the pieces left stay in the order of the offsets they belong
// to, those of one offset one after the other, joined at the crossings, which are whole
// units. An arc whose ends lie off its circle (a nearly collapsed offset arc), which the
// controller would refuse, becomes the line between its ends. Offsets nothing crosses,
// or that keep their distance, stay as they are. False, with nothing changed, where the
// store has no room for the pieces. An offset arc that passes a corner of the contour
// nearer than the tool radius goes round it; in offsets that stay as they are, only with
// newrounds: a contour pocket's pass is the contour its next pass is offset from, and a
// round of the tool radius in it would be offset again as a member of its own.
// With pastcrossings (an offset's chain by window or by segment, not a pocket's pass), a
// piece from a crossing to an offset's stored end that comes too near only toward the
// crossing keeps its clear part, where that lies on the side of the contour most of the
// chain's other pieces lie on.
bool TrimOffsetChain(ZentovaMainState& s, int32_t first, const std::vector<geom::Piece>& contour, double radius,
                     bool newrounds = true, bool pastcrossings = false);

}  // namespace toolpath
