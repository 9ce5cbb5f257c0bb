#include "platform/Graphics.h"

#include <QFile>
#include <algorithm>
#include <vector>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <climits>
#include <memory>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Fixed values of the system colours, so that pictures of the drawing are the same on
// every desktop.
constexpr QRgb kSystemColours[] = {
    0xFFC8C8C8,  // scroll bar
    0xFF000000,  // desktop
    0xFF99B4D1,  // active caption
    0xFFBFCDDB,  // inactive caption
    0xFFF0F0F0,  // menu
    0xFFFFFFFF,  // window
    0xFF646464,  // window frame
    0xFF000000,  // menu text
    0xFF000000,  // window text
    0xFF000000,  // caption text
    0xFFB4B4B4,  // active border
    0xFFF4F7FC,  // inactive border
    0xFFABABAB,  // application work space
    0xFF0078D7,  // highlight
    0xFFFFFFFF,  // highlight text
    0xFFF0F0F0,  // button face
    0xFFA0A0A0,  // button shadow
    0xFF6D6D6D,  // grey text
    0xFF000000,  // button text
    0xFF000000,  // inactive caption text
    0xFFFFFFFF,  // button highlight
    0xFF696969,  // 3D dark shadow
    0xFFE3E3E3,  // 3D light
    0xFF000000,  // info text
    0xFFFFFFE1,  // info background
};

}  // namespace

QRgb ColorToRgb(TColor c) {
  uint32_t u = static_cast<uint32_t>(c);
  if ((u & 0xFF000000u) == 0xFF000000u) {
    uint32_t idx = u & 0xFFu;
    if (idx < sizeof(kSystemColours) / sizeof(kSystemColours[0])) return kSystemColours[idx];
    return 0xFF000000;
  }
  int r = u & 0xFF, g = (u >> 8) & 0xFF, b = (u >> 16) & 0xFF;
  return qRgb(r, g, b);
}

TColor RgbToColor(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

// ---------------------------------------------------------------- TFont

void TFont::SetName(const String& n) {
  if (n == name_) return;
  name_ = n;
  Changed();
}

int TFont::Size() const {
  int h = height_ < 0 ? -height_ : height_;
  return static_cast<int>(std::lround(h * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
  SetHeight(-static_cast<int>(std::lround(points * PixelsPerInch / 72.0)));
}

void TFont::SetHeight(int pixels) {
  if (pixels == height_) return;
  height_ = pixels;
  Changed();
}

void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TFont::SetStyle(TFontStyles s) {
  style_ = s;
  Changed();
}

void TFont::SetBold(bool b) {
  if (style_.Bold == b) return;
  style_.Bold = b;
  Changed();
}

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  PixelsPerInch = other.PixelsPerInch;
  Changed();
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

int InterfaceFontPixels(int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * 10.0 / 11.0))); }

QFont TFont::ToQFont() const {
  QFont f;
  const int pixels = height_ < 0 ? -height_ : (height_ > 0 ? height_ : 11);
  if (name_ == DesignFontName) {
    f.setFamily(InterfaceFontFamily);
    f.setPixelSize(InterfaceFontPixels(pixels));
  } else {
    f.setFamily(name_);
    f.setPixelSize(pixels);
  }
  f.setBold(style_.Bold);
  f.setItalic(style_.Italic);
  f.setUnderline(style_.Underline);
  return f;
}

namespace {
// Text drawn on a canvas, like every other drawing there, is not antialiased.
QFont CanvasFont(const TFont& font) {
  QFont f = font.ToQFont();
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}
}  // namespace

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas() : Pen(new TPen), Brush(new TBrush), Font(new TFont) {}

TCanvas::~TCanvas() {
  delete Pen;
  delete Brush;
  delete Font;
}

void TCanvas::Changed(const QRect& box) {
  if (OnChange && !home_) OnChange(box);
}

void TCanvas::Changed(int64_t l, int64_t t, int64_t r, int64_t b) {
  if (!OnChange || home_) return;
  if (!image_) {
    OnChange(QRect());
    return;
  }
  l = std::max<int64_t>(l, 0), t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, image_->width() - 1), b = std::min<int64_t>(b, image_->height() - 1);
  if (l > r || t > b) return;  // nothing of it lies on the image
  OnChange(QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b))));
}

void TCanvas::MakeImage() const {
  const std::function<void()> make = std::move(make_);
  make_ = nullptr;
  make();
}

QRect TCanvas::Area() const {
  if (!image_) return QRect();
  return clip_.isNull() ? image_->rect() : clip_.intersected(image_->rect());
}

void TCanvas::MoveTo(int x, int y) { pen_pos_ = TPoint{x, y}; }

void TCanvas::Touch(int l, int t, int r, int b) {
  // Two boxes with their corners in order join by their extremes; QRect's union takes
  // the rest (a null box, corners out of order).
  QRect& box = *bounds_;
  if (box.isValid() && l <= r && t <= b) {
    box.setCoords(std::min(box.left(), l), std::min(box.top(), t), std::max(box.right(), r), std::max(box.bottom(), b));
    return;
  }
  box |= QRect(QPoint(l, t), QPoint(r, b));
}

void TCanvas::LineTo(int x, int y) {
  TPoint from = pen_pos_;
  pen_pos_ = TPoint{x, y};
  if (Pen->Style == psClear) return;
  Ready();
  if (bounds_) {
    const int reach = Pen->Width / 2 + 1;
    Touch(std::min(from.x, x) - reach, std::min(from.y, y) - reach, std::max(from.x, x) + reach,
          std::max(from.y, y) + reach);
  }
  if (Pen->Width <= 1)
    ThinLine(from.x, from.y, x, y);
  else
    WideLine(from.x, from.y, x, y);
  const int reach = Pen->Width / 2 + 1;
  Changed(int64_t(std::min(from.x, x)) - reach, int64_t(std::min(from.y, y)) - reach,
          int64_t(std::max(from.x, x)) + reach, int64_t(std::max(from.y, y)) + reach);
}

// The on/off runs of the thin dashed pens, in pixels.
static const int* PatternOf(TPenStyle s, int& len) {
  static const int dash[] = {18, 6};
  static const int dot[] = {3, 3};
  static const int dashdot[] = {9, 6, 3, 6};
  static const int dashdotdot[] = {9, 3, 3, 3, 3, 3};
  switch (s) {
    case psDash: len = 2; return dash;
    case psDot: len = 2; return dot;
    case psDashDot: len = 4; return dashdot;
    case psDashDotDot: len = 6; return dashdotdot;
    default: len = 0; return nullptr;
  }
}

void TCanvas::PlotPattern(int x, int y, int step) {
  int len = 0;
  const int* pat = PatternOf(Pen->Style, len);
  if (pat) {
    int period = 0;
    for (int i = 0; i < len; ++i) period += pat[i];
    int pos = step % period;
    for (int i = 0; i < len; ++i) {
      if (pos < pat[i]) {
        if (i % 2 == 1) return;  // an "off" run
        break;
      }
      pos -= pat[i];
    }
  }
  reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = Ink(Pen->Color);
}

