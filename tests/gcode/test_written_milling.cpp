// The written milling program never cuts the part: seeded random contours with what a
// drawn part has that the tool does not fit (arcs tighter than the tool, small bumps
// and dents, acute tips, slivers down to a few units across, notches, slots and ribs
// narrower than the tool, fillets of a few units, some with equal ends, arcs meeting at a
// tangent) and lines typed in either direction go through the outside and the inside
// window offset (the offset replacing the outline, then Rout Automatically), the outside
// and the inside offset by segment (a click beside each member, again where the program
// asks, and whatever is not offset kept out of routing), the contour pocket;
// circles from smaller than the tool to many times its size through the circular pocket
// and its ring; windows from barely wider than the tool through the zig-zag pocket. The
// G-code exported with the shipped settings runs through LinuxCNC's interpreter, and no
// cutting move of it brings the tool disc into the drawn part by more than
// written::kLimit machine units, no rapid runs below the clearance. A command that makes
// nothing says so. ZENTOVA_WRITTEN_DRAWINGS sets the number of drawings per operation
// (thousands off-tree) and ZENTOVA_WRITTEN_FIRST_SEED the first seed;
// ZENTOVA_WRITTEN_PLOTS names a folder for pictures of the examples, and for the
// programs of the random drawings that fail.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "model/ThreePointArc.h"
#include "platform/Numbers.h"
#include "settings/ConfigFile.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/RandomContours.h"
#include "support/WrittenMilling.h"
#include "toolpath/Pocket.h"
#include "toolpath/Toolpath.h"

namespace {

enum class Op { Outside, Inside, ContourPocket, ZigZag, SegmentOutside, SegmentInside, CircularPocket };
const char* Name(Op op) {
  switch (op) {
    case Op::CircularPocket: return "circular pocket";
    case Op::Outside: return "outside window offset";
    case Op::Inside: return "inside window offset";
    case Op::ContourPocket: return "contour pocket";
    case Op::SegmentOutside: return "outside offset by segment";
    case Op::SegmentInside: return "inside offset by segment";
    default: return "zig-zag pocket";
  }
}

// A drawing through one operation: the part, its program, and whether anything was
// made (and if not, whether a message said so).
struct Job {
  std::string name;
  sweep::Region part;
  bool outsideprotected = false;
  std::string gcode;
  bool made = false, told = false;
  int routedasdrawn = 0;  // members left as drawn that Rout Automatically would cut on their line
  std::string drawing;  // the typed members, for a failure message
};

sweep::Region RegionOf(const std::vector<ObjectRecord>& members) {
  sweep::Region part;
  for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
  return part;
}

// A point d units beside the middle of member m, inside the contour or outside.
sweep::Pt Beside(const sweep::Region& part, const ObjectRecord& m, bool inside, double d) {
  const sweep::Piece q = sweep::FromRecord(m);
  const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
  const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
  sweep::Pt p{std::round(mid.x - d * dy / l), std::round(mid.y + d * dx / l)};
  if (part.Inside(p) != inside) p = {std::round(mid.x + d * dy / l), std::round(mid.y - d * dx / l)};
  return p;
}

// A click beside member m on the side asked, as near as a user zooms in to put it there:
// 600 units away where the drawing leaves room (within half a small arc's radius, as a
// click past its centre would pick the other side), nearer where the member is nearest to
// the point only closer to it (beside a sliver or in a narrow slot).
sweep::Pt Near(const sweep::Region& part, const ObjectRecord& m, bool inside) {
  const sweep::Piece q = sweep::FromRecord(m);
  sweep::Pt p;
  for (double d : {600.0, 300.0, 150.0, 60.0, 20.0, 6.0, 2.0, 1.0}) {
    if (m.type == otArc) d = std::min(d, m.r / 2.0);
    p = Beside(part, m, inside, d);
    const double own = sweep::PieceDistance(q, p);
    if (part.Inside(p) == inside && own > 0 && own <= part.Distance(p)) break;
  }
  return p;
}

size_t Longest(const std::vector<ObjectRecord>& members) {
  size_t best = 0;
  for (size_t i = 1; i < members.size(); ++i)
    if (sweep::FromRecord(members[i]).Length() > sweep::FromRecord(members[best]).Length()) best = i;
  return best;
}

class WrittenMillingTest : public ClickScriptTest {
 protected:
  void SetUp() override {
    ClickScriptTest::SetUp();
    Fakes().messages->okBoxesAnswerThemselves = true;
    millingmode = 1;
    lathemode = 0;
    torchmode = 0;
    // The shipped settings: among them the clearance the rapids keep and Z0 at the work
    // surface, which the checker reads back from the main window.
    ASSERT_TRUE(ReadConfigFile(Form_Zentova, qEnvironmentVariable("ZENTOVA_PROGRAMFOLDER") + "/config.txt"));
  }
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->ContPockRngVal = 1.0;
    Form_Pocket->CircPockRngVal = -1;
    ClickScriptTest::TearDown();
  }

