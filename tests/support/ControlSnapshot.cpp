/*
 * Records the state of the controls and main menu items of the application's forms, to put it back
 * later or to list what has changed since. Take walks the forms depth first into two flat lists,
 * one of controls and one of menu items; Restore writes them back in that order, and Differences
 * takes a second snapshot and compares the two position by position. The entries refer to the live
 * controls, so these must still exist when a snapshot is restored.
 */
#include "support/ControlSnapshot.h"

#include <utility>

#include "platform/Vcl.h"

namespace {

// Empties an event handler for as long as it lives, so that a setter that fires it runs
// nothing; the handler is back afterwards.
template <class Handler>
class Silenced {
 public:
  // Leaves h null and keeps a reference to it, so h must outlive this object. The destructor
  // overwrites anything assigned to h in the meantime.
  explicit Silenced(Handler& h) : h_(h), saved_(std::exchange(h, nullptr)) {}
  ~Silenced() { h_ = std::move(saved_); }
  // A copy would put the same handler back a second time.
  Silenced(const Silenced&) = delete;
  Silenced& operator=(const Silenced&) = delete;

 private:
  Handler& h_;
  Handler saved_;
};

// Bold with underline gives 5. Write takes the style apart with the same three bits, so the two
// must change together.
int StyleBits(const TFontStyles& s) { return (s.Bold ? 1 : 0) | (s.Italic ? 2 : 0) | (s.Underline ? 4 : 0); }

void AssignItems(TStrings* to, const QStringList& items) {
  TStrings list;
  for (const QString& s : items) list.Add(s);
  to->Assign(list);
}

// An unnamed object is called by its zero-based place among its siblings, as in "#2". The name
// serves the messages only; Differences matches objects by pointer.
QString NameOf(const TObject* o, int position) {
  return o->Name.isEmpty() ? QString("#%1").arg(position) : o->Name;
}

}  // namespace

// Reads what every control has, then what its kind adds. The first cast that succeeds decides the
// kind, so a class derived from another in this chain must be tested before it. Fields that the
// kind doesn't use stay as a new ControlState has them.
ControlSnapshot::ControlState ControlSnapshot::Read(TControl* c, const QString& name) {
  ControlState s;
  s.control = c;
  s.name = name;
  s.visible = c->Visible();
  s.enabled = c->Enabled();
  s.left = c->Left(), s.top = c->Top(), s.width = c->Width(), s.height = c->Height();
  s.color = c->Color();
  s.cursor = c->Cursor();
  s.hint = c->Hint();
  s.fontname = c->Font()->Name();
  s.fontheight = c->Font()->Height();
  s.fontcolor = c->Font()->Color();
  s.fontstyle = StyleBits(c->Font()->Style());
  if (auto* f = dynamic_cast<TForm*>(c)) {
    // A window's size is its client area's: the frame around it comes with the first
    // showing.
    s.width = f->ClientWidth(), s.height = f->ClientHeight();
    s.text = f->Caption();
    s.windowstate = f->WindowState();
  } else if (auto* l = dynamic_cast<TLabel*>(c)) {
    s.text = l->Caption();
  } else if (auto* b = dynamic_cast<TButton*>(c)) {
    s.text = b->Caption();
  } else if (auto* t = dynamic_cast<TTwoStateButton*>(c)) {
    s.text = t->Caption();
    s.checked = t->Checked();
  } else if (auto* p = dynamic_cast<TPanel*>(c)) {
    s.text = p->Caption();
  } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
    s.text = g->Caption();
  } else if (auto* sh = dynamic_cast<TTabSheet*>(c)) {
    s.text = sh->Caption();
    s.tabvisible = sh->TabVisible();
  } else if (auto* e = dynamic_cast<TEdit*>(c)) {
    s.text = e->Text();
  } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
    s.items = cb->Items()->List();
    s.index = cb->ItemIndex();
    // Kept beside the index, since text typed into the box need not be one of its items.
    s.text = cb->Text();
  } else if (auto* lb = dynamic_cast<TListBox*>(c)) {
    s.items = lb->Items()->List();
    s.index = lb->ItemIndex();
  } else if (auto* m = dynamic_cast<TMemo*>(c)) {
    s.items = m->Lines()->List();
  } else if (auto* sb = dynamic_cast<TScrollBar*>(c)) {
    s.index = sb->Position();
    s.min = sb->Min(), s.max = sb->Max(), s.page = sb->PageSize();
  } else if (auto* pc = dynamic_cast<TPageControl*>(c)) {
    s.index = pc->ActivePageIndex();
  } else if (auto* im = dynamic_cast<TImage*>(c)) {
    s.picture = im->Picture()->Image();
  }
  return s;
}

