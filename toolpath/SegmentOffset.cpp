// The tool-radius offset of one line or arc, on the side of a given point, and the
// chain it builds with the offsets made before: joins, closing, removal of the source.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/ArcShape.h"
#include "model/Compute.h"
#include "model/EndsMeet.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/OffsetGuard.h"
#include "toolpath/OffsetJoins.h"
#include "toolpath/OffsetTrim.h"
#include "toolpath/Pocket.h"
#include "toolpath/SegmentOffset.h"
#include "toolpath/ToolpathElements.h"

namespace {

using toolpath::EndX;
using toolpath::EndY;

// The offset a source gives before it is written: the new record, its unrounded
// radius (arcs) and the side chosen.
struct SegmentOffset {
  ObjectRecord rec;
  double radius = 0;
  uint8_t side = 0;
  // The side taken, as the chain holds it: 1 to the right of the source's own direction
  // (a line's from its first end, an arc's counterclockwise), where a line's plus side and
  // an arc's outside lie.
  uint8_t right = 0;
};

// Offsets the line p1-p2 by t to the given side (1 plus, 0 minus): the plus side lies
// to the left of the direction on the screen. With chooseside the side is the one
// whose start point is nearer to (px, py), a tie giving the plus side. False for a
// line without length.
bool OffsetLine(double x1, double y1, double x2, double y2, double t, bool chooseside, double px, double py,
                uint8_t& side, ObjectRecord& rec) {
  if (std::fabs(x2 - x1) < 1 && std::fabs(y2 - y1) < 1) return false;
  const double th = toolpath::Radians(toolpath::DirectionDegrees(x2 - x1, y2 - y1));
  const double nx = t * std::sin(th), ny = -t * std::cos(th);
  if (chooseside) {
    const double da = std::hypot(x1 + nx - px, y1 + ny - py);
    const double db = std::hypot(x1 - nx - px, y1 - ny - py);
    side = da > db ? 0 : 1;
  }
  const double s = side == 1 ? 1.0 : -1.0;
  rec.type = otLine;
  rec.x1 = RoundHalfAway(x1 + s * nx);
  rec.y1 = RoundHalfAway(y1 + s * ny);
  rec.x2 = RoundHalfAway(x2 + s * nx);
  rec.y2 = RoundHalfAway(y2 + s * ny);
  return true;
}

// What the offset of a source gives: nothing (a line without length, an arc of radius
// below 1, a whole circle that collapses inward), a segment, or a collapsed arc: offset
// inward by a tool radius at least as large as its own, it would shrink to a point or
// turn inside out. For a collapsed arc the side is chosen all the same and out.rec holds
// its chord moved by the tool radius to the minus side, away from the arc.
enum class Made { kNothing, kSegment, kCollapsed };

// The side of the arc a point beyond its ends tells (below the chord of a bump, past a
// corner): off the tangent at the nearer end, where the arc's own side goes on; 1
// outward, 0 inward, -1 for a point within the arc's sweep, whose side its circle tells.
int SideBeyondArc(const ObjectRecord& src, double px, double py) {
  const double a = toolpath::Radians(src.ti / 3600.0), sweep = toolpath::Radians((src.tf - src.ti) / 3600.0);
  double turn = std::fmod(std::atan2(py - src.yc, px - src.xc) - a, 2 * MathPi);
  if (turn < 0) turn += 2 * MathPi;
  if (turn <= sweep || sweep <= 0 || sweep >= 2 * MathPi) return -1;
  const bool atstart = std::hypot(px - src.x1, py - src.y1) <= std::hypot(px - src.x2, py - src.y2);
  const double t = atstart ? a : a + sweep, ex = atstart ? src.x1 : src.x2, ey = atstart ? src.y1 : src.y2;
  return (px - ex) * std::cos(t) + (py - ey) * std::sin(t) > 0 ? 1 : 0;
}

// held: the side the chain holds for this member (0, 1), or -1 to take it from the point.
// byclick: a user's click by segment, whose side of an arc beyond its ends is SideBeyondArc's.
Made MakeOffset(TForm_Zentova& f, const ObjectRecord& src, double px, double py, int held, bool byclick,
                SegmentOffset& out) {
  const double t = ToolRadiusUnits(f);
  ObjectRecord line = objects[f.objnum];
  // An offset is made for the tool set, whatever tool its source was drawn with.
  line.tooldiameter = f.drilldiameter;
  line.depth = src.depth;
  line.tap = 0;
  if (src.type == otLine) {
    out.rec = line;
    if (held >= 0) out.side = static_cast<uint8_t>(held);
    if (!OffsetLine(src.x1, src.y1, src.x2, src.y2, t, held < 0, px, py, out.side, out.rec)) return Made::kNothing;
    out.right = out.side;
  } else {
    const double r = src.r;
    if (r < 1) return Made::kNothing;
    const double a = toolpath::Radians(src.ti / 3600.0), b = toolpath::Radians(src.tf / 3600.0);
    const double uax = std::cos(a), uay = std::sin(a), ubx = std::cos(b), uby = std::sin(b);
    const double diameter = ToolDiameterUnits(f);
    const double d = r <= diameter ? r / 2 : t;
    const double da = std::hypot(src.x1 + d * uax - src.xc, src.y1 + d * uay - src.yc);
    const double db = std::hypot(src.x1 - d * uax - src.xc, src.y1 - d * uay - src.yc);
    const double dc = std::hypot(px - src.xc, py - src.yc);
    out.side = held >= 0 ? static_cast<uint8_t>(held) : std::fabs(dc - db) < std::fabs(da - dc) ? 0 : 1;
    const int beyond = held < 0 && byclick ? SideBeyondArc(src, px, py) : -1;
    if (beyond >= 0) out.side = static_cast<uint8_t>(beyond);
    const bool outward = held < 0 && r > diameter && beyond < 0 ? !(dc < r) : out.side == 1;
    const double s = outward ? 1.0 : -1.0;
    out.right = outward ? 1 : 0;
    out.radius = r + s * t;
    // An offset radius that rounds to 0 counts as collapsed. A whole circle that
    // collapses leaves nothing to join across.
    if (out.radius < 0.5) {
      out.rec = line;
      uint8_t minus = 0;
      if (!OffsetLine(src.x1, src.y1, src.x2, src.y2, t, false, 0, 0, minus, out.rec)) {
        // A round corner of a few units whose ends round to one point has no chord, yet
        // its neighbours' offsets must meet across it all the same; a whole circle
        // stands alone.
        if (!geom::PointCorner(src)) return Made::kNothing;
        out.rec.type = otFree;
        return Made::kCollapsed;
      }
      if (out.rec.depth <= -1.0 && !f.keepout) out.rec.depth = f.depthofcut;
      return Made::kCollapsed;
    }
    out.rec = src;
    out.rec.tooldiameter = line.tooldiameter;
    out.rec.x1 = RoundHalfAway(src.x1 + s * t * uax);
    out.rec.y1 = RoundHalfAway(src.y1 + s * t * uay);
    out.rec.x2 = RoundHalfAway(src.x2 + s * t * ubx);
    out.rec.y2 = RoundHalfAway(src.y2 + s * t * uby);
    out.rec.r = RoundHalfAway(out.radius);
  }
  if (out.rec.depth <= -1.0 && !f.keepout) out.rec.depth = f.depthofcut;
  return Made::kSegment;
}

// Whether the offset being made is the user's, by segment (its source goes once offset),
// rather than a step of the window offset or of a contour pocket's passes, which trim
// their chains themselves.
thread_local bool bysegment = false;

// The point the member being offset was clicked at: one of the clicks that
// say which side of its contour a closed chain is offset on.
thread_local double clickx = 0, clicky = 0;

// The sources of the chain being offset by segment, as exact pieces: once the chain
// closes, its offsets are trimmed against them as a window offset's chain is against its
// contour (the joins settled where the writer ends the arcs, arcs taken round corners).
thread_local std::vector<geom::Piece> chainsources;
// Their records, as drawn.
thread_local std::vector<ObjectRecord> chainrecords;

// The clicks by segment of the command, each with the member it offset: on a contour or
// an open chain of the drawing, those beside its members say which side of it every
// offset made beside it lies on, whichever chain of offsets it belongs to.
struct CommandClick {
  double x = 0, y = 0;
  geom::Piece member;
};
thread_local std::vector<CommandClick> commandclicks;

void AddChainSource(const ObjectRecord& src) {
  chainsources.push_back(geom::PieceOf(src, true));
  chainrecords.push_back(src);
  if (bysegment) commandclicks.push_back({clickx, clicky, chainsources.back()});
}

// Sources the command's clicks have removed from the drawing (duplicate off): the part is
// still there, and every later offset keeps clear of them.
thread_local std::vector<ObjectRecord> takensources;

// Where the guard left pieces of a milled chain out, its sources come back as the
// boundary, out of routing, when they went once offset (duplicate off), with those the
// command's earlier chains took away: the part's outline is seen there, and the
// program's moves at depth between the pieces are checked against it. Each comes back
// once. With no room for them the drawing stays as it is.
void KeepChainSourcesOut(TForm_Zentova& f) {
  if (!millingmode || f.duplicate) return;
  std::vector<ObjectRecord> back;
  auto standing = [&](const ObjectRecord& o) {
    return std::any_of(back.begin(), back.end(), [&](const ObjectRecord& b) { return SameRecord(b, o); }) ||
           std::any_of(objects, objects + f.objnum, [&](const ObjectRecord& b) { return SameRecord(b, o); });
  };
  for (const std::vector<ObjectRecord>* list : {&chainrecords, &takensources})
    for (ObjectRecord o : *list) {
      o.depth = KeepOutDepth;
      if (!standing(o)) back.push_back(o);
    }
  if (back.empty() || f.objnum + static_cast<int64_t>(back.size()) > MaxObjects) return;
  for (const ObjectRecord& o : back) {
    objects[f.objnum] = o;
    routed[f.objnum] = 0;
    routindex[f.objnum] = -1;
    f.objnum += 1;
  }
  f.refreshrequest = true;
}

const char* const CollapsedArcFirst =
    "No offset was made for this arc yet:\nthe tool is wider than its round corner,\nso the offsets of the lines or arcs "
    "beside it\nmeet across it. Click beside one of them first,\nthen click this arc again.\nUntil then the arc stays "
    "as drawn,\n";
// How the arc waits: on a mill out of routing, elsewhere routed as drawn.
const char* const CollapsedArcKeptOut = "kept out of routing.";
const char* const CollapsedArcRouted = "and Rout Automatically would cut it on its line.";

// The refusal of a kind that has no offset: one beep and box per kind and run.
void Refuse(TForm_Zentova& f, int textslot, bool& warned) {
  if (warned) return;
  Beep();
  MessageBox(Attribute->MessageTable[textslot], Attribute->MessageTable[518], MB_OK);
  f.refreshrequest = true;
  warned = true;
}

void EndStep(TForm_Zentova& f, uint8_t keepsource) {
  f.offsetchain.prevoffsetside = f.offsetchain.offsetside;
  const int32_t code = f.WizardToolCode;
  if (keepsource == 0 && code < 0) f.StaticText4->SetCaption(Attribute->MessageTable[507]);
}

// Which pair of source ends closes the chain: the current source's free end against
// the first source's free end, exactly or else the nearest within the tolerance.
// Returns the current source's end (0, 1) that closes, or -1.
int ClosingEnd(TForm_Zentova& f, const ObjectRecord& src, int currentjoined) {
  const OffsetChainState& ch = f.offsetchain;
  const ObjectRecord& first = ch.firstsourcerecord;
  const int firstfree = ch.firstsourcejoinedend < 0 ? -1 : 1 - ch.firstsourcejoinedend;
  const int64_t tol = toolpath::EndTolerance(f);
  int nearest = -1;
  double nearestd = 0;
  // Pairs in the order S1-F1, S2-F1, S1-F2, S2-F2.
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 4; ++k) {
      const int se = k & 1, fe = k >> 1;
      if (se == currentjoined || (firstfree >= 0 && fe != firstfree)) continue;
      const int64_t dx = static_cast<int64_t>(EndX(src, se)) - EndX(first, fe);
      const int64_t dy = static_cast<int64_t>(EndY(src, se)) - EndY(first, fe);
      if (pass == 0) {
        if (dx == 0 && dy == 0) return se;
        continue;
      }
      if (!geom::EndsMeet(dx, dy, tol)) continue;
      const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      if (nearest < 0 || d < nearestd) {
        nearest = se;
        nearestd = d;
      }
    }
  }
  return nearest;
}


