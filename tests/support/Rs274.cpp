#include "support/Rs274.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "support/Oracle.h"

namespace {

std::vector<double> Numbers(const std::string& args) {
  std::vector<double> v;
  std::string tok;
  std::istringstream in(args);
  while (std::getline(in, tok, ',')) {
    const char* s = tok.c_str();
    while (*s == ' ') ++s;
    if (std::strncmp(s, "CANON", 5) == 0) continue;
    // SET_SPINDLE_MODE separates with a blank; only motion calls are read.
    v.push_back(std::strtod(s, nullptr));
  }
  return v;
}

}  // namespace

Rs274Run RunRs274OnFile(const std::string& path) {
  Rs274Run run;
  const QString exe = QStandardPaths::findExecutable("rs274");
  if (exe.isEmpty()) {
    run.output = "rs274 is not installed (Debian package linuxcnc-uspace, scripts/deps.sh installs it)";
    return run;
  }
  // rs274 truncates and maps $HOME/.tool.mmap: two runs sharing a home cut each other's
  // mapping and one dies of SIGBUS. Every run gets a home and a working folder of its own.
  QTemporaryDir home;
  if (!home.isValid()) {
    run.output = "no temporary folder for rs274's home: " + home.errorString().toStdString();
    return run;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(home.path());
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(exe, {"-g", QFileInfo(QString::fromStdString(path)).absoluteFilePath()});
  std::string why;
  const bool finished = WaitForOracle(p, why);
  const std::string out = p.readAllStandardOutput().toStdString();
  const std::string err = p.readAllStandardError().toStdString();
  run.accepted = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  std::istringstream lines(out + err);
  std::string line;
  double feed = 0;
  bool xz = false, yz = false, spindle = false, inch = false, unprinted = false;
  while (std::getline(lines, line)) {
    // "   12 N40    CALL(arguments)": a sequence number, the block's N word (or
    // "N....."), the canonical call.
    // Qt's expressions, not <regex>: g++ 12 warns of uninitialised members inside <regex>
    // in the sanitizer build.
    static const QRegularExpression canon(QStringLiteral(R"(^\s*\d+ N(\S*)\s+([A-Z_0-9]+\(.*\))\s*$)"));
    const QRegularExpressionMatch match = canon.match(QString::fromStdString(line));
    if (!match.hasMatch()) {
      if (line != "executing" && !line.empty()) {
        run.accepted = false;
        run.output += "rs274 says: " + line + "\n";
      }
      continue;
    }
    bool numbered = false;
    const int block = match.captured(1).toInt(&numbered);
    const std::string call = match.captured(2).toStdString();
    const size_t open = call.find('(');
    const std::string name = call.substr(0, open);
    const std::string args = call.substr(open + 1, call.rfind(')') - open - 1);
    if (name == "SELECT_PLANE") xz = args == "CANON_PLANE_XZ", yz = args == "CANON_PLANE_YZ";
    if (name == "USE_LENGTH_UNITS") inch = args == "CANON_UNITS_INCHES";
    if (name == "SET_FEED_RATE") feed = Numbers(args).at(0);
    if (name.rfind("START_SPINDLE", 0) == 0) spindle = true;
    if (name == "STOP_SPINDLE_TURNING") spindle = false;
    if (name == "NURBS_FEED" || name == "STRAIGHT_PROBE") unprinted = true;
    const std::size_t before = run.moves.size();
    if (name == "STRAIGHT_TRAVERSE" || name == "STRAIGHT_FEED") {
      const auto v = Numbers(args);
      CanonMove m{name == "STRAIGHT_FEED" ? CanonMove::Feed : CanonMove::Traverse};
      m.x = v.at(0), m.y = v.at(1), m.z = v.at(2), m.a = v.at(3);
      m.feed = feed;
      m.spindle = spindle;
      m.inch = inch;
      run.moves.push_back(m);
    }
    if (name == "ARC_FEED") {
      const auto v = Numbers(args);
      CanonMove m{CanonMove::Arc};
      m.xz = xz;
      m.rotation = int(v.at(4));
      if (xz) {  // first axis Z, second X, axis end Y
        m.z = v.at(0), m.x = v.at(1), m.c2 = v.at(2), m.c1 = v.at(3), m.y = v.at(5);
      } else if (yz) {  // first axis Y, second Z, axis end X
        m.y = v.at(0), m.z = v.at(1), m.c1 = v.at(2), m.c2 = v.at(3), m.x = v.at(5);
      } else {
        m.x = v.at(0), m.y = v.at(1), m.c1 = v.at(2), m.c2 = v.at(3), m.z = v.at(5);
      }
      m.a = v.at(6);
      m.feed = feed;
      m.spindle = spindle;
      m.inch = inch;
      run.moves.push_back(m);
    }
    if (run.moves.size() > before) {
      run.moves.back().block = numbered ? block : -1;
      run.moves.back().afterunprinted = unprinted;
      unprinted = false;
    }
  }
  // An interpreter that did not end well says so even when it printed nothing.
  if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    run.output += finished ? QString("rs274 ended with exit code %1\n").arg(p.exitCode()).toStdString()
                           : "rs274 " + why + "\n";
  }
  return run;
}

std::vector<CanonMove> RunRs274(const std::string& gcode, bool prependfeed) {
  if (QStandardPaths::findExecutable("rs274").isEmpty()) {
    ADD_FAILURE() << "rs274 is not installed (Debian package linuxcnc-uspace, scripts/deps.sh installs it)";
    return {};
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("part.nc");
  {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (prependfeed) std::fputs("F100\r\n", f);
    std::fwrite(gcode.data(), 1, gcode.size(), f);
    std::fclose(f);
  }
  Rs274Run run = RunRs274OnFile(path.toStdString());
  EXPECT_TRUE(run.accepted) << run.output;
  return std::move(run.moves);
}
