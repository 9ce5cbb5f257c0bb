/*
 * Lists what the customer typed on the personal and payment pages and either sends the order or
 * goes back to the payment page. It keeps no order data itself: each activation reads the other
 * pages' controls, so those pages must exist by then. Sending is delegated: Button1Click arms the
 * payment page and activates it, and the exchange runs there. Closing the window has the same
 * effect as the cancel button.
 */
#include "order/InfoReview.h"

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "order/OrderPages.h"
#include "order/PersoInfo.h"
#include "order/VisaSend.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"

using orderpages::Place;
using orderpages::Text;

TForm_InfoReview* Form_InfoReview = nullptr;

// Stands in StaticText4 of the main window from Button1Click until sendorderfunc puts the saved
// caption back.
const char* const PurchaseWaitText =
    "Please Wait ... Completing Purchase ... Please Wait ... Completing Purchase ... Please Wait ... Completing "
    "Purchase ... Please Wait ... Completing Purchase ... Please Wait ... Completing Purchase ... Please Wait ...  "
    "Completing Purchase ... Please Wait ... Completing Purchase ... Please Wait ... Completing Purchase ... Please "
    "Wait ... Completing Purchase ...";

TForm_InfoReview::TForm_InfoReview(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_InfoReview = this;
  TRACE("TForm_InfoReview::TForm_InfoReview");
  Hide();
  SetBounds(256, 185, 634, 324);
  Place(this, Label1, "Label1", 32, 24, 265, 16);
  Place(this, ListBox1, "ListBox1", 32, 48, 265, 185);
  Place(this, Label2, "Label2", 320, 24, 265, 16);
  Label1->Font()->SetHeight(13);
  Label2->Font()->SetHeight(13);
  Place(this, ListBox2, "ListBox2", 320, 48, 265, 185);
  Place(this, Button2, "Button2", 424, 248, 75, 25);
  Place(this, Button1, "Button1", 512, 248, 75, 25);
  // Needs the labels and buttons placed above, since it writes to them.
  SetTexts();
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
}

void TForm_InfoReview::SetTexts() {
  TRACE("TForm_InfoReview::SetTexts");
  SetCaption(Text(395));
  Label1->SetCaption(Text(393));
  Label2->SetCaption(Text(394));
  Button2->SetCaption(Text(312));
  Button1->SetCaption(Text(325));
}

void TForm_InfoReview::FormActivate(TObject* Sender) {
  TRACE("TForm_InfoReview::FormActivate");
  const TForm_PersoInfo* p = Form_PersoInfo;
  const TForm_VisaSend* v = Form_VisaSend;
  auto line = [](int entry, const String& value) { return Text(entry) + ":  " + value; };
  TStrings* l1 = ListBox1->Items();
  // Both lists are emptied first, otherwise every return to this page would add the same lines
  // again.
  l1->Clear();
  l1->Add(line(302, p->FirstName->Text()));
  l1->Add(line(301, p->LastName->Text()));
  l1->Add(line(303, p->BName->Text()));
  l1->Add(line(305, p->Country->Text()));
  l1->Add(line(306, p->SP->Text()));
  l1->Add(line(307, p->City->Text()));
  l1->Add(line(304, p->Address->Text()));
  l1->Add(line(308, p->Telephone->Text()));
  l1->Add(line(309, p->Email->Text()));
  l1->Add(line(310, p->PCode->Text()));
  TStrings* l2 = ListBox2->Items();
  l2->Clear();
  // The last name is the fallback: it also appears when none of the buttons is checked.
  l2->Add(v->RadioButton1->Checked()   ? "Master Card"
          : v->RadioButton2->Checked() ? "Visa"
                                       : "American Express");
  l2->Add(line(317, v->CardHolder->Text()));
  // The row of stars has a fixed length, so it doesn't show how many digits were typed.
  l2->Add(line(318, "****************"));
  l2->Add(line(390, "****"));
  l2->Add(line(319, v->Edit2->Text() + "/" + v->Edit3->Text()));
  // The cost is the one last stored in projectcost by the payment page's cost button; 12.5 shows
  // as "12.50$CND".
  l2->Add(line(397, FloatToStrF(main_.projectcost, ffFixed, 15, 2) + "$CND"));
}

void TForm_InfoReview::Button1Click(TObject* Sender) {
  TRACE("TForm_InfoReview::Button1Click");
  TForm_Zentova* f = &main_;
  TForm_VisaSend* v = Form_VisaSend;
  // A click that arrives after the page went away, or while an order is on its way,
  // sends nothing.
  if (!Visible() || v->exchangerunning || v->sendarmed) return;
  // The old caption must be saved before the waiting text replaces it, because sendorderfunc
  // restores it from transmittiptext.
  f->transmittiptext = f->StaticText4->Caption();
  f->StaticText4->SetCaption(PurchaseWaitText);
  ShowMessage(Text(478));
  f->refreshrequest = true;
  // Raised before the payment page comes to the front, as that alone may activate it. It also
  // makes the test above reject a second click until sendorderfunc clears it.
  v->sendarmed = true;
  Hide();
  v->SetEnabled(true);
  v->BringToFront();
  // The page's activation starts the exchange; it runs once, whichever activation comes first.
  v->FormActivate(this);
}

void TForm_InfoReview::Button2Click(TObject* Sender) {
  TRACE("TForm_InfoReview::Button2Click");
  Hide();
  Form_VisaSend->SetEnabled(true);
  // Set ahead of BringToFront so that whichever activation comes first already finds it.
  Form_VisaSend->freshactivation = true;
  Form_VisaSend->BringToFront();
  Form_VisaSend->FormActivate(this);
}

void TForm_InfoReview::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_InfoReview::CloseWindowClicked");
  // Hiding keeps the form object, so Form_InfoReview stays usable for the next order.
  Action = caHide;
  Button2Click(Sender);
}
