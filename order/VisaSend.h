// TForm_VisaSend: the third order page: the project files of the order and their
// price, the payment card, and the sending of the order.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "order/OrderProtocol.h"
#include "platform/Vcl.h"

class TForm_Zentova;

class TForm_VisaSend : public TForm {
 public:
  // The page asks the main window it is given for a repaint after each of its boxes, and
  // sends the order from it.
  explicit TForm_VisaSend(TForm_Zentova& mainwindow);

  TLabel* Label8;
  TListBox* CAD_dir;   // display names; its selection is what Remove removes
  TListBox* FilePath;  // full paths, hidden
  TListBox* CAD_List;  // bare names, hidden
  TButton* Button2;    // Add
  TButton* Button4;    // Remove
  TButton* Button3;    // Cost
  TEdit* Cost;
  TLabel* Label7;
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TLabel* Label1;
  TEdit* CardHolder;
  TLabel* Label3;
  TEdit* CNumber;
  TLabel* Label9;
  TEdit* SecurityCode;
  TLabel* Label12;
  TLabel* Label4;
  TLabel* Label5;
  TEdit* Edit2;  // expiry month
  TLabel* Label6;
  TEdit* Edit3;  // expiry year
  TLabel* Label11;
  TButton* Back;
  TButton* Button1;  // Send
  TButton* Cancel;
  TLabel* Label2;
  TLabel* Label10;

  // Page state.
  String cardtype;
  bool costcomputed = false;
  bool sendarmed = false;
  bool visasendactivated = false;
  bool transmitabort = false;
  bool exchangerunning = false;
  // Set when the page is shown or the review page hands it back: the activation that
  // follows clears the price.
  bool freshactivation = false;
  QByteArray serverreply;

  void FormShow(TObject* Sender);
  void FormShowfunc();
  void FormActivate(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void SecurityCodeChange(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void Edit3Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void BackClick(TObject* Sender);
  void CancelClick(TObject* Sender);
  void WindowCloseClicked(TObject* Sender, TCloseAction& Action);
  void clearEmpty();
  void SetTexts();

  // Runs the exchange with the order server (OrderExchange.cpp).
  void sendorderfunc();
  // The exchange over the connection, from the server's "Start" on; the order
  // identifier becomes the server's last reply.
  OrderOutcome ClientOnConnect(const OrderSettings& settings, const QByteArray& names, const QList<QByteArray>& files);
  // A failed exchange: the failure message, and the order stays on the page for another Send.
  void ClientOnError(const OrderOutcome& outcome);
  // Overwrites and empties the card number and the security code, in the edits and in
  // the order header.
  void WipeCardSecrets();

  // The display name of a path in the file list.
  static String DisplayName(const String& path);

 private:
  TForm_Zentova& main_;
};

extern TForm_VisaSend* Form_VisaSend;
