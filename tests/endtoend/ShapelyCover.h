// What a program's cuts cover of a pocket, measured by shapely (Debian's python3-shapely,
// run by /usr/bin/python3): the tool's disc swept along every cut, against the pocket
// and against what a tool of that radius can reach in it (the pocket opened by the
// radius: every point some disc inside the pocket covers).
#pragma once

#include <string>
#include <vector>

#include "support/ToolSweep.h"

namespace shapely {

struct Cover {
  bool ran = false;       // shapely answered; else why holds the reason
  std::string why;
  double pocket = 0;      // the pocket's area (square units)
  double into = 0;        // what the swept discs cover beyond the pocket grown by the tolerance
  double missed = 0;      // what a disc inside the pocket reaches that no cut covers
  double missedcore = 0;  // the same less a band of the tolerance round it: not slivers
  double missedwide = 0;  // the same less a band of a sixth of the radius: only what is wider than a third of it
  double left = 0;        // what no cut covers in the pocket: missed and the unreachable corners
};

// The pocket is the inside of the closed loops (even-odd: a loop in another is an
// island), each given as the pieces round it in order; cuts are the moves' pieces. Arcs
// are followed within a tenth of a unit. A missing python3 or shapely fails the test.
Cover Measure(const std::vector<std::vector<sweep::Piece>>& loops, const std::vector<sweep::Piece>& cuts,
              double radius, double tolerance);

}  // namespace shapely
