// The processors' statistics as the system writes them, and what other processes leave
// free between two readings of them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Processors.h"

namespace {

TEST(Processors, EachProcessorsTicksAreReadFromTheStatistics) {
  // Processor 2 is missing (taken offline); the summed line, a short line of an old
  // system, a damaged line and the lines after the processors are not processors' lines.
  const char* stat =
      "cpu  900 10 300 5000 40 5 6 7 0 0\n"
      "cpu0 100 1 50 2000 20 2 3 4 0 0\n"
      "cpu1 200 2 60 1000 10\n"
      "cpu3 5 0 5 90 0 0 0 0 0 0\n"
      "cpu4 1 x 1 1 1\n"
      "cpu5 7 7\n"
      "intr 1234 0 0 5\n"
      "ctxt 99\n";
  const std::vector<std::array<uint64_t, 2>> ticks = ProcessorTicks(stat);
  ASSERT_EQ(ticks.size(), 4u);
  // Busy: user, nice, system, irq, softirq, steal; idle: idle and iowait.
  EXPECT_EQ(ticks[0], (std::array<uint64_t, 2>{160, 2180}));
  EXPECT_EQ(ticks[1], (std::array<uint64_t, 2>{262, 1272}));
  EXPECT_EQ(ticks[2], (std::array<uint64_t, 2>{0, 0}));
  EXPECT_EQ(ticks[3], (std::array<uint64_t, 2>{10, 100}));
  EXPECT_TRUE(ProcessorTicks("").empty());
  EXPECT_TRUE(ProcessorTicks("cpu99999999999999999999999 1 2 3 4 5\n").empty());
}

TEST(Processors, WhatOtherProcessesLeaveFreeBetweenTwoReadings) {
  struct Case {
    const char* what;
    ProcessorUse before, after;
    int processors;
    double free;
  };
  const Case cases[] = {
      {"both idle", {0, 0, 0}, {0, 200, 0}, 2, 2},
      {"this process drawing on one", {0, 0, 0}, {100, 200, 100}, 2, 2},
      {"this process drawing on both", {0, 0, 0}, {200, 200, 200}, 2, 2},
      {"a busy loop on one, this process idle", {0, 0, 0}, {100, 200, 0}, 2, 1},
      {"a busy loop on one beside this process", {0, 0, 0}, {200, 200, 100}, 2, 1},
      {"others on two of four, this process on half of one", {10, 40, 5}, {260, 440, 55}, 4, 2},
      {"this process counted above the sampled ticks", {0, 0, 0}, {90, 200, 100}, 2, 2},
      {"others on more than there are", {0, 0, 0}, {400, 200, 0}, 2, 0},
      {"no time gone by", {5, 100, 1}, {5, 100, 1}, 2, 2},
      {"counters gone back", {50, 100, 1}, {10, 300, 2}, 2, 2},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FreeBetween(c.before, c.after, c.processors), c.free) << c.what;
}

// A reading of the processors this process may use names as many as its affinity, and
// time goes on between two readings.
TEST(Processors, AReadingCoversTheProcessorsThisProcessMayUse) {
  ProcessorUse first, second;
  int processors = 0, again = 0;
  ASSERT_TRUE(ReadProcessorUse(first, processors));
  EXPECT_EQ(processors, UsableProcessors());
  volatile double spin = 0;
  for (int i = 0; i < 20000000; ++i) spin = spin + 1;
  ASSERT_TRUE(ReadProcessorUse(second, again));
  EXPECT_EQ(again, processors);
  EXPECT_GE(second.all, first.all);
  EXPECT_GE(second.busy, first.busy);
  EXPECT_GT(second.own, first.own);
}

}  // namespace
