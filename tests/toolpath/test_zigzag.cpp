// The zig-zag pocket: the listed element sequences, the continuity of the path, the
// tool disc sweeping the whole window without leaving it, and the refusal of a pocket
// that does not fit in the stores.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

// Runs toolpath::zigzagpocketfunc against the shared object and route stores and checks what it
// leaves there. Run makes the pocket and Lines reads it back from objects up to objnum, so a test
// that compares the whole list has to start from reset stores. Exact coordinates pin down variants
// 1, 2 and 5, while the coverage test takes variants 1 to 8 over three windows and judges them by
// line count, joints and swept area. The last test moves objnum by hand to meet the store limit
// from both sides.
class ZigZagTest : public ProgramTest {
 protected:
  void Run(int variant, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t r) {
    toolpath::zigzagpocketfunc(*Form_Zentova, variant, xmin, ymin, xmax, ymax, r);
  }
  // Each entry is x1, y1, x2, y2 in stored order, so comparing lists also checks the cutting
  // direction and the order of the lines.
  static std::vector<std::array<int32_t, 4>> Lines(int32_t from = 0) {
    std::vector<std::array<int32_t, 4>> out;
    for (int32_t i = from; i < Form_Zentova->objnum; ++i)
      out.push_back({objects[i].x1, objects[i].y1, objects[i].x2, objects[i].y2});
    return out;
  }
};

TEST_F(ZigZagTest, ListedSequences) {
  using L = std::vector<std::array<int32_t, 4>>;
  // With r = 100 the window 1000..1450 by 2000..2350 is inset to 1100..1350 by 2100..2250. Variant
  // 1 steps x by r through 1100, 1200 and 1300, then takes a short step of 50 to end on the inset
  // edge. When the span is a whole multiple of r, as for xmax 1400, the last step has zero length
  // and the last pass is repeated. A window exactly 2r wide and high gives three zero-length
  // lines, and one unit less in either direction gives none.
  struct Row {
    int variant;
    int32_t xmax, ymax;
    L expected;
  } rows[] = {
      {1, 1450, 2350,
       {{1100, 2100, 1100, 2250}, {1100, 2250, 1200, 2250}, {1200, 2250, 1200, 2100}, {1200, 2100, 1300, 2100},
        {1300, 2100, 1300, 2250}, {1300, 2250, 1350, 2250}, {1350, 2250, 1350, 2100}}},
      {2, 1450, 2350,
       {{1350, 2100, 1350, 2250}, {1350, 2250, 1250, 2250}, {1250, 2250, 1250, 2100}, {1250, 2100, 1150, 2100},
        {1150, 2100, 1150, 2250}, {1150, 2250, 1100, 2250}, {1100, 2250, 1100, 2100}}},
      {5, 1450, 2350,
       {{1100, 2100, 1350, 2100}, {1350, 2100, 1350, 2200}, {1350, 2200, 1100, 2200}, {1100, 2200, 1100, 2250},
        {1100, 2250, 1350, 2250}}},
      {1, 1400, 2300,
       {{1100, 2100, 1100, 2200}, {1100, 2200, 1200, 2200}, {1200, 2200, 1200, 2100}, {1200, 2100, 1300, 2100},
        {1300, 2100, 1300, 2200}, {1300, 2200, 1300, 2200}, {1300, 2200, 1300, 2100}}},
      {1, 1200, 2200, {{1100, 2100, 1100, 2100}, {1100, 2100, 1100, 2100}, {1100, 2100, 1100, 2100}}},
      {1, 1199, 2300, {}},
      {5, 1400, 2199, {}},
  };
  for (const Row& row : rows) {
    ResetProgramState();
    Run(row.variant, 1000, 2000, row.xmax, row.ymax, 100);
    EXPECT_EQ(Lines(), row.expected) << "variant " << row.variant << " to " << row.xmax << "," << row.ymax;
    EXPECT_EQ(Form_Zentova->tracecnt, Form_Zentova->objnum);
  }
}

// The passes are inset by the radius rounded toward the inside of the window: none comes
// nearer to its edge than the tool radius.
TEST_F(ZigZagTest, ToolRadiusIsRoundedUp) {
  // The expected values scale with the diameter: 0.47625 gives 1350, so 0.0025 gives about 7.09,
  // which must become 8 and not 7.
  EXPECT_EQ(ZigZagToolRadius(*Form_Zentova), 900);
  Form_Zentova->drilldiameter = 0.47625;
  EXPECT_EQ(ZigZagToolRadius(*Form_Zentova), 1350);
  Form_Zentova->drilldiameter = 0.0025;
  EXPECT_EQ(ZigZagToolRadius(*Form_Zentova), 8);
  for (const double d : {0.3175, 0.47625, 0.0025, 0.6, 1.27}) {
    Form_Zentova->drilldiameter = d;
    // The slack absorbs floating-point error where the exact radius is already a whole number.
    EXPECT_GE(ZigZagToolRadius(*Form_Zentova), ToolRadiusUnits(*Form_Zentova) - 1e-6) << d;
  }
}

