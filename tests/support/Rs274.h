// The RS274/NGC interpreter of LinuxCNC (rs274 -g) as the oracle of the written
// G-code: runs a file and returns its canonical motions.
#pragma once

#include <string>
#include <vector>

struct CanonMove {
  enum Kind { Traverse, Feed, Arc } kind;
  // Absolute end point in the program's units and axes (X, Y, Z; A for synchronised moves).
  double x = 0, y = 0, z = 0, a = 0;
  // Arcs: centre in the plane's two axes (X, Y in G17; X, Z in G18; Y, Z in G19) and the
  // turn (+ ccw).
  double c1 = 0, c2 = 0;
  int rotation = 0;
  double feed = 0;  // the feed rate in force
  bool xz = false;  // the arc lies in the XZ plane
  bool spindle = false;  // the spindle (or the torch) is on
  bool inch = false;     // the program's length unit is the inch (positions are in it)
  int block = -1;        // the N number of the block that made the move, -1 when it has none
  // A motion that ends where the interpreter does not print (a spline, a probe) came
  // between the move before and this one: this move's start is not that move's end.
  bool afterunprinted = false;
};

// Runs rs274 on the text (a "F100" line first when prependfeed); fails the running
// test when rs274 is missing, exits with an error or prints anything but canonical
// calls.
std::vector<CanonMove> RunRs274(const std::string& gcode, bool prependfeed);

// Runs rs274 on a file without judging it: accepted is false when rs274 is missing,
// ends with an error or prints anything but canonical calls (output holds what it said).
struct Rs274Run {
  bool accepted = false;
  std::vector<CanonMove> moves;
  std::string output;
};
Rs274Run RunRs274OnFile(const std::string& path);
