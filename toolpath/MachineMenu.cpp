// The Machine menu's machining parameters: tool, depth of cut, thread holes and
// smoothing, with their exclusive check groups, and the helpers the entry windows share
// with the menu (material maximum, tool pen width, custom depth caption, finishing
// values after a depth change).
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

double TForm_Zentova::materialmaxdepthfunc(double othermax) {
  TRACE("TForm_Zentova::materialmaxdepthfunc");
  switch (currentdesign.materialkind) {
    case 1:
      return 1.4;
    case 2:
    case 5:
      return 1.0;
    case 3:
      return std::fabs(drilldiameter - 0.3175) < 0.0001 || std::fabs(drilldiameter - 0.47625) < 0.0001 ? 2.54 : 6.0;
    default:
      return othermax;
  }
}

double& TForm_Zentova::materialsinglecutslot() {
  TRACE("TForm_Zentova::materialsinglecutslot");
  switch (currentdesign.materialkind) {
    case 1:
      return materialsinglecut[0];
    case 2:
    case 5:
      return materialsinglecut[1];
    case 3:
      return materialsinglecut[2];
    default:
      return materialsinglecut[3];
  }
}

void TForm_Zentova::toolpenwidthfunc() {
  TRACE("TForm_Zentova::toolpenwidthfunc");
  int32_t w = RoundHalfAway(drilldiameter * 3.1496062992 * 6.3611730386);
  if (w % 2 == 0) --w;
  toolwidthpixels = std::max(w, 1);
}

void TForm_Zentova::depthofcutcaptionfunc() {
  TRACE("TForm_Zentova::depthofcutcaptionfunc");
  const String head = Attribute->MessageTable[433];
  if (Conv->unitmetric)
    DepthofCut1->SetCaption(head + FloatToStrF(depthofcut, ffFixed, 4, 2) + "cm");
  else
    DepthofCut1->SetCaption(head + FloatToStrF(depthofcut / 2.54, ffFixed, 5, 3) + "\"");
}

void TForm_Zentova::finishafterdepthfunc() {
  TRACE("TForm_Zentova::finishafterdepthfunc");
  finishsinglecutlinked = false;
  finishdepthlinked = false;
  finishsinglecut = depthofsinglecut;
  finishdepth = std::max(maxfinishdepthfunc(), depthofcut);
  if (!finishnoticeshown) {
    MessageBox(kFinishNotice, "Take Notice !", MB_OK);
    finishnoticeshown = true;
  }
}

double TForm_Zentova::maxfinishdepthfunc() {
  TRACE("TForm_Zentova::maxfinishdepthfunc");
  double deepest = 0.0;
  for (int32_t i = 0; i < objnum; ++i) deepest = std::max(deepest, objects[i].depth);
  return deepest;
}

void TForm_Zentova::presettoolfunc(TMenuItem* item, double diameter) {
  TRACE("TForm_Zentova::presettoolfunc");
  for (TMenuItem* m : {BiteDremel181, DrillDiameter04763cm1, DrillCustom1}) m->SetChecked(m == item);
  DrillCustom1->SetCaption(Attribute->MessageTable[464]);
  drilldiameter = diameter;
  if (DepthofCut1->Checked()) {
    const double most = materialmaxdepthfunc(6.0);
    if (depthofcut > most) {
      depthofcut = most;
      depthofcutcaptionfunc();
      Warn(480);
    }
  }
  toolpenwidthfunc();
  fullrefresh = true;
  Attribute->UpdateFillExtArea();
  fullrefresh = false;
}

void TForm_Zentova::BiteDremel181Click(TObject* Sender) {
  TRACE("TForm_Zentova::BiteDremel181Click");
  presettoolfunc(BiteDremel181, 0.3175);
}

void TForm_Zentova::DrillDiameter04763cm1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DrillDiameter04763cm1Click");
  if (machinekind < 16) {
    Beep();
    Warn(476);
  }
  presettoolfunc(DrillDiameter04763cm1, 0.47625);
}

void TForm_Zentova::DepthofCut500cm1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DepthofCut500cm1Click");
  DepthofCut500cm1->SetChecked(true);
  DepthofCut1->SetChecked(false);
  DepthofCut1->SetCaption(Attribute->MessageTable[465]);
  depthofcut = 0.4;
  depthofsinglecut = 0.4;
  materialsinglecutslot() = 0.4;
  finishafterdepthfunc();
}

