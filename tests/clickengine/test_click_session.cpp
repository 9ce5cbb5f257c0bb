// A drawing session by clicks, painted on the backing image and saved beside the test
// binary's working folder for a look: a rectangle with a filleted corner and its area
// measured, a line chain continued through a zoom window, a circle snapped on the chain's
// end, an arc and a parabola through three points.
#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "model/Stores.h"

namespace {

class ClickSession : public ClickScriptTest {
 protected:
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
};

TEST_F(ClickSession, DrawFilletMeasureAndZoom) {
  TForm_Zentova* f = Form_Zentova;
  PutDrawing({});
  f->filletradius = 2.0;
  RunClickScript({
      Arm([] { ArmTool(6, "rectangle"); }),
      Click(100, 100),
      Click(300, 250).Objects(4),
      Arm([] { ArmTool(4, "fillet"); }),
      Click(290, 108).Objects(5).Boxes(0),
      Arm([f] {
        f->areasegcount = 0;
        f->areamarkerobj = -1;
        ArmTool(10, "area");
      }),
      Click(200, 100),
      Click(289, 111),
      Click(301, 170),
      Click(200, 250),
      Click(100, 170).Objects(6),  // the centroid point
  });
  EXPECT_EQ(f->areasegcount, 0);
  EXPECT_TRUE(f->maincanvas->Image()->save("click_session_area.png"));
  f->offsetauto = false;
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawline, 184); }),
      Click(350, 100),
      Click(450, 150).Objects(7),
      Arm([f] { f->Window2Click(f); }),
      Click(330, 60),
      Click(520, 300).TipText(MessageTable[2]),
      Click(UnitsToClientX(objects[6].x2) + 60, UnitsToClientY(objects[6].y2) + 200).Objects(8),
  });
  f->drawline = f->oriset = false;
  f->snapon = true;
  f->snapendpoint = true;
  f->snapcenter = f->snapmidpoint = f->snapnearest = false;
  const int ex = UnitsToClientX(objects[7].x2), ey = UnitsToClientY(objects[7].y2);
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawcircle, 187); }),
      Click(ex + 2, ey + 2).Tip(83 - 74),
      Click(UnitsToClientX(objects[7].x1) + 1, UnitsToClientY(objects[7].y1)).Objects(9),
  });
  f->drawcircle = false;
  f->snapon = false;
  RunClickScript({
      Arm([] { ArmCommand(&TForm_Zentova::drawarc, 186); }),
      Click(50, 500), Click(150, 420), Click(250, 500).Objects(10),
      Arm([f] {
        f->drawarc = false;
        ArmCommand(&TForm_Zentova::drawspline, 190);
      }),
      Click(300, 560), Click(400, 430), Click(500, 560).Objects(11),
  });
  EXPECT_TRUE(f->maincanvas->Image()->save("click_session.png"));
}

}  // namespace
