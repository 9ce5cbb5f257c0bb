#include "support/ProgramFixture.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/Entry.h"
#include "core/ExitProgram.h"
#include "core/Globals.h"
#include "core/Handover.h"
#include "core/TraceFiles.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DesignAttributes.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "platform/Vcl.h"
#include "render/KeptLayer.h"
#include "render/Zoom.h"
#include "support/FakeServices.h"

namespace {

// Everything a test can change, as it stood after the windows were made.
struct Pristine {
  ZentovaMainState state;
  convcl conv;
  String messages[MessageTableSize];
  std::vector<std::pair<TMenuItem*, bool>> checkmarks;
  // The texts a language setter rewrites: menu captions, the main window's labels and
  // boxes, the width of the snap status.
  std::vector<std::pair<TMenuItem*, String>> menucaptions;
  // Which menu items the machine kind shows and enables.
  struct MenuState {
    TMenuItem* item;
    bool visible, enabled;
  };
  std::vector<MenuState> menustates;
  std::vector<std::pair<TLabel*, String>> labels;
  std::vector<std::pair<TTwoStateButton*, String>> boxes;
  int snapstatuswidth = 0;
  bool tracedisabled = false;
  int32_t tracedepth = -1;
  int32_t tracepos = 0;
  int32_t machinekind = 6;
  uint8_t millingmode = 0, lathemode = 0, designmode = 0, torchmode = 0, asktosave = 1;
  uint8_t smoothedgesmode = 0;
  bool handoverfilesent = false;
};

bool windowsMade = false;
Pristine* pristine = nullptr;

void CollectCheckmarks(TMenuItem* item, std::vector<std::pair<TMenuItem*, bool>>& out) {
  out.emplace_back(item, item->Checked());
  for (int i = 0; i < item->Count(); ++i) CollectCheckmarks(item->Items(i), out);
}

void CollectCaptions(TMenuItem* item, std::vector<std::pair<TMenuItem*, String>>& out) {
  out.emplace_back(item, item->Caption());
  for (int i = 0; i < item->Count(); ++i) CollectCaptions(item->Items(i), out);
}

void CollectMenuStates(TMenuItem* item, std::vector<Pristine::MenuState>& out) {
  out.push_back({item, item->Visible(), item->Enabled()});
  for (int i = 0; i < item->Count(); ++i) CollectMenuStates(item->Items(i), out);
}

void CollectTexts(TWinControl* parent, Pristine& p) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (auto* l = dynamic_cast<TLabel*>(c)) p.labels.emplace_back(l, l->Caption());
    if (auto* b = dynamic_cast<TTwoStateButton*>(c)) p.boxes.emplace_back(b, b->Caption());
    if (auto* w = dynamic_cast<TWinControl*>(c)) CollectTexts(w, p);
  }
}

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
  pristine = new Pristine;
  pristine->state = *Form_Zentova;
  pristine->conv = *Conv;
  std::copy(std::begin(MessageTable), std::end(MessageTable), pristine->messages);
  TMainMenu* menu = Form_Zentova->MainMenu1;
  for (int i = 0; i < menu->Count(); ++i) CollectCheckmarks(menu->Items(i), pristine->checkmarks);
  for (int i = 0; i < menu->Count(); ++i) CollectCaptions(menu->Items(i), pristine->menucaptions);
  for (int i = 0; i < menu->Count(); ++i) CollectMenuStates(menu->Items(i), pristine->menustates);
  CollectTexts(Form_Zentova, *pristine);
  pristine->snapstatuswidth = Form_Zentova->StaticText3->Width();
  pristine->tracedisabled = tracedisabled;
  pristine->tracedepth = tracedepth;
  pristine->tracepos = tracepos;
  pristine->machinekind = machinekind;
  pristine->millingmode = millingmode;
  pristine->lathemode = lathemode;
  pristine->designmode = designmode;
  pristine->torchmode = torchmode;
  pristine->asktosave = asktosave;
  pristine->smoothedgesmode = smoothedgesmode;
  pristine->handoverfilesent = handoverfilesent;
}

void ResetProgramState(int32_t usedrecords) {
  EnsureProgramWindows();
  TForm_Zentova* f = Form_Zentova;
  const Pristine& p = *pristine;
  static_cast<ZentovaMainState&>(*f) = p.state;
  ClearDrawingStores(usedrecords);
  DropKeptLayer();
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  *Conv = p.conv;
  std::copy(std::begin(p.messages), std::end(p.messages), MessageTable);
  for (const auto& [item, checked] : p.checkmarks) item->SetChecked(checked);
  for (const auto& [item, caption] : p.menucaptions) item->SetCaption(caption);
  for (const Pristine::MenuState& m : p.menustates) {
    m.item->SetVisible(m.visible);
    m.item->SetEnabled(m.enabled);
  }
  for (const auto& [label, caption] : p.labels) label->SetCaption(caption);
  for (const auto& [box, caption] : p.boxes) box->SetCaption(caption);
  f->StaticText3->SetWidth(p.snapstatuswidth);
  tracedisabled = p.tracedisabled;
  tracedepth = p.tracedepth;
  tracepos = p.tracepos;
  machinekind = p.machinekind;
  millingmode = p.millingmode;
  lathemode = p.lathemode;
  designmode = p.designmode;
  torchmode = p.torchmode;
  asktosave = p.asktosave;
  smoothedgesmode = p.smoothedgesmode;
  printmode = dxfexportmode = render3dmode = gcodeimportmode = 1;
  handoverfilesent = p.handoverfilesent;
  // The timer's, the hand-over's and the diagnostic keys' globals, and the process end.
  HandoverFlags = 0;
  handoverwritten = false;
  handoverpollcount = 0;
  handoverminimised = false;
  scrollredrawlatch = false;
  scrollredrawticks = 0;
  rubberbandlive = true;
  statedumpon = dumpfileschosen = tracefilechosen = false;
  tracefilename = String();
  for (String& s : statedumpfiles) s = String();
  for (String& s : handovervalues) s = String();
  commandlinefile = String();
  processendhook = nullptr;
  f->Tag = 0;
  ResetFakes();
}

void ProgramTest::SetUp() { ResetProgramState(); }

void ProgramTest::TearDown() {}
