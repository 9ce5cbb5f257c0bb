// The text wizard's window: its controls, the font choice, the size fields and the
// driving field, Exit and close, and the Wizard > Text opener.
#include "clickengine/ClickEngine.h"
#include "clickengine/TextWizard.h"

#include "clickengine/WizardFields.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

// Set by the constructor and used unchecked by TextOnClickEvent, so the window has to be made
// before the menu entry can run.
TForm_Text* Form_Text = nullptr;

using namespace wizardfields;

namespace {

// Place fills the field through the reference, so the caption can be set on it straight
// afterwards.
TLabel* PlaceLabel(TWinControl* parent, TLabel*& field, const char* name, int left, int top, const char* text) {
  Place(parent, field, name, left, top, 110, 18);
  field->SetCaption(text);
  return field;
}

}  // namespace

// Builds the controls, loads the previews, sets the starting values and connects the handlers
// last.
TForm_Text::TForm_Text(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_Text = this;
  TRACE("TForm_Text::TForm_Text");
  Hide();
  SetCaption("Text Wizard");
  SetClientWidth(420);
  SetClientHeight(300);
  PlaceLabel(this, Label1, "Label1", 16, 18, "Text :");
  Place(this, Edit1, "Edit1", 110, 14, 290, 24);
  Place(this, RadioButton1, "RadioButton1", 16, 52, 100, 20);
  RadioButton1->SetCaption("Outline");
  Place(this, RadioButton2, "RadioButton2", 16, 76, 100, 20);
  RadioButton2->SetCaption("Verdana");
  Place(this, RadioButton3, "RadioButton3", 16, 100, 100, 20);
  RadioButton3->SetCaption("Arial");
  Place(this, RadioButton4, "RadioButton4", 16, 124, 100, 20);
  RadioButton4->SetCaption("New Romain");
  Place(this, RadioButton5, "RadioButton5", 16, 148, 100, 20);
  RadioButton5->SetCaption("Custom");
  // With these three hidden, the user can pick only Outline and Verdana, the two choices that have
  // a click handler.
  for (TRadioButton* b : {RadioButton3, RadioButton4, RadioButton5}) b->Hide();
  Place(this, Image1, "Image1", 130, 50, 270, 120);
  PlaceLabel(this, Label2, "Label2", 16, 186, "Scaling (%) :");
  Place(this, Edit2, "Edit2", 130, 182, 90, 24);
  PlaceLabel(this, Label3, "Label3", 16, 216, "Height (cm) :");
  Place(this, Edit3, "Edit3", 130, 212, 90, 24);
  PlaceLabel(this, Label4, "Label4", 230, 216, "Width (cm) :");
  Place(this, Edit4, "Edit4", 310, 212, 90, 24);
  // The width field is hidden but still kept up to date by the other handlers.
  Label4->Hide();
  Edit4->Hide();
  // The routing choices stay hidden: every text is inserted unrouted at the end.
  Place(this, Panel1, "Panel1", 230, 180, 180, 30);
  Place(Panel1, RadioButton6, "RadioButton6", 4, 4, 160, 20);
  RadioButton6->SetCaption("Not Routed");
  Place(Panel1, RadioButton7, "RadioButton7", 4, 24, 160, 20);
  RadioButton7->SetCaption("Routed (Up Milling)");
  Place(Panel1, RadioButton8, "RadioButton8", 4, 44, 160, 20);
  RadioButton8->SetCaption("Routed (Down Milling)");
  Place(Panel1, CheckBox1, "CheckBox1", 4, 64, 160, 20);
  CheckBox1->SetCaption("Insert Before 1st Rout");
  CheckBox1->SetEnabled(false);
  // InsertTextOnClickEvent reads this button to decide whether the text goes in unrouted, so it
  // must be checked although the panel is hidden.
  RadioButton6->SetChecked(true);
  Panel1->Hide();
  Place(this, Button1, "Button1", 110, 256, 100, 28);
  Button1->SetCaption("Insert Text");
  Place(this, Button2, "Button2", 230, 256, 100, 28);
  Button2->SetCaption("Exit");

  // The previews; a picture that cannot be read leaves the preview empty.
  for (auto [picture, file] : {std::pair{&outlinepicture, "outline_pic.bmp"}, {&verdanapicture, "verdana_pic.bmp"}}) {
    // The try block is inside the loop, so a failure with one picture does not keep the other from
    // loading.
    try {
      picture->LoadFromFile(ProgramFile(file));
    } catch (...) {
      picture->Clear();
    }
  }
  Image1->Picture()->Assign(&outlinepicture);
  RadioButton1->SetChecked(true);
  Edit2->SetText("100");
  Edit3->SetText(ShownLength(textheight));
  Edit4->SetText(ShownLength(textwidth));

  // The handlers are connected after the starting values are set, so those assignments cannot run
  // them on a half-built window.
  Button1->OnClick = [this](TObject* s) { InsertTextOnClickEvent(s); };
  Button2->OnClick = [this](TObject* s) { ExitTextOnClickEvent(s); };
  RadioButton1->OnClick = [this](TObject* s) { Font0OnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { Font1OnClickEvent(s); };
  Edit2->OnChange = [this](TObject* s) { ScaleFactOnChangeEvent(s); };
  Edit3->OnChange = [this](TObject* s) { HeightOnChangeEvent(s); };
  Edit4->OnChange = [this](TObject* s) { WidthOnChangeEvent(s); };
  Edit2->OnClick = [this](TObject* s) { ScaleFactOnClickEvent(s); };
  Edit2->OnEnter = [this](TObject* s) { ScaleFactOnEnterEvent(s); };
  Edit3->OnClick = [this](TObject* s) { HeightOnClickEvent(s); };
  Edit3->OnEnter = [this](TObject* s) { HeightOnEnterEvent(s); };
  Edit4->OnClick = [this](TObject* s) { WidthOnClickEvent(s); };
  Edit4->OnEnter = [this](TObject* s) { WidthOnEnterEvent(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { TextOnCloseEvent(s, a); };
}

// Refreshes captions and sizes for the current unit. The lengths are worked out from the base size
// and the scale, so a height or width typed out of range earlier is not shown again.
void TForm_Text::ShowSizes() {
  TRACE("TForm_Text::ShowSizes");
  Label3->SetCaption(Conv->unitmetric ? "Height (cm) :" : "Height (in) :");
  Label4->SetCaption(Conv->unitmetric ? "Width (cm) :" : "Width (in) :");
  Edit3->SetText(ShownLength(fontbaseheight * textscale / 100));
  Edit4->SetText(ShownLength(fontbasewidth * textscale / 100));
}

namespace clickengine {
// Opens the wizard and disables the main window behind it. Exit, closing the window and a finished
// insertion each have to lead back to an enabled main window.
void TextOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("clickengine::TextOnClickEvent");
  Form_Text->ShowSizes();
  Form_Text->Show();
  Form_Text->BringToFront();
  f.SetEnabled(false);
}
}  // namespace clickengine

// Switches the font while keeping the scale, so height and width follow the new base size: at 50 %
// a height of 0.7 cm in Outline becomes 1.27 cm in Verdana.
void TForm_Text::ChooseFont(uint8_t font, double baseheight, double basewidth, const TBitmap& picture) {
  TRACE("TForm_Text::ChooseFont");
  Image1->Picture()->Assign(&picture);
  fontbaseheight = baseheight;
  fontbasewidth = basewidth;
  // Only the low six bits are replaced and the top two are kept: code 64 with font 1 becomes 65.
  TextFontCode = static_cast<uint8_t>((TextFontCode & 0xC0) | font);
  textheight = textscale * fontbaseheight * 0.01;
  textwidth = textscale * fontbasewidth * 0.01;
  Edit3->SetText(ShownLength(textheight));
  Edit4->SetText(ShownLength(textwidth));
}

void TForm_Text::Font0OnClickEvent(TObject* Sender) {
  TRACE("TForm_Text::Font0OnClickEvent");
  // The height equals StrokeFontBaseHeight for Outline and the width is that of 'A' in its width
  // table, so a change there has to be repeated here.
  ChooseFont(0, 1.4, 1.05516, outlinepicture);
}

void TForm_Text::Font1OnClickEvent(TObject* Sender) {
  TRACE("TForm_Text::Font1OnClickEvent");
  // As for Outline, these repeat the Verdana base height and the table width of 'A'.
  ChooseFont(1, 2.54, 2.31422, verdanapicture);
}

// Makes one of the three size fields the one whose typing sets the other two.
void TForm_Text::MakeDriving(TEdit* edit) {
  TRACE("TForm_Text::MakeDriving");
  MarkDriving({Edit2, Edit3, Edit4}, edit);
}

// Click and focus both mark the field, so it drives whether it is reached by mouse or by keyboard.
void TForm_Text::ScaleFactOnClickEvent(TObject* Sender) { TRACE("TForm_Text::ScaleFactOnClickEvent"); MakeDriving(Edit2); }
void TForm_Text::ScaleFactOnEnterEvent(TObject* Sender) { TRACE("TForm_Text::ScaleFactOnEnterEvent"); MakeDriving(Edit2); }
void TForm_Text::HeightOnClickEvent(TObject* Sender) { TRACE("TForm_Text::HeightOnClickEvent"); MakeDriving(Edit3); }
void TForm_Text::HeightOnEnterEvent(TObject* Sender) { TRACE("TForm_Text::HeightOnEnterEvent"); MakeDriving(Edit3); }
void TForm_Text::WidthOnClickEvent(TObject* Sender) { TRACE("TForm_Text::WidthOnClickEvent"); MakeDriving(Edit4); }
void TForm_Text::WidthOnEnterEvent(TObject* Sender) { TRACE("TForm_Text::WidthOnEnterEvent"); MakeDriving(Edit4); }

void TForm_Text::ScaleFactOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Text::ScaleFactOnChangeEvent");
  // Writing to a field from code can raise its change event as well. The Tag test lets only the
  // driving field act, so the handlers do not set each other off. An emptied field keeps the last
  // scale.
  if (Edit2->Tag != 1 || Edit2->Text().isEmpty()) return;
  textscale = StrToFloat(Edit2->Text());
  // The scale is stored before this test. Typing 20000 leaves height and width as they were, and
  // InsertTextOnClickEvent then refuses the stored scale.
  if (textscale < 1 || textscale > 10000) return;
  textheight = textscale * fontbaseheight * 0.01;
  textwidth = textscale * fontbasewidth * 0.01;
  Edit3->SetText(ShownLength(textheight));
  Edit4->SetText(ShownLength(textwidth));
}

void TForm_Text::HeightOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Text::HeightOnChangeEvent");
  if (Edit3->Tag != 1 || Edit3->Text().isEmpty()) return;
  textheight = TypedLength(Edit3->Text());
  // The limits match a scale of 1 % to 10000 %: for a base height of 1.4 cm they are 0.014 and
  // 140. A height outside them stays in textheight, where the insertion refuses it.
  if (textheight < fontbaseheight * 0.01 || textheight > fontbaseheight * 100) return;
  // The typed height gives the scale, and the scale gives the width: 2.8 cm on a base of 1.4 cm is
  // 200 %.
  textscale = textheight / fontbaseheight * 100;
  textwidth = fontbasewidth * textscale * 0.01;
  // The field shows six significant digits while textscale keeps the full value: a height of 1 cm
  // on a base of 1.4 cm shows as 71.4286.
  Edit2->SetText(FloatToStrF(textscale, ffGeneral, 6, 0));
  Edit4->SetText(ShownLength(textwidth));
}

