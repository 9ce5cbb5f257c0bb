// The configuration window's layout: the top strip and the nine pages with their
// controls, as the form stores them (inch captions, both status labels green).
#include <algorithm>
#include <vector>

#include "core/Startup.h"
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "settings/ConfigControls.h"
#include "settings/ConfigPanel.h"

using configcontrols::PlaceText;

namespace {

// Appends to whatever the memo already holds, one Add per string. Adjacent literals with no comma
// between them are joined by the compiler first, so the long text of Memo2 on page 7 arrives as
// two entries, not four.
void Note(TMemo* m, std::initializer_list<const char*> lines) {
  for (const char* l : lines) m->Lines()->Add(l);
}

// Labels size themselves to their text when it is set; a bold or larger font set after
// the text needs the size taken again. Word-wrapped labels keep their design size.
void FitLabels(TWinControl* parent, const std::vector<TLabel*>& wrapped) {
  // Visits the direct children and goes down into windowed ones, so a single call on the form
  // reaches labels inside sheets, group boxes and panels.
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (auto* l = dynamic_cast<TLabel*>(c)) {
      // The list is compared by pointer. It must therefore be filled after the labels exist, and a
      // label on it is left exactly as the page builder sized it.
      if (std::find(wrapped.begin(), wrapped.end(), l) == wrapped.end()) l->SetAutoSize(true);
    } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
      FitLabels(w, wrapped);
    }
  }
}

// The pictures of the pages, from the program folder. A picture that cannot be read
// stays empty; the window works without it.
void LoadPicture(TImage* image, const char* file) {
  // Stretch is set before the load is tried, so the picture scales to the box given to the image
  // control, whatever the size of the bitmap.
  image->SetStretch(true);
  try {
    // A failed load ends here without a message. Callers get no result, so they cannot tell a
    // missing picture from a loaded one.
    image->Picture()->LoadFromFile(ProgramFile(file));
  } catch (const Exception&) {
  }
}

// Changes the font after the caption was set, so the label's size is out of date when this
// returns. Label34 is measured again by FitLabels at the end of the constructor; Label35 gets
// fixed bounds instead.
void GreenBold(TLabel* l) {
  l->Font()->SetSize(10);
  l->Font()->SetColor(clGreen);
  l->Font()->SetBold(true);
}

}  // namespace

// Null until the constructor starts. From then on it points to a window whose controls may still
// be unmade, so code reached during construction must not assume a finished form.
TForm_ConfigPanel* Form_ConfigPanel = nullptr;

// Builds the window in dependency order: top strip, empty sheets, contents of the pages, pictures,
// label sizes, and handlers last. The form keeps a reference to the main window, not a copy, so
// the main window has to outlive it.
TForm_ConfigPanel::TForm_ConfigPanel(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_ConfigPanel = this;
  TRACE("TForm_ConfigPanel::TForm_ConfigPanel");
  Hide();
  SetCaption("Configuration");
  SetBounds(120, 80, 843, 491);
  // The client size is set after the outer bounds so that the inner area is exact whatever the
  // frame takes. Positions below are measured in that area: the page control ends at 4 + 827 = 831
  // across and 40 + 420 = 460 down, inside 835 by 464.
  SetClientWidth(835);
  SetClientHeight(464);
  PlaceText(this, Button2, "Button2", 8, 8, 75, 25, "APPLY");
  Button2->SetHint("Click to permanently apply your settings. When the text is gray the [APPLY] button needs to be clicked.");
  PlaceText(this, Label34, "Label34", 90, 13, 300, 16, "(Settings are current.)");
  GreenBold(Label34);
  PlaceText(this, Button1, "Button1", 396, 8, 75, 25, "SAVE");
  Button1->SetHint("Click to permanently save your settings.");
  // The label starts at 478 and is 355 wide, so it ends at 833, two pixels short of the client
  // edge. A longer message has to wrap within its 32 pixels of height, as there is no room to
  // widen it.
  PlaceText(this, Label35, "Label35", 478, 6, 355, 32, "(Current settings were saved.)");
  GreenBold(Label35);
  Label35->SetWordWrap(true);
  // Automatic sizing is turned off before the bounds are given again, so that the design size is
  // the last word after the caption and the bold font. The label is also on the exclusion list of
  // FitLabels, which would otherwise turn automatic sizing back on.
  Label35->SetAutoSize(false);
  Label35->SetBounds(478, 6, 355, 32);
  // Has to come before the sheets, which are constructed with this control as their argument.
  Place(this, PageControl1, "PageControl1", 4, 40, 827, 420);
  // Holds the addresses of the nine members, not their values, so that the loop can store each new
  // sheet in the member itself.
  TTabSheet** sheets[9] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5,
                           &TabSheet6, &TabSheet7, &TabSheet8, &TabSheet9};
  // Index i makes sheet i + 1: the first pass fills TabSheet1 and names it so. The builders below
  // read these members as parents, so all nine sheets must exist first.
  for (int i = 0; i < 9; ++i) {
    *sheets[i] = new TTabSheet(PageControl1);
    (*sheets[i])->Name = QStringLiteral("TabSheet%1").arg(i + 1);
    (*sheets[i])->SetCaption(QStringLiteral("TabSheet%1").arg(i + 1));
  }
  // The order of the builders matters in one place: BuildPage8 copies the hint of Edit2, which
  // BuildPage2 makes and fills. Page 2 has to stay ahead of page 8.
  BuildPage1();
  BuildPage2();
  BuildPage3();
  BuildPage4();
  BuildPage5();
  BuildPage6();
  BuildPage7();
  BuildPage8();
  BuildPage9();
  // Picks the first page once all the pages are filled, so the window opens there.
  PageControl1->SetActivePageIndex(0);
  // Needs the finished pages, because its table copies the image pointers as they are at the
  // moment of the call.
  LoadPictures();
  // Runs after the last caption and font change, as a later change would leave a label with an old
  // size. The listed labels wrap inside a fixed box: Label35, Label60 on page 9 and the six long
  // captions of page 5. A new wrapped label has to be added here, or it is given automatic sizing.
  FitLabels(this, {Label35, Label60, LabelEllipse, LabelParabola, LabelTraceCanvas, LabelTracePaper, LabelArrow,
                   LabelWheel});
  // The wiring follows the building and filling of the pages, so the handlers are attached to
  // complete controls.
  WireHandlers();
  WireQuickSettings();
  // The lambda holds a bare pointer to this form. It is stored in the form's own event, so it is
  // not kept longer than the object it points to.
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
}

