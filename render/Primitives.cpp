// The line, arc and point primitives on the screen and on the printer, the marker plus
// and the grid. Screen primitives draw in an erase pass (the figure at the view of the
// last paint, in the background colour, only after a scroll) and a draw pass (at the
// current view, with the caller's pen), as erasepass and drawpass select.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QImage>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZENTOVA_FOUR_LANES 1
#endif

#include "model/Angles.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ParallelDraw.h"
#include "render/View.h"

namespace {


// Runs the figure in the passes the switches select; the pen colour of entry comes
// back after the erase pass.
template <typename Figure>
void InPasses(TCanvas* canvas, bool keepinsaved, Figure figure) {
  ZentovaMainState* s = MainState;
  const TColor entry = canvas->Pen->Color;
  if (keepinsaved) SavedPenColour() = entry;
  if (s->erasepass && ScrollChangedSincePaint()) {
    canvas->Pen->Color = BackgroundColour();
    figure(PaintedView());
    canvas->Pen->Color = keepinsaved ? SavedPenColour() : entry;
  }
  if (s->drawpass) figure(CurrentView());
}

// One segment, clipped in absolute pixels against the left, right and bottom lines.
void ClippedSegment(TCanvas* canvas, double p1x, double p1y, double p2x, double p2y, const PassView& v,
                    const DrawingWindow& win) {
  const double ax = (p1x - v.ox) * v.z, ay = (p1y - v.oy) * v.z;
  const double bx = (p2x - v.ox) * v.z, by = (p2y - v.oy) * v.z;
  int64_t Ax = RoundVertex(ax), Ay = RoundVertex(ay), Bx = RoundVertex(bx), By = RoundVertex(by);
  const int64_t xL = static_cast<int64_t>(v.sx) - 1;
  const int64_t xR = static_cast<int64_t>(v.sx) + win.w - 2;
  const int64_t yB = static_cast<int64_t>(v.sy) + win.h - 2;
  const int64_t sx = v.sx;
  const int64_t A0x = Ax, A0y = Ay, B0x = Bx, B0y = By;
  const bool vertical = std::fabs(bx - ax) < 1e-6;
  const bool horizontal = std::fabs(by - ay) < 1e-6;
  // Where the line through a and b meets a vertical clip line x, or the bottom line y.
  auto yAtX = [&](double x) { return static_cast<int64_t>(RoundVertex(ay + (by - ay) * (x - ax) / (bx - ax))); };
  auto xAtY = [&](double y) { return static_cast<int64_t>(RoundVertex(ax + (bx - ax) * (y - ay) / (by - ay))); };
  auto toSide = [&](int64_t& X, int64_t& Y, int64_t line) {
    if (vertical) return;
    if (!horizontal) Y = yAtX(static_cast<double>(line));
    X = line;
  };
  auto toBottom = [&](int64_t& X, int64_t& Y) {
    if (horizontal) return;
    if (!vertical) X = xAtY(static_cast<double>(yB));
    Y = yB;
  };
  if (Bx >= sx && Ax < sx) toSide(Ax, Ay, xL);
  if (By > yB && Ay <= yB) toBottom(Bx, By);
  if (Bx > xR && Ax <= xR) toSide(Bx, By, xR);
  if (Ax >= sx && Bx < sx) toSide(Bx, By, xL);
  if (Ay > yB && By <= yB) toBottom(Ax, Ay);
  if (Ax > xR && Bx <= xR) toSide(Ax, Ay, xR);
  auto clampInt = [](int64_t p) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, p)));
  };
  if ((Ax < xL && Bx < xL) || (Ay > yB && By > yB) || (Ax > xR && Bx > xR)) {
    // Nothing of it is drawn here; where it is tells a scroll whether it comes into view.
    const int64_t reach = canvas->Pen->Width / 2 + 1;
    auto at = [](int64_t p) { return static_cast<int>(std::clamp<int64_t>(p, -1000000000, 1000000000)); };
    Reach(canvas, at(std::min(A0x, B0x) - v.sx - reach), at(std::min(A0y, B0y) - v.sy - reach),
          at(std::max(A0x, B0x) - v.sx + reach), at(std::max(A0y, B0y) - v.sy + reach));
    return;
  }
  canvas->MoveTo(clampInt(Ax - v.sx), clampInt(Ay - v.sy));
  canvas->LineTo(clampInt(Bx - v.sx), clampInt(By - v.sy));
  canvas->Pixels[clampInt(Bx - v.sx)][clampInt(By - v.sy)] = canvas->Pen->Color;
}

// Rounds v[0 .. n - 1] half away from zero into out, as RoundHalfAway does, for values
// well inside the int32 range; two at a time where the processor takes them so.
void RoundVertices(const double* v, int32_t* out, int n) {
  int j = 0;
#if defined(__SSE2__)
  const __m128d half = _mm_set1_pd(0.5), neghalf = _mm_set1_pd(-0.5);
  for (; j + 2 <= n; j += 2) {
    const __m128d x = _mm_loadu_pd(v + j);
    const __m128i whole = _mm_cvttpd_epi32(x);
    const __m128d rest = _mm_sub_pd(x, _mm_cvtepi32_pd(whole));
    // All ones (-1) where the rest reaches a half, up or down; the two lanes side by side.
    const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(rest, half)), _MM_SHUFFLE(3, 3, 2, 0));
    const __m128i down = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(rest, neghalf)), _MM_SHUFFLE(3, 3, 2, 0));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), _mm_add_epi32(_mm_sub_epi32(whole, up), down));
  }
