// A draw shares its work only with processors that other processes leave free.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "render/FreeProcessors.h"
#include "render/ParallelDraw.h"

namespace {

TEST(FreeProcessors, EachProcessorsTicksAreReadFromTheStatistics) {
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

TEST(FreeProcessors, WhatOtherProcessesLeaveFreeBetweenTwoReadings) {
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

// Another process keeping one of the two processors this thread may run on busy leaves
// one free, and a draw of many objects is then not shared.
TEST(FreeProcessors, ADrawIsNotSharedWithAProcessorAnotherProcessKeepsBusy) {
  cpu_set_t mine;
  CPU_ZERO(&mine);
  ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
  std::vector<int> usable;
  for (int n = 0; n < CPU_SETSIZE && usable.size() < 2; ++n)
    if (CPU_ISSET(n, &mine)) usable.push_back(n);
  if (usable.size() < 2) GTEST_SKIP() << "one processor only";
  cpu_set_t two;
  CPU_ZERO(&two);
  CPU_SET(usable[0], &two);
  CPU_SET(usable[1], &two);
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);

  const pid_t busy = fork();
  ASSERT_GE(busy, 0);
  if (busy == 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(usable[1], &one);
    sched_setaffinity(0, sizeof one, &one);
    volatile unsigned long spin = 0;
    for (;;) spin = spin + 1;
  }
  SetDrawingShares(0, 0);
  FreeProcessors();
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const int free = FreeProcessors();
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const int threads = DrawingThreads(100000);
  kill(busy, SIGKILL);
  waitpid(busy, nullptr, 0);
  sched_setaffinity(0, sizeof mine, &mine);
  EXPECT_EQ(free, 1);
  EXPECT_EQ(threads, 1);
}

}  // namespace
