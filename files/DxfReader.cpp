// The DXF reader. It reads the file once, line by line: three header variables up to
// the entities, then every ENTITIES section as group code and value pairs. An entity
// starts only at a group code 0, whose value names its kind; its fields are the pairs up
// to the next code 0, each read by its code in whatever order the file gives them (a
// field the file leaves out has the value the DXF reference gives it, a code given twice
// its last value). Every number must be a finite decimal (one too small for a double
// reads as 0); an entity whose coordinates would leave the range the drawing can hold is
// left out. Entities of other kinds are counted by name.
#include "files/DxfReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "files/CurveFit.h"
#include "files/DxfSpline.h"

#include "model/Angles.h"
#include "model/Conv.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

constexpr double InversePi = 1 / MathPi;  // radians to degrees
constexpr double MachineUnitsPerInch = 14400.0;
// Largest coordinate taken, in machine units: placing and mirroring sums stay within int32.
constexpr double CoordinateBound = 400000000.0;
// Largest angle taken, in degrees: 1/3600 degree stays within int32.
constexpr double AngleBound = 100000.0;
constexpr double TwoPi = 2 * MathPi;

bool SameWord(std::string_view line, const char* word) {
  const size_t n = std::strlen(word);
  if (line.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = line[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    char w = word[i];
    if (w >= 'a' && w <= 'z') w = static_cast<char>(w - 'a' + 'A');
    if (c != w) return false;
  }
  return true;
}

// The line is the group code: blanks, then exactly the two digits.
bool IsCode(std::string_view line, const char* code) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  return line.size() - i == 2 && line[i] == code[0] && line[i + 1] == code[1];
}

// A finite decimal number after any leading characters that cannot start one.
bool ParseNumber(std::string_view line, double& value) {
  const size_t at = line.find_first_of("-+.0123456789");
  if (at == std::string_view::npos) return false;
  const char* p = line.data() + at;
  const char* end = line.data() + line.size();
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  if (p == end || !((*p >= '0' && *p <= '9') || *p == '.')) return false;
  double v = 0;
  const auto r = std::from_chars(p, end, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double, or too small for it.
    v = CAtof(std::string(p, static_cast<size_t>(r.ptr - p)).c_str());
    if (std::isfinite(v) && std::fabs(v) < 1) v = 0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

// The integer of a value line, false when it is no number or beyond the int32 range.
bool ParseInt(std::string_view line, int& value) {
  double v = 0;
  if (!ParseNumber(line, v) || v < -2147483648.0 || v > 2147483647.0) return false;
  value = static_cast<int>(v);
  return true;
}

// The entities the reader takes, the words that belong to other entities or end the
// section, and the viewports of a layout (no drawing): none of them is counted as
// passed over.
bool ReadOrStructural(std::string_view name) {
  for (const char* word : {"LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "SPLINE", "POINT", "LINE", "CIRCLE", "ARC",
                           "ELLIPSE", "ENDSEC", "SECTION", "EOF", "ATTRIB", "VIEWPORT"})
    if (name == word) return true;
  return false;
}

// The name of an entity kind as a line after a code 0 gives it: capitals, digits and
// underscores with at least one capital, blanks around it dropped; empty otherwise.
std::string_view EntityName(std::string_view line) {
  size_t b = 0, e = line.size();
  while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
  while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
  const std::string_view name = line.substr(b, e - b);
  if (name.empty() || name.size() > 64) return {};
  bool letter = false;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') letter = true;
    else if (!((c >= '0' && c <= '9') || c == '_')) return {};
  }
  return letter ? name : std::string_view();
}

// The group code of a code line read as a pair: blanks, an integer, blanks.
bool ParseCode(std::string_view line, int& code) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  size_t j = line.size();
  while (j > i && (line[j - 1] == ' ' || line[j - 1] == '\t')) --j;
  if (i == j) return false;
  const auto r = std::from_chars(line.data() + i, line.data() + j, code);
  return r.ec == std::errc() && r.ptr == line.data() + j;
}

// A line that is the group code 0.
bool IsZeroCode(std::string_view line) {
  int code = -1;
  return ParseCode(line, code) && code == 0;
}

std::string_view Trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

struct Pt {
  int32_t x = 0, y = 0;
  bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

// A polyline vertex: scaled to machine units, rounded, and the bulge of the segment
// that starts at it.
struct Vertex {
  double x = 0, y = 0, bulge = 0;
  Pt p;
  bool good = false;
};

// One group code and its value line.
struct Field {
  int code;
  std::string_view value;
};

// How an entity's object coordinate system lies: as the world's (extrusion +z), turned
// over about the y axis (extrusion -z, which mirrors x) or tilted.
enum class Ocs { World, Mirrored, Tilted };

// Distinct kinds counted by name; further ones go under one name.
constexpr size_t MaxPassedOverKinds = 64;

// The end of the file inside an entity ends the reading.
struct EndOfFile {};

class Reader {
 public:
  Reader(std::string_view text, const DxfReadSettings& s, DxfReadResult& r)
      : p_(text.data()), end_(text.data() + text.size()), s_(s), r_(r) {}

