// The contour pocket by click: pass after pass, the closed contour of the picked object
// is offset whole toward the click side, each pass half a tool farther from it than the
// one before, and every pass is routed at once as one chain, until the contour has
// become too narrow, reaches the wizard's width, the tool no longer fits anywhere (no
// part of the offset lies at the pass's distance from the contour), or 1000 passes are
// made. Each pass is the exact offset of the drawn contour at
// its distance, as the window offset makes it: a round corner tighter than that distance
// is used up, its neighbours meeting across it, so that the passes go on while the tool
// fits. A pass that would bring the tool into the part is taken back and ends the
// pocket. Where a full pocket leaves stock the tool could have reached, the user is told.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolpath/Toolpath.h"
#include "clickengine/RoutCommon.h"
#include "model/Angles.h"
#include "model/ClearanceGuard.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/EndsMeet.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetTrim.h"
#include "toolpath/PocketCoverage.h"
#include "toolpath/ToolFit.h"

using namespace clk;

namespace {

const char* const KeepOutOption =
    "Before executing the contour pocket,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu "
    "|Option|->|Keep out of Routing|\nthen click to un-select.";
const char* const KeepOutObject =
    "You have selected a 'Keep Out of Routing' object.\nTo create the contour pocket select an other\nobject "
    "that is not a 'Keep Out of Routing' object\nor change the attribute of the current object.\nGo to "
    "|Edit|->|Attributes|.";
const char* const NothingMade =
    "No pocket was made:\nthe tool does not fit inside the contour\nwhere you clicked.";
const char* const OtherObjectsInside =
    "No pocket was made:\nit would mill away other drawn objects\nwithin the contour where you clicked.";
const char* const StockLeftStanding = "The pocket leaves stock standing\nthat the tool could reach:\n";
const char* const KeepOutMembers =
    "The contour selected includes\n'Keep Out of Routing' object(s),\nthese objects will be excluded\nwhen "
    "creating the contour pocket.";

constexpr int kPocketPassLimit = 1000;
// Ends of two offsets of one pass closer than this in x and in y are chained.
constexpr int64_t kChainTolerance = 100;
// How much nearer than the tool radius a pass may come to the contour: the guard's.
constexpr double kClearance = geom::ClearanceTolerance;

bool IsContourKind(int32_t t) { return t == otParabola || t == otLine || t == otArc || t == otRotatedParabola; }
bool IsParabola(int32_t t) { return t == otParabola || t == otRotatedParabola; }
bool KeepOut(const ObjectRecord& o) { return !(o.depth > -1.0); }

bool Near(rout::End a, rout::End b, int64_t tol) {
  return geom::EndsMeet(static_cast<int64_t>(a.x) - b.x, static_cast<int64_t>(a.y) - b.y, tol);
}

double Wrap360(double t) {
  if (t > 360) t -= 360;
  if (t < -360) t += 360;
  return t;
}

// The contour measures of a pass: the width and the height of its box. Its elements'
// sizes do not count: a round corner of the contour shrinks by a step each pass and is
// then used up, while the pass goes on; nor do distances from the pass's start, which
// moves where the start member is used up.
struct Measures {
  static constexpr int kCount = 2;
  double m[kCount] = {-1, -1};
};

class ContourPocket {
 public:
  ContourPocket(ClickEvent& e) : e_(e), f_(e.f) {}
  void Run();

 private:
  int32_t Tolerance() const;
  double SideReach(const ObjectRecord& o) const;
  bool WalkContour(int32_t picked);
  bool ReplaceParabolas(int32_t picked);
  Measures Measure() const;
  bool Offset(int32_t source);
  void OffsetMember(int32_t c, int m1, int m2, int m3, int m4);
  void WalkPass(int32_t n1);
  void RoutePass(int32_t firstoffset, int32_t n1);
  void FollowPass(int32_t n1);
  bool BesideOnPocketSide(int32_t c, const geom::GuardSide& side, double& x, double& y) const;
  bool StartElsewhere(const geom::GuardSide& side);
  void SayStockLeft(const geom::GuardSide& side);
  bool ClearOfContour(int32_t firstelement) const;
  void KeepDistance(int32_t n1, double reach, const geom::GuardSide& side, bool& full);
  void BridgeGaps(int32_t n1, double reach, const geom::GuardSide& side);
  bool KeepsAway(const ObjectRecord& o, double least, const geom::GuardSide& side) const;
  std::vector<ObjectRecord> RoundWay(const ObjectRecord& like, rout::End a, rout::End b, double reach, double least,
                                     const geom::GuardSide& side) const;
  void DropPass(int32_t n1);
  bool MillsOverDrawn(int32_t drawn, int32_t firstpass);
  void Finish();

