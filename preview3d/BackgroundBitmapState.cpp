// The background picture's flags live in the 3D window; the main window reaches them here.
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "preview3d/Rendering3d.h"

bool TForm_Zentova::BackgroundBitmapShown() {
  TRACE("TForm_Zentova::BackgroundBitmapShown");
  return Form_3DRendering && Form_3DRendering->bkgbitmapshown;
}

void TForm_Zentova::SetBackgroundBitmapState(bool loaded, bool shown) {
  TRACE("TForm_Zentova::SetBackgroundBitmapState");
  if (!Form_3DRendering) return;
  Form_3DRendering->bkgbitmaploaded = loaded ? 1 : 0;
  Form_3DRendering->bkgbitmapshown = shown ? 1 : 0;
}

bool TForm_Zentova::BackgroundBitmapPlace(int32_t& x, int32_t& y) {
  TRACE("TForm_Zentova::BackgroundBitmapPlace");
  if (!Form_3DRendering || !Form_3DRendering->bkgbitmapshown) return false;
  x = Form_3DRendering->bkgbitmapx;
  y = Form_3DRendering->bkgbitmapy;
  return true;
}
