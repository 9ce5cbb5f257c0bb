// The CNC MILL button: the flag word in the shared store, the project path handed over,
// the start of the machine-control program, and the window minimised for it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <QThread>

#include "core/Globals.h"
#include "core/Handover.h"
#include "help/HelpKit.h"
#include "model/Messages.h"
#include "model/Stores.h"

namespace {

TEST(HandoverFlagText, ReadsUnsignedAndSignedFormsAndTreatsOtherTextAsZero) {
  struct Case {
    const char* text;
    uint32_t flags;
  } cases[] = {
      {"", 0},           {"12", 12},          {"4294967295", 0xFFFFFFFFu}, {"2147483660", 0x8000000Cu},
      {"-2147483636", 0x8000000Cu},           {"-1", 0xFFFFFFFFu},         {" 7 ", 7},
      {"4294967296", 0}, {"-2147483649", 0},  {"abc", 0},                  {"12abc", 0},
      {"1.5", 0},        {"0x10", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHandoverFlags(c.text), c.flags) << c.text;
  EXPECT_EQ(FormatHandoverFlags(0x8000000Cu), "2147483660");
}

class Handover : public HelpTest {
 protected:
  void SetUp() override {
    HelpTest::SetUp();
    key = HandoverKey();
    controller = folder + "/RUZIZUVIZE.exe";
    Touch(controller, "#!/bin/sh\n");
    chmod(controller.toLocal8Bit().constData(), 0755);
  }
  void SetFlags(const QString& text) {
    store->CreateKey(key);
    store->WriteString(key, "kelpar3", text);
  }
  String Value(int n) { return store->ReadString(key, "kelpar" + QString::number(n)); }
  void Click() { Form_Zentova->BitBtn1->Click(); }
  bool Minimised() { return Form_Zentova->WindowState() == wsMinimized; }

  String key;
  QString controller;
};

TEST_F(Handover, ClickStartsOnceHandsASavedPathOverOncePerSave) {
  TForm_Zentova* f = Form_Zentova;
  SetFlags("12");  // as the start-up write leaves it
  Click();
  EXPECT_EQ(Shell().started, std::vector<String>{controller});
  EXPECT_EQ(Value(3), "7");
  EXPECT_EQ(Value(4), "none");
  EXPECT_EQ(Value(1), QString::number(f->Left()));
  EXPECT_EQ(Value(2), QString::number(f->Top()));
  EXPECT_TRUE(Minimised());
  EXPECT_TRUE(handoverwritten && handoverminimised);
  EXPECT_TRUE(f->refreshrequest);

  // A saved, unchanged project: its path goes over once, bit 16 with it.
  f->SetWindowState(wsNormal);
  f->projectpath = "/home/cnc/part 1.cad";
  store->WriteString(key, "kelpar3", "12");
  Click();
  EXPECT_EQ(Shell().started.size(), 2u);  // the stored word had bit 1 clear again
  EXPECT_EQ(Value(3), "23");
  EXPECT_EQ(Value(4), "/home/cnc/part 1.cad");
  EXPECT_TRUE(handoverfilesent);

  // Again without saving: no path; after a save (which clears the sent mark) it goes again.
  Click();
  EXPECT_EQ(Value(3), "7");
  EXPECT_EQ(Value(4), "none");
  handoverfilesent = false;
  Click();
  EXPECT_EQ(Value(3), "23");
  EXPECT_EQ(Value(4), "/home/cnc/part 1.cad");
  EXPECT_EQ(Shell().started.size(), 2u);
}

TEST_F(Handover, ChangedDrawingEvenFarIntoTheStoreHandsNoPath) {
  Form_Zentova->projectpath = "/home/cnc/part.cad";
  SetFlags("0");
  // A change well past the first 64,000 bytes of the store.
  objects[90000].x1 += 1;
  Click();
  EXPECT_EQ(Value(4), "none");
  EXPECT_EQ(Value(3), "3");
  EXPECT_FALSE(handoverfilesent);
}

TEST_F(Handover, OtherBitsSurviveAndOddTextCountsAsZero) {
  struct Case {
    const char* stored;
    const char* written;
    bool nothingStarted;
  } cases[] = {
      {"2147483660", "2147483655", false},   // top bit kept, bit 1 clear: started
      {"-2147483636", "2147483655", false},  // the same word in its signed form
      {"1073741833", "1073741827", true},    // bit 30 and bit 1 set: nothing started
      {"garbage", "3", false},
      {"", "3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ResetFakes();
    Form_Zentova->SetWindowState(wsNormal);
    SetFlags(c.stored);
    Click();
    EXPECT_EQ(Value(3), c.written);
    EXPECT_EQ(Shell().started.empty(), c.nothingStarted);
    EXPECT_TRUE(Minimised());
    EXPECT_TRUE(Fakes().messages->boxes.empty());
  }
}

TEST_F(Handover, ControllerThatCannotBeStartedIsReportedAndChangesNothing) {
  const QString planted = dir.filePath("RUZIZUVIZE.exe");
  Touch(planted, "#!/bin/sh\n");
  chmod(planted.toLocal8Bit().constData(), 0755);
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QString named;  // the file named in the message
    const char* text;
  } cases[] = {
      {"missing", [&] { QFile::remove(controller); }, controller, "was not found or cannot be run"},
      {"not executable", [&] { chmod(controller.toLocal8Bit().constData(), 0644); }, controller,
       "was not found or cannot be run"},
      {"a folder of that name",
       [&] {
         QFile::remove(controller);
         QDir().mkpath(controller);
       },
       controller, "was not found or cannot be run"},
      {"empty program folder", [&] { Form_Zentova->programfolder = ""; }, "RUZIZUVIZE.exe",
       "was not found or cannot be run"},
      {"relative program folder", [&] { Form_Zentova->programfolder = "program"; }, "RUZIZUVIZE.exe",
       "was not found or cannot be run"},
      {"refused by the system", [&] { services().shell = std::make_shared<RefusingShell>(); }, controller,
       "could not be started"},
  };
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());  // where a planted program would be found by a bare name
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(controller).removeRecursively();
    Touch(controller, "#!/bin/sh\n");
    chmod(controller.toLocal8Bit().constData(), 0755);
    Form_Zentova->programfolder = folder;
    services().shell = savedShell;
    ResetFakes();
    Fakes().messages->okBoxesAnswerThemselves = true;
    SetFlags("12");
    c.arrange();
    Click();
    EXPECT_EQ(Value(3), "12");
    EXPECT_FALSE(Minimised());
    EXPECT_FALSE(handoverminimised);
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    EXPECT_TRUE(Fakes().messages->boxes[0].text.contains(c.text));
    EXPECT_TRUE(Fakes().messages->boxes[0].text.endsWith("\n" + c.named));
    EXPECT_EQ(Fakes().messages->boxes[0].caption, MessageTable[213]);
    for (const String& s : Shell().started) EXPECT_NE(s, planted);
  }
  QDir::setCurrent(cwd);
  // After the failures, a working controller is started by the next click.
  Form_Zentova->programfolder = folder;
  services().shell = savedShell;
  ResetFakes();
  Click();
  EXPECT_EQ(Shell().started, std::vector<String>{controller});
  EXPECT_EQ(Value(3), "7");
}