ControlSnapshot::MenuState ControlSnapshot::Read(TMenuItem* m, const QString& name) {
  // Filled by position: the values must follow the order of MenuState's fields.
  return MenuState{m, name, m->Caption(), m->Hint(), m->Checked(), m->Enabled(), m->Visible(), m->ShortCut()};
}

// A parent is stored before its children, and so is also restored before them. Only a TWinControl
// can hold children; for other controls the walk ends here.
void ControlSnapshot::Walk(TControl* c, const QString& path) {
  controls_.push_back(Read(c, path));
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    for (int i = 0; i < w->ControlCount(); ++i) Walk(w->Controls(i), path + "/" + NameOf(w->Controls(i), i));
  }
}

void ControlSnapshot::Walk(TMenuItem* m, const QString& path) {
  menus_.push_back(Read(m, path));
  for (int i = 0; i < m->Count(); ++i) Walk(m->Items(i), path + "/" + NameOf(m->Items(i), i));
}

ControlSnapshot ControlSnapshot::Take() {
  ControlSnapshot snap;
  for (int i = 0; i < Application->FormCount(); ++i) {
    TForm* f = Application->Forms(i);
    const QString name = NameOf(f, i);
    snap.Walk(f, name);
    if (TMainMenu* menu = f->Menu()) {
      // The ".menu/" part keeps a menu item's path apart from that of a control with the same
      // name.
      for (int k = 0; k < menu->Count(); ++k) snap.Walk(menu->Items(k), name + ".menu/" + NameOf(menu->Items(k), k));
    }
  }
  return snap;
}

