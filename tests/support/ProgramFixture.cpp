/*
 * Gives a test binary folders of its own, builds the program's windows once and winds the program
 * back before each test. MakePrivateFolders has to run before ProgramEnvironment::SetUp, which
 * reads the folder variable that it rewrites. EnsureProgramWindows copies the fresh state into a
 * snapshot, and ResetProgramState writes it back, then sets further globals to fixed values. A new
 * global that tests change needs a place in one of those two, or its value carries over into the
 * next test.
 */
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "app/Entry.h"
#include "core/ExitProgram.h"
#include "core/Globals.h"
#include "core/Handover.h"
#include "core/TraceFiles.h"
#include "clickengine/LeaderWizard.h"
#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "input/CircleParameters.h"
#include "input/InputParameter.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/ConstructionFlags.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "model/MachineKind.h"
#include "model/DesignAttributes.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "order/VisaSend.h"
#include "platform/Trace.h"
#include "preview3d/Rendering3d.h"
#include "platform/Vcl.h"
#include "render/KeptLayer.h"
#include "render/Zoom.h"
#include "render/ZentovaAttribute.h"
#include "settings/DesignSelect.h"
#include "toolpath/Pocket.h"
#include "support/ControlSnapshot.h"
#include "support/FakeServices.h"

namespace {

// Copies of values a test can change, each put back by plain assignment.
class KeptValues {
 public:
  // Takes the copy at the time of the call but holds the variable itself by reference, so the
  // variable must outlive this object. T's own copy assignment decides how deep the restore goes.
  template <class T>
  void Keep(T& var) {
    restores_.push_back([&var, value = var] { var = value; });
  }
  // Arrays pick this overload as the more specialised one. They cannot be assigned whole, so the
  // elements are kept in a vector and copied back one by one.
  template <class T, size_t N>
  void Keep(T (&array)[N]) {
    restores_.push_back([&array, values = std::vector<T>(std::begin(array), std::end(array))] {
      std::copy(values.begin(), values.end(), array);
    });
  }
  // Runs the restores in the order they were kept and uses none of them up, so one snapshot serves
  // any number of tests.
  void Restore() const {
    for (const auto& restore : restores_) restore();
  }

 private:
  std::vector<std::function<void()>> restores_;
};

// Everything a test can change, as it stood after the windows were made: the windows'
// controls and menus, and the program's globals.
struct Pristine {
  ControlSnapshot controls;
  KeptValues values;
};

bool windowsMade = false;
// Null until EnsureProgramWindows has run, which is why ResetProgramState calls that before it
// reads the snapshot.
Pristine* pristine = nullptr;

}  // namespace

bool CopyFolder(const QString& from, const QString& to) {
  QDir src(from);
  if (!QDir().mkpath(to)) return false;
  for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = to + "/" + fi.fileName();
    // A folder recurses and a file is copied. QFile::copy refuses to overwrite, so a file already
    // at the target makes the whole copy fail, leaving what was copied so far.
    if (fi.isDir() ? !CopyFolder(fi.filePath(), target) : !QFile::copy(fi.filePath(), target)) return false;
  }
  return true;
}