  void Run();

 private:
  // Lines end at LF (a CR before it is dropped).
  bool Next(std::string_view& line) {
    if (p_ >= end_) return false;
    const char* lf = static_cast<const char*>(std::memchr(p_, '\n', static_cast<size_t>(end_ - p_)));
    const char* stop = lf ? lf : end_;
    size_t n = static_cast<size_t>(stop - p_);
    if (lf && n > 0 && p_[n - 1] == '\r') --n;
    line = std::string_view(p_, n);
    p_ = lf ? lf + 1 : end_;
    return true;
  }
  std::string_view MustNext() {
    std::string_view line;
    if (!Next(line)) throw EndOfFile();
    return line;
  }
  void Find(const char* code) {
    while (!IsCode(MustNext(), code)) {
    }
  }
  double FindValue(const char* code) {
    Find(code);
    return Number(MustNext());
  }
  double Scale(double v) {
    double s = 0;
    switch (unit_) {
      case DxfUnit::Inches: s = v * MachineUnitsPerInch; break;
      case DxfUnit::Millimetres: s = v * 0.1 * MachineUnitsPerCm; break;
      case DxfUnit::Centimetres: s = v * MachineUnitsPerCm; break;
      case DxfUnit::Metres: s = v * 100 * MachineUnitsPerCm; break;
    }
    if (!(std::fabs(s) <= CoordinateBound)) bad_ = true;
    return s;
  }
  int32_t Round(double scaled) {
    if (!(std::fabs(scaled) <= CoordinateBound)) {
      bad_ = true;
      return 0;
    }
    return RoundHalfAway(scaled);
  }
  Pt Convert(double x, double y) { return {Round(Scale(x)), Round(Scale(y))}; }
  int32_t Angle(double degrees) {
    if (!(std::fabs(degrees) <= AngleBound)) {
      bad_ = true;
      return 0;
    }
    return RoundHalfAway(degrees * 3600.0);
  }

  // Starts an entity of the given kind: its numbers are checked from here on.
  void Begin(const char* kind) {
    kind_ = kind;
    bad_ = false;
    spoiled_ = false;
  }
  // False (and the entity marked as left out) when one of its numbers was refused.
  bool Good() {
    if (!bad_) return true;
    bad_ = false;
    spoiled_ = true;
    return false;
  }
  // Ends an entity: one that was left out, whole or in part, is counted.
  void Finish() {
    if (spoiled_) Skipped(kind_);
    spoiled_ = false;
  }
  void Skipped(const char* kind) {
    ++r_.skippedentities;
    PassedOver(kind);
  }
  static void Count(std::map<std::string, int>& counts, std::string_view kind) {
    auto it = counts.find(std::string(kind));
    if (it == counts.end()) {
      if (counts.size() >= MaxPassedOverKinds) kind = "other";
      it = counts.emplace(std::string(kind), 0).first;
    }
    ++it->second;
  }
  void PassedOver(std::string_view kind) { Count(r_.passedover, kind); }

  double Number(std::string_view value) {
    double v = 0;
    if (!ParseNumber(value, v)) bad_ = true;
    return v;
  }
  // The last field of the code, null when the entity has none: a code the entity
  // repeats takes its last value, as other readers take it.
  const Field* Get(int code) const {
    for (auto f = fields_.rbegin(); f != fields_.rend(); ++f)
      if (f->code == code) return &*f;
    return nullptr;
  }
  // The number of the last field of the code, fallback when there is none.
  double Value(int code, double fallback) {
    const Field* f = Get(code);
    return f ? Number(f->value) : fallback;
  }
  Ocs Extrusion();
  // A vertex from the file's numbers; a refused number makes it no vertex.
  Vertex MakeVertex(double x, double y, double bulge) {
    Vertex v;
    v.x = Scale(x), v.y = Scale(y), v.bulge = bulge;
    v.p = {Round(v.x), Round(v.y)};
    v.good = !bad_;
    bad_ = false;
    return v;
  }

