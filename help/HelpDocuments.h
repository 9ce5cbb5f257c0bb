// Where the help documents are and how they are opened.
#pragma once

#include <cstdint>

#include "platform/Types.h"

class TForm_Zentova;

// The manual Help Topics opens: the one in the language of code `language` (1 French,
// 2 Spanish, any other English).
String HelpManualName(int32_t language);

// The path of a file of the main window's program folder, or an empty text when the program folder
// is empty or relative: documents and programs are never looked up elsewhere.
String HelpDocumentPath(const TForm_Zentova& f, const String& name);
// The video of a tutorial when a regular file of that name exists, else its page.
String TutorialPath(const TForm_Zentova& f, const String& stem);
// Hands a document to the desktop's viewer; a missing file, a refused open, or a
// desktop that finds no program for the document is reported in a message box that
// names it, in the main window's language.
void OpenHelpDocument(TForm_Zentova& f, const String& name, const String& path);
