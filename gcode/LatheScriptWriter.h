// The lathe rout script writer: one record per rout element in cutting order, no depth
// passes. Each element is approached with a move (carrying a tap value), a connector
// or nothing, then cut, passed rapidly or left out by its depth.
#pragma once

#include <cstdint>

#include "gcode/OutText.h"
#include "model/ObjectRecord.h"

// hold: the largest gap bridged by a connector, machine units (negative: never).
void WriteLatheScript(const ObjectRecord* elements, int32_t count, const int32_t* continuity, double hold,
                      OutText& out);
