// Printing through the PDF printer, measured on the page as poppler's pdftoppm renders
// it: a 10 cm square and a 4 in circle come out at their true size, and the work area
// fitted to the page spans the printable width.
#include <QFileInfo>
#include <QPointF>
#include <cmath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "RenderKit.h"
#include "platform/Services.h"
#include "render/ManualPageSetup.h"
#include "support/FakeServices.h"
#include "support/Oracle.h"

using namespace rk;

namespace {

constexpr double MmPerInch = 25.4;
constexpr int Dpi = 150;  // of the rendered page image
constexpr double Margin = 10;  // mm, on every side of the A4 page

int32_t Cm(double cm) { return static_cast<int32_t>(std::lround(cm * 5669.29133858)); }

ObjectRecord LineCm(double x1, double y1, double x2, double y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = Cm(x1), r.y1 = Cm(y1), r.x2 = Cm(x2), r.y2 = Cm(y2);
  return r;
}

ObjectRecord CircleCm(double cx, double cy, double radius) {
  ObjectRecord r = blankrecord;
  r.type = otArc;
  r.xc = Cm(cx), r.yc = Cm(cy), r.r = Cm(radius);
  r.ti = 0, r.tf = 1296000;
  r.x1 = r.x2 = Cm(cx + radius), r.y1 = r.y2 = Cm(cy);
  return r;
}

double PagePx(double mm) { return mm / MmPerInch * Dpi; }

// An arc about (cx, cy) cm of the radius from a0 to a1 degrees (turning from +x to +y,
// y down the page).
ObjectRecord ArcCm(double cx, double cy, double radius, double a0, double a1) {
  ObjectRecord r = CircleCm(cx, cy, radius);
  r.ti = static_cast<int32_t>(std::lround(a0 * 3600)), r.tf = static_cast<int32_t>(std::lround(a1 * 3600));
  const double pi = 3.14159265358979323846;
  r.x1 = Cm(cx + radius * std::cos(a0 * pi / 180)), r.y1 = Cm(cy + radius * std::sin(a0 * pi / 180));
  r.x2 = Cm(cx + radius * std::cos(a1 * pi / 180)), r.y2 = Cm(cy + radius * std::sin(a1 * pi / 180));
  return r;
}

class PrintToPdf : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    pdf = dir.filePath("page.pdf");
    services().printer = MakePdfFilePrinter(pdf, QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(Margin, Margin, Margin, Margin), 600);
    f->SetCaption("Zentova : /home/user/bracket.cad");
    f->workspaceorigin = 0;  // the page over the drawing from its top left corner
    // The work-area frame, a 10 cm square at (2, 2) cm and a 4 in circle about (7.5, 19) cm.
    const double W = f->workwidth, H = f->workheight;
    Put({LineCm(0, 0, W, 0), LineCm(W, 0, W, H), LineCm(W, H, 0, H), LineCm(0, H, 0, 0),
         LineCm(2, 2, 12, 2), LineCm(12, 2, 12, 12), LineCm(12, 12, 2, 12), LineCm(2, 12, 2, 2),
         CircleCm(7.5, 19, 2 * 2.54)});
  }
  void TearDown() override {
    services().printer = Fakes().printer;
    Form_ManualPageSetup->Style->SetItemIndex(0);
    RenderTest::TearDown();
  }

  // Prints with the style given and renders the page with pdftoppm. At real size a
  // drawing larger than the page (the work area's frame) is said so first.
  void PrintAndRender(int style, bool largerthanthepage = false) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is not installed";
    Form_ManualPageSetup->Style->SetItemIndex(style);
    f->pagesetdone = 1;
    Fakes().printDialogs->answers.push_back(true);
    if (largerthanthepage) Fakes().messages->Script(IDOK);
    f->Print1Click(nullptr);
    ASSERT_EQ(Fakes().messages->boxes.size(), largerthanthepage ? 1u : 0u);
    if (largerthanthepage) {
      EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("is larger than the page"));
      EXPECT_TRUE(Fakes().messages->boxes[0].text.contains("from its top left corner"));
    }
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const QString prefix = dir.filePath("page");
    QProcess p;
    p.start(pdftoppm, {"-r", QString::number(Dpi), "-gray", "-singlefile", pdf, prefix});
    std::string why;
    ASSERT_TRUE(WaitForOracle(p, why)) << "pdftoppm " << why;
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(image.load(prefix + ".pgm"));
    ASSERT_EQ(image.width(), std::lround(PagePx(210)));
  }

  bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }

  // Centres (page mm) of the dark runs crossed along a row or a column between a and b (mm).
  std::vector<double> Runs(bool row, double at, double a, double b) const {
    std::vector<double> centres;
    const int fixed = static_cast<int>(std::lround(PagePx(at)));
    int start = -1;
    const int size = row ? image.width() : image.height();
    const int from = std::max(0, static_cast<int>(PagePx(a))), to = std::min(size - 1, static_cast<int>(PagePx(b)));
    for (int i = from; i <= to + 1; ++i) {
      const bool d = i <= to && (row ? Dark(i, fixed) : Dark(fixed, i));
      if (d && start < 0) start = i;
      if (!d && start >= 0) {
        centres.push_back(((start + i - 1) / 2.0 + 0.5) / Dpi * MmPerInch);
        start = -1;
      }
    }
    return centres;
  }
  // Distance between the first and last dark run crossed (mm).
  double Span(bool row, double at, double a, double b) const {
    const std::vector<double> c = Runs(row, at, a, b);
    if (c.size() < 2) return -1;
    return c.back() - c.front();
  }

  QTemporaryDir dir;
  QString pdf;
  QImage image;
};

