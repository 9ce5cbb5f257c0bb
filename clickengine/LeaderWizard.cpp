// The leader wizard's window: its controls, the pages and the identifier choice, the
// dimension fields with the driving field, the insertion that arms a leader tool, Exit
// and close, and the Wizard > Leader opener.
#include "clickengine/ClickEngine.h"
#include "clickengine/LeaderWizard.h"

#include "clickengine/WizardFields.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"

// Builds the leader wizard window, keeps the dimensions typed into it and switches the main window
// to one of the two leader tools. The opener fills the fields through Prepare, shows the window,
// disables the main one and lets CameOnScreen adjust the captions to the open page. While the user
// types, the change handlers update the kept values that Prepare shows at the next opening.
// Insertion takes a second path: ValidateFields rereads the texts into the centimetre members used
// by the click steps, then Arm sets the tool code. Those steps reach the dimensions and leaderstep
// through the global pointer set here.
TForm_Leader* Form_Leader = nullptr;

using namespace wizardfields;

namespace {

// The page numbers follow the order in which the constructor makes TabSheet1 and TabSheet2.
constexpr int ReferencePage = 0;
constexpr int MeasurementPage = 1;
constexpr int32_t ToolLeaderMeasurement = 7;
constexpr int32_t ToolLeaderReference = 8;

// A caption with the unit of the lengths: "(cm)" or "(in)" in its place.
String UnitCaption(const char* text) {
  String s(text);
  // Only the exact text "(cm)" is exchanged, so a caption must contain it in that form to follow
  // the unit setting.
  if (!Conv->unitmetric) s.replace("(cm)", "(in)");
  return s;
}

// The picture of the measurement page: two extension lines, the arrowheads and the
// dimension line with its gap, with the letters of the dimensions.
void DrawMeasurementPicture(TBitmap& bmp) {
  // The same size as the identifier pictures of the reference page, so that it shows whole.
  bmp.SetSize(200, 86);
  TCanvas* c = bmp.Canvas();
  c->Brush->Color = clWhite;
  c->FillRect(TRect{0, 0, 200, 86});
  c->Pen->Color = clBlack;
  auto line = [c](int x1, int y1, int x2, int y2) {
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  // The measured edge and its two points.
  line(20, 80, 180, 80);
  // Extension lines, E above the points, D long.
  line(30, 72, 30, 16);
  // Both extension lines start 8 pixels above the edge at y 80, which is E, and run 56 pixels up
  // to y 16, which is D.
  line(170, 72, 170, 16);
  // Arrowheads (A long, B wide) and the two halves of the dimension line around the gap C.
  line(30, 40, 45, 34), line(30, 40, 45, 46), line(45, 34, 45, 46);
  line(170, 40, 155, 34), line(170, 40, 155, 46), line(155, 34, 155, 46);
  // The halves stop at x 85 and x 115, leaving a gap of 30 pixels centred on x 100, midway between
  // the extension lines at 30 and 170.
  line(45, 40, 85, 40);
  line(115, 40, 155, 40);
  c->Font->SetColor(clBlue);
  c->TextOut(34, 18, "A");
  c->TextOut(48, 46, "B");
  c->TextOut(96, 30, "C");
  c->TextOut(176, 30, "D");
  c->TextOut(176, 60, "E");
}

}  // namespace

// Initial texts, the checked radio button and the active page are all set before the handlers are
// attached, so none of these handlers runs on a half-built window. Keep new controls in that
// order: make them, fill them, then connect them.
TForm_Leader::TForm_Leader(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_Leader = this;
  TRACE("TForm_Leader::TForm_Leader");
  Hide();
  SetCaption("Leader Wizard");
  SetClientWidth(460);
  SetClientHeight(360);
  // The pointers are passed by reference so that the window's own members are the ones set. The
  // label sits 4 pixels below the top of its field to line up with the text.
  auto field = [this](TLabel*& label, const char* lname, TEdit*& edit, const char* ename, int top, const char* text) {
    Place(this, label, lname, 16, top + 4, 240, 18);
    Place(this, edit, ename, 260, top, 80, 24);
    edit->SetText(text);
  };
  // Control numbers do not follow the dimension letters: Edit2 is the percentage, Edit4 is A,
  // Edit3 is B, Edit1 is C, Edit5 is D and Edit6 is E.
  field(Label2, "Label2", Edit2, "Edit2", 14, "100");
  Label2->SetCaption("Leader Arrow Scaling (%) ");
  field(Label4, "Label4", Edit4, "Edit4", 44, "1.0");
  field(Label3, "Label3", Edit3, "Edit3", 74, "1.0");
  field(Label1, "Label1", Edit1, "Edit1", 104, "2.0");
  field(Label5, "Label5", Edit5, "Edit5", 134, "1.0");
  field(Label6, "Label6", Edit6, "Edit6", 164, "1.0");
  MeasurementCaptions();

  Place(this, PageControl1, "PageControl1", 16, 196, 428, 120);
  TabSheet1 = new TTabSheet(PageControl1);
  TabSheet1->Name = "TabSheet1";
  TabSheet1->SetCaption("Reference");
  TabSheet2 = new TTabSheet(PageControl1);
  TabSheet2->Name = "TabSheet2";
  TabSheet2->SetCaption("Measurement");
  Place(TabSheet1, Image1, "Image1", 8, 4, 200, 86);
  Place(TabSheet1, RadioButton1, "RadioButton1", 220, 20, 190, 20);
  RadioButton1->SetCaption("Rectangular Identifier");
  Place(TabSheet1, RadioButton2, "RadioButton2", 220, 50, 190, 20);
  RadioButton2->SetCaption("Circular Identifier");
  RadioButton1->SetChecked(true);
  Place(TabSheet2, Image2, "Image2", 8, 4, 200, 86);
  DrawMeasurementPicture(*Image2->Picture()->Bitmap());
  Image2->Picture()->Assign(Image2->Picture()->Bitmap());
  PageControl1->SetActivePageIndex(MeasurementPage);
  ShowIdentifier("leadrefpic1.bmp");

  Place(this, Button1, "Button1", 120, 324, 100, 28);
  Button1->SetCaption("Insert Leader");
  Place(this, Button2, "Button2", 240, 324, 100, 28);
  Button2->SetCaption("Exit");

  Button1->OnClick = [this](TObject* s) { InsertLeaderOnClickEvent(s); };
  Button2->OnClick = [this](TObject* s) { OnClickEvent(s); };
  Edit2->OnChange = [this](TObject* s) { ScaleFactOnChangeEvent(s); };
  Edit3->OnChange = [this](TObject* s) { HeightOnChangeEvent(s); };
  Edit4->OnChange = [this](TObject* s) { WidthOnChangeEvent(s); };
  Edit2->OnClick = [this](TObject* s) { ScaleFactOnClickEvent(s); };
  Edit2->OnEnter = [this](TObject* s) { ScaleFactOnEnterEvent(s); };
  Edit3->OnClick = [this](TObject* s) { HeightOnClickEvent(s); };
  Edit3->OnEnter = [this](TObject* s) { HeightOnEnterEvent(s); };
  Edit4->OnClick = [this](TObject* s) { WidthOnClickEvent(s); };
  Edit4->OnEnter = [this](TObject* s) { WidthOnEnterEvent(s); };
  Edit1->OnChange = [this](TObject* s) { CdimOnChangeEvent(s); };
  Edit5->OnChange = [this](TObject* s) { DdimOnChangeEvent(s); };
  Edit6->OnChange = [this](TObject* s) { EdimOnChangeEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1OnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2OnClickEvent(s); };
  // The Reference page comes on screen when it is chosen while the window shows, and
  // leaves it when another page is chosen or the window is hidden.
  PageControl1->OnChange = [this](TObject*) {
    // A negative shownpage_ means the window is hidden; the page is then picked up by CameOnScreen
    // at the next opening.
    if (shownpage_ < 0) return;
    const int now = PageControl1->ActivePageIndex();
    // Leaving comes before entering, because the hide event puts the measurement captions back and
    // the show event may replace them.
    if (shownpage_ == ReferencePage && now != ReferencePage) TabSheet1OnHideEvent(TabSheet1);
    shownpage_ = now;
    if (now == ReferencePage) TabSheet1OnShowEvent(TabSheet1);
  };
  OnHide = [this](TObject*) {
    // Hiding the window counts as leaving the Reference page, so its captions do not linger, and
    // -1 then blocks page events until the next opening.
    if (shownpage_ == ReferencePage) TabSheet1OnHideEvent(TabSheet1);
    shownpage_ = -1;
  };
  OnClose = [this](TObject* s, TCloseAction& a) { LeaderOnCloseEvent(s, a); };
}

// Shows the D and E rows again as well as renaming the labels, since the reference page may have
// hidden them.
void TForm_Leader::MeasurementCaptions() {
  TRACE("TForm_Leader::MeasurementCaptions");
  Label4->SetCaption(UnitCaption("A:Leader Arrow Width (cm)"));
  Label3->SetCaption(UnitCaption("B:Leader Arrow Height (cm)"));
  Label1->SetCaption(UnitCaption("C:Leader Spacing (cm) "));
  Label5->SetCaption(UnitCaption("D:Leader Vertical Height (cm)"));
  Label6->SetCaption(UnitCaption("E:Leader Clearance (cm)"));
  for (TControl* c : {static_cast<TControl*>(Label5), static_cast<TControl*>(Edit5), static_cast<TControl*>(Label6),
                      static_cast<TControl*>(Edit6)})
    c->Show();
}

// E has no use for a reference, and D is needed only for the rectangle. A circle takes C as its
// diameter: 2.0 becomes a radius of 1.0 in the reference step.
void TForm_Leader::ReferenceCaptions() {
  TRACE("TForm_Leader::ReferenceCaptions");
  const bool rectangle = RadioButton1->Checked();
  Label5->SetVisible(rectangle);
  Edit5->SetVisible(rectangle);
  Label6->Hide();
  Edit6->Hide();
  if (rectangle) {
    Label1->SetCaption(UnitCaption("C:Reference Lenght (cm) "));
    Label5->SetCaption(UnitCaption("D:Reference Height (cm)"));
  } else {
    Label1->SetCaption(UnitCaption("C:Reference Diam. (cm) "));
  }
}

// Catching the failure here also matters to the constructor, which calls this method and would
// otherwise be aborted by a missing picture file.
void TForm_Leader::ShowIdentifier(const char* file) {
  TRACE("TForm_Leader::ShowIdentifier");
  // A picture that cannot be read leaves the preview empty.
  try {
    Image1->Picture()->LoadFromFile(ProgramFile(file));
  } catch (...) {
    Image1->Picture()->Assign(nullptr);
  }
}

void TForm_Leader::Prepare() {
  TRACE("TForm_Leader::Prepare");
  // The captions of the measurement page; the reference page sets its own as it comes
  // on screen.
  MeasurementCaptions();
  // Arrow sizes are kept unscaled and shown scaled: a kept width of 1.0 at 150 % appears as 1.5.
  Edit4->SetText(ShownLength(unscaledarrowwidth * leaderarrowscale * 0.01));
  Edit3->SetText(ShownLength(unscaledarrowheight * leaderarrowscale * 0.01));
  Edit1->SetText(ShownLength(typedleaderspacing));
  Edit5->SetText(ShownLength(typedleaderverticalheight));
  Edit6->SetText(ShownLength(typedleaderclearance));
  // Each opening starts with the percentage as the driving field. The change handlers of the
  // percentage, A and B act only when their own field has Tag 1.
  Edit2->Tag = 1;
  Edit4->Tag = 0;
  Edit3->Tag = 0;
}

namespace clickengine {
// Needs the wizard window to exist already, as the global pointer is used directly.
void LeaderOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("clickengine::LeaderOnClickEvent");
  TForm_Leader* w = Form_Leader;
  w->Prepare();
  w->Show();
  w->BringToFront();
  // With the main window disabled, no drawing click can arrive while the dimensions are being
  // edited; closing the wizard enables it again.
  f.SetEnabled(false);
  // Has to follow Prepare, which sets the measurement captions; in the reverse order they would
  // overwrite those of an open Reference page.
  w->CameOnScreen();
}

// May be called before the wizard has been made; there is then no step to reset.
void resetleaderstepfunc() {
  TRACE("clickengine::resetleaderstepfunc");
  if (Form_Leader) Form_Leader->leaderstep = 0;
}
}  // namespace clickengine

