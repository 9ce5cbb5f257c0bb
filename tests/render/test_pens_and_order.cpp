// The colour scheme, the pen widths from the tool diameter, the depth levels and the
// drawing order, the routing arrows and the full repaint.
#include "RenderKit.h"
#include "model/MachineKind.h"

using namespace rk;

namespace {

class Pens : public RenderTest {};

TEST_F(Pens, ColourSchemeRemapsDrawingAndBackgroundColours) {
  struct Case {
    int draw, back;
    uint8_t design;
    TColor in;
    uint8_t bgflag;
    TColor out;
  } cases[] = {
      {0, 0, 0, clRed, 0, clRed},         {3, 0, 0, clRed, 0, clGreen},      {3, 0, 0, clOlive, 0, clOlive},
      {3, 0, 1, clOlive, 0, clGreen},     {3, 0, 1, clMaroon, 0, clGreen},   {1, 0, 0, clRed, 1, clRed},
      {6, 0, 0, clRed, 0, clRed},         {0, 2, 0, clBtnFace, 1, clBlack},  {0, 2, 0, clBtnFace, 0, clBtnFace},
      {0, 1, 0, clBtnFace, 1, clWhite},   {0, 3, 0, clBtnFace, 1, clAppWorkSpace}, {5, 0, 0, clRed, 0, clWhite},
  };
  for (const Case& c : cases) {
    f->canvasdrawcolor = c.draw;
    f->canvasbackcolor = c.back;
    designmode = c.design;
    EXPECT_EQ(f->pencolorfunc(c.in, c.bgflag), c.out) << c.draw << " " << c.back << " " << int(c.design);
  }
}

TEST_F(Pens, RoutedWidthsComeFromTheToolDiameter) {
  struct Case {
    double diameter, zoom;
    uint8_t lathe;
    int width, last;
  } cases[] = {
      {0.635, 1, 0, 13, 13}, {0.635, 2, 0, 25, 13}, {0.3175, 1, 0, 5, 5},
      {0.04, 1, 0, 1, 1},    {0.04, 1, 1, 1, 1},    {0.635, 0.5, 0, 13, 13},
  };
  for (const Case& c : cases) {
    ObjectRecord l = Line(10, 100, 20, 100);
    l.tooldiameter = c.diameter;
    Put({l});
    Route(0);
    f->zoom = c.zoom;
    lathemode = c.lathe;
    // Watch the width the primitive is called with through its drawn thickness.
    canvas->Pen->Width = 1;
    Clear(clWhite);
    f->erasepass = 0;
    DrawObject->Linefunc(0);
    EXPECT_EQ(f->lastpenwidth, c.last) << c.diameter << " x" << c.zoom;
    EXPECT_EQ(canvas->Pen->Width, 1);
    const int column = static_cast<int>(15 * std::max(1.0, c.zoom)) - static_cast<int>(c.zoom < 1 ? 8 : 0);
    EXPECT_EQ(Count(clOlive, column, 0, column, 400), c.width) << c.diameter << " x" << c.zoom;
  }
}

TEST_F(Pens, WideToolsAtTheTopZoomAreCapped) {
  ObjectRecord l = Line(1, 1, 2, 1);
  l.tooldiameter = 0.3175;
  Put({l});
  Route(0);
  f->zoom = 16384;
  DrawObject->Linefunc(0);  // a pen of about 100,000 pixels would stall here
  EXPECT_EQ(f->lastpenwidth, 5);
}

TEST_F(Pens, PointColoursAndWidthBasesFollowTheTap) {
  ObjectRecord p = Point(40, 40, 12);
  p.tooldiameter = 0.3175;
  Put({p});
  DrawObject->Pointfunc(0);
  EXPECT_TRUE(Is(40, 40, clGreen));
  EXPECT_EQ(canvas->Pen->Color, f->pencolorfunc(clRed, 0));

  // Tap 3 with the 0.47625 drill: the thin row, base one pixel.
  p = Point(40, 40, 3);
  p.tooldiameter = 0.47625;
  Put({p});
  Route(0);
  DrawObject->Pointfunc(0);
  EXPECT_EQ(f->lastpenwidth, 1);
  // Tap 9 with the 0.3175 drill: 0.3175 x 3.0 x 1.25 x 20.035 = 23.85 -> 23.
  p.tap = 9;
  p.tooldiameter = 0.3175;
  Put({p});
  Route(0);
  DrawObject->Pointfunc(0);
  EXPECT_EQ(f->lastpenwidth, 23);
}

TEST_F(Pens, DepthLevelsAndDrawingOrder) {
  // Depths 0.4, 0.35 and 0.2 on stock 1.0: level 1 = 0.4, level 2 = 0.2.
  f->currentdesign.materialthickness = 1.0;
  std::vector<ObjectRecord> recs;
  for (double d : {0.4, 0.35, 0.2}) {
    ObjectRecord l = Line(10, 10 + recs.size() * 20, 100, 10 + recs.size() * 20);
    l.depth = d;
    recs.push_back(l);
  }
  Put(recs);
  DrawObject->ComputeDepthLevels();
  EXPECT_DOUBLE_EQ(f->depthlevels[0], 0.4);
  EXPECT_DOUBLE_EQ(f->depthlevels[1], 0.2);
  EXPECT_TRUE(f->depthlevelfound[0] && f->depthlevelfound[1]);
  EXPECT_FALSE(f->depthlevelfound[2]);
  EXPECT_DOUBLE_EQ(f->depthlevels[4], 0.2);
  // Found again after a depth changes, and after the stock's thickness does.
  objects[2].depth = 0.1;
  DrawObject->ComputeDepthLevels();
  EXPECT_DOUBLE_EQ(f->depthlevels[1], 0.1);
  f->currentdesign.materialthickness = 0.4;
  DrawObject->ComputeDepthLevels();
  EXPECT_DOUBLE_EQ(f->depthlevels[0], 0.35);
  EXPECT_DOUBLE_EQ(f->depthlevels[1], 0.1);
  f->currentdesign.materialthickness = 1.0;
  objects[2].depth = 0.2;
  DrawObject->ComputeDepthLevels();

  // Routed: the first element olive (not a through-cut), the level-2 one in its
  // colour, the level-1 ones maroon.
  Route(1);
  Route(0);
  Route(2);
  f->erasepass = 0;
  DrawObject->AllObjects();
  EXPECT_TRUE(Is(50, 30, clOlive));
  EXPECT_TRUE(Is(50, 10, clMaroon));
  EXPECT_EQ(At(50, 50), Rgb(clWindowFrame));
  EXPECT_EQ(f->erasepass, 0);
  EXPECT_EQ(f->drawpass, 1);
}

TEST_F(Pens, SelectionIsDrawnLastAndUnmatchedRoutsStillShow) {
  // Two crossing lines; the selected one (index 0) lies on top at the crossing.
  ObjectRecord a = Line(10, 50, 90, 50), b = Line(50, 10, 50, 90);
  Put({a, b});
  selected[0] = 1;
  f->mergesel = true;
  f->erasepass = 0;
  DrawObject->AllObjects();
  EXPECT_TRUE(Is(50, 50, clGray));

  // A routed rapid far above the stock with no level found is still drawn.
  ObjectRecord r = Line(10, 10, 90, 10);
  r.depth = -20;
  Put({r});
  Route(0);
  f->mergesel = false;
  Clear(clWhite);
  DrawObject->AllObjects();
  EXPECT_GT(Count(clWhite), 0);
  EXPECT_LT(Count(clWhite), canvas->Image()->width() * canvas->Image()->height());
}

TEST_F(Pens, RoutedChainShowsArrowsAndRapidLinks) {
  f->currentdesign.materialthickness = 0.635;
  ObjectRecord l1 = Line(100, 100, 200, 100), l2 = Line(300, 100, 300, 200);
  l1.depth = l2.depth = 0.4;
  Put({l1, l2});
  Route(0);
  Route(1);
  f->erasepass = 0;
  f->showtoolwidth = false;
  DrawObject->DrawRoutingArrow(true);
  // The first element's arrow is green (barbs 8 pixels back at 22.5 degrees either
  // side), the second's and the link's black; the origin link starts at the corner.
  EXPECT_TRUE(Is(193, 97, clGreen));
  EXPECT_TRUE(Is(193, 103, clGreen));
  EXPECT_TRUE(Is(300, 200, clBlack));
  EXPECT_TRUE(Is(300, 100, clBlack));
  EXPECT_GT(Count(clGreen, 0, 0, 99, 99), 10);

  // Without draw, everything is in the caller's colour.
  Clear(clWhite);
  canvas->Pen->Color = clBlue;
  DrawObject->DrawRoutingArrow(false);
  EXPECT_EQ(Count(clGreen), 0);
  EXPECT_GT(Count(clBlue), 20);
}

TEST_F(Pens, FullRepaintClearsTheWorkAreaAndColoursOutside) {
  f->workwidth = 20;  // 400 pixels wide at zoom 1
  f->workwidthpixels = 400;
  Put({Line(10, 10, 60, 10)});
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  const QRgb bg = Rgb(f->pencolorfunc(clBtnFace, 1));
  EXPECT_TRUE(Is(30, 10, clRed));
  EXPECT_EQ(At(30, 30), bg);
  // The border's right side at x 399, then 4 pixels of background, then the outside:
  // red in the milling kind, the window colour in the design kind.
  EXPECT_EQ(At(399, 30), Rgb(clBtnShadow));
  EXPECT_TRUE(Is(404, 20, clRed));
  EXPECT_TRUE(Is(403, 20, clWhite) || At(403, 20) == bg);
  machinekind = 16;
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  EXPECT_EQ(At(404, 20), Rgb(clBtnFace));
  EXPECT_EQ(f->erasepass, 1);
  EXPECT_EQ(f->drawpass, 1);
  EXPECT_EQ(canvas->Pen->Color, f->pencolorfunc(clRed, 0));
}

TEST_F(Pens, ReadoutShowsTheUserPosition) {
  Attribute->UpdateDisplayOfCursorPosition(70, 0);
  const String text = f->StaticText2->Caption();
  EXPECT_TRUE(text.startsWith("METRIC [cm]: X: 3.5000  Y: ")) << text.toStdString();
  EXPECT_TRUE(text.endsWith(String(11, ' ')));
  EXPECT_EQ(f->StaticText2->Width(), 216);
}

}  // namespace
