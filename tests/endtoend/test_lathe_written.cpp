// The lathe program as the controller runs it never cuts the part. Seeded random
// profiles are typed member by member (lines and three-point arcs), roughed and finished
// by the Contour of Revolution wizard, exported with the shipped program folder and run
// through LinuxCNC's interpreter; its canonical moves are checked against the profile as
// typed: no feed or arc move brings the tool point more than 1.5 machine units into the
// part, no rapid runs through the part or across the stock below the clearance, a
// profile with a face turned toward the axis is refused with a message, nothing made,
// and one whose faces turn toward the axis by no more than the rounding of the stored
// records (every third seed is made near upright) is not refused as an undercut. With
// finishing passes or without (a quarter of the seeds more are roughed with none), the
// last pass reaches every point of the profile to within the rounding of the records.
//
// ZENTOVA_LATHE_PROFILES=N runs N profiles over the shards instead of the usual few
// hundred, and each shard prints its counts; ZENTOVA_LATHE_PLOT=folder writes pictures of
// the example and of the profiles cut short or faulty; ZENTOVA_LATHE_KEEP=1
// keeps the written programs and says where.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "MillJobs.h"
#include "app/CommandLine.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "input/CircleParameters.h"
#include "input/LineParameters.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/LatheProfiles.h"
#include "support/Rs274.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"

