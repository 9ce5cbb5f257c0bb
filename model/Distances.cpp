// Distances from a point to one drawing object, with the nearest point left in the
// geometry result block.
#include <cmath>
#include <cstdlib>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "platform/Numbers.h"

using geom::Dist;

// px and py are by-value copies, so converting pixels to machine units here leaves the caller's
// point alone.
double ComputeClass::MinimumDistanceToPoint(const ObjectRecord& o, int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceToPoint");
  if (!inmachineunits) {
    px = Conv->PixToMach(px);
    py = Conv->PixToMach(py);
  }
  return Dist(px, py, o.x1, o.y1);
}

double ComputeClass::MinimumDistanceToLine(const ObjectRecord& o, int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceToLine");
  if (!inmachineunits) {
    px = Conv->PixToMach(px);
    py = Conv->PixToMach(py);
  }
  // Vertical, horizontal and zero-length lines go aside because the formula below divides by both
  // dx and dy. Passing true limits the nearest point to the segment.
  if (o.y1 == o.y2 || o.x1 == o.x2) return DistanceToPerpendicularLine(o, px, py, true);

  GeometryResults& g = *Geo;
  const double x1 = o.x1, y1 = o.y1, x2 = o.x2, y2 = o.y2;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // The foot of the perpendicular on the carrier line.
  const double fx = (dx * px / dy + x1 * dy / dx + py - y1) / (dy / dx + dx / dy);
  // For the line (0,0)-(10,10) and the point (10,0), fx = (10 + 0 + 0 - 0) / (1 + 1) = 5 and fy =
  // 5.
  const double fy = y1 + dy * (fx - x1) / dx;
  // Stored before the end tests: those overwrite only linenearx and lineneary, so the foot stays
  // on the carrier even outside the segment.
  g.footx = g.linenearx = RoundHalfAway(fx);
  g.footy = g.lineneary = RoundHalfAway(fy);
  // Beyond an end (judged along x) the end is the nearest point.
  if ((dx > 0 && fx < x1) || (dx < 0 && fx > x1)) {
    g.linenearx = o.x1;
    g.lineneary = o.y1;
    return Dist(px, py, x1, y1);
  }
  if ((dx > 0 && fx > x2) || (dx < 0 && fx < x2)) {
    g.linenearx = o.x2;
    g.lineneary = o.y2;
    return Dist(px, py, x2, y2);
  }
  return Dist(px, py, fx, fy);
}

// The line must be vertical or horizontal: whatever has x1 != x2 is measured as horizontal at y1.
// Without clamp the nearest point is the foot, even beyond the ends.
double ComputeClass::DistanceToPerpendicularLine(const ObjectRecord& o, int32_t px, int32_t py, bool clamp) {
  TRACE("ComputeClass::DistanceToPerpendicularLine");
  GeometryResults& g = *Geo;
  const int32_t x1 = o.x1, y1 = o.y1, x2 = o.x2, y2 = o.y2;
  if (x1 == x2) {
    g.footx = g.linenearx = x1;
    g.footy = g.lineneary = py;
    // A line whose ends coincide is the point itself.
    if (y1 == y2) {
      g.lineneary = y1;
      return Dist(px, py, x1, y1);
    }
    if (clamp) {
      // The ends are not sorted, so both directions are tested: with y1 = 100, y2 = 0 and py = 120
      // the first end is nearest.
      if ((y2 > y1 && py < y1) || (y1 > y2 && py > y1)) {
        g.lineneary = y1;
        return Dist(px, py, x1, y1);
      }
      if ((y2 > y1 && py > y2) || (y1 > y2 && py < y2)) {
        g.lineneary = y2;
        return Dist(px, py, x2, y2);
      }
    }
    // The cast makes the subtraction a double one, as the difference of two int32 values can
    // overflow.
    return std::fabs(static_cast<double>(x1) - px);
  }
  // Horizontal.
  g.footx = g.linenearx = px;
  g.footy = g.lineneary = y1;
  if (clamp) {
    if ((x2 > x1 && px < x1) || (x1 > x2 && px > x1)) {
      g.linenearx = x1;
      return Dist(px, py, x1, y1);
    }
    if ((x2 > x1 && px > x2) || (x1 > x2 && px < x2)) {
      g.linenearx = x2;
      return Dist(px, py, x2, y2);
    }
  }
  return std::fabs(static_cast<double>(y1) - py);
}

