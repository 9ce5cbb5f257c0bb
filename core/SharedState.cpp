// What several subsystems read and write of the main state: the background picture's
// flags and place, the automatic-offset command's wizard tool, the polygon measures of
// the area tool, and whether the drawing changed since it was saved.
#include <cstring>

#include "core/Zentova1.h"
#include "model/PolygonMeasures.h"
#include "model/Stores.h"
#include "platform/Trace.h"

bool TForm_Zentova::BackgroundBitmapLoaded() {
  TRACE("TForm_Zentova::BackgroundBitmapLoaded");
  return bkgbitmaploaded != 0;
}

bool TForm_Zentova::BackgroundBitmapShown() {
  TRACE("TForm_Zentova::BackgroundBitmapShown");
  return bkgbitmapshown != 0;
}

void TForm_Zentova::SetBackgroundBitmapState(bool loaded, bool shown) {
  TRACE("TForm_Zentova::SetBackgroundBitmapState");
  bkgbitmaploaded = loaded ? 1 : 0;
  bkgbitmapshown = shown ? 1 : 0;
}

bool TForm_Zentova::BackgroundBitmapPlace(int32_t& x, int32_t& y) {
  TRACE("TForm_Zentova::BackgroundBitmapPlace");
  if (!bkgbitmapshown) return false;
  x = bkgbitmapx;
  y = bkgbitmapy;
  return true;
}

void TForm_Zentova::SetBackgroundBitmapOrigin(int32_t x, int32_t y) {
  TRACE("TForm_Zentova::SetBackgroundBitmapOrigin");
  bkgbitmapx = x;
  bkgbitmapy = y;
}

void TForm_Zentova::SetWizardToolCode(int32_t code) {
  TRACE("TForm_Zentova::SetWizardToolCode");
  WizardToolCode = code;
}

int32_t TForm_Zentova::wizardtoolcodefunc() {
  TRACE("TForm_Zentova::wizardtoolcodefunc");
  return WizardToolCode;
}

bool TForm_Zentova::polygonareafunc(int32_t n, const double xs[], const double ys[], double& area, double& cx,
                                    double& cy) {
  TRACE("TForm_Zentova::polygonareafunc");
  return PolygonAreaAndCentroid(n, xs, ys, area, cx, cy);
}

bool TForm_Zentova::cadmodifiedfunc() {
  TRACE("TForm_Zentova::cadmodifiedfunc");
  const size_t bytes = sizeof(ObjectRecord) * MaxObjects;
  return std::memcmp(objects, savedobjects, bytes) != 0 || std::memcmp(routs, savedrouts, bytes) != 0;
}
