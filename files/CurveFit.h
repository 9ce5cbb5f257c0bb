// Smooth curves of an imported drawing (splines, ellipses) fitted with arcs and lines:
// pairs of arcs that meet with a common tangent (biarcs), split where the curve departs
// from them by more than a tolerance, so that a curve costs a few records.
#pragma once

#include <functional>

#include "files/DxfSpline.h"

// One piece of a fitted curve, from a to b in the curve's direction: a line, or an arc
// about c of radius r, counter-clockwise when ccw (frame with y up).
struct FitPiece {
  bool arc = false;
  SplinePoint a, b, c;
  double r = 0;
  bool ccw = true;
};

// Fits the curve point(u) for u from u0 to u1, smooth (with a continuous tangent)
// between the parameters of breaks that lie inside the range. Every point of the curve
// lies within tolerance of the pieces and every point of the pieces within tolerance of
// the curve (as far as samples between the pieces' ends show); the pieces form one chain
// from point(u0) to point(u1). False when more than budget evaluations of the curve
// were needed (then output has been called with a part of the pieces).
bool FitCurve(const std::function<SplinePoint(double)>& point, double u0, double u1, const std::vector<double>& breaks,
              double tolerance, long budget, const std::function<void(const FitPiece&)>& output);