// Mirrors HeightOnChangeEvent with the width driving: 2.11032 cm on a base of 1.05516 cm gives 200
// % and, in Outline, a height of 2.8 cm.
void TForm_Text::WidthOnChangeEvent(TObject* Sender) {
  TRACE("TForm_Text::WidthOnChangeEvent");
  if (Edit4->Tag != 1 || Edit4->Text().isEmpty()) return;
  textwidth = TypedLength(Edit4->Text());
  if (textwidth < fontbasewidth * 0.01 || textwidth > fontbasewidth * 100) return;
  textscale = textwidth / fontbasewidth * 100;
  textheight = fontbaseheight * textscale * 0.01;
  Edit2->SetText(FloatToStrF(textscale, ffGeneral, 6, 0));
  Edit3->SetText(ShownLength(textheight));
}

// The window is only hidden, so the typed text and the scale are still there the next time it is
// opened.
void TForm_Text::ExitTextOnClickEvent(TObject* Sender) {
  TRACE("TForm_Text::ExitTextOnClickEvent");
  main_.refreshrequest = true;
  Hide();
  ReturnToMainWindow(main_);
}

void TForm_Text::TextOnCloseEvent(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_Text::TextOnCloseEvent");
  // TextOnClickEvent disabled the main window; without this line it would stay disabled after the
  // wizard is closed.
  main_.SetEnabled(true);
  main_.refreshrequest = true;
}
