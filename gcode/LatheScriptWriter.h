// The lathe rout script writer: one record per rout element in cutting order, no depth
// passes. Each element is approached with a move (carrying a tap value), a connector
// or nothing, then cut, passed rapidly or left out by its depth. A rapid that would run
// through the part, or that moves along both axes at once as a positioning move between
// two operations does, goes out to the clearance diameter first, then along Z, then in.
#pragma once

#include <cstdint>
#include <vector>

#include "gcode/OutText.h"
#include "model/ObjectRecord.h"

struct ZentovaMainState;

// The part the rapids go round: the drawing's lines and arcs that are not toolpath (the
// profile, keep-out and construction objects), and the radius (drawing y) a positioning
// move retracts to. With no outline the rapids go straight.
struct LathePart {
  std::vector<ObjectRecord> outline;
  int32_t clearance = 0;
};
// The part of the drawing in the stores: the clearance diameter lies the clearance to the
// material (cm) beyond the outline's largest radius.
LathePart LathePartOfDrawing(const ZentovaMainState& f, double clearancecm);

// hold: the largest gap bridged by a connector, machine units (negative: never).
void WriteLatheScript(const ObjectRecord* elements, int32_t count, const int32_t* continuity, double hold,
                      const LathePart& part, OutText& out);
