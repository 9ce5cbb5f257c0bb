// The rout script (".rs"): one record per line, integers and a record letter
// separated by single blanks. The writers format records here; the translators split
// each line into its numbers and letter with the reading rules below.
#pragma once

#include <cstdint>
#include <string>

#include "gcode/OutText.h"

namespace routscript {

// ---- Writing (milling form; the lathe form leaves the depths out) ----
void Move(OutText& out, int32_t x, int32_t y);
void MoveWithTap(OutText& out, int32_t x, int32_t y, int32_t tap);

// ---- Reading ----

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

}  // namespace routscript
