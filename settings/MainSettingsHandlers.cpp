// The Machine menu's work-area presets, Material Selection and the custom work size,
// tool size and depth of cut, which take their values in the Input Parameters window.
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "platform/FloatFormat.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"
#include "settings/WorkArea.h"

void TForm_Zentova::MaterialSelect(TObject* Sender) {
  TRACE("TForm_Zentova::MaterialSelect");
  // The window's show step runs at every showing, not only the first.
  Form_DesignSelect->FormShow(Form_DesignSelect);
  Form_DesignSelect->Show();
  Form_DesignSelect->BringToFront();
  SetEnabled(false);
}

void TForm_Zentova::Work12x16Click(TObject* Sender) {
  TRACE("TForm_Zentova::Work12x16Click");
  ApplyWorkPreset(this, WorkPresetSmall);
}

void TForm_Zentova::Work24x32Click(TObject* Sender) {
  TRACE("TForm_Zentova::Work24x32Click");
  Work24x32func();
}

void TForm_Zentova::Work24x32func() {
  TRACE("TForm_Zentova::Work24x32func");
  ApplyWorkPreset(this, WorkPresetLarge);
}

namespace {

// The custom commands' modes of the Input Parameters window: arming one clears the others
// and the commands that use the window for their own values.
void ArmInputMode(TForm_Zentova* f, bool TForm_Zentova::*mode) {
  f->workcustomsel = f->drillcustomsel = f->depthofcutsel = false;
  f->scalesel = f->protrusion = f->rotateseg = f->copyseg = f->shiftallsel = false;
  f->*mode = true;
}

// The TIP line is kept for the window's Continue and close, which put it back.
void SaveTipAndShow(TForm_Zentova* f, int entry) {
  Attribute->savedtiptext = f->StaticText4->Caption();
  f->StaticText4->SetCaption(Attribute->MessageTable[entry]);
}

// A length in centimetres as the custom windows show it: seven digits, five decimals, in
// the unit in force.
String CustomLength(double cm) { return FloatToStrF(Conv->unitmetric ? cm : cm / 2.54, ffFixed, 7, 5); }

}  // namespace

void TForm_Zentova::WorkCustom2Click(TObject* Sender) {
  TRACE("TForm_Zentova::WorkCustom2Click");
  const bool metric = Conv->unitmetric;
  SaveTipAndShow(this, 149);
  ArmInputMode(this, &TForm_Zentova::workcustomsel);
  auto size = [metric](double v) { return metric ? FloatToStrF(v, ffFixed, 3, 1) : FloatToStrF(v, ffFixed, 5, 3); };
  ShowInputParameterWindowFor(metric ? "X(cm):" : "X(in):", metric ? "Y(cm):" : "Y(in):", size(workwidth),
                              size(workheight));
}

void TForm_Zentova::DrillCustom1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DrillCustom1Click");
  const bool metric = Conv->unitmetric;
  SaveTipAndShow(this, 152);
  // In the design kinds the tool size is a line width.
  const String label = machinekind >= 16 ? (metric ? "Width (cm):" : "Width (in):")
                                         : (metric ? "Diam.(cm):" : "Diam.(in):");
  ArmInputMode(this, &TForm_Zentova::drillcustomsel);
  ShowInputParameterWindowFor(label, String(), CustomLength(drilldiameter), String());
}

// The depth items' marks change at once; the window's Continue or close writes the caption.
void TForm_Zentova::DepthofCut1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DepthofCut1Click");
  const bool metric = Conv->unitmetric;
  Attribute->savedtiptext = StaticText4->Caption();
  DepthofCut1->SetChecked(true);
  DepthofCut500cm1->SetChecked(false);
  StaticText4->SetCaption(Attribute->MessageTable[191]);
  const String depth = CustomLength(depthofcut);
  const String single = CustomLength(materialsinglecutslot());
  ArmInputMode(this, &TForm_Zentova::depthofcutsel);
  ShowInputParameterWindowFor(metric ? "Depth(cm):" : "Depth(in):", metric ? "Single DOC(cm):" : "Single DOC(in):",
                              depth, single);
}
