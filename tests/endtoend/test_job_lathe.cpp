// A lathe job as the machinist runs it, through the main window's menus, entry windows,
// mouse and message boxes: a stepped shaft with a fillet typed point by point, roughed
// and finished by the contour of revolution, a thread cut on the small diameter, the
// program exported and run through LinuxCNC's interpreter, every command stepped back
// with Undo, and the same program imported again.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/Zentova1.h"
#include "input/CircleParameters.h"
#include "input/LineParameters.h"
#include "model/Conv.h"
#include "settings/ConfigPanel.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "settings/Settings.h"
#include "support/ClickScript.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"

namespace {

// The wizard's pages of the lathe.
constexpr int RevolutionPage = 3, ThreadingPage = 7;

class LatheJob : public ClickScriptTest {
 public:
  TForm_Zentova* f = nullptr;
  QTemporaryDir dir;

  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    ResetPocketWizard();
    machinekind = 6;
    torchmode = 0;
    settings::programversionsetfunc(*f);
    f->snapon = false;
  }
  void TearDown() override {
    ResetPocketWizard();
    Form_LineParameters->Hide();
    Form_CircleParameters->Hide();
    f->SetEnabled(true);
    ClickScriptTest::TearDown();
  }

  static void Type(TEdit* e, const char* text) { e->SetText(text); }

  // Draw > Line, two typed points, Continue.
  void TypedLine(const char* x1, const char* y1, const char* x2, const char* y2) {
    f->Line1->Click();
    TForm_LineParameters* w = Form_LineParameters;
    ASSERT_TRUE(w->Visible());
    if (!w->RadioButton1->Checked()) w->RadioButton1->SetChecked(true);
    Type(w->Edit_X1, x1), Type(w->Edit_Y1, y1), Type(w->Edit_X2, x2), Type(w->Edit_Y2, y2);
    w->Butn_Continue->Click();
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(f->Enabled());
  }
  // Draw > Circle, Arc, three typed points, Continue.
  void TypedArc(const char* x1, const char* y1, const char* x2, const char* y2, const char* x3, const char* y3) {
    f->Arc1->Click();
    TForm_CircleParameters* w = Form_CircleParameters;
    ASSERT_TRUE(w->Visible());
    if (!w->RadBut_3Points->Checked()) w->RadBut_3Points->SetChecked(true);
    Type(w->Edit_X1, x1), Type(w->Edit_Y1, y1), Type(w->Edit_X2, x2), Type(w->Edit_Y2, y2);
    Type(w->Edit_X3, x3), Type(w->Edit_Y3, y3);
    w->Butn_Continue->Click();
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(f->Enabled());
  }
};

// Distance from a point to the ends of a rout element (machine units).
double ToEnds(const ObjectRecord& e, double x, double y) {
  return std::min(std::hypot(x - e.x1, y - e.y1), std::hypot(x - e.x2, y - e.y2));
}

// Whether two lines or two arcs lie on each other, in either direction (machine units).
bool SameElement(const ObjectRecord& a, const ObjectRecord& b, double tol) {
  if (a.type != b.type) return false;
  auto near = [tol](double u, double v) { return std::fabs(u - v) <= tol; };
  const bool ends = (near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2)) ||
                    (near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1));
  if (a.type == otArc) return ends && near(a.xc, b.xc) && near(a.yc, b.yc) && near(a.r, b.r);
  return ends;
}

// Whether the point lies on the arc object between its angles (ti to tf, increasing).
bool OnArc(const ObjectRecord& o, double x, double y, double tol) {
  if (std::fabs(std::hypot(x - o.xc, y - o.yc) - o.r) > tol) return false;
  const double turn = 1296000;  // a full turn in the arc's angle unit
  double t = std::atan2(y - o.yc, x - o.xc) / (2 * M_PI) * turn;
  const double sweep = std::fmod(std::fmod(double(o.tf) - o.ti, turn) + turn, turn);
  const double from = std::fmod(std::fmod(t - o.ti, turn) + turn, turn);
  return from <= sweep;
}

struct Step {
  const char* story;
  std::function<void(LatheJob&)> act;
  int added;    // objects the command adds; -1: some
  bool undone;  // Edit > Undo steps the command back
};

constexpr double kTol = 3.0;  // machine units (the interpreter prints four decimals of a mm)

