// The G-code reader of File > Import G-Code: the scanner that turns one line into a
// block of words, and the builder that turns the blocks into lines, arcs and points,
// each a drawing object and its rout element at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ObjectRecord.h"

struct ZentovaMainState;

// Longest line the reader takes; a longer one is passed over whole.
constexpr std::size_t GcodeLineLimit = 64 * 1024;

// What a line became, with its report prefix.
// Error: a block the controller refuses (an arc whose radius cannot reach its end).
enum class ImportMark : uint8_t { Nothing, Linear, ArcCw, ArcCcw, DuplicateLinear, DuplicateCw, DuplicateCcw, Error };
const char* ImportMarkPrefix(ImportMark mark);

// The words of one line. Slots are in drawing order (x, y, depth axis, centre offsets
// along x and y) after the machine kind's letter mapping.
struct GcodeBlock {
  enum Slot { X, Y, Z, I, J, SlotCount };
  // Motion codes: none, the four the reader draws, or another code of the motion group,
  // which the reader passes over while it follows where the tool goes: drilling cycles
  // (G73, G74, G81 to G89) and their cancel G80, the threading cycle G76, the lathe's
  // roughing and finishing cycles (G70 to G72 and their .1 and .2 forms), threading G33,
  // rigid tapping G33.1, splines (G5, G5.1, and G5.2 with the control points after it up
  // to G5.3) and probing (G38.2 to G38.5).
  enum Motion {
    NoMotion = -1,
    Rapid = 0,
    Feed = 1,
    ArcCw = 2,
    ArcCcw = 3,
    CycleCancel,
    DrillCycle,
    ThreadCycle,
    LatheCycle,
    Threading,
    RigidTap,
    Spline,
    Nurbs,
    NurbsEnd,
    Probe,
  };
  int motion = NoMotion;  // the first motion-group code of the line
  int distance = 0;       // 0 none, 90 or 91
  int unit = 0;           // 0 none, 20 or 21
  int plane = 0;          // 0 none, 17, 18 or 19
  int retract = 0;        // 0 none, 98 or 99: where a drilling cycle retracts to
  int diameter = 0;       // 0 none, 7 (X is a diameter) or 8 (X is a radius)
  int centres = 0;        // 0 none, 90 (G90.1: arc centres absolute) or 91 (G91.1: from the start)
  int drillcode = 0;      // the G code of a drilling cycle
  bool given[SlotCount] = {};
  double value[SlotCount] = {};
  bool radiusgiven = false;  // an R word: the radius of an arc, a drilling cycle's retract plane
  double radius = 0;
  bool repeatgiven = false;  // an L word: how many times a drilling cycle repeats
  double repeat = 0;
  // No word of the line filled the slot.
  bool GcodeWordAbsent(int slot) const;
  bool badword = false;   // a coordinate word without a readable number, a parameter,
                          // an expression or a program-flow (O) word
  bool parameter = false;   // a parameter or an expression
  bool programflow = false; // an O word
  bool cycle = false;       // a canned cycle code (G70 to G74, G76, G81 to G89, G71.1,
                            // G71.2, G72.1, G72.2)
  bool compensation = false;  // cutter radius compensation on (G41, G42 and their .1 forms)
  bool axiscode = false;  // a code that takes the axis words for itself (G10, G28,
                          // G30, G52, G92): the line is no move of the motion mode
  bool home = false;      // G28 or G30: a return home, with or without axis words
  bool toolong = false;
};

// Scans one line (without its line end). lathe maps Z, X, Y, K, I to the slots,
// otherwise X, Y, Z, I, J; invertxy exchanges the two plane axes. Axis words count
// wherever they stand on the line; the first of a letter counts.
GcodeBlock ScanGcodeLine(std::string_view line, bool lathe, bool invertxy);

// How the reader places the program in the drawing: the machine kind and the inverse
// of the writers' axis handling.
struct ImportSettings {
  bool lathe = false;
  bool milling = true;
  bool nodepth = false;  // lathe and torch programs: feeds take the blank record's depth
  bool invertxy = false;
  bool lefthanded = true;
  int64_t originx = 0, originy = 0;  // drawing x = user x + originx; y see DrawingY
  double tooldiameter = 0.3175;
  static ImportSettings FromMainWindow(ZentovaMainState& f);
};

// What an import passed over, in lines of the program.
struct ImportPassedOver {
  int parameters = 0;    // parameters and expressions
  int programflow = 0;   // O words: subroutines, loops, conditions
  int cycles = 0;        // canned cycles and the lines that repeat them
  int planes = 0;        // arcs in a plane other than the drawing's
  int othermoves = 0;    // threading, rigid tapping, splines and probing
  int compensation = 0;  // cutter radius compensation turned on
  int axiscodes = 0;     // G10, G52, G92 with axis words; G28 and G30 with or without
  int outofrange = 0;    // moves beyond the drawing's range, and lines too long
  int errors = 0;        // arcs whose radius cannot reach their end
  int centreless = 0;    // arcs with absolute centres (G90.1) short of a centre word
  // Arcs given by their centres whose end lies off the circle through their start, by
  // more than the controller allows: it refuses the line; the import draws the arc
  // ending on its circle, and the next line starts there.
  int offcircle = 0;
  int diameterlines = 0;  // lines whose X was read as a diameter (G7)
  // The closing lines that count them, empty when there was nothing: what was passed
  // over, the arcs the controller refuses that were drawn, and the lines read in
  // diameter mode.
  std::string Line() const;
};

