// Bulged polylines and splines written by ezdxf, read by the DXF reader and compared
// with ezdxf's own reading of the same curves (tests/files/dxf_curves.py); and what an
// import says about the entities it passes over.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "files/DxfFixture.h"
#include "files/DxfImport.h"
#include "files/DxfSpline.h"
#include "files/Files.h"
#include "files/ProjectCommand.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "render/ZentovaAttribute.h"

namespace {

// Machine units per millimetre, as the reader scales a file in millimetres.
constexpr double PerMm = 0.1 * 5669.29133858;
constexpr double Pi = 3.14159265358979323846;

struct Item {
  std::string kind;
  std::vector<double> v;
};

class DxfCurves : public DxfTest {
 protected:
  static std::string File(const std::string& name) { return Written("dxf_curves.py", name); }
  static std::vector<Item> Reference(const std::string& name) {
    std::vector<Item> items;
    std::istringstream lines(File(name + ".ref"));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      Item item;
      words >> item.kind;
      for (double x; words >> x;) item.v.push_back(x);
      items.push_back(item);
    }
    return items;
  }
};

bool Near(double got, double want, double tolerance) { return std::fabs(got - want) <= tolerance; }

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The largest distance from a point of one polyline (x, y pairs) to the other polyline.
double Farthest(const std::vector<double>& from, const std::vector<double>& to) {
  double worst = 0;
  for (size_t i = 0; i + 1 < from.size(); i += 2) {
    double best = 1e300;
    for (size_t j = 0; j + 3 < to.size(); j += 2)
      best = std::min(best, DistanceToSegment(from[i], from[i + 1], to[j], to[j + 1], to[j + 2], to[j + 3]));
    worst = std::max(worst, best);
  }
  return worst;
}

// Polylines: every segment in file order, arcs with ezdxf's centre and radius within a
// machine unit, the turn and sweep of the bulge, ends on the vertices; the closing
// segment of closed ones; widths and vertex ids between vertices change nothing.
TEST_F(DxfCurves, BulgedPolylinesKeepEveryVertexAndTheirArcs) {
  for (const char* name : {"lw_slot", "lw_wave", "lw_tab", "r12_slot", "r12_wave", "r12_tab"}) {
    SCOPED_TRACE(name);
    bool complete = false;
    const DxfReadResult r = Read(File(std::string(name) + ".dxf"), &complete);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(r.passedover.empty());
    const std::vector<Item> want = Reference(name);
    ASSERT_EQ(r.records.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE("segment " + std::to_string(k));
      const ObjectRecord& o = r.records[k];
      const std::vector<double>& v = want[k].v;
      if (want[k].kind == "LINE") {
        EXPECT_EQ(GeoOf(o), L(RoundHalfAway(v[0] * PerMm), RoundHalfAway(v[1] * PerMm), RoundHalfAway(v[2] * PerMm),
                              RoundHalfAway(v[3] * PerMm)));
        continue;
      }
      ASSERT_EQ(o.type, otArc);
      EXPECT_TRUE(Near(o.xc, v[0] * PerMm, 1)) << o.xc << " " << v[0] * PerMm;
      EXPECT_TRUE(Near(o.yc, v[1] * PerMm, 1)) << o.yc << " " << v[1] * PerMm;
      EXPECT_TRUE(Near(o.r, v[2] * PerMm, 1)) << o.r << " " << v[2] * PerMm;
      // Stored counter-clockwise: a clockwise bulge starts at its second vertex.
      const double sweep = v[7];
      const int first = sweep > 0 ? 3 : 5, second = sweep > 0 ? 5 : 3;
      EXPECT_EQ(o.x1, RoundHalfAway(v[first] * PerMm));
      EXPECT_EQ(o.y1, RoundHalfAway(v[first + 1] * PerMm));
      EXPECT_EQ(o.x2, RoundHalfAway(v[second] * PerMm));
      EXPECT_EQ(o.y2, RoundHalfAway(v[second + 1] * PerMm));
      EXPECT_NEAR((o.tf - o.ti) / 3600.0, std::fabs(sweep), 0.001);
      for (const auto& [angle, x, y] : {std::tuple{o.ti, o.x1, o.y1}, std::tuple{o.tf, o.x2, o.y2}}) {
        const double a = angle / 3600.0 * Pi / 180;
        EXPECT_NEAR(o.xc + o.r * std::cos(a), x, 1.5);
        EXPECT_NEAR(o.yc + o.r * std::sin(a), y, 1.5);
      }
    }
  }
}

