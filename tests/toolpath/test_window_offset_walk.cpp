// The window offset's indexed walk against the same walk made of plain scans over the
// drawing, on random small drawings whose ends meet exactly or nearly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetTrim.h"
#include "toolpath/SegmentOffset.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"
#include "toolpath/ToolpathElements.h"

namespace {

using namespace tpdraw;

// End 0 is (x1, y1) and any other value is (x2, y2).
int32_t EndXOf(const ObjectRecord& o, int e) { return e ? o.x2 : o.x1; }
int32_t EndYOf(const ObjectRecord& o, int e) { return e ? o.y2 : o.y1; }
// Pairing k: the chain object's end k / 2 with the candidate's end k % 2.
int64_t Dx(const ObjectRecord& m, const ObjectRecord& o, int k) {
  // One side is widened to 64 bits before the subtraction, so far apart 32-bit coordinates can't
  // overflow. Pairing 2, for example, sets the chain object's second end against the candidate's
  // first.
  return std::llabs(int64_t(EndXOf(m, k / 2)) - EndXOf(o, k % 2));
}
int64_t Dy(const ObjectRecord& m, const ObjectRecord& o, int k) {
  return std::llabs(int64_t(EndYOf(m, k / 2)) - EndYOf(o, k % 2));
}

double DistanceTo(const ObjectRecord& o, int32_t px, int32_t py) {
  if (o.type == otLine) return Compute->MinimumDistanceToLine(o, px, py, true);
  return Compute->MinimumDistanceToPoint(o, px, py, true);
}

// Distance to the endless line through a segment, from the cross product over its length. For (0,
// 0) to (4000, 0) and the point (6000, 1000) it is 4000000 / 4000 = 1000, though the segment
// itself is about 2236 away. Points and zero-length lines use the distance to their first end,
// which also avoids dividing by zero.
double CarrierOf(const ObjectRecord& o, double px, double py) {
  const double dx = double(o.x2) - o.x1, dy = double(o.y2) - o.y1, len = std::hypot(dx, dy);
  if (o.type != otLine || len <= 0) return std::hypot(px - o.x1, py - o.y1);
  return std::fabs((px - o.x1) * dy - (py - o.y1) * dx) / len;
}

// The walk written as plain scans (lines and points only, duplicate on).
class ReferenceWalk {
 public:
  // Runs the whole walk, so the drawing and its selection must be in place first. count is taken
  // before any offset is appended, which keeps the scans to the original objects.
  ReferenceWalk(int32_t focus, double fx, double fy)
      : f(Form_Zentova), ch(Form_Zentova->offsetchain), count(Form_Zentova->objnum), ufx(fx), ufy(fy) {
    std::fill(chainvisited, chainvisited + MaxObjects, 0);
    tol = toolpath::EndTolerance(*Form_Zentova);
    ch.chainobj = focus;
    ch.offsetfocusx = fx;
    ch.offsetfocusy = fy;
    // The focus is marked even if the selection left it out, so a focus line also counts among the
    // window's lines in Trim.
    selected[focus] = 1;
    chainvisited[focus] = 1;
    StartChain();
    start = focus;
    Offset(focus);
    Follow();
    Trim();
    for (int32_t k = 0; k < count; ++k) {
      // One chain may leave k unvisited, as Nearest can start at another member and Follow may
      // take another branch. Each pass visits at least the start it picks, so the loop ends.
      while (Qualifies(k)) {
        const int32_t s = Nearest(k);
        ch.toolstep = false;
        // Next has moved the focus along the previous chain; the new chain's first offset has to
        // be made from the user's point again.
        ch.offsetfocusx = ufx;
        ch.offsetfocusy = ufy;
        ch.chainobj = s;
        chainvisited[s] = 1;
        StartChain();
        start = s;
        Offset(s);
        Follow();
        Trim();
      }
    }
  }

