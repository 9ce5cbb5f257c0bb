#include "platform/Forms.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "platform/Dispatch.h"
#include "platform/Menus.h"
#include "platform/Pages.h"
#include "platform/ModalOwner.h"
#include "platform/Services.h"

TApplication* Application = nullptr;

void HandleException(const String& message) {
  if (Application)
    Application->ShowException(message);
  else
    MessageBox(message, QString(), MB_OK | MB_ICONSTOP);
}

namespace {
// An image of the window's size: a large one on memory of its own in huge pages, which its
// first fill faults in a few at a time.
QImage NewImage(int w, int h) {
  const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
  if (bytes < (std::size_t{1} << 20)) return QImage(w, h, QImage::Format_RGB32);
  void* buffer = NewLargeBuffer(bytes);
  if (!buffer) return QImage(w, h, QImage::Format_RGB32);
  return QImage(
      static_cast<uchar*>(buffer), w, h, w * 4, QImage::Format_RGB32,
      [](void* info) {
        auto* held = static_cast<std::pair<void*, std::size_t>*>(info);
        FreeLargeBuffer(held->first, held->second);
        delete held;
      },
      new std::pair<void*, std::size_t>(buffer, bytes));
}
}  // namespace

// The client area: shows the window's persistent image and passes on the mouse.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(TForm* f) : f_(f) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  QImage image;

  // Asks for the part area of the image to be painted again: a few boxes apart, their
  // box together beyond that, so that a draw of many small figures asks few times.
  void Request(const QRect& area) {
    for (const QRect& r : requested_)
      if (r.contains(area)) return;
    requested_.push_back(area);
    if (requested_.size() > 8) {
      QRect all;
      for (const QRect& r : requested_) all |= r;
      requested_.assign(1, all);
    }
    update(requested_.back());
  }

  // The image only grows, each growth filled with the window's colour of the time. It is
  // made when first drawn on, read or painted: until then only the sizes it grew to and
  // their colours are kept, so that a window never shown costs no image, and the image
  // made at last is the one the growths one by one would have given.
  void EnsureImage(int w, int h) {
    if (image.isNull()) {
      const Growth last = growths_.empty() ? Growth{0, 0, 0} : growths_.back();
      const int nw = std::max(w, last.w), nh = std::max(h, last.h);
      if (nw <= 0 || nh <= 0 || (nw == last.w && nh == last.h)) return;
      if (growths_.empty() && f_->canvas_) f_->canvas_->MakeImageOnFirstUse([this] { MakeImage(); });
      growths_.push_back({nw, nh, ColorToRgb(f_->Color())});
      return;
    }
    if (w <= image.width() && h <= image.height()) return;
    // An image in use grows at once.
    growths_.push_back({std::max(w, image.width()), std::max(h, image.height()), ColorToRgb(f_->Color())});
    MakeImage();
  }

  // Makes the image of the growths kept: what the image there is holds stays, and each
  // growth fills the rows it added, right of the image before it and below it.
  void MakeImage() {
    if (growths_.empty()) return;
    QImage made = NewImage(growths_.back().w, growths_.back().h);
    int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
      const QRgb* old = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      std::copy(old, old + w, reinterpret_cast<QRgb*>(made.scanLine(y)));
    }
    for (const Growth& g : growths_) {
      for (int y = 0; y < g.h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(made.scanLine(y));
        std::fill(row + (y < h ? w : 0), row + g.w, g.fill);
      }
      w = g.w;
      h = g.h;
    }
    growths_.clear();
    image = made;
    if (f_->canvas_) {
      f_->canvas_->MakeImageOnFirstUse(nullptr);
      f_->canvas_->Retarget(&image);
    }
  }

 protected:
  void paintEvent(QPaintEvent* ev) override {
    requested_.clear();
    MakeImage();
    QPainter p(this);
    p.drawImage(ev->rect(), image, ev->rect());
  }
  void mousePressEvent(QMouseEvent* me) override {
    TMouseButton b = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    TShiftState s = CurrentShiftState(me->modifiers(), me->buttons());
    int x = static_cast<int>(me->position().x()), y = static_cast<int>(me->position().y());
    if (f_->OnMouseDown) Guard([&] { f_->OnMouseDown(f_, b, s, x, y); });
  }
  void mouseReleaseEvent(QMouseEvent* me) override {
    TMouseButton b = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    TShiftState s = CurrentShiftState(me->modifiers(), me->buttons());
    int x = static_cast<int>(me->position().x()), y = static_cast<int>(me->position().y());
    if (f_->OnMouseUp) Guard([&] { f_->OnMouseUp(f_, b, s, x, y); });
  }
  void mouseMoveEvent(QMouseEvent* me) override {
    TShiftState s = CurrentShiftState(me->modifiers(), me->buttons());
    int x = static_cast<int>(me->position().x()), y = static_cast<int>(me->position().y());
    if (f_->OnMouseMove) Guard([&] { f_->OnMouseMove(f_, s, x, y); });
  }
  void wheelEvent(QWheelEvent* we) override {
    TShiftState s = CurrentShiftState(we->modifiers(), we->buttons());
    TPoint pos{static_cast<int>(we->position().x()), static_cast<int>(we->position().y())};
    bool handled = false;
    const auto& ev = we->angleDelta().y() < 0 ? f_->OnMouseWheelDown : f_->OnMouseWheelUp;
    if (ev) Guard([&] { ev(f_, s, pos, handled); });
    we->accept();
  }

 private:
  struct Growth {
    int w, h;
    QRgb fill;
  };
  TForm* f_;
  std::vector<Growth> growths_;
  std::vector<QRect> requested_;  // asked to be painted again and not yet painted
};

