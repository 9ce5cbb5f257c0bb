/*
 * Translates rout script records one at a time into G-code blocks. Header runs first, Line then
 * takes the records in script order, and End closes the program. Moves are written as absolute
 * positions under G90 and cuts as displacements under G91, so Line remembers the last record
 * letter to know when to switch. Drawing y is negated for cuts unless the lefthanded setting is
 * on, and arc angles are converted along with it.
 */
#include "gcode/LatheTranslator.h"

#include <cmath>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "gcode/ParabolaSteps.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"

DecodedTap DecodeTap(int32_t tap) {
  TRACE("DecodeTap");
  DecodedTap d;
  d.value = tap;
  // The offset is removed in 64 bits. For example 1000005400 leaves 5400, which is an angle of 90
  // degrees, while 1000000000 itself is synchronised at angle 0.
  if (tap >= 1000000000) {
    d.synchronised = true;
    d.value = int64_t(tap) - 1000000000;
  } else if (tap <= -1000000000) {
    d.synchronised = true;
    d.value = int64_t(tap) + 1000000000;
  }
  if (d.synchronised) d.angle = d.value / 60.0;
  return d;
}

// Settings and axes are held by reference, so both must outlive the translator.
LatheTranslator::LatheTranslator(const GcodeSettings& settings, OutText& out, ZentovaMainState& axes)
    : s_(settings), axes_(axes), e_(settings, out) {
  TRACE("LatheTranslator::LatheTranslator");
}

void LatheTranslator::Header() {
  TRACE("LatheTranslator::Header");
  e_.Units();
  e_.Block("G18");
  if (s_.g61g64) e_.Block("G61");
}

// Arcs do not pass through here: the 'c' case makes the same exchange by hand, so a change here
// must be made there too.
void LatheTranslator::Map(double dx, double dy, double& X, double& Z) const {
  TRACE("LatheTranslator::Map");
  const double ox = e_.Out(dx), oy = e_.Out(dy);
  if (s_.invertxy) {
    X = ox;
    Z = oy;
  } else {
    X = oy;
    Z = ox;
  }
}

void LatheTranslator::Cutting() {
  TRACE("LatheTranslator::Cutting");
  if (previousrecord_ == 'm') e_.Block("G91");
  e_.FeedStep(s_.cuttingrate);
}

