// The moves the G-code import passes over (drilling cycles, the threading cycle G76,
// threading G33, rigid tapping, splines, arcs in another plane) still take the tool where
// the controller leaves it: the element drawn next starts there. Checked against
// LinuxCNC's interpreter on the machinist's cases and on seeded random programs.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ImportOracle.h"
#include "gcode/GcodeImport.h"
#include "gcode/ImportReport.h"

namespace {

ImportSettings Milling() { return ImportSettings{}; }

ImportSettings Lathe() {
  ImportSettings s;
  s.lathe = true;
  s.milling = false;
  s.nodepth = true;
  return s;
}

struct Imported {
  ObjectRecord last{};  // the element of the program's last line
  ImportPassedOver passed;
};

Imported ImportProgram(const std::string& program, const ImportSettings& settings) {
  gcodeimport::LineTable table;
  table.Take(program);
  GcodeImportBuilder b(settings);
  Imported r;
  for (std::size_t k = 0; k < table.Count(); ++k)
    if (b.Line(table.Text(k)) != ImportMark::Nothing) r.last = b.LastElement();
  r.passed = b.PassedOver();
  return r;
}

// The machinist's cases: the line after the move passed over starts where the
// controller left the tool, and the move is counted in the closing line.
TEST(ImportPassedOver, TheNextLineStartsWhereTheControllerLeftTheTool) {
  struct Case {
    const char* what;
    std::string program;  // its last line draws
    ImportSettings settings;
    int x1, y1, x2, y2;  // the last line's element, machine units
    std::string passed;  // the closing line
  };
  const Case cases[] = {
      {"a drilling cycle ends above its hole",
       "G20 F10\nG0 X0 Y0 Z0.1\nG81 X1 Y1 Z-0.1 R0.1\nG80\nG1 X2 Y0\nM2\n", Milling(), 14400, 14400, 28800, 0,
       "Passed over: 1 canned cycle line."},
      {"the threading cycle ends on its drive line at the thread's end",
       "G18 G20 F10 S100 M3\nG0 X0.2 Z0.2\nG76 P0.05 Z-0.5 I-0.075 J0.008 K0.045 Q29.5 L2 E0.045 H1\nG1 X0.5\nM2\n",
       Lathe(), -7200, 2880, -7200, 7200, "Passed over: 1 canned cycle line."},
      {"threading ends at its end", "G18 G21 F100 S100 M3\nG0 X5 Z2\nG33 Z-10 K1\nG1 X8\nM2\n", Lathe(), -5669, 2835,
       -5669, 4535, "Passed over: 1 threading, tapping, spline or probing line."},
      {"a spline ends at its last control point",
       "G21 F100\nG0 X0 Y0\nG5.2 X0 Y10 P1 L3\nX10 Y10 P1\nX10 Y0 P1\nG5.3\nG1 Y5\nM2\n", Milling(), 5669, 0, 5669,
       2835, "Passed over: 3 threading, tapping, spline or probing lines."},
      {"after G98 a drilling cycle retracts to where it started; in G91 each repeat moves on",
       "G21 F100\nG0 X1 Y1 Z5\nG91 G98 G83 X2 Z-3 R-4 Q1 L3\nG90 G1 Y4\nM2\n", Milling(), 3969, 567, 3969, 2268,
       "Passed over: 1 canned cycle line."},
      {"after G98 a drilling cycle retracts to the level where the cycle began, here across the drawing's plane",
       "G21 F100\nG0 X5 Y0 Z0\nG19 G99 G81 Y10 Z2 X-1 R1\nG98 Y20\nG17 G1 Y30\nM2\n", Milling(), 2835, 11339, 2835,
       17008, "Passed over: 2 canned cycle lines."},
      {"rigid tapping comes back out where it went in",
       "G21 F100 S100 M3\nG0 X1 Y1 Z5\nG33.1 Z-10 K1\nG1 X8\nM2\n", Milling(), 567, 567, 4535, 567,
       "Passed over: 1 threading, tapping, spline or probing line."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportAgainstRs274 oracle = CompareWithRs274(c.program, c.settings);
    EXPECT_TRUE(oracle.ran) << oracle.output;
    EXPECT_EQ(oracle.difference, "");
    const Imported r = ImportProgram(c.program, c.settings);
    EXPECT_NEAR(r.last.x1, c.x1, 1);
    EXPECT_NEAR(r.last.y1, c.y1, 1);
    EXPECT_NEAR(r.last.x2, c.x2, 1);
    EXPECT_NEAR(r.last.y2, c.y2, 1);
    EXPECT_EQ(r.passed.Line(), c.passed);
  }
}

// The modes that change how the controller reads a line: lathe diameter mode (X a
// diameter after G7, a radius after G8), absolute arc centres (G90.1, back to offsets
// from the start after G91.1), and a return home without axis words. An arc whose end
// lies off its circle, or an absolute-centre arc short of a centre word, the controller
// refuses: the import says so in its closing lines.
TEST(ImportPassedOver, ModesAreReadAsTheControllerReadsThem) {
  struct Case {
    const char* what;
    std::string program;  // its last line draws
    ImportSettings settings;
    const char* refusal;  // what the controller says when it refuses the program, or null
    int x1, y1, x2, y2;   // the last line's element, machine units
    std::string closing;  // the closing lines
    // Every element ends where the interpreter's moves do (an arc whose end lies off its
    // circle by less than the controller allows ends on its circle, not there).
    bool followed = true;
  };
  const Case cases[] = {
      {"diameter mode halves X for points, lines and the chord of an R arc, until G8",
       "G18 G21 F100\nG7\nG0 X20 Z2\nG1 X20 Z0\nG1 Z-20\nG1 X30\nG2 X40 Z-25 R5\nG8\nG0 X30\nG1 Z-30\nM2\n",
       Lathe(), nullptr, -14173, 17008, -17008, 17008, "Lathe diameter mode (G7): X read as a diameter on 4 lines."},
      {"diameter mode halves the X of an arc's end, not its centre offset, and G7 holds on its own line",
       "G18 G21 F100\nG7 G0 X20 Z0\nG2 X20 Z-10 I0 K-5\nG2 X40 Z-20 I10 K0\nG1 Z-30\nM2\n", Lathe(), nullptr,
       -11339, 11339, -17008, 11339, "Lathe diameter mode (G7): X read as a diameter on 3 lines."},
      {"absolute centres in diameter mode: the centre's X as written",
       "G18 G21 F100\nG7 G90.1\nG0 X20 Z0\nG2 X20 Z-10 I20 K-5\nG1 Z-20\nM2\n", Lathe(), nullptr, -5669, 5669,
       -11339, 5669, "Lathe diameter mode (G7): X read as a diameter on 2 lines."},
      {"G90.1 takes I and J as the centre, G91.1 as offsets from the start, whatever the distance mode",
       "G21 F100\nG0 X0 Y40\nG90.1\nG2 X10 Y50 I10 J40\nG91.1 G2 X20 Y40 I0 J-10\nG91 G90.1 G3 X10 Y10 I30 J40\n"
       "G1 X10\nM2\n",
       Milling(), nullptr, 17008, 28346, 22677, 28346, ""},
      {"an arc whose end lies off its circle ends on its circle, where the next line starts",
       "G21 F100\nG0 X0 Y0\nG2 X10 Y1 I5 J0\nG1 X20\nM2\n", Milling(),
       "Radius to end of arc differs from radius to start", 5614, 556, 11339, 556,
       "Refused by the controller, drawn: 1 arc whose end lies off its circle (it ends on its circle here, and the "
       "next line starts there)."},
      {"an end off its circle by less than the controller allows is no error",
       "G21 F100\nG0 X0 Y0\nG2 X10.02 Y0 I5 J0\nG1 X20\nM2\n", Milling(), nullptr, 5669, 0, 11339, 0, "", false},
      {"in inches the controller allows 0.002 inch times the square root of 2",
       "G20 F10\nG0 X0 Y0\nG3 X1.004 Y0 I0.5 J0\nG1 X2\nM2\n", Milling(),
       "Radius to end of arc differs from radius to start", 14400, 0, 28800, 0,
       "Refused by the controller, drawn: 1 arc whose end lies off its circle (it ends on its circle here, and the "
       "next line starts there)."},
      {"an absolute-centre arc short of a centre word is refused, not drawn, and leaves the tool",
       "G21 F100\nG0 X10 Y0\nG90.1\nG3 X0 Y10 I0\nG1 X5\nM2\n", Milling(),
       "J word missing in absolute center arc", 5669, 0, 2835, 0,
       "Passed over: 1 arc with absolute centres (G90.1) short of a centre word (marked ERROR in the report)."},
      {"a return home without axis words is counted as one with them, and the tool stays",
       "G21 F100\nG0 X1 Y2\nG28\nG0 X3 Y4\nG1 X5\nM2\n", Milling(), nullptr, 1701, 2268, 2835, 2268,
       "Passed over: 1 G10, G28, G30, G52 or G92 line."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportAgainstRs274 oracle = CompareWithRs274(c.program, c.settings);
    if (c.refusal) {
      EXPECT_FALSE(oracle.ran);
      EXPECT_NE(oracle.output.find(c.refusal), std::string::npos) << oracle.output;
    } else {
      EXPECT_TRUE(oracle.ran) << oracle.output;
      if (c.followed) {
        EXPECT_EQ(oracle.difference, "");
        EXPECT_GT(oracle.compared, 0);
      }
    }
    const Imported r = ImportProgram(c.program, c.settings);
    EXPECT_NEAR(r.last.x1, c.x1, 1);
    EXPECT_NEAR(r.last.y1, c.y1, 1);
    EXPECT_NEAR(r.last.x2, c.x2, 1);
    EXPECT_NEAR(r.last.y2, c.y2, 1);
    EXPECT_EQ(r.passed.Line(), c.closing);
  }
}

// Random programs of the moves the import draws and the moves it passes over, each
// passed-over move followed by a line whose start or end shows where the tool stands.
class ProgramMaker {
 public:
  ProgramMaker(uint32_t seed, bool lathe) : rng_(seed), lathe_(lathe) {}

  std::string Make() {
    inch_ = Chance(0.3);
    Put(std::string(inch_ ? "G20" : "G21") + (lathe_ ? " G18" : " G17") + " G90 G99 F" + N(300) + " S500 M3");
    Put("G0 " + Xy(Any(), Any()) + " " + Drill() + N(5));
    const int blocks = 12 + int(rng_() % 12);
    for (int b = 0; b < blocks; ++b) {
      if (Chance(0.2)) Put(absolute_ ? "G91" : "G90"), absolute_ = !absolute_;
      if (Chance(0.15)) Put(Chance(0.5) ? "G98" : "G99");
      // A lathe program may read X as a diameter.
      if (lathe_ && Chance(0.2)) Put((diameter_ = !diameter_) ? "G7" : "G8");
      PassedOver();
      Reveal();
      if (Chance(0.3)) Arc();
    }
    Put("M2");
    return text_;
  }

 private:
  // The axis letters of the drawing's plane and the one across it.
  char A() const { return lathe_ ? 'Z' : 'X'; }
  char B() const { return lathe_ ? 'X' : 'Y'; }
  char Across() const { return lathe_ ? 'Y' : 'Z'; }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  // A length in the program's unit, from millimetres.
  std::string N(double mm) {
    char s[32];
    std::snprintf(s, sizeof s, "%.4f", inch_ ? mm / 25.4 : mm);
    return s;
  }
  // Millimetres that the program's unit writes exactly in four decimals.
  double Round(double mm) const {
    const double unit = inch_ ? 25.4 : 1.0;
    return std::round(mm / unit * 10000) / 10000 * unit;
  }
  double Any() { return absolute_ ? Uniform(lathe_ ? -60 : -50, 50) : Uniform(-15, 15); }
  std::string Xy(double a, double b) { return std::string(1, A()) + N(a) + " " + B() + N(lathe_ ? std::fabs(b) : b); }
  std::string Drill() const { return std::string(1, Across()); }
  void Put(const std::string& line) { text_ += line + "\n"; }

  void PassedOver() {
    const int kinds = lathe_ ? 5 : 8;
    switch (rng_() % kinds) {
      case 0: {  // a drilling cycle in any plane, maybe with more holes
        // The plane's axes and the drilling axis across it.
        static const char* const planes[3][2] = {{"G17", "XYZ"}, {"G18", "ZXY"}, {"G19", "YZX"}};
        const int plane = int(rng_() % 3);
        const char* axes = planes[plane][1];
        // Tapping only in the XY plane: across it the interpreter prints the tap's moves
        // with their axes exchanged (where it leaves the tool is right).
        static const char* const codes[] = {"G81", "G82 P0.2", "G83 Q1", "G73 Q1", "G85", "G86 P0.1", "G89 P0.1",
                                            "G84"};
        const char* code = codes[rng_() % (plane == 0 ? 8 : 7)];
        auto at = [&] {
          return std::string(1, axes[0]) + N(Any()) + " " + axes[1] + N(Any());
        };
        // R above the bottom: absolute R in the clear, in G91 R from where the tool stands.
        const std::string rz = " R" + (absolute_ ? N(Uniform(1, 4)) + " " + axes[2] + N(Uniform(-6, 0))
                                                 : N(Uniform(-3, 3)) + " " + axes[2] + N(Uniform(-6, -0.5)));
        std::string repeat;
        if (!absolute_ && Chance(0.5)) repeat = " L" + std::to_string(2 + rng_() % 3);
        Put(std::string(planes[plane][0]) + " " + code + " " + at() + rz + repeat);
        for (int more = int(rng_() % 3); more > 0; --more) Put(Chance(0.5) ? at() : std::string(1, axes[0]) + N(Any()));
        if (Chance(0.5)) Put("G80");
        Put(lathe_ ? "G18" : "G17");
        break;
      }
      case 1:  // threading along a line
        Put("G33 " + (Chance(0.5) ? Xy(Any(), Any()) + " " : std::string()) + Drill() + N(Uniform(-5, 5)) + " K1");
        break;
      case 2:  // an arc in another plane, from a known point
        Arc(true);
        break;
      case 3:  // rigid tapping along Z
        Put("G33.1 Z" + N(absolute_ ? -8 : -3) + " K1");
        break;
      case 4:
        if (lathe_) {  // the threading cycle from a known start, its drive line ending farther along Z
          const double z = Uniform(-20, 20);
          Put("G90 G0 X" + N(Uniform(5, 20)) + " Z" + N(z));
          Put("G76 P1 Z" + N(z - Uniform(5, 20)) + " I-1 J0.2 K1");
          if (!absolute_) Put("G91");
        } else {  // a cubic spline
          Put("G5 " + Xy(Any(), Any()) + " I" + N(Uniform(-5, 5)) + " J" + N(Uniform(-5, 5)) + " P" +
              N(Uniform(-5, 5)) + " Q" + N(Uniform(-5, 5)));
        }
        break;
      case 5:  // a quadratic spline
        Put("G5.1 " + Xy(Any(), Any()) + " I" + N(Uniform(-5, 5)) + " J" + N(Uniform(-5, 5)));
        break;
      case 6: {  // a spline of control points
        Put("G5.2 " + Xy(Any(), Any()) + " P1 L3");
        for (int points = 2 + int(rng_() % 3); points > 0; --points) Put(Xy(Any(), Any()) + " P1");
        Put("G5.3");
        break;
      }
      default:  // a probe move is left out: where it trips is the machine's
        Put("G0 " + std::string(1, B()) + N(Any()));
        break;
    }
  }

  // A line that draws and shows where the tool stood: its start, or its end along an
  // axis it leaves out.
  void Reveal() {
    switch (rng_() % 3) {
      case 0: Put("G1 " + Xy(Any(), Any())); break;
      case 1: Put(std::string("G1 ") + A() + N(Any())); break;
      default: Put(std::string("G1 ") + B() + N(lathe_ && absolute_ ? Uniform(1, 40) : Any())); break;
    }
  }

  // An arc from an absolute point, by its centre offsets or its centre (G90.1); in the
  // drawing's plane, or in the plane across it (passed over) and back. It turns by
  // quarters, so that its end lies on its circle in the program's four decimals. In
  // diameter mode its X words are diameters, its centre words as they are.
  void Arc(bool across = false) {
    const double x = Round(Uniform(-40, 40)), y = Round(lathe_ ? Uniform(15, 40) : Uniform(-40, 40));
    const double i = Round(Uniform(-8, 8)), j = Round(Uniform(-8, 8));
    const double cx = x + i, cy = y + j;
    double ux = -i, uy = -j;  // from the centre to the start, turned a quarter at a time
    for (int quarters = 1 + int(rng_() % 3); quarters > 0; --quarters) {
      const double t = ux;
      ux = -uy, uy = t;
    }
    const double ex = cx + ux, ey = cy + uy;
    // The plane across: X with the depth axis on a mill, Z with Y on a lathe.
    const char a = A(), b = across ? Across() : B();
    const char* plane = across ? (lathe_ ? "G19" : "G18") : (lathe_ ? "G18" : "G17");
    const char* back = lathe_ ? "G18" : "G17";
    const char ia = lathe_ ? 'K' : 'I';
    const char jb = across ? (lathe_ ? 'J' : 'K') : (lathe_ ? 'I' : 'J');
    const double xs = b == 'X' && diameter_ ? 2 : 1;
    const bool centre = Chance(0.3);
    Put(std::string(plane) + " G90 G1 " + a + N(x) + " " + b + N(y * xs));
    Put(std::string(centre ? "G90.1 " : "") + (Chance(0.5) ? "G2 " : "G3 ") + a + N(ex) + " " + b + N(ey * xs) + " " +
        ia + N(centre ? cx : i) + " " + jb + N(centre ? cy : j));
    Put(std::string(back) + (absolute_ ? "" : " G91") + (centre ? " G91.1" : ""));
  }

  std::mt19937 rng_;
  bool lathe_;
  bool inch_ = false;
  bool absolute_ = true;
  bool diameter_ = false;
  std::string text_;
};

// Every element of seeded random programs starts and ends where the interpreter's
// moves do.
TEST(ImportPassedOver, RandomProgramsFollowTheInterpreter) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 48; ++seed) {
    for (bool lathe : {false, true}) {
      const std::string program = ProgramMaker(seed, lathe).Make();
      SCOPED_TRACE("seed " + std::to_string(seed) + (lathe ? ", lathe" : ", mill") + ":\n" + program);
      const ImportAgainstRs274 r = CompareWithRs274(program, lathe ? Lathe() : Milling());
      ASSERT_TRUE(r.ran) << r.output;
      EXPECT_EQ(r.difference, "");
      compared += r.compared;
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
