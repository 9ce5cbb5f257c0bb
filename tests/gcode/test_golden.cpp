// Routs and settings in, exact ".rs" and ".nc" texts out: one row per case.
#include <functional>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Conv.h"

namespace {

// Each row adjusts the main form, loads a list of routs and compares the script made from them,
// and then the G-code made from that script, with fixed texts. Cases() builds the rows and a
// single test walks through them, naming the current row in any failure. Routs use 14400 units per
// inch and depths in cm, so 1440 units and a depth of 0.254 both come out as 2.54 mm. Settings a
// row leaves alone keep the fixture's values, and the expected texts depend on those too.
struct GoldenCase {
  const char* name;
  bool lathe;
  std::function<void(TForm_Zentova*)> settings;
  std::vector<ObjectRecord> routs;
  std::vector<std::string> rs;  // empty: not compared
  std::vector<std::string> nc;  // empty: not compared
};

// Leaves out the N numbers and the G61 and G64 blocks. The smooth run rows switch off the numbers
// alone, because G64 around the cuts is what they check.
void Plain(TForm_Zentova* f) {
  f->issuelinenumber = false;
  f->issueg61g64 = 0;
}

// Angles are in 1/3600 degree: the arc turns from -90 degrees to 0 about (14400, 14400). It starts
// at (14400, 0), where the line in the smooth run rows ends.
const ObjectRecord kQuarterArc = ArcRec(14400, 14400, 14400, -324000, 0, 0.254);

std::vector<GoldenCase> Cases() {
  return {
      {"single line, numbered blocks, defaults", false, [](TForm_Zentova* f) { f->clearance = 0.5; },
       {LineRec(0, 0, 1440, 0, 0.254)},
       {"0 0 m", "1440 0 r 0 1440 0"},
       {"N0 G21", "N10 G61", "N20 G90", "N30 G00 Z0.0", "N40 M03 S600", "N50 G04 P2.0", "N60 G00 X0.000000 Y0.000000",
        "N70 G00 Z-5.000000", "N80 G91", "N90 G01 Z-2.540000", "N100 G01 X2.540000 Y0.000000", "N110 G90",
        "N120 G00 Z0.0", "N130 M05", "N140 M02"}},
      {"closed square in two passes, feeds in their own blocks", false,
       [](TForm_Zentova* f) {
         // The depth of 0.8 cm is 4535 units, cut to 2268 and then to 4535. The plunges of 2268
         // and 2267 units give Z-4.000500 and Z-3.998736. The square ends where it began, so the
         // second pass plunges without lifting the tool.
         Plain(f);
         f->issuefeedrate = 1;
         // Rates are in cm per minute and metric G-code takes mm, so 60 becomes F600 and the
         // plunge rate of 30 becomes F300.
         f->cuttingrate = 60;
         f->downcutrate = 30;
         // Zero leaves out the spindle start, the dwell after it and M05.
         f->spindlerpm = 0;
         f->clearance = 0.5;
       },
       {LineRec(14400, 14400, 28800, 14400, 0.8), LineRec(28800, 14400, 28800, 28800, 0.8),
        LineRec(28800, 28800, 14400, 28800, 0.8), LineRec(14400, 28800, 14400, 14400, 0.8)},
       {"14400 14400 m", "14400 0 r 0 2268 0", "0 14400 r 0 2268 0", "-14400 0 r 0 2268 0", "0 -14400 r 0 2268 0",
        "14400 0 r 0 4535 2268", "0 14400 r 0 4535 2268", "-14400 0 r 0 4535 2268", "0 -14400 r 0 4535 2268"},
       {"G21", "G90", "G00 Z0.0", "G00 X25.400000 Y25.400000", "G00 Z-5.000000", "G91", "F300.000000",
        "G01 Z-4.000500", "F600.000000", "G01 X25.400000 Y0.000000", "G01 X0.000000 Y25.400000",
        "G01 X-25.400000 Y0.000000", "G01 X0.000000 Y-25.400000", "F300.000000", "G01 Z-3.998736", "F600.000000",
        "G01 X25.400000 Y0.000000", "G01 X0.000000 Y25.400000", "G01 X-25.400000 Y0.000000",
        "G01 X0.000000 Y-25.400000", "G90", "G00 Z0.0", "M02"}},
      {"open line, short words, feed on the line, surface origin, reverse spindle", false,
       [](TForm_Zentova* f) {
         // An open line ends away from its start, so the second pass lifts, returns to X0 Y0 and
         // drops in rapid to Z-4.000500, the depth already cut, before plunging the rest.
         Plain(f);
         f->gcodeshortstyle = 1;
         f->issuefeedrate = 1;
         f->feedsameline = true;
         f->rapidrate = 240;
         f->cuttingrate = 60;
         f->downcutrate = 30;
         // Z zero is now the surface: the tool retracts to Z5 and approaches to Z-0, instead of
         // retracting to Z0.0 and approaching to Z-5.
         f->toolzorigin = 1;
         f->clearance = 0.5;
         f->spindlerpm = -18000;
       },
       {LineRec(0, 0, 28800, 0, 0.8)},
       {"0 0 m", "28800 0 r 0 2268 0", "0 0 m", "28800 0 r 0 4535 2268"},
       {"G21", "G90", "G0 Z5.000000 F2400", "M4 S18000", "G4 P2.0", "G0 X0.000000 Y0.000000", "G0 Z-0.000000",
        "G91", "G1 Z-4.000500 F300", "G1 X50.800000 Y0.000000 F600", "G90", "G0 Z5.000000 F2400",
        "G0 X0.000000 Y0.000000", "G0 Z-4.000500", "G91", "G1 Z-3.998736 F300", "G1 X50.800000 Y0.000000 F600",
        "G90", "G0 Z5.000000 F2400", "M5", "M2"}},
      {"inches, feed on the line: 12.7 cm/min is F4.999999, given once for the plunge and the cuts", false,
       [](TForm_Zentova* f) {
         Plain(f);
         Conv->unitmetric = false;
         Conv->unitimperial = true;
         f->issuefeedrate = 1;
         f->feedsameline = true;
         f->cuttingrate = 12.7;
         f->downcutrate = 12.7;
         f->spindlerpm = 0;
       },
       {LineRec(0, 0, 14400, 0, 0.254), LineRec(14400, 0, 14400, 14400, 0.254)},
       {},
       {"G20", "G90", "G00 Z0.0", "G00 X0.000000 Y0.000000", "G00 Z-0.000000", "G91", "G01 Z-0.100000 F4.999999",
        "G01 X1.000000 Y0.000000", "G01 X0.000000 Y1.000000", "G90", "G00 Z0.0", "M02"}},
      {"inches, feeds in their own blocks: each written once until it changes", false,
       [](TForm_Zentova* f) {
         Plain(f);
         Conv->unitmetric = false;
         Conv->unitimperial = true;
         f->issuefeedrate = 1;
         // The rapid feed, F100 in inches, is written again before the last retract because the
         // cuts have put F5 in force.
         f->rapidrate = 254;
         f->cuttingrate = 12.7;
         f->downcutrate = 12.7;
         f->spindlerpm = 0;
       },
       {LineRec(0, 0, 14400, 0, 0.254), LineRec(14400, 0, 14400, 14400, 0.254)},
       {},
       {"G20", "G90", "F100.000000", "G00 Z0.0", "G00 X0.000000 Y0.000000", "G00 Z-0.000000", "G91", "F5.000000",
        "G01 Z-0.100000", "G01 X1.000000 Y0.000000", "G01 X0.000000 Y1.000000", "G90", "F100.000000", "G00 Z0.0",
        "M02"}},
      {"smooth run of a line and an arc, left-handed", false,
       [](TForm_Zentova* f) {
         f->issuelinenumber = false;
         f->clearance = 0.5;
         f->spindlerpm = 0;
       },
       {LineRec(0, 0, 14400, 0, 0.254), kQuarterArc},
       {"0 0 m", "14400 0 r 1 1440 0", "0 -14400 c 14400 -324000 0 3 1440 0"},
       {"G21", "G61", "G90", "G00 Z0.0", "G00 X0.000000 Y0.000000", "G00 Z-5.000000", "G91", "G01 Z-2.540000", "G64",
        "G01 X25.400000 Y0.000000", "G03 X25.400000 Y25.400000 I-0.000000 J25.400000", "G61", "G90", "G00 Z0.0",
        "M02"}},
      {"the same run, right-handed", false,
       [](TForm_Zentova* f) {
         f->issuelinenumber = false;
         f->clearance = 0.5;
         f->spindlerpm = 0;
         // Y is mirrored, which also reverses the turn: G03 with Y25.4 J25.4 becomes G02 with
         // Y-25.4 J-25.4.
         f->lefthanded = false;
       },
       {LineRec(0, 0, 14400, 0, 0.254), kQuarterArc},
       {},
       {"G21", "G61", "G90", "G00 Z0.0", "G00 X0.000000 Y0.000000", "G00 Z-5.000000", "G91", "G01 Z-2.540000", "G64",
        "G01 X25.400000 Y0.000000", "G02 X25.400000 Y-25.400000 I-0.000000 J-25.400000", "G61", "G90", "G00 Z0.0",
        "M02"}},
      {"plasma torch, dwells in seconds", false,
       [](TForm_Zentova* f) {
         Plain(f);
         torchmode = 1;
         // Torch dwells are set in milliseconds and written in seconds, so 500 becomes P0.500000.
         f->torchondwell = 500;
         f->torchoffdwell = 300;
         f->issuefeedrate = 1;
         f->cuttingrate = 60;
       },
       {LineRec(0, 0, 14400, 0, 0.254)},
       {"0 0 m", "14400 0 r 0 1440 0"},
       {"G21", "G90", "G00 X0.000000 Y0.000000", "M03", "G04 P0.500000", "G91", "F600.000000",
        "G01 X25.400000 Y0.000000", "G90", "M05", "G04 P0.300000", "M02"}},
      {"inches, right-handed, bottom-left origin, first rout at home", false,
       [](TForm_Zentova* f) {
         Plain(f);
         Conv->unitmetric = false;
         Conv->unitimperial = true;
         f->workwidth = 23;
         f->workheight = 15;
         f->lefthanded = false;
         f->workspaceorigin = 1;
         // The first rout becomes X0 Y0, and the second, 28800 units further on, X2.000000. The
         // script still holds the drawing's own coordinates.
         f->firstroutlocation = 1;
         f->clearance = 0.5;
       },
       {PointRec(28800, 14400, 0.254), PointRec(57600, 14400, 0.254)},
       {"28800 14400 m", "0 0 r 0 1440 0", "57600 14400 m", "0 0 r 0 1440 0"},
       {"G20", "G90", "G00 Z0.0", "M03 S600", "G04 P2.0", "G00 X0.000000 Y0.000000", "G00 Z-0.196850", "G91",
        "G01 Z-0.100000", "G90", "G00 Z0.0", "G00 X2.000000 Y0.000000", "G00 Z-0.196850", "G91", "G01 Z-0.100000",
        "G90", "G00 Z0.0", "M05", "M02"}},
      {"roughing to the finish depth, then finishing steps", false,
       [](TForm_Zentova* f) {
         // Roughing goes to 2268 units and then stops at the finish depth, 3402 units for 0.6 cm.
         // Steps of 0.1 cm follow, to 3969 and 4535.
         f->finishdepth = 0.6;
         f->finishsinglecut = 0.1;
       },
       {LineRec(0, 0, 28800, 0, 0.8)},
       {"0 0 m", "28800 0 r 0 2268 0", "0 0 m", "28800 0 r 0 3402 2268", "0 0 m", "28800 0 r 0 3969 3402", "0 0 m",
        "28800 0 r 0 4535 3969"},
       {}},
      {"lathe: synchronised line and a dwell point", true, [](TForm_Zentova* f) { f->issueg61g64 = 0; },
       {LineRec(0, 7200, 28800, 7200, 0.254, 1000021600), PointRec(28800, 14400, 0, 500000)},
       {"0 7200 m 1000021600", "28800 0 r 0 0 1000021600", "28800 14400 m 500000", "28800 14400 m 500000"},
       {"N0 G21", "N10 G18", "N20 G90", "N30 M03 S600", "N40 G04 P2.0", "N50 G00 X12.700000 Z0.000000",
        "N60 G4 P0.021600", "N70 G91", "N80 G01 X0.000000 Z50.800000 A360.000000", "N90 G90",
        "N100 G00 X25.400000 Z50.800000", "N110 G4 P0.500000", "N120 G00 X25.400000 Z50.800000",
        "N130 G4 P0.500000", "N140 G90", "N150 M05", "N160 M02"}},
      {"lathe: the cutting feed given once for a run of cuts", true,
       [](TForm_Zentova* f) {
         // On the lathe, Z comes from a rout's x and X from its y: the start (0, 7200) is written
         // as X12.7 Z0.
         Plain(f);
         f->spindlerpm = 0;
         f->issuefeedrate = 1;
         f->cuttingrate = 20;
       },
       {LineRec(0, 7200, 14400, 7200, 0.254), LineRec(14400, 7200, 14400, 14400, 0.254)},
       {},
       {"G21", "G18", "G90", "G00 X12.700000 Z0.000000", "G91", "F200.000000", "G01 X0.000000 Z25.400000",
        "G01 X12.700000 Z0.000000", "G90", "M02"}},
      {"lathe: a counter-clockwise quarter arc is G03 in G18", true,
       [](TForm_Zentova* f) {
         Plain(f);
         f->spindlerpm = 0;
       },
       {kQuarterArc},
       {"14400 0 m 0", "0 -14400 c 14400 -324000 0 0 0"},
       {"G21", "G18", "G90", "G00 X0.000000 Z25.400000", "G91", "G03 X25.400000 Z25.400000 I25.400000 K-0.000000",
        "G90", "M02"}},
      {"milling, nothing routed", false, [](TForm_Zentova*) {}, {}, {}, {"N0 G21", "N10 G61", "N20 G90", "N30 G00 Z0.0", "N40 M02"}},
      {"lathe, nothing routed", true, [](TForm_Zentova*) {}, {}, {}, {"N0 G21", "N10 G18", "N20 G61", "N30 G90", "N40 M02"}},
  };
}

}  // namespace

class GoldenTest : public GcodeTest {};

TEST_F(GoldenTest, RoutsAndSettingsGiveExactScriptAndGcode) {
  for (const GoldenCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already called SetUp and will call TearDown after the body, so this order
    // keeps the calls paired. Rows also change globals such as Conv and torchmode, and each needs
    // a fresh start.
    GcodeTest::TearDown();
    GcodeTest::SetUp();
    c.settings(Form_Zentova);
    SetRouts(c.routs);
    const std::string rs = c.lathe ? LatheScriptText() : MillScriptText();
    // An empty list normally means the script is not compared. Without routs it is the expected
    // result itself, so the script must then be empty.
    if (!c.rs.empty() || c.routs.empty()) { EXPECT_EQ(rs, Lines(c.rs)); }
    if (c.nc.empty()) continue;
    const std::string nc = c.lathe ? LatheGcodeText(rs) : MillGcodeText(rs);
    EXPECT_EQ(Lf(nc), Lines(c.nc));
    // Lf takes one CR out of each block, so the two lengths differ by the number of blocks, 15 in
    // the first row.
    EXPECT_EQ(nc.size() - Lf(nc).size(), c.nc.size()) << "every block ends in CR LF";
  }
}
