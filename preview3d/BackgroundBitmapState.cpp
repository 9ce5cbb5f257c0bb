// The background picture's flags and the polygon measures live in the 3D window; the main
// window reaches them here.
#include <cmath>

#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "preview3d/Rendering3d.h"

// False also while the 3D window does not exist, so callers need no test of their own.
bool TForm_Zentova::BackgroundBitmapLoaded() {
  TRACE("TForm_Zentova::BackgroundBitmapLoaded");
  return Form_3DRendering && Form_3DRendering->bkgbitmaploaded;
}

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

// Leaves x and y untouched when it returns false, so a caller must test the result before using
// them.
bool TForm_Zentova::BackgroundBitmapPlace(int32_t& x, int32_t& y) {
  TRACE("TForm_Zentova::BackgroundBitmapPlace");
  if (!Form_3DRendering || !Form_3DRendering->bkgbitmapshown) return false;
  x = Form_3DRendering->bkgbitmapx;
  y = Form_3DRendering->bkgbitmapy;
  return true;
}

void TForm_Zentova::SetBackgroundBitmapOrigin(int32_t x, int32_t y) {
  TRACE("TForm_Zentova::SetBackgroundBitmapOrigin");
  if (!Form_3DRendering) return;
  Form_3DRendering->bkgbitmapx = x;
  Form_3DRendering->bkgbitmapy = y;
}

// Area and centroid are zeroed first, so a false return hands back zeros, whether the window is
// absent, fewer than three vertices came in or the polygon is flat.
bool TForm_Zentova::polygonareafunc(int32_t n, const double xs[], const double ys[], double& area, double& cx,
                                    double& cy) {
  TRACE("TForm_Zentova::polygonareafunc");
  area = cx = cy = 0;
  if (!Form_3DRendering || n < 3) return false;
  area = Form_3DRendering->areaofpolygone(n, xs, ys);
  // Written as a negated comparison so that a NaN area is refused too; area <= 1e-12 would be
  // false for NaN and let it through.
  if (!(std::fabs(area) > 1e-12)) {
    area = 0;
    return false;
  }
  cx = Form_3DRendering->cxofpolygone(n, xs, ys);
  cy = Form_3DRendering->cyofpolygone(n, xs, ys);
  // The sign is dropped last, so the result does not tell which way round the vertices run.
  area = std::fabs(area);
  return true;
}
