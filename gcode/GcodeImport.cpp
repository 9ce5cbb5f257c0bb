#include "gcode/GcodeImport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "model/Angles.h"
#include "model/Conv.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "platform/Numbers.h"

namespace {

// Machine units per centimetre as the reader holds it, and the reader's range.
constexpr float ReaderUnitsPerCm = static_cast<float>(MachineUnitsPerCm);
constexpr double ReaderLimit = 999999.0;

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Steps over the comment that opens at p: the position after its ")", or npos when it
// runs to the end of the line (a comment ends with its line).
std::size_t incomment(std::string_view line, std::size_t p) {
  TRACE("incomment");
  const std::size_t close = line.find(')', p + 1);
  return close == std::string_view::npos ? close : close + 1;
}

struct Number {
  bool ok = false;
  double value = 0;
};

// A number is a sign, digits and at most one point, with at least one digit, read as a
// decimal: "0X10" is the number 0 and the word X10. A second point or an exponent
// make the word unreadable, as they make the line an error for RS274/NGC; inf and nan
// are no numbers. A decimal too small for a double reads as 0. The cursor ends past
// whatever was taken.
Number ReadNumber(std::string_view s, std::size_t& p) {
  Number n;
  const std::size_t start = p;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
  std::size_t digits = 0;
  while (p < s.size() && Digit(s[p])) ++p, ++digits;
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && Digit(s[p])) ++p, ++digits;
  }
  if (digits == 0) return n;
  const std::size_t end = p;
  if (p < s.size()) {
    const char c = s[p];
    const bool exponent = (c == 'e' || c == 'E') && p + 1 < s.size() &&
                          (Digit(s[p + 1]) || s[p + 1] == '+' || s[p + 1] == '-');
    if (c == '.' || exponent) {
      ++p;
      while (p < s.size() && (std::isalnum(static_cast<unsigned char>(s[p])) || s[p] == '.' || s[p] == '+' ||
                              s[p] == '-'))
        ++p;
      return n;
    }
  }
  // from_chars takes no leading '+'.
  std::size_t from = start;
  if (s[from] == '+') ++from;
  double v = 0;
  const auto r = std::from_chars(s.data() + from, s.data() + end, v);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double, or too small for it.
    v = CAtof(std::string(s.substr(start, end - start)).c_str());
    if (std::isfinite(v) && std::fabs(v) < 1) v = 0;
  } else if (r.ec != std::errc()) {
    return n;
  }
  if (!std::isfinite(v)) return n;
  n.ok = true;
  n.value = v;
  return n;
}

// What a G word of the given value does to the block.
void TakeGcode(double g, GcodeBlock& b) {
  if (!(g >= 0)) return;
  const bool whole = g == std::floor(g);
  const int code = int(std::min(g, 1000.0));
  const int tenths = int(std::lround(std::min(g, 1000.0) * 10));
  auto motion = [&](int m) {
    if (b.motion == GcodeBlock::NoMotion) b.motion = m;
  };
  using M = GcodeBlock;
  if (!whole) {
    if (tenths >= 382 && tenths <= 385) motion(M::Probe);
    if (tenths == 331) motion(M::RigidTap);
    if (tenths == 51) motion(M::Spline);
    if (tenths == 52) motion(M::Nurbs);
    if (tenths == 53) motion(M::NurbsEnd);
    // G71.1, G71.2, G72.1 and G72.2: the lathe's roughing cycles without pockets.
    if (tenths == 711 || tenths == 712 || tenths == 721 || tenths == 722) {
      motion(M::LatheCycle);
      b.cycle = true;
    }
    if (tenths == 411 || tenths == 421) b.compensation = true;
    if (tenths == 901 || tenths == 911) b.centres = tenths / 10;
    return;
  }
  switch (code) {
    case 90: case 91: b.distance = code; break;
    case 20: case 21: b.unit = code; break;
    case 17: case 18: case 19: b.plane = code; break;
    case 98: case 99: b.retract = code; break;
    case 7: case 8: b.diameter = code; break;
    case 0: case 1: case 2: case 3: motion(code); break;
    case 5: motion(M::Spline); break;
    case 33: motion(M::Threading); break;
    case 70: case 71: case 72:
      motion(M::LatheCycle);
      b.cycle = true;
      break;
    case 76:
      motion(M::ThreadCycle);
      b.cycle = true;
      break;
    case 73: case 74:
      motion(M::DrillCycle);
      b.cycle = true;
      if (b.motion == M::DrillCycle) b.drillcode = code;
      break;
    case 28: case 30:
      b.axiscode = true;
      b.home = true;
      break;
    case 10: case 52: case 92: b.axiscode = true; break;
    case 41: case 42: b.compensation = true; break;
    case 80: motion(M::CycleCancel); break;
    default:
      if (code >= 81 && code <= 89) {
        motion(M::DrillCycle);
        b.cycle = true;
        if (b.motion == M::DrillCycle) b.drillcode = code;
      }
      break;
  }
}

