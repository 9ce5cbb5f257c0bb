// The machine kind: applied at start-up, it sets the kind switches, the tool and depth
// words and the title, and shows, hides and re-captions the controls of the main
// window, the configuration window, the pocket wizard and the material window that do
// not belong to the kind. Every step only sets a value, so applying a kind twice equals applying it once.
#include "toolpath/Toolpath.h"
#include "settings/Settings.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigPanel.h"
#include "settings/DesignSelect.h"

namespace {

// The kind codes of the machining kinds (the design-only kinds start at FirstDesignKind).
constexpr int32_t KindDiagnostic = 0;
constexpr int32_t KindMilling = 5;
constexpr int32_t KindLathe = 6;

void FeatureSwitches() {
  asktosave = 1;
  printmode = 1;
  dxfexportmode = 1;
  render3dmode = 1;
  gcodeimportmode = 1;
  smoothedgesmode = 1;
}

void FeatureControls(TForm_Zentova* f) {
  f->N3DRendering1->SetVisible(true);
  f->N3DRendering1->SetEnabled(true);
  f->ImportGCode1->SetEnabled(true);
  f->BitBtn1->SetVisible(true);
}

void ShowSettingGroups(bool coordinates, bool origin, bool extension) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  w->PanelCoordinateSystem->SetVisible(coordinates);
  w->PanelOriginLocation->SetVisible(origin);
  if (extension) w->PanelGCodeFileExtension->Show();
}

void ShowPages(std::initializer_list<TTabSheet*> pages, bool visible) {
  for (TTabSheet* p : pages) p->SetTabVisible(visible);
}

void Blank(std::initializer_list<TMenuItem*> items) {
  for (TMenuItem* m : items) {
    m->SetCaption(String());
    m->SetEnabled(false);
    m->SetVisible(false);
  }
}

void Words(const char* tool, const char* depth) {
  drillcaption = tool;
  depthcaption = depth;
}

void PlasmaWording(TForm_Zentova* f) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  editiontitle = "Zentova Orvanel CNC Plasma";
  Attribute->MessageTable[532] = "Version:" + versionstring + " " + editiontitle;
  Words("Kerf Width", "");
  ShowPages({w->TabSheet2, w->TabSheet7}, false);
  w->ImageClearance->Hide();
  w->Label16->Show();
  w->Label16->SetCaption("Torch ON Dwell Time (ms)");
  w->Label14->Hide();
  w->Edit7->SetLeft(w->Label14->Left());
  w->Edit7->Show();
  w->Label36->Show();
  w->Label36->SetCaption("Torch OFF Dwell Time (ms)");
  w->Label37->Hide();
  w->Edit11->SetLeft(w->Label37->Left());
  w->Edit11->Show();
  w->Label33->Hide();
  w->CheckBox11->Hide();
  w->Panel18->Hide();
  for (TMenuItem* m : {f->DepthofCut500cm1, f->DepthofCut1, f->DepthofSingleCutcm}) m->SetVisible(false);
}

void Milling(TForm_Zentova* f) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  editiontitle = "Zentova Orvanel CNC Milling";
  tracedisabled = true;
  millingmode = 1;
  lathemode = 0;
  FeatureSwitches();
  Words("Drill Diameter", "Depth of Cut and ");
  FeatureControls(f);
  ShowSettingGroups(true, true, true);
  ShowPages({w->TabSheet2, w->TabSheet3}, true);
  ShowPages({w->TabSheet8, w->TabSheet9}, false);
  toolpath::pocketwizardkindfunc(false);
  // The lathe's export item has no caption here: shown, it would be a blank row.
  for (TMenuItem* m : {f->N7, f->Export2}) m->SetVisible(false);
  if (torchmode) PlasmaWording(f);
  f->ImportGerber1->SetVisible(false);
  f->ImportBMP2->SetVisible(false);
}

