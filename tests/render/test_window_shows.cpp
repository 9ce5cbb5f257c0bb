// What a window shows of its canvas: each drawing call asks the window to paint again
// only the part it may have changed, so a part asked too small would leave on the screen
// what was there before. A window shown on the screen after the event loop has painted,
// and the main window's repaints against the parts they ask for.
#include <QApplication>
#include <QBackingStore>
#include <QPaintDevice>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <random>
#include <string>

#include "RenderKit.h"
#include "core/Globals.h"
#include "platform/Forms.h"
#include "platform/Trace.h"

using namespace rk;

namespace {

void Settle() {
  for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// The first pixel where what form shows differs from its canvas image, among those no
// control covers; empty where none does.
std::string Stale(TForm& form) {
  QWidget* client = form.ContainerWidget();
  QWidget* top = client->window();
  QBackingStore* store = top->backingStore();
  if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
    return "no image behind the window";
  const QImage& shown = *static_cast<const QImage*>(store->paintDevice());
  const QPoint at = client->mapTo(top, QPoint(0, 0));
  const QImage* image = form.Canvas()->Image();
  for (const QRect& r : QRegion(client->rect()))
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        if (x >= image->width() || y >= image->height() || x + at.x() >= shown.width() || y + at.y() >= shown.height())
          continue;
        const QRgb want = image->pixel(x, y) & 0xFFFFFF, got = shown.pixel(x + at.x(), y + at.y()) & 0xFFFFFF;
        if (want != got)
          return "at " + std::to_string(x) + "," + std::to_string(y) + ": shows " + std::to_string(got) + ", drawn " +
                 std::to_string(want);
      }
  return "";
}

// Every kind of drawing call, thin and wide, inside the image, across its edges and
// beyond them, each followed by a paint: the window shows what was drawn.
TEST(WindowShows, EveryDrawingCallShowsInTheWindow) {
  const auto form = std::make_unique<TForm>();
  form->SetClientWidth(420);
  form->SetClientHeight(300);
  form->Show();
  Settle();
  TCanvas* canvas = form->Canvas();
  canvas->Brush->Color = clWhite;
  canvas->FillRect(TRect{0, 0, 420, 300});
  Settle();
  ASSERT_EQ(Stale(*form), "") << "before drawing";
  std::mt19937 rng(73);
  std::uniform_int_distribution<int> px(-60, 480), py(-60, 360), size(1, 90), width(1, 25), colour(0, 0xFFFFFF);
  for (int step = 0; step < 300; ++step) {
    canvas->Pen->Color = static_cast<TColor>(colour(rng));
    canvas->Brush->Color = static_cast<TColor>(colour(rng));
    canvas->Pen->Width = rng() % 3 ? 1 : width(rng);
    const int x = px(rng), y = py(rng), s = size(rng);
    const int kind = static_cast<int>(rng() % 9);
    switch (kind) {
      case 0:
        canvas->MoveTo(x, y);
        canvas->LineTo(x + size(rng) - 45, y + size(rng) - 45);
        break;
      case 1: {
        std::vector<TPoint> path;
        std::vector<uint8_t> drawn;
        for (int k = 0; k < 12; ++k) path.push_back({x + k * (s % 7 - 3), y + k * (s % 5 - 2)}), drawn.push_back(k % 4 != 1);
        canvas->MoveTo(x, y);
        canvas->PathTo(path.data(), drawn.data(), static_cast<int>(path.size()));
        break;
      }
      case 2: {
        std::vector<TPoint> chords;
        for (int k = 1; k <= 20; ++k) chords.push_back({x + k, y + (k * k) % 3});
        canvas->MoveTo(x, y);
        canvas->ChordsTo(chords.data(), static_cast<int>(chords.size()));
        break;
      }
      case 3: canvas->Pixels[x][y] = canvas->Pen->Color; break;
      case 4: {
        static const TPoint cross[5] = {{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
        canvas->SetPixels(x, y, cross, 5, canvas->Pen->Color);
        break;
      }
      case 5: canvas->FillRect(TRect{x, y, x + s, y + s / 2 + 1}); break;
      case 6: canvas->Rectangle(x, y, x + s, y + s); break;
      case 7: canvas->Ellipse(x, y, x + s, y + s); break;
      default: canvas->TextOut(x, y, "Zoom x 2.0"); break;
    }
    Settle();
    ASSERT_EQ(Stale(*form), "") << "after call " << step << " (kind " << kind << ") at " << x << "," << y;
  }
  form->Hide();
  Settle();
}

// The drawing scrolled by the wheel and the bar, zoomed in and out, changed, with the
// timer's ticks between: every pixel a repaint changes on the main window's canvas lies
// in a part it asked the window to paint again.
class MainWindowAsksTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    tracing = !tracedisabled;
    tracedisabled = true;
    window = canvas->OnChange;
    canvas->OnChange = [this](const QRect& area) {
      asked.push_back(area.isNull() ? canvas->Image()->rect() : area);
      if (window) window(area);
    };
  }
  void TearDown() override {
    canvas->OnChange = window;
    tracedisabled = !tracing;
    RenderTest::TearDown();
  }

  std::function<void(const QRect&)> window;
  std::vector<QRect> asked;
  bool tracing = false;
};

TEST_F(MainWindowAsksTest, EveryChangedPixelLiesInAPartAskedToBePaintedAgain) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> px(-20, 900), py(-20, 700), size(2, 60);
  std::vector<ObjectRecord> recs;
  for (int k = 0; k < 1500; ++k) {
    const double x = px(rng), y = py(rng), s = size(rng);
    switch (k % 4) {
      case 0: recs.push_back(Line(x, y, x + s, y - s / 2)); break;
      case 1: recs.push_back(Arc(x, y, s / 2, 0, 270)); break;
      case 2: recs.push_back(Parabola(x - s, y, x, y - s, x + s, y)); break;
      default: recs.push_back(Point(x, y, k % 19)); break;
    }
    recs.back().tooldiameter = 0.635;
  }
  Put(recs);
  for (int32_t i = 0; i < f->objnum; i += 3) Route(i);
  f->showtoolwidth = true;
  f->firstpaintpending = false;
  f->Reset1Click(f);
  scrollredrawlatch = false;
  f->TimerEvent(f);
  int changed = 0;
  for (int step = 0; step < 30; ++step) {
    const QImage before = *canvas->Image();
    asked.clear();
    bool handled = false;
    const int kind = static_cast<int>(rng() % 6);
    switch (kind) {
      case 0: f->OnMouseWheelDown(f, TShiftState(), TPoint{200, 200}, handled); break;
      case 1: f->OnMouseWheelUp(f, TShiftState(), TPoint{200, 200}, handled); break;
      case 2: {
        f->ScrollBar1->SetMax(std::max(0, f->ScrollBar1->Width() - 48));
        f->ScrollBar1->SetPosition(static_cast<int>(rng() % 200));
        int pos = f->ScrollBar1->Position();
        f->HoriScroll(f->ScrollBar1, scTrack, pos);
        break;
      }
      case 3: f->Factor1Click(f); break;
      case 4: f->Unzoom1Click(f); break;
      default:
        objects[rng() % f->objnum].x1 += Mu(7);
        f->fullrefresh = true;
        Attribute->UpdateFillExtArea();
        f->fullrefresh = false;
        break;
    }
    scrollredrawlatch = false;
    f->TimerEvent(f);
    const QImage& after = *canvas->Image();
    ASSERT_EQ(after.size(), before.size());
    QRegion region;
    for (const QRect& r : asked) region += r;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        if (after.pixel(x, y) == before.pixel(x, y)) continue;
        ++changed;
        ASSERT_TRUE(region.contains(QPoint(x, y))) << "step " << step << " (kind " << kind << ") changed " << x << ","
                                                   << y << " and asked for no repaint there";
      }
  }
  EXPECT_GT(changed, 0) << "no step changed the drawing";
}

}  // namespace
