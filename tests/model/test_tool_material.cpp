// The tool's and the material's rules, one each: which diameters are the standard tools,
// the pen width of a tool, the deepest cut a stock allows, and which tools the cutting
// lines and arcs of a drawing were made for besides the one set.
#include <gtest/gtest.h>

#include <vector>

#include "model/Material.h"
#include "model/Tool.h"

namespace {

TEST(ToolRule, StandardToolsWithinOneTolerance) {
  struct Row {
    double diameter;
    StandardTool expected;
  };
  const Row rows[] = {
      {0.3175, StandardTool::First},       {0.125 * 2.54, StandardTool::First},   // 1/8" typed in inches
      {0.31755, StandardTool::First},      {0.31741, StandardTool::First},        // within a micron
      {0.3177, StandardTool::None},        {0.32, StandardTool::None},            // custom tools beside it
      {0.47625, StandardTool::Second},     {0.1875 * 2.54, StandardTool::Second}, // 3/16" typed in inches
      {0.476250999, StandardTool::Second}, {0.4763, StandardTool::Second},        // as the menu shows it
      {0.48, StandardTool::None},          {0.47, StandardTool::None},
      {0.6, StandardTool::None},           {0.0, StandardTool::None},
  };
  for (const Row& r : rows) EXPECT_EQ(StandardToolOf(r.diameter), r.expected) << r.diameter;
}

TEST(ToolRule, PenWidthIsTheRoundedOddPixelWidth) {
  struct Row {
    double diameter;
    int32_t pixels;
  };
  // 20.035 pixels per cm: 0.3175 cm is 6.36 pixels, 0.47625 cm 9.54 (rounds to 10, odd
  // 9), 0.6 cm 12.02 (11), 0.635 cm 12.72 (13).
  const Row rows[] = {{0.3175, 5}, {0.47625, 9}, {0.6, 11}, {0.635, 13}, {1.0, 19}, {0.0025, 1}, {0.0, 1}, {1e12, 1}};
  for (const Row& r : rows) EXPECT_EQ(ToolWidthPixels(r.diameter), r.pixels) << r.diameter;
  EXPECT_NEAR(ToolPixels(1.0), 20.0352, 1e-4);
  EXPECT_DOUBLE_EQ(ToolPixels(0.5) * 2, ToolPixels(1.0));
}

TEST(MaterialRule, DeepestCutByStockAndTool) {
  struct Row {
    const char* what;
    int32_t kind;
    double thickness;  // cm
    double tool;       // cm
    double expected;   // cm
  };
  const Row rows[] = {
      {"plastic, whatever the tool", 1, 0.635, 0.6, 1.4},
      {"aluminium 6061-T6", 2, 0.635, 0.3175, 1.0},
      {"aluminium 2024-T3", 5, 0.635, 0.47625, 1.0},
      {"wood, the first standard tool", 3, 1.9, 0.3175, 2.54},
      {"wood, the second standard tool typed in inches", 3, 1.9, 0.1875 * 2.54, 2.54},
      {"wood, a custom tool", 3, 1.9, 0.6, 6.0},
      {"wood, a custom tool just beside the standard one", 3, 1.9, 0.3177, 6.0},
      {"other stock, thin", 4, 0.635, 0.3175, 6.0},
      {"other stock 5 cm thick", 4, 5.0, 0.3175, 6.0},
      {"other stock 6 cm thick: a cm more than its thickness", 4, 6.0, 0.3175, 7.0},
      {"no stock chosen reads as other stock", -1, 0.635, 0.3175, 6.0},
  };
  for (const Row& r : rows) {
    DesignAttributes stock;
    stock.materialkind = r.kind;
    stock.materialthickness = r.thickness;
    EXPECT_DOUBLE_EQ(MaterialMaximumDepth(stock, r.tool), r.expected) << r.what;
  }
}

ObjectRecord Record(int32_t type, double tool, double depth) {
  ObjectRecord o = blankrecord;
  o.type = type;
  o.tooldiameter = tool;
  o.depth = depth;
  return o;
}

TEST(ToolRule, OtherToolsOfTheCuttingLinesAndArcs) {
  const std::vector<ObjectRecord> records = {
      Record(otLine, 0.3175, 0.4),      Record(otArc, 0.3175, 0.4),
      Record(otLine, 0.31755, 0.4),     // the same tool as the one before
      Record(otLine, 0.6, 0.4),         // the tool set
      Record(otLine, 0.3175, KeepOutDepth),  // kept out: never cut
      Record(otLine, 0.05, 0.0),        // a move that does not cut
      Record(otPoint, 0.8, 0.4),        // a hole keeps the drill it was drilled with
      Record(otParabola, 0.3175, 0.4),  // never offset
      Record(otArc, 0.47625, 0.2),      Record(otFree, 0.3175, 0.4),
  };
  const std::vector<OtherTool> others = OtherTools(records.data(), static_cast<int32_t>(records.size()), 0.6);
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0].diameter, 0.3175);
  EXPECT_EQ(others[0].count, 3);
  EXPECT_EQ(others[1].diameter, 0.47625);
  EXPECT_EQ(others[1].count, 1);
  EXPECT_TRUE(OtherTools(records.data(), 2, 0.3175).empty());
  EXPECT_TRUE(OtherTools(records.data(), 0, 0.6).empty());
}

}  // namespace
