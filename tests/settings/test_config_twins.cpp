// The lathe page and the mill page kept in step, the change tracking by kind, the link
// and tool controls, and the quick-setting presets.
#include "SettingsFixture.h"
#include "model/MachineKind.h"

namespace {

// Sets controls of the configuration window as a user would and reads back the other controls, the
// status label and the main form. Opening loads the window from the main form, and a lathe control
// then passes its change to its mill twin, with Label34 showing whether anything awaits APPLY.
// Button2 is APPLY and writes to the main form, while closing drops what was typed. The first
// fixture opens the window for the lathe kind, the second for the milling kind on the
// quick-setting page, and both let message boxes answer themselves.
class ConfigTwinsTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // The kind is set before Open, so that the window comes up already as the lathe's.
    Kind(6);
    boxes().okBoxesAnswerThemselves = true;
    Open();
  }
  // Compares the whole caption, so a change of its wording makes each check of this helper read as
  // unsaved changes.
  bool Current() const { return w->Label34->Caption() == "(Settings are current.)"; }
};

TEST_F(ConfigTwinsTest, TheOpeningCopiesTheMillPageIntoTheLathePage) {
  EXPECT_EQ(w->Edit1->Text(), w->EditWidth->Text());
  EXPECT_EQ(w->Edit21->Text(), "0.4");
  // The edit shows the value but is locked until CheckBox20 is unticked, which is why the next
  // test unticks that box before typing.
  EXPECT_FALSE(w->Edit21->Enabled());
  EXPECT_TRUE(w->CheckBox18->Checked());
  EXPECT_TRUE(w->RadioButton57->Checked());
  EXPECT_EQ(w->Edit20->Text(), "600");
  EXPECT_TRUE(Current());
}

TEST_F(ConfigTwinsTest, EachKindOfChangeReachesItsMillTwinAndMarksTheSettings) {
  // A: the lathe text into the mill edit.
  w->CheckBox20->SetChecked(false);
  w->Edit21->SetText("1.5");
  EXPECT_EQ(w->Edit5->Text(), "1.5");
  // Unticking CheckBox20 has to reach CheckBox3 as well, not just the text.
  EXPECT_FALSE(w->CheckBox3->Checked());
  EXPECT_FALSE(Current());
  // B: text, state and colour, and the mill link unticked.
  ASSERT_TRUE(w->CheckBox1->Checked());
  // No box is unticked first here: typing alone must enable Edit2 and release the link in
  // CheckBox1, which the assertion above showed ticked.
  w->Edit28->SetText("3");
  EXPECT_EQ(w->Edit2->Text(), "3");
  EXPECT_TRUE(w->Edit2->Enabled());
  EXPECT_EQ(w->Edit2->Color(), w->Edit28->Color());
  EXPECT_FALSE(w->CheckBox1->Checked());
  // C: the whole rate page.
  w->RadioButton61->SetChecked(false);
  w->RadioButton60->SetChecked(true);
  w->Edit20->SetText("1200");
  EXPECT_EQ(w->Edit11->Text(), "1200");
  EXPECT_TRUE(w->RadioButton6->Checked());
  // A mill edit written by code takes the lathe twin's text back.
  w->Edit5->SetText("9");
  // The lathe page is the master under this kind: 9 is overwritten with the 1.5 typed into Edit21
  // above, so a mill edit cannot be set on its own.
  EXPECT_EQ(w->Edit5->Text(), "1.5");
  // D: marks only, and clears the quick-setting choices of another page.
  w->RadioButton17->SetChecked(true);
  // Puts the label back to current after the changes above, so that the mark checked below can
  // come only from Edit13.
  w->applysettingtext(true);
  w->Edit13->SetText("20");
  EXPECT_FALSE(Current());
  EXPECT_FALSE(w->RadioButton17->Checked());
}