  // A seeded random drawing that once went wrong, with what it did.
  struct OnceFailed {
    Op op;
    uint32_t seed;
    const char* what;
  };
  // Each drawing (narrow or not) through its operation: the interpreter takes its
  // program, which cuts nothing of the part and has no rapid fault. A drawing that makes
  // nothing fails its own case; the drawings after it are still checked.
  static void ExpectStayClear(bool narrow, const std::vector<OnceFailed>& cases) {
    const written::Setting s = written::Setting::Current();
    for (const OnceFailed& c : cases) {
      SCOPED_TRACE(c.what);
      const Job job = Random(c.op, c.seed, narrow);
      EXPECT_TRUE(job.made) << job.name;
      if (!job.made) continue;
      const written::Verdict v = written::Check(RunRs274(job.gcode, false), s, job.part, job.outsideprotected);
      EXPECT_EQ(v.gouges, 0) << job.name << ": deepest " << v.deepest << " units at (" << v.at.x << ", " << v.at.y
                             << ")";
      EXPECT_EQ(v.rapid, "") << job.name;
    }
  }

  // The drawing through the operation and the export.
  // For the window offsets the click picks member focus (the focus object) and its side.
  static Job Make(const std::vector<ObjectRecord>& typed, Op op, sweep::Pt click, double pocketwidth = -1,
                  int32_t focus = 0) {
    TForm_Zentova* f = Form_Zentova;
    Job job;
    std::vector<ObjectRecord> members = typed;
    for (ObjectRecord& o : members) o.depth = f->depthofcut;
    job.part = RegionOf(members);
    job.drawing = sweep::Describe(members);
    const size_t boxes = Fakes().messages->boxes.size();
    PutDrawing(members, std::min<int32_t>(MaxObjects, std::max(f->objnum, f->tracecnt) + 1));
    // A drawing of its own, as after File > New: no outline removed from it yet.
    f->offsetchain.removedoutlines.clear();
    const int32_t n = f->objnum;
    switch (op) {
      case Op::Outside:
      case Op::Inside:
        // Options > Duplicate off, the window over the whole contour, a click beside it;
        // then Rout Automatically from the machine origin.
        job.outsideprotected = op == Op::Inside;
        f->duplicate = false;
        f->winchk = true;
        std::fill(selected, selected + n, 1);
        f->offsetchain.chainobj = focus;
        toolpath::offsetautowindowfunc(*f, int32_t(click.x), int32_t(click.y), n, true);
        if (f->objnum > 0) toolpath::automaticroutingfunc(*f, 0, 0);
        break;
      case Op::SegmentOutside:
      case Op::SegmentInside: {
        // Select > Segment, Options > Duplicate off: a click beside each member in turn
        // (each source goes once it is offset, so the next member is the first object);
        // then Rout Automatically from the machine origin.
        job.outsideprotected = op == Op::SegmentInside;
        f->duplicate = false;
        f->winchk = false;
        f->offsetchain.ResetForCommand();
        // A member the program asks to click again, after its neighbours, is clicked
        // again once the others are.
        std::vector<ObjectRecord> again;
        auto besideeach = [&](const ObjectRecord& m, bool clickedbefore) {
          // The member as it still stands in the drawing (an offset made replaces its
          // source), or as the program kept it out when it asked for it again; one no
          // longer there was taken with a neighbour's offset.
          ObjectRecord standing = m;
          if (clickedbefore) standing.depth = KeepOutDepth;
          int32_t source = -1;
          for (int32_t i = 0; i < f->objnum && source < 0; ++i)
            if (SameRecord(objects[i], standing)) source = i;
          if (source < 0) return;
          const sweep::Pt p = Near(job.part, m, op == Op::SegmentInside);
          const size_t before = Fakes().messages->boxes.size();
          toolpath::offsetautosegmentfunc(*f, p.x, p.y, source, 0, 0);
          for (size_t b = before; b < Fakes().messages->boxes.size(); ++b)
            if (Fakes().messages->boxes[b].text.contains("click this arc again")) again.push_back(m);
        };
        for (const ObjectRecord& m : members) besideeach(m, false);
        for (const ObjectRecord& m : std::vector<ObjectRecord>(again)) besideeach(m, true);
        // Whatever stands as drawn, not offset, is a boundary only: out of routing.
        for (int32_t i = 0; i < f->objnum; ++i) {
          ObjectRecord asdrawn = objects[i];
          asdrawn.depth = f->depthofcut;
          job.routedasdrawn += objects[i].depth > -1.0 &&
                               std::any_of(members.begin(), members.end(),
                                           [&](const ObjectRecord& m) { return SameRecord(asdrawn, m); });
        }
        if (f->objnum > 0) toolpath::automaticroutingfunc(*f, 0, 0);
        break;
      }
      case Op::ContourPocket:
      case Op::CircularPocket: {
        // The wizard's contour pocket, or its circular pocket (with a width, its ring on
        // the side of the click), armed; a click picks the outline, no window.
        const bool circle = op == Op::CircularPocket;
        const sweep::Pt centre{double(members[0].xc), double(members[0].yc)};
        job.outsideprotected = !circle || sweep::Dist(click, centre) < members[0].r;
        f->winchk = false;
        (circle ? Form_Pocket->CircPockRngVal : Form_Pocket->ContPockRngVal) = pocketwidth;
        RunClickScript({Arm([circle] {
                          Form_Zentova->offsetauto = true;
                          Form_Zentova->SetWizardToolCode(circle ? 0 : 1);
                          Form_Zentova->offsetchain.ResetForCommand();
                        }),
                        Click(int(click.x), int(click.y)).AtUnits()});
        break;
      }
      case Op::ZigZag: break;
    }
    job.made = f->tracecnt > 0;
    job.told = Fakes().messages->boxes.size() > boxes;
    if (job.made) job.gcode = Program();
    return job;
  }

