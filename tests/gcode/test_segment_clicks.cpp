// Offsets by segment clicked as a user clicks them: seeded random and realistic drawings
// (combs and gears whose teeth and gaps are narrower and wider than the tool, outlines of
// 100 to 400 short lines as another CAD program exports a spline, plates with slots a few
// units narrower or wider than the tool, chains of tangent arcs about the tool radius, and
// the rough contours of the written milling test), closed or left open (one member not
// drawn); a click per member anywhere along it, from a unit to several millimetres away,
// in either order round the contour or in none, some members clicked twice and some not
// at all, some clicks nearer a neighbour (the pointer picks that one), with Duplicate on
// or off. Whatever still stands as drawn is kept out of routing, Rout Automatically, and
// the exported program runs through LinuxCNC's interpreter: no cutting move brings the
// tool nearer to any drawn member than its radius less written::kLimit, nor onto the
// part's side of a closed contour, and a program that makes nothing says so, for a true
// reason (the tool fits beside no member). ZENTOVA_SEGMENT_CLICK_DRAWINGS sets the number
// of drawings (thousands off-tree), ZENTOVA_SEGMENT_CLICK_FIRST_SEED the first seed;
// ZENTOVA_SEGMENT_CLICK_LIST lists every failing drawing, not only the first few;
// ZENTOVA_SEGMENT_CLICK_REOPEN saves each project, clears it and opens it again before
// its export.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "settings/ConfigFile.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/RandomContours.h"
#include "support/WrittenMilling.h"
#include "toolpath/Toolpath.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kToolRadius = 900;  // the shipped 0.3175 cm tool, in machine units

ObjectRecord Line(double x1, double y1, double x2, double y2) {
  ObjectRecord o = blankrecord;
  o.type = otLine;
  o.x1 = RoundHalfAway(x1), o.y1 = RoundHalfAway(y1), o.x2 = RoundHalfAway(x2), o.y2 = RoundHalfAway(y2);
  return o;
}

// An arc about (xc, yc) counterclockwise from angle a to angle b (degrees, b > a), its
// stored ends where the angles put them.
ObjectRecord Arc(double xc, double yc, double r, double a, double b) {
  ObjectRecord o = blankrecord;
  o.type = otArc;
  o.xc = RoundHalfAway(xc), o.yc = RoundHalfAway(yc), o.r = RoundHalfAway(r);
  o.ti = RoundHalfAway(a * 3600), o.tf = RoundHalfAway(b * 3600);
  o.x1 = RoundHalfAway(xc + r * std::cos(a * kPi / 180)), o.y1 = RoundHalfAway(yc + r * std::sin(a * kPi / 180));
  o.x2 = RoundHalfAway(xc + r * std::cos(b * kPi / 180)), o.y2 = RoundHalfAway(yc + r * std::sin(b * kPi / 180));
  return o;
}

// A closed contour in order round it (each member's stored ends may run either way).
struct Drawing {
  std::string kind;
  std::vector<ObjectRecord> members;
};

// The realistic drawings.
class Drawings {
 public:
  explicit Drawings(uint32_t seed) : rng_(seed), maker_(seed) {}
  int32_t U(int32_t lo, int32_t hi) { return lo + int32_t(rng_() % uint32_t(hi - lo + 1)); }
  double D(double lo, double hi) { return lo + (hi - lo) * double(rng_() % 1000001) / 1e6; }

  // A width about the tool's: a few units narrower or wider, or well apart from it.
  double Width() {
    switch (U(0, 3)) {
      case 0: return 2 * kToolRadius - U(1, 12);
      case 1: return 2 * kToolRadius + U(1, 12);
      case 2: return U(500, 1700);
      default: return U(1900, 6000);
    }
  }

  Drawing Make() {
    switch (U(0, 5)) {
      case 0: return Comb();
      case 1: return Gear();
      case 2: return Spline();
      case 3: return Slots();
      case 4: return Arcs();
      default: return Rough();
    }
  }

