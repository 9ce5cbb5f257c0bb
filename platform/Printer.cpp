/*
 * Prints one document at a time, either to the system's printer or to a PDF file.
 * TPrinter::BeginDoc asks the current PrinterService for a painter and wraps it in a PageCanvas,
 * through which the page is drawn. EndDoc or Abort closes the document and goes to
 * services().printer again, so the service has to stay the same from BeginDoc until then. The
 * service owns the painter; TPrinter holds only a plain pointer and lets go of its canvas before
 * the service destroys the painter.
 */
#include "platform/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/Services.h"

namespace {

// The canvas of a printed page: every drawing call goes to the page's painter.
class PageCanvas : public TCanvas {
 public:
  explicit PageCanvas(QPainter* p) : painter_(p) {}

 protected:
  QPainter* Painter() override { return painter_; }

 private:
  QPainter* painter_;
};

// A printer of Qt: the system's printer that the dialogs set up (looked for when first
// used: finding the printers takes a while), or a PDF file.
class QtPrinterService : public PrinterService {
 public:
  QtPrinterService() = default;
  // Members are initialised in declaration order, so printer_ takes the address before owned_
  // empties the parameter. painter_ is declared last and hence destroyed first, while an owned
  // printer it draws on still exists.
  explicit QtPrinterService(std::unique_ptr<QPrinter> owned) : printer_(owned.get()), owned_(std::move(owned)) {}

  QPainter* BeginDoc(const String& title, String& error) override {
    Device().setDocName(title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&Device())) {
      painter_.reset();
      error = ToFile() ? QStringLiteral("The file %1 cannot be written.").arg(Device().outputFileName())
                       : QStringLiteral("The printer %1 cannot start a document.").arg(Device().printerName());
      return nullptr;
    }
    return painter_.get();
  }

  bool EndDoc(String& error) override {
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    if (!ended || Device().printerState() == QPrinter::Error || Device().printerState() == QPrinter::Aborted) {
      error = ToFile() ? QStringLiteral("The file %1 could not be written.").arg(Device().outputFileName())
                       : QStringLiteral("The printer %1 did not take the document.").arg(Device().printerName());
      return false;
    }
    // A PDF that is missing or empty counts as a failure even when painter and printer report
    // none; QFileInfo gives size 0 for a missing file.
    if (ToFile() && QFileInfo(Device().outputFileName()).size() <= 0) {
      error = QStringLiteral("The file %1 could not be written.").arg(Device().outputFileName());
      return false;
    }
    return true;
  }

  void Abort() override {
    // No painter is left after a failed BeginDoc or a finished EndDoc, so a late call does not
    // remove a file already written.
    if (!painter_) return;
    Device().abort();
    if (painter_->isActive()) painter_->end();
    painter_.reset();
    // A file holds at most a part of the page: it goes.
    if (ToFile()) QFile::remove(Device().outputFileName());
  }

 private:
  QPrinter& Device() {
    if (!printer_) printer_ = &SystemPrinter();
    return *printer_;
  }
  bool ToFile() { return Device().outputFormat() == QPrinter::PdfFormat; }
  QPrinter* printer_ = nullptr;
  std::unique_ptr<QPrinter> owned_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace

// The system's printer, shared by the print dialogs and the printing. On a machine
// without printers it writes a PDF file, in the documents folder unless the print
// dialog names another.
QPrinter& SystemPrinter() {
  // Built on the first call and never deleted, so the reference stays valid until the program
  // ends.
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      p->setOutputFormat(QPrinter::PdfFormat);
      QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
      p->setOutputFileName(QDir(dir).filePath("zentova-print.pdf"));
    }
    return p;
  }();
  return *printer;
}

std::shared_ptr<PrinterService> MakeSystemPrinter() { return std::make_shared<QtPrinterService>(); }

std::shared_ptr<PrinterService> MakePdfFilePrinter(const String& path, const QPageSize& size,
                                                   QPageLayout::Orientation orientation, const QMarginsF& marginsmm,
                                                   int dpi) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(dpi);
  printer->setPageLayout(QPageLayout(size, orientation, marginsmm, QPageLayout::Millimeter));
  return std::make_shared<QtPrinterService>(std::move(printer));
}

// ---------------------------------------------------------------- TPrinter

TPrinter::TPrinter() = default;

// A document still open is dropped, not sent, when the object goes away.
TPrinter::~TPrinter() {
  if (painter_) Abort();
}

void TPrinter::BeginDoc() {
  if (painter_) throw EPrinter(QStringLiteral("Printing in progress"));
  PrinterService* service = services().printer.get();
  if (!service) throw EPrinter(QStringLiteral("There is no printer."));
  String error;
  QPainter* p = service->BeginDoc(Title, error);
  if (!p) throw EPrinter(error);
  // Set only once the service has succeeded, so a failed start leaves Printing() false and another
  // BeginDoc possible. PixelsPerInch() reads painter_, so this must come before the font is set
  // up.
  painter_ = p;
  painter_->setRenderHint(QPainter::Antialiasing, false);
  canvas_ = std::make_unique<PageCanvas>(p);
  canvas_->Font->PixelsPerInch = PixelsPerInch();
}

void TPrinter::EndDoc() {
  if (!painter_) throw EPrinter(QStringLiteral("Printer is not printing"));
  // The state is cleared before the service is asked, so BeginDoc is allowed again even when this
  // raises EPrinter.
  canvas_.reset();
  painter_ = nullptr;
  String error;
  if (!services().printer->EndDoc(error)) throw EPrinter(error);
}

void TPrinter::Abort() {
  if (!painter_) return;
  canvas_.reset();
  painter_ = nullptr;
  services().printer->Abort();
}

int TPrinter::PageWidth() const { return painter_ ? painter_->device()->width() : 0; }

int TPrinter::PageHeight() const { return painter_ ? painter_->device()->height() : 0; }

int TPrinter::PixelsPerInch() const { return painter_ ? painter_->device()->logicalDpiY() : 0; }

TCanvas* TPrinter::Canvas() const { return canvas_.get(); }

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
