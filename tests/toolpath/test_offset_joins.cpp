// A plate whose top edge bulges out in a half-circle lobe, offset inside by segment and
// by window. The lobe's corners with the edge turn away from the tool: the edge's offset
// goes round each corner point at the tool radius to the lobe's offset, which is kept
// whole where the tool fits into the lobe, however far the edge's offset line runs on
// before it crosses the lobe's offset circle. Nothing comes nearer to the plate than the
// tool radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/OffsetClicks.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

constexpr double kLimit = 2.0;
constexpr double kTool = 900;  // the 0.3175 cm tool's radius in units

// The plate 20000 by 12000 units, its top edge bulging out at x 9000 in a half circle
// of radius rho, drawn counter-clockwise from the bottom edge.
std::vector<ObjectRecord> LobedPlate(int32_t rho) {
  constexpr int32_t w = 20000, h = 12000, c = 9000;
  return {tpdraw::Line(0, 0, w, 0),       tpdraw::Line(w, 0, w, h),
          tpdraw::Line(w, h, c + rho, h), tpdraw::Arc(c, h, rho, 0, FullCircle / 2),
          tpdraw::Line(c - rho, h, 0, h), tpdraw::Line(0, h, 0, 0)};
}

class OffsetJoinsTest : public OffsetClicksTest {
 protected:
  // The offsets routing would cut: lines and arcs not kept out, the drawing left aside.
  static std::vector<ObjectRecord> Cut(const std::vector<ObjectRecord>& drawing) {
    std::vector<ObjectRecord> out;
    for (int32_t i = 0; i < Form_Zentova->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      if ((o.type != otLine && o.type != otArc) || !(o.depth > -1.0)) continue;
      if (std::none_of(drawing.begin(), drawing.end(), [&](const ObjectRecord& m) { return SameRecord(m, o); }))
        out.push_back(o);
    }
    return out;
  }

  // The turn in degrees of the longest cut arc about (xc, yc) of radius r (within two
  // units), 0 where there is none.
  static double TurnAbout(const std::vector<ObjectRecord>& cut, int32_t xc, int32_t yc, double r) {
    double best = 0;
    for (const ObjectRecord& o : cut)
      if (o.type == otArc && std::hypot(double(o.xc) - xc, double(o.yc) - yc) <= 2 && std::fabs(o.r - r) <= 2)
        best = std::max(best, (double(o.tf) - o.ti) / 3600.0);
    return best;
  }
};

// Lobes from just wider than the tool (the edge's offset line crosses the lobe's offset
// circle close beside the lobe's centre, past the whole mouth) to wide (it crosses near
// the corner), and one under twice the tool radius, where they do not cross at all.
TEST_F(OffsetJoinsTest, ALobeWiderThanTheToolKeepsItsOffsetRoundTheMouthsCorners) {
  const int32_t radii[] = {1814, 1850, 2000, 2594, 3600, 1500};
  for (const int32_t rho : radii) {
    const std::vector<ObjectRecord> drawing = LobedPlate(rho);
    const sweep::Region part = PartOf(drawing);
    for (const bool window : {false, true}) {
      SCOPED_TRACE("lobe of radius " + std::to_string(rho) + (window ? ", by window" : ", by segment"));
      Start(drawing, false, window);
      ASSERT_NEAR(ToolRadiusUnits(*f), kTool, 0.5);
      if (window) ByWindow(drawing, 0, 3000, true);
      else BySegment(drawing, true);
      if (HasFatalFailure()) return;
      const std::vector<ObjectRecord> cut = Cut(drawing);
      // The lobe's offset, its whole half turn.
      EXPECT_GE(TurnAbout(cut, 9000, 12000, rho - kTool), 179.9) << sweep::Describe(cut);
      // Round each corner of the mouth, a quarter turn of the tool radius from the edge's
      // offset to the lobe's.
      EXPECT_GE(TurnAbout(cut, 9000 + rho, 12000, kTool), 89.9) << sweep::Describe(cut);
      EXPECT_GE(TurnAbout(cut, 9000 - rho, 12000, kTool), 89.9) << sweep::Describe(cut);
      double deepest = 0;
      for (const ObjectRecord& o : cut)
        deepest = std::max(deepest, sweep::DeepestReach(part, sweep::FromRecord(o), kTool, true, kLimit, nullptr));
      EXPECT_LE(deepest, kLimit) << sweep::Describe(cut);
    }
  }
}

}  // namespace
