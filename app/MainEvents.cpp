// The main window's events and its controls' events, wired to their handlers. The window
// description (core/MainLayout.cpp) calls this once the controls are made.
#include "app/MainEvents.h"

#include "core/Zentova1.h"
#include "files/Files.h"

void WireMainWindow(TForm_Zentova* f) {
  f->OnShow = [f](TObject* s) { f->Initialize(s); };
  f->OnPaint = [f](TObject* s) { f->Border(s); };
  f->OnClose = [f](TObject* s, TCloseAction& a) { f->CloseWindowClicked(s, a); };
  f->OnKeyDown = [f](TObject* s, Word& k, TShiftState sh) { f->EscKeyPress(s, k, sh); };
  f->OnResize = [f](TObject* s) { f->OnResizeEvent(s); };
  f->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { f->MseDwnClkEvent(s, b, sh, x, y); };
  f->OnMouseMove = [f](TObject* s, TShiftState sh, int x, int y) { f->MseMoved(s, sh, x, y); };
  f->OnMouseWheelDown = [f](TObject* s, TShiftState sh, TPoint p, bool& h) { f->MseWheelDown(s, sh, p, h); };
  f->OnMouseWheelUp = [f](TObject* s, TShiftState sh, TPoint p, bool& h) { f->MseWheelUp(s, sh, p, h); };

  f->ScrollBar1->OnScroll = [f](TObject* s, TScrollCode c, int& p) { f->HoriScroll(s, c, p); };
  f->ScrollBar2->OnScroll = [f](TObject* s, TScrollCode c, int& p) { f->VertScroll(s, c, p); };
  f->BitBtn1->OnClick = [f](TObject* s) { f->CNCMILLOnClickEvent(s); };
  f->Timer1->OnTimer = [f](TObject* s) { f->TimerEvent(s); };

  f->Panel1->OnEnter = [f](TObject* s) { f->Panel1Entered(s); };
  using MouseDown = void (TForm_Zentova::*)(TObject*, TMouseButton, TShiftState, int, int);
  using Notify = void (TForm_Zentova::*)(TObject*);
  struct OptionEvents {
    TCheckBox* box;
    MouseDown down;
    Notify enter;
  };
  const OptionEvents options[] = {
      {f->Rotation, &TForm_Zentova::OptionRotationMouseDwnEvent, &TForm_Zentova::RotationEnter},
      {f->Translation, &TForm_Zentova::OptionTranslationMouseDwnEvent, &TForm_Zentova::TranslationEnter},
      {f->Nearest, &TForm_Zentova::OptionNearestMouseDwnEvent, &TForm_Zentova::NearestEnter},
      {f->Center, &TForm_Zentova::OptionCenterMouseDwnEvent, &TForm_Zentova::CenterEnter},
      {f->Grid, &TForm_Zentova::OptionGridMouseDwnEvent, &TForm_Zentova::GridEnter},
      {f->MidPoint, &TForm_Zentova::OptionMidPointMouseDwnEvent, &TForm_Zentova::MidPointEnter},
      {f->EndPoint, &TForm_Zentova::OptionEndPointMouseDwnEvent, &TForm_Zentova::EndPointEnter},
      {f->Vertex, &TForm_Zentova::OptionVertexMouseDwnEvent, &TForm_Zentova::VertexEnter},
      {f->Tangent, &TForm_Zentova::OptionTangentMouseDwnEvent, &TForm_Zentova::TangentEnter},
      {f->Point, &TForm_Zentova::OptionPointMouseDwnEvent, &TForm_Zentova::PointEnter},
      {f->Intersection, &TForm_Zentova::OptionIntersectionMouseDwnEvent, &TForm_Zentova::IntersectionEnter},
  };
  for (const OptionEvents& o : options) {
    const MouseDown down = o.down;
    const Notify enter = o.enter;
    o.box->OnMouseDown = [f, down](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      (f->*down)(s, b, sh, x, y);
    };
    o.box->OnEnter = [f, enter](TObject* s) { (f->*enter)(s); };
  }
  f->Image3->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    f->OptionSELECTMouseDwnEvent(s, b, sh, x, y);
  };
  f->Image4->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    f->OptionDUPLICATEMouseDwnEvent(s, b, sh, x, y);
  };
  f->Image5->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    f->Option2PTSTANGENTMouseDwnEvent(s, b, sh, x, y);
  };

  f->OpenDialog1->OnSelectionChange = [f](TObject* s) { files::OpenDialog1OnSelectionChange(*f, s); };
  f->OpenDialog2->OnSelectionChange = [f](TObject* s) { files::OpenDialog2OnSelectionChange(*f, s); };

  f->eBookPrevPageButton->OnClick = [f](TObject* s) { f->PreviousPageOnClickEvent(s); };
  f->eBookNextPageButton->OnClick = [f](TObject* s) { f->NextPageOnClickEvent(s); };
  f->eBookPrevChapterButton->OnClick = [f](TObject* s) { f->PreviousChapterOnClickEvent(s); };
  f->eBookNextChapterButton->OnClick = [f](TObject* s) { f->NexChapterOnClickEvent(s); };
  f->eBookListBox1->OnClick = [f](TObject* s) { f->eBookListBox1OnClickEvent(s); };
  f->eBookButton1->OnClick = [f](TObject* s) { f->eBookButton1OnClickEvent(s); };
  f->eBookButton2->OnClick = [f](TObject* s) { f->eBookButton2OnClickEvent(s); };
  f->eBookEdit1->OnEnter = [f](TObject* s) { f->eBookEdit1OnEnterEvent(s); };
  f->eBookEdit2->OnEnter = [f](TObject* s) { f->eBookEdit2OnEnterEvent(s); };

  f->MainMenu1->OnChange = [f](TObject* s) { f->MainMenu1OnChangeEvent(s); };}
