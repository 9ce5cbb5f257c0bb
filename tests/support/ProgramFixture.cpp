#include "support/ProgramFixture.h"

#include <QDir>
#include <algorithm>

#include "core/Entry.h"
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
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::copy(objects, objects + MaxObjects, savedobjects);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::copy(routs, routs + MaxObjects, savedrouts);
  std::fill(routworkrecords, routworkrecords + MaxObjects, blankrecord);
  for (ObjectRecord* level : undoobjects) std::fill(level, level + MaxObjects, blankrecord);
  for (ObjectRecord* level : undorouts) std::fill(level, level + MaxObjects, blankrecord);
  std::fill(std::begin(routed), std::end(routed), 0);
  std::fill(std::begin(routindex), std::end(routindex), -1);
  for (auto& level : undorouted) std::fill(std::begin(level), std::end(level), 0);
  for (auto& level : undoroutindex) std::fill(std::begin(level), std::end(level), -1);
  for (auto& level : undolastresult) std::fill(std::begin(level), std::end(level), 0);
  for (uint8_t* side : {selected, copyset, lastresult, repeatresult, revcontour, chainvisited})
    std::fill(side, side + MaxObjects, 0);
  std::fill(std::begin(todraw), std::end(todraw), 1);
  std::fill(std::begin(todrawprint), std::end(todrawprint), 1);
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  machinekind = 6;
  ResetFakes();
}

void ProgramTest::SetUp() { ResetProgramState(); }

void ProgramTest::TearDown() {}