  // The exported program; where the settings write no feed words, the controller is
  // given one first, as it keeps one from the job before.
  static std::string Program() {
    const std::string gcode = MillGcodeText(MillScriptText());
    return Form_Zentova->issuefeedrate == 1 ? gcode : "F100\r\n" + gcode;
  }

  // A zig-zag pocket of the given pattern in the window; the part lies around it.
  static Job ZigZag(int pattern, int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax) {
    TForm_Zentova* f = Form_Zentova;
    Job job;
    const std::vector<ObjectRecord> frame = {LineRec(xmin, ymin, xmax, ymin, 0), LineRec(xmax, ymin, xmax, ymax, 0),
                                             LineRec(xmax, ymax, xmin, ymax, 0), LineRec(xmin, ymax, xmin, ymin, 0)};
    job.part = RegionOf(frame);
    job.outsideprotected = true;
    job.drawing = sweep::Describe(frame);
    PutDrawing({}, std::min<int32_t>(MaxObjects, std::max(f->objnum, f->tracecnt) + 1));
    const int32_t r = TruncSat(f->drilldiameter * 0.5 * Conv->machineunitspercm);
    toolpath::zigzagpocketfunc(*Form_Zentova, pattern, xmin, ymin, xmax, ymax, r);
    job.made = f->tracecnt > 0;
    if (job.made) job.gcode = Program();
    return job;
  }

  // The seeded random drawing of the operation; narrow: with features narrower than the
  // tool (the drawings before had none of slivers, notches, ribs, S-curves and tiny
  // fillets, nor narrow windows and small circles, and no rough contours by segment).
  static Job Random(Op op, uint32_t seed, bool narrow = true) {
    randcontour::Maker maker(seed * 4 + uint32_t(op));
    if (op == Op::ZigZag) {
      const int32_t x = maker.U(-300000, 300000), y = maker.U(-300000, 300000);
      const int pattern = maker.U(1, 8);
      // One window in three is at most 600 units wider than the tool across.
      const int32_t across = 2 * TruncSat(Form_Zentova->drilldiameter * 0.5 * Conv->machineunitspercm);
      auto side = [&] { return narrow && maker.U(0, 2) == 0 ? across + maker.U(0, 600) : maker.U(2000, 30000); };
      const int32_t w = side(), h = side();
      Job job = ZigZag(pattern, x, y, x + w, y + h);
      job.name = std::string(Name(op)) + ", seed " + std::to_string(seed);
      return job;
    }
    if (op == Op::CircularPocket) {
      // A circle the tool does not fit in (one in six), one it barely fits in (one in
      // six), or a larger one (only those without narrow); its pocket, or a ring 0.5 or
      // 1 cm wide about it.
      const int32_t x = maker.U(-300000, 300000), y = maker.U(-300000, 300000);
      const int size = narrow ? maker.U(0, 5) : 2;
      const int32_t r = size == 0 ? maker.U(1, 900) : size == 1 ? maker.U(900, 1900) : maker.U(1900, 30000);
      const double width = std::array<double, 3>{-1, 0.5, 1.0}[maker.U(0, 2)];
      // The pocket's click inside the circle; the ring's inside (about an island) or
      // outside (about a boss).
      const bool outside = width > 0 && maker.U(0, 1) == 1;
      const double a = maker.U(0, 359) * sweep::kPi / 180;
      const double d = outside ? r + 600.0 : std::max(0.0, r - std::min(600.0, r / 2.0));
      const sweep::Pt click{std::round(x + d * std::cos(a)), std::round(y + d * std::sin(a))};
      ObjectRecord circle = blankrecord;
      circle.type = otArc;
      circle.xc = x, circle.yc = y, circle.r = r, circle.ti = 0, circle.tf = 1296000;
      circle.x1 = circle.x2 = x + r, circle.y1 = circle.y2 = y;
      Job job = Make({circle}, op, click, width);
      job.name = std::string(Name(op)) + ", seed " + std::to_string(seed);
      return job;
    }
    const bool bysegment = op == Op::SegmentOutside || op == Op::SegmentInside;
    randcontour::Contour c;
    if (narrow) c = maker.MakeNarrow();
    else c = bysegment ? maker.Make(maker.U(0, 1) == 1) : maker.MakeRough();
    const sweep::Region part = RegionOf(c.members);
    const size_t longest = Longest(c.members);
    const ObjectRecord& m = c.members[longest];
    double width = -1;
    if (op == Op::ContourPocket) width = std::array<double, 3>{-1, 1.0, 2.0}[maker.U(0, 2)];
    const sweep::Pt click = Beside(part, m, op != Op::Outside, op == Op::ContourPocket ? 600 : 2000);
    Job job = Make(c.members, op, click, width, int32_t(longest));
    job.name = std::string(Name(op)) + ", seed " + std::to_string(seed);
    return job;
  }
};

