// The main window's form description: the window, its controls at their design places,
// the options panel in its order, the dialogs, and the events wired to their handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "tests/core/TraceCapture.h"

namespace {

// Checks the main window as it stands after construction: places, captions, colours, dialogs and
// event wiring, read straight from the live form's properties. The tests work on the form through
// one shared pointer. Those that change it (a client width, a caption, the repaint countdown, a
// dialog's file name) put the old value back themselves before they end. Wiring is tested by
// firing a control's event and then searching the call trace for the handler's name, so a handler
// that is renamed must be renamed here too.
class MainLayoutTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests use f
    // without checking it again.
    ASSERT_NE(f, nullptr);
  }
};

TEST_F(MainLayoutTest, WindowAndControlsAtTheirDesignPlaces) {
  // The places below depend on this size: the bottom scroll bar ends at 587 + 16 = 603 and the
  // right one at 866 + 17 = 883.
  EXPECT_EQ(f->ClientWidth(), 883);
  EXPECT_EQ(f->ClientHeight(), 603);
  EXPECT_EQ(f->Color(), clBtnFace);
  EXPECT_EQ(f->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(f->Font()->Height(), -11);

  // Left and top count from the parent's corner, not the window's: ImageAxis at 2, 471 lies inside
  // Panel1.
  struct Place {
    TControl* control;
    TWinControl* parent;
    int left, top, width, height;
    bool visible;
  };
  // Panel2 and its lines are hidden by the construction that follows the layout.
  const Place places[] = {
      {f->ScrollBar1, f, 0, 587, 883, 16, true},
      {f->ScrollBar2, f, 866, 0, 17, 587, true},
      {f->StaticText2, f, 0, 548, 92, 17, true},
      {f->StaticText3, f, 0, 565, 94, 17, true},
      {f->StaticText4, f, 216, 548, 189, 17, true},
      {f->StaticText5, f, 216, 565, 382, 17, true},
      {f->Shape1, f, 0, 507, 217, 18, true},
      {f->Shape2, f, 216, 507, 217, 18, true},
      {f->Panel1, f, 694, 1, 83, 512, true},
      {f->Panel2, f, 550, 1, 197, 456, false},
      {f->Edit1, f, 552, 2, 193, 21, false},
      {f->Edit10, f, 552, 218, 193, 21, false},
      {f->Edit12, f, 552, 242, 193, 21, false},
      {f->Edit20, f, 552, 434, 193, 21, false},
      {f->BitBtn1, f, 600, 552, 161, 34, false},
      {f->ImageAxis, f->Panel1, 2, 471, 80, 38, true},
      {f->Shape3, f->Panel1, 29, 404, 25, 57, false},
      {f->eBookPrevPageButton, f, 8, 8, 161, 25, false},
      {f->PanelMediaPlayer, f, 176, 136, 497, 369, false},
      {f->MediaPlayer, f, 298, 512, 253, 30, false},
      {f->eBookTextMemo2, f, 680, 240, 161, 265, false},
  };
  // The checks are non-fatal and carry the control's name, so one run reports every control out of
  // place.
  for (const Place& p : places) {
    const QString name = p.control->Name;
    EXPECT_EQ(p.control->Parent(), p.parent) << name.toStdString();
    EXPECT_EQ(p.control->Left(), p.left) << name.toStdString();
    EXPECT_EQ(p.control->Top(), p.top) << name.toStdString();
    EXPECT_EQ(p.control->Width(), p.width) << name.toStdString();
    EXPECT_EQ(p.control->Height(), p.height) << name.toStdString();
    EXPECT_EQ(p.control->Visible(), p.visible) << name.toStdString();
  }
  // The how-to panel's controls are disabled, except the player's display surface.
  EXPECT_FALSE(f->eBookPrevPageButton->Enabled());
  EXPECT_FALSE(f->MediaPlayer->Enabled());
  // Enabled and visible are separate: this surface is enabled although the table above expects it
  // hidden.
  EXPECT_TRUE(f->PanelMediaPlayer->Enabled());
}

TEST_F(MainLayoutTest, StatusLineAndInformationLinesAsDesigned) {
  EXPECT_EQ(f->StaticText2->Caption(), "METRIC: X:0  Y:0 ");
  EXPECT_EQ(f->StaticText3->Caption(), "Snap (F3) : OFF");
  EXPECT_EQ(f->StaticText5->Caption(), "F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL");
  EXPECT_EQ(f->StaticText4->Color(), clYellow);
  EXPECT_EQ(f->StaticText4->Font()->Color(), clBlack);
  EXPECT_EQ(f->StaticText2->Font()->Color(), clBlue);
  EXPECT_TRUE(f->StaticText3->Font()->Style().Bold);
  EXPECT_EQ(f->BitBtn1->Caption(), "CNC MILL");
  EXPECT_TRUE(f->BitBtn1->Font()->Style().Bold);
  EXPECT_EQ(f->BitBtn1->Font()->Color(), clRed);

  // Listed by row, not by number: there is no Edit11 here, so Edit12 is index 10.
  const std::vector<TEdit*> lines = {f->Edit1,  f->Edit2,  f->Edit3,  f->Edit4,  f->Edit5,  f->Edit6,  f->Edit7,
                                     f->Edit8,  f->Edit9,  f->Edit10, f->Edit12, f->Edit13, f->Edit14, f->Edit15,
                                     f->Edit16, f->Edit17, f->Edit18, f->Edit19, f->Edit20};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Rows are 24 pixels apart: Edit12 at index 10 gives 2 + 240 = 242, and Edit20 at index 18
    // gives 434, the same tops as in the places table.
    EXPECT_EQ(lines[i]->Top(), 2 + 24 * int(i)) << i;
    EXPECT_TRUE(lines[i]->ReadOnly()) << i;
    EXPECT_EQ(lines[i]->Color(), clWhite) << i;
    // Row 0 is the heading, bold and black; the rows under it are plain blue.
    EXPECT_EQ(lines[i]->Font()->Color(), i == 0 ? clBlack : clBlue) << i;
    EXPECT_EQ(lines[i]->Font()->Style().Bold, i == 0) << i;
  }
  EXPECT_EQ(f->Edit1->Text(), "Material Properties");
  EXPECT_EQ(f->Edit4->Text(), "Colour : White");
}