// The side the chain being offset by segment holds, as SegmentOffset::right gives it for
// its last source (ch.prevsourcerecord): the next member joined takes the same side of the
// chain, whichever side of it the click lies (a pixel off a line in a slot narrower than
// the tool, between an arc and its chord).
thread_local uint8_t heldright = 0;
// Counts the chains begun, so that a click can tell whether it began one.
thread_local uint32_t chainsbegun = 0;

// The pairing of ends by which src would join the open chain, without changing what the
// join will find (kNoPairing: it begins a chain of its own).
int PairingWithChain(TForm_Zentova& f, const ObjectRecord& src) {
  OffsetChainState& ch = f.offsetchain;
  if (!ch.toolstep) return toolpath::kNoPairing;
  const int prevfree = ch.prevsourcejoinedend < 0 ? -1 : 1 - ch.prevsourcejoinedend;
  const uint8_t alternate = ch.loopjoinalternate;
  const int pairing = toolpath::SharedEndPairing(f, ch.prevsourcerecord, src, prevfree, -1);
  ch.loopjoinalternate = alternate;
  return pairing;
}

// The side src takes joined to the chain by the pairing: the chain's right stays its
// right through the shared corner (0, 1 as MakeOffset numbers a side), or -1 for none.
int HeldSide(TForm_Zentova& f, const ObjectRecord& src, int pairing) {
  if (pairing == toolpath::kNoPairing) return -1;
  // A member whose ends meet (a tight round corner whose ends round to one point) has no
  // direction through the corner to hold the side by: its click tells it.
  const int64_t tol = toolpath::EndTolerance(f);
  for (const ObjectRecord* o : {&src, static_cast<const ObjectRecord*>(&f.offsetchain.prevsourcerecord)})
    if (geom::EndsMeet(int64_t(o->x2) - o->x1, int64_t(o->y2) - o->y1, tol)) return -1;
  const bool prevforward = toolpath::PrevEndOf(pairing) == 1, currentforward = toolpath::CurrentEndOf(pairing) == 0;
  return (heldright == 1) == (prevforward == currentforward) ? 1 : 0;
}