#endif
  for (; j < n; ++j) {
    const int32_t whole = static_cast<int32_t>(v[j]);
    const double rest = v[j] - whole;
    out[j] = whole + (rest >= 0.5) - (rest <= -0.5);
  }
}

// The vertices (x[j], y[j]), j < n, rounded as RoundVertices rounds them and moved by
// (-ox, -oy), into out; two at a time where the processor takes them so.
void RoundPath(const double* x, const double* y, int n, int ox, int oy, TPoint* out) {
  int j = 0;
#if defined(__SSE2__)
  const __m128d half = _mm_set1_pd(0.5), neghalf = _mm_set1_pd(-0.5);
  const __m128i shift = _mm_setr_epi32(ox, oy, ox, oy);
  auto round2 = [&](__m128d v) {
    const __m128i whole = _mm_cvttpd_epi32(v);
    const __m128d rest = _mm_sub_pd(v, _mm_cvtepi32_pd(whole));
    const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(rest, half)), _MM_SHUFFLE(3, 3, 2, 0));
    const __m128i down = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(rest, neghalf)), _MM_SHUFFLE(3, 3, 2, 0));
    return _mm_add_epi32(_mm_sub_epi32(whole, up), down);
  };
  for (; j + 2 <= n; j += 2) {
    // x0 y0 x1 y1, each less its shift.
    const __m128i xy = _mm_unpacklo_epi32(round2(_mm_loadu_pd(x + j)), round2(_mm_loadu_pd(y + j)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_sub_epi32(xy, shift));
  }
#endif
  for (; j < n; ++j) {
    int32_t rx, ry;
    RoundVertices(x + j, &rx, 1);
    RoundVertices(y + j, &ry, 1);
    out[j] = TPoint{rx - ox, ry - oy};
  }
}

// The vertices from j on of ArcVertices, one at a time, with their box: not their pixels.
void ArcVerticesFrom(int j, double cx, double cy, double rho, double c0, double s0, const double* cs,
                     const double* ss, int n, double* vx, double* vy, double lo[2], double hi[2]) {
  for (; j < n; ++j) {
    vx[j] = cx + rho * (c0 * cs[j] - s0 * ss[j]);
    vy[j] = cy + rho * (s0 * cs[j] + c0 * ss[j]);
    lo[0] = std::min(lo[0], vx[j]), hi[0] = std::max(hi[0], vx[j]);
    lo[1] = std::min(lo[1], vy[j]), hi[1] = std::max(hi[1], vy[j]);
  }
}

#if defined(ZENTOVA_FOUR_LANES)
// Four values rounded half away from zero, as RoundVertices rounds them.
__attribute__((target("avx"))) inline __m128i RoundFour(__m256d v) {
  const __m128i whole = _mm256_cvttpd_epi32(v);
  const __m256d back = _mm256_cvtepi32_pd(whole);
  const __m256d rest = _mm256_sub_pd(v, back);
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d up = _mm256_and_pd(_mm256_cmp_pd(rest, _mm256_set1_pd(0.5), _CMP_GE_OQ), one);
  const __m256d down = _mm256_and_pd(_mm256_cmp_pd(rest, _mm256_set1_pd(-0.5), _CMP_LE_OQ), one);
  return _mm256_cvttpd_epi32(_mm256_add_pd(back, _mm256_sub_pd(up, down)));
}

// ArcVertices four at a time, on a processor that takes them so.
__attribute__((target("avx"))) void ArcVerticesFour(double cx, double cy, double rho, double c0, double s0,
                                                   const double* cs, const double* ss, int n, double* vx, double* vy,
                                                   double lo[2], double hi[2], int ox, int oy, TPoint* path) {
  int j = 0;
  if (n >= 4) {
    const __m256d CX = _mm256_set1_pd(cx), CY = _mm256_set1_pd(cy), R = _mm256_set1_pd(rho),
                  C0 = _mm256_set1_pd(c0), S0 = _mm256_set1_pd(s0);
    const __m128i shift = _mm_setr_epi32(ox, oy, ox, oy);
    __m256d lx = _mm256_set1_pd(lo[0]), ly = _mm256_set1_pd(lo[1]), hx = _mm256_set1_pd(hi[0]),
            hy = _mm256_set1_pd(hi[1]);
    for (; j + 4 <= n; j += 4) {
      const __m256d c = _mm256_loadu_pd(cs + j), s = _mm256_loadu_pd(ss + j);
      const __m256d x = _mm256_add_pd(CX, _mm256_mul_pd(R, _mm256_sub_pd(_mm256_mul_pd(C0, c), _mm256_mul_pd(S0, s))));
      const __m256d y = _mm256_add_pd(CY, _mm256_mul_pd(R, _mm256_add_pd(_mm256_mul_pd(S0, c), _mm256_mul_pd(C0, s))));
      _mm256_storeu_pd(vx + j, x);
      _mm256_storeu_pd(vy + j, y);
      lx = _mm256_min_pd(lx, x), hx = _mm256_max_pd(hx, x), ly = _mm256_min_pd(ly, y), hy = _mm256_max_pd(hy, y);
      const __m128i px = RoundFour(x), py = RoundFour(y);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(path + j), _mm_sub_epi32(_mm_unpacklo_epi32(px, py), shift));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(path + j + 2), _mm_sub_epi32(_mm_unpackhi_epi32(px, py), shift));
    }
    double a[4];
    _mm256_storeu_pd(a, lx), lo[0] = std::min(std::min(a[0], a[1]), std::min(a[2], a[3]));
    _mm256_storeu_pd(a, hx), hi[0] = std::max(std::max(a[0], a[1]), std::max(a[2], a[3]));
    _mm256_storeu_pd(a, ly), lo[1] = std::min(std::min(a[0], a[1]), std::min(a[2], a[3]));
    _mm256_storeu_pd(a, hy), hi[1] = std::max(std::max(a[0], a[1]), std::max(a[2], a[3]));
    // The upper halves cleared before any two-at-a-time code runs again: left set, they
    // slow every such instruction after them.
    _mm256_zeroupper();
  }
  ArcVerticesFrom(j, cx, cy, rho, c0, s0, cs, ss, n, vx, vy, lo, hi);
  RoundPath(vx + j, vy + j, n - j, ox, oy, path + j);
}
#endif

