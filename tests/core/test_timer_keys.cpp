// The timer tick (capacity warnings, depth caption, deferred repaint countdown, hand-over
// poll) and the keyboard commands with ESC's step back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/Handover.h"
#include "core/KeyCommands.h"
#include "core/TraceFiles.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

class TimerTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    Fakes().messages->okBoxesAnswerThemselves = true;
  }
  void Tick() { f->TimerEvent(f->Timer1); }
  // Ticks until the timer rests, at most the given number; the number of ticks it took.
  int TicksUntilRest(int most) {
    for (int n = 1; n <= most; ++n) {
      Tick();
      if (f->Timer1->Resting()) return n;
    }
    return -1;
  }
  std::vector<String> Texts() {
    std::vector<String> t;
    for (const RecordedBox& b : Fakes().messages->boxes) t.push_back(b.text);
    return t;
  }
};

// The highest capacity level the drawing has passed, once, in one box under the program's
// title: a drawing that jumps past several levels at once gets the highest only.
TEST_F(TimerTest, CapacityWarningsShowTheHighestLevelReachedOnce) {
  struct Row {
    const char* story;
    std::vector<int32_t> counts;  // objnum at each tick
    std::vector<int> shown;       // message-table entries of the boxes
  };
  const Row rows[] = {
      {"at 90,000: not past it", {90000}, {}},
      {"past 90 %, back below and past it again", {90001, 80000, 90001}, {413}},
      {"straight past 95 %", {95001}, {414}},
      {"straight past 99 % (an import)", {99001}, {415}},
      {"each level in turn", {90001, 95001, 99001}, {413, 414, 415}},
      {"past 99 %, then lower again", {99001, 90001, 95001, 99500}, {415}},
      {"past 95 %, then 99 %", {95001, 90001, 99001}, {414, 415}},
  };
  ASSERT_NE(Application, nullptr);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.story);
    ResetProgramState();
    Application->SetTitle("Zentova Orvanel CNC Milling");
    Fakes().messages->okBoxesAnswerThemselves = true;
    // A tick that runs behind a box must not show it again.
    Fakes().messages->whileOpen = [this] { Tick(); };
    for (int32_t n : r.counts) {
      f->objnum = n;
      Tick();
    }
    std::vector<String> expected;
    for (int slot : r.shown) expected.push_back(Attribute->MessageTable[slot]);
    EXPECT_EQ(Texts(), expected);
    for (const RecordedBox& b : Fakes().messages->boxes) {
      EXPECT_EQ(b.caption, "Zentova Orvanel CNC Milling");
      EXPECT_EQ(b.flags, MB_OK | MB_ICONWARNING);
    }
  }
  Fakes().messages->whileOpen = nullptr;
}

// The depth caption follows every change of the depth, the unit and its message at the
// next tick, and a caption set elsewhere is put back.
TEST_F(TimerTest, DepthCaptionInTheSelectedUnit) {
  const String label = Attribute->MessageTable[504];
  struct Step {
    const char* change;
    std::function<void()> make;
    String caption;
  };
  auto unit = [](bool metric) {
    Conv->unitmetric = metric;
    Conv->unitimperial = !metric;
  };
  const Step steps[] = {
      {"as opened", [] {}, label + "0.40cm"},
      {"depth", [&] { MaterialSingleCut(*f) = 0.55; }, label + "0.55cm"},
      {"unit", [&] { unit(false); }, label + "0.217\""},
      {"depth in inches", [&] { MaterialSingleCut(*f) = 1.27; }, label + "0.500\""},
      {"message", [] { Attribute->MessageTable[504] = "Profondeur : "; }, "Profondeur : 0.500\""},
      {"unit back", [&] { unit(true); }, "Profondeur : 1.27cm"},
      {"caption set elsewhere", [&] { f->DepthofSingleCutcm->SetCaption("other"); }, "Profondeur : 1.27cm"},
      {"nothing", [] {}, "Profondeur : 1.27cm"},
  };
  for (const Step& s : steps) {
    s.make();
    Tick();
    EXPECT_EQ(f->DepthofSingleCutcm->Caption(), s.caption) << s.change;
  }
}

