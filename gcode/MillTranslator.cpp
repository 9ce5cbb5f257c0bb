/*
 * Turns script records into G-code blocks, one line at a time. Line parses a record and its letter
 * picks the handler; cutting handlers call BeginCut to settle depth, torch and feed before they
 * write their motion. The previous letter, tracked depth, torch state and rapid feed flag carry
 * over between lines, so records must arrive in script order, after Header and before End.
 */
#include "gcode/MillTranslator.h"

#include <cmath>

#include "platform/Trace.h"
#include "model/MainState.h"
#include "gcode/ParabolaSteps.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"

MillTranslator::MillTranslator(const GcodeSettings& settings, OutText& out, ZentovaMainState& axes)
    : s_(settings), axes_(axes), e_(settings, out) {
  TRACE("MillTranslator::MillTranslator");
}

void MillTranslator::Header() {
  TRACE("MillTranslator::Header");
  e_.Units();
  if (s_.g61g64) e_.Block("G61");
}

void MillTranslator::Line(const char* line) {
  TRACE("MillTranslator::Line");
  routscript::Record rec;
  // A rejected line returns before previousrecord_ changes, so a blank line between a move and its
  // cut does not hide the move.
  if (!routscript::Parse(line, rec)) return;
  switch (rec.letter) {
    case 'm': MoveRecord(rec.first, rec.second); break;
    case 'r': {
      // Read into locals one by one, because each call advances rec and C++ leaves the order of
      // argument evaluation open.
      const int32_t cont = routscript::NextField(rec);
      const int32_t cut = routscript::NextField(rec);
      const int32_t prev = routscript::NextField(rec);
      LineRecord(rec.first, rec.second, cont, cut, prev);
      break;
    }
    case 'c': {
      int32_t f[6];
      for (int32_t& v : f) v = routscript::NextField(rec);
      ArcRecord(rec.first, rec.second, f[0], f[1], f[2], f[3], f[4], f[5]);
      break;
    }
    case 'p':
    case 'q': {
      const bool rotated = rec.letter == 'q';
      int32_t p[6] = {rec.first, rec.second, 0, 0, 0, 0};
      for (int i = 2; i < 6; ++i) p[i] = routscript::NextField(rec);
      const int32_t rotation = rotated ? routscript::NextField(rec) : 0;
      const int32_t cont = routscript::NextField(rec);
      const int32_t cut = routscript::NextField(rec);
      const int32_t prev = routscript::NextField(rec);
      ParabolaRecord(p, rotation, rotated, cont, cut, prev);
      break;
    }
    case 'x': RoutScriptShiftX(rec.first); break;
    case 'y': RoutScriptShiftY(rec.first); break;
    default: break;
  }
  previousrecord_ = rec.letter;
}

void MillTranslator::RoutScriptShiftX(int32_t n) { TRACE("MillTranslator::RoutScriptShiftX"); }

void MillTranslator::RoutScriptShiftY(int32_t n) { TRACE("MillTranslator::RoutScriptShiftY"); }

void MillTranslator::TorchOn() {
  TRACE("MillTranslator::TorchOn");
  e_.Block(s_.spindlerpm >= 0 ? e_.M(3) : e_.M(4));
  // Dwells are written in seconds, like the spindle's.
  e_.Blockf("%s P%f", e_.G(4), s_.torchondwell / 1000.0);
  torchon_ = true;
}

void MillTranslator::TorchOff() {
  TRACE("MillTranslator::TorchOff");
  e_.Block(e_.M(5));
  e_.Blockf("%s P%f", e_.G(4), s_.torchoffdwell / 1000.0);
  torchon_ = false;
}

