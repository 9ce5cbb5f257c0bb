// What the blocks of an imported program become: lines, arcs and points with their
// depths, duplicates, and the round trip through the exporter in its dialects.
#include <gtest/gtest.h>

#include <cmath>
#include <QFile>
#include <QTemporaryDir>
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
  GcodeImportBuilder b(ImportSettings::FromMainWindow(*Form_Zentova));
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
      // Modal motion, compact words, arcs with a centre offset left out.
      Lines({"N10 G21 G90 G17", "N20 G0X10Y10", "N30 Z2", "N40 G1Z-1F200", "N50 X20", "N60 Y20", "N70 X15 Y25",
             "N80 G2 X15 Y35 J5", "N90 X25 Y35 I5", "N100 G3X25Y25I0J-5", "N110 G1 X10", "N120 G91 X0.01",
             "N130 X0.01", "N140 Y-0.01", "N150 G90 G0 Z5", "N160 M30"}),
      // No distance mode named: absolute, as the controller starts; G91 then G90 again.
      Lines({"G21 F100", "G0 X10 Y10", "G1 X20 Y10", "G1 X20 Y30", "G91 G1 X5 Y5", "X5", "G90 G1 X0 Y0", "M2"}),
      // Arcs by radius, both turns and both signs, the shorter and the longer way.
      Lines({"G21 G17 F100", "G0 X0 Y0", "G2 X10 Y0 R5.5", "G3 X20 Y0 R-5.5", "G2 X30 Y10 R-10", "G3 X40 Y0 R10",
             "G2 X50 Y0 R5", "G3 X60 Y0 R5.0000001", "G91 G2 X10 Y10 R10", "G3 X-10 Y10 R-10", "G90 G2 X0 Y0 R100", "M2"}),
      Lines({"G20 F10", "G0 X1 Y1", "G2 X2 Y1 R0.6", "G3 X2.5 Y1.5 R-0.5", "G2 X2.5 Y1.9 R0.19996", "M2"}),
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

// Motion codes stay in force. The moves the reader does not draw (drilling cycles,
// probing, arcs in another plane) are passed over, but each takes the tool where the
// controller leaves it, and the next line starts there; G80 ends the mode, and a line
// that moves in no mode moves nothing.
TEST_F(ImportElementsTest, ModalMotionAndWhatIsPassedOver) {
  const Imported r = Import(Lines({
      "G90 G21",                      // 0
      "G1 X10 Y0",                    // 1 line from the origin
      "Y10",                          // 2 line, X kept
      "G81 X20 Y0 Z-1 R1",            // 3 drilling cycle: passed over, ends above the hole
      "X30",                          // 4 the next hole of the cycle
      "G80",                          // 5
      "X40",                          // 6 no mode: refused by the controller, no move
      "G92 X0 Y0",                    // 7 takes its axis words: no move
      "G1 X10 Y20",                   // 8 line from the last hole, (30, 0)
      "G18",                          // 9
      "G2 X0 Z0 I-5 K0",              // 10 arc in another plane: passed over, ends at X0
      "G17 G2 X20 Y20 I10",           // 11 arc from (0, 20), J left out
      "#1 = 5",                       // 12 parameters: nothing
      "X30 Y20 I5",                   // 13 arc in the mode in force
      "G38.2 Z-5",                    // 14 probing
      "X0",                           // 15 probing again, to X0
      "G1 Y0",                        // 16 line from (0, 20)
      "G1 X10 Y0",                    // 17 the first line again
  }));
  const std::vector<M> marks = {M::Nothing, M::Linear, M::Linear,  M::Nothing, M::Nothing, M::Nothing,
                                M::Nothing, M::Nothing, M::Linear, M::Nothing, M::Nothing, M::ArcCw,
                                M::Nothing, M::ArcCw,   M::Nothing, M::Nothing, M::Linear, M::DuplicateLinear};
  EXPECT_EQ(r.marks, marks);
  ASSERT_EQ(r.routs.size(), 6u);
  ExpectEnds(r.routs[0], otLine, 0, 0, 5669, 0);
  ExpectEnds(r.routs[1], otLine, 5669, 0, 5669, 5669);
  ExpectEnds(r.routs[2], otLine, 17008, 0, 5669, 11339);
  ExpectEnds(r.routs[3], otArc, 0, 11339, 11339, 11339);
  EXPECT_EQ(r.routs[3].xc, 5669);
  ExpectEnds(r.routs[4], otArc, 11339, 11339, 17008, 11339);
  ExpectEnds(r.routs[5], otLine, 0, 11339, 0, 0);
}

