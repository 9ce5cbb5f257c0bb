// The English message table: exact texts, machine-kind wordings, composed entries and the
// entries that stay empty.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Globals.h"
#include "core/MessageTexts.h"

namespace {

// Valid indexes run from 0 to 599. The arrays handed to FillEnglishMessageTable have this size,
// and it also ends the last unassigned range, so a change here alters the expected count of filled
// entries too.
constexpr int kTableSize = 600;

// Entries the English fill never writes.
std::set<int> UnassignedEntries() {
  // Seven single gaps; the loops below add the longer runs, both ends included. Together they make
  // 7 + 4 + 28 + 13 + 12 + 37 = 101 entries.
  std::set<int> s = {242, 243, 377, 411, 412, 468, 469};
  for (int i = 234; i <= 237; ++i) s.insert(i);
  for (int i = 272; i <= 299; ++i) s.insert(i);
  for (int i = 519; i <= 531; ++i) s.insert(i);
  for (int i = 541; i <= 552; ++i) s.insert(i);
  // This run has no upper end of its own: it reaches to the table's end, 563 to 599, which is 37
  // entries.
  for (int i = 563; i < kTableSize; ++i) s.insert(i);
  return s;
}

// Sets the globals the composed entries read to their start-up values and puts the
// caller's values back afterwards.
class EnglishMessageTable : public ::testing::Test {
 protected:
  // The order of the strings in saved_ is the order TearDown reads them back by index, so a global
  // added here needs the matching line there. machinekind is not among them: it is held at 6
  // between fills instead.
  void SetUp() override {
    saved_ = {drillcaption, depthcaption, versionstring, editiontitle, producttext};
    producttext = QStringLiteral("CAD-CAM");
    drillcaption = QStringLiteral("Drill Diameter");
    // The trailing " and " is part of the value, because the tool word is joined straight after
    // it: entry 512 ends in "Depth of Cut and Drill Diameter."
    depthcaption = QStringLiteral("Depth of Cut and ");
    versionstring = QStringLiteral("1.1.74.6");
    editiontitle = QStringLiteral("Zentova Orvanel CNC Lathe");
    machinekind = 6;
  }
  // GoogleTest runs this even when a check in the test body has failed, so changed globals do not
  // leak into later tests.
  void TearDown() override {
    drillcaption = saved_[0];
    depthcaption = saved_[1];
    versionstring = saved_[2];
    editiontitle = saved_[3];
    producttext = saved_[4];
    machinekind = 6;
  }
  // Fills the fixture's table under the given machine kind and then sets the kind back to 6, so
  // the kind applies to this one fill only. The table is not cleared first: whatever an earlier
  // fill or the test itself stored remains in the slots this fill does not write.
  void Fill(int32_t kind) {
    machinekind = kind;
    FillEnglishMessageTable(table);
    machinekind = 6;
  }

  // GoogleTest builds a new fixture object for each test, so these strings start empty every time.
  // Within one test they carry over from one Fill to the next, which the refill tests depend on.
  String table[kTableSize];