TForm_ConfigPanel::~TForm_ConfigPanel() { TRACE("TForm_ConfigPanel::~TForm_ConfigPanel"); }

// Loads the pictures whose file names are fixed, then leaves the workpiece picture to
// ShowFramePicture, because that one depends on the main window's settings.
void TForm_ConfigPanel::LoadPictures() {
  TRACE("TForm_ConfigPanel::LoadPictures");
  // Stores plain image pointers, unlike the tables of the page builders, which store addresses of
  // members. An entry is therefore useful only if its image has already been placed on a page.
  const struct {
    TImage* image;
    const char* file;
  } pictures[] = {
      {ImageUnit, "config_unit.bmp"},
      {ImageUSAflag, "config_flag_english.bmp"},
      {ImageQCflag, "config_flag_french.bmp"},
      {ImageMEXflag, "config_flag_spanish.bmp"},
      {ImageDepthofCut, "config_depthofcut.bmp"},
      {ImageDiameter, "config_diameter.bmp"},
      {ImageOrigin, "config_origin.bmp"},
      {ImageClearance, "config_clearance.bmp"},
      {Image4, "config_workpiece_lathe.bmp"},
      {Image5, "config_depthofcut_lathe.bmp"},
      {Image6, "config_diameter_lathe.bmp"},
      {Image7, "config_axes_lathe.bmp"},
      {Image8, "config_rates_lathe.bmp"},
  };
  // Each load stands on its own: one unreadable file leaves that image empty and the loop goes on
  // with the next.
  for (const auto& p : pictures) LoadPicture(p.image, p.file);
  ShowFramePicture();
}

// Reads the origin and the handedness from the main window on each call, so it can be called again
// after either has changed and does not depend on what was shown before.
void TForm_ConfigPanel::ShowFramePicture() {
  TRACE("TForm_ConfigPanel::ShowFramePicture");
  // Never the picture of another frame: empty when this one cannot be read.
  ImageWorkPiece->Picture()->Assign(nullptr);
  // The file name is worked out from the base name and the two frame settings. An empty result
  // means there is nothing to load, and the picture cleared above stays empty.
  const String file = FramePictureFile("config_workpiece", main_.workspaceorigin, main_.lefthanded);
  // The converted text is a temporary that lives until the end of this statement. LoadPicture may
  // use the pointer during the call but must not keep it.
  if (!file.isEmpty()) LoadPicture(ImageWorkPiece, file.toLatin1().constData());
}

// The two group boxes do more than frame the controls. Radio buttons exclude each other within one
// parent, so the language and the unit stay two independent choices. Positions inside a box count
// from the box, not from the page.
void TForm_ConfigPanel::BuildPage1() {
  TRACE("TForm_ConfigPanel::BuildPage1");
  TTabSheet* p = TabSheet1;
  PlaceText(p, GroupLanguage, "GroupLanguage", 24, 24, 260, 130, "Work Language");
  PlaceText(GroupLanguage, RadioButton1, "RadioButton1", 60, 24, 150, 20, "English");
  RadioButton1->SetHint("Click to Select English ");
  PlaceText(GroupLanguage, RadioButton2, "RadioButton2", 60, 60, 150, 20, "French");
  PlaceText(GroupLanguage, RadioButton3, "RadioButton3", 60, 96, 150, 20, "Spanish");
  // The flags follow the 36 pixel step of the radio buttons and start 2 pixels higher: 22, 58 and
  // 94 against 24, 60 and 96. Each ends at 16 + 32 = 48, which leaves 12 pixels before the button
  // at 60.
  Place(GroupLanguage, ImageUSAflag, "ImageUSAflag", 16, 22, 32, 22);
  Place(GroupLanguage, ImageQCflag, "ImageQCflag", 16, 58, 32, 22);
  Place(GroupLanguage, ImageMEXflag, "ImageMEXflag", 16, 94, 32, 22);
  PlaceText(p, GroupUnit, "GroupUnit", 24, 176, 260, 100, "Work Unit");
  PlaceText(GroupUnit, RadioButton4, "RadioButton4", 16, 28, 200, 20, "Imperial (inch)");
  PlaceText(GroupUnit, RadioButton5, "RadioButton5", 16, 62, 200, 20, "SI (cm)");
  Place(p, ImageUnit, "ImageUnit", 320, 32, 240, 240);
}

