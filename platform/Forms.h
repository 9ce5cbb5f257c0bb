// Windows and the application object.
//
// A window is created once and then shown and hidden. Its client area keeps a
// persistent image that the window's Canvas draws into at any time; the image is shown
// on screen as it is. OnShow runs at the first showing only; OnPaint runs when the
// window system exposes the window (not after the program's own drawing).
#pragma once

#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

class QMenuBar;
class FormWindow;
class ClientArea;
class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;

  QWidget* ContainerWidget() const override;

  String Caption() const { return caption_; }
  void SetCaption(const String& c);

  // Frame geometry (the window with its decorations).
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int v) override;
  void SetTop(int v) override;
  void SetWidth(int v) override;
  void SetHeight(int v) override;
  void SetBounds(int l, int t, int w, int h) override;
  // The client area (below the menu bar).
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  // Puts the window beside the part of another window's client area left of `right`
  // (client pixels of that window): its left edge there, its top at that window's client
  // top, below the menu bar. Where the screen has no room to the right, the window goes
  // as far right as the screen lets it; it always stays on the screen.
  void PlaceBeside(const TForm& other, int right);

  TWindowState WindowState() const;
  void SetWindowState(TWindowState s);

  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  void SetColor(TColor c) override;
  void SetCursor(TCursor c) override;
  void Show();
  void Hide();
  void Close();
  void BringToFront();
  void SetFocus();
  bool Active() const;
  void SetIcon(const TIcon* icon);

  TCanvas* Canvas() { return canvas_.get(); }
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* m);

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TKeyEvent OnKeyDown;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;

  // The client area's image (what the canvas has drawn).
  const QImage& ClientImage() const;

  // Whether the first showing has happened.
  bool ShownOnce() const { return shownOnce_; }

  // Takes a non-visual component (a timer, a dialog) into the window's keeping: it lives
  // as long as the window and goes with it, also when the window's constructor fails.
  template <class T>
  T* Own(T* component) {
    owned_.emplace_back(component);
    return component;
  }

 protected:
  friend class FormWindow;
  friend class ClientArea;
  friend class TApplication;
  friend class KeyRouter;
  void HandleShow();
  void HandleExpose();
  void HandleResize();
  bool HandleClose();
  bool HandleKey(int qtKey, Qt::KeyboardModifiers mods);

 private:
  void LayoutClient();
  void AlignControls();
  FormWindow* window_;
  ClientArea* client_;
  std::unique_ptr<TImageCanvas> canvas_;
  TMainMenu* menu_ = nullptr;
  String caption_;
  bool shownOnce_ = false;
  TWindowState pendingState_ = wsNormal;
  std::vector<std::unique_ptr<TObject>> owned_;
};

// The window of the given name among those CreateForm made that still exist, or null.
TForm* FindForm(const String& name);

class TApplication : public TObject {
 public:
  TApplication();
  String Title() const { return title_; }
  void SetTitle(const String& t);
  void Initialize();
  // Creates a window; the first one becomes the main window.
  template <class T>
  void CreateForm(T*& ref) {
    Create(ref);
  }
  // The same, and gives the window its name, by which FindForm finds it; the further
  // arguments go to the window's constructor (the main window, for the windows that
  // work on it).
  template <class T, class... Args>
  void CreateForm(T*& ref, const char* name, Args&&... args) {
    Create(ref, std::forward<Args>(args)...);
    ref->Name = name;
  }
  // The windows made by CreateForm that still exist, in the order they were made.
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int i) const { return forms_.at(static_cast<size_t>(i)); }
  void Run();
  void ProcessMessages();
  void Terminate();
  int MessageBox(const String& text, const String& caption, int flags);
  // Shows an exception's message in a box captioned with the title.
  void ShowException(const String& message);
  TForm* MainForm = nullptr;

 private:
  friend class TForm;
  // A constructor that fails leaves the window's global null, never pointing at the
  // freed window.
  template <class T, class... Args>
  void Create(T*& ref, Args&&... args) {
    try {
      ref = new T(std::forward<Args>(args)...);
    } catch (...) {
      ref = nullptr;
      throw;
    }
    if (!MainForm) MainForm = ref;
    forms_.push_back(ref);
  }
  String title_;
  std::vector<TForm*> forms_;
};

extern TApplication* Application;

// Settings the Qt application needs before it is made: the desktop's scale factor is
// rounded to a whole number, so that one pixel of a window's image is a whole number of
// device pixels and thin lines stay one device pixel wide on fractional-scale screens.
void PrepareApplication();
