// The machine kind: switches, words, the pages of the configuration window and the menu
// items per kind; applying a kind twice gives the state of applying it once; the kind
// of the installation comes from the settings store.
#include "SettingsFixture.h"
#include "core/Globals.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"
#include "toolpath/Pocket.h"

namespace {

class MachineKindTest : public SettingsTest {};

struct KindCase {
  int code;
  bool torch;
  int milling, lathe, design;
  bool trace;  // the call trace stays on
  const char* tool;
  const char* depth;
  // Tab visibility of TabSheet1..9.
  const char* pages;
  bool toolitems, depthitems, machinemenu, importgcode;
  const char* title;
  // The pocket wizard's caption and the tab visibility of its eight sheets.
  const char* pocket;
  const char* pocketpages;
};

String Pages(TPageControl* pages) {
  String s;
  for (int i = 0; i < pages->PageCount(); ++i) s += pages->Pages(i)->TabVisible() ? '1' : '0';
  return s;
}
String Pages(TForm_ConfigPanel* w) { return Pages(w->PageControl1); }

TEST_F(MachineKindTest, EachKindSetsItsSwitchesWordsPagesAndMenus) {
  const KindCase cases[] = {
      {0, false, 1, 1, 0, true, "Drill Diameter", "Depth of Cut and ", "111111111", true, true, true, true,
       "Zentova Orvanel CNC Lathe", "Pocket Wizard", "11111111"},
      {5, false, 1, 0, 0, false, "Drill Diameter", "Depth of Cut and ", "111111100", true, true, true, true,
       "Zentova Orvanel CNC Milling", "Pocket Wizard and Tab", "11101000"},
      {5, true, 1, 0, 0, false, "Kerf Width", "", "101111000", true, false, true, true, "Zentova Orvanel CNC Plasma",
       "Pocket Wizard and Tab", "11101000"},
      {6, false, 0, 1, 0, false, "Drill Diameter", "Depth of Cut and ", "100111111", false, false, true, true,
       "Zentova Orvanel CNC Lathe", "Contour of Revolution and Operations", "00010111"},
      {6, true, 0, 1, 0, false, "Drill Diameter", "Depth of Cut and ", "100111111", false, false, true, true,
       "Zentova Orvanel CNC Lathe", "Contour of Revolution and Operations", "00010111"},
      {18, false, 0, 0, 1, false, "Line Width", "", "100011000", true, false, false, false, "Zentova Orvanel Design",
       "Pocket Wizard", "11111111"},
      {16, false, 0, 0, 1, false, "Line Width", "", "100011000", true, false, false, false, "Zentova Orvanel Design",
       "Pocket Wizard", "11111111"},
      {19, true, 0, 0, 1, false, "Line Width", "", "100011000", true, false, false, false, "Zentova Orvanel Design",
       "Pocket Wizard", "11111111"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(QString("kind %1 torch %2").arg(c.code).arg(c.torch).toStdString());
    for (int times = 1; times <= 2; ++times) {
      ResetProgramState();
      SettingsTest::SetUp();
      // Before the kind is applied the switches hold their stored values.
      millingmode = lathemode = 1;
      designmode = 0;
      tracedisabled = false;
      printmode = dxfexportmode = render3dmode = gcodeimportmode = 0;
      for (int i = 0; i < times; ++i) Kind(c.code, c.torch);
      EXPECT_EQ(millingmode, c.milling);
      EXPECT_EQ(lathemode, c.lathe);
      EXPECT_EQ(designmode, c.design);
      EXPECT_EQ(!tracedisabled, c.trace);
      EXPECT_EQ(drillcaption, c.tool);
      EXPECT_EQ(depthcaption, c.depth);
      EXPECT_EQ(editiontitle, c.title);
      EXPECT_EQ(Pages(w), c.pages);
      EXPECT_EQ(f->BiteDremel181->Visible(), c.toolitems);
      EXPECT_EQ(f->DepthofCut1->Visible(), c.depthitems);
      EXPECT_EQ(f->Machine1->Caption() != "&System", c.machinemenu);
      EXPECT_EQ(f->ImportGCode1->Visible(), c.importgcode);
      // The Machine menu shows the export item of each kind it serves, and no blank row.
      EXPECT_EQ(f->Export1->Visible(), c.milling == 1);
      EXPECT_EQ(f->Export2->Visible(), c.lathe == 1);
      EXPECT_TRUE(f->N3DRendering1->Visible());
      // A drawing that is not machined has no removal to show.
      EXPECT_EQ(f->N3DRendering1->Enabled(), c.design == 0);
      EXPECT_EQ(asktosave, 1);
      for (uint8_t feature : {printmode, dxfexportmode, render3dmode, gcodeimportmode}) EXPECT_EQ(feature, 1);
      TForm_Pocket* pocket = Form_Pocket;
      EXPECT_EQ(pocket->Caption(), c.pocket);
      EXPECT_EQ(Pages(pocket->PocketPageControl), c.pocketpages);
      EXPECT_EQ(pocket->Label5->Visible(), c.lathe == 0 || c.milling == 1);
      // The wizard opens on a page of the kind, its button named after that page.
      EXPECT_TRUE(pocket->PocketPageControl->ActivePage()->TabVisible());
      SettingsTest::TearDown();
    }
  }
  SettingsTest::SetUp();
}

TEST_F(MachineKindTest, TheGroupsAndControlsOfEachKind) {
  Kind(6);
  // The lathe draws in its own frame: no coordinate system or origin to choose.
  EXPECT_FALSE(w->PanelCoordinateSystem->Visible());
  EXPECT_FALSE(w->PanelOriginLocation->Visible());
  EXPECT_TRUE(w->PanelGCodeFileExtension->Visible());
  // APPLY keeps the lathe's frame whatever the hidden groups hold.
  f->lefthanded = true;
  f->workspaceorigin = 0;
  w->RadioButtonRightHanded->SetChecked(true);
  w->RadioButtonBottomLeft->SetChecked(true);
  Fakes().messages->okBoxesAnswerThemselves = true;
  w->Button2->Click();
  EXPECT_TRUE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 0);
  EXPECT_FALSE(w->Panel18->Visible());
  EXPECT_FALSE(w->Edit19->Visible());
  EXPECT_FALSE(w->Panel39->Visible());
  EXPECT_EQ(w->RadioButton24->Caption(), "Stepper X-Z-A");
  EXPECT_EQ(f->Pocket1->Caption(), "Contour of Revolution and Operations");
  EXPECT_TRUE(f->Lathe1->Visible());
  EXPECT_FALSE(Form_DesignSelect->Thickness->Visible());
  EXPECT_FALSE(f->ImportGerber1->Visible());

  ResetProgramState();
  SettingsTest::TearDown();
  SettingsTest::SetUp();
  Kind(18);
  EXPECT_TRUE(w->PanelOriginLocation->Visible());
  EXPECT_TRUE(w->PanelCoordinateSystem->Visible());
  EXPECT_FALSE(w->PanelGCodeFileExtension->Visible());
  EXPECT_EQ(f->SmoothEdges1->Caption(), "");
  EXPECT_FALSE(f->SmoothEdges1->Enabled());
  EXPECT_FALSE(f->Shape3->Visible());
  EXPECT_FALSE(f->Export1->Visible());
  EXPECT_FALSE(f->Pocket1->Enabled());
}

TEST_F(MachineKindTest, AnUnknownCodeChangesNothing) {
  millingmode = lathemode = 1;
  tracedisabled = false;
  const String pages = Pages(w);
  Kind(7);
  EXPECT_EQ(millingmode, 1);
  EXPECT_EQ(lathemode, 1);
  EXPECT_FALSE(tracedisabled);
  EXPECT_EQ(Pages(w), pages);
  EXPECT_EQ(drillcaption, "Drill Diameter");
  EXPECT_EQ(Form_Pocket->Caption(), "Pocket Wizard");
}

TEST_F(MachineKindTest, TheInstallationsKindComesFromTheSettingsStore) {
  services().settings->WriteString(registrytitle, "MachineKind", "5");
  settings::readmachinekindfunc();
  EXPECT_EQ(machinekind, 5);
  services().settings->WriteString(registrytitle, "MachineKind", "lathe");
  settings::readmachinekindfunc();
  EXPECT_EQ(machinekind, 5);
  services().settings->WriteString(registrytitle, "MachineKind", "");
  machinekind = 6;
  settings::readmachinekindfunc();
  EXPECT_EQ(machinekind, 6);
}

}  // namespace
