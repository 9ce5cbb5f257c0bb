// Roughing of the contour of revolution: one pass along the pass line from the start
// side of the contour towards its other end. Where the pass line meets the contour the
// cut follows the contour towards larger y (away from the part), or keeps to the pass
// line where the contour turns towards smaller y. The working copies of the contour are
// lines; only the marked ones (the chain the click engine picked) take part.
//
// The pass towards smaller x and its direction-inverted twin are one algorithm: every
// comparison of x values goes through the key s * x.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/PointInside.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "toolpath/Pocket.h"
#include "toolpath/RevolutionPass.h"

namespace {

using toolpath::SaturateInt32;
using Pt = toolpath::RevPt;

Pt E1(const ObjectRecord& o) { return {o.x1, o.y1}; }
Pt E2(const ObjectRecord& o) { return {o.x2, o.y2}; }

bool Between(int64_t v, int64_t a, int64_t b) { return v >= std::min(a, b) && v <= std::max(a, b); }

double SegmentDistance(double px, double py, const ObjectRecord& c) {
  const double dx = double(c.x2) - c.x1, dy = double(c.y2) - c.y1;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - c.x1) * dx + (py - c.y1) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (c.x1 + t * dx), py - (c.y1 + t * dy));
}

struct PassArgs {
  int32_t passendx, passstartx, startendy, startcopy, contourmaxy, firstcopy, endcopy;
  ObjectRecord passline;
  int32_t depthdone;  // how far below the first pass this one lies: 0 for the first
  int32_t passstep;   // how far below the pass before it
  uint8_t finishon;
  int32_t finishallowance;
};

class RoughingPass {
 public:
  RoughingPass(TForm_Zentova& f, int sign, const PassArgs& a, int32_t curx, int32_t cury)
      : f_(f), s_(sign), a_(a), cur_{curx, cury}, pass_(f) {
    yc_ = a.passline.y1;
    const bool thin = a.passstep > 0 || (a.finishon && a.finishallowance > 0);
    width_ = thin ? 0.05 : f.drilldiameter;
    const int32_t clearance = RoundHalfAway(Form_Pocket->OutMatClearContRev * Conv->machineunitspercm);
    cleary_ = SaturateInt32(int64_t(a.contourmaxy) + clearance);
    const int32_t lo = std::max(0, a.firstcopy), hi = std::min({a.endcopy, f.objnum, int32_t(MaxObjects)});
    for (int32_t i = lo; i < hi; ++i)
      if (selected[i]) marked_.push_back(i);
  }

  void Run();
  void LeaveWhatWasCut();
  Pt Position() const { return cur_; }
  toolpath::RevolutionPass& Elements() { return pass_; }
  int32_t LastNearest() const { return lastnearest_; }

 private:
  int64_t K(int32_t x) const { return int64_t(s_) * x; }
  bool IsEnd(int32_t i, Pt p) const { return E1(objects[i]) == p || E2(objects[i]) == p; }
  Pt Other(int32_t i, Pt p) const { return E1(objects[i]) == p ? E2(objects[i]) : E1(objects[i]); }
  static bool Joinable(int32_t i) { return objects[i].type == otLine || objects[i].type == otArc; }

  int32_t Nearest(Pt p);
  int32_t Adjacent(int32_t at, Pt q) const;
  void Follow(int32_t at, bool afterhit);
  void WalkAlongPassHeight(int32_t& j, int32_t atbefore);
  bool Move(Pt q, bool zerolength = false);
  void Segment(Pt a, Pt b);
  double Entry(Pt p, Pt q) const;
  bool InsideContour(double x, double y) const;
  double ContourDistance(double x, double y) const;
  bool InPart(Pt p) const;
  bool ExitAhead(Pt& exit) const;
  Pt CrossingAhead() const;

  TForm_Zentova& f_;
  int s_;
  PassArgs a_;
  Pt cur_;
  int32_t yc_ = 0;
  int32_t cleary_ = 0;
  double width_ = 0.05;
  std::vector<int32_t> marked_;
  toolpath::RevolutionPass pass_;
  int32_t lastnearest_ = -1;
  bool ended_ = false;  // a move would have entered the part: the pass ends
  bool jumping_ = false;  // going round a shoulder to where the pass goes on
};