// The programs run through the interpreter side by side and checked there; returns the
// verdicts in order, with the interpreter's complaint in rapid when it refused a file.
std::vector<written::Verdict> RunAll(const std::vector<Job>& jobs, const written::Setting& s) {
  std::vector<written::Verdict> verdicts(jobs.size());
  std::atomic<size_t> next{0};
  QTemporaryDir dir;
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      if (!jobs[i].made) continue;
      const std::string path = dir.filePath(QString("p%1.ngc").arg(i)).toStdString();
      {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly)) {
          verdicts[i].rapid = "could not write " + path;
          continue;
        }
        file.write(jobs[i].gcode.data(), qint64(jobs[i].gcode.size()));
      }
      const Rs274Run run = RunRs274OnFile(path);
      if (!run.accepted) {
        verdicts[i].rapid = "the interpreter refused the program: " + run.output;
        continue;
      }
      verdicts[i] = written::Check(run.moves, s, jobs[i].part, jobs[i].outsideprotected);
      // With ZENTOVA_WRITTEN_PLOTS set, a picture of every program that fails.
      if (const char* plots = std::getenv("ZENTOVA_WRITTEN_PLOTS"); plots && !verdicts[i].Clean())
      {
        written::Plot(run.moves, s, jobs[i].part, std::string(plots) + "/" + jobs[i].name + ".png");
        QFile::copy(QString::fromStdString(path), QString::fromStdString(std::string(plots) + "/" + jobs[i].name + ".ngc"));
      }
      QFile::remove(QString::fromStdString(path));
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  return verdicts;
}

// The seeds of one operation's drawings: ZENTOVA_WRITTEN_DRAWINGS of them (kDrawings
// unless set) from ZENTOVA_WRITTEN_FIRST_SEED on (1 unless set), in kShards parts that
// run as separate tests, so that ctest can run them side by side.
constexpr int kShards = 2;
constexpr uint32_t kDrawings = 300;
uint32_t FromEnvironment(const char* name, uint32_t fallback) {
  const char* v = std::getenv(name);
  return v && std::atol(v) > 0 ? uint32_t(std::atol(v)) : fallback;
}

struct Shard {
  Op op;
  int part;
};

// The operations whose drawings hold features narrower than the tool in every run; the
// others draw contours without slivers, notches, ribs, S-curves and tiny fillets unless
// ZENTOVA_WRITTEN_NARROW is 1, until their paths keep clear of such features (the
// drawings that still cut the part are listed in the project's notes).
bool Narrow(Op op) {
  if (op == Op::SegmentOutside || op == Op::SegmentInside) return true;
  if (FromEnvironment("ZENTOVA_WRITTEN_NARROW", 0) == 1) return true;
  return op == Op::ZigZag || op == Op::CircularPocket || op == Op::Inside || op == Op::Outside ||
         op == Op::ContourPocket;
}

class WrittenMillingRandom : public WrittenMillingTest, public ::testing::WithParamInterface<Shard> {};

TEST_P(WrittenMillingRandom, ProgramsKeepTheToolOutOfThePart) {
  const Op op = GetParam().op;
  const uint32_t count = FromEnvironment("ZENTOVA_WRITTEN_DRAWINGS", kDrawings);
  const uint32_t first = FromEnvironment("ZENTOVA_WRITTEN_FIRST_SEED", 1);
  const uint32_t from = first + count * uint32_t(GetParam().part) / kShards;
  const uint32_t to = first + count * uint32_t(GetParam().part + 1) / kShards;
  std::vector<Job> jobs;
  for (uint32_t seed = from; seed < to; ++seed) jobs.push_back(Random(op, seed, Narrow(op)));
  const std::vector<written::Verdict> verdicts = RunAll(jobs, written::Setting::Current());
  int gouged = 0, rapids = 0, nothing = 0, silent = 0, reported = 0, asdrawn = 0;
  double deepest = 0;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job& j = jobs[i];
    const written::Verdict& v = verdicts[i];
    nothing += !j.made;
    silent += !j.made && !j.told;
    if (!j.made && !j.told && reported < 3) ++reported, ADD_FAILURE() << j.name << ": nothing made, nothing said\n" << j.drawing;
    asdrawn += j.routedasdrawn > 0;
    if (j.routedasdrawn > 0 && reported < 3)
      ++reported, ADD_FAILURE() << j.name << ": " << j.routedasdrawn << " members left as drawn are routed\n" << j.drawing;
    gouged += v.gouges > 0;
    rapids += !v.rapid.empty();
    if (!v.Clean()) std::printf("%s: %.1f units into the part%s%s\n", j.name.c_str(), v.deepest, v.rapid.empty() ? "" : "; ", v.rapid.c_str());
    deepest = std::max(deepest, v.deepest);
    if (!v.Clean() && reported < 3) {
      ++reported;
      ADD_FAILURE() << j.name << ": " << (v.gouges ? "the tool reaches " + std::to_string(v.deepest) +
                                                         " units into the part at (" + std::to_string(v.at.x) +
                                                         ", " + std::to_string(v.at.y) + ") " : "")
                    << v.rapid << "\n" << j.drawing;
    }
  }
  const int n = int(jobs.size());
  std::printf("%s, seeds %u to %u: %d drawings, %d gouged (deepest %.1f units), %d with a rapid fault, %d made nothing "
              "(%d silently), %d with members routed as drawn\n",
              Name(op), from, to - 1, n, gouged, deepest, rapids, nothing, silent, asdrawn);
  EXPECT_EQ(gouged, 0);
  EXPECT_EQ(rapids, 0);
  EXPECT_EQ(silent, 0);
  EXPECT_EQ(asdrawn, 0);
  // Most drawings give a program.
  EXPECT_GE(n - nothing, n * 3 / 4);
}

std::vector<Shard> Shards() {
  std::vector<Shard> all;
  for (Op op : {Op::Outside, Op::Inside, Op::ContourPocket, Op::ZigZag, Op::SegmentOutside, Op::SegmentInside,
                Op::CircularPocket})
    for (int part = 0; part < kShards; ++part) all.push_back({op, part});
  return all;
}

