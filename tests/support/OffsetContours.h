// Closed contours for the offset tests: a rectangle with rounded corners, a contour whose
// inside offset joins one arc at a crossing outside the angles the join allows for, and
// one whose inside offsets pass each other at a corner.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/GeometryRecords.h"
#include "model/Conv.h"
#include "model/ObjectRecord.h"
#include "model/ThreePointArc.h"

namespace offsetcontours {

// The rectangle (x0, y0)-(x1, y1) with corners of radius q, counter-clockwise from the
// bottom side: side, corner, side, corner and so on.
inline std::vector<ObjectRecord> RoundedRectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t q) {
  using georec::Arc;
  using georec::Line;
  return {Line(x0 + q, y0, x1 - q, y0), Arc(x1 - q, y0 + q, q, -324000, 0),
          Line(x1, y0 + q, x1, y1 - q), Arc(x1 - q, y1 - q, q, 0, 324000),
          Line(x1 - q, y1, x0 + q, y1), Arc(x0 + q, y1 - q, q, 324000, 648000),
          Line(x0, y1 - q, x0, y0 + q), Arc(x0 + q, y0 + q, q, 648000, 972000)};
}

// An arc with the ends as stored, which may differ from its angles' points by a unit.
inline ObjectRecord ArcWithEnds(int32_t xc, int32_t yc, int32_t r, int32_t ti, int32_t tf, int32_t x1, int32_t y1,
                                int32_t x2, int32_t y2) {
  ObjectRecord o = georec::Arc(xc, yc, r, ti, tf);
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  return o;
}

// Five arcs and a line, corners shared exactly (the random contour 2495 of the sweep
// tests). Offset inside, the first arc's end joins the second arc at 260.2 degrees,
// a degree past the window the join widens the first arc's angles to.
inline std::vector<ObjectRecord> CrossingPastTheWindow() {
  const auto arc = ArcWithEnds;
  return {arc(151063, -272704, 6744, 435559, 869180, 147591, -266923, 147839, -278627),
          arc(154572, -289087, 12439, 441970, 911702, 147839, -278627, 150987, -300998),
          arc(161123, -293605, 12546, -518014, -14136, 150987, -300998, 173639, -294464),
          arc(152657, -274444, 29001, -157165, 5723, 173639, -294464, 181647, -273639),
          arc(162910, -272094, 18800, -16969, 325013, 181647, -273639, 162818, -253294),
          georec::Line(162818, -253294, 147591, -266923)};
}

// Six arcs and a line, corners shared exactly (the random contour 4652 of the sweep
// tests). At the corner (148476, 221767) the last arc runs into the first, both bulging
// out, so the corner points into the part. Offset inside by the tool radius of 900
// units, their circles (radii 4550 and 5602, centres 10230 apart) no longer cross: the
// offsets' ends stay 1538 units apart on the tool's circle about the corner.
inline std::vector<ObjectRecord> OffsetsPastEachOther() {
  const auto arc = ArcWithEnds;
  return {arc(148258, 228265, 6502, -317076, 116539, 148476, 221767, 153749, 231746),
          arc(159916, 249544, 18836, 589256, 903196, 141839, 254836, 153749, 231746),
          arc(138431, 243915, 11440, 261613, 731343, 141839, 254836, 127912, 239417),
          arc(90118, 258410, 42298, -194614, -96055, 114945, 224165, 127912, 239417),
          arc(126237, 229162, 12348, -562057, -248095, 114945, 224165, 130679, 217641),
          georec::Line(130679, 217641, 142989, 213692),
          arc(143728, 219092, 5450, -352055, 105842, 142989, 213692, 148476, 221767)};
}

inline int32_t Cm(double v) { return static_cast<int32_t>(std::lround(v * MachineUnitsPerCm)); }

// A contour typed in cm: lines from two points, arcs through three (start, middle, end).
struct TypedMember {
  bool arc;
  double p[6];
};

inline std::vector<ObjectRecord> Typed(const std::vector<TypedMember>& typed) {
  std::vector<ObjectRecord> out;
  for (const TypedMember& t : typed) {
    if (!t.arc) {
      out.push_back(georec::Line(Cm(t.p[0]), Cm(t.p[1]), Cm(t.p[2]), Cm(t.p[3])));
      continue;
    }
    const ThreePointArc a = ArcThroughThreePoints(Cm(t.p[0]), Cm(t.p[1]), Cm(t.p[2]), Cm(t.p[3]), Cm(t.p[4]), Cm(t.p[5]));
    ObjectRecord o = blankrecord;
    StoreThreePointArc(a, true, 2, o);
    out.push_back(o);
  }
  return out;
}