// The line join or the arc join, by the kind of the new segment objects[objnum].
int JoinNewSegment(TForm_Zentova& f, int32_t source, bool newisarc, double radius, int prevend, int currentend) {
  return newisarc ? toolpath::offsetextendsegment4func(f, source, radius, prevend, currentend)
                  : toolpath::offsetextendsegment3func(f, source, prevend, currentend);
}

// Joins the last segment, objects[prevoffsetindex] made from src, to the chain's first
// one. The join works on a copy in the slot after the drawing, which moves up a slot
// where the join rounds the corner with an arc of its own.
void CloseChain(TForm_Zentova& f, const ObjectRecord& src, int currentjoined, int closingend, double radius) {
  OffsetChainState& ch = f.offsetchain;
  const int32_t scratch = f.objnum;
  if (ch.chainjoincount >= 2) {
    objects[scratch] = ch.firstoffsetrecord;
    const bool arc = objects[scratch].type == otArc;
    JoinNewSegment(f, -1, arc, ch.firstoffsetradius, closingend, 1 - ch.firstsourcejoinedend);
    ch.firstoffsetrecord = objects[f.objnum];
    if (ch.firstoffsetindex >= 0 && ch.firstoffsetindex < MaxObjects) objects[ch.firstoffsetindex] = ch.firstoffsetrecord;
    toolpath::SetPenColour(f, clRed, false);
    toolpath::DrawRecord(ch.firstoffsetrecord);
  } else {
    // Two sources sharing both ends exactly: the second segment's free end meets the
    // first segment.
    const int firstfree = 1 - ch.firstsourcejoinedend;
    const int currentfree = 1 - currentjoined;
    const int32_t last = ch.prevoffsetindex;
    if (EndX(src, currentjoined) != EndX(ch.firstsourcerecord, ch.firstsourcejoinedend) ||
        EndY(src, currentjoined) != EndY(ch.firstsourcerecord, ch.firstsourcejoinedend) ||
        EndX(src, currentfree) != EndX(ch.firstsourcerecord, firstfree) ||
        EndY(src, currentfree) != EndY(ch.firstsourcerecord, firstfree) || last < 0 || last >= scratch)
      return;
    objects[scratch] = objects[last];
    ch.prevsourcerecord = ch.firstsourcerecord;
    ch.prevoffsetrecord = ch.firstoffsetrecord;
    ch.prevoffsetindex = ch.firstoffsetindex;
    const bool arc = objects[scratch].type == otArc;
    toolpath::JoinOffsetSegments(f, src, arc, radius, firstfree, currentfree);
    objects[last] = objects[f.objnum];
    ch.firstoffsetrecord = ch.prevoffsetrecord;
    if (ch.firstoffsetindex >= 0 && ch.firstoffsetindex < MaxObjects) objects[ch.firstoffsetindex] = ch.firstoffsetrecord;
    toolpath::SetPenColour(f, clRed, false);
    toolpath::DrawRecord(objects[last]);
    toolpath::DrawRecord(ch.firstoffsetrecord);
    ch.prevsourcerecord = src;
    ch.prevoffsetrecord = objects[last];
    ch.prevoffsetindex = last;
  }
  objects[f.objnum] = blankrecord;
  ch.toolstep = false;
  if (!bysegment || ch.firstoffsetindex < 0 || ch.firstoffsetindex >= f.objnum) return;
  // A chain of lines only is left as its joins made it: they meet at their crossings.
  // The clearance guard runs after the whole click (GuardClick).
  if (std::any_of(objects + ch.firstoffsetindex, objects + f.objnum, [](const ObjectRecord& o) { return o.type == otArc; }))
    toolpath::TrimOffsetChain(f, ch.firstoffsetindex, chainsources, ToolRadiusUnits(f), true, true);
}

// Closes the chain when its last source, src, has come back to the first source's free
// end.
void CloseIfBack(TForm_Zentova& f, const ObjectRecord& src, int currentjoined, double radius) {
  if (f.offsetchain.chainjoincount < 1) return;
  const int closingend = ClosingEnd(f, src, currentjoined);
  if (closingend >= 0) CloseChain(f, src, currentjoined, closingend, radius);
}