// The dash style of a pen on a painter (the printer's page).
static Qt::PenStyle PainterPenStyle(TPenStyle s) {
  switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// Step range [lo, hi) of a line's walk along one axis, c(n) = c0 + s*n*a/steps, over
// which c can lie in [0, size).
static void AxisRange(int64_t c0, int s, int64_t a, int64_t steps, int size, double& lo, double& hi) {
  if (a == 0) {
    if (c0 < 0 || c0 >= size) {
      lo = 1;
      hi = 0;
    } else {
      lo = 0;
      hi = static_cast<double>(steps);
    }
    return;
  }
  // The walk rounds c(n) to the nearest pixel: a step whose unrounded c lies up to a
  // pixel outside [0, size) can still set a pixel inside.
  double k = static_cast<double>(s) * static_cast<double>(a) / static_cast<double>(steps);
  double n0 = (-1.0 - static_cast<double>(c0)) / k;
  double n1 = (static_cast<double>(size) + 1.0 - static_cast<double>(c0)) / k;
  lo = std::min(n0, n1);
  hi = std::max(n0, n1);
}

namespace {

// A solid thin line from (x0, y0) towards (x1, y1), the end point left out, whose ends
// both lie inside the image (pixels, rows of row pixels): each step along the major axis
// sets one pixel, its offset along the minor axis the step number times minor / steps
// rounded to the nearest pixel, kept as a running remainder instead of divided out.
void ThinRun(QRgb* pixels, qsizetype row, int x0, int y0, int x1, int y1, QRgb rgb) {
  const int adx = std::abs(x1 - x0), ady = std::abs(y1 - y0);
  const qsizetype sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? row : -row;
  const bool xmajor = adx >= ady;
  const int steps = xmajor ? adx : ady, minor = xmajor ? ady : adx;
  const qsizetype along = xmajor ? sx : sy, across = xmajor ? sy : sx;
  QRgb* at = pixels + row * y0 + x0;
  // The offset is (2 n minor + steps) / (2 steps); num is that numerator less the
  // whole steps already taken across.
  const int64_t twice = 2 * int64_t(steps), add = 2 * int64_t(minor);
  int64_t num = steps;
  for (int n = 0; n < steps; ++n) {
    *at = rgb;
    at += along;
    num += add;
    if (num >= twice) num -= twice, at += across;
  }
}

}  // namespace

// A thin line from (x0, y0) towards (x1, y1), the end point itself left out. Each step
// along the major axis sets one pixel; only the steps that can meet the image are walked,
// so far-off coordinates cost nothing.
void TCanvas::ThinLine(int x0, int y0, int x1, int y1) {
  if (!image_) {
    if (QPainter* p = Painter()) {
      QPen pen(QColor::fromRgb(ColorToRgb(Pen->Color)));
      pen.setWidth(0);
      pen.setStyle(PainterPenStyle(Pen->Style));
      p->setRenderHint(QPainter::Antialiasing, false);
      p->setPen(pen);
      if (x0 != x1 || y0 != y1) {
        // The painter includes the end point; step back one pixel along the major axis.
        int64_t adx = std::llabs(static_cast<int64_t>(x1) - x0), ady = std::llabs(static_cast<int64_t>(y1) - y0);
        int64_t steps = std::max(adx, ady);
        double f = static_cast<double>(steps - 1) / static_cast<double>(steps);
        p->drawLine(QPointF(x0, y0), QPointF(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f));
      }
    }
    return;
  }
  const QRgb rgb = Ink(Pen->Color);
  const bool solid = Pen->Style == psSolid || Pen->Style == psInsideFrame;
  const int64_t adx = std::llabs(static_cast<int64_t>(x1) - x0);
  const int64_t ady = std::llabs(static_cast<int64_t>(y1) - y0);
  const int sx = x1 >= x0 ? 1 : -1;
  const int sy = y1 >= y0 ? 1 : -1;
  const int64_t steps = std::max(adx, ady);
  if (steps == 0) return;
  const QRect area = Area();
  const int ox = area.left(), oy = area.top(), w = area.width(), h = area.height();
  if (area.isEmpty()) return;
  int64_t nlo = 0, nhi = steps;
  const bool inside = x0 >= ox && y0 >= oy && x0 - ox < w && y0 - oy < h && x1 >= ox && y1 >= oy && x1 - ox < w &&
                      y1 - oy < h;
  if (inside && solid && !under_) {
    ThinRun(reinterpret_cast<QRgb*>(image_->bits()), image_->bytesPerLine() / qsizetype(sizeof(QRgb)), x0, y0, x1, y1,
            rgb);
    return;
  }
  if (!inside) {
    double lox, hix, loy, hiy;
    AxisRange(int64_t(x0) - ox, sx, adx, steps, w, lox, hix);
    AxisRange(int64_t(y0) - oy, sy, ady, steps, h, loy, hiy);
    double lo = std::max({lox, loy, 0.0}) - 2.0;
    double hi = std::min({hix, hiy, static_cast<double>(steps)}) + 2.0;
    if (hi < lo) return;
    nlo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(lo)));
    nhi = std::min<int64_t>(steps, static_cast<int64_t>(std::ceil(hi)));
  }
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const bool xmajor = adx >= ady;
  const int64_t minor = xmajor ? ady : adx;
  for (int64_t n = nlo; n < nhi; ++n) {
    // Offset along the minor axis: n * minor / steps rounded to the nearest pixel.
    int64_t off = (2 * n * minor + steps) / (2 * steps);
    int64_t x = xmajor ? x0 + sx * n : x0 + sx * off;
    int64_t y = xmajor ? y0 + sy * off : y0 + sy * n;
    if (x < ox || y < oy || x - ox >= w || y - oy >= h) continue;
    if (under_ && solid) {
      const QRgb u = reinterpret_cast<const QRgb*>(under_->constScanLine(static_cast<int>(y)))[x];
      reinterpret_cast<QRgb*>(bits + stride * y)[x] = qAlpha(u) ? u : rgb;
    } else if (solid)
      reinterpret_cast<QRgb*>(bits + stride * y)[x] = rgb;
    else
      PlotPattern(static_cast<int>(x), static_cast<int>(y), static_cast<int>(n));
  }
}

// A wide line on the image: every pixel whose centre lies within half the pen's width
// of the segment, so that both ends are round and a zero-length line is a round dot.
// An even width is centred half a pixel up and left, so that the line covers exactly
// that many pixels across. Each row is one span, so long and far-off lines cost only
// the rows that meet the image.
void TCanvas::WideRaster(int x0, int y0, int x1, int y1) {
  const QRect area = Area();
  if (area.isEmpty()) return;
  WideRaster(x0, y0, x1, y1, nullptr, 0, area, Ink(Pen->Color));
}

