#include "gcode/MillScriptWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"
#include "model/Angles.h"
#include "model/ArcShape.h"
#include "model/Material.h"
#include "model/ClearanceGuard.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/Numbers.h"

using routsteps::RoutPoint;

double MillPassSettings::SingleCutInForce(const ZentovaMainState& f) {
  TRACE("MillPassSettings::SingleCutInForce");
  return MaterialSingleCut(f);
}

MillPassSettings MillPassSettings::FromMainWindow(const ZentovaMainState& f) {
  TRACE("MillPassSettings::FromMainWindow");
  MillPassSettings s;
  s.hold = routsteps::HoldToMachine(f.zholddistance);
  s.singlecut = routsteps::StepToMachine(SingleCutInForce(f));
  s.finishstep = routsteps::StepToMachine(f.finishsinglecut);
  s.finishdepth = routsteps::DepthToMachine(f.finishdepth);
  s.peckdrilling = f.peckdrilling;
  return s;
}

MillPassSettings MillPassSettings::ForExport(const ZentovaMainState& f) {
  TRACE("MillPassSettings::ForExport");
  MillPassSettings s = FromMainWindow(f);
  s.drawing = DrawingBeside(objects, routed, f.objnum, ToolRadiusUnits(f), f.offsetchain.removedoutlines);
  return s;
}

std::shared_ptr<const geom::ClearanceSources> MillPassSettings::DrawingBeside(const ObjectRecord* records,
                                                                              const uint8_t* routedmarks,
                                                                              int32_t count, double radius,
                                                                              const std::vector<ObjectRecord>& removed) {
  TRACE("MillPassSettings::DrawingBeside");
  std::vector<ObjectRecord> beside(removed.begin(), removed.end());
  for (int32_t i = 0; i < std::clamp<int32_t>(count, 0, MaxObjects); ++i)
    if (!routedmarks[i] && (records[i].type == otLine || records[i].type == otArc)) beside.push_back(records[i]);
  if (beside.empty()) return nullptr;
  return std::make_shared<const geom::ClearanceSources>(beside, radius);
}

namespace {

// How much nearer or farther from an arc's centre than the arc's stored start (machine
// units) the tool may stand and still begin the arc where it stands.
constexpr double kOffStart = 0.5;

// The pass depth after K in the phase (roughing or finishing) for a chain of depth H.
int32_t NextPass(int32_t K, int32_t H, const MillPassSettings& s, bool finishing) {
  TRACE("NextPass");
  const int64_t U = s.finishdepth;
  if (!finishing) {
    if (H > U) {
      const int64_t k = int64_t(K) + s.singlecut;
      return k >= U ? int32_t(U) : int32_t(k);
    }
    return int64_t(s.singlecut) < int64_t(H) - K ? K + s.singlecut : H;
  }
  if (H > U && int64_t(s.finishstep) < int64_t(H) - K) return K + s.finishstep;
  return H;
}

// Whether a chain of depth H reaches its target in the phase within the allowed passes.
bool Reaches(int32_t H, const MillPassSettings& s, bool finishing) {
  TRACE("Reaches");
  int32_t K = finishing ? int32_t(std::min<int64_t>(int64_t(s.finishdepth) + s.finishstep, INT32_MAX)) : s.singlecut;
  const int32_t target = finishing ? H : std::min(s.finishdepth, H);
  for (int pass = 0; pass < MaxDepthPasses && K < H; ++pass) {
    K = NextPass(K, H, s, finishing);
    if (K >= target) return true;
  }
  return K >= target || K >= H;
}

bool WholeTurn(const ObjectRecord& e) {
  return e.type == otArc &&
         geom::ShapeOfSweep(int64_t(e.tf) - e.ti, routsteps::StartPoint(e) == routsteps::EndPoint(e)) ==
             geom::ArcShape::kWholeCircle;
}

// The arcs that turn a whole turn from and back to a point where the elements before
// and after them in their chain meet them, those not being whole turns themselves: a
// join's leftover, not a circle of the drawing. A circle stands as a chain of its own,
// or begins or ends a chain, or touches other circles; the leftover would cut its whole
// circle where its chain only passes through a corner.
std::vector<uint8_t> RunThroughTurns(const ObjectRecord* elements, int32_t count) {
  TRACE("RunThroughTurns");
  std::vector<uint8_t> through(std::max<int32_t>(count, 0), 0);
  const auto continues = [&](int32_t a, int32_t b) {
    return routsteps::EndPoint(elements[a]) == routsteps::StartPoint(elements[b]);
  };
  for (int32_t first = 0; first < count;) {
    int32_t last = first;
    while (last + 1 < count && continues(last, last + 1)) ++last;
    const bool closed = last > first && continues(last, first);
    for (int32_t w = first; w <= last; ++w) {
      if (!WholeTurn(elements[w])) continue;
      const int32_t before = w > first ? w - 1 : closed ? last : -1;
      const int32_t after = w < last ? w + 1 : closed ? first : -1;
      through[w] = before >= 0 && after >= 0 && !WholeTurn(elements[before]) && !WholeTurn(elements[after]);
    }
    first = last + 1;
  }
  return through;
}

}  // namespace

