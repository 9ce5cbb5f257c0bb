// The Machine menu's machining parameters: tool, depth of cut, thread holes and
// smoothing, with their exclusive check groups, and the helpers the entry windows share
// with the menu (material maximum, tool pen width, custom depth caption, finishing
// values after a depth change).
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"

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

// A warning of the menu: the message in a box with an OK button, then the focus
// request for the next timer tick.
void Warn(int32_t slot) {
  ShowMessage(Attribute->MessageTable[slot]);
  Form_Zentova->refreshrequest = true;
}

}  // namespace

namespace toolpath {
double materialmaxdepthfunc(TForm_Zentova& f, double othermax) {
  TRACE("TForm_Zentova::materialmaxdepthfunc");
  switch (f.currentdesign.materialkind) {
    case 1:
      return 1.4;
    case 2:
    case 5:
      return 1.0;
    case 3:
      return std::fabs(f.drilldiameter - 0.3175) < 0.0001 || std::fabs(f.drilldiameter - 0.47625) < 0.0001 ? 2.54 : 6.0;
    default:
      return othermax;
  }
}

double& materialsinglecutslot(TForm_Zentova& f) {
  TRACE("TForm_Zentova::materialsinglecutslot");
  switch (f.currentdesign.materialkind) {
    case 1:
      return f.materialsinglecut[0];
    case 2:
    case 5:
      return f.materialsinglecut[1];
    case 3:
      return f.materialsinglecut[2];
    default:
      return f.materialsinglecut[3];
  }
}

void toolpenwidthfunc(TForm_Zentova& f) {
  TRACE("TForm_Zentova::toolpenwidthfunc");
  int32_t w = RoundHalfAway(f.drilldiameter * 3.1496062992 * 6.3611730386);
  if (w % 2 == 0) --w;
  f.toolwidthpixels = std::max(w, 1);
}

void depthofcutcaptionfunc(TForm_Zentova& f) {
  TRACE("TForm_Zentova::depthofcutcaptionfunc");
  const String head = Attribute->MessageTable[433];
  if (Conv->unitmetric)
    f.DepthofCut1->SetCaption(head + FloatToStrF(f.depthofcut, ffFixed, 4, 2) + "cm");
  else
    f.DepthofCut1->SetCaption(head + FloatToStrF(f.depthofcut / 2.54, ffFixed, 5, 3) + "\"");
}

void finishafterdepthfunc(TForm_Zentova& f) {
  TRACE("TForm_Zentova::finishafterdepthfunc");
  f.finishsinglecutlinked = false;
  f.finishdepthlinked = false;
  f.finishsinglecut = f.depthofsinglecut;
  f.finishdepth = std::max(f.maxfinishdepthfunc(), f.depthofcut);
  if (!f.finishnoticeshown) {
    MessageBox(kFinishNotice, "Take Notice !", MB_OK);
    f.finishnoticeshown = true;
  }
}

double maxfinishdepthfunc(TForm_Zentova& f) {
  TRACE("TForm_Zentova::maxfinishdepthfunc");
  double deepest = 0.0;
  for (int32_t i = 0; i < f.objnum; ++i) deepest = std::max(deepest, objects[i].depth);
  return deepest;
}

void presettoolfunc(TForm_Zentova& f, TMenuItem* item, double diameter) {
  TRACE("TForm_Zentova::presettoolfunc");
  for (TMenuItem* m : {f.BiteDremel181, f.DrillDiameter04763cm1, f.DrillCustom1}) m->SetChecked(m == item);
  f.DrillCustom1->SetCaption(Attribute->MessageTable[464]);
  f.drilldiameter = diameter;
  if (f.DepthofCut1->Checked()) {
    const double most = f.materialmaxdepthfunc(6.0);
    if (f.depthofcut > most) {
      f.depthofcut = most;
      f.depthofcutcaptionfunc();
      Warn(480);
    }
  }
  f.toolpenwidthfunc();
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

void BiteDremel181Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::BiteDremel181Click");
  f.presettoolfunc(f.BiteDremel181, 0.3175);
}

void DrillDiameter04763cm1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::DrillDiameter04763cm1Click");
  if (machinekind < FirstDesignKind) {
    Beep();
    Warn(476);
  }
  f.presettoolfunc(f.DrillDiameter04763cm1, 0.47625);
}

