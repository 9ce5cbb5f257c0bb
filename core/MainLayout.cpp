// The main window's form description: the window, its controls at their design places,
// the dialogs and the timer, and the wiring of the window's events. The main menu is
// made by MainMenus.cpp.
#include <iterator>

#include "core/Hooks.h"
#include "core/Zentova1.h"

namespace {

// A shape drawn without an outline.
TShape* Block(TWinControl* parent, TShape*& field, const char* name, int left, int top, int width, int height,
              TColor color) {
  Place(parent, field, name, left, top, width, height);
  field->Pen()->Style = psClear;
  field->Brush()->Color = color;
  field->Changed();
  return field;
}

TLabel* Heading(TWinControl* parent, TLabel*& field, const char* name, int left, int top, const char* caption,
                bool bold) {
  Place(parent, field, name, left, top, 75, 13);
  field->Font()->SetBold(bold);
  field->SetCaption(caption);
  return field;
}

TCheckBox* Option(TWinControl* parent, TCheckBox*& field, const char* name, int top, const char* caption) {
  Place(parent, field, name, 1, top, 82, 17);
  field->SetCaption(caption);
  return field;
}

TBevel* Rule(TWinControl* parent, TBevel*& field, const char* name, int top) {
  Place(parent, field, name, 2, top, 79, 2);
  field->SetShape(bsTopLine);
  return field;
}

// A file dialog with one filter, its title and its default extension.
template <class T>
void Dialog(TForm* owner, T*& field, const char* name, const char* filter, const char* title,
            const char* defaultext, unsigned options = 0) {
  field = owner->Own(new T);
  field->Name = name;
  field->Filter = filter;
  field->Title = title;
  field->DefaultExt = defaultext;
  field->Options = options;
}

}  // namespace