TEST_F(ConfigTwinsTest, NothingRunsWhileTheWindowIsHidden) {
  w->Hide();
  w->CheckBox20->SetChecked(false);
  w->Edit21->SetText("2");
  w->CheckBox16->SetChecked(false);
  // Still the value from the opening, because the change handlers do nothing while the window is
  // not visible. Without that, filling the controls in code could mark the settings or overwrite a
  // twin.
  EXPECT_EQ(w->Edit5->Text(), "0.4");
  EXPECT_TRUE(w->CheckBox6->Checked());
  EXPECT_TRUE(Current());
}

TEST_F(ConfigTwinsTest, TheControllerRateBoxOfTheLathePage) {
  w->CheckBox18->SetChecked(false);
  EXPECT_TRUE(w->Edit8->Enabled());
  // Unticking opens the rate for typing and shows -1 with three decimals in both twins. The same
  // -1 is what APPLY stores in rapidrate when the controller's rate is chosen, as the inch test
  // further down checks.
  EXPECT_EQ(w->Edit8->Text(), "-1.000");
  EXPECT_EQ(w->Edit24->Text(), "-1.000");
  EXPECT_FALSE(w->CheckBox13->Checked());
  w->CheckBox18->SetChecked(true);
  EXPECT_TRUE(w->CheckBox13->Checked());
  // Ticking again must blank, lock and grey both twins, so that neither page goes on showing a
  // rate that is not in use.
  for (TEdit* e : {w->Edit8, w->Edit24}) {
    EXPECT_EQ(e->Text(), "");
    EXPECT_FALSE(e->Enabled());
    EXPECT_EQ(e->Color(), clInactiveCaption);
  }
}

TEST_F(ConfigTwinsTest, TheStraightToolIsACustomDiameterOfHalfAMillimetre) {
  w->RadioButton64->SetChecked(true);
  EXPECT_EQ(w->Edit23->Text(), "");
  EXPECT_FALSE(w->Edit23->Enabled());
  // The mill page has no straight tool of its own in this exchange: it receives the custom choice
  // with 0.05 cm, while the lathe's own diameter edit stays empty and locked.
  EXPECT_TRUE(w->RadioButton8->Checked());
  EXPECT_EQ(w->Edit3->Text(), "0.05");
  w->Button2->Click();
  // Only the diameter is checked as stored, and it is what brings the straight tool back when the
  // window opens again.
  EXPECT_DOUBLE_EQ(f->drilldiameter, 0.05);
  // Reopened, the custom diameter below the threshold shows as the straight tool.
  w->Hide();
  Open();
  EXPECT_TRUE(w->RadioButton64->Checked());
  // "Custom" on the lathe page takes the diameter in force.
  w->RadioButton59->SetChecked(true);
  // Eight decimals mark a text written from the stored diameter, unlike the plain 0.05 that the
  // straight tool puts in Edit3.
  EXPECT_EQ(w->Edit23->Text(), "0.05000000");
  EXPECT_EQ(w->Edit3->Text(), "0.05000000");
}

TEST_F(ConfigTwinsTest, TheUnitRadioConvertsTheShownSettingsAndKeepsTheUnit) {
  // Frees the lathe's width edit from its preset first; the conversion must then reach both pages.
  w->CheckBox16->SetChecked(false);
  EXPECT_EQ(w->Edit1->Text(), "58.7");
  w->RadioButton4->SetChecked(true);
  // 58.7 cm / 2.54 = 23.11, shown with one decimal as 23.1.
  EXPECT_EQ(w->EditWidth->Text(), "23.1");
  EXPECT_EQ(w->Edit1->Text(), "23.1");
  EXPECT_EQ(w->Label1->Caption(), "Width   (in):");
  // The flag must be down again once the click returns, whatever the message box did in between.
  EXPECT_FALSE(w->convertingunits);
  ASSERT_EQ(boxes().boxes.size(), 1u);
  EXPECT_EQ(boxes().boxes[0].text,
            "The settings that were previously made current\nhave been converted to Imperial Unit (in).");
  EXPECT_TRUE(boxes().boxes[0].plain);
  // The box speaks of converted settings, yet the new unit still waits for APPLY.
  EXPECT_FALSE(Current());
}