int32_t RoughingPass::Nearest(Pt p) {
  int32_t best = -1;
  double bestd = std::numeric_limits<double>::infinity();
  for (int32_t i : marked_) {
    const double d = SegmentDistance(p.x, p.y, objects[i]);
    if (d < bestd) bestd = d, best = i;
  }
  if (best >= 0) lastnearest_ = best;
  return best;
}

// The first copy joined to `at` whose other end lies strictly beyond q on the start side.
int32_t RoughingPass::Adjacent(int32_t at, Pt q) const {
  const Pt A = E1(objects[at]), B = E2(objects[at]);
  for (int32_t j : marked_) {
    if (j == at || !Joinable(j)) continue;
    const Pt j1 = E1(objects[j]), j2 = E2(objects[j]);
    Pt other;
    if (j1 == A || j1 == B)
      other = j2;
    else if (j2 == A || j2 == B)
      other = j1;
    else
      continue;
    if (K(other.x) > K(q.x)) return j;
  }
  return at;
}

void RoughingPass::Segment(Pt a, Pt b) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = a.x, r.y1 = a.y, r.x2 = b.x, r.y2 = b.y;
  r.tooldiameter = width_;
  r.depth = toolpath::RevolutionDepth(f_);
  r.tap = 0;
  pass_.Add(r);
}

// A move of the tool. One that would run through the part goes out to the clearance,
// across and back in instead. The tool never enters the part: a move along the pass that
// would end in it goes round to where the pass line leaves the part again, other moves
// that would end in it are not made, and a leg of the way round that would run into it
// stops at the part's edge; where the tool cannot go on, the pass ends.
bool RoughingPass::Move(Pt q, bool zerolength) {
  if (ended_) return false;
  if (q == cur_ && !zerolength) return false;
  if (InPart(q)) {
    // A move along the pass that runs into a shoulder: where the pass line leaves the part
    // again further on, the tool goes round the shoulder and the pass goes on from there.
    Pt exit;
    if (!jumping_ && q.y == cur_.y && K(q.x) < K(cur_.x) && ExitAhead(exit)) {
      jumping_ = true;
      const bool moved = Move(exit);
      jumping_ = false;
      return moved;
    }
    ended_ = true;
    return false;
  }
  if (!(q == cur_) && Entry(cur_, q) >= 0) {
    const Pt out{cur_.x, cleary_}, in{q.x, cleary_};
    for (const auto& [a, b] : {std::pair{cur_, out}, std::pair{out, in}, std::pair{in, q}}) {
      if (a == b) continue;
      if (const double t = Entry(a, b); t >= 0) {
        const Pt edge{RoundHalfAway(a.x + t * (double(b.x) - a.x)), RoundHalfAway(a.y + t * (double(b.y) - a.y))};
        if (!(edge == a)) Segment(a, edge);
        cur_ = edge;
        ended_ = true;
        return true;
      }
      Segment(a, b);
    }
  } else {
    Segment(cur_, q);
  }
  cur_ = q;
  return true;
}

// The part lies on the smaller-y side of the contour: a point is inside when a ray from it
// towards larger y meets the contour an odd number of times.
bool RoughingPass::InsideContour(double x, double y) const {
  bool inside = false;
  for (int32_t i : marked_) {
    const ObjectRecord& c = objects[i];
    // The model's ray test with the axes swapped: the ray runs toward larger y.
    if (geom::RayCrosses(c.y1, c.x1, c.y2, c.x2, y, x)) inside = !inside;
  }
  return inside;
}

// Where the straight move from p to q first runs through the part, away from the contour
// (a stretch along or touching the contour does not count): the fraction of the move at
// which it enters, or -1 when it never does.
double RoughingPass::Entry(Pt p, Pt q) const {
  const double dx = double(q.x) - p.x, dy = double(q.y) - p.y;
  std::vector<double> ts{0.0, 1.0};
  for (int32_t i : marked_) {
    const ObjectRecord& c = objects[i];
    const double ex = double(c.x2) - c.x1, ey = double(c.y2) - c.y1;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double wx = double(c.x1) - p.x, wy = double(c.y1) - p.y;
    const double t = (wx * ey - wy * ex) / den, u = (wx * dy - wy * dx) / den;
    if (t > 0 && t < 1 && u >= 0 && u <= 1) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  constexpr double kTolerance = 2.0;  // machine units of rounding at the hit points
  for (size_t k = 1; k < ts.size(); ++k) {
    if (ts[k] - ts[k - 1] < 1e-9) continue;
    const double t = (ts[k] + ts[k - 1]) / 2;
    const double mx = p.x + t * dx, my = p.y + t * dy;
    if (InsideContour(mx, my) && ContourDistance(mx, my) > kTolerance) return ts[k - 1];
  }
  return -1;
}

double RoughingPass::ContourDistance(double x, double y) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (int32_t i : marked_) nearest = std::min(nearest, SegmentDistance(x, y, objects[i]));
  return nearest;
}