  // A comb: a bar with teeth along its top, some of them round-tipped.
  Drawing Comb() {
    Drawing d{"comb", {}};
    const double x0 = U(-50000, 50000), y0 = U(-50000, 50000), h = U(4000, 12000);
    std::vector<ObjectRecord> top;  // right to left
    double x = x0 + U(2000, 5000);
    const int teeth = U(3, 10);
    std::vector<std::pair<double, double>> spans;  // each tooth's left and right
    for (int k = 0; k < teeth; ++k) {
      const double w = 2 * std::round(Width() / 2);
      spans.push_back({x, x + w});
      x += w + Width();
    }
    const double x1 = x + U(2000, 5000), th = U(2000, 8000);
    d.members.push_back(Line(x0, y0, x1, y0));
    d.members.push_back(Line(x1, y0, x1, y0 + h));
    double at = x1;
    for (int k = teeth - 1; k >= 0; --k) {
      const double l = spans[size_t(k)].first, r = spans[size_t(k)].second;
      d.members.push_back(Line(at, y0 + h, r, y0 + h));
      const bool round = U(0, 2) == 0;
      const double tip = y0 + h + th;
      d.members.push_back(Line(r, y0 + h, r, tip));
      if (round) {
        d.members.push_back(Arc((l + r) / 2, tip, (r - l) / 2, 0, 180));
      } else {
        d.members.push_back(Line(r, tip, l, tip));
      }
      d.members.push_back(Line(l, tip, l, y0 + h));
      at = l;
    }
    d.members.push_back(Line(at, y0 + h, x0, y0 + h));
    d.members.push_back(Line(x0, y0 + h, x0, y0));
    return d;
  }