// The vertices of an arc from the cosines cs and sines ss of its steps: vertex j < n at
// (cx + rho (c0 cs[j] - s0 ss[j]), cy + rho (s0 cs[j] + c0 ss[j])) into vx and vy; lo
// and hi take in the least and greatest of each coordinate; path takes each vertex
// rounded as RoundPath rounds it. Four at a time where the processor takes them so.
void ArcVertices(double cx, double cy, double rho, double c0, double s0, const double* cs, const double* ss, int n,
                 double* vx, double* vy, double lo[2], double hi[2], int ox, int oy, TPoint* path) {
#if defined(ZENTOVA_FOUR_LANES)
  static const bool four = __builtin_cpu_supports("avx");
  if (four) {
    ArcVerticesFour(cx, cy, rho, c0, s0, cs, ss, n, vx, vy, lo, hi, ox, oy, path);
    return;
  }
#endif
  ArcVerticesFrom(0, cx, cy, rho, c0, s0, cs, ss, n, vx, vy, lo, hi);
  RoundPath(vx, vy, n, ox, oy, path);
}

// Sets bit j of meets (64 to a word) where the box of the chord from (x[j], y[j]) to
// (x[j + 1], y[j + 1]) meets [l, r] x [t, b], for first <= j < last (first even), two
// chords at a time where the processor takes them so; the other bits are left as they are.
void ChordBoxesMeet(const double* x, const double* y, int first, int last, double l, double t, double r, double b,
                    uint64_t* meets) {
  int j = first;
#if defined(__SSE2__)
  const __m128d L = _mm_set1_pd(l), T = _mm_set1_pd(t), R = _mm_set1_pd(r), B = _mm_set1_pd(b);
  for (; j + 2 <= last; j += 2) {
    const __m128d x0 = _mm_loadu_pd(x + j), x1 = _mm_loadu_pd(x + j + 1);
    const __m128d y0 = _mm_loadu_pd(y + j), y1 = _mm_loadu_pd(y + j + 1);
    const __m128d in = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(_mm_max_pd(x0, x1), L), _mm_cmple_pd(_mm_min_pd(x0, x1), R)),
                                  _mm_and_pd(_mm_cmpge_pd(_mm_max_pd(y0, y1), T), _mm_cmple_pd(_mm_min_pd(y0, y1), B)));
    meets[j >> 6] |= static_cast<uint64_t>(_mm_movemask_pd(in)) << (j & 63);
  }
#endif
  for (; j < last; ++j)
    if (std::max(x[j], x[j + 1]) >= l && std::min(x[j], x[j + 1]) <= r && std::max(y[j], y[j + 1]) >= t &&
        std::min(y[j], y[j + 1]) <= b)
      meets[j >> 6] |= uint64_t{1} << (j & 63);
}

// The vertex of an arc at angle alpha (degrees), in absolute pixels.
TPoint ArcVertex(double cx, double cy, double rho, double alpha) {
  const double a = alpha * ProgramPi / 180;
  return TPoint{RoundVertex(cx + rho * std::cos(a)), RoundVertex(cy + rho * std::sin(a))};
}

