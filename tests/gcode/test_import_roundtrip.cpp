// Export then import gives the drawing back, across the writers' dialect switches:
// every routed line and arc returns as one object with its ends and depth; the only
// extra objects are the program's points.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/GcodeImport.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"

namespace {

// Runs the program line by line through one builder, so modes and position carry over from line to
// line. The settings come from the same form the export used, so the dialect must already be
// applied. The objects are returned and the rout elements go out through rts; Check relies on both
// lists having the same order.
std::vector<ObjectRecord> Reimport(const std::string& program, std::vector<ObjectRecord>& rts) {
  GcodeImportBuilder b(ImportSettings::FromMainWindow(*Form_Zentova));
  std::istringstream in(program);
  std::string line;
  while (std::getline(in, line)) {
    // getline drops only the LF, so a CRLF ending would leave its CR on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    b.Line(line);
  }
  rts = b.Routs();
  return b.Objects();
}

// Widening a before the subtraction keeps the difference of two far-apart ints from overflowing.
bool Near(int a, int b, int tol) { return std::abs(int64_t(a) - b) <= tol; }

// The imported rout element (and so object) that matches a routed element, or -1.
int Find(const ObjectRecord& e, const std::vector<ObjectRecord>& got) {
  const int tol = e.type == otArc ? 10 : 1;
  for (std::size_t k = 0; k < got.size(); ++k) {
    const ObjectRecord& o = got[k];
    if (o.type != e.type) continue;
    if (e.type == otArc) {
      // Ends are compared in order, so an element that came back reversed is no match. The first
      // match wins.
      if (Near(o.xc, e.xc, tol) && Near(o.yc, e.yc, tol) && Near(o.r, e.r, tol) && Near(o.x1, e.x1, tol) &&
          Near(o.y1, e.y1, tol) && Near(o.x2, e.x2, tol) && Near(o.y2, e.y2, tol))
        return int(k);
    } else if (Near(o.x1, e.x1, tol) && Near(o.y1, e.y1, tol) && Near(o.x2, e.x2, tol) && Near(o.y2, e.y2, tol)) {
      return int(k);
    }
  }
  return -1;
}

struct Dialect {
  const char* name;
  bool invertxy, lefthanded, shortstyle, numbers, feeds, sameline, metric;
  int origin, toolzorigin;
};

const Dialect Dialects[] = {
    {"defaults", false, true, false, true, false, false, true, 0, 0},
    {"invertxy", true, true, false, true, false, false, true, 0, 0},
    {"right-handed, middle origin", false, false, true, false, true, true, true, 2, 1},
    {"right-handed, exchanged, inch", true, false, true, true, true, false, false, 4, 0},
    {"bottom left, work-surface zero", false, true, false, false, true, true, false, 1, 1},
};

class ImportRoundTripTest : public GcodeTest {
 protected:
  // Sets every field of the row, so nothing of the previous dialect is left when the tests loop
  // without a new set-up.
  void Apply(const Dialect& d) {
    TForm_Zentova* f = Form_Zentova;
    f->invertxy = d.invertxy ? 1 : 0;
    f->lefthanded = d.lefthanded;
    f->gcodeshortstyle = d.shortstyle ? 1 : 0;
    f->issuelinenumber = d.numbers;
    f->issuefeedrate = d.feeds ? 1 : 0;
    f->feedsameline = d.sameline;
    f->workspaceorigin = d.origin;
    f->toolzorigin = d.toolzorigin;
    f->clearance = 0.5;
    Conv->unitmetric = d.metric;
    Conv->unitimperial = !d.metric;
  }

  // Exports the routs now in the store, so Apply and SetRouts come first. A failed ASSERT leaves
  // only this method; the caller's loop goes on to the next dialect.
  void Check(const std::vector<ObjectRecord>& elements, bool lathe) {
    std::vector<ObjectRecord> rts;
    const std::string program = lathe ? LatheGcodeText(LatheScriptText()) : MillGcodeText(MillScriptText());
    const std::vector<ObjectRecord> got = Reimport(program, rts);
    std::vector<bool> used(got.size());
    for (const ObjectRecord& e : elements) {
      const int k = Find(e, rts);
      ASSERT_GE(k, 0) << "element type " << e.type << " at " << e.x1 << "," << e.y1 << "\n" << program;
      used[std::size_t(k)] = true;
      if (!lathe) {
        // Depths are in centimetres, so 1/5669 is one drawing unit.
        EXPECT_NEAR(got[std::size_t(k)].depth, e.depth, 1.0 / 5669.0);
      }
      if (e.type == otArc) {
        // The cutting direction of the rout element survives.
        const ObjectRecord& r = rts[std::size_t(k)];
        // The sign of tf - ti is the turning direction: an arc from 648000 to 324000 must come
        // back with tf below ti, even where the dialect mirrors or exchanges the axes.
        EXPECT_EQ(r.tf > r.ti, e.tf > e.ti) << program;
      }
    }
    // An element imported twice is caught here: Find marks only the first copy, and the second is
    // not a point.
    for (std::size_t k = 0; k < got.size(); ++k) {
      if (!used[k]) {
        EXPECT_EQ(got[k].type, otPoint) << "extra object " << k << "\n" << program;
      }
    }
  }
};

TEST_F(ImportRoundTripTest, MillingProgramsGiveTheDrawingBack) {
  const std::vector<ObjectRecord> elements = {
      LineRec(14400, 14400, 28800, 14400, 0.8), LineRec(28800, 14400, 28800, 28800, 0.8),
      ArcRec(40000, 40000, 7200, 0, 324000, 0.3), LineRec(40000, 47200, 20000, 50000, 0.3),
      LineRec(60000, 10000, 70000, 20000, 1.2)};
  for (const Dialect& d : Dialects) {
    SCOPED_TRACE(d.name);
    Apply(d);
    SetRouts(elements);
    Check(elements, false);
  }
}

TEST_F(ImportRoundTripTest, LatheProgramsKeepTheirArcs) {
  millingmode = 0;
  lathemode = 1;
  // Angles count 324000 to the quarter turn, so this arc starts at 180 degrees, at (28800, 14400)
  // where the first line ends, and turns clockwise to 90.
  std::vector<ObjectRecord> elements = {LineRec(14400, 14400, 28800, 14400, 0.4),
                                        ArcRec(36000, 14400, 7200, 648000, 324000, 0.4),
                                        LineRec(36000, 7200, 50000, 7200, 0.4)};
  for (const Dialect& d : Dialects) {
    SCOPED_TRACE(d.name);
    Apply(d);
    SetRouts(elements);
    Check(elements, true);
  }
}

}  // namespace