TEST_F(TimerTest, RepaintCountdownFocusReturnAndFirstPaint) {
  // Without a mouse move the rubber band flag stays set: no first paint, the flag clears.
  Tick();
  EXPECT_FALSE(f->firstpaintpending);
  // Layout changes of the first ticks may ask for a repaint of their own; let them settle.
  for (int i = 0; i < 4 && f->Tag != 0; ++i) Tick();
  ASSERT_EQ(f->Tag, 0);
  // A resize: one tick lowers the countdown, the next repaints and marks it.
  f->OnResizeEvent(f);
  Tick();
  EXPECT_EQ(f->Tag, 1);
  Tick();
  EXPECT_EQ(f->Tag, -1);
  Tick();
  EXPECT_EQ(f->Tag, 0);
  // A focus return with no countdown repaints in its own tick.
  f->refreshrequest = true;
  Tick();
  EXPECT_FALSE(f->refreshrequest);
  EXPECT_EQ(f->Tag, -1);
  // The Shift latch lasts until the next tick; a changed count forgets the shown object.
  f->shiftlatch = true;
  f->infoobj = 4;
  f->objnum = 7;
  Tick();
  EXPECT_FALSE(f->shiftlatch);
  EXPECT_EQ(f->infoobj, -1);
}

// Left alone, the tick draws nothing, so the window is not repainted four times a
// second for nothing; a border drawn over, or a resize, is drawn again as before.
TEST_F(TimerTest, ATickWithNothingChangedDrawsNothing) {
  TCanvas* c = f->Canvas();
  for (int i = 0; i < 4; ++i) Tick();
  ASSERT_EQ(f->Tag, 0);
  int drawn = 0;
  const std::function<void(const QRect&)> window = c->OnChange;
  c->OnChange = [&](const QRect& area) {
    ++drawn;
    if (window) window(area);
  };
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(drawn, 0) << "drawing calls in three ticks with nothing changed";

  const int w = f->ClientWidth() - f->ScrollBar2->Width() - 1;
  const int h = f->ClientHeight() - f->ScrollBar1->Height() - 1;
  const TColor shadow = RgbToColor(ColorToRgb(clBtnShadow));
  for (const TPoint p : {TPoint{w / 2, h}, TPoint{w, h / 2}}) {
    c->Pixels[p.x][p.y] = clWhite;
    drawn = 0;
    Tick();
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(c->GetPixel(p.x, p.y), shadow) << p.x << "," << p.y;
  }
  drawn = 0;
  f->OnResizeEvent(f);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_GT(drawn, 0) << "the repaint after a resize";
  c->OnChange = window;
}

TEST_F(TimerTest, ScrollRedrawsAtLeastThreeTicksApart) {
  f->scrollpending = true;
  Tick();
  EXPECT_FALSE(f->scrollpending);
  f->scrollpending = true;
  Tick();
  Tick();
  EXPECT_TRUE(f->scrollpending);
  Tick();
  EXPECT_FALSE(f->scrollpending);
  // The redraw takes both bars' positions as the new painted offsets.
  f->ScrollBar1->SetMax(500), f->ScrollBar2->SetMax(500);
  f->ScrollBar1->SetPosition(40), f->ScrollBar2->SetPosition(25);
  for (int k = 0; k < 3; ++k) Tick();
  f->scrollpending = true;
  Tick();
  EXPECT_EQ(f->scrollx, 40);
  EXPECT_EQ(f->paintedscrollx, 40);
  EXPECT_EQ(f->scrolly, 25);
  EXPECT_EQ(f->paintedscrolly, 25);
}

// Any event at all, sent to an object of no interest to the program.
void SendAnEvent() {
  QObject bystander;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&bystander, &event);
}

