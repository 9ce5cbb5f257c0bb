// The editing rules shared by the click steps, the drag previews and the repeat of the
// last transform: the copy rule, the translation, rotation and protrusion of one record
// (each written once, for the append and for the change in place alike), the mirror of
// a record about a line, the selection window, and the removal of many objects at once.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

class TForm_Zentova;
struct ZentovaMainState;

namespace edit {

// A depth at or below -1.0 (keep-out, or a rapid move) becomes the depth of cut unless
// new objects are keep-out objects.
void DepthRule(TForm_Zentova& f, ObjectRecord& r);

// Appends a record at objects[objnum], unrouted and unmarked.
void AppendRecord(TForm_Zentova& f, const ObjectRecord& r);
// The copy rule: appends a copy of objects[i] (types 2 to 6) with the depth rule; false
// when i is no copyable object.
bool CopyObject(TForm_Zentova& f, int32_t i);

// The parabola (type 2) through three machine-unit points, built in the free slot with
// the tool and depth of `like` and tap 0; the slot is freed again. False when the points
// give none (the builder's flag is cleared again).
bool ParabolaThrough(TForm_Zentova& f, const ObjectRecord& like, const double p[6], ObjectRecord& out);
// The arc through three machine-unit points, likewise.
bool ArcThrough(TForm_Zentova& f, const ObjectRecord& like, const double p[6], ObjectRecord& out);

// True when a transform of r needs the builders' free slot.
bool NeedsSlot(const ObjectRecord& r, bool rotation);

// Translation by (dx, dy). With newobject the record is a new object (the lines' and
// arcs' tap becomes 0); otherwise the record moves in place and keeps its fields.
bool Translated(TForm_Zentova& f, const ObjectRecord& src, int32_t dx, int32_t dy, bool newobject, ObjectRecord& out);
// Rotation by `degrees` about (cx, cy): a parabola becomes a rotated parabola, a rotated
// parabola's frame turns and its angle grows.
bool Rotated(TForm_Zentova& f, const ObjectRecord& src, int32_t cx, int32_t cy, double degrees, ObjectRecord& out);
// Scaling by k about (bx, by): S(v) = round(k v) + b - round(k b) for coordinates, the
// curves rebuilt through their scaled points.
bool Protruded(TForm_Zentova& f, const ObjectRecord& src, int32_t bx, int32_t by, double k, ObjectRecord& out);
// The mirror image of src about the infinite line through the line record `axis`.
bool Mirrored(TForm_Zentova& f, const ObjectRecord& src, const ObjectRecord& axis, ObjectRecord& out);

// The rotation angle in 1/3600 degree of an angle in degrees, brought once into
// -648000 .. 648000 and rounded.
int32_t AngleUnits(double degrees);
// The direction of (dx, dy) in degrees, -180 .. 180, y growing downwards.
double VectorAngle(double dx, double dy);

// The selection window from its first corner to the rubber band's end, machine units.
struct Window {
  int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
// Erases the rubber-band rectangle and converts its corners.
Window WindowCorners(TForm_Zentova& f);
// The window test: end points only (a point by its position; a rotated parabola by its
// placed ends).
bool InWindow(const ObjectRecord& r, const Window& w);

// Removes every object below objnum whose mark is set, with its rout element or link
// entries, in one pass: the same drawing, routs and side arrays as removing them one by
// one from the lowest index up.
void RemoveMarked(TForm_Zentova& f, const uint8_t* mark);

// The rout element of object i goes (later elements and links move down); the object
// stays, unrouted.
void UnlinkRout(ZentovaMainState& s, int32_t i);

// Clears lastresult and the copy of it kept in every undo level.
void ClearLastResults();

// Draws a record in the background colour (the pen stays so).
void DrawErased(TForm_Zentova& f, const ObjectRecord& r);
// Draws every object below objnum whose mark is set in the background colour.
void EraseMarkedObjects(TForm_Zentova& f, const uint8_t* mark);
// True when one of the marked objects needs the builders' free slot to be transformed.
bool MarkedNeedSlot(TForm_Zentova& f, const uint8_t* mark, bool rotation);
// The full repaint that ends a step, with fullrefresh set.
void Refresh(TForm_Zentova& f);

}  // namespace edit
