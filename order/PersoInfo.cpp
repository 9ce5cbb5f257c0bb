/*
 * Collects the customer's details, checks them and stores them scrambled as the first ten entries
 * of TransmissionRecord. The fields start with the saved profile, if one can be read. Button1Click
 * does the checking, saving and storing, then nextButton opens the additional information page.
 * Cancelling or closing gives the main window back instead. The page is hidden, not destroyed,
 * because the review page later reads its fields directly.
 */
#include "order/PersoInfo.h"

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "order/AdditionalInfo.h"
#include "order/OrderPages.h"
#include "order/Transmission.h"
#include "platform/Services.h"

using orderpages::Place;
using orderpages::PlaceText;
using orderpages::Text;

TForm_PersoInfo* Form_PersoInfo = nullptr;

TForm_PersoInfo::TForm_PersoInfo(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_PersoInfo = this;
  TRACE("TForm_PersoInfo::TForm_PersoInfo");
  Hide();
  SetBounds(226, 280, 601, 254);
  // The window's font; the controls placed on it take it.
  Font()->SetHeight(10);
  Place(this, FName, "FName", 8, 24, 100, 13);
  Place(this, FirstName, "FirstName", 120, 16, 121, 21);
  Place(this, LName, "LName", 8, 48, 100, 13);
  Place(this, LastName, "LastName", 120, 40, 121, 21);
  Place(this, Label2, "Label2", 8, 72, 100, 13);
  Place(this, BName, "BName", 120, 64, 121, 21);
  Place(this, Label4, "Label4", 8, 96, 100, 13);
  Place(this, Country, "Country", 120, 88, 121, 21);
  Place(this, Label5, "Label5", 8, 120, 110, 13);
  Place(this, SP, "SP", 120, 112, 121, 21);
  Place(this, Label6, "Label6", 344, 24, 100, 13);
  Place(this, City, "City", 456, 16, 121, 21);
  Place(this, Label3, "Label3", 344, 48, 100, 13);
  Place(this, Address, "Address", 456, 40, 121, 21);
  Place(this, Phone, "Phone", 344, 72, 110, 13);
  Place(this, Telephone, "Telephone", 456, 64, 121, 21);
  Place(this, Label1, "Label1", 344, 96, 100, 13);
  Place(this, Email, "Email", 456, 88, 121, 21);
  Place(this, Label7, "Label7", 344, 120, 110, 13);
  Place(this, PCode, "PCode", 456, 112, 121, 21);
  Place(this, SaveToDisk, "SaveToDisk", 448, 152, 121, 17);
  // Ticked from the start, so a confirmed page is saved to disk unless the customer unticks it.
  SaveToDisk->SetChecked(true);
  Place(this, Label9, "Label9", 8, 176, 400, 16);
  Label9->Font()->SetHeight(13);
  Place(this, Button1, "Button1", 448, 176, 61, 25);
  Place(this, Cancel, "Cancel", 520, 176, 57, 25);
  SetTexts();
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Cancel->OnClick = [this](TObject* s) { CancelClick(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { WindowClosedClick(s, a); };
  FillTransmissionRecord();
  // Comes last because it writes the saved profile into the edits placed above.
  FormCreate(this);
}

// The field labels use entries 301 to 310, the same ones the review page puts before each value,
// so both pages name a field alike.
void TForm_PersoInfo::SetTexts() {
  TRACE("TForm_PersoInfo::SetTexts");
  SetCaption(Text(300));
  FName->SetCaption(Text(302));
  LName->SetCaption(Text(301));
  Label2->SetCaption(Text(303));
  Label4->SetCaption(Text(305));
  Label5->SetCaption(Text(306));
  Label6->SetCaption(Text(307));
  Label3->SetCaption(Text(304));
  Phone->SetCaption(Text(308));
  Label1->SetCaption(Text(309));
  Label7->SetCaption(Text(310));
  SaveToDisk->SetCaption(Text(392));
  Label9->SetCaption(Text(391));
  Button1->SetCaption(Text(311));
  Cancel->SetCaption(Text(312));
}

// The order of the values is the order in the saved profile and must match the edits in SetValues;
// otherwise a stored profile would come back in the wrong fields. The entries of
// TransmissionRecord follow a different order.
ProfileValues TForm_PersoInfo::Values() const {
  TRACE("TForm_PersoInfo::Values");
  return {LastName->Text(), FirstName->Text(), BName->Text(),     Address->Text(), Country->Text(),
          SP->Text(),       City->Text(),      Telephone->Text(), Email->Text(),   PCode->Text()};
}

void TForm_PersoInfo::SetValues(const ProfileValues& v) {
  TRACE("TForm_PersoInfo::SetValues");
  TEdit* edits[ProfileFields] = {LastName, FirstName, BName, Address, Country, SP, City, Telephone, Email, PCode};
  for (int i = 0; i < ProfileFields; ++i) edits[i]->SetText(v[static_cast<size_t>(i)]);
}

void TForm_PersoInfo::FormCreate(TObject* Sender) {
  TRACE("TForm_PersoInfo::FormCreate");
  ProfileValues v;
  // When no profile can be read, the fields are left as they are.
  if (ReadProfile(ProfilePath(), v)) SetValues(v);
}

// Nothing is saved or stored until all checks have passed. A bad telephone returns at once, while
// an empty required field is only noted, so one click can bring up both messages.
void TForm_PersoInfo::Button1Click(TObject* Sender) {
  TRACE("TForm_PersoInfo::Button1Click");
  TForm_Zentova* f = &main_;
  bool refused = false;
  // The business name, telephone and e-mail are missing here because they may stay empty. The loop
  // ends at the first gap, so several empty fields give one message.
  for (TEdit* e : {LastName, FirstName, Address, Country, SP, City, PCode})
    if (e->Text().isEmpty()) {
      ShowMessage(Text(387));
      f->refreshrequest = true;
      refused = true;
      break;
    }
  // The telephone is checked whatever the required fields showed; the placeholder of
  // any language passes.
  const String phone = Telephone->Text();
  if (!phone.isEmpty() && phone != "N/A" && phone != Text(454)) {
    // Every character counts, not just digits: "555-123" has seven and passes, "555123" has six
    // and is refused.
    if (phone.size() < 7) {
      ShowMessage(Text(388));
      f->refreshrequest = true;
      return;
    }
    // Digits, hyphens, blanks and round brackets are accepted; "+1 555 1234" is refused for its
    // plus sign.
    for (QChar c : phone)
      if (!(c == '-' || c == ' ' || c == '(' || c == ')' || (c >= '0' && c <= '9'))) {
        ShowMessage(Text(389));
        f->refreshrequest = true;
        return;
      }
  }
  if (refused) return;
  // Empty optional fields get the placeholder before the profile and the record are written, so
  // both hold the same text. The telephone check accepts it when the page is confirmed again.
  for (TEdit* e : {BName, Telephone, Email})
    if (e->Text().isEmpty()) e->SetText(Text(454));
  if (SaveToDisk->Checked()) WriteProfile(ProfilePath(), Values());
  const QByteArray key = ReadOrderSettings().scramblekey;
  TEdit* entries[10] = {FirstName, LastName, BName, Country, SP, City, Address, Telephone, Email, PCode};
  // The entries are copies in the order they are sent. A later change in a field reaches them only
  // when this button is pressed again.
  for (int i = 0; i < 10; ++i) TransmissionRecord[i] = ScrambleText(OrderBytes(entries[i]->Text()), key);
  nextButton();
}

void TForm_PersoInfo::nextButton() {
  TRACE("TForm_PersoInfo::nextButton");
  Hide();
  Form_AdditionalInfo->Show();
  Form_AdditionalInfo->BringToFront();
}

// The typed values stay in the hidden fields and are there when the page is next shown.
void TForm_PersoInfo::CancelClick(TObject* Sender) {
  TRACE("TForm_PersoInfo::CancelClick");
  Hide();
  orderpages::ReturnToMainWindow(main_);
}

void TForm_PersoInfo::WindowClosedClick(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_PersoInfo::WindowClosedClick");
  // Hiding keeps the form object that Form_PersoInfo points to. The close then counts as a cancel,
  // without which the main window would stay disabled.
  Action = caHide;
  CancelClick(Sender);
}