// A point of the part farther than 1 unit from its edge (the hit points are rounded).
bool RoughingPass::InPart(Pt p) const { return InsideContour(p.x, p.y) && ContourDistance(p.x, p.y) > 1.0; }

// Where the pass line, ahead of the tool and before the pass's end, leaves the part
// again: the first point of a stretch outside it, rounded away from the part. False when
// the part reaches on to the pass's end.
bool RoughingPass::ExitAhead(Pt& exit) const {
  const double y = cur_.y;
  std::vector<double> xs;
  for (int32_t i : marked_) {
    const ObjectRecord& c = objects[i];
    if (c.y1 == c.y2 || y < std::min(c.y1, c.y2) || y > std::max(c.y1, c.y2)) continue;
    const double x = c.x1 + (y - c.y1) * (double(c.x2) - c.x1) / (double(c.y2) - c.y1);
    if (s_ * x < double(K(cur_.x)) && s_ * x > double(K(a_.passendx))) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end(), [this](double a, double b) { return s_ * a > s_ * b; });
  xs.push_back(a_.passendx);
  for (size_t k = 0; k + 1 < xs.size(); ++k) {
    if (std::fabs(xs[k + 1] - xs[k]) < 1e-9) continue;
    const double mx = (xs[k] + xs[k + 1]) / 2;
    if (InsideContour(mx, y) && ContourDistance(mx, y) > 2.0) continue;
    exit = {static_cast<int32_t>(s_ > 0 ? std::floor(xs[k]) : std::ceil(xs[k])), cur_.y};
    if (!InPart(exit) && K(exit.x) > K(a_.passendx)) return true;
  }
  return false;
}

// Where the pass line, ahead of the tool, next meets the contour, rounded towards the
// tool; the pass's end where it does not.
Pt RoughingPass::CrossingAhead() const {
  const double y = cur_.y;
  double nearest = a_.passendx;
  for (int32_t i : marked_) {
    const ObjectRecord& c = objects[i];
    if (c.y1 == c.y2 || y < std::min(c.y1, c.y2) || y > std::max(c.y1, c.y2)) continue;
    const double x = c.x1 + (y - c.y1) * (double(c.x2) - c.x1) / (double(c.y2) - c.y1);
    if (s_ * x < double(K(cur_.x)) - 0.5 && s_ * x > s_ * nearest) nearest = x;
  }
  return {static_cast<int32_t>(s_ > 0 ? std::ceil(nearest) : std::floor(nearest)), cur_.y};
}