 private:
  bool Qualifies(int32_t c) const {
    return c >= 0 && c < count && selected[c] && !chainvisited[c] && c != ch.chainobj && objects[c].type != otFree;
  }
  void Offset(int32_t s) {
    const toolpath::OffsetMade made = toolpath::OffsetSegment(*Form_Zentova, ch.offsetfocusx, ch.offsetfocusy, s, 1, 0, false);
    if (made == toolpath::OffsetMade::kSegment || made == toolpath::OffsetMade::kLeftOut) sources.push_back(s);
  }
  // Each chain's offsets are trimmed to the exact offset of its members once walked, and
  // then guarded beside every line of the window, where they close on the side of the
  // user's point beside the member the walk began at.
  void StartChain() {
    first = f->objnum;
    sources.clear();
  }
  void Trim() {
    std::vector<geom::Piece> contour;
    for (int32_t s : sources)
      if (objects[s].type == otLine || objects[s].type == otArc) contour.push_back(geom::PieceOf(objects[s], true));
    const double r = ToolRadiusUnits(*Form_Zentova);
    toolpath::TrimOffsetChain(*Form_Zentova, first, contour, r, true, true);
    // Built with the first chain and kept for the later ones. Indexes stop at count, so appended
    // offsets never become lines to guard against.
    if (!window) {
      std::vector<ObjectRecord> lines;
      for (int32_t i = 0; i < count; ++i)
        if (selected[i] && objects[i].type == otLine) lines.push_back(objects[i]);
      window = std::make_unique<geom::ClearanceSources>(lines, r);
    }
    const bool closed = toolpath::Closes(contour, double(tol));
    const geom::GuardSide side =
        closed ? toolpath::SideBeside(contour, geom::PieceOf(objects[start], true), ufx, ufy, r) : geom::GuardSide{};
    bool full = false;
    toolpath::GuardOffsets(*Form_Zentova, first, *window, closed ? &side : nullptr, full);
  }
  // Exact meetings go first, and a near one is taken only after a sweep finds none. Next changes
  // the chain object in mid-sweep, so later candidates are compared with the new one: if 3 meets 0
  // and 2 meets 3, the first sweep takes 3 and the second takes 2.
  void Follow() {
    bool stepped = true;
    while (stepped) {
      stepped = false;
      for (int32_t c = 0; c < count; ++c) {
        if (!Qualifies(c)) continue;
        for (int k = 0; k < 4; ++k)
          if (Dx(objects[ch.chainobj], objects[c], k) == 0 && Dy(objects[ch.chainobj], objects[c], k) == 0) {
            Next(c, k);
            stepped = true;
            // The candidate is now the chain object; going on would match it with itself and
            // offset it twice.
            break;
          }
      }
      if (stepped) continue;
      // Both gaps must be below the best so far, which then becomes the larger of the two. With a
      // tolerance of 50, gaps (10, 30) set it to 30, then (30, 0) is refused and (20, 25) wins.
      // Equal gaps keep the earlier candidate and pairing.
      int64_t best = tol;
      int32_t choice = -1;
      int pairing = 0;
      for (int32_t c = 0; c < count; ++c) {
        if (!Qualifies(c)) continue;
        for (int k = 0; k < 4; ++k) {
          const int64_t dx = Dx(objects[ch.chainobj], objects[c], k), dy = Dy(objects[ch.chainobj], objects[c], k);
          if (dx < best && dy < best) {
            best = std::max(dx, dy);
            choice = c;
            pairing = k;
          }
        }
      }
      if (choice >= 0) {
        Next(choice, pairing);
        stepped = true;
      }
    }
  }
  void Next(int32_t c, int k) {
    const ObjectRecord& o = objects[c];
    // First to first and second to second turn the candidate's direction, so that it runs on in
    // the sense in which the chain object is drawn.
    const bool backwards = k == 0 || k == 3;
    const double theta = backwards ? toolpath::DirectionDegrees(o.x1 - o.x2, o.y1 - o.y2)
                                   : toolpath::DirectionDegrees(o.x2 - o.x1, o.y2 - o.y1);
    const double len = ToolRadiusUnits(*Form_Zentova), th = toolpath::Radians(theta);
    const double sign = ch.offsetside == 0 ? -1.0 : 1.0;
    const int e = k == 0 || k == 2 ? 0 : 1;
    // Puts the focus one tool radius square to the direction at the meeting end. At 0 degrees,
    // side 0 gives y + len and any other side y - len. Offset reads this focus, so it is set
    // before that call.
    ch.offsetfocusx = EndXOf(o, e) + sign * len * std::sin(th);
    ch.offsetfocusy = EndYOf(o, e) - sign * len * std::cos(th);
    ch.chainobj = c;
    chainvisited[c] = 1;
    Offset(c);
  }
  // The floor of 1 lets exact meetings count even when the tolerance is 0.
  bool Touch(const ObjectRecord& a, const ObjectRecord& b) const {
    for (int k = 0; k < 4; ++k)
      if (Dx(a, b, k) < std::max<int64_t>(tol, 1) && Dy(a, b, k) < std::max<int64_t>(tol, 1)) return true;
    return false;
  }
  int32_t Nearest(int32_t k) {
    std::vector<uint8_t> in(count, 0);
    in[k] = 1;
    // Passes repeat until nothing is added, because a chain may link back to lower indexes.
    for (bool grew = true; grew;) {
      grew = false;
      for (int32_t a = 0; a < count; ++a)
        for (int32_t b = 0; b < count; ++b)
          if (in[a] && !in[b] && Qualifies(b) && Touch(objects[a], objects[b])) in[b] = 1, grew = true;
    }
    const int32_t fx = int32_t(std::lround(ufx)), fy = int32_t(std::lround(ufy));
    int32_t best = -1;
    double bestd = 0, bestc = 0;
    for (int32_t c = 0; c < count; ++c) {
      if (!in[c]) continue;
      const double d = DistanceTo(objects[c], fx, fy), car = CarrierOf(objects[c], ufx, ufy);
      const bool tie = std::fabs(d - bestd) <= 0.5;
      // Distances within 0.5 tie, as at a shared corner, and the farther carrier wins. From (3000,
      // 4000), lines leaving (5000, 5000) along x and along y are equally near, but their carriers
      // are 1000 and 2000 away, so the one along y is taken.
      if (best < 0 || (!tie && d < bestd) || (tie && (car > bestc || (car == bestc && c < best)))) {
        best = c;
        bestd = d;
        bestc = car;
      }
    }
    return best;
  }

