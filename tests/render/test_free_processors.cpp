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
