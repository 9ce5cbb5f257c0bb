/*
 * Copies both wizards' values and field texts once, on first use, and writes that copy back on
 * each reset, so a test starts from the same wizard state whatever ran before it. The copy is a
 * function static, so the first reset must come before anything has changed the wizards. Two
 * helpers locate and read the library's character files.
 */
#include "TextLeaderKit.h"

#include <gtest/gtest.h>

#include "core/Zentova1.h"
#include "model/ProjectFormat.h"

namespace {

struct Pristine {
  TextWizardValues text;
  LeaderWizardValues leader;
  String textfields[4];
  String leaderfields[6];
};

Pristine& Saved() {
  static Pristine p = [] {
    Pristine s;
    s.text = *Form_Text;
    s.leader = *Form_Leader;
    TForm_Text& t = *Form_Text;
    TEdit* te[] = {t.Edit1, t.Edit2, t.Edit3, t.Edit4};
    for (int i = 0; i < 4; ++i) s.textfields[i] = te[i]->Text();
    TForm_Leader& l = *Form_Leader;
    TEdit* le[] = {l.Edit1, l.Edit2, l.Edit3, l.Edit4, l.Edit5, l.Edit6};
    for (int i = 0; i < 6; ++i) s.leaderfields[i] = le[i]->Text();
    return s;
  }();
  return p;
}

}  // namespace

void ResetWizards() {
  const Pristine& p = Saved();
  TForm_Text& t = *Form_Text;
  t.Hide();
  TEdit* te[] = {t.Edit1, t.Edit2, t.Edit3, t.Edit4};
  // Tag 1 marks the field being typed in; cleared first, so the restored texts are not taken as
  // typed sizes.
  for (TEdit* e : te) e->Tag = 0;
  for (int i = 0; i < 4; ++i) te[i]->SetText(p.textfields[i]);
  t.RadioButton1->SetChecked(true);
  // The values go back last, because changing the fields and the font choice can recompute them.
  static_cast<TextWizardValues&>(t) = p.text;

  TForm_Leader& l = *Form_Leader;
  l.Hide();
  TEdit* le[] = {l.Edit1, l.Edit2, l.Edit3, l.Edit4, l.Edit5, l.Edit6};
  for (TEdit* e : le) e->Tag = 0;
  for (int i = 0; i < 6; ++i) le[i]->SetText(p.leaderfields[i]);
  l.RadioButton1->SetChecked(true);
  l.PageControl1->SetActivePageIndex(1);
  static_cast<LeaderWizardValues&>(l) = p.leader;
}

std::vector<ObjectRecord> ReadCharacterFile(const String& path) {
  ProjectContents file;
  EXPECT_EQ(LoadProjectFile(path, file), ProjectRead::Ok) << path.toStdString();
  return file.objects;
}

String LibraryFile(int font, int c) {
  return Form_Zentova->programfolder + (font == 0 ? "/library/Outline" : "/library/Verdana") +
         QString("/chr%1.cad").arg(c);
}
