// Pixels of the screen primitives on the main window's backing image: ends, clipping,
// arc vertices, parabola columns, point marks, the grid's phase and the erase passes.
#include "RenderKit.h"

using namespace rk;

namespace {

class Primitives : public RenderTest {};

TEST_F(Primitives, LineColoursBothEndsAndClipsAtTheWindow) {
  DrawObject->Line(Line(10, 10, 20, 10));
  for (int x = 10; x <= 20; ++x) EXPECT_TRUE(Is(x, 10, clBlack)) << x;
  EXPECT_TRUE(Is(21, 10, clWhite));
  EXPECT_TRUE(Is(9, 10, clWhite));
  EXPECT_EQ(Count(clBlack), 11);

  // A zero-length segment is its end pixel alone.
  Clear(clWhite);
  DrawObject->Line(Line(30, 30, 30, 30));
  EXPECT_EQ(Count(clBlack), 1);
  EXPECT_TRUE(Is(30, 30, clBlack));

  // Far to the right: cut at W - 2 where the line crosses that column.
  const DrawingWindow w = Window();
  Clear(clWhite);
  DrawObject->Line(Line(0, 0, 4.0 * w.w, 400));
  const int xr = w.w - 2;
  const int yr = static_cast<int>(std::lround(400.0 * xr / (4.0 * w.w)));
  EXPECT_TRUE(Is(xr, yr, clBlack));
  EXPECT_EQ(Count(clBlack, xr + 1, 0, 100000, 100000), 0);

  // A vertical segment crossing the bottom line stops at H - 2.
  Clear(clWhite);
  DrawObject->Line(Line(50, 10, 50, w.h + 500));
  EXPECT_TRUE(Is(50, w.h - 2, clBlack));
  EXPECT_TRUE(Is(50, w.h - 1, clWhite));

  // Hiding the status texts moves the bottom line down to the scroll bar.
  f->statuslineshown = false;
  EXPECT_GT(Window().h, w.h);
}

TEST_F(Primitives, LineWhollyLeftOfTheWindowDrawsNothing) {
  f->scrollx = f->paintedscrollx = 100;
  DrawObject->Line(Line(2, 5, 98, 40));  // canvas x from -98 to -2
  EXPECT_EQ(Count(clBlack), 0);
  DrawObject->Line(Line(99, 5, 99, 40));  // canvas x -1: drawn (off the image)
  EXPECT_EQ(Count(clBlack), 0);
  DrawObject->Line(Line(99, 5, 150, 5));
  EXPECT_TRUE(Is(0, 5, clBlack));
}

TEST_F(Primitives, ArcVerticesFollowTheStartAngle) {
  // From 12.5 to 15.2 degrees: vertices at 13.5 and 14.5, then the end point.
  const ObjectRecord a = Arc(100, 100, 400, 12.5, 15.2);
  DrawObject->Circle(a);
  const double pi = 3.14159265359;
  for (double deg : {12.5, 13.5, 14.5, 15.2}) {
    const double px = 100 + 400 * std::cos(deg * pi / 180), py = 100 + 400 * std::sin(deg * pi / 180);
    EXPECT_TRUE(Is(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), clBlack)) << deg;
  }
  // A backward record is the chord from start to end.
  Clear(clWhite);
  ObjectRecord back = Arc(100, 100, 50, 90, 0);
  DrawObject->Circle(back);
  EXPECT_TRUE(Is(100, 150, clBlack));
  EXPECT_TRUE(Is(150, 100, clBlack));
  EXPECT_TRUE(Is(125, 125, clBlack));
}

TEST_F(Primitives, FullCircleClosesOnItsStart) {
  DrawObject->Circle(Arc(200, 200, 60, 0, 360));
  EXPECT_TRUE(Is(260, 200, clBlack));
  EXPECT_TRUE(Is(140, 200, clBlack));
  EXPECT_TRUE(Is(200, 260, clBlack));
  EXPECT_TRUE(Is(200, 140, clBlack));
  EXPECT_TRUE(Is(200, 200, clWhite));
}

TEST_F(Primitives, ParabolaHasOneVertexPerColumnAndStopsAtTheClientEdge) {
  // y = (x - 100)^2 / 100 + 50 through three of its points.
  auto y = [](double x) { return (x - 100) * (x - 100) / 100 + 50; };
  DrawObject->Spline(Parabola(50, y(50), 100, y(100), 150, y(150)));
  for (int x = 50; x <= 150; x += 10) EXPECT_TRUE(Is(x, static_cast<int>(std::lround(y(x))), clBlack)) << x;
  EXPECT_EQ(Count(clBlack, 151, 0, 100000, 100000), 0);
  EXPECT_EQ(Count(clBlack, 0, 0, 49, 100000), 0);

  // Wider than the window: nothing right of the drawing window.
  const DrawingWindow w = Window();
  Clear(clWhite);
  DrawObject->Spline(Parabola(10, 100, w.w, 120, 3.0 * w.w, 100));
  EXPECT_EQ(Count(clBlack, w.w - 1, 0, 100000, 100000), 0);
  EXPECT_GT(Count(clBlack), w.w / 2);

  // Points sharing a column do not leave the canvas untouched by garbage.
  Clear(clWhite);
  DrawObject->Spline(Parabola(40, 40, 40, 60, 80, 80));
  EXPECT_TRUE(Is(80, 80, clBlack));
}

