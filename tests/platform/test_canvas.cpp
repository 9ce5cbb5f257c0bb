// Canvas drawing on a window's persistent image.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/Vcl.h"

namespace {

// A bare window whose canvas is drawn on.
struct CanvasWindow : public ::testing::Test {
  void SetUp() override {
    form = new TForm;
    form->SetClientWidth(200);
    form->SetClientHeight(120);
    c = form->Canvas();
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 120));
    c->Pen->Color = clRed;
    c->Pen->Width = 1;
    c->Pen->Style = psSolid;
  }
  void TearDown() override { delete form; }
  int CountColour(TColor col, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (c->GetPixel(x, y) == col) ++n;
    return n;
  }
  TForm* form = nullptr;
  TCanvas* c = nullptr;
};

TEST_F(CanvasWindow, LineToLeavesOutItsLastPixel) {
  struct Case {
    int x0, y0, x1, y1;
    int pixels;
  } cases[] = {
      {10, 10, 20, 10, 10},  // horizontal: 10 pixels, (20,10) left out
      {10, 10, 10, 30, 20},  // vertical
      {30, 30, 20, 20, 10},  // diagonal backwards
      {50, 50, 50, 50, 0},   // a line to its own start draws nothing
  };
  for (const Case& k : cases) {
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 120));
    c->MoveTo(k.x0, k.y0);
    c->LineTo(k.x1, k.y1);
    EXPECT_EQ(CountColour(clRed, 0, 0, 200, 120), k.pixels) << k.x0 << "," << k.y0;
    if (k.pixels > 0) {
      EXPECT_EQ(c->GetPixel(k.x0, k.y0), clRed);
      EXPECT_EQ(c->GetPixel(k.x1, k.y1), clWhite) << "the end pixel stays unset";
    }
    EXPECT_EQ(c->PenPos().x, k.x1);
  }
}

TEST_F(CanvasWindow, DrawingPersistsAndIsNotAntialiased) {
  c->Pen->Width = 5;
  c->MoveTo(20, 60);
  c->LineTo(150, 75);
  c->Brush->Color = clBlue;
  c->Ellipse(100, 10, 140, 50);
  // Only the three colours drawn, no blends.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      TColor p = c->GetPixel(x, y);
      ASSERT_TRUE(p == clWhite || p == clRed || p == clBlue) << x << "," << y << " " << std::hex << p;
    }
  // The picture is kept by the window's image, not redrawn by a paint event.
  EXPECT_EQ(RgbToColor(form->ClientImage().pixel(120, 30)), clBlue);
}

TEST_F(CanvasWindow, WideLinesAreAsWideAsThePenWithRoundEnds) {
  struct Case {
    int width, x0, y0, x1, y1;
    int rows;  // rows a horizontal line covers
  } cases[] = {
      {2, 20, 60, 150, 60, 2}, {4, 20, 60, 150, 60, 4}, {5, 20, 60, 150, 60, 5}, {9, 20, 60, 150, 60, 9},
  };
  for (const Case& k : cases) {
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 120));
    c->Pen->Width = k.width;
    c->MoveTo(k.x0, k.y0);
    c->LineTo(k.x1, k.y1);
    int rows = 0;
    for (int y = 0; y < 120; ++y) rows += c->GetPixel(85, y) == clRed;
    EXPECT_EQ(rows, k.rows) << "width " << k.width;
    // Round ends: the end reaches half the width past the end point on its axis only.
    const int half = k.width / 2;
    EXPECT_EQ(c->GetPixel(k.x1 + half - (k.width % 2 == 0), k.y1), clRed) << "width " << k.width;
    EXPECT_EQ(c->GetPixel(k.x1 + half + 1, k.y1), clWhite) << "width " << k.width;
    EXPECT_EQ(c->GetPixel(k.x1 + half, k.y1 + half), clWhite) << "the corner is cut, width " << k.width;
  }
  // A zero-length wide line is a dot; a slanted line keeps its width across.
  c->Brush->Color = clWhite;
  c->FillRect(Rect(0, 0, 200, 120));
  c->Pen->Width = 7;
  c->MoveTo(40, 40);
  c->LineTo(40, 40);
  EXPECT_EQ(CountColour(clRed, 0, 0, 200, 120), 37);  // the pixels within 3.5 of the centre
  c->FillRect(Rect(0, 0, 200, 120));
  c->MoveTo(20, 20);
  c->LineTo(120, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      // Distance of (x, y) from the diagonal x = y between its ends, with round ends.
      const double t = std::clamp((x + y) / 2.0, 20.0, 120.0);
      const double d = std::hypot(x - t, y - t);
      if (d <= 3.49) { ASSERT_EQ(c->GetPixel(x, y), clRed) << x << "," << y; }
      if (d >= 3.51) { ASSERT_EQ(c->GetPixel(x, y), clWhite) << x << "," << y; }
    }
  // Far-off ends cost only the rows on the image.
  c->FillRect(Rect(0, 0, 200, 120));
  c->MoveTo(-2000000000, -2000000000);
  c->LineTo(2000000000, 2000000000);
  EXPECT_EQ(c->GetPixel(60, 60), clRed);
}

