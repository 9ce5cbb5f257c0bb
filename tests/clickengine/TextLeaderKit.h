// The text and leader wizards as they stood when the windows were made, restored before
// every test, and the part library's character files read back.
#pragma once

#include <vector>

#include "clickengine/LeaderWizard.h"
#include "clickengine/TextWizard.h"
#include "model/ObjectRecord.h"
#include "platform/Types.h"
#include "support/ClickScript.h"

// Restores the two wizards' values, fields, choices and visibility.
void ResetWizards();

// The records of a project file; fails the test when it cannot be read.
std::vector<ObjectRecord> ReadCharacterFile(const String& path);

// The library file of character c in font f (0 Outline, 1 Verdana).
String LibraryFile(int font, int c);

// A click-script test with both wizards in their first state.
class WizardTest : public ClickScriptTest {
 protected:
  // The windows exist before the fixtures' members refer to them.
  WizardTest() { EnsureProgramWindows(); }
  void SetUp() override {
    ClickScriptTest::SetUp();
    ResetWizards();
  }
};