// Laid out in three columns starting at 12, 280 and 620: work area and tool on the left, the
// depths of cut in the middle, pictures on the right. Moving a control across means checking it
// against the next column's start.
void TForm_ConfigPanel::BuildPage2() {
  TRACE("TForm_ConfigPanel::BuildPage2");
  TTabSheet* p = TabSheet2;
  PlaceText(p, GroupWorkArea, "GroupWorkArea", 12, 8, 250, 150, "Work Area");
  PlaceText(GroupWorkArea, CheckBox6, "CheckBox6", 12, 22, 200, 20, "Use Default Width");
  PlaceText(GroupWorkArea, Label2, "Label2", 12, 50, 100, 16, "Width   (in):");
  Place(GroupWorkArea, EditWidth, "EditWidth", 120, 46, 90, 21);
  PlaceText(GroupWorkArea, CheckBox7, "CheckBox7", 12, 82, 200, 20, "Use Default Height");
  PlaceText(GroupWorkArea, Label3, "Label3", 12, 110, 100, 16, "Height (in):");
  Place(GroupWorkArea, EditHeight, "EditHeight", 120, 106, 90, 21);

  PlaceText(p, Label7, "Label7", 280, 8, 220, 16, "Finish Depth of Cut");
  Label7->SetHint("Depth of cut at which the finish cycle starts.");
  Label7->Font()->SetBold(true);
  PlaceText(p, CheckBox1, "CheckBox1", 280, 28, 150, 20, "Link to Material");
  PlaceText(p, Label5, "Label5", 280, 56, 60, 16, "(in):");
  Place(p, Edit2, "Edit2", 350, 52, 90, 21);
  // The same text serves Edit28 on page 8, which copies it from this control. Changing it here
  // changes both hints.
  Edit2->SetHint("Should be a multiple of the {Depth of Cut per Pass : Roughing}. If there is no finish cycle, set the "
                 "Finish Depth of Cut to  the same value as the maximum Depth of Cut.");
  Place(p, Memo1, "Memo1", 450, 24, 150, 64);
  // The text is broken by hand to suit the 150 pixel width and the small font set below. Each
  // string is one line of the memo, so an edit has to keep the pieces short.
  Note(Memo1, {"note:", "When equal to [Depth", "of Cut], there is no", "Finishing Pass Cycle."});
  Memo1->SetReadOnly(true);
  Memo1->Font()->SetSize(7);
  Memo1->Font()->SetColor(clBlue);
  Memo1->Font()->SetBold(true);

  PlaceText(p, Label9, "Label9", 280, 100, 220, 16, "Depth of Cut");
  Label9->Font()->SetBold(true);
  PlaceText(p, CheckBox2, "CheckBox2", 280, 120, 150, 20, "Link to Material");
  PlaceText(p, Label10, "Label10", 280, 148, 60, 16, "(in):");
  Place(p, Edit4, "Edit4", 350, 144, 90, 21);

  PlaceText(p, Label11, "Label11", 280, 184, 220, 16, "Depth of Cut per Pass");
  Label11->Font()->SetBold(true);
  PlaceText(p, CheckBox3, "CheckBox3", 280, 204, 150, 20, "Link to Material");
  PlaceText(p, Label12, "Label12", 280, 232, 110, 16, "Roughing (in):");
  Place(p, Edit5, "Edit5", 400, 228, 90, 21);
  PlaceText(p, CheckBox8, "CheckBox8", 280, 260, 150, 20, "Link to Material");
  PlaceText(p, Label13, "Label13", 280, 288, 110, 16, "Finishing  (in):");
  Place(p, Edit6, "Edit6", 400, 284, 90, 21);

  PlaceText(p, Label8, "Label8", 12, 176, 220, 16, "Tool Diameter");
  Label8->Font()->SetBold(true);
  // The panel exists to hold the three diameter buttons together as one exclusive set. Its outer
  // bevel is removed, so that no raised edge shows around them.
  Place(p, PanelTool, "PanelTool", 12, 196, 250, 100);
  PanelTool->SetBevelOuter(bvNone);
  PlaceText(PanelTool, RadioButton7, "RadioButton7", 4, 4, 150, 20, "0.125\"");
  PlaceText(PanelTool, RadioButton9, "RadioButton9", 4, 32, 150, 20, "0.1875\"");
  PlaceText(PanelTool, RadioButton8, "RadioButton8", 4, 60, 120, 20, "Custom   (in):");
  // The edit belongs to the page although it appears beside a button of the panel. The panel
  // starts at 196 and the Custom button at 60 inside it, which gives 256, the top used here. It
  // overlaps the panel, so it is placed after it to lie on top. If the panel moves, this position
  // must move too.
  Place(p, Edit3, "Edit3", 140, 256, 110, 21);
  // Done during the build, before WireHandlers runs, so this is the state the box starts in until
  // a handler changes it.
  configcontrols::LockEdit(Edit3, String());

  // The three pictures share one size and a step of 122, which is their height of 110 plus a gap
  // of 12: tops at 8, 130 and 252.
  Place(p, ImageWorkPiece, "ImageWorkPiece", 620, 8, 180, 110);
  Place(p, ImageDepthofCut, "ImageDepthofCut", 620, 130, 180, 110);
  Place(p, ImageDiameter, "ImageDiameter", 620, 252, 180, 110);
}

// Two pairs of radio buttons share this page. Each pair sits in its own panel; placed directly on
// the sheet, the four would form one set and choosing a Z origin would clear the rout location.
void TForm_ConfigPanel::BuildPage3() {
  TRACE("TForm_ConfigPanel::BuildPage3");
  TTabSheet* p = TabSheet3;
  PlaceText(p, Label19, "Label19", 12, 8, 360, 16, "1st Rout Location");
  Label19->Font()->SetBold(true);
  Place(p, PanelFirstRout, "PanelFirstRout", 12, 28, 360, 56);
  PanelFirstRout->SetBevelOuter(bvNone);
  PlaceText(PanelFirstRout, RadioButton6, "RadioButton6", 4, 4, 340, 20, "Is at Machine Home (cnc : x=0, y=0)");
  PlaceText(PanelFirstRout, RadioButton10, "RadioButton10", 4, 30, 340, 20, "Is Relative to Zentova Axis Origin");

  PlaceText(p, Label16, "Label16", 12, 96, 240, 16, "Clearance to Material");
  Label16->Font()->SetBold(true);
  PlaceText(p, Label14, "Label14", 12, 120, 100, 16, "Height  (in):");
  Place(p, Edit7, "Edit7", 120, 116, 90, 21);
  PlaceText(p, Label36, "Label36", 12, 152, 260, 16, "CNC Spindle RPM (+CW, - CCW)");
  Label36->Font()->SetBold(true);
  PlaceText(p, Label37, "Label37", 12, 176, 100, 16, "Speed  (rpm):");
  Place(p, Edit11, "Edit11", 120, 172, 90, 21);

  PlaceText(p, Label30, "Label30", 12, 212, 360, 16, "Cutting Tool Z-Axis Origin Defined at :");
  Label30->Font()->SetBold(true);
  // The second panel of the page. It keeps this pair apart from the buttons in PanelFirstRout, as
  // described above.
  Place(p, PanelZOrigin, "PanelZOrigin", 12, 232, 360, 56);
  PanelZOrigin->SetBevelOuter(bvNone);
  PlaceText(PanelZOrigin, RadioButton21, "RadioButton21", 4, 4, 300, 20, "Clearance Height");
  PlaceText(PanelZOrigin, RadioButton22, "RadioButton22", 4, 30, 300, 20, "Material Work Surface");

  // One row for each rate block. The fields are addresses of the form's members, so the loop works
  // on the members themselves and not on values copied when the table was written.
  const struct {
    TLabel** heading;
    const char* headingname;
    const char* caption;
    TCheckBox** box;
    const char* boxname;
    TLabel** unit;
    const char* unitname;
    TEdit** edit;
    const char* editname;
  } rates[3] = {
      {&Label21, "Label21", "Rapid Move Rate", &CheckBox13, "CheckBox13", &Label18, "Label18", &Edit8, "Edit8"},
      {&Label22, "Label22", "Cutting Move Rate", &CheckBox14, "CheckBox14", &Label20, "Label20", &Edit9, "Edit9"},
      {&Label24, "Label24", "Down Cutting Rate", &CheckBox15, "CheckBox15", &Label23, "Label23", &Edit10, "Edit10"},
  };
  for (int i = 0; i < 3; ++i) {
    // The blocks are 96 pixels apart, with tops at 8, 104 and 200. In the last one the check box
    // falls at 220, the unit label at 250 and the edit at 246, which ends at 267. The edit starts
    // 4 pixels above its label so that the two texts line up.
    const int top = 8 + i * 96;
    PlaceText(p, *rates[i].heading, rates[i].headingname, 400, top, 260, 16, rates[i].caption);
    (*rates[i].heading)->Font()->SetBold(true);
    PlaceText(p, *rates[i].box, rates[i].boxname, 400, top + 20, 280, 20, "Rate Defined in Machine Controller");
    PlaceText(p, *rates[i].unit, rates[i].unitname, 400, top + 50, 110, 16, "Rate   (in/min):");
    Place(p, *rates[i].edit, rates[i].editname, 520, top + 46, 90, 21);
  }
  Place(p, ImageOrigin, "ImageOrigin", 12, 300, 180, 80);
  Place(p, ImageClearance, "ImageClearance", 220, 96, 150, 100);
}

