/*
 * Prices an order as material, edge smoothing, tapped holes and machine time at a rate per second.
 * The time comes from CostSimulation, which walks the records in order and joins elements that
 * touch or nearly touch into chains. A chain's first depth pass is cut while its records are read,
 * the deeper ones when the chain is finished. Moves add ticks to separate Z and XY counts, which
 * Seconds combines. EstimateCost also writes depthofsinglecut and machiningtime into the state it
 * is given.
 */
#include "order/CostEstimate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "platform/Numbers.h"

namespace {

// The simulation counts time in ticks of its own; these turn them into seconds.
constexpr float kZTick = 0.000209524f;
constexpr float kXYTick = 0.000167619f;
constexpr float kMachineUnitsPerCm = static_cast<float>(MachineUnitsPerCm);

// Speed and acceleration limits of one material, in machine units per tick.
struct MotionLimits {
  int32_t clearance;
  float zspeed, zaccel;
  float feedspeed, feedaccel;
  float rapidspeed, rapidaccel;
};

MotionLimits LimitsFor(int32_t kind) {
  TRACE("LimitsFor");
  // Z speed and acceleration factors; feed and rapid speeds (cm/s) and accelerations (cm/s²).
  struct Row {
    float zs, za, fs, fa, rs, ra;
  };
  Row row;
  int32_t clearance = static_cast<int32_t>(0.5f * 393.7f * 4.0f);
  switch (kind) {
    case 1: row = {0.5f, 1.0f, 1.0f, 2.0f, 8.0f, 16.0f}; break;
    case 2: row = {0.1f, 0.5f, 0.1f, 0.2f, 8.0f, 16.0f}; break;
    case 3: row = {0.5f, 2.0f, 0.5f, 1.0f, 8.0f, 16.0f}; break;
    case 5: row = {0.1f, 0.2f, 0.2f, 0.1f, 8.0f, 16.0f}; break;
    default:
      row = {1.0f, 4.0f, 1.5f, 6.0f, 3.0f, 12.0f};
      clearance = 1572;
      break;
  }
  MotionLimits m;
  m.clearance = clearance;
  // A speed per second takes one factor of the tick length and an acceleration takes two, giving
  // values per tick and per tick squared.
  m.zspeed = row.zs * 393.7f * 4.0f * kZTick;
  m.zaccel = row.za * 393.7f * 4.0f * kZTick * kZTick;
  m.feedspeed = row.fs * kMachineUnitsPerCm * kXYTick;
  m.feedaccel = row.fa * kMachineUnitsPerCm * kXYTick * kXYTick;
  m.rapidspeed = row.rs * kMachineUnitsPerCm * kXYTick;
  m.rapidaccel = row.ra * kMachineUnitsPerCm * kXYTick * kXYTick;
  return m;
}

// Ticks of one move of length n: at full speed when the move is long enough to reach
// it, else at the speed the acceleration allows over that length.
inline float MoveTicks(float n, float speed, float accel) {
  // Full speed counts from n = 5 * speed² / accel on, where both formulas give the same v. With
  // speed 2 and accel 1 that is n = 20, taking 1.2 * 20 / 2 = 12 ticks; n = 5 gives v = 1 and 6
  // ticks. n must be above zero, as it is a divisor.
  float v = (speed * speed / n * 5.0f <= accel) ? speed : std::sqrt(0.2f * accel * n);
  return 0.2f * (n / v) * 6.0f;
}

// A NaN fails the comparison as well, so it also becomes 0.001.
inline float AtLeastFloor(float v) { return (v >= 0.001f) ? v : 0.001f; }

// The straight move length: the longer axis, each axis at least 0.001.
inline float StraightLength(int64_t dx, int64_t dy) {
  float ex = AtLeastFloor(static_cast<float>(std::llabs(dx)));
  float ey = AtLeastFloor(static_cast<float>(std::llabs(dy)));
  // A move of (300, 400) counts as 400, not as the diagonal 500.
  return std::max(ex, ey);
}

// One line of a chain: a straight cut (connector, line or plunge) or a curve, with the
// position offset it makes, its XY length for curves and its element's depth.
struct ChainLine {
  int32_t dx;
  int32_t dy;
  float curvelength;  // < 0 for straight lines, whose length comes from the offset
  int32_t depth;
};

struct Point32 {
  int32_t x;
  int32_t y;
};

// A rotated parabola's point of its own frame, placed in the drawing.
Point32 TurnedPoint(const ObjectRecord& e, int32_t x, int32_t y) {
  TRACE("TurnedPoint");
  // For this type r is the turn in 1/3600 degree and (ti, tf) is where the frame's origin lands: r
  // = 324000 is 90 degrees and takes (10, 0) to (ti, tf + 10).
  double t = e.r / 3600.0 * ProgramPi / 180.0;
  return {RoundHalfAway(e.ti + x * std::cos(t) - y * std::sin(t)),
          RoundHalfAway(e.tf + x * std::sin(t) + y * std::cos(t))};
}

class CostSimulation {
 public:
  CostSimulation(const MotionLimits& limits, int32_t step, double zhold)
      : m_(limits), step_(step), zhold_(zhold) {}

