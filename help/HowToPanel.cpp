// The how-to panel (Help > How To > CAD > Move an Object) and the tutorial controls
// that are never shown.
#include <array>

#include "core/Zentova1.h"
#include "platform/Trace.h"

namespace {

// The five controls of the panel, in the order they are shown and hidden.
std::array<TControl*, 5> HowToPanelControls(TForm_Zentova* f) {
  TRACE("HowToPanelControls");
  return {f->eBookPrevPageButton, f->eBookTopPageMainHeadingEdit, f->eBookTopPageMainDescriptionMemo,
          f->PanelMediaPlayer, f->MediaPlayer};
}

}  // namespace

void TForm_Zentova::MoveanObjectOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::MoveanObjectOnClickEvent");
  eBookPrevPageButton->SetCaption("Close How To");
  eBookTopPageMainHeadingEdit->SetText("How to move an object.");
  eBookTopPageMainDescriptionMemo->SetText(
      "To move an object go to Edit->Paste|Move then select Segment or Window in the\r\n"
      "pannel then left click on the object or select a Window by (left click and release)\r\n"
      "then moving to define the Window and left click again. Then left click to define the\r\n"
      "initial point of translation and move to the final point.");
  for (TControl* c : HowToPanelControls(this)) c->SetVisible(true);
  for (TControl* c : HowToPanelControls(this)) c->SetEnabled(true);
}

void TForm_Zentova::PreviousPageOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::PreviousPageOnClickEvent");
  for (TControl* c : HowToPanelControls(this)) c->SetVisible(false);
  for (TControl* c : HowToPanelControls(this)) c->SetEnabled(false);
}

// The tutorial controls that are never shown: their handlers only record themselves.

void TForm_Zentova::NextPageOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::NextPageOnClickEvent"); }

void TForm_Zentova::PreviousChapterOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::PreviousChapterOnClickEvent");
}

void TForm_Zentova::NexChapterOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::NexChapterOnClickEvent"); }

void TForm_Zentova::eBookListBox1OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookListBox1OnClickEvent"); }

void TForm_Zentova::eBookButton1OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookButton1OnClickEvent"); }

void TForm_Zentova::eBookButton2OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookButton2OnClickEvent"); }

void TForm_Zentova::eBookEdit1OnEnterEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookEdit1OnEnterEvent"); }

void TForm_Zentova::eBookEdit2OnEnterEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookEdit2OnEnterEvent"); }
