/*
 * Wraps Qt widgets in controls that keep their own state and run their handlers through Guard. A
 * constructor makes its widget and hands it to Attach, which puts it on the parent's container,
 * watches its mouse and focus events and applies the font. User input arrives as Qt signals or
 * through ControlEvents, while setters called from code change the control's fields and then the
 * widget. Qt also signals some changes made by code, so the combo box, list box, memo, scroll bar
 * and page control raise syncing_ while they write to Qt and ignore what comes back meanwhile.
 * Colour and font reach the widget as palette roles through the virtual ApplyColor and ApplyFont.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <iterator>

#include "platform/Dispatch.h"

TShiftState CurrentShiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s;
  s.Shift = mods & Qt::ShiftModifier;
  s.Ctrl = mods & Qt::ControlModifier;
  s.Alt = mods & Qt::AltModifier;
  s.Left = buttons & Qt::LeftButton;
  s.Right = buttons & Qt::RightButton;
  s.Middle = buttons & Qt::MiddleButton;
  return s;
}

// crDefault, crArrow and values without a case of their own give the arrow.
Qt::CursorShape CursorShapeOf(TCursor c) {
  switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// A button that is neither right nor middle counts as left, so an extra side button is reported as
// mbLeft.
static TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// Forwards the mouse and focus events of a control's widget to its handlers.
class ControlEvents : public QObject {
 public:
  // The filter is a QObject child of the widget, so Qt deletes it together with the widget. It
  // reads Widget() here, so the control's widget_ must be set before the filter is made.
  explicit ControlEvents(TControl* c) : QObject(c->Widget()), c_(c) {}

  // Returns false on every path, so Qt goes on to handle the event itself: the handlers watch the
  // input and cannot swallow it.
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (obj != c_->widget_) return false;
    switch (ev->type()) {
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(ev);
        c_->FireMouse(c_->OnMouseDown, ButtonOf(me->button()),
                      CurrentShiftState(me->modifiers(), me->buttons()),
                      static_cast<int>(me->position().x()), static_cast<int>(me->position().y()));
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(ev);
        // On a release Qt's buttons() no longer contains the button let go, so the handler learns
        // which one it was from the Button argument and not from the shift state.
        c_->FireMouse(c_->OnMouseUp, ButtonOf(me->button()),
                      CurrentShiftState(me->modifiers(), me->buttons()),
                      static_cast<int>(me->position().x()), static_cast<int>(me->position().y()));
        break;
      }
      case QEvent::MouseMove: {
        // Moves come in great numbers, so the state is worked out only when a handler is set.
        // Without mouse tracking on the widget, Qt sends moves only while a button is held.
        if (c_->OnMouseMove) {
          auto* me = static_cast<QMouseEvent*>(ev);
          TShiftState s = CurrentShiftState(me->modifiers(), me->buttons());
          int x = static_cast<int>(me->position().x()), y = static_cast<int>(me->position().y());
          Guard([&] { c_->OnMouseMove(c_, s, x, y); });
        }
        break;
      }
      case QEvent::FocusIn:
        // Labels, images and other plain TControls have no enter and exit handlers; for them the
        // cast gives null and the event is passed over.
        if (auto* w = dynamic_cast<TWinControl*>(c_)) w->FireEnter();
        break;
      case QEvent::FocusOut:
        if (auto* w = dynamic_cast<TWinControl*>(c_)) w->FireExit();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TControl* c_;
};

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent) : parent_(parent) {
  // The list is in order of creation. TWinControl's destructor uses it to delete the children, and
  // TRadioButton uses it to find its siblings.
  if (parent_) parent_->children_.push_back(this);
  // A control starts with the font of the control it is placed on (the window's font).
  if (parent_) font_.Assign(parent_->font_);
  // ApplyFont is virtual, so a font change on a finished label also fits its size again through
  // TLabel::ApplyFont.
  font_.OnChange = [this] { ApplyFont(); };
}

// Leaves the parent's list, so that the parent does not delete this control a second time later.
// When the parent is doing the deleting, it has already set parent_ to null and the search is
// skipped.
TControl::~TControl() {
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  // The QPointer turns null by itself if Qt deleted the widget first, for instance along with its
  // parent widget.
  if (ownedWidget_) delete ownedWidget_.data();
}

// Deletes the children while this control's own widget still exists, since ~TControl runs after
// this body.
TWinControl::~TWinControl() {
  std::vector<TControl*> kids;
  // The children are moved to a local list and cut off from their parent, so their destructors do
  // not erase from the vector being walked here.
  kids.swap(children_);
  for (TControl* c : kids) {
    c->parent_ = nullptr;
    delete c;
  }
}

// Runs inside constructors, where a virtual call reaches the class being built. TLabel's
// constructor thus gets TLabel::ApplyFont, which uses label_, so a subclass must set its own
// widget pointer before it calls Attach.
void TControl::Attach(QWidget* w) {
  widget_ = w;
  ownedWidget_ = w;
  if (parent_ && parent_->ContainerWidget()) w->setParent(parent_->ContainerWidget());
  w->installEventFilter(new ControlEvents(this));
  ApplyFont();
  // Qt leaves a widget hidden after setParent, and one added to a window already on screen does
  // not appear by itself, so it is shown explicitly, after it has its parent and font.
  w->show();
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }
// The four single setters keep the other three values and go through the virtual SetBounds, so an
// override of that one method covers them too.
void TControl::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void TControl::SetBounds(int l, int t, int w, int h) {
  if (!widget_) return;
  // Negative sizes become 0 before the comparison below: a width of -5 is compared and set as 0.
  const QRect bounds(l, t, std::max(w, 0), std::max(h, 0));
  // A control already placed where it is asked to be costs nothing: the housekeeping
  // tick lays out the status line and the right edge again every time, hidden controls
  // among them. One never placed goes through Qt as before.
  if (widget_->geometry() == bounds && widget_->testAttribute(Qt::WA_Moved) && widget_->testAttribute(Qt::WA_Resized))
    return;
  widget_->setGeometry(bounds);
}

// visible_ records what was asked for. A control on a hidden parent can have it true and still not
// be on screen; CanFocus asks Qt for the real state.
void TControl::SetVisible(bool v) {
  visible_ = v;
  if (widget_) widget_->setVisible(v);
}

void TControl::SetEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

void TControl::SetHint(const String& h) {
  hint_ = h;
  if (widget_) widget_->setToolTip(h);
}

void TControl::SetColor(TColor c) {
  color_ = c;
  // Until a colour is set here, ApplyColor leaves the widget's palette alone. Constructors that
  // assign color_ directly make Color() report a default without touching the palette.
  colorSet_ = true;
  ApplyColor();
}

// The Window role shows on a child widget only if Qt fills its background, hence the auto fill.
// Controls that paint with another role override this method.
void TControl::ApplyColor() {
  if (!widget_ || !colorSet_) return;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color_)));
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}

// Starts from the widget's present palette, so the background roles set by ApplyColor survive a
// font change. The text colour goes into three roles because labels, edits or lists, and buttons
// each draw with a different one.
void TControl::ApplyFont() {
  if (!widget_) return;
  widget_->setFont(font_.ToQFont());
  QPalette pal = widget_->palette();
  QColor fc = QColor::fromRgb(ColorToRgb(font_.Color()));
  pal.setColor(QPalette::WindowText, fc);
  pal.setColor(QPalette::Text, fc);
  pal.setColor(QPalette::ButtonText, fc);
  widget_->setPalette(pal);
}

void TControl::SetCursor(TCursor c) {
  cursor_ = c;
  if (widget_) widget_->setCursor(CursorShapeOf(c));
}

void TControl::BringToFront() {
  if (widget_) widget_->raise();
}

void TControl::SendToBack() {
  if (widget_) widget_->lower();
}

void TControl::Click() { FireClick(); }

void TControl::FireClick() {
  if (OnClick) Guard([&] { OnClick(this); });
}

// Shared by press and release; an empty handler is skipped, and the control passes itself as
// Sender.
void TControl::FireMouse(const TMouseEvent& ev, TMouseButton b, TShiftState s, int x, int y) {
  if (ev) Guard([&] { ev(this, b, s, x, y); });
}

// ---------------------------------------------------------------- TWinControl

void TWinControl::SetFocus() {
  if (widget_) {
    // Qt gives the keyboard focus to a widget only in the active window, so the window is
    // activated first.
    widget_->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
  }
}

bool TWinControl::Focused() const { return widget_ && widget_->hasFocus(); }

// Qt's isVisible and isEnabled take the ancestors into account: a control on a hidden or disabled
// panel cannot take the focus even if its own visible_ and enabled_ are true.
bool TWinControl::CanFocus() const { return widget_ && widget_->isVisible() && widget_->isEnabled(); }

void TWinControl::FireEnter() {
  if (OnEnter) Guard([&] { OnEnter(this); });
}

void TWinControl::FireExit() {
  if (OnExit) Guard([&] { OnExit(this); });
}

// ---------------------------------------------------------------- labels

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
  label_ = new QLabel;
  // Plain text keeps Qt from reading markup in a caption: a caption with angle brackets is shown
  // as it was written.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // With no margin and no indent the size hint adds no space around the text, so an autosized
  // label starts its text at its own corner.
  label_->setMargin(0);
  label_->setIndent(0);
  Attach(label_);
}

void TLabel::SetCaption(const String& c) {
  if (c == caption_) return;
  caption_ = c;
  // The size hint depends on the text, so the text has to be in the label before Fit asks for it.
  label_->setText(c);
  Fit();
}

void TLabel::ApplyFont() {
  TControl::ApplyFont();
  Fit();
}

// Changes the size and leaves the position. SetBounds does not come through here, so a size set on
// an autosized label holds until the next change of caption, font or AutoSize.
void TLabel::Fit() {
  if (autosize_) label_->resize(label_->sizeHint());
}

void TLabel::SetAutoSize(bool a) {
  autosize_ = a;
  Fit();
}

// Only switches the fill; the colour stays stored. It has no visible effect until a colour has
// been set, because ApplyColor returns early before that.
void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  ApplyColor();
}

bool TLabel::WordWrap() const { return label_->wordWrap(); }

void TLabel::SetWordWrap(bool w) { label_->setWordWrap(w); }

void TLabel::SetAlignment(Qt::Alignment a) { label_->setAlignment(a); }

void TLabel::ApplyColor() {
  if (!colorSet_) return;
  QPalette pal = label_->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color_)));
  label_->setPalette(pal);
  label_->setAutoFillBackground(!transparent_);
}

// The TLabel constructor has already run with autosizing on and fitted the empty label. From here
// on the text no longer changes the size, and a colour, once set, is filled in.
TStaticText::TStaticText(TWinControl* parent) : TLabel(parent) {
  transparent_ = false;
  autosize_ = false;
}

void TStaticText::SetBorder(bool b) {
  label_->setFrameStyle(b ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

// ---------------------------------------------------------------- edits and buttons

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  edit_ = new QLineEdit;
  // textEdited reports the user's edits and not setText, so SetText fires OnChange itself and a
  // change from code is reported once.
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString&) {
    if (OnChange) Guard([&] { OnChange(this); });
  });
  Attach(edit_);
  color_ = clWindow;
}

String TEdit::Text() const { return edit_->text(); }

void TEdit::SetText(const String& t) {
  if (t == edit_->text()) return;
  edit_->setText(t);
  // setText leaves the cursor at the end, which would scroll a long text to its tail; at 0 its
  // beginning shows.
  edit_->setCursorPosition(0);
  if (OnChange) Guard([&] { OnChange(this); });
}

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TEdit::SetReadOnly(bool r) { edit_->setReadOnly(r); }
// Zero or less removes a limit set earlier by going back to 32767, QLineEdit's own default: 10
// allows ten characters, 0 allows 32767.
void TEdit::SetMaxLength(int n) { edit_->setMaxLength(n > 0 ? n : 32767); }
void TEdit::SelectAll() { edit_->selectAll(); }

// A line edit paints its field with the Base role, not Window, so the inherited method would not
// colour it.
void TEdit::ApplyColor() {
  if (!colorSet_) return;
  QPalette pal = edit_->palette();
  pal.setColor(QPalette::Base, QColor::fromRgb(ColorToRgb(color_)));
  edit_->setPalette(pal);
}

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
  button_ = new QPushButton;
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { FireClick(); });
  Attach(button_);
}

void TButton::SetCaption(const String& c) {
  caption_ = c;
  button_->setText(c);
}

void TButton::SetDefault(bool d) {
  // button_ is held as a QAbstractButton, which has no default state; the cast reaches the push
  // button that does.
  if (auto* pb = qobject_cast<QPushButton*>(button_)) pb->setDefault(d);
}

void TButton::ApplyColor() {
  if (!colorSet_) return;
  QPalette pal = button_->palette();
  pal.setColor(QPalette::Button, QColor::fromRgb(ColorToRgb(color_)));
  button_->setPalette(pal);
}

TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent) {}

// A null or empty bitmap takes the picture away. Otherwise the icon gets a pixmap made from the
// image, and the button keeps no pointer to the bitmap.
void TBitBtn::SetGlyph(const TBitmap* bmp) {
  if (bmp && !bmp->Empty())
    button_->setIcon(QIcon(QPixmap::fromImage(bmp->Image())));
  else
    button_->setIcon(QIcon());
}

// ---------------------------------------------------------------- check and radio boxes

TTwoStateButton::TTwoStateButton(TWinControl* parent, QAbstractButton* button)
    : TWinControl(parent), button_(button) {
  // clicked is not emitted by setChecked, so states set from code do not come back as user clicks.
  // UserClicked is pure virtual here, which works because the click arrives after the subclass has
  // been built.
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this](bool on) { UserClicked(on); });
  Attach(button_);
}

void TTwoStateButton::SetCaption(const String& c) {
  caption_ = c;
  button_->setText(c);
}

void TTwoStateButton::ShowChecked(bool c) {
  checked_ = c;
  // setChecked emits toggled; the blocker holds the button's signals back until this method
  // returns.
  QSignalBlocker block(button_);
  button_->setChecked(c);
}

TCheckBox::TCheckBox(TWinControl* parent) : TTwoStateButton(parent, new QCheckBox) {}

// Qt has already flipped the box by now, so the state is copied without showing it again.
void TCheckBox::UserClicked(bool on) {
  checked_ = on;
  FireClick();
}

void TCheckBox::SetChecked(bool c) {
  if (c == checked_) return;
  ShowChecked(c);
  FireClick();
}

// With Qt's own exclusion on, Qt would clear a sibling without its checked_ following, and would
// refuse to uncheck the checked button through setChecked(false).
static QRadioButton* NewRadio() {
  auto* radio = new QRadioButton;
  // The radio buttons of a parent exclude each other through SetChecked.
  radio->setAutoExclusive(false);
  return radio;
}

TRadioButton::TRadioButton(TWinControl* parent) : TTwoStateButton(parent, NewRadio()) {}

// Without auto exclusion Qt flips a radio button at each click, so a checked one has just been
// cleared on screen and must be set back. For an unchecked one checked_ is still false, so
// SetChecked(true) runs in full and fires.
void TRadioButton::UserClicked(bool) {
  if (checked_) {
    // A click on a checked radio button leaves it checked.
    ShowChecked(true);
    return;
  }
  SetChecked(true);
}

void TRadioButton::SetChecked(bool c) {
  if (c == checked_) return;
  ShowChecked(c);
  // Unchecking from code is silent and may leave the parent with no button checked.
  if (!c) return;
  if (parent_) {
    for (int i = 0; i < parent_->ControlCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(parent_->Controls(i));
      // Siblings are cleared through ShowChecked, so they fire nothing. With A checked,
      // SetChecked(true) on B shows B, clears A and then fires B's OnClick, and that handler finds
      // just one of them checked.
      if (other && other != this && other->checked_) other->ShowChecked(false);
    }
  }
  FireClick();
}

// ---------------------------------------------------------------- lists

TComboBox::TComboBox(TWinControl* parent) : TWinControl(parent) {
  combo_ = new QComboBox;
  combo_->setEditable(true);
  items_.OnItemChange = [this](const TStringsChange& c) { Follow(c); };
  // activated reports a pick by the user, also when the same item is picked again, and not a
  // change of index made by code.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int i) {
    if (syncing_) return;
    index_ = i;
    text_ = items_.Strings(i);
    if (OnChange) Guard([&] { OnChange(this); });
  });
  QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this](const QString& t) {
    // Skips text written by Sync or Follow and text already known. The index follows what is
    // typed: it is the item's position when the text is found among the items, and otherwise shows
    // that there is none.
    if (syncing_ || style_ == csDropDownList || t == text_) return;
    text_ = t;
    index_ = items_.IndexOf(t);
    if (OnChange) Guard([&] { OnChange(this); });
  });
  Attach(combo_);
  color_ = clWindow;
}

// Runs after items_ has changed, so for Set and Insert the new string is read back from it. Qt may
// move its selection meanwhile: the first item added to an empty combo box without a placeholder
// becomes current. syncing_ keeps that out of index_ and text_, and Sync puts the old selection
// back.
void TComboBox::Follow(const TStringsChange& c) {
  syncing_ = true;
  switch (c.kind) {
    case TStringsChange::Set: combo_->setItemText(c.index, items_.Strings(c.index)); break;
    case TStringsChange::Insert: combo_->insertItem(c.index, items_.Strings(c.index)); break;
    case TStringsChange::Delete: combo_->removeItem(c.index); break;
    case TStringsChange::Reset:
      combo_->clear();
      combo_->addItems(items_.List());
      break;
  }
  syncing_ = false;
  Sync();
}

void TComboBox::Sync() {
  syncing_ = true;
  if (index_ >= items_.Count()) index_ = -1;
  // The index goes first because setting it also rewrites the edit field. With index -1 and a
  // typed text, Qt clears the field here and the next step writes the text back.
  if (combo_->currentIndex() != index_) combo_->setCurrentIndex(index_);
  if (combo_->isEditable() && combo_->currentText() != text_) combo_->setEditText(text_);
  syncing_ = false;
}

// With three items, 3 and -2 both count as -1, which selects nothing and empties the text. If the
// index is -1 already, the call returns early and a typed text stays.
void TComboBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  if (i == index_) return;
  index_ = i;
  text_ = i >= 0 ? items_.Strings(i) : String();
  Sync();
  if (OnChange) Guard([&] { OnChange(this); });
}

String TComboBox::Text() const { return text_; }

void TComboBox::SetText(const String& t) {
  if (t == text_) return;
  text_ = t;
  int i = items_.IndexOf(t);
  // The placeholder shows while no item is current, which Sync brings about with index -1. Text()
  // still returns the given text.
  if (style_ == csDropDownList && i < 0) {
    // A pick-only list shows a text that is not one of its items as a hint.
    combo_->setPlaceholderText(t);
  }
  index_ = i;
  Sync();
  if (OnChange) Guard([&] { OnChange(this); });
}

void TComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  // csSimple is treated like csDropDown, as an editable drop-down. Changing this mode replaces
  // Qt's edit field, so Sync shows the index and text again.
  combo_->setEditable(s != csDropDownList);
  Sync();
}

TListBox::TListBox(TWinControl* parent) : TWinControl(parent) {
  list_ = new QListWidget;
  items_.OnItemChange = [this](const TStringsChange& c) { Follow(c); };
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
    // currentRowChanged comes for changes by the user and by code alike; the flag drops those
    // caused by Follow and Sync.
    if (syncing_ || row == index_) return;
    index_ = row;
    FireClick();
  });
  Attach(list_);
  color_ = clWindow;
}

void TListBox::Follow(const TStringsChange& c) {
  syncing_ = true;
  switch (c.kind) {
    case TStringsChange::Set: list_->item(c.index)->setText(items_.Strings(c.index)); break;
    case TStringsChange::Insert: list_->insertItem(c.index, items_.Strings(c.index)); break;
    // takeItem hands the item over to the caller, so it must be deleted here.
    case TStringsChange::Delete: delete list_->takeItem(c.index); break;
    case TStringsChange::Reset:
      list_->clear();
      list_->addItems(items_.List());
      break;
  }
  syncing_ = false;
  // Qt shifts its current row when rows are added or removed above it; this brings the list back
  // to index_. The flag is lowered first because Sync raises and lowers it itself.
  Sync();
}

void TListBox::Sync() {
  syncing_ = true;
  if (index_ >= items_.Count()) index_ = -1;
  if (list_->currentRow() != index_) list_->setCurrentRow(index_);
  syncing_ = false;
}

void TListBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  if (i == index_) return;
  index_ = i;
  Sync();
  // Sync held back Qt's row signal, so the click is fired here, once.
  FireClick();
}

// The inherited method colours the widget's Window role; the items are painted on Base, which is
// set in addition.
void TListBox::ApplyColor() {
  TWinControl::ApplyColor();
  if (!colorSet_) return;
  QPalette pal = list_->palette();
  pal.setColor(QPalette::Base, QColor::fromRgb(ColorToRgb(color_)));
  list_->setPalette(pal);
}

// Replaces the list's whole style sheet, so the last height given is the one that counts.
void TListBox::SetItemHeight(int h) { list_->setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(h)); }

TMemo::TMemo(TWinControl* parent) : TWinControl(parent) {
  memo_ = new QPlainTextEdit;
  // The direction from code to screen: syncing_ stops the textChanged caused by setPlainText from
  // writing the same text back into lines_.
  lines_.OnChange = [this] {
    syncing_ = true;
    memo_->setPlainText(lines_.List().join('\n'));
    syncing_ = false;
    if (OnChange) Guard([&] { OnChange(this); });
  };
  QObject::connect(memo_, &QPlainTextEdit::textChanged, memo_, [this] {
    if (syncing_) return;
    // The direction from screen to lines. lines_.OnChange is taken out for the moment, since it
    // would call setPlainText during typing and lose the cursor position and the undo history.
    auto saved = lines_.OnChange;
    lines_.OnChange = nullptr;
    lines_.SetText(memo_->toPlainText());
    lines_.OnChange = saved;
    if (OnChange) Guard([&] { OnChange(this); });
  });
  Attach(memo_);
  color_ = clWindow;
}

void TMemo::SetReadOnly(bool r) { memo_->setReadOnly(r); }
void TMemo::SetWordWrap(bool w) { memo_->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

// ---------------------------------------------------------------- containers

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The caption is a bare QLabel owned by the frame, not a child control, so it does not appear in
  // Controls().
  captionLabel_ = new QLabel(frame);
  captionLabel_->setTextFormat(Qt::PlainText);
  captionLabel_->setAlignment(Qt::AlignCenter);
  captionLabel_->hide();
  Attach(frame);
  // Going through SetColor sets colorSet_, so a panel fills its background from the start.
  SetColor(clBtnFace);
}

void TPanel::SetCaption(const String& c) {
  caption_ = c;
  captionLabel_->setText(c);
  captionLabel_->setGeometry(0, 0, Width(), Height());
  captionLabel_->setVisible(!c.isEmpty());
  // Keeps the caption behind the controls placed on the panel.
  captionLabel_->lower();
}

void TPanel::SetBevelOuter(TBevelCut b) {
  // The cast holds because the constructor attached a QFrame.
  auto* frame = static_cast<QFrame*>(widget_);
  frame->setFrameStyle(b == bvNone ? QFrame::NoFrame
                                   : (QFrame::Panel | (b == bvLowered ? QFrame::Sunken : QFrame::Raised)));
}

void TPanel::ApplyColor() { TControl::ApplyColor(); }

namespace {

// A group box whose title may have several lines: the style draws the box with the last
// line as its title, moved down by the lines before it, which stand where its title
// would have stood.
class TitledGroupBox : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent* e) override {
    const QStringList lines = title().split('\n');
    if (lines.size() < 2) {
      QGroupBox::paintEvent(e);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int spacing = fontMetrics().lineSpacing();
    // For the title "A\nB\nC" with a line spacing of 15, this is 30: the box with title C is drawn
    // 30 pixels lower, A stands where the title would have been, and B stands 15 below A.
    const int above = static_cast<int>(lines.size() - 1) * spacing;
    option.text = lines.last();
    // Shortened by as much as it is moved down, so the bottom edge still falls on the widget's
    // bottom edge.
    option.rect.setHeight(option.rect.height() - above);
    painter.save();
    painter.translate(0, above);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    painter.restore();
    // Where the style put the last line, before it was moved down.
    const QRect last = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    painter.setPen(option.textColor.isValid() ? option.textColor : palette().color(QPalette::WindowText));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      // Reaches to the widget's right edge instead of using the last line's width, since an
      // earlier line may be longer.
      const QRect line(last.left(), last.top() + static_cast<int>(i) * spacing, width() - last.left(), last.height());
      painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, lines[i]);
    }
  }
};

}  // namespace

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
  box_ = new TitledGroupBox;
  Attach(box_);
}

void TGroupBox::SetCaption(const String& c) {
  caption_ = c;
  box_->setTitle(c);
}

// ---------------------------------------------------------------- pictures and shapes

TImage::TImage(TWinControl* parent) : TControl(parent), picture_(new TPicture) {
  label_ = new QLabel;
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->OnChange = [this] { Refresh(); };
  Attach(label_);
}

// The label is deleted later, by ~TControl; it shows a pixmap of its own and does not need the
// picture any more.
TImage::~TImage() { delete picture_; }

void TImage::SetStretch(bool s) {
  stretch_ = s;
  // Scaled contents stretch the pixmap to the label's size; without them it keeps its own size at
  // the top left.
  label_->setScaledContents(s);
  Refresh();
}

void TImage::Refresh() {
  if (picture_->Empty())
    label_->clear();
  else
    label_->setPixmap(QPixmap::fromImage(picture_->Image()));
}

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Attach(frame);
}

void TBevel::SetShape(TBevelShape s) {
  auto* frame = static_cast<QFrame*>(widget_);
  switch (s) {
    case bsTopLine:
    case bsBottomLine: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case bsLeftLine:
    case bsRightLine: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case bsSpacer: frame->setFrameStyle(QFrame::NoFrame); break;
    default: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
  }
}

// Holds no drawing state: each paint reads pen, brush and shape from the control, so a change
// needs just a repaint.
class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(TShape* s) : s_(s) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (s_->pen_.Style == psClear)
      p.setPen(Qt::NoPen);
    else {
      QPen pen(QColor::fromRgb(ColorToRgb(s_->pen_.Color)));
      // A Qt pen of width 0 is cosmetic, one pixel wide under any scaling, and serves for widths
      // of 1 and less.
      pen.setWidth(s_->pen_.Width <= 1 ? 0 : s_->pen_.Width);
      p.setPen(pen);
    }
    if (s_->brush_.Style == bsClear)
      p.setBrush(Qt::NoBrush);
    else
      p.setBrush(QColor::fromRgb(ColorToRgb(s_->brush_.Color)));
    // Qt draws a one-pixel outline one pixel past the rectangle's width and height. For a 100 by
    // 50 widget the rectangle is 99 by 49, which puts the right and bottom lines on the last
    // column and row.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (s_->shape_ == stEllipse || s_->shape_ == stCircle)
      p.drawEllipse(r);
    else
      p.drawRect(r);
  }

 private:
  TShape* s_;
};

TShape::TShape(TWinControl* parent) : TControl(parent) {
  brush_.Color = clWhite;
  Attach(new ShapeWidget(this));
}

void TShape::SetShape(TShapeType s) {
  shape_ = s;
  Changed();
}

// Pen() and Brush() hand out plain pointers, so whoever changes them must call this. update()
// queues the repaint, and several calls in a row can be merged into one.
void TShape::Changed() {
  if (widget_) widget_->update();
}

// ---------------------------------------------------------------- scroll bars and pages

TScrollBar::TScrollBar(TWinControl* parent, TScrollBarKind kind) : TWinControl(parent), kind_(kind) {
  bar_ = new QScrollBar(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  ApplyRange();
  QObject::connect(bar_, &QScrollBar::actionTriggered, bar_, [this](int action) {
    if (syncing_) return;
    TScrollCode code = scPosition;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
      case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
      case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
      case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
      case QAbstractSlider::SliderToMinimum: code = scTop; break;
      case QAbstractSlider::SliderToMaximum: code = scBottom; break;
      case QAbstractSlider::SliderMove: code = scTrack; break;
      default: break;
    }
    // While actionTriggered runs, Qt has moved the slider position but not yet the value, so the
    // new place is read from sliderPosition.
    int pos = bar_->sliderPosition();
    if (OnScroll) Guard([&] { OnScroll(this, code, pos); });
    // The handler gets pos by reference and may change it. From position 5 an arrow click offers
    // 6; if the handler sets it back to 5, nothing has moved, OnChange stays silent and ApplyRange
    // returns the bar to 5.
    const bool moved = pos != position_;
    position_ = pos;
    // The bar shows the position taken, also when the handler set the range again (which
    // puts the bar back to the old position): the next arrow click goes on from here.
    ApplyRange();
    if (moved && OnChange) Guard([&] { OnChange(this); });
  });
  Attach(bar_);
}

void TScrollBar::ApplyRange() {
  syncing_ = true;
  // The slider covers a page, so its start must stop early: with 0 to 100 and a page of 10, Qt's
  // maximum is 91 and the page covers 91 to 100. With page 0 it stays 100, and a maximum below
  // min_ becomes min_.
  bar_->setRange(min_, std::max(min_, max_ - std::max(page_ - 1, 0)));
  // A page size is the step of a click beside the slider; without one the large change
  // stays that step.
  if (page_ > 0) bar_->setPageStep(page_);
  // Set after the range, because Qt clamps the value to the range in force.
  bar_->setValue(position_);
  syncing_ = false;
}

void TScrollBar::SetPosition(int p) {
  // std::clamp needs its lower bound not to exceed the upper one; the inner max ensures that even
  // while max_ is below min_.
  p = std::clamp(p, min_, std::max(min_, max_));
  if (p == position_) return;
  position_ = p;
  ApplyRange();
  if (OnChange) Guard([&] { OnChange(this); });
}

// Pulls the position up into the new range without firing OnChange, as SetMax pulls it down: with
// the position at 80, SetMax(50) leaves it at 50 silently.
void TScrollBar::SetMin(int v) {
  min_ = v;
  if (position_ < min_) position_ = min_;
  ApplyRange();
}

void TScrollBar::SetMax(int v) {
  max_ = v;
  if (position_ > std::max(min_, max_)) position_ = std::max(min_, max_);
  ApplyRange();
}

void TScrollBar::SetPageSize(int v) {
  page_ = v;
  ApplyRange();
}

void TScrollBar::SetSmallChange(int v) { bar_->setSingleStep(v); }
void TScrollBar::SetLargeChange(int v) { bar_->setPageStep(v); }

// Does the work of Attach by hand, because a page must not be set loose on the tab widget and
// shown: QTabWidget takes the page in with addTab and decides when it is visible.
TTabSheet::TTabSheet(TPageControl* pages) : TWinControl(pages), pages_(pages) {
  auto* w = new QWidget;
  widget_ = w;
  ownedWidget_ = w;
  w->installEventFilter(new ControlEvents(this));
  ApplyFont();
  // Comes last, since AddPage rebuilds the tabs and reads this page's widget, caption and state.
  pages_->AddPage(this);
}

void TTabSheet::SetCaption(const String& c) {
  caption_ = c;
  pages_->RebuildTabs();
}

void TTabSheet::SetTabVisible(bool v) {
  tabVisible_ = v;
  pages_->RebuildTabs();
}

// The page's own widget is disabled first; the rebuild then carries enabled_ over to its tab.
void TTabSheet::SetEnabled(bool v) {
  TControl::SetEnabled(v);
  pages_->RebuildTabs();
}

// Counts hidden pages too, so this can differ from the number of the tab in Qt.
int TTabSheet::PageIndex() const {
  for (int i = 0; i < pages_->PageCount(); ++i)
    if (pages_->Pages(i) == this) return i;
  return -1;
}

TPageControl::TPageControl(TWinControl* parent) : TWinControl(parent) {
  tabs_ = new QTabWidget;
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int tab) {
    if (syncing_) return;
    // Tab numbers skip hidden pages, so the page is found by its widget: with the first of three
    // pages hidden, tab 0 is page 1.
    QWidget* w = tabs_->widget(tab);
    for (int i = 0; i < PageCount(); ++i) {
      if (pages_[static_cast<size_t>(i)]->Widget() == w && i != active_) {
        // active_ still names the old page during OnChanging and the new one during OnChange. Qt
        // has switched the tab by then, and the handler has no way to refuse.
        if (OnChanging) Guard([&] { OnChanging(this); });
        active_ = i;
        if (OnChange) Guard([&] { OnChange(this); });
        return;
      }
    }
  });
  Attach(tabs_);
}

void TPageControl::AddPage(TTabSheet* p) {
  pages_.push_back(p);
  // The first page becomes the active one without firing OnChange.
  if (active_ < 0) active_ = 0;
  RebuildTabs();
}

void TPageControl::RebuildTabs() {
  // Removing and adding tabs makes Qt change its current tab; the flag keeps those signals from
  // altering active_ or firing handlers.
  syncing_ = true;
  // The tabs there are stay where they already show the first visible pages in order (a
  // page added last, a caption or an enabled state changed); the rest are made again.
  int kept = 0;
  // With tabs A, B and C, hiding B keeps A and stops at C, as B's widget stands in its place. B
  // and C are removed and C is added again. removeTab does not delete a page's widget, so it can
  // be used again.
  for (TTabSheet* p : pages_) {
    if (!p->TabVisible()) continue;
    if (kept == tabs_->count() || tabs_->widget(kept) != p->Widget()) break;
    tabs_->setTabText(kept, p->Caption());
    tabs_->setTabEnabled(kept, p->Enabled());
    ++kept;
  }
  while (tabs_->count() > kept) tabs_->removeTab(kept);
  int visible = 0;
  for (TTabSheet* p : pages_) {
    if (!p->TabVisible()) {
      p->Widget()->hide();
      continue;
    }
    // The first kept visible pages already have their tabs, so counting skips them.
    if (visible++ < kept) continue;
    int idx = tabs_->addTab(p->Widget(), p->Caption());
    tabs_->setTabEnabled(idx, p->Enabled());
  }
  // As when every tab is made again: the active page's tab, or else the first.
  if (active_ >= 0 && active_ < PageCount() && pages_[static_cast<size_t>(active_)]->TabVisible())
    tabs_->setCurrentWidget(pages_[static_cast<size_t>(active_)]->Widget());
  else if (tabs_->count() > 0)
    tabs_->setCurrentIndex(0);
  syncing_ = false;
}

TTabSheet* TPageControl::ActivePage() const {
  return active_ >= 0 && active_ < PageCount() ? pages_[static_cast<size_t>(active_)] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* p) {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[static_cast<size_t>(i)] == p) SetActivePageIndex(i);
}

int TPageControl::ActivePageIndex() const { return active_; }

// An index outside the pages, or the present one, changes nothing. The rebuild shows the new tab
// silently, so OnChange is fired here; OnChanging runs only for a switch made in the tab widget.
void TPageControl::SetActivePageIndex(int i) {
  if (i < 0 || i >= PageCount() || i == active_) return;
  active_ = i;
  RebuildTabs();
  if (OnChange) Guard([&] { OnChange(this); });
}

namespace {
// The player's bar. Its buttons get their pictures when it is first shown: looking them
// up in the icon theme takes a while, and the bar is hidden most of the time.
class PlayerBar : public QFrame {
 protected:
  void showEvent(QShowEvent* ev) override {
    if (!pictured_) {
      pictured_ = true;
      static const QStyle::StandardPixmap icons[] = {
          QStyle::SP_MediaPlay,         QStyle::SP_MediaPause,        QStyle::SP_MediaStop,
          QStyle::SP_MediaSkipForward,  QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekForward,
          QStyle::SP_MediaSeekBackward, QStyle::SP_DialogNoButton,    QStyle::SP_ArrowUp};
      // Children are listed in the order they were made, so the first button gets the first
      // picture of the table. Changing the order of the buttons or of the table changes which
      // picture goes where.
      const auto buttons = findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
      for (int i = 0; i < buttons.size() && i < static_cast<int>(std::size(icons)); ++i)
        buttons[i]->setIcon(style()->standardIcon(icons[i]));
    }
    QFrame::showEvent(ev);
  }

 private:
  bool pictured_ = false;
};
}  // namespace

// A bar of the player's nine buttons. Nothing is ever opened in it, so the buttons stay
// disabled.
TMediaPlayer::TMediaPlayer(TWinControl* parent) : TControl(parent) {
  auto* w = new PlayerBar;
  w->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(1);
  // One button for each of the nine pictures in PlayerBar's table. They are made before Attach
  // shows the bar, because the pictures are handed out at the first show and not again.
  for (int i = 0; i < 9; ++i) {
    auto* b = new QToolButton(w);
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
  }
  Attach(w);
}