  // A gear: teeth round a root circle, the gaps at the root narrower or wider than the tool.
  Drawing Gear() {
    Drawing d{"gear", {}};
    const double cx = U(-50000, 50000), cy = U(-50000, 50000), root = U(15000, 40000), h = U(2000, 5000);
    const int n = U(10, 36);
    const double step = 2 * kPi / n;
    std::vector<sweep::Pt> p;
    for (int k = 0; k < n; ++k) {
      const double a = k * step;
      const double gap = std::min(Width() / root, step * 0.6);  // the gap at the root
      const double flank = (step - gap) * D(0.1, 0.3);
      const double a1 = a + gap, a2 = a1 + flank, a4 = a + step, a3 = a4 - flank;
      for (const auto& [r, t] : {std::pair{root, a}, {root, a1}, {root + h, a2}, {root + h, a3}})
        p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    for (size_t k = 0; k < p.size(); ++k) {
      const sweep::Pt a = p[k], b = p[(k + 1) % p.size()];
      d.members.push_back(Line(a.x, a.y, b.x, b.y));
    }
    return d;
  }

  // A smooth outline as 100 to 400 short lines, some typed from their far end.
  Drawing Spline() {
    Drawing d{"outline of short lines", {}};
    const double cx = U(-50000, 50000), cy = U(-50000, 50000), r = U(15000, 60000);
    const int n = U(100, 400);
    double a[4], ph[4];
    for (int k = 0; k < 4; ++k) a[k] = D(0, 0.12 / (k + 1)), ph[k] = D(0, 2 * kPi);
    auto at = [&](int i) {
      const double t = 2 * kPi * i / n;
      double rr = r;
      for (int k = 0; k < 4; ++k) rr += r * a[k] * std::cos((k + 2) * t + ph[k]);
      return sweep::Pt{cx + rr * std::cos(t), cy + rr * std::sin(t)};
    };
    for (int i = 0; i < n; ++i) {
      const sweep::Pt p = at(i), q = at((i + 1) % n);
      d.members.push_back(U(0, 3) == 0 ? Line(q.x, q.y, p.x, p.y) : Line(p.x, p.y, q.x, q.y));
    }
    return d;
  }

  // A plate with one to three slots in its top edge.
  Drawing Slots() {
    Drawing d{"slotted plate", {}};
    const double x0 = U(-50000, 50000), y0 = U(-50000, 50000), h = U(8000, 20000);
    const int count = U(1, 3);
    double x = x0;
    std::vector<std::pair<double, double>> spans;
    for (int k = 0; k < count; ++k) {
      x += U(3000, 8000);
      const double w = Width();
      spans.push_back({x, x + w});
      x += w;
    }
    const double x1 = x + U(3000, 8000);
    d.members.push_back(Line(x0, y0, x1, y0));
    d.members.push_back(Line(x1, y0, x1, y0 + h));
    double at = x1;
    for (int k = count - 1; k >= 0; --k) {
      const double l = spans[size_t(k)].first, r = spans[size_t(k)].second, floor = y0 + h - U(2000, 7000);
      d.members.push_back(Line(at, y0 + h, r, y0 + h));
      d.members.push_back(Line(r, y0 + h, r, floor));
      d.members.push_back(Line(r, floor, l, floor));
      d.members.push_back(Line(l, floor, l, y0 + h));
      at = l;
    }
    d.members.push_back(Line(at, y0 + h, x0, y0 + h));
    d.members.push_back(Line(x0, y0 + h, x0, y0));
    return d;
  }

  // A bar whose top edge is a wave of half circles about the tool radius, each tangent to
  // the next, bulging out and in by turns.
  Drawing Arcs() {
    Drawing d{"tangent arcs", {}};
    const double x0 = U(-50000, 50000), y0 = U(-50000, 50000), h = U(5000, 12000);
    std::vector<double> radii;
    const int n = U(3, 12);
    double w = 0;
    for (int k = 0; k < n; ++k) radii.push_back(U(500, 1500)), w += 2 * radii.back();
    const double x1 = x0 + w, top = y0 + h;
    d.members.push_back(Line(x0, y0, x1, y0));
    d.members.push_back(Line(x1, y0, x1, top));
    double at = x1;
    for (int k = 0; k < n; ++k) {
      const double r = radii[size_t(k)], c = at - r;
      d.members.push_back(k % 2 == 0 ? Arc(c, top, r, 0, 180) : Arc(c, top, r, 180, 360));
      at -= 2 * r;
    }
    d.members.push_back(Line(x0, top, x0, y0));
    return d;
  }

  Drawing Rough() {
    const randcontour::Contour c = maker_.MakeNarrow();
    return {"rough contour", c.members};
  }

 private:
  std::mt19937 rng_;
  randcontour::Maker maker_;
};

// One drawing through the clicks, the routing and the export.
struct Job {
  std::string name;
  std::vector<ObjectRecord> drawn;  // the members drawn
  sweep::Region part;               // the whole contour, the left-out member too
  int missing = -1;                 // the member of the contour not drawn, or -1
  bool inside = false;              // the clicks lie inside the contour
  bool fits = false;                // the tool fits beside some drawn member on that side
  bool duplicate = false;           // Options > Duplicate on
  bool made = false, told = false;
  std::string gcode;
  // Saved, File > New and opened again before the export: whether the program written
  // then differs from the one written before the save.
  bool reopenedother = false;
};

// The project saved into path with File > Save As, File > New, and the file opened with
// File > Open.
void SaveNewOpen(const String& path) {
  TForm_Zentova* f = Form_Zentova;
  Fakes().fileDialogs->ScriptPath(path);
  files::FileSaveAsClickEvent(*f, nullptr);
  files::FileNewClickEvent(*f, nullptr);
  Fakes().fileDialogs->ScriptPath(path);
  files::Open1Click(*f, nullptr);
}

// The drawing of the seed, offset by segment as a user clicks; where reopen names a
// file, the project is saved into it and opened again before the export.
Job Clicked(uint32_t seed, const String& reopen = String()) {
  TForm_Zentova* f = Form_Zentova;
  Drawings maker(seed);
  Drawing d = maker.Make();
  Job job;
  job.name = d.kind + ", seed " + std::to_string(seed);
  for (ObjectRecord& o : d.members) o.depth = f->depthofcut;
  for (const ObjectRecord& o : d.members) job.part.border.push_back(sweep::FromRecord(o));
  const size_t n = d.members.size();
  if (maker.U(0, 1) == 1) job.missing = maker.U(0, int32_t(n) - 1);
  for (size_t i = 0; i < n; ++i)
    if (int(i) != job.missing) job.drawn.push_back(d.members[i]);
  job.inside = maker.U(0, 1) == 1;
  const bool duplicate = maker.U(0, 1) == 1;
  job.duplicate = duplicate;
  job.name += std::string(job.missing >= 0 ? ", open" : ", closed") + (job.inside ? ", inside" : ", outside") +
              (duplicate ? ", duplicate on" : ", duplicate off");

  // Where the tool fits: beside the middle of some drawn member, on the side clicked, it
  // keeps its radius from every drawn member.
  for (const ObjectRecord& m : job.drawn) {
    const sweep::Piece q = sweep::FromRecord(m);
    const sweep::Pt mid = q.At(0.5), a = q.At(0.49), b = q.At(0.51);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    for (double s : {1.0, -1.0}) {
      const sweep::Pt p{mid.x - s * (kToolRadius + 2) * dy / l, mid.y + s * (kToolRadius + 2) * dx / l};
      if (job.part.Inside(p) != job.inside) continue;
      bool clear = true;
      for (const ObjectRecord& o : job.drawn) clear = clear && sweep::PieceDistance(sweep::FromRecord(o), p) >= kToolRadius;
      job.fits = job.fits || clear;
    }
  }

  PutDrawing(job.drawn, std::min<int32_t>(MaxObjects, std::max(f->objnum, f->tracecnt) + 1));
  f->duplicate = duplicate;
  f->winchk = false;
  f->offsetchain.ResetForCommand();
  // A drawing of its own, as after File > New: no outline removed from it yet.
  f->offsetchain.removedoutlines.clear();
  const size_t boxes = Fakes().messages->boxes.size();
  // The order of the clicks: round the contour from any member, either way, now and then
  // two members swapped or one clicked again.
  std::vector<size_t> order;
  const size_t start = size_t(maker.U(0, int32_t(n) - 1));
  const bool back = maker.U(0, 1) == 1;
  for (size_t k = 0; k < n; ++k) order.push_back(back ? (start + n - k) % n : (start + k) % n);
  for (size_t k = 0; k + 1 < order.size(); ++k)
    if (maker.U(0, 9) == 0) std::swap(order[k], order[k + 1]);
  for (size_t k = 0; k < order.size(); ++k)
    if (maker.U(0, 14) == 0) order.insert(order.begin() + long(k) + 1, order[k]), ++k;
  // Now and then in no order at all, or with a member or two not clicked (the user stops,
  // or routes, before the last; a closed contour's chain stays open).
  switch (maker.U(0, 5)) {
    case 0:
      for (size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[size_t(maker.U(0, int32_t(k) - 1))]);
      job.name += ", in no order";
      break;
    case 1: {
      const int skipped = maker.U(1, 2);
      for (int k = 0; k < skipped && order.size() > 1; ++k) order.erase(order.begin() + maker.U(0, int32_t(order.size()) - 1));
      job.name += ", " + std::to_string(skipped) + " clicks left out";
      break;
    }
    default:
      break;
  }
  for (size_t m : order) {
    if (int(m) == job.missing) continue;
    // A point along the member, a unit to several millimetres off it on the side clicked.
    const sweep::Piece q = sweep::FromRecord(d.members[m]);
    const double s = maker.D(0.05, 0.95);
    const sweep::Pt at = q.At(s), a = q.At(std::max(0.0, s - 0.01)), b = q.At(std::min(1.0, s + 0.01));
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l <= 0) continue;
    // Where the drawing leaves less room, as near as the user must come (in a slot, not
    // past its other wall).
    sweep::Pt p;
    for (double off = std::exp(maker.D(0, std::log(3000.0))); off >= 0.5; off /= 2) {
      p = {std::round(at.x - off * dy / l), std::round(at.y + off * dx / l)};
      if (job.part.Inside(p) != job.inside) p = {std::round(at.x + off * dy / l), std::round(at.y - off * dx / l)};
      double own = sweep::PieceDistance(q, p), other = 1e300;
      for (size_t k = 0; k < n; ++k)
        if (k != m) other = std::min(other, sweep::PieceDistance(sweep::FromRecord(d.members[k]), p));
      if (job.part.Inside(p) == job.inside && own > 0.4 && own <= other + off) break;
    }
    // The pointer picks the drawn member nearest the click, as it stands (kept out of
    // routing once offset with Duplicate on): a near miss picks a neighbour.
    int32_t source = -1;
    double nearest = 1e300;
    for (int32_t i = 0; i < f->objnum; ++i) {
      ObjectRecord asdrawn = objects[i];
      asdrawn.depth = f->depthofcut;
      if (std::none_of(job.drawn.begin(), job.drawn.end(), [&](const ObjectRecord& o) { return SameRecord(o, asdrawn); }))
        continue;
      const double dist = sweep::PieceDistance(sweep::FromRecord(objects[i]), p);
      if (dist < nearest) nearest = dist, source = i;
    }
    // Farther than the click from the member meant, the pointer picks nothing (the member
    // meant went with an earlier offset).
    if (source < 0 || nearest > sweep::PieceDistance(q, p) + 20) continue;
    f->offsetrefx = p.x, f->offsetrefy = p.y;
    toolpath::offsetautosegmentfunc(*f, p.x, p.y, source, 0, 0);
  }
  // What the user left as drawn is a boundary only.
  for (int32_t i = 0; i < f->objnum; ++i) {
    ObjectRecord asdrawn = objects[i];
    asdrawn.depth = f->depthofcut;
    if (objects[i].depth > -1.0 &&
        std::any_of(job.drawn.begin(), job.drawn.end(), [&](const ObjectRecord& o) { return SameRecord(o, asdrawn); }))
      objects[i].depth = KeepOutDepth;
  }
  job.told = Fakes().messages->boxes.size() > boxes;
  if (f->objnum > 0) toolpath::automaticroutingfunc(*f, 0, 0);
  job.made = f->tracecnt > 0;
  auto program = [f] {
    const std::string gcode = MillGcodeText(MillScriptText());
    return f->issuefeedrate == 1 ? gcode : "F100\r\n" + gcode;
  };
  if (job.made) job.gcode = program();
  if (job.made && !reopen.isEmpty()) {
    SaveNewOpen(reopen);
    const std::string again = program();
    job.reopenedother = again != job.gcode;
    job.gcode = again;
  }
  return job;
}

