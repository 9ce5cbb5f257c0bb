/*
 * Runs the order page that takes a free note, standing between Form_PersoInfo and Form_VisaSend.
 * The constructor places the controls, sets their captions and wires the buttons; leaving the page
 * hides it and brings up a neighbouring page or the main window. The form is hidden, not
 * destroyed, and nothing here clears the memo.
 */
#include "order/AdditionalInfo.h"

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "order/OrderPages.h"
#include "order/PersoInfo.h"
#include "order/VisaSend.h"
#include "platform/Services.h"

using orderpages::Place;
using orderpages::Text;

TForm_AdditionalInfo* Form_AdditionalInfo = nullptr;

TForm_AdditionalInfo::TForm_AdditionalInfo(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_AdditionalInfo = this;
  TRACE("TForm_AdditionalInfo::TForm_AdditionalInfo");
  Hide();
  SetBounds(145, 226, 611, 410);
  // The window's font; the controls placed on it take it.
  Font()->SetHeight(10);
  Place(this, Label1, "Label1", 16, 24, 400, 20);
  Label1->Font()->SetHeight(16);
  Place(this, Memo1, "Memo1", 16, 56, 561, 233);
  Place(this, Back, "Back", 272, 320, 65, 25);
  Place(this, Next, "Next", 352, 320, 73, 25);
  Place(this, Cancel, "Cancel", 440, 320, 65, 25);
  // Comes after the Place calls, because SetTexts goes through the control pointers.
  SetTexts();
  Back->OnClick = [this](TObject* s) { BackClick(s); };
  Next->OnClick = [this](TObject* s) { NextClick(s); };
  Cancel->OnClick = [this](TObject* s) { CancelClick(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
}

void TForm_AdditionalInfo::SetTexts() {
  TRACE("TForm_AdditionalInfo::SetTexts");
  SetCaption(Text(313));
  Label1->SetCaption(Text(314));
  Back->SetCaption(Text(315));
  Next->SetCaption(Text(311));
  Cancel->SetCaption(Text(312));
}

String TForm_AdditionalInfo::MemoText() const {
  TRACE("TForm_AdditionalInfo::MemoText");
  return const_cast<TMemo*>(Memo1)->Lines()->List().join("\r\n");
}

void TForm_AdditionalInfo::NextClick(TObject* Sender) {
  TRACE("TForm_AdditionalInfo::NextClick");
  // The CR LF pairs between lines count too: two lines of 499 characters come to 1000 and pass,
  // while one more character keeps the user on this page.
  if (MemoText().size() > MemoLimit) {
    ShowMessage(Text(376));
    main_.refreshrequest = true;
    return;
  }
  Hide();
  Form_VisaSend->FormShowfunc();
  Form_VisaSend->Show();
  Form_VisaSend->SetCaption(Text(396));
  Form_VisaSend->BringToFront();
  Form_VisaSend->FormActivate(this);
}

void TForm_AdditionalInfo::BackClick(TObject* Sender) {
  TRACE("TForm_AdditionalInfo::BackClick");
  Hide();
  Form_PersoInfo->Show();
  Form_PersoInfo->BringToFront();
}

void TForm_AdditionalInfo::CancelClick(TObject* Sender) {
  TRACE("TForm_AdditionalInfo::CancelClick");
  Hide();
  orderpages::ReturnToMainWindow(main_);
}

// Closing the window takes the same way out as Cancel; caHide keeps the form alive, so
// Form_AdditionalInfo can be shown again.
void TForm_AdditionalInfo::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_AdditionalInfo::CloseWindowClicked");
  Action = caHide;
  CancelClick(Sender);
}
