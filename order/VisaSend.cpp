/*
 * Runs the payment page of an order: it collects project files and card details, checks them, and
 * passes the order to the review page. The chosen files sit in three parallel lists in which one
 * row means one file, so each change must be made to all three. A change to the list drops the
 * computed price, and Send refuses to go on without one. The sending itself starts from the page's
 * activation handler when sendarmed is set, not from the Send button.
 */
#include "order/VisaSend.h"

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "order/AdditionalInfo.h"
#include "order/InfoReview.h"
#include "order/OrderPages.h"
#include "order/ProjectFileCost.h"
#include "order/Transmission.h"
#include "platform/Services.h"

using orderpages::Place;
using orderpages::PlaceText;
using orderpages::Text;

TForm_VisaSend* Form_VisaSend = nullptr;

TForm_VisaSend::TForm_VisaSend(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_VisaSend = this;
  TRACE("TForm_VisaSend::TForm_VisaSend");
  Hide();
  SetBounds(169, 88, 847, 346);
  // The window's font; the controls placed on it take it.
  Font()->SetHeight(10);
  Place(this, Label8, "Label8", 32, 16, 185, 20);
  Label8->Font()->SetHeight(16);
  Place(this, CAD_dir, "CAD_dir", 32, 48, 185, 121);
  // This list and CAD_List only carry data, so they are hidden and their size does not matter. Row
  // i in each belongs to row i of CAD_dir.
  Place(this, FilePath, "FilePath", 0, 0, 10, 10);
  FilePath->Hide();
  Place(this, CAD_List, "CAD_List", 0, 0, 10, 10);
  CAD_List->Hide();
  Place(this, Button2, "Button2", 32, 176, 89, 25);
  Place(this, Button4, "Button4", 128, 176, 81, 25);
  Place(this, Button3, "Button3", 32, 216, 89, 25);
  Place(this, Cost, "Cost", 128, 216, 89, 21);
  Cost->SetEnabled(false);
  Cost->SetColor(clBtnFace);
  Place(this, Label7, "Label7", 408, 48, 110, 13);
  // Room for the captions in the window's font.
  Place(this, GroupBox1, "GroupBox1", 528, 32, 300, 33);
  // The card names and the Label11 hint are given here as literals; SetTexts does not touch them.
  PlaceText(GroupBox1, RadioButton1, "RadioButton1", 8, 13, 90, 14, "MasterCard");
  PlaceText(GroupBox1, RadioButton2, "RadioButton2", 98, 13, 91, 14, "Visa");
  PlaceText(GroupBox1, RadioButton3, "RadioButton3", 163, 13, 132, 14, "American Express");
  Place(this, Label1, "Label1", 408, 88, 130, 13);
  Place(this, CardHolder, "CardHolder", 544, 80, 241, 21);
  Place(this, Label3, "Label3", 408, 120, 130, 13);
  Place(this, CNumber, "CNumber", 544, 112, 241, 21);
  Place(this, Label9, "Label9", 408, 152, 130, 13);
  Place(this, SecurityCode, "SecurityCode", 544, 144, 41, 21);
  Place(this, Label12, "Label12", 588, 142, 250, 28);
  Label12->SetWordWrap(true);
  Place(this, Label4, "Label4", 408, 176, 130, 13);
  Place(this, Label5, "Label5", 544, 176, 40, 13);
  Place(this, Edit2, "Edit2", 584, 168, 41, 21);
  Place(this, Label6, "Label6", 648, 176, 30, 13);
  Place(this, Edit3, "Edit3", 680, 168, 41, 21);
  PlaceText(this, Label11, "Label11", 408, 192, 200, 13, "(Month and Year : 2 digits)");
  Place(this, Back, "Back", 536, 216, 73, 25);
  Place(this, Button1, "Button1", 624, 216, 73, 25);
  Place(this, Cancel, "Cancel", 712, 216, 73, 25);
  Place(this, Label2, "Label2", 480, 264, 360, 16);
  Place(this, Label10, "Label10", 512, 280, 330, 16);
  Label2->Font()->SetHeight(13);
  Label10->Font()->SetHeight(13);
  SetTexts();

  // Handlers are attached last, once the controls exist and have their texts, so nothing in the
  // set-up above can run them.
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  Button4->OnClick = [this](TObject* s) { Button4Click(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  SecurityCode->OnChange = [this](TObject* s) { SecurityCodeChange(s); };
  Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Back->OnClick = [this](TObject* s) { BackClick(s); };
  Cancel->OnClick = [this](TObject* s) { CancelClick(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { WindowCloseClicked(s, a); };
}

// Changes captions only, so running it again leaves the user's entries, the file lists and the
// price as they are.
void TForm_VisaSend::SetTexts() {
  TRACE("TForm_VisaSend::SetTexts");
  SetCaption(Text(396));
  Label8->SetCaption(Text(322));
  Button2->SetCaption(Text(324));
  Button4->SetCaption(Text(383));
  Button3->SetCaption(Text(323));
  Label7->SetCaption(Text(316));
  Label1->SetCaption(Text(317));
  Label3->SetCaption(Text(318));
  Label9->SetCaption(Text(390));
  Label12->SetCaption(Text(470));
  Label4->SetCaption(Text(319));
  Label5->SetCaption(Text(320));
  Label6->SetCaption(Text(321));
  Back->SetCaption(Text(315));
  Button1->SetCaption(Text(325));
  Cancel->SetCaption(Text(312));
  Label2->SetCaption(Text(471));
  Label10->SetCaption(Text(472));
}

void TForm_VisaSend::FormShow(TObject* Sender) {
  TRACE("TForm_VisaSend::FormShow");
  FormShowfunc();
}

// Starts a new order on the page. The card number and security code are emptied by
// WipeCardSecrets, which also covers their copies in the order header. The price is not cleared
// here: freshactivation leaves that to the next FormActivate.
void TForm_VisaSend::FormShowfunc() {
  TRACE("TForm_VisaSend::FormShowfunc");
  serverreply.clear();
  cardtype.clear();
  sendarmed = false;
  RadioButton1->SetChecked(false);
  RadioButton2->SetChecked(false);
  RadioButton3->SetChecked(false);
  CardHolder->SetText("");
  WipeCardSecrets();
  Edit2->SetText("");
  Edit3->SetText("");
  CAD_dir->Items()->Clear();
  FilePath->Items()->Clear();
  CAD_List->Items()->Clear();
  freshactivation = true;
}

void TForm_VisaSend::FormActivate(TObject* Sender) {
  TRACE("TForm_VisaSend::FormActivate");
  // The exchange runs Qt's event loop, so the page can be activated while it runs.
  if (exchangerunning) return;
  // An armed page sends on its next activation. The flag is cleared before the exchange starts, so
  // arming once sends once, and transmitabort is reset so that an earlier abort does not carry
  // over.
  if (sendarmed) {
    visasendactivated = true;
    sendarmed = false;
    transmitabort = false;
    sendorderfunc();
    return;
  }
  // Returning from one of the page's own message boxes keeps the price.
  if (!freshactivation) return;
  // Consumed here, so later activations leave the price alone until the flag is set again.
  freshactivation = false;
  visasendactivated = true;
  costcomputed = false;
  Cost->SetText("");
}

// Shortens a path of more than 20 characters to its file name and the 11 characters before the
// last slash. "/home/user/projects/door/panel.cad" has that slash at index 24, so the text from
// index 13 is kept: "...ojects/door/panel.cad". When the last slash comes before index 11, the
// path is returned whole, however long its file name is.
String TForm_VisaSend::DisplayName(const String& path) {
  TRACE("TForm_VisaSend::DisplayName");
  if (path.size() <= 20) return path;
  qsizetype p = path.lastIndexOf('/');
  if (p >= 11) return "..." + path.mid(p - 11);
  return path;
}

void TForm_VisaSend::Button2Click(TObject* Sender) {
  TRACE("TForm_VisaSend::Button2Click");
  TForm_Zentova* f = &main_;
  // Message 477 appears only at the first Add after an activation that set the flag; the flag is
  // then cleared.
  if (visasendactivated) {
    ShowMessage(Text(477));
    f->refreshrequest = true;
  }
  visasendactivated = false;
  // The price is dropped before the dialog opens, so even a cancelled choice means it must be
  // computed again.
  costcomputed = false;
  FileDialogRequest req;
  req.filter = "\"cad Files\"|*.cad";
  String chosen;
  bool ok = services().fileDialogs->Execute(req, chosen);
  f->refreshrequest = true;
  if (!ok || chosen.isEmpty()) return;
  // One row goes into each list, in step. For a path without a slash, lastIndexOf gives -1 and the
  // bare name is the whole path.
  FilePath->Items()->Add(chosen);
  CAD_dir->Items()->Add(DisplayName(chosen));
  CAD_List->Items()->Add(chosen.mid(chosen.lastIndexOf('/') + 1));
}

void TForm_VisaSend::Button4Click(TObject* Sender) {
  TRACE("TForm_VisaSend::Button4Click");
  // Dropped even when nothing is selected and only message 354 is shown.
  costcomputed = false;
  int i = CAD_dir->ItemIndex();
  if (i < 0 || i >= CAD_dir->Items()->Count()) {
    ShowMessage(Text(354));
  } else {
    // The index was read before the first deletion, so the same row leaves all three lists.
    CAD_dir->Items()->Delete(i);
    FilePath->Items()->Delete(i);
    CAD_List->Items()->Delete(i);
  }
  main_.refreshrequest = true;
}

void TForm_VisaSend::RadioButton1Click(TObject* Sender) {
  TRACE("TForm_VisaSend::RadioButton1Click");
  cardtype = "Master Card";
}

void TForm_VisaSend::RadioButton2Click(TObject* Sender) {
  TRACE("TForm_VisaSend::RadioButton2Click");
  cardtype = "Visa";
}

void TForm_VisaSend::RadioButton3Click(TObject* Sender) {
  TRACE("TForm_VisaSend::RadioButton3Click");
  // Button1Click compares with exactly this text to expect a 15-digit card number, so the two
  // spellings must stay the same.
  cardtype = "American Express";
}

namespace {
// A field-change check: a text longer than the limit is reported and emptied.
void LimitField(TForm_Zentova& f, TEdit* edit, int limit, int entry) {
  TRACE("LimitField");
  // The empty text set below passes this test, so a change event raised by that SetText ends here.
  if (edit->Text().size() <= limit) return;
  ShowMessage(Text(entry));
  f.refreshrequest = true;
  edit->SetText("");
}

bool AllDigits(const String& s) {
  TRACE("AllDigits");
  // An empty text counts as all digits, so callers must test for emptiness themselves. Only '0' to
  // '9' pass, not the digits of other scripts.
  for (QChar c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

void TForm_VisaSend::SecurityCodeChange(TObject* Sender) {
  TRACE("TForm_VisaSend::SecurityCodeChange");
  LimitField(main_, SecurityCode, 4, 384);
}

void TForm_VisaSend::Edit2Change(TObject* Sender) {
  TRACE("TForm_VisaSend::Edit2Change");
  LimitField(main_, Edit2, 2, 385);
}

void TForm_VisaSend::Edit3Change(TObject* Sender) {
  TRACE("TForm_VisaSend::Edit3Change");
  LimitField(main_, Edit3, 2, 385);
}

void TForm_VisaSend::clearEmpty() {
  TRACE("TForm_VisaSend::clearEmpty");
  // Goes from the last row to the first, because a deletion shifts the rows after it, and those
  // have already been visited.
  for (int i = CAD_dir->Items()->Count() - 1; i >= 0; --i)
    if (CAD_dir->Items()->Strings(i).isEmpty()) {
      CAD_dir->Items()->Delete(i);
      FilePath->Items()->Delete(i);
      CAD_List->Items()->Delete(i);
    }
}

void TForm_VisaSend::Button1Click(TObject* Sender) {
  TRACE("TForm_VisaSend::Button1Click");
  TForm_Zentova* f = &main_;
  auto say = [f](const String& text) {
    ShowMessage(text);
    f->refreshrequest = true;
  };
  // Two flags let one press report several mistakes. A missing field or a bad card number clears
  // complete and stops before the expiry checks, while other faults clear only passed. A code of
  // "12" with the month "1a" therefore shows message 378 and then 380 before the method returns.
  bool passed = true;
  bool complete = true;
  // Every field filled, and a card number of 15 digits for American Express, else 16.
  if (cardtype.isEmpty() || CardHolder->Text().isEmpty() || CNumber->Text().isEmpty() || Edit2->Text().isEmpty() ||
      Edit3->Text().isEmpty() || SecurityCode->Text().isEmpty()) {
    say(Text(356));
    passed = complete = false;
  } else {
    const String number = CNumber->Text();
    int digits = (cardtype == "American Express") ? 15 : 16;
    if (number.size() != digits || !AllDigits(number)) {
      say(Text(360));
      passed = complete = false;
    }
  }
  // A security code of 3 or 4 digits.
  const String code = SecurityCode->Text();
  // An empty code was already reported as a missing field above, so it is skipped here to avoid a
  // second message.
  if (!code.isEmpty() && (code.size() < 3 || code.size() > 4 || !AllDigits(code))) {
    say(Text(378));
    passed = false;
  }
  if (!complete) return;
  // An expiry month and year of digits only, the year of two.
  const String month = Edit2->Text(), year = Edit3->Text();
  if (month.size() > 2 || year.size() > 2) {
    say(Text(379));
    passed = false;
  } else if (!AllDigits(month) || !AllDigits(year)) {
    say(Text(380));
    passed = false;
  }
  // A separate test with its own message: a year of "5" passes the length and digit tests above
  // but has only one digit.
  if (year.size() == 1) {
    say(Text(373));
    passed = false;
  }
  if (!passed) return;
  // At least one file chosen, each one whole by its checksum.
  clearEmpty();
  if (CAD_dir->Items()->Count() == 0) {
    say(Text(386));
    return;
  }
  // The files are read again at each Send, as they may have changed since they were added. The
  // first one that cannot be read or fails its checksum ends the attempt, with its path in the
  // message.
  for (int i = 0; i < FilePath->Items()->Count(); ++i) {
    const String path = FilePath->Items()->Strings(i);
    if (!projectfile::VerifyCheckSum(path)) {
      say(Text(382) + path);
      return;
    }
  }
  // A price that belongs to the listed prices.
  if (!costcomputed) {
    MessageBox(Text(467), Text(213), MB_OK);
    f->refreshrequest = true;
    return;
  }
  // This page stays visible but disabled while the order is reviewed, so its fields and file list
  // cannot be edited behind the review page.
  Form_InfoReview->Show();
  SetEnabled(false);
  Form_InfoReview->BringToFront();
  Form_InfoReview->FormActivate(this);
}

// Only switches pages; the entries, the file list and the price are not reset here.
void TForm_VisaSend::BackClick(TObject* Sender) {
  TRACE("TForm_VisaSend::BackClick");
  Hide();
  Form_AdditionalInfo->Show();
  Form_AdditionalInfo->BringToFront();
}

void TForm_VisaSend::CancelClick(TObject* Sender) {
  TRACE("TForm_VisaSend::CancelClick");
  Hide();
  orderpages::ReturnToMainWindow(main_);
}

void TForm_VisaSend::WindowCloseClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_VisaSend::WindowCloseClicked");
  // Hiding keeps the form object alive, so the global pointer to it stays usable and the page can
  // be shown again.
  Action = caHide;
  CancelClick(Sender);
  // Closing goes further than Cancel: it empties the whole order header, removes the card data
  // from the edits, disarms a pending send and drops the price.
  WipeTransmissionRecord();
  WipeCardSecrets();
  sendarmed = false;
  costcomputed = false;
  Cost->SetText("");
}
