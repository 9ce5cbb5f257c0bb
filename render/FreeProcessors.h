// How many of the processors this process may run on other processes leave free: a draw
// shared with a thread that finds its processor taken runs after the caller's part, not
// beside it, and costs more than drawing alone for nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// What the processors this process may run on did up to a moment, in the system's clock
// ticks summed over them: busy with any work, and in all (busy or idle); and this
// process's own processor time up to then, in ticks.
struct ProcessorUse {
  uint64_t busy = 0, all = 0;
  double own = 0;
};

// Each processor's ticks from the system's processor statistics (the text of
// /proc/stat): for processor n, [n] = {busy, all}; a processor the text does not name
// has {0, 0}.
std::vector<std::array<uint64_t, 2>> ProcessorTicks(std::string_view stat);

// The processors that other processes left free between two readings of the same
// processors (how many there are), from 0 to processors.
double FreeBetween(const ProcessorUse& before, const ProcessorUse& after, int processors);

// The processors this process may run on (its affinity), at least one.
int UsableProcessors();

// The processors of the processors this process may run on that other processes have
// left free since it last asked, counted whole (one left half free or more counts);
// at least 1. Asked again within a few ticks, it gives the last answer; asked first,
// or where the system's statistics cannot be read, every processor counts free.
int FreeProcessors();
