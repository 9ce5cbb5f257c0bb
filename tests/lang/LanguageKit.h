// Helpers of the language tests: a snapshot of every text a language setter can write
// (the message table, the main menu, the main window's controls and the other windows),
// which can also be put back, and a fixture that puts it back after each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/Zentova1.h"
#include "lang/LanguagePack.h"
#include "model/Messages.h"
#include "platform/Vcl.h"
#include "support/ProgramFixture.h"

struct TextSnapshot {
  // Keyed by the object and a tag of the text (caption, title, item n).
  std::map<std::pair<const void*, int>, String> texts;
  std::map<std::pair<const void*, int>, QString> names;
  std::vector<String> messages;

  static TextSnapshot Take();
  // Writes every recorded text back.
  void Restore() const;
  // The names of the texts that differ from another snapshot, for a readable failure.
  std::vector<QString> Differences(const TextSnapshot& other) const;
};

class LanguageTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  TextSnapshot start_;
};

// The text of a control of one of the other windows, by name ("" when it does not exist).
String WindowControlText(LangWindow w, const char* name);
