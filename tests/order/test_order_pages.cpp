// The order pages end to end: the customer's page checks, the payment checks, the price
// of listed project files, and the exchange with a real server on 127.0.0.1 that the
// test scripts, through its happy path and its failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "OrderTestKit.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "order/AdditionalInfo.h"
#include "order/InfoReview.h"
#include "order/PersoInfo.h"
#include "order/Transmission.h"
#include "order/VisaSend.h"
#include "render/ZentovaAttribute.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "order/Order.h"

namespace {

// The pages read and write the profile in the settings folder: keep it in a folder of
// this test run, set before the pages are made.
const bool kProfileFolder = [] {
  // The lambda runs while the constants of the namespace are initialised, ahead of main. The
  // process number in the path keeps test runs side by side from sharing a profile.
  qputenv("ZENTOVA_SETTINGS_FILE", (QDir::tempPath() + "/zentova-order-tests-" +
                                    QString::number(::getpid()) + "/settings.ini")
                                       .toLocal8Bit());
  return true;
}();

ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double depth) {
  ObjectRecord e = blankrecord;
  e.type = otLine;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  e.depth = depth;
  return e;
}

// Gives the texts of the recorded boxes in the order they appeared. Comparing the whole list,
// rather than its last entry, also proves that no extra message came up.
std::vector<String> Texts() {
  std::vector<String> t;
  for (const RecordedBox& b : Fakes().messages->boxes) t.push_back(b.text);
  return t;
}

// Fixture that walks the order pages by calling their click handlers directly. The forms are
// global: p and v only borrow two of them, and what a test changes on them has to be put back. The
// folder with the project files a and b is made anew for each test and removed with the fixture.
class OrderPages : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    p = Form_PersoInfo;
    v = Form_VisaSend;
    // Wherever a test clears the recorded messages, it sets this flag again before it goes on.
    Fakes().messages->okBoxesAnswerThemselves = true;
    Fakes().tcp->loopbackAllowed = true;
    ASSERT_TRUE(dir.isValid());
    a = dir.filePath("a.cad");
    b = dir.filePath("b.cad");
    // File a holds one line cut in plastic and costs 2.62. File b is wood with smoothing switched
    // on but has no routs, so its price is the material alone.
    ASSERT_TRUE(WriteBytes(a, ProjectText(1, 0.3, 12, 38.1, 22.2, false, {Line(14400, 14400, 71093, 14400, 0.4)})));
    ASSERT_TRUE(WriteBytes(b, ProjectText(3, 1.5, -1, 20, 10, true, {})));
    // A caption that can be recognised: HappyPathTwoFiles expects to find it again once the order
    // is sent.
    Form_Zentova->StaticText4->SetCaption("TIP : before");
  }
  void TearDown() override {
    ClearOrderSettings();
    // A test may stop with pages open or disabled, so each one is enabled and hidden here whatever
    // its state.
    for (TForm* f : std::initializer_list<TForm*>{p, Form_AdditionalInfo, v, Form_InfoReview}) {
      f->SetEnabled(true);
      f->Hide();
    }
    Form_Zentova->SetEnabled(true);
  }

  // Fills the page with values that pass its checks. The business name, telephone and e-mail are
  // left empty on purpose: the page accepts that, and the empty business name goes out as the
  // "N/A" text of message 454.
  void FillCustomer() {
    p->FirstName->SetText("Ann");
    p->LastName->SetText("Lee");
    p->BName->SetText("");
    p->Country->SetText("CA");
    p->SP->SetText("QC");
    p->City->SetText("Laval");
    p->Address->SetText("1 Main St");
    p->Telephone->SetText("");
    p->Email->SetText("");
    p->PCode->SetText("H7N1A1");
    p->SaveToDisk->SetChecked(false);
  }

  // Transmit Project, the two first pages, and the payment page filled and priced.
  void ReachPricedPayment(const std::vector<QString>& files) {
    // The order of the steps matters: each click checks its own page and opens the next one, so
    // the fields must be filled before it. An empty file list is allowed and gives a price of
    // 0.00.
    order::SendFile1Click(*Form_Zentova, nullptr);
    FillCustomer();
    p->Button1Click(nullptr);
    // With the memo empty, the server sees no bytes for it and has to add the empty piece itself.
    Form_AdditionalInfo->Memo1->Lines()->Clear();
    Form_AdditionalInfo->NextClick(nullptr);
    v->RadioButton2->SetChecked(true);
    v->CardHolder->SetText("Ann Lee");
    v->CNumber->SetText("4111111111111111");
    v->SecurityCode->SetText("123");
    v->Edit2->SetText("07");
    v->Edit3->SetText("29");
    for (const QString& f : files) {
      // The answer of the file dialog must be scripted before the click that opens the dialog.
      Fakes().fileDialogs->ScriptPath(f);
      v->Button2Click(nullptr);
    }
    // Without this pricing step, the payment page refuses to go on to the review with message 467.
    v->Button3Click(nullptr);
  }

  void SendFromReview() {
    // When this helper returns, the whole exchange has ended, well or badly, so callers check the
    // result without waiting. A failed ASSERT leaves only the helper, not the test that called it.
    v->Button1Click(nullptr);
    ASSERT_TRUE(Form_InfoReview->Visible()) << "the review page";
    Form_InfoReview->Button1Click(nullptr);
  }

  QTemporaryDir dir;
  QString a, b;
  TForm_PersoInfo* p = nullptr;
  TForm_VisaSend* v = nullptr;
};

