// The clearance guard: splits an element at every crossing with the edge of a source's
// band, tests the middle of each piece, and joins the neighbouring pieces kept into runs.
#include "model/ClearanceGuard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Angles.h"
#include "model/ArcEnd.h"
#include "model/ArcShape.h"
#include "model/CircleCrossings.h"
#include "platform/Numbers.h"

namespace geom {
namespace {

constexpr double kTwoPi = 2 * MathPi;  // the period of the directions atan2 gives
constexpr double kUnitAngle = ProgramRadPerUnit;
// A middle this little nearer than the clearance still counts as clear: at a tangency
// the two splits fall together and the middle lies on the band's edge within rounding.
constexpr double kSlack = 1e-6;
// A source whose least distance from the element is within this of the clearance is
// still measured piece by piece: the rounding of that distance never hides a cut.
constexpr double kNearMargin = 1e-3;
// How far along its circle an arc's stored end may lie from the point its angle puts that
// end before both are measured: more than a point of a circle lies off the whole unit
// nearest it, and more than a step of the stored angle moves a point of the circle.
constexpr double kEndsApart = 0.75;
constexpr double kAngleStep = 3.14159265358979323846 / (180.0 * 3600.0);

// An element as a function of s in [0, 1]: a line from a to a + d, or an arc about c of
// radius r from the angle t0 through sweep (negative clockwise). The program cuts an arc
// about its centre from where the tool stands, its stored start (or its stored end, run
// backward), at that point's radius, to the angle where the writer ends it: an arc is
// measured at its own radius and at the radii of its stored ends (ends[]), over its
// angles widened to take in those of its stored ends and of the writer's ends.
// deviation: how far that lies at most off the record's own circle and angles.
struct Element {
  bool arc = false;
  double ax = 0, ay = 0, dx = 0, dy = 0;
  double cx = 0, cy = 0, r = 0, t0 = 0, sweep = 0;
  double ends[2] = {0, 0}, deviation = 0;

