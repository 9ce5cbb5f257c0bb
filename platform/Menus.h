// The main menu and its items. A check mark is set only by the program: choosing a
// checked item never toggles its mark by itself.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/Keys.h"
#include "platform/Types.h"

class QAction;
class QMenu;
class QMenuBar;
class TForm;
class TMainMenu;

class TMenuItem : public TObject {
 public:
  // A caption of "-" makes a separator.
  TMenuItem(TMenuItem* parentItem, const String& caption, const String& name = String());
  ~TMenuItem() override;

  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut sc);
  String Hint() const { return hint_; }
  void SetHint(const String& h);
  bool IsSeparator() const { return caption_ == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const;

  // Runs the item's handler as choosing it does.
  void Click();

  TNotifyEvent OnClick;

  QAction* Action() const { return action_; }
  QMenu* SubMenu() const { return submenu_; }

 private:
  friend class TMainMenu;
  void AddChild(TMenuItem* child);
  void EnsureSubMenu();
  void Changed();
  TMainMenu* Root() const;

  TMenuItem* parent_ = nullptr;
  TMainMenu* menu_ = nullptr;  // set for the top-level items
  std::vector<TMenuItem*> items_;
  QAction* action_ = nullptr;
  QMenu* submenu_ = nullptr;
  String caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  TShortCut shortcut_ = 0;
  String hint_;
};

// The menu bar of a window.
class TMainMenu : public TObject {
 public:
  explicit TMainMenu(TForm* form);
  ~TMainMenu() override;
  // Adds a top-level menu.
  TMenuItem* Add(const String& caption, const String& name = String());
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }
  // Finds an item by name anywhere in the menu (null when none).
  TMenuItem* FindItem(const String& name) const;
  QMenuBar* Bar() const { return bar_; }
  // Fired when an item's caption, check mark, enabled or visible state changes.
  TNotifyEvent OnChange;

 private:
  friend class TMenuItem;
  void Changed();
  QPointer<QMenuBar> bar_;
  std::vector<TMenuItem*> items_;
};