// The slot an address letter fills, or -1.
int SlotOf(char letter, bool lathe, bool invertxy) {
  int slot = -1;
  if (lathe) {
    switch (letter) {
      case 'Z': slot = GcodeBlock::X; break;
      case 'X': slot = GcodeBlock::Y; break;
      case 'Y': slot = GcodeBlock::Z; break;
      case 'K': slot = GcodeBlock::I; break;
      case 'I': slot = GcodeBlock::J; break;
      default: break;
    }
  } else {
    switch (letter) {
      case 'X': slot = GcodeBlock::X; break;
      case 'Y': slot = GcodeBlock::Y; break;
      case 'Z': slot = GcodeBlock::Z; break;
      case 'I': slot = GcodeBlock::I; break;
      case 'J': slot = GcodeBlock::J; break;
      default: break;
    }
  }
  if (invertxy) {
    switch (slot) {
      case GcodeBlock::X: return GcodeBlock::Y;
      case GcodeBlock::Y: return GcodeBlock::X;
      case GcodeBlock::I: return GcodeBlock::J;
      case GcodeBlock::J: return GcodeBlock::I;
      default: break;
    }
  }
  return slot;
}

// The angle in degrees of (u, v), by quadrant.
double Angle(double u, double v) {
  if (std::fabs(u) < 1e-6 && v < 0) return -90;
  if (std::fabs(u) < 1e-6 && v > 0) return 90;
  if (std::fabs(v) < 1e-6 && u < 0) return 180;
  if (std::fabs(v) < 1e-6 && u > 0) return 0;
  const double a = std::atan(std::fabs(v) / std::fabs(u)) * ProgramDegPerRad;
  if (u > 0 && v > 0) return a;
  if (u < 0 && v > 0) return 180 - a;
  if (u < 0 && v < 0) return a - 180;
  return -a;
}

bool InStore(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

int64_t Round(double v) { return RoundHalfAway64(v); }

}  // namespace

const char* ImportMarkPrefix(ImportMark mark) {
  switch (mark) {
    case ImportMark::Linear: return "LINEAR  ";
    case ImportMark::ArcCw: return "ARC CW  ";
    case ImportMark::ArcCcw: return "ARC CCW ";
    case ImportMark::DuplicateLinear: return "****LIN ";
    case ImportMark::DuplicateCw: return "****ACW ";
    case ImportMark::DuplicateCcw: return "***ACCW ";
    case ImportMark::Error: return "ERROR   ";
    default: return "------- ";
  }
}

GcodeBlock ScanGcodeLine(std::string_view line, bool lathe, bool invertxy) {
  TRACE("ScanGcodeLine");
  GcodeBlock b;
  if (line.size() > GcodeLineLimit) {
    b.toolong = true;
    return b;
  }
  bool seen[GcodeBlock::SlotCount] = {};
  std::size_t p = 0;
  const std::size_t n = line.size();
  while (p < n) {
    const char c = line[p];
    if (c == '(') {
      p = incomment(line, p);
      if (p == std::string_view::npos) break;
      continue;
    }
    if (c == ';') break;
    ++p;
    if (c == '#' || c == '[' || c == '<') {
      // Parameters and expressions are not evaluated: the line moves nothing.
      b.badword = true;
      b.parameter = true;
      continue;
    }
    const char letter = Upper(c);
    if (letter < 'A' || letter > 'Z') continue;
    while (p < n && Blank(line[p])) ++p;
    const Number num = ReadNumber(line, p);
    if (letter == 'G') {
      if (num.ok) TakeGcode(num.value, b);
      continue;
    }
    if (letter == 'O') {
      b.badword = true;  // subroutines, loops and conditions are not followed
      b.programflow = true;
      continue;
    }
    if (letter == 'R') {
      if (b.radiusgiven) continue;
      b.radiusgiven = true;
      if (num.ok) b.radius = num.value;
      else b.badword = true;
      continue;
    }
    if (letter == 'L') {
      if (b.repeatgiven || !num.ok) continue;
      b.repeatgiven = true;
      b.repeat = num.value;
      continue;
    }
    const int slot = SlotOf(letter, lathe, invertxy);
    if (slot < 0 || seen[slot]) continue;
    seen[slot] = true;
    if (!num.ok) {
      b.badword = true;
      continue;
    }
    b.given[slot] = true;
    b.value[slot] = num.value;
  }
  return b;
}

