/*
 * Walks the main menu, the main window and the listed language windows in one traversal that
 * either records every text or writes recorded ones back. Taking and restoring therefore visit the
 * same kinds of control under the same keys. Keys are object addresses, so a snapshot serves only
 * while those menus, windows and controls exist. The message table is copied whole beside them.
 */
#include "support/TextSnapshot.h"

#include <functional>

#include "core/Zentova1.h"
#include "lang/WindowTexts.h"
#include "model/Messages.h"

namespace {

constexpr LangWindow kWindows[] = {
    LangWindow::Line,     LangWindow::Point,     LangWindow::Circle,         LangWindow::Parabola,
    LangWindow::InputParameter, LangWindow::PageSetup, LangWindow::Material, LangWindow::Colour,
    LangWindow::PersoInfo, LangWindow::AdditionalInfo, LangWindow::Payment, LangWindow::Review,
};

// Reads (take) or writes (restore) one control's texts.
struct Walker {
  // Set when recording; when null, source must be set and the walk restores from it.
  TextSnapshot* snap;
  const TextSnapshot* source;

  void Text(const void* key, int tag, const QString& name, String value, const std::function<void(String)>& set) {
    const auto k = std::make_pair(key, tag);
    if (snap) {
      snap->texts[k] = value;
      snap->names[k] = name;
    } else {
      auto it = source->texts.find(k);
      // A text with no record, such as that of a window first found after the snapshot, is left
      // alone, and an equal one is not written again.
      if (it != source->texts.end() && it->second != value) set(it->second);
    }
  }

  void Menu(TMenuItem* m) {
    Text(m, 0, m->Name, m->Caption(), [m](const String& s) { m->SetCaption(s); });
    for (int i = 0; i < m->Count(); ++i) Menu(m->Items(i));
  }

  void Control(TControl* c, const QString& path) {
    const QString name = path + "/" + c->Name;
    if (auto* l = dynamic_cast<TLabel*>(c)) {
      Text(c, 0, name, l->Caption(), [l](const String& s) { l->SetCaption(s); });
      // Read only after the caption has been restored, so a width that the new caption altered is
      // still compared and put back.
      Text(c, 1, name + ".width", String::number(l->Width()), [l](const String& s) { l->SetWidth(s.toInt()); });
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
      Text(c, 0, name, b->Caption(), [b](const String& s) { b->SetCaption(s); });
    } else if (auto* t = dynamic_cast<TTwoStateButton*>(c)) {
      Text(c, 0, name, t->Caption(), [t](const String& s) { t->SetCaption(s); });
    } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
      Text(c, 0, name, g->Caption(), [g](const String& s) { g->SetCaption(s); });
    } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
      for (int i = 0; i < cb->Items()->Count(); ++i) {
        // Tags start at 10 to stay clear of 0 and 1: item 2 gets tag 12.
        Text(c, 10 + i, name + QString(".item%1").arg(i), cb->Items()->Strings(i),
             [cb, i](const String& s) { cb->Items()->SetStrings(i, s); });
      }
      Text(c, 0, name, cb->Text(), [cb](const String& s) { cb->SetText(s); });
    }
    // Not part of the chain above, so a control with a caption of its own still has its children
    // visited.
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      for (int i = 0; i < w->ControlCount(); ++i) Control(w->Controls(i), name);
    }
  }

  void Form(TForm* f, const QString& name) {
    Text(f, 0, name, f->Caption(), [f](const String& s) { f->SetCaption(s); });
    for (int i = 0; i < f->ControlCount(); ++i) Control(f->Controls(i), name);
  }

  void All() {
    TMainMenu* menu = Form_Zentova->MainMenu1;
    for (int i = 0; i < menu->Count(); ++i) Menu(menu->Items(i));
    Form(Form_Zentova, "main");
    for (LangWindow w : kWindows) {
      if (TForm* f = LanguageWindow(w)) Form(f, QString("window%1").arg(static_cast<int>(w)));
    }
  }
};

}  // namespace

TextSnapshot TextSnapshot::Take() {
  TextSnapshot s;
  Walker{&s, nullptr}.All();
  s.messages.assign(std::begin(MessageTable), std::end(MessageTable));
  return s;
}

void TextSnapshot::Restore() const {
  Walker{nullptr, this}.All();
  std::copy(messages.begin(), messages.end(), MessageTable);
}

// One-sided: a text found only in the other snapshot is not reported, while one missing there
// shows as "-".
std::vector<QString> TextSnapshot::Differences(const TextSnapshot& other) const {
  std::vector<QString> out;
  for (const auto& [k, v] : texts) {
    auto it = other.texts.find(k);
    if (it == other.texts.end() || it->second != v) {
      out.push_back(names.at(k) + ": \"" + v + "\" / \"" + (it == other.texts.end() ? "-" : it->second) + "\"");
    }
  }
  for (size_t i = 0; i < messages.size(); ++i) {
    // The two texts go in through one arg call, so a "%1" inside a message is not taken for a
    // placeholder. Both snapshots need equally long message lists, as Take gives them.
    if (messages[i] != other.messages[i]) out.push_back(QString("entry %1: \"%2\" / \"%3\"").arg(i).arg(messages[i], other.messages[i]));
  }
  return out;
}