namespace {

// Every row offset d (row minus the end's row) at which the round end of a wide pen of
// width w reaches: half the span it covers there, or -1 where it reaches no pixel centre.
// The same arithmetic as the wide raster's own, so that a table gives the same spans.
struct CapTable {
  int width = -1;
  int reach = 0;
  std::vector<double> half;
  const double* For(int w) {
    if (w != width) {
      width = w;
      const double r = w * 0.5, r2 = r * r, shift = w % 2 == 0 ? -0.5 : 0.0, eps = 1e-9;
      reach = static_cast<int>(std::ceil(r)) + 2;
      half.assign(static_cast<size_t>(2 * reach + 1), -1.0);
      for (int d = -reach; d <= reach; ++d) {
        const double ea = d - shift;
        if (const double t = r2 - ea * ea; t >= -eps)
          half[static_cast<size_t>(d + reach)] = std::sqrt(std::max(0.0, t));
      }
    }
    return half.data() + reach;
  }
};

}  // namespace

// The spans of a wide line from (x0, y0) to (x1, y1), row by row within area: out(y,
// first, last) for each row it covers. caps, when given, is the table of the pen's round
// ends by row offset within capreach (CapTable); beyond it an end reaches no pixel.
// exact, when given, is cleared where a bound of a span, or a comparison that decides
// one, lies so near its turning point that the same line started elsewhere in the image
// (within a million pixels of the origin, where one rounding moves a coordinate by less
// than 2.4e-10) could round it the other way.
template <typename Out>
static void WideSpans(int x0, int y0, int x1, int y1, int width, const double* caps, int capreach,
                      const QRect& area, Out out, bool* exact = nullptr) {
  const double r = width * 0.5, r2 = r * r;
  const double shift = width % 2 == 0 ? -0.5 : 0.0;
  const double ax = x0 + shift, ay = y0 + shift, bx = x1 + shift, by = y1 + shift;
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, reach = r * std::sqrt(len2);
  const double eps = 1e-9;
  const double top = std::max(double(area.top()), std::ceil(std::min(ay, by) - r - eps));
  const double bottom = std::min(double(area.bottom()), std::floor(std::max(ay, by) + r + eps));
  if (top > bottom) return;
  const double idx = dx != 0 ? 1.0 / dx : 0.0, idy = dy != 0 ? 1.0 / dy : 0.0;
  for (double y = top; y <= bottom; y += 1.0) {
    double xl = HUGE_VAL, xr = -HUGE_VAL;
    const double ea = y - ay, eb = y - by;
    if (caps) {
      const int64_t da = static_cast<int64_t>(y) - y0, db = static_cast<int64_t>(y) - y1;
      if (const double half = std::abs(da) <= capreach ? caps[da] : -1.0; half >= 0) {
        xl = ax - half;
        xr = ax + half;
      }
      if (const double half = std::abs(db) <= capreach ? caps[db] : -1.0; half >= 0) {
        xl = std::min(xl, bx - half);
        xr = std::max(xr, bx + half);
      }
    } else {
      if (const double t = r2 - ea * ea; t >= -eps) {
        const double half = std::sqrt(std::max(0.0, t));
        xl = ax - half;
        xr = ax + half;
      }
      if (const double t = r2 - eb * eb; t >= -eps) {
        const double half = std::sqrt(std::max(0.0, t));
        xl = std::min(xl, bx - half);
        xr = std::max(xr, bx + half);
      }
    }
    if (len2 > 0) {
      // Along the segment, between its ends: 0 <= dx (x - ax) + dy (y - ay) <= len2;
      // across it, within the half width: |dx (y - ay) - dy (x - ax)| <= reach.
      double l = -HUGE_VAL, u = HUGE_VAL;
      bool any = true;
      const double along = dy * ea, across = dx * ea;
      if (dx != 0) {
        double p = ax - along * idx, q = ax + (len2 - along) * idx;
        if (p > q) std::swap(p, q);
        l = p, u = q;
      } else if (along < 0 || along > len2) {
        any = false;
      }
      if (any && dy != 0) {
        double p = ax + (across - reach) * idy, q = ax + (across + reach) * idy;
        if (p > q) std::swap(p, q);
        l = std::max(l, p), u = std::min(u, q);
      } else if (any && std::fabs(across) > reach) {
        any = false;
      }
      if (exact && any && std::fabs(l - u) <= 1e-9) *exact = false;
      if (any && l <= u) xl = std::min(xl, l), xr = std::max(xr, u);
    }
    if (exact && xr - xl > -1e-9) {
      auto clear = [](double v) { return std::fabs(v - std::nearbyint(v)) > 6e-10; };
      if (xl > xr || !clear(xl - eps) || !clear(xr + eps)) *exact = false;
    }
    if (xl > xr) continue;
    const double first = std::max(double(area.left()), std::ceil(xl - eps));
    const double last = std::min(double(area.right()), std::floor(xr + eps));
    if (first > last) continue;
    out(static_cast<int>(y), static_cast<int>(first), static_cast<int>(last));
  }
}

void TCanvas::WideRaster(int x0, int y0, int x1, int y1, const double* caps, int capreach, const QRect& area,
                         QRgb rgb) {
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  WideSpans(x0, y0, x1, y1, Pen->Width, caps, capreach, area, [&](int y, int first, int last) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + stride * static_cast<qsizetype>(y));
    std::fill(row + first, row + last + 1, rgb);
  });
}

