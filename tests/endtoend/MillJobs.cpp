/*
 * Drives whole milling jobs through the program's own menus, forms and mouse handlers, as a list
 * of steps, and checks what comes out. Run copies the drawing stores before a step, performs it,
 * and checks that the scripted answers were used up and that the undo level moved as the step
 * declares. The copies of undoable steps are what UndoBackThrough later compares against, from the
 * newest to the oldest. The export helpers write the rout script and the program to files, then
 * either sweep the tool against the part or compare the files across a save and reopen. The forms
 * outlive a single job, so SetUp records their visible state and TearDown puts it back.
 */
#include "MillJobs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <sstream>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "input/CircleParameters.h"
#include "input/InputParameter.h"
#include "input/LineParameters.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "settings/ConfigPanel.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"
#include "toolpath/Pocket.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"
#include "clickengine/ClickEngine.h"

namespace jobs {

// Copies the part of the global tables that is in use: with objnum 3, entries 0 to 2. routed and
// routindex run parallel to objects and so share its length, while routs is counted by tracecnt.
Stores Stores::Take() {
  const TForm_Zentova* f = Form_Zentova;
  Stores s;
  s.objnum = f->objnum;
  s.tracecnt = f->tracecnt;
  s.objects.assign(::objects, ::objects + f->objnum);
  s.routs.assign(::routs, ::routs + f->tracecnt);
  s.routed.assign(::routed, ::routed + f->objnum);
  s.routindex.assign(::routindex, ::routindex + f->objnum);
  return s;
}

// An empty result means the two states are equal. Differing counts are reported first, then the
// records both sides have are compared, stopping at the first mismatch in each table to keep the
// failure message short.
std::string Difference(const Stores& a, const Stores& b) {
  std::ostringstream out;
  if (a.objnum != b.objnum) out << "objnum " << a.objnum << " against " << b.objnum << "; ";
  if (a.tracecnt != b.tracecnt) out << "tracecnt " << a.tracecnt << " against " << b.tracecnt << "; ";
  for (size_t i = 0; i < std::min(a.objects.size(), b.objects.size()); ++i) {
    if (!SameRecord(a.objects[i], b.objects[i])) {
      out << "object " << i << " differs; ";
      break;
    }
    // Take gives the link tables the same length as objects, so an index valid for objects is
    // valid here too.
    if (a.routed[i] != b.routed[i] || a.routindex[i] != b.routindex[i]) {
      out << "the link of object " << i << " differs; ";
      break;
    }
  }
  for (size_t i = 0; i < std::min(a.routs.size(), b.routs.size()); ++i) {
    if (!SameRecord(a.routs[i], b.routs[i])) {
      out << "rout element " << i << " differs; ";
      break;
    }
  }
  return out.str();
}

// Snapshot of what a job can switch on the forms and in the caption and mode globals. It holds
// plain pointers to controls and menu items, so these must still exist when Restore runs.
struct JobTest::Shown {
  struct Control {
    TControl* control;
    bool visible, enabled, tabvisible;
  };
  struct Item {
    TMenuItem* item;
    bool visible, enabled;
  };
  std::vector<Control> controls;
  std::vector<Item> items;
  String editiontitle, drillcaption, depthcaption, pocketcaption;
  uint8_t millingmode = 0, lathemode = 0, designmode = 0, torchmode = 0;
  int32_t machinekind = 0;

  // Walks the control tree from the top down, recording a container before its children. The
  // parent passed in is not recorded itself, so the state of the four forms as windows is not part
  // of the snapshot.
  void Take(TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* c = parent->Controls(i);
      auto* sheet = dynamic_cast<TTabSheet*>(c);
      // For a control that is no tab sheet this stores false, which Restore ignores because it
      // repeats the cast.
      controls.push_back({c, c->Visible(), c->Enabled(), sheet && sheet->TabVisible()});
      if (auto* w = dynamic_cast<TWinControl*>(c)) Take(w);
    }
  }
  void Take(TMenuItem* item) {
    items.push_back({item, item->Visible(), item->Enabled()});
    for (int i = 0; i < item->Count(); ++i) Take(item->Items(i));
  }
  void Take() {
    for (TForm* form : std::initializer_list<TForm*>{Form_Zentova, Form_ConfigPanel, Form_Pocket, Form_DesignSelect})
      Take(form);
    for (int i = 0; i < Form_Zentova->MainMenu1->Count(); ++i) Take(Form_Zentova->MainMenu1->Items(i));
    // The members bear the names of the globals, so the :: is what makes these copies rather than
    // self-assignments.
    editiontitle = ::editiontitle, drillcaption = ::drillcaption, depthcaption = ::depthcaption;
    pocketcaption = Form_Pocket->Caption();
    machinekind = ::machinekind, millingmode = ::millingmode, lathemode = ::lathemode, designmode = ::designmode;
    torchmode = ::torchmode;
  }
  void Restore() const {
    for (const Control& c : controls) {
      c.control->SetVisible(c.visible);
      c.control->SetEnabled(c.enabled);
      if (auto* sheet = dynamic_cast<TTabSheet*>(c.control)) sheet->SetTabVisible(c.tabvisible);
    }
    for (const Item& i : items) {
      i.item->SetVisible(i.visible);
      i.item->SetEnabled(i.enabled);
    }
    ::editiontitle = editiontitle, ::drillcaption = drillcaption, ::depthcaption = depthcaption;
    Form_Pocket->SetCaption(pocketcaption);
    ::machinekind = machinekind, ::millingmode = millingmode, ::lathemode = lathemode, ::designmode = designmode;
    ::torchmode = torchmode;
  }
};

