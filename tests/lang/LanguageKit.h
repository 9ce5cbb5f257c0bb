// Helpers of the language tests: a fixture that puts back every text a language setter
// can write after each test, and the text of a control of another window.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/Zentova1.h"
#include "lang/LanguagePack.h"
#include "model/Messages.h"
#include "platform/Vcl.h"
#include "support/ProgramFixture.h"
#include "support/TextSnapshot.h"

class LanguageTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  TextSnapshot start_;
};

// The text of a control of one of the other windows, by name ("" when it does not exist).
String WindowControlText(LangWindow w, const char* name);