// Left alone, the tick lets the timer rest, but only once every duty it found is done;
// the next event of any kind starts it again.
TEST_F(TimerTest, ATickWithNothingToDoRestsUntilTheNextEvent) {
  using F = TForm_Zentova&;
  using C = const TForm_Zentova&;
  const int w = f->ClientWidth() - f->ScrollBar2->Width() - 1;
  const int h = f->ClientHeight() - f->ScrollBar1->Height() - 1;
  const TColor shadow = RgbToColor(ColorToRgb(clBtnShadow));
  struct Duty {
    const char* story;
    std::function<void(F)> set;
    std::function<bool(C)> done;
  };
  const Duty duties[] = {
      {"nothing to do", [](F) {}, [](C) { return true; }},
      {"a repaint counting down", [](F g) { g.Tag = 3; }, [](C g) { return g.Tag == 0; }},
      {"a resize", [](F g) { g.OnResizeEvent(&g); }, [](C g) { return g.Tag == 0; }},
      {"a focus return", [](F g) { g.refreshrequest = true; }, [](C g) { return !g.refreshrequest; }},
      {"a scroll redraw", [](F g) { g.scrollpending = true; },
       [](C g) { return !g.scrollpending && !scrollredrawlatch; }},
      {"a border drawn over", [&](F g) { g.Canvas()->Pixels[w / 2][h] = clWhite; },
       [&](C g) { return const_cast<F>(g).Canvas()->GetPixel(w / 2, h) == shadow; }},
  };
  // The first ticks lay out and draw what the start left to them.
  f->Timer1->SetEnabled(true);
  ASSERT_GT(TicksUntilRest(8), 0) << "the timer never rests";
  for (const Duty& d : duties) {
    SCOPED_TRACE(d.story);
    SendAnEvent();
    ASSERT_FALSE(f->Timer1->Resting()) << "an event starts the timer again";
    EXPECT_GT(f->Timer1->NextTickIn(), 0);
    EXPECT_LE(f->Timer1->NextTickIn(), 250 + 15);
    d.set(*f);
    const int ticks = TicksUntilRest(8);
    ASSERT_GT(ticks, 0) << "the timer never rests";
    EXPECT_TRUE(d.done(*f)) << "rested after " << ticks << " ticks with its duty undone";
    if (d.story != duties[0].story) {
      EXPECT_GE(ticks, 2) << "rested with the duty pending";
    }
    EXPECT_EQ(f->Timer1->Interval(), 250);
    EXPECT_TRUE(f->Timer1->Enabled());
  }
  f->Timer1->SetEnabled(true);
}