int TooManyPasses(const ObjectRecord* elements, int32_t count, const MillPassSettings& s) {
  TRACE("TooManyPasses");
  int32_t H = 0;
  for (int32_t i = 0; i < count; ++i) H = std::max(H, routsteps::DepthToMachine(elements[i].depth));
  if (!Reaches(H, s, false)) return 1;
  if (H > s.finishdepth && !Reaches(H, s, true)) return 2;
  return 0;
}

int32_t DeepestPass(const ObjectRecord* elements, int32_t count, const MillPassSettings& s) {
  TRACE("DeepestPass");
  const int64_t U = s.finishdepth;
  int64_t deepest = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (elements[i].type == otPoint) continue;
    const int64_t H = routsteps::DepthToMachine(elements[i].depth);
    if (H <= 0) continue;
    // Roughing goes down to the finish depth (or the element's, when shallower) a single
    // cut at a time; finishing goes on from there a finishing step at a time.
    deepest = std::max(deepest, std::min<int64_t>(s.singlecut, std::min(H, U)));
    if (H > U) deepest = std::max(deepest, std::min<int64_t>(s.finishstep, H - std::max<int64_t>(U, 0)));
  }
  return static_cast<int32_t>(deepest);
}

MillScriptWriter::MillScriptWriter(const MillPassSettings& settings, OutText& out) : s_(settings), out_(out) {
  TRACE("MillScriptWriter::MillScriptWriter");
}

void MillScriptWriter::Write(const ObjectRecord* elements, int32_t count, const int32_t* continuity) {
  TRACE("MillScriptWriter::Write");
  prevdepth_.assign(std::max<int32_t>(count, 0), 0);
  runthrough_ = RunThroughTurns(elements, count);
  finishing_ = false;
  finishingneeded_ = false;
  Walk(elements, count, continuity);
  if (finishingneeded_) {
    finishing_ = true;
    Walk(elements, count, continuity);
  }
}

bool MillScriptWriter::LinkKeepsClear(RoutPoint from, RoutPoint to) const {
  TRACE("MillScriptWriter::LinkKeepsClear");
  ObjectRecord link = blankrecord;
  link.type = otLine;
  link.x1 = from.x, link.y1 = from.y, link.x2 = to.x, link.y2 = to.y;
  return geom::KeepsClear(link, *s_.drawing);
}

void MillScriptWriter::StartChain(int32_t x, int32_t y) {
  TRACE("MillScriptWriter::StartChain");
  chainx_ = x;
  chainy_ = y;
  lines_.clear();
  sumx_ = sumy_ = 0;
  H_ = 0;
  K_ = finishing_ ? int32_t(std::min<int64_t>(int64_t(s_.finishdepth) + s_.finishstep, INT32_MAX)) : s_.singlecut;
  MoveTo(x, y);
}

void MillScriptWriter::MoveTo(int32_t x, int32_t y) {
  TRACE("MillScriptWriter::MoveTo");
  routscript::RoutScriptMove(out_, x, y);
  atx_ = x, aty_ = y;
}