TEST_F(LatheJob, ShaftFromDrawingToInterpreterAndBack) {
  const String rs = dir.filePath("shaft.rs"), nc = dir.filePath("shaft.nc");
  const Step steps[] = {
      {"Machine > Configuration: the feed rate written, cutting at 20 cm/min; APPLY", [](LatheJob& t) {
         t.f->OpenConfigurationPanel1->Click();
         TForm_ConfigPanel* w = Form_ConfigPanel;
         ASSERT_TRUE(w->Visible());
         w->CheckBox5->SetChecked(true);
         // The lathe page's cutting rate.
         w->CheckBox19->SetChecked(false);
         Type(w->Edit25, "20");
         w->Button2->Click();
         w->Close();
         EXPECT_EQ(t.f->issuefeedrate, 1);
         EXPECT_EQ(t.f->cuttingrate, 20);
       }, 0, false},
      {"Draw > Line: the small diameter, from the right end", [](LatheJob& t) {
         t.TypedLine("7.0", "3.5", "6.0", "3.5");
       }, 1, true},
      {"Draw > Circle, Arc: the fillet through three typed points", [](LatheJob& t) {
         t.TypedArc("6.0", "3.5", "5.50503", "3.70503", "5.3", "4.2");
       }, 1, true},
      {"Draw > Line: the shoulder", [](LatheJob& t) { t.TypedLine("5.3", "4.2", "5.3", "4.6"); }, 1, true},
      {"Draw > Line: the large diameter", [](LatheJob& t) { t.TypedLine("5.3", "4.6", "3.5", "4.6"); }, 1, true},
      {"Wizard > Contour of Revolution: roughing by 0.4 cm, two finishing passes of 0.1 cm; click the "
       "small diameter", [](LatheJob& t) {
         t.f->Pocket1->Click();
         TForm_Pocket* p = Form_Pocket;
         ASSERT_TRUE(p->Visible());
         p->PocketPageControl->SetActivePageIndex(RevolutionPage);
         Type(p->EditDepthRoughContRev, "0.4");
         Type(p->EditDepthFinishContRev, "0.1");
         Type(p->EditOutMatClearContRev, "0.5");
         Type(p->EditNumFinishPass, "2");
         p->Button1->Click();
         EXPECT_FALSE(p->Visible());
         RunClickScript({Expect().TipText("TIP : 'click on the first OBJECT to CREATE the CONTOUR of REVOLUTION'"),
                         Click(36000, 19843).AtUnits().Undos(1).Beeps(0)});
         EXPECT_GT(t.f->tracecnt, 20);
       }, -1, true},
      {"Wizard > Threading Operation: 1.0 cm of thread 0.1 cm deep at 1.5 mm; click the right end, "
       "cut right to left", [](LatheJob& t) {
         t.f->Pocket1->Click();
         TForm_Pocket* p = Form_Pocket;
         p->PocketPageControl->SetActivePageIndex(ThreadingPage);
         Type(p->Edit15, "1.0");
         Type(p->Edit16, "0.3");
         Type(p->Edit17, "0.1");
         Type(p->Edit18, "1.5");
         p->Button1->Click();
         RunClickScript({Expect().TipText("TIP : 'click on the contact point to MAKE a THREADING OPERATION'"),
                         Answer(IDYES), Click(39685, 19843).AtUnits().Boxes(1).Undos(1)});
       }, 7, true},
  };
  struct State {
    std::vector<ObjectRecord> objects, routs;
  };
  auto Now = [this] {
    return State{{objects, objects + f->objnum}, {routs, routs + f->tracecnt}};
  };
  std::vector<State> after = {Now()};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.story);
    const int32_t before = f->objnum;
    s.act(*this);
    if (s.added >= 0) {
      EXPECT_EQ(f->objnum - before, s.added);
    } else {
      EXPECT_GT(f->objnum, before);
    }
    after.push_back(Now());
  }
  const State done = after.back();

  // Machine > Export for the lathe: the help box, then the script and the program.
  ASSERT_TRUE(f->Export2->Visible());
  Fakes().messages->Script(IDOK);
  Fakes().fileDialogs->ScriptPath(rs);
  Fakes().fileDialogs->ScriptPath(nc);
  f->Export2->Click();
  EXPECT_TRUE(QFile::exists(rs));
  QFile file(nc);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<CanonMove> moves = RunRs274(file.readAll().toStdString(), false);
  ASSERT_FALSE(moves.empty());

  // The interpreter's moves in the drawing: drawing x is Z and drawing y is X.
  ASSERT_TRUE(f->lefthanded && !f->invertxy);
  const double mm = Conv->cmpermachineunit * 10;
  auto X = [mm](double Z) { return Z / mm; };
  auto Y = [mm](double Xw) { return Xw / mm; };
  int arcs = 0, feeds = 0, threads = 0;
  double x0 = 0, y0 = 0, a0 = 0;
  for (const CanonMove& m : moves) {
    SCOPED_TRACE(testing::Message() << "move to X" << m.x << " Z" << m.z);
    const double x = X(m.z), y = Y(m.x);
    if (m.kind != CanonMove::Traverse) {
      ++feeds;
      EXPECT_EQ(m.feed, 200.0) << "20 cm/min";
      double best = 1e30;
      for (const ObjectRecord& e : done.routs) best = std::min(best, ToEnds(e, x, y));
      EXPECT_LE(best, kTol) << "every cut ends where a rout element ends";
    }
    if (m.kind == CanonMove::Arc) {
      ++arcs;
      EXPECT_TRUE(m.xz);
      // The middle of the arc the controller sweeps, from the last point in the turn
      // it reports, lies on a drawn arc between its ends.
      const double cx = X(m.c2), cy = Y(m.c1);
      const double t0 = std::atan2(y0 - cy, x0 - cx), t1 = std::atan2(y - cy, x - cx);
      // The interpreter turns counter-clockwise (+1) in its (Z, X) axes, the drawing's (x, y).
      double sweep = m.rotation > 0 ? t1 - t0 : t0 - t1;
      while (sweep <= 0) sweep += 2 * M_PI;
      const double tm = t0 + (m.rotation > 0 ? 1 : -1) * sweep / 2, r = std::hypot(x0 - cx, y0 - cy);
      const double mx = cx + r * std::cos(tm), my = cy + r * std::sin(tm);
      bool on = false;
      for (const ObjectRecord& o : done.objects) on = on || (o.type == otArc && OnArc(o, mx, my, kTol));
      EXPECT_TRUE(on) << "the arc runs the drawn way round";
    }
    if (m.kind == CanonMove::Feed && m.a != a0) {
      ++threads;
      // 1.0 cm at 1.5 mm a turn: 6 2/3 turns, the spindle and the carriage together.
      EXPECT_NEAR(std::fabs(m.a - a0), 10.0 / 1.5 * 360, 1e-3);
      EXPECT_NEAR(std::fabs(m.z - (x0 * mm)), 10.0, 1e-3);
    }
    x0 = x, y0 = y, a0 = m.a;
  }
  int elements = 0, routarcs = 0;
  for (const ObjectRecord& e : done.routs) elements += e.type != otPoint, routarcs += e.type == otArc;
  EXPECT_EQ(arcs, routarcs);
  EXPECT_GE(feeds, elements);
  EXPECT_EQ(threads, 2) << "the thread cut and the synchronised return";

  // Edit > Undo: each command of the story steps back on its own.
  for (size_t k = after.size() - 1; k > 0; --k) {
    if (!steps[k - 1].undone) continue;
    SCOPED_TRACE(steps[k - 1].story);
    f->Undo2->Click();
    ASSERT_EQ(f->objnum, int32_t(after[k - 1].objects.size()));
    ASSERT_EQ(f->tracecnt, int32_t(after[k - 1].routs.size()));
    for (int32_t i = 0; i < f->objnum; ++i) EXPECT_TRUE(SameRecord(objects[i], after[k - 1].objects[i])) << i;
  }
  EXPECT_EQ(f->objnum, 0);

  // File > Import G-Code: the program read back. Every cut of the rout comes back as an
  // element (a cut that repeats an earlier one comes back once), and every element
  // ends where a rout element ends.
  Fakes().fileDialogs->ScriptPath(nc);
  Fakes().messages->Script(IDNO);  // no report
  Fakes().messages->Script(IDNO);  // no origin offset
  f->ImportGCode1->Click();
  const std::vector<ObjectRecord> imported(objects, objects + f->objnum);
  ASSERT_FALSE(imported.empty());
  for (const ObjectRecord& e : done.routs) {
    if (e.type == otPoint) continue;
    bool found = false;
    for (const ObjectRecord& o : imported) found = found || SameElement(o, e, kTol);
    EXPECT_TRUE(found) << "rout element (" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ") type "
                       << e.type;
  }
  // The rapids between the operations come back as points too: those out at the
  // clearance diameter, beyond the largest radius drawn (the shaft is the first four
  // objects), are the corners of the way round.
  double farthest = 0;
  for (int i = 0; i < 4; ++i) farthest = std::max({farthest, double(done.objects[i].y1), double(done.objects[i].y2)});
  for (const ObjectRecord& o : imported) {
    if (o.type == otPoint && o.y1 > farthest + kTol) continue;
    double best = 1e30;
    for (const ObjectRecord& e : done.routs) best = std::min({best, ToEnds(e, o.x1, o.y1), ToEnds(e, o.x2, o.y2)});
    EXPECT_LE(best, kTol) << "imported (" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ")";
  }
  EXPECT_EQ(Fakes().messages->boxes.size(), 4u) << "the direction, the help and the two import questions";
}

}  // namespace
