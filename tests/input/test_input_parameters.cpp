// The Input Parameters window: each mode's Continue and cancel, the limits, the captions
// and what a text that is not a number leaves behind.
#include <QGuiApplication>
#include <QScreen>

#include "InputKit.h"
#include "input/InputParameter.h"
#include "model/Compute.h"
#include "input/Input.h"

using namespace ik;

namespace {

// Fixture for the numeric entry window. A test arms a command on the main window, opens this one,
// fills the fields and calls Continue or Cancel, then reads the result from the main window's
// state. The window is the one global form, so state left by one opening is what the next opening
// in the same test starts from.
class InputParameters : public InputTest {
 protected:
  TForm_InputParameter* w = nullptr;
  void SetUp() override {
    InputTest::SetUp();
    w = Form_InputParameter;
  }
  // The window is hidden before the base clean-up because a test can end, or stop at a failed
  // assertion, while it is still open.
  void TearDown() override {
    w->Hide();
    InputTest::TearDown();
  }
  // Leaving out the second text empties the second field too, so a value from an earlier row
  // cannot leak into a one-number mode.
  void Type(const String& x1, const String& x2 = String()) {
    w->Edit_X1->SetText(x1);
    w->Edit_X2->SetText(x2);
  }
  // The handler is called directly, so it has finished when this returns and an exception from it
  // reaches the test. An answer for a message box it will show has to be queued beforehand.
  void Continue() { w->Butn_ContinueClickEventfunc(); }
  void Cancel() { w->CloseWindowClickedfunc(); }
  // After Continue the window is closed and the main window back.
  void ExpectClosed() {
    // Beyond closing, the second field is disabled and its label blanked again: a one-number mode
    // opened next must not inherit the two-number layout. This holds after a refusal as well.
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_FALSE(w->Edit_X2->Enabled());
    EXPECT_EQ(w->Label2->Caption(), "");
  }
};

// The bounds are inclusive: 1000 and 0.001 pass while 1000.01, zero, a negative number and an
// empty field are refused. An empty field is thus handled as a bad value with a box, not as a
// conversion error.
TEST_F(InputParameters, FactorLimits) {
  struct Row {
    const char* text;
    bool accepted;
  };
  const Row rows[] = {{"1000", true}, {"0.001", true}, {"1000.01", false}, {"0", false}, {"-5", false}, {"", false}};
  for (const Row& r : rows) {
    // Cleared for each row so that the count of one below speaks of this row's refusal and not of
    // earlier ones.
    Boxes().boxes.clear();
    input::ScaleClick(*f, nullptr);
    Type(r.text);
    if (!r.accepted) Boxes().Script(IDOK);
    Continue();
    ExpectClosed();
    // The scale command stays armed after an accepted factor and is disarmed by a refused one,
    // although the window closes in both cases.
    EXPECT_EQ(f->scalesel, r.accepted) << r.text;
    EXPECT_EQ(Tip(), Msg(r.accepted ? 161 : 91)) << r.text;
    if (!r.accepted) {
      ASSERT_EQ(Boxes().boxes.size(), 1u) << r.text;
      EXPECT_EQ(Boxes().boxes[0].text, Msg(228));
      EXPECT_EQ(Boxes().boxes[0].caption, Msg(229));
    }
  }
}

TEST_F(InputParameters, RejectedProtrusionFactorDisarmsIt) {
  // This answer is for the box that the menu click itself shows, before a number is typed. The
  // refused factor further down needs a second one.
  Boxes().Script(IDOK);
  input::Protrusion1Click(*f, nullptr);
  Type("80");
  Continue();
  EXPECT_TRUE(f->protrusion);
  EXPECT_EQ(Tip(), Msg(407));
  EXPECT_DOUBLE_EQ(f->paramfactor, 80);
  Boxes().Script(IDOK);
  input::Protrusion1Click(*f, nullptr);
  Type("2000");
  Boxes().Script(IDOK);
  Continue();
  // A refusal drops the whole command, including the copy, line and first-point flags it relies
  // on. A flag left set would keep the pointer working for a command that is gone.
  EXPECT_FALSE(f->protrusion || f->copyseg || f->drawline || f->oriset);
  EXPECT_EQ(Tip(), Msg(91));
}

TEST_F(InputParameters, WorkSizeLimitsPerUnit) {
  struct Row {
    bool metric;
    const char* w;
    const char* h;
    bool accepted;
  };
  // Metric sizes run from 1 to 10000 and imperial ones up to 4000, bounds included; 0.4 passes in
  // inches though 0.9 is too small in centimetres. The row with an empty height shows that one bad
  // field refuses the pair.
  const Row rows[] = {{true, "10000", "10000", true}, {true, "1", "1", true},       {true, "10000.1", "5", false},
                      {true, "5", "", false},         {true, "0.9", "5", false},    {false, "4000", "4000", true},
                      {false, "4000.1", "5", false},  {false, "0.4", "0.4", true}};
  for (const Row& r : rows) {
    Conv->unitmetric = r.metric;
    Conv->unitimperial = !r.metric;
    // A known size is put in first, so a refused row can prove that the old width of 58.7 was
    // kept.
    f->workwidth = 58.7, f->workheight = 38.4;
    // This mode puts back the tip that was showing before it, whether the size is accepted or not.
    Attribute->savedtiptext = "saved";
    f->workcustomsel = true;
    input::ShowInputParameterWindowFor("X(cm):", "Y(cm):", r.w, r.h);
    if (!r.accepted) Boxes().Script(IDOK);
    Continue();
    EXPECT_FALSE(f->workcustomsel);
    EXPECT_EQ(Tip(), "saved");
    if (r.accepted) {
      // The size is kept in the unit it was typed in: 4000 typed as inches is stored as 4000, not
      // converted to centimetres.
      EXPECT_DOUBLE_EQ(f->workwidth, StrToFloat(r.w)) << r.w;
      EXPECT_TRUE(f->WorkCustom2->Checked());
      // The typed text goes into the caption unformatted, for example "Custom : 1cmx1cm" in
      // metric, with inch marks in place of cm in imperial.
      EXPECT_EQ(f->WorkCustom2->Caption(),
                "Custom : " + String(r.w) + (r.metric ? "cmx" : "\"x") + String(r.h) + (r.metric ? "cm" : "\""));
    } else {
      EXPECT_DOUBLE_EQ(f->workwidth, 58.7) << r.w;
      EXPECT_EQ(Boxes().boxes.back().text, Msg(175));
    }
  }
  // One beep for each of the four refused rows, and none for an accepted size.
  EXPECT_EQ(Boxes().beeps, 4);
}

// The pen width in pixels is derived from the diameter and comes out odd, so that the stroke has a
// centre pixel. A tool far thinner than a pixel, such as 0.0025 cm, still gets a width of 1 and
// stays visible.
TEST_F(InputParameters, ToolSizeSetsAnOddPenWidthOfAtLeastOne) {
  struct Row {
    const char* text;
    int32_t pixels;
  };
  const Row rows[] = {{"0.3175", 5}, {"0.47625", 9}, {"0.15", 3}, {"0.0025", 1}, {"26", 521}};
  for (const Row& r : rows) {
    f->drillcustomsel = true;
    // The empty second label and text open the window for a single number, with the value already
    // in the field, so no typing step is needed.
    input::ShowInputParameterWindowFor("Diam.(cm):", String(), r.text, String());
    Continue();
    EXPECT_EQ(f->toolwidthpixels, r.pixels) << r.text;
    EXPECT_DOUBLE_EQ(f->drilldiameter, StrToFloat(r.text));
    EXPECT_TRUE(f->DrillCustom1->Checked());
  }
  // The caption shows the last accepted row, with four decimals.
  EXPECT_EQ(f->DrillCustom1->Caption(), Msg(432) + "26.0000cm");
  f->drillcustomsel = true;
  input::ShowInputParameterWindowFor("Diam.(cm):", String(), "26.1", String());
  Boxes().Script(IDOK);
  Continue();
  // The refused 26.1 leaves the 26 set by the last row of the loop, so 26 is the largest diameter
  // accepted here.
  EXPECT_DOUBLE_EQ(f->drilldiameter, 26);
  EXPECT_EQ(Boxes().boxes.back().text, Msg(238));
}

TEST_F(InputParameters, DepthIsCutBackToTheMaterialMaximum) {
  struct Row {
    int32_t material;
    double tool;
    const char* depth;
    const char* single;
    bool accepted;
    double depthofcut;
  };
  // Row two as an example: 1.5 in material 1 is over its 1.4, so the depth becomes 1.4 and the
  // single cut stays at 0.4 although 0.2 was typed. The last two rows are refused for the single
  // cut, which may be neither empty nor as small as 0.0009.
  const Row rows[] = {
      {1, 0.3175, "1.4", "0.2", true, 1.4},  {1, 0.3175, "1.5", "0.2", false, 1.4},
      {2, 0.3175, "1.1", "0.2", false, 1.0}, {3, 0.3175, "2.54", "2.54", true, 2.54},
      {3, 0.3175, "3", "0.2", false, 2.54},  {3, 0.5, "6", "0.5", true, 6.0},
      {4, 0.3175, "6", "0.2", true, 6.0},    {4, 0.3175, "99", "0.2", false, 6.0},
      {1, 0.3175, "-1", "0.2", false, 0.4},
      {1, 0.3175, "0.4", "", false, 0.4},    {1, 0.3175, "0.4", "0.0009", false, 0.4},
  };
  for (const Row& r : rows) {
    f->currentdesign.materialkind = r.material;
    f->drilldiameter = r.tool;
    // Both depths start at 0.4 in each row, so an untouched value can be told from one that was
    // stored.
    f->depthofcut = 0.4;
    f->depthofsinglecut = 0.4;
    f->depthofcutsel = true;
    input::ShowInputParameterWindowFor("Depth(cm):", "Single DOC(cm):", r.depth, r.single);
    // The number of boxes differs from row to row, since a refusal shows one and the first
    // accepted depth adds the notice, so they are answered automatically instead of being queued.
    Boxes().okBoxesAnswerThemselves = true;
    Continue();
    EXPECT_DOUBLE_EQ(f->depthofcut, r.depthofcut) << r.material << " " << r.depth;
    // Two truths are compared: the single cut is still 0.4 exactly when the row was refused or 0.4
    // was typed. An accepted 0.2 must therefore have replaced it, and a refused 0.2 must not.
    EXPECT_EQ(f->depthofsinglecut == 0.4, !r.accepted || StrToFloat(r.single) == 0.4) << r.depth;
    EXPECT_FALSE(f->depthofcutsel);
  }
  // The finish notice came once, with the first accepted depth.
  int notices = 0;
  for (const RecordedBox& b : Boxes().boxes) notices += b.caption == "Take Notice !";
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(f->finishnoticeshown);
}

TEST_F(InputParameters, AcceptedDepthSetsTheFinishToTheDeepestObject) {
  PutDrawing({Line(10, 10, 20, 10)});
  // The object is deeper than the 0.5 typed below, which is what separates the finish depth from
  // the new cutting depth.
  objects[0].depth = 0.9;
  // With the notice marked as shown, an accepted depth raises no box, so none has to be answered
  // here.
  f->finishnoticeshown = true;
  f->currentdesign.materialkind = 1;
  f->depthofcutsel = true;
  input::ShowInputParameterWindowFor("Depth(cm):", "Single DOC(cm):", "0.5", "0.1");
  Continue();
  EXPECT_DOUBLE_EQ(f->depthofsinglecut, 0.1);
  // The single cut is also remembered per material; material kind 1 uses slot 0.
  EXPECT_DOUBLE_EQ(f->materialsinglecut[0], 0.1);
  EXPECT_DOUBLE_EQ(f->finishsinglecut, 0.1);
  // The finish pass must reach the deepest object, so it takes 0.9 from the drawing and not the
  // 0.5 that was typed.
  EXPECT_DOUBLE_EQ(f->finishdepth, 0.9);
  EXPECT_EQ(f->DepthofCut1->Caption(), Msg(433) + "0.50cm");
  EXPECT_FALSE(f->finishdepthlinked || f->finishsinglecutlinked);
}

TEST_F(InputParameters, RotationAngleLimits) {
  // A full turn either way is still accepted, and fractions are too; 360.5 further down is
  // refused.
  for (const char* text : {"360", "-360", "12.5"}) {
    input::Rotate1Click(*f, nullptr);
    input::ShowInputParameterWindowFor("Angle(deg):", String(), text, String());
    Continue();
    EXPECT_TRUE(f->inputrotenter) << text;
    EXPECT_DOUBLE_EQ(f->paramfactor, StrToFloat(text));
    EXPECT_EQ(Tip(), Msg(164));
  }
  // The angle is stored as typed in both frames. Whoever uses it must not expect a sign change
  // from the change of frame.
  f->lefthanded = false;
  input::ShowInputParameterWindowFor("Angle(deg):", String(), "30", String());
  Continue();
  EXPECT_DOUBLE_EQ(f->paramfactor, 30) << "clockwise on the screen, as the TIP says, in a right-handed frame too";
  // Cleared by hand because the accepted angle above set it, and the check below has to show that
  // the refusal did not.
  f->inputrotenter = false;
  input::ShowInputParameterWindowFor("Angle(deg):", String(), "360.5", String());
  Boxes().Script(IDOK);
  Continue();
  EXPECT_EQ(Boxes().boxes.back().text, Msg(230));
  EXPECT_TRUE(f->rotateseg) << "the command goes back to its pick";
  EXPECT_FALSE(f->inputrotenter || f->copyseg || f->oriset);
  EXPECT_EQ(Tip(), Msg(166));
}

TEST_F(InputParameters, TypedTranslationIsADisplacement) {
  struct Row {
    bool lefthanded;
    int32_t origin;
    const char* x;
    const char* y;
    int32_t tx, ty;
  };
  // One centimetre is about 5669.3 machine units, so 1 gives 5669 and -2 gives -11339 after
  // rounding. An empty field next to a filled one counts as zero. The y sign flips in the
  // right-handed row because screen y grows downwards, and the origin adds nothing, since this is
  // a distance and not a position.
  const Row rows[] = {{true, 0, "1", "", 5669, 0},
                      {true, 4, "1", "-2", 5669, -11339},
                      {false, 2, "", "1", 0, -5669}};
  for (const Row& r : rows) {
    f->lefthanded = r.lefthanded;
    f->workspaceorigin = r.origin;
    // Nothing is taken, so the click the translation ends with says so.
    f->inputtrans = f->copyseg = true;
    input::ShowInputParameterWindow();
    Type(r.x, r.y);
    Boxes().Script(IDOK);
    Continue();
    EXPECT_EQ(f->targetx, r.tx) << r.x << "," << r.y;
    EXPECT_EQ(f->targety, r.ty) << r.x << "," << r.y;
    // The base stays at zero, so the target alone is the displacement.
    EXPECT_EQ(f->basex, 0);
    ExpectClosed();
  }
}

TEST_F(InputParameters, EmptyTranslationIsRefusedUnlessMerging) {
  // These flags together stand for a typed translation with a selection ready to be pasted.
  f->inputtrans = f->copyseg = f->copysegsel = f->pasteseg = true;
  input::ShowInputParameterWindow();
  Boxes().Script(IDOK);
  Continue();
  // Two empty fields are refused here, unlike one empty field. The selection step is dropped but
  // the copy command itself stays armed, so the user can start again from picking.
  EXPECT_EQ(Boxes().boxes.back().text, Msg(232));
  EXPECT_FALSE(f->inputtransenter || f->copysegsel || f->pasteseg);
  EXPECT_TRUE(f->copyseg);
  EXPECT_EQ(Tip(), Msg(169));
  // While merging, two empty fields are a valid answer and mean no displacement. No box is queued
  // because none is expected.
  f->mergesel = true;
  f->copyseg = false;
  input::ShowInputParameterWindow();
  Continue();
  EXPECT_EQ(f->targetx, 0);
  EXPECT_EQ(f->targety, 0);
  ExpectClosed();
}

TEST_F(InputParameters, FilletRadiusFallsBackToOneCentimetre) {
  // The command opens the window by itself and labels it for the current unit.
  input::FilletOnClickEvent(*f, nullptr);
  EXPECT_EQ(w->Label1->Caption(), "Radius (cm):");
  Type("2.5");
  Continue();
  EXPECT_DOUBLE_EQ(f->filletradius, 2.5);
  EXPECT_EQ(Tip(), "TIP : 'click just inside the corner of two connected objects to CREATE a FILLET'");
  Conv->unitmetric = false;
  Conv->unitimperial = true;
  input::ShowInputParameterWindowFor("Radius (in):", String(), "1000.2", String());
  Boxes().Script(IDOK);
  Continue();
  // The refused radius falls back to 1 cm, not to the 2.5 accepted before it.
  EXPECT_DOUBLE_EQ(f->filletradius, 1.0);
  EXPECT_EQ(Boxes().beeps, 1);
  input::ShowInputParameterWindowFor("Radius (in):", String(), "1", String());
  Continue();
  // The radius is held in centimetres, so 1 typed in inches becomes 2.54. This differs from the
  // work size, which keeps the typed number.
  EXPECT_DOUBLE_EQ(f->filletradius, 2.54);
  EXPECT_TRUE(f->offsetauto) << "the fillet stays armed";
}

// The offset moves the origin, so the drawing shifts the opposite way: 1 in x takes 5669 units off
// each checked x, and -1 in y adds 5669 to y in the left-handed frame.
TEST_F(InputParameters, OriginOffsetMovesLinesArcsAndPoints) {
  ObjectRecord arc = blankrecord;
  arc.type = otArc, arc.xc = 10000, arc.yc = 10000, arc.r = 100, arc.x1 = 10100, arc.y1 = 10000;
  arc.x2 = 10100, arc.y2 = 10000, arc.tf = 1296000;
  PutDrawing({Line(100, 100, 200, 100), arc, Point(50, 50)});
  // Routing makes separate copies of the geometry, with object 2 landing in slot 1. They have to
  // shift along with the objects or the tool path would part from the drawing.
  RouteAsIs(0);
  RouteAsIs(2);
  // Copied before the shift, since the object in the store is changed in place.
  const ObjectRecord point = objects[2];
  f->shiftallsel = true;
  input::ShowInputParameterWindow();
  Type("1", "-1");
  Continue();
  EXPECT_EQ(objects[0].x1, Mu(100) - 5669);
  EXPECT_EQ(objects[0].y2, Mu(100) + 5669);
  EXPECT_EQ(routs[0].x1, objects[0].x1);
  EXPECT_EQ(objects[1].xc, 10000 - 5669);
  // An imported drill plunge moves with its contour.
  EXPECT_EQ(objects[2].x1, point.x1 - 5669);
  EXPECT_EQ(objects[2].y2, point.y2 + 5669);
  EXPECT_EQ(routs[1].x1, objects[2].x1);
  EXPECT_FALSE(f->shiftallsel);
  EXPECT_EQ(Tip(), Msg(91));
  // In a right-handed frame the same offset moves the drawing down the screen: its user
  // y goes down by 1 either way.
  f->lefthanded = false;
  // Read again after the first shift, so the second offset is measured alone.
  const int32_t y2 = objects[0].y2;
  f->shiftallsel = true;
  input::ShowInputParameterWindow();
  Type("0", "1");
  Continue();
  EXPECT_EQ(objects[0].y2, y2 + 5669);
  // Empty fields are refused here as well, and the refusal disarms the command.
  f->shiftallsel = true;
  input::ShowInputParameterWindow();
  Boxes().Script(IDOK);
  Continue();
  EXPECT_EQ(Boxes().boxes.back().text, Msg(232));
  EXPECT_FALSE(f->shiftallsel);
}

// Each block arms another mode, cancels it, and checks which flags fall and which tip returns.
// Scaling is dropped whole, rotation goes back to its pick, translation drops its selection, and
// the fillet resets its radius.
TEST_F(InputParameters, CancelUndoesTheArming) {
  input::ScaleClick(*f, nullptr);
  Cancel();
  EXPECT_FALSE(f->scalesel);
  EXPECT_EQ(Tip(), Msg(91));
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(f->Enabled());

  f->rotateseg = f->copyseg = f->oriset = f->mirrorsegsel = true;
  input::ShowInputParameterWindowFor("Angle(deg):", String(), String(), String());
  Cancel();
  // The rotate command survives while the first point and the taken selection are dropped, so the
  // user picks again without choosing the command anew.
  EXPECT_TRUE(f->rotateseg);
  EXPECT_FALSE(f->copyseg || f->oriset || f->mirrorsegsel);
  EXPECT_EQ(Tip(), Msg(181));

  f->rotateseg = false;
  f->inputtrans = f->copyseg = f->copysegsel = f->pasteseg = true;
  // Window selection is on here, and the tip after the cancel is the one for that way of
  // selecting.
  f->winchk = true;
  input::ShowInputParameterWindow();
  Cancel();
  EXPECT_FALSE(f->copysegsel || f->pasteseg);
  EXPECT_EQ(Tip(), Msg(135));

  f->winchk = f->inputtrans = f->copyseg = false;
  input::FilletOnClickEvent(*f, nullptr);
  // The radius is set to 3 after opening, so that the return to 1.0 is a visible change. The
  // cancel announces it in a box, for which the answer is queued.
  f->filletradius = 3;
  Boxes().Script(IDOK);
  Cancel();
  EXPECT_DOUBLE_EQ(f->filletradius, 1.0);
  EXPECT_EQ(Boxes().boxes.back().text, "Fillet radius set to default value.");
}

TEST_F(InputParameters, TextThatIsNoNumberKeepsTheWindowOpen) {
  f->workcustomsel = true;
  // The second text ends in the letter O, not a zero, so its conversion throws. The first field is
  // converted before that, which is why 70 is already stored.
  input::ShowInputParameterWindowFor("X(cm):", "Y(cm):", "70", "4O");
  EXPECT_THROW(Continue(), EConvertError);
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(f->Enabled());
  EXPECT_DOUBLE_EQ(f->workcustomx, 70) << "what was read before stays";
  // The mode stays armed and the window open, so the corrected text can be confirmed at once
  // without opening the window again.
  EXPECT_TRUE(f->workcustomsel);
  Type("70", "40");
  Continue();
  EXPECT_DOUBLE_EQ(f->workheight, 40);
}

TEST_F(InputParameters, EnterAndEscapeKeys) {
  input::ScaleClick(*f, nullptr);
  Type("50");
  // Key 13 is Enter and must act as Continue; 27 below is Escape and must act as Cancel.
  Word key = 13;
  w->EnterKeyPress(w, key, TShiftState());
  EXPECT_TRUE(f->scalesel);
  EXPECT_FALSE(w->Visible());
  input::ScaleClick(*f, nullptr);
  key = 27;
  w->EnterKeyPress(w, key, TShiftState());
  EXPECT_FALSE(f->scalesel);
}

}  // namespace

