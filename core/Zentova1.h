// TForm_Zentova: the main window. Its one instance, Form_Zentova, is the program's state
// record: besides its controls it holds the document counts, the view, every setting and
// the command and step flags. Its member functions are spread over the folders of their
// subsystems.
#pragma once

#include "core/MainControls.h"
#include "model/MainState.h"
#include "platform/Vcl.h"

class TForm_Zentova : public TForm, public ZentovaMainState, public ZentovaMainControls {
 public:
  TForm_Zentova();

  // The form description: controls, menus, dialogs and timer (MainLayout.cpp).
  void BuildLayout();
  // Loads the side-panel and option pictures and the window icon.
  void LoadPictures();

  // Reads a string value of the settings store that stands in for the system registry.
  static String ReadRegistryStringHKLM(const String& keypath, const String& name);

#include "core/MainHandlers.inc"
};

extern TForm_Zentova* Form_Zentova;

// The program folder's file of the given name, or the bare name when no folder is set.
String ProgramFile(const String& name);
