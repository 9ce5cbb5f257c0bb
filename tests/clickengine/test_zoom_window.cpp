// The zoom window: two corners (the second is the rubber band's end), the integer zoom,
// the history, the suspended command and the line chain's anchor.
#include <algorithm>
#include <cmath>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "render/Zoom.h"

namespace {

class ZoomWindowTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
  }
  void ArmZoom() { f->Window2Click(f); }
  double Expected(double w, double h) {
    double z = 16384;
    if (w > 0) z = std::min(z, f->ClientWidth() / w);
    if (h > 0) z = std::min(z, f->ClientHeight() / h);
    return std::clamp<double>(RoundHalfAway(z), 1, 16384);
  }
};

TEST_F(ZoomWindowTest, CornersInEitherOrderGiveTheSameView) {
  RunClickScript({Arm([this] { ArmZoom(); }), Click(100, 50).Tip(79), Click(150, 60).Tip(80)});
  const double z = f->zoom, ox = f->vieworiginx, oy = f->vieworiginy;
  EXPECT_EQ(z, Expected(50, 10));
  EXPECT_DOUBLE_EQ(ox, 100.0);
  EXPECT_DOUBLE_EQ(oy, 50.0);
  EXPECT_EQ(f->zoomlevels, 1);
  EXPECT_EQ(zoomhistory[0].zoom, z);
  EXPECT_TRUE(f->zoomwin);  // nothing was suspended: the zoom window stays armed
  // Back to the start and the other diagonal.
  f->zoom = 1, f->vieworiginx = f->vieworiginy = 0;
  RunClickScript({Click(150, 60), Click(100, 50)});
  EXPECT_EQ(f->zoom, z);
  EXPECT_DOUBLE_EQ(f->vieworiginx, ox);
  EXPECT_DOUBLE_EQ(f->vieworiginy, oy);
  EXPECT_EQ(f->workwidthpixels, TruncSat(f->workwidth * f->pixelspercm * f->zoom));
}

TEST_F(ZoomWindowTest, TheSecondCornerIsTheRubberBandsEnd) {
  RunClickScript({Arm([this] { ArmZoom(); }), Click(100, 100), Move(300, 200), Down(500, 500)});
  EXPECT_EQ(f->zoom, Expected(200, 100));
}

TEST_F(ZoomWindowTest, ZeroSizeSetsNoLimitOnThatAxis) {
  RunClickScript({Arm([this] { ArmZoom(); }), Click(100, 100), Click(100, 100)});
  EXPECT_EQ(f->zoom, 16384);
  f->zoom = 1, f->vieworiginx = f->vieworiginy = 0;
  RunClickScript({Click(100, 100), Click(100, 150)});
  EXPECT_EQ(f->zoom, Expected(0, 50));
}

// On a lathe the axis is the work area's top edge. A window picked a few pixels under it
// (nearer than its own height) is taken from the axis: the axis lands on the canvas's
// first row, where a click is on it, instead of a zoom's worth of pixels above the
// canvas. A window farther down, and any window on a mill, zoom as picked.
TEST_F(ZoomWindowTest, OnALatheAWindowNearTheAxisKeepsTheAxisInView) {
  struct Case {
    bool lathe;
    int top, bottom;  // the corners' rows, the columns 100 and 400
    double originy;   // the view's top afterwards, view units
  } cases[] = {{true, 3, 200, 0}, {true, 1, 40, 0}, {true, 150, 250, 150}, {false, 3, 200, 3}};
  const uint8_t kind = lathemode;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.lathe ? "lathe" : "mill") << ", rows " << c.top << " to " << c.bottom);
    lathemode = c.lathe;
    f->zoom = 1, f->vieworiginx = f->vieworiginy = 0;
    RunClickScript({Arm([this] { ArmZoom(); }), Click(100, c.top), Click(400, c.bottom)});
    EXPECT_DOUBLE_EQ(f->vieworiginy, c.originy);
    EXPECT_EQ(f->zoom, Expected(300, c.bottom - c.originy));
    const int32_t axisrow = UnitsToClientY(0);
    if (c.originy == 0) {
      EXPECT_EQ(axisrow, 0) << "the axis is the canvas's first row";
      // The picked window is in view, but for the zoom's rounding to a whole number.
      EXPECT_LE(UnitsToClientY(static_cast<int>(c.bottom * Conv->pixeltomachine)), f->ClientHeight() + f->zoom);
    } else {
      EXPECT_LT(axisrow, 0);
    }
  }
  lathemode = kind;
}

TEST_F(ZoomWindowTest, HistoryHoldsNineEntriesThenStops) {
  ArmZoom();
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    f->zoom = 1, f->vieworiginx = f->vieworiginy = 0;
    RunClickScript({Click(10 + k, 10), Click(400, 300 + k)});
    EXPECT_EQ(f->zoomlevels, std::min(k + 1, 9) + (k >= 9 ? 1 : 0));
  }
  EXPECT_EQ(zoomhistory[8].originx, 18.0);
  EXPECT_EQ(zoomhistory[9].zoom, 1.0);  // the reset view is never written
}

TEST_F(ZoomWindowTest, SuspendedLineChainResumesAtItsLastPoint) {
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }),
      Click(100, 100),
      Click(200, 100).Objects(1),
      Arm([this] { ArmZoom(); }),
      Click(150, 50).Tip(79),
      Click(250, 150).Tip(2).Objects(1),
  });
  EXPECT_FALSE(f->zoomwin);
  EXPECT_TRUE(f->drawline && f->oriset);
  // The anchor stands on the chain's last point in the new view.
  int32_t px = UnitsToClientX(objects[0].x2), py = UnitsToClientY(objects[0].y2);
  EXPECT_EQ(f->orix, px);
  EXPECT_EQ(f->oriy, py);
  RunClickScript({Click(px + 40, py).Objects(2)});
  EXPECT_EQ(objects[1].x1, objects[0].x2);
}

}  // namespace
