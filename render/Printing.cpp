#include "render/Printing.h"

#include <cmath>

#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MainState.h"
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
        pixelspercm_(MainState->pixelspercm) {}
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
    s->printercanvas = nullptr;
    s->printerpagewidth = 0;
    s->printerpageheight = 0;
  }

  double SavedPixelsPerCm() const { return pixelspercm_; }

 private:
  double originx_, originy_, paintedx_, paintedy_, pixelspercm_;
};

// The footer: the caption in 8-point type, about 5 mm from the left edge and four line
// heights above a line 7.5 mm above the bottom of the printable area.
void PrintFooter(TCanvas* canvas, int pageheight, int ppi, const String& text) {
  const ZentovaMainState* s = MainState;
  const double ppmm = ppi * 0.03937007874015748;
  TFont* font = canvas->Font;
  font->SetName("MS Sans Serif");
  font->SetSize(8);
  font->SetStyle(TFontStyles{});
  static const TColor colours[5] = {clBlack, clBlack, clRed, clGreen, clBlue};
  if (s->printcolor >= 1 && s->printcolor <= 4) font->SetColor(colours[s->printcolor]);
  const int h = 8 * font->PixelsPerInch / 72;
  const int x = 2 * static_cast<int>(2.5 * ppmm);
  const int y = static_cast<int>((static_cast<double>(pageheight) / ppi * 2.54 * 10 - 7.5) * ppmm) - 4 * h;
  canvas->TextOut(x, y, text);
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
  if (Form_ManualPageSetup && Form_ManualPageSetup->FitToPageChosen()) {
    PrintingOptions options;
    options.fitToPage(pagewidth, pageheight, ppi);
  }
  s->cmperpixel = 1 / s->pixelspercm;
  Conv->SetPixelFactors(s->pixelspercm, s->cmperpixel);
  const double scale = s->pixelspercm / keeper.SavedPixelsPerCm();
  s->vieworiginx *= scale;
  s->vieworiginy *= scale;
  s->paintedoriginx *= scale;
  s->paintedoriginy *= scale;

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