// An arc whose offset collapses is left out: the open segment's source is taken to
// reach across the arc to its far end, so that the next offset (or the chain's first,
// when the chain closes there) joins that segment at their own crossing, the sharp
// corner an inward offset of a tight round corner has. False when no open segment's
// source shares a free end with the arc: then nothing is made.
bool LeaveOut(TForm_Zentova& f, const ObjectRecord& arc) {
  OffsetChainState& ch = f.offsetchain;
  if (!ch.toolstep) return false;
  const int prevfree = ch.prevsourcejoinedend < 0 ? -1 : 1 - ch.prevsourcejoinedend;
  const int pairing = toolpath::SharedEndPairing(f, ch.prevsourcerecord, arc, prevfree, -1);
  if (pairing == toolpath::kNoPairing) return false;
  const int far = 1 - toolpath::CurrentEndOf(pairing);
  ObjectRecord reach = ch.prevsourcerecord;
  toolpath::SetEnd(reach, toolpath::PrevEndOf(pairing), EndX(arc, far), EndY(arc, far));
  // A source that would reach across to its own other end closes on the arc alone.
  if (EndX(reach, 0) == EndX(reach, 1) && EndY(reach, 0) == EndY(reach, 1)) return false;
  ch.prevsourcerecord = reach;
  // By segment, an arc clicked after the only member of its chain leaves the chain free
  // to go on from either end: the user, told to click a neighbour first, may go on
  // round the contour either way. The chain's first source reaches across the arc, so
  // the chain closes there.
  if (ch.prevsourcejoinedend < 0 && bysegment && ch.chainjoincount == 0) {
    ch.firstsourcerecord = reach;
    return true;
  }
  if (ch.prevsourcejoinedend < 0) ch.prevsourcejoinedend = static_cast<int8_t>(1 - toolpath::PrevEndOf(pairing));
  const ObjectRecord& last = ch.prevoffsetrecord;
  CloseIfBack(f, reach, ch.prevsourcejoinedend, last.type == otArc ? last.r : 0.0);
  return true;
}

// True when each end of the member meets an end of another source of the chain last
// offset in this command: its neighbours' offsets are made and have met across it as the
// chain closed, so it needs none of its own.
bool MetAcross(TForm_Zentova& f, const ObjectRecord& arc) {
  // A command armed anew has offset nothing yet.
  if (SameRecord(f.offsetchain.prevsourcerecord, blankrecord)) return false;
  const int64_t tol = toolpath::EndTolerance(f);
  const geom::Piece own = geom::PieceOf(arc, true);
  for (int e = 0; e < 2; ++e) {
    const int64_t x = EndX(arc, e), y = EndY(arc, e);
    auto meets = [&](double px, double py) {
      return geom::EndsMeet(static_cast<int64_t>(std::llround(px)) - x, static_cast<int64_t>(std::llround(py)) - y, tol);
    };
    const bool met = std::any_of(chainsources.begin(), chainsources.end(), [&](const geom::Piece& q) {
      const bool same = q.arc == own.arc && q.ax == own.ax && q.ay == own.ay && q.bx == own.bx && q.by == own.by;
      return !same && (meets(q.ax, q.ay) || meets(q.bx, q.by));
    });
    if (!met) return false;
  }
  return true;
}

// True when no other object of the drawing has an end at an end of objects[source],
// exactly or within the end tolerance.
bool Isolated(TForm_Zentova& f, int32_t source) {
  const ObjectRecord& o = objects[source];
  const int64_t tol = toolpath::EndTolerance(f);
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (i == source || objects[i].type == otFree) continue;
    for (int k = 0; k < 4; ++k) {
      const int64_t dx = static_cast<int64_t>(EndX(o, k & 1)) - EndX(objects[i], k >> 1);
      const int64_t dy = static_cast<int64_t>(EndY(o, k & 1)) - EndY(objects[i], k >> 1);
      if (geom::EndsMeet(dx, dy, tol)) return false;
    }
  }
  return true;
}

// Removes the source (and its rout element) once its offset is made.
void RemoveSource(TForm_Zentova& f, int32_t source, const ObjectRecord& src) {
  OffsetChainState& ch = f.offsetchain;
  toolpath::SetPenColour(f, clBtnFace, true);
  toolpath::DrawRecord(src);
  if (routed[source]) {
    Compute->DeleteRoutObjectFromArray(routindex[source], source, true);
  } else {
    for (int32_t j = source; j < f.objnum && j + 1 < MaxObjects; ++j) {
      routed[j] = routed[j + 1];
      routindex[j] = routindex[j + 1];
    }
  }
  Compute->DeleteObjectFromArray(source);
  ch.ObjectRemoved(source);
  ch.prevoffsetindex = f.objnum - 1;
  toolpath::SetPenColour(f, clRed, false);
}


// The source once its offset is made: removed, or kept (duplicate on) as the boundary the
// offset protects. A source removed is kept in mind for the program's links at depth.
void DoneWithSource(TForm_Zentova& f, int32_t source, const ObjectRecord& src) {
  if (f.duplicate || !f.offsetchain.KeepInMindRemoved(src)) {
    toolpath::KeepBoundary(f, source);
    return;
  }
  if (bysegment) takensources.push_back(src);
  RemoveSource(f, source, src);
}

// The offsets the user's clicks made, so that those of earlier chains are not taken for
// the drawing: the end points, centre, radius, angles and kind of each.
using RecordKey = std::array<int32_t, 10>;
RecordKey KeyOf(const ObjectRecord& o) { return {o.x1, o.y1, o.x2, o.y2, o.xc, o.yc, o.r, o.ti, o.tf, o.type}; }
thread_local std::set<RecordKey> madeoffsets;

// The open chain as its joins left it, before the guard, and what the guard left of it
// in objects[firstoffsetindex, objnum) (its kept pieces and the sources kept out beside
// them): the next click joins onto the chain as it was made, and the guard runs again
// over the whole chain.
thread_local std::vector<ObjectRecord> chainmade;
thread_local std::vector<ObjectRecord> chainguarded;
// What the guard left out of the open chain at its last click, and what of that was told:
// pieces of the offsets at the chain's free ends are told once the chain closes or ends,
// as the next member's join may yet take them back.
thread_local toolpath::LeftOut chainleftout, chaintold;

