// The payment page's side of the order exchange: everything is checked before the
// connection opens, the order is sent once, and every ending gives one message and
// clears the card's number and security code.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "order/AdditionalInfo.h"
#include "order/InfoReview.h"
#include "order/OrderPages.h"
#include "order/OrderProtocol.h"
#include "order/PersoInfo.h"
#include "order/ProjectFileCost.h"
#include "order/Transmission.h"
#include "order/VisaSend.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"

using orderpages::Text;

// Clears the two card fields on the page and their two entries in the record. The holder's name
// and the expiry fields stay, so after a failure the customer retypes only the number and the
// code.
void TForm_VisaSend::WipeCardSecrets() {
  TRACE("TForm_VisaSend::WipeCardSecrets");
  for (TEdit* e : {CNumber, SecurityCode}) {
    // The text is overwritten at its own length before it is emptied: 16 digits first become 16
    // zeros.
    if (!e->Text().isEmpty()) e->SetText(String(e->Text().size(), QChar('0')));
    e->SetText("");
  }
  WipeEntry(TransmissionRecord[CardNumberEntry]);
  WipeEntry(TransmissionRecord[SecurityCodeEntry]);
}

namespace {

String FailureText(int code, const String& cause, bool filesacknowledged) {
  TRACE("FailureText");
  String text = Text(401);
  // The code is added for a reset connection only; other failures are described by the cause
  // alone.
  if (code == TcpErrorReset) text += "  code=10054";
  text += "\n\n" + cause + ".";
  if (filesacknowledged)
    text += "\nThe server had received every file: the order may have arrived. Ask the service before sending it again.";
  return text;
}

}  // namespace

// Runs one order from the checks to the closing message. An empty outcome.cause means that all is
// well so far: a bad key or file fills it, which skips the transmission and leads to the same
// clean-up and failure message as a broken exchange.
void TForm_VisaSend::sendorderfunc() {
  TRACE("TForm_VisaSend::sendorderfunc");
  TForm_Zentova* f = &main_;
  // While this is set, Button1Click of the review page sends nothing.
  exchangerunning = true;
  SetEnabled(false);
  OrderOutcome outcome;
  const OrderSettings settings = ReadOrderSettings();
  QList<QByteArray> files;
  QStringList names;
  if (!settings.KeyValid()) {
    outcome.cause = "the scramble key in the program's settings is not 64 digits";
  } else {
    // Stops at the first file that can't be read or whose checksum differs. FilePath and CAD_List
    // must run in parallel, since row i of one supplies the path and row i of the other the name
    // sent for it.
    for (int i = 0; i < FilePath->Items()->Count() && outcome.cause.isEmpty(); ++i) {
      const String path = FilePath->Items()->Strings(i);
      QByteArray text;
      if (!projectfile::ReadText(path, text) || !projectfile::ChecksumMatches(text))
        outcome.cause = Text(382) + path;
      files.push_back(text);
      names.push_back(CAD_List->Items()->Strings(i));
    }
  }
  // Entries 0 to 9 were filled when the personal page was confirmed; the rest are written here,
  // just before sending.
  if (outcome.cause.isEmpty()) {
    const QByteArray& key = settings.scramblekey;
    QByteArray* e = TransmissionRecord;
    e[SeparatorEntry] = ScrambleText(QByteArray(41, '-'), key);
    e[CardTypeEntry] = ScrambleText(OrderBytes(cardtype), key);
    e[12] = ScrambleText(OrderBytes(CardHolder->Text()), key);
    e[CardNumberEntry] = ScrambleText(OrderBytes(CNumber->Text()), key);
    e[SecurityCodeEntry] = ScrambleText(OrderBytes(SecurityCode->Text()), key);
    e[15] = ScrambleText(OrderBytes(Edit2->Text()), key);
    e[16] = ScrambleText(OrderBytes(Edit3->Text()), key);
    e[FileCountEntry] = ScrambleText("Amount of files: " + QByteArray::number(CAD_dir->Items()->Count()), key);
    e[CostEntry] = ScrambleText(OrderBytes(FloatToStr(f->projectcost)), key);
    e[MemoEntry] = OrderBytes(Form_AdditionalInfo->MemoText());
    qsizetype length = 0;
    // Counts the bytes as they will be sent, after scrambling, so this must come after all the
    // other entries are set. The length entry itself isn't included.
    for (int i = 0; i < LengthEntry; ++i) length += e[i].size();
    e[LengthEntry] = QByteArray::number(static_cast<qlonglong>(length));
    outcome = ClientOnConnect(settings, NameList(names), files);
  }
  // Comes before any message, so the card fields are already empty while a message box waits, and
  // it runs on failure as well as success.
  WipeCardSecrets();
  transmitabort = !outcome.accepted;
  f->StaticText4->SetCaption(f->transmittiptext);
  if (outcome.accepted) {
    ShowMessage(Text(374) + FloatToStrF(f->projectcost, ffFixed, 15, 2) + "$CND" + Text(402) +
                String::fromLatin1(outcome.orderid));
    f->refreshrequest = true;
    Hide();
    Form_InfoReview->Hide();
    orderpages::ReturnToMainWindow(main_);
  } else {
    ClientOnError(outcome);
  }
  // The flags drop last, so a click that arrives while the closing message is open is still
  // ignored.
  sendarmed = false;
  exchangerunning = false;
}

OrderOutcome TForm_VisaSend::ClientOnConnect(const OrderSettings& settings, const QByteArray& names,
                                             const QList<QByteArray>& files) {
  TRACE("TForm_VisaSend::ClientOnConnect");
  std::unique_ptr<TcpConnection> connection = services().tcp->NewConnection();
  OrderOutcome outcome = TransmitOrder(*connection, settings, TransmissionRecord, names, files);
  // Stays empty after a failure, because the identifier is stored only once the final reply has
  // passed its checks.
  serverreply = outcome.orderid;
  return outcome;
}

void TForm_VisaSend::ClientOnError(const OrderOutcome& outcome) {
  TRACE("TForm_VisaSend::ClientOnError");
  ShowMessage(FailureText(outcome.errorcode, outcome.cause, outcome.filesacknowledged));
  main_.refreshrequest = true;
  // sendorderfunc disabled the page; enabling it lets the customer try again.
  SetEnabled(true);
  BringToFront();
}