  TForm_Zentova* f;
  // A reference to the form's own state, because OffsetSegment is handed the form; offsetside is
  // read here but not set.
  OffsetChainState& ch;
  int32_t count;
  double ufx, ufy;
  int64_t tol = 0;
  int32_t first = 0;
  int32_t start = 0;  // the member the chain's walk began at
  std::vector<int32_t> sources;
  std::unique_ptr<geom::ClearanceSources> window;
};

class WindowOffsetWalk : public ProgramTest {};

TEST_F(WindowOffsetWalk, IndexedWalkEqualsPlainScans) {
  TForm_Zentova* f = Form_Zentova;
  size_t made = 0;
  std::mt19937 rng(7);
  Fakes().messages->okBoxesAnswerThemselves = true;  // points are refused
  for (int round = 0; round < 40; ++round) {
    // Ends fall on a lattice of 25 points, so up to 16 objects often share them. Both ends can
    // coincide, giving zero-length lines.
    std::uniform_int_distribution<int> coord(0, 4), count(2, 16), kind(0, 9), nudge(-60, 60);
    std::vector<ObjectRecord> recs;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      const int32_t x1 = 5000 + 4000 * coord(rng), y1 = 5000 + 4000 * coord(rng);
      int32_t x2 = 5000 + 4000 * coord(rng), y2 = 5000 + 4000 * coord(rng);
      if (kind(rng) < 3) x2 += nudge(rng), y2 += nudge(rng);  // ends that only nearly meet
      recs.push_back(kind(rng) == 0 ? Point(x1, y1) : Line(x1, y1, x2, y2));
    }
    std::vector<uint8_t> sel(n);
    for (int i = 0; i < n; ++i) sel[i] = kind(rng) > 1;
    const int32_t focus = std::uniform_int_distribution<int>(0, n - 1)(rng);
    const double fx = 3000 + 2000 * coord(rng), fy = 3000 + 2000 * coord(rng);

    ResetProgramState();
    Fakes().messages->okBoxesAnswerThemselves = true;
    f->duplicate = true;
    Put(recs);
    std::copy(sel.begin(), sel.end(), selected);
    f->offsetchain.chainobj = focus;
    toolpath::offsetautowindowfunc(*f, int32_t(fx), int32_t(fy), n, true);
    // Copied out because the second run refills the same global array.
    const std::vector<ObjectRecord> got(objects, objects + f->objnum);
    made += got.size() - n;

    ResetProgramState();
    Fakes().messages->okBoxesAnswerThemselves = true;
    f->duplicate = true;
    Put(recs);
    std::copy(sel.begin(), sel.end(), selected);
    ReferenceWalk walk(focus, int32_t(fx), int32_t(fy));
    // Stops here on a different count, so the loop below compares only records that both runs
    // made.
    ASSERT_EQ(f->objnum, static_cast<int32_t>(got.size())) << "round " << round;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_TRUE(SameRecord(got[k], objects[k])) << "round " << round << " #" << k;
  }
  // Two walks that both made nothing would agree, so the total must show real offsets.
  EXPECT_GT(made, 200u);  // the drawings are offset
}

}  // namespace