void JobTest::SetUp() {
  ClickScriptTest::SetUp();
  // The snapshot comes before the settings below and before any step, so that it holds the state
  // the job found.
  shown_ = std::make_shared<Shown>();
  shown_->Take();
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  // The configuration window keeps its quick-setting choice from an earlier job: none is
  // checked, as at start-up.
  Form_ConfigPanel->PageControl1->SetActivePage(Form_ConfigPanel->TabSheet1);
  Form_ConfigPanel->clearquicksetting();
}

void JobTest::TearDown() {
  // The snapshot covers what lies inside the main form, not the form's own enabled flag, so that
  // is set here.
  Form_Zentova->SetEnabled(true);
  // The pointer is still null if the base SetUp threw, and TearDown runs even then.
  if (shown_) shown_->Restore();
  ClickScriptTest::TearDown();
}

// Both globals are in the snapshot, so the kind chosen here does not carry over into the next job.
void JobTest::MachineKind(int code, bool torch) {
  machinekind = code;
  torchmode = torch ? 1 : 0;
  settings::programversionsetfunc(*Form_Zentova);
}

// Refuses an item the user could not click. The assertion leaves this function alone, not the
// caller: the rest of a step still runs, and Run stops the job afterwards.
void JobTest::Menu(TMenuItem* item) {
  ASSERT_TRUE(item->Visible() && item->Enabled()) << item->Caption().toStdString() << " is not offered";
  item->Click();
}

void JobTest::ClickAt(double x, double y) {
  TForm_Zentova* f = Form_Zentova;
  const int px = UnitsToClientX(int(std::lround(x))), py = UnitsToClientY(int(std::lround(y)));
  f->MseMoved(f, TShiftState(), px, py);
  clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), px, py);
}

// Queue the answers in the order the boxes will come. Run fails a step that leaves one over, so
// script exactly as many as the step asks for.
void JobTest::Answers(std::initializer_list<int> buttons) {
  for (int b : buttons) Fakes().messages->Script(b);
}

void JobTest::Paths(std::initializer_list<String> paths) {
  for (const String& p : paths) Fakes().fileDialogs->ScriptPath(p);
}

Step JobTest::QuickSettingsStep() {
  return {"Configuration > Configuration Panel, quick settings: hard plastic, stepper motors, the RS274/NGC "
          "controller; APPLY, close",
          [] { QuickSettingsRs274(); }};
}

// The depth is filled in when the step runs, not when it is built, so an earlier step may still
// change depthofcut. The lambda is mutable because it writes into its own copy of the members.
Step JobTest::DrawingStep(std::vector<ObjectRecord> members, bool keptout) {
  return {"the drawing; Zoom > Extent", [members, keptout]() mutable {
            TForm_Zentova* f = Form_Zentova;
            for (ObjectRecord& o : members) o.depth = keptout ? KeepOutDepth : f->depthofcut;
            PutDrawing(members);
            Menu(f->Extent1);
          }};
}

// An empty torch text leaves the field as the form has it, which is how QuickSettingsStep calls
// this. APPLY is pressed before the window closes.
void JobTest::QuickSettingsRs274(const String& torchon, const String& torchoff) {
  TForm_ConfigPanel* config = Form_ConfigPanel;
  Menu(Form_Zentova->OpenConfigurationPanel1);
  config->PageControl1->SetActivePage(config->TabSheet7);
  config->RadioButton16->SetChecked(true);
  config->RadioButton24->SetChecked(true);
  config->RadioButton12->SetChecked(true);
  if (!torchon.isEmpty()) config->Edit7->SetText(torchon);
  if (!torchoff.isEmpty()) config->Edit11->SetText(torchoff);
  config->Button2->Click();
  config->Close();
}

// Needs the window to be open already, so the command that asks for the values must come first. An
// empty second value leaves that field untouched.
void JobTest::TypeParameters(const String& first, const String& second) {
  TForm_InputParameter* w = Form_InputParameter;
  ASSERT_TRUE(w->Visible()) << "the Input Parameters window is not shown";
  w->Edit_X1->SetText(first);
  if (!second.isEmpty()) w->Edit_X2->SetText(second);
  w->Butn_Continue->Click();
}

