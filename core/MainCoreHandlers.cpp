// Small window events of the main window: Edit > Undo, the resize and the main menu's
// change. Start-up, the timer, the keys and the exit have files of their own.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::Undo2Click(TObject* Sender) {
  TRACE("TForm_Zentova::Undo2Click");
  UndoClkfunc();
}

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