  void At(double s, double& x, double& y) const {
    if (!arc) {
      x = ax + s * dx, y = ay + s * dy;
      return;
    }
    const double t = t0 + s * sweep;
    x = cx + r * std::cos(t), y = cy + r * std::sin(t);
  }
  // The s of the point at direction t from the centre, or -1 outside the sweep.
  double AtAngle(double t) const {
    double u = std::fmod(sweep >= 0 ? t - t0 : t0 - t, kTwoPi);
    if (u < 0) u += kTwoPi;
    const double s = u / std::fabs(sweep);
    return s <= 1 ? s : -1;
  }
};

Element ElementOfRecord(const ObjectRecord& o) {
  Element e;
  if (o.type != otArc) {
    e.ax = o.x1, e.ay = o.y1, e.dx = double(o.x2) - o.x1, e.dy = double(o.y2) - o.y1;
    return e;
  }
  e.arc = true;
  e.cx = o.xc, e.cy = o.yc, e.r = o.r, e.ends[0] = e.ends[1] = o.r;
  e.t0 = o.ti * kUnitAngle;
  e.sweep = (double(o.tf) - o.ti) * kUnitAngle;
  if (o.r <= 0) return e;
  const double ra = std::hypot(o.x1 - e.cx, o.y1 - e.cy), rb = std::hypot(o.x2 - e.cx, o.y2 - e.cy);
  if (ra > 0) e.ends[0] = ra;
  if (rb > 0) e.ends[1] = rb;
  // How far a point lies past the angle t of the record, along the sweep (outward: before
  // the start, after the end).
  const double along = e.sweep >= 0 ? 1 : -1;
  auto past = [&](double x, double y, int32_t t, double outward) {
    if (x == e.cx && y == e.cy) return 0.0;
    return std::max(0.0, outward * along * std::remainder(std::atan2(y - e.cy, x - e.cx) - t * kUnitAngle, kTwoPi));
  };
  const ArcEndPoint wi = ArcEndFromCentre(o.r, o.ti), wf = ArcEndFromCentre(o.r, o.tf);
  const double before = std::max(past(o.x1, o.y1, o.ti, -1), past(e.cx + wi.x, e.cy + wi.y, o.ti, -1));
  const double after = std::max(past(o.x2, o.y2, o.tf, 1), past(e.cx + wf.x, e.cy + wf.y, o.tf, 1));
  e.t0 -= along * before;
  e.sweep += along * (before + after);
  const double wider = std::max(std::fabs(e.ends[0] - e.r), std::fabs(e.ends[1] - e.r));
  e.deviation = wider + (before + after) * (e.r + wider);
  return e;
}

// The arc at the radius of a stored end, where that differs from its own and from the
// other end's; returns how many (up to 2).
int AtEndRadii(const Element& e, Element out[2]) {
  int n = 0;
  for (const double q : e.ends)
    if (e.arc && q != e.r && (n == 0 || q != out[0].r)) out[n] = e, out[n++].r = q;
  return n;
}

// The box of the element, the arc's by its ends and the extremes its sweep passes.
void BoxOf(const Element& e, double& x0, double& y0, double& x1, double& y1) {
  double x, y;
  e.At(0, x0, y0);
  x1 = x0, y1 = y0;
  auto add = [&](double px, double py) {
    x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
  };
  e.At(1, x, y);
  add(x, y);
  if (!e.arc) return;
  for (int q = 0; q < 4; ++q)
    if (e.AtAngle(q * ProgramPi / 2) >= 0) add(e.cx + e.r * std::cos(q * ProgramPi / 2), e.cy + e.r * std::sin(q * ProgramPi / 2));
  const double w = std::max(std::fabs(e.ends[0] - e.r), std::fabs(e.ends[1] - e.r));
  x0 -= w, y0 -= w, x1 += w, y1 += w;
}

void BoxOf(const Piece& p, double& x0, double& y0, double& x1, double& y1) {
  x0 = std::min(p.ax, p.bx), y0 = std::min(p.ay, p.by), x1 = std::max(p.ax, p.bx), y1 = std::max(p.ay, p.by);
  if (!p.arc) return;
  for (int q = -4; q <= 8; ++q) {
    const double t = q * ProgramPi / 2;
    if (t < p.lo || t > p.hi) continue;
    const double x = p.cx + p.r * std::cos(t), y = p.cy + p.r * std::sin(t);
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
}

// Where the element crosses the line through (px, py) along the unit (ux, uy).
void CrossLine(const Element& e, double px, double py, double ux, double uy, std::vector<double>& s) {
  Crossing x[2];
  if (!e.arc) {
    // Parallel: on the edge all along or never on it.
    double t;
    if (LineCrossing(e.ax, e.ay, e.ax + e.dx, e.ay + e.dy, px, py, px + ux, py + uy, x[0], &t) && t > 0 && t < 1)
      s.push_back(t);
    return;
  }
  const int n = LineCircleCrossings(px, py, px + ux, py + uy, e.cx, e.cy, e.r, x);
  for (int k = 0; k < n; ++k) {
    const double t = e.AtAngle(std::atan2(x[k].y - e.cy, x[k].x - e.cx));
    if (t > 0 && t < 1) s.push_back(t);
  }
}

// Where the element crosses the circle about (qx, qy) of radius q.
void CrossCircle(const Element& e, double qx, double qy, double q, std::vector<double>& s) {
  if (!(q > 0)) return;
  Crossing x[2];
  if (!e.arc) {
    const double len = std::hypot(e.dx, e.dy);
    double along[2];
    const int n = LineCircleCrossings(e.ax, e.ay, e.ax + e.dx, e.ay + e.dy, qx, qy, q, x, along);
    for (int k = 0; k < n; ++k)
      if (const double t = along[k] / len; t > 0 && t < 1) s.push_back(t);
    return;
  }
  const int n = CircleCrossings(e.cx, e.cy, e.r, qx, qy, q, x);
  for (int k = 0; k < n; ++k) {
    const double t = e.AtAngle(std::atan2(x[k].y - e.cy, x[k].x - e.cx));
    if (t > 0 && t < 1) s.push_back(t);
  }
}

// Every crossing of the element with the edge of the band of width d round the source.
void CrossBand(const Element& e, const Piece& p, double d, std::vector<double>& s) {
  CrossCircle(e, p.ax, p.ay, d, s);
  CrossCircle(e, p.bx, p.by, d, s);
  if (p.arc) {
    CrossCircle(e, p.cx, p.cy, p.r + d, s);
    if (p.r > d) CrossCircle(e, p.cx, p.cy, p.r - d, s);
    return;
  }
  const double lx = p.bx - p.ax, ly = p.by - p.ay, len = std::hypot(lx, ly);
  if (!(len > 0)) return;
  const double ux = lx / len, uy = ly / len;
  CrossLine(e, p.ax - d * uy, p.ay + d * ux, ux, uy, s);
  CrossLine(e, p.ax + d * uy, p.ay - d * ux, ux, uy, s);
}

// The element split at the crossings, and per piece between splits whether it is left
// out; splits[k] .. splits[k + 1] is piece k. near: the sources it was measured against.
struct Split {
  std::vector<double> at;
  std::vector<uint8_t> out;
  std::vector<int32_t> near, cutting;
};

// Fills sp, whose vectors keep their room from one element to the next.
void SplitElement(const ObjectRecord& o, const Element& e, const ClearanceSources& sources, const GuardSide* side,
                  Split& sp) {
  sp.at.assign({0.0, 1.0});
  sp.near.clear();
  sp.cutting.clear();
  const double d = sources.Clearance();
  std::vector<int32_t>& near = sp.near;
  // The sources the element comes nearer to than the clearance somewhere: only these
  // can cut it, and none other can bring a piece of it across the contour. The box
  // apart tells most of the others for a few operations, the exact distance the rest.
  std::vector<int32_t>& cutting = sp.cutting;
  const std::vector<Piece>& pieces = sources.Pieces();
  if (d > 0) {
    double x0, y0, x1, y1;
    BoxOf(e, x0, y0, x1, y1);
    sources.Near(x0, y0, x1, y1, near);
    const Piece whole = PieceOf(o);
    // An arc's new ends, rounded to whole units, may lie a unit off its circle.
    const double margin = kNearMargin + (e.arc ? e.deviation + 1 : 0);
    for (const int32_t i : near)
      if (!sources.BoxApart(i, x0, y0, x1, y1) && PieceDistance(whole, pieces[i]) < d + margin) cutting.push_back(i);
  }
  Element other[2];
  const int others = AtEndRadii(e, other);
  for (const int32_t i : cutting) {
    CrossBand(e, pieces[i], d, sp.at);
    for (int v = 0; v < others; ++v) CrossBand(other[v], pieces[i], d, sp.at);
  }
  std::sort(sp.at.begin(), sp.at.end());
  sp.at.erase(std::unique(sp.at.begin(), sp.at.end()), sp.at.end());
  sp.out.assign(sp.at.size() - 1, 0);
  for (size_t k = 0; k + 1 < sp.at.size(); ++k) {
    const double s = (sp.at[k] + sp.at[k + 1]) / 2;
    double mx, my, vx[2], vy[2];
    e.At(s, mx, my);
    for (int v = 0; v < others; ++v) other[v].At(s, vx[v], vy[v]);
    for (const int32_t i : cutting) {
      bool in = PointDistance(pieces[i], mx, my) < d - kSlack;
      for (int v = 0; v < others && !in; ++v) in = PointDistance(pieces[i], vx[v], vy[v]) < d - kSlack;
      if (in) {
        sp.out[k] = 1;
        break;
      }
    }
    // A piece on the other side of the contour is told apart from one too near it.
    if (!sp.out[k] && side && side->insidetest && side->insidetest(mx, my) != side->inside) sp.out[k] = 2;
  }
}

// The whole unit beside (x, y) that lies farthest from the sources.
void ClearestUnit(double x, double y, const ClearanceSources& sources, const std::vector<int32_t>& near, int32_t& ux,
                  int32_t& uy) {
  double best = -1;
  for (const double cx : {std::floor(x), std::ceil(x)})
    for (const double cy : {std::floor(y), std::ceil(y)}) {
      double dist = 1e300;
      for (const int32_t i : near) dist = std::min(dist, PointDistance(sources.Pieces()[i], cx, cy));
      if (dist > best) best = dist, ux = RoundHalfAway(cx), uy = RoundHalfAway(cy);
    }
}

// The element's run from s0 to s1 as a record, or false when it rounds to nothing.
bool RunRecord(const ObjectRecord& o, const Element& e, double s0, double s1, const ClearanceSources& sources,
               const std::vector<int32_t>& near, ObjectRecord& run) {
  run = o;
  if (!e.arc) {
    if (s0 == 0 && s1 == 1) return true;
    double x, y;
    if (s0 > 0) e.At(s0, x, y), ClearestUnit(x, y, sources, near, run.x1, run.y1);
    if (s1 < 1) e.At(s1, x, y), ClearestUnit(x, y, sources, near, run.x2, run.y2);
    return run.x1 != run.x2 || run.y1 != run.y2;
  }
  const double d = sources.Clearance() - kSlack;
  auto clear = [&](int32_t x, int32_t y) {
    for (const int32_t i : near)
      if (!sources.BoxApart(i, x, y, x, y) && PointDistance(sources.Pieces()[i], x, y) < d) return false;
    return true;
  };
  // An arc's stored end may lie a unit off its circle, inside the band where its circle
  // is not: the controller starts or ends the arc there, so that end is settled as a
  // cut end is.
  const bool cut0 = s0 > 0 || !clear(o.x1, o.y1), cut1 = s1 < 1 || !clear(o.x2, o.y2);
  if (!cut0 && !cut1) return true;
  // The angles round toward the run, so that rounding never lengthens it into the band,
  // and stay within the record's.
  const double span = double(o.tf) - o.ti;
  const bool up = span >= 0;
  const double lo = std::min(o.ti, o.tf), hi = std::max(o.ti, o.tf);
  auto angle = [&](double s, bool start) {
    const double a = (e.t0 + s * e.sweep) / kUnitAngle;
    return static_cast<int32_t>(std::clamp(up == start ? std::ceil(a - 1e-9) : std::floor(a + 1e-9), lo, hi));
  };
  // Where the writer ends the arc at the angle t.
  auto end = [&](int32_t t, int32_t& x, int32_t& y) {
    const ArcEndPoint p = ArcEndFromCentre(o.r, t);
    x = o.xc + p.x, y = o.yc + p.y;
  };
  if (s0 > 0) run.ti = angle(s0, true);
  if (s1 < 1) run.tf = angle(s1, false);
  if (cut0) end(run.ti, run.x1, run.y1);
  if (cut1) end(run.tf, run.x2, run.y2);
  if (up ? run.ti >= run.tf : run.ti <= run.tf) return false;
  // The run as the program cuts it, either way round: about its centre at the radius of
  // each of its ends, and at its own.
  auto cutclear = [&] {
    Element v[3];
    v[0] = ElementOfRecord(run);
    const int count = 1 + AtEndRadii(v[0], v + 1);
    for (int k = 0; k < count; ++k) {
      const Element& c = v[k];
      Piece p;
      p.arc = true;
      p.cx = c.cx, p.cy = c.cy, p.r = c.r;
      p.lo = std::min(c.t0, c.t0 + c.sweep), p.hi = std::max(c.t0, c.t0 + c.sweep);
      p.ax = p.cx + p.r * std::cos(p.lo), p.ay = p.cy + p.r * std::sin(p.lo);
      p.bx = p.cx + p.r * std::cos(p.hi), p.by = p.cy + p.r * std::sin(p.hi);
      for (const int32_t i : near)
        if (PieceDistance(p, sources.Pieces()[i]) < d) return false;
    }
    return true;
  };
  // A cut end rounded to whole units may fall a fraction of a unit inside the band,
  // where the controller would start or end the arc, or lie off the circle so that the
  // arc turned at its radius comes into the band: the end's angle steps on into the run,
  // a quarter unit along the arc at a time and farther apart after a few units, until
  // the end keeps the clearance, and the cut ends step on together until the run does
  // (each step rounds the end anew).
  const int64_t room = std::llabs(int64_t(run.tf) - run.ti);
  const int64_t quarter = std::max<int64_t>(1, static_cast<int64_t>(0.25 / (std::max<int32_t>(o.r, 1) * kUnitAngle)));
  struct Cut {
    int32_t *t, *x, *y;
    int32_t from, inward;
    int64_t k = 0, step = 0;
  };
  Cut cuts[2];
  int n = 0;
  if (cut0) cuts[n++] = {&run.ti, &run.x1, &run.y1, run.ti, up ? 1 : -1};
  if (cut1) cuts[n++] = {&run.tf, &run.x2, &run.y2, run.tf, up ? -1 : 1};
  auto advance = [&](Cut& c) {
    ++c.k;
    c.step = c.k <= 16 ? quarter * c.k : c.step * 2;
    if (c.step > room) return false;
    *c.t = static_cast<int32_t>(c.from + c.inward * c.step);
    end(*c.t, *c.x, *c.y);
    return up ? run.ti < run.tf : run.ti > run.tf;
  };
  auto settle = [&](Cut& c) {
    while (!clear(*c.x, *c.y))
      if (!advance(c)) return false;
    return true;
  };
  for (int k = 0; k < n; ++k)
    if (!settle(cuts[k])) return false;
  while (!cutclear())
    for (int k = 0; k < n; ++k)
      if (!advance(cuts[k]) || !settle(cuts[k])) return false;
  if (up ? run.ti >= run.tf : run.ti <= run.tf) return false;
  return !PointCorner(run);
}

// An arc whose stored end lies off its circle inside the band, where its circle is not
// (a unit off, at a corner): the controller would start or end it there, so that end is
// taken where the writer ends the arc, on its circle at its angle, before the arc is
// measured; an end still inside the band is then settled as a cut end is.
ObjectRecord WithEndsClear(const ObjectRecord& o, const ClearanceSources& sources) {
  if (o.type != otArc || sources.Clearance() <= 0) return o;
  ObjectRecord run = o;
  thread_local std::vector<int32_t> near;
  for (const bool last : {false, true}) {
    int32_t &x = last ? run.x2 : run.x1, &y = last ? run.y2 : run.y1;
    sources.Near(x, y, x, y, near);
    bool inside = false;
    for (const int32_t i : near)
      inside = inside || (!sources.BoxApart(i, x, y, x, y) &&
                          PointDistance(sources.Pieces()[i], x, y) < sources.Clearance() - kSlack);
    if (!inside) continue;
    const ArcEndPoint p = ArcEndFromCentre(o.r, last ? o.tf : o.ti);
    x = o.xc + p.x, y = o.yc + p.y;
  }
  return run;
}

}  // namespace

ClearanceSources::ClearanceSources(const std::vector<ObjectRecord>& objects, double radius)
    : clearance_(radius - ClearanceTolerance) {
  pieces_.reserve(objects.size());
  for (const ObjectRecord& o : objects) pieces_.push_back(PieceOf(o, true));
  Build();
}

ClearanceSources::ClearanceSources(std::vector<Piece> pieces, double radius)
    : pieces_(std::move(pieces)), clearance_(radius - ClearanceTolerance) {
  Build();
}

// Square cells about as many as the pieces; a piece whose box spans more than a few
// cells each way is kept aside and offered to every search.
void ClearanceSources::Build() {
  // An arc whose stored end lies farther from where its angle puts that end than the
  // rounding of a point of its circle to whole units (a tiny arc whose ends were typed or
  // rounded apart from its angles) reaches from the one to the other: the line between
  // them is kept clear too, so that a point beyond the arc's angles is measured to the
  // nearer of its two ends.
  const size_t drawn = pieces_.size();
  for (size_t i = 0; i < drawn; ++i) {
    const Piece p = pieces_[i];
    if (!p.arc) continue;
    for (const bool hi : {false, true}) {
      const double t = hi ? p.hi : p.lo, sx = hi ? p.bx : p.ax, sy = hi ? p.by : p.ay;
      const double ex = p.cx + p.r * std::cos(t), ey = p.cy + p.r * std::sin(t);
      // Only how far the stored end lies along the circle from the angle's end counts: a
      // stored end a unit off the circle, beside its angle's end, is a contour's shared
      // corner, which the joins already keep clear of.
      const double along = std::fabs(std::remainder(std::atan2(sy - p.cy, sx - p.cx) - t, 2 * 3.14159265358979323846));
      if (p.r * along <= kEndsApart + p.r * kAngleStep) continue;
      Piece gap;
      gap.ax = sx, gap.ay = sy, gap.bx = ex, gap.by = ey;
      pieces_.push_back(gap);
    }
  }
  const int32_t n = static_cast<int32_t>(pieces_.size());
  if (n == 0) return;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  std::vector<double>& boxes = boxes_;
  boxes.assign(4 * size_t(n), 0.0);
  for (int32_t i = 0; i < n; ++i) {
    double* b = &boxes[4 * size_t(i)];
    BoxOf(pieces_[i], b[0], b[1], b[2], b[3]);
    x0 = std::min(x0, b[0]), y0 = std::min(y0, b[1]), x1 = std::max(x1, b[2]), y1 = std::max(y1, b[3]);
  }
  const double w = std::max(x1 - x0, 1.0), h = std::max(y1 - y0, 1.0);
  cell_ = std::max({std::sqrt(w * h / n), std::max(w, h) / 1024, 1.0});
  nx_ = std::min<int32_t>(1024, static_cast<int32_t>(w / cell_) + 1);
  ny_ = std::min<int32_t>(1024, static_cast<int32_t>(h / cell_) + 1);
  gx0_ = x0, gy0_ = y0;
  auto cells = [&](const double* b, int32_t& i0, int32_t& j0, int32_t& i1, int32_t& j1) {
    i0 = std::clamp<int32_t>(static_cast<int32_t>((b[0] - gx0_) / cell_), 0, nx_ - 1);
    j0 = std::clamp<int32_t>(static_cast<int32_t>((b[1] - gy0_) / cell_), 0, ny_ - 1);
    i1 = std::clamp<int32_t>(static_cast<int32_t>((b[2] - gx0_) / cell_), 0, nx_ - 1);
    j1 = std::clamp<int32_t>(static_cast<int32_t>((b[3] - gy0_) / cell_), 0, ny_ - 1);
  };
  std::vector<int32_t> count(size_t(nx_) * ny_ + 1, 0);
  std::vector<uint8_t> wide(n, 0);
  for (int32_t i = 0; i < n; ++i) {
    int32_t i0, j0, i1, j1;
    cells(&boxes[4 * size_t(i)], i0, j0, i1, j1);
    if ((i1 - i0 + 1) * int64_t(j1 - j0 + 1) > 64) {
      wide[i] = 1;
      wide_.push_back(i);
      continue;
    }
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t k = i0; k <= i1; ++k) ++count[size_t(j) * nx_ + k + 1];
  }
  start_.assign(count.size(), 0);
  for (size_t c = 1; c < count.size(); ++c) start_[c] = start_[c - 1] + count[c];
  entries_.assign(start_.back(), 0);
  std::vector<int32_t> fill(start_.begin(), start_.end() - 1);
  for (int32_t i = 0; i < n; ++i) {
    if (wide[i]) continue;
    int32_t i0, j0, i1, j1;
    cells(&boxes[4 * size_t(i)], i0, j0, i1, j1);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t k = i0; k <= i1; ++k) entries_[fill[size_t(j) * nx_ + k]++] = i;
  }
}