// Covers the page that is already active when the window opens, for which no page change is
// reported.
void TForm_Leader::CameOnScreen() {
  TRACE("TForm_Leader::CameOnScreen");
  shownpage_ = PageControl1->ActivePageIndex();
  if (shownpage_ == ReferencePage) TabSheet1OnShowEvent(TabSheet1);
}

// Click and enter handlers both lead here, so mouse and keyboard choose the driving field alike.
// C, D and E are independent and take no part.
void TForm_Leader::MakeDriving(TEdit* edit) {
  TRACE("TForm_Leader::MakeDriving");
  MarkDriving({Edit2, Edit3, Edit4}, edit);
}

void TForm_Leader::ScaleFactOnClickEvent(TObject* Sender) { TRACE("TForm_Leader::ScaleFactOnClickEvent"); MakeDriving(Edit2); }
void TForm_Leader::ScaleFactOnEnterEvent(TObject* Sender) { TRACE("TForm_Leader::ScaleFactOnEnterEvent"); MakeDriving(Edit2); }
void TForm_Leader::HeightOnClickEvent(TObject* Sender) { TRACE("TForm_Leader::HeightOnClickEvent"); MakeDriving(Edit3); }
void TForm_Leader::HeightOnEnterEvent(TObject* Sender) { TRACE("TForm_Leader::HeightOnEnterEvent"); MakeDriving(Edit3); }
void TForm_Leader::WidthOnClickEvent(TObject* Sender) { TRACE("TForm_Leader::WidthOnClickEvent"); MakeDriving(Edit4); }
void TForm_Leader::WidthOnEnterEvent(TObject* Sender) { TRACE("TForm_Leader::WidthOnEnterEvent"); MakeDriving(Edit4); }

