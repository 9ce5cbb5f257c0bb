#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "platform/Dispatch.h"

namespace {

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Watches every event of the application while its timer rests and wakes the timer at
// the first one. It filters nothing.
class Waker : public QObject {
 public:
  explicit Waker(std::function<void()> wake) : wake_(std::move(wake)) {}
  bool eventFilter(QObject*, QEvent*) override {
    wake_();
    return false;
  }

 private:
  std::function<void()> wake_;
};

}  // namespace

TTimer::TTimer() : timer_(new QTimer), waker_(new Waker([this] { Wake(); })) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    beat_ = NowMs();
    // The first tick after a rest comes after part of an interval; the beat goes on whole.
    if (timer_->interval() != interval_) timer_->start(interval_);
    Tick();
  });
  Apply();
}

TTimer::~TTimer() {
  delete waker_;
  delete timer_;
}

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Apply();
}

void TTimer::SetEnabled(bool e) {
  enabled_ = e;
  Apply();
}

void TTimer::Apply() {
  if (resting_) {
    resting_ = false;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(waker_);
  }
  beat_ = NowMs();
  timer_->setInterval(interval_);
  if (enabled_ && interval_ > 0)
    timer_->start();
  else
    timer_->stop();
}

void TTimer::Rest() {
  QCoreApplication* app = QCoreApplication::instance();
  if (resting_ || !timer_->isActive() || !app) return;
  timer_->stop();
  resting_ = true;
  app->installEventFilter(waker_);
}

void TTimer::Wake() {
  if (!resting_) return;
  resting_ = false;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(waker_);
  // The next beat after now: the ticks come when they would have come had it not rested.
  const int64_t since = NowMs() - beat_;
  const int64_t late = since % interval_;
  beat_ += since - late;
  timer_->start(static_cast<int>(interval_ - late));
}

int TTimer::NextTickIn() const { return timer_->isActive() ? timer_->remainingTime() : -1; }

void TTimer::Tick() {
  if (OnTimer) Guard([&] { OnTimer(this); });
}
