// The click that places a loaded background picture.
#include <gtest/gtest.h>

#include "ClickTestSupport.h"
#include "TextLeaderKit.h"
#include "core/Bitmaps.h"
#include "core/Zentova1.h"
#include "support/FakeServices.h"

namespace {

// Each test starts with a 20 by 20 picture loaded but not placed and with tool 15 armed. The
// picture, its state and the tool code are shared with the other tests, so TearDown resets them
// before the base class tears down.
class BitmapPlacementTest : public WizardTest {
 protected:
  TForm_Zentova& f = *Form_Zentova;
  void SetUp() override {
    WizardTest::SetUp();
    // Clicks after the placement hit nothing: the hint box answers itself.
    Fakes().messages->okBoxesAnswerThemselves = true;
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    backgroundbitmap->SetImage(img);
    f.SetBackgroundBitmapState(true, false);
    ArmTool(15, "TIP : 'click to define the origin (0,0) top-left corner of the background bitmap.'");
  }
  void TearDown() override {
    f.SetBackgroundBitmapState(false, false);
    f.SetWizardToolCode(-1);
    backgroundbitmap->Clear();
    WizardTest::TearDown();
  }
};

TEST_F(BitmapPlacementTest, OriginIsTheRawClickPlusTheScrollAndNothingIsDrawn) {
  f.scrollx = 40;
  f.scrolly = 10;
  // Snapping to the grid is on to show that the origin ignores it.
  f.snapon = f.snapgrid = true;
  RunClickScript({Click(123, 77).Objects(0).Undos(0).Boxes(0)});
  int32_t x = 0, y = 0;
  ASSERT_TRUE(f.BackgroundBitmapPlace(x, y));
  // Click plus scroll: 123 + 40 = 163 and 77 + 10 = 87.
  EXPECT_EQ(x, 163);
  EXPECT_EQ(y, 87);
  EXPECT_FALSE(f.BackgroundBitmapLoaded());
  EXPECT_EQ(f.ImportBMP1->Caption(), "Clear Background .&BMP");
  // The picture covers client pixels 123 to 142 across and 77 to 96 down, so (130, 80) lies inside
  // it.
  EXPECT_EQ(f.ClientImage().pixelColor(130, 80), QColor(10, 200, 30));
  // Later clicks place nothing more.
  RunClickScript({Click(300, 300).Objects(0)});
  // Had the click at 300 placed the picture again, x would now be 340.
  ASSERT_TRUE(f.BackgroundBitmapPlace(x, y));
  EXPECT_EQ(x, 163);
}

TEST_F(BitmapPlacementTest, WaitsInWindowModeAndFollowsAnotherToolsClick) {
  // In window mode the click must not use up the pending picture, which stays loaded and unshown.
  f.winchk = true;
  RunClickScript({Click(50, 50)});
  EXPECT_TRUE(f.BackgroundBitmapLoaded());
  EXPECT_FALSE(f.BackgroundBitmapShown());
  f.winchk = false;
  f.snapon = false;
  // The leader's first click runs, then the picture is placed in the same click.
  RunClickScript({Arm([] { ArmTool(7, "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'"); }),
                  Click(60, 70).TipText("TIP : 'click to locate SECOND point of LEADER MEASUREMENT'")});
  int32_t x = 0, y = 0;
  ASSERT_TRUE(f.BackgroundBitmapPlace(x, y));
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 70);
}

}  // namespace
