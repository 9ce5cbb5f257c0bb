// The contour of revolution never cuts the part: on seeded random lathe profiles (steps,
// tapers, arcs, grooves, end faces down to the axis, drawn in either direction, far from
// the origin or at negative coordinates) the tool point swept along every move of the
// roughing passes stays out of the part bounded by the working copies, and along every
// move of the pass along the contour that ends the roughing and of the finishing passes
// out of the part as drawn, within 1 machine unit.
#include <cmath>
#include <cstdint>
#include <random>

#include "ClickTestSupport.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/ToolSweep.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "toolpath/Pocket.h"

namespace {

using sweep::Pt;

class RevolutionSweepTest : public ClickScriptTest {
 protected:
  void TearDown() override {
    static_cast<PocketParameters&>(*Form_Pocket) = PocketParameters();
    Form_Zentova->SetWizardToolCode(-1);
    ClickScriptTest::TearDown();
  }
};

// A lathe profile in machine units: the axis at y = axis, the radius growing with y (the
// part lies between the axis and the profile, on the profile's smaller-y side).
struct Profile {
  std::vector<ObjectRecord> members;
  int left = 0, right = 0;  // the members at the two ends of the profile
};

class ProfileMaker {
 public:
  explicit ProfileMaker(uint32_t seed) : rng_(seed) {}

