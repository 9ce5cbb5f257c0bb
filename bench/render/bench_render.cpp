// Full repaints of a drawing of 100,000 mixed objects, zoomed in on a corner, at zoom 1
// and in a big window, a mouse move with a rubber band over that drawing, and the
// commands that end in a repaint: a click completing a line, Edit > Undo, View > Reset.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "input/Input.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/KeptLayer.h"
#include "render/ManualPageSetup.h"
#include "render/ParallelDraw.h"
#include "render/ZentovaAttribute.h"
#include "support/BenchMain.h"
#include "clickengine/ClickEngine.h"

namespace {

// 100,000 objects (or count) spread over the work area: lines, arcs, parabolas and
// points, one in five routed.
void MixedDrawing(int32_t count = MaxObjects) {
  EnsureBenchWindows();
  // As every machine kind's start-up leaves it: only the diagnostic kind keeps the call
  // trace on.
  tracedisabled = true;
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routindex, routindex + MaxObjects, -1);
  std::fill(selected, selected + MaxObjects, 0);
  const int32_t span = static_cast<int32_t>(58.0 * 5669.29);
  const int32_t spany = static_cast<int32_t>(38.0 * 5669.29);
  f->tracecnt = 0;
  std::fill(objects + count, objects + MaxObjects, blankrecord);
  for (int32_t i = 0; i < count; ++i) {
    ObjectRecord r = blankrecord;
    const int32_t x = static_cast<int32_t>((int64_t(i) * 7919) % span);
    const int32_t y = static_cast<int32_t>((int64_t(i) * 104729) % spany);
    switch (i % 4) {
      case 0: r.type = otLine, r.x1 = x, r.y1 = y, r.x2 = x + 20000, r.y2 = y + 5000; break;
      case 1: r.type = otArc, r.xc = x, r.yc = y, r.r = 8000, r.ti = 0, r.tf = 1296000; break;
      case 2:
        r.type = otParabola, r.x1 = x, r.y1 = y, r.xc = x + 6000, r.yc = y - 6000, r.x2 = x + 12000, r.y2 = y;
        break;
      default: r.type = otPoint, r.x1 = r.x2 = x, r.y1 = r.y2 = y, r.tap = i % 19; break;
    }
    r.depth = 0.1 + 0.05 * (i % 8);
    objects[i] = r;
    if (i % 5 == 0) {
      routs[f->tracecnt] = r;
      routed[i] = 1;
      routindex[i] = f->tracecnt++;
    }
  }
  f->objnum = count;
  f->drawline = f->oriset = f->drawcircle = false;
  f->snapon = f->snapgrid = false;
  f->scrollx = f->scrolly = f->paintedscrollx = f->paintedscrolly = 0;
}

void Repaint() {
  Form_Zentova->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  Form_Zentova->fullrefresh = false;
}

void SetView(double zoom) {
  TForm_Zentova* f = Form_Zentova;
  f->zoom = f->paintedzoom = zoom;
  f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
  f->workwidthpixels = static_cast<int32_t>(f->workwidth * f->pixelspercm * zoom);
  f->workheightpixels = static_cast<int32_t>(f->workheight * f->pixelspercm * zoom);
  f->firstpaintpending = false;
  // As the timer leaves it once a resize's scroll has been painted.
  f->scrollpending = false;
  f->scrollx = f->scrolly = f->paintedscrollx = f->paintedscrolly = 0;
}

// The 100,000 objects on screen at zoom 1, painted once.
void DrawingOnScreenAtZoom1() {
  MixedDrawing();
  SetView(1);
  Repaint();
}

// The main window's client area at w x h pixels.
void ClientSize(int w, int h) {
  Form_Zentova->SetClientWidth(w);
  Form_Zentova->SetClientHeight(h);
  QCoreApplication::processEvents();
}