// What the interpreter's program does against the drawing.
struct Verdict {
  bool refused = false;  // the interpreter refused the program
  std::string why;
  double deepest = 0;  // the deepest cut into the part (units past the clearance)
  sweep::Pt at;
  int gouges = 0;
};

Verdict Judge(const Job& job, const std::vector<CanonMove>& moves, const written::Setting& s) {
  Verdict v;
  if (job.missing < 0) {
    // A closed contour: the tool disc keeps out of the part.
    const written::Verdict w = written::Check(moves, s, job.part, job.inside);
    v.deepest = w.deepest, v.at = w.at, v.gouges = w.gouges, v.why = w.rapid;
    return v;
  }
  // An open chain: every cutting move keeps the tool radius from every drawn member and
  // stays on the side clicked, but beside the member not drawn.
  std::vector<sweep::Piece> drawn;
  for (const ObjectRecord& o : job.drawn) drawn.push_back(sweep::FromRecord(o));
  const sweep::Piece gap = job.part.border[size_t(job.missing)];
  for (const written::DrawnMove& m : written::InDrawing(moves, s.frame)) {
    if (m.kind == CanonMove::Traverse || std::max(m.depth0, m.depth1) <= 0.5) continue;
    double reach = 0;
    sweep::Pt where;
    for (const sweep::Piece& q : drawn) {
      const double d = sweep::DistanceToPiece(m.piece, q);
      if (s.toolradius - d > reach) reach = s.toolradius - d, where = m.piece.At(0.5);
    }
    const int k = std::clamp(int(m.piece.Length() / 100), 1, 2000);
    for (int i = 0; i <= k; ++i) {
      const sweep::Pt p = m.piece.At(double(i) / k);
      if (job.part.Inside(p) == job.inside || sweep::PieceDistance(gap, p) < 2 * s.toolradius) continue;
      double near = 1e300;
      for (const sweep::Piece& q : drawn) near = std::min(near, sweep::PieceDistance(q, p));
      if (s.toolradius + near > reach) reach = s.toolradius + near, where = p;
    }
    if (reach > written::kLimit) ++v.gouges;
    if (reach > v.deepest) v.deepest = reach, v.at = where;
  }
  return v;
}