namespace {

using lathe::Profile;

// How far (units) the written program may stray from the profile as typed: the rounding
// of the stored records (whole units, an arc's centre and radius rounded), and on a
// profile made near upright the 1.7 units a face leaning back as typed is cut as upright,
// into its overhang or short of it.
double Tolerance(const Profile& p) { return p.nearupright ? 1.5 + 0.0003 * lathe::kUnitsPerMm * 10 : 1.5; }

// What the wizard made of one profile.
struct Made {
  Profile profile;
  uint32_t seed = 0;
  std::string nc;            // the exported program; empty when nothing was exported
  std::vector<String> boxes; // the messages the click showed
  bool changed = false;      // the click changed the drawing or the rout
  int32_t elements = 0;      // rout elements made
};

// The retracts of a program: every rapid that leaves a cut and rises away from the axis
// goes straight out from where the cut ended. One that also runs along the axis by more
// than half a unit (the program's positions are written to a sixteenth of one), as a
// retract taken from an arc's stored end, a unit or so past where the arc ends on its
// circle, would, is off; a rapid that runs along the axis by more than a tenth of a
// millimetre is no retract.
struct Retracts {
  int checked = 0, off = 0;
  double most = 0;     // units along the axis, the most of any retract
  std::string first;   // the first one off
};
Retracts RetractsFromCutEnds(const std::vector<CanonMove>& moves) {
  Retracts r;
  for (size_t k = 1; k < moves.size(); ++k) {
    const CanonMove &cut = moves[k - 1], &up = moves[k];
    if (cut.kind == CanonMove::Traverse || up.kind != CanonMove::Traverse || up.afterunprinted) continue;
    if (!(std::fabs(up.x) > std::fabs(cut.x) + 1e-6)) continue;
    const double along = std::fabs(up.z - cut.z) * lathe::kUnitsPerMm;
    if (along > 0.1 * lathe::kUnitsPerMm) continue;
    ++r.checked;
    r.most = std::max(r.most, along);
    if (along > 0.5 && r.off++ == 0) {
      char text[200];
      std::snprintf(text, sizeof text, "the cut ends at Z %.6f X %.6f, its retract rises from Z %.6f (%.2f units along the axis)",
                    cut.z, cut.x, up.z, along);
      r.first = text;
    }
  }
  return r;
}

struct Result {
  Retracts retracts;
  lathe::Verdict verdict;
  std::string error;  // the interpreter's complaint
  std::vector<CanonMove> moves;  // kept for pictures
};

class LatheWritten : public jobs::JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    ResetPocketWizard();
    ASSERT_TRUE(home_.isValid() && dir_.isValid());
    store_ = services().settings;
    services().settings = MakeIniSettingsStore(home_.filePath(".config/Zentova/settings.ini"));
    // "zentova --kind lathe" with the program folder as the build lays it out.
    QStringList args{"--kind", "lathe"};
    String error;
    ASSERT_TRUE(TakeKindOption(args, error)) << error.toStdString();
    const String folder = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
    const String source = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR"));
    ASSERT_FALSE(folder.isEmpty() || source.isEmpty());
    ASSERT_EQ(jobs::ReadText(folder + "/config.txt"), jobs::ReadText(source + "/programfolder/config.txt"))
        << folder.toStdString() << "/config.txt is not the shipped file";
    Form_Zentova->programfolder = folder;
    Form_Zentova->Initialize(Form_Zentova);
    ASSERT_EQ(lathemode, 1);
    Fakes().messages->boxes.clear();
    if (!qgetenv("ZENTOVA_LATHE_KEEP").isEmpty()) {
      dir_.setAutoRemove(false);
      std::printf("programs kept in %s\n", dir_.path().toLocal8Bit().constData());
    }
  }
  void TearDown() override {
    services().settings = store_;
    Fakes().messages->okBoxesAnswerThemselves = false;
    ResetPocketWizard();
    Form_LineParameters->Hide();
    Form_CircleParameters->Hide();
    JobTest::TearDown();
  }

  static void TypeLine(const lathe::Piece& d) {
    Menu(Form_Zentova->Line1);
    TForm_LineParameters* w = Form_LineParameters;
    w->RadioButton1->SetChecked(true);
    w->Edit_X1->SetText(QString::number(d.a.z, 'f', 4));
    w->Edit_Y1->SetText(QString::number(d.a.r, 'f', 4));
    w->Edit_X2->SetText(QString::number(d.b.z, 'f', 4));
    w->Edit_Y2->SetText(QString::number(d.b.r, 'f', 4));
    w->Butn_Continue->Click();
  }
  static void TypeArc(const lathe::Piece& d) {
    Menu(Form_Zentova->Arc1);
    TForm_CircleParameters* w = Form_CircleParameters;
    w->RadBut_3Points->SetChecked(true);
    w->Edit_X1->SetText(QString::number(d.a.z, 'f', 4));
    w->Edit_Y1->SetText(QString::number(d.a.r, 'f', 4));
    w->Edit_X2->SetText(QString::number(d.m.z, 'f', 4));
    w->Edit_Y2->SetText(QString::number(d.m.r, 'f', 4));
    w->Edit_X3->SetText(QString::number(d.b.z, 'f', 4));
    w->Edit_Y3->SetText(QString::number(d.b.r, 'f', 4));
    w->Butn_Continue->Click();
  }

  // Types the profile into an empty drawing, runs the wizard with a click on the chosen
  // member and exports the program.
  Made Make(const Profile& p, uint32_t seed) {
    TForm_Zentova* f = Form_Zentova;
    Made made;
    made.profile = p;
    made.seed = seed;
    PutDrawing({}, std::min<int32_t>(MaxObjects, std::max(f->objnum, f->tracecnt) + 1));
    Fakes().messages->okBoxesAnswerThemselves = true;
    for (const lathe::Piece& d : p.drawn) d.arc ? TypeArc(d) : TypeLine(d);
    if (f->objnum != int32_t(p.drawn.size())) {
      ADD_FAILURE() << "seed " << seed << ": " << f->objnum << " objects typed for " << p.drawn.size() << " members\n"
                    << lathe::Describe(p);
      return made;
    }
    Fakes().messages->boxes.clear();
    Menu(f->Pocket1);
    TForm_Pocket* w = Form_Pocket;
    w->PocketPageControl->SetActivePage(w->RevolutionSheet);
    w->EditDepthRoughContRev->SetText(QString::number(p.rough, 'f', 4));
    w->EditDepthFinishContRev->SetText(QString::number(p.finish, 'f', 4));
    w->EditOutMatClearContRev->SetText(QString::number(p.clearance, 'f', 4));
    w->EditNumFinishPass->SetText(QString::number(p.passes));
    w->Button1->Click();
    const jobs::Stores before = jobs::Stores::Take();
    // The click on the middle of the member.
    const ObjectRecord& o = objects[p.click];
    double x = (o.x1 + o.x2) / 2.0, y = (o.y1 + o.y2) / 2.0;
    if (o.type == otArc) {
      const double t = (double(o.ti) + o.tf) / 2 / 3600 * M_PI / 180;
      x = o.xc + o.r * std::cos(t), y = o.yc + o.r * std::sin(t);
    }
    ClickAt(x, y);
    for (const RecordedBox& b : Fakes().messages->boxes) made.boxes.push_back(b.text);
    Fakes().messages->boxes.clear();
    made.changed = !jobs::Difference(jobs::Stores::Take(), before).empty();
    made.elements = f->tracecnt;
    Fakes().messages->okBoxesAnswerThemselves = false;
    if (f->tracecnt == 0) return made;
    const String rs = dir_.filePath(QString("p%1.rs").arg(seed)), nc = dir_.filePath(QString("p%1.nc").arg(seed));
    Answers({IDOK});
    Paths({rs, nc});
    Menu(f->Export2);
    made.nc = nc.toStdString();
    return made;
  }

  // The program of a profile as the interpreter runs it: its moves, or none with a failure.
  std::vector<CanonMove> Written(const Profile& p) {
    const Made made = Make(p, 0);
    EXPECT_FALSE(made.nc.empty()) << "nothing was made";
    if (made.nc.empty()) return {};
    Rs274Run run = RunRs274OnFile(made.nc);
    EXPECT_TRUE(run.accepted) << run.output;
    return run.accepted ? std::move(run.moves) : std::vector<CanonMove>{};
  }

  // The moves checked against the profile: none into the part, no rapid through it.
  static lathe::Verdict Clear(const Profile& p, const std::vector<CanonMove>& moves) {
    const lathe::Verdict v = lathe::PartCheck(p, p.clearance).Check(moves);
    EXPECT_EQ(v.gouges, 0) << v.first;
    EXPECT_EQ(v.rapidfaults, 0) << v.first;
    return v;
  }

  // Runs the interpreter on every exported program, eight at a time, and checks the moves.
  static std::vector<Result> Interpret(const std::vector<Made>& made, bool keep = false) {
    std::vector<Result> results(made.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t k = next++; k < made.size(); k = next++) {
        if (made[k].nc.empty()) continue;
        const Rs274Run run = RunRs274OnFile(made[k].nc);
        if (!run.accepted) {
          results[k].error = run.output;
          continue;
        }
        results[k].retracts = RetractsFromCutEnds(run.moves);
        results[k].verdict =
            lathe::PartCheck(made[k].profile, made[k].profile.clearance).Check(run.moves, Tolerance(made[k].profile));
        if (keep) results[k].moves = run.moves;
      }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    return results;
  }

  QTemporaryDir dir_;

 private:
  QTemporaryDir home_;
  std::shared_ptr<SettingsStoreService> store_;
};

bool SaysUndercut(const std::vector<String>& boxes) {
  for (const String& b : boxes)
    if (b.contains("undercut", Qt::CaseInsensitive)) return true;
  return false;
}