// The records written relative start where the controller has put the tool, always a
// whole machine unit: a line aims at its stored end, an arc turns about its stored centre
// from there (or from its stored start, where the tool stands off its radius there) and
// ends at its circle's whole unit at its end angle, so nothing an arc's end lies off its
// stored end carries on along a chain.
void MillScriptWriter::Emit(const Buffered& b, int32_t cut, int32_t prev) {
  TRACE("MillScriptWriter::Emit");
  const int32_t* f = b.f;
  switch (b.kind) {
    case 'r': {
      const int32_t dx = b.aims ? RoundHalfAway(double(b.tx - atx_)) : f[0];
      const int32_t dy = b.aims ? RoundHalfAway(double(b.ty - aty_)) : f[1];
      routscript::RoutScriptLine(out_, dx, dy, f[2], cut, prev);
      atx_ += dx, aty_ += dy;
      break;
    }
    case 'c': {
      // The controller turns an arc from the radius it is begun at. Where the tool stands
      // more than half a unit nearer or farther from the centre than the arc's stored
      // start (after an arc, which ends on its own circle at its end angle, a unit or two
      // off the join when that lies off the circle), it first goes straight to that
      // start, so that the arc is cut as the clearance guard measured it and not turned
      // up to two units towards the drawing it was offset from.
      const int64_t startx = int64_t(b.tx) + f[0], starty = int64_t(b.ty) + f[1];
      const double off = std::hypot(double(atx_ - b.tx), double(aty_ - b.ty)) - std::hypot(double(f[0]), double(f[1]));
      if (std::fabs(off) > kOffStart) {
        routscript::RoutScriptLine(out_, int32_t(startx - atx_), int32_t(starty - aty_), 0, cut, prev);
        atx_ = startx, aty_ = starty;
      }
      const int32_t sx = RoundHalfAway(double(atx_ - b.tx)), sy = RoundHalfAway(double(aty_ - b.ty));
      routscript::RoutScriptArc(out_, sx, sy, f[2], f[3], f[4], f[5], cut, prev);
      const RoutPoint q = routsteps::ArcEndFromCentre(f[2], f[4]);
      atx_ += int64_t(q.x) - sx, aty_ += int64_t(q.y) - sy;
      break;
    }
    case 'p':
      routscript::RoutScriptParabola(out_, f, f[6], cut, prev);
      atx_ += b.tx, aty_ += b.ty;
      break;
    default:
      routscript::RoutScriptRotatedParabola(out_, f, f[6], f[7], cut, prev);
      atx_ += b.tx, aty_ += b.ty;
      break;
  }
}

void MillScriptWriter::Keep(Buffered b, int32_t dx, int32_t dy, int32_t cut) {
  TRACE("MillScriptWriter::Keep");
  sumx_ += dx;
  sumy_ += dy;
  b.prevdepth = cut;
  b.offx = sumx_;
  b.offy = sumy_;
  H_ = std::max(H_, b.depth);
  lines_.push_back(b);
}

void MillScriptWriter::Walk(const ObjectRecord* elements, int32_t count, const int32_t* continuity) {
  TRACE("MillScriptWriter::Walk");
  int32_t chainfirst = 0;
  // The two ends of every curve cut so far, the lesser first: a straight link between
  // them would run along its chord, inside the curve.
  struct Chord {
    uint64_t p, q;
    bool operator==(const Chord&) const = default;
  };
  struct ChordHash {
    size_t operator()(const Chord& c) const { return std::hash<uint64_t>()(c.p * 0x9E3779B97F4A7C15ull ^ c.q); }
  };
  auto chord = [](RoutPoint a, RoutPoint b) {
    const uint64_t p = (uint64_t(uint32_t(a.x)) << 32) | uint32_t(a.y), q = (uint64_t(uint32_t(b.x)) << 32) | uint32_t(b.y);
    return Chord{std::min(p, q), std::max(p, q)};
  };
  std::unordered_set<Chord, ChordHash> curves;
  for (int32_t w = 0; w < count; ++w) {
    const ObjectRecord& e = elements[w];
    const RoutPoint S = routsteps::StartPoint(e);
    if (w == 0) {
      StartChain(S.x, S.y);
    } else {
      const RoutPoint E = routsteps::EndPoint(elements[w - 1]);
      routsteps::Link link = routsteps::LinkBetween(E, S, s_.hold);
      // A chain that has come back to where it began is a closed path: the next one is
      // begun from above, not reached by a straight cut across whatever lies between
      // them (two loops of an inside offset beside a narrow neck).
      const bool closed = E.x == chainx_ && E.y == chainy_ &&
                          (w - 1 > chainfirst || !(routsteps::StartPoint(elements[w - 1]) == E));
      if (link == routsteps::Link::Connector && closed) link = routsteps::Link::NewChain;
      // A link between the two ends of a curve cut before (a loop of offsets that meets
      // the rest at both ends of an arc) would cut the arc's chord, into the part: the
      // next piece is begun from above.
      if (link == routsteps::Link::Connector && curves.count(chord(E, S))) link = routsteps::Link::NewChain;
      // A link that would bring the tool nearer to the drawing than its radius, from
      // where the tool stands to where the next element begins, is made from above.
      if (link == routsteps::Link::Connector && s_.drawing && !LinkKeepsClear(RoutPoint{int32_t(atx_), int32_t(aty_)}, S))
        link = routsteps::Link::NewChain;
      if (link == routsteps::Link::NewChain) chainfirst = w;
      switch (link) {
        case routsteps::Link::Continue: break;
        case routsteps::Link::NewChain:
          EndChain();
          StartChain(S.x, S.y);
          break;
        case routsteps::Link::Connector: {
          const int32_t d = routsteps::DepthToMachine(e.depth);
          if (d > s_.finishdepth) finishingneeded_ = true;
          const int32_t cut = std::min(K_, d);
          Buffered b{'r', {S.x - E.x, S.y - E.y, 0}, 3, d, 0, -1, 0, 0, true, S.x, S.y};
          Emit(b, cut, prevdepth_[w]);
          Keep(b, S.x - E.x, S.y - E.y, cut);
          break;
        }
      }
    }
    if (e.type == otArc || e.type == otParabola || e.type == otRotatedParabola)
      curves.insert(chord(S, routsteps::EndPoint(e)));
    const int32_t d = routsteps::DepthToMachine(e.depth);
    if (d > s_.finishdepth) finishingneeded_ = true;
    const int32_t cut = std::min(K_, d);
    const int32_t cont = continuity[w];
    Buffered b{};
    b.depth = d;
    b.element = w;
    const RoutPoint dsp = routsteps::Displacement(e);
    b.aims = e.type == otLine;
    b.tx = dsp.x, b.ty = dsp.y;
    switch (e.type) {
      case otPoint: b.kind = 'r'; b.nf = 3; b.f[0] = 0; b.f[1] = 0; b.f[2] = 0; break;
      case otLine:
        b.kind = 'r';
        b.nf = 3;
        b.f[0] = e.x2 - e.x1;
        b.f[1] = e.y2 - e.y1;
        b.f[2] = cont;
        b.tx = e.x2, b.ty = e.y2;
        break;
      case otArc: {
        // A whole turn run through that would end where the tool stands is not cut as
        // the whole circle the controller would make of it: the tool stays where it is.
        const RoutPoint q = routsteps::ArcEndFromCentre(e.r, e.tf);
        if (runthrough_[w] && atx_ - e.xc == q.x && aty_ - e.yc == q.y) {
          b.kind = 'r';
          b.nf = 3;
          b.f[0] = 0;
          b.f[1] = 0;
          b.f[2] = cont;
          b.aims = false;
          break;
        }
        const int32_t f[6] = {e.x1 - e.xc, e.y1 - e.yc, e.r, e.ti, e.tf, cont};
        b.kind = 'c';
        b.nf = 6;
        std::copy(f, f + 6, b.f);
        b.tx = e.xc, b.ty = e.yc;
        break;
      }
      case otParabola: {
        const int32_t f[7] = {e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, cont};
        b.kind = 'p';
        b.nf = 7;
        std::copy(f, f + 7, b.f);
        break;
      }
      case otRotatedParabola: {
        const int32_t f[8] = {e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, e.r, cont};
        b.kind = 'q';
        b.nf = 8;
        std::copy(f, f + 8, b.f);
        break;
      }
      default: continue;  // not a rout element kind
    }
    Emit(b, cut, prevdepth_[w]);
    prevdepth_[w] = cut;
    Keep(b, dsp.x, dsp.y, cut);
  }
  if (count > 0) EndChain();
}

