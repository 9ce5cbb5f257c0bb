// The pocket wizard's window: its eight pages with their edits, labels and boxes, and
// the main window's opener that fills them for the unit and the machine kind.
#include "toolpath/Toolpath.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "platform/FloatFormat.h"
#include "toolpath/Pocket.h"

namespace {

// Builds the wizard's window in code and refills it at each opening. The constructor publishes the
// form through a global, hides it and lays it out: pages first, then the controls on them, then
// the handlers. The free functions reach the form through that global, so it must exist before
// they are called. One hides the pages that do not fit the machine kind, one copies the lathe's
// cutting depths from the main window, and the opener writes captions and values in the current
// unit, shows the form and disables the main window. Lengths stay in centimetres in the members
// and are converted for display.
template <class T>
T* PlaceCaption(TWinControl* parent, T*& field, const char* name, int l, int t, int w, int h, const String& c) {
  Place(parent, field, name, l, t, w, h);
  field->SetCaption(c);
  return field;
}

// A labelled edit of a page, in rows from the top.
void Row(TWinControl* page, TLabel*& label, TEdit*& edit, const char* name, int row, const String& caption) {
  // Rows are 28 pixels apart and the edit sits 4 pixels higher than its label: row 3 puts the
  // label at 100 and the edit at 96. The temporary holding the name's bytes lives until the end of
  // this statement, so the pointer is good for this call.
  PlaceCaption(page, label, (String(name) + "Label").toUtf8().constData(), 16, 16 + row * 28, 300, 20, caption);
  Place(page, edit, name, 320, 12 + row * 28, 90, 22);
}

// A picture of a page, drawn into the program folder at build time. A picture that
// cannot be read stays empty; the wizard works without it.
void Picture(TWinControl* page, TImage*& image, const char* name, int l, int t, int w, int h, const char* file) {
  Place(page, image, name, l, t, w, h);
  // The image is placed before the guarded part, so its field is set even when loading fails.
  // Failures that do not derive from Exception still leave the function.
  try {
    image->Picture()->LoadFromFile(ProgramFile(file));
  } catch (const Exception&) {
  }
}

// The position is a pixel distance from the top, not a row as in Row. The pointer is local, so no
// field of the form keeps the label; a text that must change later needs a member, as
// LabelThreadPass has.
void Note(TWinControl* page, int top, const String& text, int left = 16) {
  TLabel* l = nullptr;
  PlaceCaption(page, l, "Note", left, top, 560, 18, text);
}

// Indexed by the number of the edit: entry n captions Edit n, and entry 0 is a filler so that no
// offset is needed. The inch table, the edits and places tables in LayOut and the values table in
// Pocket1Click share this numbering, so an entry moved here must move in all of them.
const char* const kCmCaptions[19] = {"",
                                     "A - Depth of Drill  (cm) :",
                                     "B - Distance above Contact Point (cm) :",
                                     "width (cm)  :",
                                     "depth (cm) :",
                                     "C - Depth of 1st Peck (cm) :",
                                     "D - Depth of 2nd Peck (cm) :",
                                     "E - Depth of 3rd Peck (cm) :",
                                     "F - Depth of nth Peck (cm) :",
                                     "Dwell Time Between Peck (sec) :",
                                     "G - Rapid in Clearance (cm) :",
                                     "H - Retract Distance (cm) :",
                                     "A - Depth of Tap  (cm) :",
                                     "B - Distance above Contact Point (cm) :",
                                     "C - Pitch (mm) :",
                                     "Z - Length of Threads  (cm) :",
                                     "I - X Distance above Contact Point (cm) :",
                                     "K - Thread Depth (cm) :",
                                     "P - Pitch (mm) :"};
// Entry 9 is the same in both tables because a dwell in seconds has no length unit. Entries 14 and
// 18 change the quantity and not just the unit, from a pitch to threads per inch, which is why
// Pocket1Click converts those two by a division.
const char* const kInCaptions[19] = {"",
                                     "A - Depth of Drill  (in) :",
                                     "B - Distance above Contact Point (in) :",
                                     "width (in)  :",
                                     "depth (in) :",
                                     "C - Depth of 1st Peck (in) :",
                                     "D - Depth of 2nd Peck (in) :",
                                     "E - Depth of 3rd Peck (in) :",
                                     "F - Depth of nth Peck (in) :",
                                     "Dwell Time Between Peck (sec) :",
                                     "G - Rapid in Clearance (in :",
                                     "H - Retract Distance (in) :",
                                     "A - Depth of Tap  (in) :",
                                     "B - Distance above Contact Point (in) :",
                                     "C - Thread per Inch (TPI) :",
                                     "Z - Length of Threads  (in) :",
                                     "I - X Distance above Contact Point (in) :",
                                     "K - Thread Depth (in) :",
                                     "P - Thread per Inch (TPI) :"};

}  // namespace

