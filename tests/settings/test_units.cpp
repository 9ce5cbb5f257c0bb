// The unit switch: the caption table (three languages, two units), a custom work area
// there and back, the work area's pixel size, the grid item and the window's labels.
#include "SettingsFixture.h"
#include "core/Globals.h"
#include "model/Conv.h"
#include "settings/UnitCaptions.h"

namespace {

class UnitsTest : public SettingsTest {};

TEST_F(UnitsTest, TheCaptionTableInThreeLanguagesAndTwoUnits) {
  UnitCaptionValues v;
  v.workwidth = 50;
  v.workheight = 30;
  v.drilldiameter = 0.25;
  v.depthofcut = 1.0;
  v.toolword = "Kerf Width";
  const struct {
    UnitMenuItem item;
    int language;
    bool metric;
    const char* caption;
  } rows[] = {
      {UnitMenuItem::Work12x16, 0, true, "Work : 40.0cmx24.1cm"},
      {UnitMenuItem::Work12x16, 1, false, "Aire de Machinage : 15.750\"x9.500\""},
      {UnitMenuItem::Work24x32, 2, true, "Plano : 60.6cmx40.3cm"},
      {UnitMenuItem::WorkCustom2, 0, true, "Custom : 50.0cmx30.0cm"},
      {UnitMenuItem::WorkCustom2, 2, false, "A medida : 50.000\"x30.000\""},
      {UnitMenuItem::BiteDremel181, 0, true, "Kerf Width : 0.3175cm"},
      {UnitMenuItem::BiteDremel181, 1, false, "Diamètre Mèche : 0.125\""},
      {UnitMenuItem::DrillDiameter04763cm1, 2, true, "Diámetro de Taladro : 0.4763cm"},
      {UnitMenuItem::DrillCustom1, 0, false, "Kerf Width : Custom 0.098\""},
      {UnitMenuItem::DrillCustom1, 2, true, "Diámetro de Taladro    : 0.2500cm"},
      {UnitMenuItem::DepthofCut500cm1, 0, true, "&Depth of Cut : 0.40cm"},
      {UnitMenuItem::DepthofCut500cm1, 1, false, "Profondeur de Coupe : 0.157\""},
      {UnitMenuItem::DepthofCut1, 1, true, "Profondeur de Coupe : Utilisateur 1.00cm"},
      {UnitMenuItem::DepthofCut1, 2, false, "Profundidad de Corte : 0.394\""},
  };
  for (const auto& r : rows)
    EXPECT_EQ(UnitMenuCaption(r.item, r.language, r.metric, v), QString::fromUtf8(r.caption)) << r.caption;
}

TEST_F(UnitsTest, ACustomWorkAreaToInchesAndBack) {
  f->workwidth = 50.0;
  f->workheight = 30.0;
  f->Work24x32->SetChecked(false);
  f->WorkCustom2->SetChecked(true);
  f->UnitImperialClickEvent(f->Imperial1);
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
  f->UnitMetricClickEvent(f->Metric1);
  EXPECT_EQ(f->WorkCustom2->Caption(), "Custom : 50.0cmx30.0cm");
  EXPECT_NEAR(f->workwidth, 50.0, 1e-12);
  EXPECT_EQ(f->workwidthpixels, 1000);
  EXPECT_EQ(f->pixelspercm, 20.0);
}

TEST_F(UnitsTest, TheSameUnitAgainConvertsNothingAndUncheckedCustomItemsKeepTheirText) {
  f->DrillCustom1->SetCaption("kept");
  f->imperialfunc();
  const double width = f->workwidth;
  f->imperialfunc();
  EXPECT_EQ(f->workwidth, width);
  EXPECT_EQ(f->DrillCustom1->Caption(), "kept");
  f->gridstep = 7;
  const String grid = f->Grid1->Caption();
  f->metricfunc();
  EXPECT_EQ(f->Grid1->Caption(), grid);
}

}  // namespace