uint32_t FromEnvironment(const char* name, uint32_t fallback) {
  const char* v = std::getenv(name);
  return v && std::atol(v) > 0 ? uint32_t(std::atol(v)) : fallback;
}

class SegmentClicksTest : public ClickScriptTest {
 protected:
  void SetUp() override {
    ClickScriptTest::SetUp();
    Fakes().messages->okBoxesAnswerThemselves = true;
    millingmode = 1;
    lathemode = 0;
    torchmode = 0;
    ASSERT_TRUE(ReadConfigFile(Form_Zentova, qEnvironmentVariable("ZENTOVA_PROGRAMFOLDER") + "/config.txt"));
  }
};

// Clicks the drawings of the seeds, runs their programs through the interpreter and
// fails on every program that cuts into the part, that the interpreter refuses, or on
// nothing made without a true reason; prints the counts. With reopen, each project is
// saved, cleared and opened again before its export, which must write the same program.
void CheckSeeds(const std::vector<uint32_t>& seeds, bool reopen = false) {
  QTemporaryDir dir;
  std::vector<Job> jobs;
  for (const uint32_t seed : seeds)
    jobs.push_back(Clicked(seed, reopen ? dir.filePath(QString("job%1.cad").arg(seed)) : String()));
  const written::Setting s = written::Setting::Current();
  ASSERT_NEAR(s.toolradius, kToolRadius, 1e-3);
  // The programs run through the interpreter side by side.
  std::vector<Verdict> verdicts(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      if (!jobs[i].made) continue;
      const std::string path = dir.filePath(QString("c%1.ngc").arg(i)).toStdString();
      QFile file(QString::fromStdString(path));
      if (!file.open(QIODevice::WriteOnly)) {
        verdicts[i].refused = true, verdicts[i].why = "could not write " + path;
        continue;
      }
      file.write(jobs[i].gcode.data(), qint64(jobs[i].gcode.size()));
      file.close();
      const Rs274Run run = RunRs274OnFile(path);
      if (!run.accepted) {
        verdicts[i].refused = true, verdicts[i].why = run.output;
        continue;
      }
      verdicts[i] = Judge(jobs[i], run.moves, s);
      QFile::remove(QString::fromStdString(path));
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 2u, 8u); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  int programs = 0, gouged = 0, refused = 0, falsereason = 0, silent = 0, rejected = 0, reported = 0;
  double deepest = 0;
  // Programs and those that cut into the part, by open or closed and Duplicate off or on.
  int kindprograms[2][2] = {}, kindgouged[2][2] = {};
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job& j = jobs[i];
    const Verdict& v = verdicts[i];
    auto report = [&](const std::string& what) {
      if (std::getenv("ZENTOVA_SEGMENT_CLICK_LIST")) std::printf("FAIL %s: %s\n", j.name.c_str(), what.c_str());
      if (reported++ < 4) ADD_FAILURE() << j.name << ": " << what << "\n" << sweep::Describe(j.drawn);
    };
    if (!j.made) {
      refused += j.told;
      silent += !j.told;
      falsereason += j.told && j.fits;
      if (!j.told) report("nothing made, nothing said");
      else if (j.fits) report("nothing made, though the tool fits beside a member");
      continue;
    }
    ++programs;
    if (j.reopenedother) report("the program differs once the project was saved and opened again");
    if (v.refused) {
      ++rejected;
      report("the interpreter refused the program: " + v.why);
      continue;
    }
    gouged += v.gouges > 0;
    deepest = std::max(deepest, v.deepest);
    ++kindprograms[j.missing >= 0][j.duplicate];
    kindgouged[j.missing >= 0][j.duplicate] += v.gouges > 0;
    if (v.gouges > 0 || !v.why.empty())
      report("the tool reaches " + std::to_string(v.deepest) + " units into the part at (" + std::to_string(v.at.x) +
             ", " + std::to_string(v.at.y) + ") " + v.why);
  }
  const uint32_t first = seeds.empty() ? 0 : seeds.front(), last = seeds.empty() ? 0 : seeds.back();
  std::printf("seeds %u to %u: %zu drawings, %d programs, %d cut into the part (deepest %.1f units), %d refused by "
              "the interpreter, %d made nothing and said why (%d of them though the tool fits), %d silently\n",
              first, last, jobs.size(), programs, gouged, deepest, rejected, refused, falsereason, silent);
  for (const int open : {0, 1})
    for (const int duplicate : {0, 1})
      std::printf("  %s, duplicate %s: %d programs, %d cut into the part\n", open ? "open" : "closed",
                  duplicate ? "on" : "off", kindprograms[open][duplicate], kindgouged[open][duplicate]);
  EXPECT_EQ(gouged, 0);
  EXPECT_EQ(rejected, 0);
  EXPECT_EQ(silent, 0);
  EXPECT_EQ(falsereason, 0);
}