// Two columns of framed options with matching rows at 8, 64, 120 and 176. The step of 56 is a box
// height of 48 plus a gap of 8. The left column ends at 402 and the right one runs from 416 to
// 811.
void TForm_ConfigPanel::BuildPage4() {
  TRACE("TForm_ConfigPanel::BuildPage4");
  TTabSheet* p = TabSheet4;
  PlaceText(p, GroupInvert, "GroupInvert", 12, 8, 390, 48, "Invert X with Y when Generating G-Code");
  PlaceText(GroupInvert, CheckBox4, "CheckBox4", 12, 20, 360, 20, "Swap Zentova X-Axis with Y-Axis");
  PlaceText(p, GroupFeed, "GroupFeed", 12, 64, 390, 48, "Issue G-Code Feedrate");
  PlaceText(GroupFeed, CheckBox5, "CheckBox5", 12, 20, 360, 20, "Issue Fx.xx Command");
  PlaceText(p, GroupG61, "GroupG61", 12, 120, 390, 48, "Issue G-Code Exact path (G61) and Path Blending (G64)");
  PlaceText(GroupG61, CheckBox12, "CheckBox12", 12, 20, 360, 20, "G61 and G64 Commands are Issued");
  PlaceText(p, GroupStyle, "GroupStyle", 12, 176, 390, 72, "G-Code Group 01 Command Style for G-Code Generation");
  PlaceText(GroupStyle, RadioButton19, "RadioButton19", 12, 20, 300, 20, "G0 , G1 , G2 , G3 ");
  PlaceText(GroupStyle, RadioButton20, "RadioButton20", 12, 44, 300, 20, "G00, G01, G02, G03");
  PlaceText(p, GroupLineNumber, "GroupLineNumber", 416, 8, 395, 48,
            "Issue G-Code Line Number (e.g. N100) before g-code command");
  PlaceText(GroupLineNumber, CheckBox9, "CheckBox9", 12, 20, 360, 20, "G-Code Line Number are Issued");
  PlaceText(p, GroupSameLine, "GroupSameLine", 416, 64, 395, 48, "Issue Feed Rate on same G-Code Block Line");
  PlaceText(GroupSameLine, CheckBox10, "CheckBox10", 12, 20, 370, 20, "Feed Rate is Issued on Same G-Code Block Line");
  // A plain panel with a bold label stands in for a group box here, but it keeps the box height of
  // 48 so that the row stays level with GroupG61 on the left.
  Place(p, Panel18, "Panel18", 416, 120, 395, 48);
  PlaceText(Panel18, Label33, "Label33", 8, 4, 360, 16, "Perform Peck Drilling Operation");
  Label33->Font()->SetBold(true);
  PlaceText(Panel18, CheckBox11, "CheckBox11", 12, 24, 300, 20, "Peck Drilling");
  // The caption holds a line break and takes two lines, which is why the label and edit inside
  // start near 40 and not at 20 as in the one-line boxes. The height of 72 matches GroupStyle in
  // the same row.
  PlaceText(p, GroupHold, "GroupHold", 416, 176, 395, 72,
            "Maximum Distance Between Consecutive\nRouted Object for Holding Cutting Speed");
  PlaceText(GroupHold, Label81, "Label81", 12, 42, 130, 16, "Tolerance (cm): ");
  Place(GroupHold, Edit29, "Edit29", 150, 38, 90, 21);
}

