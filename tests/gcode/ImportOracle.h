// The G-code import checked line by line against LinuxCNC's interpreter: the program's
// lines are numbered, rs274 names the line of each of its moves, and every element the
// import draws must start where the interpreter stood before that line's moves and end
// where they end.
#pragma once

#include <string>

#include "gcode/GcodeImport.h"

// The program with every line numbered by its place (N1 for the first line): a line's
// own N word is replaced; blank lines and "%" lines stay as they are.
std::string NumberedLines(const std::string& text);

// What came of a program.
struct ImportAgainstRs274 {
  bool ran = false;        // rs274 ran the program to its end
  std::string output;      // what rs274 said when it did not
  std::string difference;  // the first element that differs, empty when none
  int compared = 0;        // the elements compared
};

// Imports the program with the settings and compares each element the import draws
// (line, arc, or the point of a lathe rapid or a plunge) with the interpreter's moves of
// its line, in the drawing's plane (X, Y on a mill; Z, X on a lathe), within 1.5 machine
// units along each axis: its end with where the line's last move ends, and, for lines and arcs, its start
// with where the moves before the line end, unless a spline or a probe came between (the
// interpreter does not print where those end).
ImportAgainstRs274 CompareWithRs274(const std::string& program, const ImportSettings& settings);
