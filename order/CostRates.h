// The price factors of the cost estimate, read once at start-up from "cost.txt" in the
// program folder: one line holding an integer and twelve decimal numbers.
#pragma once

#include <string>

#include "platform/Types.h"

struct ZentovaMainState;

// Reads the first line of a cost file into the thirteen cost fields, in file order.
// Each number after the first starts after the next blank counted from the start of
// the previous one; when a line has no further blank the remaining fields keep their
// values, and so does a field that is not a finite number. Only the first 254 characters of the line count.
void ParseCostLine(const std::string& line, ZentovaMainState& state);

// Outcome of reading a cost file.
enum class CostFileResult { Read, Empty, Missing };

// Reads the cost file at path into state; a missing or empty file changes nothing.
CostFileResult ReadCostFile(const String& path, ZentovaMainState& state);

// Start-up's reading of "cost.txt" into the main window's state s: a missing file beeps and
// shows the "not found" warning, then start-up goes on with the built-in rates.
void readcostfilefunc(ZentovaMainState& s);