ImportSettings ImportSettings::FromMainWindow(ZentovaMainState& f) {
  TRACE("ImportSettings::FromMainWindow");
  ImportSettings s;
  s.lathe = lathemode != 0;
  s.milling = millingmode != 0;
  s.nodepth = lathemode != 0 || torchmode != 0;
  s.invertxy = f.invertxy == 1;
  s.lefthanded = f.lefthanded;
  // The writers give user = drawing - offset (or offset - drawing for y when the
  // user's y points up); the offsets are what they give for the internal origin.
  s.originx = -int64_t(f.axistouserxfunc(0));
  const int64_t y0 = f.axistouseryfunc(0);
  s.originy = s.lefthanded ? -y0 : y0;
  s.tooldiameter = f.drilldiameter;
  return s;
}

bool GcodeBlock::GcodeWordAbsent(int slot) const {
  TRACE("GcodeBlock::GcodeWordAbsent");
  return !given[slot];
}

int32_t GcodeImportBuilder::alreadyindwgobjfunc(const Key& key) const {
  TRACE("GcodeImportBuilder::alreadyindwgobjfunc");
  const auto it = seen_.find(key);
  return it == seen_.end() ? -1 : it->second;
}

bool GcodeImportBuilder::Key::operator==(const Key& o) const { return std::memcmp(w, o.w, sizeof w) == 0; }

std::size_t GcodeImportBuilder::KeyHash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  for (int32_t v : k.w) {
    h ^= uint32_t(v);
    h *= 1099511628211ull;
    h ^= h >> 29;
  }
  return std::size_t(h);
}

GcodeImportBuilder::GcodeImportBuilder(const ImportSettings& settings)
    : s_(settings), plane_(settings.lathe ? 18 : 17) {
  TRACE("GcodeImportBuilder::GcodeImportBuilder");
}