  void Run(const ObjectRecord* records, int32_t count) {
    TRACE("CostSimulation::Run");
    bool havelast = false;
    Point32 lastend{0, 0};
    for (int32_t i = 0; i < count; ++i) {
      const ObjectRecord& e = records[i];
      // A skipped record leaves lastend alone, so the elements before and after it can still join.
      if (e.type < otParabola || e.type > otPoint) continue;
      Point32 s{e.x1, e.y1}, end{e.x2, e.y2};
      if (e.type == otRotatedParabola) {
        s = TurnedPoint(e, e.x1, e.y1);
        end = TurnedPoint(e, e.x2, e.y2);
      } else if (e.type == otPoint) {
        end = s;
      }
      int32_t de = RoundHalfAway(e.depth * 14400.0 / 2.54);
      if (!havelast) {
        OpenChain(s);
      } else if (s.x != lastend.x || s.y != lastend.y) {
        double gx = static_cast<double>(s.x) - lastend.x, gy = static_cast<double>(s.y) - lastend.y;
        // A gap up to zhold_ is crossed with the tool down instead of lifting it; the connector
        // goes into the chain, so the deeper passes repeat it.
        if (std::sqrt(gx * gx + gy * gy) <= zhold_) {
          ChainLine connector{static_cast<int32_t>(s.x - lastend.x), static_cast<int32_t>(s.y - lastend.y), -1.0f, de};
          Cut(connector, std::min<int64_t>(de, pass_));
          AddToChain(connector);
        } else {
          FinishChain();
          OpenChain(s);
        }
      }
      // OpenChain has to come before this: ElementLine may already add to the closure sums, which
      // OpenChain clears.
      ChainLine line = ElementLine(e, s, end, de);
      Cut(line, std::min(de, step_));
      AddToChain(line);
      havelast = true;
      lastend = end;
    }
    if (havelast) FinishChain();
    // The final lift, then the rapid way back to (0, 0), where the simulation began. Position and
    // tool state are not reset, so one object serves for one Run.
    if (tooldown_) ZMove(static_cast<float>(std::llabs(m_.clearance + zcur_)));
    xyticks_ += MoveTicks(StraightLength(x_, y_), m_.rapidspeed, m_.rapidaccel);
  }

  float Seconds() const { return xyticks_ * kXYTick + zticks_ * kZTick; }

 private:
  ChainLine ElementLine(const ObjectRecord& e, Point32 s, Point32 end, int32_t de) {
    TRACE("CostSimulation::ElementLine");
    switch (e.type) {
      case otLine: return {end.x - s.x, end.y - s.y, -1.0f, de};
      case otPoint: return {0, 0, -1.0f, de};
      case otArc: {
        // The arc's share of a full circle times the circumference; a quarter turn at r = 1000
        // gives about 1571.
        float len = static_cast<float>(std::llabs(static_cast<int64_t>(e.tf) - e.ti)) * static_cast<float>(e.r) *
                    2.0f * static_cast<float>(ProgramPi) / FullCircle;
        if (!std::isfinite(len)) len = 0.001f;
        return {e.x2 - e.x1, e.y2 - e.y1, AtLeastFloor(len), de};
      }
      case otParabola: {
        float len = static_cast<float>(ParabolaLength(e.x1, e.y1, e.xc, e.yc, e.x2, e.y2));
        return {e.x2 - e.x1, e.y2 - e.y1, AtLeastFloor(len), de};
      }
      default: {  // rotated parabola: the length in its own frame, the offset turned
        float len = static_cast<float>(ParabolaLength(e.x1, e.y1, e.xc, e.yc, e.x2, e.y2));
        double t = e.r / 3600.0 * ProgramPi / 180.0;
        double ox = static_cast<double>(e.x2) - e.x1, oy = static_cast<double>(e.y2) - e.y1;
        int32_t dx = RoundHalfAway(ox * std::cos(t) - oy * std::sin(t));
        int32_t dy = RoundHalfAway(ox * std::sin(t) + oy * std::cos(t));
        // The closure sums count the turned end points, which may round apart from the offset.
        closex_ += static_cast<int64_t>(end.x) - s.x - dx;
        closey_ += static_cast<int64_t>(end.y) - s.y - dy;
        return {dx, dy, AtLeastFloor(len), de};
      }
    }
  }

