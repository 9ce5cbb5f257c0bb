// The program's windows and stores for tests: made once per test binary, on first use,
// and put back to their state after construction between tests.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "model/ObjectRecord.h"
#include "platform/Types.h"

// The settings store file of this test binary.
String TestSettingsFile();

// Copies a folder with everything below it; false when anything could not be copied.
bool CopyFolder(const QString& from, const QString& to);

// Gives this test binary a home folder and a copy of the build's program folder of its
// own (ZENTOVA_PROGRAMFOLDER then names the copy), so that binaries run side by side
// share no file: not the outside programs' files in the home folder, not a settings
// file saved into the program folder, not the folder a rebuild lays out again.
// Returns what went wrong, or an empty text.
std::string MakePrivateFolders(const QString& under);

// Makes the global stores and the 20 windows once (the main window's constructor runs
// with the program folder of the build).
void EnsureProgramWindows();

// Puts back everything a test can change to the state after construction: every
// window's controls and menu items (without running their handlers), the main state, the
// unit converter, the message table and the other globals of the program, the stores,
// the zoom history; and empties the fakes' scripts and records. Only the store slots
// before usedrecords are emptied: the caller knows no later slot was written.
void ResetProgramState(int32_t usedrecords = MaxObjects);

class ProgramEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
};

// Base of the tests that need the program's windows and stores.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
