// TForm_AdditionalInfo: the second order page: a free note of at most 1000 characters
// sent with the order as it stands.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

constexpr int MemoLimit = 1000;

class TForm_Zentova;

class TForm_AdditionalInfo : public TForm {
 public:
  // The page asks the main window it is given for a repaint after its boxes.
  explicit TForm_AdditionalInfo(TForm_Zentova& mainwindow);

  TLabel* Label1;
  TMemo* Memo1;
  TButton* Back;
  TButton* Next;
  TButton* Cancel;

  // The note's lines joined by CR LF.
  String MemoText() const;

  void NextClick(TObject* Sender);
  void BackClick(TObject* Sender);
  void CancelClick(TObject* Sender);
  void CloseWindowClicked(TObject* Sender, TCloseAction& Action);
  void SetTexts();

 private:
  TForm_Zentova& main_;
};

extern TForm_AdditionalInfo* Form_AdditionalInfo;
