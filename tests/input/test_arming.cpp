// Arming commands from the menus: the flags, the TIP by selection mode, the notices, the
// selection mode, the option toggles and the view commands of command input.
#include <functional>

#include "InputKit.h"
#include "input/InputParameter.h"
#include "model/MachineKind.h"
#include "render/Zoom.h"
#include "input/Input.h"

using namespace ik;

namespace {

// Calls the command handlers of the main window directly, as a menu choice would, and checks what
// they leave behind: the command flags on the form, the tip in StaticText4, the recorded message
// boxes, the parameter window and the zoom. Most tests first put stale or opposite values into the
// form, so that a handler that does nothing cannot pass. An answer is scripted before each call
// that is expected to show a box. The tips are compared by their entry number in the message
// table, so renumbering that table breaks these tests.
class Arming : public InputTest {
 protected:
  using Handler = std::function<void(TForm_Zentova*)>;
  using Flag = bool TForm_Zentova::*;
  // Every command flag but the given one is clear.
  void ExpectOnly(Flag armed, const char* what) {
    // Only the flags in this list are checked. Step flags such as oriset, and shiftallsel, are not
    // in it and need their own expectations. A new command flag has to be added here, or a handler
    // that forgets to clear it goes unnoticed.
    const Flag all[] = {&TForm_Zentova::drawline,   &TForm_Zentova::drawcircle, &TForm_Zentova::drawarc,
                        &TForm_Zentova::drawspline, &TForm_Zentova::drawpoint,  &TForm_Zentova::eraseseg,
                        &TForm_Zentova::copyseg,    &TForm_Zentova::breakseg,   &TForm_Zentova::mirrorseg,
                        &TForm_Zentova::rotateseg,  &TForm_Zentova::routprof,   &TForm_Zentova::routprofsemiauto,
                        &TForm_Zentova::mergesel,   &TForm_Zentova::scalesel,   &TForm_Zentova::modify,
                        &TForm_Zentova::eraserout,  &TForm_Zentova::protrusion, &TForm_Zentova::offsetauto,
                        &TForm_Zentova::zoomwin,    &TForm_Zentova::copysegsel, &TForm_Zentova::pasteseg,
                        &TForm_Zentova::winoriset};
    // The expected value is true just where the listed member is the armed one. With nullptr for
    // armed no entry matches, so the same loop demands that the whole list is clear.
    for (Flag c : all) EXPECT_EQ(f->*c, c == armed) << what;
  }
};

TEST_F(Arming, EachCommandSetsItsFlagAndTipByTheSelectionMode) {
  struct Row {
    const char* name;
    Handler handler;
    Flag flag;
    // Message table entries: the first is expected while selecting by window, the second while
    // picking single segments. Break and rout have the same tip in both modes.
    int windowtip, picktip;
  };
  const Row rows[] = {
      {"erase", [](TForm_Zentova* z) { input::EraseSegmentClickEvent(*z, nullptr); }, &TForm_Zentova::eraseseg, 124, 125},
      {"copy", [](TForm_Zentova* z) { input::Copy1Click(*z, nullptr); }, &TForm_Zentova::copyseg, 141, 142},
      {"mirror", [](TForm_Zentova* z) { input::Mirror1Click(*z, nullptr); }, &TForm_Zentova::mirrorseg, 143, 144},
      {"break", [](TForm_Zentova* z) { input::Break1Click(*z, nullptr); }, &TForm_Zentova::breakseg, 145, 145},
      {"rotate", [](TForm_Zentova* z) { input::Rotate1Click(*z, nullptr); }, &TForm_Zentova::rotateseg, 146, 147},
      {"attributes", [](TForm_Zentova* z) { input::Attributes1Click(*z, nullptr); }, &TForm_Zentova::modify, 171, 183},
      {"erase rout", [](TForm_Zentova* z) { input::Routs1Click(*z, nullptr); }, &TForm_Zentova::eraserout, 173, 170},
      {"rout", [](TForm_Zentova* z) { input::Rout1Click(*z, nullptr); }, &TForm_Zentova::routprof, 148, 148},
  };
  // The rows run one after another without disarming, so each handler also has to clear the flag
  // its predecessor set.
  for (bool window : {false, true}) {
    for (const Row& r : rows) {
      f->winchk = window;
      // Leftovers of other commands, set anew for each row. The first three are covered by
      // ExpectOnly, while shiftallsel is checked separately because it is not in that list.
      f->drawcircle = f->zoomwin = f->pasteseg = f->shiftallsel = true;
      r.handler(f);
      ExpectOnly(r.flag, r.name);
      EXPECT_FALSE(f->shiftallsel) << r.name;
      EXPECT_EQ(Tip(), Msg(window ? r.windowtip : r.picktip)) << r.name << " window " << window;
    }
  }
  EXPECT_TRUE(Boxes().boxes.empty()) << "routs are shown: no Show Rout note";
}

TEST_F(Arming, ShowRoutNoteWhileRoutsAreHidden) {
  // Hidden tool widths are what bring up the note. The command is armed all the same once the box
  // is answered.
  f->showtoolwidth = false;
  Boxes().Script(IDOK);
  input::Routs1Click(*f, nullptr);
  ASSERT_EQ(Boxes().boxes.size(), 1u);
  EXPECT_EQ(Boxes().boxes[0].text, Msg(254));
  EXPECT_EQ(Boxes().boxes[0].caption, Msg(255));
  EXPECT_TRUE(f->eraserout && f->refreshrequest);
  Boxes().Script(IDOK);
  input::Rout1Click(*f, nullptr);
  // The recorded boxes accumulate over the test, so the note of this second command is at index 1.
  EXPECT_EQ(Boxes().boxes[1].text, Msg(252));
  // Check-marked while it is the running command, never left so after it: a second
  // choice keeps it running, the end of the command (the rout made, ESC) clears the mark.
  EXPECT_TRUE(f->routprof && f->Rout1->Checked());
  Boxes().Script(IDOK);
  input::Rout1Click(*f, nullptr);
  EXPECT_TRUE(f->routprof && f->Rout1->Checked());
  // Clearing the flag by hand stands for the end of the command. The check mark is looked at only
  // after the timer handler has run, which is where it has to catch up with the flag.
  f->routprof = false;
  f->TimerEvent(f->Timer1);
  EXPECT_FALSE(f->Rout1->Checked());
}

TEST_F(Arming, RoutingDirectionNoteOnlyOnTheFirstSemiAutomaticRout) {
  Boxes().Script(IDOK);
  input::RoutSemiAutoClick(*f, nullptr);
  ASSERT_EQ(Boxes().boxes.size(), 1u);
  EXPECT_EQ(Boxes().boxes[0].text, Msg(499));
  EXPECT_EQ(Boxes().boxes[0].caption, Msg(500));
  EXPECT_TRUE(f->routprofsemiauto);
  EXPECT_EQ(Tip(), Msg(154));
  // The second choice has no scripted answer, and the count must stay at 1: the direction note is
  // not shown again.
  input::RoutSemiAutoClick(*f, nullptr);
  EXPECT_EQ(Boxes().boxes.size(), 1u);
}

TEST_F(Arming, ScaleAndProtrusionAskForTheFactor) {
  input::ScaleClick(*f, nullptr);
  ExpectOnly(&TForm_Zentova::scalesel, "scale");
  EXPECT_EQ(Tip(), Msg(155));
  EXPECT_TRUE(Form_InputParameter->Visible());
  // The main window is disabled while the parameter window is open. Hiding that window here does
  // not enable it again; the fixture's TearDown does.
  EXPECT_FALSE(f->Enabled());
  EXPECT_EQ(Form_InputParameter->Label1->Caption(), "Factor(%):");
  // A scale needs one value only, so the second field is closed. The input translation below needs
  // both X and Y and has it open.
  EXPECT_FALSE(Form_InputParameter->Edit_X2->Enabled());
  // Hidden between the two commands, so that the later check for visibility proves that protrusion
  // opened the window itself.
  Form_InputParameter->Hide();

  Boxes().Script(IDOK);
  input::Protrusion1Click(*f, nullptr);
  EXPECT_EQ(Boxes().boxes[0].text, Msg(539));
  EXPECT_EQ(Boxes().boxes[0].caption, Msg(540));
  // Protrusion runs on top of the copy and line flags, so several command flags are set at once
  // and ExpectOnly cannot be used here.
  EXPECT_TRUE(f->protrusion && f->copyseg && f->drawline && f->oriset);
  EXPECT_FALSE(f->scalesel);
  EXPECT_EQ(f->pickedobj, -1);
  EXPECT_TRUE(Form_InputParameter->Visible());
  Form_InputParameter->Hide();
}

TEST_F(Arming, AutomaticOffsetKeepsTheLineFlagsInWindowMode) {
  // Before winchk is set the command arms offsetauto without the line flags. In window mode,
  // further down, it also needs copyseg, drawline and oriset.
  input::AutoContOffsetClick(*f, nullptr);
  EXPECT_TRUE(f->offsetauto);
  EXPECT_FALSE(f->drawline || f->oriset);
  EXPECT_EQ(f->wizardtoolcodefunc(), -1);
  EXPECT_EQ(Tip(), Msg(508));
  f->winchk = true;
  input::AutoContOffsetClick(*f, nullptr);
  EXPECT_TRUE(f->offsetauto && f->copyseg && f->drawline && f->oriset);
  EXPECT_EQ(f->pickedobj, -1);
}

TEST_F(Arming, SelectionModeSwitchesTheTipOfTheArmedCommand) {
  input::Copy1Click(*f, nullptr);
  input::Segment1Click(*f, nullptr);
  // Still the tip from arming the copy. Changing the mode while a command is armed uses other
  // entries than arming does: 135 for window and 127 for segment, against 141 and 142.
  EXPECT_EQ(Tip(), Msg(142)) << "already picking: nothing happens";
  input::Window1Click(*f, nullptr);
  EXPECT_TRUE(f->winchk && f->Window1->Checked() && !f->Segment1->Checked());
  EXPECT_EQ(Tip(), Msg(135));
  input::Segment1Click(*f, nullptr);
  EXPECT_EQ(Tip(), Msg(127));
  input::Break1Click(*f, nullptr);
  input::Window1Click(*f, nullptr);
  EXPECT_EQ(Tip(), Msg(145)) << "break has no window form";
  input::Segment1Click(*f, nullptr);
  EXPECT_EQ(Tip(), Msg(133));
}

TEST_F(Arming, InputTranslationAsksAtOnceOnlyForAPendingBasePoint) {
  input::InputTranslation1Click(*f, nullptr);
  EXPECT_TRUE(f->inputtrans && f->InputTranslation1->Checked());
  EXPECT_FALSE(Form_InputParameter->Visible());
  // The second choice switches the option off again, so the call below turns it on with a copy in
  // progress.
  input::InputTranslation1Click(*f, nullptr);

  // The state of a copy whose selection is made and which waits for its base point. Switching the
  // option on now must ask for the offset at once and go on to the paste step, with oriset and
  // drawline cleared.
  f->copyseg = f->copysegsel = f->oriset = f->drawline = true;
  input::InputTranslation1Click(*f, nullptr);
  EXPECT_EQ(Tip(), Msg(157));
  EXPECT_TRUE(f->copysegsel && f->pasteseg);
  EXPECT_FALSE(f->oriset || f->drawline);
  EXPECT_TRUE(Form_InputParameter->Visible());
  EXPECT_TRUE(Form_InputParameter->Edit_X2->Enabled());
  EXPECT_EQ(Form_InputParameter->Label1->Caption(), "X(cm):");
  EXPECT_EQ(Form_InputParameter->Label2->Caption(), "Y(cm):");
  Form_InputParameter->Hide();
}

TEST_F(Arming, ParabolaTipFollowsTheTangentOptionAndTheStep) {
  struct Row {
    bool tangent, oriset, pt2set;
    int tip;  // 0: unchanged
  };
  const Row rows[] = {{true, false, false, 246}, {true, true, false, 247}, {true, true, true, 26},
                      {false, true, true, 159},  {false, true, false, 28}, {false, false, false, 29}};
  f->snapon = true;
  for (const Row& r : rows) {
    f->drawspline = true;
    // The handler inverts the option, so it starts from the opposite value and ends at r.tangent.
    f->tangent2pts = !r.tangent;
    f->oriset = r.oriset, f->pt2set = r.pt2set;
    // A marker text, so that a tip left by the previous row cannot satisfy the check.
    f->StaticText4->SetCaption("before");
    input::Tangent2pts1Click(*f, nullptr);
    EXPECT_EQ(Tip(), Msg(r.tip)) << r.tangent << r.oriset << r.pt2set;
    EXPECT_EQ(f->Label5->Caption(), Msg(r.tangent ? 502 : 503));
  }
  // With no parabola armed the option may still change, but the tip has to stay as it was.
  f->drawspline = false;
  f->StaticText4->SetCaption("before");
  input::Tangent2pts1Click(*f, nullptr);
  EXPECT_EQ(Tip(), "before");
}

TEST_F(Arming, ZoomExtentFitsTheWorkAndKeepsNineLevelsOfHistory) {
  f->Window2Click(nullptr);
  input::ZoomExtentClick(*f, nullptr);
  EXPECT_FALSE(f->zoomwin);
  EXPECT_EQ(Tip(), Msg(81));
  // The status lines show: the work area fits above them.
  const double zx = (std::min(f->ScrollBar2->Left(), f->Panel1->Left()) - 1) / (58.7 * 20);
  const double zy = (f->StaticText2->Top() - 1) / (38.4 * 20);
  EXPECT_DOUBLE_EQ(f->zoom, std::min(zx, zy));
  EXPECT_EQ(f->zoomlevels, 1);
  EXPECT_DOUBLE_EQ(zoomhistory[0].zoom, f->zoom);
  // Thirteen calls in all with the first one, yet the count stops at 10: entry 0 and nine more.
  for (int k = 0; k < 12; ++k) input::ZoomExtentClick(*f, nullptr);
  EXPECT_EQ(f->zoomlevels, 10);
}

// Whatever the work area's size and unit, and whether the status lines and the options
// panel show, Extent leaves the whole work area in view: its right and bottom border
// (where the shipped frame has its origin) inside the drawing area, left of the options
// panel (or the vertical bar) and above the status lines (or the horizontal bar), with no
// more than a pixel to spare on one side.
TEST_F(Arming, ZoomExtentShowsTheWholeWorkArea) {
  struct Row {
    double width, height;
    bool inches, statuslines, options;
  };
  const Row rows[] = {{58.7, 38.4, false, true, true},   {58.7, 38.4, false, false, true},
                      {58.7, 38.4, false, true, false},  {38.1, 22.2, false, true, true},
                      {20, 60, false, true, true},       {100, 10, false, true, true},
                      {100, 10, false, true, false},     {23.875, 15.875, true, true, true},
                      {12, 30, true, false, false},      {2000, 1500, false, true, true},
                      {0.5, 0.4, false, true, true}};
  // The unit flags belong to the shared Conv object, so they are saved here and put back after the
  // loop.
  const bool metric = Conv->unitmetric, imperial = Conv->unitimperial;
  for (const Row& r : rows) {
    const std::string what = std::to_string(r.width) + " x " + std::to_string(r.height) +
                              (r.inches ? " in" : " cm") + (r.statuslines ? ", status lines" : "") +
                              (r.options ? ", options panel" : "");
    Conv->unitmetric = !r.inches;
    Conv->unitimperial = r.inches;
    f->workwidth = r.width;
    f->workheight = r.height;
    // Tip1Click toggles the status lines, so it is called only when their state differs from the
    // row's.
    if (f->statuslineshown != r.statuslines) input::Tip1Click(*f, nullptr);
    f->Panel1->SetVisible(r.options);
    input::ZoomExtentClick(*f, nullptr);
    const int right = f->workwidthpixels - 1, bottom = f->workheightpixels - 1;
    // A view of Left - 1 pixels runs from 0 to Left - 2. With the panel at 800, for example, the
    // last usable column is 798. The bottom limit is formed the same way.
    const int shownright = (r.options ? f->Panel1->Left() : f->ScrollBar2->Left()) - 2;
    const int shownbottom = (r.statuslines ? f->StaticText2->Top() : f->ScrollBar1->Top()) - 2;
    EXPECT_LE(right, shownright) << what;
    EXPECT_LE(bottom, shownbottom) << what;
    // One direction has to be filled to within a pixel, which leaves room for rounding. Without
    // this check a zoom that is far too small would pass.
    EXPECT_TRUE(right >= shownright - 1 || bottom >= shownbottom - 1) << what;
    EXPECT_EQ(f->vieworiginx, 0) << what;
    EXPECT_EQ(f->vieworiginy, 0) << what;
  }
  if (!f->statuslineshown) input::Tip1Click(*f, nullptr);
  f->Panel1->Show();
  Conv->unitmetric = metric;
  Conv->unitimperial = imperial;
}

TEST_F(Arming, ZoomExtentMovesTheLineBandAnchorToTheNewView) {
  f->drawline = f->oriset = true;
  f->chaincount = 1;
  // A line of no length, with both ends at the first point, is the segment whose start anchors the
  // band.
  objects[0] = Line(100, 100, 100, 100);
  input::ZoomExtentClick(*f, nullptr);
  // The anchor is kept in zoomed pixels, so it has to be worked out again from the machine units.
  // A start at 100 view units would lie at pixel 50 with a zoom of 0.5.
  EXPECT_EQ(f->orix, RoundHalfAway(objects[0].x1 * Conv->machinetopixel * f->zoom));
  EXPECT_EQ(f->oriy, RoundHalfAway(objects[0].y1 * Conv->machinetopixel * f->zoom));
  EXPECT_EQ(f->rubberendx, f->lastmousepos.x) << "the band is drawn again at the last position";
}

TEST_F(Arming, RefreshDisarmsEverything) {
  f->eraseseg = f->winoriset = f->copysegsel = true;
  // Values other than -1, so that the -1 found afterwards must come from the refresh.
  f->markerpoints[0] = 5;
  f->mirrorobj = 3;
  input::Refresh2Click(*f, nullptr);
  ExpectOnly(nullptr, "refresh");
  EXPECT_EQ(f->markerpoints[0], -1);
  EXPECT_EQ(f->mirrorobj, -1);
  EXPECT_EQ(Tip(), Msg(156));
  EXPECT_TRUE(f->StaticText4->Visible());
}

TEST_F(Arming, OptionTogglesFlipFlagAndMark) {
  struct Row {
    std::function<void()> toggle;
    bool TForm_Zentova::*flag;
    TMenuItem* item;
  };
  const Row rows[] = {{[this] { input::Duplicate1Click(*f, nullptr); }, &TForm_Zentova::duplicate, f->Duplicate1},
                      {[this] { input::KeepOut1Click(*f, nullptr); }, &TForm_Zentova::keepout, f->KeepOut1},
                      {[this] { input::InputRotation1Click(*f, nullptr); }, &TForm_Zentova::inputrot, f->InputRotation1}};
  for (const Row& r : rows) {
    // The starting value is read rather than assumed. Flag and check mark are both compared with
    // its inverse, so they must agree after the toggle.
    const bool before = f->*r.flag;
    r.toggle();
    EXPECT_EQ(f->*r.flag, !before);
    EXPECT_EQ(r.item->Checked(), !before);
  }
}

}  // namespace
