// The written milling program against the drawing the user typed: LinuxCNC's canonical
// moves taken back into the drawing's machine units and the tool disc swept along every
// cutting move below the work surface, against the part with exact geometry (the
// contour's lines and arcs, ToolSweep.h); every rapid that moves across stays at the
// clearance height and no rapid goes down into the stock.
#pragma once

#include <string>
#include <vector>

#include "support/MillingMoves.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"

namespace written {

// A cutting move may bring the tool this far into the part (0.0035 mm): the paths' own
// clearance tolerance of 1.5 units, and what whole-unit ends and the program's four
// decimals add to it.
constexpr double kLimit = 2.0;

// What the tool is checked against; taken from the main window before any checking, so
// that programs can be checked on other threads.
struct Setting {
  MillFrame frame;
  double toolradius = 0;      // machine units
  double clearancedepth = 0;  // the clearance height as a depth (negative: above the surface)
  static Setting Current();
};

// A move of the program in the drawing: a line or an arc, with the depths at its ends.
struct DrawnMove {
  CanonMove::Kind kind;
  sweep::Piece piece;
  double depth0 = 0, depth1 = 0;
};
// The interpreter's moves as moves in the drawing, from the first known position on.
std::vector<DrawnMove> InDrawing(const std::vector<CanonMove>& moves, const MillFrame& frame);

struct Verdict {
  double deepest = 0;  // the deepest reach of the tool disc into the part (units), to a unit along the moves
  sweep::Pt at;        // where
  int gouges = 0;      // cutting moves that reach past kLimit
  std::string rapid;   // the first rapid fault, or ""
  bool Clean() const { return gouges == 0 && rapid.empty(); }
};

// Checks the moves against the part; outsideprotected: the part lies outside the
// contour (a pocket, an inside offset).
Verdict Check(const std::vector<CanonMove>& moves, const Setting& s, const sweep::Region& part,
              bool outsideprotected);

// Draws the part (black) and the moves (cuts red, rapids green) into a PNG.
bool Plot(const std::vector<CanonMove>& moves, const Setting& s, const sweep::Region& part, const std::string& path);

}  // namespace written
