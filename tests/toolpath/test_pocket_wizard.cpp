// The pocket wizard: what each page accepts, stores and refuses (values as typed, units,
// messages), the selection-mode refusals, the arming of each tool with its first prompt,
// the automatic drilling values and the lathe mirror of the revolution values.
#include <gtest/gtest.h>

#include <string>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"
#include "toolpath/Toolpath.h"

namespace {

// Resets the wizard before and after each test, because Form_Pocket is shared and would carry
// values, checks and edits into the next one.
class PocketWizardTest : public ProgramTest {
 protected:
  TForm_Pocket* p = nullptr;
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    p = Form_Pocket;
    f = Form_Zentova;
    ResetPocketWizard();
    // Message boxes raised by a refusal get their OK without a scripted answer; tests that reset
    // the program state set this again after the reset.
    Fakes().messages->okBoxesAnswerThemselves = true;
  }
  void TearDown() override {
    ResetPocketWizard();
    f->SetEnabled(true);
    ProgramTest::TearDown();
  }
  std::string LastBox() {
    const auto& b = Fakes().messages->boxes;
    return b.empty() ? std::string() : b.back().text.toStdString();
  }
  // Builds the first line shared by the value refusals and puts the request after it; messages are
  // compared whole, so each character counts.
  static std::string Range(const std::string& name, const std::string& request) {
    return "The value entered for the \"" + name + "\" is Invalid or Out of Range.\n" + request;
  }
  static std::string Plain(const std::string& name) {
    return Range(name, "Please enter a valid numerical value for the \"" + name + "\".");
  }
  static std::string ValueNumerical(const std::string& name) {
    return Range(name, "Please enter a valid value numerical value for the \"" + name + "\".");
  }
};

struct Row {
  int page;
  bool metric;
  TEdit* TForm_Pocket::*edit;
  const char* text;
  double PocketParameters::*value;
  double stored;  // expected when accepted
  std::string message;  // empty: accepted
};

TEST_F(PocketWizardTest, EachPageValidatesAndStoresItsValues) {
  using F = TForm_Pocket;
  using P = PocketParameters;
  const std::string tpi = ValueNumerical("TPI"), pitch = ValueNumerical("Pitch");
  const std::string dwell = Range("Dwell Time Between Peck",
                                  "Please enter a valid value between [0.01-999.99] for the \"Dwell Time Between Peck\".");
  const std::string passes =
      Range("Number of Finish Pass", "Please enter a valid value between [0-100] for the \"Number of Finish Pass\".");
  // Limits apply to the typed number, before units: 10000 inches passes and is stored as 10000 *
  // 2.54 = 25400, while 10000.1 is refused in metric. A TPI of 10 becomes a pitch of 25.4 / 10 =
  // 2.54, and -10 keeps its sign. A dwell of 0, 0.0000005 or -3 is stored as 0, 0.005 falls below
  // the 0.01 minimum and is refused, and 999.999999 still passes where 1000 does not.
  const Row rows[] = {
      {4, false, &F::Edit3, "10000", &P::TabWidth, 25400, ""},
      {4, true, &F::Edit3, "10000.1", &P::TabWidth, 0, Plain("Tab Size")},
      {4, true, &F::Edit4, "-0.1", &P::TabDepth, 0, Plain("Tab Size")},
      {4, true, &F::Edit4, "abc", &P::TabDepth, 0, Plain("Tab Size")},
      {3, true, &F::EditDepthRoughContRev, "0", &P::DepthRoughContRev, 0, Plain("In Material Depth Per Pass Roughing")},
      {3, true, &F::EditNumFinishPass, "100", &P::NumFinishPass, 100, ""},
      {3, true, &F::EditNumFinishPass, "2.5", &P::NumFinishPass, 2.5, ""},
      {3, true, &F::EditNumFinishPass, "100.5", &P::NumFinishPass, 0, passes},
      {3, false, &F::EditOutMatClearContRev, "1", &P::OutMatClearContRev, 2.54, ""},
      {5, true, &F::Edit1, "0", &P::DrillDepth, 0, Plain("Depth of Drill")},
      {5, true, &F::Edit2, "0", &P::DrillAboveContact, 0, ""},
      {5, true, &F::Edit9, "0", &P::PeckDwell, 0, ""},
      {5, true, &F::Edit9, "0.0000005", &P::PeckDwell, 0, ""},
      {5, true, &F::Edit9, "-3", &P::PeckDwell, 0, ""},
      {5, true, &F::Edit9, "0.005", &P::PeckDwell, 0, dwell},
      {5, true, &F::Edit9, "999.999999", &P::PeckDwell, 999.999999, ""},
      {5, true, &F::Edit9, "1000", &P::PeckDwell, 0, dwell},
      {5, true, &F::Edit11, "-5", &P::DrillRetract, -5, ""},
      {5, true, &F::Edit8, "", &P::PeckDepthN, 0, ValueNumerical("Depth of nth Peck")},
      {6, false, &F::Edit14, "10", &P::TapPitch, 2.54, ""},
      {6, false, &F::Edit14, "-10", &P::TapPitch, -2.54, ""},
      {6, false, &F::Edit14, "0", &P::TapPitch, 0, tpi},
      {6, true, &F::Edit14, "0", &P::TapPitch, 0, pitch},
      {6, true, &F::Edit12, "1,5", &P::TapDepth, 0, Plain("Depth of Tap")},
      {7, true, &F::Edit15, "0", &P::ThreadLength, 0,
       Range("Length of Threads", "Please enter a valid numerical value for the \"Lenght of Threads\".")},
      {7, true, &F::Edit17, "0", &P::ThreadDepth, 0, ""},
  };
  for (const Row& r : rows) {
    ResetProgramState();
    ResetPocketWizard();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Conv->unitmetric = r.metric;
    lathemode = 1;  // the opener fills the lathe pages
    // Opening comes first because the opener fills edits itself; text typed before it could be
    // overwritten.
    toolpath::Pocket1Click(*f, nullptr);
    p->PocketPageControl->SetActivePageIndex(r.page);
    (p->*r.edit)->SetText(r.text);
    SCOPED_TRACE(std::string("page ") + std::to_string(r.page) + " text '" + r.text + "'");
    const double before = p->*r.value;
    p->CreatePocketClicked(nullptr);
    if (r.message.empty()) {
      EXPECT_DOUBLE_EQ(p->*r.value, r.stored);
      // Accepting arms the tool and hides the wizard, while a refused value leaves the tool
      // unarmed, the stored value unchanged and the wizard open.
      EXPECT_TRUE(f->offsetauto);
      EXPECT_FALSE(p->Visible());
    } else {
      EXPECT_EQ(LastBox(), r.message);
      EXPECT_EQ(Fakes().messages->beeps, 1);
      EXPECT_DOUBLE_EQ(p->*r.value, before);
      EXPECT_FALSE(f->offsetauto);
      EXPECT_TRUE(p->Visible());
    }
  }
}

