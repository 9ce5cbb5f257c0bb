// The texts of one user-interface language, as data: the message table, the main menu's
// captions, the side panel, the entry windows, the unit-bearing Machine items and the
// status line. One setter routine (LanguageSetter.cpp) applies a pack in a fixed order.
//
// Texts are UTF-8 in the source and hold only letters of the Windows-1252 set. In menu,
// window and unit texts "{tool}" stands for the tool word of the machine kind in force
// (drillcaption, in English) in the pack's language, read each time the text is applied;
// "{tool:en}" stands for the English word, in the captions that keep English words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/MainControls.h"
#include "platform/Types.h"

class TForm;

// A message-table text of a language.
struct MessageText {
  int16_t index;
  const char* text;
};

// When a menu caption is written: always, only while the machine kind has the milling or
// the lathe features (written last), or only while it offers the DXF export.
enum class MenuGate : uint8_t { Always, Milling, Lathe, DxfExport };

struct MenuCaption {
  TMenuItem* ZentovaMainControls::*item;
  const char* text;
  // The wordings of the design-only machine kinds (16 and above), of the lathe kind and
  // of the milling kind with the torch on; nullptr where the item has one text.
  const char* design = nullptr;
  MenuGate gate = MenuGate::Always;
  const char* lathe = nullptr;
  const char* torch = nullptr;
};

// The text of a menu item in the machine kind in force.
const char* KindCaption(const MenuCaption& m);

// The windows besides the main window whose texts the setters write.
enum class LangWindow : uint8_t {
  Line,
  Point,
  Circle,
  Parabola,
  InputParameter,
  PageSetup,
  Material,
  Colour,
  PersoInfo,
  AdditionalInfo,
  Payment,
  Review,
};

// The window of that kind, or nullptr while it does not exist.
TForm* LanguageWindow(LangWindow w);

// A fixed text of a window: its title (control nullptr) or the text of the control of
// that name. A text with an inch form shows it while lengths are shown in inches.
struct ControlText {
  LangWindow window;
  const char* control;
  const char* text;
  const char* inchtext = nullptr;
};

// The eight unit-bearing Machine items in one unit. The preset captions are whole texts
// (nullptr: the item is not written); the custom ones are the prefixes of the value.
struct UnitCaptionForms {
  const char* work12x16;
  const char* work24x32;
  const char* tool3175;
  const char* tool4763;
  const char* depth04;
  const char* workcustom;
  const char* toolcustom;
  const char* depthcustom;
};

struct UnitCaptionTable {
  UnitCaptionForms cm;
  UnitCaptionForms inch;
};

// A word of the machining kinds and the one the design-only kinds use instead.
struct Rewording {
  const char* machining;
  const char* design;
};

struct LanguagePack {
  int32_t language;  // 0 English, 1 French, 2 Spanish
  // Fills every message-table entry the setters assign (0 to 562) in this language.
  void (*fillmessages)(String* table);
  const MenuCaption* menu;
  size_t menucount;
  // The base captions of WorkCustom2, DrillCustom1 and DepthofCut1.
  const char* custombase[3];
  const ControlText* entrytexts;
  size_t entrytextcount;
  // The unit-bearing captions, as a language switch and a unit switch both write them.
  UnitCaptionTable unitcaptions;
  const char* keylegend;
  // The side panel: Label2, Rotation, Translation, Label3, the nine snap boxes, Label4,
  // DUPLICATE.
  const char* panel[15];
  // The snap status is followed by 34 blanks and its label made 216 pixels wide.
  bool padsnapstatus;
  // The tool word of the drilling kinds (milling, lathe), the torch kind and the
  // design-only kinds, which "{tool}" stands for.
  const char* toolwords[3];
  // Words of the captions that the design-only kinds say otherwise (they machine nothing).
  const Rewording* designwords = nullptr;
  size_t designwordcount = 0;
};

extern const LanguagePack EnglishPack;
extern const LanguagePack FrenchPack;
extern const LanguagePack SpanishPack;

// The pack of language 0, 1 or 2; nullptr for any other value.
const LanguagePack* PackOfLanguage(int32_t language);

void FillFrenchMessageTable(String* table);
void FillSpanishMessageTable(String* table);

// Whether the setters assign message-table entry i (the same entries in every language).
bool SetterAssignsEntry(int i);

// A pack text as shown: "{tool}" replaced by the tool word of the machine kind in force,
// in the pack's language, and for the design-only kinds the pack's design words put in.
String PackText(const LanguagePack& pack, const char* text);