// The arc procedure; the drawing window is null on the printer (every vertex joined).
void ArcFigure(TCanvas* canvas, const ConvDoubleRecord& c, const PassView& v, const DrawingWindow* win) {
  const double cx = (c.xc - v.ox) * v.z, cy = (c.yc - v.oy) * v.z, rho = c.r * v.z;
  const double a0 = c.ti / 3600.0, a1 = c.tf / 3600.0;
  // On the screen, a circle whose box (with the pen's reach) misses the image leaves
  // no pixel on it: skip its vertices.
  if (win) {
    if (const QImage* img = canvas->Image()) {
      const double reach = std::fabs(rho) + canvas->Pen->Width + 2;
      const double x = cx - v.sx, y = cy - v.sy;
      if (x + reach < 0 || y + reach < 0 || x - reach > img->width() || y - reach > img->height()) {
        // Where it is tells a scroll whether it comes into view.
        auto at = [](double p) { return static_cast<int>(std::clamp(p, -1e9, 1e9)); };
        Reach(canvas, at(std::floor(x - reach)), at(std::floor(y - reach)), at(std::ceil(x + reach)),
              at(std::ceil(y + reach)));
        return;
      }
    }
  }
  const TPoint S = ArcVertex(cx, cy, rho, a0), E = ArcVertex(cx, cy, rho, a1);
  canvas->MoveTo(S.x - v.sx, S.y - v.sy);
  // The printer takes the arc itself: at its resolution the same as the one-degree
  // chords, within a pixel, at a fraction of their size.
  if (!win && a1 > a0 && a1 - a0 <= 360.0 + 1e-9 &&
      canvas->CurveArc(cx - v.sx, cy - v.sy, rho, a0, a1)) {
    canvas->LineTo(E.x - v.sx, E.y - v.sy);
    canvas->Pixels[E.x - v.sx][E.y - v.sy] = canvas->Pen->Color;
    return;
  }
  // One vertex per degree; an arc longer than a full turn is held to one turn of
  // vertices past its start so that a corrupt record cannot loop for long.
  const double stop = std::min(a1, a0 + 360.0 + 1.0);
  // A vertex on the pixel of the one before it adds nothing: that one was drawn there
  // already (a wide pen ends round) or, outside the window, neither is.
  bool repeat = false;
  int px = 0, py = 0;
  // The vertices a0 + k degrees from the start angle's sine and cosine and those of k.
  struct Steps {
    double c[362], s[362];
    Steps() {
      for (int k = 0; k < 362; ++k) c[k] = std::cos(k * ProgramPi / 180), s[k] = std::sin(k * ProgramPi / 180);
    }
  };
  static const Steps steps;
  const double c0 = std::cos(a0 * ProgramPi / 180), s0 = std::sin(a0 * ProgramPi / 180);
  // The printer joins every vertex: they go to it as one polyline. On the screen the
  // pen walks the vertices, drawing to those inside the window, in one canvas call.
  std::vector<TPoint> joined;
  // Room for the points, left uncleared (a point clears itself where it is made): each
  // is written before it is read.
  alignas(TPoint) unsigned char pathroom[364 * sizeof(TPoint)];
  TPoint* const path = reinterpret_cast<TPoint*>(pathroom);
  uint8_t drawn[364];
  int count = 0;
  // The vertices come in whole runs, each step on its own, so that the compiler can do
  // several at once; within the int32 range (every arc the screen shows) the rounding
  // needs no range checks.
  int n = 0;
  if (a0 == std::floor(a0) && std::fabs(a0) < 1e9) {
    // From a whole start angle every a0 + k is exact: the count is found at its end
    // instead of walked to.
    n = static_cast<int>(std::clamp(std::floor(stop - a0), 0.0, 362.0));
    while (n < 362 && a0 + (n + 1) < stop) ++n;
    while (n > 0 && !(a0 + n < stop)) --n;
  } else {
    for (double a = a0 + 1.0; a < stop; a += 1.0) ++n;
  }
  // The start and the vertices after it, each vertex j at [j + 1].
  double X[363], Y[363];
  double* const vx = X + 1;
  double* const vy = Y + 1;
  X[0] = S.x, Y[0] = S.y;
  int32_t rx[362], ry[362];
  // On the screen an arc near enough for every vertex to round within the int32 range
  // finds its vertices, their box and their pixels in one pass.
  const bool near = std::fabs(cx) + std::fabs(rho) < 1e8 && std::fabs(cy) + std::fabs(rho) < 1e8;
  const bool onepass = win && near && canvas->Image() && canvas->Pen->Style != psClear;
  double lo[2] = {X[0], Y[0]}, hi[2] = {X[0], Y[0]};
  const int reach = canvas->Pen->Width / 2 + 1;
  const bool solid = (canvas->Pen->Style == psSolid || canvas->Pen->Style == psInsideFrame) && !canvas->Underlay();
  QRect area;
  if (onepass) {
    area = canvas->Image()->rect();
    if (!canvas->ClipRect().isNull()) area &= canvas->ClipRect();
  }
  // A solid pen on a canvas that records no box, where the arc's circle may cross a clip
  // line or the pixels the canvas lets through, needs only the vertices of the chords that
  // reach those pixels: they alone are found, further on (the chords walked there set the
  // pixels the whole walk sets there). Every pixel of a vertex lies within the circle's
  // box widened by a pixel.
  bool partial = false;
  if (onepass && solid && !canvas->RecordsBounds() && !area.isEmpty()) {
    const double span = std::fabs(rho) + 1;
    const int l = std::min(static_cast<int>(std::floor(cx - span)), std::min(S.x, E.x)) - v.sx,
              t = std::min(static_cast<int>(std::floor(cy - span)), std::min(S.y, E.y)) - v.sy,
              r = std::max(static_cast<int>(std::ceil(cx + span)), std::max(S.x, E.x)) - v.sx,
              b = std::max(static_cast<int>(std::ceil(cy + span)), std::max(S.y, E.y)) - v.sy;
    partial = !(win->Contains(l, t) && win->Contains(r, b) && l - reach >= area.left() && t - reach >= area.top() &&
                r + reach <= area.right() && b + reach <= area.bottom());
  }
  if (onepass && !partial) {
    ArcVertices(cx, cy, rho, c0, s0, steps.c + 1, steps.s + 1, n, vx, vy, lo, hi, v.sx, v.sy, path);
  } else if (!onepass) {
    for (int j = 0; j < n; ++j) {
      vx[j] = cx + rho * (c0 * steps.c[j + 1] - s0 * steps.s[j + 1]);
      vy[j] = cy + rho * (s0 * steps.c[j + 1] + c0 * steps.s[j + 1]);
    }
  }
  const bool inrange = std::fabs(cx) + std::fabs(rho) < 1e9 && std::fabs(cy) + std::fabs(rho) < 1e9;
  auto roundall = [&] {
    if (inrange) {
      RoundVertices(vx, rx, n);
      RoundVertices(vy, ry, n);
    } else {
      for (int j = 0; j < n; ++j) rx[j] = RoundHalfAway(vx[j]), ry[j] = RoundHalfAway(vy[j]);
    }
  };
  const int ex = E.x - v.sx, ey = E.y - v.sy;
  if (!win) {
    roundall();
    for (int j = 0; j < n; ++j) joined.push_back(TPoint{rx[j] - v.sx, ry[j] - v.sy});
    joined.push_back(TPoint{ex, ey});
    canvas->PolylineTo(joined);
    canvas->Pixels[ex][ey] = canvas->Pen->Color;
    return;
  }
  const TPoint start{S.x - v.sx, S.y - v.sy};
  const TPoint last{ex, ey};
  if (onepass) {
    // The box of the start, the vertices and the end: rounding keeps the order of values,
    // so the extremes of the vertices round to the extremes of their pixels.
    const double vl = lo[0], vt = lo[1], vr = hi[0], vb = hi[1];
    const int l = std::min(RoundVertex(vl), E.x) - v.sx, t = std::min(RoundVertex(vt), E.y) - v.sy;
    const int r = std::max(RoundVertex(vr), E.x) - v.sx, b = std::max(RoundVertex(vb), E.y) - v.sy;
    // Under a radius of 50 pixels a chord of a degree or less is shorter than 0.88 of a
    // pixel: each vertex's pixel, and the end's, lies at most one from the one before.
    const bool unit = std::fabs(rho) < 50 && a1 >= a0 && a1 - a0 <= 361 && std::fabs(a0) < 1e6;
    // An arc whose vertices and end all lie inside the drawing window and, with the pen's
    // reach, inside the pixels the canvas lets through draws every chord: the walk goes
    // to the canvas whole, without a look at each vertex.
    if (!partial && win->Contains(l, t) && win->Contains(r, b) && l - reach >= area.left() &&
        t - reach >= area.top() && r + reach <= area.right() && b + reach <= area.bottom()) {
      Reach(canvas, l - reach, t - reach, r + reach, b + reach);
      path[n] = TPoint{ex, ey};
      canvas->ChordsTo(path, n + 1, l, t, r, b, unit);
      canvas->Pixels[ex][ey] = canvas->Pen->Color;
      return;
    }
    // Otherwise a solid pen walks only the chords that reach the pixels the canvas lets
    // through, each from the vertex before it, and only to a vertex inside the window; a
    // chord to a vertex on the pixel of the one before adds nothing. Such a pen draws the
    // same whether or not it is moved to where it already stands, so each walked chord
    // goes to the canvas as it comes. Which chords can reach those pixels is told from the
    // vertices before rounding (each pixel lies within half of its vertex).
    if (solid) {
      if (!partial) Reach(canvas, l - reach, t - reach, r + reach, b + reach);
      const bool end = win->Contains(ex, ey);
      alignas(TPoint) unsigned char walkroom[2 * 364 * sizeof(TPoint)];
      TPoint* const walk = reinterpret_cast<TPoint*>(walkroom);
      uint8_t walkdrawn[2 * 364];
      int walked = 0;
      // The vertices' pixels were found with them.
      auto vertex = [&](int j) { return path[j]; };
      // A thin pen's step to a neighbouring pixel sets the pixel it starts from alone:
      // each chord walked leaves the pixel of the vertex before it, where the two differ,
      // and those go to the canvas together.
      const bool dots = unit && canvas->Pen->Width <= 1;
      if (!area.isEmpty()) {
        const int al = area.left() - reach, at = area.top() - reach, ar = area.right() + reach,
                  ab = area.bottom() + reach;
        // A chord is walked only to a vertex inside the window, which rounds from within
        // half a pixel of it: one wholly beyond a clip line is left out with the rest.
        const double fl = std::max(al, -2) + v.sx - 1.0, ft = at + v.sy - 1.0,
                     fr = std::min(ar, win->w - 1) + v.sx + 1.0, fb = std::min(ab, win->h - 1) + v.sy + 1.0;
        TPoint pen{INT_MIN, INT_MIN};
        auto chord = [&](TPoint from, TPoint to) {
          if (dots) {
            if (from.x != to.x || from.y != to.y) walk[walked++] = from;
            return;
          }
          if (std::max(from.x, to.x) < al || std::min(from.x, to.x) > ar || std::max(from.y, to.y) < at ||
              std::min(from.y, to.y) > ab)
            return;
          if (from.x != pen.x || from.y != pen.y) walk[walked] = from, walkdrawn[walked++] = 0;
          walk[walked] = to, walkdrawn[walked++] = 1;
          pen = to;
        };
        uint64_t meets[6];
        for (int w = 0; w * 64 < n; ++w) meets[w] = 0;
        if (!partial) {
          ChordBoxesMeet(X, Y, 0, n, fl, ft, fr, fb, meets);
        } else {
          // The chords to a run of up to 16 vertices lie within the circle's segment over
          // their angles, so within that arc's length of its middle point (the start, which
          // is rounded, within a pixel more): a run farther than that from the pixels the
          // canvas lets through is passed over. The vertices of each run kept, and the one
          // before it, are found once each.
          int found = 0;
          auto find = [&](int from, int to) {
            from = std::max(from, found);
            if (to > from)
              ArcVertices(cx, cy, rho, c0, s0, steps.c + 1 + from, steps.s + 1 + from, to - from, vx + from,
                          vy + from, lo, hi, v.sx, v.sy, path + from);
            found = std::max(found, to);
          };
          const double perdegree = std::fabs(rho) * ProgramPi / 180;
          for (int j0 = 0; j0 < n; j0 += 16) {
            const int j1 = std::min(j0 + 16, n), k = (j0 + j1) / 2;
            const double mx = cx + rho * (c0 * steps.c[k] - s0 * steps.s[k]);
            const double my = cy + rho * (s0 * steps.c[k] + c0 * steps.s[k]);
            const double out = perdegree * std::max(k - j0, j1 - k) + 2;
            if (mx + out < fl || mx - out > fr || my + out < ft || my - out > fb) continue;
            find(std::max(j0 - 1, 0), j1);
            ChordBoxesMeet(X, Y, j0, j1, fl, ft, fr, fb, meets);
          }
          // The last vertex, which the end joins and the pen is left on.
          if (n > 0) find(n - 1, n);
        }
        for (int w = 0; w * 64 < n; ++w)
          for (uint64_t bits = meets[w]; bits != 0; bits &= bits - 1) {
            const int j = w * 64 + __builtin_ctzll(bits);
            const TPoint to = vertex(j);
            if (!win->Contains(to.x, to.y)) continue;
            const TPoint from = j == 0 ? start : vertex(j - 1);
            if (j > 0 && from.x == to.x && from.y == to.y) continue;
            chord(from, to);
          }
        if (end) chord(n > 0 ? vertex(n - 1) : start, last);
      }
      if (walked > 0) {
        if (dots)
          canvas->SetPixels(0, 0, walk, walked, canvas->Pen->Color);
        else
          canvas->PathTo(walk, walkdrawn, walked);
      }
      if (end) {
        canvas->MoveTo(ex, ey);
        canvas->Pixels[ex][ey] = canvas->Pen->Color;
      } else if (n > 0) {
        const TPoint at = vertex(n - 1);
        canvas->MoveTo(at.x, at.y);
      }
      return;
    }
  }
  roundall();
  // Written without branches: whether a vertex repeats the one before follows no pattern.
  for (int j = 0; j < n; ++j) {
    const int x = rx[j] - v.sx, y = ry[j] - v.sy;
    const int fresh = !repeat | (x != px) | (y != py);
    repeat = true;
    px = x;
    py = y;
    path[count] = TPoint{x, y};
    drawn[count] = win->Contains(x, y);
    count += fresh;
  }
  const bool end = win->Contains(ex, ey);
  if (end) {
    path[count] = TPoint{ex, ey};
    drawn[count++] = 1;
  }
  // Far-off arcs, a clear pen (it records only the chords it leaves out) and a canvas
  // without an image take the walk whole.
  if (!near || canvas->Pen->Style == psClear || !canvas->Image()) {
    ReachUndrawnChords(canvas, start, path, drawn, count, end ? nullptr : &last);
    canvas->PathTo(path, drawn, count);
    if (end) canvas->Pixels[ex][ey] = canvas->Pen->Color;
    return;
  }
  // A patterned or underlaid pen, whose calls go to the canvas one by one, walks the
  // drawn chords that reach the pixels the canvas lets through in runs, each from the
  // vertex before it. Every chord, drawn or not, widens the recorded bounds by its ends
  // and the pen's reach: together the box of the start, the vertices and the end.
  int l = std::min(start.x, ex), t = std::min(start.y, ey), r = std::max(start.x, ex), b = std::max(start.y, ey);
  for (int k = 0; k < count; ++k) {
    l = std::min(l, path[k].x), t = std::min(t, path[k].y);
    r = std::max(r, path[k].x), b = std::max(b, path[k].y);
  }
  Reach(canvas, l - reach, t - reach, r + reach, b + reach);
  const int al = area.left() - reach, at = area.top() - reach, ar = area.right() + reach, ab = area.bottom() + reach;
  TPoint walk[366];
  uint8_t walkdrawn[366];
  int walked = 0, after = -2;
  TPoint from = start;
  for (int k = 0; k < count && !area.isEmpty(); ++k) {
    const TPoint to = path[k];
    if (drawn[k] && std::max(from.x, to.x) >= al && std::min(from.x, to.x) <= ar && std::max(from.y, to.y) >= at &&
        std::min(from.y, to.y) <= ab) {
      if (after != k - 1) walk[walked] = from, walkdrawn[walked++] = 0;
      walk[walked] = to, walkdrawn[walked++] = 1;
      after = k;
    }
    from = to;
  }
  if (walked > 0) canvas->PathTo(walk, walkdrawn, walked);
  if (count > 0) canvas->MoveTo(path[count - 1].x, path[count - 1].y);
  if (end) canvas->Pixels[ex][ey] = canvas->Pen->Color;
}

}  // namespace

