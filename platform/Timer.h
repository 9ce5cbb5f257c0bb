// The timer: runs its handler every Interval milliseconds while Enabled, also while a
// message box or dialog runs its own loop. It can rest between events: a resting timer
// stops until the application's next event of any kind, and then ticks again on its
// old beat.
#pragma once

#include <cstdint>

#include "platform/Types.h"

class QObject;
class QTimer;

class TTimer : public TObject {
 public:
  TTimer();
  ~TTimer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  TNotifyEvent OnTimer;
  // Runs one tick now (tests drive the timer this way).
  void Tick();
  // Stops the beat until the application's next event of any kind. That event starts it
  // again, its next tick a whole number of intervals after the last one, as if it had
  // never stopped. Interval and Enabled read as set all the while; setting either ends
  // the rest.
  void Rest();
  bool Resting() const { return resting_; }
  // Milliseconds until the next tick, -1 while stopped or resting.
  int NextTickIn() const;

 private:
  void Apply();
  void Wake();
  QTimer* timer_;
  QObject* waker_;
  int interval_ = 1000;
  bool enabled_ = true;
  bool resting_ = false;
  // When the beat last struck (a tick, or the start), in ms of a steady clock.
  int64_t beat_ = 0;
};
