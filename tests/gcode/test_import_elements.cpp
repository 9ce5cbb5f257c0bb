// What the blocks of an imported program become: lines, arcs and points with their
// depths, duplicates, and the round trip through the exporter in its dialects.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "GcodeKit.h"
#include "support/Rs274.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/GcodeImport.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"

namespace {

struct Imported {
  std::vector<ImportMark> marks;
  std::vector<ObjectRecord> objects, routs;
};

Imported Import(const std::string& program) {
  GcodeImportBuilder b(ImportSettings::FromMainWindow());
  Imported r;
  std::istringstream in(program);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    r.marks.push_back(b.Line(line));
  }
  r.objects = b.Objects();
  r.routs = b.Routs();
  return r;
}

void ExpectEnds(const ObjectRecord& o, int type, int x1, int y1, int x2, int y2) {
  EXPECT_EQ(o.type, type);
  EXPECT_EQ(o.x1, x1);
  EXPECT_EQ(o.y1, y1);
  EXPECT_EQ(o.x2, x2);
  EXPECT_EQ(o.y2, y2);
}

using M = ImportMark;

class ImportElementsTest : public GcodeTest {};

TEST_F(ImportElementsTest, MillingProgramWithClearancePlane) {
  const Imported r = Import(Lines({"(part)", "G90 G21", "G00 Z5", "G01 Z-1", "G01 X10 Y0", "G01 X0 Y0",
                                   "G01 X10 Y0", "G02 X20 Y0 I5 J0", "M02"}));
  const std::vector<M> marks = {M::Nothing, M::Nothing, M::Nothing, M::Linear, M::Linear,
                                M::Linear,  M::DuplicateLinear, M::ArcCw, M::Nothing};
  EXPECT_EQ(r.marks, marks);
  ASSERT_EQ(r.objects.size(), 4u);
  ExpectEnds(r.objects[0], otPoint, 0, 0, 0, 0);
  ExpectEnds(r.objects[1], otLine, 0, 0, 5669, 0);
  ExpectEnds(r.objects[2], otLine, 5669, 0, 0, 0);  // the cut back to the origin is kept
  const ObjectRecord& arc = r.objects[3];
  ExpectEnds(arc, otArc, 11339, 0, 5669, 0);
  EXPECT_EQ(arc.xc, 8504);
  EXPECT_EQ(arc.yc, 0);
  EXPECT_EQ(arc.r, 2835);
  EXPECT_EQ(arc.ti, 0);
  EXPECT_EQ(arc.tf, 648000);
  // Stored counter-clockwise; the rout element runs from the start of the move.
  ExpectEnds(r.routs[3], otArc, 5669, 0, 11339, 0);
  EXPECT_EQ(r.routs[3].ti, 648000);
  EXPECT_EQ(r.routs[3].tf, 0);
  for (std::size_t k = 0; k < 4; ++k) {
    // 1 mm below the surface, not below the clearance plane.
    EXPECT_NEAR(r.objects[k].depth, 0.1, 1e-4);
    EXPECT_EQ(r.routs[k].depth, r.objects[k].depth);
    EXPECT_EQ(r.objects[k].tooldiameter, Form_Zentova->drilldiameter);
  }
}

TEST_F(ImportElementsTest, LatheProgramAndCompactWords) {
  millingmode = 0;
  lathemode = 1;
  Imported r = Import(Lines({"G90 G21", "G00 X10 Z5", "G01 Z-20", "G01 X12"}));
  EXPECT_EQ(r.marks, (std::vector<M>{M::Nothing, M::Linear, M::Linear, M::Linear}));
  ASSERT_EQ(r.objects.size(), 3u);
  ExpectEnds(r.objects[0], otPoint, 2835, 5669, 2835, 5669);
  ExpectEnds(r.objects[1], otLine, 2835, 5669, -11339, 5669);
  ExpectEnds(r.objects[2], otLine, -11339, 5669, -11339, 6803);
  // A lathe program carries no depth: its cuts take the blank depth, its rapids none.
  EXPECT_EQ(r.objects[0].depth, 0.0);
  EXPECT_EQ(r.objects[1].depth, 0.4);
  EXPECT_EQ(r.objects[2].depth, 0.4);

  millingmode = 1;
  lathemode = 0;
  r = Import(Lines({"G90", "G1 Y5", "G1 X5 Y5", "G1X5Y2", "G01 Y2 X1"}));
  ASSERT_EQ(r.objects.size(), 4u);
  ExpectEnds(r.objects[0], otLine, 0, 0, 0, 2835);
  ExpectEnds(r.objects[1], otLine, 0, 2835, 2835, 2835);
  ExpectEnds(r.objects[2], otLine, 2835, 2835, 2835, 1134);
  ExpectEnds(r.objects[3], otLine, 2835, 1134, 567, 1134);
  for (const ObjectRecord& o : r.objects) EXPECT_EQ(o.depth, 0.0);
}