void DrawObjectClass::Line(ObjectRecord rec) {
  TRACE("DrawObjectClass::Line");
  TCanvas* canvas = ScreenCanvas();
  if (!canvas) return;
  const ConvDoubleRecord p = ScreenPixels(rec);
  const DrawingWindow win = CurrentDrawingWindow();
  InPasses(canvas, true, [&](const PassView& v) { ClippedSegment(canvas, p.x1, p.y1, p.x2, p.y2, v, win); });
}

void DrawObjectClass::LineToPrinter(ObjectRecord rec) {
  TRACE("DrawObjectClass::LineToPrinter");
  TCanvas* canvas = MainState->printercanvas;
  if (!canvas) return;
  Conv->MachineToPixelDouble(rec);
  const ConvDoubleRecord p = convresult.pixeldbl;
  const PassView v = CurrentView();
  const int bx = AbsPixel(p.x2, v.ox, v.z) - v.sx, by = AbsPixel(p.y2, v.oy, v.z) - v.sy;
  canvas->MoveTo(AbsPixel(p.x1, v.ox, v.z) - v.sx, AbsPixel(p.y1, v.oy, v.z) - v.sy);
  canvas->LineTo(bx, by);
  canvas->Pixels[bx][by] = canvas->Pen->Color;
}

void DrawObjectClass::Circle(ObjectRecord rec) {
  TRACE("DrawObjectClass::Circle");
  TCanvas* canvas = ScreenCanvas();
  if (!canvas) return;
  const ConvDoubleRecord c = ScreenPixels(rec);
  const DrawingWindow win = CurrentDrawingWindow();
  InPasses(canvas, true, [&](const PassView& v) { ArcFigure(canvas, c, v, &win); });
}