void DepthofCut500cm1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::DepthofCut500cm1Click");
  f.DepthofCut500cm1->SetChecked(true);
  f.DepthofCut1->SetChecked(false);
  f.DepthofCut1->SetCaption(Attribute->MessageTable[465]);
  f.depthofcut = 0.4;
  f.depthofsinglecut = 0.4;
  f.materialsinglecutslot() = 0.4;
  f.finishafterdepthfunc();
}

void tapselectfunc(TForm_Zentova& f, int32_t tap) {
  TRACE("TForm_Zentova::tapselectfunc");
  bool refused = false;
  if (TapNeedsSmallDrill(tap) && std::fabs(f.drilldiameter - 0.47625) < 0.01) {
    Warn(492);
    refused = true;
  }
  if (f.currentdesign.materialkind == 3) {
    Warn(474);
    refused = true;
  }
  if (refused) return;
  f.tapnumber = tap;
  f.none1->SetChecked(tap == 0);
  const auto items = TapItems(&f);
  for (int32_t i = 0; i < 18; ++i) items[i]->SetChecked(i + 1 == tap);
}

void none1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::none1Click");
  f.tapnumber = 0;
  f.none1->SetChecked(true);
  for (TMenuItem* m : TapItems(&f)) m->SetChecked(false);
}

void Tap11Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap11Click"); f.tapselectfunc(1); }
}  // namespace toolpath
namespace toolpath {
void Tap21Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap21Click"); f.tapselectfunc(2); }
}  // namespace toolpath
namespace toolpath {
void Tap31Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap31Click"); f.tapselectfunc(3); }
}  // namespace toolpath
namespace toolpath {
void Tap41Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap41Click"); f.tapselectfunc(4); }
}  // namespace toolpath
namespace toolpath {
void Tap51Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap51Click"); f.tapselectfunc(5); }
}  // namespace toolpath
namespace toolpath {
void Tap61Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap61Click"); f.tapselectfunc(6); }
}  // namespace toolpath
namespace toolpath {
void Tap71Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap71Click"); f.tapselectfunc(7); }
}  // namespace toolpath
namespace toolpath {
void Tap81Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap81Click"); f.tapselectfunc(8); }
}  // namespace toolpath
namespace toolpath {
void Tap91Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap91Click"); f.tapselectfunc(9); }
}  // namespace toolpath
namespace toolpath {
void Tap101Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap101Click"); f.tapselectfunc(10); }
}  // namespace toolpath
namespace toolpath {
void Tap111Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap111Click"); f.tapselectfunc(11); }
}  // namespace toolpath
namespace toolpath {
void Tap121Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap121Click"); f.tapselectfunc(12); }
}  // namespace toolpath
namespace toolpath {
void Tap131Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap131Click"); f.tapselectfunc(13); }
}  // namespace toolpath
namespace toolpath {
void Tap141Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap141Click"); f.tapselectfunc(14); }
}  // namespace toolpath
namespace toolpath {
void Tap151Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap151Click"); f.tapselectfunc(15); }
}  // namespace toolpath
namespace toolpath {
void Tap161Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap161Click"); f.tapselectfunc(16); }
}  // namespace toolpath
namespace toolpath {
void Tap171Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap171Click"); f.tapselectfunc(17); }
}  // namespace toolpath
namespace toolpath {
void Tap181Click(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::Tap181Click"); f.tapselectfunc(18); }

void SmoothEdges1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::SmoothEdges1Click");
  const bool on = !f.SmoothEdges1->Checked();
  f.SmoothEdges1->SetChecked(on);
  f.smoothedges = on;
}

void MachineMenuClicked(TForm_Zentova& f, TObject* Sender) { TRACE("TForm_Zentova::MachineMenuClicked"); }
}  // namespace toolpath