// The tests' names, which the ctest entries pick them by: OutsideOffset1, ...
std::string ShardName(const ::testing::TestParamInfo<Shard>& info) {
  static const char* const names[] = {"OutsideOffset",        "InsideOffset",        "ContourPocket", "ZigZagPocket",
                                      "SegmentOutsideOffset", "SegmentInsideOffset", "CircularPocket"};
  return names[int(info.param.op)] + std::to_string(info.param.part + 1);
}

INSTANTIATE_TEST_SUITE_P(Drawings, WrittenMillingRandom, ::testing::ValuesIn(Shards()), ShardName);

// The random contours hold what the tool does not fit: over the drawings of the seeds the
// test runs, every kind of narrow feature comes often, and some fillets have equal ends.
TEST_F(WrittenMillingTest, TheRandomContoursHoldNarrowFeatures) {
  const uint32_t count = FromEnvironment("ZENTOVA_WRITTEN_DRAWINGS", kDrawings);
  const uint32_t first = FromEnvironment("ZENTOVA_WRITTEN_FIRST_SEED", 1);
  randcontour::Narrow sum;
  int drawings = 0, withsliver = 0, withnotch = 0, withs = 0, withfillet = 0;
  for (Op op : {Op::Outside, Op::Inside, Op::ContourPocket, Op::SegmentOutside, Op::SegmentInside}) {
    for (uint32_t seed = first; seed < first + count; ++seed) {
      randcontour::Maker maker(seed * 4 + uint32_t(op));
      randcontour::Narrow n;
      const randcontour::Contour c = maker.MakeNarrow(&n);
      // With ZENTOVA_WRITTEN_PLOTS set, pictures of the first few.
      if (const char* plots = std::getenv("ZENTOVA_WRITTEN_PLOTS"); plots && seed < first + 4) {
        const std::string name = std::string(plots) + "/drawing " + Name(op) + ", seed " + std::to_string(seed);
        EXPECT_TRUE(written::Plot({}, written::Setting::Current(), RegionOf(c.members), name + ".png"));
      }
      ++drawings;
      withsliver += n.slivers > 0, withnotch += n.notches > 0, withs += n.scurves > 0, withfillet += n.fillets > 0;
      sum.slivers += n.slivers, sum.notches += n.notches, sum.scurves += n.scurves, sum.fillets += n.fillets;
      sum.equalends += n.equalends;
    }
  }
  std::printf("%d drawings: %d slivers (in %d), %d notches and ribs (in %d), %d S-curves (in %d), %d tiny fillets "
              "(in %d), %d of them with equal ends\n",
              drawings, sum.slivers, withsliver, sum.notches, withnotch, sum.scurves, withs, sum.fillets, withfillet,
              sum.equalends);
  for (int with : {withsliver, withnotch, withs, withfillet}) EXPECT_GE(with, drawings / 10);
  EXPECT_GT(sum.equalends, 0);
}

