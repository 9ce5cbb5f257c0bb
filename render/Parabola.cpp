// The parabola primitive: a polyline with one vertex per pixel column of the visible
// part, solved in pixel space through the record's three points. Rotated parabolas are
// solved in their own frame and each vertex is turned into place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Angles.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MainState.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ParallelDraw.h"
#include "render/View.h"

namespace {


struct Quadratic {
  double A = 0, B = 0, C = 0;
  double operator()(double u) const { return A * u * u + B * u + C; }
};

// w = A u^2 + B u + C through three points by Cramer's rule. Points that share a column
// define no parabola: the curve then falls back to the straight line through the first
// and the last point (or a constant when those share a column too).
Quadratic Solve(double u1, double w1, double u2, double w2, double u3, double w3) {
  Quadratic q;
  const double det = u1 * u1 * (u2 - u3) - u1 * (u2 * u2 - u3 * u3) + (u2 * u2 * u3 - u3 * u3 * u2);
  const bool distinct = std::fabs(u1 - u2) > 1e-9 && std::fabs(u2 - u3) > 1e-9 && std::fabs(u1 - u3) > 1e-9;
  if (distinct && det != 0 && std::isfinite(det)) {
    q.A = (w1 * (u2 - u3) - u1 * (w2 - w3) + (w2 * u3 - w3 * u2)) / det;
    q.B = (u1 * u1 * (w2 - w3) - w1 * (u2 * u2 - u3 * u3) + (u2 * u2 * w3 - u3 * u3 * w2)) / det;
    q.C = (u1 * u1 * (u2 * w3 - u3 * w2) - u1 * (u2 * u2 * w3 - u3 * u3 * w2) + w1 * (u2 * u2 * u3 - u3 * u3 * u2)) /
          det;
  } else if (std::fabs(u3 - u1) > 1e-12) {
    q.B = (w3 - w1) / (u3 - u1);
    q.C = w1 - q.B * u1;
  } else {
    q.C = w1;
  }
  return q;
}

// Places a pixel-frame point: unchanged for type 2, turned about the pivot for type 5.
struct Placement {
  bool rotated = false;
  double ct = 1, st = 0;
  int32_t kx = 0, ky = 0;
  TPoint operator()(double u, double w) const {
    if (!rotated) return TPoint{RoundVertex(u), RoundVertex(w)};
    return TPoint{RoundVertex(u * ct - w * st) + kx, RoundVertex(u * st + w * ct) + ky};
  }
};

// The parabola procedure. Xmin/Xmax come from the visible area (wc x hc pixels);
// the drawing window is null on the printer.
void ParabolaFigure(TCanvas* canvas, const ObjectRecord& rec, const ConvDoubleRecord& p, const PassView& v, int wc,
                    int hc, const DrawingWindow* win) {
  const bool rotated = rec.type == otRotatedParabola;
  Placement place;
  double u1, w1, u2, w2, u3, w3;
  if (!rotated) {
    u1 = (p.x1 - v.ox) * v.z, w1 = (p.y1 - v.oy) * v.z;
    u2 = (p.xc - v.ox) * v.z, w2 = (p.yc - v.oy) * v.z;
    u3 = (p.x2 - v.ox) * v.z, w3 = (p.y2 - v.oy) * v.z;
  } else {
    u1 = p.x1 * v.z, w1 = p.y1 * v.z, u2 = p.xc * v.z, w2 = p.yc * v.z, u3 = p.x2 * v.z, w3 = p.y2 * v.z;
    const double m = Conv->machinetopixel;
    const double t = rec.r / 3600.0 * ProgramPi / 180;
    place.rotated = true;
    place.ct = std::cos(t);
    place.st = std::sin(t);
    place.kx = RoundHalfAway((rec.ti * m - v.ox) * v.z);
    place.ky = RoundHalfAway((rec.tf * m - v.oy) * v.z);
  }
  const Quadratic y = Solve(u1, w1, u2, w2, u3, w3);

  double xmin, xmax;
  if (!rotated) {
    xmin = v.sx;
    xmax = static_cast<double>(v.sx) + wc;
  } else {
    const double corners[4][2] = {{0, 0}, {double(wc), 0}, {0, double(hc)}, {double(wc), double(hc)}};
    xmin = 1e300, xmax = -1e300;
    for (const auto& c : corners) {
      const double dx = c[0] + v.sx - place.kx, dy = c[1] + v.sy - place.ky;
      const double col = RoundHalfAway(dx * place.ct + dy * place.st);
      xmin = std::min(xmin, col);
      xmax = std::max(xmax, col);
    }
  }
  if (xmin > u1 && xmin < u3) {
    u1 = xmin, w1 = y(xmin);
  } else if (xmin > u1 && xmin > u3) {
    u1 = u3, w1 = y(u3);
  }
  if (xmax < u3 && xmax > u1) {
    u3 = xmax, w3 = y(xmax);
  } else if (xmax < u3 && xmax < u1) {
    u3 = u1, w3 = y(u1);
  }
  if (!std::isfinite(u1) || !std::isfinite(u3)) return;
  const int64_t c0 = RoundHalfAway(u1), c1 = RoundHalfAway(u3);

  auto vertex = [&](double c) {
    return rotated ? place(c, y(c)) : TPoint{static_cast<int>(c), RoundVertex(y(c))};
  };
  const TPoint start = rotated ? place(u1, w1) : vertex(static_cast<double>(c0));
  canvas->MoveTo(start.x - v.sx, start.y - v.sy);
  // The printer takes the parabola itself, a quadratic curve: at its resolution the same
  // as the column vertices, within a pixel, at a fraction of their size.
  if (!win) {
    const double ua = rotated ? u1 : static_cast<double>(c0), ub = static_cast<double>(c1);
    const double um = 0.5 * (ua + ub), wm = y(ua) + (2 * y.A * ua + y.B) * (um - ua);
    auto at = [&](double u, double w, double& X, double& Y) {
      X = rotated ? u * place.ct - w * place.st + place.kx : u;
      Y = rotated ? u * place.st + w * place.ct + place.ky : w;
    };
    double cx, cy, ex, ey;
    at(um, wm, cx, cy);
    at(ub, y(ub), ex, ey);
    const TPoint L = vertex(ub);
    if (ub > ua && std::isfinite(cx + cy + ex + ey) &&
        canvas->CurveQuadTo(cx - v.sx, cy - v.sy, ex - v.sx, ey - v.sy)) {
      canvas->Pixels[L.x - v.sx][L.y - v.sy] = canvas->Pen->Color;
      return;
    }
  }
  // On the screen, an upright parabola whose vertices all lie inside the drawing window
  // and, with the pen's reach, inside the pixels the canvas lets through draws every
  // chord: its walk goes to the canvas whole, without a look at each vertex. Its rows
  // lie between the least and the greatest value on its columns (a pixel either way
  // covers the rounding).
  thread_local std::vector<TPoint> path;
  if (win && !rotated && canvas->Image() && c0 <= c1 && c1 - c0 <= 1 << 16) {
    double lo = std::min(y(double(c0)), y(double(c1))), hi = std::max(y(double(c0)), y(double(c1)));
    if (y.A != 0) {
      const double xv = -y.B / (2 * y.A);
      if (xv > c0 && xv < c1) lo = std::min(lo, y(xv)), hi = std::max(hi, y(xv));
    }
    QRect area = canvas->Image()->rect();
    if (!canvas->ClipRect().isNull()) area &= canvas->ClipRect();
    const double reach = canvas->Pen->Width / 2 + 1;
    const double l = double(c0) - v.sx, r = double(c1) - v.sx;
    const double t = std::floor(lo) - 1 - v.sy, b = std::ceil(hi) + 1 - v.sy;
    // The columns walked are then those between the first and the last, as below.
    if (l >= -1 && r <= win->w - 2 && b <= win->h - 2 && l - reach >= area.left() && t - reach >= area.top() &&
        r + reach <= area.right() && b + reach <= area.bottom() && double(c0) + 1 >= xmin && double(c1) - 1 <= xmax) {
      // Sized once and written in place: the columns are many and each is cheap.
      path.resize(static_cast<size_t>(std::max<int64_t>(c1 - c0, 1)));
      TPoint* at = path.data();
      for (int64_t c = c0 + 1; c < c1; ++c)
        *at++ = TPoint{static_cast<int>(c - v.sx), RoundVertex(y(double(c))) - v.sy};
      const TPoint L = vertex(static_cast<double>(c1));
      *at = TPoint{L.x - v.sx, L.y - v.sy};
      canvas->ChordsTo(path.data(), static_cast<int>(path.size()));
      canvas->Pixels[L.x - v.sx][L.y - v.sy] = canvas->Pen->Color;
      return;
    }
  }
  // The printer joins every vertex: each unbroken run goes to it as one polyline.
  std::vector<TPoint> joined;
  auto flush = [&] {
    if (joined.empty()) return;
    canvas->PolylineTo(joined);
    joined.clear();
  };
  // On the screen the pen walks the vertices, drawing to those inside the window (step),
  // in one canvas call (walk) at the end.
  thread_local std::vector<uint8_t> drawn;
  path.clear();
  drawn.clear();
  auto step = [&](TPoint p, bool draw) {
    if (!win) {
      canvas->MoveTo(p.x, p.y);
      return;
    }
    path.push_back(p);
    drawn.push_back(draw);
  };
  auto walk = [&] { canvas->PathTo(path.data(), drawn.data(), static_cast<int>(path.size())); };
  // Rows and columns a segment must reach to leave a mark: the visible band (or the
  // canvas's clip within it) widened by the pen.
  const double margin = canvas->Pen->Width * 0.5 + 2.0;
  double bandtop = v.sy - margin, bandbottom = static_cast<double>(v.sy) + hc + margin;
  double bandleft = -HUGE_VAL, bandright = HUGE_VAL;
  if (const QRect clip = canvas->ClipRect(); !clip.isNull()) {
    bandtop = std::max(bandtop, v.sy + clip.top() - margin);
    bandbottom = std::min(bandbottom, v.sy + clip.bottom() + margin);
    bandleft = v.sx + clip.left() - margin;
    bandright = v.sx + clip.right() + margin;
  }
  const int64_t cfirst = std::max<int64_t>(c0 + 1, static_cast<int64_t>(std::ceil(xmin)));
  const int64_t clast = std::min<int64_t>(c1 - 1, static_cast<int64_t>(std::floor(xmax)));
  double prevy = start.y, prevcol = static_cast<double>(c0);
  for (int64_t c = cfirst; c <= clast;) {
    const int64_t ce = std::min<int64_t>(c + 63, clast);
    if (!rotated) {
      // A run of columns whose segments all stay above or all below the band draws
      // nothing: the pen only moves to the run's last vertex.
      double lo = std::min({prevy, y(double(c)), y(double(ce))}), hi = std::max({prevy, y(double(c)), y(double(ce))});
      if (y.A != 0) {
        const double xv = -y.B / (2 * y.A);
        if (xv > c && xv < ce) lo = std::min(lo, y(xv)), hi = std::max(hi, y(xv));
      }
      if (hi < bandtop || lo > bandbottom || ce < bandleft || prevcol > bandright) {
        const TPoint V = vertex(static_cast<double>(ce));
        auto at = [](double p) { return static_cast<int>(std::clamp(p, -1e9, 1e9)); };
        Reach(canvas, at(prevcol - v.sx - margin), at(lo - v.sy - margin), at(ce - v.sx + margin),
              at(hi - v.sy + margin));
        flush();
        step(TPoint{V.x - v.sx, V.y - v.sy}, false);
        prevy = V.y;
        prevcol = static_cast<double>(ce);
        c = ce + 1;
        continue;
      }
    }
    for (; c <= ce; ++c) {
      const TPoint V = vertex(static_cast<double>(c));
      const int x = V.x - v.sx, yy = V.y - v.sy;
      if (!win)
        joined.push_back(TPoint{x, yy});
      else
        step(TPoint{x, yy}, win->Contains(x, yy));
      prevy = V.y;
      prevcol = static_cast<double>(c);
    }
  }
  const TPoint L = vertex(static_cast<double>(c1));
  const int lx = L.x - v.sx, ly = L.y - v.sy;
  if (!win) {
    joined.push_back(TPoint{lx, ly});
    flush();
    canvas->Pixels[lx][ly] = canvas->Pen->Color;
  } else {
    const bool end = win->Contains(lx, ly);
    if (end) step(TPoint{lx, ly}, true);
    const TPoint last{lx, ly};
    ReachUndrawnChords(canvas, TPoint{start.x - v.sx, start.y - v.sy}, path.data(), drawn.data(),
                       static_cast<int>(path.size()), end ? nullptr : &last);
    walk();
    if (end) canvas->Pixels[lx][ly] = canvas->Pen->Color;
  }
}

// The columns of the first and the last point and the quadratic through the three, in
// the frame ParabolaFigure solves the record in at view v.
struct Frame {
  double u1 = 0, u3 = 0;
  Quadratic y;
};
Frame FrameOf(const ObjectRecord& rec, const PassView& v) {
  const double m = Conv->machinetopixel;
  const bool rotated = rec.type == otRotatedParabola;
  const double ox = rotated ? 0 : v.ox, oy = rotated ? 0 : v.oy;
  Frame f;
  f.u1 = (rec.x1 * m - ox) * v.z;
  f.u3 = (rec.x2 * m - ox) * v.z;
  f.y = Solve(f.u1, (rec.y1 * m - oy) * v.z, (rec.xc * m - ox) * v.z, (rec.yc * m - oy) * v.z, f.u3,
              (rec.y2 * m - oy) * v.z);
  return f;
}

// Where the terms are so large that their rounding could move a vertex by a pixel: on
// columns within M of the frame's origin, not below 1e12.
bool Unruly(const Quadratic& y, double M) {
  return !(std::fabs(y.A) * M * M + std::fabs(y.B) * M + std::fabs(y.C) < 1e12);
}

}  // namespace

