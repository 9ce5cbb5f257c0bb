// "config.txt" in the program folder: the user's settings as 44 positional lines, each a
// value, blanks and a "//" comment. Read once at start-up; written whole by the
// configuration panel's SAVE from the same line table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Tool.h"
#include "platform/Types.h"

class TForm_Zentova;

constexpr int ConfigLineCount = 44;
// A line is read in pieces of at most this many characters (the line end included).
constexpr int ConfigLineBuffer = 255;

// How a line's value is read: an integer (atol-style), a plain decimal number, or a
// length in the selected unit (centimetres or inches); every decimal is rounded to
// single precision first.
enum class ConfigValue { Integer, Decimal, Length, Ignored };

struct ConfigLineFormat {
  const char* setting;  // the main window's member the line holds
  ConfigValue value;
  int blanks;           // blanks written between the value and the comment
  const char* comment;  // written after the blanks, exactly as it stands
};

// Line n (1 to 44) is ConfigLines[n - 1].
extern const ConfigLineFormat ConfigLines[ConfigLineCount];

// The leading number of a line, as the C library's atol and atof read it: white space
// skipped, a sign, digits; anything else gives 0.
int32_t ConfigInteger(const char* text);
double ConfigDecimal(const char* text);

// Applies one line's value to the main window by its rule; line is 1 to 44. False when
// the line does not hold a value its rule takes as written: no number of the line's kind,
// or one the rule replaced by a default or a bound, or left unused.
bool ApplyConfigLine(TForm_Zentova* f, int line, const char* text);

// A line the reader could not take as written: its number and the value it holds.
struct ConfigLineFault {
  int line;
  std::string found;
};

// The file's first 44 lines as the start-up reads them: pieces of at most 254
// characters, each without its line end. Returns false when the file cannot be opened.
bool ReadConfigLines(const String& path, std::vector<std::string>& lines);

// Reads the file at path into f: up to 44 lines, each by its rule, the lines it could
// not take as written added to faults. Returns false when the file cannot be opened
// (nothing changes then).
bool ReadConfigFile(TForm_Zentova* f, const String& path, std::vector<ConfigLineFault>* faults = nullptr);
// The message that names those lines, each with the value its setting holds instead, in
// the language in force.
String ConfigFaultsText(const TForm_Zentova* f, const std::vector<ConfigLineFault>& faults);

// Writes the main window's settings as the 44 lines of the file: first into a
// temporary file beside it, every write and the close checked, then renamed over it.
// In the lathe kind the frame lines (40 and 41) of the file it replaces stay as they
// were. Returns false (the old file intact) when any step fails.
bool WriteConfigFile(const TForm_Zentova* f, const String& path);
// The 44 lines as SAVE writes them, LF line ends.
std::string ConfigFileText(const TForm_Zentova* f);