TForm_Pocket::TForm_Pocket(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_Pocket = this;
  TRACE("TForm_Pocket::TForm_Pocket");
  // Hidden before the controls are made; Pocket1Click shows the form once its edits are filled.
  Hide();
  LayOut();
}

// The order matters: the sheets are parents of nearly all the later controls, so they must exist
// before anything is placed on them.
void TForm_Pocket::LayOut() {
  TRACE("TForm_Pocket::LayOut");
  SetCaption("Pocket Wizard");
  SetBounds(200, 120, 840, 460);
  Place(this, PocketPageControl, "PocketPageControl", 8, 8, 824, 370);
  // The addresses of the members are listed, so the loop below can fill the members themselves.
  // The three arrays run in parallel, and CircSheet stands first because page 0 is opened at the
  // end with the caption for a circular pocket.
  TTabSheet** sheets[8] = {&CircSheet,       &ContourSheet,  &ZoneSheet,    &RevolutionSheet,
                           &TabSheet1,       &DrillingSheet, &TappingSheet, &ThreadingSheet};
  const char* names[8] = {"CircSheet", "ContourSheet", "ZoneSheet", "RevolutionSheet",
                          "TabSheet1", "DrillingSheet", "TappingSheet", "ThreadingSheet"};
  const char* captions[8] = {"Circular", "Contour", "Zig-Zag Zone", "Contour of Revolution",
                             "Tab", "Drilling Cycle", "Tapping Operation", "Threading Operation"};
  for (int i = 0; i < 8; ++i) {
    *sheets[i] = new TTabSheet(PocketPageControl);
    (*sheets[i])->Name = names[i];
    (*sheets[i])->SetCaption(captions[i]);
  }

  PlaceCaption(CircSheet, CheckBoxCircPockRng, "CheckBoxCircPockRng", 16, 16, 200, 20, "Specify Donut Size");
  Place(CircSheet, EditCircPockRngVal, "EditCircPockRngVal", 220, 14, 90, 22);
  PlaceCaption(CircSheet, LabelCircPockValUnit, "LabelCircPockValUnit", 316, 16, 40, 20, "cm");
  // The donut size starts switched off, so its edit is disabled and greyed to match the box, which
  // is not checked here.
  EditCircPockRngVal->SetEnabled(false);
  EditCircPockRngVal->SetColor(clInactiveCaption);
  Note(CircSheet, 56, "After Selecting a Full Circle.");
  Note(CircSheet, 76, "The Pocket Size will be applied.");
  Note(CircSheet, 96, "If there is no Pocket Size,");
  Note(CircSheet, 116, "the Pocket is a Circular Pocket.");
  Note(CircSheet, 148, "A click inside the circle makes an inner pocket, outside an outer one.");
  Note(CircSheet, 168, "The \"Drill Diameter\" must be the same when the circle is made and when the pocket is applied.");
  Picture(CircSheet, Image1, "Image1", 16, 196, 150, 110, "pocket_circle_select.bmp");
  Picture(CircSheet, Image2, "Image2", 176, 196, 150, 110, "pocket_circle_full.bmp");
  Picture(CircSheet, Image3, "Image3", 336, 196, 150, 110, "pocket_circle_donut.bmp");
  Picture(CircSheet, Image4, "Image4", 496, 196, 150, 110, "pocket_circle_outer.bmp");

  PlaceCaption(ContourSheet, CheckBoxContPockRng, "CheckBoxContPockRng", 16, 16, 200, 20, "Specify Pocket Size");
  // Unlike the donut size, the pocket size starts switched on, with its edit left enabled. The
  // text 1 lasts until Pocket1Click writes the member's value over it.
  CheckBoxContPockRng->SetChecked(true);
  Place(ContourSheet, EditContPockRngVal, "EditContPockRngVal", 220, 14, 90, 22);
  EditContPockRngVal->SetText("1");
  PlaceCaption(ContourSheet, LabelContPockValUnit, "LabelContPockValUnit", 316, 16, 40, 20, "cm");
  Note(ContourSheet, 56, "After Selecting a Closed Contour.");
  Note(ContourSheet, 76, "If there is no Pocket Size, the");
  Note(ContourSheet, 96, "Pocket is a full Contour Pocket.");
  Note(ContourSheet, 116, "note : The inside was selected.");
  Note(ContourSheet, 148, "The contour must be closed: use the snap or the grid to join its ends.");
  Note(ContourSheet, 168, "A click inside the contour makes an inner pocket, outside an outer one.");
  Picture(ContourSheet, Image5, "Image5", 16, 196, 150, 110, "pocket_contour_select.bmp");
  Picture(ContourSheet, Image6, "Image6", 176, 196, 150, 110, "pocket_contour_full.bmp");
  Picture(ContourSheet, Image7, "Image7", 336, 196, 150, 110, "pocket_contour_size.bmp");
  Picture(ContourSheet, Image8, "Image8", 496, 196, 150, 110, "pocket_contour_outer.bmp");

  // Position i holds RadioButton i + 1, and the text at the same position describes it; reordering
  // one array alone would give a button the wrong direction.
  TRadioButton** radios[8] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                              &RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8};
  const char* radiotexts[8] = {"Top to Bottom and Left to Right", "Top to Bottom and Right to Left",
                               "Bottom to Top and Left to Right", "Bottom to Top and Right to Left",
                               "Left to Right and Top to Bottom", "Left to Right and Bottom to Top",
                               "Right to Left and Top to Bottom", "Right to Left and Bottom to Top"};
  for (int i = 0; i < 8; ++i) {
    const String name = "RadioButton" + String::number(i + 1);
    PlaceCaption(ZoneSheet, *radios[i], name.toUtf8().constData(), 16, 40 + i * 24, 260, 20, radiotexts[i]);
  }
  // The first option is the one the note beside the sample picture names, so the choice and the
  // picture agree at the start.
  RadioButton1->SetChecked(true);
  Note(ZoneSheet, 12, "Select a Zig-Zag Option to Establish the Direction of Routing");
  Picture(ZoneSheet, Image12, "Image12", 300, 40, 200, 150, "pocket_zigzag_pic5.bmp");
  Note(ZoneSheet, 194, "Zig-Zag Option Shown", 300);
  Note(ZoneSheet, 212, "Top to Bottom and Left to Right", 300);
  Picture(ZoneSheet, Image9, "Image9", 520, 40, 150, 70, "pocket_zone_first.bmp");
  Picture(ZoneSheet, Image10, "Image10", 520, 120, 150, 70, "pocket_zone_second.bmp");
  Picture(ZoneSheet, Image11, "Image11", 680, 40, 120, 150, "pocket_zone_created.bmp");
  Note(ZoneSheet, 240, "The Window 1st Point is Selected.");
  Note(ZoneSheet, 260, "After selecting the Window 2nd Point,");
  Note(ZoneSheet, 280, "the Zig-Zag Zone is created. \"Display Rout Arrow\" shows the routing direction.");

  // The captions start in centimetres. In lathe mode Pocket1Click rewrites the three lengths for
  // the unit; the number of passes has none and keeps its caption.
  Row(RevolutionSheet, LabelDepthRoughContRev, EditDepthRoughContRev, "EditDepthRoughContRev", 0,
      "In Material Depth Per Pass Roughing (cm):");
  Row(RevolutionSheet, LabelDepthFinishContRev, EditDepthFinishContRev, "EditDepthFinishContRev", 1,
      "In Material Depth Per Pass Finishing (cm):");
  Row(RevolutionSheet, LabelNumFinishPass, EditNumFinishPass, "EditNumFinishPass", 2, "Number of Finish Pass:");
  Row(RevolutionSheet, LabelOutMatClearContRev, EditOutMatClearContRev, "EditOutMatClearContRev", 3,
      "Out of Material Clearance (cm):");
  Note(RevolutionSheet, 140, "1. Draw Contour of Revolution");
  Note(RevolutionSheet, 160, "2. Select 1st Object on Contour");
  Note(RevolutionSheet, 180, "3. Export G-Code for CNC Lathe");
  Note(RevolutionSheet, 212, "The drawing's x axis is the lathe's z axis; the drawing's y axis is the lathe's x axis.");
  Picture(RevolutionSheet, Image13, "Image13", 440, 12, 170, 120, "pocket_revolution_contour.bmp");
  Picture(RevolutionSheet, Image14, "Image14", 620, 12, 170, 120, "pocket_revolution_passes.bmp");

  // Entry 0 is null and must not be dereferenced, so the loop that uses this table starts at 1.
  TEdit** edits[19] = {nullptr, &Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8, &Edit9,
                       &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18};
  struct Slot {
    TTabSheet* page;
    int row;
  };
  // Rows begin at 1 on the drilling and tab pages because the Automatic box takes the place of row
  // 0. The tapping and threading pages have no such box and begin at 0. The last drilling row, 9,
  // has its edit at 12 + 9 * 28 = 264, ending at 286, just above the note at 300.
  const Slot places[19] = {{nullptr, 0},  {DrillingSheet, 1}, {DrillingSheet, 2}, {TabSheet1, 1},
                          {TabSheet1, 2}, {DrillingSheet, 3}, {DrillingSheet, 4}, {DrillingSheet, 5},
                          {DrillingSheet, 6}, {DrillingSheet, 7}, {DrillingSheet, 8}, {DrillingSheet, 9},
                          {TappingSheet, 0}, {TappingSheet, 1}, {TappingSheet, 2}, {ThreadingSheet, 0},
                          {ThreadingSheet, 1}, {ThreadingSheet, 2}, {ThreadingSheet, 3}};
  // One pass makes both the edit and its entry in EditLabel, through which Pocket1Click later
  // swaps the captions when the unit changes.
  for (int n = 1; n <= 18; ++n) {
    const String name = "Edit" + String::number(n);
    Row(places[n].page, EditLabel[n], *edits[n], name.toUtf8().constData(), places[n].row, kCmCaptions[n]);
  }
  PlaceCaption(TabSheet1, CheckBox1, "CheckBox1", 16, 16, 200, 20, "Automatic");
  Note(TabSheet1, 120, "Cut Away View of Tab");
  Picture(TabSheet1, Image15, "Image15", 16, 140, 400, 170, "pocket_tab_cutaway.bmp");
  PlaceCaption(DrillingSheet, CheckBox2, "CheckBox2", 16, 16, 200, 20, "Automatic");
  Note(DrillingSheet, 300, "The drill diameter is the round tool diameter.");
  Picture(DrillingSheet, Image16, "Image16", 440, 12, 360, 280, "pocket_drilling.bmp");
  // Both pages get the same two notes, at a height that clears the longer column: threading's row
  // 3 has its edit at 96 and ends at 118.
  for (TTabSheet* page : {TappingSheet, ThreadingSheet}) {
    Note(page, 130, "The sign of the pitch gives the direction of the spindle rotation:");
    Note(page, 150, "changing the sign of the pitch or of the TPI inverts the direction.");
  }
  Picture(TappingSheet, Image17, "Image17", 440, 12, 180, 150, "pocket_tapping.bmp");
  Picture(TappingSheet, Image18, "Image18", 630, 12, 170, 150, "pocket_tapping_direction.bmp");
  Picture(ThreadingSheet, Image19, "Image19", 440, 12, 360, 170, "pocket_threading.bmp");
  // The threading passes go in by the roughing depth of the contour of revolution; the
  // opener writes its value.
  PlaceCaption(ThreadingSheet, LabelThreadPass, "LabelThreadPass", 16, 192, 780, 18, "");
  Note(ThreadingSheet, 212,
       "The depth per pass is \"In Material Depth Per Pass Roughing\", on the page \"Contour of Revolution\".");

  PlaceCaption(this, Label5, "Label5", 16, 384, 400, 18, "note : The Pocket depth is the current  \"Depth of Cut\".");
  // Placed without a caption, since the text depends on the page shown.
  Place(this, Button1, "Button1", 16, 410, 420, 30);
  PlaceCaption(this, Button2, "Button2", 720, 410, 100, 30, "Exit");
  // OnChange is not connected yet, so choosing the page here does not run the form's page handler,
  // and the button's caption for page 0 is set by hand on the next line.
  PocketPageControl->SetActivePageIndex(0);
  Button1->SetCaption("Create a Circular Pocket");

  // Handlers are connected last, so the checks and the page choice made above cannot run them on a
  // half-built form. Each one captures this, so the form must outlive the controls that hold them.
  Button1->OnClick = [this](TObject* s) { CreatePocketClicked(s); };
  Button2->OnClick = [this](TObject* s) { ExitPocketClicked(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { PocketOnCloseEvent(s, a); };
  OnShow = [this](TObject* s) { PocketOnShowEvent(s); };
  PocketPageControl->OnChange = [this](TObject* s) { PocketPageChangeClickEvent(s); };
  CheckBoxCircPockRng->OnClick = [this](TObject* s) { OnClickCircPockRng(s); };
  CheckBoxContPockRng->OnClick = [this](TObject* s) { OnClickContPockRng(s); };
  CheckBox1->OnClick = [this](TObject* s) { AutomaticOnClickEvent(s); };
  CheckBox2->OnClick = [this](TObject* s) { AutoDrillingCheckOnClickEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { TopBottomLeftRightOnClickEvent(s); };
}

namespace toolpath {
// Pages are hidden here and never shown again, so a form serves one kind: calls for both kinds
// would leave none of the eight visible.
void pocketwizardkindfunc(bool lathe) {
  TRACE("toolpath::pocketwizardkindfunc");
  TForm_Pocket* p = Form_Pocket;
  p->SetCaption(lathe ? "Contour of Revolution and Operations" : "Pocket Wizard and Tab");
  if (lathe) {
    for (TTabSheet* s : {p->CircSheet, p->ContourSheet, p->ZoneSheet, p->TabSheet1}) s->SetTabVisible(false);
    // This note is placed on the form and not on a page, so hiding the pages does not remove it.
    p->Label5->Hide();
  } else {
    for (TTabSheet* s : {p->RevolutionSheet, p->DrillingSheet, p->TappingSheet, p->ThreadingSheet})
      s->SetTabVisible(false);
  }
  // The wizard opens on a page of the kind, with the create button of that page.
  TPageControl* pages = p->PocketPageControl;
  TTabSheet* active = pages->ActivePage();
  // A page of the right kind that is already open stays open.
  if (active && active->TabVisible()) return;
  // The index counts hidden pages too, and the same index goes to SetActivePageIndex. For a lathe
  // the first three pages are skipped and index 3, the contour of revolution, is opened.
  for (int i = 0; i < pages->PageCount(); ++i) {
    if (!pages->Pages(i)->TabVisible()) continue;
    pages->SetActivePageIndex(i);
    return;
  }
}

// Values are copied without conversion, in the main window's centimetres. Each call overwrites the
// four members, so whatever they held before is lost.
void pocketlathedepthsfunc(TForm_Zentova& f) {
  TRACE("toolpath::pocketlathedepthsfunc");
  TForm_Pocket* p = Form_Pocket;
  p->DepthRoughContRev = f.depthofsinglecut;
  p->DepthFinishContRev = f.finishsinglecut;
  p->OutMatClearContRev = f.depthofcut;
  // When linked, the count comes from a constant; otherwise finishdepth itself is taken as the
  // number of passes.
  p->NumFinishPass = f.finishdepthlinked ? LatheLinkedFinishPasses : f.finishdepth;
}

void Pocket1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("toolpath::Pocket1Click");
  TForm_Pocket* p = Form_Pocket;
  const bool metric = Conv->unitmetric;
  // Inches per centimetre, so a member of 2.54 shows as 1. The factor is applied to what is shown
  // and never stored back in the members.
  const double k = metric ? 1.0 : 0.3937007874;
  p->LabelCircPockValUnit->SetCaption(metric ? "cm" : "in");
  p->LabelContPockValUnit->SetCaption(metric ? "cm" : "in");
  // An unchecked size is left alone, so its edit keeps the text it had.
  if (p->CheckBoxCircPockRng->Checked()) TForm_Pocket::ShowValue(p->EditCircPockRngVal, p->CircPockRngVal * k);
  if (p->CheckBoxContPockRng->Checked()) TForm_Pocket::ShowValue(p->EditContPockRngVal, p->ContPockRngVal * k);
  const char* const* captions = metric ? kCmCaptions : kInCaptions;
  // The two tab captions are set for either machine kind; the other sixteen are set in the lathe
  // branch.
  p->EditLabel[3]->SetCaption(captions[3]);
  p->EditLabel[4]->SetCaption(captions[4]);
  const bool automatic = p->CheckBox1->Checked();
  // With Automatic on, the tab is as wide as the drill diameter and half as deep as the cut: a cut
  // of 1.2 cm gives 0.6 cm, shown as about 0.236 in inches. TabWidth and TabDepth are not changed,
  // so the manual sizes return when the box is cleared.
  TForm_Pocket::ShowValue(p->Edit3, (automatic ? f.drilldiameter : p->TabWidth) * k);
  TForm_Pocket::ShowValue(p->Edit4, (automatic ? f.depthofcut * 0.5 : p->TabDepth) * k);

  TTabSheet* lathepages[4] = {p->RevolutionSheet, p->DrillingSheet, p->TappingSheet, p->ThreadingSheet};
  TEdit* latheedits[4] = {p->EditDepthRoughContRev, p->EditDepthFinishContRev, p->EditOutMatClearContRev,
                          p->EditNumFinishPass};
  if (lathemode) {
    // Must come first: the edits and the threading note below read the members this call
    // refreshes.
    pocketlathedepthsfunc(f);
    const char* unit = metric ? "(cm):" : "(in):";
    p->LabelDepthRoughContRev->SetCaption(String("In Material Depth Per Pass Roughing ") + unit);
    p->LabelDepthFinishContRev->SetCaption(String("In Material Depth Per Pass Finishing ") + unit);
    p->LabelOutMatClearContRev->SetCaption(String("Out of Material Clearance ") + unit);
    TForm_Pocket::ShowValue(p->EditDepthRoughContRev, p->DepthRoughContRev * k);
    TForm_Pocket::ShowValue(p->EditDepthFinishContRev, p->DepthFinishContRev * k);
    TForm_Pocket::ShowValue(p->EditOutMatClearContRev, p->OutMatClearContRev * k);
    // A count, so it is not multiplied by the unit factor.
    p->EditNumFinishPass->SetText(FloatToStrF(p->NumFinishPass, ffFixed, 5, 2));
    p->LabelThreadPass->SetCaption("Each pass goes " + FloatToStrF(p->DepthRoughContRev * k, ffFixed, 5, 3) +
                                   (metric ? " cm" : " in") + " deeper, the last one to K (the thread depth).");
    for (int n = 1; n <= 18; ++n) {
      // Already captioned above for both kinds.
      if (n == 3 || n == 4) continue;
      p->EditLabel[n]->SetCaption(captions[n]);
    }
    // Holds addresses and not numbers because EditOf finds the edit from the member's address.
    // Entries 3 and 4 are null, since the tab's edits were filled above with the Automatic choice
    // taken into account.
    const double* values[19] = {nullptr,           &p->DrillDepth,   &p->DrillAboveContact,  nullptr,
                                nullptr,           &p->PeckDepth1,   &p->PeckDepth2,         &p->PeckDepth3,
                                &p->PeckDepthN,    &p->PeckDwell,    &p->DrillRapidClearance, &p->DrillRetract,
                                &p->TapDepth,      &p->TapAboveContact, &p->TapPitch,        &p->ThreadLength,
                                &p->ThreadAboveContact, &p->ThreadDepth, &p->ThreadPitch};
    for (int n = 1; n <= 18; ++n) {
      if (!values[n]) continue;
      double v = *values[n];
      if (n == 14 || n == 18) {
        // Pitch in millimetres becomes threads per inch: 1.27 gives 20, and -1.27 gives -20, so
        // the sign that sets the spindle direction survives.
        if (!metric) v = 25.4 / v;
      } else if (n != 9) {
        // Everything but the pitches and the dwell is a length in centimetres. The scaling works
        // on the local copy, so reopening the wizard does not convert a value twice.
        v *= k;
      }
      TForm_Pocket::ShowValue(p->EditOf(values[n]), v);
    }
    // Undoes the disabling that an earlier opening outside lathe mode may have left.
    for (TTabSheet* page : lathepages) page->SetEnabled(true);
  } else {
    for (TTabSheet* page : lathepages) page->SetEnabled(false);
    for (TEdit* e : latheedits) e->SetColor(clInactiveCaption);
    // Edit3 and Edit4 are missing on purpose: they belong to the tab page, which stays in use
    // outside lathe mode.
    for (TEdit* e : {p->Edit1, p->Edit2, p->Edit5, p->Edit6, p->Edit7, p->Edit8, p->Edit9, p->Edit10, p->Edit11,
                     p->Edit12, p->Edit13, p->Edit14, p->Edit15, p->Edit16, p->Edit17, p->Edit18})
      e->SetColor(clInactiveCaption);
  }
  // Shown after all edits are filled, so the form's show handler finds current values.
  p->Show();
  p->BringToFront();
  // Show does not wait for the wizard to close, so the main window is disabled to keep the user in
  // the wizard. It stays so after this function returns, until other code enables it.
  f.SetEnabled(false);
}
}  // namespace toolpath