ImportMark GcodeImportBuilder::Line(std::string_view line) {
  TRACE("GcodeImportBuilder::Line");
  GcodeBlock b = ScanGcodeLine(line, s_.lathe, s_.invertxy);
  if (b.toolong) {
    ++passed_.outofrange;
    return ImportMark::Nothing;
  }
  if (b.distance == 90) absolute_ = true;
  if (b.distance == 91) absolute_ = false;
  if (b.unit == 20) millimetres_ = false;
  if (b.unit == 21) millimetres_ = true;
  if (b.plane != 0) plane_ = b.plane;
  if (b.retract != 0) retract_ = b.retract;
  if (b.centres != 0) absolutecentres_ = b.centres == 90;
  // In diameter mode the controller takes half of every X word, its own line's
  // included: points, lines, arc ends and the chords of arcs given by their radius. The
  // centre words and R are taken as written.
  if (b.diameter != 0) diameter_ = b.diameter == 7;
  const int xslot = SlotOfLetter('X');
  const bool halved = diameter_ && b.given[xslot];
  if (halved) b.value[xslot] /= 2;
  // A drilling cycle begins where its code comes in place of another motion.
  const bool drillstart = b.motion == GcodeBlock::DrillCycle &&
                          !(mode_ == GcodeBlock::DrillCycle && b.drillcode == drillcode_);
  // The motion code stays in force until another one; axis words without one move in it.
  if (b.motion != GcodeBlock::NoMotion) {
    mode_ = b.motion;
    cycle_ = b.cycle;
    if (mode_ == GcodeBlock::Nurbs) std::copy(exact_, exact_ + 3, nurbsfrom_);
  }
  if (b.compensation) ++passed_.compensation;
  const bool axes = b.given[GcodeBlock::X] || b.given[GcodeBlock::Y] || b.given[GcodeBlock::Z];
  if (b.parameter) ++passed_.parameters;
  else if (b.programflow) ++passed_.programflow;
  if (b.badword) return ImportMark::Nothing;
  // A return home goes where the machine's home is, which the program does not say:
  // with axis words or without, the tool stays where the import knows it.
  if (b.axiscode) {
    if (axes || b.home) ++passed_.axiscodes;
    return ImportMark::Nothing;
  }
  if (halved) ++passed_.diameterlines;
  if (cycle_ && (b.cycle || axes)) ++passed_.cycles;
  // The moves passed over still take the tool where the controller leaves it, so that
  // the next element starts there.
  switch (mode_) {
    case GcodeBlock::Rapid: return Rapid(b);
    case GcodeBlock::Feed: return Feed(b);
    case GcodeBlock::ArcCw:
    case GcodeBlock::ArcCcw:
      // Arcs in the drawing plane only: XY, or ZX on a lathe.
      if (plane_ != (s_.lathe ? 18 : 17)) {
        if (axes || b.given[GcodeBlock::I] || b.given[GcodeBlock::J]) ++passed_.planes;
        // The arc is not drawn, but the tool ends at its programmed end.
        if (axes) PassOver(b);
        return ImportMark::Nothing;
      }
      return Arc(b);
    case GcodeBlock::DrillCycle:
      if (b.cycle || axes) DrillCycle(b, drillstart);
      return ImportMark::Nothing;
    case GcodeBlock::ThreadCycle:
      // The threading cycle ends on its drive line, at the thread's end Z.
      if (axes) {
        GcodeBlock along = b;
        for (int k = 0; k < 3; ++k) along.given[k] = b.given[k] && k == SlotOfLetter('Z');
        PassOver(along);
      }
      return ImportMark::Nothing;
    case GcodeBlock::LatheCycle:
      // The profile lies in a subroutine the import does not follow: the tool is taken
      // to the point the cycle starts from, the nearest the import can know.
      if (axes) PassOver(b);
      return ImportMark::Nothing;
    case GcodeBlock::Threading:
    case GcodeBlock::Spline:
    case GcodeBlock::Probe:
      // Each ends at its programmed end (a probe where it would stop at the latest).
      if (axes) {
        ++passed_.othermoves;
        PassOver(b);
      }
      return ImportMark::Nothing;
    case GcodeBlock::RigidTap:
      // The tap goes in and comes back out where it started.
      if (axes) ++passed_.othermoves;
      return ImportMark::Nothing;
    case GcodeBlock::Nurbs:
      // Each control point, the last of which ends the spline.
      if (axes) {
        ++passed_.othermoves;
        PassOver(b, nurbsfrom_);
      }
      return ImportMark::Nothing;
    default: return ImportMark::Nothing;
  }
}

std::string ImportPassedOver::Line() const {
  std::string text;
  auto add = [&](int n, const char* one, const char* many) {
    if (n == 0) return;
    text += (text.empty() ? " " : ", ") + std::to_string(n) + " " + (n == 1 ? one : many);
  };
  add(parameters, "line with parameters or expressions", "lines with parameters or expressions");
  add(programflow, "program-flow (O) line", "program-flow (O) lines");
  add(cycles, "canned cycle line", "canned cycle lines");
  add(planes, "arc in another plane", "arcs in another plane");
  add(othermoves, "threading, tapping, spline or probing line", "threading, tapping, spline or probing lines");
  add(compensation, "cutter compensation line (the programmed path is imported)",
      "cutter compensation lines (the programmed path is imported)");
  add(axiscodes, "G10, G28, G30, G52 or G92 line", "G10, G28, G30, G52 or G92 lines");
  add(outofrange, "line out of range", "lines out of range");
  add(errors, "arc whose radius cannot reach its end point (marked ERROR in the report)",
      "arcs whose radius cannot reach their end points (marked ERROR in the report)");
  add(centreless, "arc with absolute centres (G90.1) short of a centre word (marked ERROR in the report)",
      "arcs with absolute centres (G90.1) short of a centre word (marked ERROR in the report)");
  std::string lines = text.empty() ? text : "Passed over:" + text + ".";
  auto line = [&](const std::string& more) { lines += (lines.empty() ? "" : "\n") + more; };
  if (offcircle == 1)
    line("Refused by the controller, drawn: 1 arc whose end lies off its circle (it ends on its circle here, "
         "and the next line starts there).");
  else if (offcircle > 1)
    line("Refused by the controller, drawn: " + std::to_string(offcircle) +
         " arcs whose ends lie off their circles (each ends on its circle here, and the next line starts there).");
  if (diameterlines > 0)
    line("Lathe diameter mode (G7): X read as a diameter on " + std::to_string(diameterlines) +
         (diameterlines == 1 ? " line." : " lines."));
  return lines;
}

