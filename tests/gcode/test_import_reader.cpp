// The G-code reader: how one line becomes a block of words, and how broken lines are
// passed over without moving the tool.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "gcode/GcodeImport.h"

namespace {

constexpr double A = 1e9;  // absent in the table below

struct ScanCase {
  std::string line;
  int motion, distance, unit;
  double x, y, z, i, j;
  bool bad;
};

std::string Describe(const GcodeBlock& b) {
  std::string s = "motion " + std::to_string(b.motion) + " dist " + std::to_string(b.distance) + " unit " +
                  std::to_string(b.unit) + (b.badword ? " bad" : "");
  const char* names = "XYZIJ";
  for (int k = 0; k < GcodeBlock::SlotCount; ++k)
    if (b.given[k]) s += std::string(" ") + names[k] + std::to_string(b.value[k]);
  return s;
}

TEST(GcodeScanner, LinesBecomeWordsMotionAndModes) {
  const ScanCase cases[] = {
      {"G1 X5 Y2", 1, 0, 0, 5, 2, A, A, A, false},
      {"G1X5Y2", 1, 0, 0, 5, 2, A, A, A, false},        // compact words are all read
      {"G0 Y2", 0, 0, 0, A, 2, A, A, A, false},
      {"G01 Y2 X1", 1, 0, 0, 1, 2, A, A, A, false},     // any order
      {"G1 Z-4.0005", 1, 0, 0, A, A, -4.0005, A, A, false},
      {"g01 x1 y2", 1, 0, 0, 1, 2, A, A, A, false},
      {"X10 Y10", -1, 0, 0, 10, 10, A, A, A, false},    // axis words without a motion word
      {"X1 G1 Y2", 1, 0, 0, 1, 2, A, A, A, false},      // wherever they stand
      {"G01 X1 G90", 1, 90, 0, 1, A, A, A, A, false},
      {"G90 G91.1 G21", -1, 90, 21, A, A, A, A, A, false},  // arc-centre modes change nothing
      {"G01 X1 G02 X2 Y2 I1 J0", 1, 0, 0, 1, 2, A, 1, 0, false},
      {"G01 X1 (Y5) Y2", 1, 0, 0, 1, 2, A, A, A, false},  // comments are never read
      {"G01 X1 ; Y5", 1, 0, 0, 1, A, A, A, A, false},
      {"(open G1 X5", -1, 0, 0, A, A, A, A, A, false},
      {"N10 G02 X10 Y0 I5 J0 F200", 2, 0, 0, 10, 0, A, 5, 0, false},
      {"N1 N2 G1 X1", 1, 0, 0, 1, A, A, A, A, false},   // a second N is stepped over
      {"G4 P1.5", -1, 0, 0, A, A, A, A, A, false},
      {"M03 S1200", -1, 0, 0, A, A, A, A, A, false},
      {"G20 G3 X+1 Y-.5 I.25 J0. K9", 3, 0, 20, 1, -0.5, A, 0.25, 0, false},
      {"G01 X", 1, 0, 0, A, A, A, A, A, true},          // never read as 0
      {"G1 X--5", 1, 0, 0, A, A, A, A, A, true},
      {"G1 X1e309", 1, 0, 0, A, A, A, A, A, true},
      {"G1 X1E3", 1, 0, 0, A, A, A, A, A, true},
      {"G1 Xnan", 1, 0, 0, A, A, A, A, A, true},
      {"G1 X-inf", 1, 0, 0, A, A, A, A, A, true},
      {"G1 X0x1F", 1, 0, 0, 0, A, A, A, A, false},      // decimal only: 0, then a second X
      {"G0X10Y10", 0, 0, 0, 10, 10, A, A, A, false},
      {"G00X-1.5Y.5Z0", 0, 0, 0, -1.5, 0.5, 0, A, A, false},
      {"G1 X0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000001 Y1", 1, 0, 0, 0, 1, A, A, A, false},  // too small for a double: 0
      {"G1 X1e-400", 1, 0, 0, A, A, A, A, A, true},     // no exponents in G-code
      // Long lines by append: g++ 12 warns falsely of a copy out of bounds in "text" + string.
      {std::string("G1 X1").append(400, '0') + " Y1", 1, 0, 0, A, 1, A, A, A, true},  // beyond a double
      {"G91.0 G1.", 1, 91, 0, A, A, A, A, A, false},
      {"G81 X1 Y2 Z-1 R1", GcodeBlock::DrillCycle, 0, 0, 1, 2, -1, A, A, false},
      {"G73 X1 Z-1 R1 Q0.5", GcodeBlock::DrillCycle, 0, 0, 1, A, -1, A, A, false},
      {"G89 Z-1 R1 P1", GcodeBlock::DrillCycle, 0, 0, A, A, -1, A, A, false},
      {"G70 Q100 X15 Z4 D1 P1", GcodeBlock::LatheCycle, 0, 0, 15, A, 4, A, A, false},  // lathe cycles
      {"G71 Q100 X-5 Z-14 D0.5 I1 R0.3", GcodeBlock::LatheCycle, 0, 0, -5, A, -14, 1, A, false},
      {"G72.1 Q100 X15 Z4 D0.5", GcodeBlock::LatheCycle, 0, 0, 15, A, 4, A, A, false},
      {"G76 P1 Z-10 I-1 J0.2 K1", GcodeBlock::ThreadCycle, 0, 0, A, A, -10, -1, 0.2, false},
      {"G33 Z-10 K1", GcodeBlock::Threading, 0, 0, A, A, -10, A, A, false},
      {"G33.1 Z-10 K1", GcodeBlock::RigidTap, 0, 0, A, A, -10, A, A, false},
      {"G5 X1 Y1 I1 J0 P0 Q-1", GcodeBlock::Spline, 0, 0, 1, 1, A, 1, 0, false},
      {"G5.1 X1 Y1 I1 J0", GcodeBlock::Spline, 0, 0, 1, 1, A, 1, 0, false},
      {"G5.2 X0 Y10 P1 L3", GcodeBlock::Nurbs, 0, 0, 0, 10, A, A, A, false},
      {"G5.3", GcodeBlock::NurbsEnd, 0, 0, A, A, A, A, A, false},
      {"G38.2 Z-5 F10", GcodeBlock::Probe, 0, 0, A, A, -5, A, A, false},
      {"G80 G1 X1", GcodeBlock::CycleCancel, 0, 0, 1, A, A, A, A, false},  // the first motion code counts
      {"#1 = 5", -1, 0, 0, A, A, A, A, A, true},        // parameters are not evaluated
      {"G1 X[1 + 2]", 1, 0, 0, A, A, A, A, A, true},
      {"o100 if [#1 GT 2]", -1, 0, 0, A, A, A, A, A, true},
      {"O200 sub", -1, 0, 0, A, A, A, A, A, true},
      {"G1 X1.2.3 Y4", 1, 0, 0, A, 4, A, A, A, true},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.line);
    const GcodeBlock b = ScanGcodeLine(c.line, false, false);
    SCOPED_TRACE(Describe(b));
    EXPECT_EQ(b.motion, c.motion);
    EXPECT_EQ(b.distance, c.distance);
    EXPECT_EQ(b.unit, c.unit);
    EXPECT_EQ(b.badword, c.bad);
    EXPECT_FALSE(b.axiscode);
    const double want[] = {c.x, c.y, c.z, c.i, c.j};
    for (int k = 0; k < GcodeBlock::SlotCount; ++k) {
      EXPECT_EQ(b.given[k], want[k] != A) << "slot " << k;
      if (b.given[k] && want[k] != A) {
        EXPECT_DOUBLE_EQ(b.value[k], want[k]) << "slot " << k;
      }
    }
  }
}