namespace {

// The spans of a wide pen's chord to an adjacent pixel (or of its dot, a chord of no
// length), for each of the nine steps: rows and columns relative to the chord's start.
// Every coordinate of such a chord is a small multiple of a half, so that each bound
// of a span lies either exactly on a half or farther from a whole number than the
// rounding of the start's coordinates can move it: the spans taken from the table at
// any start in the image are the spans drawn there.
struct StepSpans {
  struct Span {
    int dy, first, last;
  };
  int width = -1;
  std::vector<Span> spans[9];
  const std::vector<Span>* For(int w, const double* caps, int capreach) {
    if (w != width) {
      width = w;
      const int far = 1 << 28;
      const QRect everywhere(QPoint(-far, -far), QPoint(far, far));
      for (int s = 0; s < 9; ++s) {
        spans[s].clear();
        WideSpans(0, 0, s % 3 - 1, s / 3 - 1, w, caps, capreach, everywhere,
                  [&](int y, int first, int last) { spans[s].push_back(Span{y, first, last}); });
      }
    }
    return spans;
  }
};

// The pixels a wide pen's step to an adjacent pixel adds to its round end at the start,
// for each of the nine steps: offsets in bytes from the start's pixel in an image of
// the given row length. A walk whose pen stands on the end of the chord before, drawn
// in the same colour, needs only these.
struct StepAdds {
  int width = -1;
  qsizetype stride = 0;
  std::vector<qsizetype> adds[9];
  const std::vector<qsizetype>* For(int w, qsizetype rowbytes, const std::vector<StepSpans::Span>* steps) {
    if (w != width || rowbytes != stride) {
      width = w;
      stride = rowbytes;
      const std::vector<StepSpans::Span>& dot = steps[4];
      for (int s = 0; s < 9; ++s) {
        adds[s].clear();
        for (const StepSpans::Span& span : steps[s]) {
          const auto in = std::find_if(dot.begin(), dot.end(), [&](const StepSpans::Span& d) { return d.dy == span.dy; });
          for (int x = span.first; x <= span.last; ++x)
            if (in == dot.end() || x < in->first || x > in->last)
              adds[s].push_back(stride * span.dy + qsizetype(sizeof(QRgb)) * x);
        }
      }
    }
    return adds;
  }
};

// The spans of a wide pen's chords of up to far pixels each way, for each such step: all
// of them, and those beyond the round end at the start, rows and columns relative to the
// start. A step is kept where WideSpans finds its spans the same from any start in the
// image, made when first taken, one table for each width up to widest (wider pens, whose
// rows outweigh the look at them, and their tables' memory, draw each step as before).
struct LongSteps {
  static constexpr int far = 16, widest = 32;
  struct Step {
    bool made = false, exact = false;
    std::vector<StepSpans::Span> spans, beyond;
  };
  struct Table {
    Step steps[(2 * far + 1) * (2 * far + 1)];
  };
  std::vector<std::unique_ptr<Table>> widths;
  // The step (sx, sy), |sx| and |sy| at most far, of the pen of width w (whose dot is
  // the step of no length from the step table).
  const Step& For(int w, int sx, int sy, const double* caps, int capreach, const std::vector<StepSpans::Span>& dot) {
    static const Step untabled;
    if (w > widest) return untabled;
    if (static_cast<size_t>(w) >= widths.size()) widths.resize(static_cast<size_t>(w) + 1);
    if (!widths[static_cast<size_t>(w)]) widths[static_cast<size_t>(w)] = std::make_unique<Table>();
    Step& step = widths[static_cast<size_t>(w)]->steps[(sy + far) * (2 * far + 1) + sx + far];
    if (!step.made) {
      step.made = true;
      step.exact = true;
      const int wide = 1 << 28;
      const QRect everywhere(QPoint(-wide, -wide), QPoint(wide, wide));
      WideSpans(
          0, 0, sx, sy, w, caps, capreach, everywhere,
          [&](int y, int first, int last) {
            step.spans.push_back(StepSpans::Span{y, first, last});
            const auto in =
                std::find_if(dot.begin(), dot.end(), [&](const StepSpans::Span& d) { return d.dy == y; });
            if (in == dot.end() || in->first > last || in->last < first) {
              step.beyond.push_back(StepSpans::Span{y, first, last});
              return;
            }
            if (first < in->first) step.beyond.push_back(StepSpans::Span{y, first, in->first - 1});
            if (last > in->last) step.beyond.push_back(StepSpans::Span{y, in->last + 1, last});
          },
          &step.exact);
    }
    return step;
  }
};

// The long steps' tables of this thread, shared by the path and chord walks.
LongSteps& ThreadLongSteps() {
  thread_local LongSteps tables;
  return tables;
}

// Sets the pixels of spans relative to the pixel at, which all lie inside the image.
void FillSpans(const std::vector<StepSpans::Span>& spans, uchar* at, qsizetype stride, QRgb rgb) {
  for (const StepSpans::Span& span : spans) {
    QRgb* row = reinterpret_cast<QRgb*>(at + stride * span.dy);
    std::fill(row + span.first, row + span.last + 1, rgb);
  }
}

// Sets the pixels, within area, of one wide-pen step from the pixel at, as its spans
// give them.
void FillStep(const std::vector<StepSpans::Span>& spans, TPoint at, const QRect& area, uchar* bits, qsizetype stride,
              QRgb rgb) {
  for (const StepSpans::Span& span : spans) {
    const int y = at.y + span.dy;
    if (y < area.top() || y > area.bottom()) continue;
    const int first = std::max(area.left(), at.x + span.first), last = std::min(area.right(), at.x + span.last);
    if (first > last) continue;
    QRgb* row = reinterpret_cast<QRgb*>(bits + stride * static_cast<qsizetype>(y));
    std::fill(row + first, row + last + 1, rgb);
  }
}

}  // namespace

void TCanvas::PathTo(const TPoint* points, const uint8_t* draw, int n) {
  if (n <= 0) return;
  Ready();
  // The printer, a clear pen and the patterned and underlaid thin pens take the calls
  // one by one.
  const bool solid = Pen->Style == psSolid || Pen->Style == psInsideFrame;
  const bool thin = Pen->Width <= 1;
  if (!image_ || Pen->Style == psClear || (thin && (!solid || under_))) {
    for (int k = 0; k < n; ++k) {
      if (draw[k])
        LineTo(points[k].x, points[k].y);
      else
        MoveTo(points[k].x, points[k].y);
    }
    return;
  }
  const QRect area = Area();
  const QRgb rgb = Ink(Pen->Color);
  // A wide pen's chords share their round ends: the end spans come from one table.
  thread_local CapTable captable;
  const double* caps = thin ? nullptr : captable.For(Pen->Width);
  const int capreach = captable.reach;
  thread_local StepSpans stepspans;
  const std::vector<StepSpans::Span>* steps = thin ? nullptr : stepspans.For(Pen->Width, caps, capreach);
  const int left = area.left(), top = area.top(), right = area.right(), bottom = area.bottom();
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const int reach = Pen->Width / 2 + 1;
  thread_local StepAdds stepadds;
  const std::vector<qsizetype>* adds = thin ? nullptr : stepadds.For(Pen->Width, stride, steps);
  LongSteps& longsteps = ThreadLongSteps();
  // Whether a wide pen's step from or to p lies whole inside the area.
  auto inner = [&](TPoint p) {
    return p.x - reach - 1 >= left && p.x + reach + 1 <= right && p.y - reach - 1 >= top &&
           p.y + reach + 1 <= bottom;
  };
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  bool touched = false;
  TPoint from = pen_pos_;
  for (int k = 0; k < n; ++k) {
    const TPoint to = points[k];
    if (draw[k]) {
      // The box of the drawn chords' ends: a chord after a drawn one starts where that
      // one ended, already in the box.
      touched = true;
      if (k == 0 || !draw[k - 1]) {
        l = std::min(l, from.x), t = std::min(t, from.y);
        r = std::max(r, from.x), b = std::max(b, from.y);
      }
      l = std::min(l, to.x), t = std::min(t, to.y);
      r = std::max(r, to.x), b = std::max(b, to.y);
      if (thin) {
        // A step to an adjacent pixel sets only the pixel it starts from.
        if (std::abs(to.x - from.x) <= 1 && std::abs(to.y - from.y) <= 1) {
          if ((to.x != from.x || to.y != from.y) && from.x >= left && from.x <= right && from.y >= top &&
              from.y <= bottom)
            reinterpret_cast<QRgb*>(bits + stride * from.y)[from.x] = rgb;
        } else if (from.x >= left && from.x <= right && from.y >= top && from.y <= bottom && to.x >= left &&
                   to.x <= right && to.y >= top && to.y <= bottom) {
          ThinRun(reinterpret_cast<QRgb*>(bits), stride / qsizetype(sizeof(QRgb)), from.x, from.y, to.x, to.y, rgb);
        } else {
          ThinLine(from.x, from.y, to.x, to.y);
        }
      } else if (!area.isEmpty()) {
        const int sx = to.x - from.x, sy = to.y - from.y;
        constexpr int near = 1 << 20;
        if (std::abs(sx) <= 1 && std::abs(sy) <= 1 && std::abs(from.x) < near && std::abs(from.y) < near) {
          // After a drawn chord the pen stands on its round end: where the step lies
          // whole inside the area, only what lies beyond that end is set.
          const int s = (sy + 1) * 3 + sx + 1;
          if (k > 0 && draw[k - 1] && inner(from)) {
            uchar* const at = bits + stride * from.y + qsizetype(sizeof(QRgb)) * from.x;
            for (const qsizetype off : adds[s]) *reinterpret_cast<QRgb*>(at + off) = rgb;
          } else {
            FillStep(steps[s], from, area, bits, stride, rgb);
          }
        } else if (const LongSteps::Step* step = std::abs(sx) <= LongSteps::far && std::abs(sy) <= LongSteps::far &&
                                                         std::abs(from.x) < near && std::abs(from.y) < near &&
                                                         inner(from) && inner(to)
                                                     ? &longsteps.For(Pen->Width, sx, sy, caps, capreach, steps[4])
                                                     : nullptr;
                   step && step->exact) {
          // A longer step lying whole inside the area takes its spans from a table too,
          // after a drawn chord only those beyond the round end it stands on.
          FillSpans(k > 0 && draw[k - 1] ? step->beyond : step->spans,
                    bits + stride * from.y + qsizetype(sizeof(QRgb)) * from.x, stride, rgb);
        } else {
          WideRaster(from.x, from.y, to.x, to.y, caps, capreach, area, rgb);
        }
      }
    }
    from = to;
  }
  pen_pos_ = from;
  if (!touched) return;
  if (bounds_) Touch(l - reach, t - reach, r + reach, b + reach);
  Changed(int64_t(l) - reach, int64_t(t) - reach, int64_t(r) + reach, int64_t(b) + reach);
}