void DrawObjectClass::CircleToPrinter(ObjectRecord rec) {
  TRACE("DrawObjectClass::CircleToPrinter");
  TCanvas* canvas = MainState->printercanvas;
  if (!canvas) return;
  Conv->MachineToPixelDouble(rec);
  ArcFigure(canvas, convresult.pixeldbl, CurrentView(), nullptr);
}

namespace {

// The filled disc of a point drawn with a wide pen: pen width 1, brush in the pen's
// colour; the pen width comes back.
void Disc(TCanvas* canvas, int x, int y, int w) {
  const int r = RoundHalfAway(w * 0.5);
  canvas->Pen->Width = 1;
  canvas->Brush->Color = canvas->Pen->Color;
  canvas->Ellipse(x - r, y - r, x + r, y + r);
  canvas->Pen->Width = w;
}

// Where a point's figure stands at view v, in canvas pixels.
TPoint PointAt(const ConvDoubleRecord& p, const PassView& v) {
  return TPoint{AbsPixel(p.x1, v.ox, v.z) - v.sx, AbsPixel(p.y1, v.oy, v.z) - v.sy};
}

}  // namespace

TPoint ScreenPoint(const ObjectRecord& rec) { return PointAt(ScreenPixels(rec), CurrentView()); }

void DrawObjectClass::Point(ObjectRecord rec) {
  TRACE("DrawObjectClass::Point");
  TCanvas* canvas = ScreenCanvas();
  if (!canvas) return;
  const ConvDoubleRecord p = ScreenPixels(rec);
  const DrawingWindow win = CurrentDrawingWindow();
  InPasses(canvas, false, [&](const PassView& v) {
    const auto [x, y] = PointAt(p, v);
    if (!win.Contains(x, y)) {
      // Not drawn here; its cross or disc tells a scroll whether it comes into view.
      const int64_t reach = canvas->Pen->Width + 2;
      auto at = [](int64_t p) { return static_cast<int>(std::clamp<int64_t>(p, -1000000000, 1000000000)); };
      Reach(canvas, at(x - reach), at(y - reach), at(int64_t(x) + reach), at(int64_t(y) + reach));
      return;
    }
    const int w = canvas->Pen->Width;
    const TColor c = canvas->Pen->Color;
    if (w >= LastPenWidth() && MainState->showtoolwidth) {
      Disc(canvas, x, y, w);
    } else if (MainState->displaypointcross) {
      static const TPoint cross[13] = {{0, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, -1}, {-1, 0},
                                       {0, 1}, {1, 0},   {0, -2}, {-2, 0}, {0, 2},  {2, 0}};
      canvas->SetPixels(x, y, cross, 13, c);
    } else {
      canvas->Pixels[x][y] = c;
    }
  });
}