void MillTranslator::MoveRecord(int32_t x, int32_t y) {
  TRACE("MillTranslator::MoveRecord");
  const int32_t ux = axes_.axistouserxfunc(x);
  const int32_t uy = axes_.axistouseryfunc(y);
  double px = ux, py = uy;
  // The first move becomes the origin: moves at 5000, 2000 and then 7000, 2000 in user axes come
  // out as 0, 0 and 2000, 0. Subtracting in double avoids overflow.
  if (s_.homefirstrout) {
    if (!homeset_) {
      homeset_ = true;
      homex_ = ux;
      homey_ = uy;
    }
    px = double(ux) - homex_;
    py = double(uy) - homey_;
  }
  trackeddepth_ = 0;
  if (s_.torch && torchon_) TorchOff();
  if (previousrecord_ != 'm') e_.Block("G90");
  e_.FeedStep(s_.rapidrate);
  rapidfeed_ = true;
  if (!s_.torch) {
    // The tool is raised before the XY rapid so that it does not cross the work at depth. With
    // toolzorigin 0 the raised height is Z zero; otherwise it is the clearance above zero.
    if (s_.toolzorigin == 0) e_.Blockf("%s Z0.0%s", e_.G(0), e_.FeedWord().c_str());
    else e_.Blockf("%s Z%f%s", e_.G(0), Finite(e_.OutCm(s_.clearance)), e_.FeedWord().c_str());
    if (!spindlestarted_ && s_.spindlerpm != 0) {
      e_.SpindleStart();
      spindlestarted_ = true;
    }
  }
  const double ox = e_.Out(px), oy = e_.Out(py);
  if (s_.invertxy) e_.Blockf("%s X%f Y%f%s", e_.G(0), oy, ox, e_.FeedWord().c_str());
  else e_.Blockf("%s X%f Y%f%s", e_.G(0), ox, oy, e_.FeedWord().c_str());
}

void MillTranslator::BeginCut(int32_t cutdepth, int32_t prevdepth, bool torchline) {
  TRACE("MillTranslator::BeginCut");
  const bool aftermove = previousrecord_ == 'm';
  // The rapid goes down to the depth already cut and the rest is fed: with prev 2000 and cut 3000
  // it covers the first 2000, and the G1 below the remaining 1000.
  if (aftermove) trackeddepth_ = prevdepth;
  if (s_.torch && !torchon_) TorchOn();
  if (aftermove) {
    if (!s_.torch) {
      const double above = s_.toolzorigin == 0 ? e_.OutCm(s_.clearance) : 0.0;
      e_.Blockf("%s Z%f%s", e_.G(0), Finite(-(above + e_.Out(prevdepth))), e_.FeedWord().c_str());
    }
    e_.Block("G91");
  }
  if (torchline) {
    e_.FeedStep(s_.cuttingrate);
    rapidfeed_ = false;
    return;
  }
  if (cutdepth != trackeddepth_) {
    e_.FeedStep(s_.downcutrate);
    if (!s_.torch) {
      e_.Blockf("%s Z%f%s", e_.G(1), -e_.Out(double(cutdepth) - trackeddepth_), e_.FeedWord().c_str());
    }
    e_.FeedStep(s_.cuttingrate);
    rapidfeed_ = false;
  } else if (rapidfeed_) {
    // A cut right after a move must not run at the rapid feed the move set.
    e_.FeedStep(s_.cuttingrate);
    rapidfeed_ = false;
  }
}

void MillTranslator::Xy(double dx, double dy) {
  TRACE("MillTranslator::Xy");
  const double ox = e_.Out(dx), oy = e_.Out(dy);
  // A motion of a millionth or less on both axes gives no block. The negated test also skips a
  // pair of NaN values.
  if (!(std::fabs(ox) > 1e-6 || std::fabs(oy) > 1e-6)) return;
  if (s_.invertxy) e_.Blockf("%s X%f Y%f%s", e_.G(1), Finite(oy), Finite(ox), e_.FeedWord().c_str());
  else e_.Blockf("%s X%f Y%f%s", e_.G(1), Finite(ox), Finite(oy), e_.FeedWord().c_str());
}

void MillTranslator::LineRecord(int32_t dx, int32_t dy, int32_t cont, int32_t cut, int32_t prev) {
  TRACE("MillTranslator::LineRecord");
  // Widened before negating, because the lowest int32_t has no positive counterpart.
  const double ddy = s_.lefthanded ? double(dy) : double(-int64_t(dy));
  BeginCut(cut, prev, s_.torch);
  // Code 1 opens a run in G64 and code 3 closes it after the motion; other codes leave the mode as
  // it is.
  if (s_.g61g64 && cont == 1) e_.Block("G64");
  Xy(dx, ddy);
  if (s_.g61g64 && cont == 3) e_.Block("G61");
  if (!s_.torch) trackeddepth_ = cut;
}