void RoughingPass::Run() {
  // The state a repetition starts from decides all it does: a state met again would
  // repeat for ever, so the pass ends there.
  std::set<std::tuple<int32_t, int32_t, int32_t>> states;
  while (!ended_ && K(cur_.x) > K(a_.passendx)) {
    if (pass_.Overflow()) return;
    if (!states.insert({cur_.x, cur_.y, pass_.Last().y1}).second) return;

    // Search along the pass line for the nearest hit at or before the tool.
    const Pt start = cur_;
    bool havebest = false;
    Pt best;
    double bestd = 1000000.0;
    for (int32_t i : marked_) {
      const ObjectRecord& c = objects[i];
      Pt cand;
      if (Compute->FindIntersectionLineLine(c, a_.passline) < 0.5) {
        cand = {Geo->intersectx1, Geo->intersecty1};
      } else if (c.y1 == c.y2 && c.y1 == cur_.y) {
        cand = K(c.x2) > K(c.x1) ? E2(c) : E1(c);
      } else if (yc_ < a_.startendy && i == a_.startcopy && c.y1 > yc_ && c.y2 > yc_) {
        cand = c.y1 < c.y2 ? E1(c) : E2(c);
      } else if (yc_ < a_.startendy && i == a_.startcopy) {
        cand = {K(c.x2) > K(c.x1) ? c.x2 : c.x1, a_.startendy};
      } else {
        continue;
      }
      const double d = std::hypot(double(cand.x) - start.x, double(cand.y) - start.y);
      if (d < bestd && K(cand.x) <= K(cur_.x)) {
        best = cand;
        havebest = true;
        if (!(d < 0.000001 && cur_.x == a_.passstartx)) bestd = d;
      }
    }

    if (!havebest) {
      int32_t at = Nearest(cur_);
      if (at < 0) return;
      if (IsEnd(at, cur_) && K(Other(at, cur_).x) < K(cur_.x)) at = Adjacent(at, cur_);
      Follow(at, false);
      return;
    }

    int32_t at = Nearest(best);
    if (at < 0) return;
    if (IsEnd(at, best) && K(Other(at, best).x) < K(best.x)) at = Adjacent(at, best);
    Move(best);

    // Leave the hit point.
    const Pt A = E1(objects[at]), B = E2(objects[at]), Q = best;
    const int32_t prevy = pass_.Last().y1;
    // An upright face, or one leaning by no more than the rounding of the stored records.
    const auto slack = static_cast<int64_t>(toolpath::RevolutionUprightSlack);
    if (std::llabs(int64_t(A.x) - Q.x) <= slack && std::llabs(int64_t(B.x) - Q.x) <= slack) {
      if (A.y >= yc_ && Between(cur_.y, prevy, A.y))
        Move(A);
      else if (B.y >= yc_ && Between(cur_.y, prevy, B.y))
        Move(B);
      else
        Move({SaturateInt32(int64_t(cur_.x) - 100 * s_), cur_.y});
    } else if (A.y >= Q.y && K(A.x) <= K(Q.x) && !(A == Q)) {
      Move(A);
    } else if (B.y >= Q.y && K(B.x) <= K(Q.x) && !(B == Q)) {
      Move(B);
    } else if (A.y <= Q.y && K(A.x) <= K(Q.x) && !(A == Q)) {
      Move({A.x, cur_.y});
    } else if (B.y <= Q.y && K(B.x) <= K(Q.x) && !(B == Q)) {
      Move({B.x, cur_.y});
    }
    Follow(at, true);
  }
}

// Follows the contour from copy `at` while it leads on towards the end of the pass.
void RoughingPass::Follow(int32_t at, bool afterhit) {
  std::set<std::tuple<int32_t, int32_t, int32_t>> seen;  // (position, copy) met before: a loop
  bool moved = true;
  while (!ended_ && K(cur_.x) > K(a_.passendx) && moved) {
    if (pass_.Overflow()) return;
    if (!seen.insert({cur_.x, cur_.y, at}).second) return;
    moved = false;
    if (afterhit && !IsEnd(at, cur_)) return;
    // The next copy leads on without turning back, or, where none does, turning back no
    // more than a face taken as upright leans (a wall leaning back by a unit or two).
    const Pt A = E1(objects[at]), B = E2(objects[at]);
    auto leads = [&](Pt nearend, Pt farend, int64_t back) {
      for (const Pt& T : {A, B})
        if (nearend == T && K(farend.x) <= K(T.x) + back && K(farend.x) <= K(cur_.x) + back) return true;
      return false;
    };
    int32_t j = -1;
    Pt far;
    for (const int64_t back : {int64_t(0), static_cast<int64_t>(toolpath::RevolutionUprightSlack)}) {
      for (int32_t k : marked_) {
        if (k == at || !Joinable(k)) continue;
        const Pt k1 = E1(objects[k]), k2 = E2(objects[k]);
        if (leads(k2, k1, back))
          far = k1;
        else if (leads(k1, k2, back))
          far = k2;
        else
          continue;
        j = k;
        break;
      }
      if (j >= 0) break;
    }
    if (j < 0) return;
    if (far.y >= yc_) {
      Move(far);
      moved = true;
    } else if (Compute->FindIntersectionLineLine(objects[j], a_.passline) >= 0.5) {
      // The contour goes on below the pass (a groove's floor): the pass runs on along its
      // line to where it meets the contour again (the groove's far wall), or to its end.
      Move(CrossingAhead());
      return;
    } else if (const Pt m{Geo->intersectx1, Geo->intersecty1}; !(m == cur_)) {
      Move(m);
      moved = true;
    } else {
      const Pt j1 = E1(objects[j]), j2 = E2(objects[j]);
      if (K(j1.x) < K(cur_.x))
        Move({j1.x, cur_.y});
      else if (K(j2.x) < K(cur_.x))
        Move({j2.x, cur_.y});
      else
        return;
      WalkAlongPassHeight(j, at);
      moved = true;
    }
    at = j;
  }
}

