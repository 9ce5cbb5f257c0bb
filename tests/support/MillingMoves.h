// The milling G-code's motions, as LinuxCNC's interpreter reports them, checked against
// the routs: every cut lies on a routed element (or bridges the gap between two
// consecutive ones with the tool down, where the hold distance allows it), at a depth its
// passes reach, at the feed of the settings; and every element is cut to its depth.
#pragma once

#include <cstdint>
#include <vector>

#include "support/Rs274.h"

// From the milling program's output frame back to the drawing's machine units, as the
// main window's settings place the drawing on the machine.
struct MillFrame {
  double f = 1;              // output unit per machine unit
  double cx = 0, cy = 0, sy = 1;  // user x = x + cx, user y = sy * y + cy
  bool invert = false;
  double z0 = 0;             // Z of the work surface

  static MillFrame Current();
  // A milling point (X, Y) in the drawing.
  void ToDrawing(double X, double Y, double& x, double& y) const;
  // How far below the work surface Z lies, in machine units.
  double Depth(double Z) const { return (z0 - Z) / f; }
  // Whether an arc turning by the sign of rotation on the machine turns counter-clockwise
  // in the drawing.
  bool CounterClockwise(int rotation) const { return (rotation > 0) == ((sy > 0) != invert); }
};

// Checks a milling file's motions against the routs; returns the deepest cut reached
// per rout element (machine units). With feedsgiven the feeds are checked against the
// main window's rates.
std::vector<double> CheckMilling(const std::vector<CanonMove>& moves, bool feedsgiven);
// Every rout element reached its depth.
void ExpectAllReached(const std::vector<double>& reached);
