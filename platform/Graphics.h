// Colours, pens, brushes, fonts, canvases and pictures.
//
// A canvas draws into a persistent image: drawing happens whenever the program wants
// (outside paint events) and the image keeps what was drawn until it is drawn over.
// Lines follow the class library's rules: a line drawn with LineTo leaves out its last
// pixel, and nothing is antialiased.
#pragma once

#include <QImage>
#include <algorithm>
#include <vector>
#include <functional>

#include "platform/Types.h"

class QPainter;
class QPainterPath;

// Named colours (0x00BBGGRR).
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;

// System colours (high byte 0xFF, low byte the system colour index).
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// The RGB value a colour shows as (system colours resolved to fixed values).
QRgb ColorToRgb(TColor c);
// The colour of an RGB value (0x00BBGGRR).
TColor RgbToColor(QRgb rgb);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNot, pmXor };
enum TBrushStyle { bsSolid, bsClear };
// Flood fill: the connected area of the seed's colour (surface), or the area bounded by
// a colour (border).
enum TFillStyle { fsSurface, fsBorder };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TFontStyles {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

// The interface font: the windows were designed in "MS Sans Serif", which Linux
// desktops lack. DejaVu Sans Condensed (Debian's fonts-dejavu-extra) stands in for it,
// one pixel smaller in eleven, so that every text takes about the width the windows
// were laid out for.
inline constexpr const char* DesignFontName = "MS Sans Serif";
inline constexpr const char* InterfaceFontFamily = "DejaVu Sans Condensed";
// The pixel size the stand-in takes for a design font of `pixels`.
int InterfaceFontPixels(int pixels);

// A font description. Controls apply a change at once through OnChange.
class TFont {
 public:
  String Name() const { return name_; }
  void SetName(const String& n);
  // Size in points; Height in pixels (negative: character height without leading).
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int pixels);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s);
  void SetBold(bool b);
  // Takes the name, size, colour and style of another font (not its change handler).
  void Assign(const TFont& other);
  int PixelsPerInch = 96;
  std::function<void()> OnChange;
  QFont ToQFont() const;

 private:
  void Changed();
  String name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
};

class TGraphic;

// Drawing on a persistent image (or, for the printer, on a paint device through a
// painter). Pen, Brush and Font are read when a drawing call is made.
class TCanvas {
 public:
  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen* Pen;
  TBrush* Brush;
  TFont* Font;

  void MoveTo(int x, int y);
  // Draws from the pen position to (x, y), leaving out the last pixel for thin pens.
  void LineTo(int x, int y);
  // Draws from the pen position through every point in turn, as a LineTo to each would;
  // on a painter (the printer) they go out as one polyline, the same shape at the
  // device's resolution at a fraction of the cost.
  void PolylineTo(const std::vector<TPoint>& points);
  // Walks the pen through points[0 .. n - 1] in turn: where draw[k] is set as LineTo to
  // that point would, else only moving it there. The same pixels as those calls, for a
  // figure of many short chords (an arc's one-degree steps) without their per-call cost.
  void PathTo(const TPoint* points, const uint8_t* draw, int n);
  // The same as PathTo with every chord drawn; a walk that lies, with the pen's reach,
  // inside the part of the image the calls may touch (a small figure in view) sets its
  // pixels without the per-chord checks.
  void ChordsTo(const TPoint* points, int n);
  // The same where the caller knows the box of the pen position and the points
  // (left, top, right, bottom, all included) and, with unit set, that no step moves a
  // coordinate by more than one pixel.
  void ChordsTo(const TPoint* points, int n, int l, int t, int r, int b, bool unit = false);
  // On a painter (the printer), draws the arc about (cx, cy) of radius r from angle a0 to
  // a1 (degrees, turning as from +x to +y) as a curve, from the pen position at its
  // start; true when drawn. Image canvases draw arcs from their vertices: false.
  bool CurveArc(double cx, double cy, double r, double a0, double a1);
  // On a painter, draws the quadratic curve from the pen position with control point
  // (cx, cy) to (x, y); true when drawn. Image canvases: false.
  bool CurveQuadTo(double cx, double cy, double x, double y);
  TPoint PenPos() const { return pen_pos_; }
  void SetPenPos(TPoint p) { pen_pos_ = p; }

