// The frame shared by the steps of the click machine: the click being processed, the
// conventions every step follows (grid snap, click to view and machine units, the anchor
// pixel, the attributes of new objects, the TIP line, the markers and the immediate
// feedback), and the step of every case.
#pragma once

#include <cstdint>
#include <vector>

#include "clickengine/ClickCases.h"
#include "core/Zentova1.h"
#include "model/ObjectRecord.h"
#include "platform/Types.h"

// One left click in the drawing area of the main window f.
struct ClickEvent {
  explicit ClickEvent(TForm_Zentova& window) : f(window) {}
  TForm_Zentova& f;
  int X = 0;  // client pixels; the grid snap of a step may move them to the grid point
  int Y = 0;
  int rawX = 0;  // the click as the handler received it
  int rawY = 0;
  ClickCases cases;
  ClickContext context;
  bool ended = false;  // a step ended the click early, its own closing work done
};

namespace clk {

// Click to view units (unzoomed pixels, doubles).
void ClickToView(TForm_Zentova& f, int X, int Y, double& vx, double& vy);
// Grid snap: with snapgrid and snapon set, X and Y become the grid point and the view
// point comes from the unrounded grid point; otherwise the view point of the click.
void GridSnapView(ClickEvent& e, double& vx, double& vy);
// View units to machine units, each rounded half away from zero.
void ViewToMachine(double vx, double vy, int32_t& x, int32_t& y);
// The grid-snapped click in machine units.
void SnappedClickMachine(ClickEvent& e, int32_t& x, int32_t& y);
// The unrounded click in machine units (no grid snap).
void ClickMachineExact(TForm_Zentova& f, int X, int Y, double& kx, double& ky);
// Client pixel of a machine point in the current view.
void MachineToClient(TForm_Zentova& f, int32_t x, int32_t y, int32_t& px, int32_t& py);
// The anchor of the rubber band on a machine point, or on the click as it is.
void AnchorOnMachine(TForm_Zentova& f, int32_t x, int32_t y, bool takescroll = true);
void AnchorOnClick(TForm_Zentova& f, int X, int Y);
// The anchor's pixel on the screen as the view was scrolled since it was placed.
int32_t AnchorScreenX(TForm_Zentova& f);
int32_t AnchorScreenY(TForm_Zentova& f);

// A record with the attributes of a new object: tool, depth (keep-out when keepout is
// set), tap 0; the given type.
ObjectRecord NewObject(TForm_Zentova& f, int32_t type);
void NewObjectAttributes(TForm_Zentova& f, ObjectRecord& r);
// True when n more objects fit (the work slot included); else the refusal is shown.
bool Room(int32_t n);
// Writes the record at objects[objnum] and counts it in.
void Append(TForm_Zentova& f, const ObjectRecord& r);

// The TIP line.
void Tip(TForm_Zentova& f, int entry);
void TipText(TForm_Zentova& f, const String& text);

// Pens of the immediate feedback.
void PenRed(TForm_Zentova& f);
void PenErase(TForm_Zentova& f);
// The two green markers (k 0 or 1) at a view point; erasing one sets its x to -1.
void SetMarker(TForm_Zentova& f, int k, double vx, double vy);
void EraseMarker(TForm_Zentova& f, int k);
// Erases the line rubber band (from the anchor to its moving end).
void EraseRubberBand(TForm_Zentova& f);
// Erases the window rubber band: the rectangle from the first corner (moved by the scroll
// since it was placed) to the band's moving end.
void EraseWindowBand(TForm_Zentova& f);
// The window of the first corner and the band's end in machine units, each corner
// rounded, sorted into xmin <= xmax and ymin <= ymax.
void WindowInMachineUnits(TForm_Zentova& f, int32_t& xmin, int32_t& ymin, int32_t& xmax, int32_t& ymax);
// Draws a record with the primitive of its type in the pen as it is set.
void DrawRecord(TForm_Zentova& f, const ObjectRecord& r);
// Draws a record in red with the primitive of its type.
void DrawRed(TForm_Zentova& f, const ObjectRecord& r);

// Removes objects[i] from the drawing with its rout element, or its link entries when it
// has none (the later entries move down).
void RemoveObject(TForm_Zentova& f, int32_t i);

// Places a rotated parabola's own-frame point in the drawing (doubles, unrounded).
void PlaceFramePoint(const ObjectRecord& o, double x, double y, double& wx, double& wy);

// The candidates of a snap and the choice among them.
struct SnapChoice {
  bool chosen = false;
  double best = 1000000.0;
  int32_t x = 0;
  int32_t y = 0;
  // Candidate 1 is taken when its kind is on, whatever its distance; every later one
  // when its kind is on and it is strictly nearer than the choice so far.
  void First(bool on, int32_t px, int32_t py, double dist);
  void Next(bool on, int32_t px, int32_t py, double dist);
};
// The choice rule: the first candidate (first set) is taken when its kind is on, whatever
// its distance; a later one when its kind is on and its distance is strictly below the
// best so far, so that equal distances keep the earlier candidate.
void SnapCandidateRule(SnapChoice& s, bool first, bool on, int32_t px, int32_t py, double dist);
// The snap point of nearobj as a first point (no tangents): lines, arcs and circles,
// parabolas and the point object; kx, ky the unrounded click in machine units.
SnapChoice FirstPointCandidates(TForm_Zentova& f, double kx, double ky);
// The same for a second line point: the tangent candidates from the chain's start point.
SnapChoice SecondPointCandidates(TForm_Zentova& f, double kx, double ky);
// The snapped click point of the wizard tools (grid, nearest object's candidate, else
// the plain click), machine units.
void WizardClickPoint(const ClickEvent& e, int32_t& sx, int32_t& sy);

// A point in machine units.
struct MachinePoint {
  int32_t x = 0, y = 0;
  bool operator==(const MachinePoint& o) const { return x == o.x && y == o.y; }
};
// The end points of an object as drawn (a rotated parabola's placed in the drawing).
void PlacedEnds(const ObjectRecord& o, MachinePoint& p1, MachinePoint& p2);
// The chord points of an arc (15-degree steps from its start angle, the last at its end)
// or a parabola (parabolaexportdeltax steps in its own frame), first point included.
std::vector<MachinePoint> ChordPoints(const ObjectRecord& o);
// The number of chords of an object (0 for a line).
int64_t ChordCount(const ObjectRecord& o);

// Writes the click-end state dump when the dumps are on (steps that end the click early).
void EndDump();

}  // namespace clk

