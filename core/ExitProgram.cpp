// The program's end: File > Exit and the close box cancel the running command, ask
// whether to save a changed drawing, and end the process at once with exit code 0. A
// cancelled question, a cancelled save dialog or a file that cannot be written return to
// the program with the drawing as it was.
#include <cstdio>
#include <cstdlib>

#include "core/Hooks.h"
#include "core/ExitProgram.h"
#include "core/Handover.h"
#include "core/Zentova1.h"
#include "model/DrawObject.h"
#include "platform/Keys.h"
#include "platform/Trace.h"

ProcessEndHook processendhook = nullptr;

namespace {

// Cancels the running command and, for a changed drawing, asks to save it; false when
// the user chose to stay (or the drawing could not be saved).
bool MayEnd(TForm_Zentova* f, TForm_Zentova::SavePromptCaller caller) {
  Word key = VK_ESCAPE;
  f->EscKeyPressfunc(key);
  DrawObject->NotInDrawingMode();
  if (!f->cadmodifiedfunc()) return true;
  return CallHook(programhooks.saveworkspaceprompt, *f, caller);
}

}  // namespace

void TForm_Zentova::Exit1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Exit1Click");
  if (!MayEnd(this, spExit)) return;
  cleardynamemallocexitappfunc();
}

void TForm_Zentova::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_Zentova::CloseWindowClicked");
  if (!MayEnd(this, spCloseWindow)) {
    Action = caNone;
    return;
  }
  // The controller must learn of this ending as of File > Exit's, or it would keep a
  // stale path and flags.
  WriteExitHandover();
  endprogramfunc();
}

// File > Exit's ending: the hand-over values first (nothing is released yet), then the
// release and the end.
void TForm_Zentova::cleardynamemallocexitappfunc() {
  TRACE("TForm_Zentova::cleardynamemallocexitappfunc");
  WriteExitHandover();
  endprogramfunc();
}

void TForm_Zentova::endprogramfunc() {
  TRACE("TForm_Zentova::endprogramfunc");
  CallHook(programhooks.release3dbuffers);
  if (processendhook) processendhook();
  Hide();
  std::fflush(nullptr);
  // No destructor runs and no setting is saved: the process ends here.
  std::_Exit(0);
}