TEST_F(CanvasWindow, FarOffLinesAreClippedWithoutWalkingThemWhole) {
  // A line of two billion pixels that crosses the image draws only its visible part.
  c->MoveTo(-2000000000, 60);
  c->LineTo(2000000000, 60);
  EXPECT_EQ(CountColour(clRed, 0, 60, 200, 61), 200);
  // One that never meets the image draws nothing.
  c->MoveTo(-5, -1000000000);
  c->LineTo(-5, 1000000000);
  EXPECT_EQ(CountColour(clRed, 0, 0, 200, 120), 200);
}

// A thin line sets, at every step along its major axis but the last, the pixel nearest
// the line across it (a half rounded up): on seeded random lines of every slope, inside
// the image, across its edge and within a clip rectangle, alone and as steps of a walk.
TEST_F(CanvasWindow, ThinLinesSetTheNearestPixelAtEveryStep) {
  std::mt19937 rng(59);
  for (int round = 0; round < 400; ++round) {
    const bool clipped = rng() % 4 == 0;
    const QRect clip = clipped ? QRect(int(rng() % 80), int(rng() % 50), 30 + int(rng() % 100), 20 + int(rng() % 60))
                               : QRect(0, 0, 200, 120);
    const int spill = rng() % 3 == 0 ? 40 : 0;
    auto coord = [&](int size) { return int(rng() % (size + 2 * spill)) - spill; };
    const int x0 = coord(200), y0 = coord(120);
    const int x1 = rng() % 3 ? coord(200) : x0 + int(rng() % 5) - 2, y1 = rng() % 3 ? coord(120) : y0 + int(rng() % 5) - 2;
    c->SetClipRect(QRect());
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 120));
    if (clipped) c->SetClipRect(clip);
    if (rng() % 2) {
      c->MoveTo(x0, y0);
      c->LineTo(x1, y1);
    } else {
      const TPoint to[] = {{x1, y1}};
      const uint8_t draw[] = {1};
      c->MoveTo(x0, y0);
      c->PathTo(to, draw, 1);
    }
    QImage expected(200, 120, QImage::Format_RGB32);
    expected.fill(Qt::white);
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), steps = std::max(dx, dy);
    for (int n = 0; n < steps; ++n) {
      // The offset across, n * minor / steps, rounded to the nearest whole pixel.
      const int across = (2 * n * std::min(dx, dy) + steps) / (2 * steps);
      const int x = x0 + (x1 >= x0 ? 1 : -1) * (dx >= dy ? n : across);
      const int y = y0 + (y1 >= y0 ? 1 : -1) * (dx >= dy ? across : n);
      if (clip.contains(x, y)) expected.setPixel(x, y, ColorToRgb(clRed));
    }
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x)
        ASSERT_EQ(ColorToRgb(c->GetPixel(x, y)) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF)
            << "round " << round << ": (" << x0 << "," << y0 << ") to (" << x1 << "," << y1 << "), pixel " << x << ","
            << y;
  }
  c->SetClipRect(QRect());
}

