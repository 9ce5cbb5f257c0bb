// The how-to panel (Help > How To > CAD > Move an Object) and the tutorial controls
// that are never shown.
#include "help/Help.h"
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

namespace help {
void MoveanObjectOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("help::MoveanObjectOnClickEvent");
  f.eBookPrevPageButton->SetCaption("Close How To");
  f.eBookTopPageMainHeadingEdit->SetText("How to move an object.");
  f.eBookTopPageMainDescriptionMemo->SetText(
      "To move an object go to Edit->Paste|Move then select Segment or Window in the\r\n"
      "pannel then left click on the object or select a Window by (left click and release)\r\n"
      "then moving to define the Window and left click again. Then left click to define the\r\n"
      "initial point of translation and move to the final point.");
  for (TControl* c : HowToPanelControls(&f)) c->SetVisible(true);
  for (TControl* c : HowToPanelControls(&f)) c->SetEnabled(true);
}

void PreviousPageOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("help::PreviousPageOnClickEvent");
  for (TControl* c : HowToPanelControls(&f)) c->SetVisible(false);
  for (TControl* c : HowToPanelControls(&f)) c->SetEnabled(false);
}
}  // namespace help

// The tutorial controls that are never shown: their handlers only record themselves.

namespace help {
void NextPageOnClickEvent(TObject* Sender) { TRACE("help::NextPageOnClickEvent"); }

void PreviousChapterOnClickEvent(TObject* Sender) {
  TRACE("help::PreviousChapterOnClickEvent");
}

void NexChapterOnClickEvent(TObject* Sender) { TRACE("help::NexChapterOnClickEvent"); }

void eBookListBox1OnClickEvent(TObject* Sender) { TRACE("help::eBookListBox1OnClickEvent"); }

void eBookButton1OnClickEvent(TObject* Sender) { TRACE("help::eBookButton1OnClickEvent"); }

void eBookButton2OnClickEvent(TObject* Sender) { TRACE("help::eBookButton2OnClickEvent"); }

void eBookEdit1OnEnterEvent(TObject* Sender) { TRACE("help::eBookEdit1OnEnterEvent"); }

void eBookEdit2OnEnterEvent(TObject* Sender) { TRACE("help::eBookEdit2OnEnterEvent"); }
}  // namespace help
