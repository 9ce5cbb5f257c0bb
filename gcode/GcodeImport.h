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

// Longest line the reader takes; a longer one is passed over whole.
constexpr std::size_t GcodeLineLimit = 64 * 1024;

// What a line became, with its report prefix.
enum class ImportMark : uint8_t { Nothing, Linear, ArcCw, ArcCcw, DuplicateLinear, DuplicateCw, DuplicateCcw };
const char* ImportMarkPrefix(ImportMark mark);

// The words of one line. Slots are in drawing order (x, y, depth axis, centre offsets
// along x and y) after the machine kind's letter mapping.
struct GcodeBlock {
  enum Slot { X, Y, Z, I, J, SlotCount };
  int motion = -1;    // -1 none, 0 rapid, 1 feed, 2 clockwise, 3 counter-clockwise
  int distance = 0;   // 0 none, 90 or 91
  int unit = 0;       // 0 none, 20 or 21
  bool given[SlotCount] = {};
  double value[SlotCount] = {};
  bool badword = false;  // a coordinate word without a readable number
  bool toolong = false;
};

// Scans one line (without its line end). lathe maps Z, X, Y, K, I to the slots,
// otherwise X, Y, Z, I, J; invertxy exchanges the two plane axes.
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
  static ImportSettings FromMainWindow();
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

 private:
  ImportMark Rapid(const GcodeBlock& b);
  ImportMark Feed(const GcodeBlock& b);
  ImportMark Arc(const GcodeBlock& b);
  // A slot converted to machine units; false when outside the reader's range.
  bool Convert(double value, float& out) const;
  // The target of a rapid or feed in user units; false when it leaves the stores' range.
  bool Target(const GcodeBlock& b, int64_t& x, int64_t& y, int64_t& z) const;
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

  ImportSettings s_;
  bool absolute_ = false;
  bool millimetres_ = true;
  int64_t curx_ = 0, cury_ = 0, curz_ = 0, rapidz_ = 0;  // user frame, machine units
  bool zrefset_ = false;
  double zref_ = 0;  // cm
  bool overflowed_ = false;
  std::vector<ObjectRecord> objects_, routs_;
  std::unordered_map<Key, int32_t, KeyHash> seen_;
};