bool GcodeImportBuilder::Convert(double value, float& out) const {
  const float cm = static_cast<float>(value * (millimetres_ ? 0.1 : 2.54));
  out = cm * ReaderUnitsPerCm;
  return std::isfinite(out) && std::fabs(double(out)) < ReaderLimit;
}

bool GcodeImportBuilder::Target(const GcodeBlock& b, int64_t (&to)[3], double (&exact)[3],
                                const double* from) const {
  TRACE("GcodeImportBuilder::Target");
  if (!from) from = exact_;
  bool moved[3];
  for (int k = 0; k < 3; ++k) {
    exact[k] = exact_[k];
    moved[k] = !b.GcodeWordAbsent(k);
    if (!moved[k]) continue;
    float v;
    if (!Convert(b.value[k], v)) return false;
    exact[k] = Moved(from[k], v);
  }
  return Rounded(exact, moved, to);
}

bool GcodeImportBuilder::Rounded(const double (&exact)[3], const bool (&moved)[3], int64_t (&to)[3]) const {
  const int64_t cur[3] = {curx_, cury_, curz_};
  for (int k = 0; k < 3; ++k) {
    to[k] = cur[k];
    if (!moved[k]) continue;
    if (!(std::fabs(exact[k]) < 4e9)) return false;
    to[k] = Round(exact[k]);
  }
  return InStore(DrawingX(to[0])) && InStore(DrawingY(to[1])) && InStore(to[2]);
}

void GcodeImportBuilder::PassOver(const GcodeBlock& b, const double* from) {
  TRACE("GcodeImportBuilder::PassOver");
  int64_t to[3];
  double exact[3];
  if (Target(b, to, exact, from)) MoveTo(to, exact);
  else ++passed_.outofrange;
}

int GcodeImportBuilder::SlotOfLetter(char letter) const { return SlotOf(letter, s_.lathe, s_.invertxy); }

// The controller drills every hole of the block at the plane's axes (in G91 each of the
// L repeats moves them by their words) and retracts the drilling axis, the one normal to
// the plane, to the retract plane R (in G91 measured from the level where the cycle
// began), or after G98 to that level when it is higher. R stays in force for the
// cycle's next blocks; a cycle begun without one, or a repeat count that is not a whole
// number from 1, is refused by the controller and moves nothing here.
void GcodeImportBuilder::DrillCycle(const GcodeBlock& b, bool starting) {
  TRACE("GcodeImportBuilder::DrillCycle");
  const int axis = SlotOfLetter(plane_ == 17 ? 'Z' : plane_ == 18 ? 'Y' : 'X');
  if (starting) {
    drillcode_ = b.drillcode;
    cyclefrom_ = exact_[axis];
    cycleplaneset_ = false;
  }
  if (b.radiusgiven) {
    float r;
    if (!Convert(b.radius, r)) {
      ++passed_.outofrange;
      return;
    }
    cycleplane_ = r;
    cycleplaneset_ = true;
  }
  const double repeat = b.repeatgiven ? b.repeat : 1.0;
  if (!cycleplaneset_ || !(repeat >= 1 && repeat <= 1e6) || repeat != std::floor(repeat)) return;
  double exact[3];
  bool moved[3];
  for (int k = 0; k < 3; ++k) {
    exact[k] = exact_[k];
    moved[k] = k == axis || !b.GcodeWordAbsent(k);
    if (k == axis) {
      const double plane = absolute_ ? cycleplane_ : cyclefrom_ + cycleplane_;
      exact[k] = retract_ == 98 ? std::max(cyclefrom_, plane) : plane;
    } else if (moved[k]) {
      float v;
      if (!Convert(b.value[k], v)) {
        ++passed_.outofrange;
        return;
      }
      exact[k] = absolute_ ? double(v) : exact_[k] + repeat * double(v);
    }
  }
  int64_t to[3];
  if (Rounded(exact, moved, to)) MoveTo(to, exact);
  else ++passed_.outofrange;
}

