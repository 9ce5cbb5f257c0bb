// Window events, timer and exit. Start-up, paint, close, keys, the timer tick and Exit
// are still to be written: each records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::Initialize(TObject* Sender) { TRACE("TForm_Zentova::Initialize"); }

void TForm_Zentova::Border(TObject* Sender) { TRACE("TForm_Zentova::Border"); }

void TForm_Zentova::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_Zentova::CloseWindowClicked");
}

void TForm_Zentova::EscKeyPress(TObject* Sender, Word& Key, TShiftState Shift) { TRACE("TForm_Zentova::EscKeyPress"); }

void TForm_Zentova::TimerEvent(TObject* Sender) { TRACE("TForm_Zentova::TimerEvent"); }

void TForm_Zentova::Undo2Click(TObject* Sender) {
  TRACE("TForm_Zentova::Undo2Click");
  UndoClkfunc();
}

void TForm_Zentova::Exit1Click(TObject* Sender) { TRACE("TForm_Zentova::Exit1Click"); }

// A resize or a change of the main menu asks the timer for one full repaint two ticks
// later; bursts of them merge into one.
void TForm_Zentova::OnResizeEvent(TObject* Sender) {
  TRACE("TForm_Zentova::OnResizeEvent");
  Tag = 2;
}

void TForm_Zentova::MainMenu1OnChangeEvent(TObject* Sender) {
  TRACE("TForm_Zentova::MainMenu1OnChangeEvent");
  Tag = 2;
}