TEST_F(CanvasWindow, PixelsFillRectAndDashDotDot) {
  c->Pixels[3][4] = clGreen;
  EXPECT_EQ(static_cast<TColor>(c->Pixels[3][4]), clGreen);
  c->Brush->Color = clYellow;
  c->FillRect(Rect(10, 10, 13, 12));  // right and bottom edges excluded
  EXPECT_EQ(CountColour(clYellow, 0, 0, 200, 120), 6);
  c->Pen->Style = psDashDotDot;
  c->MoveTo(0, 100);
  c->LineTo(24, 100);
  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off: 15 of the 24 steps set.
  EXPECT_EQ(CountColour(clRed, 0, 100, 200, 101), 15);
}

TEST_F(CanvasWindow, ClipRectLimitsEveryRasterCallUntilLifted) {
  const QRect clip(50, 20, 40, 30);
  c->SetClipRect(clip);
  c->MoveTo(0, 30);
  c->LineTo(200, 30);  // thin
  c->Pen->Width = 9;
  c->MoveTo(0, 45);
  c->LineTo(200, 45);  // wide
  c->Pen->Width = 1;
  c->Pixels[10][10] = clRed;
  c->Brush->Color = clRed;
  c->FillRect(Rect(0, 0, 60, 25));
  c->Ellipse(80, 40, 120, 80);
  int outside = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x)
      if (!clip.contains(x, y) && c->GetPixel(x, y) == clRed) ++outside;
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(CountColour(clRed, 50, 30, 90, 31), 40) << "the thin line inside the clip";
  EXPECT_EQ(CountColour(clRed, 50, 41, 90, 50), 9 * 40) << "the wide line inside the clip";
  EXPECT_EQ(CountColour(clRed, 50, 20, 60, 25), 50) << "the filled corner inside the clip";
  c->SetClipRect(QRect());
  c->MoveTo(0, 100);
  c->LineTo(200, 100);
  EXPECT_EQ(CountColour(clRed, 0, 100, 200, 101), 200);
}

TEST(Colours, SystemColoursResolveToFixedValues) {
  EXPECT_EQ(ColorToRgb(clRed), qRgb(255, 0, 0));
  EXPECT_EQ(ColorToRgb(clBtnFace), qRgb(240, 240, 240));
  EXPECT_EQ(RgbToColor(qRgb(0, 0, 255)), clBlue);
}

TEST(Pictures, LoadByExtension) {
  TBitmap bmp;
  EXPECT_THROW(bmp.LoadFromFile("/nonexistent/picture.bmp"), EFOpenError);
  QString dir = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
  if (dir.isEmpty()) GTEST_SKIP() << "no program folder";
  bmp.LoadFromFile(dir + "/inp_num.bmp");
  EXPECT_GT(bmp.Width(), 0);
  TIcon icon;
  icon.LoadFromFile(dir + "/ztlogo.ico");
  EXPECT_EQ(icon.Width(), 32);
  // A JPEG written by Qt decodes through libjpeg with its colours.
  QImage img(16, 8, QImage::Format_RGB32);
  img.fill(qRgb(200, 30, 30));
  QString jpg = dir + "/../test_picture.jpg";
  ASSERT_TRUE(img.save(jpg, "JPG", 100));
  TPicture pic;
  pic.LoadFromFile(jpg);
  EXPECT_EQ(pic.Image().width(), 16);
  QRgb p = pic.Image().pixel(8, 4);
  EXPECT_NEAR(qRed(p), 200, 6);
  EXPECT_NEAR(qGreen(p), 30, 6);
  QFile::remove(jpg);
  // A file of a kind the loader does not know is refused.
  QString gif = dir + "/../test_picture.gif";
  ASSERT_TRUE(img.save(gif, "BMP"));
  EXPECT_THROW(pic.LoadFromFile(gif), EInvalidGraphic);
  QFile::remove(gif);
}

}  // namespace