void DrawObjectClass::PointToPrinter(ObjectRecord rec) {
  TRACE("DrawObjectClass::PointToPrinter");
  TCanvas* canvas = MainState->printercanvas;
  if (!canvas) return;
  Conv->MachineToPixelDouble(rec);
  const ConvDoubleRecord p = convresult.pixeldbl;
  const PassView v = CurrentView();
  const int x = AbsPixel(p.x1, v.ox, v.z) - v.sx, y = AbsPixel(p.y1, v.oy, v.z) - v.sy;
  const int w = canvas->Pen->Width;
  if (w >= MainState->lastpenwidth && MainState->showtoolwidth) {
    const TColor brush = canvas->Brush->Color;
    Disc(canvas, x, y, w);
    canvas->Brush->Color = brush;
  } else if (MainState->printpointcross) {
    canvas->MoveTo(x - 5, y - 5);
    canvas->LineTo(x + 5, y + 5);
    canvas->Pixels[x + 5][y + 5] = canvas->Pen->Color;
    canvas->MoveTo(x - 5, y + 5);
    canvas->LineTo(x + 5, y - 5);
    canvas->Pixels[x + 5][y - 5] = canvas->Pen->Color;
  } else {
    canvas->Pixels[x][y] = canvas->Pen->Color;
  }
}

