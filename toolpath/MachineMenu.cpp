// The Machine menu's machining parameters: tool, depth of cut, thread holes and
// smoothing, with their exclusive check groups, and the helpers the entry windows share
// with the menu (tool pen width, custom depth caption, finishing values after a depth
// change).
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <array>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Material.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/ToolChange.h"

namespace {

const char* const kFinishNotice =
    "The finish cycle depth of cut has been automatically set to the same value as \n"
    "the maximum objects depth. This implies that there will be no finish cycle.\n\n"
    "If you would like to have a finish cycle, go to the [Configuration Panel]\n"
    "and set the finish depth of cut to a value less than the maximum objects depth.";

// The eighteen tap items in order; the drill test applies to taps 1-4, 11 and 12.
std::array<TMenuItem*, 18> TapItems(TForm_Zentova* f) {
  return {f->Tap11,  f->Tap21,  f->Tap31,  f->Tap41,  f->Tap51,  f->Tap61,  f->Tap71,  f->Tap81,  f->Tap91,
          f->Tap101, f->Tap111, f->Tap121, f->Tap131, f->Tap141, f->Tap151, f->Tap161, f->Tap171, f->Tap181};
}

bool TapNeedsSmallDrill(int32_t tap) { return tap <= 4 || tap == 11 || tap == 12; }

// The second standard drill is too large for the small taps, and so is every larger one.
bool DrillTooLargeForSmallTaps(double diametercm) {
  return StandardToolOf(diametercm) == StandardTool::Second || diametercm > SecondStandardTool;
}

// A warning of the menu: the message in a box with an OK button, then the focus
// request for the next timer tick.
void Warn(TForm_Zentova& f, int32_t slot) {
  ShowMessage(Attribute->MessageTable[slot]);
  f.refreshrequest = true;
}

}  // namespace

namespace toolpath {
void toolpenwidthfunc(TForm_Zentova& f) {
  TRACE("toolpath::toolpenwidthfunc");
  f.toolwidthpixels = ToolWidthPixels(f.drilldiameter);
}

void depthofcutcaptionfunc(TForm_Zentova& f) {
  TRACE("toolpath::depthofcutcaptionfunc");
  const String head = Attribute->MessageTable[433];
  if (Conv->unitmetric)
    f.DepthofCut1->SetCaption(head + FloatToStrF(f.depthofcut, ffFixed, 4, 2) + "cm");
  else
    f.DepthofCut1->SetCaption(head + FloatToStrF(f.depthofcut / 2.54, ffFixed, 5, 3) + "\"");
}

void finishafterdepthfunc(TForm_Zentova& f) {
  TRACE("toolpath::finishafterdepthfunc");
  f.finishsinglecutlinked = false;
  f.finishdepthlinked = false;
  f.finishsinglecut = f.depthofsinglecut;
  f.finishdepth = std::max(toolpath::maxfinishdepthfunc(f), f.depthofcut);
  if (!f.finishnoticeshown) {
    MessageBox(kFinishNotice, "Take Notice !", MB_OK);
    f.finishnoticeshown = true;
  }
}

double maxfinishdepthfunc(TForm_Zentova& f) {
  TRACE("toolpath::maxfinishdepthfunc");
  double deepest = 0.0;
  for (int32_t i = 0; i < f.objnum; ++i) deepest = std::max(deepest, objects[i].depth);
  return deepest;
}

void settoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter, const String& customsize, bool clampdepth) {
  TRACE("toolpath::settoolfunc");
  for (TMenuItem* m : {f.BiteDremel181, f.DrillDiameter04763cm1, f.DrillCustom1}) m->SetChecked(m == item);
  f.DrillCustom1->SetCaption(item == f.DrillCustom1 ? Attribute->MessageTable[432] + customsize
                                                    : Attribute->MessageTable[464]);
  const double before = f.drilldiameter;
  f.drilldiameter = diameter;
  // The material's deepest cut depends on the tool (wood allows more with a custom tool
  // than with the standard ones): a custom depth beyond it comes down.
  if (clampdepth && f.DepthofCut1->Checked()) {
    const double most = MaterialMaximumDepth(f.currentdesign, f.drilldiameter);
    if (f.depthofcut > most) {
      f.depthofcut = most;
      toolpath::depthofcutcaptionfunc(f);
      Warn(f, 480);
    }
  }
  toolpath::toolpenwidthfunc(f);
  toolpath::toolchangenoticefunc(f, before);
}

void presettoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter) {
  TRACE("toolpath::presettoolfunc");
  toolpath::settoolfunc(f, item, diameter);
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

void BiteDremel181Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::BiteDremel181Click");
  toolpath::presettoolfunc(f, f.BiteDremel181, FirstStandardTool);
}

void DrillDiameter04763cm1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::DrillDiameter04763cm1Click");
  if (machinekind < FirstDesignKind) {
    Beep();
    Warn(f, 476);
  }
  toolpath::presettoolfunc(f, f.DrillDiameter04763cm1, SecondStandardTool);
}

void DepthofCut500cm1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::DepthofCut500cm1Click");
  f.DepthofCut500cm1->SetChecked(true);
  f.DepthofCut1->SetChecked(false);
  f.DepthofCut1->SetCaption(Attribute->MessageTable[465]);
  f.depthofcut = 0.4;
  f.depthofsinglecut = 0.4;
  MaterialSingleCut(f) = 0.4;
  toolpath::finishafterdepthfunc(f);
}

// Machine > Thread Hole > Tap #1 to #18: the tap, unless the drill or the material
// refuses it.
void tapselectfunc(TForm_Zentova& f, int32_t tap) {
  TRACE("toolpath::tapselectfunc");
  bool refused = false;
  if (TapNeedsSmallDrill(tap) && DrillTooLargeForSmallTaps(f.drilldiameter)) {
    Warn(f, 492);
    refused = true;
  }
  if (f.currentdesign.materialkind == 3) {
    Warn(f, 474);
    refused = true;
  }
  if (refused) return;
  f.tapnumber = tap;
  f.none1->SetChecked(tap == 0);
  const auto items = TapItems(&f);
  for (int32_t i = 0; i < 18; ++i) items[i]->SetChecked(i + 1 == tap);
}

void none1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::none1Click");
  f.tapnumber = 0;
  f.none1->SetChecked(true);
  for (TMenuItem* m : TapItems(&f)) m->SetChecked(false);
}

void SmoothEdges1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::SmoothEdges1Click");
  const bool on = !f.SmoothEdges1->Checked();
  f.SmoothEdges1->SetChecked(on);
  f.smoothedges = on;
}

void MachineMenuClicked(TObject* Sender) { TRACE("toolpath::MachineMenuClicked"); }
}  // namespace toolpath
