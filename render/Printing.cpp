#include "render/Printing.h"

#include <algorithm>
#include <cmath>

#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/DrawingExtent.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ManualPageSetup.h"

namespace {

// The view factors a print changes. They go back to the screen's on every way out of
// the print, a failing printer included.
class ScreenViewKeeper {
 public:
  ScreenViewKeeper()
      : originx_(MainState->vieworiginx),
        originy_(MainState->vieworiginy),
        paintedx_(MainState->paintedoriginx),
        paintedy_(MainState->paintedoriginy),
        pixelspercm_(MainState->pixelspercm),
        zoom_(MainState->zoom),
        scrollx_(MainState->scrollx),
        scrolly_(MainState->scrolly) {}
  ScreenViewKeeper(const ScreenViewKeeper&) = delete;
  ScreenViewKeeper& operator=(const ScreenViewKeeper&) = delete;

  ~ScreenViewKeeper() {
    ZentovaMainState* s = MainState;
    s->pixelspercm = Conv->unitmetric ? 20.0 : 19.68503937007874;
    s->cmperpixel = Conv->unitmetric ? 0.05 : 0.0508;
    Conv->SetPixelFactors(s->pixelspercm, s->cmperpixel);
    s->vieworiginx = originx_;
    s->vieworiginy = originy_;
    s->paintedoriginx = paintedx_;
    s->paintedoriginy = paintedy_;
    s->zoom = zoom_;
    s->scrollx = scrollx_;
    s->scrolly = scrolly_;
    s->printercanvas = nullptr;
    s->printerpagewidth = 0;
    s->printerpageheight = 0;
  }

  double SavedPixelsPerCm() const { return pixelspercm_; }