// The seeded profiles in shards, each its own ctest entry so that they run beside each
// other: shard k of kShards takes its share of the seeds 1..total.
constexpr int kShards = 6;  // as many as tests/CMakeLists.txt runs
class LatheWrittenRandom : public LatheWritten, public ::testing::WithParamInterface<int> {};

TEST_P(LatheWrittenRandom, NoMoveOfTheWrittenProgramEntersRandomProfiles) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  const QByteArray wanted = qgetenv("ZENTOVA_LATHE_PROFILES");
  const bool offtree = !wanted.isEmpty();
  const uint32_t total = offtree ? wanted.toUInt() : 360;
  const uint32_t shard = static_cast<uint32_t>(GetParam());
  const uint32_t from = 1 + total * shard / kShards, last = total * (shard + 1) / kShards, count = last + 1 - from;
  int gouging = 0, rapids = 0, undercuts = 0, refused = 0, nothing = 0, covered = 0, checked = 0, failures = 0;
  int nearupright = 0, nearrefused = 0;
  int finished = 0, finishedcovered = 0;
  double deepest = 0, moststock = 0, deepestcut = 0;
  int stockleft = 0, overdeep = 0, proud = 0, unfinished = 0;
  double mostproud = 0;
  int retracts = 0, retractsoff = 0;
  double mostalong = 0;
  constexpr uint32_t kBatch = 48;
  // Off the tree, pictures of the profiles cut over less than 95 % of their length, with
  // stock left or a cut deeper than a pass, or a fault.
  const QByteArray plots = qgetenv("ZENTOVA_LATHE_PLOT");
  int plotted = 0;
  for (uint32_t first = from; first <= last; first += kBatch) {
    std::vector<Made> made;
    for (uint32_t seed = first; seed < first + kBatch && seed <= last; ++seed) {
      Profile p = lathe::RandomProfile(seed, seed % 3 == 0);
      if (seed % 4 == 1) p.passes = 0, p.finish = 0;
      made.push_back(Make(p, seed));
      if (HasFatalFailure()) return;
    }
    const std::vector<Result> results = Interpret(made, !plots.isEmpty());
    for (size_t k = 0; k < made.size(); ++k) {
      const Made& m = made[k];
      const Result& r = results[k];
      auto fail = [&](const std::string& what) {
        if (++failures <= 5 || (offtree && failures <= 20))
          ADD_FAILURE() << "seed " << m.seed << ": " << what << "\n" << lathe::Describe(m.profile);
      };
      if (m.profile.undercut) {
        ++undercuts;
        if (SaysUndercut(m.boxes) && !m.changed) {
          ++refused;
        } else {
          fail("a profile with an undercut was not refused with a message before anything was made");
        }
        continue;
      }
      nearupright += m.profile.nearupright;
      if (SaysUndercut(m.boxes)) {
        nearrefused += m.profile.nearupright;
        fail("a profile that faces the axis by no more than two units was refused as an undercut");
        continue;
      }
      if (m.nc.empty()) {
        ++nothing;
        if (m.boxes.empty()) fail("the wizard made nothing and said nothing");
        continue;
      }
      if (!r.error.empty()) {
        fail("the interpreter refused the program: " + r.error);
        continue;
      }
      ++checked;
      deepest = std::max(deepest, r.verdict.deepest);
      gouging += r.verdict.gouges > 0;
      rapids += r.verdict.rapidfaults > 0;
      covered += r.verdict.covered >= 0.95;
      stockleft += r.verdict.stockleft > 1;
      overdeep += r.verdict.deepestcut > m.profile.rough * 10 + 0.05;
      deepestcut = std::max(deepestcut, r.verdict.deepestcut / (m.profile.rough * 10));
      moststock = std::max(moststock, r.verdict.stockleft);
      finished += m.profile.passes > 0;
      finishedcovered += m.profile.passes > 0 && r.verdict.covered >= 0.95;
      if (r.verdict.gouges > 0 || r.verdict.rapidfaults > 0) fail(r.verdict.first);
      retracts += r.retracts.checked;
      mostalong = std::max(mostalong, r.retracts.most);
      if (r.retracts.off > 0) {
        ++retractsoff;
        fail(r.retracts.first);
      }
      // With or without finishing passes, the last pass reaches the profile wherever the
      // tool does, as near as it may come into the part.
      unfinished += m.profile.passes == 0;
      mostproud = std::max(mostproud, r.verdict.proud);
      if (r.verdict.proud > Tolerance(m.profile)) {
        ++proud;
        fail(r.verdict.proudat);
      }
      if (!plots.isEmpty() && (r.verdict.covered < 0.95 || r.verdict.stockleft > 1 || r.verdict.deepestcut > m.profile.rough * 10 + 0.05 ||
                               r.verdict.gouges > 0 || r.verdict.rapidfaults > 0 || r.verdict.proud > Tolerance(m.profile)) &&
          plotted++ < 40) {
        double z0 = 1e30, z1 = -1e30, r1 = 0;
        for (const lathe::Piece& pc : m.profile.pieces)
          for (const lathe::TypedPt& q : {pc.a, pc.b}) z0 = std::min(z0, q.z), z1 = std::max(z1, q.z), r1 = std::max(r1, q.r);
        const double u = lathe::kUnitsPerMm * 10;
        const std::string png = plots.toStdString() + "/seed" + std::to_string(m.seed) + ".png";
        lathe::PlotPng(m.profile, r.moves, png, (z0 - 0.3) * u, -0.2 * u, (z1 + 0.3) * u, (r1 + 1) * u);
        std::printf("seed %u: covered %.3f, stock left %.1f mm², deepest cut %.2f mm, gouges %d, deepest %.1f, passes %d, "
                    "stock over the profile %.2f units\n%s",
                    m.seed, r.verdict.covered, r.verdict.stockleft, r.verdict.deepestcut, r.verdict.gouges, r.verdict.deepest, m.profile.passes,
                    r.verdict.proud,
                    lathe::Describe(m.profile).c_str());
      }
    }
  }
  std::printf(
      "shard %u, lathe profiles: %u, checked %d, gouging %d (deepest %.2f units), rapid faults %d, with undercut %d (refused %d), "
      "near upright without undercut %d (refused as undercut %d), made nothing %d, cut over 95%% of their length %d (with finishing %d of %d), "
      "stock thicker than a pass left over 1 mm² %d (most %.1f mm²), a cut deeper than the roughing depth %d "
      "(deepest %.2f times it), stock left over the profile beyond the tolerance %d (most %.2f units; %d profiles "
      "without finishing), retracts from a cut %d (off its end %d, the most %.2f units along the axis)\n",
      shard, count, checked, gouging, deepest, rapids, undercuts, refused, nearupright, nearrefused, nothing, covered, finishedcovered, finished,
      stockleft, moststock, overdeep, deepestcut, proud, mostproud, unfinished, retracts, retractsoff, mostalong);
  EXPECT_EQ(failures, 0);
  EXPECT_GT(checked, int(count) / 2);
  EXPECT_GT(undercuts, 0);
  EXPECT_GT(nearupright, 0);
}
INSTANTIATE_TEST_SUITE_P(Shards, LatheWrittenRandom, ::testing::Range(0, kShards));

