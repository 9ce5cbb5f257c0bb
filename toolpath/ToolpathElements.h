// The common rules of every toolpath producer: how a new drawing object is filled, how
// a rout element copies (and when needed reverses) its object, how the two are linked,
// and the capacity guard through which every append goes.
#pragma once

#include <cstdint>

#include "model/Angles.h"
#include "model/ObjectRecord.h"
#include "model/Tool.h"
#include "platform/Graphics.h"

struct ZentovaMainState;
class TForm_Zentova;

namespace toolpath {

// The end-point tolerance of the offset joins and of the chain walks: a quarter of the
// tool diameter, at most 0.1 cm, rounded, at most parabolaexportdeltax.
int32_t EndTolerance(const ZentovaMainState& s);

// A direction in degrees in (-180, 180]: exactly 90 / -90 for a vertical and 0 / 180
// for a horizontal difference, else the arctangent placed in its quadrant.
double DirectionDegrees(double dx, double dy);
// Degrees to radians as the whole toolpath code turns them.
inline double Radians(double degrees) { return degrees * ProgramPi / 180.0; }

// The first (e 0) or second (e 1) end of a record, as stored.
inline int32_t EndX(const ObjectRecord& o, int e) { return e ? o.x2 : o.x1; }
inline int32_t EndY(const ObjectRecord& o, int e) { return e ? o.y2 : o.y1; }
inline void SetEnd(ObjectRecord& o, int e, int32_t x, int32_t y) {
  (e ? o.x2 : o.x1) = x;
  (e ? o.y2 : o.y1) = y;
}

// A point of a record's own frame placed in the drawing: for a rotated parabola turned
// by r / 3600 degrees and moved by (ti, tf), for every other kind as it is; rounded.
void PlacedPoint(const ObjectRecord& o, double x, double y, int32_t& px, int32_t& py);

// A new object's fields besides its geometry: the tool diameter in use, the cutting
// depth (keep-out depth while keep-out mode is on, unless alwayscut), tap 0.
ObjectRecord NewObjectRecord(const ZentovaMainState& s, int32_t type, bool alwayscut = false);

// The element of object o as cut from its second end: a line's and a parabola's ends
// exchanged, an arc's ends and angles exchanged; a point is never reversed and its
// element's second point is its first.
ObjectRecord ElementOf(const ObjectRecord& o, bool reversed);

// Draws a record with the primitive of its type and the canvas pen as it is.
void DrawRecord(const ObjectRecord& o);
// The canvas pen in the colour scheme's colour for `colour` (background flag as given).
void SetPenColour(TForm_Zentova& f, TColor colour, bool background);

// Room for `objectsNeeded` more objects and `routsNeeded` more elements; otherwise the
// capacity message is shown once and false returned.
bool RoomFor(int32_t objectsNeeded, int32_t routsNeeded = 0);

// Appends a drawing object at objects[objnum] (drawn unless draw is false); false, and
// nothing written, when the store is full.
bool AppendGeometry(ZentovaMainState& s, const ObjectRecord& rec, bool draw);
// Appends a drawing object with its element (a cut); false, and nothing written, when
// either store is full.
bool AppendCut(ZentovaMainState& s, const ObjectRecord& rec);
// Writes the element of existing object i at routs[tracecnt] and links it; the caller
// counts it. Draws the object. False when the rout store is full.
bool WriteElement(ZentovaMainState& s, int32_t i, bool reversed);

// Removes the objects i < objnum with remove[i] set, as one removal after the other
// would: their rout elements go with them (later elements and links renumbered), the
// side arrays move down with the objects and the kept chain indices follow.
void RemoveObjects(ZentovaMainState& s, const uint8_t* remove);

}  // namespace toolpath