// Every line of the information panel lies inside the panel's frame, as designed and
// after the timer has moved both to a wider window's right edge.
TEST_F(MainLayoutTest, InformationLinesInsideTheirPanel) {
  const std::vector<TEdit*> lines = {f->Edit1,  f->Edit2,  f->Edit3,  f->Edit4,  f->Edit5,  f->Edit6,  f->Edit7,
                                     f->Edit8,  f->Edit9,  f->Edit10, f->Edit12, f->Edit13, f->Edit14, f->Edit15,
                                     f->Edit16, f->Edit17, f->Edit18, f->Edit19, f->Edit20};
  const int width = f->ClientWidth();
  // The design width comes first, then one 317 pixels wider. The timer handler runs in both
  // passes, so the first also checks where it leaves the controls at the design width.
  for (const int clientwidth : {width, width + 317}) {
    f->SetClientWidth(clientwidth);
    // Called directly rather than waiting for a tick; it has to follow the width change, since it
    // places the controls for the current width.
    f->TimerEvent(f->Timer1);
    const TPanel* p = f->Panel2;
    for (const TEdit* e : lines) {
      const std::string at = e->Name.toStdString() + " at width " + std::to_string(clientwidth);
      // The edges can be compared only because the lines and the panel share a parent, and so one
      // coordinate system.
      EXPECT_EQ(e->Parent(), p->Parent()) << at;
      EXPECT_GE(e->Left(), p->Left()) << at;
      // Touching the frame is allowed. At the design places Edit1 ends at 552 + 193 = 745, within
      // the panel's 550 + 197 = 747.
      EXPECT_LE(e->Left() + e->Width(), p->Left() + p->Width()) << at;
      EXPECT_GE(e->Top(), p->Top()) << at;
      EXPECT_LE(e->Top() + e->Height(), p->Top() + p->Height()) << at;
    }
  }
  f->SetClientWidth(width);
  // Setting the width back is not enough: the handler must run once more to bring the panel and
  // its lines back too.
  f->TimerEvent(f->Timer1);
}