TEST_F(PocketWizardTest, PocketSizesAgainstTheTool) {
  p->PocketPageControl->SetActivePageIndex(0);
  p->CreatePocketClicked(nullptr);  // no donut size: nothing read
  // -1 stands for no size given; the page still arms its tool, code 0.
  EXPECT_DOUBLE_EQ(p->CircPockRngVal, -1);
  EXPECT_EQ(Form_Zentova->WizardToolCode, 0);

  ResetPocketWizard();
  p->PocketPageControl->SetActivePageIndex(1);
  // Exactly the tool's 0.3175 cm: a size equal to the tool is accepted, and the smaller 0.3
  // further down is refused.
  p->EditContPockRngVal->SetText("0.3175");
  p->CreatePocketClicked(nullptr);
  EXPECT_EQ(Form_Zentova->WizardToolCode, 1);
  EXPECT_DOUBLE_EQ(p->ContPockRngVal, 0.3175);

  ResetPocketWizard();
  // The Create before this one may have left the flag set, so it is cleared by hand; the check
  // further down then shows what the refusal does.
  f->offsetauto = false;
  p->PocketPageControl->SetActivePageIndex(1);
  p->EditContPockRngVal->SetText("0.3");
  p->CreatePocketClicked(nullptr);
  EXPECT_EQ(LastBox(),
            "The \"Pocket Size\" is Invalid because it is smaller than the tool size.\nPlease enter a value equal or "
            "greater than the tool size.");
  EXPECT_DOUBLE_EQ(p->ContPockRngVal, 0.3);  // stays stored until the next Create or box click
  EXPECT_FALSE(f->offsetauto);
  p->CheckBoxContPockRng->SetChecked(false);
  EXPECT_DOUBLE_EQ(p->ContPockRngVal, -1);
  EXPECT_FALSE(p->EditContPockRngVal->Enabled());
}

