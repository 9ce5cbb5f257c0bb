#include "support/ProgramFixture.h"

#include <QDir>
#include <algorithm>

#include "app/Entry.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "platform/Vcl.h"
#include "render/Zoom.h"
#include "support/FakeServices.h"

namespace {
bool windowsMade = false;
ZentovaMainState* pristine = nullptr;
}  // namespace

void ProgramEnvironment::SetUp() {
  InitializeMainUnitGlobals();
  if (!Application) Application = new TApplication;
  Application->SetTitle("Zentova Orvanel CNC Lathe");
  // The program folder of the build, through the settings store like the program.
  QByteArray folder = qgetenv("ZENTOVA_PROGRAMFOLDER");
  if (!folder.isEmpty())
    services().settings->WriteString("Zentova Orvanel CNC Lathe", "InstallLocation", QString::fromLocal8Bit(folder));
}

void EnsureProgramWindows() {
  if (windowsMade) return;
  windowsMade = true;
  CreateProgramWindows();
  pristine = new ZentovaMainState(*Form_Zentova);
}

void ResetProgramState() {
  EnsureProgramWindows();
  TForm_Zentova* f = Form_Zentova;
  static_cast<ZentovaMainState&>(*f) = *pristine;
  ClearDrawingStores();
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  machinekind = 6;
  ResetFakes();
}

void ProgramTest::SetUp() { ResetProgramState(); }

void ProgramTest::TearDown() {}