// The options panel holds its groups top to bottom, inside the panel and apart.
TEST_F(MainLayoutTest, OptionsPanelInItsOrder) {
  // The sequence is the expected order on screen, so a control added to the panel belongs at its
  // own height in this list.
  const std::vector<TControl*> order = {
      f->Label2,   f->Rotation, f->Translation, f->Image1, f->Label3,       f->Nearest,   f->Center,
      f->Grid,     f->MidPoint, f->EndPoint,    f->Vertex, f->Tangent,      f->Point,     f->Intersection,
      f->Label4,   f->Image3,   f->DUPLICATE,   f->Image4, f->Label5,       f->Image5,    f->ImageAxis};
  // Lower edge of the control before; starting at 0 also keeps the first control from rising above
  // the panel's top.
  int bottom = 0;
  for (TControl* c : order) {
    EXPECT_EQ(c->Parent(), f->Panel1) << c->Name.toStdString();
    EXPECT_GE(c->Top(), bottom) << c->Name.toStdString();
    EXPECT_LE(c->Left() + c->Width(), f->Panel1->Width()) << c->Name.toStdString();
    bottom = c->Top() + c->Height();
  }
  // After the loop this is the lower edge of ImageAxis: 471 + 38 = 509, within the panel's height
  // of 512.
  EXPECT_LE(bottom, f->Panel1->Height());

  const std::pair<TCheckBox*, const char*> boxes[] = {
      {f->Rotation, "Rotation"}, {f->Translation, "Translation"}, {f->Nearest, "Nearest*"},
      {f->Center, "Center"},     {f->Grid, "Grid*"},              {f->MidPoint, "MidPoint"},
      {f->EndPoint, "EndPoint"}, {f->Vertex, "Vertex"},           {f->Tangent, "Tangent"},
      {f->Point, "Point"},       {f->Intersection, "Intersection*"}};
  for (const auto& [box, caption] : boxes) {
    EXPECT_EQ(box->Caption(), caption);
    // Nearest is the one box expected to be ticked; the others must be clear.
    EXPECT_EQ(box->Checked(), box == f->Nearest) << caption;
  }
  EXPECT_EQ(f->Label2->Caption(), "INPUT");
  EXPECT_EQ(f->Label3->Caption(), "SNAP");
  EXPECT_EQ(f->Label4->Caption(), "SELECT");
  EXPECT_EQ(f->DUPLICATE->Caption(), "DUPLICATE");
  EXPECT_EQ(f->Label5->Caption(), "PARABOLA");
  EXPECT_TRUE(f->Label5->Font()->Style().Bold);
  for (TControl* c : std::vector<TControl*>{f->Shape3, f->Shape4, f->Bevel7, f->Bevel8})
    EXPECT_FALSE(c->Visible()) << c->Name.toStdString();
}

TEST_F(MainLayoutTest, FileDialogsAsDesigned) {
  struct Row {
    TOpenDialog* dialog;
    const char* filter;
    const char* title;
    const char* defaultext;
    // Null marks an open dialog, which the typed-name loop skips.
    const char* plate;  // what a save dialog makes of "plate" typed
  };
  const Row rows[] = {
      {f->SaveDialog1, "\"cad Files\"|*.cad", "Save File to cad Format", "txt", "plate.cad"},
      {f->OpenDialog1, "\"cad Files\"|*.cad", "Open cad Format File", "txt", nullptr},
      {f->OpenDialog2, "\"cad Files\"|*.cad", "Open cad Format File", "txt", nullptr},
      {f->SaveDialog2, "\"rs Files\"|*.rs", "Save to rs Format", "txt", "plate.rs"},
      {f->SaveDialog3, "\"nc Files\"|*.nc", "Save to nc Format", "txt", "plate.nc"},
      {f->OpenDialog3, "\"dxf Files\"|*.dxf", "Open dxf Format File", "txt", nullptr},
      {f->SaveDialog4, "\"dxf Files\"|*.dxf", "Save to dxf Format", "dxf", "plate.dxf"},
      {f->OpenDialog4, "\"G-code Files\"|*.nc;*.ngc;*.tap", "Open nc Format File", "txt", nullptr},
      {f->SaveDialog5, "\"txt Files\"|*.txt", "Save File to txt Format", "txt", "plate.txt"},
      {f->OpenDialog5, "\"bmp Files\"|*.bmp", "Open bmp Format File", "txt", nullptr},
  };
  // The extension added comes from the filter, not from DefaultExt: SaveDialog1 has "txt" as its
  // default, yet "plate" becomes "plate.cad".
  for (const Row& r : rows) {
    if (!r.plate) continue;
    const String before = r.dialog->FileName;
    // The scripted path stands for the user's answer, so Execute returns without a real dialog.
    Fakes().fileDialogs->ScriptPath("/tmp/plate");
    ASSERT_TRUE(r.dialog->Execute());
    EXPECT_EQ(r.dialog->FileName, String("/tmp/") + r.plate);
    r.dialog->FileName = before;
  }
  const unsigned sizing = ofHideReadOnly | ofExtensionDifferent | ofEnableSizing;
  for (const Row& r : rows) {
    EXPECT_EQ(r.dialog->Filter, r.filter) << r.title;
    EXPECT_EQ(r.dialog->Title, r.title);
    EXPECT_EQ(r.dialog->DefaultExt, r.defaultext) << r.title;
    // Only SaveDialog1 and SaveDialog5 carry the three flags; the other dialogs must have no
    // option set.
    EXPECT_EQ(r.dialog->Options, (r.dialog == f->SaveDialog1 || r.dialog == f->SaveDialog5) ? sizing : 0u)
        << r.title;
  }
  // This shows that a handler is attached, not which one.
  EXPECT_TRUE(bool(f->OpenDialog1->OnSelectionChange));
  EXPECT_TRUE(bool(f->OpenDialog2->OnSelectionChange));
  EXPECT_NE(f->PrintDialog1, nullptr);
  EXPECT_NE(f->PrinterSetupDialog1, nullptr);
  // In milliseconds, so the two-tick repaint countdown takes about half a second.
  EXPECT_EQ(f->Timer1->Interval(), 250);
}