TEST_F(SegmentClicksTest, NoClickCutsIntoTheDrawing) {
  const uint32_t count = FromEnvironment("ZENTOVA_SEGMENT_CLICK_DRAWINGS", 30);
  const uint32_t first = FromEnvironment("ZENTOVA_SEGMENT_CLICK_FIRST_SEED", 1);
  std::vector<uint32_t> seeds;
  for (uint32_t seed = first; seed < first + count; ++seed) seeds.push_back(seed);
  CheckSeeds(seeds, std::getenv("ZENTOVA_SEGMENT_CLICK_REOPEN") != nullptr);
}

// Drawings that once cut into the part, Duplicate off: moves at depth from one piece to
// the next across members the command had removed (1638, 2151, 2379, 3470), an open
// chain whose first click, a near miss, lay on the far side of the member it picked, the
// next click telling the other side (2111), and an arc begun where the arc before it
// ended on its own circle, a unit and a half off their join, which the controller turned
// from that radius, two units nearer the drawn arc beside it than the tool's radius (3743),
// and an open chain whose only click, a near miss, lay beyond the free end of the member
// it picked, on the part's side of that member's line (4446), and an offset line ending
// beside a drawn arc of radius 1 whose stored ends lie far along its circle from where its
// angles end (5764).
TEST_F(SegmentClicksTest, DuplicateOffKeepsClearOfWhatItRemoved) {
  CheckSeeds({1638, 2111, 2151, 2379, 3470, 3743, 4446, 5764});
}

// The same drawings saved, cleared with File > New and opened again before the export:
// what the offsets removed comes back with the project, and the links keep clear of it.
TEST_F(SegmentClicksTest, ReopenedProjectKeepsClearOfWhatItRemoved) {
  CheckSeeds({1638, 2151, 2379, 3470}, true);
}

}  // namespace