 private:
  // Holds copies in the fixed order drill, depth, version, title, product.
  std::vector<String> saved_;
};

// Pairs a table index with the exact text expected there. It serves both the long list below and
// the short local list in the test of composed entries.
struct TextCase {
  int index;
  // UTF-8 bytes, so comparisons go through QString::fromUtf8; entry 227 in the composed cases has
  // a character outside ASCII.
  const char* text;
};

// Texts with leading, trailing or doubled blanks, quotes, line breaks, the composed entries
// at their start-up values, and the first and last entries.
const TextCase kMachiningTexts[] = {
    {0, "TIP : 'click to locate FIRST point of LINE'"},
    {1, "TIP : 'click to locate OTHER point of LINE'"},
    {72, "TIP : 'click to place FIRST point of  ERASE WINDOW'"},
    {92, "File Corrupted !"},
    {152, "TIP : 'Input Drill Diameter size'"},
    {158, "TIP : 'click point that's tangent to PARABOLA'S FIRST endpoint'"},
    {176, "      Warning !"},
    {177, "Real Dimensions"},
    {191, "TIP : 'Input DEPTH of CUT'"},
    {214, "Would you like to Save the Current Workspace? Yes to Save, No to Exit without Save, Cancel to Return."},
    {215, "      Warning !"},
    {238, "Drill Diameter outside limits or Entry Invalid."},
    {260, "It is highly recommended to select the Menu item : |Machine|->|Smooth Rough Edges and Clean| to receive thoroughly cleaned part(s) with all undesired rough edges removed !"},
    {264, "Snap (F3) : ON"},
    {265, "Snap (F3) : OFF"},
    {266, "Snap (F3) : OFF"},
    {267, "METRIC [cm]: "},
    {268, "IMPERIAL [inchs] : "},
    {300, "Personal Information"},
    {355, "Input Custom Paper Size.                          Units"},
    {374, "Designs Sent, your credit card will be charged by : "},
    {402, " + shipping and handling charges + applicable taxes. Your order ID is : "},
    {413, "Project exceeded 90% memory capacity. Please save your work very soon, then start a new project."},
    {414, "Project exceeded 95% memory capacity. Please save your work urgently ! "},
    {415, "Project exceeded 99% memory capacity. Please save your work Immediately !"},
    {424, "Grid = 0.02\""},
    {430, "Grid = 1.0\""},
    {436, "Thread type  : "},
    {455, "Letter 8.5\"X 11\""},
    {464, "Drill Diameter : Custom"},
    // The payment page's note: the order is scrambled, not encrypted.
    {471, "Note: details are scrambled, not encrypted, when sent"},
    {472, "over a plain connection."},
    {473, " Payment And Send Files"},
    {478, "Transmission may take some time (up to a few minutes). Please wait until the program returns.\n\n"
           "Important : Do not close the program !"},
    {479, "Version:1.1.74.6 Zentova Orvanel CNC Lathe"},
    {502, "2PTS+TANGENT"},
    {503, "3 POINTS"},
    {532, "Version:1.1.74.6 Zentova Orvanel CNC Lathe"},
    {492, "The Drill Diameter selected is too large for this thread size !"},
    {496, "      Option !"},
    {497, "Prior to creating your rout script and g-code files, you must rout your objects.\n\n"
           "<First go to : Menu | Machine -> Rout Automatically or Rout Semi-Automatically (Ctrl+T)> then click on the objects that you would like have routed.\n\n"
           "Each object is cut as deep as the depth of cut it was given when it was drawn, imported or offset (Menu | Machine -> Depth of Cut, chosen before drawing). "
           "A depth chosen later does not change objects already drawn: to change theirs, choose the depth in Menu | Machine -> Depth of Cut, "
           "then go to Menu | Edit -> Attributes (Ctrl+A) and click on each object (or Select -> Window for many); a routed object's rout takes the new depth too.\n\n"
           "The depth of single cut, how deep each pass goes, is the one in force when you export: the second value of Menu | Machine -> Depth of Cut : Custom, "
           "or the Configuration Panel.\n\n"
           "<Then go to : Menu | Machine -> Export '.rs' and G-Code '.nc'>\n\n"
           "note : If you omitted these steps just press 'Cancel' at the File Save Prompt."},
    {512, "There is no $MEASUREMENT header variable in your dxf file. The current Zentova Units have been used to import your dxf file. If your drawing is out of proportion; change the Zentova unit and try importing again. You may have to zoom out several times to put your drawing in focus. All dxf entities have been assigned the current Zentova Depth of Cut and Drill Diameter."},
    {513, "You may have to zoom out several times to put drawing in focus. All dxf entities have been assigned the current Zentova Depth of Cut and Drill Diameter."},
    {515, "A parabola can't be automatically offseted because; the curve produced by offseting all the points of the original parabola do not yield a parabola object.\n\n"
           "There are 2 solutions :\n"
           "1) Create the offseted parabola manually.\n"
           "2) Export to .DXF your project, then Import back the .DXF (in .DXF a parabola \n"
           "    is transformed into a serie of small connected lines).\n"
           "    Finally, try offseting again."},
    {516, "A rotated parabola can't be automatically offseted because; the curve produced by offseting all the points of the original rotated parabola do not yield a rotated parabola object. \n\n"
           "There are 2 solutions :\n"
           "1) Create the offseted rotated parabola manually.\n"
           "2) Export to .DXF your project, then Import back the .DXF (in .DXF a rotated \n"
           "    parabola is transformed into a serie of small connected lines).\n"
           "    Finally, try offseting again."},
    {535, "An error in the integrity of the routed elements has been detected and automatically corrected. Please re-defined your routing sequence then proceed."},
    {536, "Warning !"},
    {558, "The equivalent meaning for Zentova CAD is as follow : \n\n"
           "\"Drill Diameter\" means \"Line Width\"\n\n"
           "\"Rout\" means \"the action of applying a Width to an Object\" \n\n"
           "\"Erase Rout\" means \"the action of erasing a Width from an Object\" \n\n"
           "\"Edit Attributes\" means \"the action of changing an Object Line Width\" \n\n"
           "\"Show Rout\" means \"to display the applied Line Width\"      "},
    {561, "Would you like to generate a report for the imported g-code file ? Yes to Generate Report, No to Discard Report."},
    {562, "      Warning !"},
};

// Kind 6 lies in the machining range, so where an entry has two wordings the list above must hold
// the machining one. The comparison is exact: a lost blank or line break fails, and the message
// names the entry.
TEST_F(EnglishMessageTable, StoresExactTexts) {
  Fill(6);
  for (const TextCase& c : kMachiningTexts) {
    EXPECT_EQ(table[c.index], QString::fromUtf8(c.text)) << "entry " << c.index;
  }
}

// Holds both wordings of one entry, so a single row serves every machine kind and the test picks
// the side to compare.
struct TwoWordingCase {
  int index;
  const char* machining;
  const char* design;
};

// Several entries share a text, such as 73, 122, 137 and 153, yet each is a slot of its own and is
// listed separately. Entry 435 has asterisks in the design wording rather than nothing, so it
// counts as filled for both kinds. The wordings of entry 539 differ only in the line that explains
// d; its sample works out as (2.832 - 0.3175 * 0.95) / 2.832 = 0.8935, or 89.35%.
const TwoWordingCase kTwoWordings[] = {
    {70,
     "TIP : 'click to place SECOND point to define ROUT WINDOW'",
     "TIP : 'click to place SECOND point to define APPLY LINE WIDTH WINDOW'"},
    {73,
     "TIP : 'click to place FIRST point of ROUT WINDOW'",
     "TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'"},
    {82,
     "TIP : 'click on next OBJECT to ROUT'",
     "TIP : 'click on next OBJECT to APPLY LINE WIDTH'"},
    {122,
     "TIP : 'click to place FIRST point of ROUT WINDOW'",
     "TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'"},
    {130,
     "TIP : 'click on next OBJECT to ROUT'",
     "TIP : 'click on next OBJECT to APPLY LINE WIDTH'"},
    {137,
     "TIP : 'click to place FIRST point of ROUT WINDOW'",
     "TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'"},
    {148,
     "TIP : 'click on first OBJECT to ROUT'",
     "TIP : 'click on first OBJECT to APPLY LINE WIDTH'"},
    {153,
     "TIP : 'click to place FIRST point of ROUT WINDOW'",
     "TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'"},
    {154,
     "TIP : 'click on first OBJECT to ROUT'",
     "TIP : 'click on first OBJECT to APPLY LINE WIDTH'"},
    {170,
     "TIP : 'click on OBJECT to ERASE ROUT'",
     "TIP : 'click on OBJECT to ERASE LINE WIDTH'"},
    {173,
     "TIP : 'click to place FIRST point of  WINDOW to ERASE ROUT'",
     "TIP : 'click to place FIRST point of  WINDOW to ERASE LINE WIDTH'"},
    {174,
     "TIP : 'click to place SECOND point to define WINDOW to ERASE ROUT'",
     "TIP : 'click to place SECOND point to define WINDOW to ERASE LINE WIDTH'"},
    {189,
     "TIP : 'click on NEXT OBJECT to REMOVE ROUT'",
     "TIP : 'click on NEXT OBJECT to REMOVE LINE WIDTH'"},
    {252,
     "Menu | View -> Show Rout 'to view the machining rout'",
     "Menu | View -> Show Line Width 'to view the line width'"},
    {253,
     "Show Rout, allows to view the machining rout !",
     "Show Line Width, allows to view the line width !"},
    {254,
     "Menu | View -> Show Rout 'to view the machining rout'",
     "Menu | View -> Show Line Width 'to view the line width'"},
    {255,
     "Show Rout, allows to view the machining rout !",
     "Show Line Width, allows to view the line width !"},
    {432,
     "Drill : Custom ",
     "Width : Custom "},
    {434,
     "Drill Size        : ",
     "Line Width        : "},
    {435,
     "Depth of Cut : ",
     "***************"},
    {437,
     " routed",
     " line width applied"},
    {438,
     "Object NOT routed !",
     "Object has NO applied width !"},
    {460,
     "Menu | View -> Show Rout 'to view the machining rout'",
     "Menu | View -> Show Line Width 'to view the line width'"},
    {461,
     "Show Rout, allows to view the machining rout !",
     "Show Line Width, allows to view the line width !"},
    {493,
     "Automatic routing can take a long time if you have a large number of objects.\n"
     "Please wait until the command is completed.\n\n"
     "Rout Automatically will overwrite all existing routs. Yes to proceed, No to Exit.",
     "Applying Line Width Automatically can take a long time if you have a large number of objects.\n"
     "Please wait until the command is completed.\n\n"
     "Apply Line Width Automatically will overwrite all existing line widths. Yes to proceed, No to Exit."},
    {539,
     "Note : Protrusion can be performed on the interior or exterior of a feature.\n\n"
     "For the interior of a feature the protrusion factor is less than %100 and more than %100 for the exterior. The protrusion factor is calculated using the following formula:\n\n"
     "factor in % = [(R-d*0.95)/R]*100\n"
     "d = diameter of the drill\n"
     "R = radius of the circle\n\n"
     "For example to protrude the interior of a circle that has a R=2.832cm and d=0.3175cm, substituting in the formula we obtain:\n"
     "Factor = [(2.832-0.3175*0.95)/2.832]*100=89.35%\n\n"
     "After doing the first protrusion, press F9 to keep on repeating the protrusion until the entire desire area has been covered.",
     "Note : Protrusion can be performed on the interior or exterior of a feature.\n\n"
     "For the interior of a feature the protrusion factor is less than %100 and more than %100 for the exterior. The protrusion factor is calculated using the following formula:\n\n"
     "factor in % = [(R-d*0.95)/R]*100\n"
     "d = distance between two circles\n"
     "R = radius of the circle\n\n"
     "For example to protrude the interior of a circle that has a R=2.832cm and d=0.3175cm, substituting in the formula we obtain:\n"
     "Factor = [(2.832-0.3175*0.95)/2.832]*100=89.35%\n\n"
     "After doing the first protrusion, press F9 to keep on repeating the protrusion until the entire desire area has been covered."},
    {560,
     "Automatic routing can take a long time if you have a large number of objects.\n"
     "Please wait until the command is completed.",
     "Applying Line Width Automatically can take a long time if you have a large number of objects.\n"
     "Please wait until the command is completed."},
};

// Kinds 15 and below (negative and the diagnostic kind 0 included) take the machining
// wording; 16 and above the design wording.
TEST_F(EnglishMessageTable, ChoosesWordingByMachineKind) {
  // The values 15 and 16 stand on either side of the switch in wording, so moving the limit by one
  // in either direction fails a row. The others sample each range further out, with -1 showing
  // that a negative kind is not treated as a design kind.
  const struct {
    int32_t kind;
    bool design;
  } kinds[] = {{-1, false}, {0, false}, {6, false}, {15, false}, {16, true}, {20, true}};
  // All kinds fill the same table in turn. This hides no skipped entry at the step from 15 to 16:
  // the two wordings of each row differ, so a slot left over from the machining fill would fail
  // the design comparison.
  for (const auto& k : kinds) {
    Fill(k.kind);
    for (const TwoWordingCase& c : kTwoWordings) {
      EXPECT_EQ(table[c.index], QString::fromUtf8(k.design ? c.design : c.machining))
          << "entry " << c.index << ", machine kind " << k.kind;
    }
  }
}

// Checks the table from both sides: a listed gap must stay empty, and every other index must
// receive some text. An entry added to or dropped from the English fill therefore needs
// UnassignedEntries and the expected count brought into line.
TEST_F(EnglishMessageTable, AssignsExactlyTheListedEntries) {
  const std::set<int> unassigned = UnassignedEntries();
  // One kind from each wording range, since a text missing from just one of the two wordings would
  // leave a hole for that range alone.
  for (int32_t kind : {6, 16}) {
    // Declared inside the loop so that each kind starts from empty strings. With the shared table,
    // text from the fill for kind 6 could cover an entry that the fill for kind 16 misses.
    String fresh[kTableSize];
    // The kind is set by hand because Fill writes to the fixture's table, not to this local one.
    // It must be set before the call, which takes no kind argument and reads the global.
    machinekind = kind;
    FillEnglishMessageTable(fresh);
    machinekind = 6;
    int filled = 0;
    for (int i = 0; i < kTableSize; ++i) {
      if (unassigned.count(i)) {
        EXPECT_TRUE(fresh[i].isEmpty()) << "entry " << i << " should stay empty";
      } else {
        EXPECT_FALSE(fresh[i].isEmpty()) << "entry " << i << " is missing";
        ++filled;
      }
    }
    // 600 indexes less the 101 unassigned ones leave 499. The number is the same for both kinds
    // because the kind changes the wording of entries, not which entries are written.
    EXPECT_EQ(filled, 499) << "machine kind " << kind;
  }
}

// Filling again (switching back to English) overwrites only its own entries: what another
// writer put into the other slots stays.
TEST_F(EnglishMessageTable, RefillLeavesOtherEntriesAlone) {
  // Every slot gets a marker first, by reference so that the table itself changes. An untouched
  // slot then differs from one the fill has set to an empty string, which a table of empty strings
  // could not show.
  for (String& s : table) s = QStringLiteral("previous");
  Fill(6);
  for (int i : UnassignedEntries()) EXPECT_EQ(table[i], QStringLiteral("previous")) << i;
  // Shows that the fill really ran over the markers; without this check, a fill that wrote nothing
  // would pass the loop above.
  EXPECT_EQ(table[0], QStringLiteral("TIP : 'click to locate FIRST point of LINE'"));
}

// The composed entries take the tool word, depth word, version and title in force when the
// table is filled, and keep them until it is filled again.
TEST_F(EnglishMessageTable, ComposedEntriesReadGlobalsAtFillTime) {
  // These replace the start-up values from SetUp and must come before Fill, which reads them while
  // it builds the texts. TearDown puts the caller's values back.
  drillcaption = QStringLiteral("Kerf Width");
  depthcaption = QStringLiteral("Depth and ");
  versionstring = QStringLiteral("2.0.1.3");
  editiontitle = QStringLiteral("Zentova Test Edition");
  Fill(6);
  const TextCase cases[] = {
      {152, "TIP : 'Input Kerf Width size'"},
      {238, "Kerf Width outside limits or Entry Invalid."},
      {464, "Kerf Width : Custom"},
      {479, "Version:2.0.1.3 Zentova Test Edition"},
      {532, "Version:2.0.1.3 Zentova Test Edition"},
      {227, "Version Information : Zentova® CAD-CAM release 2.0.1.3"},
      {492, "The Kerf Width selected is too large for this thread size !"},
      {512, "There is no $MEASUREMENT header variable in your dxf file. The current Zentova Units have "
            "been used to import your dxf file. If your drawing is out of proportion; change the Zentova "
            "unit and try importing again. You may have to zoom out several times to put your drawing in "
            "focus. All dxf entities have been assigned the current Zentova Depth and Kerf Width."},
      {513, "You may have to zoom out several times to put drawing in focus. All dxf entities have been "
            "assigned the current Zentova Depth and Kerf Width."},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(table[c.index], QString::fromUtf8(c.text)) << "entry " << c.index;
  }

  // Changing the global alone must not alter the table, since the entries are finished strings and
  // not templates. Entry 152 keeps "Kerf Width" until the second Fill composes it again with "Line
  // Width", so code that changes the tool word has to refill the table as well.
  drillcaption = QStringLiteral("Line Width");
  EXPECT_EQ(table[152], QStringLiteral("TIP : 'Input Kerf Width size'"));
  Fill(6);
  EXPECT_EQ(table[152], QStringLiteral("TIP : 'Input Line Width size'"));
}

// The three contact notices carry their fixed opening words and the placeholder contact data.
TEST_F(EnglishMessageTable, ContactNoticesNameTheWebAddress) {
  Fill(6);
  // Only the opening words are pinned with startsWith. The contact data after them can change
  // without touching these checks, apart from the web address looked for below.
  EXPECT_TRUE(table[167].startsWith(
      QStringLiteral("Please contact us first to ensure your custom drill size is available! ")));
  EXPECT_TRUE(table[457].startsWith(QStringLiteral("Please contact us at ")));
  // This notice has to span more than one line; where the break falls is left open.
  EXPECT_TRUE(table[457].contains(QLatin1Char('\n')));
  EXPECT_TRUE(table[475].startsWith(QStringLiteral(
      "This sheet size is available in limited quantity. It is only for plastic white 3mm. "
      "Please contact us first to ensure it is available ! ")));
  // The address may stand anywhere in the text, so contains is enough. The index is streamed into
  // the message because all three notices share this one check.
  for (int i : {167, 457, 475}) {
    EXPECT_TRUE(table[i].contains(QStringLiteral("www.zentova.example"))) << i;
  }
}

}  // namespace