TEST_F(PocketWizardTest, SelectionModeRefusalsAndArming) {
  struct Case {
    int page;
    bool segment;
    int32_t code;  // -1: refused
    // Read in two ways: the text of the message box when code is -1, otherwise the caption the
    // armed tool shows as its first prompt.
    std::string text;
  };
  const std::string pocket =
      "Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked in the main menu.";
  // Page 2 needs window selection and is refused under Segment; the other pages here are the
  // reverse. Codes are not page numbers: page 4 arms 9 and page 5 arms 11.
  const Case cases[] = {
      {2, true, -1, "Before creating a pocket zone, you must have:\n|Select| -> |Window| checked in the main menu."},
      {4, false, -1, pocket},
      {0, false, -1, pocket},
      {3, false, -1,
       "Before creating a Contour of Revolution, you must have:\n|Select| -> |Segment| checked in the main menu."},
      {7, false, -1,
       "Before making a Threading Operation, you must have:\n|Select| -> |Segment| checked in the main menu."},
      {2, false, 2, "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'"},
      {4, true, 9, "TIP : 'click the point on the OBJECT to CREATE the TAB'"},
      {5, true, 11, "TIP : 'click on the contact point to MAKE a DRILLING CYCLE'"},
      {6, true, 12, "TIP : 'click on the contact point to MAKE a TAPPING OPERATION'"},
      {7, true, 13, "TIP : 'click on the contact point to MAKE a THREADING OPERATION'"},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    ResetPocketWizard();
    Fakes().messages->okBoxesAnswerThemselves = true;
    lathemode = 1;
    f->Segment1->SetChecked(c.segment);
    f->winchk = !c.segment;
    p->PocketPageControl->SetActivePageIndex(c.page);
    // The edits as the opener fills them.
    toolpath::Pocket1Click(*f, nullptr);
    SCOPED_TRACE("page " + std::to_string(c.page));
    p->CreatePocketClicked(nullptr);
    // Unlike a refused value, a refused selection mode also hides the wizard and leaves the main
    // form enabled, where the mode can be changed in the menu.
    EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(f->refreshrequest);
    if (c.code < 0) {
      EXPECT_EQ(LastBox(), c.text);
      EXPECT_FALSE(f->offsetauto);
      EXPECT_EQ(Form_Zentova->WizardToolCode, -1);
    } else {
      EXPECT_TRUE(Fakes().messages->boxes.empty());
      EXPECT_TRUE(f->offsetauto);
      EXPECT_EQ(Form_Zentova->WizardToolCode, c.code);
      EXPECT_EQ(f->StaticText4->Caption().toStdString(), c.text);
      // Of the tools armed here, only the zig-zag window of code 2 sets these two flags; for the
      // others both must be off.
      EXPECT_EQ(f->copysegsel, c.code == 2);
      EXPECT_EQ(f->oriset, c.code == 2);
      if (c.code == 2) continue;
      // ESC after a click steps the tool back to its first step: the tool stays armed
      // and its own first TIP comes back, not the automatic offset's.
      f->StaticText4->SetCaption("TIP : 'after a click'");
      // The caption was overwritten first, so the last check passes only if ESC writes the prompt
      // back.
      Word esc = VK_ESCAPE;
      f->EscKeyPressfunc(esc);
      EXPECT_TRUE(f->offsetauto);
      EXPECT_EQ(Form_Zentova->WizardToolCode, c.code);
      EXPECT_EQ(f->StaticText4->Caption().toStdString(), c.text) << "after ESC";
    }
  }
}

TEST_F(PocketWizardTest, AutomaticDrillingValues) {
  struct Case {
    double tool;
    double pecks[4];
  };
  // The pecks run 3 : 2 : 1 : 1. For the 0.3175 tool the unit is the diameter itself, giving
  // 0.9525, 0.635 and 0.3175; for 0.25 it is 1.25 times the diameter, 0.3125, giving 0.9375 and
  // 0.625.
  for (const Case& c : {Case{0.3175, {0.9525, 0.635, 0.3175, 0.3175}}, Case{0.25, {0.9375, 0.625, 0.3125, 0.3125}}}) {
    ResetPocketWizard();
    // Set before the box is checked, as checking it computes the values from the diameter held
    // then.
    f->drilldiameter = c.tool;
    p->CheckBox2->SetChecked(true);
    EXPECT_DOUBLE_EQ(p->PeckDepth1, c.pecks[0]);
    EXPECT_DOUBLE_EQ(p->PeckDepth2, c.pecks[1]);
    EXPECT_DOUBLE_EQ(p->PeckDepth3, c.pecks[2]);
    EXPECT_DOUBLE_EQ(p->PeckDepthN, c.pecks[3]);
    EXPECT_DOUBLE_EQ(p->DrillAboveContact, 0.5);
    EXPECT_DOUBLE_EQ(p->DrillRapidClearance, 0.2);
    EXPECT_DOUBLE_EQ(p->DrillRetract, 0.1);
    EXPECT_FALSE(p->Edit5->Enabled());
    // The edit rounds to three decimals, 0.9525 to 0.953 and 0.9375 to 0.938, while PeckDepth1
    // keeps the full value. Comparing the tool with == works because both sides come from the same
    // literal.
    EXPECT_EQ(p->Edit5->Text().toStdString(), c.tool == 0.3175 ? "0.953" : "0.938");
  }
}