// The page is made active before its fields are filled and the button pressed. Without a fill
// function the values already on the page are used.
void JobTest::Wizard(TTabSheet* page, const std::function<void()>& fill) {
  Menu(Form_Zentova->Pocket1);
  Form_Pocket->PocketPageControl->SetActivePage(page);
  if (fill) fill();
  Form_Pocket->Button1->Click();
}

// Returns a function to pass to Wizard. It captures the pointers, not the text, so the strings
// must live until the step runs; literals do.
std::function<void()> JobTest::ThreadValues(const char* length, const char* above, const char* depth,
                                            const char* pitch) {
  return [=] {
    TForm_Pocket* w = Form_Pocket;
    w->Edit15->SetText(length);
    w->Edit16->SetText(above);
    w->Edit17->SetText(depth);
    w->Edit18->SetText(pitch);
  };
}

std::function<void()> JobTest::RevolutionValues(const char* rough, const char* finish, const char* clearance,
                                                const char* passes) {
  return [=] {
    TForm_Pocket* w = Form_Pocket;
    w->EditDepthRoughContRev->SetText(rough);
    w->EditDepthFinishContRev->SetText(finish);
    w->EditOutMatClearContRev->SetText(clearance);
    w->EditNumFinishPass->SetText(passes);
  };
}

// The final true marks the step as undoable, so Run expects exactly one undo level from it.
// QString::number writes six significant digits: 1234.5678 is typed as 1234.57, so choose
// coordinates that fit.
Step JobTest::Line(double x1, double y1, double x2, double y2) {
  return {"Draw > Line: two typed points", [=] {
            Menu(Form_Zentova->Line1);
            TForm_LineParameters* w = Form_LineParameters;
            w->RadioButton1->SetChecked(true);
            w->Edit_X1->SetText(QString::number(x1));
            w->Edit_Y1->SetText(QString::number(y1));
            w->Edit_X2->SetText(QString::number(x2));
            w->Edit_Y2->SetText(QString::number(y2));
            w->Butn_Continue->Click();
          },
          true};
}

Step JobTest::Circle(double xc, double yc, double r) {
  return {"Draw > Circle, Arc: a typed centre and radius", [=] {
            Menu(Form_Zentova->Arc1);
            TForm_CircleParameters* w = Form_CircleParameters;
            w->RadBut_CenterPointRadius->SetChecked(true);
            w->Edit_XCenter->SetText(QString::number(xc));
            w->Edit_YCenter->SetText(QString::number(yc));
            w->Edit_Radius->SetText(QString::number(r));
            w->Butn_Continue->Click();
          },
          true};
}

// The middle argument pair is a point on the way and goes into the second pair of fields; the end
// point goes into the third.
Step JobTest::Arc(double x1, double y1, double xm, double ym, double x2, double y2) {
  return {"Draw > Circle, Arc: three typed points", [=] {
            Menu(Form_Zentova->Arc1);
            TForm_CircleParameters* w = Form_CircleParameters;
            w->RadBut_3Points->SetChecked(true);
            w->Edit_X1->SetText(QString::number(x1));
            w->Edit_Y1->SetText(QString::number(y1));
            w->Edit_X2->SetText(QString::number(xm));
            w->Edit_Y2->SetText(QString::number(ym));
            w->Edit_X3->SetText(QString::number(x2));
            w->Edit_Y3->SetText(QString::number(y2));
            w->Butn_Continue->Click();
          },
          true};
}

// The file dialogs are answered in order, script first and program second. Message boxes with just
// an OK answer themselves during the export alone, so an unexpected one elsewhere is not hidden. A
// file that was not written comes back as empty text.
JobTest::Exported JobTest::Export(TMenuItem* item, const String& folder, const String& name) {
  const String rs = folder + "/" + name + ".rs", nc = folder + "/" + name + ".nc";
  Fakes().messages->okBoxesAnswerThemselves = true;
  Paths({rs, nc});
  Menu(item);
  Fakes().messages->okBoxesAnswerThemselves = false;
  EXPECT_TRUE(Fakes().fileDialogs->answers.empty()) << "the export asked for no file";
  return {ReadText(rs), ReadText(nc)};
}

