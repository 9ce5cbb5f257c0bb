// The lathe G-code writer: turns the lines of a lathe rout script into G-code for a
// two-axis lathe in the ZX plane (G18). The drawing's x is the lathe's Z and its y the
// lathe's X (exchanged with invertxy). Tap values become dwells and spindle-
// synchronised moves.
#pragma once

#include <cstdint>

#include "gcode/GcodeDialect.h"

struct ZentovaMainState;

// A tap value taken apart: a spindle angle (|v| >= 1,000,000,000, the offset removed)
// or the value itself.
struct DecodedTap {
  bool synchronised = false;
  double angle = 0;   // degrees
  int64_t value = 0;  // after removing the offset
};
DecodedTap DecodeTap(int32_t tap);

class LatheTranslator {
 public:
  // axes: the user's axes the positions and angles are written in (the main window's).
  LatheTranslator(const GcodeSettings& settings, OutText& out, ZentovaMainState& axes);
  void Header();
  void Line(const char* line);
  void End();

 private:
  void Cutting();  // G91 after a move, then the cutting feed step
  // X and Z words of a drawing displacement (or point) in the output unit.
  void Map(double dx, double dy, double& X, double& Z) const;

  const GcodeSettings& s_;
  ZentovaMainState& axes_;
  GcodeEmitter e_;
  char previousrecord_ = 'r';
  int64_t curx_ = 0, cury_ = 0;
  bool homeset_ = false;
  int32_t homex_ = 0, homey_ = 0;
  bool spindlestarted_ = false;
};
