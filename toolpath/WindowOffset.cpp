// The window offset: the tool-radius offset of every chain of the selected objects,
// starting at the focus object on the side of the focus click, with parabolas walked
// as temporary line segments and the sources removed unless duplicate is on.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/ArcShape.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/EndsMeet.h"
#include "model/GeoResults.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/EndPointIndex.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetJoins.h"
#include "toolpath/OffsetTrim.h"
#include "toolpath/SegmentOffset.h"
#include "toolpath/ToolFit.h"
#include "toolpath/ToolpathElements.h"
#include "toolpath/WindowSides.h"

namespace {

using toolpath::EndX;
using toolpath::EndY;

bool IsParabola(const ObjectRecord& o) { return o.type == otParabola || o.type == otRotatedParabola; }

// Distance from a point to a line, arc or point object (machine units).
double DistanceToObject(const ObjectRecord& o, int32_t px, int32_t py) {
  switch (o.type) {
    case otLine:
      return Compute->MinimumDistanceToLine(o, px, py, true);
    case otArc:
      Compute->MinimumDistanceToCircle(o, px, py, true);
      return Geo->arcresult.distance;
    default:
      return Compute->MinimumDistanceToPoint(o, px, py, true);
  }
}

// Distance from a point to an object's carrier: the line through a line's ends, an
// arc's whole circle, a point itself.
double CarrierDistance(const ObjectRecord& o, double px, double py) {
  if (o.type == otArc) return std::fabs(std::hypot(px - o.xc, py - o.yc) - o.r);
  const double dx = static_cast<double>(o.x2) - o.x1, dy = static_cast<double>(o.y2) - o.y1;
  const double len = std::hypot(dx, dy);
  if (o.type != otLine || len <= 0) return std::hypot(px - o.x1, py - o.y1);
  return std::fabs((px - o.x1) * dy - (py - o.y1) * dx) / len;
}

struct Placed {
  int32_t x;
  int32_t y;
};
Placed PlaceOnParabola(const ObjectRecord& o, double x, double y) {
  Placed p;
  toolpath::PlacedPoint(o, x, y, p.x, p.y);
  return p;
}

// The work of one window offset.
class WindowOffset {
 public:
  WindowOffset(TForm_Zentova& f, int32_t count) : f_(&f), ch_(f.offsetchain), count_(count) {}

  // What the guard left out of the chains made, by reason.
  toolpath::LeftOut Run(bool given, int32_t x, int32_t y);

 private:
  void FocusPoint(bool given, int32_t x, int32_t y);
  void PassOverRouted();
  bool TemporarySegments(int32_t parabola);
  void FocusOnParabola();
  void BuildIndexes();
  // A walk that took a round corner whose ends are one point (geom::PointCorner) would
  // find its way on only back where it came from: it passes over it, the neighbours'
  // offsets meet across it, and it stays as drawn, out of routing.
  bool Qualifies(int32_t c) const {
    return c >= 0 && c < count_ && selected[c] && !chainvisited[c] && c != ch_.chainobj && !IsParabola(objects[c]) &&
           objects[c].type != otFree && !geom::PointCorner(objects[c]);
  }
  int ExactPairing(int32_t c) const;
  int32_t ExactCandidate(int32_t from, int& pairing) const;
  int32_t ToleranceCandidate(int& pairing) const;
  int32_t NearestMemberToFocus(int32_t k);
  void FollowChain();
  void StartChain();
  void DropUnfinishedChain();
  void NextMember(int32_t c, int pairing);
  void WalkFrom(int32_t start);
  void TrimChain();
  int32_t Guard(toolpath::LeftOut& reasons);
  bool ClosedAcross(int32_t source) const;
  toolpath::OffsetMade Offset(int32_t source, bool chordwhenalone = false);
  void RemoveTemporarySegments();
  bool Source(int32_t i) const;
  void RemoveSources();
  void KeepSources();
  void KeepOutUnmade();
  void EndState(bool given);
  void SayNothingMade();
  int32_t Drawn(int32_t i) const;
  String Label(const std::vector<int32_t>& chain) const;
  bool RefusedUnfit(int32_t start);