std::vector<CanonMove> JobTest::ExportChecked(const String& folder, const std::string& name, const sweep::Region& part,
                                              bool outsideprotected) {
  const std::vector<CanonMove> moves = RunRs274(Export(Form_Zentova->Export1, folder, name.c_str()).program, false);
  EXPECT_FALSE(moves.empty()) << "no program";
  const written::Setting setting = written::Setting::Current();
  // When the variable names a folder, a picture of the job is put there. It is drawn ahead of the
  // check, so a failing job has its picture as well.
  if (const char* plots = std::getenv("ZENTOVA_WRITTEN_PLOTS")) {
    EXPECT_TRUE(written::Plot(moves, setting, part, std::string(plots) + "/" + name + ".png"));
  }
  const written::Verdict v = written::Check(moves, setting, part, outsideprotected);
  EXPECT_EQ(v.gouges, 0) << "the tool reaches " << v.deepest << " units into the part at (" << v.at.x << ", "
                         << v.at.y << ")";
  EXPECT_EQ(v.rapid, "");
  return moves;
}

// Proves that nothing the export depends on is lost in the project file: export, save, empty the
// program, open, then compare both the stores and a second export with the first. The moves
// returned come from the reopened project.
std::vector<CanonMove> JobTest::ExpectReopensAsSaved(TMenuItem* exportitem, const String& folder, const String& name) {
  TForm_Zentova* f = Form_Zentova;
  EXPECT_FALSE(Compute->integritycheck()) << "the job's links are broken before it is saved";
  const Exported before = Export(exportitem, folder, name + "-before");
  EXPECT_FALSE(before.program.empty());
  const String cad = folder + "/" + name + ".cad";
  const Stores saved = Stores::Take();
  // Boxes from the export are dropped, so the loop below reports just those raised while saving,
  // clearing and opening.
  Fakes().messages->boxes.clear();
  Paths({cad});
  Menu(f->Save1);
  EXPECT_TRUE(QFile::exists(cad));
  // Emptying the drawing first means that an Open which did nothing cannot pass the comparison.
  Menu(f->New1);
  EXPECT_EQ(f->objnum, 0);
  EXPECT_EQ(f->tracecnt, 0);
  Paths({cad});
  Menu(f->Open1);
  for (const RecordedBox& b : Fakes().messages->boxes) ADD_FAILURE() << "a message: " << b.text.toStdString();
  EXPECT_EQ(Difference(Stores::Take(), saved), "");
  const Exported after = Export(exportitem, folder, name + "-after");
  // Comparing inside EXPECT_TRUE keeps two whole files out of the failure message.
  EXPECT_TRUE(after.script == before.script) << "the rout script differs after the project was opened again";
  EXPECT_TRUE(after.program == before.program) << "the program differs after the project was opened again";
  std::vector<CanonMove> moves = RunRs274(after.program, true);
  EXPECT_FALSE(moves.empty());
  return moves;
}

void JobTest::Run(const std::vector<Step>& steps) {
  TForm_Zentova* f = Form_Zentova;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const Stores stores = Stores::Take();
    const int32_t level = f->undolevel;
    s.run();
    EXPECT_TRUE(Fakes().messages->answers.empty()) << "a scripted box did not come";
    EXPECT_TRUE(Fakes().fileDialogs->answers.empty()) << "a scripted file dialog did not come";
    // Leftover answers are discarded, or they would be taken by the next step and blur which one
    // failed.
    Fakes().messages->answers.clear();
    Fakes().fileDialogs->answers.clear();
    // The undo level runs round a ring of ten. From 9 to 0 the difference is -9, which % keeps
    // negative; adding 10 and reducing again gives 1 level pushed.
    const int32_t pushed = ((f->undolevel - level) % 10 + 10) % 10;
    EXPECT_EQ(pushed, s.undoable ? 1 : 0) << "undo levels pushed";
    if (s.undoable) before_.emplace_back(s.what, stores);
    if (s.check) s.check();
    // Later steps build on this one, so a fatal failure ends the job. Failed EXPECT checks let it
    // go on.
    if (testing::Test::HasFatalFailure()) return;
  }
}

// Undoes the recorded steps, newest first, and expects the stores as they were just before each
// one. More than nine steps would wrap round the ring and overwrite the oldest, so a longer job
// has to call this in between.
void JobTest::UndoBackThrough() {
  TForm_Zentova* f = Form_Zentova;
  ASSERT_LE(before_.size(), 9u) << "the ring holds nine steps back";
  for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
    SCOPED_TRACE(std::string("Edit > Undo of: ") + it->first);
    Menu(f->Undo2);
    EXPECT_EQ(Difference(Stores::Take(), it->second), "");
  }
  // With the recorded steps used up, one more undo must change nothing.
  const Stores floor = Stores::Take();
  Menu(f->Undo2);
  EXPECT_EQ(Difference(Stores::Take(), floor), "") << "an undo past the first step";
  before_.clear();
}

// Opened without text translation, so line endings stay and comparisons are byte for byte. A file
// that cannot be opened reads the same as an empty one; callers check for empty text where that
// matters.
std::string ReadText(const String& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::string();
  return file.readAll().toStdString();
}

}  // namespace jobs