void Lathe(TForm_Zentova* f) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  editiontitle = "Zentova Orvanel CNC Lathe";
  tracedisabled = true;
  millingmode = 0;
  lathemode = 1;
  FeatureSwitches();
  Words("Drill Diameter", "Depth of Cut and ");
  FeatureControls(f);
  ShowPages({w->TabSheet2, w->TabSheet3}, false);
  ShowPages({w->TabSheet8, w->TabSheet9}, true);
  for (TMenuItem* m : {f->BiteDremel181, f->DrillDiameter04763cm1, f->DrillCustom1, f->DepthofCut500cm1, f->DepthofCut1,
                       f->DepthofSingleCutcm, f->ThreadHole1, f->N8, f->N3, f->N1, f->Export1})
    m->SetVisible(false);
  f->Pocket1->SetCaption("Contour of Revolution and Operations");
  w->RadioButton24->SetCaption("Stepper X-Z-A");
  w->RadioButton43->SetCaption("Stepper X, Z , X-Z, and Servo A");
  w->RadioButton25->SetCaption("Servo X, Z, X-Z, and Stepper A");
  w->RadioButton44->SetCaption("Servo X-Z-A");
  for (TControl* c : std::initializer_list<TControl*>{w->Label69, w->RadioButton62, w->RadioButton63, w->Panel36})
    c->Hide();
  for (TControl* c : std::initializer_list<TControl*>{w->Label76, w->Label77, w->Edit27}) c->Show();
  for (TControl* c : std::initializer_list<TControl*>{w->Label62, w->Label61, w->Edit19, w->Bevel5, w->Label75,
                                                      w->CheckBox22, w->Label74, w->Edit26, w->Panel39})
    c->Hide();
  toolpath::pocketwizardkindfunc(true);
  w->Panel18->Hide();
  TForm_DesignSelect* m = Form_DesignSelect;
  m->Label1->Hide();
  m->ThickMatEdit->Hide();
  m->Thickness->Hide();
  f->Lathe1->SetVisible(true);
  // The lathe's own frame: the coordinate system and the origin are not its to choose.
  ShowSettingGroups(false, false, true);
  f->ImportGerber1->SetVisible(false);
  f->ImportBMP2->SetVisible(false);
}

void Design(TForm_Zentova* f) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  editiontitle = "Zentova Orvanel Design";
  tracedisabled = true;
  millingmode = 0;
  lathemode = 0;
  FeatureSwitches();
  designmode = 1;
  for (TMenuItem* m : {f->MaterialSelection1, f->DepthofCut500cm1, f->DepthofCut1, f->ThreadHole1, f->ShowRoutArrow1,
                       f->Export1, f->Export2, f->AdvancedTopics1, f->Routing1, f->GCode1, f->KeepOut1})
    m->SetEnabled(false);
  Words("Line Width", "");
  // The 3D window shows the material a job removes: a drawing that is not machined
  // removes none, so the item stays in the menu, greyed.
  f->N3DRendering1->SetVisible(true);
  f->N3DRendering1->SetEnabled(false);
  f->Bevel7->Hide();
  f->Shape3->Hide();
  f->Bevel8->Hide();
  f->Pocket1->SetEnabled(false);
  ShowPages({w->TabSheet2, w->TabSheet3, w->TabSheet4, w->TabSheet7, w->TabSheet8, w->TabSheet9}, false);
  ShowSettingGroups(true, true, false);
  for (TMenuItem* m : {f->ImportGerber1, f->ImportBMP2, f->ImportGCode1, f->KeepOut1, f->ShowRoutArrow1, f->Pocket1})
    m->SetVisible(false);
  f->Machine1->SetCaption("&System");
  f->MaterialSelection1->SetVisible(false);
  Blank({f->N2, f->DepthofCut500cm1, f->DepthofCut1, f->DepthofSingleCutcm, f->ThreadHole1});
  f->SmoothEdges1->SetCaption(String());
  f->SmoothEdges1->SetChecked(false);
  f->SmoothEdges1->SetEnabled(false);
  for (TMenuItem* m : {f->AdvancedTopics1, f->Routing1, f->GCode1}) m->SetVisible(false);
  Blank({f->N10, f->N8, f->Export1, f->N7, f->Export2});
}

void Diagnostic(TForm_Zentova* f) {
  TForm_ConfigPanel* w = Form_ConfigPanel;
  tracedisabled = false;
  millingmode = 1;
  lathemode = 1;
  FeatureSwitches();
  Words("Drill Diameter", "Depth of Cut and ");
  ShowPages({w->TabSheet2, w->TabSheet3, w->TabSheet8, w->TabSheet9}, true);
  FeatureControls(f);
}

}  // namespace

namespace settings {
void programversionsetfunc(TForm_Zentova& f) {
  TRACE("settings::programversionsetfunc");
  if (machinekind == KindDiagnostic) Diagnostic(&f);
  else if (machinekind == KindMilling) Milling(&f);
  else if (machinekind == KindLathe) Lathe(&f);
  else if (machinekind >= FirstDesignKind) Design(&f);
  // The program's title, which message boxes show, is the edition of the kind in use.
  if (Application && !editiontitle.isEmpty()) Application->SetTitle(editiontitle);
}

void readmachinekindfunc() {
  TRACE("settings::readmachinekindfunc");
  const String text = TForm_Zentova::ReadRegistryStringHKLM(registrytitle, "MachineKind");
  int code = 0;
  if (!text.isEmpty() && TryStrToInt(text, code)) machinekind = code;
}

void readinstallationtorchfunc() {
  TRACE("settings::readinstallationtorchfunc");
  const String text = TForm_Zentova::ReadRegistryStringHKLM(registrytitle, "TorchMode");
  if (text == "1") torchmode = 1;
  else if (text == "0") torchmode = 0;
}
}  // namespace settings
