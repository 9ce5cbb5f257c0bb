// The state of every window the application made and of every control and menu item on
// it (visibility, enabling, bounds, captions, texts, check marks, list items and
// indexes, scroll positions and ranges, active pages, pictures, fonts, colours, cursors,
// hints), which can be put back without running any of the windows' event handlers.
#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

#include "platform/Types.h"

class TControl;
class TMenuItem;

class ControlSnapshot {
 public:
  // Takes the state of every window in Application's list of forms.
  static ControlSnapshot Take();
  // Writes back what differs from the snapshot, parents before their controls and list
  // items before their index. No OnClick, OnChange, OnHide or menu change handler runs.
  void Restore() const;
  // What differs between the snapshot and the windows now, as "window/control.property",
  // empty when Restore would change nothing.
  std::vector<QString> Differences() const;

 private:
  struct ControlState {
    TControl* control = nullptr;
    QString name;
    bool visible = true, enabled = true;
    int left = 0, top = 0, width = 0, height = 0;
    TColor color = 0;
    int cursor = 0;
    String hint;
    String fontname;
    int fontheight = 0;
    TColor fontcolor = 0;
    int fontstyle = 0;
    // By kind: the caption or text; the check mark; the item index, active page or
    // scroll position; the list items or memo lines; the scroll range; the tab's
    // visibility; the window state; a picture's image.
    String text;
    bool checked = false;
    int index = -1;
    QStringList items;
    int min = 0, max = 0, page = 0;
    bool tabvisible = true;
    int windowstate = 0;
    QImage picture;
  };
  struct MenuState {
    TMenuItem* item = nullptr;
    QString name;
    String caption, hint;
    bool checked = false, enabled = true, visible = true;
    int shortcut = 0;
  };

  static ControlState Read(TControl* c, const QString& name);
  static MenuState Read(TMenuItem* m, const QString& name);
  static void Write(const ControlState& s);
  static void Write(const MenuState& s);
  void Walk(TControl* c, const QString& path);
  void Walk(TMenuItem* m, const QString& path);

  // Each window followed by its controls, parents first, then its menu items.
  std::vector<ControlState> controls_;
  std::vector<MenuState> menus_;
};