bool ParabolaRise(const ObjectRecord& rec, double& rise) {
  if (rec.type != otParabola) return false;
  const Frame f = FrameOf(rec, CurrentView());
  // Walked from left to right, each chord joins neighbouring columns c and c + 1, with
  // c + 1/2 between the first and the last point; the rows of the two differ by the
  // slope there, at most that at either end, and a pixel for their rounding.
  if (!(f.u1 <= f.u3)) return false;
  const double lo = f.u1 - 1, hi = f.u3 + 1;
  if (Unruly(f.y, std::max(std::fabs(lo), std::fabs(hi)))) return false;
  rise = std::max(std::fabs(2 * f.y.A * lo + f.y.B), std::fabs(2 * f.y.A * hi + f.y.B)) + 1;
  return std::isfinite(rise);
}

void DrawObjectClass::Spline(ObjectRecord rec) {
  TRACE("DrawObjectClass::Spline");
  ZentovaMainState* s = MainState;
  TCanvas* canvas = ScreenCanvas();
  if (!canvas) return;
  const ConvDoubleRecord p = ScreenPixels(rec);
  TColor& saved = SavedPenColour();
  saved = canvas->Pen->Color;
  const DrawingWindow win = CurrentDrawingWindow();
  const DrawingAreaGeometry g = CurrentDrawingArea();
  const int wc = g.clientwidth - g.vbarwidth, hc = g.clientheight - g.hbarheight;
  if (s->erasepass && ScrollChangedSincePaint()) {
    canvas->Pen->Color = BackgroundColour();
    ParabolaFigure(canvas, rec, p, PaintedView(), wc, hc, &win);
    canvas->Pen->Color = saved;
  }
  if (s->drawpass) ParabolaFigure(canvas, rec, p, CurrentView(), wc, hc, &win);
}

void DrawObjectClass::SplineToPrinter(ObjectRecord rec) {
  TRACE("DrawObjectClass::SplineToPrinter");
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s->printercanvas;
  if (!canvas) return;
  Conv->MachineToPixelDouble(rec);
  ParabolaFigure(canvas, rec, convresult.pixeldbl, CurrentView(), s->printerpagewidth, s->printerpageheight,
                 nullptr);
}
