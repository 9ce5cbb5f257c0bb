// The call-trace file with its folded mouse and timer runs, the state dump, and the
// exit paths with their answers: nothing unsaved is lost.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "core/Executer.h"
#include "core/ExitProgram.h"
#include "core/Handover.h"
#include "core/KeyCommands.h"
#include "core/TraceFiles.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return QString::fromLatin1(file.readAll());
}

class TraceFileTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  QTemporaryDir dir;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    tracedisabled = false;
  }
  void TearDown() override { tracedisabled = true; }
  void Record(std::initializer_list<std::pair<const char*, int>> entries) {
    tracepos = 0;
    for (const auto& [name, depth] : entries) {
      tracenames[tracepos] = name;
      tracedepths[tracepos++] = depth;
    }
  }
  QString Written() {
    const QString path = dir.filePath("t.txt");
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "w");
    WriteTraceText(out);
    std::fclose(out);
    return ReadAll(path);
  }
};

const char* const Move = "TForm_Zentova::MseMoved";
const char* const MoveEnd = "ComputeClass::endofmousemove";
const char* const Tick = "TForm_Zentova::TimerEvent";
const char* const TickEnd = "ComputeClass::endoftimer";
const QString MouseStart = "======================================= mouse sequence start\\|/ \n";
const QString TimerStart = "======================================= timer sequence start\\|/ \n";
QString MouseEnd(int n) {
  return QString("======================================= mouse sequence end   /|\\  seq. count =  %1\n").arg(n);
}
QString TimerEnd(int n) {
  return QString("======================================= timer sequence end   /|\\  seq. count =  %1\n").arg(n);
}

TEST_F(TraceFileTest, MouseAndTimerRunsAreFolded) {
  // Five moves: the first written in full, then one end line counting five.
  Record({{Move, 0}, {"DrawObjectClass::Line", 1}, {MoveEnd, 1}, {Move, 0}, {MoveEnd, 1}, {Move, 0}, {MoveEnd, 1},
          {Move, 0}, {MoveEnd, 1}, {Move, 0}, {MoveEnd, 1}, {"TForm_Zentova::EscKeyPress", 0}});
  EXPECT_EQ(Written(), MouseStart + "TForm_Zentova::MseMoved    0\nDrawObjectClass::Line    1\n"
                                    "ComputeClass::endofmousemove    1\n" +
                           MouseEnd(5) + "TForm_Zentova::EscKeyPress    0\n");

  // One tick with the side-panel update inside, then a key: the run, its end line.
  Record({{Tick, 0}, {"input::UpdateProperties", 1}, {TickEnd, 1}, {"TForm_Zentova::EscKeyPress", 0}});
  EXPECT_EQ(Written(), TimerStart + "TForm_Zentova::TimerEvent    0\ninput::UpdateProperties    1\n"
                                    "ComputeClass::endoftimer    1\n" +
                           TimerEnd(1) + "TForm_Zentova::EscKeyPress    0\n");

  // A table run past its end before the wrap writes nothing.
  tracepos = TraceTableSize;
  EXPECT_EQ(Written(), "");
}

TEST_F(TraceFileTest, KeyCAsksOnceKeyIClearsKeyTSwitchesDumps) {
  // Cancelled dialog: nothing written, asked again next time.
  Fakes().fileDialogs->ScriptCancel();
  Word c = KeyC;
  f->EscKeyPressfunc(c);
  EXPECT_FALSE(tracefilechosen);
  ASSERT_EQ(Fakes().fileDialogs->requests.size(), 1u);
  EXPECT_EQ(Fakes().fileDialogs->requests[0].fileName, "tracer.txt");

  const QString path = dir.filePath("tracer.txt");
  Fakes().fileDialogs->ScriptPath(path);
  Word i = KeyI;
  f->EscKeyPressfunc(i);
  EXPECT_EQ(tracedepth, -1);
  f->EscKeyPressfunc(c);
  EXPECT_TRUE(tracefilechosen);
  // Only what ran since the clearing: the key handler of C itself.
  EXPECT_EQ(ReadAll(path).section('\n', 0, 0), "TForm_Zentova::EscKeyPressfunc    0");
  f->EscKeyPressfunc(c);  // later dumps do not ask
  EXPECT_EQ(Fakes().fileDialogs->requests.size(), 2u);

  // T: ten beeps on, one beep off; with the trace off nothing.
  Word t = KeyT;
  f->EscKeyPressfunc(t);
  EXPECT_TRUE(statedumpon);
  EXPECT_EQ(Fakes().messages->beeps, 10);
  f->EscKeyPressfunc(t);
  EXPECT_FALSE(statedumpon);
  EXPECT_EQ(Fakes().messages->beeps, 11);
  tracedisabled = true;
  f->EscKeyPressfunc(t);
  EXPECT_FALSE(statedumpon);
  EXPECT_EQ(Fakes().messages->beeps, 11);
}

