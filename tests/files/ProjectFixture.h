// Shared set-up of the project-file tests: a scratch folder, a known stock and work
// size, small drawings and whole-file helpers.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "model/ProjectFormat.h"
#include "model/Conv.h"
#include "model/DesignAttributes.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

inline ObjectRecord LineRecord(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

inline ObjectRecord PointRecord(int32_t x, int32_t y, int32_t tap = 0) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = x;
  r.y1 = r.y2 = y;
  r.tap = tap;
  return r;
}

inline ObjectRecord ArcRecord(int32_t xc, int32_t yc, int32_t radius, int32_t ti, int32_t tf) {
  ObjectRecord r = blankrecord;
  r.type = otArc;
  r.xc = xc, r.yc = yc, r.r = radius, r.ti = ti, r.tf = tf;
  r.x1 = xc + radius, r.y1 = yc, r.x2 = xc, r.y2 = yc - radius;
  return r;
}

// Makes every write past `bytes` fail, as on a full disk, while it lives.
class DiskFullAfter {
 public:
  explicit DiskFullAfter(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldhandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFullAfter() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldhandler_);
  }

 private:
  rlimit old_{};
  void (*oldhandler_)(int) = nullptr;
};

class ProjectTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    Form_Zentova->currentdesign = DesignAttributes();
    Form_Zentova->currentdesign.materialkind = 4;
    Form_Zentova->currentdesign.materialthickness = 0.635;
    Form_Zentova->currentdesign.materialcolour = -1;
    smoothedgesmode = 0;
    TForm_Zentova* f = Form_Zentova;
    f->workwidth = 58.7;
    f->workheight = 38.4;
    f->smoothedges = false;
    f->costsetting = -1;
  }

  String Path(const char* name) const { return dir.filePath(name); }

  static std::string ReadBytes(const String& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteBytes(const String& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
  }

  // Appends a drawing object, routed to a new rout element when routed is set.
  static void Add(const ObjectRecord& r, bool routedtoo = false) {
    TForm_Zentova* f = Form_Zentova;
    objects[f->objnum] = r;
    if (routedtoo) {
      routs[f->tracecnt] = r;
      routed[f->objnum] = 1;
      routindex[f->objnum] = f->tracecnt++;
    }
    ++f->objnum;
  }

  // Saves the live drawing through Save As into a new file.
  void SaveAs(const String& path) {
    Fakes().fileDialogs->ScriptPath(path);
    files::FileSaveAsClickEvent(*Form_Zentova, nullptr);
  }

  // A project file holding exactly the given text plus its checksum.
  String ProjectWithChecksum(const char* name, const std::string& body) {
    const String path = Path(name);
    WriteBytes(path, body + std::to_string(ProjectChecksum(body)));
    return path;
  }

  QTemporaryDir dir;
};

// The header line of the stock and work size ProjectTest sets up.
inline const std::string kHeader = "4 0.635000 -1 58.700000 38.400000 0 11746 -1\r\n";