// The default client area, as the windows were made.
struct DefaultWindow {
  int w, h;
  DefaultWindow() : w(Form_Zentova->ClientWidth()), h(Form_Zentova->ClientHeight()) {}
  ~DefaultWindow() { ClientSize(w, h); }
};

void FullRepaintZoomedIn(benchmark::State& state) {
  MixedDrawing();
  SetView(64);
  for (auto _ : state) Repaint();
}
BENCHMARK(FullRepaintZoomedIn)->Unit(benchmark::kMillisecond);

// The argument 1 draws the whole drawing again each time (the kept layer dropped): the
// cost of the first repaint after a change of view or pens.
void FullRepaintZoom1(benchmark::State& state) {
  DrawingOnScreenAtZoom1();
  for (auto _ : state) {
    if (state.range(0)) DropKeptLayer();
    Repaint();
  }
  state.SetLabel(state.range(0) ? "drawn in full" : "kept drawing");
}
BENCHMARK(FullRepaintZoom1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FullRepaint100kBigWindow(benchmark::State& state) {
  MixedDrawing();
  const DefaultWindow restore;
  ClientSize(1910, 1000);
  SetView(1);
  Repaint();
  for (auto _ : state) {
    if (state.range(0)) DropKeptLayer();
    Repaint();
  }
  state.SetLabel(state.range(0) ? "drawn in full" : "kept drawing");
  state.counters["client_w"] = Form_Zentova->ClientWidth();
  state.counters["client_h"] = Form_Zentova->ClientHeight();
}
BENCHMARK(BM_FullRepaint100kBigWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The full draw of the big window shared among as many threads as the argument (1: one
// thread draws everything).
void BM_FullRepaint100kThreads(benchmark::State& state) {
  MixedDrawing();
  const DefaultWindow restore;
  ClientSize(1910, 1000);
  SetView(1);
  SetDrawingShares(static_cast<int>(state.range(0)), 0);
  Repaint();
  for (auto _ : state) {
    DropKeptLayer();
    Repaint();
  }
  // A digest of the picture: the same for every thread count.
  const QImage* img = Form_Zentova->maincanvas->Image();
  uint32_t digest = 0;
  for (int y = 0; y < img->height(); ++y)
    for (int x = 0; x < img->width(); ++x) digest = digest * 16777619u ^ img->pixel(x, y);
  state.counters["digest"] = static_cast<double>(digest % 1000000);
  SetDrawingShares(0, 0);
}
BENCHMARK(BM_FullRepaint100kThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The 100,000 objects at zoom 1 in the big window (1910 x 1000 client), painted once;
// the window comes back to its size after.
struct WindowsMade {
  WindowsMade() { EnsureBenchWindows(); }
};
struct BigWindowDrawing {
  WindowsMade made;
  DefaultWindow restore;
  BigWindowDrawing() {
    MixedDrawing();
    ClientSize(1910, 1000);
    SetView(1);
    Form_Zentova->Reset1Click(Form_Zentova);
  }
};

// One mouse-wheel step at zoom 1 as the program runs it: the wheel moves the bar and
// redraws at the new offset, then the next repaint; twenty steps down, twenty up.
void BM_WheelScroll100k(benchmark::State& state) {
  const BigWindowDrawing drawing;
  TForm_Zentova* f = Form_Zentova;
  // The window has shown the drawing before the first step, as it has for a user.
  Repaint();
  int k = 0;
  for (auto _ : state) {
    bool handled = false;
    if ((k++ / 20) % 2 == 0)
      input::MseWheelDown(*f, f, TShiftState(), TPoint{400, 400}, handled);
    else
      input::MseWheelUp(*f, f, TShiftState(), TPoint{400, 400}, handled);
    Repaint();
  }
  state.counters["scrolly"] = f->scrolly;
}
BENCHMARK(BM_WheelScroll100k)->Unit(benchmark::kMillisecond);

// One mouse-wheel step in the window as it opens, over a drawing larger than it (most
// objects lie beyond its edges, as with a large import), through the events the program
// gets: the wheel moves the bar and redraws the scrolled view, then the next timer tick.
// Twenty steps down, twenty up.
void BM_WheelScroll100kDefaultWindow(benchmark::State& state) {
  MixedDrawing();
  // The canvas image made at the client's size, as the program has it before any input.
  Form_Zentova->ClientImage();
  SetView(1);
  TForm_Zentova* f = Form_Zentova;
  f->capacitywarned90 = f->capacitywarned95 = f->capacitywarned99 = true;
  f->Reset1Click(f);
  int k = 0;
  for (auto _ : state) {
    bool handled = false;
    if ((k++ / 20) % 2 == 0)
      input::MseWheelDown(*f, f, TShiftState(), TPoint{300, 300}, handled);
    else
      input::MseWheelUp(*f, f, TShiftState(), TPoint{300, 300}, handled);
    scrollredrawlatch = false;
    f->TimerEvent(f);
  }
  scrollredrawlatch = false;
  state.counters["scrolly"] = f->scrolly;
  state.counters["client_w"] = f->ClientWidth();
  state.counters["client_h"] = f->ClientHeight();
}
BENCHMARK(BM_WheelScroll100kDefaultWindow)->Unit(benchmark::kMillisecond);

// View > Zoom > x 2.0 (in) or View > Zoom Out from zoom 1, timed, each time to a view
// not drawn before; where tick is set, after a timer tick, as the running program gets
// one between a user's commands.
// The pause a user leaves between two inputs, which the session script leaves too: what
// the last input brought into the processor's caches may be gone when the next comes.
void RestAsAUserDoes() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

void ZoomToNewView(benchmark::State& state, bool in, bool tick = false, bool rest = false) {
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    f->Reset1Click(f);
    DropKeptLayer();
    Repaint();
    if (tick) {
      scrollredrawlatch = false;
      f->TimerEvent(f);
    }
    if (rest) RestAsAUserDoes();
    state.ResumeTiming();
    if (in) f->Factor1Click(f);
    else f->Unzoom1Click(f);
  }
  state.counters["zoom"] = f->zoom;
}

void BM_ZoomIn100k(benchmark::State& state) {
  const BigWindowDrawing drawing;
  ZoomToNewView(state, true);
}
BENCHMARK(BM_ZoomIn100k)->Unit(benchmark::kMillisecond);

void BM_ZoomOutNew100k(benchmark::State& state) {
  const BigWindowDrawing drawing;
  ZoomToNewView(state, false);
}
BENCHMARK(BM_ZoomOutNew100k)->Unit(benchmark::kMillisecond);

// Zoom > x 2.0 four times from zoom 1, then Zoom Out back through the four views: the
// argument is the step back timed (1: to x 8 ... 4: to zoom 1).
void BM_ZoomHistory100k(benchmark::State& state) {
  const BigWindowDrawing drawing;
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    state.PauseTiming();
    f->Reset1Click(f);
    for (int k = 0; k < 4; ++k) f->Factor1Click(f);
    for (int k = 1; k < state.range(0); ++k) f->Unzoom1Click(f);
    state.ResumeTiming();
    f->Unzoom1Click(f);
  }
  state.counters["zoom"] = f->zoom;
}
BENCHMARK(BM_ZoomHistory100k)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The drawing colour scheme changed (each time to another one) and the repaint; the
// first scheme comes back after.
void ChangeSchemes(benchmark::State& state) {
  TForm_Zentova* f = Form_Zentova;
  static const int32_t schemes[] = {1, 3, 4, 5};
  int k = 0;
  for (auto _ : state) {
    f->canvasdrawcolor = schemes[k++ % 4];
    Repaint();
  }
  f->canvasdrawcolor = 0;
}

void BM_ColourChange100k(benchmark::State& state) {
  const BigWindowDrawing drawing;
  ChangeSchemes(state);
}
BENCHMARK(BM_ColourChange100k)->Unit(benchmark::kMillisecond);

void Click(TForm_Zentova* f, int x, int y) {
  f->MseMoved(f, TShiftState(), x, y);
  clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y);
}

// A click completing a line (and starting the next) with the whole drawing on screen;
// its undo push, closing mouse move and full repaint included.
void BM_ClickLine100kZoom1(benchmark::State& state) {
  const int32_t count = MaxObjects - 200;
  MixedDrawing(count);
  SetView(1);
  Repaint();
  TForm_Zentova* f = Form_Zentova;
  f->drawline = true;
  Click(f, 100, 100);
  int k = 0;
  for (auto _ : state) {
    Click(f, 100 + (k % 2) * 50, 150 + (k % 3) * 10);
    ++k;
    if (f->objnum >= MaxObjects - 10) {
      state.PauseTiming();
      f->objnum = count;
      Repaint();
      state.ResumeTiming();
    }
  }
  f->drawline = f->oriset = false;
}
BENCHMARK(BM_ClickLine100kZoom1)->Unit(benchmark::kMillisecond);

// Edit > Undo of the line a click made, the repaint included.
void BM_Undo100kZoom1(benchmark::State& state) {
  const int32_t count = MaxObjects - 200;
  MixedDrawing(count);
  SetView(1);
  Repaint();
  TForm_Zentova* f = Form_Zentova;
  // The drawing as it stands is the level the undo goes back to.
  f->undolevel = 0;
  DrawObject->Undo();
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->drawline = true;
    Click(f, 100, 100 + k % 7);
    Click(f, 160, 140 + k % 5);
    f->drawline = f->oriset = false;
    ++k;
    state.ResumeTiming();
    f->Undo2Click(f);
  }
  if (f->objnum != count) state.SkipWithError("the undo did not take the line back");
}
BENCHMARK(BM_Undo100kZoom1)->Unit(benchmark::kMillisecond);

