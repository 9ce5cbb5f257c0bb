// Printing and the page setup window: the page a print leaves on the fake printer, the
// screen's view after every way out of a print, the fit to the page, the footer, and
// the window's style list and Done.
#include <QPainter>

#include "RenderKit.h"
#include "platform/Printer.h"
#include "render/ManualPageSetup.h"
#include "render/Printing.h"
#include "support/FakeServices.h"

using namespace rk;

namespace {

// Machine units of a length in centimetres.
int32_t Cm(double cm) { return static_cast<int32_t>(std::lround(cm * 5669.29133858)); }

ObjectRecord LineCm(double x1, double y1, double x2, double y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = Cm(x1), r.y1 = Cm(y1), r.x2 = Cm(x2), r.y2 = Cm(y2);
  return r;
}

class Printing : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    printer = Fakes().printer.get();
    page = Form_ManualPageSetup;
    page->Style->SetItemIndex(0);
    page->Hide();
    f->SetEnabled(true);
    f->SetCaption("Zentova : /tmp/part.cad");
    f->workspaceorigin = 0;  // the page over the drawing from its top left corner
  }
  void TearDown() override {
    page->Style->SetItemIndex(0);
    page->Hide();
    f->SetEnabled(true);
    RenderTest::TearDown();
  }
  // File > Print with the page set up and the print dialog confirmed.
  void PrintConfirmed() {
    f->pagesetdone = 1;
    Fakes().printDialogs->answers.push_back(true);
    f->Print1Click(nullptr);
  }
  // Dark pixels of the printed page in a rectangle.
  int Ink(int x0, int y0, int x1, int y1, QRgb colour = 0) const {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(y1, printer->page.height() - 1); ++y)
      for (int x = std::max(0, x0); x <= std::min(x1, printer->page.width() - 1); ++x) {
        const QRgb p = printer->page.pixel(x, y) & 0xFFFFFF;
        if (colour ? p == colour : p != 0xFFFFFF) ++n;
      }
    return n;
  }
  // First and last inked column of a page row.
  std::pair<int, int> RowExtent(int y) const {
    int first = -1, last = -1;
    for (int x = 0; x < printer->page.width(); ++x)
      if ((printer->page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }

  FakePrinter* printer = nullptr;
  TForm_ManualPageSetup* page = nullptr;
};

TEST_F(Printing, RefusesUntilThePageIsSetUp) {
  Fakes().messages->Script(IDOK);
  f->Print1Click(nullptr);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "Setup printer in File->Print Setup first");
  EXPECT_EQ(Fakes().printDialogs->printCalls, 0);
  EXPECT_TRUE(printer->titles.empty());
  EXPECT_TRUE(f->refreshrequest);

  // The print dialog cancelled: nothing printed either.
  f->pagesetdone = 1;
  f->refreshrequest = false;
  Fakes().printDialogs->answers.push_back(false);
  f->Print1Click(nullptr);
  EXPECT_EQ(Fakes().printDialogs->printCalls, 1);
  EXPECT_TRUE(printer->titles.empty());
  EXPECT_TRUE(f->refreshrequest);
}

