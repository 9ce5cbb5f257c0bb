// The CNC MILL button: starts the machine-control program, hands it the saved project
// and the window's position through the shared hand-over values, and minimises the
// main window until the control program asks for it back.
#include "help/Help.h"
#include <QFileInfo>

#include "core/Globals.h"
#include "core/Handover.h"
#include "core/Zentova1.h"
#include "help/HelpDocuments.h"
#include "help/HelpTexts.h"
#include "model/Messages.h"
#include "platform/Services.h"
#include "platform/Trace.h"

namespace {

const char* const ControllerName = "RUZIZUVIZE.exe";

// Starts the control program from the program folder; only an executable regular file
// there is started. A failure is reported and returns false.
bool StartController(TForm_Zentova& f) {
  TRACE("StartController");
  const String path = HelpDocumentPath(f, ControllerName);
  String message;
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile() || !file.isExecutable())
    message = HelpText(HelpTextId::ControllerMissing, path.isEmpty() ? String(ControllerName) : path, f.language);
  else if (!services().shell->StartProgram(path))
    message = HelpText(HelpTextId::ControllerNotStarted, path, f.language);
  if (message.isEmpty()) return true;
  MessageBox(message, MessageTable[213], MB_OK);
  return false;
}

}  // namespace

namespace help {
void CNCMILLOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("help::CNCMILLOnClickEvent");
  SettingsStoreService& store = *services().settings;
  const String key = HandoverKey();
  handoverpollcount = 0;
  const bool opened = ReadHandoverFlags(store);
  if (!opened) handoverwritten = false;

  // Started once: a later click finds bit 1 and starts nothing. A start that fails
  // leaves the values as they were and the window where it is.
  if (!(HandoverFlags & HandoverControllerStarted)) {
    if (!StartController(f)) {
      f.refreshrequest = true;
      return;
    }
    HandoverFlags |= HandoverControllerStarted;
  }

  // The project is handed over once per save, and only when the file holds exactly
  // what is on screen.
  if (!f.projectpath.isEmpty() && !f.cadmodifiedfunc() && !handoverfilesent && opened) {
    HandoverFlags |= HandoverPathSent;
    handovervalues[3] = f.projectpath;
    handoverfilesent = true;
  } else {
    HandoverFlags &= ~uint32_t(HandoverPathSent);
    handovervalues[3] = "none";
  }
  HandoverFlags |= HandoverClicked;
  HandoverFlags &= ~uint32_t(HandoverWantWindow);

  handovervalues[0] = String::number(f.Left());
  handovervalues[1] = String::number(f.Top());
  handovervalues[2] = FormatHandoverFlags(HandoverFlags);
  if (store.KeyExists(key)) {
    store.WriteStrings(key, handovernames, handovervalues);
    handoverwritten = true;
    f.SetWindowState(wsMinimized);
    handoverminimised = true;
  }
  f.refreshrequest = true;
}
}  // namespace help