// View > Reset from zoom 1 and from a view zoomed in on a corner (the argument).
void BM_ViewReset100k(benchmark::State& state) {
  DrawingOnScreenAtZoom1();
  TForm_Zentova* f = Form_Zentova;
  for (auto _ : state) {
    if (state.range(0) != 1) {
      state.PauseTiming();
      SetView(static_cast<double>(state.range(0)));
      Repaint();
      state.ResumeTiming();
    }
    f->Reset1Click(f);
  }
  state.SetLabel(state.range(0) == 1 ? "from zoom 1" : "from zoom 8");
}
BENCHMARK(BM_ViewReset100k)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// A mouse move with a live rubber band over that drawing, as the pointer handler does
// it: the band erased and drawn again, the objects under it, the readout, the near test.
void RubberBandMove(benchmark::State& state) {
  MixedDrawing();
  SetView(64);
  TForm_Zentova* f = Form_Zentova;
  f->drawline = f->oriset = true;
  f->orix = f->oriy = 100;
  f->anchorscrollx = f->anchorscrolly = 0;
  f->rubberendx = f->rubberendy = 100;
  Repaint();
  int step = 0;
  for (auto _ : state) input::MseMovedfunc(*f, 200 + (step++ % 50), 300);
  f->drawline = f->oriset = false;
}
BENCHMARK(RubberBandMove)->Unit(benchmark::kMillisecond);

