// The cost estimate: the worked examples checked by hand, the material price table,
// taps, the unit of the stock size, and the curves that have no length of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/MainState.h"
#include "order/CostEstimate.h"
#include "platform/FloatFormat.h"

namespace {

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double depth) {
  ObjectRecord e = blankrecord;
  e.type = otLine;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  e.depth = depth;
  return e;
}

ObjectRecord Point(int32_t x, int32_t y, int32_t tap) {
  ObjectRecord e = blankrecord;
  e.type = otPoint;
  e.x1 = e.x2 = x, e.y1 = e.y2 = y;
  e.tap = tap;
  return e;
}

// Plastic, White, 0.3 cm, stock 38.1 x 22.2 cm, default rates.
ZentovaMainState PlasticWhite() {
  ZentovaMainState s;
  s.costworkwidth = 38.1;
  s.costworkheight = 22.2;
  s.costthickness = 0.3;
  s.costmaterialkind = 1;
  s.costcolour = 12;
  return s;
}

long double Estimate(ZentovaMainState& s, const std::vector<ObjectRecord>& r, bool sizesincm = true,
                     bool unitmetric = true) {
  CostEstimateInput in;
  in.records = r.data();
  in.count = static_cast<int32_t>(r.size());
  in.sizesincm = sizesincm;
  in.unitmetric = unitmetric;
  in.passmaterialkind = s.costmaterialkind;
  return EstimateCost(s, in);
}

String Price(long double p) { return FloatToStrF(static_cast<double>(p), ffFixed, 18, 2); }

TEST(CostEstimate, WorkedExampleOneLineOnePass) {
  ZentovaMainState s = PlasticWhite();
  long double price = Estimate(s, {Line(14400, 14400, 71093, 14400, 0.4)});
  // Rapid 1.069 s, plunge 4.656, cut 12.000, retract 4.656, home 2.376.
  EXPECT_NEAR(s.machiningtime, 24.756, 0.01);
  EXPECT_EQ(Price(price), "2.62");
  EXPECT_EQ(s.depthofsinglecut, 0.4);
}

TEST(CostEstimate, TwiceAsDeepTakesTwoPassesWithARapidBack) {
  ZentovaMainState s = PlasticWhite();
  long double price = Estimate(s, {Line(14400, 14400, 71093, 14400, 0.8)});
  EXPECT_NEAR(s.machiningtime, 55.10, 0.01);
  EXPECT_EQ(Price(price), "3.53");
}

TEST(CostEstimate, ClosedChainStaysDownBetweenPassesAndGapsBeyondTheHoldStartNewChains) {
  // A closed square 1 inch a side, 0.8 cm deep: two passes without leaving the material.
  const int32_t a = 14400, b = 28800;
  std::vector<ObjectRecord> square = {Line(a, a, b, a, 0.8), Line(b, a, b, b, 0.8), Line(b, b, a, b, 0.8),
                                      Line(a, b, a, a, 0.8)};
  ZentovaMainState closed = PlasticWhite();
  Estimate(closed, square);
  std::vector<ObjectRecord> open(square.begin(), square.end() - 1);
  ZentovaMainState opened = PlasticWhite();
  Estimate(opened, open);
  // The open chain's second pass retracts, goes back and plunges again; its fourth
  // side is missing but that costs less than the detour.
  EXPECT_GT(opened.machiningtime, closed.machiningtime);

  // A gap within the Z-hold distance is cut at depth; a larger one lifts the tool.
  ZentovaMainState held = PlasticWhite(), lifted = PlasticWhite();
  Estimate(held, {Line(a, a, b, a, 0.4), Line(b + 100, a, b + 14400, a, 0.4)});
  Estimate(lifted, {Line(a, a, b, a, 0.4), Line(b + 2000, a, b + 14400, a, 0.4)});
  EXPECT_LT(held.machiningtime + 5.0, lifted.machiningtime);
  ZentovaMainState never = PlasticWhite();  // never hold: every gap lifts
  never.zholddistance = -1;
  Estimate(never, {Line(a, a, b, a, 0.4), Line(b + 100, a, b + 14400, a, 0.4)});
  EXPECT_GT(never.machiningtime, held.machiningtime + 5.0);
}

TEST(CostEstimate, MaterialPriceTable) {
  struct Case {
    int32_t kind, colour;
    double thickness;
    const char* price;
  } cases[] = {
      {1, 4, 0.3, "3.76"},   // Burgundy: 3.755
      {1, 3, 0.3, "2.25"},   // Red: 2.253
      {1, 12, 0.3, "1.88"},  // White
      {5, -1, 0.48, "92.16"},
      {2, -1, 0.16, "7.68"},
      {3, -1, 1.5, "3.49"},  // 3.486
      {4, -1, 1.0, "0.00"},
  };
  for (const Case& c : cases) {
    ZentovaMainState s = PlasticWhite();
    s.costmaterialkind = c.kind, s.costcolour = c.colour, s.costthickness = c.thickness;
    s.machiningtime = 7;
    EXPECT_EQ(Price(Estimate(s, {})), c.price) << "kind " << c.kind << " colour " << c.colour;
    EXPECT_EQ(s.machiningtime, 7) << "an empty array leaves the time";
  }
}