// The inside offset of this contour runs past a thin tip on the right.
inline std::vector<ObjectRecord> ThinTip() {
  return Typed({
    {false, {29.2565, 14.1351, 32.7059, 14.7474}},
    {true, {32.3949, 11.8652, 30.6079, 12.6989, 29.2565, 14.1351}},
    {true, {34.1543, 11.7513, 33.3055, 12.285, 32.3949, 11.8652}},
    {false, {34.1543, 11.7513, 31.6734, 10.1077}},
    {false, {31.6734, 10.1077, 38.7862, 8.4227}},
    {true, {38.8431, 8.5382, 38.8607, 8.4578, 38.7862, 8.4227}},
    {true, {36.0655, 10.7956, 37.1416, 9.2821, 38.8431, 8.5382}},
    {false, {35.1429, 11.9662, 36.0655, 10.7956}},
    {true, {35.0915, 12.0315, 35.0905, 11.9779, 35.1429, 11.9662}},
    {false, {33.7972, 13.6736, 35.0915, 12.0315}},
    {false, {32.8166, 14.7109, 33.7972, 13.6736}},
    {true, {32.7059, 14.7474, 32.7659, 14.7431, 32.8166, 14.7109}},
  });
}

// The inside offset by segment of this contour carried the first line's offset through
// the part to the far crossing with the big arc's offset circle.
inline std::vector<ObjectRecord> CarriedThroughThePart() {
  return Typed({
    {false, {16.3045, 19.6691, 20.3594, 20.449}},
    {true, {20.3594, 20.449, 20.4533, 20.5223, 20.449, 20.6413}},
    {false, {20.449, 20.6413, 18.4221, 24.2781}},
    {true, {18.4221, 24.2781, 18.4023, 24.2895, 18.383, 24.2776}},
    {true, {18.383, 24.2776, 16.7796, 22.3447, 16.1154, 19.9228}},
    {true, {16.1154, 19.9228, 16.1304, 19.7366, 16.3045, 19.6691}},
  });
}

// An arc counter-clockwise from (x1, y1) to (x2, y2) about (xc, yc), its stored ends as
// given (they may lie a unit off its circle).
inline ObjectRecord ArcFromTo(int32_t xc, int32_t yc, int32_t r, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double degrees = 180 / 3.14159265358979323846;
  const double a = std::atan2(double(y1) - yc, double(x1) - xc) * degrees;
  double b = std::atan2(double(y2) - yc, double(x2) - xc) * degrees;
  while (b <= a) b += 360;
  return ArcWithEnds(xc, yc, r, int32_t(std::lround(a * 3600)), int32_t(std::lround(b * 3600)), x1, y1, x2, y2);
}

// Four arcs meeting at corners of 13 to 18.5 degrees, in machine units. Offset outside,
// the joins of two arcs' offsets at the sharp corners once cut both down to slivers: the
// second arc was cut as its chord.
inline std::vector<ObjectRecord> FourArcsAtSharpCorners() {
  return {ArcFromTo(306926, 448846, 225581, 170568, 269142, 275233, 225502),
          ArcFromTo(86268, 211389, 102185, 148818, 130584, 170568, 269142),
          ArcFromTo(291132, 16051, 182678, 269245, 197413, 148818, 130584),
          ArcFromTo(247626, 216704, 28975, 269245, 197413, 275233, 225502)};
}

// Two lines and two arcs: each arc meets a line at one end and the other arc, at a sharp
// corner, at the other. Offset outside, both arcs were once left uncut.
inline std::vector<ObjectRecord> TwoLinesTwoArcs() {
  return {georec::Line(174848, 272589, 136546, 269481), georec::Line(136546, 269481, 210585, 135920),
          ArcFromTo(301692, 98351, 98549, 319460, 195285, 210585, 135920),
          ArcFromTo(306584, 345112, 150379, 174848, 272589, 319460, 195285)};
}

}  // namespace offsetcontours