TEST_F(Primitives, PointIsADiscACrossOrAPixel) {
  // Cross: 13 pixels.
  DrawObject->Point(Point(50, 50));
  EXPECT_EQ(Count(clBlack), 13);
  for (auto [dx, dy] : {std::pair{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, -1}})
    EXPECT_TRUE(Is(50 + dx, 50 + dy, clBlack));
  EXPECT_TRUE(Is(52, 51, clWhite));

  // Single pixel without the cross.
  Clear(clWhite);
  f->displaypointcross = false;
  DrawObject->Point(Point(50, 50));
  EXPECT_EQ(Count(clBlack), 1);

  // Disc with a pen at least as wide as the last pen set-up's width.
  Clear(clWhite);
  f->lastpenwidth = 7;
  canvas->Pen->Width = 7;
  DrawObject->Point(Point(50, 50));
  EXPECT_EQ(canvas->Pen->Width, 7);
  EXPECT_TRUE(Is(50, 50, clBlack));
  EXPECT_TRUE(Is(52, 52, clBlack));
  EXPECT_TRUE(Is(46, 50, clBlack));
  EXPECT_TRUE(Is(45, 50, clWhite));
  EXPECT_TRUE(Is(54, 50, clWhite));
  EXPECT_GT(Count(clBlack), 30);
}

TEST_F(Primitives, MarkingIsAFivePixelPlus) {
  canvas->Pen->Color = clGreen;
  DrawObject->Marking(40, 40);
  EXPECT_EQ(Count(clGreen), 5);
  EXPECT_TRUE(Is(40, 41, clGreen) && Is(41, 40, clGreen) && Is(39, 40, clGreen) && Is(40, 39, clGreen));
}

TEST_F(Primitives, GridPhaseFollowsTheViewOriginAndTheScroll) {
  f->maincanvas->Pen->Width = 1;
  // Origin 13.7, step 10: first column at view x 20, absolute pixel round(6.3).
  f->vieworiginx = f->paintedoriginx = 13.7;
  f->erasepass = 0;
  DrawObject->Grid(10, 1);
  const QRgb red = Rgb(f->pencolorfunc(clRed, 0));
  EXPECT_EQ(At(6, 0), red);
  EXPECT_EQ(At(16, 0), red);
  EXPECT_EQ(At(11, 0), Rgb(clWhite));

  // Scrolled by 3: the marks move left by 3 pixels.
  Clear(clWhite);
  f->vieworiginx = f->paintedoriginx = 0;
  f->scrollx = f->paintedscrollx = 3;
  DrawObject->Grid(20, 1);
  EXPECT_EQ(At(17, 0), red);
  EXPECT_EQ(At(37, 20), red);
  EXPECT_EQ(At(20, 0), Rgb(clWhite));
}

TEST_F(Primitives, EraseAfterAScrollLeavesTheBackground) {
  const ObjectRecord l = Line(20, 20, 80, 60);
  DrawObject->Line(l);
  ASSERT_GT(Count(clBlack), 0);
  // Scroll by 10 and draw again with both passes: the old figure is erased.
  f->scrollx = 10;
  DrawObject->Line(l);
  const QRgb bg = Rgb(BackgroundColour());
  EXPECT_EQ(At(20, 20), bg);
  EXPECT_TRUE(Is(10, 20, clBlack));
  EXPECT_EQ(canvas->Pen->Color, clBlack);

  // Same for the point, arc and parabola: everything drawn before the scroll is gone.
  Clear(clWhite);
  f->scrollx = f->paintedscrollx = 0;
  const ObjectRecord recs[] = {Point(30, 30), Arc(100, 100, 30, 0, 360), Parabola(150, 50, 170, 70, 190, 50)};
  for (const ObjectRecord& r : recs) {
    if (r.type == otPoint) DrawObject->Point(r);
    if (r.type == otArc) DrawObject->Circle(r);
    if (r.type == otParabola) DrawObject->Spline(r);
  }
  f->scrolly = 7;
  f->drawpass = 0;
  for (const ObjectRecord& r : recs) {
    if (r.type == otPoint) DrawObject->Point(r);
    if (r.type == otArc) DrawObject->Circle(r);
    if (r.type == otParabola) DrawObject->Spline(r);
  }
  EXPECT_EQ(Count(clBlack), 0);
  EXPECT_EQ(canvas->Pen->Color, clBlack);

  // Without a scroll change the erase pass does nothing, even after a zoom change.
  Clear(clWhite);
  f->scrolly = f->paintedscrolly;
  f->paintedzoom = 2;
  DrawObject->Line(l);
  EXPECT_EQ(Count(clWhite), canvas->Image()->width() * canvas->Image()->height());
}

}  // namespace