// The main window's members of this file, each the function of the same name above.
double TForm_Zentova::materialmaxdepthfunc(double othermax) { return toolpath::materialmaxdepthfunc(*this, othermax); }
double& TForm_Zentova::materialsinglecutslot() { return toolpath::materialsinglecutslot(*this); }
void TForm_Zentova::toolpenwidthfunc() { toolpath::toolpenwidthfunc(*this); }
void TForm_Zentova::depthofcutcaptionfunc() { toolpath::depthofcutcaptionfunc(*this); }
void TForm_Zentova::finishafterdepthfunc() { toolpath::finishafterdepthfunc(*this); }
double TForm_Zentova::maxfinishdepthfunc() { return toolpath::maxfinishdepthfunc(*this); }
void TForm_Zentova::presettoolfunc(TMenuItem* item, double diameter) { toolpath::presettoolfunc(*this, item, diameter); }
void TForm_Zentova::BiteDremel181Click(TObject* Sender) { toolpath::BiteDremel181Click(*this, Sender); }
void TForm_Zentova::DrillDiameter04763cm1Click(TObject* Sender) { toolpath::DrillDiameter04763cm1Click(*this, Sender); }
void TForm_Zentova::DepthofCut500cm1Click(TObject* Sender) { toolpath::DepthofCut500cm1Click(*this, Sender); }
void TForm_Zentova::tapselectfunc(int32_t tap) { toolpath::tapselectfunc(*this, tap); }
void TForm_Zentova::none1Click(TObject* Sender) { toolpath::none1Click(*this, Sender); }
void TForm_Zentova::Tap11Click(TObject* Sender) { toolpath::Tap11Click(*this, Sender); }
void TForm_Zentova::Tap21Click(TObject* Sender) { toolpath::Tap21Click(*this, Sender); }
void TForm_Zentova::Tap31Click(TObject* Sender) { toolpath::Tap31Click(*this, Sender); }
void TForm_Zentova::Tap41Click(TObject* Sender) { toolpath::Tap41Click(*this, Sender); }
void TForm_Zentova::Tap51Click(TObject* Sender) { toolpath::Tap51Click(*this, Sender); }
void TForm_Zentova::Tap61Click(TObject* Sender) { toolpath::Tap61Click(*this, Sender); }
void TForm_Zentova::Tap71Click(TObject* Sender) { toolpath::Tap71Click(*this, Sender); }
void TForm_Zentova::Tap81Click(TObject* Sender) { toolpath::Tap81Click(*this, Sender); }
void TForm_Zentova::Tap91Click(TObject* Sender) { toolpath::Tap91Click(*this, Sender); }
void TForm_Zentova::Tap101Click(TObject* Sender) { toolpath::Tap101Click(*this, Sender); }
void TForm_Zentova::Tap111Click(TObject* Sender) { toolpath::Tap111Click(*this, Sender); }
void TForm_Zentova::Tap121Click(TObject* Sender) { toolpath::Tap121Click(*this, Sender); }
void TForm_Zentova::Tap131Click(TObject* Sender) { toolpath::Tap131Click(*this, Sender); }
void TForm_Zentova::Tap141Click(TObject* Sender) { toolpath::Tap141Click(*this, Sender); }
void TForm_Zentova::Tap151Click(TObject* Sender) { toolpath::Tap151Click(*this, Sender); }
void TForm_Zentova::Tap161Click(TObject* Sender) { toolpath::Tap161Click(*this, Sender); }
void TForm_Zentova::Tap171Click(TObject* Sender) { toolpath::Tap171Click(*this, Sender); }
void TForm_Zentova::Tap181Click(TObject* Sender) { toolpath::Tap181Click(*this, Sender); }
void TForm_Zentova::SmoothEdges1Click(TObject* Sender) { toolpath::SmoothEdges1Click(*this, Sender); }
void TForm_Zentova::MachineMenuClicked(TObject* Sender) { toolpath::MachineMenuClicked(*this, Sender); }