// Random profiles beyond the CI's seeds whose program once went into the part, each with
// what it did.
TEST_F(LatheWritten, ProfilesThatOnceCutThePartStayClear) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  const struct {
    uint32_t seed;
    const char* what;
  } cases[] = {
      // The writer tracked the tool off the whole units after an arc, which ends on its
      // circle at its end angle; the next arc's centre offset, rounded from there, moved
      // its centre by up to half a unit, and that arc began 1.3 to 1.8 units off its
      // circle, where the arc before it ended: the controller turned it at that radius.
      {1093, "an arc after an arc, its centre carried off by a fraction, begun off its circle"},
      {1905, "an arc after an arc, its centre carried off by a fraction, begun off its circle"},
      {2200, "an arc after an arc, its centre carried off by a fraction, begun off its circle"},
      // The fraction carried on along two lines moved a convex arc's centre; the arc
      // ended 1.7 units under the corner where it meets the next run.
      {1549, "an arc's centre carried off by a fraction along the lines before it"},
      // On whole units, an arc after another at an angle began 1.55 units inside its
      // circle (the stored circles cross a unit or so off the stored join).
      {1419, "an arc begun inside its circle where the arc before it ended"},
      // Seeds that guard the way to an arc's start from off its circle. A start taken on
      // the stored circle (a unit or so off the drawn one) came 1.57 units into the part
      // where rounded towards it, up to 2.3 units where taken beyond the arc's start in a
      // notch, and 1.69 units in a narrow notch where the drawn join lies inside the
      // stored circle: the tool goes to the stored start instead.
      {1071, "a start on the stored circle rounded towards the part"},
      {1666, "a move onto the stored circle beyond the arc's start"},
      {1727, "a move onto the stored circle beyond the arc's start"},
      {1964, "a move onto the stored circle beyond the arc's start, in a notch"},
      {2570, "a move onto the stored circle beyond the arc's start"},
      {3035, "a move onto the stored circle in a narrow notch"},
  };
  std::vector<Made> made;
  for (const auto& c : cases) {
    made.push_back(Make(lathe::RandomProfile(c.seed), c.seed));
    ASSERT_FALSE(made.back().nc.empty()) << "seed " << c.seed << ": nothing was made";
  }
  const std::vector<Result> results = Interpret(made);
  for (size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(cases[k].what);
    const lathe::Verdict& v = results[k].verdict;
    EXPECT_EQ(results[k].error, "") << "seed " << cases[k].seed;
    EXPECT_EQ(v.gouges, 0) << "seed " << cases[k].seed << ": " << v.first << " (deepest " << v.deepest << " units)\n"
                           << lathe::Describe(made[k].profile);
    EXPECT_EQ(v.rapidfaults, 0) << "seed " << cases[k].seed << ": " << v.first;
  }
}

// The example of a convex arc roughed without a finishing pass: arcs typed as
// start, middle and end, the click on the third arc.
TEST_F(LatheWritten, ConvexArcsRoughedWithoutFinishingStayOutside) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  Profile p;
  p.pieces = {{true, {16.1898, 1.3899}, {17.1528, 2.4899}, {18.4758, 1.8676}},
              {true, {18.4758, 1.8676}, {19.755, 2.3661}, {21.1268, 2.4229}},
              {true, {21.1268, 2.4229}, {22.745, 1.9902}, {23.8822, 3.22}},
              {false, {23.8822, 3.22}, {}, {24.9235, 3.22}},
              {false, {24.9235, 3.22}, {}, {24.9235, 0}}};
  p.drawn = p.pieces;
  p.click = 2;
  p.rough = 0.471, p.finish = 0.031, p.clearance = 0.45, p.passes = 0;
  const std::vector<CanonMove> moves = Written(p);
  ASSERT_FALSE(moves.empty());
  const lathe::Verdict v = lathe::PartCheck(p, p.clearance).Check(moves);
  EXPECT_EQ(v.gouges, 0) << v.first << " (deepest " << v.deepest << " units)";
  if (const QByteArray folder = qgetenv("ZENTOVA_LATHE_PLOT"); !folder.isEmpty()) {
    const double u = lathe::kUnitsPerMm * 10;
    const std::string base = folder.toStdString();
    EXPECT_EQ(lathe::PlotPng(p, moves, base + "/example-whole.png", 15.5 * u, -0.2 * u, 25.5 * u, 4 * u), "");
    EXPECT_EQ(lathe::PlotPng(p, moves, base + "/example-first-arc.png", 16.8 * u, 2.2 * u, 17.9 * u, 2.6 * u), "");
  }
}