 private:
  double originx_, originy_, paintedx_, paintedy_, pixelspercm_, zoom_;
  int32_t scrollx_, scrolly_;
};

// The footer's line height and the top of its text: the caption in 8-point type four
// line heights above a line 7.5 mm above the bottom of the printable area.
int FooterLineHeight(TCanvas* canvas) { return 8 * canvas->Font->PixelsPerInch / 72; }
int FooterTop(TCanvas* canvas, int pageheight, int ppi) {
  const double ppmm = ppi * 0.03937007874015748;
  return static_cast<int>((static_cast<double>(pageheight) / ppi * 2.54 * 10 - 7.5) * ppmm) -
         4 * FooterLineHeight(canvas);
}

// The footer: the caption about 5 mm from the left edge, at FooterTop.
void PrintFooter(TCanvas* canvas, int pageheight, int ppi, const String& text) {
  const ZentovaMainState* s = MainState;
  const double ppmm = ppi * 0.03937007874015748;
  TFont* font = canvas->Font;
  font->SetName("MS Sans Serif");
  font->SetSize(8);
  font->SetStyle(TFontStyles{});
  static const TColor colours[5] = {clBlack, clBlack, clRed, clGreen, clBlue};
  if (s->printcolor >= 1 && s->printcolor <= 4) font->SetColor(colours[s->printcolor]);
  const int x = 2 * static_cast<int>(2.5 * ppmm);
  canvas->TextOut(x, FooterTop(canvas, pageheight, ppi), text);
}

// A length of printer pixels in the unit of the work area, for the messages.
String PageLength(double pixels, int ppi) {
  const double inches = pixels / ppi;
  return Conv->unitmetric ? FloatToStrF(inches * 2.54, ffFixed, 15, 1) + " cm" : FloatToStrF(inches, ffFixed, 15, 2) + " in";
}

// Real size: zoom 1, no scroll, and the page over the drawing, the corner of the drawing's
// extent on the side of the user's origin at the same corner of the part of the page
// left to the drawing (above the footer when it is printed); centred on the extent when
// the origin is the middle. A drawing larger than that part of the page is said so
// before it is printed: the page then shows the part of it from that corner.
void PlaceThePageOverTheDrawing(int pagewidth, int pageheight, int ppi, TCanvas* canvas) {
  ZentovaMainState* s = MainState;
  s->zoom = 1.0;
  s->scrollx = s->scrolly = 0;
  DrawingBox box;
  if (!DrawingExtent(objects, s->objnum, box)) {
    s->vieworiginx = s->vieworiginy = 0;
    return;
  }
  const double m = Conv->machinetopixel;
  const double x0 = box.x0 * m, x1 = box.x1 * m, y0 = box.y0 * m, y1 = box.y1 * m;
  // The pen's half width and a pixel stay inside the page on every side.
  const double inset = 0.5 * std::max(1, s->printerpenwidth) + 1;
  const double usablewidth = pagewidth - 2 * inset;
  const int footer = s->printfilename ? FooterTop(canvas, pageheight, ppi) - FooterLineHeight(canvas) : pageheight;
  const double usableheight = std::max(1, footer) - 2 * inset;
  const int origin = s->workspaceorigin;
  const bool right = origin == 3 || origin == 4, bottom = origin == 1 || origin == 4, middle = origin == 2;
  if (middle) {
    s->vieworiginx = (x0 + x1) / 2 - pagewidth / 2.0;
    s->vieworiginy = (y0 + y1) / 2 - (inset + usableheight / 2);
  } else {
    s->vieworiginx = right ? x1 - (inset + usablewidth) : x0 - inset;
    s->vieworiginy = bottom ? y1 - (inset + usableheight) : y0 - inset;
  }
  if (x1 - x0 <= usablewidth && y1 - y0 <= usableheight) return;
  static const char* const corners[5] = {"top left", "bottom left", "middle", "top right", "bottom right"};
  const String where = origin >= 0 && origin <= 4 ? String(corners[origin]) : String("top left");
  ShowMessage(QStringLiteral("The drawing (%1 x %2) is larger than the page (%3 x %4) at real size.\n"
                             "The page shows the part of it from its %5%6; to print all of it, "
                             "choose \"Fit to Page\" in File > Print Setup.")
                  .arg(PageLength(x1 - x0, ppi), PageLength(y1 - y0, ppi), PageLength(usablewidth, ppi),
                       PageLength(usableheight, ppi), where, middle ? String() : String(" corner")));
}

// The page itself, once the document is open: the printer's scale in place of the
// screen's, the drawing, the arrows and the footer.
void PrintPage(TPrinter* printer, const ScreenViewKeeper& keeper, const String& caption) {
  ZentovaMainState* s = MainState;
  const int pagewidth = printer->PageWidth(), pageheight = printer->PageHeight();
  const int ppi = printer->PixelsPerInch();
  if (ppi <= 0 || pagewidth <= 0 || pageheight <= 0) throw EPrinter(QStringLiteral("The printer has no page."));
  const int screenppi = s->maincanvas ? s->maincanvas->Font->PixelsPerInch : 96;
  s->printerscreenratio = static_cast<double>(ppi) / screenppi;
  s->printerpenwidth = RoundHalfAway(s->printerscreenratio);

  s->pixelspercm = ppi * 0.3937007874015748;
  s->fitratio = 1.0;
  const bool fit = Form_ManualPageSetup && Form_ManualPageSetup->FitToPageChosen();
  if (fit) {
    PrintingOptions options;
    options.fitToPage(pagewidth, pageheight, ppi);
  }
  s->cmperpixel = 1 / s->pixelspercm;
  Conv->SetPixelFactors(s->pixelspercm, s->cmperpixel);
  if (fit) {
    const double scale = s->pixelspercm / keeper.SavedPixelsPerCm();
    s->vieworiginx *= scale;
    s->vieworiginy *= scale;
    s->paintedoriginx *= scale;
    s->paintedoriginy *= scale;
  } else {
    PlaceThePageOverTheDrawing(pagewidth, pageheight, ppi, printer->Canvas());
    s->paintedoriginx = s->vieworiginx;
    s->paintedoriginy = s->vieworiginy;
  }

  s->printercanvas = printer->Canvas();
  s->printerpagewidth = pagewidth;
  s->printerpageheight = pageheight;
  DrawObject->AllObjectsToPrinter();
  if (s->showroutarrows) DrawObject->DrawRoutingArrowToPrinter();
  if (s->printfilename) PrintFooter(printer->Canvas(), pageheight, ppi, caption);
}

}  // namespace

void PrintingOptions::fitToPage(double pagewidth, double pageheight, double pixelsperinch) {
  TRACE("PrintingOptions::fitToPage");
  ZentovaMainState* s = MainState;
  const double unit = Conv->unitmetric ? 2.54 : 1.0;
  const double width = pagewidth / pixelsperinch * unit, height = pageheight / pixelsperinch * unit;
  const double rw = s->workwidth / width, rh = s->workheight / height;
  s->fitratio = rh >= rw ? rh : rw;
  s->pixelspercm = s->pixelspercm / s->fitratio;
}

bool PrintCurrentView(const String& caption) {
  TRACE("PrintCurrentView");
  TPrinter* printer = Printer();
  printer->Title = caption;
  String failure;
  bool printed = false;
  try {
    printer->BeginDoc();
    ScreenViewKeeper keeper;
    try {
      PrintPage(printer, keeper, caption);
      printer->EndDoc();
      printed = true;
    } catch (...) {
      printer->Abort();
      throw;
    }
  } catch (const Exception& e) {
    failure = e.Message;
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  if (!printed) ShowMessage(QStringLiteral("The drawing was not printed.\n") + failure);
  return printed;
}