TEST_F(PocketWizardTest, TabAutomaticShowsToolAndHalfDepthAndReadsNoEdit) {
  // Half of 0.8 gives the tab depth 0.400, and the 0.3175 tool gives the width, shown as 0.318.
  f->depthofcut = 0.8;
  p->CheckBox1->SetChecked(true);
  EXPECT_EQ(p->Edit3->Text().toStdString(), "0.318");
  EXPECT_EQ(p->Edit4->Text().toStdString(), "0.400");
  // Text that would be refused if it were read: Create still arms code 9, and the width is the
  // tool's 0.3175, not the rounded 0.318.
  p->Edit3->SetText("junk");
  p->PocketPageControl->SetActivePageIndex(4);
  p->CreatePocketClicked(nullptr);
  EXPECT_EQ(Form_Zentova->WizardToolCode, 9);
  EXPECT_DOUBLE_EQ(p->TabWidth, 0.3175);
}

// In the lathe kind the finish depth of cut is the number of finish passes: the box
// shows the count the contour of revolution makes. Left linked to the material (a fresh
// home) it holds the depth 0.4 cm, which stands for one pass.
TEST_F(PocketWizardTest, LatheFinishPassBoxShowsTheCountOfPasses) {
  lathemode = 1;
  const struct {
    bool linked;
    double finishdepth;
    const char* shown;
    double passes;
  } rows[] = {{true, 0.4, "1.00", 1}, {false, 3, "3.00", 3}, {false, 1, "1.00", 1}, {false, 0, "0.00", 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.shown);
    // Both must be in place before opening, since the opener works out the box and NumFinishPass
    // from them.
    f->finishdepthlinked = r.linked;
    f->finishdepth = r.finishdepth;
    toolpath::Pocket1Click(*f, nullptr);
    EXPECT_EQ(p->EditNumFinishPass->Text().toStdString(), r.shown);
    EXPECT_DOUBLE_EQ(p->NumFinishPass, r.passes);
    // No Create ends this round, so the wizard is closed and the main form enabled by hand before
    // the next opening.
    p->Close();
    f->SetEnabled(true);
  }
  lathemode = 0;
}

TEST_F(PocketWizardTest, LatheMirrorOfTheRevolutionValues) {
  lathemode = 1;
  f->depthofsinglecut = 0.3;
  f->finishsinglecut = 0.1;
  f->depthofcut = 0.7;
  f->finishdepth = 3;
  f->finishdepthlinked = false;
  toolpath::Pocket1Click(*f, nullptr);
  EXPECT_EQ(p->EditDepthRoughContRev->Text().toStdString(), "0.300");
  EXPECT_EQ(p->EditNumFinishPass->Text().toStdString(), "3.00");
  p->EditDepthRoughContRev->SetText("0.5");
  p->PocketPageControl->SetActivePageIndex(3);
  p->CreatePocketClicked(nullptr);
  // Create writes the typed roughing depth back to the program's single cut, 0.3 to 0.5, and
  // leaves depthofcut at 0.7.
  EXPECT_DOUBLE_EQ(f->depthofsinglecut, 0.5);
  EXPECT_DOUBLE_EQ(f->depthofcut, 0.7);
  EXPECT_FALSE(f->singlecutlinked);
  EXPECT_FALSE(f->finishdepthlinked);
  // Closing copies the stored values, not the edited ones.
  toolpath::Pocket1Click(*f, nullptr);
  p->EditDepthRoughContRev->SetText("0.9");
  // Starts at a value other than the expected one, so caHide at the end shows that the handler set
  // it.
  TCloseAction action = caNone;
  p->PocketOnCloseEvent(nullptr, action);
  EXPECT_DOUBLE_EQ(f->depthofsinglecut, 0.5);
  EXPECT_EQ(action, caHide);
  lathemode = 0;
}

}  // namespace
