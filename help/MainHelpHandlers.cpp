// Help documents and the About box: the tutorials of Help > Quick Start Video (app/
// binds each item to its document), Help Topics (the manual), About, and the Help menu's
// state per machine kind.
#include "help/Help.h"
#include <QFileInfo>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "help/HelpDocuments.h"
#include "help/HelpTexts.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "platform/Services.h"
#include "platform/Trace.h"

String HelpDocumentPath(const TForm_Zentova& f, const String& name) {
  TRACE("HelpDocumentPath");
  // Only a folder named from the root counts: a bare or relative name would be looked
  // up in whatever folder the program was started from.
  const String& folder = f.programfolder;
  if (folder.isEmpty() || QFileInfo(folder).isRelative()) return String();
  return ProgramFile(name);
}

String TutorialPath(const TForm_Zentova& f, const String& stem) {
  TRACE("TutorialPath");
  const String video = HelpDocumentPath(f, stem + ".wmv");
  if (!video.isEmpty() && QFileInfo(video).isFile()) return video;
  return HelpDocumentPath(f, stem + ".html");
}

namespace {

void Report(TForm_Zentova& f, HelpTextId id, const String& file) {
  MessageBox(HelpText(id, file, f.language), MessageTable[213], MB_OK);
  f.refreshrequest = true;
}

}  // namespace

String HelpManualName(int32_t language) {
  switch (language) {
    case 1: return QStringLiteral("usermanual_french.pdf");
    case 2: return QStringLiteral("usermanual_spanish.pdf");
    default: return QStringLiteral("usermanual_english.pdf");
  }
}

void OpenHelpDocument(TForm_Zentova& f, const String& name, const String& path) {
  TRACE("OpenHelpDocument");
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    Report(f, HelpTextId::DocumentMissing, path.isEmpty() ? name : path);
    return;
  }
  // The desktop may tell only after the handler has returned that nothing opens the
  // document; the main window outlives every such report.
  TForm_Zentova* window = &f;
  if (!services().shell->OpenDocument(path, [window, path] { Report(*window, HelpTextId::NoViewer, path); }))
    Report(f, HelpTextId::DocumentNotOpened, path);
}

namespace help {
void OpenTutorial(TForm_Zentova& f, const char* stem) {
  TRACE("help::OpenTutorial");
  OpenHelpDocument(f, String(stem) + ".html", TutorialPath(f, stem));
}

void HelpTopics1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("help::HelpTopics1Click");
  // The manual in the language of the menus.
  const String manual = HelpManualName(f.language);
  OpenHelpDocument(f, manual, HelpDocumentPath(f, manual));
}

void About1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("help::About1Click");
  MessageBox(MessageTable[226], MessageTable[532], MB_OK);
  f.refreshrequest = true;
}

void SetHelpMenuForMachineKind(TForm_Zentova& f) {
  TRACE("help::SetHelpMenuForMachineKind");
  f.Lathe1->SetVisible(lathemode != 0);
  for (TMenuItem* m : {f.AdvancedTopics1, f.Routing1, f.GCode1}) m->SetEnabled(designmode == 0);
}
}  // namespace help