  ObjectRecord& Add(int32_t type);
  void AddLine(Pt a, Pt b) {
    if (a == b) return;
    ObjectRecord& rec = Add(otLine);
    rec.x1 = a.x, rec.y1 = a.y, rec.x2 = b.x, rec.y2 = b.y;
  }
  void AddPiece(const FitPiece& piece);
  bool Fit(const std::function<SplinePoint(double)>& point, double u0, double u1, const std::vector<double>& breaks,
           long budget);
  void Segment(const Vertex& a, const Vertex& b);
  bool BulgeArc(const Vertex& a, const Vertex& b);

  void Measurement();
  void Insunits();
  void SettleUnit();
  void Entities();
  void Entity(std::string_view name);
  void LightweightPolyline();
  void Polyline();
  void PolylineVertex();
  void EndPolyline();
  void Spline();
  void Point();
  void Line();
  void Circle();
  void Arc();
  void Ellipse();

  const char* p_;
  const char* end_;
  const DxfReadSettings& s_;
  DxfReadResult& r_;
  bool bad_ = false, spoiled_ = false;
  const char* kind_ = "";
  bool inches_ = false;  // what $MEASUREMENT said
  DxfUnit unit_ = DxfUnit::Millimetres;
  bool insunitsseen_ = false;
  long insunits_ = 0;  // the $INSUNITS named, 0 when none
  bool extmin_ = false, extmax_ = false;
  double xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
  bool entities_ = false;  // an ENTITIES section was read
  bool done_ = false;      // the word EOF ended the entities
  // The fields of the entity being read, kept from one entity to the next.
  std::vector<Field> fields_;
  // The classic polyline being read: its flags, first and last vertex.
  bool polyline_ = false, polyspoiled_ = false, polyfirst_ = false;
  size_t polyrecords_ = 0;  // the records before it
  int polyflags_ = 0;
  Vertex first_, previous_;
  // The spline being read, kept from one spline to the next.
  SplineCurve spline_;
  std::vector<SplinePoint> fit_;
};

// A full store ends the reading.
struct StoreFull {};

ObjectRecord& Reader::Add(int32_t type) {
  if (r_.records.size() >= s_.maxrecords) throw StoreFull();
  r_.records.push_back(blankrecord);
  ObjectRecord& rec = r_.records.back();
  rec.type = type;
  rec.tooldiameter = s_.tooldiameter;
  rec.depth = s_.depth;
  // An arc's record keeps no tap in a project file: it takes none, so that a saved
  // project opens again as it was.
  rec.tap = type == otArc ? 0 : s_.tap;
  return rec;
}

void Reader::Run() {
  // The two lines before the one looked at: a section's name comes after "SECTION" and
  // the code 2.
  std::string_view line, before, twobefore;
  try {
    while (!done_ && Next(line)) {
      int code = -1;
      const bool sectionname = SameWord(Trimmed(twobefore), "SECTION") && ParseCode(before, code) && code == 2;
      const bool end = IsZeroCode(before) && SameWord(Trimmed(line), "EOF");
      twobefore = before;
      before = line;
      if (end) {
        done_ = true;  // whatever follows the end mark is no part of the drawing
      } else if (entities_) {
        // Every later ENTITIES section is read too, in the unit the first one settled.
        if (SameWord(line, "ENTITIES") && sectionname) Entities();
      } else if (SameWord(line, "$EXTMIN")) {
        Begin("");
        xmin_ = FindValue("10");
        ymin_ = FindValue("20");
        extmin_ = !bad_;
      } else if (SameWord(line, "$EXTMAX")) {
        Begin("");
        xmax_ = FindValue("10");
        ymax_ = FindValue("20");
        extmax_ = !bad_;
      } else if (SameWord(line, "$MEASUREMENT")) {
        if (!r_.measurementseen) Measurement();
      } else if (SameWord(line, "$INSUNITS")) {
        if (!insunitsseen_) Insunits();
      } else if (SameWord(line, "ENTITIES")) {
        // The first word ENTITIES opens the entities, whatever comes before it; a later
        // one opens a section only where it names one.
        entities_ = true;
        SettleUnit();
        Entities();
      }
    }
  } catch (const EndOfFile&) {
    r_.outcome = DxfReadResult::Truncated;
  } catch (const StoreFull&) {
    r_.outcome = DxfReadResult::TooMany;
  }
  r_.unit = unit_;
  r_.inches = unit_ == DxfUnit::Inches;
}

void Reader::Measurement() {
  r_.measurementseen = true;
  const std::string_view code = MustNext();
  const size_t seven = code.find('7');
  if (seven == std::string_view::npos || CAtol(std::string(code.substr(seven)).c_str()) != 70) return;
  const std::string_view value = MustNext();
  const size_t digit = value.find_first_of("01");
  if (digit == std::string_view::npos) return;
  const long v = CAtol(std::string(value.substr(digit)).c_str());
  if (v == 0) inches_ = true;
  if (v == 1) inches_ = false;
}

// The header's $INSUNITS: its code 70 on the next line, then the unit's number.
void Reader::Insunits() {
  insunitsseen_ = true;
  int code = -1;
  if (!ParseCode(MustNext(), code) || code != 70) return;
  double v = 0;
  if (ParseNumber(MustNext(), v) && v == std::floor(v) && std::fabs(v) < 1000) insunits_ = static_cast<long>(v);
}

// The unit of the whole file, settled where its entities begin: the one $INSUNITS
// names when it is inches, millimetres, centimetres or metres; else the one
// $MEASUREMENT names; without either millimetres, or inches when both extents were
// found and are small.
void Reader::SettleUnit() {
  switch (insunits_) {
    case 1: unit_ = DxfUnit::Inches; break;
    case 4: unit_ = DxfUnit::Millimetres; break;
    case 5: unit_ = DxfUnit::Centimetres; break;
    case 6: unit_ = DxfUnit::Metres; break;
    default: break;
  }
  if (insunits_ == 1 || (insunits_ >= 4 && insunits_ <= 6)) {
    r_.unitsource = DxfUnitSource::Insunits;
    return;
  }
  if (r_.measurementseen) {
    unit_ = inches_ ? DxfUnit::Inches : DxfUnit::Millimetres;
    r_.unitsource = DxfUnitSource::Measurement;
    return;
  }
  unit_ = DxfUnit::Millimetres;
  r_.unitsource = DxfUnitSource::NoExtents;
  if (extmin_ && extmax_) {
    r_.unitsource = DxfUnitSource::NoUnit;
    bool small = true;
    for (double v : {xmax_ - xmin_, ymax_ - ymin_, xmin_, xmax_, ymin_, ymax_}) small = small && std::fabs(v) <= 17;
    if (small) {
      unit_ = DxfUnit::Inches;
      r_.unitsource = DxfUnitSource::SmallExtents;
    }
  }
}

// An ENTITIES section, read as pairs up to its ENDSEC. An entity is read when the code
// 0 after it arrives, which shows it whole. A file that ends before ENDSEC or EOF is
// truncated: what came whole before its end is kept, and an entity the end cut off is
// left out and named. A line that is no group code ends the entity there, and reading
// goes on at the next line that is the code 0; when the file ends before one, the
// entity was cut off.
void Reader::Entities() {
  std::string_view name;
  bool open = false, ended = false;
  std::string_view line;
  while (Next(line)) {
    int code = 0;
    if (!ParseCode(line, code)) {
      // Only a code 0 after it shows the entity whole: a file that ends first has cut it
      // off (its last line may be a code cut short).
      bool zero = false;
      while (!zero && Next(line)) zero = IsZeroCode(line);
      if (!zero) break;
      if (open) Entity(name);
      open = false;
      if (p_ >= end_) break;
      code = 0;
    }
    if (code != 0) {
      std::string_view value;
      if (!Next(value)) break;
      if (open) fields_.push_back({code, value});
      continue;
    }
    if (open) Entity(name);
    open = false;
    if (!Next(name)) break;
    name = Trimmed(name);
    if (SameWord(name, "ENDSEC")) {
      ended = true;
      break;
    }
    if (SameWord(name, "EOF")) {
      ended = done_ = true;
      break;
    }
    open = true;
    fields_.clear();
  }
  if (!ended) {
    r_.outcome = DxfReadResult::Truncated;
    // An end mark has no fields: one the end of the file reached is whole.
    if (open && SameWord(name, "SEQEND")) {
      Entity(name);
      open = false;
    }
    if (polyline_) {
      // A classic polyline cut off in its vertices is left out whole.
      r_.cutoff = "POLYLINE";
      r_.records.resize(polyrecords_);
      polyline_ = false;
    } else if (open) {
      const std::string_view kind = EntityName(name);
      r_.cutoff = kind.empty() ? "entity" : std::string(kind);
    }
  }
  if (polyline_) EndPolyline();
}

// One entity of the section, with its fields.
void Reader::Entity(std::string_view name) {
  // A classic polyline ends at its SEQEND, or where another kind of entity starts.
  if (polyline_ && !SameWord(name, "VERTEX")) {
    if (SameWord(name, "SEQEND")) return EndPolyline();
    EndPolyline();
  }
  if (SameWord(name, "LINE")) Line();
  else if (SameWord(name, "LWPOLYLINE")) LightweightPolyline();
  else if (SameWord(name, "ARC")) Arc();
  else if (SameWord(name, "CIRCLE")) Circle();
  else if (SameWord(name, "POINT")) Point();
  else if (SameWord(name, "POLYLINE")) Polyline();
  else if (polyline_ && SameWord(name, "VERTEX")) PolylineVertex();
  else if (SameWord(name, "SPLINE")) Spline();
  else if (SameWord(name, "ELLIPSE")) Ellipse();
  else {
    // An entity of a kind the reader does not take is counted.
    const std::string_view kind = EntityName(name);
    if (!kind.empty() && !ReadOrStructural(kind)) PassedOver(kind);
  }
}

// The extrusion direction (codes 210, 220, 230; +z when the file gives none).
Ocs Reader::Extrusion() {
  const double x = Value(210, 0), y = Value(220, 0), z = Value(230, 1);
  if (bad_) return Ocs::Tilted;
  const double flat = 1e-9 * std::fabs(z);
  if (!(std::fabs(x) <= flat && std::fabs(y) <= flat) || z == 0) return Ocs::Tilted;
  return z > 0 ? Ocs::World : Ocs::Mirrored;
}

// One segment of a polyline: an arc when its start vertex carries a bulge that makes
// one, else a line.
void Reader::Segment(const Vertex& a, const Vertex& b) {
  if (!a.good || !b.good) return;
  if (a.bulge != 0 && BulgeArc(a, b)) return;
  AddLine(a.p, b.p);
}

// The arc of a bulged segment through its two vertices: its included angle is 4
// atan|bulge|, counter-clockwise from a to b for a positive bulge (in the file's frame,
// y up), clockwise for a negative one. An arc of less than one machine unit's radius,
// one that leaves its chord by less than a machine unit or one whose circle would
// leave the drawing's range stays a line (false).
bool Reader::BulgeArc(const Vertex& a, const Vertex& b) {
  if (a.p == b.p) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double chord = std::hypot(dx, dy);
  const double bulge = a.bulge;
  const double angle = 4 * std::atan(std::fabs(bulge));
  const double radius = chord / (2 * std::sin(angle / 2));
  if (!(radius >= 1) || !(std::fabs(bulge) * chord / 2 >= 1)) return false;
  // The centre lies off the chord's middle along its left normal.
  const double k = (1 - bulge * bulge) / (4 * bulge);
  const double cx = (a.x + b.x) / 2 - k * dy, cy = (a.y + b.y) / 2 + k * dx;
  if (!(std::fabs(cx) + radius <= CoordinateBound) || !(std::fabs(cy) + radius <= CoordinateBound)) return false;
  // Stored counter-clockwise.
  const Vertex& s = bulge > 0 ? a : b;
  const Vertex& e = bulge > 0 ? b : a;
  const double start = std::atan2(s.y - cy, s.x - cx) * 180 * InversePi;
  const double sweep = angle * 180 * InversePi;
  ObjectRecord& rec = Add(otArc);
  rec.xc = RoundHalfAway(cx), rec.yc = RoundHalfAway(cy), rec.r = RoundHalfAway(radius);
  rec.ti = RoundHalfAway(start * 3600), rec.tf = RoundHalfAway((start + sweep) * 3600);
  rec.x1 = s.p.x, rec.y1 = s.p.y, rec.x2 = e.p.x, rec.y2 = e.p.y;
  return true;
}

// A piece of a fitted curve as a record, its ends rounded as the curve's points are, so
// that the pieces of a curve form one chain. An arc too flat to leave its chord by a
// quarter of a machine unit, or too small or too large for the drawing, stays a line.
void Reader::AddPiece(const FitPiece& f) {
  const Pt a{Round(f.a.x), Round(f.a.y)}, b{Round(f.b.x), Round(f.b.y)};
  if (a == b) return;
  const double chord = std::hypot(f.b.x - f.a.x, f.b.y - f.a.y);
  const double sagitta = f.r - std::sqrt(std::max(0.0, f.r * f.r - chord * chord / 4));
  if (!f.arc || !(f.r >= 1) || !(sagitta >= 0.25) || !(std::fabs(f.c.x) + f.r <= CoordinateBound) ||
      !(std::fabs(f.c.y) + f.r <= CoordinateBound))
    return AddLine(a, b);
  const SplinePoint& s = f.ccw ? f.a : f.b;
  const SplinePoint& e = f.ccw ? f.b : f.a;
  const double start = std::atan2(s.y - f.c.y, s.x - f.c.x) * 180 * InversePi;
  double sweep = std::atan2(e.y - f.c.y, e.x - f.c.x) * 180 * InversePi - start;
  while (sweep <= 0) sweep += 360;
  ObjectRecord& rec = Add(otArc);
  rec.xc = RoundHalfAway(f.c.x), rec.yc = RoundHalfAway(f.c.y), rec.r = RoundHalfAway(f.r);
  rec.ti = RoundHalfAway(start * 3600), rec.tf = RoundHalfAway((start + sweep) * 3600);
  const Pt& ps = f.ccw ? a : b;
  const Pt& pe = f.ccw ? b : a;
  rec.x1 = ps.x, rec.y1 = ps.y, rec.x2 = pe.x, rec.y2 = pe.y;
}

// Fits a curve in machine units with arcs and lines within SplineTolerance (two units of
// it kept for the rounding of the records: a rounded centre and radius move an arc's
// points by up to 1.21); false when it needs more than budget points.
bool Reader::Fit(const std::function<SplinePoint(double)>& point, double u0, double u1,
                 const std::vector<double>& breaks, long budget) {
  return FitCurve(point, u0, u1, breaks, SplineTolerance - 2, budget, [&](const FitPiece& f) { AddPiece(f); });
}

// Every vertex is read, whatever codes stand between them (widths, bulges, ids); a
// closed polyline (flag bit 1) gets its closing segment. A vertex is complete when the
// next one starts or the entity ends. Under the extrusion -z, x and the bulges change
// sign.
void Reader::LightweightPolyline() {
  TRACE("Reader::LightweightPolyline");
  Begin("LWPOLYLINE");
  const Ocs ocs = Extrusion();
  if (ocs == Ocs::Tilted) return Skipped(kind_);
  const double sign = ocs == Ocs::Mirrored ? -1 : 1;
  int flags = 0;
  Vertex first, previous;
  int count = 0;
  bool open = false;  // a vertex is being read
  double x = 0, y = 0, bulge = 0;
  auto complete = [&]() {
    if (!open) return;
    open = false;
    const Vertex v = MakeVertex(sign * x, y, sign * bulge);
    if (!v.good) spoiled_ = true;
    if (count++ == 0) first = v;
    else Segment(previous, v);
    previous = v;
  };
  for (const Field& f : fields_) {
    switch (f.code) {
      case 70:
        if (!ParseInt(f.value, flags)) flags = 0;
        break;
      case 10:
        complete();
        open = true;
        x = Number(f.value), y = 0, bulge = 0;
        break;
      case 20:
        if (open) y = Number(f.value);
        break;
      case 42:
        if (open) bulge = Number(f.value);
        break;
      default:
        break;
    }
  }
  complete();
  if ((flags & 1) && count > 1) Segment(previous, first);
  Finish();
}

// A classic polyline: its flags here, its vertices in the VERTEX entities that follow,
// its end at SEQEND. Polygon and polyface meshes are passed over whole.
void Reader::Polyline() {
  TRACE("Reader::Polyline");
  polyline_ = true;
  polyspoiled_ = false;
  polyfirst_ = false;
  polyrecords_ = r_.records.size();
  polyflags_ = 0;
  if (const Field* f = Get(70); f && !ParseInt(f->value, polyflags_)) polyflags_ = 0;
}

void Reader::PolylineVertex() {
  TRACE("Reader::PolylineVertex");
  bad_ = false;
  const double x = Value(10, 0), y = Value(20, 0), bulge = Value(42, 0);
  int flags = 0;
  if (const Field* f = Get(70); f && !ParseInt(f->value, flags)) flags = 0;
  // Meshes, and the frame points of a spline-fit polyline, which lie off its curve.
  if ((polyflags_ & (16 | 64)) || (flags & 16)) {
    bad_ = false;
    return;
  }
  const Vertex v = MakeVertex(x, y, bulge);
  if (!v.good) polyspoiled_ = true;
  if (polyfirst_) Segment(previous_, v);
  else first_ = v;
  polyfirst_ = true;
  previous_ = v;
}

void Reader::EndPolyline() {
  TRACE("Reader::EndPolyline");
  polyline_ = false;
  if (polyflags_ & (16 | 64)) {
    PassedOver("POLYLINE mesh");
    return;
  }
  if ((polyflags_ & 1) && polyfirst_) Segment(previous_, first_);
  if (polyspoiled_) Skipped("POLYLINE");
}

// A spline: with control points, the B-spline they give; with fit points only, the cubic
// through them. Either is fitted with arcs and lines.
void Reader::Spline() {
  TRACE("Reader::Spline");
  Begin("SPLINE");
  SplineCurve& c = spline_;
  c.degree = 3;
  c.knots.clear();
  c.points.clear();
  c.weights.clear();
  fit_.clear();
  SplinePoint tangents[2];
  bool tangent[2] = {false, false};
  // Longer lists than this make the spline unreadable.
  constexpr size_t MaxList = size_t(1) << 20;
  auto add = [&](auto& list, auto item) {
    if (list.size() < MaxList) list.push_back(item);
    else bad_ = true;
  };
  for (const Field& f : fields_) {
    switch (f.code) {
      case 71: if (!ParseInt(f.value, c.degree)) bad_ = true; break;
      case 40: add(c.knots, Number(f.value)); break;
      case 41: add(c.weights, Number(f.value)); break;
      case 10: add(c.points, SplinePoint{Scale(Number(f.value)), 0}); break;
      case 20: if (!c.points.empty()) c.points.back().y = Scale(Number(f.value)); break;
      case 11: add(fit_, SplinePoint{Scale(Number(f.value)), 0}); break;
      case 21: if (!fit_.empty()) fit_.back().y = Scale(Number(f.value)); break;
      case 12: tangent[0] = true, tangents[0].x = Number(f.value); break;
      case 22: tangents[0].y = Number(f.value); break;
      case 13: tangent[1] = true, tangents[1].x = Number(f.value); break;
      case 23: tangents[1].y = Number(f.value); break;
      default: break;
    }
  }
  if (!Good()) return Finish();
  if (c.points.empty()) {
    const bool given = tangent[0] && tangent[1] && std::hypot(tangents[0].x, tangents[0].y) > 0 &&
                       std::hypot(tangents[1].x, tangents[1].y) > 0;
    if (!InterpolateFitPoints(fit_, given ? &tangents[0] : nullptr, given ? &tangents[1] : nullptr, c)) bad_ = true;
  }
  if (!bad_ && !SplineReadable(c)) bad_ = true;
  if (!Good()) return Finish();
  // Knots of full multiplicity may turn the curve sharply: the fit breaks there.
  std::vector<double> breaks;
  const size_t n = c.points.size();
  const size_t p = static_cast<size_t>(c.degree);
  for (size_t k = p + 1; k < n;) {
    size_t m = k;
    while (m < n && c.knots[m] == c.knots[k]) ++m;
    if (m - k >= p) breaks.push_back(c.knots[k]);
    k = m;
  }
  SplineEvaluator eval(c);
  const size_t before = r_.records.size();
  if (!Fit([&](double u) { return eval.At(u); }, eval.First(), eval.Last(), breaks,
           48L * MaxObjects + 64L * long(c.knots.size())))
    bad_ = true;
  if (Good() && r_.records.size() > before) Count(r_.approximated, "SPLINE");
  Finish();
}

// An ellipse or elliptical arc from its centre, the end of its major axis (both in the
// world's frame), the ratio of its axes and its parameter range; the extrusion -z turns
// its minor axis over.
void Reader::Ellipse() {
  TRACE("Reader::Ellipse");
  Begin("ELLIPSE");
  const Ocs ocs = Extrusion();
  if (ocs == Ocs::Tilted) return Skipped(kind_);
  const double cx = Scale(Value(10, 0)), cy = Scale(Value(20, 0));
  const double vx = Scale(Value(11, 1)), vy = Scale(Value(21, 0));
  const double ratio = Value(40, 1);
  const double t0 = Value(41, 0);
  double t1 = Value(42, TwoPi);
  const double a = std::sqrt(vx * vx + vy * vy);
  const double reach = a * std::max(1.0, std::fabs(ratio));
  if (!(std::fabs(cx) + reach <= CoordinateBound) || !(std::fabs(cy) + reach <= CoordinateBound)) bad_ = true;
  if (!(std::fabs(t0) <= 1e6) || !(std::fabs(t1) <= 1e6)) bad_ = true;
  if (!Good()) return Finish();
  if (!(a > 0)) return;
  // The span from the start parameter to the end one, taken modulo a whole turn (equal
  // ones give a whole turn), as DXF readers take it.
  double span = std::fmod(t1, TwoPi) - std::fmod(t0, TwoPi);
  if (std::fabs(span) < 1e-9) span = 0;
  while (span <= 0) span += TwoPi;
  t1 = t0 + span;
  const double turn = ocs == Ocs::Mirrored ? -ratio : ratio;
  // The minor axis: the major one turned a quarter counter-clockwise, times the ratio.
  const double ux = -vy * turn, uy = vx * turn;
  auto at = [&](double t) {
    const double c = std::cos(t), s = std::sin(t);
    return SplinePoint{cx + c * vx + s * ux, cy + c * vy + s * uy};
  };
  std::vector<double> quarters;
  for (int k = 1; k < 4; ++k) quarters.push_back(t0 + k * TwoPi / 4);
  const size_t before = r_.records.size();
  if (!Fit(at, t0, t1, quarters, 48L * MaxObjects)) bad_ = true;
  if (Good() && r_.records.size() > before) Count(r_.approximated, "ELLIPSE");
  Finish();
}

void Reader::Point() {
  TRACE("Reader::Point");
  Begin("POINT");
  const Pt p = Convert(Value(10, 0), Value(20, 0));
  if (!Good()) return Finish();
  ObjectRecord& rec = Add(otPoint);
  rec.x1 = rec.x2 = p.x;
  rec.y1 = rec.y2 = p.y;
}

void Reader::Line() {
  TRACE("Reader::Line");
  Begin("LINE");
  const Pt a = Convert(Value(10, 0), Value(20, 0)), b = Convert(Value(11, 0), Value(21, 0));
  if (Good()) AddLine(a, b);
  Finish();
}

void Reader::Circle() {
  TRACE("Reader::Circle");
  Begin("CIRCLE");
  const Ocs ocs = Extrusion();
  if (ocs == Ocs::Tilted) return Skipped(kind_);
  const double x = Value(10, 0) * (ocs == Ocs::Mirrored ? -1 : 1), y = Value(20, 0);
  const double radius = Value(40, 1);
  const Pt c = Convert(x, y);
  const int32_t r = Round(Scale(radius));
  Round(Scale(x) + Scale(radius));
  if (!Good()) return Finish();
  if (r <= 0) return;
  ObjectRecord& rec = Add(otArc);
  rec.xc = c.x, rec.yc = c.y, rec.r = r;
  rec.ti = 0, rec.tf = FullCircle;
  rec.x1 = rec.x2 = c.x + r;
  rec.y1 = rec.y2 = c.y;
}

// An arc, counter-clockwise from its start angle to its end angle in its object
// coordinate system; turned over by the extrusion -z, it runs counter-clockwise from
// 180 degrees less its end angle to 180 degrees less its start angle.
void Reader::Arc() {
  TRACE("Reader::Arc");
  Begin("ARC");
  const Ocs ocs = Extrusion();
  if (ocs == Ocs::Tilted) return Skipped(kind_);
  double x = Value(10, 0);
  const double y = Value(20, 0);
  const double radius = Value(40, 1);
  double s = Value(50, 0);
  double e = Value(51, 360);
  if (ocs == Ocs::Mirrored) {
    x = -x;
    const double start = 180 - e;
    e = 180 - s;
    s = start;
  }
  if (s > e && s > 0) s -= 360;
  const double cx = Scale(x), cy = Scale(y), rr = Scale(radius);
  const double sr = s * ProgramPi * (1.0 / 180), er = e * ProgramPi * (1.0 / 180);
  const Pt start{Round(cx + rr * std::cos(sr)), Round(cy + rr * std::sin(sr))};
  const Pt end{Round(cx + rr * std::cos(er)), Round(cy + rr * std::sin(er))};
  const Pt c{Round(cx), Round(cy)};
  const int32_t r = Round(rr);
  const int32_t ti = Angle(s), tf = Angle(e);
  if (!Good()) return Finish();
  if (r <= 0) return;
  ObjectRecord& rec = Add(otArc);
  rec.xc = c.x, rec.yc = c.y, rec.r = r, rec.ti = ti, rec.tf = tf;
  rec.x1 = start.x, rec.y1 = start.y, rec.x2 = end.x, rec.y2 = end.y;
}

}  // namespace