// What was left out and not told yet.
toolpath::LeftOut Untold(const toolpath::LeftOut& left, const toolpath::LeftOut& told) {
  toolpath::LeftOut n;
  n.nearer = std::max(0, left.nearer - told.nearer);
  n.otherside = std::max(0, left.otherside - told.otherside);
  n.unsided = std::max(0, left.unsided - told.unsided);
  return n;
}

// Puts the open chain back as its joins made it, in place of what the guard left of it.
// False, with nothing changed, when the drawing's end is no longer that chain (an undo, a
// routing, another command in between): then the chain stays as it was guarded.
bool PutBackChainMade(TForm_Zentova& f) {
  OffsetChainState& ch = f.offsetchain;
  const int32_t first = ch.firstoffsetindex;
  const int64_t made = static_cast<int64_t>(chainmade.size());
  if (chainmade.empty() || first < 0 || first + static_cast<int64_t>(chainguarded.size()) != f.objnum ||
      first + made + 2 > MaxObjects)
    return false;
  for (int32_t i = first; i < f.objnum; ++i)
    if (routed[i] || !SameRecord(objects[i], chainguarded[size_t(i - first)])) return false;
  std::vector<uint8_t> remove(MaxObjects, 0);
  std::fill(remove.begin() + first, remove.begin() + f.objnum, 1);
  toolpath::RemoveObjects(f, remove.data());
  for (const ObjectRecord& o : chainmade) toolpath::AppendGeometry(f, o, false);
  ch.firstoffsetindex = first;
  ch.prevoffsetindex = f.objnum - 1;
  return true;
}

// Every drawn line and arc the offsets from objects[first] on are cut beside: the drawing
// below them but for the offsets made before, the chain's own sources and the sources
// the command has taken away.
std::vector<geom::Piece> DrawnBeside(TForm_Zentova& f, int32_t first) {
  std::vector<geom::Piece> drawn;
  for (int32_t i = 0; i < first; ++i) {
    const ObjectRecord& o = objects[i];
    if ((o.type == otLine || o.type == otArc) && !madeoffsets.count(KeyOf(o))) drawn.push_back(geom::PieceOf(o, true));
  }
  drawn.insert(drawn.end(), chainsources.begin(), chainsources.end());
  for (const ObjectRecord& o : takensources) drawn.push_back(geom::PieceOf(o, true));
  return drawn;
}

// The pieces in one order, so that equal ones lie side by side.
bool PieceBefore(const geom::Piece& a, const geom::Piece& b) {
  return std::tie(a.arc, a.ax, a.ay, a.bx, a.by, a.cx, a.cy, a.r, a.lo, a.hi) <
         std::tie(b.arc, b.ax, b.ay, b.bx, b.by, b.cx, b.cy, b.r, b.lo, b.hi);
}
bool SamePiece(const geom::Piece& a, const geom::Piece& b) { return !PieceBefore(a, b) && !PieceBefore(b, a); }

// The contour of the drawing the chain's sources lie on: the lines and arcs drawn beside
// the chain (each once, a source kept as the boundary being the same member) that are
// joined to its sources end to end, within the end tolerance; closed tells whether they
// close.
std::vector<geom::Piece> ContourOfChain(std::vector<geom::Piece> drawn, int64_t tol, bool& closed) {
  std::sort(drawn.begin(), drawn.end(), PieceBefore);
  drawn.erase(std::unique(drawn.begin(), drawn.end(), SamePiece), drawn.end());
  std::vector<size_t> root(drawn.size());
  for (size_t k = 0; k < root.size(); ++k) root[k] = k;
  auto find = [&](size_t k) {
    while (root[k] != k) k = root[k] = root[root[k]];
    return k;
  };
  struct End {
    double x, y;
    size_t member;
  };
  std::vector<End> ends;
  for (size_t k = 0; k < drawn.size(); ++k) {
    ends.push_back({drawn[k].ax, drawn[k].ay, k});
    ends.push_back({drawn[k].bx, drawn[k].by, k});
  }
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const int64_t reach = std::max<int64_t>(tol, 0);
  for (size_t i = 0; i < ends.size(); ++i)
    for (size_t j = i + 1; j < ends.size() && ends[j].x - ends[i].x <= reach; ++j)
      if (geom::EndsMeet(static_cast<int64_t>(ends[j].x - ends[i].x), static_cast<int64_t>(ends[j].y - ends[i].y), reach))
        root[find(ends[i].member)] = find(ends[j].member);
  std::set<size_t> chain;
  for (const geom::Piece& q : chainsources) {
    const auto at = std::lower_bound(drawn.begin(), drawn.end(), q, PieceBefore);
    if (at != drawn.end() && SamePiece(*at, q)) chain.insert(find(static_cast<size_t>(at - drawn.begin())));
  }
  std::vector<geom::Piece> contour;
  for (size_t k = 0; k < drawn.size(); ++k)
    if (chain.count(find(k))) contour.push_back(drawn[k]);
  closed = !chain.empty() && toolpath::Closes(contour, tol);
  return contour;
}

// The side of its closed contour the chain is offset on. The clicks of the command beside
// the contour's members say it, each where it can tell: off the contour, and farther
// from its arcs than the chords the inside test takes for them (a click between a tight
// arc and its chord tells nothing); the side most of them lie on. Where none tells, the
// side most of the chain's offsets' length lies on, told where an offset keeps the
// clearance from the contour; else the side beside the member clicked last.
geom::GuardSide ChainSide(TForm_Zentova& f, int32_t first, const std::vector<geom::Piece>& contour) {
  const double radius = ToolRadiusUnits(f), chord = (radius - geom::ClearanceTolerance) / 4;
  geom::GuardSide side = toolpath::SideOf(contour, 0, 0, radius);
  std::vector<geom::Piece> members = contour;
  std::sort(members.begin(), members.end(), PieceBefore);
  int clicksin = 0, clicksout = 0;
  for (const CommandClick& c : commandclicks) {
    if (!std::binary_search(members.begin(), members.end(), c.member, PieceBefore)) continue;
    const bool tells = std::all_of(contour.begin(), contour.end(), [&](const geom::Piece& m) {
      return geom::PointDistance(m, c.x, c.y) > (m.arc ? chord + 1 : 1.0);
    });
    if (tells) ++(side.insidetest(c.x, c.y) ? clicksin : clicksout);
  }
  if (clicksin != clicksout) {
    side.inside = clicksin > clicksout;
    return side;
  }
  double in = 0, out = 0;
  for (int32_t i = first; i < f.objnum; ++i) {
    const ObjectRecord& o = objects[i];
    if (o.type != otLine && o.type != otArc) continue;
    const geom::Piece p = geom::PieceOf(o);
    double mx = (p.ax + p.bx) / 2, my = (p.ay + p.by) / 2, length = std::hypot(p.bx - p.ax, p.by - p.ay);
    if (p.arc) {
      const double a = (p.lo + p.hi) / 2;
      mx = p.cx + p.r * std::cos(a), my = p.cy + p.r * std::sin(a), length = p.r * (p.hi - p.lo);
    }
    const bool clear = std::all_of(contour.begin(), contour.end(), [&](const geom::Piece& m) {
      return geom::PointDistance(m, mx, my) >= radius - geom::ClearanceTolerance - 1e-6;
    });
    if (clear) (side.insidetest(mx, my) ? in : out) += length;
  }
  if (in == out && !chainsources.empty())
    return toolpath::SideBeside(contour, chainsources.back(), clickx, clicky, radius);
  side.inside = in > out;
  return side;
}

