// DXF files read as ezdxf reads them (tests/files/dxf_readings.py): small fixtures, one
// per case, and files ezdxf writes of every entity kind, version and code order. Every
// point of ezdxf's reading lies near the records and every point of the records near
// ezdxf's reading; what the drawing cannot take is counted by kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <unordered_map>

#include "files/DxfFixture.h"
#include "files/DxfImport.h"
#include "files/Files.h"
#include "model/Stores.h"

namespace {

// Machine units per millimetre, as the reader scales a file in millimetres.
constexpr double PerMm = 0.1 * 5669.29133858;
constexpr double Pi = 3.14159265358979323846;

struct P {
  double x, y;
};

double ToSegment(P p, P a, P b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// A piece of geometry: a segment (a point when both ends are equal) or a record's arc.
struct Piece {
  P a, b;
  bool arc = false;
  P c{0, 0};
  double r = 0, t0 = 0, t1 = 0;  // radians, counter-clockwise from t0 to t1
  double Distance(P p) const {
    if (!arc) return ToSegment(p, a, b);
    double t = std::atan2(p.y - c.y, p.x - c.x);
    while (t < t0) t += 2 * Pi;
    while (t > t0 + 2 * Pi) t -= 2 * Pi;
    if (t <= t1) return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r);
    return std::min(std::hypot(p.x - a.x, p.y - a.y), std::hypot(p.x - b.x, p.y - b.y));
  }
  // The box of its ends and, on an arc, of the quarter points its sweep passes.
  void Bounds(double& x0, double& y0, double& x1, double& y1) const {
    x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    if (!arc) return;
    for (int k = int(std::ceil(t0 / (Pi / 2))); k * (Pi / 2) <= t1; ++k) {
      const double x = c.x + r * std::cos(k * Pi / 2), y = c.y + r * std::sin(k * Pi / 2);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
};

// Pieces in grid cells, for the nearest distance from a point.
class Index {
 public:
  explicit Index(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    for (size_t k = 0; k < pieces_.size(); ++k) {
      double x0, y0, x1, y1;
      pieces_[k].Bounds(x0, y0, x1, y1);
      const long cx0 = Cell(x0), cy0 = Cell(y0), cx1 = Cell(x1), cy1 = Cell(y1);
      if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 400) {
        wide_.push_back(k);
        continue;
      }
      for (long i = cx0; i <= cx1; ++i)
        for (long j = cy0; j <= cy1; ++j) cells_[Key(i, j)].push_back(k);
    }
  }
  // The distance to the nearest piece, when it is below Size; larger otherwise.
  double Nearest(P p) const {
    double best = 1e300;
    for (size_t k : wide_) best = std::min(best, pieces_[k].Distance(p));
    const long ci = Cell(p.x), cj = Cell(p.y);
    for (long i = ci - 1; i <= ci + 1; ++i)
      for (long j = cj - 1; j <= cj + 1; ++j) {
        const auto it = cells_.find(Key(i, j));
        if (it == cells_.end()) continue;
        for (size_t k : it->second) best = std::min(best, pieces_[k].Distance(p));
      }
    return best;
  }
  bool empty() const { return pieces_.empty(); }

 private:
  static constexpr double Size = 2000;
  static long Cell(double v) { return long(std::floor(v / Size)); }
  static long long Key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
  std::vector<Piece> pieces_;
  std::vector<size_t> wide_;
  std::unordered_map<long long, std::vector<size_t>> cells_;
};

// ezdxf's reading of a file, in machine units.
struct Reading {
  std::vector<std::vector<P>> paths;  // lines, arcs, circles, polylines
  std::vector<std::vector<P>> curves;  // ellipses and splines
  std::vector<P> points;
  std::map<std::string, int> passedover;  // other kinds, and entities tilted out of the plane
};

Reading ReadingOf(const std::string& text) {
  Reading r;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string what, kind;
    words >> what;
    if (what == "OTHER" || what == "TILTED") {
      words >> kind;
      ++r.passedover[kind];
      continue;
    }
    if (what == "PATH") words >> kind;
    std::vector<P> pts;
    for (double x, y; words >> x >> y;) pts.push_back({x * PerMm, y * PerMm});
    if (what == "POINT") r.points.push_back(pts.at(0));
    else if (kind == "ELLIPSE" || kind == "SPLINE") r.curves.push_back(pts);
    else r.paths.push_back(pts);
  }
  return r;
}

Piece PieceOf(const ObjectRecord& o) {
  Piece p;
  p.a = {double(o.x1), double(o.y1)}, p.b = {double(o.x2), double(o.y2)};
  if (o.type == otArc) {
    p.arc = true;
    p.c = {double(o.xc), double(o.yc)};
    p.r = o.r;
    p.t0 = o.ti / 3600.0 * Pi / 180, p.t1 = o.tf / 3600.0 * Pi / 180;
    if (o.x1 == o.x2 && o.y1 == o.y2) p.t1 = p.t0 + 2 * Pi;
  }
  return p;
}

// Points along a record: its ends and, on an arc, every degree.
std::vector<P> Samples(const ObjectRecord& o) {
  const Piece p = PieceOf(o);
  if (!p.arc) return {p.a, p.b, {(p.a.x + p.b.x) / 2, (p.a.y + p.b.y) / 2}};
  std::vector<P> out = {p.a, p.b};
  const int n = std::max(2, int((p.t1 - p.t0) * 180 / Pi));
  for (int k = 0; k <= n; ++k) {
    const double t = p.t0 + (p.t1 - p.t0) * k / n;
    out.push_back({p.c.x + p.r * std::cos(t), p.c.y + p.r * std::sin(t)});
  }
  return out;
}

std::vector<Piece> Chains(const std::vector<std::vector<P>>& paths) {
  std::vector<Piece> out;
  for (const auto& path : paths) {
    if (path.size() == 1) out.push_back({path[0], path[0]});
    for (size_t k = 0; k + 1 < path.size(); ++k) out.push_back({path[k], path[k + 1]});
  }
  return out;
}

// The largest distances both ways between the records and ezdxf's reading, for the
// straight and circular entities and for the curves apart.
struct Departure {
  double exact = 0, curve = 0;
};

Departure Compare(const DxfRecords& records, const Reading& want) {
  std::vector<Piece> mine;
  for (const ObjectRecord& o : records) mine.push_back(PieceOf(o));
  const Index records_index(mine);
  std::vector<std::vector<P>> exactpaths = want.paths;
  for (const P& p : want.points) exactpaths.push_back({p});
  const Index exact(Chains(exactpaths)), curves(Chains(want.curves));
  Departure d;
  // ezdxf's points near the records.
  for (const auto& path : exactpaths)
    for (const P& p : path) d.exact = std::max(d.exact, records_index.Nearest(p));
  for (const auto& path : want.curves)
    for (const P& p : path) d.curve = std::max(d.curve, records_index.Nearest(p));
  // The records' points near ezdxf's: each belongs to the reading it is nearer to.
  for (const ObjectRecord& o : records)
    for (const P& p : Samples(o)) {
      const double e = exact.empty() ? 1e300 : exact.Nearest(p), c = curves.empty() ? 1e300 : curves.Nearest(p);
      if (e <= c) d.exact = std::max(d.exact, e);
      else d.curve = std::max(d.curve, c);
    }
  return d;
}

class DxfReadings : public DxfTest {
 protected:
  static std::string File(const std::string& name) { return Written("dxf_readings.py", name); }
  // Reads the file and compares it with ezdxf's reading.
  static void Check(const std::string& name) {
    SCOPED_TRACE(name);
    bool complete = false;
    const DxfReadResult r = Read(File(name + ".dxf"), &complete);
    EXPECT_TRUE(complete);
    const Reading want = ReadingOf(File(name + ".ref"));
    EXPECT_EQ(r.passedover, want.passedover);
    EXPECT_EQ(r.skippedentities, [&] {
      int tilted = 0;
      for (const char* kind : {"ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE"})
        tilted += want.passedover.count(kind) ? want.passedover.at(kind) : 0;
      return tilted;
    }());
    const Departure d = Compare(r.records, want);
    EXPECT_LE(d.exact, 1) << "lines, arcs, circles, polylines, points";
    EXPECT_LE(d.curve, SplineTolerance) << "ellipses and splines";
    int points = 0;
    for (const ObjectRecord& o : r.records) points += o.type == otPoint;
    EXPECT_EQ(points, int(want.points.size()));
  }
};

// One fixture per case: entity names as values of other entities (layers, texts, a
// 258-character text), the fields of each entity kind in other orders, the extrusion
// -z on arcs, circles, ellipses and lightweight polylines, tilted extrusions, a LINE
// that gives its start twice (the last counts), two ENTITIES sections with a stray
// ENDSEC and header variables between them and no EOF (both are read).
TEST_F(DxfReadings, SmallFixturesReadAsEzdxfReadsThem) {
  for (const char* name :
       {"names_in_values", "line_10_11_20_21", "line_reversed", "arc_angles_first", "circle_radius_first",
        "point_y_first", "ellipse_shuffled", "text_shuffled", "arc_minus_z", "circle_minus_z", "ellipse_minus_z",
        "lwpolyline_minus_z", "tilted", "line_start_twice", "two_entities_sections"})
    Check(name);
  EXPECT_EQ(Read(File("names_in_values.dxf")).records.size(), 1u) << "one LINE; the names in values make nothing";
  EXPECT_EQ(Read(File("two_entities_sections.dxf")).records.size(), 1441u);
}

// A file cut inside its last LINE, just after the end's x and a blank (where the code of
// the end's y begins): the LINE is left out, not kept with 0 for its y, and the closing
// message names it.
TEST_F(DxfReadings, AFileCutInsideAnEntityLeavesItOutAndNamesIt) {
  const std::string whole = File("three_lines.dxf");
  const size_t x2 = whole.rfind("\n 11\n120.0\n");
  ASSERT_NE(x2, std::string::npos) << "ezdxf writes the last LINE's end as 120.0";
  const std::string cut = whole.substr(0, x2 + std::strlen("\n 11\n120.0\n "));
  const DxfReadResult r = Read(cut);
  EXPECT_EQ(r.outcome, DxfReadResult::Truncated);
  EXPECT_EQ(r.cutoff, "LINE");
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(GeoOf(r.records[0]), L(0, 0, 5669, 0));
  EXPECT_EQ(GeoOf(r.records[1]), L(5669, 0, 5669, 5669));
  Fakes().messages->okBoxesAnswerThemselves = true;
  const String path = Path("cut.dxf");
  WriteBytes(path, cut);
  Fakes().fileDialogs->ScriptPath(path);
  files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Form_Zentova->objnum, 2);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(Texts()[0].endsWith(" Left out, cut off by the end of the file: 1 LINE.")) << Texts()[0].toStdString();
}