// Brings one control back to its recorded state. Most properties are set only where the present
// value differs, which leaves an unchanged control alone.
void ControlSnapshot::Write(const ControlState& s) {
  TControl* c = s.control;
  const ControlState now = Read(c, s.name);
  // Stays empty until Write returns, because setting a button's checked state can fire OnClick as
  // a user's click would.
  Silenced click(c->OnClick);
  if (now.fontname != s.fontname || now.fontheight != s.fontheight || now.fontcolor != s.fontcolor ||
      now.fontstyle != s.fontstyle) {
    // One difference is enough to rebuild the whole font, which the control then receives in a
    // single Assign.
    TFont font;
    font.SetName(s.fontname);
    font.SetHeight(s.fontheight);
    font.SetColor(s.fontcolor);
    font.SetStyle(TFontStyles{(s.fontstyle & 1) != 0, (s.fontstyle & 2) != 0, (s.fontstyle & 4) != 0});
    c->Font()->Assign(font);
  }
  if (now.color != s.color) c->SetColor(s.color);
  if (now.cursor != s.cursor) c->SetCursor(static_cast<TCursor>(s.cursor));
  if (now.hint != s.hint) c->SetHint(s.hint);

  // The kind's own state; list items before the index that points into them.
  if (auto* f = dynamic_cast<TForm*>(c)) {
    if (now.text != s.text) f->SetCaption(s.text);
    if (now.windowstate != s.windowstate) f->SetWindowState(static_cast<TWindowState>(s.windowstate));
  } else if (auto* l = dynamic_cast<TLabel*>(c)) {
    if (now.text != s.text) l->SetCaption(s.text);
  } else if (auto* b = dynamic_cast<TButton*>(c)) {
    if (now.text != s.text) b->SetCaption(s.text);
  } else if (auto* t = dynamic_cast<TTwoStateButton*>(c)) {
    if (now.text != s.text) t->SetCaption(s.text);
    // A radio button checked here clears its checked sibling; the snapshot has at most
    // one checked per parent, so the siblings end as they were.
    if (auto* cb = dynamic_cast<TCheckBox*>(t)) cb->SetChecked(s.checked);
    // This also clears a button checked since the snapshot when none of its group was checked
    // then; no sibling's write would do that.
    if (auto* rb = dynamic_cast<TRadioButton*>(t); rb && rb->Checked() != s.checked) rb->SetChecked(s.checked);
  } else if (auto* p = dynamic_cast<TPanel*>(c)) {
    if (now.text != s.text) p->SetCaption(s.text);
  } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
    if (now.text != s.text) g->SetCaption(s.text);
  } else if (auto* sh = dynamic_cast<TTabSheet*>(c)) {
    if (now.text != s.text) sh->SetCaption(s.text);
    if (now.tabvisible != s.tabvisible) sh->SetTabVisible(s.tabvisible);
  } else if (auto* e = dynamic_cast<TEdit*>(c)) {
    Silenced change(e->OnChange);
    e->SetText(s.text);
  } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
    Silenced change(cb->OnChange);
    if (now.items != s.items) AssignItems(cb->Items(), s.items);
    cb->SetItemIndex(s.index);
    // The text comes after the index because selecting an item replaces the text. Typed text that
    // matches no item would be lost the other way round.
    cb->SetText(s.text);
  } else if (auto* lb = dynamic_cast<TListBox*>(c)) {
    if (now.items != s.items) AssignItems(lb->Items(), s.items);
    lb->SetItemIndex(s.index);
  } else if (auto* m = dynamic_cast<TMemo*>(c)) {
    Silenced change(m->OnChange);
    if (now.items != s.items) AssignItems(m->Lines(), s.items);
  } else if (auto* sb = dynamic_cast<TScrollBar*>(c)) {
    Silenced change(sb->OnChange);
    // The range goes before the position: a recorded position of 80 doesn't fit while the maximum
    // is still 50.
    if (now.min != s.min || now.max != s.max) sb->SetMin(s.min), sb->SetMax(s.max);
    if (now.page != s.page) sb->SetPageSize(s.page);
    sb->SetPosition(s.index);
  } else if (auto* pc = dynamic_cast<TPageControl*>(c)) {
    Silenced change(pc->OnChange);
    pc->SetActivePageIndex(s.index);
  } else if (auto* im = dynamic_cast<TImage*>(c)) {
    // The picture is compared first, so an image that hasn't changed is not assigned again.
    if (now.picture != s.picture) {
      TBitmap picture;
      picture.SetImage(s.picture);
      im->Picture()->Assign(&picture);
    }
  }

  // Bounds after the caption (a label sizes itself to a new caption), then visibility.
  if (auto* f = dynamic_cast<TForm*>(c)) {
    if (now.left != s.left || now.top != s.top) f->SetLeft(s.left), f->SetTop(s.top);
    // Client sizes, to match what Read stores for a form. SetBounds, used for the other controls,
    // would take the outer size with the frame.
    if (now.width != s.width) f->SetClientWidth(s.width);
    if (now.height != s.height) f->SetClientHeight(s.height);
  } else if (now.left != s.left || now.top != s.top || now.width != s.width || now.height != s.height) {
    c->SetBounds(s.left, s.top, s.width, s.height);
  }
  if (now.enabled != s.enabled) c->SetEnabled(s.enabled);
  if (auto* f = dynamic_cast<TForm*>(c)) {
    // A window opened since the snapshot is hidden here, and its OnHide code must not run as if
    // the user had closed it.
    Silenced hide(f->OnHide);
    // Asks the form again instead of using the earlier reading, so a change of visibility made by
    // the setters above is noticed.
    if (f->Visible() != s.visible) f->SetVisible(s.visible);
  } else if (c->Visible() != s.visible) {
    c->SetVisible(s.visible);
  }
}

// Silences nothing itself: Restore has to empty the menus' change handlers before calling this.
void ControlSnapshot::Write(const MenuState& s) {
  TMenuItem* m = s.item;
  m->SetCaption(s.caption);
  m->SetChecked(s.checked);
  m->SetEnabled(s.enabled);
  m->SetVisible(s.visible);
  if (m->ShortCut() != s.shortcut) m->SetShortCut(static_cast<TShortCut>(s.shortcut));
  if (m->Hint() != s.hint) m->SetHint(s.hint);
}

