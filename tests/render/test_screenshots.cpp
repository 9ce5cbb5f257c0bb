// A small drawing painted by the full repaint at zoom 1 and zoomed in, saved beside the
// test binary's working folder for a look: lines, arcs, a circle, a parabola, points,
// a routed chain with its arrows and links, the grid on.
#include "RenderKit.h"

using namespace rk;

namespace {

class Screenshots : public RenderTest {};

void SmallDrawing() {
  std::vector<ObjectRecord> recs = {
      Line(40, 40, 240, 40),      Line(240, 40, 240, 160),        Arc(160, 260, 60, 0, 360),
      Arc(360, 120, 50, 180, 300), Parabola(300, 300, 360, 220, 420, 300), Point(60, 300, 0),
      Point(90, 300, 12),         Line(460, 60, 620, 60),         Line(640, 80, 640, 220),
      Arc(560, 300, 60, 0, 180),
  };
  recs[7].depth = 0.4, recs[8].depth = 0.2, recs[9].depth = 0.635;
  Put(recs);
  Route(7);
  Route(8);
  Route(9);
  Route(6);
}

TEST_F(Screenshots, SmallDrawingAtZoomOneAndZoomedIn) {
  SmallDrawing();
  f->showgrid = true;
  f->showroutarrows = true;
  f->gridstep = 20;
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  const QRgb red = Rgb(f->pencolorfunc(clRed, 0));
  EXPECT_EQ(At(100, 40), red);
  EXPECT_TRUE(canvas->Image()->save("render_zoom1.png"));

  f->Factor1Click(nullptr);
  f->Factor1Click(nullptr);
  EXPECT_DOUBLE_EQ(f->zoom, 4);
  EXPECT_EQ(At(400, 160), red);
  EXPECT_TRUE(canvas->Image()->save("render_zoom4.png"));
}

}  // namespace