namespace {

// A window's image grows with the window, each growth filled with the window's colour of
// its time, and keeps what was drawn: the same whether it is first drawn on or read
// before the growths or only after them.
TEST(ClientImage, GrowsTheSameWhetherFirstUsedBeforeOrAfterItsGrowths) {
  TForm early, late;
  for (TForm* f : {&early, &late}) {
    f->SetClientWidth(300);
    f->SetClientHeight(200);
  }
  early.Canvas()->Pen->Color = clBlack;
  early.Canvas()->MoveTo(5, 5);
  early.Canvas()->LineTo(40, 5);
  for (TForm* f : {&early, &late}) {
    f->SetColor(clRed);
    f->SetClientWidth(1100);
    f->SetColor(clBlue);
    f->SetClientHeight(900);
    f->SetColor(clGreen);
    f->SetClientWidth(1200);
  }
  late.Canvas()->Pen->Color = clBlack;
  late.Canvas()->MoveTo(5, 5);
  late.Canvas()->LineTo(40, 5);
  const QImage& a = early.ClientImage();
  const QImage& b = late.ClientImage();
  ASSERT_EQ(a.size(), QSize(1200, 900));
  EXPECT_EQ(a, b);
  EXPECT_EQ(RgbToColor(a.pixel(20, 5)), clBlack);
  EXPECT_EQ(RgbToColor(a.pixel(1050, 10)), clRed);
  EXPECT_EQ(RgbToColor(a.pixel(10, 850)), clBlue);
  EXPECT_EQ(RgbToColor(a.pixel(1150, 850)), clGreen);
}

}  // namespace

namespace {

// Two canvases (160 x 120 unless told) with the same navy pen of width, clip and pen
// position, their bounds recorded: one takes a walk in one call, the other in the calls
// it stands for.
class SameWalk {
 public:
  SameWalk(int width, const QRect& clip, TPoint at, QSize size = QSize(160, 120)) {
    fast_.SetSize(size.width(), size.height());
    slow_.SetSize(size.width(), size.height());
    for (TCanvas* c : {Fast(), Slow()}) {
      c->Pen->Width = width;
      c->Pen->Color = clNavy;
      c->SetClipRect(clip);
      c->MoveTo(at.x, at.y);
    }
    Fast()->RecordBounds(&fastbox_);
    Slow()->RecordBounds(&slowbox_);
  }
  SameWalk(const SameWalk&) = delete;
  SameWalk& operator=(const SameWalk&) = delete;
  TCanvas* Fast() { return fast_.Canvas(); }
  TCanvas* Slow() { return slow_.Canvas(); }
  // Whether both hold the same pixels, bounds and pen position (what differs is told
  // under what).
  bool Same(const std::string& what) {
    const bool pixels = fast_.Image() == slow_.Image();
    EXPECT_TRUE(pixels) << what;
    EXPECT_EQ(fastbox_, slowbox_) << what;
    EXPECT_EQ(Fast()->PenPos().x, Slow()->PenPos().x) << what;
    EXPECT_EQ(Fast()->PenPos().y, Slow()->PenPos().y) << what;
    return pixels && fastbox_ == slowbox_ && Fast()->PenPos().x == Slow()->PenPos().x &&
           Fast()->PenPos().y == Slow()->PenPos().y;
  }

