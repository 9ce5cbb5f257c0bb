// The main window's construction: every default, the first reset of the stores, the
// menu check marks, the program folder, the pictures and the English message table.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "core/MessageTexts.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "render/Zoom.h"

TForm_Zentova* Form_Zentova = nullptr;

String TForm_Zentova::ReadRegistryStringHKLM(const String& keypath, const String& name) {
  TRACE("TForm_Zentova::ReadRegistryStringHKLM");
  SettingsStoreService* store = services().settings.get();
  if (!store) return String();
  try {
    return store->ReadString(keypath, name);
  } catch (...) {
    return String();
  }
}

String ProgramFile(const String& name) {
  const String& folder = Form_Zentova ? Form_Zentova->programfolder : String();
  if (folder.isEmpty()) return name;
  if (folder.endsWith('/')) return folder + name;
  return folder + "/" + name;
}

TForm_Zentova::TForm_Zentova() {
  // The window and its state are reachable through their globals while being made.
  Form_Zentova = this;
  MainState = this;
  maincanvas = Canvas();
  BuildLayout();
  TRACE("TForm_Zentova::TForm_Zentova");
  // Every member of the state starts at its default (model/MainState.h). Numbers are
  // written and read with a point whatever the locale: every number of the program goes
  // through the C-locale routines of platform/Numbers.h.
  Attribute->PenStyleForDrawing();
  StaticText4->SetCaption("TIP : 'select a MENU Command'");

  // The object information panel and the typed-entry fields start hidden.
  Panel2->Hide();
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit12, Edit13, Edit14,
                   Edit15, Edit16, Edit17, Edit18, Edit19, Edit20})
    e->Hide();

  // The stores and their side arrays, each over all of its entries; the zoom history.
  ClearDrawingStores();
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};

  // Menu check marks: the center, midpoint and end point snaps, single-object
  // selection, Duplicate and typed rotation.
  for (TMenuItem* m : {Center1, MidPoint1, EndPoint1, Segment1, Duplicate1, InputRotation1}) m->SetChecked(true);
  for (TMenuItem* m : {Nearest1, Grid2, Vertex1, Tangent1, Point2, Intersection1, Window1, InputTranslation1,
                       Tangent2pts1})
    m->SetChecked(false);

  // The program folder, from the settings store; without an entry, the program folder
  // laid out beside the program.
  programfolder = ReadRegistryStringHKLM(registrytitle, "InstallLocation");
  if (programfolder.isEmpty() && QCoreApplication::instance()) {
    const QString beside = QCoreApplication::applicationDirPath() + "/programfolder";
    if (QDir(beside).exists()) programfolder = beside;
  }

  LoadPictures();
  FillEnglishMessageTable(Attribute->MessageTable);

  handovernames[0] = "kelpar1";
  handovernames[1] = "kelpar2";
  handovernames[2] = "kelpar3";
  handovernames[3] = "kelpar4";

  // Only a window that is whole receives the housekeeping ticks.
  Timer1->SetEnabled(true);
}

void TForm_Zentova::LoadPictures() {
  TRACE("TForm_Zentova::LoadPictures");
  // A picture that is missing or unreadable stays empty; the program goes on without it
  // and names every such file in one message once all are tried.
  QStringList failures;
  for (const NamedPicture& p : MainWindowPictures) {
    try {
      (*p.bitmap)->LoadFromFile(ProgramFile(p.file));
    } catch (const Exception& e) {
      (*p.bitmap)->Clear();
      failures << e.Message;
    }
  }
  try {
    TIcon icon;
    icon.LoadFromFile(ProgramFile("ztlogo.ico"));
    SetIcon(&icon);
  } catch (const Exception& e) {
    failures << e.Message;
  }
  if (!failures.isEmpty()) ShowMessage(failures.join('\n'));
}