namespace {

// How far the longest step of the walk from start through points[0 .. n - 1] (n > 0)
// moves a coordinate: 1 (or none), 2, or 3 for any farther; two steps at a time where
// the processor takes them so.
int LongestStep(TPoint start, const TPoint* points, int n) {
  int longest = std::max(std::abs(points[0].x - start.x), std::abs(points[0].y - start.y));
  int k = 1;
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi32(1), two = _mm_set1_epi32(2);
  __m128i beyondone = _mm_setzero_si128(), beyondtwo = _mm_setzero_si128();
  for (; k + 2 <= n; k += 2) {
    const __m128i d = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(points + k)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(points + k - 1)));
    const __m128i back = _mm_sub_epi32(_mm_setzero_si128(), d);
    beyondone = _mm_or_si128(beyondone, _mm_or_si128(_mm_cmpgt_epi32(d, one), _mm_cmpgt_epi32(back, one)));
    beyondtwo = _mm_or_si128(beyondtwo, _mm_or_si128(_mm_cmpgt_epi32(d, two), _mm_cmpgt_epi32(back, two)));
  }
  if (_mm_movemask_epi8(beyondtwo) != 0) return 3;
  if (_mm_movemask_epi8(beyondone) != 0) longest = std::max(longest, 2);
#endif
  for (; k < n && longest <= 2; ++k)
    longest = std::max({longest, std::abs(points[k].x - points[k - 1].x), std::abs(points[k].y - points[k - 1].y)});
  return std::min(longest, 3);
}

}  // namespace

void TCanvas::ChordsTo(const TPoint* points, int n) {
  if (n <= 0) return;
  int l = pen_pos_.x, t = pen_pos_.y, r = pen_pos_.x, b = pen_pos_.y;
  for (int k = 0; k < n; ++k) {
    l = std::min(l, points[k].x), t = std::min(t, points[k].y);
    r = std::max(r, points[k].x), b = std::max(b, points[k].y);
  }
  ChordsTo(points, n, l, t, r, b);
}

