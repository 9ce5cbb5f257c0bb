// Outside programs the tests compare with (python3 with ezdxf, rs274, pdftoppm,
// dpkg): each runs to its end with no time limit of its own, so that a busy
// machine makes a test slow, never wrong. The test's own limit (ctest's) is the only one,
// and where it ends a run, ctest says the test timed out.
#pragma once

#include <QProcess>
#include <string>

// Waits for a started program to end. False, with the reason in why, when it could not
// be started (not installed, not executable) or did not end normally (crashed, killed).
inline bool WaitForOracle(QProcess& p, std::string& why) {
  if (!p.waitForStarted(-1)) {
    why = "could not be started (" + p.errorString().toStdString() + ")";
    return false;
  }
  p.waitForFinished(-1);
  if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit) {
    why = "did not end normally (" + p.errorString().toStdString() + ")";
    return false;
  }
  return true;
}

