// TForm_InfoReview: the fourth order page: the customer's and the payment data for a
// last look before the order is sent. The card number and security code are masked.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_InfoReview : public TForm {
 public:
  // The page shows the cost of, and sends the order from, the main window it is given.
  explicit TForm_InfoReview(TForm_Zentova& mainwindow);

  TLabel* Label1;
  TListBox* ListBox1;
  TLabel* Label2;
  TListBox* ListBox2;
  TButton* Button2;  // Cancel
  TButton* Button1;  // Send

  void FormActivate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void SetTexts();

 private:
  TForm_Zentova& main_;
};

extern TForm_InfoReview* Form_InfoReview;

// The TIP line while an order is being sent.
extern const char* const PurchaseWaitText;