void DrawObjectClass::Marking(double x, double y) {
  TRACE("DrawObjectClass::Marking");
  TCanvas* canvas = MainState->maincanvas;
  if (!canvas) return;
  const PassView v = CurrentView();
  const int px = AbsPixel(x, v.ox, v.z) - v.sx, py = AbsPixel(y, v.oy, v.z) - v.sy;
  const TColor c = canvas->Pen->Color;
  canvas->Pixels[px][py + 1] = c;
  canvas->Pixels[px + 1][py] = c;
  canvas->Pixels[px][py] = c;
  canvas->Pixels[px][py - 1] = c;
  canvas->Pixels[px - 1][py] = c;
}

namespace {

// Absolute pixel of the first grid line along one axis: at the view origin when the
// origin's whole part is a multiple of the step, else at the next multiple.
double GridPhase(double origin, int32_t step, double z) {
  const int64_t t = static_cast<int64_t>(origin);
  const int64_t q = t / step, rem = t % step;
  return rem != 0 ? (static_cast<double>(step) * static_cast<double>(q + 1) - origin) * z : 0.0;
}

void Lattice(TCanvas* canvas, int32_t step, const PassView& v, int32_t h, int32_t g) {
  const DrawingAreaGeometry area = CurrentDrawingArea();
  const ZentovaMainState* s = MainState;
  const double fx = GridPhase(v.ox + s->gridshiftx(step), step, v.z);
  const double fy = GridPhase(v.oy + s->gridshifty(step), step, v.z);
  const double sz = static_cast<double>(step) * v.z;
  for (int64_t j = 0;; ++j) {
    const int32_t y = RoundHalfAway(fy + static_cast<double>(j) * sz);
    const int cy = y - v.sy;
    for (int64_t i = 0;; ++i) {
      const int32_t x = RoundHalfAway(fx + static_cast<double>(i) * sz);
      const int cx = x - v.sx;
      if (cy >= -2 && cx >= -2) {
        canvas->MoveTo(cx, cy);
        canvas->LineTo(cx - 2, cy);
        canvas->MoveTo(cx, cy);
        canvas->LineTo(cx + 2, cy);
        canvas->MoveTo(cx, cy);
        canvas->LineTo(cx, cy - 2);
        canvas->MoveTo(cx, cy);
        canvas->LineTo(cx, cy + 2);
      }
      if (!(x <= h && cx <= area.clientwidth - 1 && (i + 1) * step < 1000000000)) break;
    }
    if (!(y <= g && cy <= area.clientheight - 1 && (j + 1) * step < 1000000000)) break;
  }
}

}  // namespace

void DrawObjectClass::Grid(int32_t step, uint8_t draw) {
  TRACE("DrawObjectClass::Grid");
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s->maincanvas;
  if (!canvas || step <= 0) return;
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  const double wcm = s->workwidth * inch, hcm = s->workheight * inch;
  const int32_t h = RoundHalfAway((wcm * s->pixelspercm - s->vieworiginx) * s->zoom - 1);
  const int32_t g = RoundHalfAway((hcm * s->pixelspercm - s->vieworiginy) * s->zoom - 1);
  canvas->Pen->Style = psSolid;
  canvas->Pen->Color = draw == 1 ? s->pencolorfunc(clRed, 0) : BackgroundColour();
  if (s->erasepass && draw == 1 &&
      (s->zoom != s->paintedzoom || s->scrollx != s->paintedscrollx || s->scrolly != s->paintedscrolly)) {
    canvas->Pen->Color = BackgroundColour();
    Lattice(canvas, step, PaintedView(), h, g);
    canvas->Pen->Color = s->pencolorfunc(clRed, 0);
  }
  if (s->drawpass) Lattice(canvas, step, CurrentView(), h, g);
}
