// The printer: one document of one page at a time, drawn through a canvas like any
// other. The page goes to the printer chosen in the print dialogs or, on a machine
// without printers, to a PDF file (platform/Services.h, PrinterService).
#pragma once

#include <memory>

#include "platform/Graphics.h"
#include "platform/Types.h"

class QPainter;
class QPrinter;
class PrinterService;

// Raised when the printer cannot start or finish a document.
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

class TPrinter : public TObject {
 public:
  TPrinter();
  ~TPrinter() override;

  // The document's name in the print queue.
  String Title;

  // Starts a document; the canvas then draws on its page. Raises EPrinter when the
  // printer cannot start one, or when a document is already open.
  void BeginDoc();
  // Ends the document and sends it; raises EPrinter when it did not reach the printer
  // or the file.
  void EndDoc();
  // Drops the open document: nothing is printed.
  void Abort();
  bool Printing() const { return painter_ != nullptr; }

  // The printable area of the page in printer pixels (0 outside a document).
  int PageWidth() const;
  int PageHeight() const;
  // The printer's resolution in pixels per inch (0 outside a document).
  int PixelsPerInch() const;

  // The page's canvas while a document is open, else null. Its font works at the
  // printer's resolution.
  TCanvas* Canvas() const;

 private:
  QPainter* painter_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
};

// The program's printer.
TPrinter* Printer();

// The system's printer, which the print dialogs set up, and the printer service that
// prints on it (a PDF file on a machine without printers).
QPrinter& SystemPrinter();
std::shared_ptr<PrinterService> MakeSystemPrinter();
