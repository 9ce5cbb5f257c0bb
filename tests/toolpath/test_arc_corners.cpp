// Contours whose arcs meet arcs at sharp corners, offset outside by segment and by
// window: every arc gets an offset beside it all along (a join may shorten an offset at
// its corner, never cut it down to nothing), and no offset comes nearer to the contour
// than the tool radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetClicks.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

namespace {

constexpr double kLimit = 2.0;

using offsetcontours::TwoLinesTwoArcs;

class ArcCornersTest : public OffsetClicksTest {
 protected:
  // The objects routing would cut (not kept out).
  static std::vector<ObjectRecord> Cut() {
    std::vector<ObjectRecord> out;
    for (int32_t i = 0; i < Form_Zentova->objnum; ++i)
      if ((objects[i].type == otLine || objects[i].type == otArc) && objects[i].depth > -1.0) out.push_back(objects[i]);
    return out;
  }

  // The deepest any cut reaches into the part.
  static double Deepest(const std::vector<ObjectRecord>& drawing, std::string& note) {
    const sweep::Region part = PartOf(drawing);
    double deepest = 0;
    for (const ObjectRecord& o : Cut()) {
      const double d = sweep::DeepestReach(part, sweep::FromRecord(o), 900, false, kLimit, nullptr);
      if (d > kLimit && note.empty()) note = sweep::Describe({o});
      deepest = std::max(deepest, d);
    }
    return deepest;
  }

  // The share of points along member m (its ends left out) that no cut passes within the
  // tool radius and two units of, where the tool fits beside it: on the side the offset of
  // its contour takes (that of its middle, out of the part), a disc of the tool radius
  // touching the point lies out of the part and clear of every member. Where it does not
  // (a lobe where the contour crosses itself), nothing can be cut from that side.
  static double Uncut(const std::vector<ObjectRecord>& drawing, size_t k) {
    const sweep::Region part = PartOf(drawing);
    const sweep::Piece q = sweep::FromRecord(drawing[k]);
    auto normal = [&](double u) {
      const sweep::Pt a = q.At(u - 0.001), b = q.At(u + 0.001);
      const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      return sweep::Pt{-dy / l, dx / l};
    };
    const sweep::Pt mid = q.At(0.5), n = normal(0.5);
    const double side = part.Inside({mid.x + 8 * n.x, mid.y + 8 * n.y}) ? -1.0 : 1.0;
    std::vector<sweep::Piece> cuts;
    for (const ObjectRecord& o : Cut()) cuts.push_back(sweep::FromRecord(o));
    int missed = 0;
    constexpr int kSamples = 80;
    for (int s = 0; s <= kSamples; ++s) {
      const double u = 0.05 + 0.9 * s / kSamples;
      const sweep::Pt p = q.At(u), nu = normal(u);
      const sweep::Pt tool{p.x + side * 900 * nu.x, p.y + side * 900 * nu.y};
      if (part.Inside(tool) || part.Distance(tool) < 900 - kLimit) continue;
      double nearest = 1e300;
      for (const sweep::Piece& c : cuts) nearest = std::min(nearest, sweep::PieceDistance(c, p));
      missed += nearest > 900 + kLimit;
    }
    return double(missed) / (kSamples + 1);
  }
};

TEST_F(ArcCornersTest, EveryArcAtASharpArcCornerIsCutBesideOutside) {
  const struct Case {
    const char* name;
    std::vector<ObjectRecord> drawing;
  } cases[] = {{"four arcs", offsetcontours::FourArcsAtSharpCorners()}, {"two lines and two arcs", TwoLinesTwoArcs()}};
  for (const Case& c : cases) {
    for (const bool window : {false, true}) {
      for (const bool duplicate : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (window ? ", by window" : ", by segment") +
                     (duplicate ? ", duplicate on" : ", duplicate off"));
        Start(c.drawing, duplicate, window);
        if (window) ByWindow(c.drawing, 0, 300, false);
        else BySegment(c.drawing, false);
        std::string note;
        EXPECT_LE(Deepest(c.drawing, note), kLimit) << note;
        for (size_t k = 0; k < c.drawing.size(); ++k) EXPECT_EQ(Uncut(c.drawing, k), 0.0) << "member " << k;
      }
    }
  }
}

}  // namespace