// The top-level window: menu bar on top, client area below.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* f) : f_(f) {}
  QMenuBar* bar = nullptr;

  // Exposes come from the window system only; they run the window's OnPaint.
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() == QEvent::Expose && windowHandle() && obj == windowHandle() && windowHandle()->isExposed())
      f_->HandleExpose();
    return false;
  }

 protected:
  void showEvent(QShowEvent*) override {
    // Once per native window: a change of the window's kind makes a new one.
    if (windowHandle() && windowHandle() != filtered_) {
      windowHandle()->installEventFilter(this);
      filtered_ = windowHandle();
    }
    f_->HandleShow();
  }
  void resizeEvent(QResizeEvent*) override { f_->HandleResize(); }
  void closeEvent(QCloseEvent* ce) override {
    if (f_->HandleClose())
      ce->accept();
    else
      ce->ignore();
  }
  void keyPressEvent(QKeyEvent* ke) override {
    // A key that a control did not take comes up here after the router has already
    // given it to the window.
    if (ke == routedKey || !f_->HandleKey(ke->key(), ke->modifiers())) QWidget::keyPressEvent(ke);
  }

 public:
  static inline QKeyEvent* routedKey = nullptr;
  TForm* Form() const { return f_; }

 protected:
  void changeEvent(QEvent* ev) override {
    if (ev->type() == QEvent::ActivationChange) {
      const TNotifyEvent& handler = isActiveWindow() ? f_->OnActivate : f_->OnDeactivate;
      if (handler) Guard([&] { handler(f_); });
    }
    QWidget::changeEvent(ev);
  }

 private:
  TForm* f_;
  QPointer<QWindow> filtered_;
};

// Passes keys typed anywhere in a window to the window's OnKeyDown, unless a control
// that edits text has the focus.
class KeyRouter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    FormWindow::routedKey = nullptr;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    auto* fw = dynamic_cast<FormWindow*>(w->window());
    if (!fw || w == fw) return false;
    if (auto* le = qobject_cast<QLineEdit*>(w); le && !le->isReadOnly()) return false;
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w); pe && !pe->isReadOnly()) return false;
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->isEditable()) return false;
    if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) return false;
    auto* ke = static_cast<QKeyEvent*>(ev);
    FormWindow::routedKey = ke;
    return fw->Form()->HandleKey(ke->key(), ke->modifiers());
  }
};

// ---------------------------------------------------------------- TForm

TForm::TForm() : TWinControl(nullptr) {
  window_ = new FormWindow(this);
  client_ = new ClientArea(this);
  client_->setParent(window_);
  widget_ = window_;
  color_ = clBtnFace;
  colorSet_ = true;
  canvas_ = std::make_unique<TImageCanvas>(&client_->image);
  // Drawing marks the part of the client it changed for a repaint; further drawing within
  // the part already marked before that repaint need not ask again.
  canvas_->OnChange = [this](const QRect& area) {
    const QRect box = area.isNull() ? client_->rect() : area & client_->rect();
    if (!box.isEmpty()) client_->Request(box);
  };
  window_->setFocusPolicy(Qt::StrongFocus);
  visible_ = false;
  ApplyFont();
  ApplyColor();
  LayoutClient();
}

TForm* FindForm(const String& name) {
  if (!Application) return nullptr;
  for (int i = 0; i < Application->FormCount(); ++i)
    if (Application->Forms(i)->Name == name) return Application->Forms(i);
  return nullptr;
}

TForm::~TForm() {
  if (Application) {
    std::erase(Application->forms_, this);
    if (Application->MainForm == this) Application->MainForm = nullptr;
  }
  // The window's controls go with it (~TWinControl), after the Qt window itself.
  delete menu_;
  menu_ = nullptr;
  delete window_;
}

