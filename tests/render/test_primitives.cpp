// Pixels of the screen primitives on the main window's backing image: ends, clipping,
// arc vertices, parabola columns, point marks, the grid's phase and the erase passes.
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include "RenderKit.h"
#include "model/Angles.h"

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

// Seeded random upright parabolas in the window, flat and steep, thin and wide, some
// across its bottom line: the same pixels and bounds as when a clip rectangle just inside
// the recorded bounds, which holds every pixel, makes the figure look at each vertex.
TEST_F(Primitives, ParabolaInsideTheWindowDrawsAsOneLookingAtEachVertex) {
  std::mt19937 rng(61);
  const DrawingWindow w = Window();
  static const int widths[] = {1, 1, 2, 3, 5, 8, 13};
  for (int round = 0; round < 400; ++round) {
    canvas->Pen->Width = widths[rng() % 7];
    const double x1 = 30 + rng() % (w.w / 2), x3 = x1 + rng() % (w.w - 60 - static_cast<int>(x1));
    const double xm = x1 + (x3 - x1) * (rng() % 100) / 100.0;
    // Some reach the window's bottom line, below which no vertex is drawn to.
    auto row = [&] {
      return (rng() % 5 ? 30 + static_cast<double>(rng() % (w.h - 60)) : w.h - 8 + static_cast<double>(rng() % 10)) +
             (rng() % 8) / 8.0;
    };
    const ObjectRecord p = Parabola(x1, row(), xm, row(), x3, row());
    QRect whole, looked;
    Clear(clWhite);
    canvas->RecordBounds(&whole);
    DrawObject->Spline(p);
    const QImage fast = *canvas->Image();
    if (whole.isEmpty()) continue;
    Clear(clWhite);
    canvas->SetClipRect(whole.adjusted(1, 1, -1, -1));
    canvas->RecordBounds(&looked);
    DrawObject->Spline(p);
    canvas->RecordBounds(nullptr);
    canvas->SetClipRect(QRect());
    ASSERT_TRUE(fast == *canvas->Image()) << "round " << round << ", width " << canvas->Pen->Width;
    EXPECT_EQ(whole, looked) << "round " << round;
  }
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

namespace {

// The vertices' rounding against RoundHalfAway: halves, the values next to them, the
// saturation bounds, NaN and seeded random values of every size.
TEST(VertexRounding, IsRoundHalfAwayExactly) {
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                -0.49999999999999994, 2147483647.4999998, 2147483647.5, -2147483648.4999998,
                                -2147483648.5, 4503599627370495.5, 1e300, -1e300, HUGE_VAL, -HUGE_VAL,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
  for (int k = -2000; k <= 2000; ++k) {
    const double h = k + 0.5;
    values.insert(values.end(), {h, std::nextafter(h, 0.0), std::nextafter(h, h * 2 + 1), k * 0.1});
  }
  std::mt19937_64 rng(49);
  for (int k = 0; k < 200000; ++k) {
    const double scale = std::ldexp(1.0, static_cast<int>(rng() % 64) - 10);
    values.push_back((static_cast<double>(rng() % 2000001) / 1000000.0 - 1.0) * scale);
  }
  for (double v : values) ASSERT_EQ(RoundVertex(v), RoundHalfAway(v)) << std::setprecision(17) << v;
}

}  // namespace

namespace {

// The screen's arc as the plain procedure draws it, one LineTo per one-degree vertex
// inside the window: the reference the arc figure keeps to pixel for pixel. The chords
// to vertices outside the window, with the pen's reach, widen the recorded bounds: at
// other scroll offsets they are drawn.
void PlainArc(TCanvas* canvas, const ObjectRecord& rec) {
  Conv->MachineToPixelDouble(rec);
  const ConvDoubleRecord c = convresult.pixeldbl;
  const PassView v = CurrentView();
  const DrawingWindow win = CurrentDrawingWindow();
  const double cx = (c.xc - v.ox) * v.z, cy = (c.yc - v.oy) * v.z, rho = c.r * v.z;
  const double a0 = c.ti / 3600.0, a1 = c.tf / 3600.0;
  const QImage* img = canvas->Image();
  const double reach = std::fabs(rho) + canvas->Pen->Width + 2;
  // An arc that misses the image records where it lies: a scroll may bring it in.
  if (cx - v.sx + reach < 0 || cy - v.sy + reach < 0 || cx - v.sx - reach > img->width() ||
      cy - v.sy - reach > img->height()) {
    Reach(canvas, static_cast<int>(std::floor(cx - v.sx - reach)), static_cast<int>(std::floor(cy - v.sy - reach)),
          static_cast<int>(std::ceil(cx - v.sx + reach)), static_cast<int>(std::ceil(cy - v.sy + reach)));
    return;
  }
  auto at = [&](double deg) {
    const double a = deg * ProgramPi / 180;
    return TPoint{RoundHalfAway(cx + rho * std::cos(a)) - v.sx, RoundHalfAway(cy + rho * std::sin(a)) - v.sy};
  };
  const TPoint S = at(a0), E = at(a1);
  canvas->MoveTo(S.x, S.y);
  const double c0 = std::cos(a0 * ProgramPi / 180), s0 = std::sin(a0 * ProgramPi / 180);
  bool repeat = false;
  TPoint prev{0, 0};
  QRect undrawn;
  int k = 1;
  for (double a = a0 + 1.0; a < std::min(a1, a0 + 360.0 + 1.0); a += 1.0, ++k) {
    const double ck = std::cos(k * ProgramPi / 180), sk = std::sin(k * ProgramPi / 180);
    const TPoint V{RoundHalfAway(cx + rho * (c0 * ck - s0 * sk)) - v.sx,
                   RoundHalfAway(cy + rho * (s0 * ck + c0 * sk)) - v.sy};
    if (repeat && V.x == prev.x && V.y == prev.y) continue;
    repeat = true;
    if (win.Contains(V.x, V.y))
      canvas->LineTo(V.x, V.y);
    else
      undrawn |= QRect(canvas->PenPos().x, canvas->PenPos().y, 1, 1) | QRect(V.x, V.y, 1, 1);
    prev = V;
    canvas->MoveTo(V.x, V.y);
  }
  if (win.Contains(E.x, E.y)) {
    canvas->LineTo(E.x, E.y);
    canvas->Pixels[E.x][E.y] = canvas->Pen->Color;
  } else {
    undrawn |= QRect(canvas->PenPos().x, canvas->PenPos().y, 1, 1) | QRect(E.x, E.y, 1, 1);
  }
  const int pen = canvas->Pen->Width / 2 + 1;
  if (!undrawn.isEmpty())
    Reach(canvas, undrawn.left() - pen, undrawn.top() - pen, undrawn.right() + pen, undrawn.bottom() + pen);
}

// Seeded random arcs and circles, small and large, thin and wide, across the window's
// clip lines and scrolled, some through a clip of the canvas (a strip drawn again after
// a scroll, a band of a parallel draw): the same pixels and bounds as the plain
// procedure, and the same pixels and pen position where no bounds are recorded (as in a
// strip drawn again, where an arc finds only the vertices near the pixels let through).
TEST_F(Primitives, ArcsMatchThePlainProcedurePixelForPixel) {
  std::mt19937 rng(49);
  const DrawingWindow w = Window();
  for (int round = 0; round < 1200; ++round) {
    const double x = static_cast<double>(rng() % (w.w + 200)) - 100;
    const double y = static_cast<double>(rng() % (w.h + 200)) - 100;
    const double r = rng() % 4 ? 1 + rng() % 40 : 1 + rng() % 900;
    const double a0 = rng() % 3600 / 10.0, a1 = rng() % 3 ? a0 + 360 : a0 + rng() % 3600 / 10.0;
    const ObjectRecord arc = Arc(x, y, r, a0, a1);
    static const int widths[] = {1, 1, 3, 5, 7, 9, 13, 21};
    f->scrollx = f->paintedscrollx = rng() % 4 ? 0 : static_cast<int32_t>(rng() % 60);
    f->scrolly = f->paintedscrolly = rng() % 4 ? 0 : static_cast<int32_t>(rng() % 60);
    canvas->Pen->Width = widths[rng() % 8];
    const int cl = static_cast<int>(rng() % w.w), ct = static_cast<int>(rng() % w.h);
    const int cw = 1 + static_cast<int>(rng() % (w.w - cl)), ch = 1 + static_cast<int>(rng() % 30);
    canvas->SetClipRect(rng() % 3 ? QRect() : QRect(cl, ct, cw, ch));
    QRect fastbox, plainbox;
    Clear(clWhite);
    DrawObject->Circle(arc);
    const QImage unrecorded = *canvas->Image();
    const TPoint unrecordedpen = canvas->PenPos();
    Clear(clWhite);
    canvas->RecordBounds(&fastbox);
    DrawObject->Circle(arc);
    const QImage fast = *canvas->Image();
    ASSERT_TRUE(unrecorded == fast) << "round " << round << ": r " << r << ", width " << canvas->Pen->Width;
    EXPECT_EQ(canvas->PenPos().x, unrecordedpen.x) << "round " << round;
    EXPECT_EQ(canvas->PenPos().y, unrecordedpen.y) << "round " << round;
    Clear(clWhite);
    canvas->RecordBounds(&plainbox);
    PlainArc(canvas, arc);
    canvas->RecordBounds(nullptr);
    canvas->SetClipRect(QRect());
    ASSERT_TRUE(fast == *canvas->Image()) << "round " << round << ": r " << r << ", width " << canvas->Pen->Width;
    EXPECT_EQ(fastbox, plainbox) << "round " << round;
  }
}

}  // namespace
