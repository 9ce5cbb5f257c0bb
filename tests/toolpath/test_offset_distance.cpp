// Offsets keep the distance: on random simple contours of lines and arcs with no
// feature narrower than the tool, every offset point lies at the tool radius from its
// own source's line or circle, or from the corner it goes round, and no nearer than that
// to the contour, and a closed contour gives a closed offset; offset one segment after
// the other and as a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/Stores.h"
#include "support/ProgramFixture.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

constexpr double kPi = 3.14159265358979323846;

struct Contour {
  std::vector<ObjectRecord> members;
  std::vector<P> outside;  // a point beside each member, outside the contour
  std::vector<P> inside;
};

// A star-shaped polygon around (60000, 60000) whose sides are lines or arcs bulging
// outward; sides at least 5000 long, radii 20000 to 40000.
Contour RandomContour(std::mt19937& rng) {
  const double cx = 60000, cy = 60000, t = 900;
  std::uniform_int_distribution<int> count(3, 9);
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = count(rng);
  std::vector<double> ang(n);
  const double gap = 2 * kPi / n;
  for (int i = 0; i < n; ++i) ang[i] = i * gap + unit(rng) * gap * 0.4;
  std::vector<P> v(n);
  for (int i = 0; i < n; ++i) {
    const double rad = 20000 + unit(rng) * 20000;
    v[i] = {std::round(cx + rad * std::cos(ang[i])), std::round(cy + rad * std::sin(ang[i]))};
  }
  Contour c;
  for (int i = 0; i < n; ++i) {
    const P a = v[i], b = v[(i + 1) % n];
    const P mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double len = Dist(a, b);
    P nout{(b.y - a.y) / len, -(b.x - a.x) / len};
    if (nout.x * (mid.x - cx) + nout.y * (mid.y - cy) < 0) nout = {-nout.x, -nout.y};
    if (unit(rng) < 0.35) {
      // An arc through a and b bulging outward by 15 % of the chord.
      const double h = 0.15 * len, rr = (len * len / 4 + h * h) / (2 * h);
      const P cc{std::round(mid.x - nout.x * (rr - h)), std::round(mid.y - nout.y * (rr - h))};
      ObjectRecord o = Line(int32_t(a.x), int32_t(a.y), int32_t(b.x), int32_t(b.y));
      o.type = otArc;
      o.xc = int32_t(cc.x);
      o.yc = int32_t(cc.y);
      o.r = int32_t(std::lround(Dist(a, cc)));
      double ti = std::atan2(a.y - cc.y, a.x - cc.x) * 180 / kPi * 3600;
      double tf = std::atan2(b.y - cc.y, b.x - cc.x) * 180 / kPi * 3600;
      if (ti < 0) ti += 1296000;
      while (tf <= ti) tf += 1296000;
      o.ti = int32_t(std::lround(ti));
      o.tf = int32_t(std::lround(tf));
      c.members.push_back(o);
      const double am = (ti + tf) / 2 / 3600 * kPi / 180;
      c.outside.push_back({cc.x + (o.r + 2 * t) * std::cos(am), cc.y + (o.r + 2 * t) * std::sin(am)});
      c.inside.push_back(cc);
    } else {
      c.members.push_back(Line(int32_t(a.x), int32_t(a.y), int32_t(b.x), int32_t(b.y)));
      c.outside.push_back({mid.x + nout.x * 2 * t, mid.y + nout.y * 2 * t});
      c.inside.push_back({mid.x - nout.x * 2 * t, mid.y - nout.y * 2 * t});
    }
  }
  return c;
}

class OffsetDistanceTest : public ProgramTest {
 protected:
  // The offsets objects[from .. objnum) of the contour's members, in member order. An
  // offset arc may be split where it passes a corner nearer than the tool radius (the
  // corner a unit off the drawn arc's circle): there it goes round the corner on an arc
  // of the tool radius about it, and then on along its own circle.
  static void ExpectKeepsDistance(const Contour& c, int32_t from, const char* how) {
    const double t = ToolRadiusUnits(*Form_Zentova);
    const int32_t n = static_cast<int32_t>(c.members.size());
    const int32_t end = Form_Zentova->objnum;
    auto roundsacorner = [&](const ObjectRecord& o) {
      if (o.type != otArc || o.r != std::lround(t)) return false;
      for (const ObjectRecord& m : c.members)
        if ((o.xc == m.x1 && o.yc == m.y1) || (o.xc == m.x2 && o.yc == m.y2)) return true;
      return false;
    };
    int32_t j = -1;  // the member whose offset the piece is
    for (int32_t i = from; i < end; ++i) {
      const ObjectRecord& o = objects[i];
      const ObjectRecord& next = objects[i + 1 < end ? i + 1 : from];
      EXPECT_EQ(o.x2, next.x1) << how << " after piece " << i - from;
      EXPECT_EQ(o.y2, next.y1) << how << " after piece " << i - from;
      const bool round = roundsacorner(o);
      const ObjectRecord* before = i > from ? &objects[i - 1] : nullptr;
      const bool goeson = before && roundsacorner(*before) && i - 1 > from && objects[i - 2].type == otArc &&
                          o.type == otArc && objects[i - 2].xc == o.xc && objects[i - 2].yc == o.yc &&
                          objects[i - 2].r == o.r;
      if (!round && !goeson) ++j;
      ASSERT_LT(j, n) << how << ": more offsets than members";
      for (const P& p : Samples(o)) {
        if (!round) {
          EXPECT_NEAR(CarrierDistance(c.members[j], p), t, 2.0) << how << " member " << j;
        }
        double nearest = 1e18;
        for (const ObjectRecord& m : c.members) nearest = std::min(nearest, SegmentDistance(m, p));
        EXPECT_GE(nearest, t - 2.0) << how << " member " << j;
      }
    }
    EXPECT_EQ(j, n - 1) << how << ": an offset per member";
  }
};

TEST_F(OffsetDistanceTest, RandomContoursOutwardAndInward) {
  std::mt19937 rng(1512);
  TForm_Zentova* f = Form_Zentova;
  for (int round = 0; round < 24; ++round) {
    const Contour c = RandomContour(rng);
    const int32_t n = static_cast<int32_t>(c.members.size());
    for (bool outward : {true, false}) {
      const std::vector<P>& side = outward ? c.outside : c.inside;
      // One segment after the other.
      ResetProgramState();
      Put(c.members);
      for (int32_t j = 0; j < n; ++j) f->offsetautosegmentfunc(side[j].x, side[j].y, j, 1, 0);
      EXPECT_FALSE(f->offsetchain.toolstep) << "round " << round << ": the chain closed";
      ExpectKeepsDistance(c, n, outward ? "segments outward" : "segments inward");
      // As a window, walked from member 0.
      ResetProgramState();
      f->duplicate = true;
      Put(c.members);
      SelectAll();
      f->offsetchain.chainobj = 0;
      toolpath::offsetautowindowfunc(*f, int32_t(side[0].x), int32_t(side[0].y), n, true);
      ExpectKeepsDistance(c, n, outward ? "window outward" : "window inward");
      if (HasFailure()) {
        ADD_FAILURE() << "round " << round;
        return;
      }
    }
  }
}

}  // namespace
