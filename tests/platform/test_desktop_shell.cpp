// The desktop's shell hands a document to the desktop's opener and does not wait for it;
// an opener that finds no program for the document is reported afterwards, one that
// opens it is not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/Services.h"

namespace {

// Runs the event loop until no opener is left running, or 20 seconds have passed.
void LetTheOpenersEnd() {
  QElapsedTimer waited;
  waited.start();
  while (!QCoreApplication::instance()->findChildren<QProcess*>().isEmpty() && waited.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(DesktopShell, AnOpenerThatFindsNoProgramIsReportedAfterTheCallReturns) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString document = dir.filePath("usermanual_english.pdf");
  QFile(document).open(QIODevice::WriteOnly);
  const QByteArray path = qgetenv("PATH");
  struct Row {
    const char* opener;  // the stand-in opener's script
    int told;
  } rows[] = {
      {"exit 3", 1},  // xdg-open's "no method available for opening"
      {"exit 4", 1},  // its "action failed"
      {"exit 0", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.opener);
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile script(bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n") + r.opener + "\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    int told = 0;
    const bool handed = MakeDesktopShell()->OpenDocument(document, [&told] { ++told; });
    qputenv("PATH", path);
    EXPECT_TRUE(handed);
    EXPECT_EQ(told, 0) << "the call does not wait for the opener";
    LetTheOpenersEnd();
    EXPECT_EQ(told, r.told);
  }
}

}  // namespace