TEST(CostEstimate, TapsAddTheirHolePricesAndSmoothingGrowsWithTime) {
  ZentovaMainState s = PlasticWhite();
  long double material = MaterialPrice(s, true, true);
  std::vector<ObjectRecord> holes = {Point(14400, 14400, 2), Point(28800, 14400, 6), Point(43200, 14400, 17),
                                     Point(57600, 14400, 0), Point(72000, 14400, 19)};
  long double price = Estimate(s, holes);
  EXPECT_NEAR(static_cast<double>(price - material - s.machiningtime * s.costpersecond), 6.0, 1e-6);

  CostEstimateInput in;
  in.records = holes.data();
  in.count = 5;
  in.sizesincm = true;
  in.smoothedges = true;
  in.passmaterialkind = 1;
  long double smoothed = EstimateCost(s, in);
  EXPECT_NEAR(static_cast<double>(smoothed - price), 2.5 * (1 + 0.001 * s.machiningtime), 1e-6);
}

TEST(CostEstimate, SamePriceInCentimetresAndInches) {
  std::vector<ObjectRecord> r = {Line(14400, 14400, 71093, 14400, 0.4), Point(1000, 1000, 5)};
  ZentovaMainState cm = PlasticWhite();
  long double pcm = Estimate(cm, r, false, true);
  ZentovaMainState in = PlasticWhite();
  in.costworkwidth = 38.1 / 2.54, in.costworkheight = 22.2 / 2.54;
  long double pin = Estimate(in, r, false, false);
  EXPECT_NEAR(static_cast<double>(pcm), static_cast<double>(pin), 1e-9);
  EXPECT_EQ(cm.machiningtime, in.machiningtime);
}

TEST(CostEstimate, CurvesWithoutLengthGetTheFloorNeverNaN) {
  ObjectRecord arc = blankrecord;
  arc.type = otArc;
  arc.xc = 14400, arc.yc = 14400, arc.x1 = arc.x2 = 28800, arc.y1 = arc.y2 = 14400;
  arc.r = 14400, arc.ti = arc.tf = 0;  // no sweep
  ObjectRecord zero = arc;
  zero.r = 0;
  ObjectRecord flat = blankrecord;  // three points on one vertical: no parabola through them
  flat.type = otParabola;
  flat.x1 = flat.xc = flat.x2 = 5000, flat.y1 = 0, flat.yc = 100, flat.y2 = 200;
  for (const ObjectRecord& e : {arc, zero, flat}) {
    ZentovaMainState s = PlasticWhite();
    long double p = Estimate(s, {e});
    EXPECT_TRUE(std::isfinite(static_cast<double>(p))) << "type " << e.type;
    EXPECT_TRUE(std::isfinite(s.machiningtime));
  }
  EXPECT_EQ(ParabolaLength(5000, 0, 5000, 100, 5000, 200), 0.001);
}

TEST(CostEstimate, ParabolaLengthIsExactFarOutAndOnSteepSlopes) {
  // y = x² / 10000 from x = 0 to 10000: the arc length of the closed form.
  auto exact = [](double x0, double x1) {
    auto F = [](double x) {
      double s = 2 * x / 10000;
      return (0.5 * s * std::sqrt(s * s + 1) + 0.5 * std::asinh(s)) / (2 / 10000.0);
    };
    return F(x1) - F(x0);
  };
  EXPECT_NEAR(ParabolaLength(0, 0, 5000, 2500, 10000, 10000), exact(0, 10000), 1e-6);
  // The same parabola 1 m out on both axes (where single precision found no parabola).
  const double far = 1000000;
  EXPECT_NEAR(ParabolaLength(far, far, far + 5000, far + 2500, far + 10000, far + 10000), exact(0, 10000), 1e-6);
  // Slopes of -5000 and steeper: a finite length, longer than the chord.
  double steep = ParabolaLength(-30000000, 90000, 0, 0, 10, 0);
  EXPECT_TRUE(std::isfinite(steep));
  EXPECT_GT(steep, std::hypot(30000010.0, 90000.0) * 0.999);
}

TEST(CostEstimate, LongChainsAreBufferedWhole) {
  // 150,000 connected lines, more than the stores hold, with connectors between halves.
  std::vector<ObjectRecord> r;
  for (int i = 0; i < 150000; ++i) r.push_back(Line(i * 10, 0, i * 10 + 5, 0, 0.8));
  ZentovaMainState s = PlasticWhite();
  long double p = Estimate(s, r);
  EXPECT_TRUE(std::isfinite(static_cast<double>(p)));
  EXPECT_GT(s.machiningtime, 0);
}

}  // namespace