// One mouse move with a line band, the whole drawing on screen.
void BM_LineBandMove100kZoom1(benchmark::State& state) {
  DrawingOnScreenAtZoom1();
  TForm_Zentova* f = Form_Zentova;
  f->drawline = f->oriset = true;
  f->orix = f->oriy = 100;
  f->anchorscrollx = f->anchorscrolly = 0;
  f->rubberendx = f->rubberendy = 100;
  int step = 0;
  for (auto _ : state) {
    ++step;
    input::MseMovedfunc(*f, 300 + step % 300, 250 + (step * 3) % 200);
  }
  f->drawline = f->oriset = false;
}
BENCHMARK(BM_LineBandMove100kZoom1)->Unit(benchmark::kMillisecond);

// The 100,000 objects saved once as a project, then opened as the command line opens it
// at the program's first showing: the program's own scale and view, the window as it
// opens (argument 0: 873 x 585 client) or maximized (1: 1910 x 1000), the project shown
// once. Where ZENTOVA_SAVED_PROJECT names a file, the project is also copied there, for
// the program to open by hand (bench/session.py).
class OpenedProject {
 public:
  explicit OpenedProject(int64_t maximized) {
    TForm_Zentova* f = Form_Zentova;
    static QTemporaryDir dir;
    static String path;
    if (path.isEmpty()) {
      MixedDrawing();
      f->projectpath = dir.filePath("mixed.cad");
      files::FileSaveClickEvent(*f, nullptr);
      path = f->projectpath;
      if (const QString copy = qEnvironmentVariable("ZENTOVA_SAVED_PROJECT"); !copy.isEmpty()) {
        QFile::remove(copy);
        QFile::copy(path, copy);
      }
      f->objnum = f->tracecnt = 0;
      commandlinefile = path;
      f->Initialize(f);
    } else {
      commandlinefile = path;
      f->opencommandlinefilefunc();
    }
    f->capacitywarned90 = f->capacitywarned95 = f->capacitywarned99 = true;
    if (maximized) ClientSize(1910, 1000);
    else ClientSize(873, 585);
    f->ClientImage();
    DropKeptLayer();
    f->Reset1Click(f);
    scrollredrawlatch = false;
    f->TimerEvent(f);
    // Shown on screen before the first measured input, as the program's first paint
    // shows it (the timer tick alone does not draw the drawing).
    Repaint();
  }
  OpenedProject(const OpenedProject&) = delete;
  OpenedProject& operator=(const OpenedProject&) = delete;

