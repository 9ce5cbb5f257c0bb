// Printing: the drawing on one page of the printer, at the printer's resolution: at real
// size with the page placed over the drawing from the corner of the user's origin (a
// drawing larger than the page is said so before it prints), or the whole work area
// fitted to the page; with the routing arrows when they are shown and the window's
// caption as a footer.
#pragma once

#include "platform/Types.h"

class PrintingOptions {
 public:
  // Fits the work area to a printable page of pagewidth x pageheight printer pixels at
  // pixelsperinch: sets fitratio (the larger of the two work-to-page ratios) and
  // divides pixelspercm by it.
  void fitToPage(double pagewidth, double pageheight, double pixelsperinch);
};

// Prints the drawing; caption is the footer's text. The screen's
// scale and view origins are the same afterwards, whatever happened. A printer that
// fails is reported in a message box; the result is then false.
bool PrintCurrentView(const String& caption);