void GcodeImportBuilder::MoveTo(const int64_t (&to)[3], const double (&exact)[3]) {
  curx_ = to[0];
  cury_ = to[1];
  curz_ = to[2];
  std::copy(exact, exact + 3, exact_);
}

void GcodeImportBuilder::FixReference() {
  if (zrefset_) return;
  zrefset_ = true;
  zref_ = std::min(double(rapidz_) / double(ReaderUnitsPerCm), 0.0);
}

double GcodeImportBuilder::Depth() const {
  return std::max(0.0, zref_ - double(curz_) / double(ReaderUnitsPerCm));
}

ObjectRecord GcodeImportBuilder::Blank() const {
  ObjectRecord r{};
  r.tooldiameter = s_.tooldiameter;
  return r;
}

ImportMark GcodeImportBuilder::Rapid(const GcodeBlock& b) {
  TRACE("GcodeImportBuilder::Rapid");
  const bool plane = b.given[GcodeBlock::X] || b.given[GcodeBlock::Y];
  if (!plane && !b.given[GcodeBlock::Z]) return ImportMark::Nothing;
  int64_t to[3];
  double exact[3];
  if (!Target(b, to, exact)) {
    ++passed_.outofrange;
    return ImportMark::Nothing;
  }
  if (s_.lathe && plane) FixReference();
  MoveTo(to, exact);
  rapidz_ = curz_;
  if (!(s_.lathe && plane)) return ImportMark::Nothing;
  ObjectRecord p = Blank();
  p.type = otPoint;
  p.x1 = p.x2 = int32_t(DrawingX(curx_));
  p.y1 = p.y2 = int32_t(DrawingY(cury_));
  return Append(p, p, false, ImportMark::Linear, ImportMark::DuplicateLinear, false);
}

ImportMark GcodeImportBuilder::Feed(const GcodeBlock& b) {
  TRACE("GcodeImportBuilder::Feed");
  if (!b.given[GcodeBlock::X] && !b.given[GcodeBlock::Y] && !b.given[GcodeBlock::Z]) return ImportMark::Nothing;
  int64_t to[3];
  double exact[3];
  if (!Target(b, to, exact)) {
    ++passed_.outofrange;
    return ImportMark::Nothing;
  }
  // A line when the rounded end differs from where the tool stands; on a milling
  // machine, a plunge point when Z is given and farther than 1e-9 from zero.
  float z = 0;
  const bool plane = to[0] != curx_ || to[1] != cury_;
  const bool plunge = !plane && !s_.lathe && s_.milling && b.given[GcodeBlock::Z] &&
                      Convert(b.value[GcodeBlock::Z], z) && std::fabs(double(z)) > 1e-9;
  const bool lathepoint = !plane && s_.lathe;
  if (plane || plunge || lathepoint) FixReference();
  ObjectRecord e = Blank();
  e.x1 = int32_t(DrawingX(curx_));
  e.y1 = int32_t(DrawingY(cury_));
  MoveTo(to, exact);
  e.x2 = int32_t(DrawingX(curx_));
  e.y2 = int32_t(DrawingY(cury_));
  if (plane) {
    e.type = otLine;
    return Append(e, e, true, ImportMark::Linear, ImportMark::DuplicateLinear, true);
  }
  if (!plunge && !lathepoint) return ImportMark::Nothing;
  e.type = otPoint;
  e.x1 = e.x2;
  e.y1 = e.y2;
  return Append(e, e, plunge, ImportMark::Linear, ImportMark::DuplicateLinear, true);
}