// Each row gives a city and a telephone with the messages they must bring, in order. Six digits
// give 388 and a letter among the digits gives 389; an empty city adds 387 in front, because the
// page reports all its faults in one pass.
TEST_F(OrderPages, PersonalPageChecks) {
  struct Case {
    const char* city;
    const char* phone;
    std::vector<int> entries;  // messages, in order; none = accepted
  } cases[] = {
      {"Laval", "514-5551", {}},
      {"Laval", "(514) 555-1234", {}},
      {"Laval", "N/A", {}},
      {"Laval", "No Aplicable", {}},  // the Spanish placeholder
      {"Laval", "555123", {388}},
      {"Laval", "5551a34", {389}},
      {"", "123", {387, 388}},
  };
  // The placeholder comes from the message table, here in another language. The "N/A" row shows
  // that the plain form is accepted beside it.
  Attribute->MessageTable[454] = "No Aplicable";
  for (const Case& c : cases) {
    Fakes().messages->Clear();
    Fakes().messages->okBoxesAnswerThemselves = true;
    FillCustomer();
    p->Show();
    p->City->SetText(c.city);
    p->Telephone->SetText(c.phone);
    // A marker that shows whether the click wrote to the record: a refused page must leave it
    // alone, an accepted one replaces it with the scrambled first name.
    TransmissionRecord[0] = "unchanged";
    p->Button1Click(nullptr);
    std::vector<String> want;
    for (int e : c.entries) want.push_back(Attribute->MessageTable[e]);
    EXPECT_EQ(Texts(), want) << c.phone;
    EXPECT_EQ(Form_AdditionalInfo->Visible(), c.entries.empty()) << c.phone;
    if (c.entries.empty()) {
      EXPECT_EQ(UnscrambleText(TransmissionRecord[0], ReadOrderSettings().scramblekey), "Ann");
      EXPECT_EQ(p->BName->Text(), "No Aplicable");
    } else {
      EXPECT_EQ(TransmissionRecord[0], "unchanged");
    }
    Form_AdditionalInfo->Hide();
  }
  // The table is shared with the other tests, which expect "N/A". The checks above are all EXPECT,
  // so this line is reached even when one of them fails.
  Attribute->MessageTable[454] = "N/A";
}

// The limit is 1000 characters with line breaks counted: 998 and the two of CR LF just pass, even
// with an empty line added, while 1001 bring message 376.
TEST_F(OrderPages, MemoOfAThousandCharactersGoesOn) {
  Form_AdditionalInfo->Show();
  Form_AdditionalInfo->Memo1->SetText(QString(998, 'x') + "\r\n");  // 998 + a line break
  Form_AdditionalInfo->Memo1->Lines()->Add("");
  Form_AdditionalInfo->NextClick(nullptr);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  Form_AdditionalInfo->Show();
  Form_AdditionalInfo->Memo1->SetText(QString(1001, 'x'));
  Form_AdditionalInfo->NextClick(nullptr);
  EXPECT_EQ(Texts(), std::vector<String>{Attribute->MessageTable[376]});
}