TEST_F(Handover, MissingKeyStartsButWritesAndMinimisesNothing) {
  handoverwritten = true;
  Form_Zentova->projectpath = "/home/cnc/part.cad";
  Click();
  Click();
  EXPECT_EQ(Shell().started.size(), 2u);
  EXPECT_FALSE(store->KeyExists(key));
  EXPECT_FALSE(handoverwritten || handoverfilesent);
  EXPECT_FALSE(Minimised());
}

// The real desktop shell starts a stand-in controller from the program folder; the
// stand-in records its start and then asks for the drawing window back with bit 8.
TEST_F(Handover, StandInControllerStartsAndAsksForTheWindowBack) {
  const QString ini = dir.filePath("user.ini");
  const QString marker = dir.filePath("controller-started");
  // The stand-in answers only once the test has seen what the click wrote.
  const QString go = dir.filePath("controller-may-answer");
  Touch(controller,
        ("#!/bin/sh\n"
         "echo started >> '" + marker + "'\n"
         "i=0\n"
         "while [ $i -lt 200 ]; do\n"
         "  v=$(sed -n 's/^ztkey\\\\kelpar3=//p' '" + ini + "')\n"
         "  [ -n \"$v\" ] && [ $((v & 2)) -ne 0 ] && [ -e '" + go + "' ] && break\n"
         "  i=$((i + 1)); sleep 0.05\n"
         "done\n"
         "v=$((v | 8))\n"
         "sed -i \"s/^ztkey\\\\\\\\kelpar3=.*/ztkey\\\\\\\\kelpar3=$v/\" '" + ini + "'\n")
            .toUtf8());
  chmod(controller.toLocal8Bit().constData(), 0755);
  // The real shell service of the program.
  const Services fakes = services();
  InstallRealServices();
  std::shared_ptr<ShellService> realShell = services().shell;
  services() = fakes;
  services().shell = realShell;

  SetFlags("12");
  Click();
  EXPECT_TRUE(Minimised());
  EXPECT_EQ(Value(3), "7");
  Touch(go, "");
  QElapsedTimer clock;
  clock.start();
  while (ParseHandoverFlags(Value(3)) != 15 && clock.elapsed() < 15000) {
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  EXPECT_EQ(ReadAll(marker), "started\n");
  EXPECT_EQ(Value(3), "15");
  EXPECT_EQ(Value(4), "none");

  // The timer's poll (every second tick) brings the window back where the click left it.
  store->WriteString(key, "kelpar1", "20");
  store->WriteString(key, "kelpar2", "30");
  Form_Zentova->TimerEvent(nullptr);
  Form_Zentova->TimerEvent(nullptr);
  EXPECT_FALSE(Minimised());
  EXPECT_FALSE(handoverminimised);
  EXPECT_EQ(Form_Zentova->Width(), 895);
  EXPECT_EQ(Form_Zentova->Height(), 660);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Form_Zentova->Left(), std::clamp(20, area.left(), std::max(area.left(), area.right() + 1 - 895)));
  EXPECT_EQ(Form_Zentova->Top(), std::clamp(30, area.top(), std::max(area.top(), area.bottom() + 1 - 660)));

  // A later minimise by the user stays, although bit 8 is still set.
  Form_Zentova->SetWindowState(wsMinimized);
  Form_Zentova->TimerEvent(nullptr);
  Form_Zentova->TimerEvent(nullptr);
  EXPECT_TRUE(Minimised());
}

}  // namespace