// The points of records that form one chain from the first record's start, arcs every
// degree of their sweep in the chain's direction, or more often where their chords would
// leave them by more than a tenth of a unit (long flat arcs); empty when they form no
// chain.
std::vector<double> Chain(const DxfRecords& records) {
  std::vector<double> out;
  for (size_t k = 0; k < records.size(); ++k) {
    const ObjectRecord& o = records[k];
    bool forward = true;
    if (k == 0 && records.size() > 1) {
      const ObjectRecord& n = records[1];
      forward = (o.x2 == n.x1 && o.y2 == n.y1) || (o.x2 == n.x2 && o.y2 == n.y2);
    } else if (k > 0) {
      forward = o.x1 == out[out.size() - 2] && o.y1 == out.back();
      if (!forward && !(o.x2 == out[out.size() - 2] && o.y2 == out.back())) return {};
    }
    if (o.type == otLine) {
      if (k == 0) out.insert(out.end(), {double(forward ? o.x1 : o.x2), double(forward ? o.y1 : o.y2)});
      out.insert(out.end(), {double(forward ? o.x2 : o.x1), double(forward ? o.y2 : o.y1)});
      continue;
    }
    if (o.type != otArc) return {};
    const double sweep = (o.tf - o.ti) / 3600.0 * Pi / 180;
    const int n = std::max({2, int((o.tf - o.ti) / 3600), int(std::ceil(sweep * std::sqrt(o.r / 0.8)))});
    for (int j = k == 0 ? 0 : 1; j < n; ++j) {
      const double t = (forward ? o.ti + double(o.tf - o.ti) * j / n : o.tf - double(o.tf - o.ti) * j / n) / 3600.0 * Pi / 180;
      out.insert(out.end(), {o.xc + o.r * std::cos(t), o.yc + o.r * std::sin(t)});
    }
    out.insert(out.end(), {double(forward ? o.x2 : o.x1), double(forward ? o.y2 : o.y1)});
  }
  return out;
}

// The fewest chords of a chain of points (x, y, x, y, ...) that keep every point within
// tolerance, taking each chord as far as it goes.
size_t Chords(const std::vector<double>& p, double tolerance) {
  const size_t n = p.size() / 2;
  size_t chords = 0;
  for (size_t i = 0; i + 1 < n; ++chords) {
    size_t j = i + 1;
    for (size_t k = j + 1; k < n; ++k) {
      bool keeps = true;
      for (size_t m = i + 1; m < k && keeps; ++m)
        keeps = DistanceToSegment(p[2 * m], p[2 * m + 1], p[2 * i], p[2 * i + 1], p[2 * k], p[2 * k + 1]) <= tolerance;
      if (!keeps) break;
      j = k;
    }
    i = j;
  }
  return chords;
}

// Splines through control points (degree 2 and 3, rational, closed periodic) and splines
// given by fit points only (with and without end tangents) are chains of arcs and lines
// within the reader's tolerance of ezdxf's curve, both ways, with their ends on it, in
// fewer records than lines alone would take within the same tolerance.
TEST_F(DxfCurves, SplinesFollowEzdxfsCurve) {
  for (const char* name : {"spline_degree2", "spline_degree3", "spline_rational", "spline_closed", "spline_fit",
                           "spline_fit_tangents"}) {
    SCOPED_TRACE(name);
    bool complete = false;
    const DxfReadResult r = Read(File(std::string(name) + ".dxf"), &complete);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(r.passedover.empty());
    EXPECT_EQ(r.approximated, (std::map<std::string, int>{{"SPLINE", 1}}));
    ASSERT_FALSE(r.records.empty());
    const std::vector<double> got = Chain(r.records);
    ASSERT_FALSE(got.empty()) << "one chain";
    const Item ref = Reference(name).at(0);
    ASSERT_EQ(ref.kind, "CURVE");
    std::vector<double> want;
    for (double x : ref.v) want.push_back(x * PerMm);
    // Rounding to whole machine units adds up to a unit and a quarter to the tolerance.
    EXPECT_LE(Farthest(want, got), SplineTolerance + 1.25);
    EXPECT_LE(Farthest(got, want), SplineTolerance + 1.25);
    EXPECT_TRUE(Near(got[0], want[0], 1) && Near(got[1], want[1], 1));
    EXPECT_TRUE(Near(got[got.size() - 2], want[want.size() - 2], 1) && Near(got.back(), want.back(), 1));
    EXPECT_LT(r.records.size(), Chords(want, SplineTolerance)) << "fewer than chords alone";
    // The quarter circle is an arc or two.
    if (std::string(name) == "spline_rational") {
      EXPECT_LE(r.records.size(), 2u);
    }
  }
}