// Drawings that once gave a program into the part, each with what it did.
TEST_F(WrittenMillingTest, DrawingsThatOnceCutThePartStayClear) {
  ExpectStayClear(false, {
      // Two offsets of nearly collinear lines beside a notch narrower than the tool
      // crossed, rounded, 1.3 units too near the notch's mouth; the line on from there
      // came 1.7 units into the part.
      {Op::Outside, 79, "a crossing of nearly side by side offsets"},
      // An arc's offset crossed the sharp join of the offsets beside a tip; its part
      // between the two crossings stayed, the rout came back across its chord, 17 units
      // into the part.
      {Op::Inside, 1660, "the chord of an arc across a narrow neck"},
      // An offset arc inside a dent began 1.3 units off its circle, where a line met it
      // at a shallow angle; the controller turned it at that radius, 1.6 units into the
      // part.
      {Op::Outside, 141, "an arc begun off its circle"},
      // The writer tracked the tool off the whole units after an arc that ended a
      // fraction of a unit off them; the lines after it carried the fraction on, and the
      // next arc's centre offset, rounded from there, put its centre up to half a unit
      // off the stored one: the controller turned it 1.5 to 1.8 units into the part.
      {Op::ContourPocket, 159, "an arc's centre carried off by a fraction"},
      {Op::Inside, 278, "an arc's centre carried off by a fraction"},
      {Op::ContourPocket, 329, "an arc's centre carried off by a fraction"},
      {Op::ContourPocket, 366, "an arc's centre carried off by a fraction"},
      // A drawn arc's stored end lay a unit off its own circle on the tool's side; the
      // offset arc, the tool radius from the circle, passed that corner 898.5 units off
      // with a tool radius of 900 near its end.
      {Op::ContourPocket, 379, "an offset arc past a corner off its drawn circle"},
      // The same corner where the offset arc ended 899.45 units from it and the round
      // about it began there.
      {Op::Inside, 2340, "an offset arc ended inside the round about a corner"},
      // An offset arc began at a rounded crossing 1.34 units off its circle; the tool came
      // 1.58 units into the part.
      {Op::Outside, 2049, "an offset arc begun off its circle at a crossing"},
      // A drawn arc's end lay 1.1 units inside its circle at a corner the offsets pass
      // with a sharp join; the offset arc, begun 0.59 units off its own circle, passed the
      // corner mid-arc, 1.66 units too near.
      {Op::Outside, 1729, "an offset arc past a corner at a sharp join"},
      // Going round such corners, an arc tighter than the tool and the arcs on from a
      // round begun at a crossing rounded to the wrong side came 1.7 to 2.7 units in.
      {Op::Outside, 1825, "the arc on from a round about a corner"},
      {Op::Inside, 1734, "a round about a corner on an arc tighter than the tool"},
      {Op::ContourPocket, 1519, "a round about a corner on an arc tighter than the tool"},
      // Two offset arcs whose circles cross twice, 760 units apart, were joined at the
      // crossing that left the arc after it outside the other's circle, past that drawn
      // arc's end by 1.5 units.
      {Op::Inside, 2294, "two offset arcs joined at the wrong one of two near crossings"},
      // An arc passed two corners off its drawn circle; going round the first left its
      // piece on toward the second begun nearer the part, 1.67 units in.
      {Op::Outside, 3489, "an offset arc past two corners"},
      // The round about a corner ended where the writer put its end a unit away from the
      // stored one; the arc on from there turned 0.74 units nearer, 1.63 units in.
      {Op::Outside, 3785, "the arc on from a round ended a unit off"},
      // Two offsets of arcs that touch joined 1.4 units off the first one's circle, which
      // the controller turned at that radius, 1.74 units into the part.
      {Op::ContourPocket, 4056, "the join of offsets of touching arcs"},
      // The contour's walk crossed a tip narrower than its tolerance to the member beyond
      // it, went back into the tip from there and stopped: the rest of the contour was
      // no part of the pocket, and the first pass began beside its corner, 72 to 368 units
      // into the part.
      {Op::ContourPocket, 5287, "a contour walked across a narrow tip"},
      {Op::ContourPocket, 5569, "a contour walked across a narrow tip"},
      {Op::ContourPocket, 5716, "a contour walked across a narrow tip"},
      // The inside offset beside a narrow neck is two loops; the second began 556 units
      // from where the first closed, within the hold distance, and the straight cut
      // across to it ran under the arc between them, 2.85 units into the part.
      {Op::Inside, 4819, "a cut across from one closed loop to the next"},
      // Past a notch narrower than the tool the trim cut away the offset across its mouth
      // and left a gap of 822 units, which the rout bridged with a straight cut 847 units
      // from the mouth's corner: 53 units into the part.
      {Op::Outside, 9115, "a gap left across a notch's mouth"},
      // An offset of a short line, run on to meet another line's offset at an acute tip,
      // was joined there from its rounded ends: the tip lay 1.8 and 2.4 units nearer to
      // one of the lines than the tool radius.
      {Op::Inside, 11188, "an acute tip of two offset lines"},
      {Op::Inside, 8013, "an acute tip of two offset lines"},
      // A pocket's pass joined a line's offset to an arc's 1.32 units nearer to the line
      // than the tool radius; the arc, turned at its start's radius, ended there 1.54
      // units in.
      {Op::ContourPocket, 7517, "a line's offset joined to an arc's too near the line"},
      // A loop of offsets met the rest at both ends of a piece of an offset arc cut
      // before; the rout linked those ends within the hold distance by a straight cut along
      // the arc's chord, 2.6 units into the part.
      {Op::Inside, 13350, "a link along the chord of an arc cut before"},
      // Two offset arcs joined inside the tool radius about a corner each went round it,
      // the two rounds meeting at the arcs' join 1.9 units off their circle; the pass then
      // chained from the first arc to the second across the round's 119 units, within its
      // tolerance, and cut them straight, 1.9 units into the part.
      {Op::ContourPocket, 18787, "two rounds about one corner, stepped over"},
      // Two offset arcs stored head to head (a round about a corner and the offset, 31
      // units in radius, of the drawn arc beyond it) met 1.56 units off the small arc's
      // circle, which the controller turned at that radius; only joins of an arc's end
      // with another's start were settled.
      {Op::Outside, 18084, "two offset arcs joined end to end off a circle"},
      // An offset arc's far end, where a line's offset met it, lay 0.56 to 0.66 units off
      // its circle; the controller turned it at that radius all along, and beside a
      // drawn arc whose stored circle lies a unit off the typed one that came 1.5 units
      // in.
      {Op::Inside, 17761, "an offset arc begun half a unit off its circle"},
      {Op::Inside, 15934, "an offset arc begun half a unit off its circle"},
      // An arc's end moved onto its circle kept its old angle: the writer ended the arc a
      // unit from the moved point, and the line on from there began 1.5 units too near
      // the line it runs beside.
      {Op::ContourPocket, 15259, "an arc's end moved without its angle"},
      // Past a small ear in a wall, the offset of the wall beyond it ran on along the
      // offset of the wall before it, 1.5 units too near, to a dead end; its other end met
      // two pieces a unit apart, which counted as three, and the spike stayed.
      {Op::Inside, 18828, "a dead-end spike beside an ear"},
      // Joins of a round about a corner and an offset arc 18 units in radius, whose
      // circles pass a unit apart: moved to a point where the writer ends neither arc,
      // the round ended a unit from it, and the small arc, begun there, turned 1.4 units
      // off its circle.
      {Op::Inside, 10408, "a join moved where the writer ends neither arc"},
      // A join moved to where the writer ends neither arc took a pass nearer to the
      // contour than the pass check allows: the pocket's only pass was dropped.
      {Op::ContourPocket, 17, "a join moved where the writer ends neither arc"},
      // Judged only where the writer would end the arcs, a join moved to a point whose
      // stored records came nearer than the pass check allows: the pocket's only pass
      // was dropped.
      {Op::ContourPocket, 12020, "a join judged without its stored point"},
  });
}