  // Pixels[x][y] reads or sets one pixel.
  class PixelRef {
   public:
    PixelRef(TCanvas* c, int x, int y) : c_(c), x_(x), y_(y) {}
    PixelRef& operator=(TColor col) {
      c_->SetPixel(x_, y_, col);
      return *this;
    }
    operator TColor() const { return c_->GetPixel(x_, y_); }

   private:
    TCanvas* c_;
    int x_, y_;
  };
  class PixelColumn {
   public:
    PixelColumn(TCanvas* c, int x) : c_(c), x_(x) {}
    PixelRef operator[](int y) const { return PixelRef(c_, x_, y); }

   private:
    TCanvas* c_;
    int x_;
  };
  class PixelAccess {
   public:
    explicit PixelAccess(TCanvas* c) : c_(c) {}
    PixelColumn operator[](int x) const { return PixelColumn(c_, x); }

   private:
    TCanvas* c_;
  };
  PixelAccess Pixels{this};

  void SetPixel(int x, int y, TColor c);
  TColor GetPixel(int x, int y) const;
  // The pixels at (x, y) moved by each of the n offsets set to c, as SetPixel sets them
  // one by one.
  void SetPixels(int x, int y, const TPoint* offsets, int n, TColor c);

  // Fills the 4-connected area around (x, y) with the brush: with fsSurface the pixels of
  // colour c, with fsBorder the pixels of any colour but c. Image canvases only.
  void FloodFill(int x, int y, TColor c, TFillStyle style);
  // Fills [Left, Right) x [Top, Bottom) with the brush.
  void FillRect(const TRect& r);
  // Outline with the pen, inside filled with the brush; right and bottom edges excluded.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Ellipse inside the rectangle, outlined with the pen and filled with the brush.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Draws a picture unscaled with its top-left corner at (x, y).
  void Draw(int x, int y, TGraphic* g);
  void TextOut(int x, int y, const String& text);
  int TextWidth(const String& text) const;
  int TextHeight(const String& text) const;

  // Limits the raster calls on the image to r; the rest of the image stays as it is.
  // A null rectangle lifts the limit.
  void SetClipRect(const QRect& r) { clip_ = r; }
  QRect ClipRect() const { return clip_; }