void TForm_Leader::ScaleFactOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::ScaleFactOnChangeEvent");
  if (Edit2->Tag != 1 || Edit2->Text().isEmpty()) return;
  leaderarrowscale = StrToFloat(Edit2->Text());
  if (leaderarrowscale < 1 || leaderarrowscale > 10000) return;
  // Both results start from the unscaled sizes, so repeated changes do not multiply up: 200 and
  // then 50 on a width of 1.0 give 2.0 and then 0.5.
  Edit4->SetText(ShownLength(leaderarrowscale * unscaledarrowwidth * 0.01));
  Edit3->SetText(ShownLength(leaderarrowscale * unscaledarrowheight * 0.01));
}

void TForm_Leader::HeightOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::HeightOnChangeEvent");
  if (Edit3->Tag != 1 || Edit3->Text().isEmpty()) return;
  parsedB = TypedLength(Edit3->Text());
  // The limits move with the kept height: from 1.0 anything between 0.01 and 100 is accepted, and
  // an accepted 5 widens the next range to 0.05 to 500. A rejected number leaves the kept height
  // unchanged.
  if (parsedB >= unscaledarrowheight * 0.01 && parsedB <= unscaledarrowheight * 100) unscaledarrowheight = parsedB;
}

void TForm_Leader::WidthOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::WidthOnChangeEvent");
  if (Edit4->Tag != 1 || Edit4->Text().isEmpty()) return;
  parsedA = TypedLength(Edit4->Text());
  // Same moving range as for the height, from a hundredth to a hundred times the kept width.
  if (parsedA >= unscaledarrowwidth * 0.01 && parsedA <= unscaledarrowwidth * 100) unscaledarrowwidth = parsedA;
}

