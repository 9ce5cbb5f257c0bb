// The case table of the click machine as one truth table: each row names the flags that
// are set (every other flag clear, snap kinds included) and the cases that must hold.
#include <map>
#include <sstream>

#include "ClickTestSupport.h"
#include "support/DrawingStores.h"
#include "support/ProgramFixture.h"
#include "clickengine/ClickCases.h"
#include "model/Stores.h"

namespace {

using Flag = bool ZentovaMainState::*;

// Serves two purposes: it translates the words of a row into members of the state, and it lists
// the flags cleared before each row. A flag left out of it would keep whatever value the main form
// holds and could change a row's result.
const std::map<std::string, Flag> FlagNames = {
    {"drawline", &ZentovaMainState::drawline},     {"drawarc", &ZentovaMainState::drawarc},
    {"drawcircle", &ZentovaMainState::drawcircle}, {"drawspline", &ZentovaMainState::drawspline},
    {"drawpoint", &ZentovaMainState::drawpoint},   {"eraseseg", &ZentovaMainState::eraseseg},
    {"copyseg", &ZentovaMainState::copyseg},       {"breakseg", &ZentovaMainState::breakseg},
    {"mirrorseg", &ZentovaMainState::mirrorseg},   {"rotateseg", &ZentovaMainState::rotateseg},
    {"routprof", &ZentovaMainState::routprof},     {"routprofsemiauto", &ZentovaMainState::routprofsemiauto},
    {"mergesel", &ZentovaMainState::mergesel},     {"scalesel", &ZentovaMainState::scalesel},
    {"modify", &ZentovaMainState::modify},         {"eraserout", &ZentovaMainState::eraserout},
    {"protrusion", &ZentovaMainState::protrusion}, {"offsetauto", &ZentovaMainState::offsetauto},
    {"zoomwin", &ZentovaMainState::zoomwin},       {"winchk", &ZentovaMainState::winchk},
    {"winoriset", &ZentovaMainState::winoriset},   {"oriset", &ZentovaMainState::oriset},
    {"pt2set", &ZentovaMainState::pt2set},         {"copysegsel", &ZentovaMainState::copysegsel},
    {"pasteseg", &ZentovaMainState::pasteseg},     {"breaksegsel", &ZentovaMainState::breaksegsel},
    {"mirrorsegsel", &ZentovaMainState::mirrorsegsel}, {"inputrotenter", &ZentovaMainState::inputrotenter},
    {"inputtransenter", &ZentovaMainState::inputtransenter}, {"snapon", &ZentovaMainState::snapon},
    {"snapgrid", &ZentovaMainState::snapgrid},     {"snapnearest", &ZentovaMainState::snapnearest},
    {"snapcenter", &ZentovaMainState::snapcenter}, {"snapmidpoint", &ZentovaMainState::snapmidpoint},
    {"snapendpoint", &ZentovaMainState::snapendpoint}, {"snapvertex", &ZentovaMainState::snapvertex},
    {"snaptangent", &ZentovaMainState::snaptangent}, {"snappoint", &ZentovaMainState::snappoint},
    {"snapintersection", &ZentovaMainState::snapintersection}, {"tangent2pts", &ZentovaMainState::tangent2pts},
};

// One row of the truth table. The words are separated by blanks and applied from left to right,
// and the expected case numbers must stand in ascending order because they are compared with a
// list built that way.
struct Row {
  const char* flags;  // flag names; T1..T6 the type under the cursor, near (within 10 px), routed,
                      // nearincl (the unfiltered search picks), codeN (wizard tool), bkg
  std::vector<int> holds;
};

// Neighbouring rows often differ by a single word, which pins down the condition that word stands
// for. For example, "eraseseg T3 near" gives case 27, while the same row without "near" gives
// none. An empty list means that no case at all may hold, and two numbers mean that both hold at
// once, as 33 and 34 do for rotating an arc.
const Row Table[] = {
    {"drawline", {1}},
    {"drawline oriset", {2}},
    {"drawarc", {3}},
    {"drawarc oriset", {4}},
    {"drawarc oriset pt2set", {5}},
    {"drawcircle", {6}},
    {"drawcircle oriset", {7}},
    {"drawspline", {8}},
    {"drawspline oriset", {9}},
    {"drawspline oriset pt2set", {10}},
    {"drawspline oriset pt2set tangent2pts", {}},
    {"drawspline oriset pt2set tangent2pts T3", {24}},
    {"drawline snapon T3", {11}},
    {"drawline snapon snapgrid T3", {1}},
    {"drawline oriset snapon T3", {}},
    {"drawline oriset snapon T3 snapendpoint", {12}},
    {"drawline oriset snapon T3 snapintersection", {12}},
    {"drawline snapon T4", {13}},
    {"drawline oriset snapon T4", {14}},
    {"drawline snapon T2", {15}},
    {"drawline oriset snapon T5", {16}},
    {"drawline snapon T6", {}},
    {"drawline snapon snappoint T6", {17}},
    {"drawline oriset snapon snapnearest T6", {18}},
    {"drawcircle snapon snappoint T6", {19}},
    {"drawspline snapon snapnearest T6", {20}},
    {"drawarc snapon T3", {21}},
    {"drawcircle oriset snapon T4", {22}},
    {"drawarc snapon T5", {23}},
    {"drawspline snapon T3", {24}},
    {"drawspline snapon T4", {25}},
    {"drawspline snapon T2", {26}},
    {"drawspline snapon snapgrid T2", {8}},
    {"eraseseg T3 near", {27}},
    {"eraseseg T1 near", {27}},
    {"eraseseg T3", {}},
    {"eraseseg winchk T3 near", {36}},
    {"copyseg T3 near", {28}},
    {"copyseg protrusion T3 near", {}},
    {"copyseg copysegsel", {29}},
    {"mergesel", {29}},
    {"rotateseg mirrorsegsel", {29}},
    {"copyseg copysegsel pasteseg", {30}},
    {"breakseg T3 near", {31}},
    {"breakseg breaksegsel T4 near", {32}},
    {"rotateseg T4 near", {33, 34}},
    {"rotateseg T1 near", {}},
    {"mirrorseg T6 near", {34}},
    {"mirrorseg mirrorsegsel T3 near", {35}},
    {"rotateseg mirrorsegsel inputrotenter", {29, 35}},
    {"rotateseg mirrorsegsel pasteseg", {35}},
    {"winchk eraseseg inputtransenter", {}},
    {"winchk eraseseg winoriset", {37}},
    {"winchk copyseg winoriset", {38}},
    {"winchk mirrorseg winoriset", {39}},
    {"winchk copyseg pasteseg", {36, 40}},
    {"mergesel pasteseg", {41}},
    {"winchk routprofsemiauto winoriset", {42}},
    {"scalesel T2 near", {43}},
    {"winchk scalesel winoriset", {44}},
    {"zoomwin", {45}},
    {"zoomwin winoriset", {46}},
    {"routprof nearincl", {47}},
    {"routprof routprofsemiauto nearincl", {}},
    {"routprofsemiauto T3 near", {48}},
    {"routprofsemiauto T3 near routed", {}},
    {"drawpoint", {49}},
    {"drawpoint snapon T3", {50}},
    {"drawpoint snapon T4", {51}},
    {"drawpoint snapon T5", {52}},
    {"breakseg winchk", {53}},
    {"modify T6 near", {54}},
    {"modify T1 near", {}},
    {"eraserout T3 near routed", {55}},
    {"eraserout T3 near", {}},
    {"modify winchk winoriset", {56}},
    {"eraserout winchk winoriset", {57}},
    {"protrusion drawline oriset copyseg", {2, 58}},
    {"protrusion oriset copysegsel T3 near", {59}},
    {"protrusion winchk winoriset", {60}},
    {"offsetauto oriset copyseg winchk", {36, 61}},
    {"offsetauto T3 near", {62}},
    {"offsetauto code5", {62}},
    {"offsetauto code13", {62}},
    {"offsetauto code4", {}},
    {"offsetauto code14", {}},
    {"offsetauto bkg", {62}},
    {"offsetauto winchk winoriset", {63}},
};

// The cases are evaluated directly from a prepared state, so no click script is needed.
class ClickCasesTest : public ProgramTest {};

// Builds a fresh state and context for each row, applies the row's words to them, and compares the
// full list of cases that hold with the expected one.
TEST_F(ClickCasesTest, TruthTableOfTheCases) {
  // Objects of every type: index k has type k (0 is a free slot).
  std::vector<ObjectRecord> recs(7, blankrecord);
  // With index equal to type, the word T3 can simply make object 3 the nearest one. Index 0 stays
  // blank and stands for nothing under the cursor.
  for (int k = 1; k <= 6; ++k) recs[k].type = k;
  // The evaluation receives only indices and flags, so the object types have to be in the global
  // stores before the first row runs.
  PutDrawing(recs);
  for (const Row& row : Table) {
    SCOPED_TRACE(row.flags);
    // A copy of the form's state part: the form itself stays untouched, and no row inherits flags
    // from the one before.
    ZentovaMainState s = *Form_Zentova;
    for (const auto& [name, flag] : FlagNames) s.*flag = false;
    // Both searches start on the free slot at 50 pixels, outside the 10 pixel reach, so a row has
    // to ask for a near object explicitly.
    s.nearobj = 0, s.neardist = 50, s.nearobjinclrout = 0, s.neardistinclrout = 50;
    // Unlike the state, the routed marks are global and would carry over from an earlier row.
    std::fill(routed, routed + 7, 0);
    ClickContext ctx;
    std::istringstream words(row.flags);
    std::string w;
    while (words >> w) {
      // The digit becomes the index: "T4" gives '4' - '0' = 4, the object of type 4.
      if (w.size() == 2 && w[0] == 'T') s.nearobj = w[1] - '0';
      else if (w == "near") s.neardist = 9;
      else if (w == "routed") routed[s.nearobj] = 1;
      else if (w == "nearincl") s.nearobjinclrout = 3, s.neardistinclrout = 9;
      else if (w.rfind("code", 0) == 0) ctx.wizardtoolcode = std::stoi(w.substr(4));
      else if (w == "bkg") ctx.bkgbitmaploaded = true;
      else s.*FlagNames.at(w) = true;
    }
    const ClickCases c = EvaluateClickCases(s, ctx);
    std::vector<int> holds;
    for (int n = 1; n <= ClickCaseCount; ++n)
      if (c[n]) holds.push_back(n);
    // Comparing whole lists also catches a case that holds unexpectedly, not just one that is
    // missing.
    EXPECT_EQ(holds, row.holds);
  }
  // Leaves no routed mark behind in the global store.
  std::fill(routed, routed + 7, 0);
}

// Erasing at distance 0 would give case 27 on a used object, so with these indices only the
// treatment as a free slot can keep every case false.
TEST_F(ClickCasesTest, IndicesOutsideTheStoresReadAsFreeSlots) {
  // The flags are not cleared here as in the table, so this relies on the fixture leaving no other
  // tool armed that would make a case hold.
  ZentovaMainState s = *Form_Zentova;
  s.eraseseg = true;
  s.neardist = 0;
  // Just below the first slot, just past the last one, and far beyond the stores while still
  // fitting in int32_t.
  for (int32_t i : {-1, MaxObjects, 2000000000}) {
    s.nearobj = i;
    // Both searches get the bad index, since some cases read the unfiltered one.
    s.nearobjinclrout = i;
    EXPECT_FALSE(EvaluateClickCases(s, ClickContext{}).Any()) << i;
  }
}

}  // namespace