std::string DxfUnitSentence(const DxfReadResult& r) {
  const char* unit = "millimetres";
  switch (r.unit) {
    case DxfUnit::Millimetres: break;
    case DxfUnit::Inches: unit = "inches"; break;
    case DxfUnit::Centimetres: unit = "centimetres"; break;
    case DxfUnit::Metres: unit = "metres"; break;
  }
  std::string why;
  switch (r.unitsource) {
    case DxfUnitSource::Insunits: why = "the file names its unit ($INSUNITS)"; break;
    case DxfUnitSource::Measurement: why = "the file names its unit ($MEASUREMENT)"; break;
    case DxfUnitSource::SmallExtents: why = "the drawing's extents are at most 17 units and the file names no unit"; break;
    case DxfUnitSource::NoUnit: why = "the file names no unit and the drawing's extents are over 17 units"; break;
    case DxfUnitSource::NoExtents: why = "the file names no unit and gives no extents"; break;
  }
  return std::string("Read as ") + unit + ": " + why + ".";
}

void ReadDxf(std::string_view text, const DxfReadSettings& settings, DxfReadResult& result) {
  TRACE("ReadDxf");
  // The records' room is kept from one reading to the next.
  DxfRecords records = std::move(result.records);
  records.clear();
  result = DxfReadResult();
  result.records = std::move(records);
  // Room for a full store at once: growing step by step would copy the records read so
  // far again and again. Memory set aside and not written costs nothing.
  result.records.reserve(std::min<size_t>(settings.maxrecords, MaxObjects));
  Reader(text, settings, result).Run();
}