TEST_F(ConfigTwinsTest, ClosingWithChangesReturnsToTheFirstPage) {
  w->PageControl1->SetActivePageIndex(7);
  w->Edit13->SetText("30");
  TCloseAction action = caHide;
  // Calls the close handler directly. The typed 30 must not reach wheelscroll, the main form must
  // be enabled again, and the next opening must reload 10 from it.
  w->CloseWindowClicked(w, action);
  EXPECT_EQ(w->PageControl1->ActivePageIndex(), 0);
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(f->wheelscroll, 10);
  Open();
  EXPECT_EQ(w->Edit13->Text(), "10");
  EXPECT_TRUE(Current());
}

// Milling is used here because its quick-setting page, index 6, is among its visible tabs.
class QuickSettingTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Kind(5);
    boxes().okBoxesAnswerThemselves = true;
    Open();
    w->PageControl1->SetActivePageIndex(6);
  }
};

TEST_F(QuickSettingTest, OneRowPerPreset) {
  // A null field means the preset is not checked for that value. The rows fall into three groups,
  // cutting, motor and controller presets, and the group decides which of the three images is
  // examined. Order matters: RadioButton13 has no picture and follows a preset that has one, so it
  // must clear the image.
  const struct {
    TRadioButton* radio;
    const char* rapid;  // Edit8, or null when the preset leaves it
    const char* cutting;
    const char* down;
    const char* spindle;
    // Rate boxes, swap, feed, G61, short style, line numbers, same line, extension.
    const char* options;
    bool picture;
  } rows[] = {
      {w->RadioButton15, nullptr, "75.000", "30.000", "24000", nullptr, true},
      {w->RadioButton16, nullptr, "45.000", "24.000", "16500", nullptr, true},
      {w->RadioButton18, nullptr, "60.000", "30.000", "24000", nullptr, true},
      {w->RadioButton55, nullptr, "45.000", "21.000", "18000", nullptr, true},
      {w->RadioButton17, nullptr, "6.000", "12.000", "7500", nullptr, true},
      {w->RadioButton23, nullptr, "6.000", "3.000", "3500", nullptr, true},
      {w->RadioButton24, "90.000", nullptr, nullptr, nullptr, nullptr, true},
      {w->RadioButton43, "90.000", nullptr, nullptr, nullptr, nullptr, true},
      {w->RadioButton25, "90.000", nullptr, nullptr, nullptr, nullptr, true},
      {w->RadioButton44, "240.000", nullptr, nullptr, nullptr, nullptr, true},
      {w->RadioButton46, nullptr, nullptr, nullptr, nullptr, "1001011 0", true},
      {w->RadioButton11, nullptr, nullptr, nullptr, nullptr, "0011011 -", true},
      {w->RadioButton48, nullptr, nullptr, nullptr, nullptr, "0011011 -", true},
      {w->RadioButton12, nullptr, nullptr, nullptr, nullptr, "0011100 1", true},
      {w->RadioButton47, nullptr, nullptr, nullptr, nullptr, "1001000 -", true},
      {w->RadioButton49, nullptr, nullptr, nullptr, nullptr, "0010111 -", true},
      {w->RadioButton14, nullptr, nullptr, nullptr, nullptr, "0011011 -", true},
      {w->RadioButton45, nullptr, nullptr, nullptr, nullptr, "0011011 -", true},
      {w->RadioButton52, nullptr, nullptr, nullptr, nullptr, "0011011 -", true},
      {w->RadioButton13, nullptr, nullptr, nullptr, nullptr, "0010000 -", false},
      {w->RadioButton50, nullptr, nullptr, nullptr, nullptr, "0011011 -", false},
      {w->RadioButton53, nullptr, nullptr, nullptr, nullptr, "0010110 -", false},
      {w->RadioButton54, nullptr, nullptr, nullptr, nullptr, "0010000 -", false},
      {w->RadioButton51, nullptr, nullptr, nullptr, nullptr, "0011110 -", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.radio->Caption().toStdString());
    // The extension starts at .tap, so that a preset that sets none leaves it there.
    w->RadioButtonGCodeFileExtensionTAP->SetChecked(true);
    w->applysettingtext(true);
    // Read before the click, since the preset overwrites it. RadioButton43 follows RadioButton24,
    // so 90.000 is written over 90.000 and the label must stay at current.
    const String rapidbefore = w->Edit8->Text();
    r.radio->SetChecked(true);
    if (r.rapid) {
      EXPECT_EQ(w->Edit8->Text(), r.rapid);
      EXPECT_FALSE(w->CheckBox13->Checked());
    }
    if (r.cutting) {
      EXPECT_EQ(w->Edit9->Text(), r.cutting);
      EXPECT_EQ(w->Edit10->Text(), r.down);
      EXPECT_EQ(w->Edit11->Text(), r.spindle);
      EXPECT_FALSE(w->CheckBox14->Checked());
      EXPECT_FALSE(w->CheckBox15->Checked());
    }
    if (r.options) {
      // Packs the options into one string in the order given at the field. For RadioButton12,
      // "0011100 1" means rate boxes and swap off, feed, G61 and short style on, line numbers and
      // same line off, and the .ngc extension.
      String s;
      for (bool b : {w->CheckBox13->Checked(), w->CheckBox4->Checked(), w->CheckBox5->Checked(),
                     w->CheckBox12->Checked(), w->RadioButton19->Checked(), w->CheckBox9->Checked(),
                     w->CheckBox10->Checked()})
        s += b ? '1' : '0';
      s += ' ';
      s += w->RadioButtonGCodeFileExtensionNC->Checked()    ? '0'
           : w->RadioButtonGCodeFileExtensionNGC->Checked() ? '1'
                                                            : '-';
      EXPECT_EQ(s, r.options);
      // The three rate boxes go together, so the first digit stands for all of them.
      EXPECT_EQ(w->CheckBox14->Checked(), w->CheckBox13->Checked());
      EXPECT_EQ(w->CheckBox15->Checked(), w->CheckBox13->Checked());
    }
    TImage* image = r.cutting ? w->Image1 : r.rapid ? w->Image2 : w->Image3;
    EXPECT_EQ(!image->Picture()->Empty(), r.picture);
    // Writing an edit can clear these radios, as Edit13 does in the twins test, so the preset's
    // own writes must leave its radio ticked.
    EXPECT_TRUE(r.radio->Checked());
    // A motor preset that writes the text the rate edit already holds changes nothing.
    const bool unchanged = r.rapid && rapidbefore == r.rapid;
    EXPECT_EQ(w->Label34->Caption(),
              unchanged ? "(Settings are current.)" : "(Settings will be applied and made current.)");
  }
}

TEST_F(QuickSettingTest, InInchesTheRatesAreConvertedAndApplyMakesThemCurrent) {
  // The fixture has already opened the window in centimetres, so it is closed before the unit
  // changes and opened again in inches.
  w->Hide();
  Inches();
  Open();
  w->PageControl1->SetActivePageIndex(6);
  w->RadioButton16->SetChecked(true);
  // The preset's 24.000 in centimetres becomes 24 / 2.54 = 9.449.
  EXPECT_EQ(w->Edit10->Text(), "9.449");
  w->RadioButton46->SetChecked(true);
  w->Button2->Click();
  // RadioButton46 ticks the rate boxes, which is stored as -1 in place of a rate. The spindle
  // speed from RadioButton16 survives it and is not converted.
  EXPECT_EQ(f->rapidrate, -1);
  EXPECT_EQ(f->gcodeextension, 0);
  EXPECT_EQ(f->spindlerpm, 16500);
  // APPLY leaves the page's choices as they are.
  EXPECT_TRUE(w->RadioButton16->Checked());
}

}  // namespace