// Returns nothing: the distance, the nearest point and both arc ends are left in Geo->arcresult.
void ComputeClass::MinimumDistanceToCircle(const ObjectRecord& o, int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceToCircle");
  if (!inmachineunits) {
    px = Conv->PixToMach(px);
    py = Conv->PixToMach(py);
  }
  const double xc = o.xc, yc = o.yc, r = o.r;
  const double dx = px - xc;
  const double dy = py - yc;

  // The point's angle about the centre, degrees 0 to 360.
  double t;
  // The centre has no direction, so the start angle stands in. The axis cases come before the
  // general one, which divides by dx.
  if (dx == 0 && dy == 0)
    t = o.ti / 3600.0;
  else if (dx == 0)
    t = dy > 0 ? 90.0 : 270.0;
  else if (dy == 0)
    t = dx > 0 ? 0.0 : 180.0;
  else {
    // The arctangent of the absolute ratio gives 0 to 90 degrees, and the signs then choose the
    // quadrant: dx = -1, dy = 1 gives 45, then 135.
    t = std::atan(std::fabs(dy / dx)) * geom::kDegPerRad;
    if (dx < 0 && dy > 0)
      t = 180.0 - t;
    else if (dx < 0 && dy < 0)
      t = 180.0 + t;
    else if (dx > 0 && dy < 0)
      t = 360.0 - t;
  }

  double ti = o.ti / 3600.0;
  double tf = o.tf / 3600.0;
  const double sx = xc + r * std::cos(ti * geom::kRadPerDeg);
  const double sy = yc + r * std::sin(ti * geom::kRadPerDeg);
  const double ex = xc + r * std::cos(tf * geom::kRadPerDeg);
  const double ey = yc + r * std::sin(tf * geom::kRadPerDeg);

  if (ti < 0) ti += 360.0;
  if (tf < 0) tf += 360.0;
  // Measuring from the start angle lets an arc run through 0 degrees: with ti = 350, tf = 10 and t
  // = 5 the offset is -345 + 360 = 15 and the span -340 + 360 = 20, so the point is in range.
  double offset = t - ti;
  if (offset < 0) offset += 360.0;
  double span = tf - ti;
  if (span < 0) span += 360.0;
  // A full turn whatever its start angle (the folding above would make a circle that
  // starts at a negative angle empty), and start angles beyond one turn.
  if (static_cast<int64_t>(o.tf) - o.ti >= FullCircle) span = 360.0;
  // With ti = 400 and t = 10 the offset is still -30 after one folding; this brings it to 330.
  if (offset < 0 || offset >= 360.0) offset = std::fmod(std::fmod(offset, 360.0) + 360.0, 360.0);

  const double dc = std::sqrt(dx * dx + dy * dy);
  double d, nx, ny;
  // Within the sweep the nearest point lies on the ray from the centre through the query point;
  // outside it, the nearer arc end wins, the end at tf on a tie.
  if (offset <= span) {
    d = std::fabs(dc - r);
    nx = xc + r * std::cos(t * geom::kRadPerDeg);
    ny = yc + r * std::sin(t * geom::kRadPerDeg);
  } else {
    const double ds = Dist(px, py, sx, sy);
    const double de = Dist(px, py, ex, ey);
    if (ds < de) {
      d = ds;
      nx = sx;
      ny = sy;
    } else {
      d = de;
      nx = ex;
      ny = ey;
    }
  }
  // The centre counts as a point of the arc.
  if (dc < d) d = dc;

  ArcDistanceResult& a = Geo->arcresult;
  // When the centre is nearer than the arc, only the distance reflects it: r = 100 and dc = 30
  // give 30, not 70, while nearx and neary stay on the arc.
  a.distance = d;
  a.nearx = RoundHalfAway(nx);
  a.neary = RoundHalfAway(ny);
  a.startx = RoundHalfAway(sx);
  a.starty = RoundHalfAway(sy);
  a.endx = RoundHalfAway(ex);
  a.endy = RoundHalfAway(ey);
}