// The side of the open chain of the drawing the chain's sources lie on, as the clicks of
// the command beside its members tell it: the side most of them lie on, of those farther
// than a unit from every member (where none is, of those off every member). Where as
// many tell one side as the other, each member's offsets lie on the side its own clicks
// tell, and a member whose own clicks tell nothing or as much either way takes the side
// of the first click that tells: the chain is not turned over onto the side a near miss
// took, nor left unguarded. A click whose nearest point of its member is a free end of the
// chain tells nothing: beyond the end, the side of its direction is a guess. False where
// none tells (every click on a member or beyond a free end; *guessed says whether one lay
// beyond a free end) or the members branch: then the clicks' sides hold as the joins made
// them.
bool OpenSide(const std::vector<geom::Piece>& chain, int64_t tol, double radius, geom::GuardSide& side,
              bool* guessed = nullptr) {
  auto test = std::make_shared<const toolpath::OpenChainSide>(chain, tol, radius);
  if (guessed) *guessed = false;
  if (!test->Valid()) return false;
  std::vector<geom::Piece> members = chain;
  std::sort(members.begin(), members.end(), PieceBefore);
  int left = 0, right = 0, first = -1;
  // Per member (as members orders them): the clicks beside it that tell left less right.
  std::vector<int> own(members.size(), 0);
  // Where every click lies within a unit of a member (inside a slit narrower than that),
  // those off every member tell all the same: each offset was made on its click's side,
  // and one that lies beyond another member from its own (across the slit's other wall,
  // nearer that wall than the tool radius by less than the guard's tolerance) is then
  // told from the rest instead of cut on the part's side of that wall.
  for (const double off : {1.0, 0.0}) {
    for (const CommandClick& c : commandclicks) {
      const auto at = std::lower_bound(members.begin(), members.end(), c.member, PieceBefore);
      if (at == members.end() || !SamePiece(*at, c.member)) continue;
      const bool tells = std::all_of(chain.begin(), chain.end(),
                                     [&](const geom::Piece& m) { return geom::PointDistance(m, c.x, c.y) > off; });
      if (!tells) continue;
      if (test->BeyondFreeEnd(c.member, c.x, c.y)) {
        if (guessed) *guessed = true;
        continue;
      }
      const bool isleft = (*test)(c.x, c.y);
      ++(isleft ? left : right);
      own[size_t(at - members.begin())] += isleft ? 1 : -1;
      if (first < 0) first = isleft ? 1 : 0;
    }
    if (left != 0 || right != 0) break;
  }
  if (left == 0 && right == 0) return false;
  if (left != right) {
    side.inside = left > right;
    side.insidetest = [test](double x, double y) { return (*test)(x, y); };
    return true;
  }
  // The side each member's offsets keep, told at a point by the member nearest to it.
  auto keep = std::make_shared<std::vector<bool>>(members.size());
  for (size_t k = 0; k < members.size(); ++k) (*keep)[k] = own[k] != 0 ? own[k] > 0 : first == 1;
  auto ordered = std::make_shared<const std::vector<geom::Piece>>(std::move(members));
  side.inside = true;
  side.insidetest = [test, keep, ordered](double x, double y) {
    size_t best = 0;
    double nearest = 1e300;
    for (size_t k = 0; k < ordered->size(); ++k) {
      const double d = geom::PointDistance((*ordered)[k], x, y);
      if (d < nearest) nearest = d, best = k;
    }
    return (*test)(x, y) == (*keep)[best];
  };
  return true;
}

// What a click by segment starts from: whether it put the open chain back as made, how
// long that was, and the chains begun before it.
struct ClickStart {
  bool putback = false;
  int32_t made = 0;
  uint32_t chains = 0;
  toolpath::LeftOut ended;  // left out of an open chain this click ends, not told yet
};

// The open chain ends: what was left out of it and not told is told now.
void EndOpenChain(ClickStart& start) {
  start.ended = Untold(chainleftout, chaintold);
  chaintold = chainleftout;
}

ClickStart BeginClick(TForm_Zentova& f, int32_t source) {
  OffsetChainState& ch = f.offsetchain;
  // A command armed anew has taken nothing away yet.
  if (SameRecord(ch.prevsourcerecord, blankrecord)) takensources.clear(), commandclicks.clear();
  ClickStart start;
  start.chains = chainsbegun;
  if (!ch.toolstep || source < 0 || source >= f.objnum) return start;
  // A member among what the guard left of the chain (a source kept out beside its pieces)
  // begins a chain of its own: the open one is no longer as its joins made it.
  if (source >= ch.firstoffsetindex) {
    ch.toolstep = false;
    EndOpenChain(start);
    return start;
  }
  // The member clicked last, clicked again (kept as the boundary, duplicate on), begins a
  // chain of its own, as does a member that does not join the open chain, which stays as
  // it was guarded.
  if (KeyOf(objects[source]) == KeyOf(ch.prevsourcerecord)) ch.toolstep = false;
  if (!ch.toolstep || PairingWithChain(f, objects[source]) == toolpath::kNoPairing) {
    EndOpenChain(start);
    return start;
  }
  if (!PutBackChainMade(f)) {
    ch.toolstep = false;
    EndOpenChain(start);
    return start;
  }
  start.putback = true;
  start.made = static_cast<int32_t>(chainmade.size());
  return start;
}

