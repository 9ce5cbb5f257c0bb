// The file side of the two exports: choosing a file with the overwrite question, and
// writing a file whole or not at all (a temporary file in the same folder, renamed
// over the chosen name only when every write and the close succeeded).
#pragma once

#include <cstdio>
#include <functional>

#include "gcode/OutText.h"
#include "platform/Dialogs.h"
#include "platform/Types.h"

class TForm_Zentova;

namespace gcodeexport {

// Whether a file of that name can be opened for reading.
bool FileExists(const String& path);

// Runs the dialog. Cancel: "File not saved." and false. A file that exists: the
// overwrite question, where only No gives false.
bool ChooseFile(TForm_Zentova& f, TSaveDialog* dialog, String& path);

// Writes the file through body; false when it could not be created, written, closed
// or renamed (nothing is then left under the name, and an existing file is kept).
bool WriteWhole(const String& path, const std::function<bool(OutText&)>& body);

// Opens a file for reading in text mode; nullptr when it cannot be opened.
std::FILE* OpenForReading(const String& path);

// "File not saved." and the refresh request.
void NotSaved(TForm_Zentova& f);

}  // namespace gcodeexport
