// Language switching: the English, French and Spanish setters and the Language menu.
//
// One routine applies a language's pack in a fixed order: the check marks, the lookup of
// the prompt on the TIP line, the message table, the status line, the menu, the entry
// windows, the unit-bearing Machine items and key legend, the other windows, the side
// panel and the parabola label, and at last the same prompt again in the new language.
#include "lang/Lang.h"
#include <algorithm>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "lang/LanguagePack.h"
#include "lang/WindowTexts.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "platform/Trace.h"

namespace {

// The entries 0 to 562 that no setter assigns: they read as the empty text for the life of
// the program.
bool Unassigned(int i) {
  return (i >= 234 && i <= 237) || i == 242 || i == 243 || (i >= 272 && i <= 299) || i == 377 || i == 411 ||
         i == 412 || i == 468 || i == 469 || (i >= 519 && i <= 531) || (i >= 541 && i <= 552);
}

// The highest entry from 0 to 560 holding exactly the TIP line's text; 78 when none does.
int TipEntry(const String& tip) {
  int found = 78;
  for (int i = 0; i <= 560; ++i) {
    if (MessageTable[i] == tip) found = i;
  }
  return found;
}

void CopyEntries(const String* texts, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (SetterAssignsEntry(i)) MessageTable[i] = texts[i];
  }
}

// The machine-kind items, captioned after the side panel.
bool KindItem(MenuGate gate) { return gate == MenuGate::Milling || gate == MenuGate::Lathe; }

bool GateOpen(MenuGate gate) {
  switch (gate) {
    case MenuGate::Always: return true;
    case MenuGate::Milling: return millingmode != 0;
    case MenuGate::Lathe: return lathemode != 0;
    case MenuGate::DxfExport: return dxfexportmode != 0;
  }
  return false;
}

}  // namespace

bool SetterAssignsEntry(int i) { return i >= 0 && i <= 562 && !Unassigned(i); }

const char* KindCaption(const MenuCaption& m) {
  if (machinekind >= FirstDesignKind && m.design) return m.design;
  if (lathemode && !millingmode && m.lathe) return m.lathe;
  if (PlasmaWording() && m.torch) return m.torch;
  return m.text;
}

String PackText(const LanguagePack& pack, const char* text) {
  String s = QString::fromUtf8(text);
  if (machinekind >= FirstDesignKind)
    for (size_t i = 0; i < pack.designwordcount; ++i)
      s.replace(QString::fromUtf8(pack.designwords[i].machining), QString::fromUtf8(pack.designwords[i].design));
  s.replace(QStringLiteral("{tool:en}"), drillcaption);
  if (!s.contains(QStringLiteral("{tool}"))) return s;
  // English shows the kind's word as the kind set it; another language shows its own
  // word for that kind.
  String word = drillcaption;
  if (pack.language != EnglishPack.language) {
    int kind = 0;
    for (int k = 1; k < 3; ++k)
      if (drillcaption == QString::fromUtf8(EnglishPack.toolwords[k])) kind = k;
    word = QString::fromUtf8(pack.toolwords[kind]);
  }
  s.replace(QStringLiteral("{tool}"), word);
  return s;
}

const LanguagePack* PackOfLanguage(int32_t language) {
  switch (language) {
    case 0: return &EnglishPack;
    case 1: return &FrenchPack;
    case 2: return &SpanishPack;
    default: return nullptr;
  }
}

namespace lang {
void languagesetterfunc(TForm_Zentova& f, const LanguagePack& pack) {
  TRACE("lang::languagesetterfunc");
  f.English1->SetChecked(pack.language == 0);
  f.French1->SetChecked(pack.language == 1);
  f.Spanish1->SetChecked(pack.language == 2);

  // The prompt on the TIP line is found among the texts of the language in force so far.
  const int tipentry = TipEntry(f.StaticText4->Caption());
  f.language = pack.language;

  // The whole table of the new language, taken over block by block below.
  std::vector<String> texts(MessageTableSize);
  pack.fillmessages(texts.data());
  CopyEntries(texts.data(), 0, 501);
  f.metricprefix = MessageTable[267];
  f.imperialprefix = MessageTable[268];

  // The snap status takes the same width in every language, as it has at a start.
  f.StaticText3->SetCaption(MessageTable[f.snapon ? 264 : 265] +
                            String(pack.padsnapstatus ? 34 : 0, QLatin1Char(' ')));
  f.StaticText3->SetWidth(216);

  for (size_t i = 0; i < pack.menucount; ++i) {
    const MenuCaption& m = pack.menu[i];
    if (KindItem(m.gate) || !GateOpen(m.gate)) continue;
    (f.*m.item)->SetCaption(PackText(pack, KindCaption(m)));
  }

  WriteEntryWindowTexts(pack);

  unitcaptionsfunc(f);
  f.StaticText5->SetCaption(PackText(pack, pack.keylegend));

  CopyEntriesIntoWindows();

  TControl* const panel[15] = {f.Label2,   f.Rotation, f.Translation, f.Label3, f.Nearest,      f.Center, f.Grid,     f.MidPoint,
                               f.EndPoint, f.Vertex,   f.Tangent,     f.Point,  f.Intersection, f.Label4, f.DUPLICATE};
  for (int i = 0; i < 15; ++i) {
    const String text = PackText(pack, pack.panel[i]);
    if (auto* label = dynamic_cast<TLabel*>(panel[i])) label->SetCaption(text);
    else if (auto* box = dynamic_cast<TCheckBox*>(panel[i])) box->SetCaption(text);
  }

  CopyEntries(texts.data(), 502, 503);
  f.Label5->SetCaption(MessageTable[f.tangent2pts ? 502 : 503]);

  for (size_t i = 0; i < pack.menucount; ++i) {
    const MenuCaption& m = pack.menu[i];
    if (KindItem(m.gate) && GateOpen(m.gate)) (f.*m.item)->SetCaption(PackText(pack, KindCaption(m)));
  }

  CopyEntries(texts.data(), 504, 562);

  f.StaticText4->SetCaption(MessageTable[tipentry]);
}

void englishfunc(TForm_Zentova& f) {
  TRACE("lang::englishfunc");
  languagesetterfunc(f, EnglishPack);
}

void frenchfunc(TForm_Zentova& f) {
  TRACE("lang::frenchfunc");
  languagesetterfunc(f, FrenchPack);
}

void spanishfunc(TForm_Zentova& f) {
  TRACE("lang::spanishfunc");
  languagesetterfunc(f, SpanishPack);
}
}  // namespace lang

// The Language menu runs its setter every time, also for the language in force; the choice
// is not saved (the configuration window's SAVE does that).
namespace lang {
void English1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("lang::English1Click");
  englishfunc(f);
}

void French1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("lang::French1Click");
  frenchfunc(f);
}

void Spanish1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("lang::Spanish1Click");
  spanishfunc(f);
}

void languagefunc(TForm_Zentova& f, int32_t code) {
  TRACE("lang::languagefunc");
  if (const LanguagePack* pack = PackOfLanguage(code)) languagesetterfunc(f, *pack);
}
}  // namespace lang