// Six rows of the same shape, each a long caption, a unit or range text and an edit, are made from
// a table. The ranges in the captions are only text: nothing here limits what can be typed.
void TForm_ConfigPanel::BuildPage5() {
  TRACE("TForm_ConfigPanel::BuildPage5");
  TTabSheet* p = TabSheet5;
  // Holds addresses of members for the controls and plain literals for names and texts. The array
  // size and the loop bound are both written as 6, so a further row means changing the two
  // together.
  const struct {
    TLabel** caption;
    const char* captionname;
    const char* text;
    TLabel** unit;
    const char* unitname;
    const char* unittext;
    TEdit** edit;
    const char* editname;
  } rows[6] = {
      {&LabelEllipse, "LabelEllipse",
       "Delta Degree Increment for .dxf Ellipse Objects : NO LONGER USED. A .dxf ellipse is now imported\nas arcs "
       "fitted to the curve; the value is only kept in the settings file.",
       &LabelEllipseUnit, "LabelEllipseUnit", "degree :", &Edit12, "Edit12"},
      {&LabelParabola, "LabelParabola",
       "Parabola objects export Zentova x-axis increment used during exporting to .dxf\n(decreasing this parameter "
       "will result in the creation of a large number of line elements).",
       &Label54, "Label54", "0.004\" to 0.4\":", &Edit17, "Edit17"},
      {&LabelTraceCanvas, "LabelTraceCanvas", "Trace Width Coefficient for Displaying Routed Objects on the Canvas.",
       &LabelTraceCanvasRange, "LabelTraceCanvasRange", "0.5 to 1.5 :", &Edit14, "Edit14"},
      {&LabelTracePaper, "LabelTracePaper", "Trace Width Coefficient for Printing Routed Objects on Paper",
       &LabelTracePaperRange, "LabelTracePaperRange", "0.5 to 1.5 :", &Edit15, "Edit15"},
      {&LabelArrow, "LabelArrow", "Arrow Lenght in Pixel when \"Display Routing Arrow\"", &LabelArrowRange,
       "LabelArrowRange", "2 to 20 :", &Edit16, "Edit16"},
      {&LabelWheel, "LabelWheel",
       "Mouse middle button scroll increment (lower value=finner motion of the mouse\nmiddle wheel for scrolling up "
       "and down)",
       &LabelWheelCount, "LabelWheelCount", "Scrooll Count :", &Edit13, "Edit13"},
  };
  for (int i = 0; i < 6; ++i) {
    // Rows are 62 pixels apart, from 10 for the first to 320 for the sixth. With a height of 34
    // the last caption ends at 354.
    const int top = 10 + i * 62;
    // The box is 590 wide and 34 high to take two lines. These captions are on the exclusion list
    // in the constructor; a new row's caption has to be added there to keep this box. The caption
    // ends at 602, ahead of the unit text at 610 and the edit at 715.
    PlaceText(p, *rows[i].caption, rows[i].captionname, 12, top, 590, 34, rows[i].text);
    (*rows[i].caption)->SetWordWrap(true);
    PlaceText(p, *rows[i].unit, rows[i].unitname, 610, top + 4, 100, 16, rows[i].unittext);
    Place(p, *rows[i].edit, rows[i].editname, 715, top, 90, 21);
  }
}

// The left and middle columns are made by the local helper, which sizes each box by its number of
// buttons. The right column holds three panels that are built in full and then hidden.
void TForm_ConfigPanel::BuildPage6() {
  TRACE("TForm_ConfigPanel::BuildPage6");
  TTabSheet* p = TabSheet6;
  // Each entry pairs the address of a radio button member with its control name and its caption.
  // The box is taken by reference because it is passed to PlaceText as the member to fill and then
  // used as the parent of the buttons.
  auto group = [](TWinControl* parent, TGroupBox*& box, const char* name, int left, int top, int width,
                  const char* caption, std::initializer_list<std::pair<TRadioButton**, std::pair<const char*, const char*>>>
                                           radios) {
    // The height follows from the count: 22 for the title plus 22 for each button. Six buttons
    // give 154; the last one starts at 20 + 5 * 22 = 130 and ends at 150, inside the box.
    PlaceText(parent, box, name, left, top, width, 22 + 22 * static_cast<int>(radios.size()), caption);
    int y = 20;
    for (const auto& r : radios) {
      PlaceText(box, *r.first, r.second.first, 10, y, width - 20, 20, r.second.second);
      y += 22;
    }
  };
  // The order of the list is the order on screen and is not the numeric order of the names, as 36
  // stands before 35. The box runs from 4 to 158 and the next one below starts at 164. A seventh
  // button would add 22 pixels and push into it.
  group(p, GroupCanvasColor, "GroupCanvasColor", 8, 4, 190, "Canvas Drawing Color",
        {{&RadioButton33, {"RadioButton33", "Default Zentova"}},
         {&RadioButton34, {"RadioButton34", "Black"}},
         {&RadioButton36, {"RadioButton36", "Red"}},
         {&RadioButton35, {"RadioButton35", "Green"}},
         {&RadioButton37, {"RadioButton37", "Blue"}},
         {&RadioButton38, {"RadioButton38", "White"}}});
  group(p, GroupBackColor, "GroupBackColor", 8, 164, 190, "Canvas Background Color",
        {{&RadioButton39, {"RadioButton39", "Default Zentova"}},
         {&RadioButton40, {"RadioButton40", "White"}},
         {&RadioButton42, {"RadioButton42", "Black"}},
         {&RadioButton41, {"RadioButton41", "Light Gray"}}});
  // The tops in this column are worked out by hand from the heights. Five buttons make 132, so the
  // box ends at 136 and the next starts at 142; the boxes of two are 66 high, giving 214 and 286.
  // Adding a button means moving the boxes below by 22.
  group(p, GroupPrintColor, "GroupPrintColor", 204, 4, 206, "Print Color",
        {{&RadioButton26, {"RadioButton26", "Default Zentova"}},
         {&RadioButton27, {"RadioButton27", "Black"}},
         {&RadioButton29, {"RadioButton29", "Red"}},
         {&RadioButton28, {"RadioButton28", "Green"}},
         {&RadioButton30, {"RadioButton30", "Blue"}}});
  group(p, GroupPrintName, "GroupPrintName", 204, 142, 206, "Print File Name at Bottom of Printed Page",
        {{&RadioButton31, {"RadioButton31", "Yes"}}, {&RadioButton32, {"RadioButton32", "No"}}});
  group(p, GroupDisplayPoint, "GroupDisplayPoint", 204, 214, 206, "Display Point as X",
        {{&RadioButtonDisplayPointYes, {"RadioButtonDisplayPointYes", "Yes"}},
         {&RadioButtonDisplayPointNo, {"RadioButtonDisplayPointNo", "No"}}});
  group(p, GroupPrintPoint, "GroupPrintPoint", 204, 286, 206, "Print Point as X",
        {{&RadioButtonPrintPointYes, {"RadioButtonPrintPointYes", "Yes"}},
         {&RadioButtonPrintPointNo, {"RadioButtonPrintPointNo", "No"}}});

  // The three panels of this column are stacked with gaps of 6: 4 to 80, 86 to 196 and 202 to 278.
  // Each one is the parent of its own radio buttons and so makes one separate choice.
  Place(p, PanelCoordinateSystem, "PanelCoordinateSystem", 416, 4, 395, 76);
  PlaceText(PanelCoordinateSystem, LabelCoordinateSystem, "LabelCoordinateSystem", 8, 4, 300, 16, "Coordinate System");
  LabelCoordinateSystem->Font()->SetBold(true);
  PlaceText(PanelCoordinateSystem, RadioButtonLeftHanded, "RadioButtonLeftHanded", 12, 24, 380, 20,
            "Left-Handed Cartesian (Default Zentova)");
  PlaceText(PanelCoordinateSystem, RadioButtonRightHanded, "RadioButtonRightHanded", 12, 48, 380, 20,
            "Right-Handed Cartesian");
  Place(p, PanelOriginLocation, "PanelOriginLocation", 416, 86, 395, 110);
  PlaceText(PanelOriginLocation, LabelWorkspace, "LabelWorkspace", 8, 4, 160, 16, "Workspace Origin ");
  LabelWorkspace->Font()->SetBold(true);
  PlaceText(PanelOriginLocation, LabelOriginLocation, "LabelOriginLocation", 8, 22, 160, 16, "Location  (x=0, y=0)");
  LabelOriginLocation->Font()->SetBold(true);
  // The five origin buttons are 20 pixels apart, so the last one ends at 84 + 20 = 104 in a panel
  // 110 high.
  PlaceText(PanelOriginLocation, RadioButtonTopLeft, "RadioButtonTopLeft", 180, 4, 200, 20, "Top-Left (Default)");
  PlaceText(PanelOriginLocation, RadioButtonBottomLeft, "RadioButtonBottomLeft", 180, 24, 200, 20, "Bottom-Left");
  PlaceText(PanelOriginLocation, RadioButtonMiddle, "RadioButtonMiddle", 180, 44, 200, 20, "Middle");
  PlaceText(PanelOriginLocation, RadioButtonTopRight, "RadioButtonTopRight", 180, 64, 200, 20, "Top-Right");
  PlaceText(PanelOriginLocation, RadioButtonBottomRight, "RadioButtonBottomRight", 180, 84, 200, 20, "Bottom-Right");
  Place(p, PanelGCodeFileExtension, "PanelGCodeFileExtension", 416, 202, 395, 76);
  PlaceText(PanelGCodeFileExtension, LabelGCodeFileExtension, "LabelGCodeFileExtension", 8, 4, 300, 16,
            "G-Code File Extension");
  LabelGCodeFileExtension->Font()->SetBold(true);
  PlaceText(PanelGCodeFileExtension, RadioButtonGCodeFileExtensionNC, "RadioButtonGCodeFileExtensionNC", 12, 26, 120,
            20, ".nc (Default)");
  PlaceText(PanelGCodeFileExtension, RadioButtonGCodeFileExtensionNGC, "RadioButtonGCodeFileExtensionNGC", 140, 26,
            80, 20, ".ngc");
  PlaceText(PanelGCodeFileExtension, RadioButtonGCodeFileExtensionTAP, "RadioButtonGCodeFileExtensionTAP", 230, 26,
            80, 20, ".tap");
  PlaceText(PanelGCodeFileExtension, RadioButtonGCodeFileExtensionCNC, "RadioButtonGCodeFileExtensionCNC", 12, 50, 120,
            20, ".cnc");
  PlaceText(PanelGCodeFileExtension, RadioButtonGCodeFileExtensionTXT, "RadioButtonGCodeFileExtensionTXT", 140, 50,
            80, 20, ".txt");
  // Hiding a panel hides what is on it, but the radio buttons still exist and can be set and read
  // through their members. The build steps above must therefore stay even though the page does not
  // show these panels.
  for (TPanel* panel : {PanelCoordinateSystem, PanelOriginLocation, PanelGCodeFileExtension}) panel->Hide();
}