TEST(GcodeScanner, PlanesAndCodesThatTakeTheAxisWords) {
  EXPECT_EQ(ScanGcodeLine("G18", false, false).plane, 18);
  EXPECT_EQ(ScanGcodeLine("g17 g19", false, false).plane, 19);
  for (const char* line : {"G92 X0 Y0", "G10 L2 P1 X5", "G28 Z0", "G30", "G52 X1", "G1 X1 G92 X0"})
    EXPECT_TRUE(ScanGcodeLine(line, false, false).axiscode) << line;
  for (const char* line : {"G28.1", "G92.1", "G53 G0 Z0"}) EXPECT_FALSE(ScanGcodeLine(line, false, false).axiscode) << line;
  // A drilling cycle's retract mode, its retract plane and repeat count.
  const GcodeBlock cycle = ScanGcodeLine("G98 G81 X1 Z-1 R2.5 L3", false, false);
  EXPECT_EQ(cycle.retract, 98);
  EXPECT_TRUE(cycle.radiusgiven && cycle.repeatgiven);
  EXPECT_EQ(cycle.radius, 2.5);
  EXPECT_EQ(cycle.repeat, 3);
  EXPECT_EQ(ScanGcodeLine("G99", false, false).retract, 99);
}

TEST(GcodeScanner, LatheAndExchangedAxesMapTheLetters) {
  // Lathe: Z is drawing x, X drawing y, Y the depth axis; K and I the centre offsets.
  GcodeBlock b = ScanGcodeLine("G02 X1 Z2 Y3 I4 K5 J6", true, false);
  EXPECT_EQ(b.value[GcodeBlock::X], 2);
  EXPECT_EQ(b.value[GcodeBlock::Y], 1);
  EXPECT_EQ(b.value[GcodeBlock::Z], 3);
  EXPECT_EQ(b.value[GcodeBlock::I], 5);
  EXPECT_EQ(b.value[GcodeBlock::J], 4);
  b = ScanGcodeLine("G02 X1 Y2 I3 J4", false, true);
  EXPECT_EQ(b.value[GcodeBlock::X], 2);
  EXPECT_EQ(b.value[GcodeBlock::Y], 1);
  EXPECT_EQ(b.value[GcodeBlock::I], 4);
  EXPECT_EQ(b.value[GcodeBlock::J], 3);
}

