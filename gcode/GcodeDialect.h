// The controller dialect shared by the milling and the lathe G-code writers: block
// numbers, long or short words, the units block, the feed word in its own block or
// trailing the motion (written only when the feed changes), the spindle start and the
// number forms.
#pragma once

#include <cstdint>
#include <string>

#include "gcode/OutText.h"

struct ZentovaMainState;

// The G-code settings of one export, taken from the main window when it starts.
struct GcodeSettings {
  bool metric = true;          // G21 and millimetres, else G20 and inches
  double cmpermachineunit = 2.54 / 14400.0;
  bool linenumbers = true;     // "N%d " before every block
  bool shortstyle = false;     // G0/M3 instead of G00/M03
  bool issuefeed = false;      // feed words at all
  bool feedsameline = false;   // " F..." trailing the motion instead of an "F%f" block
  bool g61g64 = true;          // exact stop and blending words
  double rapidrate = -1, cuttingrate = -1, downcutrate = -1;  // cm/min; not above 0: the controller's
  double clearance = 0;        // cm
  int32_t toolzorigin = 0;     // 0: Z0 is the clearance height; 1: the work surface
  bool homefirstrout = false;  // the first move lands on X0 Y0
  int32_t spindlerpm = 600;    // sign: direction; 0: no spindle words
  bool invertxy = false;
  bool torch = false;
  int32_t torchondwell = 0, torchoffdwell = 0;  // ms
  bool lefthanded = true;

  // The settings in force in the main window.
  static GcodeSettings FromMainWindow(const ZentovaMainState& f);
};

// Whether an arc written in incremental words (end X Y and centre I J from its start, as
// printed with six decimals) turns as it is meant to, by sweep degrees in the direction
// of its sign, when the controller reads the printed numbers: the controller takes the
// turn from the start to the printed end, a whole turn where they coincide. An arc whose
// sweep or chord rounds to nothing, or whose printed end lies a hair behind its start,
// would be cut as a whole circle (or the long way round), and one whose radius at its
// start or its end is next to nothing (its start on its centre, a unit off a circle of a
// unit or two) is refused by the controller: such an arc is no arc, and the writers move
// straight to its end instead (nothing where that is where the tool stands). metric: the
// numbers are millimetres, else inches.
bool ArcTurnsAsMeant(double ex, double ey, double ci, double cj, double sweep, bool metric);

class GcodeEmitter {
 public:
  GcodeEmitter(const GcodeSettings& settings, OutText& out);

  // One block: the N prefix when numbering is on, the text and CR LF. The block
  // number grows by 10 with every block, numbered or not.
  void Block(const char* text);
  void Blockf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // The motion words in the chosen style: G(0) is "G00" or "G0", M(3) "M03" or "M3".
  const char* G(int n) const;
  const char* M(int n) const;

  // Machine units to the output unit, and a setting in cm (or cm/min) to it; the
  // products are taken in extended precision, like the inch factor.
  double Out(double machineunits) const {
    return static_cast<double>(static_cast<long double>(machineunits) * s_.cmpermachineunit * k_);
  }
  double OutCm(double cm) const { return static_cast<double>(cm * k_); }

  // The units block: "G21" or "G20".
  void Units();
  // The feed step for a rate in cm/min: drops a feed word not yet written, then (feeds
  // on, rate above 0, and a feed other than the one in force) writes "F%f" or holds
  // " F<rate>" for the next motion block.
  void FeedStep(double rate);
  // The text that ends the motion block being written: the held feed word the first
  // time after the step that set it (that feed is then in force), else empty.
  std::string FeedWord();
  // "M03 S600" or "M04 S600", then the two-second dwell.
  void SpindleStart();

  const GcodeSettings& settings() const { return s_; }

 private:
  const GcodeSettings& s_;
  OutText& out_;
  long double k_;  // the output factor: 10 (mm) or 1/2.54 (inches)
  int64_t blocknumber_ = 0;
  // The feed word held for the next motion block and its value.
  std::string suffix_;
  long double suffixfeed_ = 0;
  // The feed the controller was last given (in the output unit), once there is one.
  bool feedgiven_ = false;
  long double feed_ = 0;
};

// "%f" of a value that is finite; anything else is written as 0.
double Finite(double v);