// Drawings with features narrower than the tool that once gave a program into the part,
// or one the controller refused, each with what it did.
TEST_F(WrittenMillingTest, NarrowDrawingsThatOnceFailedStayClear) {
  ExpectStayClear(true, {
      // The contour's walk reached the top corner, which also carries a fillet of a unit
      // with both ends there, took the fillet from the line it had just taken and
      // stopped: the pocket was made of a part of the contour, whose inside test put the
      // click outside, and kept a pass piece beside the notch outside the contour, 1,802
      // units into the part.
      {Op::ContourPocket, 203, "a contour walk stopped in a fillet closed on its corner"},
      // A round about a corner began where the arc before it ended, half a unit off the
      // round's circle; the controller turned the round at that radius, 2.1 units in.
      {Op::ContourPocket, 282, "a round begun half a unit off its circle"},
      // A pass's arc began where the line before it ended, a unit inside its circle,
      // 2.2 units in.
      {Op::ContourPocket, 1596, "an arc begun a unit inside its circle"},
      // An arc run backward began at its stored end, 0.4 units inside its circle, and
      // ended past its angle at the writer's rounded end, 2.1 units in.
      {Op::ContourPocket, 1752, "an arc run backward from an end off its circle"},
      // The round about a corner where an offset arc ran into the tool radius about it
      // ended at that arc's end, 82 units inside the round's circle: the controller
      // refused the program.
      {Op::Inside, 1669, "a round about a corner ended off its circle"},
      {Op::SegmentInside, 1668, "a round about a corner ended off its circle"},
      // A fillet of 5 units between two lines whose ends lay 3 units apart: the chain
      // closed across it, its neighbours' offsets met at their crossing, and the walk
      // then offset the fillet on its own. Its offset met nothing, and the rout went back
      // from its far end to its near one by a straight move along its chord, 38.9 units
      // into the part.
      {Op::Outside, 3751, "a fillet offset after the chain closed across it"},
  });
}

}  // namespace