  void OpenChain(Point32 s) {
    TRACE("CostSimulation::OpenChain");
    start_ = s;
    lines_.clear();
    closex_ = closey_ = 0;
    deepest_ = 0;
    pass_ = step_;
    Move(s.x, s.y);
  }

  void AddToChain(const ChainLine& line) {
    lines_.push_back(line);
    closex_ += line.dx;
    closey_ += line.dy;
    deepest_ = std::max<int64_t>(deepest_, line.depth);
  }

  // The depth passes below the first one.
  void FinishChain() {
    TRACE("CostSimulation::FinishChain");
    if (lines_.empty() || deepest_ <= pass_) return;
    for (int k = 0; k < 1000; ++k) {
      // With step_ 500 and deepest_ 1200 the passes are 500, already cut by Run, then 1000 and
      // 1200.
      pass_ = (deepest_ - pass_ > step_) ? pass_ + step_ : deepest_;
      // Sums of zero mean the chain ends where it starts, so the next pass plunges on the spot; an
      // open chain needs a lift and a rapid move back first.
      if (closex_ != 0 || closey_ != 0) Move(start_.x, start_.y);
      for (const ChainLine& line : lines_) Cut(line, std::min<int64_t>(line.depth, pass_));
      if (pass_ >= deepest_) break;
    }
  }

  void ZMove(float n) { zticks_ += MoveTicks(AtLeastFloor(n), m_.zspeed, m_.zaccel); }

  // A rapid move to (x, y), lifting the tool first when it is down.
  void Move(int64_t x, int64_t y) {
    if (tooldown_) {
      ZMove(static_cast<float>(std::llabs(m_.clearance + zcur_)));
      tooldown_ = false;
    }
    xyticks_ += MoveTicks(StraightLength(x - x_, y - y_), m_.rapidspeed, m_.rapidaccel);
    x_ = x;
    y_ = y;
  }

  // A cut at depth d: the plunge or depth change, then the XY move at feed.
  void Cut(const ChainLine& line, int64_t d) {
    if (!tooldown_ || d != zcur_) {
      // Depths count downwards, so a plunge from the raised tool covers the clearance too: with a
      // clearance of 787, a first pass at 500 moves 1287, and going on to 1000 moves 500.
      int64_t n = tooldown_ ? d - zcur_ : d + m_.clearance;
      ZMove(static_cast<float>(std::llabs(n)));
      tooldown_ = true;
      zcur_ = d;
    }
    float len = line.curvelength >= 0 ? line.curvelength : StraightLength(line.dx, line.dy);
    xyticks_ += MoveTicks(len, m_.feedspeed, m_.feedaccel);
    x_ += line.dx;
    y_ += line.dy;
  }

  const MotionLimits m_;
  const int32_t step_;
  const double zhold_;
  int64_t x_ = 0, y_ = 0;
  int64_t zcur_ = 0;
  bool tooldown_ = false;
  // Kept apart because a Z tick and an XY tick differ in length.
  float zticks_ = 0;
  float xyticks_ = 0;
  Point32 start_{0, 0};
  std::vector<ChainLine> lines_;
  int64_t closex_ = 0, closey_ = 0;
  int64_t deepest_ = 0;
  int64_t pass_ = 0;
};

}  // namespace

// Fits y = a * x² + b * x through the points and integrates sqrt(1 + slope²) between the end
// slopes s1 and s2. The points (0, 0), (1, 1), (2, 0) give a = -1, b = 2, slopes 2 and -2, and a
// length of about 2.958.
double ParabolaLength(double x1, double y1, double xc, double yc, double x2, double y2) {
  TRACE("ParabolaLength");
  // Relative to the first point: (0, 0), (xm, ym), (xe, ye).
  double xm = xc - x1, ym = yc - y1, xe = x2 - x1, ye = y2 - y1;
  double det = xm * xe * (xm - xe);
  // det is zero when two of the points share an x, and then no such parabola exists.
  if (det == 0 || !std::isfinite(det)) return 0.001;
  double a = (xe * ym - xm * ye) / det;
  double b = (xm * xm * ye - xe * xe * ym) / det;
  double s1 = b, s2 = 2 * a * xe + b;
  double len;
  // This branch also takes a = 0, where the closed form would divide by zero.
  if (std::fabs(s2 - s1) < 1e-4) {
    // Nearly straight: the closed form would cancel; the slope barely changes.
    double s = 0.5 * (s1 + s2);
    len = std::fabs(xe) * std::sqrt(s * s + 1);
  } else {
    auto F = [](double s) { return 0.5 * s * std::sqrt(s * s + 1) + 0.5 * std::asinh(s); };
    len = std::fabs((F(s2) - F(s1)) / (2 * a));
  }
  if (!std::isfinite(len) || len < 0.001) return 0.001;
  return len;
}

