// The fixture of the editing tests: an empty drawing in the click-script set-up.
#pragma once

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"

class EditTest : public ClickScriptTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    PutDrawing({});
  }
  static int U(int px) { return PixelToUnits(px); }
  static ObjectRecord PixLine(int x1, int y1, int x2, int y2) { return LineRec(U(x1), U(y1), U(x2), U(y2)); }
  // Object snap on with every snap kind off: the next click records no point.
  void SnapWithoutKinds() {
    f->snapon = true;
    for (bool* k : {&f->snapnearest, &f->snapcenter, &f->snapgrid, &f->snapmidpoint, &f->snapendpoint,
                    &f->snapvertex, &f->snaptangent, &f->snappoint, &f->snapintersection})
      *k = false;
  }
};
