// The entry points of toolpath: routing, offsets, pockets, tabs and the wizards' cycles.
// Free functions in the folder's namespace; those that read or change the main window
// take it first. app/ binds the menu items and the control events straight to them.
#pragma once

#include "core/Zentova1.h"
#include "toolpath/LeftOut.h"

namespace toolpath {

// toolpath/LatheCycles.cpp
// The lathe cycles at the snapped contact point (sx, sy), in machine units: the
// keep-out refusal, the direction question and the objects as drawing and rout, with
// one undo level. False when nothing was appended.
bool drillingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);
bool tappingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);
bool threadingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);

// toolpath/MachineMenu.cpp
// toolwidthpixels from drilldiameter: odd, at least 1.
void toolpenwidthfunc(TForm_Zentova& f);
// The tool in use, set alike from the Machine menu, its entry window, the configuration
// panel and the settings file: the diameter (cm); the menu's marks, `item` being one of
// the two standard tools or Custom, whose caption then shows `customsize`; the pen width;
// unless clampdepth is off, a custom depth of cut beyond the most the material allows
// with this tool brought down to it, with a word; and the word on objects made for
// another tool (ToolChange.h).
void settoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter, const String& customsize = String(),
                 bool clampdepth = true);
// The caption of the custom depth item from depthofcut, in the current unit.
void depthofcutcaptionfunc(TForm_Zentova& f);
// After a new depth of cut: the finishing values follow it, and the one-time notice.
void finishafterdepthfunc(TForm_Zentova& f);
// The deepest object's depth in cm (0.0 for none; keep-out depths never count).
double maxfinishdepthfunc(TForm_Zentova& f);
void presettoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter);
void BiteDremel181Click(TForm_Zentova& f, TObject* Sender);
void DrillDiameter04763cm1Click(TForm_Zentova& f, TObject* Sender);
void DepthofCut500cm1Click(TForm_Zentova& f, TObject* Sender);
void tapselectfunc(TForm_Zentova& f, int32_t tap);
void none1Click(TForm_Zentova& f, TObject* Sender);
void SmoothEdges1Click(TForm_Zentova& f, TObject* Sender);
void MachineMenuClicked(TObject* Sender);

// toolpath/OffsetJoins.cpp
// The line join and the arc join of a new offset segment objects[objnum] to the previous
// one (JoinOffsetSegments in OffsetJoins.h); obj is the current source's index, negative
// for firstsourcerecord. Return the pairing used, or kNoPairing.
int offsetextendsegment3func(TForm_Zentova& f, int32_t obj, int prevend = -1, int currentend = -1);
int offsetextendsegment4func(TForm_Zentova& f, int32_t obj, double radius, int prevend = -1, int currentend = -1);

// toolpath/PocketLayout.cpp
void pocketwizardkindfunc(bool lathe);
void pocketlathedepthsfunc(TForm_Zentova& f);
void Pocket1Click(TForm_Zentova& f, TObject* Sender);

// toolpath/RevolutionFinishing.cpp
// How far along x a face of a contour of revolution may turn toward the axis and still be
// taken as upright: the rounding of the stored records. Each end of a line is rounded to
// a whole unit, so that a face typed to lean back by two units may be stored leaning by
// three; an arc's centre rounded by a unit carries its end a unit or so past the upright
// tangent it was typed to end on.
constexpr double RevolutionUprightSlack = 3.0;
// Moves contour member i by dy towards larger y: a line or arc by its y values, a
// parabola rebuilt through its three moved points (left where it was when no parabola
// goes through them), a rotated parabola by tf. The pending record is left as it was.
void surfrevmovememberfunc(TForm_Zentova& f, int32_t i, int32_t dy);
// All finishing passes: the contour members (revcontour, below firstcopy) come back by
// finishallowance in steps and each pass traces them. False when a pass did not fit
// (the passes before it stay; the members may be left part way back).
bool surfrevmainfinishfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury);
// The roughing's last pass of the contour of revolution: the members traced where they
// stand (sign 1 from the largest x, -1 the twin from the smallest), drawn with the width:
// at the finishing allowance, so that the finishing passes take the allowance as typed,
// or on the drawn contour when there is no finishing; false when it did not fit.
bool surfrevallowancepassfunc(TForm_Zentova& f, int sign, int32_t firstcopy, int32_t outclearance, double width,
                              int32_t& curx, int32_t& cury);
bool surfrevmainfinishdirinvfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury);

// toolpath/RevolutionPass.cpp
// The contour of revolution's wizard values: the roughing and finishing steps and the
// clearance in cm, the number of finishing passes.
void revolutionparamsfunc(double& roughstep, double& finishstep, double& clearance, double& finishpasses);
// The finest roughing step (cm) of the contour of revolution, the finest depth per pass
// the milling depth window takes: a finer one rounds to no step at all, and the pass along
// the contour that ends the roughing would take the whole depth at once.
constexpr double MinRevolutionRoughingStep = 0.001;

// toolpath/RevolutionRoughing.cpp
// One roughing pass of the contour of revolution from (curx, cury) towards passendx
// (smaller x; the dirinv twin towards larger x), its segments appended as objects and
// rout elements; the tool position where it ended comes back in (curx, cury). False,
// with the capacity message and nothing appended, when the pass does not fit.
bool surfrevnextintobjfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury);
bool surfrevnextintobjdirinvfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury);

// toolpath/Routing.cpp
// Automatic routing of the whole drawing from the point (px, py), machine units: every
// rout element rebuilt, keep-out objects left out, routprof cleared.
void automaticroutingfunc(TForm_Zentova& f, double px, double py);
// Writes the element of object i (reversed: cut from its second end) at
// routs[tracecnt], links it and draws the object with the tool's width; tracecnt is
// not counted. False when the rout store is full.
bool routelementfunc(TForm_Zentova& f, int32_t i, bool reversed);
// The pocket wizard's ring and pocket widths (cm; not above 0: none) and the zig-zag
// pattern checked (1 to 8, 0 none).
double circularpocketwidthfunc();
double contourpocketwidthfunc();
int32_t zigzagpatternfunc();

// toolpath/SegmentOffset.cpp
// What the clearance guard left out of the user's offset by segment, by reason (nothing
// for the steps of other commands, which guard their own paths).
LeftOut offsetautosegmentfunc(TForm_Zentova& f, double px, double py, int32_t source, uint8_t keepsource,
                              uint8_t breakonsidechange);

// toolpath/ToolpathElements.cpp
// Takes the rout element of object i out of the toolpath (later elements and links
// renumbered); nothing for an object without one.
void UnlinkRout(ZentovaMainState& s, int32_t i);
// The boundary an automatic offset or a pocket keeps beside its toolpath, in the kinds
// that route: keep-out from now on, so that no routing cuts the drawn line, without the
// rout element it had. Elsewhere (lathe, design) the object stays as it is.
void KeepBoundary(ZentovaMainState& s, int32_t i);

// toolpath/Tab.cpp
// A tab at the snapped point (sx, sy) on the picked object: 1 made, 0 nothing to do
// (the TIP is set), -1 refused with a message (the click ends at once).
int32_t tabfunc(TForm_Zentova& f, int32_t sx, int32_t sy, int32_t picked);

// toolpath/WindowOffset.cpp
// What the clearance guard left out of the chains, by reason.
LeftOut offsetautowindowfunc(TForm_Zentova& f, int32_t x, int32_t y, int32_t count, bool given);

// toolpath/WindowRouting.cpp
void routsemiautoinwindowfunc(TForm_Zentova& f, int32_t x, int32_t y);

// toolpath/ZigZagPocket.cpp
// The zig-zag pocket of the window (machine units) for the tool radius r, in pattern 1
// to 8 (zigzagpatternfunc), added to f's drawing; another pattern makes nothing.
void zigzagpocketfunc(TForm_Zentova& f, int32_t pattern, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t r);

}  // namespace toolpath