 private:
  TBitmap fast_, slow_;
  QRect fastbox_, slowbox_;
};

// The path call against the LineTo and MoveTo calls it stands for: on seeded random
// arcs of short chords and random jumps, with thin and wide pens, clip rectangles,
// points far off the image and recorded bounds, the same pixels, bounds and pen position.
TEST(CanvasPath, PathToDrawsWhatItsLineToAndMoveToCallsDraw) {
  std::mt19937 rng(49);
  for (int round = 0; round < 300; ++round) {
    static const int widths[] = {1, 1, 2, 3, 4, 5, 7, 8, 13, 40, 6, 301};
    const int width = widths[rng() % 12];
    const QRect clip = rng() % 3 ? QRect() : QRect(int(rng() % 80), int(rng() % 60), int(rng() % 90), int(rng() % 70));
    std::vector<TPoint> points;
    std::vector<uint8_t> draw;
    const double cx = int(rng() % 240) - 40.0 + (rng() % 8) / 8.0, cy = int(rng() % 200) - 40.0 + (rng() % 8) / 8.0;
    const double r = 1 + rng() % 90, a0 = rng() % 360;
    for (int k = 1; k <= 120; ++k) {
      const double t = (a0 + k * (rng() % 4 ? 1.0 : 7.0)) * 3.14159265358979 / 180;
      TPoint p{RoundHalfAway(cx + r * std::cos(t)), RoundHalfAway(cy + r * std::sin(t))};
      if (rng() % 40 == 0) p = TPoint{int(rng() % 4000) - 2000, int(rng() % 4000) - 2000};
      points.push_back(p);
      draw.push_back(rng() % 6 != 0);
    }
    SameWalk walk(width, clip, points[0]);
    walk.Fast()->PathTo(points.data(), draw.data(), static_cast<int>(points.size()));
    for (size_t k = 0; k < points.size(); ++k) {
      if (draw[k])
        walk.Slow()->LineTo(points[k].x, points[k].y);
      else
        walk.Slow()->MoveTo(points[k].x, points[k].y);
    }
    ASSERT_TRUE(walk.Same("round " + std::to_string(round) + ", width " + std::to_string(width)));
  }
}

}  // namespace

namespace {

// The walk with every chord drawn against the LineTo calls it stands for: on seeded
// random arcs of one-degree chords (several on one pixel, the first on the pen's own,
// the last ones sometimes too; chords of two pixels on larger arcs; in some walks a jump
// across the image now and then), most well inside the image and some across its edge
// or a clip rectangle, with thin and wide pens, the same pixels, bounds and pen position.
TEST(CanvasPath, ChordsToDrawsWhatItsLineToCallsDraw) {
  std::mt19937 rng(71);
  for (int round = 0; round < 600; ++round) {
    static const int widths[] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 13, 40};
    const int width = widths[rng() % 12];
    const QRect clip = rng() % 4 ? QRect() : QRect(int(rng() % 60), int(rng() % 40), 40 + int(rng() % 100), 30 + int(rng() % 80));
    // A larger arc, whose chords reach two pixels, on a canvas that holds it whole.
    const bool large = rng() % 4 == 0;
    const double r = large ? 40 + rng() % 80 : rng() % 5 ? 0.3 + (rng() % 400) / 20.0 : 1 + rng() % 120;
    const int shift = large ? 130 : 0;
    const double cx = shift + 20 + int(rng() % 120) + (rng() % 16) / 16.0,
                 cy = shift + 15 + int(rng() % 90) + (rng() % 16) / 16.0;
    const double a0 = rng() % 360;
    const int count = 1 + static_cast<int>(rng() % 362);
    const bool jumps = rng() % 2 == 0;
    std::vector<TPoint> points;
    const TPoint start{RoundHalfAway(cx + r * std::cos(a0 * 3.14159265358979 / 180)),
                       RoundHalfAway(cy + r * std::sin(a0 * 3.14159265358979 / 180))};
    for (int k = 1; k <= count; ++k) {
      const double t = (a0 + k) * 3.14159265358979 / 180;
      points.push_back(TPoint{RoundHalfAway(cx + r * std::cos(t)), RoundHalfAway(cy + r * std::sin(t))});
      if (jumps && rng() % 90 == 0) points.push_back(TPoint{10 + int(rng() % 140), 10 + int(rng() % 100)});
    }
    if (rng() % 3 == 0) points.insert(points.begin(), start);
    for (int k = static_cast<int>(rng() % 8); k < 3; ++k) points.push_back(points.back());
    SameWalk walk(width, clip, start, large ? QSize(420, 380) : QSize(160, 120));
    walk.Fast()->ChordsTo(points.data(), static_cast<int>(points.size()));
    for (const TPoint& p : points) walk.Slow()->LineTo(p.x, p.y);
    ASSERT_TRUE(walk.Same("round " + std::to_string(round) + ", width " + std::to_string(width) + ", radius " +
                          std::to_string(r)));
  }
}