// Files ezdxf writes of every entity kind, in every version from R12 to R2018, with the
// codes as written and with each subclass's fields reversed.
TEST_F(DxfReadings, EveryVersionAndCodeOrderReadsAsEzdxfReadsIt) {
  for (const char* version : {"R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"}) {
    Check(std::string("all_") + version);
    Check(std::string("all_") + version + "_reversed");
  }
}

// A thousand cubic splines fit the stores with room to spare, and the closing message
// says they were approximated. These splines zigzag (their control points rise and fall
// up to 50 mm every 7 mm): within the tolerance each takes about 27 arcs and lines, where
// lines alone take about 84.
TEST_F(DxfReadings, AThousandSplinesFit) {
  Check("splines_1000");
  const DxfReadResult r = Read(File("splines_1000.dxf"));
  EXPECT_LT(r.records.size(), 30000u);
  EXPECT_EQ(r.approximated, (std::map<std::string, int>{{"SPLINE", 1000}}));
  Fakes().messages->okBoxesAnswerThemselves = true;
  const String path = Path("splines.dxf");
  WriteBytes(path, File("splines_1000.dxf"));
  Fakes().fileDialogs->ScriptPath(path);
  files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Form_Zentova->objnum, int32_t(r.records.size()));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(Texts()[0].endsWith("\n\nApproximated with arcs and lines within 0.02 mm: 1000 SPLINE.")) << Texts()[0].toStdString();
}

}  // namespace