  ClickEvent& e_;
  TForm_Zentova& f_;
  double d_ = 0;
  bool keepout_ = false;
  int32_t tol_ = 1;
  double r_ = 0;
  bool startatsecond_ = false;
  double startrefx_ = 0, startrefy_ = 0;  // the reference point beside the start member
  bool sidesrecorded_ = false;
  uint8_t side_ = 0;
  int32_t segfirst_ = -1, seglast_ = -1;
  bool full_ = false;
  bool currentreversed_ = false;  // the walk runs along the current object from its second end
  std::vector<int32_t> members_;  // the contour being offset, in index order
  std::vector<int32_t> contour_;  // the drawn contour the pocket was picked on
  std::vector<geom::Piece> part_;  // the picked contour, which no pass may cut into
  int32_t firstelement_ = 0;       // the pocket's first rout element
};

// How far beside a member's end its side reference point lies: a tool radius, but for an
// arc no more than half its radius, so that the point of an arc tighter than the tool
// stays on the side of its end and does not pass its centre.
double ContourPocket::SideReach(const ObjectRecord& o) const { return o.type == otArc ? std::min(r_, o.r / 2.0) : r_; }

int32_t ContourPocket::Tolerance() const {
  const double mu = Conv->machineunitspercm;
  const double t = std::min(f_.drilldiameter * 0.25 * mu, 0.1 * mu);
  return std::min(RoundHalfAway(t), f_.parabolaexportdeltax);
}

// The contour through the picked object: from the current object it steps to an
// unselected line, arc or parabola whose end is one of the current object's ends, or else,
// scanning in index order, to the first with an end within the tolerance of one. Ends
// that are one come first: where the tolerance reaches across a tip narrower than
// itself, the walk went into the tip from its far side, came back out where it had
// entered and stopped, and the rest of the contour was left out of the pocket. Returns
// true when a keep-out object touches the contour.
bool ContourPocket::WalkContour(int32_t picked) {
  TRACE("ContourPocket::WalkContour");
  const int32_t n0 = f_.objnum;
  std::vector<rout::End> p1(n0), p2(n0);
  for (int32_t i = 0; i < n0; ++i) p1[i] = rout::FirstEnd(objects[i]), p2[i] = rout::SecondEnd(objects[i]);
  struct EndAt {
    int64_t x, y;
    int32_t object;
    bool operator<(const EndAt& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : object < o.object; }
  };
  std::vector<EndAt> ends;
  for (int32_t i = 0; i < n0; ++i)
    if (IsContourKind(objects[i].type)) ends.push_back({p1[i].x, p1[i].y, i}), ends.push_back({p2[i].x, p2[i].y, i});
  std::sort(ends.begin(), ends.end());
  bool keepouttouch = false;
  auto takes = [&](int32_t c, int32_t current) {
    if (!IsContourKind(objects[c].type) || c == current || selected[c]) return false;
    if (KeepOut(objects[c])) {
      keepouttouch = true;
      return false;
    }
    return true;
  };
  // The walk goes on from the end of the current object it did not come in by: at a
  // corner where a third member starts (a fillet of a unit or two whose ends are both
  // the corner), going back out by the end it came in took that member, found nothing
  // beyond it and stopped, and the rest of the contour was left out of the pocket. Of
  // the members at an end, one that closes on itself there is taken first, as the walk
  // comes back to the same corner from it.
  int32_t current = picked;
  bool fromfirst = true;  // which end of the current object to look beyond first
  auto apart = [](rout::End u, rout::End v) { return std::hypot(double(u.x) - v.x, double(u.y) - v.y); };
  for (int32_t step = 0; step < n0; ++step) {
    int32_t next = -1;
    const rout::End a = fromfirst ? p1[current] : p2[current], b = fromfirst ? p2[current] : p1[current];
    rout::End at = a;  // where the next object touches the current one
    for (const rout::End e : {a, b}) {
      for (auto it = std::lower_bound(ends.begin(), ends.end(), EndAt{e.x, e.y, -1});
           it != ends.end() && it->x == e.x && it->y == e.y; ++it)
        if (takes(it->object, current) && (next < 0 || (p1[it->object] == p2[it->object] && !(p1[next] == p2[next]))))
          next = it->object;
      if (next >= 0) {
        at = e;
        break;
      }
    }
    for (const rout::End e : {a, b})
      for (int32_t c = 0; c < n0 && next < 0; ++c)
        if ((Near(e, p1[c], tol_) || Near(e, p2[c], tol_)) && takes(c, current)) next = c, at = e;
    if (next < 0) break;
    selected[next] = 1;
    // Entered by its end nearer to the current one, the next object is left by the other.
    fromfirst = apart(p2[next], at) <= apart(p1[next], at);
    current = next;
  }
  return keepouttouch;
}

// The contour's parabolas become selected chords, all consecutive after the drawing;
// the start object, when a parabola, is then the chord nearest the click.
bool ContourPocket::ReplaceParabolas(int32_t picked) {
  TRACE("ContourPocket::ReplaceParabolas");
  const int32_t n = f_.objnum;
  int64_t chords = 0;
  for (int32_t i = 0; i < n; ++i)
    if (selected[i] && IsParabola(objects[i].type)) chords += rout::ChordCount(f_, objects[i]);
  if (chords > 0 && (chords >= MaxObjects || !Room(static_cast<int32_t>(chords)))) return false;
  auto replace = [&](int32_t p) {
    int32_t first;
    const int32_t made = rout::ApproximateParabola(f_, p, first);
    selected[p] = 0;
    if (made > 0 && segfirst_ < 0) segfirst_ = first;
    if (made > 0) seglast_ = first + made - 1;
  };
  if (IsParabola(objects[picked].type)) {
    replace(picked);
    if (segfirst_ >= 0) {
      double cx, cy;
      rout::ClickMachineWhole(f_, e_.X, e_.Y, cx, cy);
      Compute->MinimumDistanceConsideringAllObjectsInWindow(RoundHalfAway(cx), RoundHalfAway(cy), true);
    }
  }
  for (int32_t i = 0; i < n; ++i)
    if (selected[i] && IsParabola(objects[i].type)) replace(i);
  return true;
}

Measures ContourPocket::Measure() const {
  Measures ms;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  auto add = [&](double x, double y) {
    if (first) x0 = x1 = x, y0 = y1 = y, first = false;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (int32_t i = 0; i < f_.objnum; ++i) {
    if (!selected[i] || !routed[i] || routindex[i] < 0 || routindex[i] >= f_.tracecnt) continue;
    const ObjectRecord& s = routs[routindex[i]];
    add(s.x1, s.y1);
    add(s.x2, s.y2);
    if (s.type == otArc) {
      const double xs[4] = {static_cast<double>(s.xc) + s.r, static_cast<double>(s.xc) - s.r, static_cast<double>(s.xc),
                            static_cast<double>(s.xc)};
      const double ys[4] = {static_cast<double>(s.yc), static_cast<double>(s.yc), static_cast<double>(s.yc) + s.r,
                            static_cast<double>(s.yc) - s.r};
      for (int k = 0; k < 4; ++k)
        if (Compute->PointWithinArcAngularRange(s, xs[k], ys[k])) add(xs[k], ys[k]);
    }
  }
  if (!first) ms.m[0] = x1 - x0, ms.m[1] = y1 - y0;
  return ms;
}

// One offset by the routine, toward the current reference point; false when nothing
// was appended.
bool ContourPocket::Offset(int32_t source) {
  const int32_t before = f_.objnum;
  toolpath::offsetautosegmentfunc(f_, f_.offsetrefx, f_.offsetrefy, source, 1, 0);
  if (!sidesrecorded_) {
    side_ = f_.offsetchain.offsetside;
    sidesrecorded_ = true;
  }
  return f_.objnum > before;
}

// Member c touches the current object by the matches m1 (start-start), m2 (start-end),
// m3 (end-start), m4 (end-end): it is offset from the reference point beside its end
// that touches, on the recorded side.
void ContourPocket::OffsetMember(int32_t c, int m1, int m2, int m3, int m4) {
  const ObjectRecord& o = objects[c];
  const bool own = m2 || m3;
  double theta;
  if (o.type == otArc) {
    theta = 0;
    if (m1) theta = o.ti / 3600.0 - 90;
    if (m4) theta = o.tf / 3600.0 - 90;
    if (m2) theta = o.tf / 3600.0 + 90;
    if (m3) theta = o.ti / 3600.0 + 90;
    theta = Wrap360(theta);
  } else {
    theta = own ? rout::LineDirection(o.x1, o.y1, o.x2, o.y2) : rout::LineDirection(o.x2, o.y2, o.x1, o.y1);
  }
  double ox, oy;
  rout::OffsetVector(theta, SideReach(o), ox, oy);
  if (side_ == 0) ox = -ox, oy = -oy;
  const rout::End at = (m2 || m4) ? rout::SecondEnd(o) : rout::FirstEnd(o);
  f_.offsetrefx = at.x + ox;
  f_.offsetrefy = at.y + oy;
  f_.nearobj = c;
  chainvisited[c] = 1;
  Offset(c);
}

// Offsets the rest of the contour, member after touching member.
void ContourPocket::WalkPass(int32_t n1) {
  TRACE("ContourPocket::WalkPass");
  auto scans = [&] {
    for (int32_t scan = 0; scan < n1 && !full_; ++scan) {
      bool moved = false;
      for (int32_t c : members_) {
        if (chainvisited[c] || c == f_.nearobj) continue;
        const ObjectRecord& cur = objects[f_.nearobj];
        const rout::End s = rout::FirstEnd(cur), t = rout::SecondEnd(cur);
        const rout::End cs = rout::FirstEnd(objects[c]), ct = rout::SecondEnd(objects[c]);
        int m1 = Near(s, cs, tol_), m2 = Near(s, ct, tol_), m3 = Near(t, cs, tol_), m4 = Near(t, ct, tol_);
        if (!(m1 || m2 || m3 || m4)) continue;
        if (!Compute->RoomInStores(2, 0)) {
          full_ = true;
          return;
        }
        // The matches are read as if the current object ran in its own direction; one run
        // from its second end has its ends' roles exchanged, so that every member is
        // offset on the same side of the way round.
        if (currentreversed_) std::swap(m1, m3), std::swap(m2, m4);
        OffsetMember(c, m1, m2, m3, m4);
        currentreversed_ = (m1 || m4) && !(m2 || m3);
        moved = true;
      }
      if (!moved) break;
    }
  };
  currentreversed_ = false;
  scans();
  for (int32_t j : members_) {
    if (full_) return;
    if (j == 0 || chainvisited[j] || j == f_.nearobj) continue;
    f_.offsetchain.toolstep = false;
    f_.nearobj = j;
    chainvisited[j] = 1;
    Offset(j);
    currentreversed_ = false;
    scans();
  }
}

// Routes the pass: its first offset from the start side, then every offset of the
// pass whose end meets the last element's end.
void ContourPocket::RoutePass(int32_t firstoffset, int32_t n1) {
  TRACE("ContourPocket::RoutePass");
  rout::WriteElement(f_, firstoffset, startatsecond_);
  f_.tracecnt += 1;
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(chainvisited, chainvisited + MaxObjects, 0);
  for (int32_t i = n1; i < f_.objnum; ++i) selected[i] = 1;
  f_.routprof = true;
  // The pass goes on to an offset that begins where the last one ended before one that
  // merely lies within the tolerance: a short round about a corner between two arcs' ends
  // is not stepped over. Pieces the guard parted from the rest begin a run of their own.
  for (int32_t from = n1; from < f_.objnum; ++from) {
    if (from > n1) {
      if (!selected[from] || routed[from]) continue;
      rout::WriteElement(f_, from, false);
      f_.tracecnt += 1;
    }
    FollowPass(n1);
  }
}

// Routes the offsets of the pass from n1 on that follow the last element end to end.
void ContourPocket::FollowPass(int32_t n1) {
  for (int32_t scan = 0; scan < f_.objnum; ++scan) {
    bool appended = false;
    for (const int64_t tolerance : {int64_t(1), kChainTolerance}) {
      for (int32_t c = n1; c < f_.objnum; ++c) {
        if (!selected[c] || routed[c]) continue;
        const ObjectRecord& last = routs[f_.tracecnt - 1];
        const rout::End e{last.x2, last.y2};
        const bool atfirst = Near(e, rout::End{objects[c].x1, objects[c].y1}, tolerance);
        if (!atfirst && !Near(e, rout::End{objects[c].x2, objects[c].y2}, tolerance)) continue;
        rout::WriteElement(f_, c, !atfirst);
        f_.tracecnt += 1;
        appended = true;
      }
      if (appended) break;
    }
    if (!appended) break;
  }
}

// A point beside the middle of drawn member c, on the side of the contour the pocket
// clears. False where the member is too short to tell, or another member lies so near
// that both sides look alike.
bool ContourPocket::BesideOnPocketSide(int32_t c, const geom::GuardSide& side, double& x, double& y) const {
  const ObjectRecord& o = objects[c];
  const geom::Piece p = geom::PieceOf(o);
  double mx, my, nx, ny, reach;
  if (o.type == otArc) {
    if (p.r < 4) return false;
    const double a = (p.lo + p.hi) / 2;
    nx = std::cos(a), ny = std::sin(a);
    mx = p.cx + p.r * nx, my = p.cy + p.r * ny;
    reach = std::min(r_, p.r / 2);
  } else if (o.type == otLine) {
    const double dx = p.bx - p.ax, dy = p.by - p.ay, l = std::hypot(dx, dy);
    if (l < 4) return false;
    mx = (p.ax + p.bx) / 2, my = (p.ay + p.by) / 2;
    nx = -dy / l, ny = dx / l;
    reach = std::min(r_, l / 4);
  } else {
    return false;
  }
  const double ax = mx + reach * nx, ay = my + reach * ny, bx = mx - reach * nx, by = my - reach * ny;
  const bool a = side.insidetest(ax, ay) == side.inside, b = side.insidetest(bx, by) == side.inside;
  if (a == b) return false;
  x = a ? ax : bx, y = a ? ay : by;
  return true;
}

// The pass's start member has no offset at the pass's distance (a round corner tighter
// than it): the pass starts from the member nearest to the reference point whose offset
// is made, beside it on the side the pocket clears, and so do the passes after it. The
// member used up is left unvisited, so that the walk comes back to it from a neighbour,
// whose offset then reaches across it.
bool ContourPocket::StartElsewhere(const geom::GuardSide& side) {
  TRACE("ContourPocket::StartElsewhere");
  const int32_t failed = f_.nearobj;
  std::vector<std::pair<double, int32_t>> order;
  for (int32_t c : members_)
    if (c != failed)
      order.push_back({geom::PointDistance(geom::PieceOf(objects[c]), f_.offsetrefx, f_.offsetrefy), c});
  std::sort(order.begin(), order.end());
  for (const auto& [d, c] : order) {
    double x, y;
    if (!BesideOnPocketSide(c, side, x, y)) continue;
    f_.offsetrefx = x, f_.offsetrefy = y;
    f_.nearobj = c;
    f_.offsetchain.toolstep = false;
    if (!Offset(c)) continue;
    // The side is now the one beside this member, taken in its own direction.
    side_ = f_.offsetchain.offsetside;
    startatsecond_ = false;
    startrefx_ = x, startrefy_ = y;
    return true;
  }
  return false;
}

// A full pocket inside its contour tells where its passes leave stock the tool could
// have reached.
void ContourPocket::SayStockLeft(const geom::GuardSide& side) {
  TRACE("ContourPocket::SayStockLeft");
  std::vector<geom::Piece> passes;
  for (int32_t t = firstelement_; t < f_.tracecnt; ++t) passes.push_back(geom::PieceOf(routs[t]));
  const toolpath::StockLeft left = toolpath::ReachableStockLeft(part_, side.insidetest, passes, r_);
  if (!left.Any()) return;
  // Lengths as the unit in use shows them: centimetres to three decimals, inches to four.
  auto length = [](double units) {
    if (Conv->unitmetric) return FloatToStrF(units * Conv->cmpermachineunit, ffFixed, 15, 3);
    return FloatToStrF(units * Conv->inchpermachineunit, ffFixed, 15, 4);
  };
  const String unit = Conv->unitmetric ? "cm" : "\"";
  const double ux = f_.axistouserxmdfunc((left.x0 + left.x1) / 2), uy = f_.axistouserymdfunc((left.y0 + left.y1) / 2);
  Beep();
  ShowMessage(String(StockLeftStanding) + "about " + length(std::max(left.x1 - left.x0, left.y1 - left.y0)) + unit +
              " across at X " + length(ux) + " Y " + length(uy) + ".");
  f_.refreshrequest = true;
}

// True when no rout element from firstelement on comes nearer to the picked contour than
// the tool radius: neither its path nor its stored ends, where the G-code starts it and
// goes on from it (an arc's may lie off its circle), nor the cut at depth across a short
// gap from the element before. Once a member of the shrinking
// contour is used up, the offsets joined around it can turn back across the part.
bool ContourPocket::ClearOfContour(int32_t firstelement) const {
  const double least = r_ - kClearance;
  // A gap up to the hold distance between two elements is cut straight across at depth.
  const double hold = f_.zholddistance * Conv->machineunitspercm;
  for (int32_t t = firstelement; t < f_.tracecnt; ++t) {
    const ObjectRecord& o = routs[t];
    const geom::Piece e = geom::PieceOf(o);
    for (const geom::Piece& m : part_)
      if (geom::PieceDistance(e, m) < least || geom::PointDistance(m, o.x1, o.y1) < least ||
          geom::PointDistance(m, o.x2, o.y2) < least)
        return false;
    if (t == firstelement_) continue;
    const ObjectRecord& before = routs[t - 1];
    const double gap = std::hypot(double(o.x1) - before.x2, double(o.y1) - before.y2);
    if (gap <= 0 || gap > hold) continue;
    geom::Piece link;
    link.ax = before.x2, link.ay = before.y2, link.bx = o.x1, link.by = o.y1;
    for (const geom::Piece& m : part_)
      if (geom::PieceDistance(link, m) < least) return false;
  }
  return true;
}

// The pass is the offset of the contour at its distance: what of it comes nearer to the
// contour than that, by more than a quarter of the tool radius, is what the trim left of
// an offset used up where the pocket is narrower than the pass (an arm of an L already
// cleared, a lobe), not a way deeper into the pocket, and goes. Where nothing is left,
// the tool no longer fits anywhere at this distance and the passes end.
void ContourPocket::KeepDistance(int32_t n1, double reach, const geom::GuardSide& side, bool& full) {
  TRACE("ContourPocket::KeepDistance");
  const geom::ClearanceSources band(part_, reach - r_ / 4);
  toolpath::GuardOffsets(f_, n1, band, &side, full);
}

// Where an offset is used up and its neighbours' offsets run side by side without
// meeting (along a wall on either side of a lobe's mouth), the pass has loose ends: an
// end no other piece's end meets, ends meeting in pairs (a piece shorter than the
// chaining tolerance, left of a wall beside the mouth, meets its wall by one end only).
// Each is joined to the nearest loose end of another piece, round the contour's corners
// as the exact offset goes or else straight, where that way keeps the pass's distance
// from the contour (and no less than the tool radius), on the side the pocket clears,
// so that the stock between them is cut with the rest of the pass.
void ContourPocket::BridgeGaps(int32_t n1, double reach, const geom::GuardSide& side) {
  TRACE("ContourPocket::BridgeGaps");
  struct Loose {
    rout::End at;
    int32_t object;
    bool joined;
  };
  std::vector<Loose> ends;
  for (int32_t i = n1; i < f_.objnum; ++i)
    for (const rout::End e : {rout::FirstEnd(objects[i]), rout::SecondEnd(objects[i])}) ends.push_back({e, i, false});
  // Ends meet in pairs, the nearest first: an end within the tolerance of one already met
  // stays loose.
  std::vector<std::pair<double, std::pair<size_t, size_t>>> meets;
  for (size_t i = 0; i < ends.size(); ++i)
    for (size_t j = i + 1; j < ends.size(); ++j)
      if ((ends[i].object != ends[j].object || ends[i].at == ends[j].at) && Near(ends[i].at, ends[j].at, kChainTolerance))
        meets.push_back({std::hypot(double(ends[i].at.x) - ends[j].at.x, double(ends[i].at.y) - ends[j].at.y), {i, j}});
  std::sort(meets.begin(), meets.end());
  for (const auto& [d, m] : meets)
    if (!ends[m.first].joined && !ends[m.second].joined) ends[m.first].joined = ends[m.second].joined = true;
  const double least = std::max(reach - r_ / 4, r_) - 2;
  const int32_t last = f_.objnum;
  for (Loose& a : ends) {
    if (a.joined) continue;
    Loose* best = nullptr;
    double bestd = 0;
    for (Loose& b : ends) {
      if (b.joined || b.object == a.object) continue;
      const double d = std::hypot(double(a.at.x) - b.at.x, double(a.at.y) - b.at.y);
      if (!best || d < bestd) best = &b, bestd = d;
    }
    if (!best || !Compute->RoomInStores(2, 0)) continue;
    const ObjectRecord& like = objects[a.object < last ? a.object : n1];
    std::vector<ObjectRecord> way = RoundWay(like, a.at, best->at, reach, least, side);
    if (way.empty()) {
      ObjectRecord line = like;
      line.type = otLine;
      line.xc = line.yc = line.r = line.ti = line.tf = 0;
      line.a = line.b = line.c = 0;
      line.x1 = a.at.x, line.y1 = a.at.y, line.x2 = best->at.x, line.y2 = best->at.y;
      if (!KeepsAway(line, least, side)) continue;
      way.push_back(line);
    }
    for (const ObjectRecord& o : way) Append(f_, o);
    a.joined = best->joined = true;
  }
}

// True when a way of the pass lies on the side the pocket clears and keeps least from
// the contour.
bool ContourPocket::KeepsAway(const ObjectRecord& o, double least, const geom::GuardSide& side) const {
  const geom::Piece way = geom::PieceOf(o, true);
  double mx = (way.ax + way.bx) / 2, my = (way.ay + way.by) / 2;
  if (way.arc) {
    const double t = (way.lo + way.hi) / 2;
    mx = way.cx + way.r * std::cos(t), my = way.cy + way.r * std::sin(t);
  }
  if (side.insidetest(mx, my) != side.inside) return false;
  for (const geom::Piece& m : part_)
    if (geom::PieceDistance(way, m) < least) return false;
  return true;
}

// The way the exact offset takes between two loose ends where a used-up member sat:
// round the contour's corner each end lies at the pass's distance from, as an arc of
// that distance about it, and where the two corners differ, from one arc to the other
// where they cross on the pocket's side. Empty where the ends lie at no such corner or
// the arcs do not keep the pass's distance.
std::vector<ObjectRecord> ContourPocket::RoundWay(const ObjectRecord& like, rout::End a, rout::End b, double reach,
                                                  double least, const geom::GuardSide& side) const {
  constexpr double kOnCircle = 2.0;
  auto corner = [&](rout::End e, double& px, double& py) {
    double best = kOnCircle;
    bool found = false;
    for (const geom::Piece& m : part_)
      for (const auto& [x, y] : {std::pair{m.ax, m.ay}, std::pair{m.bx, m.by}}) {
        const double off = std::fabs(std::hypot(x - e.x, y - e.y) - reach);
        if (off <= best) best = off, px = x, py = y, found = true;
      }
    return found;
  };
  // An arc about (cx, cy) from u to v, the shorter way.
  auto arc = [&](double cx, double cy, rout::End u, rout::End v) {
    ObjectRecord o = like;
    o.type = otArc;
    o.a = o.b = o.c = 0.0;
    o.xc = static_cast<int32_t>(RoundHalfAway(cx)), o.yc = static_cast<int32_t>(RoundHalfAway(cy));
    o.r = RoundHalfAway(reach);
    const double tu = std::atan2(u.y - cy, u.x - cx) * 180 / M_PI, tv = std::atan2(v.y - cy, v.x - cx) * 180 / M_PI;
    const double sweep = std::fmod(tv - tu + 720.0, 360.0);
    const bool fromu = sweep <= 180.0;
    const double start = std::fmod((fromu ? tu : tv) + 360.0, 360.0), turn = fromu ? sweep : 360.0 - sweep;
    double ti = RoundHalfAway(start * 3600.0), tf = RoundHalfAway((start + turn) * 3600.0);
    if (tf > FullCircle) ti -= FullCircle, tf -= FullCircle;
    o.ti = static_cast<int32_t>(ti), o.tf = static_cast<int32_t>(tf);
    const rout::End first = fromu ? u : v, second = fromu ? v : u;
    o.x1 = first.x, o.y1 = first.y, o.x2 = second.x, o.y2 = second.y;
    return o;
  };
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!corner(a, ax, ay) || !corner(b, bx, by)) return {};
  const double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
  if (l <= kOnCircle) {
    ObjectRecord o = arc(ax, ay, a, b);
    if (KeepsAway(o, least, side)) return {o};
    return {};
  }
  if (l >= 2 * reach) return {};
  // The corners' circles cross either side of the line between the corners.
  const double h = std::sqrt(reach * reach - l * l / 4), mx = (ax + bx) / 2, my = (ay + by) / 2;
  for (const double s : {1.0, -1.0}) {
    const rout::End m{RoundHalfAway(mx - s * h * dy / l),
                      RoundHalfAway(my + s * h * dx / l)};
    const ObjectRecord first = arc(ax, ay, a, m), second = arc(bx, by, m, b);
    if (KeepsAway(first, least, side) && KeepsAway(second, least, side)) return {first, second};
  }
  return {};
}

// Takes back the pass made from object n1 on: its offsets and their rout elements.
void ContourPocket::DropPass(int32_t n1) {
  TRACE("ContourPocket::DropPass");
  for (int32_t i = f_.objnum - 1; i >= n1; --i) RemoveObject(f_, i);
  f_.refreshrequest = true;
}

// The pocket has no islands: where its passes would mill over another drawn object
// inside the contour, the whole pocket is taken back and the user told.
bool ContourPocket::MillsOverDrawn(int32_t drawn, int32_t firstpass) {
  TRACE("ContourPocket::MillsOverDrawn");
  if (f_.tracecnt == firstelement_) return false;
  std::vector<uint8_t> own(static_cast<size_t>(std::max(drawn, 0)), 0);
  for (int32_t i : contour_)
    if (i >= 0 && i < drawn) own[static_cast<size_t>(i)] = 1;
  if (toolpath::MilledOver(f_, drawn, own, firstelement_) == 0) return false;
  DropPass(firstpass);
  Beep();
  ShowMessage(OtherObjectsInside);
  f_.refreshrequest = true;
  return true;
}

void ContourPocket::Finish() {
  TRACE("ContourPocket::Finish");
  f_.drilldiameter = d_;
  f_.keepout = keepout_;
  std::fill(selected, selected + MaxObjects, 0);
  f_.routprof = false;
  if (segfirst_ >= 0) rout::RemoveSegments(f_, segfirst_, seglast_);
  // The drawn contour bounds the pocket: no routing may cut it along its own line.
  if (f_.tracecnt > firstelement_)
    for (int32_t i : contour_) toolpath::KeepBoundary(f_, i);
  DrawObject->Undo();
}

void ContourPocket::Run() {
  TRACE("ContourPocket::Run");
  const int32_t picked = f_.nearobj;
  const int32_t before = f_.tracecnt, drawn = f_.objnum;
  d_ = f_.drilldiameter;
  keepout_ = f_.keepout;
  f_.keepout = false;
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(chainvisited, chainvisited + MaxObjects, 0);
  selected[picked] = 1;
  tol_ = std::max<int32_t>(Tolerance(), 0);
  r_ = d_ * 0.5 * Conv->machineunitspercm;
  if (WalkContour(picked)) {
    Beep();
    ShowMessage(KeepOutMembers);
    f_.refreshrequest = true;
  }
  firstelement_ = f_.tracecnt;
  for (int32_t i = 0; i < f_.objnum; ++i)
    if (selected[i]) contour_.push_back(i);
  if (!ReplaceParabolas(picked)) {
    std::fill(selected, selected + MaxObjects, 0);
    f_.keepout = keepout_;
    return;
  }
  double cx, cy;
  rout::ClickMachineWhole(f_, e_.X, e_.Y, cx, cy);
  f_.offsetrefx = cx, f_.offsetrefy = cy;
  const ObjectRecord& start = objects[f_.nearobj];
  startatsecond_ = rout::Distance(cx, cy, rout::SecondEnd(start)) < rout::Distance(cx, cy, rout::FirstEnd(start));

  const double w = toolpath::contourpocketwidthfunc();
  int32_t n = 0;
  double dl = 0;
  if (w > 0) rout::PocketWidthPasses(w, d_, n, dl);
  double reached = 0;
  for (int32_t i = 0; i < f_.objnum; ++i)
    if (selected[i]) part_.push_back(geom::PieceOf(objects[i], true)), members_.push_back(i);
  const int32_t firstpass = f_.objnum;
  const geom::ClearanceSources guard(part_, r_);
  const geom::GuardSide side = toolpath::SideOf(part_, cx, cy, r_);
  // Every pass is offset from the drawn contour, from the same start member while its
  // offset is made, at the distance the passes have reached (cm).
  int32_t startmember = f_.nearobj;
  startrefx_ = cx, startrefy_ = cy;
  double distance = 0;
  for (int32_t k = 0; k < kPocketPassLimit; ++k) {
    if (k > 0) {
      const Measures ms = Measure();
      bool stop = false;
      for (int q = 0; q < Measures::kCount; ++q) stop = stop || ms.m[q] < 1.25 * r_;
      if (stop) break;
    }
    if (w > 0 && (w - 1e-6 <= reached || k > n)) break;
    // A pass lies a tool radius beyond the one before; in width mode the last one only
    // as far as the width asks.
    distance += (w > 0 && k == n ? dl : d_) * 0.5;
    // A pass is made whole: room for an offset of every member, the work slot and the
    // elements.
    const int32_t need = static_cast<int32_t>(members_.size());
    if (!Compute->RoomInStores(need + 2, need)) break;
    const int32_t n1 = f_.objnum, t0 = f_.tracecnt;
    // The offset routine offsets by half the diameter set: the pass's distance.
    f_.drilldiameter = 2 * distance;
    f_.nearobj = startmember;
    f_.offsetrefx = startrefx_, f_.offsetrefy = startrefy_;
    std::fill(chainvisited, chainvisited + MaxObjects, 0);
    if (!Offset(startmember) && !StartElsewhere(side)) {
      f_.drilldiameter = d_;
      f_.offsetchain.ResetForCommand();
      break;
    }
    startmember = f_.nearobj;
    const int32_t firstoffset = n1;
    chainvisited[startmember] = 1;
    WalkPass(n1);
    // The exact offset at the pass's distance: where the offsets run past each other
    // round a corner or into a tip tighter than that, the parts nearer to the contour go.
    const double reach = distance * Conv->machineunitspercm;
    if (!toolpath::TrimOffsetChain(f_, n1, part_, reach)) full_ = true;
    f_.drilldiameter = d_;
    // Then the pass keeps what lies at its distance from the contour; last, only what
    // keeps the tool radius from the contour, on the click's side of it. A pocket clears
    // what the tool fits; what the passes leave that the tool could reach is told once
    // they end.
    bool full = false, bandfull = false;
    if (!full_) {
      KeepDistance(n1, reach, side, bandfull);
      // Bridges are made between what keeps the tool radius already: an offset of a wall
      // used up beside a lobe's mouth, just inside the band, would otherwise take the
      // loose end the way round the mouth starts from.
      if (!bandfull) toolpath::GuardOffsets(f_, n1, guard, &side, full);
      if (!bandfull && !full) BridgeGaps(n1, reach, side);
      toolpath::GuardOffsets(f_, n1, guard, &side, full);
    }
    if (full || bandfull) full_ = true;
    if (f_.objnum <= n1) {
      f_.offsetchain.ResetForCommand();
      break;
    }
    RoutePass(firstoffset, n1);
    // Every pass is made for the tool.
    for (int32_t i = n1; i < f_.objnum; ++i) objects[i].tooldiameter = d_;
    for (int32_t i = t0; i < f_.tracecnt; ++i) routs[i].tooldiameter = d_;
    const bool clear = ClearOfContour(t0);
    reached += k == 0 ? d_ : d_ * 0.5;
    f_.offsetchain.ResetForCommand();
    f_.oriset = f_.winoriset = false;
    f_.drawline = false;
    f_.copysegsel = false;
    if (!clear) {
      DropPass(n1);
      break;
    }
    if (full_) break;
  }
  f_.drilldiameter = d_;
  const bool overdrawn = MillsOverDrawn(drawn, firstpass);
  if (!overdrawn && f_.tracecnt == before) {
    Beep();
    ShowMessage(NothingMade);
    f_.refreshrequest = true;
  } else if (!overdrawn && w <= 0 && side.inside) {
    SayStockLeft(side);
  }
  Finish();
}

}  // namespace

void ContourPocketStep(ClickEvent& e) {
  TRACE("ContourPocketStep");
  TForm_Zentova& f = e.f;
  const int32_t picked = f.nearobj;
  if (picked < 0 || picked >= f.objnum || f.neardist >= 10 || !IsContourKind(objects[picked].type)) return;
  if (f.keepout) {
    for (int k = 0; k < 3; ++k) Beep();
    ShowMessage(KeepOutOption);
    f.refreshrequest = true;
    return;
  }
  if (KeepOut(objects[picked])) {
    for (int k = 0; k < 3; ++k) Beep();
    ShowMessage(KeepOutObject);
    f.refreshrequest = true;
    return;
  }
  ContourPocket(e).Run();
}