// Every step of up to 16 pixels each way, after a first chord of a random length, with
// wide pens of even and odd widths: the path and chord calls against the LineTo calls
// they stand for, the same pixels, bounds and pen position.
TEST(CanvasPath, LongWideStepsDrawWhatTheirLineToCallsDraw) {
  std::mt19937 rng(89);
  for (const int width : {2, 3, 4, 5, 6, 7, 8, 13}) {
    for (int sy = -16; sy <= 16; ++sy)
      for (int sx = -16; sx <= 16; ++sx) {
        const TPoint start{40 + int(rng() % 3) - 1, 40 + int(rng() % 3) - 1};
        const int reach = rng() % 2 ? 1 : 8;
        const TPoint first{start.x + int(rng() % (2 * reach + 1)) - reach, start.y + int(rng() % (2 * reach + 1)) - reach};
        const TPoint points[] = {first, {first.x + sx, first.y + sy}};
        const uint8_t draw[] = {1, 1};
        const std::string what = "width " + std::to_string(width) + ", step " + std::to_string(sx) + "," + std::to_string(sy);
        for (const bool chords : {false, true}) {
          SameWalk walk(width, QRect(), start, QSize(90, 90));
          if (chords)
            walk.Fast()->ChordsTo(points, 2);
          else
            walk.Fast()->PathTo(points, draw, 2);
          for (const TPoint& p : points) walk.Slow()->LineTo(p.x, p.y);
          ASSERT_TRUE(walk.Same(what + (chords ? ", chords" : ", path")));
        }
      }
  }
}

}  // namespace

namespace {

// Small ellipses against the painter itself: on seeded random boxes (some larger than
// those kept, some across the image's edge or a clip rectangle), pens thin, wide, dashed
// (drawn solid) and clear, brushes solid and clear, several to a canvas so that kept
// ones are set again elsewhere, the same pixels as the painter draws.
TEST(CanvasEllipse, SetsThePixelsThePainterSets) {
  std::mt19937 rng(83);
  for (int round = 0; round < 1000; ++round) {
    TBitmap bmp;
    bmp.SetSize(160, 120);
    TCanvas* c = bmp.Canvas();
    const QRect clip = rng() % 3 ? QRect() : QRect(int(rng() % 60), int(rng() % 40), 40 + int(rng() % 100), 30 + int(rng() % 80));
    c->SetClipRect(clip);
    QImage painted = bmp.Image().copy();
    for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
      static const int widths[] = {1, 1, 1, 2, 3, 5, 8, 13};
      c->Pen->Width = widths[rng() % 8];
      c->Pen->Style = rng() % 8 == 0 ? psClear : rng() % 6 == 0 ? psDash : psSolid;
      c->Pen->Color = static_cast<TColor>(rng() & 0xFFFFFF);
      c->Brush->Style = rng() % 4 == 0 ? bsClear : bsSolid;
      c->Brush->Color = rng() % 3 == 0 ? c->Pen->Color : static_cast<TColor>(rng() & 0xFFFFFF);
      const int w = 1 + static_cast<int>(rng() % (rng() % 5 ? 14 : 72)), h = rng() % 2 ? w : 1 + static_cast<int>(rng() % 30);
      const int x = int(rng() % 180) - 10, y = int(rng() % 140) - 10;
      c->Ellipse(x, y, x + w, y + h);
      QPainter p(&painted);
      if (!clip.isNull()) p.setClipRect(clip);
      p.setRenderHint(QPainter::Antialiasing, false);
      if (c->Pen->Style == psClear) {
        p.setPen(Qt::NoPen);
      } else {
        QPen pen(QColor::fromRgb(ColorToRgb(c->Pen->Color)));
        pen.setWidth(c->Pen->Width <= 1 ? 0 : c->Pen->Width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
      }
      if (c->Brush->Style == bsClear)
        p.setBrush(Qt::NoBrush);
      else
        p.setBrush(QColor::fromRgb(ColorToRgb(c->Brush->Color)));
      p.drawEllipse(QRect(x, y, w - 1, h - 1));
    }
    ASSERT_TRUE(bmp.Image() == painted) << "round " << round;
  }
}

}  // namespace