void TCanvas::ChordsTo(const TPoint* points, int n, int l, int t, int r, int b, bool unit) {
  if (n <= 0) return;
  Ready();
  const int reach = Pen->Width / 2 + 1;
  const bool solid = Pen->Style == psSolid || Pen->Style == psInsideFrame;
  const QRect area = Area();
  constexpr int64_t near = 1 << 20;
  const bool inside = image_ && solid && !under_ && !area.isEmpty() && int64_t(l) - reach >= area.left() &&
                      int64_t(t) - reach >= area.top() && int64_t(r) + reach <= area.right() &&
                      int64_t(b) + reach <= area.bottom() && std::llabs(l) < near && std::llabs(r) < near &&
                      std::llabs(t) < near && std::llabs(b) < near;
  if (!inside) {
    uint8_t drawn[256];
    std::fill(std::begin(drawn), std::end(drawn), uint8_t{1});
    for (int k = 0; k < n; k += 256) PathTo(points + k, drawn, std::min(256, n - k));
    return;
  }
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  const QRgb rgb = Ink(Pen->Color);
  TPoint from = pen_pos_;
  if (Pen->Width <= 1) {
    // A step to an adjacent pixel sets only the pixel it starts from; a step of no
    // length sets none, but a step after it starts from the same pixel and sets it (a
    // long one as its first): up to the last step with a length every short step sets
    // its start, whether or not it has a length.
    int steps = n;
    while (steps > 0 && points[steps - 1].x == (steps > 1 ? points[steps - 2] : from).x &&
           points[steps - 1].y == (steps > 1 ? points[steps - 2] : from).y)
      --steps;
    const qsizetype row = stride / qsizetype(sizeof(QRgb));
    int k = 0;
    // Where every step is short, each sets the pixel of the point before it; a step of
    // two pixels along an axis sets the pixel one step from it too.
    const int longest = steps > 0 ? unit ? 1 : LongestStep(from, points, steps) : 0;
    if (steps > 0 && longest <= 1) {
      reinterpret_cast<QRgb*>(bits + stride * from.y)[from.x] = rgb;
      for (int j = 0; j + 1 < steps; ++j) reinterpret_cast<QRgb*>(bits + stride * points[j].y)[points[j].x] = rgb;
      k = steps;
    } else if (longest == 2) {
      QRgb* const pixels = reinterpret_cast<QRgb*>(bits);
      for (TPoint at = from; k < steps; at = points[k++]) {
        const int dx = points[k].x - at.x, dy = points[k].y - at.y;
        const int two = std::max(std::abs(dx), std::abs(dy)) == 2;
        pixels[row * at.y + at.x] = rgb;
        pixels[row * (at.y + two * std::clamp(dy, -1, 1)) + at.x + two * std::clamp(dx, -1, 1)] = rgb;
      }
    }
    while (k < steps) {
      // A run of short steps, each moving the pixel it sets.
      QRgb* at = reinterpret_cast<QRgb*>(bits + stride * from.y) + from.x;
      int x = from.x, y = from.y;
      for (; k < steps; ++k) {
        const int sx = points[k].x - x, sy = points[k].y - y;
        if (static_cast<unsigned>(sx + 1) > 2u || static_cast<unsigned>(sy + 1) > 2u) break;
        *at = rgb;
        at += sx + sy * row;
        x += sx, y += sy;
      }
      from = TPoint{x, y};
      if (k == steps) break;
      ThinRun(reinterpret_cast<QRgb*>(bits), row, from.x, from.y, points[k].x, points[k].y, rgb);
      from = points[k++];
    }
  } else {
    thread_local CapTable captable;
    const double* caps = captable.For(Pen->Width);
    const int capreach = captable.reach;
    thread_local StepSpans stepspans;
    const std::vector<StepSpans::Span>* steps = stepspans.For(Pen->Width, caps, capreach);
    thread_local StepAdds stepadds;
    const std::vector<qsizetype>* adds = stepadds.For(Pen->Width, stride, steps);
    LongSteps& longsteps = ThreadLongSteps();
    for (int k = 0; k < n; ++k) {
      const TPoint to = points[k];
      const int sx = to.x - from.x, sy = to.y - from.y;
      // After the first chord the pen stands on the round end the chord before drew: a
      // step of no length adds nothing and a step to an adjacent pixel only what lies
      // beyond that end.
      if (std::abs(sx) <= 1 && std::abs(sy) <= 1) {
        const int s = (sy + 1) * 3 + sx + 1;
        if (k == 0) {
          FillStep(steps[s], from, area, bits, stride, rgb);
        } else {
          uchar* const at = bits + stride * from.y + qsizetype(sizeof(QRgb)) * from.x;
          for (const qsizetype off : adds[s]) *reinterpret_cast<QRgb*>(at + off) = rgb;
        }
      } else if (const LongSteps::Step* step = std::abs(sx) <= LongSteps::far && std::abs(sy) <= LongSteps::far
                                                   ? &longsteps.For(Pen->Width, sx, sy, caps, capreach, steps[4])
                                                   : nullptr;
                 step && step->exact) {
        FillSpans(k == 0 ? step->spans : step->beyond, bits + stride * from.y + qsizetype(sizeof(QRgb)) * from.x,
                  stride, rgb);
      } else {
        WideRaster(from.x, from.y, to.x, to.y, caps, capreach, area, rgb);
      }
      from = to;
    }
  }
  pen_pos_ = points[n - 1];
  if (bounds_) Touch(l - reach, t - reach, r + reach, b + reach);
  Changed(int64_t(l) - reach, int64_t(t) - reach, int64_t(r) + reach, int64_t(b) + reach);
}

void TCanvas::WideLine(int x0, int y0, int x1, int y1) {
  if (image_) {
    WideRaster(x0, y0, x1, y1);
    return;
  }
  QPainter* p = Painter();
  if (!p) return;
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor::fromRgb(ColorToRgb(Pen->Color)));
  pen.setWidth(Pen->Width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // On the printer a wide pen keeps its dashes (rapid moves stay apart from cuts).
  pen.setStyle(PainterPenStyle(Pen->Style));
  if (pen.style() != Qt::SolidLine) pen.setCapStyle(Qt::FlatCap);
  p->setPen(pen);
  p->drawLine(x0, y0, x1, y1);
}

void TCanvas::PolylineTo(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  Ready();
  QPainter* p = image_ ? nullptr : Painter();
  if (!p || Pen->Style == psClear) {
    for (const TPoint& q : points) LineTo(q.x, q.y);
    return;
  }
  std::vector<QPointF> path;
  path.reserve(points.size() + 1);
  path.emplace_back(pen_pos_.x, pen_pos_.y);
  for (const TPoint& q : points) path.emplace_back(q.x, q.y);
  pen_pos_ = points.back();
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor::fromRgb(ColorToRgb(Pen->Color)));
  pen.setStyle(PainterPenStyle(Pen->Style));
  if (Pen->Width <= 1) {
    pen.setWidth(0);
    // As LineTo leaves out the last pixel: the last segment stops one step short of it.
    const QPointF a = path[path.size() - 2], b = path.back();
    const double steps = std::max(std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
    if (steps > 0)
      path.back() = a + (b - a) * ((steps - 1) / steps);
    else
      path.pop_back();
  } else {
    pen.setWidth(Pen->Width);
    pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  p->setPen(pen);
  if (path.size() >= 2) p->drawPolyline(path.data(), static_cast<int>(path.size()));
  Changed();
}

// A curve on the painter with the pen's colour, width and style; the pen ends at its end.
bool TCanvas::CurveOnPainter(const QPainterPath& path) {
  QPainter* p = image_ ? nullptr : Painter();
  if (!p || Pen->Style == psClear) return false;
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor::fromRgb(ColorToRgb(Pen->Color)));
  pen.setStyle(PainterPenStyle(Pen->Style));
  pen.setWidth(Pen->Width <= 1 ? 0 : Pen->Width);
  pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->drawPath(path);
  const QPointF end = path.currentPosition();
  pen_pos_ = TPoint{static_cast<int>(std::lround(end.x())), static_cast<int>(std::lround(end.y()))};
  Changed();
  return true;
}

bool TCanvas::CurveArc(double cx, double cy, double r, double a0, double a1) {
  if (image_) return false;
  // The device's y grows downwards, the painter's angles turn the other way.
  QPainterPath path;
  path.moveTo(pen_pos_.x, pen_pos_.y);
  path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), -a0, -(a1 - a0));
  return CurveOnPainter(path);
}

bool TCanvas::CurveQuadTo(double cx, double cy, double x, double y) {
  if (image_) return false;
  QPainterPath path;
  path.moveTo(pen_pos_.x, pen_pos_.y);
  path.quadTo(cx, cy, x, y);
  return CurveOnPainter(path);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  Ready();
  if (bounds_) Touch(x, y, x, y);
  if (image_) {
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
    if (!clip_.isNull() && !clip_.contains(x, y)) return;
    reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = Ink(c);
  } else if (QPainter* p = Painter()) {
    p->setPen(QColor::fromRgb(ColorToRgb(c)));
    p->drawPoint(x, y);
  }
  Changed(x, y, x, y);
}