// The last step of every click by segment, which nothing after it moves: the chain the
// click made or joined onto keeps only what keeps the tool radius from every drawn line
// and arc beside it and lies on the side the clicks tell of the drawing's contour or open
// chain its sources belong to (of its own contour, where it closes and the drawing's
// tells nothing), open or closed.
// Where pieces are left out of a milled chain whose sources went, the sources come back
// as the boundary. Gives what this click left out that was not told before.
toolpath::LeftOut GuardClick(TForm_Zentova& f, const ClickStart& start) {
  OffsetChainState& ch = f.offsetchain;
  const bool begun = chainsbegun != start.chains;
  int32_t first = ch.firstoffsetindex;
  // A chain put back that the click did not join after all lies just below the new one:
  // both are guarded, and neither is joined onto again.
  const bool both = start.putback && begun;
  if (both) first -= start.made;
  if (!start.putback && !begun) return start.ended;
  if (first < 0 || first > f.objnum) return start.ended;
  const bool open = ch.toolstep && !both;
  const int64_t tol = toolpath::EndTolerance(f);
  const bool closed = !ch.toolstep && !both && toolpath::Closes(chainsources, tol);
  if (open) chainmade.assign(objects + first, objects + f.objnum);
  else chainmade.clear();
  const std::vector<geom::Piece> drawn = DrawnBeside(f, first);
  const geom::ClearanceSources sources(drawn, ToolRadiusUnits(f));
  // The chain's offsets lie on one side of the closed contour its sources belong to,
  // whether the chain closes or not: the contour of the drawing, else the chain's own.
  bool contourcloses = false;
  std::vector<geom::Piece> contour = both ? std::vector<geom::Piece>{} : ContourOfChain(drawn, tol, contourcloses);
  geom::GuardSide side;
  bool sided = false;
  if (contourcloses) {
    sided = true;
    side = ChainSide(f, first, contour);
  } else {
    // A chain that closes on itself beside an open chain of the drawing (a member clicked
    // again across a collapsed arc) takes the drawing's side too; its own contour tells
    // the side only where the drawing's does not.
    bool guessed = false;
    if (!contour.empty()) sided = OpenSide(contour, tol, ToolRadiusUnits(f), side, &guessed);
    if (!sided && closed) {
      sided = true;
      side = ChainSide(f, first, chainsources);
    }
    // No click beside the open chain tells its side, and one lies beyond a free end: the
    // offsets would lie on a guessed side, perhaps the part's. They go, and the user is
    // told why; the chain ends there, for the user to click again where the side shows.
    if (!sided && guessed) {
      std::vector<uint8_t> remove(MaxObjects, 0);
      for (int32_t i = first; i < f.objnum; ++i) remove[size_t(i)] = 1;
      toolpath::LeftOut gone;
      for (int32_t i = first; i < f.objnum; ++i) gone.unsided += objects[i].type == otLine || objects[i].type == otArc;
      toolpath::RemoveObjects(f, remove.data());
      chainmade.clear();
      ch.toolstep = false;
      if (gone.Total() > 0) KeepChainSourcesOut(f);
      gone += start.ended;
      chaintold = {};
      chainleftout = {};
      chainguarded.clear();
      return gone;
    }
  }
  // What the guard leaves out of an open chain's offsets at its free ends.
  toolpath::LeftOut atends;
  if (open && f.objnum > first) {
    std::vector<ObjectRecord> scratch;
    for (const int32_t i : {first, f.objnum - 1}) {
      if (objects[i].type == otLine || objects[i].type == otArc) {
        int32_t otherside = 0;
        const int32_t dropped = geom::GuardElementInto(objects[i], sources, sided ? &side : nullptr, scratch, &otherside);
        atends.nearer += dropped - otherside;
        atends.otherside += otherside;
      }
      if (f.objnum - 1 == first) break;
    }
  }
  toolpath::LeftOut left;
  bool full = false;
  toolpath::GuardOffsets(f, first, sources, sided ? &side : nullptr, full, &left);
  if (full) {
    // No room for the pieces: the chain's offsets go whole, and none is cut unguarded.
    std::vector<uint8_t> remove(MaxObjects, 0);
    for (int32_t i = first; i < f.objnum; ++i) {
      remove[size_t(i)] = 1;
      left.nearer += objects[i].type == otLine || objects[i].type == otArc;
    }
    toolpath::RemoveObjects(f, remove.data());
    chainmade.clear();
    ch.toolstep = false;
  }
  for (int32_t i = first; i < f.objnum; ++i) madeoffsets.insert(KeyOf(objects[i]));
  if (left.Total() > 0) KeepChainSourcesOut(f);
  if (both) ch.toolstep = false;
  // What the chain's earlier clicks told is not told again; an open chain's free ends wait.
  const bool same = start.putback && !begun;
  toolpath::LeftOut tellable = ch.toolstep ? Untold(left, atends) : left;
  toolpath::LeftOut told = Untold(tellable, same ? chaintold : toolpath::LeftOut{});
  chaintold = ch.toolstep ? (same ? chaintold : toolpath::LeftOut{}) : toolpath::LeftOut{};
  chaintold += told;
  chainleftout = ch.toolstep ? left : toolpath::LeftOut{};
  told += start.ended;
  if (ch.toolstep) chainguarded.assign(objects + first, objects + f.objnum);
  else chainguarded.clear();
  return told;
}

}  // namespace

