// The unit switch: a custom work area there and back, the work area's pixel size, the
// grid item and the window's labels.
#include "SettingsFixture.h"
#include "core/Globals.h"
#include "model/Conv.h"

namespace {

class UnitsTest : public SettingsTest {};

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
