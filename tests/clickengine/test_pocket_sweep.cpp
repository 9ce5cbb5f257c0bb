// The contour pocket never cuts the part: on seeded random closed contours of lines and
// arcs, drawn with their members in either direction and clicked from inside, the tool
// disc swept along every element of full pockets and of pockets 1 and 2 cm wide, set
// at the elements' stored ends and swept along the straight moves that the G-code cuts
// between elements, stays inside the contour, a tool radius from it, within 1 machine
// unit and half a unit for the rounding of the passes' ends and joins to whole units.
#include <cmath>
#include <cstdint>
#include <string>

#include "ClickTestSupport.h"
#include "model/Compute.h"
#include "model/GeometryRecords.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/RandomContours.h"
#include "support/ToolSweep.h"
#include "toolpath/Pocket.h"

namespace {

constexpr double kLimit = 1.5;

class PocketSweepTest : public ClickScriptTest {
 protected:
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->ContPockRngVal = 1.0;
    ClickScriptTest::TearDown();
  }

  // A pocket of the wizard's width clicked 600 units inside the middle of the first
  // member. Returns the first move that reaches into the part, or "".
  static std::string PocketReach(const std::vector<ObjectRecord>& members) {
    TForm_Zentova* f = Form_Zentova;
    sweep::Region part;
    for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
    const sweep::Piece first = sweep::FromRecord(members[0]);
    const sweep::Pt mid = first.At(0.5), before = first.At(0.49), after = first.At(0.51);
    const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
    sweep::Pt click{mid.x - 600 * dy / l, mid.y + 600 * dx / l};
    if (!part.Inside(click)) click = {mid.x + 600 * dy / l, mid.y - 600 * dx / l};
    PutDrawing(members, std::max(f->objnum, f->tracecnt) + 1);
    // Where the passes leave stock the tool could reach, the user is told; that is no
    // fault here.
    Fakes().messages->okBoxesAnswerThemselves = true;
    RunClickScript({Arm([] { ArmTool(1, "TIP"); }),
                    Click(static_cast<int>(std::lround(click.x)), static_cast<int>(std::lround(click.y)))
                        .AtUnits()
                        .Undos(1)});
    EXPECT_FALSE(Compute->integritycheck());
    const double r = Form_Zentova->drilldiameter * 0.5 * Conv->machineunitspercm;
    auto reach = [&](const char* what, int k, const sweep::Piece& move) -> std::string {
      sweep::Pt at;
      const double d = sweep::DeepestReach(part, move, r, true, kLimit, &at);
      if (d <= kLimit) return "";
      return std::string(what) + " " + std::to_string(k) + " reaches " + std::to_string(d) +
             " units past the contour at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")\n" +
             sweep::Describe(members);
    };
    // Gaps up to the hold distance are bridged by a cut at depth.
    const double hold = f->zholddistance * Conv->machineunitspercm;
    for (int k = 0; k < f->tracecnt; ++k) {
      const sweep::Pt start{double(routs[k].x1), double(routs[k].y1)}, end{double(routs[k].x2), double(routs[k].y2)};
      std::string fault = reach("element", k, sweep::FromRecord(routs[k]));
      if (fault.empty()) fault = reach("the start of element", k, sweep::Segment(start, start));
      if (fault.empty()) fault = reach("the end of element", k, sweep::Segment(end, end));
      if (fault.empty() && k > 0) {
        const sweep::Pt from{double(routs[k - 1].x2), double(routs[k - 1].y2)};
        const double gap = sweep::Dist(from, start);
        if (gap > 0 && gap <= hold) fault = reach("the move to element", k, sweep::Segment(from, start));
      }
      if (!fault.empty()) return fault;
    }
    return "";
  }

  // Each chain of elements that start where the one before ended counts once.
  static int Chains() {
    int chains = 0;
    for (int k = 0; k < Form_Zentova->tracecnt; ++k)
      chains += k == 0 || routs[k].x1 != routs[k - 1].x2 || routs[k].y1 != routs[k - 1].y2;
    return chains;
  }
};

TEST_F(PocketSweepTest, PassesKeepTheToolInsideOnRandomContours) {
  // Full pockets and 2 cm ones run on after a member of the shrinking contour is used
  // up (contours 152 and 179, and 152, 163 and 166); 1 cm pockets stop before.
  const struct {
    double width;
    int leastchains;  // over all contours; a pass has two chains where it has a gap
  } cases[] = {{-1, 40 * 11}, {1.0, 40 * 6}, {2.0, 40 * 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    Form_Pocket->ContPockRngVal = c.width;
    int failures = 0, chains = 0;
    for (uint32_t seed = 141; seed <= 180 && failures < 3; ++seed) {
      randcontour::Maker maker(seed);
      const std::string fault = PocketReach(maker.Make().members);
      if (!fault.empty()) ++failures, ADD_FAILURE() << "contour " << seed << ": " << fault;
      chains += Chains();
    }
    EXPECT_GE(chains, c.leastchains);
  }
}

// A rectangle whose rounded corners are tighter than the tool has no inward offset of
// them: the sides' offsets meet at sharp corners a tool radius from both walls and the
// passes are made. The side of a corner's offset is taken from a point beside its end no
// farther than half its radius, so that a corner tighter than half the tool radius is not
// offset outward into the walls (once its pass was taken back and nothing was cut). With
// corners the tool fits, the passes go on once the corners are used up, until the middle
// is cleared too.
TEST_F(PocketSweepTest, CornersTighterThanTheToolArePocketed) {
  Form_Pocket->ContPockRngVal = -1;
  const struct {
    int q;  // the corners' radius; the tool's is 900
    int leastelements;  // passes of four sides until the middle is cleared
  } cases[] = {{100, 40}, {300, 40}, {500, 40}, {950, 40}, {3000, 40}};
  for (const auto& [q, leastelements] : cases) {
    SCOPED_TRACE("corner " + std::to_string(q));
    const int x0 = 100000, y0 = 100000, x1 = 130000, y1 = 120000;
    const std::vector<ObjectRecord> members = {
        LineRec(x0 + q, y0, x1 - q, y0),        georec::Arc(x1 - q, y0 + q, q, -324000, 0),
        LineRec(x1, y0 + q, x1, y1 - q),        georec::Arc(x1 - q, y1 - q, q, 0, 324000),
        LineRec(x1 - q, y1, x0 + q, y1),        georec::Arc(x0 + q, y1 - q, q, 324000, 648000),
        LineRec(x0, y1 - q, x0, y0 + q),        georec::Arc(x0 + q, y0 + q, q, 648000, 972000)};
    EXPECT_EQ(PocketReach(members), "");
    EXPECT_GE(Form_Zentova->tracecnt, leastelements);
  }
}

// A contour with a tip thinner than the tool: the pocket's passes stop short of the tip
// and nothing, not even a plunge, lands outside the contour.
TEST_F(PocketSweepTest, AThinTipIsNeverCutOutside) {
  for (const double width : {-1.0, 1.0}) {
    SCOPED_TRACE(width);
    Form_Pocket->ContPockRngVal = width;
    EXPECT_EQ(PocketReach(offsetcontours::ThinTip()), "");
    EXPECT_GT(Form_Zentova->tracecnt, 0);
  }
}

}  // namespace