// Resizes and menu changes ask for a repaint two ticks later.
TEST_F(MainLayoutTest, ResizeAndMenuChangeSetTheRepaintCountdown) {
  // Cleared first, so that the 2 can come only from the resize.
  f->Tag = 0;
  f->OnResize(f);
  EXPECT_EQ(f->Tag, 2);
  f->Tag = 0;
  const String caption = f->Grid1->Caption();
  f->Grid1->SetCaption("Grille");
  EXPECT_EQ(f->Tag, 2);
  f->Grid1->SetCaption(caption);
  // Must come last: putting the caption back is itself a menu change and starts the countdown
  // again.
  f->Tag = 0;
}

// Each side-panel control runs the handlers named after it.
TEST_F(MainLayoutTest, SidePanelControlsReachTheirHandlers) {
  // These are the stems of the handler names, not the captions, so Nearest, Grid and Intersection
  // have no asterisk.
  const std::pair<TCheckBox*, const char*> boxes[] = {
      {f->Rotation, "Rotation"}, {f->Translation, "Translation"}, {f->Nearest, "Nearest"},
      {f->Center, "Center"},     {f->Grid, "Grid"},               {f->MidPoint, "MidPoint"},
      {f->EndPoint, "EndPoint"}, {f->Vertex, "Vertex"},           {f->Tangent, "Tangent"},
      {f->Point, "Point"},       {f->Intersection, "Intersection"}};
  // Tracing is on while this object lives; its destructor restores the earlier trace state.
  TraceCapture trace;
  for (const auto& [box, name] : boxes) {
    // Without clearing before each event, a name left by an earlier one could satisfy the check.
    trace.Clear();
    box->OnEnter(box);
    // For the first box the name sought is "input::RotationEnter".
    EXPECT_TRUE(trace.Saw(qPrintable(QString("input::%1Enter").arg(name)))) << name;
    trace.Clear();
    box->OnMouseDown(box, mbLeft, TShiftState(), 1, 1);
    // The mouse handlers follow another pattern, as in "input::OptionRotationMouseDwnEvent".
    EXPECT_TRUE(trace.Saw(qPrintable(QString("input::Option%1MouseDwnEvent").arg(name)))) << name;
  }
  // Written out in full, because these handler names cannot be built from the image names.
  const std::pair<TImage*, const char*> pictures[] = {{f->Image3, "input::OptionSELECTMouseDwnEvent"},
                                                      {f->Image4, "input::OptionDUPLICATEMouseDwnEvent"},
                                                      {f->Image5, "input::Option2PTSTANGENTMouseDwnEvent"}};
  for (const auto& [picture, handler] : pictures) {
    trace.Clear();
    picture->OnMouseDown(picture, mbLeft, TShiftState(), 1, 1);
    EXPECT_TRUE(trace.Saw(handler)) << handler;
  }
  trace.Clear();
  f->Panel1->OnEnter(f->Panel1);
  EXPECT_TRUE(trace.Saw("input::Panel1Entered"));
}

}  // namespace
