// The timer tick (capacity warnings, depth caption, deferred repaint countdown, hand-over
// poll) and the keyboard commands with ESC's step back.
#include <gtest/gtest.h>

#include <functional>

#include "core/Globals.h"
#include "core/Handover.h"
#include "core/KeyCommands.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"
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
  std::vector<String> Texts() {
    std::vector<String> t;
    for (const RecordedBox& b : Fakes().messages->boxes) t.push_back(b.text);
    return t;
  }
};

TEST_F(TimerTest, CapacityWarningsEachOnceEvenWhenTheDrawingShrinksAndGrows) {
  f->objnum = 90000;
  Tick();
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  f->objnum = 90001;
  Tick();
  f->objnum = 80000;
  Tick();
  f->objnum = 90001;
  Tick();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], Attribute->MessageTable[413]);

  // From below 90,000 straight to 95,001: the two remaining thresholds crossed at once.
  ResetProgramState();
  Fakes().messages->okBoxesAnswerThemselves = true;
  // A tick that runs behind the first box must not show it again.
  Fakes().messages->whileOpen = [this] { Tick(); };
  f->objnum = 95001;
  Tick();
  EXPECT_EQ(Texts(), (std::vector<String>{Attribute->MessageTable[413], Attribute->MessageTable[414]}));
  EXPECT_TRUE(f->capacitywarned95);
  EXPECT_FALSE(f->capacitywarned99);
}

TEST_F(TimerTest, DepthCaptionInTheSelectedUnit) {
  Tick();
  EXPECT_EQ(f->DepthofSingleCutcm->Caption(), Attribute->MessageTable[504] + "0.40cm");
  Conv->unitmetric = false;
  Conv->unitimperial = true;
  Tick();
  EXPECT_EQ(f->DepthofSingleCutcm->Caption(), Attribute->MessageTable[504] + "0.157\"");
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
  store->WriteString(HandoverKey(), "kelpar3", "12x");
  Tick();
  EXPECT_EQ(HandoverFlags, 19);  // the next poll is a tick later
  Tick();
  EXPECT_EQ(HandoverFlags, 0);
  EXPECT_EQ(HandoverInteger(" -3 "), -3);
  EXPECT_EQ(HandoverInteger("99999999999"), 0);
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
