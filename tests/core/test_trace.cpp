// The call trace records names and depths while it is on and costs nothing when off.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Trace.h"
#include "support/ProgramFixture.h"

namespace {

// Outer calls this second trace point, so its entry must lie one level deeper than Outer's.
void Inner() { TRACE("Test::Inner"); }

void Outer(bool early) {
  TRACE("Test::Outer");
  if (early) return;
  Inner();
}

class Trace : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tracedisabled = false;
    tracepos = 0;
    // Depth -1 stands for being inside no traced function, so the first entry is recorded at depth
    // 0.
    tracedepth = -1;
  }
};

TEST_F(Trace, RecordsNamesAndDepthsAndLeavesOnEveryWayOut) {
  Outer(false);
  // The early return must step the depth back too; the test ends by expecting -1 again.
  Outer(true);
  ASSERT_EQ(tracepos, 3);
  EXPECT_STREQ(tracenames[0], "Test::Outer");
  EXPECT_STREQ(tracenames[1], "Test::Inner");
  EXPECT_EQ(tracedepths[0], 0);
  EXPECT_EQ(tracedepths[1], 1);
  EXPECT_EQ(tracedepths[2], 0);
  EXPECT_EQ(tracedepth, -1);
}

TEST_F(Trace, OffRecordsNothingAndPastTheTableOnlyCounts) {
  tracedisabled = true;
  Outer(false);
  EXPECT_EQ(tracepos, 0);
  tracedisabled = false;
  // One slot is left: Outer takes it, Inner merely moves the count on to TraceTableSize + 1.
  tracepos = TraceTableSize - 1;
  Outer(false);
  EXPECT_EQ(tracepos, TraceTableSize + 1);
  EXPECT_STREQ(tracenames[TraceTableSize - 1], "Test::Outer");
  EXPECT_EQ(tracedepth, -1);
}

TEST_F(Trace, SwitchedOffWhileInsideStillLeavesItsDepth) {
  {
    TRACE("Test::Scope");
    tracedisabled = true;
  }
  EXPECT_EQ(tracedepth, -1);
}

}  // namespace
