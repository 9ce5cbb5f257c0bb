// The DXF reader. It reads the file once, line by line: three header variables, the
// start of the entities and the entity words after it. For the simple entities it
// searches forward for the group codes it needs; polylines, their vertices and splines
// are read as code and value pairs up to the next entity. Every number must be a finite
// decimal (one too small for a double reads as 0); an entity whose coordinates would
// leave the range the drawing can hold is left out. Entities of other kinds are counted
// by name.
#include "files/DxfReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "files/DxfSpline.h"

#include "model/Angles.h"
#include "model/Conv.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

constexpr double InversePi = 0.3183098861837907;  // radians to degrees
constexpr double MachineUnitsPerInch = 14400.0;
// Largest coordinate taken, in machine units: placing and mirroring sums stay within int32.
constexpr double CoordinateBound = 400000000.0;
// Largest angle taken, in degrees: 1/3600 degree stays within int32.
constexpr double AngleBound = 100000.0;
constexpr double TwoPi = 6.283185307179586;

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

// The tail of a line from its first character of the entity words' set.
std::string_view Tail(std::string_view line) {
  const size_t at = line.find_first_of("$PLACEVSplacevs");
  return at == std::string_view::npos ? std::string_view() : line.substr(at);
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

// A line that is the group code 0, which starts the next entity.
bool IsZeroCode(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  return line.size() - i == 1 && line[i] == '0';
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

// Distinct kinds counted by name; further ones go under one name.
constexpr size_t MaxPassedOverKinds = 64;

// The end of the file inside an entity ends the reading.
struct EndOfFile {};

class Reader {
 public:
  Reader(const std::string& text, const DxfReadSettings& s, DxfReadResult& r)
      : p_(text.data()), end_(text.data() + text.size()), s_(s), r_(r) {}

  void Run();

 private:
  // Lines end at LF (a CR before it is dropped) and are read in pieces of at most 254
  // characters, each of which counts as a line.
  bool Next(std::string_view& line) {
    if (p_ >= end_) return false;
    const size_t avail = static_cast<size_t>(end_ - p_);
    const size_t window = avail < 254 ? avail : 254;
    const char* lf = static_cast<const char*>(std::memchr(p_, '\n', window));
    if (lf) {
      size_t n = static_cast<size_t>(lf - p_);
      if (n > 0 && p_[n - 1] == '\r') --n;
      line = std::string_view(p_, n);
      p_ = lf + 1;
    } else {
      line = std::string_view(p_, window);
      p_ += window;
    }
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
  // The value line after a code; a value that is no finite number spoils the entity.
  double Value() { return Number(MustNext()); }
  double FindValue(const char* code) {
    Find(code);
    return Value();
  }
  double Scale(double v) {
    const double s = inches_ ? v * MachineUnitsPerInch : v * 0.1 * MachineUnitsPerCm;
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
  void PassedOver(std::string_view kind) {
    auto it = r_.passedover.find(std::string(kind));
    if (it == r_.passedover.end()) {
      if (r_.passedover.size() >= MaxPassedOverKinds) kind = "other";
      it = r_.passedover.emplace(std::string(kind), 0).first;
    }
    ++it->second;
  }

  // The next code and value pair of an entity read as pairs. False at the code 0 that
  // starts the next entity (consumed) or at a line that is no group code.
  bool Pair(int& code, std::string_view& value) {
    if (!ParseCode(MustNext(), code)) return false;
    if (code == 0) {
      afterzero_ = true;
      return false;
    }
    value = MustNext();
    return true;
  }
  double Number(std::string_view value) {
    double v = 0;
    if (!ParseNumber(value, v)) bad_ = true;
    return v;
  }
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
  void Segment(const Vertex& a, const Vertex& b);
  bool BulgeArc(const Vertex& a, const Vertex& b);

  void Measurement();
  void Entities();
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
  bool inches_ = false;
  bool extmin_ = false, extmax_ = false;
  double xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
  bool entities_ = false;
  bool inentities_ = false;  // inside the ENTITIES section
  bool afterzero_ = false;   // the line before was the group code 0
  // The classic polyline being read: its flags, first and last vertex.
  bool polyline_ = false, polyspoiled_ = false, polyfirst_ = false;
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
  rec.tap = s_.tap;
  return rec;
}

void Reader::Run() {
  std::string_view line;
  try {
    while (Next(line)) {
      const bool afterzero = afterzero_;
      afterzero_ = IsZeroCode(line);
      if (SameWord(line, "$EXTMIN")) {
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
      } else if (SameWord(line, "ENTITIES")) {
        Entities();
      } else if (entities_) {
        // An entity of a kind the reader does not take is counted, and its name is
        // never read as one it takes (MLINE is no LINE).
        if (afterzero && inentities_) {
          const std::string_view name = EntityName(line);
          if (!name.empty() && !ReadOrStructural(name)) {
            PassedOver(name);
            continue;
          }
        }
        const std::string_view t = Tail(line);
        if (t.empty()) continue;
        if (SameWord(t, "LWPOLYLINE")) LightweightPolyline();
        else if (SameWord(t, "POLYLINE")) Polyline();
        else if (polyline_ && SameWord(t, "VERTEX")) PolylineVertex();
        else if (polyline_ && SameWord(t, "SEQEND")) EndPolyline();
        else if (SameWord(t, "SPLINE")) Spline();
        else if (SameWord(t, "ENDSEC")) {
          if (polyline_) EndPolyline();
          inentities_ = false;
        }
        else if (SameWord(t, "POINT")) Point();
        else if (SameWord(t, "LINE")) Line();
        else if (SameWord(t, "CIRCLE")) Circle();
        else if (SameWord(t, "ARC")) Arc();
        else if (SameWord(t, "ELLIPSE")) Ellipse();
      }
    }
  } catch (const EndOfFile&) {
    r_.outcome = DxfReadResult::Truncated;
  } catch (const StoreFull&) {
    r_.outcome = DxfReadResult::TooMany;
  }
  r_.inches = inches_;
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

void Reader::Entities() {
  entities_ = true;
  inentities_ = true;
  if (!r_.measurementseen) {
    inches_ = false;
    if (extmin_ && extmax_) {
      bool small = true;
      for (double v : {xmax_ - xmin_, ymax_ - ymin_, xmin_, xmax_, ymin_, ymax_}) small = small && std::fabs(v) <= 17;
      if (small) inches_ = true;
    }
  }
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

// Every vertex is read, whatever codes stand between them (widths, bulges, ids); a
// closed polyline (flag bit 1) gets its closing segment. A vertex is complete when the
// next one starts or the entity ends.
void Reader::LightweightPolyline() {
  TRACE("DxfReader::LightweightPolyline");
  Begin("LWPOLYLINE");
  int flags = 0;
  Vertex first, previous;
  int count = 0;
  bool open = false;  // a vertex is being read
  double x = 0, y = 0, bulge = 0;
  auto complete = [&]() {
    if (!open) return;
    open = false;
    const Vertex v = MakeVertex(x, y, bulge);
    if (!v.good) spoiled_ = true;
    if (count++ == 0) first = v;
    else Segment(previous, v);
    previous = v;
  };
  int code = 0;
  std::string_view value;
  while (Pair(code, value)) {
    switch (code) {
      case 70:
        if (!ParseInt(value, flags)) flags = 0;
        break;
      case 10:
        complete();
        open = true;
        x = Number(value), y = 0, bulge = 0;
        break;
      case 20:
        if (open) y = Number(value);
        break;
      case 42:
        if (open) bulge = Number(value);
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
  TRACE("DxfReader::Polyline");
  if (polyline_) EndPolyline();
  polyline_ = true;
  polyspoiled_ = false;
  polyfirst_ = false;
  polyflags_ = 0;
  int code = 0;
  std::string_view value;
  while (Pair(code, value))
    if (code == 70 && !ParseInt(value, polyflags_)) polyflags_ = 0;
}

void Reader::PolylineVertex() {
  TRACE("DxfReader::PolylineVertex");
  double x = 0, y = 0, bulge = 0;
  int flags = 0;
  int code = 0;
  std::string_view value;
  while (Pair(code, value)) {
    if (code == 10) x = Number(value);
    else if (code == 20) y = Number(value);
    else if (code == 42) bulge = Number(value);
    else if (code == 70 && !ParseInt(value, flags)) flags = 0;
  }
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
  TRACE("DxfReader::EndPolyline");
  polyline_ = false;
  if (polyflags_ & (16 | 64)) {
    PassedOver("POLYLINE mesh");
    return;
  }
  if ((polyflags_ & 1) && polyfirst_) Segment(previous_, first_);
  if (polyspoiled_) Skipped("POLYLINE");
}

// A spline read as group code and value pairs up to the next entity: a value never ends
// it and a knot count is never taken for a coordinate. With control points it is
// evaluated into lines within SplineTolerance of the curve; with fit points only it
// becomes the lines through them.
void Reader::Spline() {
  TRACE("DxfReader::Spline");
  Begin("SPLINE");
  SplineCurve& c = spline_;
  c.degree = 3;
  c.knots.clear();
  c.points.clear();
  c.weights.clear();
  fit_.clear();
  int flags = 0;
  // Longer lists than this make the spline unreadable.
  constexpr size_t MaxList = size_t(1) << 20;
  auto add = [&](auto& list, auto item) {
    if (list.size() < MaxList) list.push_back(item);
    else bad_ = true;
  };
  int code = 0;
  std::string_view value;
  while (Pair(code, value)) {
    switch (code) {
      case 70: if (!ParseInt(value, flags)) flags = 0; break;
      case 71: if (!ParseInt(value, c.degree)) bad_ = true; break;
      case 40: add(c.knots, Number(value)); break;
      case 41: add(c.weights, Number(value)); break;
      case 10: add(c.points, SplinePoint{Scale(Number(value)), 0}); break;
      case 20: if (!c.points.empty()) c.points.back().y = Scale(Number(value)); break;
      case 11: add(fit_, SplinePoint{Scale(Number(value)), 0}); break;
      case 21: if (!fit_.empty()) fit_.back().y = Scale(Number(value)); break;
      default: break;
    }
  }
  if (!Good()) return Finish();
  Pt previous;
  bool started = false;
  auto to = [&](const SplinePoint& q) {
    const Pt p{Round(q.x), Round(q.y)};
    if (started) AddLine(previous, p);
    previous = p;
    started = true;
  };
  if (!c.points.empty()) {
    if (!SplineReadable(c)) bad_ = true;
    else if (!FlattenSpline(c, SplineTolerance, 4L * MaxObjects + 16L * long(c.knots.size()), to)) bad_ = true;
  } else {
    for (const SplinePoint& q : fit_) to(q);
    if ((flags & 1) && fit_.size() > 2) to(fit_.front());
  }
  Good();
  Finish();
}

void Reader::Ellipse() {
  TRACE("DxfReader::Ellipse");
  Begin("ELLIPSE");
  const double cx0 = FindValue("10");
  const double cy0 = FindValue("20");
  const double vx0 = FindValue("11");
  const double vy0 = FindValue("21");
  const double ratio = FindValue("40");
  const double t0 = FindValue("41");
  double t1 = FindValue("42");
  const double cx = Scale(cx0), cy = Scale(cy0), vx = Scale(vx0), vy = Scale(vy0);
  const double a = std::sqrt(vx * vx + vy * vy);
  const double b = a * ratio;
  const double reach = a + std::fabs(b);
  if (!(std::fabs(cx) + reach <= CoordinateBound) || !(std::fabs(cy) + reach <= CoordinateBound)) bad_ = true;
  if (!(std::fabs(t0) <= 1e6) || !(std::fabs(t1) <= 1e6)) bad_ = true;
  if (!Good()) return Finish();
  // An elliptical arc that crosses the parameter origin.
  if (t1 < t0) t1 += TwoPi;
  if (t1 - t0 > TwoPi) t1 = t0 + TwoPi;
  double theta;
  if (std::fabs(vx) < 1e-6) theta = vy > 0 ? 90 : -90;
  else if (std::fabs(vy) < 1e-6) theta = vx > 0 ? 0 : 180;
  else {
    theta = std::atan(vy / vx) * 180 * InversePi;
    if (vx < 0 && vy > 0) theta += 180;
    if (vx < 0 && vy < 0) theta -= 180;
  }
  const double th = theta * ProgramPi * (1.0 / 180);
  const double ct = std::cos(th), st = std::sin(th);
  auto at = [&](double t) {
    const double u = a * std::cos(t), v = b * std::sin(t);
    return Pt{Round(cx + u * ct - v * st), Round(cy + u * st + v * ct)};
  };
  const double step = s_.ellipsedeltadegree * ProgramPi * (1.0 / 180);
  if (!(step > 0)) return;
  const double limit = std::ceil((t1 - t0) / step) + 1;
  Pt previous = at(t0);
  double t = t0 + step;
  for (double n = 0; t < t1 && n < limit; ++n, t += step) {
    const Pt p = at(t);
    AddLine(previous, p);
    previous = p;
  }
  const Pt p = at(t1);
  if (Good()) AddLine(previous, p);
  Finish();
}

void Reader::Point() {
  TRACE("DxfReader::Point");
  Begin("POINT");
  const double x = FindValue("10");
  const double y = FindValue("20");
  const Pt p = Convert(x, y);
  if (!Good()) return Finish();
  ObjectRecord& rec = Add(otPoint);
  rec.x1 = rec.x2 = p.x;
  rec.y1 = rec.y2 = p.y;
}

void Reader::Line() {
  TRACE("DxfReader::Line");
  Begin("LINE");
  const double x1 = FindValue("10");
  const double y1 = FindValue("20");
  const double x2 = FindValue("11");
  const double y2 = FindValue("21");
  const Pt a = Convert(x1, y1), b = Convert(x2, y2);
  if (Good()) AddLine(a, b);
  Finish();
}

void Reader::Circle() {
  TRACE("DxfReader::Circle");
  Begin("CIRCLE");
  const double x = FindValue("10");
  const double y = FindValue("20");
  const double radius = FindValue("40");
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

void Reader::Arc() {
  TRACE("DxfReader::Arc");
  Begin("ARC");
  const double x = FindValue("10");
  const double y = FindValue("20");
  const double radius = FindValue("40");
  double s = FindValue("50");
  const double e = FindValue("51");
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

void ReadDxf(const std::string& text, const DxfReadSettings& settings, DxfReadResult& result) {
  TRACE("ReadDxf");
  result = DxfReadResult();
  Reader(text, settings, result).Run();
}
