// The offset joins as the segment offset uses them: the shared end of the previous and
// the current source may be restricted to one end of either, so that a chain never
// moves a segment end that is already joined.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

class TForm_Zentova;

namespace toolpath {

// The pairings of a join, in their fixed order: previous source's start or end with
// the current source's start or end.
enum JoinPairing : int { kStartStart = 0, kStartEnd = 1, kEndStart = 2, kEndEnd = 3, kNoPairing = -1 };

// The end of the previous (C) and of the current (P) source a pairing uses (0 start,
// 1 end).
inline int PrevEndOf(int pairing) { return pairing >= kEndStart ? 1 : 0; }
inline int CurrentEndOf(int pairing) { return pairing == kStartEnd || pairing == kEndEnd ? 1 : 0; }

// The pairing of the end that the previous source c and the current source p share:
// exact matches first, else the nearest within the end tolerance; where they share two
// corners, the two are taken in turn (loopjoinalternate). prevend / currentend restrict
// it to that end (-1: any). kNoPairing when they share none or are the same object.
int SharedEndPairing(TForm_Zentova& f, const ObjectRecord& c, const ObjectRecord& p, int prevend, int currentend);

// Joins the new segment objects[objnum] to the previous one in f's offset chain, with current the current
// source. Where the two cannot meet at a corner that turns away from the tool, an arc of
// the tool radius about the corner joins them: it takes the slot objects[objnum], objnum
// goes up by one and the new segment follows in the next slot. newisarc picks the arc
// join with the unrounded radius. prevend / currentend restrict the pairing to that end
// (-1: any). Returns the pairing used, or kNoPairing (then toolstep is 0). The line join
// and the arc join of the offset commands (offsetextendsegment3func and
// offsetextendsegment4func, in Toolpath.h) take the current source by its index.
int JoinOffsetSegments(TForm_Zentova& f, const ObjectRecord& current, bool newisarc, double radius, int prevend,
                       int currentend);

}  // namespace toolpath
