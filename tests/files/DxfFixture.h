// Shared set-up of the DXF tests: DXF files written by ezdxf (Debian's python3-ezdxf,
// run by /usr/bin/python3), and reading files back with it.
#pragma once

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <cstdlib>
#include <map>

#include "files/DxfReader.h"
#include "files/ProjectFixture.h"
#include "support/Oracle.h"

// Runs /usr/bin/python3 with a script and arguments, as long as it takes; fails the test
// (loudly) when the interpreter cannot be started, or ends abnormally, or the script
// fails (ezdxf missing among others: its error says so). Returns its standard output.
inline std::string RunPython(const QStringList& args, bool* ok = nullptr) {
  if (ok) *ok = false;
  QProcess p;
  p.start("/usr/bin/python3", args);
  std::string why;
  if (!WaitForOracle(p, why)) {
    ADD_FAILURE() << "/usr/bin/python3 " << why
                  << (p.error() == QProcess::FailedToStart ? "; install python3 and python3-ezdxf (scripts/deps.sh)" : "")
                  << "\n" << p.readAllStandardError().toStdString();
    return std::string();
  }
  const std::string out = p.readAllStandardOutput().toStdString();
  EXPECT_EQ(p.exitCode(), 0) << "/usr/bin/python3 " << args.join(' ').left(200).toStdString() << " failed:\n"
                             << p.readAllStandardError().toStdString();
  if (ok) *ok = p.exitCode() == 0;
  return out;
}

inline String SourceFile(const char* relative) {
  const char* root = std::getenv("ZENTOVA_SOURCE_DIR");
  return QDir(root ? root : ".").filePath(relative);
}

// The folder of the files a script of tests/files writes with ezdxf. Some scripts take
// a while (a thousand splines), so each is run once and its folder kept in the build tree
// beside the test binary, under the digest of the script and of ezdxf's version: a
// changed script or ezdxf writes a new folder. A lock makes a second test run wait for
// the one that writes; the folder appears whole, by a rename, or not at all.
inline QString WrittenFolder(const char* script) {
  const QString source = SourceFile((std::string("tests/files/") + script).c_str());
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no script " << source.toStdString();
    return QString();
  }
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(file.readAll());
  digest.addData(QByteArray::fromStdString(RunPython({"-c", "import ezdxf; print(ezdxf.__version__)"})));
  const QDir cache(QCoreApplication::applicationDirPath() + "/written");
  if (!cache.mkpath(".")) {
    ADD_FAILURE() << "cannot make " << cache.path().toStdString();
    return QString();
  }
  const QString folder = cache.filePath(QFileInfo(source).completeBaseName() + "-" + digest.result().toHex().left(16));
  QLockFile lock(folder + ".lock");
  lock.setStaleLockTime(0);  // a writer is never taken for stale while it lives
  lock.lock();
  if (QFileInfo(folder).isDir()) return folder;
  QTemporaryDir scratch(cache.filePath("writing-XXXXXX"));
  bool ok = false;
  RunPython({source, scratch.path()}, &ok);
  if (!ok) return QString();  // the test has failed, saying why; nothing is kept
  if (!QDir().rename(scratch.path(), folder)) {
    ADD_FAILURE() << "cannot keep " << folder.toStdString();
    return QString();
  }
  scratch.setAutoRemove(false);
  return folder;
}

class DxfTest : public ProjectTest {
 protected:
  // A file of the folder that a script of tests/files writes.
  static std::string Written(const char* script, const std::string& name) {
    static std::map<std::string, QString> folders;
    QString& folder = folders[script];
    if (folder.isEmpty()) folder = WrittenFolder(script);
    if (folder.isEmpty()) return std::string();
    return ReadBytes(QDir(folder).filePath(QString::fromStdString(name)));
  }
  static DxfReadResult Read(const std::string& text, bool* ok = nullptr) {
    DxfReadResult r;
    ReadDxf(text, DxfReadSettings(), r);
    if (ok) *ok = r.outcome == DxfReadResult::Complete;
    return r;
  }
  static std::vector<String> Texts() {
    std::vector<String> out;
    for (const RecordedBox& b : Fakes().messages->boxes) out.push_back(b.text);
    return out;
  }
};

// A record's geometry as one comparable tuple.
struct Geo {
  int32_t type, x1, y1, x2, y2, xc, yc, r, ti, tf;
  bool operator==(const Geo&) const = default;
};
inline Geo GeoOf(const ObjectRecord& o) { return {o.type, o.x1, o.y1, o.x2, o.y2, o.xc, o.yc, o.r, o.ti, o.tf}; }
inline std::ostream& operator<<(std::ostream& s, const Geo& g) {
  return s << "{" << g.type << ", " << g.x1 << ", " << g.y1 << ", " << g.x2 << ", " << g.y2 << ", " << g.xc << ", "
           << g.yc << ", " << g.r << ", " << g.ti << ", " << g.tf << "}";
}
inline Geo L(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return {otLine, x1, y1, x2, y2, 0, 0, 0, 0, 0}; }
