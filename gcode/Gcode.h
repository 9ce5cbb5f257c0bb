// The entry points of gcode: G-code export and import.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace gcode {

// gcode/GcodeImportCommand.cpp
void ImportGCode1Click(TForm_Zentova& f, TObject* Sender);
void ShowOriginOffsetWindow(TForm_Zentova& f);

// gcode/MainGCodeHandlers.cpp
void Export1Click(TForm_Zentova& f, TObject* Sender);
void Export2Click(TForm_Zentova& f, TObject* Sender);

}  // namespace gcode