TEST(GcodeScanner, OverlongLinesAreNotRead) {
  // By append: g++ 12 warns falsely of a copy out of bounds in "text" + string.
  std::string line = std::string("G1 X1 Y1 ").append(GcodeLineLimit, ' ');
  EXPECT_TRUE(ScanGcodeLine(line, false, false).toolong);
  line.resize(GcodeLineLimit);
  EXPECT_FALSE(ScanGcodeLine(line, false, false).toolong);
}

// Broken lines after a known position: each is marked as making nothing and leaves the
// position where it was, so the probe feed that follows starts from (1 mm, 0).
TEST(GcodeImportBuilder, BrokenLinesMakeNothingAndMoveNothing) {
  const std::string broken[] = {
      "G01 X", "G1 X--5", "G1 X1e309", "G1 Xnan", "G1 X-inf", "G1 X5 Y1e400", "G1 X5000 Y1",
      "G02 X1 Y1", "G02 X10 Y0 I0 J0", "G02 X1 Y0 I1 J0", std::string(100000, 'G'),
      std::string("G1 X5\0Y5", 8), "\x01\xff\xfe G\x80", "(never closed G1 X9",
  };
  for (const std::string& line : broken) {
    SCOPED_TRACE(line.substr(0, 40));
    GcodeImportBuilder b{ImportSettings{}};
    ASSERT_EQ(b.Line("G91 G1 X1"), ImportMark::Linear);
    const ImportMark mark = b.Line(line);
    if (line.find('\0') != std::string::npos) {
      // A NUL is a character like any other: the X before it is read.
      EXPECT_EQ(mark, ImportMark::Linear);
      continue;
    }
    EXPECT_EQ(mark, ImportMark::Nothing);
    EXPECT_EQ(b.Objects().size(), 1u);
    ASSERT_EQ(b.Line("G1 Y1"), ImportMark::Linear);
    EXPECT_EQ(b.Objects().back().x1, 567);
    EXPECT_EQ(b.Objects().back().y1, 0);
  }
}

TEST(GcodeImportBuilder, IncrementalRunawayStopsAtTheStoreRange) {
  GcodeImportBuilder b{ImportSettings{}};
  int made = 0;
  for (int k = 0; k < 10000; ++k) made += b.Line("G91 G1 X999") == ImportMark::Linear;
  // The position stays inside int32: the blocks that would leave it make nothing.
  const int64_t step = b.Objects().front().x2;
  EXPECT_EQ(step, 566362);
  EXPECT_EQ(made, int(INT32_MAX / step));
  EXPECT_LE(int64_t(b.Objects().back().x2), int64_t(INT32_MAX));
  EXPECT_GT(b.Objects().back().x2, 0);
}

TEST(GcodeImportBuilder, RandomBytesEndInBoundedTime) {
  std::mt19937 rng(20261214);
  const char alphabet[] = "GXYZIJKNMF0123456789.-+ ()\n;\r\0ge";
  for (int round = 0; round < 40; ++round) {
    GcodeImportBuilder b{ImportSettings{}};
    std::string line;
    for (int k = 0; k < 4000; ++k) {
      const unsigned r = rng();
      const char c = (r & 1) ? char(r >> 8) : alphabet[(r >> 8) % (sizeof alphabet - 1)];
      if (c == '\n') {
        b.Line(line);
        line.clear();
      } else {
        line += c;
      }
    }
    b.Line(line);
    for (const ObjectRecord& o : b.Objects()) EXPECT_TRUE(o.type == otLine || o.type == otArc || o.type == otPoint);
  }
}

}  // namespace
