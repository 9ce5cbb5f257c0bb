// The DXF reader. It reads the file once, line by line: three header variables, the
// start of the entities and the entity words after it. For each entity it searches
// forward for the group codes it needs; a spline is read as code and value pairs.
// Every number must be a finite decimal; an entity whose coordinates would leave the
// range the drawing can hold is left out.
#include "files/DxfReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

constexpr double PiTwelve = 3.14159265359;        // degrees to radians
constexpr double InversePi = 0.3183098861837907;  // radians to degrees
constexpr double MachineUnitsPerCm = 5669.29133858;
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
  if (r.ec != std::errc() || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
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
  double Value() {
    double v = 0;
    if (!ParseNumber(MustNext(), v)) bad_ = true;
    return v;
  }
  double FindValue(const char* code) {
    Find(code);
    return Value();
  }
  int IntValue() {
    const double v = Value();
    if (v < -2147483648.0 || v > 2147483647.0) {
      bad_ = true;
      return 0;
    }
    return static_cast<int>(v);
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

  // Starts an entity: its numbers are checked from here on.
  void Begin() { bad_ = false; }
  // False (and the entity counted as left out) when one of its numbers was refused.
  bool Good() {
    if (!bad_) return true;
    ++r_.skippedentities;
    bad_ = false;
    return false;
  }

  ObjectRecord& Add(int32_t type);
  void AddLine(Pt a, Pt b) {
    if (a == b) return;
    ObjectRecord& rec = Add(otLine);
    rec.x1 = a.x, rec.y1 = a.y, rec.x2 = b.x, rec.y2 = b.y;
  }

  void Measurement();
  void Entities();
  void LightweightPolyline();
  void Vertex();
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
  bool bad_ = false;
  bool inches_ = false;
  bool extmin_ = false, extmax_ = false;
  double xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
  bool entities_ = false;
  bool polyline_ = false, firstvertex_ = true, previousgood_ = false;
  Pt previous_;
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
      if (SameWord(line, "$EXTMIN")) {
        Begin();
        xmin_ = FindValue("10");
        ymin_ = FindValue("20");
        extmin_ = !bad_;
      } else if (SameWord(line, "$EXTMAX")) {
        Begin();
        xmax_ = FindValue("10");
        ymax_ = FindValue("20");
        extmax_ = !bad_;
      } else if (SameWord(line, "$MEASUREMENT")) {
        if (!r_.measurementseen) Measurement();
      } else if (SameWord(line, "ENTITIES")) {
        Entities();
      } else if (entities_) {
        const std::string_view t = Tail(line);
        if (t.empty()) continue;
        if (SameWord(t, "LWPOLYLINE")) LightweightPolyline();
        else if (SameWord(t, "POLYLINE")) polyline_ = true, firstvertex_ = true, previousgood_ = false;
        else if (polyline_ && SameWord(t, "VERTEX")) Vertex();
        else if (polyline_ && SameWord(t, "SEQEND")) polyline_ = false, firstvertex_ = false;
        else if (SameWord(t, "SPLINE")) Spline();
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
  if (!r_.measurementseen) {
    inches_ = false;
    if (extmin_ && extmax_) {
      bool small = true;
      for (double v : {xmax_ - xmin_, ymax_ - ymin_, xmin_, xmax_, ymin_, ymax_}) small = small && std::fabs(v) <= 17;
      if (small) inches_ = true;
    }
  }
}

// Vertices after the first must follow as bare 10/20 pairs; any other code ends the
// polyline there.
void Reader::LightweightPolyline() {
  TRACE("DxfReader::LightweightPolyline");
  Begin();
  Find("70");
  const bool closed = IntValue() == 1;
  const double x0 = FindValue("10");
  const double y0 = FindValue("20");
  Pt previous = Convert(x0, y0);
  bool previousgood = Good();
  Pt first = previous, last = previous;
  bool firstgood = previousgood, lastgood = previousgood;
  bool passed = false;
  for (;;) {
    if (!IsCode(MustNext(), "10")) break;
    const double x = Value();
    if (!IsCode(MustNext(), "20")) break;
    const double y = Value();
    const Pt p = Convert(x, y);
    const bool good = Good();
    if (!passed) first = previous, firstgood = previousgood;
    passed = true;
    if (good && previousgood) AddLine(previous, p);
    previous = last = p;
    previousgood = lastgood = good;
  }
  if (closed && passed && firstgood && lastgood) AddLine(last, first);
}

// A spline's control polygon, read as group code and value pairs up to the next
// entity: a value never ends it and a knot count is never taken for a coordinate.
void Reader::Spline() {
  TRACE("DxfReader::Spline");
  bool havex = false, havefirst = false;
  double x = 0;
  Pt previous;
  for (;;) {
    int code = 0;
    if (!ParseCode(MustNext(), code)) return;
    if (code == 0) return;
    const std::string_view value = MustNext();
    if (code == 10) {
      Begin();
      if (!ParseNumber(value, x)) bad_ = true;
      havex = !bad_;
      if (!havex) Good();
    } else if (code == 20 && havex) {
      havex = false;
      double y = 0;
      if (!ParseNumber(value, y)) bad_ = true;
      const Pt p = Convert(x, y);
      if (!Good()) {
        havefirst = false;
        continue;
      }
      if (havefirst) AddLine(previous, p);
      previous = p;
      havefirst = true;
    }
  }
}

// Sampled every ellipsedeltadegree of its parameter. The number of steps is known
// before the first one: more than a full turn would only retrace the curve.
void Reader::Ellipse() {
  TRACE("DxfReader::Ellipse");
  Begin();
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
  if (!Good()) return;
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
  const double th = theta * PiTwelve * (1.0 / 180);
  const double ct = std::cos(th), st = std::sin(th);
  auto at = [&](double t) {
    const double u = a * std::cos(t), v = b * std::sin(t);
    return Pt{Round(cx + u * ct - v * st), Round(cy + u * st + v * ct)};
  };
  const double step = s_.ellipsedeltadegree * PiTwelve * (1.0 / 180);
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
}

void Reader::Vertex() {
  TRACE("DxfReader::Vertex");
  Begin();
  const double x = FindValue("10");
  const double y = FindValue("20");
  const Pt p = Convert(x, y);
  const bool good = Good();
  if (firstvertex_) {
    firstvertex_ = false;
  } else if (good && previousgood_) {
    AddLine(previous_, p);
  }
  previous_ = p;
  previousgood_ = good;
}

void Reader::Point() {
  TRACE("DxfReader::Point");
  Begin();
  const double x = FindValue("10");
  const double y = FindValue("20");
  const Pt p = Convert(x, y);
  if (!Good()) return;
  ObjectRecord& rec = Add(otPoint);
  rec.x1 = rec.x2 = p.x;
  rec.y1 = rec.y2 = p.y;
}

void Reader::Line() {
  TRACE("DxfReader::Line");
  Begin();
  const double x1 = FindValue("10");
  const double y1 = FindValue("20");
  const double x2 = FindValue("11");
  const double y2 = FindValue("21");
  const Pt a = Convert(x1, y1), b = Convert(x2, y2);
  if (Good()) AddLine(a, b);
}

void Reader::Circle() {
  TRACE("DxfReader::Circle");
  Begin();
  const double x = FindValue("10");
  const double y = FindValue("20");
  const double radius = FindValue("40");
  const Pt c = Convert(x, y);
  const int32_t r = Round(Scale(radius));
  Round(Scale(x) + Scale(radius));
  if (!Good() || r <= 0) return;
  ObjectRecord& rec = Add(otArc);
  rec.xc = c.x, rec.yc = c.y, rec.r = r;
  rec.ti = 0, rec.tf = 1296000;
  rec.x1 = rec.x2 = c.x + r;
  rec.y1 = rec.y2 = c.y;
}

void Reader::Arc() {
  TRACE("DxfReader::Arc");
  Begin();
  const double x = FindValue("10");
  const double y = FindValue("20");
  const double radius = FindValue("40");
  double s = FindValue("50");
  const double e = FindValue("51");
  if (s > e && s > 0) s -= 360;
  const double cx = Scale(x), cy = Scale(y), rr = Scale(radius);
  const double sr = s * PiTwelve * (1.0 / 180), er = e * PiTwelve * (1.0 / 180);
  const Pt start{Round(cx + rr * std::cos(sr)), Round(cy + rr * std::sin(sr))};
  const Pt end{Round(cx + rr * std::cos(er)), Round(cy + rr * std::sin(er))};
  const Pt c{Round(cx), Round(cy)};
  const int32_t r = Round(rr);
  const int32_t ti = Angle(s), tf = Angle(e);
  if (!Good() || r <= 0) return;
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