  TForm_Zentova* f_;
  OffsetChainState& ch_;
  int32_t count_;
  bool full_ = false;
  // The user's focus point: every new chain takes its side from it.
  double userfocusx_ = 0, userfocusy_ = 0;
  int32_t firsttemp_ = -1;
  std::vector<int32_t> tempowner_;  // the parabola of each temporary segment
  std::vector<uint8_t> offsetmade_;  // sources whose offset was made
  // Sources of chains the guard left pieces of out: they stay in the drawing, out of
  // routing, also where the offsets replace the drawing.
  std::vector<uint8_t> keptbeside_;
  // The chain being made: where its offsets begin, and its sources.
  int32_t chainstart_ = -1;
  std::vector<int32_t> chainsources_;
  std::vector<int32_t> chainwalked_;  // every line and arc the chain's walk offset or tried to
  // The trimmed chain's sources as pieces, kept from one chain to the next.
  std::vector<geom::Piece> contour_;
  // What every chain keeps clear of (every line and arc of the window), made once, and
  // the point the chain being made takes its side from, beside its first member.
  std::unique_ptr<geom::ClearanceSources> sources_;
  double sidex_ = 0, sidey_ = 0;
  geom::Piece sidemember_;
  toolpath::EndPointIndex index_;
  toolpath::EndPointGrid grid_{1};
  int32_t tol_ = 0;
  // Chains walked, those that kept an offset, and those without one kept out of routing.
  int32_t chainswalked_ = 0, chainsmade_ = 0, chainskeptout_ = 0;
  toolpath::LeftOut leftout_;
  // The drawn objects (below it the temporary segments), the side each closed contour
  // takes, and the contours left without an offset, named for the message.
  int32_t drawncount_ = 0;
  toolpath::WindowSides sides_;
  std::vector<String> leftnames_;
  // Routed paths of the window passed over.
  int32_t passedover_ = 0;
};

// Paths the program made and routed (a pocket's passes, offsets routed before) are cuts
// of their own, not drawing: a chain of the window whose every member is routed is passed
// over and left as it is, neither offset again nor taken for a contour that others nest
// in or keep clear of. A drawn chain that is only partly routed (a side routed as drawn)
// is drawing still, and is offset as before. A focus object on a chain passed over gives
// way to the nearest line, arc or curve of the drawing.
void WindowOffset::PassOverRouted() {
  TRACE("WindowOffset::PassOverRouted");
  auto take = [&](int32_t i) {
    const ObjectRecord& o = objects[i];
    return selected[i] && (o.type == otLine || o.type == otArc || IsParabola(o));
  };
  bool any = false;
  for (int32_t i = 0; i < count_ && !any; ++i) any = take(i) && routed[i];
  if (!any) return;
  toolpath::ContourNesting chains;
  chains.Build(count_, take, toolpath::EndTolerance(*f_));
  std::vector<uint8_t> cut;
  for (int32_t i = 0; i < count_; ++i) {
    const int32_t g = chains.Group(i);
    if (g < 0) continue;
    if (g >= static_cast<int32_t>(cut.size())) cut.resize(static_cast<size_t>(g) + 1, 1);
    if (!routed[i]) cut[static_cast<size_t>(g)] = 0;
  }
  const int32_t focus = ch_.chainobj;
  bool focusgone = false;
  for (int32_t i = 0; i < count_; ++i) {
    const int32_t g = chains.Group(i);
    if (g < 0 || !cut[static_cast<size_t>(g)]) continue;
    selected[i] = 0;
    ++passedover_;
    focusgone = focusgone || i == focus;
  }
  if (!focusgone) return;
  ch_.chainobj = -1;
  const int32_t fx = RoundHalfAway(userfocusx_), fy = RoundHalfAway(userfocusy_);
  double best = 0;
  for (int32_t i = 0; i < count_; ++i) {
    if (!take(i)) continue;
    const ObjectRecord& o = objects[i];
    const double d = IsParabola(o) ? std::hypot(double(o.x1) - fx, double(o.y1) - fy) : DistanceToObject(o, fx, fy);
    if (ch_.chainobj < 0 || d < best) ch_.chainobj = i, best = d;
  }
}

void WindowOffset::FocusPoint(bool given, int32_t x, int32_t y) {
  TRACE("WindowOffset::FocusPoint");
  if (given) {
    ch_.offsetfocusx = x;
    ch_.offsetfocusy = y;
  } else {
    const double vx = (ch_.focuspixx + f_->scrollx) / f_->zoom + f_->vieworiginx;
    const double vy = (ch_.focuspixy + f_->scrolly) / f_->zoom + f_->vieworiginy;
    Conv->PixelToMachineDouble(vx, vy, vx, vy, 0, 0, 0, 0, 0, otPoint);
    ch_.offsetfocusx = convresult.machine.x1;
    ch_.offsetfocusy = convresult.machine.y1;
  }
  userfocusx_ = ch_.offsetfocusx;
  userfocusy_ = ch_.offsetfocusy;
}

// Replaces a parabola for the walk by line segments parabolaexportdeltax apart in its
// own x. False when the store is full.
bool WindowOffset::TemporarySegments(int32_t parabola) {
  TRACE("WindowOffset::TemporarySegments");
  const ObjectRecord p = objects[parabola];
  const int32_t step = std::max<int32_t>(f_->parabolaexportdeltax, 1);
  Placed from = PlaceOnParabola(p, p.x1, p.y1);
  auto append = [&](Placed to) {
    if (full_) return false;
    ObjectRecord seg = toolpath::NewObjectRecord(*f_, otLine);
    seg.x1 = from.x;
    seg.y1 = from.y;
    seg.x2 = to.x;
    seg.y2 = to.y;
    const int32_t at = f_->objnum;
    if (f_->objnum + 2 > MaxObjects || !toolpath::AppendGeometry(*f_, seg, false)) {
      full_ = true;
      toolpath::RoomFor(2);
      return false;
    }
    selected[at] = 1;
    tempowner_.push_back(parabola);
    if (firsttemp_ < 0) firsttemp_ = at;
    from = to;
    return true;
  };
  for (int64_t x = static_cast<int64_t>(p.x1) + step; x < p.x2; x += step) {
    const double y = p.b * x + p.a * static_cast<double>(x) * x + p.c;
    if (!append(PlaceOnParabola(p, static_cast<double>(x), y))) return false;
  }
  if (firsttemp_ >= 0) append(PlaceOnParabola(p, p.x2, p.y2));
  return !full_;
}

// A focus object that is a parabola: the walk starts on its temporary segment at the
// parabola's end nearer to the focus point, on the side of the focus point.
void WindowOffset::FocusOnParabola() {
  TRACE("WindowOffset::FocusOnParabola");
  const int32_t par = ch_.chainobj;
  const int32_t first = f_->objnum;
  if (!TemporarySegments(par) && f_->objnum == first) return;
  const int32_t last = f_->objnum - 1;
  if (last < first) return;
  selected[par] = 0;
  f_->nearobj = -1;
  Compute->MinimumDistanceConsideringAllObjectsInWindow(RoundHalfAway(ch_.offsetfocusx),
                                                        RoundHalfAway(ch_.offsetfocusy), true);
  const int32_t found = f_->nearobj;
  selected[par] = 1;
  if (found < first || found > last) return;
  const double t = ToolRadiusUnits(*f_);
  auto normal = [&](const ObjectRecord& s, double& nx, double& ny) {
    const double th = toolpath::Radians(toolpath::DirectionDegrees(s.x2 - s.x1, s.y2 - s.y1));
    nx = t * std::sin(th);
    ny = -t * std::cos(th);
  };
  double nx, ny;
  const ObjectRecord& s = objects[found];
  normal(s, nx, ny);
  const double fx = ch_.offsetfocusx, fy = ch_.offsetfocusy;
  ch_.offsetside = std::hypot(s.x1 - nx - fx, s.y1 - ny - fy) < std::hypot(s.x1 + nx - fx, s.y1 + ny - fy) ? 0 : 1;
  const double sign = ch_.offsetside == 0 ? -1.0 : 1.0;
  const ObjectRecord p = objects[par];
  const Placed ps = PlaceOnParabola(p, p.x1, p.y1), pe = PlaceOnParabola(p, p.x2, p.y2);
  const bool startnearer = std::hypot(ps.x - fx, ps.y - fy) <= std::hypot(pe.x - fx, pe.y - fy);
  const int32_t seg = startnearer ? first : last;
  normal(objects[seg], nx, ny);
  ch_.chainobj = seg;
  ch_.offsetfocusx = (startnearer ? objects[seg].x1 : objects[seg].x2) + sign * nx;
  ch_.offsetfocusy = (startnearer ? objects[seg].y1 : objects[seg].y2) + sign * ny;
}

void WindowOffset::BuildIndexes() {
  TRACE("WindowOffset::BuildIndexes");
  tol_ = toolpath::EndTolerance(*f_);
  grid_ = toolpath::EndPointGrid(tol_);
  auto indexed = [&](int32_t c) { return selected[c] && !IsParabola(objects[c]) && objects[c].type != otFree; };
  size_t ends = 0;
  for (int32_t c = 0; c < count_; ++c) ends += indexed(c) ? 2 : 0;
  index_.Reserve(ends);
  if (tol_ > 0) grid_.Reserve(ends);
  for (int32_t c = 0; c < count_; ++c) {
    const ObjectRecord& o = objects[c];
    if (!indexed(c)) continue;
    index_.Add(c, o.x1, o.y1, o.x2, o.y2);
    if (tol_ > 0) {
      grid_.Add(c, o.x1, o.y1);
      grid_.Add(c, o.x2, o.y2);
    }
  }
}

// The first of the four pairings (chain object's start or end with c's start or end)
// whose ends coincide exactly.
int WindowOffset::ExactPairing(int32_t c) const {
  TRACE("WindowOffset::ExactPairing");
  const ObjectRecord& m = objects[ch_.chainobj];
  const ObjectRecord& o = objects[c];
  for (int k = 0; k < 4; ++k) {
    const int me = toolpath::PrevEndOf(k), oe = toolpath::CurrentEndOf(k);
    if (EndX(m, me) == EndX(o, oe) && EndY(m, me) == EndY(o, oe)) return k;
  }
  return toolpath::kNoPairing;
}

int32_t WindowOffset::ExactCandidate(int32_t from, int& pairing) const {
  TRACE("WindowOffset::ExactCandidate");
  const ObjectRecord& m = objects[ch_.chainobj];
  auto ok = [&](int32_t c) { return Qualifies(c); };
  int32_t a = index_.FirstAt(m.x1, m.y1, from, ok);
  const int32_t b = index_.FirstAt(m.x2, m.y2, from, ok);
  if (a < 0 || (b >= 0 && b < a)) a = b;
  if (a >= 0) pairing = ExactPairing(a);
  return a;
}

// The candidate whose end is nearest an end of the chain object by the larger
// coordinate difference, below the tolerance; the first in index and pairing order on
// ties.
int32_t WindowOffset::ToleranceCandidate(int& pairing) const {
  TRACE("WindowOffset::ToleranceCandidate");
  if (tol_ <= 0) return -1;
  const ObjectRecord& m = objects[ch_.chainobj];
  int64_t best = tol_;
  int32_t choice = -1;
  int choicepairing = toolpath::kNoPairing;
  for (int me = 0; me < 2; ++me) {
    grid_.Around(EndX(m, me), EndY(m, me), [&](int32_t c) {
      if (!Qualifies(c)) return;
      const ObjectRecord& o = objects[c];
      for (int k = 0; k < 4; ++k) {
        const int64_t dx = std::llabs(static_cast<int64_t>(EndX(m, toolpath::PrevEndOf(k))) -
                                      EndX(o, toolpath::CurrentEndOf(k)));
        const int64_t dy = std::llabs(static_cast<int64_t>(EndY(m, toolpath::PrevEndOf(k))) -
                                      EndY(o, toolpath::CurrentEndOf(k)));
        const int64_t d = std::max(dx, dy);
        if (d >= tol_) continue;
        if (d < best || (d == best && choice >= 0 && (c < choice || (c == choice && k < choicepairing)))) {
          best = d;
          choice = c;
          choicepairing = k;
        }
      }
    });
  }
  pairing = choicepairing;
  return choice;
}

// The objects that chain with k (ends shared exactly or within the tolerance), and of
// them the one nearest to the user's focus point: a chain started there takes the
// side of the focus point as the first chain does, whatever the storage order.
int32_t WindowOffset::NearestMemberToFocus(int32_t k) {
  TRACE("WindowOffset::NearestMemberToFocus");
  std::vector<int32_t> members{k}, stack{k};
  std::vector<int32_t> seen{k};
  chainvisited[k] = 2;  // a mark of this search only, undone below
  auto reach = [&](int32_t c) {
    if (c == k || !Qualifies(c) || chainvisited[c]) return;
    chainvisited[c] = 2;
    seen.push_back(c);
    members.push_back(c);
    stack.push_back(c);
  };
  while (!stack.empty()) {
    const int32_t c = stack.back();
    stack.pop_back();
    const ObjectRecord& o = objects[c];
    for (int e = 0; e < 2; ++e) {
      index_.FirstAt(EndX(o, e), EndY(o, e), 0, [&](int32_t m) {
        reach(m);
        return false;
      });
      if (tol_ > 0)
        grid_.Around(EndX(o, e), EndY(o, e), [&](int32_t m) {
          const ObjectRecord& q = objects[m];
          for (int qe = 0; qe < 2; ++qe)
            if (geom::EndsMeet(static_cast<int64_t>(EndX(q, qe)) - EndX(o, e),
                               static_cast<int64_t>(EndY(q, qe)) - EndY(o, e), tol_))
              reach(m);
        });
    }
  }
  for (int32_t c : seen) chainvisited[c] = 0;
  // Nearest first; where members are equally near (at a shared corner) the one whose
  // line or circle lies farthest from the point, the one the point faces squarely.
  const int32_t fx = RoundHalfAway(userfocusx_), fy = RoundHalfAway(userfocusy_);
  int32_t best = -1;
  double bestd = 0, bestcarrier = 0;
  for (int32_t c : members) {
    const double d = DistanceToObject(objects[c], fx, fy);
    const double carrier = CarrierDistance(objects[c], userfocusx_, userfocusy_);
    const bool tie = std::fabs(d - bestd) <= 0.5;
    if (best < 0 || (!tie && d < bestd) || (tie && (carrier > bestcarrier || (carrier == bestcarrier && c < best)))) {
      best = c;
      bestd = d;
      bestcarrier = carrier;
    }
  }
  return best;
}

// A member whose ends lie within the end tolerance of each other (a fillet of a few
// units), reached after the chain has closed across it: its neighbours' offsets met at
// their own crossing, which is the corner it rounds. Offset, it would stand alone beside
// that join, meeting nothing, and the rout would link its ends to the rest straight
// across the corner, into the part. It needs no offset of its own and goes as its
// neighbours' sources go.
bool WindowOffset::ClosedAcross(int32_t source) const {
  const ObjectRecord& o = objects[source];
  if ((o.type != otLine && o.type != otArc) || chainsources_.empty()) return false;
  if (geom::WholeCircle(o)) return false;
  if (!geom::EndsMeet(int64_t(o.x2) - o.x1, int64_t(o.y2) - o.y1, tol_)) return false;
  std::vector<geom::Piece> chain;
  for (int32_t s : chainsources_)
    if (objects[s].type == otLine || objects[s].type == otArc) chain.push_back(geom::PieceOf(objects[s], true));
  return toolpath::Closes(chain, tol_);
}

toolpath::OffsetMade WindowOffset::Offset(int32_t source, bool chordwhenalone) {
  TRACE("WindowOffset::Offset");
  using toolpath::OffsetMade;
  if (full_) return OffsetMade::kNothing;
  if (f_->objnum + 2 > MaxObjects) {
    full_ = true;
    toolpath::RoomFor(2);
    return OffsetMade::kNothing;
  }
  if (objects[source].type == otLine || objects[source].type == otArc) chainwalked_.push_back(source);
  if (ClosedAcross(source)) {
    offsetmade_[source] = 1;
    chainsources_.push_back(source);
    return OffsetMade::kLeftOut;
  }
  const OffsetMade made = toolpath::OffsetSegment(*f_, ch_.offsetfocusx, ch_.offsetfocusy, source, 1, 0, chordwhenalone);
  if (made == OffsetMade::kSegment || made == OffsetMade::kLeftOut) {
    offsetmade_[source] = 1;
    chainsources_.push_back(source);
  }
  return made;
}

// Offsets the chain from its start member (the chain object) on. A start that is an
// arc whose offset collapses has no segment beside it yet: the walk comes back to it
// from a neighbour, whose segment then reaches across it. An arc that chains with
// nothing gets its moved chord.
void WindowOffset::WalkFrom(int32_t start) {
  TRACE("WindowOffset::WalkFrom");
  const ObjectRecord& o = objects[start];
  int pairing = toolpath::kNoPairing;
  const bool alone = o.type == otArc && o.r < ToolRadiusUnits(*f_) + 0.5 && ExactCandidate(0, pairing) < 0 &&
                     ToleranceCandidate(pairing) < 0;
  chainvisited[start] = 1;
  sidex_ = ch_.offsetfocusx, sidey_ = ch_.offsetfocusy;
  sidemember_ = geom::PieceOf(o, true);
  if (Offset(start, alone) == toolpath::OffsetMade::kCollapsedAlone) chainvisited[start] = 0;
  FollowChain();
  chainvisited[start] = 1;
}

// The chain just walked becomes its exact offset: parts that run past each other into
// the tool radius of the contour are cut away.
void WindowOffset::TrimChain() {
  TRACE("WindowOffset::TrimChain");
  if (full_ || chainstart_ < 0) return;
  contour_.clear();
  for (int32_t s : chainsources_)
    if (objects[s].type == otLine || objects[s].type == otArc) contour_.push_back(geom::PieceOf(objects[s], true));
  if (!toolpath::TrimOffsetChain(*f_, chainstart_, contour_, ToolRadiusUnits(*f_), true, true)) full_ = true;
  toolpath::LeftOut reasons;
  const int32_t leftout = full_ ? 0 : Guard(reasons);
  ++chainswalked_;
  // A chain that keeps no offset at all is told of as one the tool does not fit beside,
  // not piece by piece.
  if (f_->objnum > chainstart_) leftout_ += reasons;
  if (full_) return;
  if (leftout > 0 && f_->objnum > chainstart_)
    for (int32_t s : chainsources_) keptbeside_[s] = 1;
  // A chain the tool fits nowhere beside keeps no offset: its sources stay as drawn,
  // kept out of routing, which would cut them along their own line, wider than drawn.
  if (f_->objnum <= chainstart_) {
    for (int32_t s : chainsources_) offsetmade_[s] = 0;
    std::vector<int32_t> drawn;
    for (int32_t s : chainwalked_)
      if (firsttemp_ < 0 || s < firsttemp_) drawn.push_back(s);
    if (!chainwalked_.empty()) leftnames_.push_back(Label(chainwalked_));
    if (toolpath::KeepOutUnfit(*f_, drawn)) ++chainskeptout_;
    return;
  }
  ++chainsmade_;
}

// The clearance guard over the chain just trimmed, last: beside every contour of the
// window, and on the side of the chain's focus point where the chain closes.
int32_t WindowOffset::Guard(toolpath::LeftOut& reasons) {
  TRACE("WindowOffset::Guard");
  if (!sources_) {
    std::vector<geom::Piece> near;
    for (int32_t i = 0; i < count_; ++i)
      if (selected[i] && (objects[i].type == otLine || objects[i].type == otArc))
        near.push_back(geom::PieceOf(objects[i], true));
    sources_ = std::make_unique<geom::ClearanceSources>(std::move(near), ToolRadiusUnits(*f_));
  }
  const bool closed = toolpath::Closes(contour_, tol_);
  const geom::GuardSide side =
      closed ? toolpath::SideBeside(contour_, sidemember_, sidex_, sidey_, ToolRadiusUnits(*f_)) : geom::GuardSide{};
  bool full = false;
  const int32_t leftout =
      toolpath::GuardOffsets(*f_, chainstart_, *sources_, closed ? &side : nullptr, full, &reasons);
  if (full) full_ = true;
  return leftout;
}

void WindowOffset::StartChain() {
  TRACE("WindowOffset::StartChain");
  chainstart_ = f_->objnum;
  chainsources_.clear();
  chainwalked_.clear();
}

// The store filled up in the middle of a chain: its offsets go and its sources stay,
// so the drawing keeps whole chains only.
void WindowOffset::DropUnfinishedChain() {
  TRACE("WindowOffset::DropUnfinishedChain");
  for (int32_t s : chainsources_) offsetmade_[s] = 0;
  if (chainstart_ < 0 || f_->objnum <= chainstart_) return;
  std::vector<uint8_t> remove(MaxObjects, 0);
  std::fill(remove.begin() + chainstart_, remove.begin() + f_->objnum, 1);
  toolpath::RemoveObjects(*f_, remove.data());
}

// Sweeps over the candidates while they extend the chain: exact ends in index order
// from the last member on, else the nearest end within the tolerance.
void WindowOffset::FollowChain() {
  TRACE("WindowOffset::FollowChain");
  if (ch_.chainobj < 0 || ch_.chainobj >= count_) return;
  bool stepped = true;
  while (stepped && !full_) {
    stepped = false;
    int pairing = 0;
    for (int32_t c = ExactCandidate(0, pairing); c >= 0 && !full_; c = ExactCandidate(c + 1, pairing)) {
      NextMember(c, pairing);
      stepped = true;
    }
    if (stepped || full_) continue;
    const int32_t c = ToleranceCandidate(pairing);
    if (c >= 0) {
      NextMember(c, pairing);
      stepped = true;
    }
  }
}

// The next member: its focus point lies beside its joining end, on the side the chain
// has taken, so the offset continues on that side.
void WindowOffset::NextMember(int32_t c, int pairing) {
  TRACE("WindowOffset::NextMember");
  const ObjectRecord& o = objects[c];
  double theta;
  if (o.type == otArc) {
    switch (pairing) {
      case toolpath::kStartStart:
        theta = o.ti / 3600.0 - 90.0;
        break;
      case toolpath::kEndEnd:
        theta = o.tf / 3600.0 - 90.0;
        break;
      case toolpath::kStartEnd:
        theta = o.tf / 3600.0 + 90.0;
        break;
      default:
        theta = o.ti / 3600.0 + 90.0;
        break;
    }
    if (theta < -360.0) theta += 360.0;
    if (theta > 360.0) theta -= 360.0;
  } else if (pairing == toolpath::kStartStart || pairing == toolpath::kEndEnd) {
    theta = toolpath::DirectionDegrees(o.x1 - o.x2, o.y1 - o.y2);
  } else {
    theta = toolpath::DirectionDegrees(o.x2 - o.x1, o.y2 - o.y1);
  }
  double len = ToolRadiusUnits(*f_);
  if (o.type == otArc && o.r <= ToolDiameterUnits(*f_)) len = o.r / 2.0;
  const double th = toolpath::Radians(theta);
  const double sign = ch_.offsetside == 0 ? -1.0 : 1.0;
  const double nx = sign * len * std::sin(th), ny = -sign * len * std::cos(th);
  const int e = pairing == toolpath::kStartStart || pairing == toolpath::kEndStart ? 0 : 1;
  ch_.offsetfocusx = EndX(o, e) + nx;
  ch_.offsetfocusy = EndY(o, e) + ny;
  ch_.chainobj = c;
  chainvisited[c] = 1;
  Offset(c);
}

void WindowOffset::RemoveTemporarySegments() {
  TRACE("WindowOffset::RemoveTemporarySegments");
  if (firsttemp_ < 0) return;
  std::vector<uint8_t> remove(MaxObjects, 0);
  for (size_t k = 0; k < tempowner_.size(); ++k) {
    const int32_t seg = firsttemp_ + static_cast<int32_t>(k);
    remove[seg] = 1;
    if (offsetmade_[seg]) offsetmade_[tempowner_[k]] = 1;
    if (keptbeside_[seg]) keptbeside_[tempowner_[k]] = 1;
  }
  toolpath::RemoveObjects(*f_, remove.data());
}

// The selected lines, arcs and parabolas whose offset was made.
bool WindowOffset::Source(int32_t i) const {
  const ObjectRecord& o = objects[i];
  const bool kind = o.type == otLine || o.type == otArc || IsParabola(o);
  return selected[i] && kind && offsetmade_[i];
}

// Removes the sources, each with its rout element; points and the rest stay.
void WindowOffset::RemoveSources() {
  TRACE("WindowOffset::RemoveSources");
  std::vector<uint8_t> remove(MaxObjects, 0);
  bool any = false;
  toolpath::SetPenColour(*f_, clBtnFace, true);
  for (int32_t i = 0; i < f_->objnum && i < count_; ++i) {
    const ObjectRecord& o = objects[i];
    if (!Source(i)) continue;
    // Where pieces of a milled offset were left out, what they were made beside stays
    // as the boundary, out of routing: the part's outline is seen there, and the
    // program's moves at depth between the pieces are checked against it.
    // A source removed is kept in mind for those moves too; one that finds no room in
    // that list stays as the boundary.
    if ((keptbeside_[i] && millingmode) || !ch_.KeepInMindRemoved(o)) {
      toolpath::KeepBoundary(*f_, i);
      continue;
    }
    if (o.type == otLine || o.type == otArc) toolpath::DrawRecord(o);
    remove[i] = 1;
    any = true;
  }
  if (any) toolpath::RemoveObjects(*f_, remove.data());
}

// Keeps the sources (duplicate on) as the boundary their offsets protect.
void WindowOffset::KeepSources() {
  TRACE("WindowOffset::KeepSources");
  for (int32_t i = 0; i < f_->objnum && i < count_; ++i)
    if (Source(i)) toolpath::KeepBoundary(*f_, i);
}

// A line or arc of the window that got no offset (a round corner tighter than the tool,
// whose neighbours' offsets meet across it) stays as drawn: cut on its line it would cut
// into the part, so it is a boundary only.
void WindowOffset::KeepOutUnmade() {
  TRACE("WindowOffset::KeepOutUnmade");
  for (int32_t i = 0; i < f_->objnum && i < count_; ++i) {
    const ObjectRecord& o = objects[i];
    if (selected[i] && !offsetmade_[i] && (o.type == otLine || o.type == otArc)) toolpath::KeepBoundary(*f_, i);
  }
}

void WindowOffset::EndState(bool given) {
  TRACE("WindowOffset::EndState");
  toolpath::SetPenColour(*f_, clRed, false);
  f_->StaticText4->SetCaption(Attribute->MessageTable[508]);
  ch_.ResetForCommand();
  if (f_->winchk) {
    f_->copyseg = f_->drawline = f_->oriset = true;
    f_->pickedobj = -1;
  } else {
    DrawObject->NotInDrawingMode();
    f_->drawline = false;
  }
  f_->copysegsel = f_->winoriset = false;
  std::fill(selected, selected + MaxObjects, 0);
  if (!given) {
    f_->StaticText4->SetCaption(Attribute->MessageTable[508]);
    DrawObject->Undo();
  }
}

// The drawn object a walked one stands for: a temporary segment's parabola.
int32_t WindowOffset::Drawn(int32_t i) const {
  if (firsttemp_ >= 0 && i >= firsttemp_ && i - firsttemp_ < static_cast<int32_t>(tempowner_.size()))
    return tempowner_[static_cast<size_t>(i - firsttemp_)];
  return i;
}

// The name a message gives the contour of a chain: a hole (a closed contour inside
// another, offset inside), an outline (any other closed contour) or a chain (open).
String WindowOffset::Label(const std::vector<int32_t>& chain) const {
  const int32_t d = Drawn(chain.front());
  if (sides_.OnClosed(d))
    return toolpath::ContourLabel(*f_, sides_.Members(d), sides_.Nested(d) && sides_.WantsInside(d) ? "hole" : "outline");
  std::vector<int32_t> drawn;
  for (int32_t c : chain)
    if (std::find(drawn.begin(), drawn.end(), Drawn(c)) == drawn.end()) drawn.push_back(Drawn(c));
  return toolpath::ContourLabel(*f_, drawn, "chain");
}

// A closed contour offset inside that the tool fits nowhere in gets no offset, as a
// click inside it by segment gets none: its members are kept out of routing, which
// would cut them along their own line, wider than drawn. True when refused.
bool WindowOffset::RefusedUnfit(int32_t start) {
  TRACE("WindowOffset::RefusedUnfit");
  const int32_t d = Drawn(start);
  if (!sides_.OnClosed(d) || !sides_.WantsInside(d)) return false;
  if (d != start) return false;
  const std::vector<toolpath::LoopMember> loop = sides_.Loop(d);
  if (loop.empty() || toolpath::ToolFitsInside(loop, ToolRadiusUnits(*f_))) return false;
  std::vector<int32_t> members;
  for (const toolpath::LoopMember& m : loop) {
    chainvisited[m.object] = 1;
    members.push_back(m.object);
  }
  ++chainswalked_;
  leftnames_.push_back(Label(members));
  if (toolpath::KeepOutUnfit(*f_, members)) ++chainskeptout_;
  return true;
}

// A window offset that made nothing says why; one that left contours without an
// offset names them, and says what became of them.
void WindowOffset::SayNothingMade() {
  TRACE("WindowOffset::SayNothingMade");
  if (full_ || (chainsmade_ > 0 && leftnames_.empty())) return;
  // The contours left, a line each, the first few of many.
  constexpr size_t kNamed = 8;
  String names;
  for (size_t k = 0; k < leftnames_.size() && k < kNamed; ++k) names += "\n    " + leftnames_[k];
  if (leftnames_.size() > kNamed) names += "\n    and " + IntToStr(static_cast<int32_t>(leftnames_.size() - kNamed)) + " more";
  const String keptout = chainskeptout_ == 0 ? String()
                         : leftnames_.size() == 1 ? String("\nIt is kept out of routing.")
                                                  : String("\nThey are kept out of routing.");
  Beep();
  if (chainsmade_ > 0)
    ShowMessage("Some contours got no offset:\nthe tool does not fit beside them\non the side they take:" + names + keptout);
  else if (leftnames_.empty() && passedover_ > 0)
    ShowMessage("No offset was made:\nthe window holds only paths already routed\n(a pocket's passes, offsets routed "
                "before),\nwhich are left as they are.");
  else if (leftnames_.empty())
    ShowMessage("No offset was made:\nthe window holds no line, arc\nor curve long enough to offset.");
  else
    ShowMessage("No offset was made:\nthe tool does not fit beside the contour\non the side it takes:" + names +
                keptout);
  f_->refreshrequest = true;
}

toolpath::LeftOut WindowOffset::Run(bool given, int32_t x, int32_t y) {
  TRACE("WindowOffset::Run");
  offsetmade_.assign(MaxObjects, 0);
  keptbeside_.assign(MaxObjects, 0);
  std::fill(chainvisited, chainvisited + MaxObjects, 0);
  FocusPoint(given, x, y);
  PassOverRouted();
  const int32_t focus = ch_.chainobj;
  const bool focuslive = focus >= 0 && focus < count_ && objects[focus].type != otFree;
  drawncount_ = count_;
  sides_.Build(
      drawncount_,
      [&](int32_t i) {
        const ObjectRecord& o = objects[i];
        return (selected[i] || (focuslive && i == focus)) &&
               (o.type == otLine || o.type == otArc || IsParabola(o));
      },
      focuslive ? focus : -1, userfocusx_, userfocusy_, toolpath::EndTolerance(*f_));
  if (focuslive && IsParabola(objects[focus]) && selected[focus]) FocusOnParabola();
  for (int32_t i = 0; i < count_ && !full_; ++i)
    if (selected[i] && IsParabola(objects[i]) && i != focus) TemporarySegments(i);
  count_ = f_->objnum;
  BuildIndexes();

  if (focuslive && !RefusedUnfit(ch_.chainobj)) {
    StartChain();
    selected[ch_.chainobj] = 1;
    WalkFrom(ch_.chainobj);
    TrimChain();
  }
  // Every further chain, taken in the order of its lowest object, starts at its member
  // nearest to the user's focus point; an open chain takes its side from that point.
  for (int32_t k = 0; k < count_ && !full_; ++k) {
    while (Qualifies(k) && !full_) {
      const int32_t start = NearestMemberToFocus(k);
      if (RefusedUnfit(start)) continue;
      StartChain();
      ch_.toolstep = false;
      ch_.offsetfocusx = userfocusx_;
      ch_.offsetfocusy = userfocusy_;
      // A closed contour takes its side from its nesting: the focus point moves beside
      // the start member, on that side.
      if (sides_.OnClosed(Drawn(start)))
        sides_.FocusBeside(*f_, Drawn(start), objects[start], ch_.offsetfocusx, ch_.offsetfocusy);
      ch_.chainobj = start;
      WalkFrom(start);
      TrimChain();
    }
  }
  if (full_) DropUnfinishedChain();
  RemoveTemporarySegments();
  KeepOutUnmade();
  if (!f_->duplicate) RemoveSources();
  else KeepSources();
  SayNothingMade();
  EndState(given);
  return leftout_;
}

}  // namespace

namespace toolpath {
LeftOut offsetautowindowfunc(TForm_Zentova& f, int32_t x, int32_t y, int32_t count, bool given) {
  TRACE("toolpath::offsetautowindowfunc");
  return WindowOffset(f, std::clamp<int32_t>(count, 0, std::min<int32_t>(f.objnum, MaxObjects))).Run(given, x, y);
}
}  // namespace toolpath