TEST_F(ZigZagTest, ElementsAreCutsWithCuttingDepth) {
  TForm_Zentova* f = Form_Zentova;
  Put({Line(0, 0, 10, 10)});
  RouteAsIs(0);
  f->keepout = true;
  f->depthofcut = 0.7;
  Run(3, 1000, 2000, 1450, 2350, 100);
  // One line was there before and the pocket adds seven. The loop below starts at 1 to skip the
  // old one.
  ASSERT_EQ(f->objnum, 8);
  for (int32_t i = 1; i < 8; ++i) {
    EXPECT_EQ(routed[i], 1);
    EXPECT_EQ(routindex[i], i);
    EXPECT_TRUE(SameRecord(routs[i], objects[i]));
    EXPECT_DOUBLE_EQ(objects[i].depth, 0.7);
    EXPECT_DOUBLE_EQ(objects[i].tooldiameter, f->drilldiameter);
  }
  EXPECT_FALSE(Compute->integritycheck());
}

// Every variant on uneven windows: one continuous path of 2n + 1 lines inside the inset
// window, and every point of the window within the tool radius of the path except the
// window's four corner fillets.
TEST_F(ZigZagTest, ToolDiscLeavesNoIsland) {
  const int32_t r = 120;
  const int32_t windows[][4] = {{1000, 2000, 2733, 2911}, {500, 700, 1500, 1300}, {0, 0, 961, 2047}};
  for (int v = 1; v <= 8; ++v) {
    for (const auto& w : windows) {
      ResetProgramState();
      Run(v, w[0], w[1], w[2], w[3], r);
      const auto lines = Lines();
      const bool alongy = v <= 4;
      // Variants 1 to 4 run their passes along y and step along x, so the width sets the number of
      // steps; for 5 to 8 it is the height.
      const int32_t span = alongy ? w[2] - w[0] - 2 * r : w[3] - w[1] - 2 * r;
      // For the first window and variant 1 the span is 1733 - 240 = 1493, so 1493 / 120 + 1 = 13
      // steps and 27 lines.
      ASSERT_EQ(lines.size(), 2u * (span / r + 1) + 1) << "variant " << v;
      for (size_t k = 0; k < lines.size(); ++k) {
        const auto& l = lines[k];
        for (int e = 0; e < 2; ++e) {
          EXPECT_GE(l[2 * e], w[0] + r);
          EXPECT_LE(l[2 * e], w[2] - r);
          EXPECT_GE(l[2 * e + 1], w[1] + r);
          EXPECT_LE(l[2 * e + 1], w[3] - r);
        }
        if (k > 0) {
          EXPECT_EQ(l[0], lines[k - 1][2]);
          EXPECT_EQ(l[1], lines[k - 1][3]);
        }
      }
      // Grid cell centres; the uncut cells group into regions by their four neighbours.
      const double grid = 15;
      const int nx = int((w[2] - w[0]) / grid), ny = int((w[3] - w[1]) / grid);
      std::vector<uint8_t> uncut(size_t(nx) * ny, 0);
      for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
          const P p{w[0] + grid * (i + 0.5), w[1] + grid * (j + 0.5)};
          bool cut = false;
          for (int32_t k = 0; k < Form_Zentova->objnum && !cut; ++k) cut = SegmentDistance(objects[k], p) <= r;
          // Cells are stored column by column, so the fill below gets i and j back as c / ny and c
          // % ny.
          uncut[size_t(i) * ny + j] = !cut;
        }
      int wide = 0;
      std::vector<int> stack;
      for (int start = 0; start < nx * ny; ++start) {
        if (!uncut[start]) continue;
        int imin = nx, imax = -1, jmin = ny, jmax = -1;
        stack.push_back(start);
        // Clearing the flag marks the cell as visited. Doing it when the cell is pushed keeps it
        // from entering the stack twice or starting another region.
        uncut[start] = 0;
        while (!stack.empty()) {
          const int c = stack.back();
          stack.pop_back();
          const int i = c / ny, j = c % ny;
          imin = std::min(imin, i), imax = std::max(imax, i), jmin = std::min(jmin, j), jmax = std::max(jmax, j);
          const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
          for (const auto& n : next) {
            // The test on j is needed before the index is formed: j = ny would otherwise land on
            // the first cell of the next column.
            if (n[0] < 0 || n[0] >= nx || n[1] < 0 || n[1] >= ny) continue;
            const int k = n[0] * ny + n[1];
            if (uncut[k]) {
              uncut[k] = 0;
              stack.push_back(k);
            }
          }
        }
        // A corner fillet stays well below r: in the row of cells 7.5 from the edge at the
        // window's lower corner, the centres 7.5 to 67.5 are uncut, an extent of 60 against 120. A
        // region that reaches r in either direction is therefore an island or a missed strip.
        if ((imax - imin) * grid >= r || (jmax - jmin) * grid >= r) ++wide;
      }
      EXPECT_EQ(wide, 0) << "variant " << v << " window " << w[0] << "," << w[1] << "," << w[2] << "," << w[3];
    }
  }
}

TEST_F(ZigZagTest, RefusedWholeWhenStoresAreFull) {
  TForm_Zentova* f = Form_Zentova;
  Put({});
  f->objnum = MaxObjects - 6;  // room for 6 objects; the pocket needs 7
  Fakes().messages->okBoxesAnswerThemselves = true;
  Run(1, 1000, 2000, 1450, 2350, 100);
  // The pocket is all or nothing: the six lines that would fit must not be left behind.
  EXPECT_EQ(f->objnum, MaxObjects - 6);
  EXPECT_EQ(f->tracecnt, 0);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
  // Exactly enough room must be accepted, with the last line filling the store to MaxObjects.
  f->objnum = MaxObjects - 7;
  Run(1, 1000, 2000, 1450, 2350, 100);
  EXPECT_EQ(f->objnum, MaxObjects);
  EXPECT_EQ(f->tracecnt, 7);
}

}  // namespace