// Wild splines (any degree up to the highest, uneven knots, far-flung points, weights
// from 1e-3 to 1e3) end: each becomes one chain of arcs and lines from its first point
// to its last, or is left out and counted (or, past the store's capacity, refuses the
// file).
TEST_F(DxfCurves, WildSplinesBecomeChainsOrAreLeftOut) {
  std::mt19937 random(3636);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const int degree = 1 + int(unit(random) * MaxSplineDegree);
    const int count = degree + 1 + int(unit(random) * 40);
    std::string text = "0\nSPLINE\n71\n" + std::to_string(degree) + "\n";
    double knot = 0;
    for (int k = 0; k < count + degree + 1; ++k) {
      knot += unit(random) < 0.3 ? 0 : unit(random) * std::pow(10, unit(random) * 6 - 3);
      text += "40\n" + std::to_string(knot) + "\n";
    }
    for (int k = 0; k < count; ++k) text += "41\n" + std::to_string(std::pow(10, unit(random) * 6 - 3)) + "\n";
    for (int k = 0; k < count; ++k)
      text += "10\n" + std::to_string((unit(random) - 0.5) * 2e5) + "\n20\n" + std::to_string((unit(random) - 0.5) * 2e5) + "\n";
    DxfReadSettings settings;
    settings.maxrecords = 20000;
    DxfReadResult r;
    ReadDxf("0\nSECTION\n2\nENTITIES\n" + text + "0\nENDSEC\n0\nEOF\n", settings, r);
    if (r.outcome == DxfReadResult::TooMany) continue;
    EXPECT_EQ(r.outcome, DxfReadResult::Complete);
    if (r.records.empty()) {
      EXPECT_EQ(r.passedover, (std::map<std::string, int>{{"SPLINE", 1}}));
      continue;
    }
    EXPECT_FALSE(Chain(r.records).empty()) << "one chain";
  }
}

// Through the command: the bulges keep their side after the mirror (the slot's half
// circles bulge outwards), with their radius and a centre on the slot's axis.
TEST_F(DxfCurves, ImportedSlotKeepsItsHalfCircles) {
  ASSERT_NE(ImportDxfText(Form_Zentova, File("lw_slot.dxf"), "slot.dxf"), DxfImportOutcome::Refused);
  ASSERT_EQ(Form_Zentova->objnum, 4);
  std::vector<const ObjectRecord*> arcs;
  int32_t left = INT32_MAX, right = INT32_MIN;
  for (int k = 0; k < 4; ++k) {
    const ObjectRecord& o = objects[k];
    if (o.type == otArc) arcs.push_back(&o);
    if (o.type == otLine) left = std::min({left, o.x1, o.x2}), right = std::max({right, o.x1, o.x2});
  }
  ASSERT_EQ(arcs.size(), 2u);
  for (const ObjectRecord* a : arcs) {
    EXPECT_NEAR(a->r, 10 * PerMm, 1);
    EXPECT_NEAR(a->yc, 10000 + 10 * PerMm, 1);
    EXPECT_EQ(a->tf - a->ti, 648000);
    const double middle = (a->ti + a->tf) / 2 / 3600.0 * Pi / 180;
    const double x = a->xc + a->r * std::cos(middle);
    EXPECT_TRUE(x < left || x > right) << "the half circle bulges outwards";
  }
  EXPECT_NEAR(std::abs(arcs[0]->xc - arcs[1]->xc), 60 * PerMm, 1);
}

// A file of lines, one block reference and one text names what it passed over in one
// line after the closing text; a file of the last two alone is refused with the same
// counts; a file with nothing passed over says nothing more.
TEST_F(DxfCurves, ClosingMessageNamesWhatWasPassedOver) {
  const String line = "Passed over, as the drawing cannot hold them: 1 INSERT, 1 TEXT.";
  Fakes().messages->okBoxesAnswerThemselves = true;
  struct Case {
    const char* file;
    String text;
    int objects;
  };
  const String closing = "Read as millimetres: the file names its unit ($INSUNITS).\n\n" + Attribute->MessageTable[513];
  const std::vector<Case> cases = {
      {"passed_over.dxf", closing + "\n\n" + line, 2},
      {"nothing_drawable.dxf", "No dxf entities were found in this file. Nothing was imported.\n\n" + line, 1},
      {"lw_slot.dxf", closing, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ResetFakes();
    Fakes().messages->okBoxesAnswerThemselves = true;
    objects[0] = LineRecord(1, 2, 3, 4);
    Form_Zentova->objnum = 1;
    projectcommand::TakeSavedSnapshot();
    const String path = Path("in.dxf");
    WriteBytes(path, File(c.file));
    Fakes().fileDialogs->ScriptPath(path);
    files::ImportDXFClickEvent(*Form_Zentova, nullptr);
    EXPECT_EQ(Texts(), std::vector<String>{c.text});
    EXPECT_EQ(Form_Zentova->objnum, c.objects);
  }
}

}  // namespace