  Profile Make() {
    const int32_t axis = U(-300000, 300000);
    const int32_t rmin = 2000, rmax = 17000;
    x_ = U(-400000, 400000);
    y_ = axis + U(3000, 14000);
    std::vector<ObjectRecord> m;
    const bool leftface = U(0, 2) == 0;
    if (leftface) m.push_back(LineRec(x_, axis, x_, y_));
    for (int n = U(2, 6); n > 0; --n) {
      const int32_t r = y_ - axis;
      switch (U(0, 4)) {
        case 0:  // a step to another radius
          if (const int32_t to = axis + U(rmin, rmax); to != y_) m.push_back(To(x_, to));
          m.push_back(To(x_ + U(2000, 12000), y_));
          break;
        case 1:  // a taper
          m.push_back(To(x_ + U(1500, 12000), axis + U(rmin, rmax)));
          break;
        case 2:  // an arc, bulging out or in
          if (!Arc(axis, rmin, rmax, m)) m.push_back(To(x_ + U(2000, 9000), y_));
          break;
        case 3:  // a groove with upright walls
          if (r - rmin > 600) {
            const int32_t back = y_;
            m.push_back(To(x_, y_ - U(500, r - rmin)));
            m.push_back(To(x_ + U(800, 5000), y_));
            m.push_back(To(x_, back));
          }
          m.push_back(To(x_ + U(1500, 8000), y_));
          break;
        default:
          m.push_back(To(x_ + U(2000, 12000), y_));
          break;
      }
    }
    if (U(0, 2) == 0) m.push_back(To(x_, axis));
    Profile p;
    p.left = 0;
    p.right = static_cast<int>(m.size()) - 1;
    // Drawn from either end, lines in either direction, sometimes in no order at all.
    for (ObjectRecord& o : m)
      if (o.type == otLine && U(0, 1)) std::swap(o.x1, o.x2), std::swap(o.y1, o.y2);
    std::vector<int> order(m.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (U(0, 1)) std::reverse(order.begin(), order.end());
    if (U(0, 3) == 0) std::shuffle(order.begin(), order.end(), rng_);
    for (size_t i = 0; i < order.size(); ++i) {
      p.members.push_back(m[order[i]]);
      if (order[i] == 0) p.left = static_cast<int>(i);
      if (order[i] == static_cast<int>(m.size()) - 1) p.right = static_cast<int>(i);
    }
    return p;
  }

  int32_t U(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(rng_() % uint32_t(hi - lo + 1)); }

 private:
  ObjectRecord To(int32_t x, int32_t y) {
    const ObjectRecord r = LineRec(x_, y_, x, y);
    x_ = x, y_ = y;
    return r;
  }

  // An arc to the right from the current point, with no upright tangent inside it, that
  // keeps the radius within [rmin, rmax]. Its end at the current point is the point itself.
  bool Arc(int32_t axis, int32_t rmin, int32_t rmax, std::vector<ObjectRecord>& m) {
    const bool dome = U(0, 1);
    const int32_t R = U(3000, 25000);
    const int32_t sweep = U(10, 110) * 3600;
    const int32_t lo = (dome ? 10 : 190) * 3600 + U(0, (160 - sweep / 3600) * 3600);
    const int32_t hi = lo + sweep;
    // A dome runs from its larger angle (left) to its smaller; a hollow the other way.
    const double k = 3.14159265359 / 180.0 / 3600.0;
    const int32_t at = dome ? hi : lo;
    const int32_t xc = RoundHalfAway(x_ - R * std::cos(at * k)), yc = RoundHalfAway(y_ - R * std::sin(at * k));
    ObjectRecord a = ArcRec(xc, yc, R, lo, hi);
    const double top = dome ? (lo < 324000 && hi > 324000 ? yc + R : std::max(a.y1, a.y2))
                            : (lo < 972000 && hi > 972000 ? yc - R : std::min(a.y1, a.y2));
    const int32_t far = dome ? a.y1 : a.y2;
    if (top - axis > rmax || top - axis < rmin || far - axis > rmax || far - axis < rmin) return false;
    if (dome) {
      a.x2 = x_, a.y2 = y_;
      x_ = a.x1, y_ = a.y1;
    } else {
      a.x1 = x_, a.y1 = y_;
      x_ = a.x2, y_ = a.y2;
    }
    m.push_back(a);
    return true;
  }

  std::mt19937 rng_;
  int32_t x_ = 0, y_ = 0;
};

Pt MidPoint(const ObjectRecord& o) {
  if (o.type == otArc) {
    const double t = (o.ti + o.tf) / 2.0 * sweep::kPi / 180.0 / 3600.0;
    return {o.xc + o.r * std::cos(t), o.yc + o.r * std::sin(t)};
  }
  return {(o.x1 + o.x2) / 2.0, (o.y1 + o.y2) / 2.0};
}

TEST_F(RevolutionSweepTest, NoMoveEntersThePartOnRandomProfiles) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* p = Form_Pocket;
  const double mu = Conv->machineunitspercm;
  int failures = 0, finished = 0, inverted = 0;
  for (uint32_t seed = 1; seed <= 300 && failures < 5; ++seed) {
    ProfileMaker maker(seed);
    const Profile profile = maker.Make();
    static_cast<PocketParameters&>(*p) = PocketParameters();
    p->DepthRoughContRev = maker.U(10, 60) / 100.0;
    p->OutMatClearContRev = maker.U(10, 60) / 100.0;
    const bool finishing = maker.U(0, 4) < 3;
    const double passes[] = {1, 2, 2.5, 3};
    p->DepthFinishContRev = finishing ? maker.U(2, 10) / 100.0 : 0;
    p->NumFinishPass = finishing ? passes[maker.U(0, 3)] : 0;
    const bool fromleft = maker.U(0, 1);
    // Only the slots the last profile used are emptied.
    PutDrawing(profile.members, std::max(f->objnum, f->tracecnt) + 1);
    const Pt click = MidPoint(profile.members[fromleft ? profile.left : profile.right]);
    RunClickScript({Arm([] { ArmTool(3, "TIP"); }),
                    Click(RoundHalfAway(click.x), RoundHalfAway(click.y)).AtUnits().Undos(1)});

    // The working copies, left in the drawing after the members, and the drawn members.
    const int32_t n = static_cast<int32_t>(profile.members.size());
    sweep::Region copies, drawn;
    double ymin = INFINITY, ymax = -INFINITY;
    for (int32_t i = n; i < f->objnum; ++i) {
      if (routed[i] || objects[i].type != otLine) continue;
      copies.border.push_back(sweep::FromRecord(objects[i]));
      ymin = std::min<double>({ymin, double(objects[i].y1), double(objects[i].y2)});
      ymax = std::max<double>({ymax, double(objects[i].y1), double(objects[i].y2)});
    }
    for (const ObjectRecord& o : profile.members) drawn.border.push_back(sweep::FromRecord(o));
    ASSERT_FALSE(copies.border.empty()) << "seed " << seed;
    // The roughing passes come first, each between its approach and retract points, one
    // a step above the copies' smallest y.
    const int64_t step = RoundHalfAway(p->DepthRoughContRev * mu), height = int64_t(ymax - ymin);
    const int64_t roughpasses = step > 0 && height > 0 ? (height + step - 1) / step : 0;
    int points = 0;
    bool havepos = false, rough = roughpasses > 0;
    Pt pos;
    inverted += fromleft;
    finished += finishing;
    auto fail = [&](int k, Pt at, double depth, bool connection) {
      ++failures;
      ADD_FAILURE() << "seed " << seed << ": " << (rough ? "roughing" : "finishing") << " element " << k
                    << (connection ? " (the move to its start)" : "") << " reaches " << depth
                    << " units into the part at (" << at.x << ", " << at.y << ")\n"
                    << (fromleft ? "clicked at the left end" : "clicked at the right end") << ", rough "
                    << p->DepthRoughContRev << " cm, finish " << p->DepthFinishContRev << " x "
                    << p->NumFinishPass << "\n"
                    << sweep::Describe(profile.members);
    };
    for (int k = 0; k < f->tracecnt && failures < 5; ++k) {
      const ObjectRecord& e = routs[k];
      const sweep::Region& part = rough ? copies : drawn;
      const Pt start{double(e.x1), double(e.y1)};
      Pt at;
      if (havepos) {
        const double d = sweep::DeepestPointReach(part, pos, start, 1.0, &at);
        if (d > 1.0) {
          fail(k, at, d, true);
          break;
        }
      }
      double d = 0;
      if (e.type == otLine)
        d = sweep::DeepestPointReach(part, start, {double(e.x2), double(e.y2)}, 1.0, &at);
      else if (e.type == otArc)
        d = sweep::DeepestReach(part, sweep::FromRecord(e), 0.0, false, 1.0, &at);
      if (d > 1.0) {
        fail(k, at, d, false);
        break;
      }
      pos = {double(e.x2), double(e.y2)};
      havepos = true;
      if (e.type == otPoint && ++points == 2 * roughpasses) rough = false;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(finished, 100);
  EXPECT_GT(inverted, 100);
}

}  // namespace
