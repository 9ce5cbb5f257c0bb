// DrawObjectClass: the drawing primitives of every object kind on the screen and on the
// printer, the three-point constructions, the routing arrows and the undo push. The
// model defines the undo, the constructions and the breaks; the rendering defines the
// primitives.
#pragma once

#include "model/ObjectRecord.h"

class DrawObjectClass {
 public:
  // Leaves the current drawing step: clears oriset and winoriset. The armed command
  // stays armed.
  void NotInDrawingMode();

  // Screen primitives: draw one object record with the canvas pen the caller has set.
  void Line(ObjectRecord rec);
  void Circle(ObjectRecord rec);
  void Spline(ObjectRecord rec);
  void Point(ObjectRecord rec);
  // The same on the printer's canvas: one pass with the current view, no clipping.
  void LineToPrinter(ObjectRecord rec);
  void CircleToPrinter(ObjectRecord rec);
  void SplineToPrinter(ObjectRecord rec);
  void PointToPrinter(ObjectRecord rec);

  // Pen set-up of objects[i] by its state (keep-out, picked, routed and at which depth)
  // followed by the primitive of the function's kind; the pen width is 1 afterwards.
  void Pointfunc(int32_t i);
  void Linefunc(int32_t i);
  void Circlefunc(int32_t i);
  void Splinefunc(int32_t i);
  void PointToPrinterfunc(int32_t i);
  void LineToPrinterfunc(int32_t i);
  void CircleToPrinterfunc(int32_t i);
  void SplineToPrinterfunc(int32_t i);

  // Every object in drawing order (unrouted, routed shallow to deep, through-cuts, the
  // selection last), on the screen in the passes erasepass and drawpass select.
  void AllObjects();
  void AllObjectsToPrinter();
  // Sorts the cutting depths of the drawing into the five depth levels.
  void ComputeDepthLevels();

  // A five-pixel plus at a point in view units, in the canvas pen's colour.
  void Marking(double x, double y);
  // The grid marks at the given step in view units; draw 0 paints them in the background.
  void Grid(int32_t step, uint8_t draw);

  // Direction arrows of the routed objects and the dashed rapid links; with draw false
  // everything is drawn in the caller's pen colour.
  void DrawRoutingArrow(bool draw);
  void Arrow(ObjectRecord rec, double angle, double x, double y);
  void Dash(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void DrawRoutingArrowToPrinter();
  void ArrowToPrinter(ObjectRecord rec, double angle, double x, double y);
  void DashToPrinter(int32_t x1, int32_t y1, int32_t x2, int32_t y2);


  // ---- Undo ring: pushes a snapshot of the drawing, the routs, their counts and the
  // rout links and last-result marks into the next of the ten levels.
  void Undo();
  // Makes every level of the ring the drawing as it stands (after an import or an open,
  // so that Undo never reaches back before it). The levels share one copy of the records.
  void FillUndoRing();

  // ---- Three-point constructions. The builders write objects[objnum] (routs[tracecnt]
  // for the rout parabola) and count it in only on success; on failure the slot is
  // left free, the failure flag of model/ConstructionFlags.h is set and a message box
  // explains it. With pointsinmachineunits the points are machine units, otherwise the
  // selected unit (already on the internal axes).
  void SpineUsing3Points(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                         bool pointsinmachineunits, bool horizontal);
  void RoutSpineUsing3Points(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                             bool pointsinmachineunits = true, bool horizontal = false);
  void ArcUsing3Points(double ax, double ay, double bx, double by, double cx, double cy,
                       bool pointsinmachineunits);

  // ---- Breaks of objects[breakobj] at a point into two objects appended at the end.
  // They return false and change nothing when a piece would be too short or flat, or
  // when the stores have no room for the pieces.
  bool ArcsFromIntersection(int32_t px, int32_t py, bool deletesource);
  bool SplinesFromIntersection(int32_t px, int32_t py, bool deletesource);
  // The point is in the rotated parabola's own frame; the broken object is always deleted.
  bool RotatedSplinesFromIntersection(int32_t px, int32_t py);
};

extern DrawObjectClass* DrawObject;
