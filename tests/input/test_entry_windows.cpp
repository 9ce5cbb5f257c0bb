// The point entry windows: typed lines, circles, parabolas and points, their limits, the
// depth each gets, and Use Mouse.
#include <QAbstractButton>

#include "InputKit.h"
#include "files/Files.h"
#include "input/CircleParameters.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "input/Input.h"

using namespace ik;

namespace {

// Fills the four entry windows as a user would, runs their Continue handlers and checks the
// outcome: a new record in objects with its undo level, or a message box and an unchanged objnum.
// With Use Mouse on, Continue arms a drawing command instead, so the flags and the tip are
// checked. The typed values are centimetres and degrees, while the records hold machine units and,
// for arcs, angles in 3600ths of a degree. The windows are shared by the tests, so TearDown puts
// their modes and boxes back.
class EntryWindows : public InputTest {
 protected:
  void TearDown() override {
    for (TForm* w : std::initializer_list<TForm*>{Form_LineParameters, Form_CircleParameters,
                                                  Form_ParabolicParameters, Form_PointParameters})
      w->Hide();
    TForm_LineParameters* l = Form_LineParameters;
    // The boxes are unchecked only where the flag says Use Mouse is on. The first radio button is
    // selected again because other tests leave the line window in its angle mode.
    if (l->usemouse) l->ChkBox_UseMouse->SetChecked(false);
    l->RadioButton1->SetChecked(true);
    TForm_CircleParameters* c = Form_CircleParameters;
    if (c->usemouse) c->ChkBox_UseMouse->SetChecked(false);
    c->RadBut_3Points->SetChecked(true);
    if (Form_ParabolicParameters->usemouse) Form_ParabolicParameters->ChkBox_UseMouse->SetChecked(false);
    if (Form_PointParameters->usemouse) Form_PointParameters->ChkBox_UseMouse->SetChecked(false);
    // Comes last, after the windows are hidden. It enables the main window again, which an open
    // entry window keeps disabled.
    InputTest::TearDown();
  }
  static void Fill(std::initializer_list<std::pair<TEdit*, const char*>> fields) {
    // Fields that are not listed keep their text, and several tests rely on this to change just
    // one or two values.
    for (const auto& [e, t] : fields) e->SetText(t);
  }
};

TEST_F(EntryWindows, TwoPointLineAcceptsTheWorkAreaEdges) {
  TForm_LineParameters* w = Form_LineParameters;
  struct Row {
    const char *x1, *y1, *x2, *y2;
    bool made;
  };
  // The limits themselves are allowed: a line from 0,0 to 58.7,38.4 spans the whole work area. A
  // hundredth beyond it, a thousandth below zero or an empty field is refused.
  const Row rows[] = {{"0", "0", "58.7", "38.4", true},  {"0", "0", "58.71", "1", false},
                      {"-0.001", "0", "1", "1", false},  {"1", "1", "1", "38.41", false},
                      {"", "1", "2", "2", false}};
  for (const Row& r : rows) {
    const int32_t before = f->objnum;
    // Opened again for each row, because Continue closes the window even when it refuses the
    // values.
    input::DrawLineClickEvent(*f, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(f->Enabled());
    Fill({{w->Edit_X1, r.x1}, {w->Edit_Y1, r.y1}, {w->Edit_X2, r.x2}, {w->Edit_Y2, r.y2}});
    if (!r.made) Boxes().Script(IDOK);
    w->Butn_Continue_clickEventfunc();
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(f->objnum, before + (r.made ? 1 : 0)) << r.x1 << " " << r.x2;
    if (!r.made) {
      EXPECT_EQ(Boxes().boxes.back().text, Msg(248));
      EXPECT_EQ(Boxes().boxes.back().caption, "      Warning !");
    }
  }
  // Only the first row makes a line, so it is record 0 and accounts for the single undo level.
  const ObjectRecord& line = objects[0];
  EXPECT_EQ(line.type, otLine);
  EXPECT_EQ(line.x2, RoundHalfAway(58.7 * Conv->machineunitspercm));
  EXPECT_EQ(line.y2, RoundHalfAway(38.4 * Conv->machineunitspercm));
  EXPECT_DOUBLE_EQ(line.tooldiameter, 0.3175);
  EXPECT_DOUBLE_EQ(line.depth, 0.4);
  EXPECT_EQ(f->undolevel, 1) << "one undo level for the one line";
}

TEST_F(EntryWindows, LineByAngleAllowsARoundingResidueBelowZero) {
  TForm_LineParameters* w = Form_LineParameters;
  w->RadioButton2->SetChecked(true);
  struct Row {
    const char* length;
    bool made;
  };
  // From 1,1 at 180 degrees the line ends at x = 1 - length. A length of 1.0000001 gives
  // -0.0000001, which passes as rounding, while 1.01 gives -0.01 and is refused. A length of -2
  // ends at 1 + 2 = 3.
  const Row rows[] = {{"1.0000001", true}, {"1.01", false}, {"-2", true}};
  for (const Row& r : rows) {
    const int32_t before = f->objnum;
    Fill({{w->Edit_X, "1"}, {w->Edit_Y, "1"}, {w->Edit_Angle, "180"}, {w->Edit_Length, r.length}});
    if (!r.made) Boxes().Script(IDOK);
    w->Butn_Continue_clickEventfunc();
    EXPECT_EQ(f->objnum, before + (r.made ? 1 : 0)) << r.length;
  }
  EXPECT_EQ(Boxes().boxes.back().text, Msg(250));
  EXPECT_EQ(objects[1].x2, RoundHalfAway(3 * Conv->machineunitspercm)) << "a negative length runs the other way";
  // The start point stays at 1,1 from the loop. The length would fit, so it is the angle above 360
  // that gets the line refused, and the count stays at the two lines made before.
  Fill({{w->Edit_Angle, "361"}, {w->Edit_Length, "1"}});
  Boxes().Script(IDOK);
  w->Butn_Continue_clickEventfunc();
  EXPECT_EQ(f->objnum, 2);
}

TEST_F(EntryWindows, KeepOutAppliesToLinesAndCirclesOnly) {
  f->keepout = true;
  // A tap number is set for all four entries, but only the point may take it over.
  f->tapnumber = 7;
  TForm_LineParameters* l = Form_LineParameters;
  Fill({{l->Edit_X1, "1"}, {l->Edit_Y1, "1"}, {l->Edit_X2, "2"}, {l->Edit_Y2, "2"}});
  l->Butn_Continue_clickEventfunc();
  TForm_CircleParameters* c = Form_CircleParameters;
  c->RadBut_CenterPointRadius->SetChecked(true);
  Fill({{c->Edit_XCenter, "5"}, {c->Edit_YCenter, "5"}, {c->Edit_Radius, "1"}, {c->Edit_BeginAngle, "0"},
        {c->Edit_EndAngle, "360"}});
  c->Butn_Continue_clickEventfunc();
  TForm_ParabolicParameters* p = Form_ParabolicParameters;
  Fill({{p->Edit_X1, "1"}, {p->Edit_Y1, "1"}, {p->Edit_X2, "2"}, {p->Edit_Y2, "3"}, {p->Edit_X3, "3"},
        {p->Edit_Y3, "1"}});
  p->Butn_ContinueClickEventfunc();
  TForm_PointParameters* t = Form_PointParameters;
  Fill({{t->Edit_X1, "4"}, {t->Edit_Y1, "4"}});
  t->Butn_ContinueClickEventfunc();
  ASSERT_EQ(f->objnum, 4);
  // A full circle from 0 to 360 degrees is stored as an arc record too.
  const int32_t types[4] = {otLine, otArc, otParabola, otPoint};
  // Keep-out replaces the depth of the line and the circle. The parabola and the point keep the
  // normal depth although the option is on.
  const double depths[4] = {KeepOutDepth, KeepOutDepth, 0.4, 0.4};
  const int32_t taps[4] = {0, 0, 0, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(objects[i].type, types[i]);
    EXPECT_DOUBLE_EQ(objects[i].depth, depths[i]) << i;
    EXPECT_EQ(objects[i].tap, taps[i]) << i;
  }
  EXPECT_EQ(f->undolevel, 4);
}

TEST_F(EntryWindows, CircleByCentreChecksRadiusAndSweep) {
  TForm_CircleParameters* c = Form_CircleParameters;
  c->RadBut_CenterPointRadius->SetChecked(true);
  struct Row {
    const char *r, *begin, *end;
    bool made;
  };
  // The refused rows are a radius of zero, a negative radius, a sweep of 720 degrees, an angle
  // above 360, and an arc that leaves the work area: with radius 10 around 5,5 its end at 180
  // degrees lies at x = -5.
  const Row rows[] = {{"1", "90", "0", true},      {"0", "0", "360", false}, {"-1", "0", "360", false},
                      {"1", "-360", "360", false}, {"1", "0", "361", false}, {"10", "90", "180", false}};
  for (const Row& r : rows) {
    const int32_t before = f->objnum;
    Fill({{c->Edit_XCenter, "5"}, {c->Edit_YCenter, "5"}, {c->Edit_Radius, r.r}, {c->Edit_BeginAngle, r.begin},
          {c->Edit_EndAngle, r.end}});
    if (!r.made) Boxes().Script(IDOK);
    c->Butn_Continue_clickEventfunc();
    EXPECT_EQ(f->objnum, before + (r.made ? 1 : 0)) << r.r << " " << r.begin << " " << r.end;
  }
  EXPECT_EQ(Boxes().boxes.back().text, Msg(256));
  // 90 and 0 swapped: the arc from 0 to 90 degrees.
  const ObjectRecord& arc = objects[0];
  // The angles are stored in 3600ths of a degree, so 90 degrees is 324000. The start point lies at
  // angle 0, which is x = 5 + 1 = 6.
  EXPECT_EQ(arc.ti, 0);
  EXPECT_EQ(arc.tf, 90 * 3600);
  EXPECT_EQ(arc.x1, RoundHalfAway(6 * Conv->machineunitspercm));
  EXPECT_EQ(arc.r, RoundHalfAway(Conv->machineunitspercm));
}

TEST_F(EntryWindows, ThreeCollinearPointsMakeNoCircleAndNoUndo) {
  TForm_CircleParameters* c = Form_CircleParameters;
  Fill({{c->Edit_X1, "1"}, {c->Edit_Y1, "1"}, {c->Edit_X2, "2"}, {c->Edit_Y2, "2"}, {c->Edit_X3, "3"},
        {c->Edit_Y3, "3"}});
  // OK boxes are answered without a script here, since the number of boxes is not part of what is
  // checked.
  Boxes().okBoxesAnswerThemselves = true;
  c->Butn_Continue_clickEventfunc();
  EXPECT_EQ(f->objnum, 0);
  EXPECT_EQ(f->undolevel, 0);
  // Moving only the third point to 3,1 makes the points valid: they lie on the circle around 2,1
  // with radius 1. The one undo level at the end belongs to this circle, as the refused attempt
  // must not have added any.
  Fill({{c->Edit_X3, "3"}, {c->Edit_Y3, "1"}});
  c->Butn_Continue_clickEventfunc();
  EXPECT_EQ(f->objnum, 1);
  EXPECT_EQ(objects[0].type, otArc);
  EXPECT_EQ(f->undolevel, 1);
}

TEST_F(EntryWindows, UseMouseArmsTheCommandWithoutEsc) {
  // Leftovers of another command. Continue has to clear the first two but leave shiftallsel alone,
  // unlike the commands armed from the menus, which clear it.
  f->eraseseg = f->oriset = f->shiftallsel = true;
  TForm_LineParameters* l = Form_LineParameters;
  l->ChkBox_UseMouse->SetChecked(true);
  EXPECT_TRUE(l->usemouse);
  // With the mouse in use the typed fields and the angle mode are closed. Unchecking the box has
  // to open them again.
  EXPECT_FALSE(l->RadioButton2->Enabled());
  EXPECT_FALSE(l->Edit_X1->Enabled());
  l->Butn_Continue_clickEventfunc();
  EXPECT_TRUE(f->drawline);
  EXPECT_FALSE(f->eraseseg || f->oriset);
  EXPECT_TRUE(f->shiftallsel) << "the origin offset is not a command of the clear list";
  EXPECT_EQ(Tip(), Msg(184));
  l->ChkBox_UseMouse->SetChecked(false);
  EXPECT_TRUE(l->RadioButton2->Enabled() && l->Edit_X1->Enabled());

  // The circle window's box arms the circle even before Continue.
  f->drawcircle = false;
  Form_CircleParameters->ChkBox_UseMouse->SetChecked(true);
  EXPECT_TRUE(f->drawcircle);
  Form_CircleParameters->Butn_Continue_clickEventfunc();
  // Continue in the three-point mode arms drawarc, whereas the box alone had armed drawcircle.
  EXPECT_TRUE(f->drawarc);
  EXPECT_EQ(Tip(), Msg(186));

  // The tangent option decides the first tip: 246 is also what switching the option on gives
  // before the first point.
  f->tangent2pts = true;
  Form_ParabolicParameters->ChkBox_UseMouse->SetChecked(true);
  Form_ParabolicParameters->Butn_ContinueClickEventfunc();
  EXPECT_TRUE(f->drawspline);
  EXPECT_EQ(Tip(), Msg(246));

  Form_PointParameters->ChkBox_UseMouse->SetChecked(true);
  Form_PointParameters->Butn_ContinueClickEventfunc();
  // The point command must also clear the parabola armed just before.
  EXPECT_TRUE(f->drawpoint && !f->drawspline);
  EXPECT_EQ(Tip(), Msg(182));
}

TEST_F(EntryWindows, ClickOnTheWindowClearsTheFields) {
  TForm_CircleParameters* c = Form_CircleParameters;
  c->RadBut_CenterPointRadius->SetChecked(true);
  c->ClickEvent(c);
  EXPECT_EQ(c->Edit_BeginAngle->Text(), "");
  // The two angles are left out on purpose. If the click had not emptied them, old text could
  // complete the circle.
  Fill({{c->Edit_XCenter, "5"}, {c->Edit_YCenter, "5"}, {c->Edit_Radius, "1"}});
  Boxes().Script(IDOK);
  c->Butn_Continue_clickEventfunc();
  EXPECT_EQ(Boxes().boxes.back().text, Msg(256)) << "the angles are needed again";
  EXPECT_EQ(f->objnum, 0);
}

TEST_F(EntryWindows, TextThatIsNoNumberMakesNothing) {
  TForm_PointParameters* t = Form_PointParameters;
  input::DrawPointClickEvent(*f, nullptr);
  Fill({{t->Edit_X1, "1,5"}, {t->Edit_Y1, "1"}});
  // The conversion error leaves the handler, yet the window must be closed and the main window
  // enabled by then. Otherwise the user would be left with a disabled program.
  EXPECT_THROW(t->Butn_ContinueClickEventfunc(), EConvertError);
  EXPECT_FALSE(t->Visible());
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(f->objnum, 0);
}

TEST_F(EntryWindows, EscapeClosesWithoutMakingAnything) {
  TForm_LineParameters* l = Form_LineParameters;
  input::DrawLineClickEvent(*f, nullptr);
  Fill({{l->Edit_X1, "1"}, {l->Edit_Y1, "1"}, {l->Edit_X2, "2"}, {l->Edit_Y2, "2"}});
  Word key = 27;
  // Escape goes through the window's key handler and must close it without reading the fields into
  // a record.
  l->EnterKeyPress(l, key, TShiftState());
  EXPECT_FALSE(l->Visible());
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(f->objnum, 0);
  input::DrawLineClickEvent(*f, nullptr);
  EXPECT_EQ(l->Edit_X1->Text(), "1") << "the fields keep their text";
  // Enter does the work of Continue. The line is made from the text typed before the Escape, as
  // nothing is filled in again.
  key = 13;
  l->EnterKeyPress(l, key, TShiftState());
  EXPECT_EQ(f->objnum, 1);
}

// The "Horizontal Parabola" box and the flag agree whichever changes the box: a user's
// click, code, or File > New (which unchecks it, before or after clearing the flag).
TEST_F(EntryWindows, HorizontalParabolaBoxAndFlagAgreeThroughNew) {
  TCheckBox* box = Form_ParabolicParameters->CheckBox1HoriPara;
  // Clicks the underlying widget, so the box changes by the path of a user's click and not by
  // SetChecked.
  auto userClick = [box] { static_cast<QAbstractButton*>(box->Widget())->click(); };
  for (bool viaUser : {true, false}) {
    SCOPED_TRACE(viaUser ? "checked by a click" : "checked from code");
    if (viaUser)
      userClick();
    else
      box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(f->horizontalparabola);
    files::FileNewClickEvent(*f, nullptr);
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(f->horizontalparabola);
    // The next click checks both again instead of inverting a disagreement.
    userClick();
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(f->horizontalparabola);
    // Leaves box and flag clear, so the second pass starts from the same state as the first.
    userClick();
    EXPECT_FALSE(f->horizontalparabola);
  }
  // The flag cleared first, the box still checked: New still leaves both clear.
  box->SetChecked(true);
  // Only the flag is changed, which makes the two disagree on purpose. If New merely inverted the
  // flag when it unchecks the box, the flag would end up set.
  f->horizontalparabola = false;
  files::FileNewClickEvent(*f, nullptr);
  EXPECT_FALSE(box->Checked());
  EXPECT_FALSE(f->horizontalparabola);
}

}  // namespace
