// The clearance guard: a table of elements beside known sources (each kind of crossing
// with a band's edge, tangency, an end circle, an arc's concentric circles, the side of a
// contour), and on seeded random drawings a dense sampling of every element: what is
// kept keeps the clearance, what lies clear of every band is kept, and every stretch
// left out comes nearer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "model/ClearanceGuard.h"
#include "tests/model/GeometryRecords.h"

using namespace georec;

namespace {

constexpr int32_t kDeg = 3600;
constexpr double kUnitAngle = 3.14159265358979323846 / 180.0 / 3600.0;

// The point at fraction s of a line or arc record, as cut (an arc from ti to tf).
void At(const ObjectRecord& o, double s, double& x, double& y) {
  if (o.type != otArc) {
    x = o.x1 + s * (double(o.x2) - o.x1), y = o.y1 + s * (double(o.y2) - o.y1);
    return;
  }
  const double t = (o.ti + s * (double(o.tf) - o.ti)) * kUnitAngle;
  x = o.xc + o.r * std::cos(t), y = o.yc + o.r * std::sin(t);
}

double Nearest(const std::vector<ObjectRecord>& sources, double x, double y) {
  double d = 1e300;
  for (const ObjectRecord& o : sources) d = std::min(d, geom::PointDistance(geom::PieceOf(o, true), x, y));
  return d;
}

// The least distance from dense samples of the record to the sources.
double SampledClearance(const ObjectRecord& o, const std::vector<ObjectRecord>& sources, int n = 400) {
  double d = 1e300;
  for (int k = 0; k <= n; ++k) {
    double x, y;
    At(o, double(k) / n, x, y);
    d = std::min(d, Nearest(sources, x, y));
  }
  return d;
}

ObjectRecord Backward(ObjectRecord o) {
  std::swap(o.x1, o.x2);
  std::swap(o.y1, o.y2);
  std::swap(o.ti, o.tf);
  return o;
}

// The arc with its end moved to (x, y), as a drawn or offset arc's stored end may lie a
// unit off its circle.
ObjectRecord WithEnd(ObjectRecord o, int32_t x, int32_t y) {
  o.x2 = x, o.y2 = y;
  return o;
}
ObjectRecord WithStart(ObjectRecord o, int32_t x, int32_t y) {
  o.x1 = x, o.y1 = y;
  return o;
}

// A closed square from (0, 0) to (1000, 1000) and the test of its inside.
const std::vector<ObjectRecord> kSquare = {Line(0, 0, 1000, 0), Line(1000, 0, 1000, 1000), Line(1000, 1000, 0, 1000),
                                           Line(0, 1000, 0, 0)};
bool InSquare(double x, double y) { return x > 0 && x < 1000 && y > 0 && y < 1000; }

// An arc of radius 1 from -159 to 58 degrees, its stored ends at -90 and 0 degrees.
const ObjectRecord kTiny = WithEnd(WithStart(Arc(0, 0, 1, -159 * kDeg, 58 * kDeg), 0, -1), 1, 0);

TEST(ClearanceGuardTest, KnownCases) {
  const ObjectRecord bar = Line(0, 0, 1000, 0);
  const ObjectRecord wide = Line(-1000, 0, 1000, 0);
  const ObjectRecord quarter = Arc(0, 0, 1000, 0, 90 * kDeg);
  const struct {
    const char* name;
    std::vector<ObjectRecord> sources;
    ObjectRecord element;
    int side;  // 0 none, 1 inside, -1 outside
    int32_t dropped;
    // The ends of the kept runs in order (lines), or their angles (arcs, ti and tf).
    std::vector<std::array<int32_t, 4>> kept;
  } cases[] = {
      {"parallel line, cut by the end circles", {bar}, Line(-500, 50, 1500, 50), 0, 1,
       {{-500, 50, -87, 50}, {1087, 50, 1500, 50}}},
      {"across a line, cut by its parallels", {bar}, Line(500, -500, 500, 500), 0, 1,
       {{500, -500, 500, -100}, {500, 100, 500, 500}}},
      {"through an end circle only", {bar}, Line(-50, -500, -50, 500), 0, 1,
       {{-50, -500, -50, -87}, {-50, 87, -50, 500}}},
      {"tangent to an end circle", {bar}, Line(-100, -500, -100, 500), 0, 0, {{-100, -500, -100, 500}}},
      {"along the band's edge", {bar}, Line(0, 100, 1000, 100), 0, 0, {{0, 100, 1000, 100}}},
      {"clear all along", {bar}, Line(0, 300, 1000, 300), 0, 0, {{0, 300, 1000, 300}}},
      {"inside the band all along", {bar}, Line(100, 30, 900, -30), 0, 1, {}},
      {"radial line through an arc's concentric circles", {quarter}, Line(300, 300, 1000, 1000), 0, 1,
       {{300, 300, 636, 636}, {778, 778, 1000, 1000}}},
      // The arc beside the quarter at 1050 comes too near but past its ends, where the
      // circles about the ends take over: cos t = (1000^2 + 1050^2 - 100^2) / (2 1000 1050),
      // t = 17438. Its stored start lies 0.65 units inside its circle: cut from there, it
      // turns that much nearer, so its cut ends step on by 0.9 units along it.
      {"concentric arc, cut by the end circles", {quarter}, Arc(0, 0, 1050, -45 * kDeg, 135 * kDeg), 0, 1,
       {{-45 * kDeg, 0, -17617, 0}, {90 * kDeg + 17617, 0, 135 * kDeg, 0}}},
      // The lower half circle about (0, 300) dips below y = 100 where sin t < -2/3
      // (798517 and 1145483); turned at the radius of its rounded cut ends, which lie up
      // to half a unit off its circle, it keeps clear from 342 arc seconds farther in.
      {"arc across a line's parallel", {wide}, Arc(0, 300, 300, 180 * kDeg, 360 * kDeg), 0, 1,
       {{180 * kDeg, 0, 798175, 0}, {1145825, 0, 360 * kDeg, 0}}},
      {"the same arc run backward", {wide}, Backward(Arc(0, 300, 300, 180 * kDeg, 360 * kDeg)), 0, 1,
       {{360 * kDeg, 0, 1145825, 0}, {798175, 0, 180 * kDeg, 0}}},
      // The crossing of this arc with the slanting line's parallel lies at 1022143; the
      // whole unit nearest the end there lies 0.63 units inside the band, so the cut
      // steps on into the run until the end rounds clear.
      {"arc cut where its end would round into the band", {Line(0, 0, 1000, 700)},
       Arc(321, 900, 700, 270 * kDeg, 300 * kDeg), 0, 1, {{1022506, 0, 300 * kDeg, 0}}},
      // The arc keeps 100.15 from the bar all along, but its stored end, where the
      // controller ends it, lies a unit off the circle at 99: the end steps back as a
      // cut end does.
      {"arc clear, its stored end in the band", {bar}, WithEnd(Arc(500, 1100, 1000, 240 * kDeg, 269 * kDeg), 483, 99), 0,
       0, {{240 * kDeg, 0, 269 * kDeg, 0}}},
      // The arc keeps 101.9 units from the short line inside it, but its stored start
      // lies 10 units inside its circle, clear of the band: the program, cutting it from
      // there about its centre, turns it at 990, 91.9 units from the line.
      {"arc whose stored start lies inside its circle", {Line(630, 640, 640, 630)},
       WithStart(Arc(0, 0, 1000, 0, 90 * kDeg), 990, 0), 0, 1, {{0, 0, 151672, 0}, {172226, 0, 90 * kDeg, 0}}},
      {"the same arc with its ends on its circle", {Line(630, 640, 640, 630)}, Arc(0, 0, 1000, 0, 90 * kDeg), 0, 0,
       {{0, 0, 90 * kDeg, 0}}},
      // An arc of radius 1 whose stored ends were rounded a unit away from where its
      // angles put them: the line ends 100.005 from the stored end at 0 degrees but
      // 99.15 from the arc's own end at 58 degrees, and is cut back from it.
      {"past a tiny arc's end rounded away from its angle", {kTiny}, Line(-300, 100, 0, 100), 0, 1,
       {{-300, 100, -13, 100}}},
      {"clear and inside, kept inside", kSquare, Line(300, 500, 700, 500), 1, 0, {{300, 500, 700, 500}}},
      {"clear but inside, kept outside", kSquare, Line(300, 500, 700, 500), -1, 1, {}},
      {"from inside out, kept inside", kSquare, Line(500, 500, 1500, 500), 1, 1, {{500, 500, 900, 500}}},
      {"from inside out, kept outside", kSquare, Line(500, 500, 1500, 500), -1, 1, {{1100, 500, 1500, 500}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const geom::ClearanceSources sources(c.sources, 100 + geom::ClearanceTolerance);
    geom::GuardSide side{c.side > 0, InSquare};
    const geom::GuardedElement g = geom::GuardElement(c.element, sources, c.side ? &side : nullptr);
    EXPECT_EQ(g.dropped, c.dropped);
    ASSERT_EQ(g.kept.size(), c.kept.size());
    for (size_t k = 0; k < g.kept.size(); ++k) {
      const ObjectRecord& o = g.kept[k];
      if (o.type == otArc) {
        EXPECT_EQ(o.ti, c.kept[k][0]);
        EXPECT_EQ(o.tf, c.kept[k][2]);
      } else {
        EXPECT_EQ((std::array<int32_t, 4>{o.x1, o.y1, o.x2, o.y2}), c.kept[k]);
      }
      EXPECT_GE(SampledClearance(o, c.sources), 100 - 0.75);
      // Its stored ends, where the controller starts or ends it, keep the clearance.
      EXPECT_GE(Nearest(c.sources, o.x1, o.y1), 100 - 1e-6);
      EXPECT_GE(Nearest(c.sources, o.x2, o.y2), 100 - 1e-6);
    }
    if (c.side == 0) {
      EXPECT_EQ(geom::KeepsClear(c.element, sources), c.dropped == 0);
    }
  }
}

// A tool no wider than the tolerance keeps everything; an arc kept whole comes back as it
// was, stored ends and all.
TEST(ClearanceGuardTest, NothingToKeepClearOf) {
  ObjectRecord arc = Arc(0, 0, 1000, 0, 90 * kDeg);
  arc.x1 += 1;  // a drawn arc's stored end may lie a unit off its circle
  const geom::GuardedElement thin =
      geom::GuardElement(Line(0, 0, 1000, 0), geom::ClearanceSources({Line(0, 0, 1000, 0)}, geom::ClearanceTolerance));
  EXPECT_EQ(thin.dropped, 0);
  EXPECT_EQ(thin.kept.size(), 1u);
  const geom::GuardedElement none = geom::GuardElement(arc, geom::ClearanceSources(std::vector<ObjectRecord>{}, 900));
  ASSERT_EQ(none.kept.size(), 1u);
  EXPECT_TRUE(SameRecord(none.kept[0], arc));
}

// A random line or arc of the box, either way round; arcs of every sweep.
ObjectRecord RandomPiece(std::mt19937& rng, int32_t box) {
  std::uniform_int_distribution<int32_t> at(0, box), radius(200, box / 2), angle(-360 * kDeg, 360 * kDeg),
      sweep(kDeg, 360 * kDeg);
  if (rng() % 2) return Line(at(rng), at(rng), at(rng), at(rng));
  const int32_t t = angle(rng);
  const ObjectRecord a = Arc(at(rng), at(rng), radius(rng), t, t + sweep(rng));
  return rng() % 2 ? Backward(a) : a;
}

// A closed star of lines about the middle of the box, and the crossing-number test of
// its inside.
std::vector<ObjectRecord> RandomStar(std::mt19937& rng, int32_t box) {
  const int n = 3 + rng() % 8;
  std::uniform_real_distribution<double> reach(0.1 * box, 0.5 * box);
  std::vector<std::array<int32_t, 2>> p;
  for (int k = 0; k < n; ++k) {
    const double t = 2 * M_PI * k / n, r = reach(rng);
    p.push_back({int32_t(std::lround(box / 2 + r * std::cos(t))), int32_t(std::lround(box / 2 + r * std::sin(t)))});
  }
  std::vector<ObjectRecord> star;
  for (int k = 0; k < n; ++k) star.push_back(Line(p[k][0], p[k][1], p[(k + 1) % n][0], p[(k + 1) % n][1]));
  return star;
}

bool InsideLines(const std::vector<ObjectRecord>& lines, double x, double y) {
  bool in = false;
  for (const ObjectRecord& l : lines)
    if ((l.y1 > y) != (l.y2 > y) && x < l.x1 + (y - l.y1) * (double(l.x2) - l.x1) / (double(l.y2) - l.y1)) in = !in;
  return in;
}

// Where along the element (its fraction) the kept run starts and ends.
void RunSpan(const ObjectRecord& e, const ObjectRecord& run, double& s0, double& s1) {
  if (e.type == otArc) {
    const double span = double(e.tf) - e.ti;
    s0 = (run.ti - e.ti) / span, s1 = (run.tf - e.ti) / span;
    return;
  }
  const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1, l2 = dx * dx + dy * dy;
  s0 = ((run.x1 - e.x1) * dx + (run.y1 - e.y1) * dy) / l2;
  s1 = ((run.x2 - e.x1) * dx + (run.y2 - e.y1) * dy) / l2;
}

TEST(ClearanceGuardTest, RandomElementsAgainstDenseSampling) {
  constexpr int32_t kBox = 20000;
  constexpr int kSamples = 3000;
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const bool closed = seed % 3 == 0;
    std::vector<ObjectRecord> sources;
    if (closed) {
      sources = RandomStar(rng, kBox);
    } else {
      for (int n = 1 + rng() % 8; n > 0; --n) sources.push_back(RandomPiece(rng, kBox));
    }
    const double radius = std::uniform_real_distribution<double>(150, 3000)(rng), d = radius - geom::ClearanceTolerance;
    const geom::ClearanceSources guard(sources, radius);
    geom::GuardSide side{rng() % 2 == 0, [&](double x, double y) { return InsideLines(sources, x, y); }};
    ObjectRecord e = RandomPiece(rng, kBox);
    if (e.type != otArc && e.x1 == e.x2 && e.y1 == e.y2) continue;
    const geom::GuardedElement g = geom::GuardElement(e, guard, closed ? &side : nullptr);

    // What is kept keeps the clearance (less the rounding of an end to a whole unit) and
    // lies on the side asked for; the runs follow one another along the element.
    std::vector<std::array<double, 2>> spans;
    for (const ObjectRecord& run : g.kept) {
      ASSERT_GE(SampledClearance(run, sources), d - 0.75);
      if (run.x1 != e.x1 || run.y1 != e.y1) {
        ASSERT_GE(Nearest(sources, run.x1, run.y1), d - 1e-6) << "a cut end rounded into the band";
      }
      if (run.x2 != e.x2 || run.y2 != e.y2) {
        ASSERT_GE(Nearest(sources, run.x2, run.y2), d - 1e-6) << "a cut end rounded into the band";
      }
      double s0, s1;
      RunSpan(e, run, s0, s1);
      ASSERT_LT(s0, s1);
      if (!spans.empty()) {
        ASSERT_GT(s0, spans.back()[1]);
      }
      spans.push_back({s0, s1});
      if (closed) {
        double x, y;
        At(run, 0.5, x, y);
        ASSERT_EQ(InsideLines(sources, x, y), side.inside);
      }
    }
    if (!closed) {
      ASSERT_EQ(g.dropped == 0, geom::KeepsClear(e, guard));
    }
    if (g.dropped == 0 && g.kept.size() == 1) {
      ASSERT_TRUE(SameRecord(g.kept[0], e));
    }

    // Every sample clear of the bands by more than two units, on the side asked for, lies in
    // a kept run; every stretch between runs comes nearer, or lies on the other side.
    double length = 0, px = 0, py = 0;
    std::vector<double> clear(kSamples + 1);
    std::vector<uint8_t> wrongside(kSamples + 1, 0);
    for (int k = 0; k <= kSamples; ++k) {
      const double s = double(k) / kSamples;
      double x, y;
      At(e, s, x, y);
      if (k) length += std::hypot(x - px, y - py);
      px = x, py = y;
      clear[k] = Nearest(sources, x, y);
      if (closed) wrongside[k] = InsideLines(sources, x, y) != side.inside;
      bool inrun = false;
      for (const auto& sp : spans) inrun = inrun || (s >= sp[0] - 1e-9 && s <= sp[1] + 1e-9);
      if (clear[k] > d + 2 && !wrongside[k]) {
        ASSERT_TRUE(inrun) << "a clear point at " << s << " was left out";
      }
    }
    int32_t gaps = 0;
    for (size_t k = 0; k <= spans.size(); ++k) {
      const double a = k == 0 ? 0.0 : spans[k - 1][1], b = k == spans.size() ? 1.0 : spans[k][0];
      if ((b - a) * length < 2) continue;
      ++gaps;
      bool reason = false;
      for (int j = int(std::ceil(a * kSamples)); j <= int(std::floor(b * kSamples)); ++j)
        reason = reason || clear[j] < d + 1 || wrongside[j];
      ASSERT_TRUE(reason) << "a stretch from " << a << " to " << b << " was left out though clear";
    }
    ASSERT_GE(g.dropped, gaps);
  }
}

}  // namespace
