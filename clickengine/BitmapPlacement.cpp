// The click that places a loaded background picture: its top-left corner goes to the
// clicked pixel (no snap), kept in scrolled client pixels so that the picture scrolls
// with the drawing but is never scaled by the zoom. The picture is not part of the
// drawing: no object, no rout element, no undo level.
#include "clickengine/ClickSteps.h"
#include "core/Bitmaps.h"
#include "platform/Trace.h"

using namespace clk;

void BitmapPlacementStep(ClickEvent& e) {
  TRACE("BitmapPlacementStep");
  TForm_Zentova& f = e.f;
  f.ImportBMP1->SetCaption("Clear Background .&BMP");
  const int32_t x = e.rawX + f.scrollx, y = e.rawY + f.scrolly;
  f.SetBackgroundBitmapOrigin(x, y);
  f.SetBackgroundBitmapState(false, true);
  if (f.maincanvas && backgroundbitmap) f.maincanvas->Draw(x - f.scrollx, y - f.scrolly, backgroundbitmap);
}
