// The texts the language setters write into the other windows: the fixed texts of the
// entry windows (from the language's pack) and the copies of message-table entries into
// the page setup, material, colour and order windows. Controls are found by name in their
// window, so a control that a window does not have (yet) is simply left out.
#include "lang/WindowTexts.h"

#include "model/Messages.h"
#include "model/Conv.h"
#include "platform/Forms.h"
#include "platform/Trace.h"
#include "platform/Vcl.h"

namespace {

// A message-table entry copied into a window title (control nullptr) or a control.
struct EntryCopy {
  // With the control name this forms the lookup key: LanguageWindow turns the value into a form,
  // and FindIn then searches that form for the name.
  LangWindow window;
  const char* control;
  // Index into MessageTable, used as it stands, so it must be an entry the table has.
  int16_t entry;
};

// In the order the setters write them; the page setup's print-style list follows its
// paper-size radio button (see CopyPrintStyles).
const EntryCopy PageSetupCopies[] = {
    {LangWindow::PageSetup, "Label3", 352},
    {LangWindow::PageSetup, "RadioButton1", 353},
};

// Entries may repeat where windows share a wording: 312 goes to three Cancel buttons and to
// Button2 of the Review window, 325 to Button1 of both Payment and Review. Changing such a message
// therefore changes several windows. MissingWindowControls walks the same rows, so a row added
// here is checked as well.
const EntryCopy WindowCopies[] = {
    {LangWindow::PageSetup, "RadioButton2", 355},
    {LangWindow::PageSetup, "Label1", 357},
    {LangWindow::PageSetup, "Label2", 358},
    {LangWindow::PageSetup, "Label4", 359},
    {LangWindow::PageSetup, "Button1", 361},
    {LangWindow::PageSetup, nullptr, 362},
    {LangWindow::Material, "Material", 326},
    {LangWindow::Material, "Plastic", 327},
    {LangWindow::Material, "Aluminium", 328},
    {LangWindow::Material, "Wood", 329},
    {LangWindow::Material, "Options", 330},
    {LangWindow::Material, "Label3", 331},
    {LangWindow::Material, "Type", 332},
    {LangWindow::Material, "Label1", 333},
    {LangWindow::Material, "Thickness", 334},
    {LangWindow::Material, "Label2", 335},
    {LangWindow::Material, "PickColour", 336},
    {LangWindow::Material, "Button1", 337},
    {LangWindow::Material, "Button2", 338},
    {LangWindow::Colour, "DarkBlue", 339},
    {LangWindow::Colour, "LightBlue", 340},
    {LangWindow::Colour, "Red", 341},
    {LangWindow::Colour, "Button3", 342},
    {LangWindow::Colour, "Button2", 343},
    {LangWindow::Colour, "Button4", 344},
    {LangWindow::Colour, "Button1", 345},
    {LangWindow::Colour, "Button5", 346},
    {LangWindow::Colour, "Button6", 347},
    {LangWindow::Colour, "Button7", 348},
    {LangWindow::Colour, "Button8", 349},
    {LangWindow::Colour, "Button9", 350},
    {LangWindow::PersoInfo, nullptr, 300},
    {LangWindow::PersoInfo, "LName", 301},
    {LangWindow::PersoInfo, "FName", 302},
    {LangWindow::PersoInfo, "Label2", 303},
    {LangWindow::PersoInfo, "Label3", 304},
    {LangWindow::PersoInfo, "Label4", 305},
    {LangWindow::PersoInfo, "Label5", 306},
    {LangWindow::PersoInfo, "Label6", 307},
    {LangWindow::PersoInfo, "Phone", 308},
    {LangWindow::PersoInfo, "Label1", 309},
    {LangWindow::PersoInfo, "Label7", 310},
    {LangWindow::PersoInfo, "Button1", 311},
    {LangWindow::PersoInfo, "Cancel", 312},
    {LangWindow::PersoInfo, "Label9", 391},
    {LangWindow::PersoInfo, "SaveToDisk", 392},
    {LangWindow::AdditionalInfo, nullptr, 313},
    {LangWindow::AdditionalInfo, "Label1", 314},
    {LangWindow::AdditionalInfo, "Back", 315},
    {LangWindow::AdditionalInfo, "Next", 311},
    {LangWindow::AdditionalInfo, "Cancel", 312},
    {LangWindow::Payment, nullptr, 473},
    {LangWindow::Payment, "Label2", 471},
    {LangWindow::Payment, "Label10", 472},
    {LangWindow::Payment, "Label7", 316},
    {LangWindow::Payment, "Label1", 317},
    {LangWindow::Payment, "Label3", 318},
    {LangWindow::Payment, "Label4", 319},
    {LangWindow::Payment, "Label5", 320},
    {LangWindow::Payment, "Label6", 321},
    {LangWindow::Payment, "Label8", 322},
    {LangWindow::Payment, "Label9", 390},
    {LangWindow::Payment, "Label12", 470},
    {LangWindow::Payment, "Button2", 324},
    {LangWindow::Payment, "Button3", 323},
    {LangWindow::Payment, "Button4", 383},
    {LangWindow::Payment, "Back", 315},
    {LangWindow::Payment, "Button1", 325},
    {LangWindow::Payment, "Cancel", 312},
    {LangWindow::Review, nullptr, 395},
    {LangWindow::Review, "Label1", 393},
    {LangWindow::Review, "Label2", 394},
    {LangWindow::Review, "Button2", 312},
    {LangWindow::Review, "Button1", 325},
};

// The result of SetWindowText is dropped on purpose of the table walk: a row whose window or
// control is absent does nothing and the rows after it are still written.
void Copy(const EntryCopy& c) {
  TRACE("Copy");
  SetWindowText(c.window, c.control, MessageTable[c.entry]);
}

// The print-style list shows entry 177 and holds the two styles, entries 365 and 368
// without their closing colon, replaced in place.
void CopyPrintStyles() {
  TRACE("CopyPrintStyles");
  // The cast gives nullptr both for a missing control and for one of another kind, so either way
  // the list is left alone.
  auto* style = dynamic_cast<TComboBox*>(FindWindowControl(LangWindow::PageSetup, "Style"));
  if (!style) return;
  const int entries[2] = {365, 368};
  for (int i = 0; i < 2; ++i) {
    // The last character is cut whatever it is, so "Draft:" becomes "Draft", but a text without a
    // colon would lose a letter. An empty entry cuts 0, because chopped must not be asked for more
    // characters than the string has.
    const String item = MessageTable[entries[i]].chopped(MessageTable[entries[i]].isEmpty() ? 0 : 1);
    // An empty list gets both items by Add; on the next language change indexes 0 and 1 exist and
    // are overwritten, so the list stays at two items instead of growing to four.
    if (i < style->Items()->Count()) style->Items()->SetStrings(i, item);
    else style->Items()->Add(item);
  }
  // Written after the items, so that entry 177 is the text left standing in the box.
  style->SetText(MessageTable[177]);
}

// Searches depth first: a child is compared before its own children, and its whole subtree is
// finished before the next sibling. The first match wins, so a name used twice in one window
// reaches only the earlier control. The parent itself is not compared, and case counts.
TControl* FindIn(TWinControl* parent, const QString& name) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c->Name == name) return c;
    // Only a TWinControl can hold children; other controls end the descent.
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      if (TControl* found = FindIn(w, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

TForm* LanguageWindow(LangWindow w) {
  // The windows are found by their names, so that the language setters need not know the
  // subsystems that make them.
  const char* name = nullptr;
  // The form names often differ from the enumerators, as with Payment and Form_VisaSend. A form
  // renamed elsewhere must be renamed here too, or its texts are silently skipped. A value without
  // a case leaves name null and gives nullptr.
  switch (w) {
    case LangWindow::Line: name = "Form_LineParameters"; break;
    case LangWindow::Point: name = "Form_PointParameters"; break;
    case LangWindow::Circle: name = "Form_CircleParameters"; break;
    case LangWindow::Parabola: name = "Form_ParabolicParameters"; break;
    case LangWindow::InputParameter: name = "Form_InputParameter"; break;
    case LangWindow::PageSetup: name = "Form_ManualPageSetup"; break;
    case LangWindow::Material: name = "Form_DesignSelect"; break;
    case LangWindow::Colour: name = "Form_ColourSelect"; break;
    case LangWindow::PersoInfo: name = "Form_PersoInfo"; break;
    case LangWindow::AdditionalInfo: name = "Form_AdditionalInfo"; break;
    case LangWindow::Payment: name = "Form_VisaSend"; break;
    case LangWindow::Review: name = "Form_InfoReview"; break;
  }
  return name ? FindForm(QString::fromLatin1(name)) : nullptr;
}

// The form is looked up anew on each call and no pointer is kept, so a window made later is found
// the next time texts are written.
TControl* FindWindowControl(LangWindow w, const char* name) {
  TForm* form = LanguageWindow(w);
  if (!form || !name) return nullptr;
  return FindIn(form, QString::fromLatin1(name));
}

bool SetWindowText(LangWindow w, const char* control, const String& text) {
  TRACE("SetWindowText");
  if (!control) {
    TForm* form = LanguageWindow(w);
    if (form) form->SetCaption(text);
    return form != nullptr;
  }
  TControl* c = FindWindowControl(w, control);
  // The first matching kind takes the text, so a class derived from another in this chain has to
  // be tested before its base. A null c fails every cast and ends in false, as does a control of a
  // kind not listed.
  if (auto* label = dynamic_cast<TLabel*>(c)) label->SetCaption(text);
  else if (auto* button = dynamic_cast<TButton*>(c)) button->SetCaption(text);
  else if (auto* box = dynamic_cast<TTwoStateButton*>(c)) box->SetCaption(text);
  else if (auto* group = dynamic_cast<TGroupBox*>(c)) group->SetCaption(text);
  else if (auto* panel = dynamic_cast<TPanel*>(c)) panel->SetCaption(text);
  else if (auto* combo = dynamic_cast<TComboBox*>(c)) combo->SetText(text);
  else if (auto* edit = dynamic_cast<TEdit*>(c)) edit->SetText(text);
  else return false;
  return true;
}

void WriteEntryWindowTexts(const LanguagePack& pack) {
  TRACE("WriteEntryWindowTexts");
  for (size_t i = 0; i < pack.entrytextcount; ++i) {
    const ControlText& t = pack.entrytexts[i];
    // The inch text is taken only when the entry has one and the unit is not metric; other entries
    // use the same text in both units. The choice is made at writing time, so a change of unit
    // shows only after this runs again.
    const char* text = (t.inchtext && !Conv->unitmetric) ? t.inchtext : t.text;
    SetWindowText(t.window, t.control, PackText(pack, text));
  }
}

// Reads MessageTable as it is at the call, so the table must already hold the new language.
void CopyEntriesIntoWindows() {
  TRACE("CopyEntriesIntoWindows");
  for (const EntryCopy& c : PageSetupCopies) Copy(c);
  CopyPrintStyles();
  for (const EntryCopy& c : WindowCopies) Copy(c);
}

std::vector<String> MissingWindowControls(const LanguagePack& pack) {
  TRACE("MissingWindowControls");
  std::vector<String> missing;
  // Window titles have no control name and are passed over. Only presence is tested, not kind, and
  // nothing is written. If a whole window is absent, each of its named controls is listed.
  auto check = [&](LangWindow w, const char* control) {
    if (control && !FindWindowControl(w, control))
      missing.push_back(QString::number(static_cast<int>(w)) + "/" + QString::fromLatin1(control));
  };
  for (size_t i = 0; i < pack.entrytextcount; ++i) check(pack.entrytexts[i].window, pack.entrytexts[i].control);
  for (const EntryCopy& c : PageSetupCopies) check(c.window, c.control);
  // CopyPrintStyles writes this control outside the tables, so it is checked by hand, at its place
  // in the writing order.
  check(LangWindow::PageSetup, "Style");
  for (const EntryCopy& c : WindowCopies) check(c.window, c.control);
  return missing;
}