// Three numbered panels, each with its own exclusive set of radio buttons, follow the steps the
// user is told to take: material, motor type, controller type. The page only shows the choices;
// WireQuickSettings is called after the pages are built.
void TForm_ConfigPanel::BuildPage7() {
  TRACE("TForm_ConfigPanel::BuildPage7");
  TTabSheet* p = TabSheet7;
  Place(p, Memo2, "Memo2", 8, 4, 803, 44);
  Note(Memo2, {"The Quick Setting allows to rapidly customize the g-code for a specific : work material, cnc motor "
               "type, and cnc controller type. To obtainned optimized results, you may ",
               "need to manually  fine tune the g-code settings after selecting the desired Quick Settings. To make "
               "the Quick Settings current you must click on [APPLY]."});
  // Unlike the three smaller memos below, this one wraps, because its two entries are far longer
  // than the 803 pixel width.
  Memo2->SetWordWrap(true);
  // Disabled rather than read-only, so the text cannot take the focus.
  Memo2->SetEnabled(false);

  Place(p, Panel11, "Panel11", 8, 52, 803, 96);
  PlaceText(Panel11, Label6, "Label6", 8, 4, 400, 16, "1. Select the Material you want  to Machine");
  Label6->Font()->SetBold(true);
  PlaceText(Panel11, RadioButton15, "RadioButton15", 12, 26, 120, 20, "Soft Plastic");
  PlaceText(Panel11, RadioButton16, "RadioButton16", 140, 26, 120, 20, "Hard Plastic");
  PlaceText(Panel11, RadioButton18, "RadioButton18", 12, 48, 120, 20, "Particle Board");
  PlaceText(Panel11, RadioButton55, "RadioButton55", 140, 48, 120, 20, "Hard Wood");
  PlaceText(Panel11, RadioButton17, "RadioButton17", 12, 70, 120, 20, "Aluminum");
  PlaceText(Panel11, RadioButton23, "RadioButton23", 140, 70, 120, 20, "Steel");
  Place(Panel11, Memo3, "Memo3", 280, 26, 230, 40);
  Note(Memo3, {"G-Code cutting speed will be ", "adjusted based on this selection."});
  Place(Panel11, Image1, "Image1", 530, 8, 265, 81);

  Place(p, Panel29, "Panel29", 8, 152, 803, 104);
  PlaceText(Panel29, Label25, "Label25", 8, 4, 400, 16, "2. Select your CNC Machine Motor Type");
  Label25->Font()->SetBold(true);
  PlaceText(Panel29, RadioButton24, "RadioButton24", 12, 24, 260, 18, "Stepper X-Y-Z");
  PlaceText(Panel29, RadioButton43, "RadioButton43", 12, 44, 260, 18, "Stepper X, Y , X-Y, and Servo Z");
  PlaceText(Panel29, RadioButton25, "RadioButton25", 12, 64, 260, 18, "Servo X, Y, X-Y, and Stepper Z");
  PlaceText(Panel29, RadioButton44, "RadioButton44", 12, 84, 260, 18, "Servo X-Y-Z");
  Place(Panel29, Memo4, "Memo4", 280, 26, 230, 40);
  Note(Memo4, {"G-Code rapid move rate will be ", "adjusted based on this selection"});
  Place(Panel29, Image2, "Image2", 530, 4, 265, 97);

  Place(p, Panel30, "Panel30", 8, 260, 803, 130);
  PlaceText(Panel30, Label58, "Label58", 8, 4, 700, 16,
            "3. Select your CNC Controller Type (some g-code options may be adjusted based on this selection)");
  Label58->Font()->SetBold(true);
  // The rows of this table go down the columns on screen: entries 0 to 4 fill the first column, 5
  // to 9 the second and 10 to 14 the third. Inserting an entry shifts the ones after it.
  const struct {
    TRadioButton** radio;
    const char* name;
    const char* caption;
  } controllers[15] = {
      {&RadioButton46, "RadioButton46", "Tarnbix CNC"}, {&RadioButton11, "RadioButton11", "Mach 3"},
      {&RadioButton48, "RadioButton48", "Mach 4"},      {&RadioButton12, "RadioButton12", "EMC2 Linux"},
      {&RadioButton47, "RadioButton47", "Elu 860"},     {&RadioButton49, "RadioButton49", "MAXNC"},
      {&RadioButton14, "RadioButton14", "Fanuc"},       {&RadioButton45, "RadioButton45", "Haas"},
      {&RadioButton52, "RadioButton52", "Mazak"},       {&RadioButton13, "RadioButton13", "Torch Mate"},
      {&RadioButton50, "RadioButton50", "FlashCut CNC"}, {&RadioButton53, "RadioButton53", "Desk CNC"},
      {&RadioButton54, "RadioButton54", "Turbo CNC"},   {&RadioButton51, "RadioButton51", "USB CNC"},
      {&RadioButton56, "RadioButton56", "Other"},
  };
  // The quotient picks the column and the remainder the row. Entry 7 gives column 1 and row 2, so
  // it lands at left 12 + 120 = 132 and top 24 + 40 = 64. The last row starts at 104 and ends at
  // 122, within the panel height of 130.
  for (int i = 0; i < 15; ++i)
    PlaceText(Panel30, *controllers[i].radio, controllers[i].name, 12 + (i / 5) * 120, 24 + (i % 5) * 20, 115, 18,
              controllers[i].caption);
  // The button keeps the last place of the third column and stays in the same set as the visible
  // ones, so checking it from code clears them.
  RadioButton56->Hide();
  Place(Panel30, Memo5, "Memo5", 372, 22, 150, 104);
  // The entry with a single space makes a blank line between the heading and the steps.
  Note(Memo5, {"Follow this order when", "making your selection:", " ", "1:Select Material Type",
               "2:Select Motor Type ", "3:Select Controller Type", "4:Click [APPLY]"});
  Place(Panel30, Image3, "Image3", 560, 24, 235, 101);
  // With wrapping off, the memos keep the line breaks given to Note, which were chosen to fit
  // their widths.
  for (TMemo* m : {Memo3, Memo4, Memo5}) {
    m->SetReadOnly(true);
    m->SetWordWrap(false);
  }
  // LoadPictures has no entry for these three images, so they do not get their stretching from
  // LoadPicture and need it set here.
  for (TImage* i : {Image1, Image2, Image3}) i->SetStretch(true);
}