// ---- Pieces shared by the drawing steps (FreeDrawing.cpp).
// The chain's segment to (x, y): appended with an undo level, or in the focus-point
// state recorded in clickx, clicky.
void CompleteChainSegment(TForm_Zentova& f, int32_t x, int32_t y);
// The full circle of radius r about the first point, with an undo level.
void AppendFullCircle(TForm_Zentova& f, int32_t r);
// The arc through the three stored points; an undo level when it was made.
void BuildArc(TForm_Zentova& f);
// The parabola through three points in machine units; an undo level when it was made.
void BuildParabola(TForm_Zentova& f, double p1x, double p1y, double p2x, double p2y, double p3x, double p3y);
// A point object with the current tap number; with undo an undo level.
void AppendPointObject(TForm_Zentova& f, int32_t x, int32_t y, bool undo);

// ---- The steps, one per case (free and snapped drawing, zoom window, drafting tools).
void FirstLinePointStep(ClickEvent& e);
void SecondLinePointStep(ClickEvent& e);
void FirstSegmentPointArcStep(ClickEvent& e);
void SecondSegmentPointArcStep(ClickEvent& e);
void ThirdSegmentPointArcStep(ClickEvent& e);
void FirstSegmentPointCircleStep(ClickEvent& e);
void SecondSegmentPointCircleStep(ClickEvent& e);
void FirstSegmentSplineStep(ClickEvent& e);
void SecondSegmentSplineStep(ClickEvent& e);
void ThirdSegmentSplineStep(ClickEvent& e);
void PointStep(ClickEvent& e);
void SnapFirstLinePointStep(ClickEvent& e, int casenumber);
void SnapSecondLinePointStep(ClickEvent& e, int casenumber);
void SnapCircleArcStep(ClickEvent& e, int casenumber);
void SnapSplineStep(ClickEvent& e, int casenumber);
void SnapPointStep(ClickEvent& e, int casenumber);
void ZoomOriginStep(ClickEvent& e);
void ZoomWindowStep(ClickEvent& e);
void OffsetAutoSegmentStep(ClickEvent& e);
void FilletStep(ClickEvent& e);
void EllipseStep(ClickEvent& e);
void RectangleStep(ClickEvent& e);
void AreaStep(ClickEvent& e);

// ---- Steps of the editing, routing, offset and wizard commands, filled in by their own
// files of this folder.
void EraseSegmentStep(ClickEvent& e);
void CopySegmentStep(ClickEvent& e);
void SetBasePointStep(ClickEvent& e);
void PasteSegmentStep(ClickEvent& e);
void BreakSegmentStep(ClickEvent& e);
void BreakSupportStep(ClickEvent& e);
void MirrorSegmentStep(ClickEvent& e);
void MirrorSupportStep(ClickEvent& e);
void WindowOriginStep(ClickEvent& e);
void EraseWindowStep(ClickEvent& e);
void CopyWindowStep(ClickEvent& e);
void MirrorWindowStep(ClickEvent& e);
void PasteWindowStep(ClickEvent& e);
void PasteMergeStep(ClickEvent& e);
void RoutSemiAutoWindowStep(ClickEvent& e);
void ScaleSegmentStep(ClickEvent& e);
void ScaleWindowStep(ClickEvent& e);
void RoutProfilStep(ClickEvent& e);
void RoutProfilSemiAutoStep(ClickEvent& e);
void BreakSegModifyWinchkStep(ClickEvent& e);
void ModifyObjectStep(ClickEvent& e);
void EraseRoutObjectStep(ClickEvent& e);
void ModifyWindowStep(ClickEvent& e);
void EraseRoutWindowStep(ClickEvent& e);
void ProtrudeFocusPointStep(ClickEvent& e);
void ProtrudeSegmentStep(ClickEvent& e);
void ProtrudeWindowStep(ClickEvent& e);
void OffsetAutoFocusPointStep(ClickEvent& e);
void OffsetAutoWindowStep(ClickEvent& e);
void OffsetObjectStep(ClickEvent& e);
void CircularPocketStep(ClickEvent& e);
void ContourPocketStep(ClickEvent& e);
void RevolutionStep(ClickEvent& e);
void LeaderMeasurementStep(ClickEvent& e);
void LeaderReferenceStep(ClickEvent& e);
void TabStep(ClickEvent& e);
void CycleStep(ClickEvent& e);
void BitmapPlacementStep(ClickEvent& e);
