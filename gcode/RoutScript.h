// The rout script (".rs"): one record per line, integers and a record letter
// separated by single blanks. The writers format records here; the translators split
// each line into its numbers and letter with the reading rules below.
#pragma once

#include <cstdint>
#include <string>

#include "gcode/OutText.h"
#include "platform/Trace.h"

namespace routscript {

// ---- Writing (milling form; the lathe form leaves the depths out) ----
// A rapid move to an absolute point: "x y m".
void RoutScriptMove(OutText& out, int32_t x, int32_t y);
void MoveWithTap(OutText& out, int32_t x, int32_t y, int32_t tap);
// A line relative to the current point, with its continuity code and the depth it cuts
// below the depth reached before: "dx dy r cont cut prev".
void RoutScriptLine(OutText& out, int32_t dx, int32_t dy, int32_t cont, int32_t cut, int32_t prev);
// An arc from the current point; dx, dy is the start relative to the centre, ti and tf
// the start and end angles in 1/3600 degree: "dx dy c r ti tf cont cut prev".
void RoutScriptArc(OutText& out, int32_t dx, int32_t dy, int32_t r, int32_t ti, int32_t tf, int32_t cont,
                   int32_t cut, int32_t prev);
// A parabola by its start, middle and end points (absolute): "x1 y1 p xc yc x2 y2 cont cut prev".
void RoutScriptParabola(OutText& out, const int32_t p[6], int32_t cont, int32_t cut, int32_t prev);
// A parabola in its own frame with its rotation in 1/3600 degree:
// "x1 y1 q xc yc x2 y2 r cont cut prev".
void RoutScriptRotatedParabola(OutText& out, const int32_t p[6], int32_t r, int32_t cont, int32_t cut,
                               int32_t prev);

// ---- Reading ----

// The shift records "n x" and "n y" have no writer; a translator reads them as
// RoutScriptShiftX and RoutScriptShiftY.

// One line taken apart: the first number, the second number when the line has one,
// and the record letter; fields after the letter are read with NextField.
struct Record {
  int32_t first = 0;
  int32_t second = 0;
  bool hassecond = false;
  char letter = 0;
  const char* line = nullptr;  // the whole line
  const char* pos = nullptr;   // the reader's position (at the letter, then at the field read last)
};

// False for a line that holds no record: its first character is neither a digit nor
// '-', or its letter is none of c, m, p, q, r, x, y.
bool Parse(const char* line, Record& rec);

// Moves to the character after the next blank and reads the integer there (0 when
// there is no further blank).
int32_t NextField(Record& rec);

// The optional last number of a lathe move or line: read only when a blank follows
// the position and the text behind it begins with a digit or '-'; else 0.
int32_t OptionalField(Record& rec);

// Reads a script from a text stream line by line, any line length, with or without
// CR before the LF.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}
  // The next line without its line end; false at the end of the file.
  bool Next(std::string& line);
  bool Failed() const;

 private:
  std::FILE* file_;
};

// A whole script through a translator: its header, every line, its end. False when the
// script could not be read to its end.
template <class Translator>
bool TranslateLines(LineReader& reader, Translator& t) {
  TRACE("routscript::TranslateLines");
  t.Header();
  std::string line;
  while (reader.Next(line)) t.Line(line.c_str());
  t.End();
  return !reader.Failed();
}

}  // namespace routscript
