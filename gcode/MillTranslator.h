// The milling G-code writer: turns the lines of a milling rout script into G-code for
// a 2.5D mill, router or plasma torch. Positionings are absolute rapids (G90, G00),
// cuts are incremental (G91) relative to the end of the previous motion.
#pragma once

#include <cstdint>

#include "gcode/GcodeDialect.h"
#include "gcode/RoutScript.h"

struct ZentovaMainState;

class MillTranslator {
 public:
  // axes: the user's axes the positions and angles are written in (the main window's).
  MillTranslator(const GcodeSettings& settings, OutText& out, ZentovaMainState& axes);
  // The units block and the exact-stop mode.
  void Header();
  // One script line (without its line end); a line that holds no record writes nothing.
  void Line(const char* line);
  // Back to absolute, retract or torch off, spindle stop, program end.
  void End();

 private:
  void MoveRecord(int32_t x, int32_t y);
  // The steps every cutting record begins with: the depth after a move, the torch on,
  // the rapid down and G91 after a move, the plunge and the feeds. A torch line takes
  // the cutting feed whatever the depths.
  void BeginCut(int32_t cutdepth, int32_t prevdepth, bool torchline);
  void TorchOn();
  void TorchOff();
  void Xy(double dx, double dy);
  void LineRecord(int32_t dx, int32_t dy, int32_t cont, int32_t cut, int32_t prev);
  void ArcRecord(int32_t dx, int32_t dy, int32_t r, int32_t ti, int32_t tf, int32_t cont, int32_t cut, int32_t prev);
  void ParabolaRecord(const int32_t p[6], int32_t rotation, bool rotated, int32_t cont, int32_t cut, int32_t prev);
  // The shift records: accepted, and nothing is written for them.
  void RoutScriptShiftX(int32_t n);
  void RoutScriptShiftY(int32_t n);

  const GcodeSettings& s_;
  ZentovaMainState& axes_;
  GcodeEmitter e_;
  char previousrecord_ = 'r';
  int32_t trackeddepth_ = 0;
  bool torchon_ = false;
  bool spindlestarted_ = false;
  bool homeset_ = false;
  int32_t homex_ = 0, homey_ = 0;
  // The last feed step was the rapid one: the next cut sets the cutting feed.
  bool rapidfeed_ = false;
};

// The milling G-code of a whole script: the header, the blocks of every line, the end.
// False when the script could not be read to its end.
bool translateroutscriptfunc(routscript::LineReader& script, const GcodeSettings& settings, ZentovaMainState& axes,
                             OutText& out);
