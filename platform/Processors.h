// The processors this process may run on and what the system says they did: their count
// (the process's affinity) and, from the system's processor statistics, their busy and
// idle time beside this process's own.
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

// What the processors this process may run on (processors of them) did up to now, and
// this process's own time; false where the system's statistics or the process's affinity
// cannot be read.
bool ReadProcessorUse(ProcessorUse& use, int& processors);
