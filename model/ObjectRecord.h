// The record shared by drawing objects and rout elements, and the fixed capacity of
// every store.
#pragma once

#include <cstdint>

constexpr int MaxObjects = 100000;

// Depth of a keep-out object, which routing never cuts.
constexpr double KeepOutDepth = -1000000.0;

// Object types.
enum ObjectType : int32_t {
  otFree = 0,              // free slot
  otTransient = 1,         // parabola under construction
  otParabola = 2,          // y = a x^2 + b x + c through P1, P2 (middle), P3
  otLine = 3,              // (x1, y1) to (x2, y2)
  otArc = 4,               // arc or circle: centre, radius, angles ti < tf
  otRotatedParabola = 5,   // a parabola in its own frame, placed by r, ti, tf
  otPoint = 6,             // (x1, y1), with a thread tap number
};

// Coordinates in machine units (1/14400 inch), angles in 1/3600 degree.
struct ObjectRecord {
  int32_t x1;
  int32_t y1;
  int32_t x2;
  int32_t y2;
  int32_t xc;
  int32_t yc;
  int32_t r;   // radius; rotated parabola: rotation angle
  int32_t ti;  // start angle; rotated parabola: x of the frame origin
  int32_t tf;  // end angle; rotated parabola: y of the frame origin
  int32_t type;
  double a;
  double b;
  double c;
  double tooldiameter;  // cm
  double depth;         // cm
  int32_t tap;          // thread tap 0 to 18 of a point; lathe cycles: see TapFieldHolds
  int32_t reserved;     // keeps the record free of padding; always 0
};

static_assert(sizeof(ObjectRecord) == 88, "records are copied as whole blocks");

// Field-by-field equality of two records.
inline bool SameRecord(const ObjectRecord& p, const ObjectRecord& q) {
  return p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.xc == q.xc && p.yc == q.yc &&
         p.r == q.r && p.ti == q.ti && p.tf == q.tf && p.type == q.type && p.a == q.a && p.b == q.b &&
         p.c == q.c && p.tooldiameter == q.tooldiameter && p.depth == q.depth && p.tap == q.tap;
}

// The free-slot template: all zero but the tool diameter 0.3175 and the depth 0.4.
constexpr ObjectRecord blankrecord = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.3175, 0.4, 0, 0};