void MillTranslator::ArcRecord(int32_t dx, int32_t dy, int32_t r, int32_t ti, int32_t tf, int32_t cont,
                               int32_t cut, int32_t prev) {
  TRACE("MillTranslator::ArcRecord");
  const double ddy = s_.lefthanded ? double(dy) : double(-int64_t(dy));
  ti = axes_.axistousertfunc(ti);
  tf = axes_.axistousertfunc(tf);
  BeginCut(cut, prev, false);
  const double a = ti / 3600.0, b = tf / 3600.0;
  // The arc ends on the whole unit of its circle the script writer tracked; its centre
  // offset is the record's own, so the controller turns about the stored centre.
  const routsteps::RoutPoint q = routsteps::ArcEndFromCentre(r, tf);
  // dx, dy run from the centre to the start, so the end less them is the motion and their negative
  // the centre offset. With radius 1000 and user angles 0 to 324000 (90 degrees), the start is
  // 1000, 0, the end 0, 1000, the motion -1000, 1000 and I, J are -1000, 0.
  const double ux = double(q.x) - dx, uy = double(q.y) - ddy;
  const double ex = e_.Out(ux), ey = e_.Out(uy);
  const double ci = e_.Out(-double(dx)), cj = e_.Out(-ddy);
  if (s_.g61g64 && cont == 1) e_.Block("G64");
  // Swapping X and Y mirrors the plane, so the invertxy branch below also trades G2 and G3.
  const bool ccw = b - a > 0;
  // When the check on the output values fails, the arc is replaced by its chord, which ends at the
  // same point.
  if (!ArcTurnsAsMeant(ex, ey, ci, cj, b - a, s_.metric)) {
    Xy(ux, uy);
  } else if (s_.invertxy) e_.Blockf("%s X%f Y%f I%f J%f%s", e_.G(ccw ? 2 : 3), ey, ex, cj, ci, e_.FeedWord().c_str());
  else e_.Blockf("%s X%f Y%f I%f J%f%s", e_.G(ccw ? 3 : 2), ex, ey, ci, cj, e_.FeedWord().c_str());
  if (s_.g61g64 && cont == 3) e_.Block("G61");
  trackeddepth_ = cut;
}

void MillTranslator::ParabolaRecord(const int32_t p[6], int32_t rotation, bool rotated, int32_t cont, int32_t cut,
                                    int32_t prev) {
  TRACE("MillTranslator::ParabolaRecord");
  ParabolaSteps steps(p, (rotated || s_.lefthanded) ? 1 : -1, rotated, rotation);
  BeginCut(cut, prev, false);
  if (s_.g61g64) e_.Block("G64");
  double qx, qy;
  steps.Place(axes_, steps.StartX(), steps.StartY(), qx, qy);
  // Each point is written relative to the one before. A first point that is the start itself gives
  // a zero motion, which Xy drops.
  steps.ForEach([&](double x, double y) {
    double px, py;
    steps.Place(axes_, x, y, px, py);
    Xy(px - qx, py - qy);
    qx = px;
    qy = py;
  });
  // Codes 1 and 2 leave G64 on for the next element of the run.
  if (s_.g61g64 && (cont == 0 || cont == 3)) e_.Block("G61");
  trackeddepth_ = cut;
}

void MillTranslator::End() {
  TRACE("MillTranslator::End");
  // Cuts leave the machine in G91, while the retract below is an absolute height.
  e_.Block("G90");
  e_.FeedStep(s_.rapidrate);
  if (s_.torch) {
    if (torchon_) TorchOff();
  } else if (s_.toolzorigin == 0) {
    e_.Blockf("%s Z0.0%s", e_.G(0), e_.FeedWord().c_str());
  } else {
    e_.Blockf("%s Z%f%s", e_.G(0), Finite(e_.OutCm(s_.clearance)), e_.FeedWord().c_str());
  }
  if (spindlestarted_ && s_.spindlerpm != 0) e_.Block(e_.M(5));
  e_.Block(e_.M(2));
}

bool translateroutscriptfunc(routscript::LineReader& script, const GcodeSettings& settings, ZentovaMainState& axes,
                             OutText& out) {
  TRACE("translateroutscriptfunc");
  MillTranslator t(settings, out, axes);
  return routscript::TranslateLines(script, t);
}
