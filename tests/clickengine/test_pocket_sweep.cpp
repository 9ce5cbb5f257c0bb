// The contour pocket never cuts the part: on seeded random closed contours of lines and
// arcs, drawn with their members in either direction and clicked from inside, the tool
// disc swept along every pass of a pocket 1 cm wide stays inside the contour, a tool
// radius from it, within 1 machine unit and half a unit for the rounding of the passes'
// ends and joins to whole units.
#include <cmath>
#include <cstdint>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/RandomContours.h"
#include "support/ToolSweep.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "toolpath/Pocket.h"

namespace {

constexpr double kLimit = 1.5;

class PocketSweepTest : public ClickScriptTest {
 protected:
  void SetUp() override {
    ClickScriptTest::SetUp();
    // A pocket 1 cm wide along the contour: six passes.
    Form_Pocket->ContPockRngVal = 1.0;
  }
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->ContPockRngVal = 1.0;
    ClickScriptTest::TearDown();
  }
};

TEST_F(PocketSweepTest, PassesKeepTheToolInsideOnRandomContours) {
  TForm_Zentova* f = Form_Zentova;
  int failures = 0, passes = 0;
  for (uint32_t seed = 1; seed <= 150 && failures < 5; ++seed) {
    randcontour::Maker maker(seed);
    const randcontour::Contour c = maker.Make();
    sweep::Region part;
    for (const ObjectRecord& o : c.members) part.border.push_back(sweep::FromRecord(o));
    // The click lies 600 units inside the middle of the first member.
    const sweep::Piece first = sweep::FromRecord(c.members[0]);
    const sweep::Pt mid = first.At(0.5), before = first.At(0.49), after = first.At(0.51);
    const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
    sweep::Pt click{mid.x - 600 * dy / l, mid.y + 600 * dx / l};
    if (!part.Inside(click)) click = {mid.x + 600 * dy / l, mid.y - 600 * dx / l};
    PutDrawing(c.members);
    RunClickScript({Arm([] { ArmTool(1, "TIP"); }),
                    Click(static_cast<int>(std::lround(click.x)), static_cast<int>(std::lround(click.y))).AtUnits()});
    ASSERT_GT(f->tracecnt, 0) << "seed " << seed;
    for (int k = 0; k < f->tracecnt; ++k) {
      passes += k == 0 || routs[k].x1 != routs[k - 1].x2 || routs[k].y1 != routs[k - 1].y2;
      const double r = routs[k].tooldiameter * 0.5 * Conv->machineunitspercm;
      sweep::Pt at;
      const double d = sweep::DeepestReach(part, sweep::FromRecord(routs[k]), r, true, kLimit, &at);
      if (d > kLimit) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": element " << k << " reaches " << d << " units past the contour at ("
                      << at.x << ", " << at.y << ")\n"
                      << sweep::Describe(c.members);
        break;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GE(passes, 150 * 6);  // six passes each, a pass in two chains where it has a gap
}

}  // namespace
