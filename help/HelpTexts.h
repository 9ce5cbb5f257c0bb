// The help subsystem's own messages, in the three user-interface languages.
#pragma once

#include <cstdint>

#include "platform/Types.h"

enum class HelpTextId {
  DocumentMissing,      // a tutorial page or the manual is not in the program folder
  DocumentNotOpened,    // the desktop refused to open a document
  NoViewer,             // the desktop took a document but has no program that opens it
  ControllerMissing,    // the machine-control program is not there or not executable
  ControllerNotStarted  // the machine-control program could not be started
};

// The text in the language of code `language` (1 French, 2 Spanish, any other English)
// with the file named in it.
String HelpText(HelpTextId id, const String& file, int32_t language);
