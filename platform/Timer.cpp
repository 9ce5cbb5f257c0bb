#include "platform/Timer.h"

#include <QTimer>

#include "platform/Dispatch.h"

TTimer::TTimer() : timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
  Apply();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Apply();
}

void TTimer::SetEnabled(bool e) {
  enabled_ = e;
  Apply();
}

void TTimer::Apply() {
  timer_->setInterval(interval_);
  if (enabled_ && interval_ > 0)
    timer_->start();
  else
    timer_->stop();
}

void TTimer::Tick() {
  if (OnTimer) Guard([&] { OnTimer(this); });
}