// What the finishing takes at z (machine units): the stock the moves before the last
// pass left there over what the last pass leaves (infinite where no move passed).
struct FinishTake {
  double before = 0, after = 0;
};
FinishTake TakeAt(const std::vector<CanonMove>& moves, double zu) {
  // The last pass: the last run of cutting moves.
  size_t first = moves.size();
  while (first > 0 && moves[first - 1].kind == CanonMove::Traverse) --first;
  while (first > 0 && moves[first - 1].kind != CanonMove::Traverse) --first;
  FinishTake t{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (size_t k = 1; k < moves.size(); ++k) {
    if (moves[k].kind == CanonMove::Traverse) continue;
    double r;
    if (!lathe::RadiusAt(moves[k - 1].z, moves[k - 1].x, moves[k], zu, r)) continue;
    double& low = k < first ? t.before : t.after;
    low = std::min(low, r);
  }
  return t;
}

// The finishing stock as typed: with 0.2 cm roughing steps and one finishing pass of
// 0.05 cm, the finishing pass takes 0.5 mm wherever the tool reaches, within two units:
// on the cylinders, at the floor of a groove and beside a step, where the roughing passes
// stop up to a step short of the allowance, and along a ball, which they rough by
// segments outside it. On a fresh home the wizard offers one finishing pass, which the
// export makes.
TEST_F(LatheWritten, FinishingTakesTheAllowanceAsTyped) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  Menu(Form_Zentova->Pocket1);
  EXPECT_EQ(Form_Pocket->EditNumFinishPass->Text().toStdString(), "1.00");
  Form_Pocket->Close();
  auto line = [](double z1, double r1, double z2, double r2) { return lathe::Piece{false, {z1, r1}, {}, {z2, r2}}; };
  const double c45 = 1.5 * std::sqrt(0.5);
  Profile groove;
  groove.pieces = {line(8, 1.5, 12, 1.5),   line(12, 1.5, 12, 1),     line(12, 1, 12.5, 1),
                   line(12.5, 1, 12.5, 1.5), line(12.5, 1.5, 16, 1.5), {true, {16, 1.5}, {16 + c45, c45}, {17.5, 0}}};
  Profile shaft;
  shaft.pieces = {line(8, 1.5, 12, 1.5), line(12, 1.5, 12, 1), line(12, 1, 16, 1), line(16, 1, 16, 0)};
  const double u = lathe::kUnitsPerMm * 10, allowance = 0.05 * u;
  struct Place {
    const char* what;
    double z, r;  // cm
  };
  std::vector<Place> groovesites = {{"the cylinder left of the groove", 10, 1.5}, {"the cylinder right of it", 14, 1.5}};
  for (const double z : {12.02, 12.1, 12.25, 12.4, 12.48}) groovesites.push_back({"the groove floor", z, 1});
  // Measured radially, away from the ball's steep end, where a unit along z is several.
  for (const double a : {30.0, 45.0, 60.0, 75.0, 85.0})
    groovesites.push_back({"the ball", 16 + 1.5 * std::cos(a * M_PI / 180), 1.5 * std::sin(a * M_PI / 180)});
  std::vector<Place> shaftsites = {{"the large diameter", 10, 1.5}};
  for (const double z : {12.02, 12.1, 12.3, 13.0, 15.9}) shaftsites.push_back({"the small diameter beside the step", z, 1});
  const struct {
    Profile* p;
    std::vector<Place> sites;
  } jobs[] = {{&groove, groovesites}, {&shaft, shaftsites}};
  uint32_t seed = 0;
  for (const auto& job : jobs) {
    Profile& p = *job.p;
    p.drawn = p.pieces;
    p.click = 0;
    p.rough = 0.2, p.finish = 0.05, p.passes = 1, p.clearance = 0.3;
    const Made made = Make(p, ++seed);
    ASSERT_FALSE(made.nc.empty()) << "nothing was made";
    const Rs274Run run = RunRs274OnFile(made.nc);
    ASSERT_TRUE(run.accepted) << run.output;
    const std::vector<CanonMove>& moves = run.moves;
    ASSERT_FALSE(moves.empty());
    const lathe::Verdict v = lathe::PartCheck(p, p.clearance).Check(moves);
    EXPECT_EQ(v.gouges, 0) << v.first;
    // The groove's profile ends in a ball down to the axis: the finishing pass's retract
    // rises from where that arc ends, as the shaft's from the foot of its end face.
    const Retracts retracts = RetractsFromCutEnds(moves);
    EXPECT_GE(retracts.checked, 2) << "the roughing's and the finishing's retracts";
    EXPECT_EQ(retracts.off, 0) << retracts.first;
    for (const Place& s : job.sites) {
      SCOPED_TRACE(testing::Message() << s.what << " at z " << s.z << " cm");
      const FinishTake t = TakeAt(moves, s.z * u);
      EXPECT_NEAR(t.after, s.r * u, 2.0) << "the finishing pass ends on the profile";
      EXPECT_NEAR(t.before - t.after, allowance, 2.0) << "units taken by the finishing pass";
    }
  }
}