// An arc by radius the controller refuses (a radius that cannot reach the end point by
// more than 0.00005 inch, a radius with centre offsets, a radius 0, an arc ending where it
// starts) is marked as an error and moves nothing; every other one imports. Each line is
// its own program for rs274, whose verdict the mark follows.
TEST_F(ImportElementsTest, RadiusArcsTheControllerRefusesAreMarked) {
  struct Case {
    const char* line;
    const char* refusal;  // what rs274 says, null when it runs the arc
  };
  const char* const small = "Arc radius too small to reach end point";
  const std::vector<Case> cases = {
      {"G21 G2 X10 Y0 R4.9986", small},
      {"G21 G2 X10 Y0 R4.9989", nullptr},
      {"G21 G3 X10 Y0 R-4.9986", small},
      {"G20 G2 X0.4 Y0 R0.199949", small},
      {"G20 G2 X0.4 Y0 R0.199951", nullptr},
      {"G21 G2 X10 Y0 R5 I5", "Mixed radius ijk format for arc"},
      {"G21 G2 X10 Y0 R0", small},
      {"G21 G2 X0 Y0 R5", "Current point same as end point of arc"},
      {"G21 G2 X10 Y10 R-10", nullptr},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string program = Lines({"F100", "G0 X0 Y0", c.line, "M2"});
    const QString path = dir.filePath("arc.ngc");
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(program.data(), qint64(program.size()));
    }
    const Rs274Run run = RunRs274OnFile(path.toStdString());
    const bool error = c.refusal != nullptr;
    EXPECT_EQ(!run.accepted, error) << run.output;
    if (error) {
      EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
    }
    GcodeImportBuilder b(ImportSettings::FromMainWindow(*Form_Zentova));
    std::vector<M> marks;
    std::istringstream in(program);
    for (std::string line; std::getline(in, line);) marks.push_back(b.Line(line));
    EXPECT_EQ(marks[2], error ? M::Error : M::ArcCw);
    EXPECT_EQ(b.Objects().size(), error ? 0u : 1u);
    EXPECT_EQ(b.PassedOver().errors, error ? 1 : 0);
  }
}

// The closing line counts what the import passed over, by kind, in lines.
TEST_F(ImportElementsTest, WhatWasPassedOverIsCounted) {
  GcodeImportBuilder b(ImportSettings::FromMainWindow(*Form_Zentova));
  for (const char* line : {"G21 G90", "#1 = 5", "G1 X[#1 * 2]", "O100 sub", "O100 endsub", "G81 X1 Y1 Z-1 R1", "X2",
                           "G80", "G18 G2 X1 Z1 I1", "G17", "G33 Z-1 K1", "G33.1 Z-2 K1", "G5.2 X0 Y1 P1 L3",
                           "X1 Y1 P1", "X1 Y0 P1", "G5.3", "G38.2 Z-3", "G41 D1 G1 X5", "G40", "G92 X0",
                           "G1 X99999999", "G2 X10 Y0 R1", "G1 X1 Y1"})
    b.Line(line);
  EXPECT_EQ(b.PassedOver().Line(),
            "Passed over: 2 lines with parameters or expressions, 2 program-flow (O) lines, 2 canned cycle lines, "
            "1 arc in another plane, 6 threading, tapping, spline or probing lines, "
            "1 cutter compensation line (the programmed path is imported), "
            "1 G10, G28, G30, G52 or G92 line, 1 line out of range, "
            "1 arc whose radius cannot reach its end point (marked ERROR in the report).");
  GcodeImportBuilder clean(ImportSettings::FromMainWindow(*Form_Zentova));
  clean.Line("G1 X1 Y1");
  EXPECT_EQ(clean.PassedOver().Line(), "");
}

// A plunge point only where Z is given and not 0; the same plunge again is a duplicate.
TEST_F(ImportElementsTest, PlungePointsOnlyBelowZero) {
  const Imported r = Import(Lines({"G90 G21", "G0 X1 Y1 Z5", "G1 Z0", "G1 Z-1", "G1 Z-1", "G91 G1 Z0", "G1 Z-1"}));
  EXPECT_EQ(r.marks, (std::vector<M>{M::Nothing, M::Nothing, M::Nothing, M::Linear, M::DuplicateLinear, M::Nothing,
                                     M::DuplicateLinear}));
  ASSERT_EQ(r.objects.size(), 1u);
  ExpectEnds(r.objects[0], otPoint, 567, 567, 567, 567);
  EXPECT_NEAR(r.objects[0].depth, 0.2, 1e-4) << "the deepest plunge: 2 mm below the surface";
}

// Rounding never accumulates: a thousand steps of 0.01 mm end 10 mm away, and a chain of
// arcs ends where its last end is programmed.
TEST_F(ImportElementsTest, PositionsDoNotDrift) {
  std::vector<std::string> steps = {"G21 G91 G1"};
  for (int k = 0; k < 1000; ++k) steps.push_back("X0.01");
  Imported r = Import(Lines(steps));
  ASSERT_FALSE(r.routs.empty());
  EXPECT_EQ(r.routs.back().x2, 5669);
  std::vector<std::string> arcs = {"G21 G90 G0 X0 Y0", "G1 X0.3333"};
  for (int k = 1; k <= 300; ++k) {
    // Half circles of 1/3 mm radius along X, alternating sides.
    arcs.push_back(std::string(k % 2 ? "G2" : "G3") + " X" + std::to_string(0.3333 + k * 0.6666) + " Y0 I0.3333 J0");
  }
  r = Import(Lines(arcs));
  ASSERT_EQ(r.routs.size(), 301u);
  EXPECT_NEAR(r.routs.back().x2, (0.3333 + 300 * 0.6666) * 566.92915, 1.0);
  EXPECT_NEAR(r.routs.back().xc, (0.3333 + 299.5 * 0.6666) * 566.92915, 1.0);
}

}  // namespace