namespace {

// The window opens beside the drawing, below the main window's menu bar, and stays on the
// screen wherever the main window stands.
TEST_F(InputParameters, OpensBesideTheDrawingBelowTheMenuBar) {
  // The available geometry leaves out space taken by a task bar or dock, so the window must keep
  // clear of that too.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The main window is shared with other tests, so its place and its side panel are put back at
  // the end.
  const int oldleft = f->Left(), oldtop = f->Top();
  const bool panel = f->Panel1->Visible();
  struct Row {
    int left, top;
    bool sidepanel;
  };
  // The -400 rows push the main window partly off the left edge. The last row leaves 100 pixels of
  // it at the right, where the entry window has to be pulled back to fit.
  const Row rows[] = {{0, 0, true}, {-400, 0, true}, {-400, 0, false}, {screen.right() - 100, 0, true}};
  for (const Row& r : rows) {
    f->SetLeft(r.left);
    f->SetTop(r.top);
    f->Panel1->SetVisible(r.sidepanel);
    input::ScaleClick(*f, nullptr);
    ASSERT_TRUE(w->Visible());
    // The drawing ends at the side panel when that is shown and at the scroll bar otherwise.
    const int right = r.sidepanel ? f->Panel1->Left() : f->ScrollBar2->Left();
    const QPoint canvasright = f->ContainerWidget()->mapToGlobal(QPoint(right, 0));
    const QRect at(w->Left(), w->Top(), w->Width(), w->Height());
    EXPECT_TRUE(screen.contains(at)) << r.left;
    EXPECT_EQ(at.top(), std::max(screen.top(), canvasright.y())) << "below the menu bar";
    // A QRect's right() is its last pixel, so one is added to get the edge. On a screen 1920 wide
    // starting at 0, right() is 1919, and a window 300 wide may start at 1620 at most.
    EXPECT_EQ(at.left(), std::clamp(canvasright.x(), screen.left(), screen.right() + 1 - at.width())) << r.left;
    Cancel();
  }
  f->Panel1->SetVisible(panel);
  f->SetLeft(oldleft);
  f->SetTop(oldtop);
}

}  // namespace
