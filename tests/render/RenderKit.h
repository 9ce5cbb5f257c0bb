// Drawings and pixel reads for the rendering tests: records in view units (unzoomed
// pixels), the stores filled directly, and the main canvas cleared to one colour.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"
#include "support/DrawingStores.h"
#include "support/ProgramFixture.h"

namespace rk {

// View units to machine units at 20 pixels per cm.
inline int32_t Mu(double px) { return static_cast<int32_t>(std::lround(px / Conv->machinetopixel)); }

inline ObjectRecord Line(double x1, double y1, double x2, double y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = Mu(x1), r.y1 = Mu(y1), r.x2 = Mu(x2), r.y2 = Mu(y2);
  return r;
}

// An arc about (cx, cy) of radius rad from a0 to a1 degrees.
inline ObjectRecord Arc(double cx, double cy, double rad, double a0, double a1) {
  const double pi = 3.14159265358979323846;
  ObjectRecord r = blankrecord;
  r.type = otArc;
  r.xc = Mu(cx), r.yc = Mu(cy), r.r = Mu(rad);
  r.ti = static_cast<int32_t>(std::lround(a0 * 3600)), r.tf = static_cast<int32_t>(std::lround(a1 * 3600));
  r.x1 = Mu(cx + rad * std::cos(a0 * pi / 180)), r.y1 = Mu(cy + rad * std::sin(a0 * pi / 180));
  r.x2 = Mu(cx + rad * std::cos(a1 * pi / 180)), r.y2 = Mu(cy + rad * std::sin(a1 * pi / 180));
  return r;
}

// The parabola through three points (view units), left to right.
inline ObjectRecord Parabola(double x1, double y1, double xm, double ym, double x3, double y3) {
  ObjectRecord r = blankrecord;
  r.type = otParabola;
  r.x1 = Mu(x1), r.y1 = Mu(y1), r.xc = Mu(xm), r.yc = Mu(ym), r.x2 = Mu(x3), r.y2 = Mu(y3);
  return r;
}

inline ObjectRecord Point(double x, double y, int32_t tap = 0) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = Mu(x), r.y1 = r.y2 = Mu(y);
  r.tap = tap;
  return r;
}

inline void Put(const std::vector<ObjectRecord>& recs) { PutDrawing(recs); }

inline void Route(int32_t i) { RouteAsIs(i); }

inline QRgb Rgb(TColor c) { return ColorToRgb(c) & 0xFFFFFF; }

class RenderTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Conv->SetPixelFactors(20.0, 0.05);
    f = Form_Zentova;
    canvas = f->maincanvas;
    f->workwidthpixels = static_cast<int32_t>(f->workwidth * f->pixelspercm * f->zoom);
    f->workheightpixels = static_cast<int32_t>(f->workheight * f->pixelspercm * f->zoom);
    Put({});
    Clear(clWhite);
    canvas->Pen->Color = clBlack;
    canvas->Pen->Width = 1;
    canvas->Pen->Style = psSolid;
  }
  void Clear(TColor c) {
    canvas->Image()->fill(QColor::fromRgb(ColorToRgb(c)));
  }
  QRgb At(int x, int y) const {
    const QImage* img = canvas->Image();
    if (x < 0 || y < 0 || x >= img->width() || y >= img->height()) return 0xDEADBEEF;
    return img->pixel(x, y) & 0xFFFFFF;
  }
  bool Is(int x, int y, TColor c) const { return At(x, y) == Rgb(c); }
  // Pixels of colour c in the rectangle [x0, x1] x [y0, y1].
  int Count(TColor c, int x0 = 0, int y0 = 0, int x1 = 100000, int y1 = 100000) const {
    const QImage* img = canvas->Image();
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(y1, img->height() - 1); ++y)
      for (int x = std::max(0, x0); x <= std::min(x1, img->width() - 1); ++x)
        if ((img->pixel(x, y) & 0xFFFFFF) == Rgb(c)) ++n;
    return n;
  }
  DrawingWindow Window() const { return CurrentDrawingWindow(); }

  TForm_Zentova* f = nullptr;
  TCanvas* canvas = nullptr;
};

}  // namespace rk