  static void Report(benchmark::State& state) {
    TForm_Zentova* f = Form_Zentova;
    state.counters["objects"] = f->objnum;
    state.counters["client_w"] = f->ClientWidth();
    state.counters["client_h"] = f->ClientHeight();
    state.counters["zoom"] = f->zoom;
  }

 private:
  WindowsMade made_;
  DefaultWindow restore_;
};

// One wheel step in the opened project as the program gets it: the wheel redraws the
// scrolled view, then the next timer tick; where shown is set, with the window on the
// screen and what it then paints there (the changed part of the drawing, the scroll bar),
// as the event loop paints it after each. Every step moves the view a whole step: down
// through the drawing to the last place a whole step reaches, then back up, and so on.
void OpenedWheelSteps(benchmark::State& state, bool shown, bool rest = false) {
  // Shown before the project opens, which sizes the window.
  EnsureBenchWindows();
  TForm_Zentova* f = Form_Zentova;
  if (shown) {
    f->Show();
    QCoreApplication::processEvents();
  }
  const OpenedProject opened(state.range(0));
  if (shown) QCoreApplication::processEvents();
  bool down = true;
  for (auto _ : state) {
    const int at = f->ScrollBar2->Position(), most = f->ScrollBar2->Height() - 48;
    if (down && at + f->wheelscroll > most) down = false;
    if (!down && at - f->wheelscroll < 0) down = true;
    bool handled = false;
    (down ? f->OnMouseWheelDown : f->OnMouseWheelUp)(f, TShiftState(), TPoint{300, 300}, handled);
    if (shown) QCoreApplication::processEvents();
    scrollredrawlatch = false;
    f->TimerEvent(f);
    if (shown) QCoreApplication::processEvents();
    if (rest) {
      state.PauseTiming();
      RestAsAUserDoes();
      state.ResumeTiming();
    }
  }
  if (shown) f->Hide();
  state.counters["step"] = f->wheelscroll;
  scrollredrawlatch = false;
  OpenedProject::Report(state);
  state.counters["scrolly"] = f->scrolly;
}
void BM_OpenedWheelStep100k(benchmark::State& state) { OpenedWheelSteps(state, false); }
void BM_OpenedWheelStepShown100k(benchmark::State& state) { OpenedWheelSteps(state, true); }
BENCHMARK(BM_OpenedWheelStep100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenedWheelStepShown100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// The same, each step after the pause a user leaves between steps.
void BM_OpenedWheelStepShownRested100k(benchmark::State& state) { OpenedWheelSteps(state, true, true); }
BENCHMARK(BM_OpenedWheelStepShownRested100k)
    ->Arg(0)
    ->Iterations(20)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// View > Zoom > x 2.0 or View > Zoom Out in the opened project, from the view it opens
// at to a view not drawn before, a timer tick after the view it opens at.
void OpenedZoom(benchmark::State& state, bool in, bool rest = false) {
  const OpenedProject opened(state.range(0));
  ZoomToNewView(state, in, true, rest);
  OpenedProject::Report(state);
  state.counters["zoom"] = Form_Zentova->zoom;
  Form_Zentova->Reset1Click(Form_Zentova);
}
void BM_OpenedZoomIn100k(benchmark::State& state) { OpenedZoom(state, true); }
void BM_OpenedZoomOutNew100k(benchmark::State& state) { OpenedZoom(state, false); }
BENCHMARK(BM_OpenedZoomIn100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenedZoomOutNew100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// The same, each zoom after the pause a user leaves between inputs.
void BM_OpenedZoomInRested100k(benchmark::State& state) { OpenedZoom(state, true, true); }
void BM_OpenedZoomOutNewRested100k(benchmark::State& state) { OpenedZoom(state, false, true); }
BENCHMARK(BM_OpenedZoomInRested100k)->Arg(0)->Iterations(10)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenedZoomOutNewRested100k)
    ->Arg(0)
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The drawing colour scheme of the opened project changed (each time to another one) and
// the repaint.
void BM_OpenedColourChange100k(benchmark::State& state) {
  const OpenedProject opened(state.range(0));
  ChangeSchemes(state);
  Repaint();
  OpenedProject::Report(state);
}
BENCHMARK(BM_OpenedColourChange100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The opened project's view drawn in full (nothing kept), as after a change of view or
// pens.
void BM_OpenedFullDraw100k(benchmark::State& state) {
  const OpenedProject opened(state.range(0));
  for (auto _ : state) {
    DropKeptLayer();
    Repaint();
  }
  OpenedProject::Report(state);
}
BENCHMARK(BM_OpenedFullDraw100k)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The print dialog answers Print.
class PrintAnswered : public PrintDialogService {
 public:
  bool ExecutePrint() override { return true; }
  bool ExecutePrinterSetup() override { return true; }
};

// File > Print of the zoom-1 view of the 100,000 objects to a 600 dpi A4 PDF, fitted to
// the page.
void BM_PrintPdf100k(benchmark::State& state) {
  DrawingOnScreenAtZoom1();
  TForm_Zentova* f = Form_Zentova;
  QTemporaryDir dir;
  const String pdf = dir.filePath("page.pdf");
  Services& s = services();
  const auto printer = s.printer;
  const auto dialogs = s.printDialogs;
  s.printer = MakePdfFilePrinter(pdf, QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), 600);
  s.printDialogs = std::make_shared<PrintAnswered>();
  Form_ManualPageSetup->Style->SetItemIndex(1);
  f->pagesetdone = 1;
  for (auto _ : state) f->Print1Click(f);
  state.counters["MB"] = QFile(pdf).size() / 1e6;
  s.printer = printer;
  s.printDialogs = dialogs;
  Form_ManualPageSetup->Style->SetItemIndex(0);
}
BENCHMARK(BM_PrintPdf100k)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