TEST_F(TraceFileTest, StateDumpAfterEscShowsTheCommandAndNoCase) {
  statedumpon = true;
  statedumpfiles[DumpKeyEnd] = dir.filePath("ESCend.txt");
  Executer->cases[5] = 1;
  f->drawline = f->oriset = true;
  f->objnum = 12;
  Word esc = VK_ESCAPE;
  f->EscKeyPressfunc(esc);
  const QStringList lines = ReadAll(statedumpfiles[DumpKeyEnd]).split('\n');
  ASSERT_EQ(lines.size(), 34 + 1 + 63 + 1);
  EXPECT_EQ(lines[0], "breakseg         0");
  EXPECT_EQ(lines[8], "drawline         1");
  EXPECT_EQ(lines[16], "objnum           12");
  EXPECT_EQ(lines[34], QString(46, '~'));
  EXPECT_EQ(lines[35], "FirstLinePoint            0");
  EXPECT_EQ(lines[97], "OffsetAutoWindow          0");
  for (int k = 35; k < 98; ++k) EXPECT_TRUE(lines[k].endsWith(" 0")) << lines[k].toStdString();
  statedumpon = false;
}

// ---- Exit

struct Ended {};

class ExitTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  QTemporaryDir dir;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    processendhook = [] { throw Ended{}; };
  }
  // A drawing with one line that was never saved.
  void Change() {
    objects[0].type = 2;
    objects[0].x1 = 100;
    objects[0].x2 = 500;
    f->objnum = 1;
  }
  // true when the program ended.
  bool Exit() {
    try {
      f->Exit1Click(f->Exit1);
    } catch (const Ended&) {
      return true;
    }
    return false;
  }
  bool Close(TCloseAction& action) {
    try {
      f->CloseWindowClicked(f, action);
    } catch (const Ended&) {
      return true;
    }
    return false;
  }
};

TEST_F(ExitTest, UnchangedDrawingEndsWithoutAskingAndWritesTheHandover) {
  SettingsStoreService* store = services().settings.get();
  store->CreateKey(HandoverKey());
  store->WriteString(HandoverKey(), "kelpar3", "29");
  EXPECT_TRUE(Exit());
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  EXPECT_EQ(store->ReadString(HandoverKey(), "kelpar3"), "3");  // 29 less 4, 8, 16, with 2
  EXPECT_EQ(store->ReadString(HandoverKey(), "kelpar4"), "none");

  // The close box ends the same way once nothing is left to save.
  store->WriteString(HandoverKey(), "kelpar3", "31");
  store->WriteString(HandoverKey(), "kelpar4", "/tmp/part.cad");
  TCloseAction action = caHide;
  EXPECT_TRUE(Close(action));
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  EXPECT_EQ(store->ReadString(HandoverKey(), "kelpar3"), "3");
  EXPECT_EQ(store->ReadString(HandoverKey(), "kelpar4"), "none");
}

TEST_F(ExitTest, AnswersToTheSavePromptLoseNothingUnsaved) {
  const QString target = dir.filePath("part.cad");
  struct Case {
    const char* what;
    std::vector<int> boxes;     // answers, in order
    bool dialogchosen;          // the save dialog confirmed (with target) or cancelled
    bool ends;
    bool saved;
  };
  const Case cases[] = {
      {"Cancel", {IDCANCEL}, false, false, false},
      {"No", {IDNO}, false, true, false},
      {"Yes, dialog cancelled", {IDYES}, false, false, false},
      {"Yes, saved", {IDYES}, true, true, true},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    processendhook = [] { throw Ended{}; };
    QFile::remove(target);
    Change();
    for (int a : c.boxes) Fakes().messages->Script(a);
    if (c.boxes[0] == IDYES) {
      if (c.dialogchosen) Fakes().fileDialogs->ScriptPath(target);
      else Fakes().fileDialogs->ScriptCancel();
    }
    EXPECT_EQ(Exit(), c.ends) << c.what;
    EXPECT_EQ(QFile::exists(target), c.saved) << c.what;
    if (!c.ends) {
      EXPECT_EQ(f->objnum, 1) << c.what;
      EXPECT_EQ(objects[0].x2, 500) << c.what;
      EXPECT_TRUE(f->refreshrequest) << c.what;
    }
  }
}

TEST_F(ExitTest, UnwritableFileAndCloseBoxCancelStayInTheProgram) {
  Change();
  Fakes().messages->okBoxesAnswerThemselves = true;
  Fakes().messages->Script(IDYES);
  Fakes().fileDialogs->ScriptPath(dir.filePath("no/such/folder/part.cad"));
  EXPECT_FALSE(Exit());
  EXPECT_EQ(f->objnum, 1);

  // The close box: Cancel keeps the window, with the running command cancelled.
  f->drawline = f->oriset = true;
  Fakes().messages->Script(IDCANCEL);
  TCloseAction action = caHide;
  EXPECT_FALSE(Close(action));
  EXPECT_EQ(action, caNone);
  EXPECT_FALSE(f->oriset);
  // A change past the first records is a change too.
  ResetProgramState();
  processendhook = [] { throw Ended{}; };
  objects[5000].type = 2;
  Fakes().messages->Script(IDCANCEL);
  EXPECT_FALSE(Exit());
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
}

}  // namespace
