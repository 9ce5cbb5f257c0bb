// TForm_PersoInfo: the first order page: the customer's name, address and contact, kept
// between runs as a profile when "Save profile" is ticked.
#pragma once

#include <cstdint>

#include "order/Profile.h"
#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_PersoInfo : public TForm {
 public:
  // The page asks the main window it is given for a repaint after its boxes, and gives
  // it back.
  explicit TForm_PersoInfo(TForm_Zentova& mainwindow);

  TLabel* FName;
  TEdit* FirstName;
  TLabel* LName;
  TEdit* LastName;
  TLabel* Label2;
  TEdit* BName;
  TLabel* Label4;
  TEdit* Country;
  TLabel* Label5;
  TEdit* SP;
  TLabel* Label6;
  TEdit* City;
  TLabel* Label3;
  TEdit* Address;
  TLabel* Phone;
  TEdit* Telephone;
  TLabel* Label1;
  TEdit* Email;
  TLabel* Label7;
  TEdit* PCode;
  TCheckBox* SaveToDisk;
  TLabel* Label9;
  TButton* Button1;
  TButton* Cancel;

  // Loads the profile into the fields.
  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void nextButton();
  void CancelClick(TObject* Sender);
  void WindowClosedClick(TObject* Sender, TCloseAction& Action);
  // Rewrites the captions from the message table.
  void SetTexts();

  // The fields in profile order.
  ProfileValues Values() const;
  void SetValues(const ProfileValues& v);

 private:
  TForm_Zentova& main_;
};

extern TForm_PersoInfo* Form_PersoInfo;
