// Writing texts into the windows besides the main window, by window and control name.
#pragma once

#include <vector>

#include "lang/LanguagePack.h"

class TControl;

// The control of that name in the window (searched through every container), or nullptr.
TControl* FindWindowControl(LangWindow w, const char* name);

// Sets the window's title (control nullptr) or the text of the named control by its kind:
// the caption of a label, button, check box, radio button, group box or panel, the text
// of a list or edit field. False when the window or control is missing.
bool SetWindowText(LangWindow w, const char* control, const String& text);

// The entry windows' fixed texts of the pack; the length labels in the unit in force.
void WriteEntryWindowTexts(const LanguagePack& pack);

// The windows' controls that the setters write but that their window does not have (yet),
// as "window number/control name".
std::vector<String> MissingWindowControls(const LanguagePack& pack);

// Copies the message-table entries of the current language into the page setup, material,
// colour and order windows.
void CopyEntriesIntoWindows();