// Each row must stop at exactly one message. Since the price is marked as missing, input that
// passes every card check ends at 467 instead of opening the review; that is how the row with a
// 15-digit American Express number shows that the number was accepted.
TEST_F(OrderPages, PaymentChecks) {
  struct Case {
    const char* what;
    const char* card;
    const char* number;
    const char* code;
    const char* month;
    const char* year;
    std::vector<int> entries;
  } cases[] = {
      {"15 digits", "Visa", "411111111111111", "123", "07", "29", {360}},
      {"a blank in 16", "Visa", "4111 11111111111", "123", "07", "29", {360}},
      {"American Express 15", "American Express", "371449635398431", "1234", "07", "29", {467}},
      {"American Express 16", "American Express", "3714496353984311", "1234", "07", "29", {360}},
      {"code of 2", "Visa", "4111111111111111", "12", "07", "29", {378}},
      {"code not digits", "Visa", "4111111111111111", "12a", "07", "29", {378}},
      {"month 7 year 5", "Visa", "4111111111111111", "123", "7", "5", {373}},
      {"year 2a", "Visa", "4111111111111111", "123", "07", "2a", {380}},
      {"nothing typed", "", "", "", "", "", {356}},
      {"no price", "Visa", "4111111111111111", "123", "07", "29", {467}},
  };
  ReachPricedPayment({a});
  for (const Case& c : cases) {
    Fakes().messages->Clear();
    Fakes().messages->okBoxesAnswerThemselves = true;
    v->costcomputed = false;
    v->RadioButton1->SetChecked(true);  // unchecks the others
    // Written after the radio button is set, so that the name from the row holds whichever card
    // the button stands for.
    v->cardtype = c.card;
    // A row without a card name leaves the holder empty too, so that "nothing typed" really has no
    // input.
    v->CardHolder->SetText(*c.card ? "Ann Lee" : "");
    v->CNumber->SetText(c.number);
    v->SecurityCode->SetText(c.code);
    v->Edit2->SetText(c.month);
    v->Edit3->SetText(c.year);
    v->Button1Click(nullptr);
    std::vector<String> want;
    for (int e : c.entries) want.push_back(Attribute->MessageTable[e]);
    EXPECT_EQ(Texts(), want) << c.what;
    EXPECT_FALSE(Form_InfoReview->Visible()) << c.what;
  }
  // Typing a fifth digit of the code or a third of the month reports and empties it.
  Fakes().messages->Clear();
  Fakes().messages->okBoxesAnswerThemselves = true;
  // Setting the text is enough to run these checks; no button is clicked.
  v->SecurityCode->SetText("12345");
  v->Edit2->SetText("123");
  EXPECT_EQ(Texts(), (std::vector<String>{Attribute->MessageTable[384], Attribute->MessageTable[385]}));
  EXPECT_EQ(v->SecurityCode->Text(), "");
  EXPECT_EQ(v->Edit2->Text(), "");
}

TEST_F(OrderPages, FileListAddRemoveAndNoFiles) {
  ReachPricedPayment({});
  EXPECT_EQ(v->Cost->Text(), "0.00$CND");
  Fakes().fileDialogs->ScriptCancel();
  v->Button2Click(nullptr);
  EXPECT_EQ(v->CAD_dir->Items()->Count(), 0) << "a cancelled Add adds nothing";
  v->Button1Click(nullptr);
  EXPECT_EQ(Texts().back(), Attribute->MessageTable[386]);
  EXPECT_EQ(TForm_VisaSend::DisplayName("/home/ann/a.cad"), "/home/ann/a.cad");
  // The path has 45 characters. The last 20 are kept behind the dots: 11 of the f and the 9 of
  // "/part.cad".
  EXPECT_EQ(TForm_VisaSend::DisplayName("/home/" + QString(30, 'f') + "/part.cad"), "..." + QString(11, 'f') + "/part.cad");
  Fakes().fileDialogs->ScriptPath(a);
  v->Button2Click(nullptr);
  // Nothing is selected yet, so Remove only reports 354. After the selection in CAD_dir, the entry
  // must be gone from FilePath as well, because the two lists run in step.
  v->Button4Click(nullptr);
  EXPECT_EQ(Texts().back(), Attribute->MessageTable[354]);
  v->CAD_dir->SetItemIndex(0);
  v->Button4Click(nullptr);
  EXPECT_EQ(v->FilePath->Items()->Count(), 0);
}

