// How many of the processors this process may run on other processes leave free, from
// what the platform reads of the processors' use between two askings.
#include "render/FreeProcessors.h"

#include <algorithm>
#include <cmath>

#include "platform/Processors.h"

namespace {

// The fewest ticks each processor must have gone through since the last reading for a
// new one to say more than the clock's steps do.
constexpr double FewestTicks = 5;

// The last reading: of how many processors, what they had done, and the answer it gave.
struct Reading {
  int processors = 0;
  ProcessorUse use;
  int answer = 1;
};

}  // namespace

int FreeProcessors() {
  if (UsableProcessors() == 1) return 1;
  // Asked from the thread that draws only.
  static Reading last;
  ProcessorUse now;
  int processors = 0;
  if (!ReadProcessorUse(now, processors)) return UsableProcessors();
  if (processors == 1) return 1;
  if (last.processors != processors || now.all < last.use.all) {
    last = Reading{processors, now, processors};
    return processors;
  }
  if (static_cast<double>(now.all - last.use.all) / processors < FewestTicks)
    return std::clamp(last.answer, 1, processors);
  const double free = FreeBetween(last.use, now, processors);
  last = Reading{processors, now, std::clamp(static_cast<int>(std::floor(free + 0.5)), 1, processors)};
  return last.answer;
}
