// The zoom and scroll commands, the snap toggles and the grid menu.
#include "RenderKit.h"
#include "render/Zoom.h"
#include "core/Bitmaps.h"
#include "preview3d/Rendering3d.h"

using namespace rk;

namespace {

// Adds nothing to RenderTest; the name only groups the tests. They call the click and scroll
// handlers of f directly, with a null sender, then read the resulting fields, menu checks and
// captions back.
class ViewCommands : public RenderTest {};

TEST_F(ViewCommands, ZoomInWalksTheHistoryAndZoomOutWalksItBack) {
  // Eleven doublings give 2^11 = 2048, while the history stops at 10 levels. The first step back
  // therefore leaves 9 levels and lands on zoomhistory[8], 512, passing over 1024.
  for (int k = 0; k < 11; ++k) f->Factor1Click(nullptr);
  EXPECT_DOUBLE_EQ(f->zoom, 2048);
  EXPECT_EQ(f->zoomlevels, 10);
  EXPECT_DOUBLE_EQ(zoomhistory[0].zoom, 2);
  EXPECT_DOUBLE_EQ(zoomhistory[8].zoom, 512);
  EXPECT_DOUBLE_EQ(f->paintedzoom, 2048);
  EXPECT_EQ(f->workwidthpixels, static_cast<int32_t>(58.7 * 20 * 2048));
  f->Unzoom1Click(nullptr);
  EXPECT_DOUBLE_EQ(f->zoom, 512);
  EXPECT_EQ(f->zoomlevels, 9);
  f->Unzoom1Click(nullptr);
  EXPECT_DOUBLE_EQ(f->zoom, 256);

  // Capped at 16384.
  for (int k = 0; k < 10; ++k) f->Factor1Click(nullptr);
  // From 256 six doublings already reach 16384; the other four clicks must leave it there.
  EXPECT_DOUBLE_EQ(f->zoom, 16384);

  // Below 1 the zoom shrinks by 0.75 down to its floor.
  f->Reset1Click(nullptr);
  EXPECT_DOUBLE_EQ(f->zoom, 1);
  EXPECT_EQ(f->zoomlevels, 0);
  for (int k = 0; k < 12; ++k) f->Unzoom1Click(nullptr);
  // Ten steps give 0.75^10, about 0.0563135147095, just above this floor. The comparison is tight
  // enough to tell the two apart, so the last clicks must land on the floor's own value.
  EXPECT_DOUBLE_EQ(f->zoom, 0.056313514709);
}

TEST_F(ViewCommands, ZoomWindowSuspendsTheCommandButKeepsTheAnchor) {
  f->drawline = true;
  f->oriset = true;
  f->copyseg = false;
  f->Window2Click(nullptr);
  EXPECT_TRUE(f->zoomwin);
  EXPECT_TRUE(f->oriset);
  EXPECT_FALSE(f->drawline);
  // The flags are saved by position, so renumbering the slots of savedcmdflags breaks these two
  // checks. oriset is both saved and left on, whereas drawline is cleared.
  EXPECT_TRUE(f->savedcmdflags[9]);   // drawline
  EXPECT_TRUE(f->savedcmdflags[14]);  // oriset
  EXPECT_EQ(f->StaticText4->Caption(), MessageTable[140]);
  // x 2.0 before the window is completed cancels the prompt; the command stays suspended.
  f->Factor1Click(nullptr);
  EXPECT_FALSE(f->zoomwin);
  EXPECT_FALSE(f->drawline);
  EXPECT_EQ(f->StaticText4->Caption(), MessageTable[81]);
}

TEST_F(ViewCommands, ScrollEventsDeferTheRedraw) {
  f->ScrollBar1->SetMax(1000);
  f->ScrollBar1->SetPosition(0);
  int pos = 0;
  f->HoriScroll(nullptr, TScrollCode{}, pos);
  EXPECT_FALSE(f->scrollpending);
  f->ScrollBar1->SetMax(1000);
  f->ScrollBar1->SetPosition(30);
  f->HoriScroll(nullptr, TScrollCode{}, pos);
  // The handler only marks the scroll as pending; HoriScrollfunc then moves the view and brings
  // paintedscrollx level with scrollx.
  EXPECT_TRUE(f->scrollpending);
  f->HoriScrollfunc();
  EXPECT_EQ(f->scrollx, f->ScrollBar1->Position());
  EXPECT_EQ(f->paintedscrollx, f->scrollx);
  EXPECT_DOUBLE_EQ(f->zoom, 1);
}

TEST_F(ViewCommands, ExclusiveSnapModesRememberTheObjectKinds) {
  // Nearest on, Center on and off again, Nearest off: Center comes back.
  f->SnapNearestClickEvent(nullptr);
  EXPECT_TRUE(f->snapnearest && f->Nearest1->Checked());
  EXPECT_FALSE(f->snapcenter || f->snapmidpoint || f->snapendpoint);
  f->SnapCenterClickEvent(nullptr);
  f->SnapCenterClickEvent(nullptr);
  f->SnapNearestClickEvent(nullptr);
  // The two Center clicks cancel out, and switching Nearest off brings back all three kinds it had
  // cleared.
  EXPECT_TRUE(f->snapcenter && f->Center1->Checked());
  EXPECT_TRUE(f->snapmidpoint && f->snapendpoint);
  EXPECT_FALSE(f->snapnearest || f->Nearest1->Checked());

  // Grid* while Nearest* is on: Nearest off, the kinds remembered as all off.
  f->SnapNearestClickEvent(nullptr);
  f->SnapGridClickEvent(nullptr);
  EXPECT_FALSE(f->snapnearest || f->Nearest1->Checked());
  EXPECT_TRUE(f->snapgrid && f->Grid2->Checked());
  f->SnapGridClickEvent(nullptr);
  // Unlike the round trip above, leaving Grid restores nothing.
  EXPECT_FALSE(f->snapcenter || f->snapmidpoint || f->snapendpoint);
}

TEST_F(ViewCommands, GridMenuShowsStepsAndCaptions) {
  f->Grid1Click(nullptr);
  EXPECT_TRUE(f->showgrid && f->Grid1->Checked());
  EXPECT_EQ(f->Grid1->Caption(), "Grid = 0.5cm");
  f->GridBiggerClick(nullptr);
  // At 20 pixels per cm a step of 20 reads as 1.0cm, so the 0.5cm caption before it stands for a
  // step of 10.
  EXPECT_EQ(f->gridstep, 20);
  EXPECT_EQ(f->Grid1->Caption(), "Grid = 1.0cm");
  for (int k = 0; k < 4; ++k) f->GridBiggerClick(nullptr);
  EXPECT_EQ(f->gridstep, 50);
  for (int k = 0; k < 8; ++k) f->GridSmallerClick(nullptr);
  EXPECT_EQ(f->gridstep, 1);
  f->Grid1Click(nullptr);
  EXPECT_EQ(f->Grid1->Caption(), "Grid");
  // Hidden: the step does not change.
  f->GridBiggerClick(nullptr);
  EXPECT_EQ(f->gridstep, 1);
}

TEST_F(ViewCommands, ArrowToggleTurnsShowRoutOff) {
  f->DisplayRoutArrowClicked(nullptr);
  EXPECT_TRUE(f->showroutarrows && f->ShowRoutArrow1->Checked());
  EXPECT_FALSE(f->showtoolwidth || f->RoutElements1->Checked());
  f->DisplayRoutArrowClicked(nullptr);
  EXPECT_FALSE(f->showroutarrows || f->ShowRoutArrow1->Checked());
  // Switching the arrows off does not bring showtoolwidth back.
  EXPECT_FALSE(f->showtoolwidth);
}

}  // namespace

