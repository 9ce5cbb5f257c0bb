// Shared set-up of the DXF tests: DXF files written by ezdxf (Debian's python3-ezdxf,
// run by /usr/bin/python3), and reading files back with it.
#pragma once

#include <QProcess>
#include <cstdlib>
#include <map>
#include <memory>

#include "files/DxfReader.h"
#include "files/ProjectFixture.h"
#include "support/Oracle.h"

// Runs /usr/bin/python3 with a script and arguments, as long as it takes; fails the test
// (loudly) when the interpreter cannot be started, or ends abnormally, or the script
// fails (ezdxf missing among others: its error says so). Returns its standard output.
inline std::string RunPython(const QStringList& args) {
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
  EXPECT_EQ(p.exitCode(), 0) << "python3 with ezdxf failed (install python3-ezdxf): "
                             << p.readAllStandardError().toStdString();
  return out;
}

inline String SourceFile(const char* relative) {
  const char* root = std::getenv("ZENTOVA_SOURCE_DIR");
  return QDir(root ? root : ".").filePath(relative);
}

class DxfTest : public ProjectTest {
 protected:
  // A file of the folder that a script of tests/files writes (once per test binary).
  static std::string Written(const char* script, const std::string& name) {
    static std::map<std::string, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[script];
    if (!folder) {
      folder = std::make_unique<QTemporaryDir>();
      RunPython({SourceFile((std::string("tests/files/") + script).c_str()), folder->path()});
    }
    return ReadBytes(QDir(folder->path()).filePath(QString::fromStdString(name)));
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