// The lathe counterpart of page 2, with the same three columns at 12, 280 and 620 and its own set
// of controls. A change to the layout of one page does not carry over to the other.
void TForm_ConfigPanel::BuildPage8() {
  TRACE("TForm_ConfigPanel::BuildPage8");
  TTabSheet* p = TabSheet8;
  PlaceText(p, Label59, "Label59", 12, 8, 220, 16, "Work Area");
  Label59->Font()->SetBold(true);
  PlaceText(p, CheckBox16, "CheckBox16", 12, 28, 200, 20, "Use Default Width");
  PlaceText(p, Label1, "Label1", 12, 56, 100, 16, "Width   (in):");
  Place(p, Edit1, "Edit1", 120, 52, 90, 21);
  PlaceText(p, CheckBox17, "CheckBox17", 12, 84, 200, 20, "Use Default Height");
  PlaceText(p, Label57, "Label57", 12, 112, 100, 16, "Height (in):");
  Place(p, Edit18, "Edit18", 120, 108, 90, 21);

  PlaceText(p, Label78, "Label78", 280, 8, 220, 16, "Number of Finish Cut Pass:");
  Label78->Font()->SetBold(true);
  Place(p, Edit28, "Edit28", 350, 28, 90, 21);
  // Reads a control of page 2, so BuildPage2 must have run. The text is taken once, at this
  // moment; a later change to the hint of Edit2 does not reach this box.
  Edit28->SetHint(Edit2->Hint());
  PlaceText(p, Label76, "Label76", 280, 64, 220, 16, "Clearance to Material");
  Label76->Font()->SetBold(true);
  PlaceText(p, Label77, "Label77", 280, 88, 60, 16, "(in):");
  Place(p, Edit27, "Edit27", 350, 84, 90, 21);

  PlaceText(p, Label64, "Label64", 280, 124, 220, 16, "Depth of Cut per Pass");
  Label64->Font()->SetBold(true);
  PlaceText(p, CheckBox20, "CheckBox20", 280, 144, 150, 20, "Link to Material");
  PlaceText(p, Label65, "Label65", 280, 172, 110, 16, "Roughing (in):");
  Place(p, Edit21, "Edit21", 400, 168, 90, 21);
  PlaceText(p, CheckBox21, "CheckBox21", 280, 200, 150, 20, "Link to Material");
  PlaceText(p, Label66, "Label66", 280, 228, 110, 16, "Finishing  (in):");
  Place(p, Edit22, "Edit22", 400, 224, 90, 21);

  PlaceText(p, Label67, "Label67", 12, 150, 220, 16, "Round Tool Diameter");
  Label67->Font()->SetBold(true);
  // Holds four buttons in one set, so choosing the straight tool clears any round diameter and the
  // other way round.
  Place(p, PanelLatheTool, "PanelLatheTool", 12, 170, 250, 116);
  PanelLatheTool->SetBevelOuter(bvNone);
  PlaceText(PanelLatheTool, RadioButton57, "RadioButton57", 4, 4, 150, 20, "0.125\"");
  PlaceText(PanelLatheTool, RadioButton58, "RadioButton58", 4, 30, 150, 20, "0.1875\"");
  PlaceText(PanelLatheTool, RadioButton59, "RadioButton59", 4, 56, 120, 20, "Custom   (in):");
  PlaceText(PanelLatheTool, RadioButton64, "RadioButton64", 4, 84, 150, 20, "Straight Tool");
  // Placed on the page over the panel, as Edit3 is on page 2. The top is the panel's 170 plus the
  // 56 of the Custom button, which makes 226.
  Place(p, Edit23, "Edit23", 140, 226, 110, 21);
  configcontrols::LockEdit(Edit23, String());
  Place(p, Image4, "Image4", 620, 8, 180, 110);
  Place(p, Image5, "Image5", 620, 130, 180, 110);
  Place(p, Image6, "Image6", 620, 252, 180, 110);
}