TEST_F(OrderPages, ListedFilesArePricedFromTheirOwnHeaders) {
  // Priced the same whatever stock the open drawing has, and a file with no routs gets
  // its material price alone.
  ReachPricedPayment({a, b});
  const double both = Form_Zentova->projectcost;
  EXPECT_EQ(v->Cost->Text(), FloatToStrF(both, ffFixed, 15, 2) + "$CND");
  const double singlecut = Form_Zentova->depthofsinglecut;
  // Changes the material of the open drawing and prices again: neither the total nor the depth of
  // a single cut may move.
  Form_Zentova->currentdesign.materialkind = 3;
  v->Button3Click(nullptr);
  EXPECT_EQ(Form_Zentova->projectcost, both);
  EXPECT_EQ(Form_Zentova->depthofsinglecut, singlecut);
  // Stock b: wood 1.5 cm, 20 x 10 cm: 200 x 0.00305 x 1.5 / 1.11; a: 2.62 as the worked example.
  EXPECT_NEAR(both, 2.62 + 200 * 0.00305 * 1.5 / 1.11, 0.005);

  // A spoiled file stops the pricing; the files before it count.
  QByteArray spoiled = ProjectText(1, 0.3, 12, 38.1, 22.2, false, {Line(1, 2, 3, 4, 0.4)});
  // The text is changed after its checksum was computed, in the object and the rout section alike,
  // so the two no longer agree.
  spoiled.replace("3 1 2 3 4", "3 1 2 3 5");
  const QString c = dir.filePath("c.cad");
  ASSERT_TRUE(WriteBytes(c, spoiled));
  Fakes().fileDialogs->ScriptPath(c);
  v->Button2Click(nullptr);
  // A second a is listed behind the spoiled file. If pricing went on past c, the total would be
  // 2.62 higher than both.
  Fakes().fileDialogs->ScriptPath(a);
  v->Button2Click(nullptr);
  Fakes().messages->Clear();
  Fakes().messages->okBoxesAnswerThemselves = true;
  v->Button3Click(nullptr);
  EXPECT_EQ(Texts(), std::vector<String>{Attribute->MessageTable[92] + "  " + c});
  EXPECT_EQ(Form_Zentova->projectcost, both);
  EXPECT_TRUE(v->costcomputed);
  // The price counts as computed in spite of the spoiled file, so it is the check of the files
  // themselves that stops the order here.
  v->Button1Click(nullptr);
  EXPECT_EQ(Texts().back(), Attribute->MessageTable[382] + c);
}

TEST_F(OrderPages, HappyPathTwoFiles) {
  OrderServer server(ServerMode::Normal, 2);
  SetOrderSettings(server.Port(), 5000, TestKey());
  ReachPricedPayment({a, b});
  // Overrides the computed price with a number that is easy to follow: it is sent as "12.5" and
  // shown as "12.50$CND".
  Form_Zentova->projectcost = 12.5;
  SendFromReview();

  ASSERT_EQ(server.connections, 1);
  // Stops the test before the fixed positions below are read from a list that is too short.
  ASSERT_GT(server.pieces.size(), 22);
  const QList<QByteArray>& got = server.pieces;
  EXPECT_EQ(UnscrambleText(got[0], TestKey()), "Ann");
  EXPECT_EQ(UnscrambleText(got[2], TestKey()), "N/A");
  EXPECT_EQ(UnscrambleText(got[10], TestKey()), QByteArray(41, '-'));
  EXPECT_EQ(UnscrambleText(got[11], TestKey()), "Visa");
  EXPECT_EQ(UnscrambleText(got[13], TestKey()), "4111111111111111");
  EXPECT_EQ(UnscrambleText(got[17], TestKey()), "Amount of files: 2");
  EXPECT_EQ(UnscrambleText(got[18], TestKey()), "12.5");
  // This entry was added by the server's own timer, as the memo was empty.
  EXPECT_EQ(got[19], "");
  EXPECT_EQ(got[20], "136");
  // Only the file names are sent, without their folders, each with its own line end.
  EXPECT_EQ(got[21], "a.cad\r\nb.cad\r\n");
  // Each file's pieces are its lines up to the checksum line, then "EOF".
  QList<QByteArray> rest = got.mid(22);
  for (const QString& path : {a, b}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The pieces carry bare LF ends, so the CR LF of the file is converted before comparing.
    // Joining the pieces checks the bytes and their order, but not where one piece ends and the
    // next begins.
    QByteArray text = f.readAll().replace("\r\n", "\n");
    QByteArray sent;
    while (!rest.isEmpty() && rest.front() != "EOF") sent += rest.takeFirst();
    EXPECT_EQ(sent, text) << path.toStdString();
    // Without the "EOF" of this file the list would be empty here, and removeFirst needs an entry.
    ASSERT_FALSE(rest.isEmpty());
    rest.removeFirst();
  }
  EXPECT_TRUE(rest.isEmpty());

  EXPECT_EQ(Texts().back(),
            "Designs Sent, your credit card will be charged by : 12.50$CND + shipping and handling charges + "
            "applicable taxes. Your order ID is : A1234");
  EXPECT_TRUE(Form_Zentova->Enabled());
  EXPECT_TRUE(Form_Zentova->Timer1->Enabled());
  EXPECT_EQ(Form_Zentova->StaticText4->Caption(), "TIP : before");
  EXPECT_FALSE(v->Visible());
  // The card number and the code must be gone from the page as well as from the record once the
  // order is accepted.
  EXPECT_EQ(v->CNumber->Text(), "");
  EXPECT_EQ(v->SecurityCode->Text(), "");
  EXPECT_TRUE(TransmissionRecord[CardNumberEntry].isEmpty());
  EXPECT_FALSE(v->sendarmed);
}

