// The controls of the windows: each wraps a Qt widget and offers the properties and
// events the program's windows use (Caption, Text, Checked, ItemIndex, Left, Top,
// Width, Height, Visible, Enabled, OnClick, OnChange, OnMouseDown, OnEnter, ...).
//
// Setting Checked, Text or ItemIndex from code fires the change handler, and only when
// the value changes; a radio button fires only when it becomes checked. Every event
// runs through Guard (platform/Dispatch.h).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Keys.h"
#include "platform/Strings.h"
#include "platform/Types.h"

class QLabel;
class QLineEdit;
class QAbstractButton;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QTabWidget;
class QGroupBox;
class TWinControl;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

enum TCursor : int {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeAll = -22,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHandPoint = -21,
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TComponent : public TObject {};

// Base of the visible controls.
class TControl : public TComponent {
 public:
  ~TControl() override;

  QWidget* Widget() const { return widget_; }
  TWinControl* Parent() const { return parent_; }

  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int v);
  virtual void SetTop(int v);
  virtual void SetWidth(int v);
  virtual void SetHeight(int v);
  virtual void SetBounds(int l, int t, int w, int h);
  virtual int ClientWidth() const { return Width(); }
  virtual int ClientHeight() const { return Height(); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  String Hint() const { return hint_; }
  void SetHint(const String& h);
  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  TFont* Font() { return &font_; }
  TCursor Cursor() const { return cursor_; }
  virtual void SetCursor(TCursor c);
  void SetAlign(TAlign a) { align_ = a; }
  TAlign Align() const { return align_; }
  void BringToFront();
  void SendToBack();

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Runs the click handler as a user click would.
  virtual void Click();

 protected:
  explicit TControl(TWinControl* parent);
  // Called by subclasses once they have made their widget.
  void Attach(QWidget* w);
  virtual void ApplyFont();
  virtual void ApplyColor();
  void FireClick();
  void FireMouse(const TMouseEvent& ev, TMouseButton b, TShiftState s, int x, int y);

  QWidget* widget_ = nullptr;
  // Set when this control owns its widget (it deletes it unless Qt already has).
  QPointer<QWidget> ownedWidget_;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  String hint_;
  TColor color_ = clBtnFace;
  bool colorSet_ = false;
  TFont font_;
  TCursor cursor_ = crDefault;
  TAlign align_ = alNone;
  friend class ControlEvents;
  friend class TWinControl;
};

// A control that can hold other controls and take the focus.
class TWinControl : public TControl {
 public:
  // The widget that child controls are placed on.
  virtual QWidget* ContainerWidget() const { return widget_; }
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  int ControlCount() const { return static_cast<int>(children_.size()); }
  TControl* Controls(int i) const { return children_.at(static_cast<size_t>(i)); }

  // A control owns the controls placed on it and deletes them with itself.
  ~TWinControl() override;

 protected:
  explicit TWinControl(TWinControl* parent) : TControl(parent) {}
  void FireEnter();
  void FireExit();

 private:
  friend class TControl;
  std::vector<TControl*> children_;
  friend class ControlEvents;
};

// A text on the window (no focus).
class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent);
  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  bool AutoSize() const { return autosize_; }
  void SetAutoSize(bool a);
  void SetTransparent(bool t);
  bool WordWrap() const;
  void SetWordWrap(bool w);
  void SetAlignment(Qt::Alignment a);

 protected:
  void ApplyColor() override;
  // A new font gives an autosized label the size of its text in that font.
  void ApplyFont() override;
  void Fit();
  QLabel* label_;
  String caption_;
  bool autosize_ = true;
  bool transparent_ = true;
};

// A text in its own window, optionally with a border.
class TStaticText : public TLabel {
 public:
  explicit TStaticText(TWinControl* parent);
  void SetBorder(bool b);
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TWinControl* parent);
  String Text() const;
  // Fires OnChange when the text changes.
  void SetText(const String& t);
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  void SetMaxLength(int n);
  void SelectAll();
  TNotifyEvent OnChange;

 protected:
  void ApplyColor() override;
  QLineEdit* edit_;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* parent);
  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  void SetDefault(bool d);

 protected:
  void ApplyColor() override;
  QAbstractButton* button_;
  String caption_;
};

// A button with a picture and a coloured caption.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TWinControl* parent);
  void SetGlyph(const TBitmap* bmp);
};

// What check boxes and radio buttons share: a caption and a checked state kept in step
// with the Qt button without firing anything. Each kind decides when a change fires
// OnClick.
class TTwoStateButton : public TWinControl {
 public:
  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  bool Checked() const { return checked_; }

 protected:
  TTwoStateButton(TWinControl* parent, QAbstractButton* button);
  // A user's click on the button; `on` is the state Qt gave it.
  virtual void UserClicked(bool on) = 0;
  // Sets the state and shows it, firing nothing.
  void ShowChecked(bool c);
  QAbstractButton* button_;
  String caption_;
  bool checked_ = false;
};

class TCheckBox : public TTwoStateButton {
 public:
  explicit TCheckBox(TWinControl* parent);
  // Fires OnClick when the state changes.
  void SetChecked(bool c);

 protected:
  void UserClicked(bool on) override;
};

