/*
 * Builds a menu tree on Qt actions: each item keeps its own state and mirrors it into a QAction,
 * and gets a QMenu once it has children or sits on the bar. User actions come in through Qt
 * signals and run OnClick under Guard. Changes of caption, mark, enabling or visibility climb the
 * parents to the top item, whose main menu then calls OnChange.
 */
#include "platform/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "platform/Dispatch.h"
#include "platform/Forms.h"

TMenuItem::TMenuItem(TMenuItem* parentItem, const String& caption, const String& name)
    : parent_(parentItem), caption_(caption) {
  Name = name;
  // A separator is a bare line: a text would show beside it as a section title.
  action_ = new QAction(caption == "-" ? String() : caption);
  action_->setObjectName(name);
  if (caption == "-") action_->setSeparator(true);
  // The mark is never toggled by Qt: put it back before the handler runs.
  QObject::connect(action_, &QAction::triggered, action_, [this](bool) {
    action_->setChecked(checked_);
    // An item with a submenu runs its handler when the submenu is about to show, so running it
    // here too would call it twice.
    if (submenu_) return;
    Click();
  });
  // This comes last because AddChild puts action_ into the parent's submenu, so the action must
  // exist by then.
  if (parent_) parent_->AddChild(this);
}

// An item owns its children, so deleting one deletes the whole branch below it.
TMenuItem::~TMenuItem() {
  for (TMenuItem* c : items_) delete c;
  delete submenu_;
  delete action_;
}

void TMenuItem::AddChild(TMenuItem* child) {
  EnsureSubMenu();
  items_.push_back(child);
  submenu_->addAction(child->action_);
}

void TMenuItem::EnsureSubMenu() {
  if (submenu_) return;
  submenu_ = new QMenu;
  submenu_->setTitle(caption_);
  action_->setMenu(submenu_);
  // Opening a menu that has items runs its own handler (the class library's OnClick of
  // a menu title).
  QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] {
    if (OnClick) Guard([&] { OnClick(this); });
  });
}

// Only items made by TMainMenu::Add are given menu_, so the walk has to reach the top before
// reading it.
TMainMenu* TMenuItem::Root() const {
  const TMenuItem* m = this;
  while (m->parent_) m = m->parent_;
  return m->menu_;
}

void TMenuItem::Changed() {
  if (TMainMenu* root = Root()) root->Changed();
}

void TMenuItem::SetCaption(const String& c) {
  // Setting the same value again stops here, so OnChange is not called for it; the mark, enabled
  // and visible setters do likewise.
  if (c == caption_) return;
  caption_ = c;
  action_->setSeparator(c == "-");
  action_->setText(c == "-" ? QString() : QString(c));
  if (submenu_) submenu_->setTitle(c);
  Changed();
}

void TMenuItem::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  // A QAction ignores setChecked(true) until it is checkable, hence this order.
  action_->setCheckable(c);
  action_->setChecked(c);
  Changed();
}

void TMenuItem::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  action_->setEnabled(e);
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  action_->setVisible(v);
  Changed();
}

void TMenuItem::SetShortCut(TShortCut sc) {
  shortcut_ = sc;
  action_->setShortcut(ShortCutToKeySequence(sc));
  action_->setShortcutContext(Qt::WindowShortcut);
}

void TMenuItem::SetHint(const String& h) {
  hint_ = h;
  action_->setStatusTip(h);
  action_->setToolTip(h);
}

// Position among the parent's children, separators and hidden items counted; -1 for a top-level
// item, which has no parent.
int TMenuItem::MenuIndex() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i)
    if (parent_->Items(i) == this) return i;
  return -1;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  if (OnClick) Guard([&] { OnClick(this); });
}

TMainMenu::TMainMenu(TForm* form) : bar_(new QMenuBar) {
  if (form) form->SetMenu(this);
}

TMainMenu::~TMainMenu() {
  for (TMenuItem* i : items_) delete i;
  if (bar_) delete bar_.data();
}

TMenuItem* TMainMenu::Add(const String& caption, const String& name) {
  // The null parent keeps the constructor from attaching the item anywhere; the menu lists and
  // owns it instead.
  auto* item = new TMenuItem(nullptr, caption, name);
  item->menu_ = this;
  item->EnsureSubMenu();
  items_.push_back(item);
  bar_->addAction(item->action_);
  return item;
}

void TMainMenu::Changed() {
  if (OnChange) Guard([&] { OnChange(this); });
}

TMenuItem* TMainMenu::FindItem(const String& name) const {
  // Searches depth first, an item before its children and one top-level branch before the next, so
  // the first of several equal names in that order wins.
  std::function<TMenuItem*(TMenuItem*)> find = [&](TMenuItem* m) -> TMenuItem* {
    if (m->Name == name) return m;
    for (int i = 0; i < m->Count(); ++i)
      if (TMenuItem* f = find(m->Items(i))) return f;
    return nullptr;
  };
  for (TMenuItem* m : items_)
    if (TMenuItem* f = find(m)) return f;
  return nullptr;
}
