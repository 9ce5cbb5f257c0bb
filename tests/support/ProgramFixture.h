// The program's windows and stores for tests: made once per test binary, on first use,
// and put back to their state after construction between tests.
#pragma once

#include <gtest/gtest.h>

#include "model/ObjectRecord.h"
#include "platform/Types.h"

// The settings store file of this test binary.
String TestSettingsFile();

// Makes the global stores and the 20 windows once (the main window's constructor runs
// with the program folder of the build).
void EnsureProgramWindows();

// Puts back everything a test can change to the state after construction: the main
// state, the stores, the zoom history, the unit converter, the message table, the menu
// items' check marks, captions, visibility and enabling, the call trace's switch and
// position, the machine kind and its switches; and empties the fakes' scripts and
// records. Only the store slots before usedrecords are emptied: the caller knows no
// later slot was written.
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