namespace {

// C, D and E: a number in range that differs by more than 0.005 from the kept one.
void TakeDimension(TEdit* edit, double& parsed, double& kept) {
  // An emptied field keeps the last accepted value, which Prepare shows again at the next opening.
  if (edit->Text().isEmpty()) return;
  parsed = TypedLength(edit->Text());
  // With 2.0 kept, 2.004 is ignored and 2.01 is taken. This affects only the remembered value,
  // since insertion reads the text itself.
  if (parsed >= 0 && parsed <= 10000 && std::fabs(parsed - kept) > 0.005) kept = parsed;
}

}  // namespace

void TForm_Leader::CdimOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::CdimOnChangeEvent");
  TakeDimension(Edit1, parsedC, typedleaderspacing);
}

void TForm_Leader::DdimOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::DdimOnChangeEvent");
  TakeDimension(Edit5, parsedD, typedleaderverticalheight);
}

void TForm_Leader::EdimOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Leader::EdimOnChangeEvent");
  TakeDimension(Edit6, parsedE, typedleaderclearance);
}

void TForm_Leader::TabSheet1OnShowEvent(TObject* Sender) {
  TRACE("TForm_Leader::TabSheet1OnShowEvent");
  ReferenceCaptions();
}

void TForm_Leader::TabSheet1OnHideEvent(TObject* Sender) {
  TRACE("TForm_Leader::TabSheet1OnHideEvent");
  MeasurementCaptions();
}

// The captions depend on RadioButton1's checked state, which must already show the new choice when
// either radio handler runs.
void TForm_Leader::RadioButton1OnClickEvent(TObject* Sender) {
  TRACE("TForm_Leader::RadioButton1OnClickEvent");
  ReferenceCaptions();
  ShowIdentifier("leadrefpic1.bmp");
}

void TForm_Leader::RadioButton2OnClickEvent(TObject* Sender) {
  TRACE("TForm_Leader::RadioButton2OnClickEvent");
  ReferenceCaptions();
  ShowIdentifier("leadrefpic2.bmp");
}

