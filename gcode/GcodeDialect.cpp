/*
 * Turns the program's settings and its centimetre values into the words and lines of a G-code
 * file. FromMainWindow takes a copy of the settings, and a GcodeEmitter built on that copy sends
 * its lines through Block, which adds the number and the line end. A feed takes two steps:
 * FeedStep either writes it as a line of its own or holds it back, and FeedWord then hands the
 * held word to the move that carries it.
 */
#include "gcode/GcodeDialect.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "core/Globals.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/Conv.h"
#include "platform/FloatFormat.h"

GcodeSettings GcodeSettings::FromMainWindow(const ZentovaMainState& f) {
  TRACE("GcodeSettings::FromMainWindow");
  GcodeSettings s;
  s.metric = Conv->unitmetric;
  s.cmpermachineunit = Conv->cmpermachineunit;
  s.linenumbers = f.issuelinenumber;
  s.shortstyle = f.gcodeshortstyle != 0;
  s.issuefeed = f.issuefeedrate == 1;
  s.feedsameline = f.feedsameline;
  s.g61g64 = f.issueg61g64 == 1;
  s.rapidrate = f.rapidrate;
  s.cuttingrate = f.cuttingrate;
  s.downcutrate = f.downcutrate;
  s.clearance = f.clearance;
  s.toolzorigin = f.toolzorigin;
  // Any value other than 1 places moves at their own positions.
  s.homefirstrout = f.firstroutlocation == 1;
  s.spindlerpm = f.spindlerpm;
  s.invertxy = f.invertxy == 1;
  s.torch = torchmode != 0;
  s.torchondwell = f.torchondwell;
  s.torchoffdwell = f.torchoffdwell;
  s.lefthanded = f.lefthanded;
  return s;
}

// Keeps "nan" and "inf" out of the printed numbers.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Checks that the arc, once rounded to six decimals, still turns about as far as sweep says. The
// end and the centre are relative to the start, and a positive sweep is anticlockwise. With centre
// (-1, 0) and end (-1, 1) the turn is 90 degrees for a sweep of 90, and 270 for a sweep of -270.
bool ArcTurnsAsMeant(double ex, double ey, double ci, double cj, double sweep, bool metric) {
  constexpr double pi = MathPi;
  auto printed = [](double v) { return std::round(v * 1e6) / 1e6; };
  ex = printed(ex), ey = printed(ey), ci = printed(ci), cj = printed(cj);
  const double meant = std::fabs(sweep) * pi / 180.0;
  if (!(meant > 0) || !std::isfinite(ex + ey + ci + cj)) return false;
  // The controller refuses an arc whose radius at its start or at its end, from the
  // printed centre, is under 0.00005 inch (0.00127 mm); twice that is asked here.
  const double least = metric ? 0.00254 : 0.0001;
  if (std::hypot(ci, cj) < least || std::hypot(ex - ci, ey - cj) < least) return false;
  // The start and the end seen from the centre, and the turn between them.
  const double sx = -ci, sy = -cj, qx = ex - ci, qy = ey - cj;
  // An end equal to the start is read as a full circle. A sweep of 0.001 degree whose end rounds
  // onto the start would thus cut 360 degrees, and the last comparison rejects it.
  double turn = 2 * pi;
  if (ex != 0 || ey != 0) {
    turn = std::atan2(sx * qy - sy * qx, sx * qx + sy * qy);
    if (sweep < 0) turn = -turn;
    // Brings the turn from atan2's half circles into the range above 0 up to a full turn, measured
    // in the direction of sweep.
    if (turn <= 0) turn += 2 * pi;
  }
  return std::fabs(turn - meant) < pi;
}

GcodeEmitter::GcodeEmitter(const GcodeSettings& settings, OutText& out)
    : s_(settings), out_(out), k_(settings.metric ? 10.0L : 1.0L / 2.54L) {
  TRACE("GcodeEmitter::GcodeEmitter");
}

void GcodeEmitter::Block(const char* text) {
  TRACE("GcodeEmitter::Block");
  if (s_.linenumbers) {
    char prefix[24] = {'N'};
    // to_chars was given one byte less than the buffer holds, which leaves room for this space. No
    // terminator is needed, as Put gets the length.
    char* end = std::to_chars(prefix + 1, prefix + sizeof prefix - 1, blocknumber_).ptr;
    *end++ = ' ';
    out_.Put(prefix, static_cast<std::size_t>(end - prefix));
  }
  out_.Put(text);
  out_.Put("\r\n", 2);
  // The number advances even when line numbers are off.
  blocknumber_ += 10;
}

void GcodeEmitter::Blockf(const char* fmt, ...) {
  TRACE("GcodeEmitter::Blockf");
  char text[512];
  va_list ap;
  va_start(ap, fmt);
  // Text beyond 511 characters is cut off.
  std::vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  Block(text);
}

const char* GcodeEmitter::G(int n) const {
  TRACE("GcodeEmitter::G");
  static const char* const longw[] = {"G00", "G01", "G02", "G03", "G04"};
  static const char* const shortw[] = {"G0", "G1", "G2", "G3", "G4"};
  // n must be 0 to 4; it is not checked.
  return s_.shortstyle ? shortw[n] : longw[n];
}

const char* GcodeEmitter::M(int n) const {
  TRACE("GcodeEmitter::M");
  switch (n) {
    case 2: return s_.shortstyle ? "M2" : "M02";
    case 3: return s_.shortstyle ? "M3" : "M03";
    case 4: return s_.shortstyle ? "M4" : "M04";
    default: return s_.shortstyle ? "M5" : "M05";
  }
}

// The unit word has to agree with k_, which scales centimetres to millimetres or inches.
void GcodeEmitter::Units() { Block(s_.metric ? "G21" : "G20"); }

void GcodeEmitter::FeedStep(double rate) {
  TRACE("GcodeEmitter::FeedStep");
  // Drops a feed that no move has taken. It was not yet recorded in feed_, so asking for it again
  // still writes it.
  suffix_.clear();
  // Written as a negation so that a NaN rate is refused too.
  if (!s_.issuefeed || !(rate > 0.0)) return;
  const long double v = std::isfinite(rate * k_) ? rate * k_ : 0.0L;
  // The controller keeps its feed: the same feed again is not written.
  if (feedgiven_ && v == feed_) return;
  if (!s_.feedsameline) {
    Blockf("F%f", static_cast<double>(v));
    feedgiven_ = true;
    feed_ = v;
    return;
  }
  // Six decimals, cut toward zero: 12.7 cm/min in inches is 4.999999.
  const long double cut = std::trunc(v * 1e6L) / 1e6L;
  suffix_ = " F" + FloatToStr(static_cast<double>(cut)).toStdString();
  suffixfeed_ = v;
}

std::string GcodeEmitter::FeedWord() {
  TRACE("GcodeEmitter::FeedWord");
  if (suffix_.empty()) return std::string();
  // Only now does the feed count as given, because only now does it reach a line. Emptying suffix_
  // keeps the next move from repeating it.
  feedgiven_ = true;
  feed_ = suffixfeed_;
  return std::exchange(suffix_, std::string());
}

void GcodeEmitter::SpindleStart() {
  TRACE("GcodeEmitter::SpindleStart");
  // M03 or M04 gives the direction; the speed itself is written unsigned.
  const int64_t speed = std::llabs(static_cast<int64_t>(s_.spindlerpm));
  Blockf("%s S%lld", s_.spindlerpm >= 0 ? M(3) : M(4), static_cast<long long>(speed));
  // Dwells after the start command, before any later block runs.
  Block(s_.shortstyle ? "G4 P2.0" : "G04 P2.0");
}
