// Where the tool fits and what it would mill over: the closed contour through an object,
// whether a point lies inside it, whether the tool fits anywhere inside it, and which
// drawn objects a run of rout elements comes nearer to than the tool radius.
#pragma once

#include <cstdint>
#include <vector>

struct ZentovaMainState;

namespace toolpath {

// A member of a closed contour and the way round it runs: from its first end, or
// reversed from its second.
struct LoopMember {
  int32_t object;
  bool reversed;
};

// The closed contour of lines and arcs through objects[start], its members in order
// round it, each end met by the next member's end exactly or else within the end
// tolerance. Empty when the chain does not close on itself, forks, or holds other kinds.
std::vector<LoopMember> ClosedLoopThrough(const ZentovaMainState& s, int32_t start);

// True when (x, y) lies inside the closed contour.
bool InsideLoop(const std::vector<LoopMember>& loop, double x, double y);

// True when a tool of the radius (machine units) fits somewhere inside the closed
// contour: some point inside keeps the radius, less the guard's tolerance and a unit,
// from every member.
bool ToolFitsInside(const std::vector<LoopMember>& loop, double radius);

// How many of the drawn lines, arcs and parabolas objects[0, count) not marked in skip
// the rout elements routs[firstelement, tracecnt) come nearer to than their tool radius
// less the guard's tolerance: what cutting them would mill over. Points, where holes
// are drilled, do not count.
int32_t MilledOver(const ZentovaMainState& s, int32_t count, const std::vector<uint8_t>& skip, int32_t firstelement);

// The members of a contour the tool does not fit beside, kept out of routing (milling
// only), so that no routing cuts them along their own line, wider than drawn. True
// when they were.
bool KeepOutUnfit(ZentovaMainState& s, const std::vector<int32_t>& members);

}  // namespace toolpath