TEST_F(ViewCommands, FullRepaintDrawsThePlacedBackgroundPictureShiftedByTheScroll) {
  backgroundbitmap->SetSize(12, 8);
  backgroundbitmap->MutableImage().fill(QColor::fromRgb(ColorToRgb(clBlue)));
  Form_Zentova->bkgbitmapx = 60, Form_Zentova->bkgbitmapy = 50;
  f->scrollx = f->paintedscrollx = 10, f->scrolly = f->paintedscrolly = 20;
  // The pass without the picture comes first, so blue found in the second pass cannot be left over
  // from an earlier one.
  for (const bool placed : {false, true}) {
    Form_Zentova->bkgbitmapshown = placed;
    f->fullrefresh = true;
    Attribute->UpdateFillExtArea();
    f->fullrefresh = false;
    // Placed at (60, 50) and scrolled by (10, 20), the 12 x 8 picture covers (50, 30) to (61, 37)
    // inclusive. Both corners are probed, then the columns just outside, 62 and 49.
    EXPECT_EQ(Is(50, 30, clBlue), placed);
    EXPECT_EQ(Is(61, 37, clBlue), placed);
    EXPECT_FALSE(Is(62, 30, clBlue));
    EXPECT_FALSE(Is(49, 30, clBlue));
  }
}