// Stores each field as soon as it passes, so a false result can leave the earlier ones updated.
// The caller must not arm a tool in that case.
bool TForm_Leader::ValidateFields() {
  TRACE("TForm_Leader::ValidateFields");
  const bool measurement = PageControl1->ActivePageIndex() == MeasurementPage;
  const bool rectangle = RadioButton1->Checked();
  struct Field {
    TEdit* edit;
    double* member;
    bool validated;
  } fields[] = {{Edit4, &leaderarrowwidth, true},
                {Edit3, &leaderarrowheight, true},
                {Edit1, &leaderspacing, true},
                {Edit5, &leaderverticalheight, measurement || rectangle},
                {Edit6, &leaderclearance, measurement}};
  for (const Field& fl : fields) {
    // Fields hidden for the chosen leader are skipped and their members keep older values. The
    // reference step does not use E, and uses D only for the rectangle.
    if (!fl.validated) continue;
    if (fl.edit->Text().isEmpty()) return false;
    const double v = StrToFloat(fl.edit->Text());
    // The range applies to the number as typed, before inches are converted: 2 in passes as 2 and
    // is stored as 5.08 cm.
    if (v < 0 || v > 10000) return false;
    *fl.member = Conv->unitmetric ? v : v * 2.54;
  }
  return true;
}

// Reads the active page to choose the tool, and expects ValidateFields to have filled the
// dimensions first.
void TForm_Leader::Arm() {
  TRACE("TForm_Leader::Arm");
  TForm_Zentova* f = &main_;
  // 27 is the Escape key: whatever command is under way is cancelled as if the user had pressed
  // it, before the new tool is set up.
  Word key = 27;
  f->EscKeyPressfunc(key);
  f->offsetchain.ResetForCommand();
  f->offsetauto = true;
  // Once the first click is placed, 0 marks the second click as the next one and 1 the third.
  leaderstep = 0;
  DrawObject->NotInDrawingMode();
  // Clears the competing modes so that the next click goes to the leader tool. A mode with a flag
  // of its own belongs in this list if arming a leader should end it.
  for (bool* flag : {&f->drawline, &f->eraserout, &f->modify, &f->eraseseg, &f->copysegsel, &f->pasteseg,
                     &f->breakseg, &f->breaksegsel, &f->mirrorseg, &f->mirrorsegsel, &f->drawpoint, &f->drawcircle,
                     &f->drawarc, &f->drawspline, &f->rotateseg, &f->routprof, &f->routprofsemiauto, &f->mergesel,
                     &f->scalesel, &f->winoriset, &f->zoomwin, &f->protrusion})
    *flag = false;
  if (PageControl1->ActivePageIndex() == MeasurementPage) {
    f->SetWizardToolCode(ToolLeaderMeasurement);
    // This tip and the one for the reference repeat the first tips in the two step sources, so a
    // change of wording has to be made in both places.
    f->StaticText4->SetCaption("TIP : 'click to locate FIRST point of LEADER MEASUREMENT'");
  } else {
    f->SetWizardToolCode(ToolLeaderReference);
    f->StaticText4->SetCaption("TIP : 'click to locate the point of LEADER REFERENCE'");
  }
}

void TForm_Leader::InsertLeaderOnClickEvent(TObject* Sender) {
  TRACE("TForm_Leader::InsertLeaderOnClickEvent");
  TForm_Zentova* f = &main_;
  // Without segment selection the wizard gives up and closes, as the setting is changed in the
  // main menu, which is disabled while the wizard is open.
  if (!f->Segment1->Checked()) {
    Beep();
    ShowMessage("Before creating a leader, you must have:\n|Select| -> |Segment| checked in the main menu.");
    f->refreshrequest = true;
    Hide();
    ReturnToMainWindow(main_);
    return;
  }
  // Here the window stays open, so that the wrong entry can be corrected in place.
  if (!ValidateFields()) {
    Beep();
    ShowMessage(
        "One of the value entered for the \"Leader Dimensions\" is Invalid or Out of Range.\nPlease enter a valid "
        "numerical value for the \"Learder Dimensions\".");
    return;
  }
  Arm();
  Hide();
  ReturnToMainWindow(main_);
}

// Leaves without arming a tool. Values accepted by the change handlers are still kept for the next
// opening.
void TForm_Leader::OnClickEvent(TObject* Sender) {
  TRACE("TForm_Leader::OnClickEvent");
  main_.refreshrequest = true;
  Hide();
  ReturnToMainWindow(main_);
}

// Enables the main window directly, undoing the opener's disabling when the wizard is closed
// without its buttons.
void TForm_Leader::LeaderOnCloseEvent(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_Leader::LeaderOnCloseEvent");
  main_.SetEnabled(true);
  main_.refreshrequest = true;
}