// A 3 cm line is 3 cm on paper at real size, whatever the screen's zoom; the work area's
// width spans the page when fitted.
TEST_F(Printing, PrintsAtThePrintersScale) {
  struct Case {
    const char* name;
    double zoom;
    int style;
    double expectedpx;  // printed length of the line (100 pixels per inch)
  };
  // Fit: 58.7 x 38.4 cm on 8 x 10.5 in: the width ratio 2.889 is the larger.
  const double fit = 58.7 / (8 * 2.54);
  const Case cases[] = {
      {"real size", 1, 0, 3 / 2.54 * 100},
      {"real size, the screen at zoom 2", 2, 0, 3 / 2.54 * 100},
      {"fit to page", 1, 1, 3 / 2.54 * 100 / fit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put({LineCm(1, 1, 4, 1)});
    f->zoom = f->paintedzoom = c.zoom;
    page->Style->SetItemIndex(c.style);
    printer->Clear();
    PrintConfirmed();
    ASSERT_EQ(printer->ended, 1);
    printer->ended = 0;
    int y = 0;
    while (y < printer->page.height() && RowExtent(y).first < 0) ++y;
    ASSERT_LT(y, printer->page.height()) << "nothing printed";
    const auto [first, last] = RowExtent(y);
    EXPECT_NEAR(last - first, c.expectedpx, 1.5);
    EXPECT_NEAR(f->fitratio, c.style ? fit : 1.0, 1e-9);
    EXPECT_EQ(printer->titles.back(), "Zentova : /tmp/part.cad");
  }
  // Pens a screen pixel wide: 100 / 96 printer pixels rounds to 1.
  EXPECT_DOUBLE_EQ(f->printerscreenratio, 100.0 / 96);
  EXPECT_EQ(f->printerpenwidth, 1);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

// At real size the page lies over the drawing: the corner of the drawing's extent on the
// side of the user's origin at the same corner of the page (the middle: centred), the
// part above the footer when the footer is printed. A drawing larger than that is said so
// before it prints, and the page shows it from that corner.
TEST_F(Printing, RealSizePlacesThePageOverTheDrawingFromTheOriginsCorner) {
  // The fake page: 800 x 1050 pixels at 100 per inch; the footer's text starts at row 976
  // and the drawing keeps above the footer's line height (11) over it.
  const double pxpercm = 100 / 2.54, w = 3 * pxpercm, h = 2 * pxpercm;
  struct Row {
    int origin;
    bool footer;
    double left, top;  // expected page pixels of the rectangle's left and top edges
  };
  const Row rows[] = {
      {0, true, 0, 0},                        // top left
      {1, true, 0, 965 - h},                  // bottom left, above the footer
      {1, false, 0, 1049 - h},                // bottom left, no footer
      {3, false, 799 - w, 0},                 // top right
      {4, false, 799 - w, 1049 - h},          // bottom right
      {2, false, 399.5 - w / 2, 524.5 - h / 2},  // middle
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "origin " << r.origin << (r.footer ? " with the footer" : ""));
    f->workspaceorigin = r.origin;
    f->printfilename = r.footer;
    // A 3 x 2 cm rectangle far from the work area's corners.
    Put({LineCm(20, 15, 23, 15), LineCm(23, 15, 23, 17), LineCm(23, 17, 20, 17), LineCm(20, 17, 20, 15)});
    printer->Clear();
    PrintConfirmed();
    ASSERT_EQ(printer->ended, 1);
    EXPECT_TRUE(Fakes().messages->boxes.empty());
    // The rectangle's ink, away from the footer.
    int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1;
    for (int y = 0; y < (r.footer ? 970 : 1050); ++y)
      for (int x = 0; x < 800; ++x)
        if ((printer->page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GE(x1, 0) << "nothing printed";
    EXPECT_NEAR(x1 - x0, w, 1.5);
    EXPECT_NEAR(y1 - y0, h, 1.5);
    EXPECT_NEAR(x0, r.left, 2.5);
    EXPECT_NEAR(y0, r.top, 2.5);
  }

  // 30 cm across on a page of 20.3 cm: the message, then the page from the left.
  f->workspaceorigin = 1;
  f->printfilename = false;
  Put({LineCm(5, 30, 35, 30), LineCm(5, 30, 5, 25)});
  printer->Clear();
  Fakes().messages->Script(IDOK);
  PrintConfirmed();
  ASSERT_EQ(printer->ended, 1);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  const String text = Fakes().messages->boxes[0].text;
  EXPECT_TRUE(text.startsWith("The drawing (30.0 cm x 5.0 cm) is larger than the page (20.2 cm x 26.6 cm)"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("bottom left corner")) << text.toStdString();
  EXPECT_GT(Ink(0, 1040, 3, 1049), 0) << "the drawing's lower left corner is not at the page's";
  EXPECT_GT(Ink(790, 1040, 799, 1049), 0) << "the bottom line does not run on to the page's right edge";
}

TEST_F(Printing, FitToPageTakesTheLargerRatioInTheWorkUnit) {
  struct Case {
    bool metric;
    double workwidth, workheight;
    double pagewidthin, pageheightin;
    double fitratio;
  };
  const Case cases[] = {
      {true, 60, 40, 20 / 2.54, 27 / 2.54, 3.0},         // the width fills the page
      {true, 10, 30, 20 / 2.54, 27 / 2.54, 30.0 / 27},   // the height fills the page
      {true, 5, 5, 20 / 2.54, 27 / 2.54, 0.25},          // smaller than the page: enlarged
      {false, 24, 16, 8, 10.5, 3.0},                     // inches
  };
  for (const Case& c : cases) {
    Conv->unitmetric = c.metric;
    Conv->unitimperial = !c.metric;
    f->workwidth = c.workwidth;
    f->workheight = c.workheight;
    f->pixelspercm = 600 / 2.54;
    PrintingOptions options;
    options.fitToPage(c.pagewidthin * 600, c.pageheightin * 600, 600);
    EXPECT_NEAR(f->fitratio, c.fitratio, 1e-9);
    EXPECT_NEAR(f->pixelspercm, 600 / 2.54 / c.fitratio, 1e-9);
  }
}

// Whatever way a print ends, the screen keeps its view: the scale of its unit, the
// origins, the zoom and the scroll; a failing printer is reported, never taken for done.
TEST_F(Printing, EveryWayOutRestoresTheScreensView) {
  struct Case {
    const char* name;
    bool metric;
    bool failBegin, failEnd, noPage;
    bool printed;
  };
  const Case cases[] = {
      {"printed", true, false, false, false, true},
      {"printed in inches", false, false, false, false, true},
      {"printer does not start", true, true, false, false, false},
      {"printer fails at the end", true, false, true, false, false},
      {"failure while drawing", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Conv->unitmetric = c.metric;
    Conv->unitimperial = !c.metric;
    const double ppcm = c.metric ? 20.0 : 19.68503937007874;
    f->pixelspercm = ppcm;
    f->cmperpixel = c.metric ? 0.05 : 0.0508;
    Conv->SetPixelFactors(f->pixelspercm, f->cmperpixel);
    const double p2m = Conv->pixeltomachine, m2p = Conv->machinetopixel;
    f->zoom = f->paintedzoom = 2;
    f->vieworiginx = 13.5, f->vieworiginy = 7.25;
    f->paintedoriginx = 12, f->paintedoriginy = 6;
    f->scrollx = f->paintedscrollx = 40;
    f->scrolly = f->paintedscrolly = 30;
    Put({LineCm(1, 1, 11, 1)});
    printer->Clear();
    printer->failBegin = c.failBegin;
    printer->failEnd = c.failEnd;
    if (c.noPage) printer->SetPage(0, 0, 100);
    Fakes().messages->Clear();
    if (!c.printed) Fakes().messages->Script(IDOK);
    PrintConfirmed();

    EXPECT_EQ(f->pixelspercm, ppcm);
    EXPECT_EQ(f->cmperpixel, c.metric ? 0.05 : 0.0508);
    EXPECT_EQ(Conv->pixeltomachine, p2m);
    EXPECT_EQ(Conv->machinetopixel, m2p);
    EXPECT_EQ(f->vieworiginx, 13.5);
    EXPECT_EQ(f->vieworiginy, 7.25);
    EXPECT_EQ(f->paintedoriginx, 12);
    EXPECT_EQ(f->paintedoriginy, 6);
    EXPECT_EQ(f->zoom, 2);
    EXPECT_EQ(f->scrollx, 40);
    EXPECT_EQ(f->scrolly, 30);
    EXPECT_EQ(f->printercanvas, nullptr);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_TRUE(f->refreshrequest);
    if (c.printed) {
      EXPECT_TRUE(Fakes().messages->boxes.empty());
      EXPECT_EQ(printer->ended, 1);
    } else {
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
      EXPECT_TRUE(Fakes().messages->boxes[0].text.startsWith("The drawing was not printed."));
      EXPECT_EQ(printer->aborted, c.noPage ? 1 : 0);
    }
  }
}

// The footer is the caption, about 5 mm in from the left, in the colour printcolor
// names; printfilename 0 leaves it out. The routing arrows print only while shown.
TEST_F(Printing, FooterAndArrowsFollowTheirSettings) {
  // The footer's line at 100 pixels per inch: ppmm 3.937, h 11; x 2 * 9 = 18,
  // y trunc((1050 / 100 * 25.4 - 7.5) * 3.937) - 4 * 11 = 1020 - 44 = 976.
  const int fx = 18, fy = 976;
  struct Case {
    bool printfilename;
    int printcolor;
    bool inked;
    QRgb colour;  // 0: any ink
  };
  const Case cases[] = {
      {true, 0, true, 0},
      {true, 2, true, 0xFF0000},
      {true, 4, true, 0x0000FF},
      {false, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printcolor);
    f->printfilename = c.printfilename;
    f->printcolor = c.printcolor;
    Put({});
    PrintConfirmed();
    EXPECT_EQ(Ink(fx, fy, fx + 200, fy + 12, c.colour) > 10, c.inked);
    EXPECT_EQ(Ink(0, 0, 799, fy - 2), 0);
    EXPECT_EQ(Ink(0, 0, fx - 2, 1049), 0);
  }

  // A routed line: its arrowhead (barbs of 5 x 8 printer pixels) only with the overlay.
  f->printfilename = false;
  f->showtoolwidth = false;
  // A point at the work area's corner: the page starts there.
  ObjectRecord corner = blankrecord;
  corner.type = otPoint;
  Put({LineCm(2, 2, 12, 2), corner});
  Route(0);
  const int tipx = static_cast<int>(std::lround(12 / 2.54 * 100)), tipy = static_cast<int>(std::lround(2 / 2.54 * 100));
  for (bool arrows : {false, true}) {
    f->showroutarrows = arrows;
    PrintConfirmed();
    EXPECT_EQ(Ink(tipx - 40, tipy - 20, tipx - 5, tipy - 3) > 0, arrows);
  }
}

TEST_F(Printing, PrintSetupShowsThePageSetupOverADisabledMainWindow) {
  Fakes().printDialogs->answers.push_back(false);
  f->PrintSetup1Click(nullptr);
  EXPECT_FALSE(page->Visible());
  EXPECT_TRUE(f->Enabled());

  Fakes().printDialogs->answers.push_back(true);
  f->PrintSetup1Click(nullptr);
  EXPECT_EQ(Fakes().printDialogs->setupCalls, 2);
  EXPECT_TRUE(page->Visible());
  EXPECT_FALSE(f->Enabled());
  EXPECT_TRUE(f->refreshrequest);

  // Closing the window gives the main window back but sets nothing up.
  page->Close();
  EXPECT_FALSE(page->Visible());
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(f->pagesetdone, 0);

  // Done does.
  Fakes().printDialogs->answers.push_back(true);
  f->PrintSetup1Click(nullptr);
  page->Button1->Click();
  EXPECT_FALSE(page->Visible());
  EXPECT_TRUE(f->Enabled());
  EXPECT_EQ(f->pagesetdone, 1);
}

TEST_F(Printing, StyleListAndItsDescription) {
  EXPECT_EQ(page->Caption(), "Page Setup");
  EXPECT_EQ(page->Button1->Caption(), "Done");
  EXPECT_EQ(page->Label4->Caption(), "Print Style");
  ASSERT_EQ(page->Style->Items()->Count(), 2);
  EXPECT_EQ(page->Style->Items()->Strings(0), "Real Dimensions");
  EXPECT_EQ(page->Style->Items()->Strings(1), "Fit to Page");
  EXPECT_FALSE(page->SizeSelect->Visible());
  EXPECT_FALSE(page->RadioButton2->Visible());
  EXPECT_TRUE(page->RadioButton1->Checked());

  const QStringList real = {MessageTable[365], MessageTable[366], MessageTable[367]};
  const QStringList fit = {MessageTable[368], MessageTable[369], MessageTable[370]};
  EXPECT_EQ(page->StyleDescription->Items()->List(), real);
  page->Style->SetItemIndex(1);
  EXPECT_EQ(page->StyleDescription->Items()->List(), fit);
  EXPECT_TRUE(page->FitToPageChosen());
  page->Style->SetItemIndex(0);
  EXPECT_EQ(page->StyleDescription->Items()->List(), real);
  // A typed text that names no style: no selection, no description, real dimensions.
  page->Style->SetText("A3");
  EXPECT_EQ(page->Style->ItemIndex(), -1);
  EXPECT_TRUE(page->StyleDescription->Items()->List().isEmpty());
  EXPECT_FALSE(page->FitToPageChosen());
}

}  // namespace
