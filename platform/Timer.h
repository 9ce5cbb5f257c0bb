// The timer: runs its handler every Interval milliseconds while Enabled, also while a
// message box or dialog runs its own loop.
#pragma once

#include "platform/Types.h"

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

 private:
  void Apply();
  QTimer* timer_;
  int interval_ = 1000;
  bool enabled_ = true;
};
