// The entry points of lang: the language switch.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace lang {

// lang/LanguageSetter.cpp
void languagesetterfunc(TForm_Zentova& f, const LanguagePack& pack);
void englishfunc(TForm_Zentova& f, TForm_Zentova* form);
void frenchfunc(TForm_Zentova& f, TForm_Zentova* form);
void spanishfunc(TForm_Zentova& f, TForm_Zentova* form);
void English1Click(TForm_Zentova& f, TObject* Sender);
void French1Click(TForm_Zentova& f, TObject* Sender);
void Spanish1Click(TForm_Zentova& f, TObject* Sender);
void languagefunc(TForm_Zentova& f, int32_t code);

// lang/UnitCaptions.cpp
void unitcaptionsfunc(TForm_Zentova& f, bool unitswitch);

}  // namespace lang