void TCanvas::SetPixels(int x, int y, const TPoint* offsets, int n, TColor c) {
  Ready();
  if (!image_ || n <= 0) {
    for (int k = 0; k < n; ++k) SetPixel(x + offsets[k].x, y + offsets[k].y, c);
    return;
  }
  // The pixels' box, recorded once: the union of their one-pixel boxes.
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  for (int k = 0; k < n; ++k) {
    l = std::min(l, x + offsets[k].x), t = std::min(t, y + offsets[k].y);
    r = std::max(r, x + offsets[k].x), b = std::max(b, y + offsets[k].y);
  }
  if (bounds_) Touch(l, t, r, b);
  const QRect area = Area();
  const QRgb rgb = Ink(c);
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  for (int k = 0; k < n; ++k) {
    const int px = x + offsets[k].x, py = y + offsets[k].y;
    if (px >= area.left() && px <= area.right() && py >= area.top() && py <= area.bottom())
      reinterpret_cast<QRgb*>(bits + stride * py)[px] = rgb;
  }
  Changed(l, t, r, b);
}

TColor TCanvas::GetPixel(int x, int y) const {
  Ready();
  if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return -1;
  return RgbToColor(reinterpret_cast<const QRgb*>(image_->constScanLine(y))[x]);
}

namespace {
// Runs a drawing call with a painter on the canvas's image or device.
template <class F>
void WithPainter(QImage* img, QPainter* ext, const QRect& clip, F&& f) {
  if (img) {
    QPainter p(img);
    if (!clip.isNull()) p.setClipRect(clip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    f(p);
  } else if (ext) {
    ext->setRenderHint(QPainter::Antialiasing, false);
    f(*ext);
  }
}
}  // namespace

void TCanvas::Paint(const QRect& box, const std::function<void(QPainter&)>& call) {
  if (!image_ || ink_ == 0xFF000000u) {
    WithPainter(image_, Painter(), clip_, call);
    return;
  }
  // With an ink of its own, the call is painted alone on a clear image of the part of box
  // the calls may touch, at the same place; every pixel it set is copied in that ink.
  const QRect part = box & Area();
  if (part.isEmpty()) return;
  QImage alone(part.size(), QImage::Format_ARGB32);
  alone.fill(0);
  {
    QPainter p(&alone);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(-part.left(), -part.top());
    call(p);
  }
  for (int y = 0; y < part.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(image_->scanLine(part.top() + y)) + part.left();
    for (int x = 0; x < part.width(); ++x)
      if (qAlpha(from[x])) to[x] = (from[x] & 0x00FFFFFFu) | ink_;
  }
}

void TCanvas::FloodFill(int x, int y, TColor c, TFillStyle style) {
  Ready();
  if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  const QRgb target = ColorToRgb(c) | 0xFF000000u;
  const QRgb paint = ColorToRgb(Brush->Color) | 0xFF000000u;
  const int w = image_->width(), h = image_->height();
  auto at = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(image_->scanLine(py))[px]; };
  auto fillable = [&](int px, int py) {
    const QRgb v = at(px, py) | 0xFF000000u;
    return style == fsSurface ? v == target : v != target && v != paint;
  };
  // Painting the area's own colour over it would never end.
  if (style == fsSurface && target == paint) return;
  if (!fillable(x, y)) return;
  // Scanline fill: each run is filled whole, and the rows above and below are searched
  // for the runs that continue it.
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!fillable(sx, sy)) continue;
    int l = sx, r = sx;
    while (l > 0 && fillable(l - 1, sy)) --l;
    while (r + 1 < w && fillable(r + 1, sy)) ++r;
    for (int px = l; px <= r; ++px) at(px, sy) = paint;
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inrun = false;
      for (int px = l; px <= r; ++px) {
        const bool f = fillable(px, ny);
        if (f && !inrun) seeds.emplace_back(px, ny);
        inrun = f;
      }
    }
  }
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  QColor col = QColor::fromRgb(ColorToRgb(Brush->Color));
  if (Brush->Style == bsClear) return;
  Ready();
  if (image_) {
    QRect rect = QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).intersected(Area());
    if (rect.isEmpty()) return;
    const QRgb rgb = Ink(Brush->Color);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
      std::fill(line + rect.left(), line + rect.right() + 1, rgb);
    }
  } else {
    WithPainter(nullptr, Painter(), QRect(), [&](QPainter& p) {
      p.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), col);
    });
  }
  Changed(r.Left, r.Top, int64_t(r.Right) - 1, int64_t(r.Bottom) - 1);
}

// The canvas pen and brush on a painter, for the calls that outline and fill.
static void OutlineAndFill(QPainter& p, const TPen& pen, const TBrush& brush) {
  if (pen.Style == psClear) {
    p.setPen(Qt::NoPen);
  } else {
    QPen qp(QColor::fromRgb(ColorToRgb(pen.Color)));
    qp.setWidth(pen.Width <= 1 ? 0 : pen.Width);
    qp.setJoinStyle(Qt::MiterJoin);
    p.setPen(qp);
  }
  if (brush.Style == bsClear)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(QColor::fromRgb(ColorToRgb(brush.Color)));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Ready();
  if (bounds_) {
    const int reach = Pen->Width / 2 + 1;
    Touch(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach, std::max(y1, y2) + reach);
  }
  const int reach = Pen->Width / 2 + 2;
  Paint(QRect(QPoint(std::min(x1, x2) - reach, std::min(y1, y2) - reach),
              QPoint(std::max(x1, x2) + reach, std::max(y1, y2) + reach)),
        [&](QPainter& p) {
          OutlineAndFill(p, *Pen, *Brush);
          p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        });
  Changed(int64_t(std::min(x1, x2)) - reach, int64_t(std::min(y1, y2)) - reach, int64_t(std::max(x1, x2)) + reach,
          int64_t(std::max(y1, y2)) + reach);
}