void LatheTranslator::Line(const char* line) {
  TRACE("LatheTranslator::Line");
  routscript::Record rec;
  // A line that does not parse leaves the state untouched, including the last record letter.
  if (!routscript::Parse(line, rec)) return;
  const double ysign = s_.lefthanded ? 1.0 : -1.0;
  switch (rec.letter) {
    case 'm': {
      const int32_t ux = axes_.axistouserxfunc(rec.first);
      const int32_t uy = axes_.axistouseryfunc(rec.second);
      const DecodedTap tap = DecodeTap(routscript::OptionalField(rec));
      if (s_.homefirstrout) {
        // The first move becomes the origin: after a first move to 500, 200, a later one to 800,
        // 200 is written from 300, 0.
        if (!homeset_) {
          homeset_ = true;
          homex_ = ux;
          homey_ = uy;
        }
        curx_ = int64_t(ux) - homex_;
        cury_ = int64_t(uy) - homey_;
      } else {
        curx_ = ux;
        cury_ = uy;
      }
      if (previousrecord_ != 'm') e_.Block("G90");
      e_.FeedStep(s_.rapidrate);
      // A zero speed leaves the flag unset, so End writes no spindle stop either.
      if (!spindlestarted_ && (s_.spindlerpm < -1e-6 || s_.spindlerpm > 1e-6)) {
        e_.SpindleStart();
        spindlestarted_ = true;
      }
      double X, Z;
      Map(double(curx_), double(cury_), X, Z);
      e_.Blockf("%s X%f Z%f%s", e_.G(0), X, Z, e_.FeedWord().c_str());
      // A value of 2500000 gives P2.5; values below 10000, negative ones included, give no dwell.
      if (tap.value >= 10000 && tap.value <= 999999999) e_.Blockf("G4 P%f", tap.value / 1000000.0);
      break;
    }
    case 'r': {
      const double dx = rec.first, dy = s_.lefthanded ? double(rec.second) : double(-int64_t(rec.second));
      const int32_t cont = routscript::NextField(rec);
      // Fields are read in sequence, so this one must be consumed for the tap value to be read
      // next.
      routscript::NextField(rec);  // the depth number, always 0
      const DecodedTap tap = DecodeTap(routscript::OptionalField(rec));
      curx_ += rec.first;
      cury_ += static_cast<int64_t>(dy);
      Cutting();
      // Continuity 1 opens blending before its block and 3 restores exact path after its own;
      // values between them leave the mode alone.
      if (s_.g61g64 && cont == 1) e_.Block("G64");
      double X, Z;
      Map(dx, dy, X, Z);
      if (tap.synchronised) e_.Blockf("%s X%f Z%f A%f%s", e_.G(1), X, Z, tap.angle, e_.FeedWord().c_str());
      else e_.Blockf("%s X%f Z%f%s", e_.G(1), X, Z, e_.FeedWord().c_str());
      if (s_.g61g64 && cont == 3) e_.Block("G61");
      break;
    }
    case 'c': {
      const double dx = rec.first, dy = s_.lefthanded ? double(rec.second) : double(-int64_t(rec.second));
      const int32_t r = routscript::NextField(rec);
      int32_t ti = routscript::NextField(rec);
      int32_t tf = routscript::NextField(rec);
      const int32_t cont = routscript::NextField(rec);
      // The angles must be in the same frame as the negated dy, because the arc's end is computed
      // from tf and then has dy subtracted.
      if (!s_.lefthanded) {
        ti = axes_.axistousertfunc(ti);
        tf = axes_.axistousertfunc(tf);
      }
      Cutting();
      // The arc ends on the whole unit of its circle the script writer tracked; its centre
      // offset is the record's own, so the controller turns about the stored centre.
      const routsteps::RoutPoint q = routsteps::ArcEndFromCentre(r, tf);
      // Both points are measured from the centre, so end minus start is the displacement, and
      // minus the start is the way to the centre.
      const double ex = e_.Out(double(q.x) - dx), ey = e_.Out(double(q.y) - dy);
      const double ci = e_.Out(-dx), cj = e_.Out(-dy);
      if (s_.g61g64 && cont == 1) e_.Block("G64");
      // G18 as RS274/NGC defines it: from +Z towards +X is counter-clockwise (G03).
      const bool positive = tf / 3600.0 - ti / 3600.0 > 0;
      // Exchanging the axes mirrors the plane, so a positive sweep is G03 normally but G02 with
      // invertxy.
      if (!ArcTurnsAsMeant(ex, ey, ci, cj, tf / 3600.0 - ti / 3600.0, s_.metric)) {
        // No arc to cut: straight to its end, where that is anywhere.
        if (std::fabs(ex) > 1e-6 || std::fabs(ey) > 1e-6) {
          if (s_.invertxy) e_.Blockf("%s X%f Z%f%s", e_.G(1), ex, ey, e_.FeedWord().c_str());
          else e_.Blockf("%s X%f Z%f%s", e_.G(1), ey, ex, e_.FeedWord().c_str());
        }
      } else if (s_.invertxy) e_.Blockf("%s X%f Z%f I%f K%f%s", e_.G(positive ? 2 : 3), ex, ey, ci, cj, e_.FeedWord().c_str());
      else e_.Blockf("%s X%f Z%f I%f K%f%s", e_.G(positive ? 3 : 2), ey, ex, cj, ci, e_.FeedWord().c_str());
      if (s_.g61g64 && cont == 3) e_.Block("G61");
      break;
    }
    case 'p':
    case 'q': {
      const bool rotated = rec.letter == 'q';
      int32_t p[6] = {rec.first, rec.second, 0, 0, 0, 0};
      for (int i = 2; i < 6; ++i) p[i] = routscript::NextField(rec);
      // Only 'q' carries a rotation; reading one for 'p' would swallow its continuity field.
      const int32_t rotation = rotated ? routscript::NextField(rec) : 0;
      const int32_t cont = routscript::NextField(rec);
      ParabolaSteps steps(p, rotated ? 1 : int(ysign), rotated, rotation);
      Cutting();
      if (s_.g61g64) e_.Block("G64");
      double qx, qy;
      steps.Place(axes_, steps.StartX(), steps.StartY(), qx, qy);
      // Each step is written as the difference from the previously placed point, so qx and qy must
      // advance after every block.
      steps.ForEach([&](double x, double y) {
        double px, py, X, Z;
        steps.Place(axes_, x, y, px, py);
        Map(px - qx, py - qy, X, Z);
        e_.Blockf("%s X%f Z%f%s", e_.G(1), Finite(X), Finite(Z), e_.FeedWord().c_str());
        qx = px;
        qy = py;
      });
      // Blending was switched on for the short steps whatever the continuity; it stays on when the
      // next element carries on the run.
      if (s_.g61g64 && (cont == 0 || cont == 3)) e_.Block("G61");
      break;
    }
    case 'x': curx_ += rec.first; break;
    case 'y': cury_ += s_.lefthanded ? int64_t(rec.first) : -int64_t(rec.first); break;
    default: break;
  }
  previousrecord_ = rec.letter;
}

void LatheTranslator::End() {
  TRACE("LatheTranslator::End");
  e_.Block("G90");
  if (spindlestarted_ && s_.spindlerpm != 0) e_.Block(e_.M(5));
  e_.Block(e_.M(2));
}
