// The entry points of gcode: G-code export and import.
// Free functions in the folder's namespace; those that read or change the main window
// take it first. app/ binds the menu items and the control events straight to them.
#pragma once

#include "core/Zentova1.h"

namespace gcode {

// gcode/GcodeImportCommand.cpp
void ImportGCode1Click(TForm_Zentova& f, TObject* Sender);
// The origin-offset mode of the Input Parameters window after a G-code import.
void ShowOriginOffsetWindow(TForm_Zentova& f);

// gcode/MainGCodeHandlers.cpp
void Export1Click(TForm_Zentova& f, TObject* Sender);
void Export2Click(TForm_Zentova& f, TObject* Sender);

}  // namespace gcode