// An arc from where the tool stands: X and Y left out keep their place. Its centre is
// given by I and J (one left out is 0; one of them must be given and not 0), or by its
// radius R. The centre is taken from the exact start, and the tool goes on from the
// programmed end; the element ends on its circle.
ImportMark GcodeImportBuilder::Arc(const GcodeBlock& b) {
  TRACE("GcodeImportBuilder::Arc");
  using S = GcodeBlock;
  const bool ij = b.given[S::I] || b.given[S::J];
  if (!b.radiusgiven && !ij) return ImportMark::Nothing;
  // The programmed end, exact, and relative to the exact start.
  double end[2] = {exact_[0], exact_[1]};
  for (int k = 0; k < 2; ++k) {
    if (b.GcodeWordAbsent(k)) continue;
    float v;
    if (!Convert(b.value[k], v)) return ++passed_.outofrange, ImportMark::Nothing;
    end[k] = Moved(exact_[k], v);
    if (!(std::fabs(end[k]) < 4e9) || !InStore(k == 0 ? DrawingX(Round(end[k])) : DrawingY(Round(end[k]))))
      return ++passed_.outofrange, ImportMark::Nothing;
  }
  double fi = 0, fj = 0;
  const double ex = end[0] - exact_[0], ey = end[1] - exact_[1];
  if (b.radiusgiven) {
    // A radius with centre offsets, or one that cannot reach the end, is an error.
    if (ij || !RadiusOffsets(b, end, fi, fj)) return ++passed_.errors, ImportMark::Error;
  } else if (absolutecentres_) {
    // The centre itself: both of its words are needed.
    if (!b.given[S::I] || !b.given[S::J]) return ++passed_.centreless, ImportMark::Error;
    float ci, cj;
    if (!Convert(b.value[S::I], ci) || !Convert(b.value[S::J], cj)) return ++passed_.outofrange, ImportMark::Nothing;
    fi = double(ci) - exact_[0], fj = double(cj) - exact_[1];
  } else {
    const double vi = b.given[S::I] ? b.value[S::I] : 0.0, vj = b.given[S::J] ? b.value[S::J] : 0.0;
    if (!(std::fabs(vi) > 1e-9 || std::fabs(vj) > 1e-9)) return ImportMark::Nothing;
    float ci, cj;
    if (!Convert(vi, ci) || !Convert(vj, cj)) return ++passed_.outofrange, ImportMark::Nothing;
    fi = ci, fj = cj;
  }
  const bool offcircle = !b.radiusgiven && OffCircle(fi, fj, ex, ey);
  // Into the drawing's frame: a mirrored y or exchanged axes turn the direction.
  const double ysign = s_.lefthanded ? 1.0 : -1.0;
  const double di = fi, dj = fj * ysign, dx = ex, dy = ey * ysign;
  bool ccw = mode_ == GcodeBlock::ArcCcw;
  if (!s_.lefthanded) ccw = !ccw;
  if (s_.invertxy) ccw = !ccw;
  const double R = std::sqrt(di * di + dj * dj);
  const int64_t r = Round(R);
  if (r == 0) return ImportMark::Nothing;
  if (!InStore(r)) return ++passed_.outofrange, ImportMark::Nothing;
  const double ux = dx - di, uy = dy - dj;
  if (std::fabs(ux) < 1e-6 && std::fabs(uy) < 1e-6) return ImportMark::Nothing;  // ends on its centre
  double a0 = Angle(-di, -dj), a1 = Angle(ux, uy);
  if (ccw) {
    if (a1 <= a0) {
      if (a1 > 0) a0 -= 360;
      else a1 += 360;
    }
  } else if (a1 >= a0) {
    if (a1 >= 0) a1 -= 360;
    else a0 += 360;
  }
  const int64_t sx = DrawingX(curx_), sy = DrawingY(cury_);
  const double cx = double(s_.originx) + exact_[0] + di;
  const double cy = (s_.lefthanded ? double(s_.originy) + exact_[1] : double(s_.originy) - exact_[1]) + dj;
  const int64_t xc = Round(cx), yc = Round(cy);
  const int64_t t0 = Round(a0 * 3600), t1 = Round(a1 * 3600);
  const double t = (double(t1) / 3600.0) * ProgramPi / 180.0;
  const int64_t px = Round(cx + R * std::cos(t)), py = Round(cy + R * std::sin(t));
  if (!InStore(xc) || !InStore(yc) || !InStore(px) || !InStore(py)) return ++passed_.outofrange, ImportMark::Nothing;
  FixReference();
  ObjectRecord o = Blank();
  o.type = otArc;
  o.xc = int32_t(xc);
  o.yc = int32_t(yc);
  o.r = int32_t(r);
  ObjectRecord rout;
  if (ccw) {
    o.x1 = int32_t(sx), o.y1 = int32_t(sy), o.x2 = int32_t(px), o.y2 = int32_t(py);
    o.ti = int32_t(t0), o.tf = int32_t(t1);
    rout = o;
  } else {
    // Stored counter-clockwise; the rout element runs in the cutting direction.
    o.x2 = int32_t(sx), o.y2 = int32_t(sy), o.x1 = int32_t(px), o.y1 = int32_t(py);
    o.ti = int32_t(t1), o.tf = int32_t(t0);
    rout = o;
    std::swap(rout.x1, rout.x2);
    std::swap(rout.y1, rout.y2);
    std::swap(rout.ti, rout.tf);
  }
  curx_ = px - s_.originx;
  cury_ = UserY(py);
  exact_[0] = end[0];
  exact_[1] = end[1];
  if (offcircle) ++passed_.offcircle;
  const bool cw = mode_ == GcodeBlock::ArcCw;
  return Append(o, rout, !s_.lathe, cw ? ImportMark::ArcCw : ImportMark::ArcCcw,
                cw ? ImportMark::DuplicateCw : ImportMark::DuplicateCcw, true);
}