void ControlSnapshot::Restore() const {
  for (const ControlState& s : controls_) Write(s);
  // A menu item's change runs its menu's change handler: silenced for every menu.
  std::vector<std::unique_ptr<Silenced<TNotifyEvent>>> quiet;
  // Held by pointer because a Silenced can be neither copied nor moved. The handlers come back
  // when the vector is destroyed on return, after the last menu item is written.
  for (int i = 0; i < Application->FormCount(); ++i) {
    if (TMainMenu* menu = Application->Forms(i)->Menu()) quiet.push_back(std::make_unique<Silenced<TNotifyEvent>>(menu->OnChange));
  }
  for (const MenuState& s : menus_) Write(s);
}

// Changes nothing in the program; an empty result means that no recorded property differs.
std::vector<QString> ControlSnapshot::Differences() const {
  const ControlSnapshot now = Take();
  std::vector<QString> out;
  // With other counts the two lists no longer pair up by position, so the totals are the only
  // thing reported.
  if (now.controls_.size() != controls_.size() || now.menus_.size() != menus_.size()) {
    out.push_back(QString("%1 controls and %2 menu items, now %3 and %4")
                      .arg(controls_.size())
                      .arg(menus_.size())
                      .arg(now.controls_.size())
                      .arg(now.menus_.size()));
    return out;
  }
  // Reports the path and the property, such as "Main/Edit1.Text", but neither of the two values.
  auto differ = [&out](const QString& name, const char* property, const auto& was, const auto& is) {
    if (was != is) out.push_back(name + "." + property);
  };
  for (size_t i = 0; i < controls_.size(); ++i) {
    const ControlState& a = controls_[i];
    const ControlState& b = now.controls_[i];
    // The same count can still hide a replaced control. Comparing the properties of two different
    // objects would only add noise, so the entry gets one message.
    if (a.control != b.control) {
      out.push_back(a.name + ": another control now, " + b.name);
      continue;
    }
    differ(a.name, "Visible", a.visible, b.visible);
    differ(a.name, "Enabled", a.enabled, b.enabled);
    differ(a.name, "Left", a.left, b.left);
    differ(a.name, "Top", a.top, b.top);
    differ(a.name, "Width", a.width, b.width);
    differ(a.name, "Height", a.height, b.height);
    differ(a.name, "Color", a.color, b.color);
    differ(a.name, "Cursor", a.cursor, b.cursor);
    differ(a.name, "Hint", a.hint, b.hint);
    differ(a.name, "Font.Name", a.fontname, b.fontname);
    differ(a.name, "Font.Height", a.fontheight, b.fontheight);
    differ(a.name, "Font.Color", a.fontcolor, b.fontcolor);
    differ(a.name, "Font.Style", a.fontstyle, b.fontstyle);
    differ(a.name, "Text", a.text, b.text);
    differ(a.name, "Checked", a.checked, b.checked);
    // The index field serves several kinds: for a scroll bar this reports its position, for a page
    // control its active page. Likewise "Text" covers captions and "Items" a memo's lines.
    differ(a.name, "ItemIndex", a.index, b.index);
    differ(a.name, "Items", a.items, b.items);
    differ(a.name, "Min", a.min, b.min);
    differ(a.name, "Max", a.max, b.max);
    differ(a.name, "PageSize", a.page, b.page);
    differ(a.name, "TabVisible", a.tabvisible, b.tabvisible);
    differ(a.name, "WindowState", a.windowstate, b.windowstate);
    differ(a.name, "Picture", a.picture, b.picture);
  }
  // Menu items pair up by position too; the count check above keeps the index within both lists.
  for (size_t i = 0; i < menus_.size(); ++i) {
    const MenuState& a = menus_[i];
    const MenuState& b = now.menus_[i];
    if (a.item != b.item) {
      out.push_back(a.name + ": another menu item now, " + b.name);
      continue;
    }
    differ(a.name, "Caption", a.caption, b.caption);
    differ(a.name, "Hint", a.hint, b.hint);
    differ(a.name, "Checked", a.checked, b.checked);
    differ(a.name, "Enabled", a.enabled, b.enabled);
    differ(a.name, "Visible", a.visible, b.visible);
    differ(a.name, "ShortCut", a.shortcut, b.shortcut);
  }
  return out;
}