// With under as /tmp/t, HOME becomes /tmp/t/home and the program folder's copy
// /tmp/t/programfolder.
std::string MakePrivateFolders(const QString& under) {
  const QString home = under + "/home";
  if (!QDir().mkpath(home)) return "cannot make " + home.toStdString();
  qputenv("HOME", QFile::encodeName(home));
  // Where set, these XDG variables take precedence over the defaults below HOME and would lead
  // back to the shared folders.
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_CACHE_HOME");
  qunsetenv("XDG_DATA_HOME");
  const QByteArray built = qgetenv("ZENTOVA_PROGRAMFOLDER");
  // Having no program folder is no error: the private home is already in force and there is
  // nothing to copy.
  if (built.isEmpty()) return std::string();
  const QString copy = under + "/programfolder";
  if (!CopyFolder(QFile::decodeName(built), copy))
    return "cannot copy the program folder " + built.toStdString() + " to " + copy.toStdString();
  // Set only after a complete copy, so a failure leaves the variable naming the build's folder.
  qputenv("ZENTOVA_PROGRAMFOLDER", QFile::encodeName(copy));
  return std::string();
}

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
  // Set before the windows are built, so that a call arriving during construction returns instead
  // of building them again.
  windowsMade = true;
  CreateProgramWindows();
  pristine = new Pristine;
  pristine->controls = ControlSnapshot::Take();
  KeptValues& v = pristine->values;
  // The main window's state, the unit converter, the texts and the geometry results.
  v.Keep(static_cast<ZentovaMainState&>(*Form_Zentova));
  // The object is kept, not the pointer: a restore writes into the Conv object that existed here.
  v.Keep(*Conv);
  v.Keep(convresult);
  v.Keep(*Geo);
  v.Keep(MessageTable);
  v.Keep(Attribute->unittext);
  v.Keep(Attribute->worktext);
  v.Keep(Attribute->savedtiptext);
  v.Keep(Attribute->positiontext);
  v.Keep(editiontitle);
  v.Keep(drillcaption);
  v.Keep(depthcaption);
  // The call trace.
  v.Keep(tracedisabled);
  v.Keep(tracedepth);
  v.Keep(tracepos);
  // The machine kind and its switches.
  v.Keep(machinekind);
  v.Keep(millingmode);
  v.Keep(lathemode);
  v.Keep(designmode);
  v.Keep(torchmode);
  v.Keep(asktosave);
  v.Keep(smoothedgesmode);
  v.Keep(handoverfilesent);
  // The construction checks' flags.
  v.Keep(invalidparabola);
  v.Keep(invalidroutparabola);
  v.Keep(invalidarc);
  v.Keep(invalidcentroid);
  v.Keep(geom::marchblockskip);
  // The other windows' own values: the wizards' parameters, the entry windows' last
  // texts, the order page, the design window and the 3D window's polygon and background
  // picture.
  v.Keep(static_cast<PocketParameters&>(*Form_Pocket));
  // The cast makes Keep deduce the values' base class, so only that part of the window is copied
  // and assigned back.
  v.Keep(static_cast<TextWizardValues&>(*Form_Text));
  v.Keep(static_cast<LeaderWizardValues&>(*Form_Leader));
  for (bool* flag : {&Form_LineParameters->usemouse, &Form_PointParameters->usemouse,
                     &Form_ParabolicParameters->usemouse, &Form_CircleParameters->usemouse,
                     &Form_CircleParameters->threepointmode}) {
    // The reference binds to the window's own flag, not to the loop's pointer, so it stays good
    // after the loop.
    v.Keep(*flag);
  }
  v.Keep(LineParametersAttribute->text);
  v.Keep(PointParametersAttribute->text);
  v.Keep(ParabolicParametersAttribute->text);
  v.Keep(CircleParametersAttribute->text);
  for (String* text : {&Form_InputParameter->valuetext, &Form_InputParameter->widthtext, &Form_InputParameter->heighttext,
                       &Form_InputParameter->sizetext, &Form_InputParameter->depthtext,
                       &Form_InputParameter->singledepthtext}) {
    v.Keep(*text);
  }
  TForm_VisaSend* visa = Form_VisaSend;
  v.Keep(visa->cardtype);
  for (bool* flag : {&visa->costcomputed, &visa->sendarmed, &visa->visasendactivated, &visa->transmitabort,
                     &visa->exchangerunning, &visa->freshactivation}) {
    v.Keep(*flag);
  }
  v.Keep(Form_DesignSelect->saveddesign);
  v.Keep(Form_DesignSelect->thicknessunitmetric);
  v.Keep(Form_DesignSelect->keepcurrentdesign);
  TForm_3DRendering* r = Form_3DRendering;
  v.Keep(r->polygonx);
  v.Keep(r->polygony);
  v.Keep(r->polyfirst);
  v.Keep(r->polycount);
  v.Keep(r->polygoncount);
  v.Keep(r->polygondefined);
  v.Keep(r->cursorinpolygon);
  v.Keep(r->polygonlines);
  for (int32_t* at : {&r->viewoffsetx, &r->viewoffsety}) v.Keep(*at);
}

void ResetProgramState(int32_t usedrecords) {
  EnsureProgramWindows();
  TForm_Zentova* f = Form_Zentova;
  // Controls go back before the values, so a kept value that restoring a control disturbs still
  // ends as its copy.
  pristine->controls.Restore();
  pristine->values.Restore();
  ClearDrawingStores(usedrecords);
  SetKeptLayerEnabled(true);
  DropKeptLayer();
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  printmode = dxfexportmode = render3dmode = gcodeimportmode = 1;
  // The timer's, the hand-over's and the diagnostic keys' globals, and the process end.
  HandoverFlags = 0;
  handoverwritten = false;
  handoverpollcount = 0;
  handoverminimised = false;
  scrollredrawlatch = false;
  scrollredrawticks = 0;
  quietticks = 0;
  rubberbandlive = true;
  statedumpon = dumpfileschosen = tracefilechosen = false;
  tracefilename = String();
  for (String& s : statedumpfiles) s = String();
  for (String& s : handovervalues) s = String();
  commandlinefile = String();
  processendhook = nullptr;
  // The program's title, which applying a machine kind sets to its edition.
  if (Application) Application->SetTitle("Zentova Orvanel CNC Lathe");
  f->Tag = 0;
  // Comes last, so that anything the steps above left in the fakes is emptied too.
  ResetFakes();
}

// Resetting before the test, not after it, means no test depends on how the one before ended. A
// derived fixture with its own SetUp must call this one.
void ProgramTest::SetUp() { ResetProgramState(); }

void ProgramTest::TearDown() {}
