/*
 * Takes a snapshot of the texts once the base fixture is up and restores it before that fixture
 * goes down; the lookup of a control's text tries one control type after another.
 */
#include "LanguageKit.h"

#include "lang/WindowTexts.h"

void LanguageTest::SetUp() {
  ProgramTest::SetUp();
  start_ = TextSnapshot::Take();
}

void LanguageTest::TearDown() {
  start_.Restore();
  ProgramTest::TearDown();
}

String WindowControlText(LangWindow w, const char* name) {
  TControl* c = FindWindowControl(w, name);
  if (auto* l = dynamic_cast<TLabel*>(c)) return l->Caption();
  if (auto* b = dynamic_cast<TButton*>(c)) return b->Caption();
  if (auto* t = dynamic_cast<TTwoStateButton*>(c)) return t->Caption();
  if (auto* g = dynamic_cast<TGroupBox*>(c)) return g->Caption();
  if (auto* cb = dynamic_cast<TComboBox*>(c)) return cb->Text();
  // A missing control also ends here, because every dynamic_cast of a null pointer gives null.
  return String();
}