QWidget* TForm::ContainerWidget() const { return client_; }

void TForm::SetCaption(const String& c) {
  caption_ = c;
  window_->setWindowTitle(c);
}

int TForm::Left() const { return window_->frameGeometry().x(); }
int TForm::Top() const { return window_->frameGeometry().y(); }
int TForm::Width() const { return window_->frameGeometry().width(); }
int TForm::Height() const { return window_->frameGeometry().height(); }

void TForm::SetLeft(int v) { window_->move(v, Top()); }
void TForm::SetTop(int v) { window_->move(Left(), v); }

// A hidden window gets its resize event only when it is shown; the client area is laid
// out at once so that ClientWidth and ClientHeight are right before that.
void TForm::SetWidth(int v) {
  int frame = window_->frameGeometry().width() - window_->width();
  window_->resize(std::max(v - frame, 1), window_->height());
  LayoutClient();
}

void TForm::SetHeight(int v) {
  int frame = window_->frameGeometry().height() - window_->height();
  window_->resize(window_->width(), std::max(v - frame, 1));
  LayoutClient();
}

// One resize and one layout: the client image grows once.
void TForm::SetBounds(int l, int t, int w, int h) {
  window_->move(l, t);
  const int framew = window_->frameGeometry().width() - window_->width();
  const int frameh = window_->frameGeometry().height() - window_->height();
  window_->resize(std::max(w - framew, 1), std::max(h - frameh, 1));
  LayoutClient();
}

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetClientWidth(int w) {
  window_->resize(std::max(w, 1), window_->height());
  LayoutClient();
}

void TForm::SetClientHeight(int h) {
  int mh = window_->bar ? window_->bar->sizeHint().height() : 0;
  window_->resize(window_->width(), std::max(h + mh, 1));
  LayoutClient();
}

void TForm::LayoutClient() {
  int mh = 0;
  if (window_->bar) {
    mh = window_->bar->sizeHint().height();
    window_->bar->setGeometry(0, 0, window_->width(), mh);
  }
  client_->setGeometry(0, mh, window_->width(), std::max(window_->height() - mh, 0));
  client_->EnsureImage(client_->width(), client_->height());
  AlignControls();
}

// Aligned controls follow the client area as the class library lays them out: the top
// ones first, then the bottom, left and right ones, each taking its strip of what the
// earlier ones left; a client-aligned control fills the rest. Hidden ones take no room.
void TForm::AlignControls() {
  int left = 0, top = 0, right = client_->width(), bottom = client_->height();
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->Align() != a || !c->Visible()) continue;
      const int w = std::max(right - left, 0), h = std::max(bottom - top, 0);
      switch (a) {
        case alTop:
          c->SetBounds(left, top, w, c->Height());
          top += c->Height();
          break;
        case alBottom:
          c->SetBounds(left, bottom - c->Height(), w, c->Height());
          bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(left, top, c->Width(), h);
          left += c->Width();
          break;
        case alRight:
          c->SetBounds(right - c->Width(), top, c->Width(), h);
          right -= c->Width();
          break;
        default: c->SetBounds(left, top, w, h); break;
      }
    }
  }
}

TWindowState TForm::WindowState() const {
  if (!window_->isVisible()) return pendingState_;
  if (window_->isMinimized()) return wsMinimized;
  if (window_->isMaximized()) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState s) {
  pendingState_ = s;
  if (!window_->isVisible()) return;
  switch (s) {
    case wsMinimized: window_->showMinimized(); break;
    case wsMaximized: window_->showMaximized(); break;
    default: window_->showNormal(); break;
  }
}

void TForm::SetVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

void TForm::SetEnabled(bool v) {
  enabled_ = v;
  window_->setEnabled(v);
}

void TForm::SetColor(TColor c) {
  TControl::SetColor(c);
  client_->setAutoFillBackground(false);
}

void TForm::PlaceBeside(const TForm& other, int right) {
  // The frame's size is known only once the window exists; a window never shown yet
  // would otherwise be placed by its client area and stand off by the frame's width.
  if (!window_->testAttribute(Qt::WA_WState_Created)) window_->winId();
  const QPoint at = other.client_->mapToGlobal(QPoint(right, 0));
  QScreen* screen = other.window_->screen() ? other.window_->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(at, window_->frameGeometry().size());
  const QSize frame = window_->frameGeometry().size();
  const int left = std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width()));
  const int top = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height()));
  window_->move(left, top);
}

void TForm::SetCursor(TCursor c) {
  cursor_ = c;
  client_->setCursor(CursorShapeOf(c));
}

QWidget* ModalOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (Application && Application->MainForm) return Application->MainForm->ContainerWidget()->window();
  return nullptr;
}

