// The drawing area and the input windows for the input tests: records in view units
// (unzoomed pixels) put straight into the stores, scripted moves and clicks through the
// main window's handlers, pixels read from the canvas image.
#pragma once

#include <QImage>
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "render/View.h"
#include "render/ZentovaAttribute.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "clickengine/ClickEngine.h"

namespace ik {

// View units to machine units at 20 pixels per cm.
inline int32_t Mu(double px) { return RoundHalfAway(px / Conv->machinetopixel); }

inline ObjectRecord Line(double x1, double y1, double x2, double y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = Mu(x1), r.y1 = Mu(y1), r.x2 = Mu(x2), r.y2 = Mu(y2);
  r.tooldiameter = 0.3175, r.depth = 0.4;
  return r;
}

inline ObjectRecord Point(double x, double y) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = Mu(x), r.y1 = r.y2 = Mu(y);
  r.tooldiameter = 0.3175, r.depth = 0.4;
  return r;
}

inline const String& Msg(int entry) { return Attribute->MessageTable[entry]; }

class InputTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Conv->SetPixelFactors(20.0, 0.05);
    f = Form_Zentova;
    canvas = f->maincanvas;
    f->workwidthpixels = static_cast<int32_t>(f->workwidth * f->pixelspercm * f->zoom);
    f->workheightpixels = static_cast<int32_t>(f->workheight * f->pixelspercm * f->zoom);
    f->firstpaintpending = false;
    PutDrawing({});
  }
  void TearDown() override {
    f->SetEnabled(true);
    ProgramTest::TearDown();
  }
  void Move(int x, int y) { f->MseMoved(f, TShiftState(), x, y); }
  void Press(TMouseButton b, int x, int y) { clickengine::MseDwnClkEvent(*f, f, b, TShiftState(), x, y); }
  void Key(Word k) { f->EscKeyPressfunc(k); }
  String Tip() const { return f->StaticText4->Caption(); }
  FakeMessages& Boxes() { return *Fakes().messages; }

  QRgb At(int x, int y) const {
    const QImage* img = canvas->Image();
    if (x < 0 || y < 0 || x >= img->width() || y >= img->height()) return 0xDEADBEEF;
    return img->pixel(x, y) & 0xFFFFFF;
  }
  static QRgb Rgb(TColor c) { return ColorToRgb(c) & 0xFFFFFF; }
  bool Is(int x, int y, TColor c) const { return At(x, y) == Rgb(c); }
  QRgb Background() const { return Rgb(BackgroundColour()); }

  TForm_Zentova* f = nullptr;
  TCanvas* canvas = nullptr;
};

}  // namespace ik
