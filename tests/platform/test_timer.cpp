// The timer's rest: it stops until the application's next event and then ticks on the
// beat it kept before, with its interval and enabled state reading as set throughout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <thread>

#include "platform/Timer.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Runs the application's events until the condition holds or the time is up.
bool RunEventsUntil(const std::function<bool()>& done, int ms) {
  const Clock::time_point start = Clock::now();
  while (!done() && MsSince(start) < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// Any event at all, sent to an object of no interest to the timer.
void SendAnEvent() {
  QObject bystander;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&bystander, &event);
}

// How far apart two times are on a beat of the given interval, in either direction.
int64_t OffBeat(int64_t ms, int interval) {
  const int64_t off = ((ms % interval) + interval) % interval;
  return std::min(off, interval - off);
}

TEST(TimerRest, AnEventAfterARestBringsTheNextTickOnTheOldBeat) {
  constexpr int Interval = 400;
  // Qt lets a timer of this length come up to 5 % early or late; the rest is our own lag.
  constexpr int64_t Slack = Interval / 20 + 15;
  // How long the timer rests, in intervals since the tick that made it rest.
  for (double rest : {0.4, 1.5, 3.3}) {
    SCOPED_TRACE(testing::Message() << "resting " << rest << " intervals");
    TTimer timer;
    timer.SetInterval(Interval);
    int ticks = 0;
    Clock::time_point first, second;
    int nextafterwake = -1;
    timer.OnTimer = [&](TObject*) {
      if (++ticks == 1) {
        first = Clock::now();
        timer.Rest();
      } else if (ticks == 2) {
        second = Clock::now();
        nextafterwake = timer.NextTickIn();
      }
    };
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(RunEventsUntil([&] { return ticks == 1; }, 5 * Interval));
    EXPECT_TRUE(timer.Resting());
    EXPECT_EQ(timer.NextTickIn(), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(rest * Interval)));
    // A rest past its beat brings no tick of its own: the beat is stopped.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), Interval);

    SendAnEvent();
    EXPECT_FALSE(timer.Resting());
    const int next = timer.NextTickIn();
    const int64_t since = MsSince(first);
    EXPECT_GT(next, 0);
    EXPECT_LE(next, Interval + Slack);
    EXPECT_LE(OffBeat(since + next, Interval), Slack) << "the next tick comes " << since + next
                                                       << " ms after the one that rested";
    ASSERT_TRUE(RunEventsUntil([&] { return ticks == 2; }, 3 * Interval));
    const int64_t gap = std::chrono::duration_cast<std::chrono::milliseconds>(second - first).count();
    EXPECT_GE(gap + Slack, static_cast<int64_t>(rest * Interval)) << "no tick before the event";
    EXPECT_LE(OffBeat(gap, Interval), 2 * Slack) << "the tick after the rest came " << gap << " ms after";
    // From there the beat goes on whole intervals apart.
    EXPECT_GE(nextafterwake, Interval - Slack);
    EXPECT_LE(nextafterwake, Interval + Slack);
  }
}

TEST(TimerRest, TheIntervalAndEnabledReadAsSetAndSettingEitherEndsTheRest) {
  TTimer timer;
  timer.SetInterval(300);
  timer.Rest();
  EXPECT_TRUE(timer.Resting());
  EXPECT_EQ(timer.Interval(), 300);
  EXPECT_TRUE(timer.Enabled());
  // A new interval starts the beat anew.
  timer.SetInterval(500);
  EXPECT_FALSE(timer.Resting());
  EXPECT_EQ(timer.Interval(), 500);
  EXPECT_GT(timer.NextTickIn(), 400);
  // A timer switched off while resting stays off at the next event.
  timer.Rest();
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Resting());
  SendAnEvent();
  EXPECT_EQ(timer.NextTickIn(), -1);
  EXPECT_EQ(timer.Interval(), 500);
  // A timer that is off has no beat to rest from.
  timer.Rest();
  EXPECT_FALSE(timer.Resting());
  timer.SetEnabled(true);
  EXPECT_GT(timer.NextTickIn(), 400);
}

TEST(TimerRest, ATimerGoneWhileRestingLeavesNothingBehindToWake) {
  int ticks = 0;
  {
    TTimer timer;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.Rest();
    ASSERT_TRUE(timer.Resting());
  }
  SendAnEvent();
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 0);
}

}  // namespace
