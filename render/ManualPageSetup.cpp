/*
 * Builds the page setup window in code, fills its texts from the message table and answers its
 * events. The index selected in Style drives everything: it picks the description lines shown, and
 * FitToPageChosen reads it directly from the control. The window is hidden, not destroyed, on both
 * ways out, so the selection outlasts it, and each way hands control back to the main window. Only
 * Button1 also records the setup as done.
 */
#include "render/ManualPageSetup.h"

#include <QAbstractScrollArea>
#include <initializer_list>

#include "model/MainState.h"
#include "model/Messages.h"
#include "platform/Services.h"
#include "platform/Trace.h"

TForm_ManualPageSetup* Form_ManualPageSetup = nullptr;

namespace {

// An entry of the message table without its last character (the style names end in ":").
String WithoutLastCharacter(const String& s) { return s.isEmpty() ? s : s.left(s.size() - 1); }

// Both ways out end here, after Hide, so that the main window accepts input again and comes to the
// front. Without a main form it does nothing.
void ReturnToMainWindow() {
  if (TForm* main = Application->MainForm) {
    main->SetEnabled(true);
    main->BringToFront();
  }
}

}  // namespace

TForm_ManualPageSetup::TForm_ManualPageSetup() {
  // The window is reachable through its global while it is being made.
  Form_ManualPageSetup = this;
  TRACE("TForm_ManualPageSetup::TForm_ManualPageSetup");
  Hide();
  SetBounds(19, 117, 432, 406);

  // The paper-size group, never shown.
  Place(this, Label3, "Label3", 56, 24, 200, 16);
  Place(this, RadioButton1, "RadioButton1", 56, 48, 150, 17);
  Place(this, SizeSelect, "SizeSelect", 216, 48, 177, 21);
  Place(this, RadioButton2, "RadioButton2", 56, 88, 345, 17);
  Place(this, Label1, "Label1", 72, 120, 40, 16);
  Place(this, WidthField, "Width", 120, 120, 65, 21);
  Place(this, Label2, "Label2", 200, 120, 40, 16);
  Place(this, HeightField, "Height", 248, 120, 65, 21);
  Place(this, MetricSelect, "MetricSelect", 328, 120, 65, 21);
  for (TControl* c : std::initializer_list<TControl*>{Label3, RadioButton1, SizeSelect, RadioButton2, Label1,
                                                      WidthField, Label2, HeightField, MetricSelect}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  // Button1Click demands both size fields while RadioButton2 is checked, and the user cannot fill
  // in hidden fields, so the hidden group starts on the other choice.
  RadioButton1->SetChecked(true);
  SizeSelect->SetText(MessageTable[455]);
  MetricSelect->Items()->Add("in");
  MetricSelect->Items()->Add("cm");
  MetricSelect->SetText("cm");

  Place(this, Label4, "Label4", 136, 216, 59, 16);
  Label4->Font()->SetHeight(-13);
  Place(this, Style, "Style", 248, 216, 145, 21);
  Place(this, StyleDescription, "StyleDescription", 56, 248, 345, 49);
  StyleDescription->SetColor(clScrollBar);
  StyleDescription->SetItemHeight(13);
  // A line longer than the box is cut at its edge, as the classic list box does.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(StyleDescription->Widget()))
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Place(this, Button1, "Button1", 328, 312, 65, 25);

  Label3->SetCaption(MessageTable[352]);
  RadioButton1->SetCaption(MessageTable[353]);
  RadioButton2->SetCaption(MessageTable[355]);
  Label1->SetCaption(MessageTable[357]);
  Label2->SetCaption(MessageTable[358]);
  Label4->SetCaption(MessageTable[359]);
  Button1->SetCaption(MessageTable[361]);
  SetCaption(MessageTable[362]);
  // The order of these two calls fixes the indexes: StyleChange and FitToPageChosen take 0 for
  // entry 365 and 1 for entry 368. The same entries, uncut, head the descriptions.
  Style->Items()->Add(WithoutLastCharacter(MessageTable[365]));
  Style->Items()->Add(WithoutLastCharacter(MessageTable[368]));
  Style->SetText("Real Dimensions");

  // Handlers are attached after the controls are filled, so the set-up above cannot run them;
  // FormCreate writes the first description instead.
  Style->OnChange = [this](TObject* s) { StyleChange(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  WidthField->OnExit = [this](TObject* s) { WidthExit(s); };
  HeightField->OnExit = [this](TObject* s) { HeightExit(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  FormCreate(this);
}

void TForm_ManualPageSetup::FormCreate(TObject* Sender) {
  TRACE("TForm_ManualPageSetup::FormCreate");
  TStrings* lines = StyleDescription->Items();
  lines->Clear();
  for (int entry : {365, 366, 367}) lines->Add(MessageTable[entry]);
}

void TForm_ManualPageSetup::StyleChange(TObject* Sender) {
  TRACE("TForm_ManualPageSetup::StyleChange");
  TStrings* lines = StyleDescription->Items();
  lines->Clear();
  // The list is already cleared, so with neither item selected (index -1) it stays empty.
  if (Style->ItemIndex() == 0)
    for (int entry : {365, 366, 367}) lines->Add(MessageTable[entry]);
  else if (Style->ItemIndex() == 1)
    for (int entry : {368, 369, 370}) lines->Add(MessageTable[entry]);
}

// A custom paper size field holds digits and "." only; the first other character is
// reported once.
static void CheckSizeField(const TEdit* field) {
  TRACE("CheckSizeField");
  // Only the characters are checked: "8.5" passes, "21 cm" is reported at the space, and an empty
  // field passes here. The text is left as typed.
  for (QChar c : field->Text())
    if (!(c >= u'0' && c <= u'9') && c != u'.') {
      ShowMessage(MessageTable[363]);
      return;
    }
}

void TForm_ManualPageSetup::WidthExit(TObject* Sender) {
  TRACE("TForm_ManualPageSetup::WidthExit");
  CheckSizeField(WidthField);
}

void TForm_ManualPageSetup::HeightExit(TObject* Sender) {
  TRACE("TForm_ManualPageSetup::HeightExit");
  CheckSizeField(HeightField);
}

void TForm_ManualPageSetup::Button1Click(TObject* Sender) {
  TRACE("TForm_ManualPageSetup::Button1Click");
  // A custom paper size needs both of its fields.
  if (RadioButton2->Checked() && (WidthField->Text().isEmpty() || HeightField->Text().isEmpty())) {
    Beep();
    ShowMessage(MessageTable[364]);
    // The window stays open and pagesetdone is left as it was.
    return;
  }
  // Closing the window by CloseWindowClicked leaves this flag alone, so an earlier confirmation
  // still stands.
  MainState->pagesetdone = 1;
  Hide();
  ReturnToMainWindow();
}

void TForm_ManualPageSetup::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_ManualPageSetup::CloseWindowClicked");
  // caHide keeps the form alive, so Form_ManualPageSetup and the controls stay usable after
  // closing.
  Action = caHide;
  Hide();
  ReturnToMainWindow();
}

bool TForm_ManualPageSetup::FitToPageChosen() const {
  TRACE("TForm_ManualPageSetup::FitToPageChosen");
  // A style picked but not confirmed with Button1 counts too; no selection gives false, the same
  // as item 0.
  return Style->ItemIndex() == 1;
}