namespace {

// A window shown stays in front of its owner, as the window manager keeps a transient
// window over its parent: the program's window active at the showing, or the main
// window when none is or when the active one already stays in front of this window.
void KeepInFrontOfOwner(TForm* form) {
  if (!Application || !Application->MainForm || Application->MainForm == form) return;
  QWidget* window = form->ContainerWidget()->window();
  QWidget* owner = Application->MainForm->ContainerWidget()->window();
  // A dialog window, with the usual buttons: X11 names the owner (WM_TRANSIENT_FOR) of
  // dialog windows only.
  if (window->windowType() != Qt::Dialog) {
    const QRect geometry = window->geometry();
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setGeometry(geometry);
  }
  window->winId();
  owner->winId();
  QWidget* active = QApplication::activeWindow();
  if (active && active != window && dynamic_cast<FormWindow*>(active)) {
    active->winId();
    bool loop = false;
    for (const QWindow* w = active->windowHandle(); w && !loop; w = w->transientParent())
      loop = w == window->windowHandle();
    if (!loop) owner = active;
  }
  window->windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace

void TForm::Show() {
  visible_ = true;
  KeepInFrontOfOwner(this);
  switch (pendingState_) {
    case wsMinimized: window_->showMinimized(); break;
    case wsMaximized: window_->showMaximized(); break;
    default: window_->show(); break;
  }
  window_->raise();
  window_->activateWindow();
}

void TForm::Hide() {
  visible_ = false;
  window_->hide();
  if (OnHide) Guard([&] { OnHide(this); });
}

void TForm::Close() { window_->close(); }

void TForm::BringToFront() {
  window_->raise();
  window_->activateWindow();
}

void TForm::SetFocus() {
  window_->activateWindow();
  window_->setFocus(Qt::OtherFocusReason);
}

bool TForm::Active() const { return window_->isActiveWindow(); }

void TForm::SetIcon(const TIcon* icon) {
  if (icon && !icon->Empty()) window_->setWindowIcon(QIcon(QPixmap::fromImage(icon->Image())));
}

void TForm::SetMenu(TMainMenu* m) {
  menu_ = m;
  window_->bar = m ? m->Bar() : nullptr;
  if (window_->bar) window_->bar->setParent(window_);
  if (window_->bar) window_->bar->show();
  LayoutClient();
}

const QImage& TForm::ClientImage() const {
  client_->MakeImage();
  return client_->image;
}

void TForm::HandleShow() {
  if (shownOnce_) return;
  shownOnce_ = true;
  if (OnShow) Guard([&] { OnShow(this); });
}

void TForm::HandleExpose() {
  if (OnPaint) Guard([&] { OnPaint(this); });
}

void TForm::HandleResize() {
  LayoutClient();
  if (OnResize) Guard([&] { OnResize(this); });
}

bool TForm::HandleClose() {
  bool canClose = true;
  if (OnCloseQuery) Guard([&] { OnCloseQuery(this, canClose); });
  if (!canClose) return false;
  TCloseAction action = (Application && Application->MainForm == this) ? caFree : caHide;
  if (OnClose) Guard([&] { OnClose(this, action); });
  if (action == caNone) return false;
  if (action == caMinimize) {
    window_->showMinimized();
    return false;
  }
  visible_ = false;
  if (Application && Application->MainForm == this) QApplication::quit();
  return true;
}

bool TForm::HandleKey(int qtKey, Qt::KeyboardModifiers mods) {
  if (!OnKeyDown) return false;
  Word key = VirtualKeyOf(qtKey);
  if (!key) return false;
  TShiftState s = CurrentShiftState(mods, Qt::NoButton);
  Guard([&] { OnKeyDown(this, key, s); });
  return key == 0;
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() {
  static KeyRouter* router = nullptr;
  if (!router && qApp) {
    router = new KeyRouter;
    qApp->installEventFilter(router);
  }
  // Message boxes, menus, tabs and the file dialogs take the windows' font.
  if (qApp) QApplication::setFont(TFont().ToQFont());
}

// The title names the program on the task bar; window captions stay as the windows set
// them (a display name would be appended to every caption by some window systems).
void TApplication::SetTitle(const String& t) { title_ = t; }

void TApplication::Initialize() {}

void PrepareApplication() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void TApplication::Run() {
  if (MainForm) MainForm->Show();
  QApplication::exec();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Terminate() { QCoreApplication::quit(); }

int TApplication::MessageBox(const String& text, const String& caption, int flags) {
  return ::MessageBox(text, caption, flags);
}

void TApplication::ShowException(const String& message) {
  ::MessageBox(message, title_, MB_OK | MB_ICONSTOP);
}