// The lathe counterpart of page 3. The rate blocks are written out one by one here, because the
// third has a panel of its own and needs other coordinates.
void TForm_ConfigPanel::BuildPage9() {
  TRACE("TForm_ConfigPanel::BuildPage9");
  TTabSheet* p = TabSheet9;
  PlaceText(p, Label60, "Label60", 12, 8, 380, 32,
            "1st Rout Location (Note: Zentova x-axis is cnc-z and Zentova y-axis is cnc-x )");
  Label60->SetWordWrap(true);
  Label60->Font()->SetBold(true);
  // The bounds are given again after the bold font and with automatic sizing off, so the two-line
  // heading keeps its 380 by 32 box. The constructor also names this label among those FitLabels
  // must skip.
  Label60->SetAutoSize(false);
  Label60->SetBounds(12, 8, 380, 32);
  Place(p, PanelLatheFirstRout, "PanelLatheFirstRout", 12, 42, 360, 56);
  PanelLatheFirstRout->SetBevelOuter(bvNone);
  PlaceText(PanelLatheFirstRout, RadioButton60, "RadioButton60", 4, 4, 340, 20, "Is at Machine Home (cnc : z=0, x=0)");
  PlaceText(PanelLatheFirstRout, RadioButton61, "RadioButton61", 4, 30, 340, 20, "Is Relative to Zentova Axis Origin");
  PlaceText(p, Label62, "Label62", 12, 108, 240, 16, "Clearance to Material");
  Label62->Font()->SetBold(true);
  PlaceText(p, Label61, "Label61", 12, 132, 100, 16, "Height  (in):");
  Place(p, Edit19, "Edit19", 120, 128, 90, 21);
  // A frame around the clearance controls, running from 104 to 156. It encloses the heading at 108
  // and the edit, which ends at 128 + 21 = 149.
  Place(p, Bevel5, "Bevel5", 8, 104, 250, 52);
  PlaceText(p, Label63, "Label63", 12, 164, 260, 16, "CNC Spindle RPM (+CW, - CCW)");
  Label63->Font()->SetBold(true);
  PlaceText(p, Label68, "Label68", 12, 188, 100, 16, "Speed  (rpm):");
  Place(p, Edit20, "Edit20", 120, 184, 90, 21);
  // Keeps the two X origin buttons apart from the pair in PanelLatheFirstRout, so that both
  // choices can stand at once.
  Place(p, Panel36, "Panel36", 12, 220, 360, 80);
  PlaceText(Panel36, Label69, "Label69", 4, 4, 340, 16, "Cutting Tool X-Axis Origin Defined at :");
  Label69->Font()->SetBold(true);
  PlaceText(Panel36, RadioButton62, "RadioButton62", 8, 26, 300, 20, "Clearance Height");
  PlaceText(Panel36, RadioButton63, "RadioButton63", 8, 52, 300, 20, "Material Work Surface");

  PlaceText(p, Label71, "Label71", 400, 8, 260, 16, "Rapid Move Rate");
  PlaceText(p, CheckBox18, "CheckBox18", 400, 28, 280, 20, "Rate Defined in Machine Controller");
  PlaceText(p, Label70, "Label70", 400, 58, 110, 16, "Rate   (in/min):");
  Place(p, Edit24, "Edit24", 520, 54, 90, 21);
  PlaceText(p, Label73, "Label73", 400, 104, 260, 16, "Cutting Move Rate");
  PlaceText(p, CheckBox19, "CheckBox19", 400, 124, 280, 20, "Rate Defined in Machine Controller");
  PlaceText(p, Label72, "Label72", 400, 154, 110, 16, "Rate   (in/min):");
  Place(p, Edit25, "Edit25", 520, 150, 90, 21);
  // Children of this panel use its own coordinates, which were picked to continue the column
  // above. The edit at 124, 50 appears at 396 + 124 = 520 and 196 + 50 = 246 on the page, in line
  // with the edits at 520 and one step of 96 below the second.
  Place(p, Panel39, "Panel39", 396, 196, 300, 84);
  PlaceText(Panel39, Label75, "Label75", 4, 4, 260, 16, "Down Cutting Rate");
  PlaceText(Panel39, CheckBox22, "CheckBox22", 4, 24, 280, 20, "Rate Defined in Machine Controller");
  PlaceText(Panel39, Label74, "Label74", 4, 54, 110, 16, "Rate   (in/min):");
  Place(Panel39, Edit26, "Edit26", 124, 50, 90, 21);
  // The headings are set bold after they were sized for their text. That is fine because FitLabels
  // measures them again later in the constructor.
  for (TLabel* l : {Label71, Label73, Label75}) l->Font()->SetBold(true);
  Place(p, Image7, "Image7", 12, 310, 180, 80);
  Place(p, Image8, "Image8", 620, 290, 180, 100);
}