namespace {

// The pixels of a small ellipse as the painter draws it, told apart by what colours
// them (outline or fill), as offsets in bytes from its box's top left corner in an
// image of the given row length: drawn once for each size, pen and row length, then
// set wherever its box and the pen's reach lie inside the pixels drawn.
struct EllipseStamp {
  int w = 0, h = 0;
  bool pen = false, brush = false;
  qsizetype stride = 0;
  bool usable = false;
  std::vector<qsizetype> outline, fill;
};

// The pen is thin or clear.
const EllipseStamp& StampFor(int w, int h, const TPen& pen, const TBrush& brush, qsizetype stride) {
  thread_local std::vector<EllipseStamp> stamps;
  const bool haspen = pen.Style != psClear, hasbrush = brush.Style != bsClear;
  for (const EllipseStamp& e : stamps)
    if (e.w == w && e.h == h && e.pen == haspen && e.brush == hasbrush && e.stride == stride) return e;
  if (stamps.size() >= 16) stamps.clear();
  EllipseStamp e;
  e.w = w, e.h = h, e.pen = haspen, e.brush = hasbrush, e.stride = stride;
  // Drawn in two colours of its own on a clear image, far enough from its edges.
  const int pad = 2;
  TPen p = pen;
  TBrush b = brush;
  p.Color = static_cast<TColor>(0xFE0000);
  b.Color = static_cast<TColor>(0x00FE00);
  const QRgb outline = ColorToRgb(p.Color) | 0xFF000000u, fill = ColorToRgb(b.Color) | 0xFF000000u;
  QImage img(w + 2 * pad, h + 2 * pad, QImage::Format_ARGB32);
  img.fill(0);
  {
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    OutlineAndFill(painter, p, b);
    painter.drawEllipse(QRect(pad, pad, w - 1, h - 1));
  }
  e.usable = true;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const qsizetype off = stride * (y - pad) + qsizetype(sizeof(QRgb)) * (x - pad);
      if (row[x] == outline)
        e.outline.push_back(off);
      else if (row[x] == fill)
        e.fill.push_back(off);
      else if (row[x] != 0)
        e.usable = false;
      // A pixel at the image's edge could mean one cut off.
      if (row[x] != 0 && (x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1)) e.usable = false;
    }
  }
  stamps.push_back(std::move(e));
  return stamps.back();
}

}  // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Ready();
  if (bounds_) {
    const int reach = Pen->Width / 2 + 1;
    Touch(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach, std::max(y1, y2) + reach);
  }
  // A small ellipse drawn with a thin or clear pen whose box, with the pen's reach, lies
  // inside the pixels drawn is set from the pixels the painter gave the same ellipse
  // before (a wide pen's outline is not drawn the same everywhere: left to the painter).
  constexpr int small = 64;
  const int w = x2 - x1, h = y2 - y1;
  if (image_ && image_->depth() == 32 && w > 0 && h > 0 && w <= small && h <= small && Pen->Width <= 1) {
    const QRect area = Area();
    const int reach = 2;
    if (x1 - reach >= area.left() && y1 - reach >= area.top() && x2 + reach <= area.right() &&
        y2 + reach <= area.bottom()) {
      const qsizetype stride = image_->bytesPerLine();
      const EllipseStamp& e = StampFor(w, h, *Pen, *Brush, stride);
      if (e.usable) {
        uchar* const at = image_->bits() + stride * y1 + qsizetype(sizeof(QRgb)) * x1;
        const QRgb fill = Ink(Brush->Color), outline = Ink(Pen->Color);
        for (const qsizetype off : e.fill) *reinterpret_cast<QRgb*>(at + off) = fill;
        for (const qsizetype off : e.outline) *reinterpret_cast<QRgb*>(at + off) = outline;
        Changed(x1 - reach, y1 - reach, x2 + reach, y2 + reach);
        return;
      }
    }
  }
  const int reach = Pen->Width / 2 + 2;
  Paint(QRect(QPoint(std::min(x1, x2) - reach, std::min(y1, y2) - reach),
              QPoint(std::max(x1, x2) + reach, std::max(y1, y2) + reach)),
        [&](QPainter& p) {
          OutlineAndFill(p, *Pen, *Brush);
          p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        });
  Changed(int64_t(std::min(x1, x2)) - reach, int64_t(std::min(y1, y2)) - reach, int64_t(std::max(x1, x2)) + reach,
          int64_t(std::max(y1, y2)) + reach);
}

void TCanvas::Draw(int x, int y, TGraphic* g) {
  if (!g || g->Empty()) return;
  Ready();
  WithPainter(image_, Painter(), clip_, [&](QPainter& p) { p.drawImage(x, y, g->Image()); });
  Changed(x, y, int64_t(x) + g->Width() - 1, int64_t(y) + g->Height() - 1);
}

void TCanvas::TextOut(int x, int y, const String& text) {
  Ready();
  WithPainter(image_, Painter(), clip_, [&](QPainter& p) {
    QFont f = CanvasFont(*Font);
    p.setFont(f);
    QFontMetrics fm(f, p.device());
    QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    if (Brush->Style != bsClear) p.fillRect(box, QColor::fromRgb(ColorToRgb(Brush->Color)));
    p.setPen(QColor::fromRgb(ColorToRgb(Font->Color())));
    p.drawText(x, y + fm.ascent(), text);
  });
  const int w = TextWidth(text), h = TextHeight(text);
  pen_pos_ = TPoint{x + w, y};
  // The text's box, widened by a line's height for what a glyph reaches beyond its advance.
  Changed(int64_t(x) - h, int64_t(y) - 2, int64_t(x) + w + h, int64_t(y) + h + 2);
}

int TCanvas::TextWidth(const String& text) const {
  QFontMetrics fm(CanvasFont(*Font));
  return fm.horizontalAdvance(text);
}

int TCanvas::TextHeight(const String& text) const {
  QFontMetrics fm(CanvasFont(*Font));
  return fm.height();
}

// ---------------------------------------------------------------- pictures

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() { delete canvas_; }

void TBitmap::SetImage(const QImage& img) {
  image_ = img.convertToFormat(QImage::Format_RGB32);
  if (canvas_) canvas_->Retarget(&image_);
}

void TBitmap::SetSize(int w, int h) {
  if (w == image_.width() && h == image_.height()) return;
  QImage next(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  next.fill(Qt::white);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
  if (canvas_) canvas_->Retarget(&image_);
}

void TBitmap::LoadFromFile(const String& path) { SetImage(LoadPictureFile(path)); }

void TBitmap::SaveToFile(const String& path) const {
  if (!image_.save(path, "BMP")) throw EFOpenError(QString("Cannot create file \"%1\".").arg(path));
}

void TBitmap::Assign(const TBitmap* other) {
  if (other)
    SetImage(other->image_);
  else
    Clear();
}

void TBitmap::Clear() {
  image_ = QImage();
  if (canvas_) canvas_->Retarget(&image_);
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) canvas_ = new TImageCanvas(&image_);
  return canvas_;
}

void TIcon::LoadFromFile(const String& path) { image_ = LoadPictureFile(path); }

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const String& path) {
  bitmap_.SetImage(LoadPictureFile(path));
  if (OnChange) OnChange();
}

void TPicture::Assign(const TBitmap* bmp) {
  bitmap_.Assign(bmp);
  if (OnChange) OnChange();
}

QImage LoadPictureFile(const String& path) {
  QFileInfo fi(path);
  if (!fi.exists() || !fi.isFile() || !QFile(path).open(QIODevice::ReadOnly))
    throw EFOpenError(QString("Cannot open file \"%1\". No such file or directory").arg(path));
  const QString ext = fi.suffix().toLower();
  QImage img;
  if (ext == "jpg" || ext == "jpeg") {
    img = DecodeJpegFile(path);
  } else if (ext == "bmp" || ext == "ico") {
    QImageReader reader(path, ext.toLatin1());
    img = reader.read();
  } else {
    throw EInvalidGraphic(QString("Unknown picture file extension (.%1)").arg(ext));
  }
  if (img.isNull()) throw EInvalidGraphic(QString("Invalid picture file \"%1\"").arg(path));
  return img.convertToFormat(QImage::Format_RGB32);
}