  // The image drawn on, for canvases that draw on an image; null for the printer.
  QImage* Image() const {
    Ready();
    return image_;
  }
  // Sends the drawing to another image of the same size (a layer its caller keeps);
  // returns the image drawn on before, to be given back the same way. What is drawn on
  // another image is not told to OnChange: what shows has not changed.
  QImage* Redirect(QImage* img) {
    Ready();
    QImage* previous = image_;
    if (!home_) home_ = previous;
    image_ = img;
    if (img == home_) home_ = nullptr;
    return previous;
  }
  // While set, every line, pixel, ellipse and rectangle call widens *r by a box that holds
  // every pixel the call may set, whether the clip lets it through or not.
  void RecordBounds(QRect* r) { bounds_ = r; }
  bool RecordsBounds() const { return bounds_ != nullptr; }
  // Widens the recorded bounds by the box from (l, t) to (r, b), drawing nothing.
  void RecordReach(int l, int t, int r, int b) {
    Ready();
    if (bounds_) Touch(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
  }
  // The alpha every pixel set on the image by the line, path, pixel, fill, rectangle and
  // ellipse calls takes: 255 (opaque) unless set. A drawing shared among several images
  // marks in it which part of the drawing set each pixel, to join the images after.
  void SetInkAlpha(uint8_t alpha) { ink_ = static_cast<QRgb>(alpha) << 24; }
  uint8_t InkAlpha() const { return static_cast<uint8_t>(ink_ >> 24); }
  // While set (an image of this canvas's size), a thin solid line is drawn under it: where
  // the image is not transparent, the line's pixels take the image's colour instead.
  void SetUnderlay(const QImage* u) { under_ = u; }
  const QImage* Underlay() const { return under_; }
  // Called after every drawing call that may have set a pixel of the image, with the box
  // of every pixel it may have set there (a null box where that is not told; the window
  // schedules a repaint of that part of its image).
  std::function<void(const QRect& area)> OnChange;
  // For an image made when it is first needed: make runs once, before the next call that
  // draws on the image or reads it (a null make forgets one not run yet).
  void MakeImageOnFirstUse(std::function<void()> make) { make_ = std::move(make); }

 protected:
  // Canvases on an image.
  void SetImage(QImage* img) { image_ = img; }
  // Canvases on another device (the printer) give a painter; it stays theirs.
  virtual QPainter* Painter() { return nullptr; }
  // After a drawing call: box holds every pixel it may have set (all of the image where
  // null); far-off corners are held to the image.
  void Changed(const QRect& box = QRect());
  void Changed(int64_t l, int64_t t, int64_t r, int64_t b);

 private:
  void ThinLine(int x0, int y0, int x1, int y1);
  void PlotPattern(int x, int y, int step);
  void WideLine(int x0, int y0, int x1, int y1);
  void WideRaster(int x0, int y0, int x1, int y1);
  void WideRaster(int x0, int y0, int x1, int y1, const double* caps, int capreach, const QRect& area, QRgb rgb);
  // The part of the image the raster calls may touch.
  QRect Area() const;
  // The pixel value colour c is set as on the image.
  QRgb Ink(TColor c) const { return (ColorToRgb(c) & 0x00FFFFFFu) | ink_; }
  // A call that goes to a painter, on the image or the device; on the image every pixel it
  // sets lies within box.
  void Paint(const QRect& box, const std::function<void(QPainter&)>& call);
  void Touch(int l, int t, int r, int b);
  bool CurveOnPainter(const QPainterPath& path);
  void Ready() const {
    if (make_) MakeImage();
  }
  void MakeImage() const;
  mutable std::function<void()> make_;
  QImage* image_ = nullptr;
  QImage* home_ = nullptr;  // the image drawn on before a Redirect, until it is given back
  QRect* bounds_ = nullptr;
  const QImage* under_ = nullptr;
  QRgb ink_ = 0xFF000000u;
  TPoint pen_pos_;
  QRect clip_;
};

// A canvas on an image that belongs to someone else (a window's backing image).
class TImageCanvas : public TCanvas {
 public:
  explicit TImageCanvas(QImage* img) { SetImage(img); }
  void Retarget(QImage* img) { SetImage(img); }
};

// Base of the pictures.
// A picture is not copied: a bitmap deletes the canvas it owns, and a copy would delete it
// a second time.
class TGraphic {
 public:
  TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;
  virtual ~TGraphic() = default;
  virtual const QImage& Image() const = 0;
  int Width() const { return Image().width(); }
  int Height() const { return Image().height(); }
  bool Empty() const { return Image().isNull(); }
};

// A bitmap: an image with its own canvas.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  const QImage& Image() const override { return image_; }
  QImage& MutableImage() { return image_; }
  void SetImage(const QImage& img);
  void SetSize(int w, int h);
  void SetWidth(int w) { SetSize(w, image_.height()); }
  void SetHeight(int h) { SetSize(image_.width(), h); }
  // Loads a picture file; raises EFOpenError when it cannot be read.
  void LoadFromFile(const String& path);
  void SaveToFile(const String& path) const;
  void Assign(const TBitmap* other);
  void Clear();
  TCanvas* Canvas();

 private:
  QImage image_;
  TImageCanvas* canvas_ = nullptr;
};

// A window icon.
class TIcon : public TGraphic {
 public:
  const QImage& Image() const override { return image_; }
  void LoadFromFile(const String& path);

 private:
  QImage image_;
};

// A picture of any kind, loaded by the extension of its file name: ".bmp", ".ico",
// ".jpg"/".jpeg".
class TPicture {
 public:
  TPicture();
  ~TPicture();
  void LoadFromFile(const String& path);
  // Shows a bitmap (copied), or nothing for a null pointer.
  void Assign(const TBitmap* bmp);
  TBitmap* Bitmap() { return &bitmap_; }
  const QImage& Image() const { return bitmap_.Image(); }
  bool Empty() const { return bitmap_.Empty(); }
  std::function<void()> OnChange;

 private:
  TBitmap bitmap_;
};

// Decodes a picture file by its extension; raises EFOpenError when the file is missing
// or unreadable and EInvalidGraphic for an unknown extension or a broken file.
QImage LoadPictureFile(const String& path);
// JPEG decoding (libjpeg); a null image when the data is not a JPEG picture.
QImage DecodeJpegFile(const String& path);