namespace toolpath {

OffsetMade OffsetSegment(TForm_Zentova& f, double px, double py, int32_t source, uint8_t keepsource,
                         uint8_t breakonsidechange, bool chordwhenalone) {
  TRACE("toolpath::OffsetSegment");
  OffsetChainState& ch = f.offsetchain;
  if (source < 0 || source >= f.objnum || f.objnum > MaxObjects) return OffsetMade::kNothing;
  const ObjectRecord src = objects[source];
  bysegment = keepsource == 0 && !f.winchk;
  clickx = px, clicky = py;
  switch (src.type) {
    case otParabola:
      Refuse(f, 515, ch.parabolaoffsetwarned);
      EndStep(f, keepsource);
      return OffsetMade::kNothing;
    case otRotatedParabola:
      Refuse(f, 516, ch.rotparabolaoffsetwarned);
      EndStep(f, keepsource);
      return OffsetMade::kNothing;
    case otPoint:
      Refuse(f, 517, ch.pointoffsetwarned);
      EndStep(f, keepsource);
      return OffsetMade::kNothing;
    case otLine:
    case otArc:
      break;
    default:
      EndStep(f, keepsource);
      return OffsetMade::kNothing;
  }
  // The new segment and, for a closing, a scratch slot.
  if (f.objnum + 2 > MaxObjects) {
    toolpath::RoomFor(2);
    return OffsetMade::kNothing;
  }
  // A member whose ends lie so near each other that the chain closed across it, clicked
  // after that, needs no offset of its own: the join of its neighbours' offsets is the
  // corner it rounds.
  if (!ch.toolstep && bysegment && !geom::WholeCircle(src) &&
      geom::EndsMeet(int64_t(src.x2) - src.x1, int64_t(src.y2) - src.y1, toolpath::EndTolerance(f)) &&
      MetAcross(f, src)) {
    DoneWithSource(f, source, src);
    EndStep(f, keepsource);
    return OffsetMade::kLeftOut;
  }
  SegmentOffset made;
  // By segment, a member joined to the open chain takes the chain's side.
  const int held = bysegment ? HeldSide(f, src, PairingWithChain(f, src)) : -1;
  const Made m = MakeOffset(f, src, px, py, held, bysegment, made);
  if (m == Made::kNothing) return OffsetMade::kNothing;
  ch.offsetside = made.side;
  if (m == Made::kCollapsed) {
    if (breakonsidechange && ch.offsetside != ch.prevoffsetside) ch.toolstep = false;
    if (ch.toolstep) AddChainSource(src);
    if (LeaveOut(f, src)) {
      if (keepsource == 0) DoneWithSource(f, source, src);
      EndStep(f, keepsource);
      return OffsetMade::kLeftOut;
    }
    // Clicked after the chain has closed across it, it is done with as its neighbours
    // were.
    if (!ch.toolstep && bysegment && MetAcross(f, src)) {
      DoneWithSource(f, source, src);
      EndStep(f, keepsource);
      return OffsetMade::kLeftOut;
    }
    // An arc that stands alone gets its moved chord, which keeps the tool clear of it.
    if (!chordwhenalone || made.rec.type != otLine) return OffsetMade::kCollapsedAlone;
  }
  objects[f.objnum] = made.rec;
  const bool newisarc = made.rec.type == otArc;

  // Join and chain.
  if (breakonsidechange && ch.offsetside != ch.prevoffsetside) ch.toolstep = false;
  int pairing = toolpath::kNoPairing;
  if (ch.toolstep) {
    const int prevfree = ch.prevsourcejoinedend < 0 ? -1 : 1 - ch.prevsourcejoinedend;
    pairing = JoinNewSegment(f, source, newisarc, made.radius, prevfree, -1);
  }
  int currentjoined = -1;
  heldright = made.right;
  if (!ch.toolstep) {
    ++chainsbegun;
    ch.loopjoinalternate = 0;
    if (src.type == otArc) ch.firstoffsetradius = made.radius;
    ch.firstsourcerecord = src;
    ch.firstoffsetindex = f.objnum;
    ch.firstoffsetrecord = objects[f.objnum];
    ch.chainjoincount = 0;
    ch.firstsourcejoinedend = -1;
    chainsources.clear();
    chainrecords.clear();
  } else {
    ch.chainjoincount += 1;
    currentjoined = toolpath::CurrentEndOf(pairing);
    if (ch.chainjoincount == 1) ch.firstsourcejoinedend = static_cast<int8_t>(toolpath::PrevEndOf(pairing));
  }
  ch.prevsourcejoinedend = static_cast<int8_t>(currentjoined);
  AddChainSource(src);
  ch.prevsourcerecord = src;
  ch.prevoffsetrecord = objects[f.objnum];
  ch.prevoffsetindex = f.objnum;
  toolpath::SetPenColour(f, clRed, false);
  toolpath::DrawRecord(objects[f.objnum]);
  f.objnum += 1;
  ch.toolstep = true;

  // Closing: the chain has come back to its first source's free end.
  CloseIfBack(f, src, currentjoined, made.radius);
  if (keepsource == 0) DoneWithSource(f, source, src);
  EndStep(f, keepsource);
  return OffsetMade::kSegment;
}


LeftOut offsetautosegmentfunc(TForm_Zentova& f, double px, double py, int32_t source, uint8_t keepsource,
                              uint8_t breakonsidechange) {
  TRACE("toolpath::offsetautosegmentfunc");
  // The user's click by segment: its chain is guarded last, open or closed.
  const bool user = keepsource == 0 && !f.winchk;
  const ClickStart start = user ? BeginClick(f, source) : ClickStart{};
  // A collapsed arc that meets no other object is offset on its own; one at a corner
  // waits for a neighbour's offset to reach across it.
  const bool alone = source >= 0 && source < f.objnum && objects[source].type == otArc &&
                     objects[source].r < ToolRadiusUnits(f) + 0.5 && Isolated(f, source);
  const OffsetMade made = toolpath::OffsetSegment(f, px, py, source, keepsource, breakonsidechange, alone);
  // Clicked by segment, such an arc with no neighbour's offset beside it yet makes
  // nothing and stays as drawn: the user must come back to it.
  if (made == OffsetMade::kCollapsedAlone && keepsource == 0 && !f.winchk) {
    // Cut on its line it would cut into the part: until its offset is made it is a
    // boundary only.
    toolpath::KeepBoundary(f, source);
    Beep();
    ShowMessage(String(CollapsedArcFirst) + (millingmode ? CollapsedArcKeptOut : CollapsedArcRouted));
    f.refreshrequest = true;
  }
  return user ? GuardClick(f, start) : LeftOut{};
}
}  // namespace toolpath

// The main window's members of this file, each the function of the same name above.
void TForm_Zentova::offsetautosegmentfunc(double px, double py, int32_t source, uint8_t keepsource,
                                          uint8_t breakonsidechange) { toolpath::offsetautosegmentfunc(*this, px, py, source, keepsource, breakonsidechange); }