// Needs x1 <= x2 in the record, since the end tests take x1 as the left end and x2 as the right
// one.
int32_t ComputeClass::MinimumDistanceToSpline(const ObjectRecord& o, int32_t px, int32_t py, bool inmachineunits) {
  TRACE("ComputeClass::MinimumDistanceToSpline");
  if (!inmachineunits) {
    px = Conv->PixToMach(px);
    py = Conv->PixToMach(py);
  }
  GeometryResults& g = *Geo;
  const bool rotated = o.type == otRotatedParabola;
  geom::Frame frame;
  if (rotated) frame = geom::Frame(o);

  // The query point in the parabola's own frame; its x rounded for the end tests.
  double qx = px, qy = py;
  int32_t qxr = px;
  if (rotated) {
    frame.ToFrame(px, py, qx, qy);
    qxr = RoundHalfAway(qx);
  }
  auto toWorld = [&](double fx, double fy, double& wx, double& wy) {
    if (rotated)
      frame.ToWorld(fx, fy, wx, wy);
    else {
      wx = fx;
      wy = fy;
    }
  };

  const geom::Quadratic q = geom::ThroughStoredPoints(o);
  double vx = 1000000000.0, vy = 1000000000.0;
  // A nearly flat curve keeps the 1000000000 marker, which also avoids dividing by a tiny
  // coefficient.
  if (std::fabs(q.a) > 1e-12) {
    vx = -q.b / (2 * q.a);
    vy = q.At(vx);
  }
  double wvx, wvy;
  toWorld(vx, vy, wvx, wvy);
  g.vertexx = RoundHalfAway(wvx);
  g.vertexy = RoundHalfAway(wvy);
  g.splinecoefa = q.a;

  double d, nx, ny;
  if (qxr < o.x1) {
    // Distances are taken in the parabola's own frame; rotation and shift preserve lengths, so
    // they hold in the drawing too.
    d = Dist(qx, qy, o.x1, o.y1);
    nx = o.x1;
    ny = o.y1;
  } else if (qxr > o.x2) {
    d = Dist(qx, qy, o.x2, o.y2);
    nx = o.x2;
    ny = o.y2;
  } else {
    // Shrinking five-sample search along x.
    double s[5], ds[5];
    int best = 0, second = 1;
    auto sample = [&](double lo, double hi) {
      s[0] = lo;
      s[4] = hi;
      s[2] = (lo + hi) / 2;
      s[1] = (s[0] + s[2]) / 2;
      s[3] = (s[2] + s[4]) / 2;
      for (int k = 0; k < 5; ++k) ds[k] = Dist(s[k], q.At(s[k]), qx, qy);
      best = 0;
      for (int k = 1; k < 5; ++k)
        if (ds[k] < ds[best]) best = k;
      // Must start at an index other than best, or no other sample could be smaller and second
      // would stay equal to best.
      second = best == 0 ? 1 : 0;
      for (int k = 0; k < 5; ++k)
        if (k != best && ds[k] < ds[second]) second = k;
    };
    sample(o.x1, o.x2);
    // Each round cuts the sample spacing to a quarter: a width of 14400 starts at 3600 and falls
    // below 0.1 at the eighth refinement. The count bounds the loop in any case.
    for (int n = 0; n < 51; ++n) {
      if (std::fabs(s[best] - s[second]) < 0.1) break;
      // The next interval is the pair of neighbouring samples; any other pair keeps the
      // interval, and then every further refinement would give the same samples.
      if (std::abs(best - second) != 1) break;
      const int lo = best < second ? best : second;
      // The two ends are passed by value, so sample can overwrite s while it uses them.
      sample(s[lo], s[lo + 1]);
    }
    // The result is the best sample taken, not an exact minimum.
    d = ds[best];
    nx = s[best];
    ny = q.At(s[best]);
  }
  double wx, wy;
  toWorld(nx, ny, wx, wy);
  g.splinenearx = RoundHalfAway(wx);
  g.splineneary = RoundHalfAway(wy);
  return TruncSat(d);
}

// Takes machine units only. Unlike the sweep test in MinimumDistanceToCircle, this one accepts
// points slightly past tf and rejects the centre.
bool ComputeClass::PointWithinArcAngularRange(const ObjectRecord& o, double px, double py) {
  TRACE("ComputeClass::PointWithinArcAngularRange");
  return geom::WithinArcRange(o, px, py);
}
