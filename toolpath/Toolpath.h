// The entry points of toolpath: routing, offsets, pockets, tabs and the wizards' cycles.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace toolpath {

// toolpath/LatheCycles.cpp
bool drillingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);
bool tappingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);
bool threadingcyclefunc(TForm_Zentova& f, int32_t sx, int32_t sy);

// toolpath/MachineMenu.cpp
double materialmaxdepthfunc(TForm_Zentova& f, double othermax);
double& materialsinglecutslot(TForm_Zentova& f);
void toolpenwidthfunc(TForm_Zentova& f);
void depthofcutcaptionfunc(TForm_Zentova& f);
void finishafterdepthfunc(TForm_Zentova& f);
double maxfinishdepthfunc(TForm_Zentova& f);
void presettoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter);
void BiteDremel181Click(TForm_Zentova& f, TObject* Sender);
void DrillDiameter04763cm1Click(TForm_Zentova& f, TObject* Sender);
void DepthofCut500cm1Click(TForm_Zentova& f, TObject* Sender);
void tapselectfunc(TForm_Zentova& f, int32_t tap);
void none1Click(TForm_Zentova& f, TObject* Sender);
void SmoothEdges1Click(TForm_Zentova& f, TObject* Sender);
void MachineMenuClicked(TForm_Zentova& f, TObject* Sender);

// toolpath/OffsetJoins.cpp
// The line join and the arc join of a new offset segment objects[objnum] to the previous
// one (JoinOffsetSegments in OffsetJoins.h); obj is the current source's index, negative
// for firstsourcerecord. Return the pairing used, or kNoPairing.
int offsetextendsegment3func(TForm_Zentova& f, int32_t obj, int prevend = -1, int currentend = -1);
int offsetextendsegment4func(TForm_Zentova& f, int32_t obj, double radius, int prevend = -1, int currentend = -1);

// toolpath/PocketLayout.cpp
void pocketwizardkindfunc(TForm_Zentova& f, bool lathe);
void pocketlathedepthsfunc(TForm_Zentova& f);
void Pocket1Click(TForm_Zentova& f, TObject* Sender);

// toolpath/RevolutionFinishing.cpp
void surfrevmovememberfunc(TForm_Zentova& f, int32_t i, int32_t dy);
bool surfrevmainfinishfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury);
bool surfrevmainfinishdirinvfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury);

// toolpath/RevolutionPass.cpp
void revolutionparamsfunc(TForm_Zentova& f, double& roughstep, double& finishstep, double& clearance, double& finishpasses);

// toolpath/RevolutionRoughing.cpp
bool surfrevnextintobjfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury);
bool surfrevnextintobjdirinvfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury);

// toolpath/Routing.cpp
void automaticroutingfunc(TForm_Zentova& f, double px, double py);
bool routelementfunc(TForm_Zentova& f, int32_t i, bool reversed);
double circularpocketwidthfunc(TForm_Zentova& f);
double contourpocketwidthfunc(TForm_Zentova& f);
int32_t zigzagpatternfunc(TForm_Zentova& f);

// toolpath/SegmentOffset.cpp
void offsetautosegmentfunc(TForm_Zentova& f, double px, double py, int32_t source, uint8_t keepsource, uint8_t breakonsidechange);

// toolpath/ToolpathElements.cpp
// Takes the rout element of object i out of the toolpath (later elements and links
// renumbered); nothing for an object without one.
void UnlinkRout(int32_t i);
// The boundary an automatic offset or a pocket keeps beside its toolpath, in the kinds
// that route: keep-out from now on, so that no routing cuts the drawn line, without the
// rout element it had. Elsewhere (lathe, design) the object stays as it is.
void KeepBoundary(int32_t i);

// toolpath/Tab.cpp
int32_t tabfunc(TForm_Zentova& f, int32_t sx, int32_t sy, int32_t picked);

// toolpath/WindowOffset.cpp
void offsetautowindowfunc(TForm_Zentova& f, int32_t x, int32_t y, int32_t count, bool given);

// toolpath/WindowRouting.cpp
void routsemiautoinwindowfunc(TForm_Zentova& f, int32_t x, int32_t y);

// toolpath/ZigZagPocket.cpp
// The zig-zag pocket of the window (machine units) for the tool radius r, in pattern 1
// to 8 (zigzagpatternfunc); another pattern makes nothing.
void zigzagpocketfunc(int32_t pattern, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t r);

}  // namespace toolpath