long double MaterialPrice(const ZentovaMainState& s, bool sizesincm, bool unitmetric) {
  TRACE("MaterialPrice");
  long double w = s.costworkwidth, h = s.costworkheight;
  if (!sizesincm && !unitmetric) {
    w *= 2.54L;
    h *= 2.54L;
  }
  long double area = w * h;
  long double t = s.costthickness;
  switch (s.costmaterialkind) {
    case 1: {
      long double colour = s.costcolour == 4 ? s.costburgundyfactor : s.costcolour == 12 ? 1.0 : s.costcolourfactor;
      // The rate applies as it stands at a thickness of 0.3; 0.6 doubles the price.
      return area * s.costplasticrate * (t * (1.0L / 0.3L)) * colour;
    }
    case 2: return area * s.costaluminiumrate * (t * (1.0L / 0.16L));
    case 3: return area * s.costwoodrate * (t * (1.0L / 1.11L));
    case 5: return 4.0L * s.costaluminiumrate * area * (t * (1.0L / 0.16L));
    default: return 0.0L;
  }
}

long double EstimateCost(ZentovaMainState& s, const CostEstimateInput& in) {
  TRACE("EstimateCost");
  long double material = MaterialPrice(s, in.sizesincm, in.unitmetric);
  // Without records neither smoothing nor taps are charged, and depthofsinglecut and machiningtime
  // keep their old values.
  if (in.count <= 0 || in.records == nullptr) return material;
  long double smoothing = in.smoothedges ? s.costsmoothedges : 0.0;

  int32_t small = 0, medium = 0, large = 0;
  for (int32_t i = 0; i < in.count; ++i) {
    const ObjectRecord& e = in.records[i];
    if (e.type != otPoint) continue;
    int32_t t = e.tap;
    if ((t >= 1 && t <= 4) || (t >= 11 && t <= 13)) ++small;
    else if ((t >= 5 && t <= 7) || (t >= 14 && t <= 16)) ++medium;
    else if ((t >= 8 && t <= 10) || t == 17 || t == 18) ++large;
  }
  long double taps = small * static_cast<long double>(s.costtapsmall) +
                     medium * static_cast<long double>(s.costtapmedium) +
                     large * static_cast<long double>(s.costtaplarge);

  double zhold = s.zholddistance * 14400 / 2.54;
  // The step depth follows passmaterialkind, while the speeds and the price follow
  // costmaterialkind; the two can differ.
  s.depthofsinglecut = s.materialsinglecut[MaterialSingleCutSlot(in.passmaterialkind)];
  int32_t step = TruncSat(s.depthofsinglecut * 14400 / 2.54);
  // Raising the truncated step by one lets it cover the rounded depth of a full single cut: 0.1 cm
  // is 566.9 units, so the step becomes 567, and an element 0.1 cm deep rounds to 567 and needs
  // one pass. It also turns a step of 0 into 1.
  if (step < INT32_MAX) ++step;

  CostSimulation sim(LimitsFor(s.costmaterialkind), step, zhold);
  sim.Run(in.records, in.count);
  float T = sim.Seconds();
  s.machiningtime = T;
  // Smoothing costs 0.1 percent more per second of machining: 200 seconds make it 1.2 times as
  // much.
  if (smoothing > 0.000001L) smoothing *= 1.0L + 0.001L * T;
  return material + smoothing + taps + static_cast<long double>(T) * s.costpersecond;
}

// Gathers the input from the current unit setting and the current design's material. mainwindow
// must not be null, and EstimateCost changes its state.
long double ComputeCostfunc(TForm_Zentova* mainwindow, const ObjectRecord* records, int32_t count, bool smoothedges,
                            bool sizesincm) {
  TRACE("ComputeCostfunc");
  CostEstimateInput in;
  in.records = records;
  in.count = count;
  in.smoothedges = smoothedges;
  in.sizesincm = sizesincm;
  in.unitmetric = Conv->unitmetric;
  in.passmaterialkind = mainwindow->currentdesign.materialkind;
  return EstimateCost(*mainwindow, in);
}