TEST_F(OrderPages, ReviewMasksNumberAndCode) {
  ReachPricedPayment({a});
  v->Button1Click(nullptr);
  ASSERT_TRUE(Form_InfoReview->Visible());
  TStrings* l = Form_InfoReview->ListBox2->Items();
  EXPECT_EQ(l->Strings(0), "Visa");
  EXPECT_EQ(l->Strings(2), "Card Number:  ****************");
  // The code has three digits but shows as four stars, so the mask does not give away its length.
  EXPECT_EQ(l->Strings(3), "Security Code:  ****");
  EXPECT_EQ(l->Strings(4), "Card Expiration Date:  07/29");
  EXPECT_EQ(Form_InfoReview->ListBox1->Items()->Strings(2), "Business Name:  N/A");
}

// Runs one complete order against each way the server can misbehave. All rows but the last must
// end in a single message that names the cause, with the order kept; the last shows that a "Done"
// split over two packets is put together again.
TEST_F(OrderPages, FailuresGiveOneMessageKeepTheOrderAndNeverHang) {
  struct Case {
    ServerMode mode;
    const char* what;
    bool accepted;
    // True where the message must carry the code of a reset connection; in the other failing rows
    // that code must be absent.
    bool reset;
    const char* cause;
  } cases[] = {
      {ServerMode::CloseAfterStart, "early close", false, false, "closed the connection"},
      {ServerMode::Garbage, "garbage", false, false, "unexpected reply"},
      {ServerMode::Silent, "silence", false, false, "no reply from the server"},
      {ServerMode::FinalError, "Error", false, false, "refused the order"},
      {ServerMode::DoneWithLineEnd, "Done and a line end", false, false, "unexpected reply"},
      {ServerMode::ResetAfterStart, "reset", false, true, "connection error"},
      {ServerMode::SplitDone, "a word in two packets", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one test, so the state left by the row before is cleared by hand, and the two
    // flags are set again after it.
    ResetProgramState();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Fakes().tcp->loopbackAllowed = true;
    OrderServer server(c.mode, 1);
    // Only the silent server is meant to run into the time limit; the others answer, and a
    // loaded machine must not turn their answer into a timeout.
    SetOrderSettings(server.Port(), c.mode == ServerMode::Silent ? 300 : 5000, TestKey());
    ReachPricedPayment({a});
    SendFromReview();
    EXPECT_EQ(server.connections, 1);
    const String last = Texts().back();
    if (c.accepted) {
      EXPECT_TRUE(last.endsWith("A1234"));
      continue;
    }
    EXPECT_TRUE(last.startsWith(Attribute->MessageTable[401])) << last.toStdString();
    EXPECT_EQ(last.contains("code=10054"), c.reset) << last.toStdString();
    EXPECT_TRUE(last.contains(c.cause)) << last.toStdString();
    // Only here had the server acknowledged every piece before it refused, so only this message
    // warns that the order may have arrived.
    EXPECT_EQ(last.contains("may have arrived"), c.mode == ServerMode::FinalError) << last.toStdString();
    // One failure message after the review's notice; the order stays for another Send.
    EXPECT_EQ(Texts().size(), 3u);
    EXPECT_TRUE(v->Visible());
    EXPECT_TRUE(v->Enabled());
    EXPECT_EQ(v->CAD_dir->Items()->Count(), 1);
    EXPECT_EQ(v->CardHolder->Text(), "Ann Lee");
    // The holder and the file list survive a failure, but the card number has to be typed again
    // before another try.
    EXPECT_EQ(v->CNumber->Text(), "");
    EXPECT_FALSE(v->sendarmed);
  }
}

// After a finished order, neither a second click on Send nor another activation of the payment
// page may open a new connection.
TEST_F(OrderPages, OneOrderIsSentOnce) {
  OrderServer server(ServerMode::Normal, 1);
  SetOrderSettings(server.Port(), 2000, TestKey());
  ReachPricedPayment({a});
  SendFromReview();
  Form_InfoReview->Button1Click(nullptr);  // a second Send
  v->FormActivate(nullptr);                // another activation
  EXPECT_EQ(server.connections, 1);
}

TEST_F(OrderPages, NothingIsSentWithABadKeyOrAFileGoneAfterPricing) {
  OrderServer server(ServerMode::Normal, 2);
  // Five digits instead of 64: the key is refused before any connection is made.
  SetOrderSettings(server.Port(), 2000, "12345");
  ReachPricedPayment({a, b});
  SendFromReview();
  EXPECT_TRUE(Texts().back().contains("not 64 digits"));
  SetOrderSettings(server.Port(), 2000, TestKey());
  // The failed attempt emptied the number and the code. The price and the other fields are still
  // there, so these two are enough to reach the review again.
  v->CNumber->SetText("4111111111111111");
  v->SecurityCode->SetText("123");
  v->Button1Click(nullptr);
  ASSERT_TRUE(Form_InfoReview->Visible());
  // Removed only once the review is open, because the payment page checks the files too. This way
  // the check made at the moment of sending is the one tested.
  QFile::remove(b);
  Form_InfoReview->Button1Click(nullptr);
  EXPECT_TRUE(Texts().back().contains(Attribute->MessageTable[382] + b));
  // Counted at both ends: the server saw no connection, and the client did not open one.
  EXPECT_EQ(server.connections, 0);
  EXPECT_EQ(Fakes().tcp->connections, 0);
}

// Closing the payment page abandons the order: every entry of the record, the card number and the
// shown price must be empty, and the main window must be usable again.
TEST_F(OrderPages, CloseBoxWipesTheHeaderAndTheCard) {
  ReachPricedPayment({a});
  TCloseAction action = caHide;
  v->WindowCloseClicked(nullptr, action);
  for (const QByteArray& e : TransmissionRecord) EXPECT_TRUE(e.isEmpty());
  EXPECT_EQ(v->CNumber->Text(), "");
  EXPECT_EQ(v->Cost->Text(), "");
  EXPECT_TRUE(Form_Zentova->Enabled());
}

TEST_F(OrderPages, ComputeCostShowsTwoDecimals) {
  // The same stock and line as in file a, this time as the open drawing, so the price is again
  // 2.62. The count in tracecnt must match the filled entries of routs.
  Form_Zentova->currentdesign = {12, "White", 1, "Plastic", 0.3, "", ""};
  Form_Zentova->workwidth = 38.1, Form_Zentova->workheight = 22.2;
  Form_Zentova->smoothedges = false;
  routs[0] = Line(14400, 14400, 71093, 14400, 0.4);
  Form_Zentova->tracecnt = 1;
  order::ComputeCost1Click(*Form_Zentova, nullptr);
  ASSERT_FALSE(Fakes().messages->boxes.empty());
  EXPECT_EQ(Fakes().messages->boxes[0].text, "2.62$");
  EXPECT_EQ(Fakes().messages->boxes[0].caption, "Total Cost :");
  // A price of six figures keeps its two decimals.
  Form_Zentova->workwidth = 10000, Form_Zentova->workheight = 10000;
  Fakes().messages->Clear();
  Fakes().messages->okBoxesAnswerThemselves = true;
  order::ComputeCost1Click(*Form_Zentova, nullptr);
  EXPECT_TRUE(Fakes().messages->boxes[0].text.endsWith("$"));
  // The point, two decimals and the dollar sign are the last four characters, whatever the number
  // of digits in front.
  EXPECT_EQ(Fakes().messages->boxes[0].text.indexOf('.'), Fakes().messages->boxes[0].text.size() - 4);
}

}  // namespace
