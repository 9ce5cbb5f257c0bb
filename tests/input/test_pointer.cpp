// The drawing area's pointer: mouse-down dispatch, the near test, the rubber bands, the
// edge rule and the wheel.
#include "InputKit.h"
#include "model/DrawObject.h"
#include "model/GeoResults.h"
#include "input/Input.h"

using namespace ik;

namespace {

// Adds nothing to the base fixture; it gives the pointer tests their own group name. They drive
// the drawing area through the kit's Move, Press and Key and sample the flags and the painted
// pixels.
class Pointer : public InputTest {};

TEST_F(Pointer, MouseButtonsDispatchToClickInfoAndEscape) {
  // Right: the ESC step-back of the running line.
  f->drawline = f->oriset = true;
  // Set beforehand so that the press can be seen to clear it.
  f->justrouted = true;
  Press(mbRight, 300, 300);
  EXPECT_EQ(Tip(), Msg(94));
  EXPECT_FALSE(f->justrouted) << "every press clears the rout highlight";

  // Middle, far from every object: stock summary, then hidden again.
  f->neardistinclrout = 1000;
  Press(mbMiddle, 300, 300);
  EXPECT_TRUE(f->objprop);
  EXPECT_TRUE(f->Panel2->Visible());
  // The second press at the same place undoes the first, as the stock summary alternates with a
  // hidden panel.
  Press(mbMiddle, 300, 300);
  EXPECT_FALSE(f->objprop);
  EXPECT_FALSE(f->Panel2->Visible());
}

TEST_F(Pointer, NearTestMeasuresInPixelsAtTheZoom) {
  PutDrawing({Line(100, 100, 200, 100), Line(100, 104, 200, 104)});
  struct Case {
    double zoom;
    int x, y;
    int32_t nearobj, neardist;
  };
  // At zoom 2 a view-unit distance of 1.5 is 3 client pixels.
  const Case cases[] = {{1, 150, 101, 0, 1}, {1, 150, 103, 1, 1}, {1, 150, 110, 1, 6}, {2, 300, 203, 0, 3}};
  // At (150,103) the lines at y = 100 and 104 are 3 and 1 pixels away, so object 1 is named. At
  // zoom 2 the point (300,203) becomes (150,101.5) in the drawing, nearer to object 0.
  for (const Case& c : cases) {
    f->zoom = c.zoom;
    Move(c.x, c.y);
    EXPECT_EQ(f->nearobj, c.nearobj) << c.x << "," << c.y;
    EXPECT_EQ(f->neardist, c.neardist) << c.x << "," << c.y;
    EXPECT_EQ(f->nearobjinclrout, c.nearobj);
  }
  // Far away: the distance is far, the last near object stays named.
  f->zoom = 1;
  Move(600, 600);
  // Ten pixels or more is what counts as far. Code that uses the near object has to test the
  // distance first, because the index alone may be stale.
  EXPECT_GE(f->neardist, 10);
  EXPECT_EQ(f->nearobj, 1);
}

TEST_F(Pointer, ShiftLatchGivesTheSecondNearest) {
  PutDrawing({Line(100, 100, 200, 100), Line(100, 102, 200, 102)});
  Move(150, 100);
  EXPECT_EQ(f->nearobj, 0);
  // Key 16 is Shift. It sets a latch that the next moves read, so the second of two close objects
  // can be reached.
  Key(16);
  Move(150, 99);
  EXPECT_EQ(f->nearobj, 1);
  // The latch lasts until the timer ticks, so the test calls the tick itself instead of waiting
  // for it.
  f->TimerEvent(f);
  Move(150, 100);
  EXPECT_EQ(f->nearobj, 0) << "the tick clears the latch";
}

TEST_F(Pointer, GridPointShortensTheDistanceButNamesNoObject) {
  PutDrawing({Line(100, 100, 200, 100)});
  // This move names object 0, and the check below relies on that name being kept.
  Move(150, 100);
  f->showgrid = f->snapgrid = true;
  f->gridstep = 10;
  // The nearest grid point is (400,300), off by 2 and 1 pixels. The line is some 280 pixels away,
  // so the short distance belongs to the grid and not to the object still named.
  Move(402, 301);
  EXPECT_EQ(f->neardist, 2);  // round(sqrt(5))
  EXPECT_EQ(f->nearobj, 0);
  EXPECT_EQ(Geo->gridpointx, 400);
  EXPECT_EQ(Geo->gridpointy, 300);
}

TEST_F(Pointer, DraggedSelectionIsNeverNear) {
  PutDrawing({Line(100, 100, 200, 100), Line(100, 130, 200, 130)});
  // Object 0 is the one being dragged. It lies right under the pointer, so without the filter it
  // would hide the object the user wants to snap to.
  selected[0] = 1;
  f->copyseg = f->copysegsel = f->pasteseg = f->drawline = f->oriset = true;
  f->orix = f->oriy = 10;
  // The preview moves the selection from the drag point to the pointer: here it stays.
  f->dragx = Conv->PixToMachDbl(150), f->dragy = Conv->PixToMachDbl(100);
  Move(150, 100);
  EXPECT_TRUE(f->copydragging);
  // Object 1 is 30 pixels away and is named all the same, because the nearer object 0 is part of
  // the dragged selection.
  EXPECT_EQ(f->nearobj, 1);
  EXPECT_EQ(f->nearobjinclrout, 0) << "the unfiltered search skips nothing";
  // Without the copy command the drag is over, and the selected object can be found again.
  f->copyseg = false;
  Move(150, 101);
  EXPECT_FALSE(f->copydragging);
  EXPECT_EQ(f->nearobj, 0);
}

TEST_F(Pointer, PreviewFlagsLiveForOneMove) {
  struct Row {
    bool copyseg, copysegsel, mergesel, rotateseg, mirrorsegsel, pasteseg;
    bool merge, copy, rotate;
  };
  // Merge needs copyseg, mergesel and pasteseg, copy needs copysegsel in place of mergesel, and
  // rotation needs rotateseg, mirrorsegsel and pasteseg. The last two rows lack pasteseg and so
  // preview nothing.
  const Row rows[] = {{true, false, true, false, false, true, true, false, false},
                      {true, true, false, false, false, true, false, true, false},
                      {false, false, false, true, true, true, false, false, true},
                      {true, true, true, false, false, false, false, false, false},
                      {false, false, false, true, true, false, false, false, false}};
  int x = 100;
  for (const Row& r : rows) {
    f->copyseg = r.copyseg, f->copysegsel = r.copysegsel, f->mergesel = r.mergesel;
    f->rotateseg = r.rotateseg, f->mirrorsegsel = r.mirrorsegsel, f->pasteseg = r.pasteseg;
    f->drawline = f->oriset = true;
    // The x grows with each move because a repeated position may be dropped without being
    // processed, which would leave the flags of the move before.
    Move(++x, 100);
    EXPECT_EQ(f->mergedragging, r.merge) << x;
    EXPECT_EQ(f->copydragging, r.copy) << x;
    EXPECT_EQ(f->rotatedragging, r.rotate) << x;
    f->oriset = false;
    Move(++x, 100);
    EXPECT_FALSE(f->mergedragging || f->copydragging || f->rotatedragging) << "no first point, no preview";
  }
}

TEST_F(Pointer, LineBandIsErasedToTheBackgroundAndDrawnAtTheCursor) {
  f->drawline = f->oriset = true;
  f->orix = f->oriy = 50;
  // The band starts with no length, so the first move has no earlier line to erase.
  f->rubberendx = f->rubberendy = 50;
  Move(150, 50);
  // (100,50) is the middle of the band from (50,50) to (150,50), clear of both ends.
  EXPECT_TRUE(Is(100, 50, f->pencolorfunc(clRed, 0)));
  Move(50, 150);
  EXPECT_EQ(At(100, 50), Background());
  EXPECT_TRUE(Is(50, 100, f->pencolorfunc(clRed, 0)));
  f->keepout = true;
  Move(150, 150);
  EXPECT_EQ(At(50, 100), Background());
  EXPECT_TRUE(Is(100, 100, f->pencolorfunc(clHighlight, 0))) << "keep-out bands are highlighted";
  EXPECT_EQ(f->rubberendx, 150);
  EXPECT_EQ(f->rubberendy, 150);
}

// A band move draws the objects again only where the band changed pixels: drawing every
// object once more afterwards must change nothing.
TEST_F(Pointer, BandMovesLeaveWhatAFullRedrawLeaves) {
  // Indices matter below: 0 to 11 are lines, 12 is a full circle, 13 a point, and 14 to 16 are
  // parabolas.
  std::vector<ObjectRecord> recs;
  for (int i = 0; i < 12; ++i) recs.push_back(Line(20 + 30 * i, 40, 60 + 25 * i, 220 - 7 * i));
  ObjectRecord arc = blankrecord;
  arc.type = otArc, arc.xc = Mu(180), arc.yc = Mu(130), arc.r = Mu(70), arc.tf = 1296000;
  arc.x1 = arc.x2 = Mu(250), arc.y1 = arc.y2 = Mu(130), arc.tooldiameter = 1.0, arc.depth = 0.2;
  recs.push_back(arc);
  recs.push_back(Point(120, 120));
  for (int k = 0; k < 3; ++k) {
    ObjectRecord par = blankrecord;  // steep enough to leave the band above and below
    par.type = otParabola, par.x1 = Mu(40 + 60 * k), par.y1 = Mu(-200), par.xc = Mu(140 + 60 * k), par.yc = Mu(160);
    par.x2 = Mu(240 + 60 * k), par.y2 = Mu(-200), par.tooldiameter = 0.6, par.depth = 0.3;
    recs.push_back(par);
  }
  PutDrawing(recs);
  for (int32_t i : {0, 3, 12, 14, 16}) RouteAsIs(i);  // wide tool paths
  f->zoom = f->paintedzoom = 2;
  Attribute->UpdateFillExtArea();
  // A copy is needed because the canvas paints into the same image, and a shared one could not
  // serve as the picture before.
  auto image = [&] { return f->maincanvas->Image()->copy(); };
  auto settled = [&](const char* what, int step) {
    const QImage before = image();
    // The settings ask for a drawing pass without an erasing one, so a pixel that changes is one
    // the band move left unpainted or painted in the wrong order.
    f->erasepass = 0, f->drawpass = 1;
    DrawObject->AllObjects();
    Attribute->UpdateBorder();  // a move ends with the border over the objects
    EXPECT_TRUE(image() == before) << what << " move " << step;
  };
  f->drawline = f->oriset = true;
  f->orix = f->oriy = 150;
  f->rubberendx = f->rubberendy = 150;
  // The first move and the full redraw after it bring the canvas to a settled state; the
  // comparisons start from there.
  Move(151, 151);
  f->erasepass = 0, f->drawpass = 1;
  DrawObject->AllObjects();
  Attribute->UpdateBorder();
  // The path grows, shrinks and crosses the start point at 150, so the band changes direction and
  // size, and ends where it began.
  const int path[][2] = {{300, 160}, {260, 90}, {90, 60}, {60, 200}, {200, 230}, {151, 151}};
  int step = 0;
  for (const auto& p : path) Move(p[0], p[1]), settled("line band", ++step);
  // The same path is run again with the selection window, whose band has four sides and an origin
  // of its own.
  f->drawline = f->oriset = false;
  f->eraseseg = f->winchk = f->winoriset = true;
  f->winorix = f->winoriy = 100;
  f->rubberendx = f->rubberendy = 100;
  step = 0;
  for (const auto& p : path) Move(p[0], p[1]), settled("window band", ++step);
}

TEST_F(Pointer, CircleBandRadiusIsTheTruncatedDistance) {
  f->drawcircle = f->oriset = true;
  f->orix = f->oriy = 200;
  Move(260, 200);
  EXPECT_DOUBLE_EQ(f->rubberradius, 60);
  // A pixel is about 283.47 machine units, so 60 pixels give 17008, and the centre at 200 pixels
  // gives 56693.
  EXPECT_EQ(f->rubbercircle.r, 17008);
  EXPECT_EQ(f->rubbercircle.xc, 56693);
  EXPECT_EQ(f->rubbercircle.tf - f->rubbercircle.ti, 1296000);
  // The top of the circle: 200 less the radius of 60.
  EXPECT_TRUE(Is(200, 140, f->pencolorfunc(clRed, 0)));
  // The offsets are 30 and 40, so the radius is 50.
  Move(230, 240);
  EXPECT_DOUBLE_EQ(f->rubberradius, std::sqrt(2500.0));
  EXPECT_EQ(At(200, 140), Background()) << "the previous circle is erased";
  // On the centre: nothing drawn, the radius kept.
  Move(200, 200);
  EXPECT_DOUBLE_EQ(f->rubberradius, 50);
  // Without a first point the radius is forgotten.
  f->oriset = false;
  Move(210, 210);
  EXPECT_DOUBLE_EQ(f->rubberradius, 0);
}

TEST_F(Pointer, WindowBandFollowsTheCursorInRed) {
  f->eraseseg = f->winchk = f->winoriset = true;
  f->winorix = f->winoriy = 100;
  f->rubberendx = f->rubberendy = 100;
  // Keep-out is on, yet the window stays red; the highlight colour belongs to the line band.
  f->keepout = true;
  Move(200, 160);
  const TColor red = f->pencolorfunc(clRed, 0);
  // The four points are the middles of the top, left, bottom and right sides of the window from
  // (100,100) to (200,160).
  EXPECT_TRUE(Is(150, 100, red));
  EXPECT_TRUE(Is(100, 130, red));
  EXPECT_TRUE(Is(150, 160, red));
  EXPECT_TRUE(Is(200, 130, red));
  // The window shrinks, so its old bottom and right sides lie outside the new one and have to go
  // back to the background.
  Move(130, 120);
  EXPECT_EQ(At(150, 160), Background());
  EXPECT_EQ(At(200, 130), Background());
  EXPECT_TRUE(Is(115, 120, red));
}

TEST_F(Pointer, LeavingTheWorkAreaAsksForOneMoreRedrawOnReturn) {
  // Ten pixels past the right edge of the work area. Leaving asks for nothing yet; the request
  // comes with the first move back inside.
  const int right = f->workwidthpixels + 10;
  Move(right, 100);
  EXPECT_FALSE(f->refreshrequest);
  Move(100, 100);
  EXPECT_TRUE(f->refreshrequest);
}

TEST_F(Pointer, UnchangedPositionIsDroppedUnlessALineBandIsLive) {
  PutDrawing({Line(100, 100, 200, 100)});
  Move(150, 103);
  EXPECT_EQ(f->neardist, 3);
  // The line is moved without a pointer move, so a new distance shows whether the repeated
  // position was worked on. From y = 103 the distance changes from 3 to 1.
  objects[0] = Line(100, 102, 200, 102);
  Move(150, 103);
  EXPECT_EQ(f->neardist, 3) << "same position, nothing live: not processed";
  f->drawline = f->oriset = true;
  Move(150, 103);
  EXPECT_EQ(f->neardist, 1);
}

TEST_F(Pointer, ReadoutShowsTheCursorInTheUserUnit) {
  Move(100, 40);
  // The scale is 20 pixels to the centimetre, so 100 and 40 pixels read as 5 and 2. The trailing
  // blanks are part of the caption.
  EXPECT_EQ(f->StaticText2->Caption(), "METRIC [cm]: X: 5.0000  Y: 2.0000" + String(11, ' '));
  EXPECT_EQ(f->StaticText2->Width(), 216);
}

TEST_F(Pointer, WheelScrollsWithinTheBar) {
  const int maximum = f->ScrollBar2->Height() - 48;
  bool handled = false;
  // Far more turns than the bar has room for, so the position must stop at the maximum and, in the
  // loop below, at zero.
  for (int k = 0; k < 1000; ++k) input::MseWheelDown(*f, f, TShiftState(), TPoint{0, 0}, handled);
  EXPECT_EQ(f->ScrollBar2->Position(), maximum);
  // Redrawn at once, not left to the timer.
  EXPECT_EQ(f->paintedscrolly, maximum);
  EXPECT_FALSE(f->scrollpending);
  for (int k = 0; k < 1000; ++k) input::MseWheelUp(*f, f, TShiftState(), TPoint{0, 0}, handled);
  EXPECT_EQ(f->ScrollBar2->Position(), 0);
}

}  // namespace