// The controller refuses an arc whose radius at its end differs from the one at its
// start by more than 100 times its tolerance, or by more than the tolerance and 0.1 %
// of the larger radius; the tolerance is 0.002 inch or 0.02 mm, times the square root
// of 2.
bool GcodeImportBuilder::OffCircle(double di, double dj, double ex, double ey) const {
  float tolerance;
  if (!Convert((millimetres_ ? 0.02 : 0.002) * std::sqrt(2.0), tolerance)) return false;
  const double r1 = std::hypot(di, dj), r2 = std::hypot(ex - di, ey - dj);
  const double error = std::fabs(r1 - r2);
  const double larger = std::max(r1, r2);
  return error > 100 * double(tolerance) || (larger > 0 && error / larger > 0.001 && error > double(tolerance));
}

// The controller's reading of an R arc: the centre lies on the chord's perpendicular
// bisector, on the side that makes the shorter arc for a positive radius and the longer
// one for a negative radius; a radius short of half the chord by more than 0.00005 inch
// is refused, one short by less is taken as half the chord.
bool GcodeImportBuilder::RadiusOffsets(const GcodeBlock& b, const double (&end)[2], double& di, double& dj) const {
  float radius, tolerance;
  if (!Convert(b.radius, radius) || !Convert(millimetres_ ? 0.00127 : 0.00005, tolerance)) return false;
  const double r = std::fabs(double(radius));
  const double dx = end[0] - exact_[0], dy = end[1] - exact_[1];
  const double half = 0.5 * std::hypot(dx, dy);
  if (!(r > 0) || !(half > 0) || half - r > double(tolerance)) return false;
  const double h = half / r > 1 - 1e-12 ? r : half;
  // The turn in the frame of the slots: a mirror of the plane's axes reverses it.
  bool ccw = mode_ == GcodeBlock::ArcCcw;
  if (s_.invertxy) ccw = !ccw;
  const bool right = ccw == (b.radius < 0);  // the centre right of the chord's direction
  const double theta = std::atan2(dy, dx) + (right ? -0.5 : 0.5) * MathPi;
  const double offset = r * std::cos(std::asin(h / r));
  di = 0.5 * dx + offset * std::cos(theta);
  dj = 0.5 * dy + offset * std::sin(theta);
  return true;
}

ImportMark GcodeImportBuilder::Append(const ObjectRecord& obj, const ObjectRecord& rout, bool dedupe,
                                      ImportMark made, ImportMark duplicate, bool feed) {
  last_ = rout;
  double depth = Depth();
  if (feed && s_.nodepth && depth == 0) depth = blankrecord.depth;
  const Key key{{obj.x1, obj.y1, obj.x2, obj.y2, obj.xc, obj.yc, obj.r, obj.ti, obj.tf, obj.type}};
  if (dedupe) {
    if (const int32_t d = alreadyindwgobjfunc(key); d >= 0) {
      if (depth > objects_[std::size_t(d)].depth) {
        objects_[std::size_t(d)].depth = depth;
        routs_[std::size_t(d)].depth = depth;
      }
      return duplicate;
    }
  }
  if (objects_.size() >= std::size_t(MaxObjects)) {
    overflowed_ = true;
    return ImportMark::Nothing;
  }
  const int32_t index = int32_t(objects_.size());
  objects_.push_back(obj);
  routs_.push_back(rout);
  objects_.back().depth = routs_.back().depth = depth;
  seen_.emplace(key, index);
  return made;
}