namespace {

// A drawing typed in centimetres: lines from point to point and three-point arcs (start,
// middle, end), in machine units.
struct Typed {
  std::vector<ObjectRecord> members;
  static int32_t U(double cm) { return static_cast<int32_t>(std::lround(cm * Conv->machineunitspercm)); }
  Typed& Line(double x1, double y1, double x2, double y2) {
    members.push_back(LineRec(U(x1), U(y1), U(x2), U(y2), 0));
    return *this;
  }
  Typed& Arc(double x1, double y1, double xm, double ym, double x2, double y2) {
    const ThreePointArc t = ArcThroughThreePoints(U(x1), U(y1), U(xm), U(ym), U(x2), U(y2));
    ObjectRecord o = blankrecord;
    EXPECT_TRUE(t.valid && StoreThreePointArc(t, true, 2, o));
    members.push_back(o);
    return *this;
  }
};

// Runs a job's program and checks it; with ZENTOVA_WRITTEN_PLOTS set, draws it there.
written::Verdict RunAndCheck(const Job& job, const std::string& picture) {
  const written::Setting s = written::Setting::Current();
  const std::vector<CanonMove> moves = RunRs274(job.gcode, false);
  EXPECT_FALSE(moves.empty());
  if (const char* dir = std::getenv("ZENTOVA_WRITTEN_PLOTS")) {
    EXPECT_TRUE(written::Plot(moves, s, job.part, std::string(dir) + "/" + picture + ".png"));
  }
  return written::Check(moves, s, job.part, job.outsideprotected);
}

// An outside offset round a contour with arcs tighter than the tool beside a narrow
// notch: the neighbours' offsets overran each other and the program cut 3.46 mm into the
// part.
TEST_F(WrittenMillingTest, OutsideOffsetPastTightArcsStaysOutOfThePart) {
  Typed t;
  t.Arc(14.313, 23.3738, 15.145, 22.8043, 16.0249, 23.2964)
      .Arc(16.0249, 23.2964, 16.1208, 23.2519, 16.1579, 23.1528)
      .Arc(16.1579, 23.1528, 15.4354, 21.7949, 16.0715, 20.3944)
      .Arc(16.0715, 20.3944, 18.2825, 21.147, 20.5985, 20.8459)
      .Arc(20.5985, 20.8459, 21.065, 21.189, 20.9883, 21.763)
      .Line(20.9883, 21.763, 18.6772, 24.6952)
      .Line(18.6772, 24.6952, 23.2958, 23.0459)
      .Line(23.2958, 23.0459, 22.2264, 25.4122)
      .Arc(22.2264, 25.4122, 22.1613, 25.4713, 22.16, 25.5592)
      .Line(22.16, 25.5592, 21.2653, 27.5389)
      .Arc(21.2653, 27.5389, 21.2394, 27.5678, 21.2017, 27.5768)
      .Arc(21.2017, 27.5768, 19.8087, 27.6901, 18.4451, 27.3834)
      .Line(18.4451, 27.3834, 14.313, 23.3738);
  const Job job = Make(t.members, Op::Outside, {double(Typed::U(16.3233)), double(Typed::U(25.436))});
  ASSERT_TRUE(job.made);
  const written::Verdict v = RunAndCheck(job, "outside-offset-tight-arcs");
  EXPECT_EQ(v.gouges, 0) << "deepest " << v.deepest << " units at (" << v.at.x << ", " << v.at.y << ")";
  EXPECT_EQ(v.rapid, "");
}

// A contour pocket 1 cm wide whose passes held an arc of no sweep: written in incremental
// words it ended a hair from its start, and the controller cut a whole circle 21.9 mm
// past the pocket's boundary.
TEST_F(WrittenMillingTest, PocketArcOfNoSweepIsNoCircle) {
  Typed t;
  t.Line(37.4069, 15.8856, 36.5519, 13.1943)
      .Arc(37.4069, 15.8856, 36.33, 15.8537, 35.365, 15.3747)
      .Line(35.365, 15.3747, 35.8528, 14.4637)
      .Line(35.8528, 14.4637, 36.3149, 13.1896)
      .Arc(36.5519, 13.1943, 36.4351, 13.1071, 36.3149, 13.1896);
  const Job job =
      Make(t.members, Op::ContourPocket, {double(Typed::U(36.9032)), double(Typed::U(14.5642))}, 1.0);
  ASSERT_TRUE(job.made);
  const written::Verdict v = RunAndCheck(job, "contour-pocket-no-sweep");
  EXPECT_EQ(v.gouges, 0) << "deepest " << v.deepest << " units at (" << v.at.x << ", " << v.at.y << ")";
  EXPECT_EQ(v.rapid, "");
}

// The checker itself, on programs written by hand over a square part 2 cm across: a cut
// a tool radius beside it, and a rapid at the clearance, pass; a cut 10 units too near,
// the whole circle an arc ending where it starts is cut as, a rapid across below the
// clearance and a rapid down into the stock are caught; a cut 1 unit too near is within
// the rounding allowed. The shipped settings put Z0 at the work surface, the cases hold
// there and with Z0 at the clearance height.
TEST_F(WrittenMillingTest, TheCheckerCatchesKnownGouges) {
  EXPECT_EQ(Form_Zentova->toolzorigin, 1) << "the shipped settings put Z0 at the work surface";
  for (int32_t origin : {Form_Zentova->toolzorigin, 1 - Form_Zentova->toolzorigin}) {
    SCOPED_TRACE(origin == 1 ? "Z0 at the work surface" : "Z0 at the clearance height");
    Form_Zentova->toolzorigin = origin;
    const written::Setting s = written::Setting::Current();
    const MillFrame& fr = s.frame;
    EXPECT_EQ(fr.z0 == 0.0, origin == 1) << "the stock top at Z0";
    const double r = s.toolradius, x0 = 100000, y0 = 100000, side = 2 * Conv->machineunitspercm;
    Job job;
    job.part = RegionOf({LineRec(x0, y0, x0 + side, y0, 0), LineRec(x0 + side, y0, x0 + side, y0 + side, 0),
                         LineRec(x0 + side, y0 + side, x0, y0 + side, 0), LineRec(x0, y0 + side, x0, y0, 0)});
    // From the drawing to the program's words.
    auto X = [&](double x) { return (x + fr.cx) * fr.f; };
    auto Y = [&](double y) { return (y * fr.sy + fr.cy) * fr.f; };
    auto Z = [&](double depth) { return fr.z0 - depth * fr.f; };
    auto word = [](const char* w, double v) {
      char b[40];
      std::snprintf(b, sizeof b, " %s%.6f", w, v);
      return std::string(b);
    };
    const double below = y0 - r, depth = 0.3 * Conv->machineunitspercm;
    auto program = [&](double y, const std::string& body) {
      return "G21 G90 G17 F100\n" + std::string("G0") + word("Z", Z(s.clearancedepth)) + "\nG0" +
             word("X", X(x0 - 2000)) + word("Y", Y(y)) + "\nG1" + word("Z", Z(depth)) + "\n" + body + "G0" +
             word("Z", Z(s.clearancedepth)) + "\nM2\n";
    };
    auto along = [&](double y) { return "G1" + word("X", X(x0 + side + 2000)) + word("Y", Y(y)) + "\n"; };
    // An arc from the cut's start about a centre 2500 units to the right and below, ending
    // where it starts: a whole circle, which reaches the part from below.
    const std::string circle = "G2" + word("X", X(x0 - 2000)) + word("Y", Y(below)) + word("I", 2500 * fr.f) +
                               word("J", -2500 * fr.sy * fr.f) + "\n";
    const struct {
      const char* what;
      std::string gcode;
      bool gouge;
      bool rapid;
    } cases[] = {
        {"a cut a tool radius beside the part", program(below, along(below)), false, false},
        {"a cut 1 unit too near", program(below + 1, along(below + 1)), false, false},
        {"a cut 10 units too near", program(below + 10, along(below + 10)), true, false},
        {"a whole circle through the part", program(below, circle), true, false},
        {"a rapid across below the clearance",
         program(below, along(below) + "G0" + word("Z", Z(s.clearancedepth + 100)) + "\nG0" + word("X", X(x0 - 2000)) + "\n"), false, true},
        {"a rapid down into the stock",
         program(below, along(below) + "G0" + word("Z", Z(s.clearancedepth)) + "\nG0" + word("X", X(x0 + 3000)) +
                            word("Y", Y(y0 - 3000)) + "\nG0" + word("Z", Z(100)) + "\n"),
         false, true},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      const written::Verdict v = written::Check(RunRs274(c.gcode, false), s, job.part, false);
      EXPECT_EQ(v.gouges > 0, c.gouge) << "deepest " << v.deepest;
      EXPECT_EQ(!v.rapid.empty(), c.rapid) << v.rapid;
      if (c.gouge && std::string(c.what).find("10 units") != std::string::npos) {
        EXPECT_NEAR(v.deepest, 10, 0.2);
      }
    }
  }
}

}  // namespace