// The copies that rise from copy j and stay at or above the tool's height: one segment
// at the tool's height per copy. Each copy is taken once.
void RoughingPass::WalkAlongPassHeight(int32_t& j, int32_t atbefore) {
  std::vector<uint8_t> taken(marked_.size(), 0);
  const int64_t repeats = int64_t(a_.endcopy) - a_.firstcopy;
  for (int64_t rep = 0; rep < repeats; ++rep) {
    bool any = false;
    for (size_t n = 0; n < marked_.size(); ++n) {
      const int32_t k = marked_[n];
      if (taken[n] || k == j || k == atbefore || objects[k].type != otLine) continue;
      if (pass_.Overflow() || ended_) return;
      const Pt k1 = E1(objects[k]), k2 = E2(objects[k]);
      const Pt j1 = E1(objects[j]), j2 = E2(objects[j]);
      if ((k1 == j1 || k1 == j2) && K(k2.x) <= K(cur_.x) && k2.y <= cur_.y) {
        Move({k2.x, cur_.y}, true);
      } else if ((k2 == j1 || k2 == j2) && K(k1.x) <= K(cur_.x) && k1.y <= cur_.y) {
        Move({k1.x, cur_.y}, true);
      } else {
        continue;
      }
      j = k;
      taken[n] = 1;
      any = true;
    }
    if (!any) return;
  }
}

// The pass before this one ran at the level a pass step higher, and took the stock above
// it: where this pass, having followed the contour up, goes on only at or above that
// level to its end, it would cut that air again (the run and the face along the contour
// it went up). It ends instead where it reaches that level, and the retract goes straight
// out from there, through what is cut already.
void RoughingPass::LeaveWhatWasCut() {
  if (a_.depthdone <= 0 || a_.passstep <= 0 || pass_.Overflow()) return;
  const int64_t above = int64_t(yc_) + a_.passstep;
  size_t n = pass_.Size();
  while (n > 0 && std::min(pass_.At(n - 1).y1, pass_.At(n - 1).y2) >= above) --n;
  if (n == pass_.Size()) return;
  if (n == 0) {
    cur_ = E1(pass_.At(0));
  } else {
    // The element that rises through the level ends on it.
    ObjectRecord& e = pass_.At(n - 1);
    if (e.y2 > above) {
      const double t = double(above - e.y1) / (double(e.y2) - e.y1);
      e.x2 = RoundHalfAway(e.x1 + t * (double(e.x2) - e.x1));
      e.y2 = static_cast<int32_t>(above);
    }
    cur_ = E2(e);
  }
  pass_.Truncate(n);
}

bool RoughingCall(TForm_Zentova& f, int sign, const PassArgs& a, int32_t& curx, int32_t& cury) {
  RoughingPass pass(f, sign, a, curx, cury);
  pass.Run();
  pass.LeaveWhatWasCut();
  if (pass.LastNearest() >= 0) f.nearobj = f.pickobj = pass.LastNearest();
  const Pt end = pass.Position();
  if (!pass.Elements().Commit(end.x, end.y)) return false;
  curx = end.x;
  cury = end.y;
  return true;
}

}  // namespace

namespace toolpath {
bool surfrevnextintobjfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury) {
  TRACE("toolpath::surfrevnextintobjfunc");
  const PassArgs a{passendx, passstartx, startendy, startcopy, contourmaxy,     firstcopy,
                   endcopy,  passline,   depthdone, passstep,  finishon, finishallowance};
  return RoughingCall(f, 1, a, curx, cury);
}

bool surfrevnextintobjdirinvfunc(TForm_Zentova& f, int32_t passendx, int32_t passstartx, int32_t startendy, int32_t startcopy, int32_t contourmaxy, int32_t firstcopy, int32_t endcopy, ObjectRecord passline, int32_t depthdone, int32_t passstep, uint8_t finishon, int32_t finishallowance, int32_t& curx, int32_t& cury) {
  TRACE("toolpath::surfrevnextintobjdirinvfunc");
  const PassArgs a{passendx, passstartx, startendy, startcopy, contourmaxy,     firstcopy,
                   endcopy,  passline,   depthdone, passstep,  finishon, finishallowance};
  return RoughingCall(f, -1, a, curx, cury);
}
}  // namespace toolpath
