// The Machine menu's work-area presets, Material Selection and the custom work size,
// tool size and depth of cut, which take their values in the Input Parameters window.
#include "toolpath/Toolpath.h"
#include "input/Input.h"
#include "settings/Settings.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "model/MachineKind.h"
#include "platform/FloatFormat.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"
#include "settings/WorkArea.h"

namespace settings {
void MaterialSelect(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::MaterialSelect");
  // The window's show step runs at every showing, not only the first.
  Form_DesignSelect->FormShow(Form_DesignSelect);
  Form_DesignSelect->Show();
  Form_DesignSelect->BringToFront();
  f.SetEnabled(false);
}

void Work12x16Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::Work12x16Click");
  ApplyWorkPreset(&f, WorkPresetSmall);
}

void Work24x32Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::Work24x32Click");
  settings::Work24x32func(f);
}

void Work24x32func(TForm_Zentova& f) {
  TRACE("settings::Work24x32func");
  ApplyWorkPreset(&f, WorkPresetLarge);
}
}  // namespace settings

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

namespace settings {
void WorkCustom2Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::WorkCustom2Click");
  const bool metric = Conv->unitmetric;
  SaveTipAndShow(&f, 149);
  ArmInputMode(&f, &TForm_Zentova::workcustomsel);
  auto size = [metric](double v) { return metric ? FloatToStrF(v, ffFixed, 3, 1) : FloatToStrF(v, ffFixed, 5, 3); };
  input::ShowInputParameterWindowFor(metric ? "X(cm):" : "X(in):", metric ? "Y(cm):" : "Y(in):", size(f.workwidth),
                              size(f.workheight));
}

void DrillCustom1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::DrillCustom1Click");
  const bool metric = Conv->unitmetric;
  SaveTipAndShow(&f, 152);
  // In the design kinds the tool size is a line width, for the torch the kerf's width.
  const String label = machinekind >= FirstDesignKind || PlasmaWording() ? (metric ? "Width (cm):" : "Width (in):")
                                                                         : (metric ? "Diam.(cm):" : "Diam.(in):");
  ArmInputMode(&f, &TForm_Zentova::drillcustomsel);
  input::ShowInputParameterWindowFor(label, String(), CustomLength(f.drilldiameter), String());
}
}  // namespace settings

// The depth items' marks change at once; the window's Continue or close writes the caption.
namespace settings {
void DepthofCut1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::DepthofCut1Click");
  const bool metric = Conv->unitmetric;
  Attribute->savedtiptext = f.StaticText4->Caption();
  f.DepthofCut1->SetChecked(true);
  f.DepthofCut500cm1->SetChecked(false);
  f.StaticText4->SetCaption(Attribute->MessageTable[191]);
  const String depth = CustomLength(f.depthofcut);
  const String single = CustomLength(MaterialSingleCut(f));
  ArmInputMode(&f, &TForm_Zentova::depthofcutsel);
  input::ShowInputParameterWindowFor(metric ? "Depth(cm):" : "Depth(in):", metric ? "Single DOC(cm):" : "Single DOC(in):",
                              depth, single);
}
}  // namespace settings