// Two duties need the beat with no event to bring it: the hand-over poll while the window
// waits minimised for the controller, and the call trace going to a chosen file.
TEST_F(TimerTest, NoRestWhileMinimisedForTheControllerOrWhileTheTraceGoesToAFile) {
  const bool traceoff = tracedisabled;
  struct Case {
    const char* story;
    std::function<void()> set;
    bool rests;
  };
  const Case cases[] = {
      {"minimised for the controller",
       [this] {
         handoverwritten = handoverminimised = true;
         f->SetWindowState(wsMinimized);
       },
       false},
      {"minimised by the user",
       [this] {
         handoverwritten = true;
         f->SetWindowState(wsMinimized);
       },
       true},
      {"minimised for the controller, then put back by the user",
       [this] {
         handoverwritten = handoverminimised = true;
         f->SetWindowState(wsNormal);
       },
       true},
      {"the trace going to a chosen file",
       [] {
         tracedisabled = false;
         tracefilechosen = true;
       },
       false},
      {"a trace file chosen, the trace off",
       [] {
         tracedisabled = true;
         tracefilechosen = true;
       },
       true},
      {"the trace kept in memory only",
       [] {
         tracedisabled = false;
         tracefilechosen = false;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    ResetProgramState();
    Fakes().messages->okBoxesAnswerThemselves = true;
    f->Timer1->SetEnabled(true);
    c.set();
    EXPECT_EQ(TicksUntilRest(8) > 0, c.rests);
    f->SetWindowState(wsNormal);
    tracedisabled = traceoff;
    f->Timer1->SetEnabled(true);
  }
}

// Every way to scroll that the scroll bars show moves the view: the arrows by ten
// pixels, a click beside the slider by a hundred, a drag to where it is let go; the
// redraw then takes the bars' positions.
TEST_F(TimerTest, TheScrollBarsArrowsAndPagesScroll) {
  auto* across = qobject_cast<QScrollBar*>(f->ScrollBar1->Widget());
  auto* down = qobject_cast<QScrollBar*>(f->ScrollBar2->Widget());
  ASSERT_TRUE(across && down);
  struct Row {
    const char* way;
    QAbstractSlider::SliderAction action;
    int times;
    int position;  // of both bars afterwards, from 0
  };
  const Row rows[] = {
      {"arrow right/down, once", QAbstractSlider::SliderSingleStepAdd, 1, 10},
      {"arrow right/down, three times", QAbstractSlider::SliderSingleStepAdd, 3, 30},
      {"beside the slider, twice", QAbstractSlider::SliderPageStepAdd, 2, 200},
      {"arrow left/up at the start", QAbstractSlider::SliderSingleStepSub, 2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.way);
    for (QScrollBar* bar : {across, down}) {
      TScrollBar* owner = bar == across ? f->ScrollBar1 : f->ScrollBar2;
      owner->SetMax(500);
      owner->SetPosition(0);
      for (int k = 0; k < r.times; ++k) bar->triggerAction(r.action);
      EXPECT_EQ(owner->Position(), r.position);
      EXPECT_EQ(bar->value(), r.position) << "the bar shows another position than the view takes";
    }
    for (int k = 0; k < 4; ++k) Tick();
    EXPECT_EQ(f->scrollx, r.position);
    EXPECT_EQ(f->scrolly, r.position);
  }
  // A drag: the slider taken to 120 and let go.
  f->ScrollBar1->SetPosition(0);
  across->setSliderDown(true);
  across->setSliderPosition(120);
  across->setSliderDown(false);
  EXPECT_EQ(f->ScrollBar1->Position(), 120);
  for (int k = 0; k < 4; ++k) Tick();
  EXPECT_EQ(f->scrollx, 120);
}

TEST_F(TimerTest, HandoverPollEveryOtherTickToleratesBadValues) {
  SettingsStoreService* store = services().settings.get();
  store->CreateKey(HandoverKey());
  store->WriteString(HandoverKey(), "kelpar3", "12x");
  Tick();
  Tick();
  EXPECT_EQ(HandoverFlags, 0);  // not polled while nothing was written
  handoverwritten = true;
  store->WriteString(HandoverKey(), "kelpar3", "19");
  Tick();
  EXPECT_EQ(HandoverFlags, 19);
  HandoverFlags = 0;  // changed elsewhere: the next poll gives the word as read again
  Tick();
  Tick();
  EXPECT_EQ(HandoverFlags, 19);
  store->WriteString(HandoverKey(), "kelpar3", "12x");
  Tick();
  EXPECT_EQ(HandoverFlags, 19);  // the next poll is a tick later
  Tick();
  EXPECT_EQ(HandoverFlags, 0);
  EXPECT_EQ(HandoverInteger(" -3 "), -3);
  EXPECT_EQ(HandoverInteger("99999999999"), 0);
}

// The settings store of the program, counting the calls that read it.
class CountedStore : public SettingsStoreService {
 public:
  explicit CountedStore(const String& file) : store_(MakeIniSettingsStore(file)) {}
  bool KeyExists(const String& key) override { return ++reads, store_->KeyExists(key); }
  void CreateKey(const String& key) override { store_->CreateKey(key); }
  bool ValueExists(const String& key, const String& name) override { return ++reads, store_->ValueExists(key, name); }
  String ReadString(const String& key, const String& name) override { return ++reads, store_->ReadString(key, name); }
  void WriteString(const String& key, const String& name, const String& value) override {
    store_->WriteString(key, name, value);
  }
  uint64_t Version() override { return store_->Version(); }
  int reads = 0;

 private:
  std::shared_ptr<SettingsStoreService> store_;
};

// The hand-over poll reads the settings file only when the system says it changed: a
// tick with nothing written leaves the file alone and the values as that file gives them;
// what the machine-control program writes is read at the next poll, and a file written
// in the last moments at every poll (two writes within one step of the system's clock
// leave the same times).
TEST_F(TimerTest, HandoverPollReadsTheSettingsFileOnlyWhenItChanged) {
  QTemporaryDir dir;
  const String file = dir.filePath("settings.ini");
  const auto ours = std::make_shared<CountedStore>(file);
  const auto controller = MakeIniSettingsStore(file);
  const std::shared_ptr<SettingsStoreService> before = services().settings;
  services().settings = ours;
  auto write = [&](const char* flags, bool lately) {
    controller->CreateKey(HandoverKey());
    controller->WriteString(HandoverKey(), "kelpar1", "40");
    controller->WriteString(HandoverKey(), "kelpar2", "30");
    controller->WriteString(HandoverKey(), "kelpar3", flags);
    controller->WriteString(HandoverKey(), "kelpar4", "none");
    if (lately) return;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  };
  write("1", false);
  handoverwritten = true;
  handoverpollcount = 0;
  Tick();
  Tick();
  EXPECT_GT(ours->reads, 0) << "the first poll reads";
  EXPECT_EQ(HandoverFlags, 1u);
  ours->reads = 0;
  for (int k = 0; k < 8; ++k) {
    handovervalues[0] = "changed meanwhile";
    Tick();
  }
  EXPECT_EQ(ours->reads, 0) << "idle polls read the file";
  EXPECT_EQ(HandoverFlags, 1u);
  EXPECT_EQ(handovervalues[0], "40") << "the poll gives the values as it read them";
  EXPECT_EQ(handovervalues[3], "none");

  write("9", false);
  Tick();
  Tick();
  EXPECT_GT(ours->reads, 0);
  EXPECT_EQ(HandoverFlags, 9u) << "a change is read at the next poll";

  write("8", true);
  QElapsedTimer clock;
  clock.start();
  int polls = 0;
  for (; polls < 3; ++polls) {
    ours->reads = 0;
    Tick();
    Tick();
    if (clock.elapsed() > 1500) break;
    EXPECT_GT(ours->reads, 0) << "poll " << polls << " after a write a moment ago";
  }
  EXPECT_EQ(HandoverFlags, 8u);
  services().settings = before;
}

// ---- Keys and ESC

class KeyTest : public TimerTest {
 protected:
  void Key(Word k) { f->EscKeyPressfunc(k); }
};

struct EscCase {
  const char* rule;
  std::function<void(TForm_Zentova&)> before;
  std::function<bool(const TForm_Zentova&)> after;
  int tip;  // message-table entry of the TIP line afterwards; -1 unchanged
};

TEST_F(KeyTest, EscStepsEachCommandBackToItsFirstStep) {
  using F = TForm_Zentova&;
  using C = const TForm_Zentova&;
  const EscCase cases[] = {
      {"nothing armed", [](F) {}, [](C s) { return !s.oriset && s.infoobj == -1; }, -1},
      {"E1 line after its first point", [](F s) { s.drawline = s.oriset = true; },
       [](C s) { return s.drawline && !s.oriset; }, 94},
      {"E2 copy after a pick", [](F s) { s.copyseg = s.copysegsel = s.oriset = s.drawline = true; },
       [](C s) { return s.copyseg && !s.copysegsel && !s.drawline && !s.oriset; }, 95},
      {"E5 rotate after a pick",
       [](F s) { s.rotateseg = s.mirrorsegsel = s.copyseg = s.drawline = s.oriset = true; s.mirrorobj = 3; },
       [](C s) { return s.rotateseg && !s.mirrorsegsel && !s.copyseg && s.mirrorobj == -1; }, 98},
      {"E8 break", [](F s) { s.breakseg = s.breaksegsel = true; },
       [](C s) { return s.breakseg && !s.breaksegsel; }, 104},
      {"E12/E14 circle radius, snap off", [](F s) { s.drawcircle = s.oriset = true; s.markerpoints[0] = 5; },
       [](C s) { return s.drawcircle && !s.oriset && s.markerpoints[0] < 0; }, 118},
      {"E10 arc with snap, empty drawing, intersections",
       [](F s) { s.drawarc = s.snapon = s.snapintersection = s.pt2set = true; },
       [](C s) { return s.drawarc && !s.pt2set; }, 108},
      {"E16 parabola second point", [](F s) { s.drawspline = s.oriset = s.pt2set = true; },
       [](C s) { return !s.pt2set && !s.oriset; }, 120},
      {"E17 merge placement", [](F s) { s.mergesel = s.copyseg = s.drawline = true; },
       [](C s) { return !s.mergesel && !s.copyseg && !s.drawline; }, 121},
      {"E19 automatic rout", [](F s) { s.routprof = true; }, [](C s) { return !s.routprof; }, 81},
      {"E21 erase window", [](F s) { s.eraseseg = s.winoriset = s.winchk = true; },
       [](C s) { return s.eraseseg && !s.winoriset; }, 72},
      {"E24 zoom window", [](F s) { s.zoomwin = true; }, [](C s) { return s.zoomwin; }, 140},
      {"F4 protrusion", [](F s) { s.protrusion = true; },
       [](C s) { return s.drawline && s.oriset && s.copyseg; }, 407},
      {"F1 protrusion window", [](F s) { s.protrusion = s.copysegsel = s.winoriset = s.winchk = true; },
       [](C s) { return !s.winoriset && s.oriset; }, 408},
      {"F5 offset pick, drilling", [](F s) { s.offsetauto = s.drawline = s.copyseg = true; },
       [](C s) { return s.offsetauto && !s.copyseg && !s.drawline; }, 508},
      {"F6 zoom window inside a line",
       [](F s) {
         s.savedcmdflags[SavedDrawline] = true;
         s.oriset = s.zoomwin = s.winoriset = true;
       },
       [](C s) { return s.oriset && !s.winoriset; }, 140},
  };
  for (const EscCase& c : cases) {
    ResetProgramState();
    c.before(*f);
    const String tip = f->StaticText4->Caption();
    Key(VK_ESCAPE);
    EXPECT_TRUE(c.after(*f)) << c.rule;
    EXPECT_EQ(f->StaticText4->Caption(), c.tip < 0 ? tip : Attribute->MessageTable[c.tip]) << c.rule;
    EXPECT_EQ(f->Tag, 2) << c.rule;
  }
}

// ESC draws the marks of the command's points again itself: a mark the step back keeps
// is back on the screen, one it drops is gone from it.
TEST_F(KeyTest, EscRedrawsTheMarks) {
  using F = TForm_Zentova&;
  struct Row {
    const char* rule;
    std::function<void(F)> before;
    bool kept;
  };
  const Row rows[] = {
      {"line after its first point: the mark stays", [](F s) { s.drawline = s.oriset = true; }, true},
      {"circle radius, snap off: the mark goes", [](F s) { s.drawcircle = s.oriset = true; }, false},
      {"arc after its first point: the mark goes", [](F s) { s.drawarc = s.oriset = true; }, false},
  };
  const QRgb green = ColorToRgb(clGreen) & 0xFFFFFF;
  auto at = [this](int x, int y) { return f->maincanvas->Image()->pixel(x, y) & 0xFFFFFF; };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rule);
    ResetProgramState();
    f->zoom = 1, f->vieworiginx = f->vieworiginy = 0, f->scrollx = f->scrolly = 0;
    r.before(*f);
    f->markerpoints[0] = 100, f->markerpoints[1] = 80;
    DrawMarks(f);
    ASSERT_EQ(at(100, 80), green);
    // Something painted over the kept mark: ESC brings it back.
    if (r.kept) f->maincanvas->Image()->setPixel(100, 80, 0xFFFFFFFF);
    Key(VK_ESCAPE);
    EXPECT_EQ(f->markerpoints[0] >= 0, r.kept);
    EXPECT_EQ(at(100, 80) == green, r.kept);
    EXPECT_EQ(at(101, 80) == green, r.kept);
  }
}

TEST_F(KeyTest, FunctionKeysToggleAndShiftLatches) {
  Key(VK_F3);
  EXPECT_TRUE(f->snapon);
  EXPECT_TRUE(f->SnapMenu->Checked());
  EXPECT_TRUE(f->Nearest->Enabled());
  EXPECT_EQ(f->StaticText3->Caption(), Attribute->MessageTable[264] + String(34, ' '));
  Key(VK_F3);
  EXPECT_FALSE(f->snapon || f->SnapMenu->Checked() || f->Intersection->Enabled());
  EXPECT_EQ(f->StaticText3->Caption(), Attribute->MessageTable[265] + String(34, ' '));

  Key(VK_F5);
  EXPECT_FALSE(f->statuslineshown || f->StaticText4->Visible() || f->Shape2->Visible());
  Key(VK_F5);
  EXPECT_TRUE(f->statuslineshown && f->StaticText4->Visible());
  // F7 after the panel was closed by other means shows it: the tick keeps the flag.
  f->Panel1->Hide();
  Tick();
  Key(VK_F7);
  EXPECT_TRUE(f->Panel1->Visible() && f->optionspanelshown);
  Key(VK_SHIFT);
  EXPECT_TRUE(f->shiftlatch);
}

}  // namespace
