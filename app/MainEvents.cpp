// The main window's events and its controls' events, wired to their handlers. The window
// description (core/MainLayout.cpp) calls this once the controls are made.
#include "app/MainEvents.h"

#include "clickengine/ClickEngine.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "help/Help.h"
#include "input/Input.h"

// The lambdas keep the plain pointer f, so the window must live as long as its handlers can fire.
// The controls are dereferenced here at once, so they must all exist before the call.
void WireMainWindow(TForm_Zentova* f) {
  f->OnShow = [f](TObject* s) { f->Initialize(s); };
  f->OnPaint = [f](TObject* s) { f->Border(s); };
  // The close action is taken and passed on by reference, as are the key below and the wheel's
  // flag h: a value the handler writes there reaches the caller, which a copy would lose.
  f->OnClose = [f](TObject* s, TCloseAction& a) { f->CloseWindowClicked(s, a); };
  f->OnKeyDown = [f](TObject* s, Word& k, TShiftState sh) { f->EscKeyPress(s, k, sh); };
  f->OnResize = [f](TObject* s) { f->OnResizeEvent(s); };
  f->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { clickengine::MseDwnClkEvent(*f, s, b, sh, x, y); };
  f->OnMouseMove = [f](TObject* s, TShiftState sh, int x, int y) { f->MseMoved(s, sh, x, y); };
  f->OnMouseWheelDown = [f](TObject* s, TShiftState sh, TPoint p, bool& h) { input::MseWheelDown(*f, s, sh, p, h); };
  f->OnMouseWheelUp = [f](TObject* s, TShiftState sh, TPoint p, bool& h) { input::MseWheelUp(*f, s, sh, p, h); };

  // The scroll position p is a reference too, so the handler can correct the position the bar
  // takes.
  f->ScrollBar1->OnScroll = [f](TObject* s, TScrollCode c, int& p) { f->HoriScroll(s, c, p); };
  f->ScrollBar2->OnScroll = [f](TObject* s, TScrollCode c, int& p) { f->VertScroll(s, c, p); };
  f->BitBtn1->OnClick = [f](TObject* s) { help::CNCMILLOnClickEvent(*f, s); };
  f->Timer1->OnTimer = [f](TObject* s) { f->TimerEvent(s); };

  f->Panel1->OnEnter = [f](TObject* s) { input::Panel1Entered(*f, s); };
  using MouseDown = void (*)(TForm_Zentova&, TObject*, TMouseButton, TShiftState, int, int);
  using Notify = void (*)(TForm_Zentova&, TObject*);
  // One row per option check box: the control and its two handlers. Adding a box to the table is
  // enough to wire both events.
  struct OptionEvents {
    TCheckBox* box;
    MouseDown down;
    Notify enter;
  };
  // The rows read the control pointers now and not when an event fires, so replacing a check box
  // later would leave the new one without handlers.
  const OptionEvents options[] = {
      {f->Rotation, &input::OptionRotationMouseDwnEvent, &input::RotationEnter},
      {f->Translation, &input::OptionTranslationMouseDwnEvent, &input::TranslationEnter},
      {f->Nearest, &input::OptionNearestMouseDwnEvent, &input::NearestEnter},
      {f->Center, &input::OptionCenterMouseDwnEvent, &input::CenterEnter},
      {f->Grid, &input::OptionGridMouseDwnEvent, &input::GridEnter},
      {f->MidPoint, &input::OptionMidPointMouseDwnEvent, &input::MidPointEnter},
      {f->EndPoint, &input::OptionEndPointMouseDwnEvent, &input::EndPointEnter},
      {f->Vertex, &input::OptionVertexMouseDwnEvent, &input::VertexEnter},
      {f->Tangent, &input::OptionTangentMouseDwnEvent, &input::TangentEnter},
      {f->Point, &input::OptionPointMouseDwnEvent, &input::PointEnter},
      {f->Intersection, &input::OptionIntersectionMouseDwnEvent, &input::IntersectionEnter},
  };
  for (const OptionEvents& o : options) {
    // The table is local and gone when the function returns, so each lambda captures copies of the
    // two function pointers. Capturing o by reference would leave it dangling at the first click.
    const MouseDown down = o.down;
    const Notify enter = o.enter;
    o.box->OnMouseDown = [f, down](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      down(*f, s, b, sh, x, y);
    };
    o.box->OnEnter = [f, enter](TObject* s) { enter(*f, s); };
  }
  // The three images take a mouse press but get no enter handler, so they stay outside the table
  // above.
  f->Image3->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    input::OptionSELECTMouseDwnEvent(*f, s, b, sh, x, y);
  };
  f->Image4->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    input::OptionDUPLICATEMouseDwnEvent(*f, s, b, sh, x, y);
  };
  f->Image5->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    input::Option2PTSTANGENTMouseDwnEvent(*f, s, b, sh, x, y);
  };

  f->OpenDialog1->OnSelectionChange = [f](TObject* s) { files::OpenDialog1OnSelectionChange(*f, s); };
  f->OpenDialog2->OnSelectionChange = [f](TObject* s) { files::OpenDialog2OnSelectionChange(*f, s); };

  f->eBookPrevPageButton->OnClick = [f](TObject* s) { help::PreviousPageOnClickEvent(*f, s); };
  // The handlers assigned directly take only the sender; those that need the window are wrapped in
  // a lambda that supplies *f.
  f->eBookNextPageButton->OnClick = help::NextPageOnClickEvent;
  f->eBookPrevChapterButton->OnClick = help::PreviousChapterOnClickEvent;
  f->eBookNextChapterButton->OnClick = help::NexChapterOnClickEvent;
  f->eBookListBox1->OnClick = help::eBookListBox1OnClickEvent;
  f->eBookButton1->OnClick = help::eBookButton1OnClickEvent;
  f->eBookButton2->OnClick = help::eBookButton2OnClickEvent;
  f->eBookEdit1->OnEnter = help::eBookEdit1OnEnterEvent;
  f->eBookEdit2->OnEnter = help::eBookEdit2OnEnterEvent;

  // MainMenu1 is created by BuildMainMenu, so that has to run before this function.
  f->MainMenu1->OnChange = [f](TObject* s) { f->MainMenu1OnChangeEvent(s); };}
