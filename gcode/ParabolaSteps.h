// The points along a parabola record of the rout script: y = a x^2 + b x + c through
// its three points, stepped every 100 machine units of x from the start towards the
// end (at most 20,000 steps: 100 units up to 139 cm), then the end itself. A rotated
// parabola's points are placed in the user's axes.
#pragma once

#include <cmath>
#include <cstdint>

struct ZentovaMainState;

class ParabolaSteps {
 public:
  // p: x1, y1, xc, yc, x2, y2. ysign: 1, or -1 to mirror the y values (right-handed
  // axes). rotated: the points lie in the parabola's own frame, turned by rotation
  // (1/3600 degree) and taken to the user's axes by Place.
  ParabolaSteps(const int32_t p[6], int ysign, bool rotated, int32_t rotation);

  double StartX() const { return x1_; }
  double StartY() const { return y1_; }
  // The point of the frame (x, y) in machine units of the output frame; a rotated
  // parabola's point goes to the user's axes of axes.
  void Place(ZentovaMainState& axes, double x, double y, double& px, double& py) const;

  // Calls f(x, y) for every step and the end point, in the parabola's own frame.
  // Three points without a parabola through them (equal x values) give the end point
  // alone.
  template <class F>
  void ForEach(F f) const {
    if (!valid_) {
      f(x2_, y2_);
      return;
    }
    const int64_t x1 = static_cast<int64_t>(x1_), x2 = static_cast<int64_t>(x2_);
    const int64_t step = Step(x1, x2);
    if (xc_ - x1_ >= 0) {
      for (int64_t x = x1; x < x2; x += step) f(double(x), Y(double(x)));
    } else {
      for (int64_t x = x1; x > x2; x -= step) f(double(x), Y(double(x)));
    }
    f(x2_, Y(x2_));
  }

 private:
  double Y(double x) const { return a_ * x * x + b_ * x + c_; }
  // 100 machine units; wider for a parabola longer than any work area (only a damaged
  // script holds one), so that it never gives more than MaxSteps points.
  static constexpr int64_t MaxSteps = 20000;
  static int64_t Step(int64_t x1, int64_t x2) {
    const int64_t span = x1 < x2 ? x2 - x1 : x1 - x2;
    return span / 100 <= MaxSteps ? 100 : (span + MaxSteps - 1) / MaxSteps;
  }
  double x1_, y1_, xc_, yc_, x2_, y2_;
  double a_ = 0, b_ = 0, c_ = 0;
  bool valid_ = false;
  bool rotated_;
  double cos_ = 1, sin_ = 0;
};