class GcodeImportBuilder {
 public:
  explicit GcodeImportBuilder(const ImportSettings& settings);
  // One line as read; returns its mark.
  ImportMark Line(std::string_view line);
  // More objects than the stores hold: the import must be refused.
  bool Overflowed() const { return overflowed_; }
  const std::vector<ObjectRecord>& Objects() const { return objects_; }
  const std::vector<ObjectRecord>& Routs() const { return routs_; }
  // The rout element the last line made, or the one it repeated when it was a duplicate.
  const ObjectRecord& LastElement() const { return last_; }
  const ImportPassedOver& PassedOver() const { return passed_; }

 private:
  ImportMark Rapid(const GcodeBlock& b);
  ImportMark Feed(const GcodeBlock& b);
  ImportMark Arc(const GcodeBlock& b);
  // Whether the end of an arc given by its centre offsets lies off the circle through
  // its start by more than the controller allows, in the slots' machine units.
  bool OffCircle(double di, double dj, double ex, double ey) const;
  // The centre offsets of an arc given by its radius, as the controller finds them;
  // false when the radius cannot reach the end (or is 0, or the arc would end where it
  // starts).
  bool RadiusOffsets(const GcodeBlock& b, const double (&end)[2], double& di, double& dj) const;
  // A slot converted to machine units; false when outside the reader's range.
  bool Convert(double value, float& out) const;
  // Where a word puts an axis: the exact position from the exact one before it.
  double Moved(double exact, float converted) const { return absolute_ ? double(converted) : exact + converted; }
  // The target of a rapid or feed in user units, rounded and exact, its words measured
  // from `from` (where the tool stands when null); false when it leaves the stores'
  // range.
  bool Target(const GcodeBlock& b, int64_t (&to)[3], double (&exact)[3], const double* from = nullptr) const;
  // The exact position rounded where moved (elsewhere where the tool stands); false when
  // it leaves the stores' range.
  bool Rounded(const double (&exact)[3], const bool (&moved)[3], int64_t (&to)[3]) const;
  void MoveTo(const int64_t (&to)[3], const double (&exact)[3]);
  // Takes the tool to the end of a move the import passes over, as Target finds it; a
  // move out of range leaves it and is counted.
  void PassOver(const GcodeBlock& b, const double* from = nullptr);
  // The end of a drilling cycle's block: above its last hole, at the retract plane;
  // starting is set on the block that begins the cycle.
  void DrillCycle(const GcodeBlock& b, bool starting);
  // The slot the word of a letter fills.
  int SlotOfLetter(char letter) const;
  int64_t DrawingX(int64_t ux) const { return ux + s_.originx; }
  int64_t DrawingY(int64_t uy) const { return s_.lefthanded ? uy + s_.originy : s_.originy - uy; }
  int64_t UserY(int64_t dy) const { return s_.lefthanded ? dy - s_.originy : s_.originy - dy; }
  void FixReference();
  double Depth() const;
  ObjectRecord Blank() const;
  // Appends the element, or merges it with an equal earlier object when dedupe is set.
  ImportMark Append(const ObjectRecord& obj, const ObjectRecord& rout, bool dedupe, ImportMark made,
                    ImportMark duplicate, bool feed);

  struct Key {
    int32_t w[10];
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  // The index of the earlier object with the same ten words, -1 when there is none.
  int32_t alreadyindwgobjfunc(const Key& key) const;

  ImportSettings s_;
  ImportPassedOver passed_;
  bool cycle_ = false;  // a canned cycle is the motion in force
  // The drilling cycle in force: its G code, its retract plane R (machine units), the
  // level of the drilling axis where it began, and where it retracts to: 99 the plane R,
  // as a controller starts, 98 the level where it began when that is higher.
  int drillcode_ = 0;
  bool cycleplaneset_ = false;
  double cycleplane_ = 0;
  double cyclefrom_ = 0;
  int retract_ = 99;
  // Where the tool stood when the spline of control points began: in G91 every point
  // is measured from there.
  double nurbsfrom_[3] = {};
  // Absolute distances until a G91, as a controller starts.
  bool absolute_ = true;
  // Arc centres measured from the arc's start until a G90.1, X a radius until a G7.
  bool absolutecentres_ = false;
  bool diameter_ = false;
  bool millimetres_ = true;
  int mode_ = GcodeBlock::NoMotion;  // the motion code in force
  int plane_ = 17;                   // the plane in force
  int64_t curx_ = 0, cury_ = 0, curz_ = 0, rapidz_ = 0;  // user frame, machine units
  // The position as programmed, unrounded: every move is measured from it, so that
  // rounding never accumulates along a program.
  double exact_[3] = {};
  bool zrefset_ = false;
  double zref_ = 0;  // cm
  bool overflowed_ = false;
  std::vector<ObjectRecord> objects_, routs_;
  ObjectRecord last_{};
  std::unordered_map<Key, int32_t, KeyHash> seen_;
};
