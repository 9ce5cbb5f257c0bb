// The unit switch: a custom work area there and back, the work area's pixel size, the
// grid item and the window's labels.
#include "SettingsFixture.h"
#include "core/Globals.h"
#include "input/CircleParameters.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/Conv.h"
#include "render/ManualPageSetup.h"
#include "settings/Settings.h"

namespace {

class UnitsTest : public SettingsTest {};

TEST_F(UnitsTest, ACustomWorkAreaToInchesAndBack) {
  f->workwidth = 50.0;
  f->workheight = 30.0;
  f->Work24x32->SetChecked(false);
  f->WorkCustom2->SetChecked(true);
  settings::UnitImperialClickEvent(*f, f->Imperial1);
  EXPECT_EQ(f->WorkCustom2->Caption(), "Custom : 19.685\"x11.811\"");
  EXPECT_TRUE(Conv->unitimperial);
  EXPECT_TRUE(f->Imperial1->Checked());
  EXPECT_FALSE(f->Metric1->Checked());
  EXPECT_EQ(f->Work12x16->Caption(), "Work : 15.750\"x9.500\"");
  EXPECT_EQ(f->Grid1->Caption(), "Grid = 0.2\"");
  EXPECT_EQ(w->Label2->Caption(), "Width   (in):");
  EXPECT_EQ(w->Label54->Caption(), "inch :");
  // The work area keeps its size on screen: 50 cm at 50 px per inch.
  EXPECT_EQ(f->workwidthpixels, 984);
  EXPECT_EQ(f->workheightpixels, 590);
  settings::UnitMetricClickEvent(*f, f->Metric1);
  EXPECT_EQ(f->WorkCustom2->Caption(), "Custom : 50.0cmx30.0cm");
  EXPECT_NEAR(f->workwidth, 50.0, 1e-12);
  EXPECT_EQ(f->workwidthpixels, 1000);
  EXPECT_EQ(f->pixelspercm, 20.0);
}

// An unchecked custom item shows its base caption, the one a language switch gives it.
TEST_F(UnitsTest, TheSameUnitAgainConvertsNothingAndUncheckedCustomItemsShowTheirBase) {
  f->DrillCustom1->SetCaption("Custom : ");
  settings::imperialfunc(*f);
  const double width = f->workwidth;
  settings::imperialfunc(*f);
  EXPECT_EQ(f->workwidth, width);
  EXPECT_EQ(f->DrillCustom1->Caption(), drillcaption + " : Custom");
  f->gridstep = 7;
  const String grid = f->Grid1->Caption();
  settings::metricfunc(*f);
  EXPECT_EQ(f->Grid1->Caption(), grid);
}

// The unit switch words the line's length and the circle's radius by language, as the
// language switch does; the twelve coordinate labels and the page setup's unit are the
// same in every language.
TEST_F(UnitsTest, EntryWindowsAndPageSetupFollowTheUnit) {
  struct Row {
    int language;
    bool metric;
    const char* length;
    const char* radius;
  };
  const Row rows[] = {
      {0, true, "Length(cm)", "Radius(cm)"},     {0, false, "Length(in)", "Radius(in)"},
      {1, true, "Longueur (cm)", "Rayon (cm)"},  {1, false, "Longueur (in)", "Rayon (in)"},
      {2, true, "Largo(cm)", "Radio(cm)"},       {2, false, "Largo(pulg.)", "Radio(pulg.)"},
  };
  TForm_LineParameters* line = Form_LineParameters;
  TForm_CircleParameters* circle = Form_CircleParameters;
  for (const Row& r : rows) {
    SCOPED_TRACE(QString("language %1, %2").arg(r.language).arg(r.metric ? "cm" : "in").toStdString());
    f->language = r.language;
    if (r.metric) settings::UnitMetricClickEvent(*f, f->Metric1);
    else settings::UnitImperialClickEvent(*f, f->Imperial1);
    EXPECT_EQ(line->Label4->Caption(), r.length);
    EXPECT_EQ(circle->Lbl_Radius->Caption(), r.radius);
    const String x = r.metric ? "X(cm):" : "X(in):";
    const String y = r.metric ? "Y(cm):" : "Y(in):";
    for (TLabel* l : {Form_PointParameters->Label2, line->Lbl_X, line->Label1, circle->Lbl_X, circle->Lbl2_X,
                      Form_ParabolicParameters->Label4})
      EXPECT_EQ(l->Caption(), x) << l->Name.toStdString();
    for (TLabel* l : {Form_PointParameters->Label3, line->Lbl_Y, line->Label2, circle->Lbl_Y, circle->Lbl2_Y,
                      Form_ParabolicParameters->Label5})
      EXPECT_EQ(l->Caption(), y) << l->Name.toStdString();
    EXPECT_EQ(Form_ManualPageSetup->MetricSelect->Text(), r.metric ? "cm" : "in");
  }
  f->language = 0;
  settings::metricfunc(*f);
}

}  // namespace