// A concave arc typed to end on its upright tangent, its centre stored a rounding off so
// that its end lies 15 units above the centre's level (0.08 units of overhang): the
// profile is made and cut, not refused as an undercut. A wall leaning back by 0.002 cm
// (11 units) over the part is a real undercut and stays refused.
TEST_F(LatheWritten, ArcEndingOnAnUprightTangentIsNoUndercut) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  auto line = [](double z1, double r1, double z2, double r2) { return lathe::Piece{false, {z1, r1}, {}, {z2, r2}}; };
  Profile p;
  p.pieces = {{true, {38.3571, 0.9907}, {38.6383, 0.9062}, {38.8074, 1.1462}},
              line(38.8074, 1.1462, 39.1269, 1.1462), line(39.1269, 1.1462, 39.1269, 0.8381),
              line(39.1269, 0.8381, 39.2132, 0.8381), line(39.2132, 0.8381, 39.2132, 1.1462),
              line(39.2132, 1.1462, 40.2995, 1.1462), line(40.2995, 1.1462, 40.2995, 0.4569),
              line(40.2995, 0.4569, 41.1646, 0.4569), line(41.1646, 0.4569, 41.1646, 1.1462),
              line(41.1646, 1.1462, 43.5963, 1.1462)};
  p.drawn = p.pieces;
  p.click = 1;
  p.rough = 0.2, p.finish = 0.05, p.clearance = 0.3, p.passes = 1;
  const Made made = Make(p, 0);
  EXPECT_FALSE(SaysUndercut(made.boxes));
  ASSERT_FALSE(made.nc.empty()) << "nothing was made";
  Rs274Run run = RunRs274OnFile(made.nc);
  ASSERT_TRUE(run.accepted) << run.output;
  const lathe::Verdict v = lathe::PartCheck(p, p.clearance).Check(run.moves);
  EXPECT_EQ(v.gouges, 0) << v.first;
  EXPECT_EQ(v.rapidfaults, 0) << v.first;

  Profile leaning = p;
  leaning.pieces[4] = line(39.2132, 0.8381, 39.2112, 1.1462);
  leaning.pieces[5] = line(39.2112, 1.1462, 40.2995, 1.1462);
  leaning.drawn = leaning.pieces;
  const Made refused = Make(leaning, 0);
  EXPECT_TRUE(SaysUndercut(refused.boxes));
  EXPECT_FALSE(refused.changed);
}

// A roughing pass that meets a shoulder (here the dome of an arc) goes round it and on
// where the pass line leaves the part again, so that no later move has to take the stock
// behind the shoulder in one cut deeper than a pass.
TEST_F(LatheWritten, PassesGoOnBehindAShoulder) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  auto line = [](double z1, double r1, double z2, double r2) { return lathe::Piece{false, {z1, r1}, {}, {z2, r2}}; };
  auto arc = [](double z1, double r1, double zm, double rm, double z2, double r2) {
    return lathe::Piece{true, {z1, r1}, {zm, rm}, {z2, r2}};
  };
  Profile p;
  p.pieces = {line(26.8394, 0, 26.8394, 2.5055),          arc(26.8394, 2.5055, 26.962, 2.2975, 27.1619, 2.162),
              line(27.1619, 2.162, 27.1619, 1.9066),      line(27.1619, 1.9066, 27.631, 1.9066),
              line(27.631, 1.9066, 28.9263, 1.4308),      arc(28.9263, 1.4308, 29.7995, 1.4717, 30.565, 1.0496),
              line(30.565, 1.0496, 30.565, 0.4848),       line(30.565, 0.4848, 31.7955, 0.4848),
              line(31.7955, 0.4848, 31.7955, 1.0496),     line(31.7955, 1.0496, 32.5635, 1.0496),
              line(32.5635, 1.0496, 32.5635, 0.8907),     line(32.5635, 0.8907, 33.6002, 0.8907),
              line(33.6002, 0.8907, 33.6002, 1.0496),     line(33.6002, 1.0496, 34.6746, 1.0496),
              line(34.6746, 1.0496, 34.6746, 0)};
  // Typed in another order, some members the other way round.
  p.drawn = {p.pieces[14], p.pieces[13].Reversed(), p.pieces[12].Reversed(), p.pieces[11].Reversed(), p.pieces[10],
             p.pieces[9].Reversed(), p.pieces[8].Reversed(), p.pieces[7].Reversed(), p.pieces[6].Reversed(),
             p.pieces[5], p.pieces[4].Reversed(), p.pieces[3].Reversed(), p.pieces[2], p.pieces[1].Reversed(),
             p.pieces[0].Reversed()};
  p.click = 9;
  p.rough = 0.4546, p.finish = 0, p.clearance = 0.3213, p.passes = 0;
  const std::vector<CanonMove> moves = Written(p);
  ASSERT_FALSE(moves.empty());
  const lathe::Verdict v = Clear(p, moves);
  // Where a pass meets the dome it stops at the dome's working copies, which lie outside
  // it by up to 0.14 mm (the circumscribed pieces of a 1.6 cm radius); the pass along the
  // contour then takes that sliver with the pass step above it.
  EXPECT_LE(v.deepestcut, p.rough * 10 + 0.05 + 0.14) << "mm taken in one cut";
  EXPECT_LT(v.stockleft, 1.0) << "mm² of stock never reached";
}