// The recorded bounds grow as QRect's own union grows them: from a null box, an ordinary
// one and one with its corners out of order, through reaches and pixels anywhere.
TEST(CanvasBounds, GrowAsTheUnionOfRectangles) {
  std::mt19937 rng(97);
  TBitmap bmp;
  bmp.SetSize(40, 30);
  TCanvas* c = bmp.Canvas();
  auto coord = [&] { return int(rng() % 200) - 100; };
  for (int round = 0; round < 300; ++round) {
    QRect box = round % 3 == 0 ? QRect() : QRect(QPoint(coord(), coord()), QPoint(coord(), coord()));
    QRect expected = box;
    c->RecordBounds(&box);
    for (int k = 0; k < 12; ++k) {
      const int l = coord(), t = coord(), r = coord(), b = coord();
      if (rng() % 2) {
        c->RecordReach(l, t, r, b);
        expected |= QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b)));
      } else {
        c->Pixels[l][t] = clRed;
        expected |= QRect(QPoint(l, t), QPoint(l, t));
      }
      ASSERT_EQ(box, expected) << "round " << round << ", call " << k;
    }
    c->RecordBounds(nullptr);
  }
}

// Several pixels in one call against SetPixel one by one: on seeded random offsets about
// points inside, near and off the image, with and without a clip rectangle and recorded
// bounds, the same pixels and bounds.
TEST(CanvasPixels, SeveralSetAsOneByOne) {
  std::mt19937 rng(67);
  for (int round = 0; round < 300; ++round) {
    TBitmap one, several;
    QRect onebox = round % 3 ? QRect() : QRect(5, 5, 3, 3), severalbox = onebox;
    const QRect clip = rng() % 3 ? QRect() : QRect(int(rng() % 30), int(rng() % 20), 1 + int(rng() % 30), 1 + int(rng() % 20));
    for (TBitmap* b : {&one, &several}) {
      b->SetSize(40, 30);
      b->Canvas()->SetClipRect(clip);
    }
    const bool record = rng() % 2;
    if (record) one.Canvas()->RecordBounds(&onebox), several.Canvas()->RecordBounds(&severalbox);
    const int x = int(rng() % 60) - 10, y = int(rng() % 50) - 10, n = int(rng() % 14);
    std::vector<TPoint> offsets;
    for (int k = 0; k < n; ++k) offsets.push_back(TPoint{int(rng() % 9) - 4, int(rng() % 9) - 4});
    const TColor c = static_cast<TColor>(rng() & 0xFFFFFF);
    for (const TPoint& d : offsets) one.Canvas()->Pixels[x + d.x][y + d.y] = c;
    several.Canvas()->SetPixels(x, y, offsets.data(), n, c);
    ASSERT_TRUE(one.Image() == several.Image()) << "round " << round;
    ASSERT_EQ(onebox, severalbox) << "round " << round;
  }
}
