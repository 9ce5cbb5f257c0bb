// The entry points of lang: the language switch.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

struct LanguagePack;

namespace lang {

// lang/LanguageSetter.cpp
void languagesetterfunc(TForm_Zentova& f, const LanguagePack& pack);
// The three language setters: every text of the interface in the language, the prompt on
// the TIP line shown again in it.
void englishfunc(TForm_Zentova& f);
void frenchfunc(TForm_Zentova& f);
void spanishfunc(TForm_Zentova& f);
void English1Click(TForm_Zentova& f, TObject* Sender);
void French1Click(TForm_Zentova& f, TObject* Sender);
void Spanish1Click(TForm_Zentova& f, TObject* Sender);
// The setter of language code 0, 1 or 2; any other code runs none.
void languagefunc(TForm_Zentova& f, int32_t code);

// lang/UnitCaptions.cpp
// The eight unit-bearing Machine items, the grid item and the entry windows' length
// labels in the current language and unit; nothing for an unknown language. A language
// switch and a unit switch both write them here, so that a language chosen from the
// menu reads as at a start in it.
void unitcaptionsfunc(TForm_Zentova& f);

}  // namespace lang
