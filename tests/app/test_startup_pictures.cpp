// The program starts when a picture of its program folder is missing: the missing file is
// reported once, its picture stays empty, the rest loads, and the housekeeping timer
// reaches the main window only once the window is whole. Run as a child process on a
// program folder without that picture, so the start is a real first start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/Bitmaps.h"
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

const char* const kMissing = "sel_win.bmp";

// Counts the timer ticks the call trace saw since position from.
int TimerTicksSince(int32_t from) {
  int n = 0;
  for (int32_t i = from; i < tracepos && i < TraceTableSize; ++i)
    if (QString(tracenames[i]) == "TForm_Zentova::TimerEvent") ++n;
  return n;
}

void RunEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

// The child's side: runs only when the parent starts it.
TEST(StartupChild, DISABLED_MissingPicture) {
  tracedisabled = false;
  tracepos = 0;
  tracedepth = -1;
  int ticksWhileBoxOpen = -1;
  FakeMessages& boxes = *Fakes().messages;
  boxes.okBoxesAnswerThemselves = true;
  boxes.whileOpen = [&] {
    const int32_t from = tracepos;
    RunEventsFor(700);  // more than two ticks of the housekeeping timer
    ticksWhileBoxOpen = TimerTicksSince(from);
  };
  EnsureProgramWindows();
  ASSERT_NE(Form_Zentova, nullptr);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].text.contains(kMissing)) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(ticksWhileBoxOpen, 0);
  EXPECT_TRUE(selwinbitmap->Empty());
  EXPECT_FALSE(selsegbitmap->Empty());
  EXPECT_FALSE(leadrefbitmap->Empty());
  const int32_t from = tracepos;
  RunEventsFor(700);
  EXPECT_GE(TimerTicksSince(from), 1);
}

TEST(Startup, MissingPictureIsReportedOnceAndTheProgramGoesOn) {
  const QByteArray folder = qgetenv("ZENTOVA_PROGRAMFOLDER");
  ASSERT_FALSE(folder.isEmpty());
  QTemporaryDir dir;
  const QString copy = dir.filePath("programfolder");
  ASSERT_TRUE(CopyFolder(QString::fromLocal8Bit(folder), copy));
  ASSERT_TRUE(QFile::remove(copy + "/" + kMissing));

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZENTOVA_PROGRAMFOLDER", copy);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=StartupChild.DISABLED_MissingPicture"});
  ASSERT_TRUE(child.waitForFinished(-1));
  const QString out = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}