bool MillScriptWriter::AdvancePass() {
  TRACE("MillScriptWriter::AdvancePass");
  K_ = NextPass(K_, H_, s_, finishing_);
  const int32_t target = finishing_ ? H_ : std::min(s_.finishdepth, H_);
  return K_ >= target;
}

void MillScriptWriter::EndChain() {
  TRACE("MillScriptWriter::EndChain");
  if (lines_.empty() || K_ >= H_) return;
  const bool closed = sumx_ == 0 && sumy_ == 0;
  // Where the tool stands, relative to the chain start: the first pass ended there.
  int32_t toolx = sumx_, tooly = sumy_;
  for (int pass = 0; pass < MaxDepthPasses; ++pass) {
    const bool last = AdvancePass();
    const int32_t K = K_;
    bool firstdue = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      Buffered& b = lines_[i];
      const int32_t D = b.depth, P = b.prevdepth;
      const bool due = (K < D && P < K) || (K >= D && P < D);
      const int32_t cut = std::min(K, D);
      if (due) {
        const int32_t sx = i == 0 ? 0 : lines_[i - 1].offx;
        const int32_t sy = i == 0 ? 0 : lines_[i - 1].offy;
        // A pass starts with a move on open chains and when pecking; any due line
        // that does not start where the tool stands (after a tab or a rapid element
        // left out, or a pass that ended elsewhere) is reached with a move too.
        const bool restart = firstdue && (!closed || s_.peckdrilling);
        if (restart || sx != toolx || sy != tooly) MoveTo(chainx_ + sx, chainy_ + sy);
        firstdue = false;
        Emit(b, cut, P);
        toolx = b.offx;
        tooly = b.offy;
      }
      b.prevdepth = cut;
      if (b.element >= 0) prevdepth_[b.element] = cut;
    }
    if (last) break;
  }
}

void writeroutscriptfunc(const ObjectRecord* elements, int32_t count, const int32_t* continuity,
                         const MillPassSettings& settings, OutText& out) {
  TRACE("writeroutscriptfunc");
  MillScriptWriter(settings, out).Write(elements, count, continuity);
}
