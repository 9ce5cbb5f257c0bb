// The leader wizard: the opening, the driving field of the arrow sizes, the C, D and E
// fields, the pages and identifiers, and the validation that arms a leader tool.
#include <gtest/gtest.h>

#include "TextLeaderKit.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "support/FakeServices.h"
#include "clickengine/ClickEngine.h"

namespace {

// Opens the leader wizard, types into its fields and checks what insertion stores and whether a
// leader tool gets armed. Two sets of values matter: those kept while typing, such as the unscaled
// arrow sizes, and the validated sizes in centimetres that are written on insertion. The two can
// differ, because typing and insertion accept different ranges. A rejected value leaves the wizard
// open with this message, which is compared whole, so its wording must match exactly.
constexpr const char* Invalid =
    "One of the value entered for the \"Leader Dimensions\" is Invalid or Out of Range.\nPlease enter a valid "
    "numerical value for the \"Learder Dimensions\".";

// The members are public because the table's lambdas reach them through a LeaderWizardTest
// reference; protected access from the derived test class would not compile that way.
class LeaderWizardTest : public WizardTest {
 public:
  TForm_Leader& w = *Form_Leader;
  TForm_Zentova& f = *Form_Zentova;
  void SetUp() override {
    WizardTest::SetUp();
    Fakes().messages->okBoxesAnswerThemselves = true;
  }
  void Open() { clickengine::LeaderOnClickEvent(f, nullptr); }
  // The click comes first because it makes an arrow field the driving one; text set in a field
  // that is not driving is not taken. Some fields may have no click handler, hence the test.
  void Type(TEdit* e, const String& text) {
    if (e->OnClick) e->OnClick(e);
    e->SetText(text);
  }
  void Insert() { w.Button1->Click(); }
  String Shown(TEdit* e) { return e->Text(); }
};

struct Expected {
  double a, b, c, d, e;
};

void ExpectValidated(const TForm_Leader& w, Expected x) {
  EXPECT_DOUBLE_EQ(w.leaderarrowwidth, x.a);
  EXPECT_DOUBLE_EQ(w.leaderarrowheight, x.b);
  EXPECT_DOUBLE_EQ(w.leaderspacing, x.c);
  EXPECT_DOUBLE_EQ(w.leaderverticalheight, x.d);
  EXPECT_DOUBLE_EQ(w.leaderclearance, x.e);
}

TEST_F(LeaderWizardTest, FirstOpeningAndInsertionOnTheMeasurementPage) {
  // Leftovers of an unfinished leader, set on purpose: insertion has to clear both so that the
  // tool starts at its first click.
  f.offsetchain.toolstep = true;
  w.leaderstep = 1;
  Open();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(w.PageControl1->ActivePageIndex(), 1);
  // Shown values in the order scale, A, B, C, D, E, which is not the order of the edit numbers.
  // The scale is in percent, the others in centimetres.
  const char* texts[] = {"100", "1.000", "1.000", "2.000", "1.000", "1.000"};
  TEdit* edits[] = {w.Edit2, w.Edit4, w.Edit3, w.Edit1, w.Edit5, w.Edit6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(edits[i]), texts[i]);
  EXPECT_EQ(w.Edit2->Tag, 1);
  EXPECT_EQ(w.Label1->Caption(), "C:Leader Spacing (cm) ");
  Insert();
  EXPECT_EQ(f.wizardtoolcodefunc(), 7);
  EXPECT_TRUE(f.offsetauto);
  EXPECT_FALSE(f.offsetchain.toolstep);
  EXPECT_EQ(w.leaderstep, 0);
  EXPECT_EQ(f.StaticText4->Caption(), "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'");
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(f.Enabled());
  ExpectValidated(w, {1, 1, 2, 1, 1});
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

TEST_F(LeaderWizardTest, EdgeCasesOfTheFields) {
  // A row types its steps, inserts, and then compares the stored sizes. Insertion stores the sizes
  // one after another and stops at the first bad one: with A 3, D 4 and E empty, A and D are
  // already stored while E keeps its earlier 1. Scaling works on the unscaled sizes, so B 3 at 50
  // % gives 1.5 and A 1 gives 0.5.
  struct Case {
    const char* name;
    std::function<void(LeaderWizardTest&)> steps;
    bool armed;
    Expected validated;
    std::function<void(LeaderWizardTest&)> check;
  } cases[] = {
      {"scale 250 drives A and B", [](LeaderWizardTest& t) { t.Type(t.w.Edit2, "250"); }, true,
       {2.5, 2.5, 2, 1, 1},
       [](LeaderWizardTest& t) { EXPECT_EQ(t.w.Edit4->Text(), "2.500"); }},
      {"scale 0.5 is stored only", [](LeaderWizardTest& t) { t.Type(t.w.Edit2, "0.5"); }, true, {1, 1, 2, 1, 1},
       [](LeaderWizardTest& t) { EXPECT_DOUBLE_EQ(t.w.leaderarrowscale, 0.5); }},
      {"B 3 then scale 50",
       [](LeaderWizardTest& t) {
         t.Type(t.w.Edit3, "3");
         t.Type(t.w.Edit2, "50");
       },
       true, {0.5, 1.5, 2, 1, 1},
       [](LeaderWizardTest& t) { EXPECT_DOUBLE_EQ(t.w.unscaledarrowheight, 3); }},
      {"B 150 above the range", [](LeaderWizardTest& t) { t.Type(t.w.Edit3, "150"); }, true, {1, 150, 2, 1, 1},
       [](LeaderWizardTest& t) { EXPECT_DOUBLE_EQ(t.w.unscaledarrowheight, 1); }},
      {"E emptied",
       [](LeaderWizardTest& t) {
         t.Type(t.w.Edit4, "3");
         t.Type(t.w.Edit5, "4");
         t.Type(t.w.Edit6, "");
       },
       false, {3, 1, 2, 4, 1}, nullptr},
      {"A out of range", [](LeaderWizardTest& t) { t.Type(t.w.Edit4, "10001"); }, false, {1, 1, 2, 1, 1}, nullptr},
      {"C 2.004 is not kept", [](LeaderWizardTest& t) { t.Type(t.w.Edit1, "2.004"); }, true, {1, 1, 2.004, 1, 1},
       [](LeaderWizardTest& t) { EXPECT_DOUBLE_EQ(t.w.typedleaderspacing, 2.0); }},
      {"circular reference skips D and E",
       [](LeaderWizardTest& t) {
         t.w.PageControl1->SetActivePageIndex(0);
         t.w.RadioButton2->SetChecked(true);
         t.Type(t.w.Edit5, "");
         t.Type(t.w.Edit6, "");
       },
       true, {1, 1, 2, 1, 1},
       [](LeaderWizardTest& t) {
         EXPECT_EQ(t.f.wizardtoolcodefunc(), 8);
         EXPECT_EQ(t.f.StaticText4->Caption(), "TIP : 'click to locate the point of LEADER REFERENCE'");
       }},
      {"text that is not a number",
       [](LeaderWizardTest& t) {
         t.Type(t.w.Edit4, "2");
         t.Type(t.w.Edit3, "x");
       },
       false, {2, 1, 2, 1, 1},
       [](LeaderWizardTest& t) {
         EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("not a valid floating point value"));
         EXPECT_EQ(Fakes().messages->beeps, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row expects the defaults in the fields it does not touch, so the set-up runs again
    // before the wizard opens.
    SetUp();
    Open();
    c.steps(*this);
    Insert();
    EXPECT_EQ(f.offsetauto, c.armed);
    EXPECT_EQ(w.Visible(), !c.armed);
    // Text that cannot be converted brings its own message, checked in that row. The name is
    // wrapped in String so that the characters are compared, not the pointers.
    if (!c.armed && String(c.name) != "text that is not a number") {
      EXPECT_EQ(Fakes().messages->boxes.back().text, Invalid);
    }
    ExpectValidated(w, c.validated);
    if (c.check) c.check(*this);
  }
}

TEST_F(LeaderWizardTest, ReopeningWithTheHeightDrivingTakesTheShownValue) {
  Open();
  Type(w.Edit2, "200");
  // At 200 % the height shows 2 while its unscaled value stays 1. The 7 is ignored, and the click
  // afterwards only makes the height the driving field. On reopening the field shows 2 again, and
  // now that value is taken as the unscaled height.
  w.Edit3->SetText("7");  // not the driving field: nothing taken
  w.Edit3->OnClick(w.Edit3);
  EXPECT_DOUBLE_EQ(w.unscaledarrowheight, 1);
  w.Button2->Click();
  Open();
  EXPECT_DOUBLE_EQ(w.unscaledarrowheight, 2);
}

TEST_F(LeaderWizardTest, InchesShowAndTakeTheirOwnUnit) {
  // The unit is chosen before opening, since opening writes the captions and values: 2 cm show as
  // 2 / 2.54 = 0.787 in.
  Conv->unitmetric = false;
  Open();
  EXPECT_EQ(w.Label1->Caption(), "C:Leader Spacing (in) ");
  EXPECT_EQ(w.Edit1->Text(), "0.787");
  Type(w.Edit1, "5000");  // 12700 cm: beyond what the field keeps
  EXPECT_DOUBLE_EQ(w.typedleaderspacing, 2.0);
  Insert();
  // Insertion accepts what the field did not keep and stores it in centimetres: 5000 x 2.54 =
  // 12700.
  EXPECT_DOUBLE_EQ(w.leaderspacing, 12700);
}

TEST_F(LeaderWizardTest, PagesAndIdentifiersSetCaptionsAndPictures) {
  Open();
  w.PageControl1->SetActivePageIndex(0);
  EXPECT_EQ(w.Label1->Caption(), "C:Reference Lenght (cm) ");
  EXPECT_EQ(w.Label5->Caption(), "D:Reference Height (cm)");
  EXPECT_TRUE(w.Edit5->Visible());
  EXPECT_FALSE(w.Edit6->Visible());
  // Taken by value, so it still holds the rectangle's picture after the preview changes to the
  // circle's.
  const QImage rectangle = w.Image1->Picture()->Image();
  w.RadioButton2->SetChecked(true);
  EXPECT_EQ(w.Label1->Caption(), "C:Reference Diam. (cm) ");
  EXPECT_FALSE(w.Edit5->Visible());
  EXPECT_NE(w.Image1->Picture()->Image(), rectangle);
  EXPECT_FALSE(w.Image1->Picture()->Empty());
  // Hidden with the Reference page active, shown again: the page comes back with it.
  w.Button2->Click();
  EXPECT_EQ(w.Label1->Caption(), "C:Leader Spacing (cm) ");
  EXPECT_TRUE(w.Edit6->Visible());
  Open();
  EXPECT_EQ(w.Label1->Caption(), "C:Reference Diam. (cm) ");
  w.PageControl1->SetActivePageIndex(1);
  EXPECT_TRUE(w.Edit5->Visible());
  EXPECT_TRUE(w.Edit6->Visible());
  // An unreadable picture leaves the preview empty, with no message.
  f.programfolder = "/nonexistent";
  w.PageControl1->SetActivePageIndex(0);
  // Checking the other identifier makes the preview load again, this time from the folder that
  // does not exist.
  w.RadioButton1->SetChecked(true);
  EXPECT_TRUE(w.Image1->Picture()->Empty());
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

TEST_F(LeaderWizardTest, WindowSelectionRefusesAndClosesTheWizard) {
  // With Segment unchecked insertion arms nothing but still closes the wizard and gives the main
  // form back, whereas a bad number leaves the wizard open for correction.
  f.Segment1->SetChecked(false);
  Open();
  Insert();
  EXPECT_EQ(Fakes().messages->boxes.back().text,
            "Before creating a leader, you must have:\n|Select| -> |Segment| checked in the main menu.");
  EXPECT_EQ(Fakes().messages->beeps, 1);
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(f.offsetauto);
}

}  // namespace