// A run between two pass levels with no finishing pass: the profile (40000,20000),
// (40000,24000), (25000,24000), (25000,26000), (20000,26000) in machine units, roughed by
// 0.4 cm (2268 units) with no finishing pass. The passes lie at 26000, 23732 and 21464;
// the two lower ones meet the part at the end face and the run at 24000 lies between the
// first two. The last pass runs along the contour, so that the run comes out at its
// radius all along, taken in one cut of 2000 units, less than a pass.
TEST_F(LatheWritten, RoughingWithoutFinishingReachesTheRunBetweenTwoPassLevels) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  const double u = lathe::kUnitsPerMm * 10;
  auto line = [u](double z1, double r1, double z2, double r2) {
    auto cm = [u](double units) { return std::round(units / u * 10000) / 10000; };
    return lathe::Piece{false, {cm(z1), cm(r1)}, {}, {cm(z2), cm(r2)}};
  };
  Profile p;
  p.pieces = {line(40000, 20000, 40000, 24000), line(40000, 24000, 25000, 24000), line(25000, 24000, 25000, 26000),
              line(25000, 26000, 20000, 26000)};
  p.drawn = p.pieces;
  p.click = 1;
  p.rough = 0.4, p.finish = 0, p.passes = 0, p.clearance = 0.5;
  const std::vector<CanonMove> moves = Written(p);
  ASSERT_FALSE(moves.empty());
  const lathe::Verdict v = Clear(p, moves);
  EXPECT_LE(v.proud, 1.0) << v.proudat;
  EXPECT_LE(v.deepestcut, p.rough * 10 + 0.05) << "mm taken in one cut";
  // Along the run the lowest radius any cut passes is the run's own.
  for (const double z : {25050.0, 28000.0, 32500.0, 37000.0, 39950.0}) {
    SCOPED_TRACE(testing::Message() << "z " << z << " units");
    double lowest = std::numeric_limits<double>::infinity();
    for (size_t k = 1; k < moves.size(); ++k) {
      double r;
      if (moves[k].kind != CanonMove::Traverse && lathe::RadiusAt(moves[k - 1].z, moves[k - 1].x, moves[k], z, r))
        lowest = std::min(lowest, r);
    }
    EXPECT_NEAR(lowest, 24000, 1.0);
  }
}

// A thread on a pin turned to 8 mm radius, 44 mm long from its end face to a shoulder of
// 15 mm radius, cut from the corner of the end face: the threading page says what each
// pass takes; with its defaults (3.25 cm deep) the thread would run through the axis and
// is refused before the direction is asked; 0.1 cm deep over the default 5.08 cm it
// would run 6.8 mm into the shoulder and is refused once the direction is known; 4 cm
// long it is made, and the program as the controller runs it cuts the thread between
// the pin's radius less the depth and the pin's radius, within the pin's length.
TEST_F(LatheWritten, ThreadThroughTheAxisOrIntoTheShoulderIsRefused) {
  ASSERT_FALSE(QStandardPaths::findExecutable("rs274").isEmpty()) << "rs274 (linuxcnc-uspace) is missing";
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* w = Form_Pocket;
  const lathe::Piece pin[] = {{false, {10, 0}, {}, {10, 0.8}},
                              {false, {10, 0.8}, {}, {5.6, 0.8}},
                              {false, {5.6, 0.8}, {}, {5.6, 1.5}},
                              {false, {5.6, 1.5}, {}, {3, 1.5}}};
  Fakes().messages->okBoxesAnswerThemselves = true;
  for (const lathe::Piece& d : pin) TypeLine(d);
  Fakes().messages->okBoxesAnswerThemselves = false;
  ASSERT_EQ(f->objnum, 4);
  const double u = lathe::kUnitsPerMm * 10;
  const double cx = 10 * u, cy = 0.8 * u;  // the contact point, the corner of the end face
  struct Try {
    const char* what;
    const char* depth;
    const char* length;
    std::vector<int> answers;  // the direction question, then the message's OK
    const char* message;       // the start of the refusal; nullptr when made
  } tries[] = {
      {"the defaults, through the axis", "3.250", "5.080", {IDOK},
       "The threading operation cannot be made: its depth reaches the axis."},
      {"0.1 cm deep and 5.08 cm long, into the shoulder", "0.1", "5.08", {IDYES, IDOK},
       "The threading operation cannot be made: the thread would run into a face of larger radius.\n"
       "A face drawn 4.400 cm from the contact point"},
      {"0.1 cm deep and 4 cm long", "0.1", "4.0", {IDYES}, nullptr},
  };
  for (const Try& t : tries) {
    SCOPED_TRACE(t.what);
    Menu(f->Pocket1);
    ASSERT_TRUE(w->Visible());
    w->PocketPageControl->SetActivePage(w->ThreadingSheet);
    EXPECT_EQ(w->LabelThreadPass->Caption().toStdString(),
              "Each pass goes 0.400 cm deeper, the last one to K (the thread depth).");
    if (t.depth == std::string("3.250")) {
      EXPECT_EQ(w->Edit17->Text().toStdString(), "3.250");
      EXPECT_EQ(w->Edit15->Text().toStdString(), "5.080");
    }
    w->Edit17->SetText(t.depth);
    w->Edit15->SetText(t.length);
    w->Button1->Click();
    ASSERT_FALSE(w->Visible());
    const int32_t objects = f->objnum;
    Fakes().messages->boxes.clear();
    for (int a : t.answers) Fakes().messages->Script(a);
    ClickAt(cx, cy);
    const auto& boxes = Fakes().messages->boxes;
    ASSERT_EQ(boxes.size(), t.answers.size());
    if (t.message) {
      EXPECT_EQ(boxes.back().text.toStdString().rfind(t.message, 0), 0u) << boxes.back().text.toStdString();
      EXPECT_EQ(f->objnum, objects);
    } else {
      EXPECT_EQ(f->objnum, objects + 7);
    }
  }

  // The thread made, exported and run: the spindle-synchronised moves stay on the pin.
  const String rs = dir_.filePath("thread.rs"), nc = dir_.filePath("thread.nc");
  Answers({IDOK});
  Paths({rs, nc});
  Menu(f->Export2);
  const Rs274Run run = RunRs274OnFile(nc.toStdString());
  ASSERT_TRUE(run.accepted) << run.output;
  int threads = 0;
  for (size_t k = 1; k < run.moves.size(); ++k) {
    const CanonMove &a = run.moves[k - 1], &m = run.moves[k];
    if (m.kind != CanonMove::Feed || m.a == a.a) continue;
    ++threads;
    for (const CanonMove* e : {&a, &m}) {
      EXPECT_GE(e->x, 8.0 - 1.0 - 1e-3) << "mm: the thread's root radius";
      EXPECT_LE(e->x, 8.0 - 1.0 + 5.0 + 1e-3) << "mm: the return 5 mm (I) above the root";
      EXPECT_GE(e->z, 60.0 - 1e-3) << "mm: the thread ends 40 mm from the end face";
      EXPECT_LE(e->z, 100.0 + 1e-3) << "mm: and starts at it";
    }
  }
  EXPECT_EQ(threads, 2) << "the thread cut and the synchronised return";
}