TEST_F(ImportElementsTest, DuplicateKeepsTheLargerDepth) {
  const Imported r = Import(Lines({"G90 G21", "G00 X0 Y0 Z0", "G01 Z-1", "G01 X10", "G00 Z0", "G00 X0 Y0",
                                   "G01 Z-3", "G01 X10", "G00 Z0", "G00 X10 Y0", "G01 Z-2", "G01 X0"}));
  EXPECT_EQ(r.marks[6], M::DuplicateLinear);
  EXPECT_EQ(r.marks[7], M::DuplicateLinear);
  EXPECT_EQ(r.marks[11], M::Linear);  // the opposite direction is another object
  ASSERT_EQ(r.objects.size(), 4u);
  EXPECT_NEAR(r.objects[0].depth, 0.3, 1e-4);
  EXPECT_NEAR(r.objects[1].depth, 0.3, 1e-4);
  EXPECT_NEAR(r.routs[1].depth, 0.3, 1e-4);
  EXPECT_NEAR(r.objects[3].depth, 0.2, 1e-4);
}

TEST_F(ImportElementsTest, FullCirclesInBothDirections) {
  for (const char* code : {"G02", "G03"}) {
    SCOPED_TRACE(code);
    for (const char* mode : {"G90", "G91"}) {
      SCOPED_TRACE(mode);
      const std::string end = std::string(mode) == "G90" ? " X10.3 Y7.1" : " X0 Y0";
      const Imported r = Import(Lines({"G21 G90", "G00 X10.3 Y7.1", std::string(mode), code + end + " I5 J-2.5"}));
      ASSERT_EQ(r.objects.size(), 1u);
      const ObjectRecord& c = r.objects[0];
      EXPECT_EQ(c.tf - c.ti, 1296000);
      EXPECT_EQ(c.x1, c.x2);
      EXPECT_EQ(c.y1, c.y2);
      EXPECT_NEAR(std::hypot(c.x1 - c.xc, c.y1 - c.yc), c.r, 1.0);
    }
  }
}

// Programs in the styles of other CAM systems, against the canonical moves of the
// RS274/NGC interpreter: every feed ends where it does, every arc has its centre and
// its turn.
TEST_F(ImportElementsTest, OtherCamStylesAgreeWithTheInterpreter) {
  const std::vector<std::string> programs = {
      Lines({"%", "(stock top is Z0)", "G90 G94 G17 G91.1", "G21", "G0 Z5", "G0 X10 Y10", "G1 Z-1.5 F100",
             "G1 X30", "G2 X40 Y20 I0 J10", "G1 Y30", "G3 X30 Y40 I-10 J0", "G1 X10 ; back", "G1 Y10", "G0 Z5",
             "M30", "%"}),
      Lines({"G20 G90", "G0 Z0.2", "G0 X1 Y1", "G1 Z-0.05 F10", "G2 X1 Y1 I0.5 J0 (full circle)", "G91",
             "G1 X0.5 Y0.25", "G3 X-0.5 Y0.5 I-0.5 J0", "G90 G0 Z0.2", "M2"}),
  };
  for (const std::string& program : programs) {
    SCOPED_TRACE(program);
    const Imported r = Import(program);
    const std::vector<CanonMove> moves = RunRs274(program, false);
    std::vector<const CanonMove*> cuts;
    // Feeds along Z alone are plunges: points here, feeds there.
    for (const CanonMove& m : moves)
      if (m.kind != CanonMove::Traverse) cuts.push_back(&m);
    std::size_t k = 0;
    const bool inch = program.find("G20") != std::string::npos;
    const double units = (inch ? 2.54 : 0.1) * 5669.2915;
    for (const ObjectRecord& o : r.routs) {
      ASSERT_LT(k, cuts.size());
      const CanonMove& m = *cuts[k++];
      EXPECT_NEAR(o.x2, m.x * units, 1.0);
      EXPECT_NEAR(o.y2, m.y * units, 1.0);
      if (o.type == otArc) {
        ASSERT_EQ(m.kind, CanonMove::Arc);
        EXPECT_NEAR(o.xc, m.c1 * units, 1.0);
        EXPECT_NEAR(o.yc, m.c2 * units, 1.0);
        EXPECT_EQ(o.tf > o.ti ? 1 : -1, m.rotation > 0 ? 1 : -1);
      }
    }
    EXPECT_EQ(k, cuts.size());
  }
}

}  // namespace
