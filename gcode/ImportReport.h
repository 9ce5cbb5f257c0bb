// The lines of an imported G-code file as read, with what each became, and the report
// that puts a mark before each of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gcode/GcodeImport.h"
#include "gcode/OutText.h"
#include "platform/Types.h"

namespace gcodeimport {

class LineTable {
 public:
  // Reads the whole file; false when it cannot be opened or read.
  bool Read(const String& path);
  // Takes the text as the file's contents.
  void Take(std::string text);

  std::size_t Count() const { return lines_.size(); }
  // The line without its line end (LF or CR LF).
  std::string_view Text(std::size_t k) const;
  // The line with the line end it was read with.
  std::string_view Whole(std::size_t k) const;
  ImportMark& Mark(std::size_t k) { return marks_[k]; }
  ImportMark Mark(std::size_t k) const { return marks_[k]; }

 private:
  struct Span {
    std::size_t start, length, ending;  // ending: bytes of the line end
  };
  std::string text_;
  std::vector<Span> lines_;
  std::vector<ImportMark> marks_;
};

// The report: header, the file's path, the legend, then every line with its mark.
void GcodeImportReport(const String& gcodepath, const LineTable& table, OutText& out);

}  // namespace gcodeimport