// The checker itself: programs written by hand around a shaft of 10 mm radius from Z 0 to
// Z 50 with end faces and a dome on two walls (an arc of 5 mm radius centred at Z 25,
// X 10, from 135 to 45 degrees) are caught where they go more than 1.5 units into the
// part, and only there.
TEST(LatheChecker, CatchesHandWrittenGougesAndPassesCleanPrograms) {
  const double k = 0.5 * std::sqrt(0.5), a = 2.5 - k, b = 2.5 + k;  // cm
  Profile p;
  p.pieces = {{false, {0, 0}, {}, {0, 1}},         {false, {0, 1}, {}, {a, 1}},
              {false, {a, 1}, {}, {a, 1 + k}},     {true, {a, 1 + k}, {2.5, 1.5}, {b, 1 + k}},
              {false, {b, 1 + k}, {}, {b, 1}},     {false, {b, 1}, {}, {5, 1}},
              {false, {5, 1}, {}, {5, 0}}};
  p.clearance = 0.5;
  const lathe::PartCheck part(p, p.clearance);
  const double mu = 1 / lathe::kUnitsPerMm;  // one machine unit in mm
  auto line = [](double x, double z) {
    char text[80];
    std::snprintf(text, sizeof text, "G1 X%.6f Z%.6f\n", x, z);
    return std::string(text);
  };
  auto arc = [&](int g) {
    char text[120];
    std::snprintf(text, sizeof text, "G%d X%.6f Z%.6f I%.6f K%.6f\n", g, 10 + 10 * k, 25 + 10 * k, -10 * k, 10 * k);
    return std::string(text);
  };
  const std::string head = "G18 G21 G90 G40\nG0 X25 Z60\nG0 X25 Z-1\nG0 X10 Z-1\nG1 X10 Z0 F600\n";
  const std::string up = line(10 + 10 * k, 25 - 10 * k), down = line(10, 25 + 10 * k);
  const std::string tail = line(10, 50) + "G1 X0 Z50\nG0 X25 Z50\nM2\n";
  struct Case {
    const char* what;
    std::string program;
    int gouges, rapidfaults;
  } cases[] = {
      {"the profile traced exactly", head + line(10, 25 - 10 * k) + up + arc(2) + down + tail, 0, 0},
      {"a run 1 unit inside the part", head + line(10 - mu, 20) + line(10 - mu, 25 - 10 * k) + up + arc(2) + down + tail,
       0, 0},
      {"a run 3 units inside the part",
       head + line(10 - 3 * mu, 20) + line(10 - 3 * mu, 25 - 10 * k) + up + arc(2) + down + tail, 3, 0},
      {"the dome's chord", head + line(10, 25 - 10 * k) + up + line(10 + 10 * k, 25 + 10 * k) + down + tail, 1, 0},
      {"the dome the long way round", head + line(10, 25 - 10 * k) + up + arc(3) + down + tail, 1, 0},
      {"a rapid through the part", head + line(10, 25 - 10 * k) + up + arc(2) + down + "G0 X5 Z40\nG0 X10 Z45\n" + tail,
       0, 2},
      {"a rapid across the stock below the clearance",
       head + line(10, 25 - 10 * k) + up + arc(2) + down + "G0 X16 Z30\n" + tail, 0, 1},
      {"a retract straight out and back",
       head + line(10, 25 - 10 * k) + up + arc(2) + down + "G0 X16 Z28.535534\n" + down + tail, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CanonMove> moves = RunRs274(c.program, false);
    ASSERT_FALSE(moves.empty());
    const lathe::Verdict v = part.Check(moves);
    EXPECT_EQ(v.gouges, c.gouges) << v.first << " (deepest " << v.deepest << ")";
    EXPECT_EQ(v.rapidfaults, c.rapidfaults) << v.first;
  }
  // Depths of points: inside under the run and under the dome, outside above the dome
  // and beyond the end face.
  const double u = lathe::kUnitsPerMm;
  EXPECT_NEAR(part.Depth(10 * u, 5 * u), 5 * u, 1e-6);
  EXPECT_NEAR(part.Depth(25 * u, 14 * u), 1 * u, 1e-6);
  EXPECT_NEAR(part.Depth(25 * u, 16 * u), -1 * u, 1e-6);
  EXPECT_NEAR(part.Depth(60 * u, 5 * u), -10 * u, 1e-6);
}

}  // namespace