// The work area's frame makes the drawing larger than the page: the page shows it from
// the corner of the origin (the top left here), each shape at its true size.
TEST_F(PrintToPdf, RealDimensionsKeepTheTrueSize) {
  PrintAndRender(0, true);
  // The square spans 30..130 mm of the page both ways (10 mm margin + 20 mm).
  EXPECT_NEAR(Span(true, 80, 20, 150), 100, 0.5);
  EXPECT_NEAR(Span(false, 80, 20, 140), 100, 0.5);
  const std::vector<double> left = Runs(true, 80, 20, 150);
  ASSERT_FALSE(left.empty());
  EXPECT_NEAR(left.front(), 30, 0.5);
  // The circle of 4 in (101.6 mm) about (85, 200) mm.
  EXPECT_NEAR(Span(true, 200, 20, 150), 101.6, 0.5);
  EXPECT_NEAR(Span(false, 85, 140, 260), 101.6, 0.5);
  // The footer: ink near the bottom left, above the 7.5 mm line.
  int ink = 0;
  for (int y = static_cast<int>(PagePx(255)); y < static_cast<int>(PagePx(280)); ++y)
    for (int x = static_cast<int>(PagePx(12)); x < static_cast<int>(PagePx(80)); ++x) ink += Dark(x, y);
  EXPECT_GT(ink, 50);
}

// Arcs and parabolas go to the printer as curves: every point of each true shape has ink
// within a pixel of the rendered page, and no ink lies farther than two pixels (the
// rendered hairline's width) from them.
TEST_F(PrintToPdf, CurvesLieOnTheirTrueShapes) {
  const double pi = 3.14159265358979323846;
  ObjectRecord parabola = LineCm(14, 3, 18, 5);
  parabola.type = otParabola;
  parabola.xc = Cm(16), parabola.yc = Cm(1.5);
  // A point at the work area's corner, where the page then starts.
  ObjectRecord corner = blankrecord;
  corner.type = otPoint;
  Put({ArcCm(6, 6, 3, 30, 250), ArcCm(12, 6, 0.3, 0, 360), ArcCm(9, 3, 1.5, 200, 340), parabola, corner});
  PrintAndRender(0);
  // The shapes sampled finely, in page pixels.
  std::vector<QPointF> shape;
  auto page = [](double xcm, double ycm) { return QPointF(PagePx(Margin + 10 * xcm), PagePx(Margin + 10 * ycm)); };
  auto arc = [&](double cx, double cy, double r, double a0, double a1) {
    for (int k = 0; k <= 2000; ++k) {
      const double a = (a0 + (a1 - a0) * k / 2000.0) * pi / 180;
      shape.push_back(page(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
  };
  arc(6, 6, 3, 30, 250);
  arc(12, 6, 0.3, 0, 360);
  arc(9, 3, 1.5, 200, 340);
  // y = A x^2 + B x + C through (14, 3), (16, 1.5), (18, 5).
  const double A = (5 - 2 * 1.5 + 3) / 8.0, B = (1.5 - 3) / 2.0 - A * 30, C = 3 - A * 196 - B * 14;
  for (int k = 0; k <= 2000; ++k) {
    const double x = 14 + 4.0 * k / 2000;
    shape.push_back(page(x, A * x * x + B * x + C));
  }
  auto nearest = [&](double x, double y) {
    double best = 1e9;
    for (const QPointF& q : shape) best = std::min(best, std::hypot(q.x() - x, q.y() - y));
    return best;
  };
  auto inkNear = [&](const QPointF& q) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = static_cast<int>(q.x()) + dx, y = static_cast<int>(q.y()) + dy;
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && Dark(x, y)) return true;
      }
    return false;
  };
  int missing = 0;
  for (size_t k = 0; k < shape.size(); k += 10) missing += !inkNear(shape[k]);
  EXPECT_EQ(missing, 0) << "points of the shapes without ink within a pixel";
  int stray = 0;
  for (int y = static_cast<int>(PagePx(15)); y < static_cast<int>(PagePx(110)); ++y)
    for (int x = static_cast<int>(PagePx(15)); x < static_cast<int>(PagePx(200)); ++x)
      if (Dark(x, y) && nearest(x + 0.5, y + 0.5) > 2.0) ++stray;
  EXPECT_EQ(stray, 0) << "ink farther than two pixels from every shape";
}

TEST_F(PrintToPdf, FitToPageFillsThePrintableWidth) {
  PrintAndRender(1);
  // 58.7 x 38.4 cm on 190 x 277 mm: the width decides; the frame runs from margin to margin.
  const double ratio = f->workwidth * 10 / (210 - 2 * Margin);
  EXPECT_NEAR(f->fitratio, ratio, 0.01);
  const double height = f->workheight * 10 / ratio;
  const std::vector<double> across = Runs(true, Margin + height / 2, 0, 210);
  ASSERT_GE(across.size(), 2u);
  EXPECT_NEAR(across.front(), Margin, 0.5);
  EXPECT_NEAR(across.back(), 210 - Margin, 0.5);
  const std::vector<double> down = Runs(false, 105, 0, 297);
  ASSERT_GE(down.size(), 2u);
  EXPECT_NEAR(down.front(), Margin, 0.5);
  EXPECT_NEAR(down.back(), Margin + height, 0.5);
  // The square, scaled by the same ratio.
  EXPECT_NEAR(Span(true, Margin + 70 / ratio, Margin + 10 / ratio, Margin + 140 / ratio), 100 / ratio, 0.5);
}

}  // namespace
