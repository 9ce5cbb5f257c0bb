// The rout script's reading rules, the writers' chaining and the records the
// translators step through (parabolas, tap values).
#include <sstream>

#include "GcodeKit.h"
#include "core/Zentova1.h"
#include "gcode/LatheTranslator.h"
#include "gcode/ParabolaSteps.h"
#include "gcode/RoutScript.h"
#include "support/Rs274.h"

// Checks the text that passes between the rout script writers and the G-code translators. Drawn
// objects go in through SetRouts and come out as lines holding numbers, a letter and further
// fields; those lines, or hand-written ones, then go to Parse or to a translator. Parse fills a
// Record, and NextField then uses up its later fields in order, so the sequence of calls matters.
// The fixture tests set the hold distance or output options on the shared form before generating,
// because the expected text depends on them. Much of that text is compared exactly, so changed
// spacing, rounding or record order fails here.
TEST(RoutScriptTest, ReadingRules) {
  struct Row {
    const char* line;
    bool record;
    int first, second;
    // Tells a missing second number from a written 0: "500 x" leaves second at 0 and this false.
    bool hassecond;
    char letter;
  } rows[] = {
      {"12000 -3400 m", true, 12000, -3400, true, 'm'},
      {"500 x", true, 500, 0, false, 'x'},
      {"500 y", true, 500, 0, false, 'y'},
      {"-7 9 r 0 2268 0", true, -7, 9, true, 'r'},
      {"", false, 0, 0, false, 0},
      {" 1 2 m", false, 0, 0, false, 0},
      {"m 1 2", false, 0, 0, false, 0},
      {"1 2 z 3", false, 1, 2, true, 'z'},
      {"12", false, 12, 0, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    routscript::Record rec;
    EXPECT_EQ(routscript::Parse(r.line, rec), r.record);
    // A rejected line without a letter is checked for its result alone. "1 2 z 3" is rejected too,
    // but its numbers and letter were read, so they are still compared.
    if (!r.record && r.letter == 0) continue;
    EXPECT_EQ(rec.first, r.first);
    EXPECT_EQ(rec.second, r.second);
    EXPECT_EQ(rec.hassecond, r.hassecond);
    EXPECT_EQ(rec.letter, r.letter);
  }
  routscript::Record rec;
  ASSERT_TRUE(routscript::Parse("0 0 r 0 2268 0", rec));
  EXPECT_EQ(routscript::NextField(rec), 0);
  EXPECT_EQ(routscript::NextField(rec), 2268);
  EXPECT_EQ(routscript::NextField(rec), 0);
  EXPECT_EQ(routscript::NextField(rec), 0) << "past the end";
  // The same Record is used again after being read past its end, so Parse has to start the field
  // reading afresh.
  ASSERT_TRUE(routscript::Parse("5 6 r 0 0 1000021600", rec));
  routscript::NextField(rec);
  routscript::NextField(rec);
  EXPECT_EQ(routscript::OptionalField(rec), 1000021600);
  ASSERT_TRUE(routscript::Parse("5 6 r 0 0", rec));
  routscript::NextField(rec);
  routscript::NextField(rec);
  EXPECT_EQ(routscript::OptionalField(rec), 0) << "a connector has no tap value";
}

// A tap of 1,000,000,000 or more in size marks synchronised motion, and what exceeds that mark is
// the angle in sixtieths of a degree, with the tap's sign: 1000021600 leaves 21600, and 21600 / 60
// = 360 degrees. One below the mark, 999999999, is still a plain value.
TEST(RoutScriptTest, TapValues) {
  struct Row {
    int32_t tap;
    bool synchronised;
    double angle;
    int64_t value;
  } rows[] = {
      {1000021600, true, 360, 21600},  {-1000021600, true, -360, -21600}, {1000000000, true, 0, 0},
      {-1000000000, true, 0, 0},       {999999999, false, 0, 999999999}, {500000, false, 0, 500000},
      {0, false, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tap);
    const DecodedTap d = DecodeTap(r.tap);
    EXPECT_EQ(d.synchronised, r.synchronised);
    EXPECT_DOUBLE_EQ(d.angle, r.angle);
    EXPECT_EQ(d.value, r.value);
  }
}

class ScriptRecordsTest : public GcodeTest {};

// An r record holds a relative move, then a field that is 0 here, the depth to cut and the depth
// already reached. At 0.8 cm deep the chain is cut at 2268 units and replayed at 4535, with 2268
// as the depth before.
TEST_F(ScriptRecordsTest, ChainsAndConnectors) {
  struct Row {
    const char* name;
    // In centimetres, while the script counts 14400 units to the inch: 0.15875 cm is 900 units. So
    // 1440 to 2340 is bridged and 1440 to 2341 is not. A negative value turns bridging off.
    double hold;
    std::vector<ObjectRecord> routs;
    std::vector<std::string> rs;
  } rows[] = {
      {"a gap of exactly the hold distance is bridged and replayed", 0.15875,
       {LineRec(0, 0, 1440, 0, 0.8), LineRec(2340, 0, 3000, 0, 0.8)},
       {"0 0 m", "1440 0 r 0 2268 0", "900 0 r 0 2268 0", "660 0 r 0 2268 0", "0 0 m", "1440 0 r 0 4535 2268",
        "900 0 r 0 4535 2268", "660 0 r 0 4535 2268"}},
      {"a larger gap starts a chain", 0.15875, {LineRec(0, 0, 1440, 0, 0.3), LineRec(2341, 0, 3000, 0, 0.3)},
       {"0 0 m", "1440 0 r 0 1701 0", "2341 0 m", "659 0 r 0 1701 0"}},
      {"a chain back where it began is closed: the next, within the hold distance, starts from above", 0.15875,
       {LineRec(0, 0, 1440, 0, 0.3), LineRec(1440, 0, 1440, 1440, 0.3), LineRec(1440, 1440, 0, 0, 0.3),
        LineRec(600, 600, 1200, 600, 0.3)},
       {"0 0 m", "1440 0 r 0 1701 0", "0 1440 r 0 1701 0", "-1440 -1440 r 0 1701 0", "600 600 m",
        "600 0 r 0 1701 0"}},
      {"a link back between the two ends of an arc cut before would cut its chord: it starts from above", 0.15875,
       {ArcRec(0, 0, 600, 0, 324000, 0.3), LineRec(0, 600, 0, 1200, 0.3), LineRec(0, 1200, 0, 600, 0.3),
        LineRec(600, 0, 1200, 0, 0.3)},
       {"600 0 m", "600 0 c 600 0 324000 0 1701 0", "0 600 r 0 1701 0", "0 -600 r 0 1701 0", "600 0 m",
        "600 0 r 0 1701 0"}},
      {"no holding: even touching-close elements start chains", -1,
       {LineRec(0, 0, 1440, 0, 0.3), LineRec(1441, 0, 3000, 0, 0.3)},
       {"0 0 m", "1440 0 r 0 1701 0", "1441 0 m", "1559 0 r 0 1701 0"}},
      {"a point between two passes is plunged to its own depth once", 0.15875,
       {LineRec(0, 0, 1440, 0, 0.8), PointRec(1440, 0, 0.6), LineRec(1440, 0, 0, 0, 0.8)},
       {"0 0 m", "1440 0 r 0 2268 0", "0 0 r 0 2268 0", "-1440 0 r 0 2268 0", "1440 0 r 0 4535 2268",
        "0 0 r 0 3402 2268", "-1440 0 r 0 4535 2268"}},
      {"a rapid stretch is left out of later passes and stepped over", 0.15875,
       {LineRec(0, 0, 1440, 0, 0.8), LineRec(1440, 0, 2880, 0, 0), LineRec(2880, 0, 0, 0, 0.8)},
       {"0 0 m", "1440 0 r 0 2268 0", "1440 0 r 0 0 0", "-2880 0 r 0 2268 0", "1440 0 r 0 4535 2268", "2880 0 m",
        "-2880 0 r 0 4535 2268"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Form_Zentova->zholddistance = r.hold;
    SetRouts(r.routs);
    EXPECT_EQ(MillScriptText(), Lines(r.rs));
  }
}

TEST_F(ScriptRecordsTest, LatheApproachCarriesADwellPointsTap) {
  // The program is compared whole further down, so these options are set to give no line numbers,
  // path mode or spindle blocks.
  Form_Zentova->issueg61g64 = 0;
  Form_Zentova->issuelinenumber = false;
  Form_Zentova->spindlerpm = 0;
  // The move before the threading line takes the dwell of the point that follows at
  // its start; the line keeps its own angle.
  SetRouts({PointRec(0, 0, 0), LineRec(0, 7200, 28800, 7200, 0.254, 1000021600), PointRec(0, 7200, 0.254, 500000)});
  const std::string rs = LatheScriptText();
  EXPECT_EQ(rs, Lines({"0 0 m 0", "0 0 m 0", "0 7200 m 500000", "28800 0 r 0 0 1000021600", "0 7200 m 500000"}));
  // The script's second coordinate becomes X and its first Z: 7200 units give X12.7 mm and 28800
  // give Z50.8. The plain tap 500000 becomes a dwell of 0.5 seconds, while the synchronised one
  // becomes A360 on the cutting move.
  EXPECT_EQ(Lf(LatheGcodeText(rs)),
            Lines({"G21", "G18", "G90", "G00 X0.000000 Z0.000000", "G00 X0.000000 Z0.000000",
                   "G00 X12.700000 Z0.000000", "G4 P0.500000", "G91", "G01 X0.000000 Z50.800000 A360.000000",
                   "G90", "G00 X12.700000 Z0.000000", "G4 P0.500000", "G90", "M02"}));
}

// The lathe sample runs from x = 0 to 250, so it is written at 0, 100 and 200 and then at its end,
// which makes four blocks.
TEST_F(ScriptRecordsTest, ParabolasStepEvery100Units) {
  Form_Zentova->issuelinenumber = false;
  Form_Zentova->issueg61g64 = 0;
  auto count = [](const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  };
  // Milling: no block for the zero first step; x = 100 .. 900 and the end.
  const std::string mill = MillGcodeText("0 0 m\n0 0 p 500 -250 1000 0 0 1440 0\n");
  EXPECT_EQ(count(mill, "G01 X"), 10u);
  // Lathe: the zero first step is written too.
  EXPECT_EQ(count(LatheGcodeText("0 0 m 0\n0 0 p 100 50 250 0 0 0\n"), "G01 X"), 4u);
  // Three points on one vertical: no parabola through them; one cut to the end.
  const std::string flat = MillGcodeText("0 0 m\n0 0 p 0 100 0 200 0 1440 0\n");
  // The end lies 200 units up, and 200 / 14400 inch is 0.352778 mm.
  EXPECT_EQ(count(flat, "G01 X"), 1u);
  EXPECT_NE(flat.find("G01 X0.000000 Y0.352778"), std::string::npos) << flat;
  // Points sharing one x make the differences in x zero; dividing by them would show up in the
  // text as nan or inf.
  for (const std::string& t : {mill, flat}) {
    EXPECT_EQ(t.find("nan"), std::string::npos);
    EXPECT_EQ(t.find("inf"), std::string::npos);
  }
}

TEST_F(ScriptRecordsTest, AChainLongerThanTheStoreIsCutWhole) {
  // 100,000 points 100 units apart: one open chain of 199,999 lines with its
  // connectors, cut in two passes.
  std::vector<ObjectRecord> points;
  for (int i = 0; i < MaxObjects; ++i) points.push_back(PointRec(1000 + 100 * i, 5000, 0.8));
  SetRouts(points);
  // Each pass is one move, 100,000 plunges and 99,999 connectors, so 200,000 lines; two passes
  // make 400,000.
  const std::string rs = MillScriptText();
  size_t lines = 0, moves = 0;
  // Relies on a newline after the last line too: without it find returns npos, and npos + 1 wraps
  // to 0 and starts the count again.
  for (size_t p = 0; p < rs.size(); p = rs.find('\n', p) + 1) {
    ++lines;
    // The letter stands after the second space, behind the two leading numbers.
    if (rs.compare(rs.find(' ', rs.find(' ', p) + 1) + 1, 1, "m") == 0) ++moves;
  }
  EXPECT_EQ(lines, 400000u);
  EXPECT_EQ(moves, 2u);
  EXPECT_EQ(rs.substr(rs.size() - 18), "0 0 r 0 4535 2268\n");
}

// A damaged script's parabola across the whole coordinate range: the writers step it at
// most 20,000 times instead of tens of millions, and still end at its end point.
TEST(ParabolaStepsTest, ParabolaLongerThanAnyWorkAreaStepsAtMost20000Times) {
  // The span of 4,000,000,000 units does not fit an int32_t, so it has to be worked out in a wider
  // type. At 100 units a step it would take 40,000,000 steps.
  const int32_t p[6] = {-2000000000, 0, 0, 1000, 2000000000, 0};
  const ParabolaSteps steps(p, 1, false, 0);
  int64_t calls = 0;
  double lastx = 0;
  steps.ForEach([&](double x, double) {
    ++calls;
    lastx = x;
  });
  // One call more than the 20,000 steps, since both the start and the end may be handed over. The
  // lower bound makes sure the curve is still finely stepped, not replaced by a few long lines.
  EXPECT_LE(calls, 20001);
  EXPECT_GT(calls, 19000);
  // Compared exactly: the last call must give the end point itself, not a sum of steps that has
  // drifted.
  EXPECT_EQ(lastx, 2000000000.0);
}

// Each record's writer writes the line its reader takes apart, the shift records are read
// and write nothing, and the translated program is one the interpreter runs.
TEST_F(ScriptRecordsTest, RecordWritersMakeLinesTheTranslatorReads) {
  OutText script;
  const int32_t parabola[6] = {28800, 14400, 36000, 21600, 43200, 14400};
  routscript::RoutScriptMove(script, 1440, 2880);
  routscript::RoutScriptLine(script, 14400, 0, 0, 1000, 0);
  // The leading pair is the arc's start as seen from its centre, and it agrees with the start
  // angle: 648000 arc seconds are 180 degrees, which at radius 7200 puts the start at -7200, 0.
  routscript::RoutScriptArc(script, -7200, 0, 7200, 648000, 0, 1, 1000, 0);
  routscript::RoutScriptParabola(script, parabola, 1, 1000, 0);
  routscript::RoutScriptRotatedParabola(script, parabola, 324000, 0, 1000, 0);
  EXPECT_EQ(script.text(),
            "1440 2880 m\n"
            "14400 0 r 0 1000 0\n"
            "-7200 0 c 7200 648000 0 1 1000 0\n"
            "28800 14400 p 36000 21600 43200 14400 1 1000 0\n"
            "28800 14400 q 36000 21600 43200 14400 324000 0 1000 0\n");

  // In the order of the writer calls above, as the loop takes one script line for each letter.
  const char letters[] = {'m', 'r', 'c', 'p', 'q'};
  std::istringstream lines(script.text());
  std::string line;
  for (char letter : letters) {
    ASSERT_TRUE(std::getline(lines, line));
    routscript::Record rec;
    EXPECT_TRUE(routscript::Parse(line.c_str(), rec)) << line;
    EXPECT_EQ(rec.letter, letter) << line;
  }

  const std::string gcode = MillGcodeText(script.text());
  // Equal programs show that the x and y records neither add a block nor move the coordinates of
  // the records between them.
  EXPECT_EQ(MillGcodeText("500 x\n" + script.text() + "-300 y\n"), gcode);
  // Two equally wrong programs would also compare equal, so the program is run as well.
  EXPECT_FALSE(RunRs274(gcode, true).empty());
}