void ClearanceSources::Near(double x0, double y0, double x1, double y1, std::vector<int32_t>& out) const {
  out.clear();
  if (pieces_.empty()) return;
  // A piece's band reaches d beyond its box; the cells hold the boxes.
  const double d = std::max(clearance_, 0.0);
  x0 -= d, y0 -= d, x1 += d, y1 += d;
  out = wide_;
  const double gx1 = gx0_ + nx_ * cell_, gy1 = gy0_ + ny_ * cell_;
  if (x1 >= gx0_ && y1 >= gy0_ && x0 <= gx1 && y0 <= gy1) {
    const int32_t i0 = std::clamp<int32_t>(static_cast<int32_t>(std::floor((x0 - gx0_) / cell_)), 0, nx_ - 1);
    const int32_t j0 = std::clamp<int32_t>(static_cast<int32_t>(std::floor((y0 - gy0_) / cell_)), 0, ny_ - 1);
    const int32_t i1 = std::clamp<int32_t>(static_cast<int32_t>(std::floor((x1 - gx0_) / cell_)), 0, nx_ - 1);
    const int32_t j1 = std::clamp<int32_t>(static_cast<int32_t>(std::floor((y1 - gy0_) / cell_)), 0, ny_ - 1);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t k = i0; k <= i1; ++k) {
        const size_t c = size_t(j) * nx_ + k;
        out.insert(out.end(), entries_.begin() + start_[c], entries_.begin() + start_[c + 1]);
      }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool ClearanceSources::BoxApart(int32_t i, double x0, double y0, double x1, double y1) const {
  const double* b = &boxes_[4 * size_t(i)];
  // A unit more, for an arc's stored end that lies a unit off its circle.
  const double gx = std::max({b[0] - x1, x0 - b[2], 0.0}), gy = std::max({b[1] - y1, y0 - b[3], 0.0});
  const double apart = std::max(clearance_, 0.0) + 1.0;
  return gx * gx + gy * gy >= apart * apart;
}

int32_t GuardElementInto(const ObjectRecord& given, const ClearanceSources& sources, const GuardSide* side,
                         std::vector<ObjectRecord>& kept, int32_t* otherside) {
  int32_t dropped = 0;
  const ObjectRecord element = WithEndsClear(given, sources);
  const Element e = ElementOfRecord(element);
  thread_local Split sp;
  SplitElement(element, e, sources, side, sp);
  // Neighbouring pieces of one verdict make one run.
  for (size_t k = 0; k < sp.out.size();) {
    size_t m = k;
    bool near = sp.out[k] == 1;
    while (m + 1 < sp.out.size() && (sp.out[m + 1] != 0) == (sp.out[k] != 0)) {
      ++m;
      near = near || sp.out[m] == 1;
    }
    if (sp.out[k]) {
      ++dropped;
      if (otherside && !near) ++*otherside;
    } else {
      ObjectRecord run;
      if (RunRecord(element, e, sp.at[k], sp.at[m + 1], sources, sp.near, run)) kept.push_back(run);
    }
    k = m + 1;
  }
  return dropped;
}

GuardedElement GuardElement(const ObjectRecord& element, const ClearanceSources& sources, const GuardSide* side) {
  GuardedElement g;
  g.dropped = GuardElementInto(element, sources, side, g.kept);
  return g;
}

bool KeepsClear(const ObjectRecord& element, const ClearanceSources& sources) {
  thread_local Split sp;
  const ObjectRecord o = WithEndsClear(element, sources);
  SplitElement(o, ElementOfRecord(o), sources, nullptr, sp);
  return std::find(sp.out.begin(), sp.out.end(), 1) == sp.out.end();
}

}  // namespace geom