void TForm_Zentova::BuildLayout() {
  // The window: drawn on the button face, with the class library's default font.
  Name = "Form_Zentova";
  SetCaption("Zentova");
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);

  // The menu first: the client area lies below its bar.
  CallHook(programhooks.buildmainmenu, this);
  SetLeft(6);
  SetTop(11);
  SetClientWidth(883);
  SetClientHeight(603);

  // Scroll bars framing the drawing area.
  ScrollBar1 = new TScrollBar(this, sbHorizontal);
  ScrollBar1->Name = "ScrollBar1";
  ScrollBar1->SetAlign(alBottom);
  ScrollBar1->SetBounds(0, 587, 883, 16);
  ScrollBar2 = new TScrollBar(this, sbVertical);
  ScrollBar2->Name = "ScrollBar2";
  ScrollBar2->SetAlign(alRight);
  ScrollBar2->SetBounds(866, 0, 17, 587);
  // An arrow moves the view by the mouse wheel's usual step, a click beside the slider by
  // ten of them.
  for (TScrollBar* bar : {ScrollBar1, ScrollBar2}) {
    bar->SetSmallChange(10);
    bar->SetLargeChange(100);
  }

  // The status line: the two backgrounds below the four texts.
  Block(this, Shape1, "Shape1", 0, 507, 217, 18, clWhite);
  Block(this, Shape2, "Shape2", 216, 507, 217, 18, clYellow);
  Place(this, StaticText2, "StaticText2", 0, 548, 92, 17);
  StaticText2->SetColor(clWhite);
  StaticText2->Font()->SetColor(clBlue);
  // One pixel smaller than the status line's other texts: the longest prefix with the
  // widest coordinates ends before the TIP.
  StaticText2->Font()->SetHeight(10);
  StaticText2->SetCaption("METRIC: X:0  Y:0 ");
  Place(this, StaticText3, "StaticText3", 0, 565, 94, 17);
  StaticText3->SetColor(clWhite);
  StaticText3->Font()->SetBold(true);
  StaticText3->SetCaption("Snap (F3) : OFF");
  Place(this, StaticText4, "StaticText4", 216, 548, 189, 17);
  StaticText4->SetColor(clYellow);
  StaticText4->Font()->SetColor(clBlack);
  StaticText4->SetCaption("TIP : 'select a MENU Command' ");
  Place(this, StaticText5, "StaticText5", 216, 565, 382, 17);
  StaticText5->SetColor(clWhite);
  StaticText5->SetCaption("F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL");

  // The options panel, top to bottom: input, snaps, selection, duplicate, parabola, axes.
  Place(this, Panel1, "Panel1", 694, 1, 83, 512);
  Heading(Panel1, Label2, "Label2", 4, 2, "INPUT", true);
  Option(Panel1, Rotation, "Rotation", 18, "Rotation");
  Option(Panel1, Translation, "Translation", 35, "Translation");
  Place(Panel1, Image1, "Image1", 4, 54, 75, 40);
  Rule(Panel1, Bevel1, "Bevel1", 98);
  Heading(Panel1, Label3, "Label3", 4, 102, "SNAP", true);
  Option(Panel1, Nearest, "Nearest", 118, "Nearest*");
  Nearest->SetChecked(true);
  Option(Panel1, Center, "Center", 135, "Center");
  Option(Panel1, Grid, "Grid", 152, "Grid*");
  Option(Panel1, MidPoint, "MidPoint", 169, "MidPoint");
  Option(Panel1, EndPoint, "EndPoint", 186, "EndPoint");
  Option(Panel1, Vertex, "Vertex", 203, "Vertex");
  Option(Panel1, Tangent, "Tangent", 220, "Tangent");
  Option(Panel1, Point, "Point", 237, "Point");
  Option(Panel1, Intersection, "Intersection", 254, "Intersection*");
  Rule(Panel1, Bevel2, "Bevel2", 274);
  Heading(Panel1, Label4, "Label4", 4, 278, "SELECT", true);
  Place(Panel1, Image3, "Image3", 4, 294, 75, 40);
  Rule(Panel1, Bevel3, "Bevel3", 338);
  Heading(Panel1, DUPLICATE, "DUPLICATE", 4, 342, "DUPLICATE", false);
  Place(Panel1, Image4, "Image4", 4, 358, 75, 40);
  Rule(Panel1, Bevel4, "Bevel4", 402);
  Heading(Panel1, Label5, "Label5", 4, 406, "PARABOLA", true);
  Place(Panel1, Image5, "Image5", 4, 422, 75, 40);
  Place(Panel1, ImageAxis, "ImageAxis", 2, 471, 80, 38);
  // The depth gauge: a red block with a button-face cover whose height shows the depth,
  // between two raised bevels; shown only with the information of an object.
  Place(Panel1, Bevel7, "Bevel7", 24, 403, 4, 59);
  Block(Panel1, Shape3, "Shape3", 29, 404, 25, 57, clRed);
  Block(Panel1, Shape4, "Shape4", 29, 404, 25, 57, clBtnFace);
  Place(Panel1, Bevel8, "Bevel8", 55, 403, 4, 59);
  for (TControl* c : std::initializer_list<TControl*>{Bevel7, Shape3, Shape4, Bevel8}) c->Hide();

  // The object information panel; its lines lie on the window over it, 2 pixels in from
  // its sides and its foot.
  constexpr int LineCount = 19, LineTop = 2, LineStep = 24, LineHeight = 21, PanelTop = 1;
  constexpr int PanelHeight = LineTop + (LineCount - 1) * LineStep + LineHeight + 2 - PanelTop;
  Place(this, Panel2, "Panel2", 550, PanelTop, 197, PanelHeight);
  struct Line {
    TEdit** field;
    const char* name;
    const char* text;
  };
  const Line lines[] = {
      {&Edit1, "Edit1", "Material Properties"},
      {&Edit2, "Edit2", "Type : Plastic"},
      {&Edit3, "Edit3", "Thickness : 0.32cm"},
      {&Edit4, "Edit4", "Colour : White"},
      {&Edit5, "Edit5", ""},
      {&Edit6, "Edit6", ""},
      {&Edit7, "Edit7", ""},
      {&Edit8, "Edit8", ""},
      {&Edit9, "Edit9", ""},
      {&Edit10, "Edit10", ""},
      {&Edit12, "Edit12", ""},
      {&Edit13, "Edit13", ""},
      {&Edit14, "Edit14", ""},
      {&Edit15, "Edit15", ""},
      {&Edit16, "Edit16", ""},
      {&Edit17, "Edit17", ""},
      {&Edit18, "Edit18", ""},
      {&Edit19, "Edit19", ""},
      {&Edit20, "Edit20", ""},
  };
  static_assert(std::size(lines) == LineCount);
  int top = LineTop;
  for (const Line& line : lines) {
    TEdit* e = Place(this, *line.field, line.name, 552, top, 193, LineHeight);
    e->SetReadOnly(true);
    e->SetColor(clWhite);
    e->Font()->SetColor(clBlue);
    e->SetText(line.text);
    top += LineStep;
  }
  Edit1->Font()->SetColor(clBlack);
  Edit1->Font()->SetBold(true);

  // The CNC MILL button, shown by the machine kinds that hand over to the controller.
  Place(this, BitBtn1, "BitBtn1", 600, 552, 161, 34);
  BitBtn1->SetCaption("CNC MILL");
  BitBtn1->Font()->SetBold(true);
  BitBtn1->Font()->SetColor(clRed);
  BitBtn1->Hide();

  // The how-to panel and the other tutorial controls, laid over the drawing area.
  Place(this, eBookPrevPageButton, "eBookPrevPageButton", 8, 8, 161, 25);
  eBookPrevPageButton->SetCaption("Previous Page");
  Place(this, eBookTopPageMainHeadingEdit, "eBookTopPageMainHeadingEdit", 176, 8, 497, 33);
  eBookTopPageMainHeadingEdit->Font()->SetBold(true);
  eBookTopPageMainHeadingEdit->Font()->SetHeight(-21);
  eBookTopPageMainHeadingEdit->SetColor(clBtnFace);
  eBookTopPageMainHeadingEdit->SetText("How To");
  Place(this, eBookTopPageMainDescriptionMemo, "eBookTopPageMainDescriptionMemo", 176, 48, 497, 81);
  eBookTopPageMainDescriptionMemo->Font()->SetHeight(-13);
  eBookTopPageMainDescriptionMemo->SetText("Description");
  Place(this, PanelMediaPlayer, "PanelMediaPlayer", 176, 136, 497, 369);
  Place(this, MediaPlayer, "MediaPlayer", 298, 512, 253, 30);
  Place(this, eBookNextPageButton, "eBookNextPageButton", 680, 8, 163, 25);
  eBookNextPageButton->SetCaption("Next Page");
  Place(this, eBookPrevChapterButton, "eBookPrevChapterButton", 8, 56, 161, 25);
  eBookPrevChapterButton->SetCaption("Previous Chapter");
  Place(this, eBookNextChapterButton, "eBookNextChapterButton", 680, 56, 163, 25);
  eBookNextChapterButton->SetCaption("Next Chapter");
  Place(this, eBookChapPageEdit, "eBookChapPageEdit", 8, 104, 161, 25);
  Place(this, eBookBookPageEdit, "eBookBookPageEdit", 680, 104, 161, 25);
  Place(this, eBookListBox1, "eBookListBox1", 8, 136, 161, 97);
  Place(this, eBookListBox2, "eBookListBox2", 680, 136, 161, 97);
  Place(this, eBookButton1, "eBookButton1", 8, 136, 161, 65);
  Place(this, eBookButton2, "eBookButton2", 680, 136, 161, 65);
  Place(this, eBookEdit1, "eBookEdit1", 8, 208, 161, 25);
  Place(this, eBookEdit2, "eBookEdit2", 680, 208, 161, 25);
  Place(this, eBookTextMemo1, "eBookTextMemo1", 8, 240, 161, 265);
  Place(this, eBookTextMemo2, "eBookTextMemo2", 680, 240, 161, 265);
  Place(this, Label1, "Label1", 680, 136, 63, 13);
  Label1->SetAutoSize(false);
  for (TControl* c : std::initializer_list<TControl*>{
           eBookPrevPageButton, eBookTopPageMainHeadingEdit, eBookTopPageMainDescriptionMemo, PanelMediaPlayer,
           MediaPlayer, eBookNextPageButton, eBookPrevChapterButton, eBookNextChapterButton, eBookChapPageEdit,
           eBookBookPageEdit, eBookListBox1, eBookListBox2, eBookButton1, eBookButton2, eBookEdit1, eBookEdit2,
           eBookTextMemo1, eBookTextMemo2, Label1})
    c->Hide();
  for (TControl* c : std::initializer_list<TControl*>{
           eBookPrevPageButton, eBookTopPageMainHeadingEdit, eBookTopPageMainDescriptionMemo, MediaPlayer,
           eBookNextPageButton, eBookPrevChapterButton, eBookNextChapterButton, eBookChapPageEdit, eBookBookPageEdit,
           eBookListBox1, eBookListBox2, eBookTextMemo1, eBookTextMemo2})
    c->SetEnabled(false);

  // Dialogs: one filter each, the quoted name of the files and their pattern.
  const unsigned savedialogoptions = ofHideReadOnly | ofExtensionDifferent | ofEnableSizing;
  Dialog(this, SaveDialog1, "SaveDialog1", "\"cad Files\"|*.cad", "Save File to cad Format", "txt", savedialogoptions);
  Dialog(this, OpenDialog1, "OpenDialog1", "\"cad Files\"|*.cad", "Open cad Format File", "txt");
  Dialog(this, OpenDialog2, "OpenDialog2", "\"cad Files\"|*.cad", "Open cad Format File", "txt");
  Dialog(this, SaveDialog2, "SaveDialog2", "\"rs Files\"|*.rs", "Save to rs Format", "txt");
  Dialog(this, SaveDialog3, "SaveDialog3", "\"nc Files\"|*.nc", "Save to nc Format", "txt");
  Dialog(this, OpenDialog3, "OpenDialog3", "\"dxf Files\"|*.dxf", "Open dxf Format File", "txt");
  Dialog(this, SaveDialog4, "SaveDialog4", "\"dxf Files\"|*.dxf", "Save to dxf Format", "dxf");
  Dialog(this, OpenDialog4, "OpenDialog4", "\"G-code Files\"|*.nc;*.ngc;*.tap", "Open nc Format File", "txt");
  Dialog(this, SaveDialog5, "SaveDialog5", "\"txt Files\"|*.txt", "Save File to txt Format", "txt", savedialogoptions);
  Dialog(this, OpenDialog5, "OpenDialog5", "\"bmp Files\"|*.bmp", "Open bmp Format File", "txt");
  PrinterSetupDialog1 = Own(new TPrinterSetupDialog);
  PrinterSetupDialog1->Name = "PrinterSetupDialog1";
  PrintDialog1 = Own(new TPrintDialog);
  PrintDialog1->Name = "PrintDialog1";

  // The housekeeping timer: the constructor starts it once the window is whole.
  Timer1 = Own(new TTimer);
  Timer1->SetEnabled(false);
  Timer1->Name = "Timer1";
  Timer1->SetInterval(250);

  // ---- Events: app/ wires the handlers.
  CallHook(programhooks.wiremainwindow, this);
}
