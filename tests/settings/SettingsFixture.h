// The fixture of the settings tests: the program's windows with every control the
// settings code shows, hides, captions or fills put back between tests, and helpers to
// apply a machine kind, open the configuration window and read a program-folder file.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "core/Zentova1.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

class SettingsTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm_Zentova* f = nullptr;
  TForm_ConfigPanel* w = nullptr;
  FakeMessages& boxes() { return *Fakes().messages; }

  // Applies a machine kind as start-up does (torch mode first, as the settings file
  // gives it).
  void Kind(int code, bool torch = false);
  // Opens the configuration window over the main window.
  void Open();
  // Selects the inch unit in the main window (flags only, as the settings file does).
  static void Inches();
  // The build's program folder (pictures).
  static String BuildProgramFolder();

 private:
  std::vector<std::function<void()>> restore_;
};