class TRadioButton : public TTwoStateButton {
 public:
  explicit TRadioButton(TWinControl* parent);
  // Fires OnClick when the button becomes checked; checking one clears the other radio
  // buttons of the same parent.
  void SetChecked(bool c);

 protected:
  void UserClicked(bool on) override;
};

enum TComboBoxStyle { csDropDown, csDropDownList, csSimple };

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TWinControl* parent);
  TStrings* Items() { return &items_; }
  int ItemIndex() const { return index_; }
  // Fires OnChange when the index changes.
  void SetItemIndex(int i);
  String Text() const;
  // Fires OnChange when the text changes.
  void SetText(const String& t);
  void SetStyle(TComboBoxStyle s);
  TNotifyEvent OnChange;

 private:
  // Mirrors one change of the items in the Qt list (the whole list only when the
  // items were replaced), then shows the index and text again.
  void Follow(const TStringsChange& c);
  // Shows the index and text in the Qt list; an index past the end becomes -1.
  void Sync();
  QComboBox* combo_;
  TStrings items_;
  int index_ = -1;
  String text_;
  TComboBoxStyle style_ = csDropDown;
  bool syncing_ = false;
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TWinControl* parent);
  TStrings* Items() { return &items_; }
  int ItemIndex() const { return index_; }
  // Fires OnClick when the index changes.
  void SetItemIndex(int i);
  void SetItemHeight(int h);

 protected:
  // The colour is the background of the items.
  void ApplyColor() override;

 private:
  // Mirrors one change of the items in the Qt list, then shows the index again.
  void Follow(const TStringsChange& c);
  // Shows the index in the Qt list; an index past the end becomes -1.
  void Sync();
  QListWidget* list_;
  TStrings items_;
  int index_ = -1;
  bool syncing_ = false;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TWinControl* parent);
  TStrings* Lines() { return &lines_; }
  String Text() const { return lines_.Text(); }
  void SetText(const String& t) { lines_.SetText(t); }
  void SetReadOnly(bool r);
  void SetWordWrap(bool w);
  TNotifyEvent OnChange;

 private:
  QPlainTextEdit* memo_;
  TStrings lines_;
  bool syncing_ = false;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent);
  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  void SetBevelOuter(TBevelCut b);

 protected:
  void ApplyColor() override;

 private:
  QLabel* captionLabel_;
  String caption_;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);
  String Caption() const { return caption_; }
  void SetCaption(const String& c);

 private:
  QGroupBox* box_;
  String caption_;
};

// A picture on the window.
class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent);
  ~TImage() override;
  TPicture* Picture() { return picture_; }
  void SetStretch(bool s);

 private:
  void Refresh();
  QLabel* label_;
  TPicture* picture_;
  bool stretch_ = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TControl {
 public:
  explicit TBevel(TWinControl* parent);
  void SetShape(TBevelShape s);
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A filled rectangle or ellipse.
class TShape : public TControl {
 public:
  explicit TShape(TWinControl* parent);
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  void SetShape(TShapeType s);
  TShapeType Shape() const { return shape_; }
  // Repaints after Pen or Brush were changed.
  void Changed();

 private:
  friend class ShapeWidget;
  TPen pen_;
  TBrush brush_;
  TShapeType shape_ = stRectangle;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

class TScrollBar : public TWinControl {
 public:
  TScrollBar(TWinControl* parent, TScrollBarKind kind);
  int Position() const { return position_; }
  // Fires OnChange when the position changes.
  void SetPosition(int p);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int PageSize() const { return page_; }
  void SetPageSize(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  TScrollBarKind Kind() const { return kind_; }
  TScrollEvent OnScroll;
  TNotifyEvent OnChange;

 private:
  void ApplyRange();
  QScrollBar* bar_;
  TScrollBarKind kind_;
  int position_ = 0, min_ = 0, max_ = 100, page_ = 0;
  bool syncing_ = false;
};

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TPageControl* pages);
  String Caption() const { return caption_; }
  void SetCaption(const String& c);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int PageIndex() const;
  void SetEnabled(bool v) override;

 private:
  TPageControl* pages_;
  String caption_;
  bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(static_cast<size_t>(i)); }
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* p);
  int ActivePageIndex() const;
  // Fires OnChange when the page changes.
  void SetActivePageIndex(int i);
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 private:
  friend class TTabSheet;
  void AddPage(TTabSheet* p);
  void RebuildTabs();
  QTabWidget* tabs_;
  std::vector<TTabSheet*> pages_;
  int active_ = -1;
  bool syncing_ = false;
};

// Stands in for the media player of the how-to panel: it exists, can be shown and
// hidden, and plays nothing.
class TMediaPlayer : public TControl {
 public:
  explicit TMediaPlayer(TWinControl* parent);
};

// The shift state of the current keyboard modifiers and mouse buttons.
TShiftState CurrentShiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
// The Qt cursor of a class-library cursor.
Qt::CursorShape CursorShapeOf(TCursor c);

// Makes a control of the given kind on its parent, names it after the member that holds
// it and puts it at its design place.
template <class T>
T* Place(TWinControl* parent, T*& field, const char* name, int left, int top, int width, int height) {
  field = new T(parent);
  field->Name = name;
  field->SetBounds(left, top, width, height);
  return field;
}