void TForm_Zentova::tapselectfunc(int32_t tap) {
  TRACE("TForm_Zentova::tapselectfunc");
  bool refused = false;
  if (TapNeedsSmallDrill(tap) && std::fabs(drilldiameter - 0.47625) < 0.01) {
    Warn(492);
    refused = true;
  }
  if (currentdesign.materialkind == 3) {
    Warn(474);
    refused = true;
  }
  if (refused) return;
  tapnumber = tap;
  none1->SetChecked(tap == 0);
  const auto items = TapItems(this);
  for (int32_t i = 0; i < 18; ++i) items[i]->SetChecked(i + 1 == tap);
}

void TForm_Zentova::none1Click(TObject* Sender) {
  TRACE("TForm_Zentova::none1Click");
  tapnumber = 0;
  none1->SetChecked(true);
  for (TMenuItem* m : TapItems(this)) m->SetChecked(false);
}

void TForm_Zentova::Tap11Click(TObject* Sender) { TRACE("TForm_Zentova::Tap11Click"); tapselectfunc(1); }
void TForm_Zentova::Tap21Click(TObject* Sender) { TRACE("TForm_Zentova::Tap21Click"); tapselectfunc(2); }
void TForm_Zentova::Tap31Click(TObject* Sender) { TRACE("TForm_Zentova::Tap31Click"); tapselectfunc(3); }
void TForm_Zentova::Tap41Click(TObject* Sender) { TRACE("TForm_Zentova::Tap41Click"); tapselectfunc(4); }
void TForm_Zentova::Tap51Click(TObject* Sender) { TRACE("TForm_Zentova::Tap51Click"); tapselectfunc(5); }
void TForm_Zentova::Tap61Click(TObject* Sender) { TRACE("TForm_Zentova::Tap61Click"); tapselectfunc(6); }
void TForm_Zentova::Tap71Click(TObject* Sender) { TRACE("TForm_Zentova::Tap71Click"); tapselectfunc(7); }
void TForm_Zentova::Tap81Click(TObject* Sender) { TRACE("TForm_Zentova::Tap81Click"); tapselectfunc(8); }
void TForm_Zentova::Tap91Click(TObject* Sender) { TRACE("TForm_Zentova::Tap91Click"); tapselectfunc(9); }
void TForm_Zentova::Tap101Click(TObject* Sender) { TRACE("TForm_Zentova::Tap101Click"); tapselectfunc(10); }
void TForm_Zentova::Tap111Click(TObject* Sender) { TRACE("TForm_Zentova::Tap111Click"); tapselectfunc(11); }
void TForm_Zentova::Tap121Click(TObject* Sender) { TRACE("TForm_Zentova::Tap121Click"); tapselectfunc(12); }
void TForm_Zentova::Tap131Click(TObject* Sender) { TRACE("TForm_Zentova::Tap131Click"); tapselectfunc(13); }
void TForm_Zentova::Tap141Click(TObject* Sender) { TRACE("TForm_Zentova::Tap141Click"); tapselectfunc(14); }
void TForm_Zentova::Tap151Click(TObject* Sender) { TRACE("TForm_Zentova::Tap151Click"); tapselectfunc(15); }
void TForm_Zentova::Tap161Click(TObject* Sender) { TRACE("TForm_Zentova::Tap161Click"); tapselectfunc(16); }
void TForm_Zentova::Tap171Click(TObject* Sender) { TRACE("TForm_Zentova::Tap171Click"); tapselectfunc(17); }
void TForm_Zentova::Tap181Click(TObject* Sender) { TRACE("TForm_Zentova::Tap181Click"); tapselectfunc(18); }

void TForm_Zentova::SmoothEdges1Click(TObject* Sender) {
  TRACE("TForm_Zentova::SmoothEdges1Click");
  const bool on = !SmoothEdges1->Checked();
  SmoothEdges1->SetChecked(on);
  smoothedges = on;
}

void TForm_Zentova::MachineMenuClicked(TObject* Sender) { TRACE("TForm_Zentova::MachineMenuClicked"); }
