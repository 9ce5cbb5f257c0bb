// A window keeps its timers and dialogs and takes them along when it goes, also when its
// constructor fails half way: no tick ever reaches the freed window, and the window's
// global does not point at it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <type_traits>

#include "platform/Vcl.h"

namespace {

// The owners of what they delete are never copied: a copy would delete it a second time.
static_assert(!std::is_copy_constructible_v<TObject> && !std::is_copy_assignable_v<TObject>);
static_assert(!std::is_copy_constructible_v<TCanvas> && !std::is_copy_assignable_v<TCanvas>);
static_assert(!std::is_copy_constructible_v<TBitmap> && !std::is_copy_assignable_v<TBitmap>);

int ticksOfBrokenWindow = 0;

class TForm_Broken : public TForm {
 public:
  TForm_Broken() {
    Timer = Own(new TTimer);
    Timer->SetInterval(1);
    Timer->OnTimer = [this](TObject*) {
      ++ticksOfBrokenWindow;
      Tag += 1;  // touches the window: a freed one would show under the sanitizer
    };
    Dialog = Own(new TOpenDialog);
    throw EFOpenError("Cannot open file \"missing.bmp\". No such file or directory");
  }
  TTimer* Timer = nullptr;
  TOpenDialog* Dialog = nullptr;
};

TForm_Broken* Form_Broken = nullptr;

void RunEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(WindowOwnership, FailedConstructorLeavesNoTickAndNoDanglingGlobal) {
  TApplication app;
  Form_Broken = reinterpret_cast<TForm_Broken*>(0x1);  // whatever it held before
  EXPECT_THROW(app.CreateForm(Form_Broken), EFOpenError);
  EXPECT_EQ(Form_Broken, nullptr);
  EXPECT_EQ(app.MainForm, nullptr);
  RunEventsFor(60);
  EXPECT_EQ(ticksOfBrokenWindow, 0);
}

TEST(WindowOwnership, OwnedComponentsGoWithTheWindow) {
  int ticks = 0;
  {
    TForm form;
    TTimer* t = form.Own(new TTimer);
    t->SetInterval(1);
    t->OnTimer = [&](TObject*) { ++ticks; };
    RunEventsFor(30);
    EXPECT_GT(ticks, 0);
  }
  const int before = ticks;
  RunEventsFor(30);
  EXPECT_EQ(ticks, before);
}
