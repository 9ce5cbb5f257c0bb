// The kept layer against the full draw it stands for: on seeded random drawings, after
// random changes to the objects, their routing and selection, the view and the pens, a
// repaint through the layer (shared among any number of threads) and a mouse move with
// a line or window band leave the canvas and the pens exactly as drawing everything again
// does.
#include <sched.h>

#include <QCoreApplication>
#include <algorithm>
#include <random>
#include <string>

#include "RenderKit.h"
#include "core/Globals.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "render/DrawingOrder.h"
#include "render/KeptLayer.h"
#include "render/ParallelDraw.h"
#include "input/Input.h"
#include "input/LineParameters.h"

using namespace rk;

namespace {

class KeptLayerTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    design = designmode;
    // As every machine kind but the diagnostic one runs: without the call trace, whose
    // records come from one thread, the layer's full draws are shared among threads.
    tracing = !tracedisabled;
    tracedisabled = true;
  }
  void TearDown() override {
    designmode = design;
    tracedisabled = !tracing;
    SetKeptLayerEnabled(true);
    SetDrawingShares(0, 0);
    RenderTest::TearDown();
  }

  // A parabola's coefficients through its three stored points.
  static void Coefficients(ObjectRecord& r) {
    const double x1 = r.x1, y1 = r.y1, x2 = r.xc, y2 = r.yc, x3 = r.x2, y3 = r.y2;
    const double d = (x1 - x2) * (x1 - x3) * (x2 - x3);
    r.a = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / d;
    r.b = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / d;
    r.c = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / d;
  }

  ObjectRecord RandomObject() {
    std::uniform_real_distribution<double> px(-20, 620), py(-20, 420), size(1, 60), deg(0, 360);
    const double x = px(rng), y = py(rng), s = size(rng);
    ObjectRecord r;
    switch (rng() % 5) {
      case 0: r = Line(x, y, x + size(rng) - 30, y + size(rng) - 30); break;
      case 1: {
        const double a = deg(rng);
        r = Arc(x, y, s / 2, a, rng() % 3 ? a + deg(rng) / 2 + 1 : a + 360);
        break;
      }
      case 2: r = Parabola(x - s, y + s / 3, x + s / 10, y - s / 2, x + s, y + s / 2); break;
      case 3: {
        r = Parabola(-s, s / 3, s / 10, -s / 2, s, s / 2);
        r.type = otRotatedParabola;
        r.r = static_cast<int32_t>(rng() % 1296000);
        r.ti = Mu(x), r.tf = Mu(y);
        break;
      }
      default: r = Point(x, y, static_cast<int32_t>(rng() % 19)); break;
    }
    if (r.type == otParabola || r.type == otRotatedParabola) Coefficients(r);
    static const double depths[] = {0.1, 0.2, 0.4, 0.6, 1.9, 2.0, KeepOutDepth};
    r.depth = depths[rng() % 7];
    r.tooldiameter = rng() % 2 ? 0.3175 : 0.635;
    return r;
  }

  // The drawing of this seed: count random objects, one in every routedone routed.
  void RandomDrawing(int count, unsigned routedone) {
    rng.seed(seed);
    std::vector<ObjectRecord> recs;
    for (int k = 0; k < count; ++k) recs.push_back(RandomObject());
    Put(recs);
    for (int32_t i = 0; i < f->objnum; ++i)
      if (rng() % routedone == 0) ToggleRouting(i);
  }

  // Routes object i as the next element, or takes its routing away.
  void ToggleRouting(int32_t i) {
    if (routed[i]) {
      routed[i] = 0;
      routindex[i] = -1;
      return;
    }
    routs[f->tracecnt] = objects[i];
    routed[i] = 1;
    routindex[i] = f->tracecnt++;
  }

  void RandomChange() {
    const int32_t n = f->objnum;
    const int32_t i = n ? static_cast<int32_t>(rng() % n) : 0;
    lastchange = rng() % 16;
    switch (lastchange) {
      case 0:
      case 1: objects[f->objnum++] = RandomObject(); break;  // as a click adds it
      case 2:
        if (n) objects[--f->objnum] = blankrecord;  // as an undo takes it back
        break;
      case 3: if (n) objects[i] = RandomObject(); break;
      case 4: if (n) objects[i].depth = objects[i].depth == 0.4 ? 0.6 : 0.4; break;
      case 5: if (n) selected[i] = !selected[i]; break;
      case 6: if (n) ToggleRouting(i); break;
      case 7: f->showgrid = !f->showgrid; break;
      case 8: f->zoom = rng() % 2 ? 1.0 : 2.0; break;
      case 9: f->canvasdrawcolor = static_cast<int32_t>(rng() % 6); break;
      case 10: f->showroutarrows = !f->showroutarrows; break;
      case 11: if (n) for (int k = 0; k < 40; ++k) objects[rng() % n].x1 += 50; break;
      case 12: Scroll(); break;
      case 13: ZoomStep(); break;
      case 14: f->canvasbackcolor = static_cast<int32_t>(rng() % 4); break;
      default: designmode = !designmode; break;
    }
  }

  // A scroll as the bars and the wheel make it: a step or a jump, back to a place shown
  // before, so far that nothing stays on the screen, or home.
  void Scroll() {
    static const int steps[] = {10, -10, 1, -3, 37, -120, 250, 0};
    auto move = [&](int32_t& offset) {
      const int kind = static_cast<int>(rng() % 10);
      if (kind < 6) offset = std::max(0, offset + steps[rng() % 8]);
      else if (kind < 8) offset = static_cast<int32_t>(rng() % 400);
      else if (kind < 9) offset = 3000;
      else offset = 0;
    };
    const int axes = static_cast<int>(rng() % 3);
    if (axes != 1) move(f->scrollx);
    if (axes != 0) move(f->scrolly);
  }

  // Along the zoom history: in to one of a few views about the corner and back.
  void ZoomStep() {
    static const double zooms[] = {1, 1.5, 2, 4};
    static const double origins[] = {0, 40, 0, 120};
    const int at = static_cast<int>(rng() % 4);
    f->zoom = zooms[at];
    f->vieworiginx = origins[at];
    f->vieworiginy = origins[(at + 1) % 4];
  }

  // Zoom 1 at the origin, both bars at their start, then a tick of the timer.
  void ViewAtHome() {
    f->zoom = f->paintedzoom = 1;
    f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
    f->scrollx = f->scrolly = f->paintedscrollx = f->paintedscrolly = 0;
    f->ScrollBar1->SetPosition(0);
    f->ScrollBar2->SetPosition(0);
    f->scrollpending = false;
    // The status line where the timer lays it out, as in a window open for a while.
    f->Tag = 0;
    scrollredrawlatch = false;
    f->TimerEvent(f);
  }

  // The view at home drawn afresh, through the layer or drawing everything.
  void StartAtHome(bool layer) {
    SetKeptLayerEnabled(layer);
    ViewAtHome();
    DropKeptLayer();
    Repaint();
  }

  // Clears and repaints as a command's closing repaint does.
  QImage Repaint() {
    f->fullrefresh = true;
    Attribute->UpdateFillExtArea();
    f->fullrefresh = false;
    return *canvas->Image();
  }

  // How many pixels differ, and their box.
  static std::string Differing(const QImage& a, const QImage& b) {
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) ++count, box |= QRect(x, y, 1, 1);
    return std::to_string(count) + " pixels differ within " + std::to_string(box.x()) + "," + std::to_string(box.y()) +
           " " + std::to_string(box.width()) + "x" + std::to_string(box.height());
  }

  struct Pens {
    TColor colour, brush;
    int width;
    TPenStyle style;
    int32_t last;
    TPoint at;
    bool operator==(const Pens& o) const {
      return colour == o.colour && brush == o.brush && width == o.width && style == o.style && last == o.last &&
             at.x == o.at.x && at.y == o.at.y;
    }
  };
  Pens PensNow() const {
    return {canvas->Pen->Color, canvas->Brush->Color, canvas->Pen->Width, canvas->Pen->Style, f->lastpenwidth,
            canvas->PenPos()};
  }

  // The repaint through the layer, and the same repaint drawn in full from the same
  // canvas: the same picture and the same pens.
  void ExpectSameRepaint(const char* what) {
    const QImage before = *canvas->Image();
    const double zoom = f->paintedzoom, ox = f->paintedoriginx, oy = f->paintedoriginy;
    const QImage fast = Repaint();
    const Pens fastpens = PensNow();
    *canvas->Image() = before;
    // The repaint notes the view it painted: the full one starts from the same note.
    f->paintedzoom = zoom, f->paintedoriginx = ox, f->paintedoriginy = oy;
    SetKeptLayerEnabled(false);
    const QImage full = Repaint();
    const Pens fullpens = PensNow();
    SetKeptLayerEnabled(true);
    ASSERT_TRUE(fast == full) << what << " (change " << lastchange << "), seed " << seed << ": "
                              << Differing(fast, full);
    EXPECT_TRUE(fastpens == fullpens) << what << ", seed " << seed;
    // The next step starts from this repaint, the layers of the views before still kept.
    *canvas->Image() = before;
    f->paintedzoom = zoom, f->paintedoriginx = ox, f->paintedoriginy = oy;
    Repaint();
  }

  std::mt19937 rng;
  uint8_t design = 0;
  bool tracing = false;
  int lastchange = -1;
  unsigned seed = 0;
};

// Changes of the objects, routing and selection, scrolls, the zoom history walked in and
// out, and the colour scheme and background changed.
TEST_F(KeptLayerTest, RepaintsMatchTheFullDrawAfterRandomChanges) {
  // Seed 237 scrolls an arc's chord left out below the bottom line into view.
  std::vector<unsigned> seeds = {237};
  for (unsigned k = 1; k <= 14; ++k) seeds.push_back(k);
  for (const unsigned s : seeds) {
    seed = s;
    // The layer's draws shared among threads, the same pixels whatever their number.
    static const int threads[] = {1, 2, 3, 8};
    SetDrawingShares(threads[seed % 4], 0);
    RandomDrawing(150, 4);
    f->zoom = f->paintedzoom = 1;
    f->vieworiginx = f->vieworiginy = 0;
    f->scrollx = f->scrolly = 0;
    f->showtoolwidth = seed % 3 != 0;
    Repaint();
    for (int step = 0; step < 40; ++step) {
      RandomChange();
      ExpectSameRepaint("after a change");
      if (HasFatalFailure()) return;
    }
  }
}

// The memory of the next new view's layer readied at a quiet tick: the view kept and the
// new views drawn on that layer repaint as the full draw.
TEST_F(KeptLayerTest, ALayerReadiedAtAQuietTickDrawsTheNewViewsAsTheFullDraw) {
  for (seed = 1; seed <= 3; ++seed) {
    RandomDrawing(150, 4);
    f->showtoolwidth = seed != 2;
    StartAtHome(true);
    ReadyRoomForANewView();
    ExpectSameRepaint("the view kept");
    for (int step = 0; step < 8; ++step) {
      ZoomStep();
      ExpectSameRepaint("a new view");
      if (HasFatalFailure()) return;
      ReadyRoomForANewView();
    }
  }
}

// More new views than layers are kept, each drawn while the drawing stands as it was (the
// layers share what they show of it), then objects moved and selected: every view, new
// or kept, repaints as the full draw, and so do the kept views once more.
TEST_F(KeptLayerTest, ViewsDrawnOverAnUnchangedDrawingRepaintAsTheFullDrawAfterAnEdit) {
  static const double zooms[] = {1.25, 1.5, 2, 3, 4, 6, 8};
  for (seed = 1; seed <= 3; ++seed) {
    RandomDrawing(150, 4);
    StartAtHome(true);
    ReadyRoomForANewView();
    for (const double zoom : zooms) {
      f->zoom = zoom;
      ExpectSameRepaint("a new view");
      if (HasFatalFailure()) return;
    }
    for (int k = 0; k < 3; ++k) objects[rng() % f->objnum].x1 += 40;
    selected[rng() % f->objnum] = 1;
    ExpectSameRepaint("the last view after the edit");
    if (HasFatalFailure()) return;
    for (int round = 0; round < 2; ++round)
      for (const double zoom : {6.0, 4.0, 3.0, 1.0, 8.0}) {
        f->zoom = zoom;
        ExpectSameRepaint("a view after the edit");
        if (HasFatalFailure()) return;
      }
  }
}

// A change of the drawing colour scheme over routed points of every tap (some of which
// one scheme shows in the routing colours and another in their own): the repaint is the
// full draw's picture and pens, and draws no object again but the last, whose set-up
// leaves the pens.
TEST_F(KeptLayerTest, AColourSchemeChangeDrawsNoObjectAgain) {
  seed = 5;
  rng.seed(seed);
  std::vector<ObjectRecord> recs;
  for (int k = 0; k < 80; ++k) recs.push_back(RandomObject());
  for (int32_t tap = 0; tap < 19; ++tap) recs.push_back(Point(30 + 25 * tap, 200 + 7 * (tap % 3), tap));
  Put(recs);
  for (int32_t i = 0; i < f->objnum; ++i)
    if (objects[i].type == otPoint || i % 3 == 0) ToggleRouting(i);
  auto setups = [](int32_t from) {
    int count = 0;
    for (int32_t k = from; k < std::min(tracepos, TraceTableSize); ++k)
      for (const char* name : {"DrawObjectClass::Pointfunc", "DrawObjectClass::Linefunc", "DrawObjectClass::Circlefunc",
                               "DrawObjectClass::Splinefunc"})
        count += std::string(tracenames[k]) == name;
    return count;
  };
  for (const uint8_t inkind : {0, 1}) {
    for (const bool toolwidth : {true, false}) {
      designmode = inkind;
      f->showtoolwidth = toolwidth;
      f->canvasdrawcolor = 0;
      Repaint();
      for (const int32_t scheme : {1, 3, 4, 5, 2, 0, 4}) {
        f->canvasdrawcolor = scheme;
        tracepos = 0;
        tracedisabled = false;
        Repaint();
        tracedisabled = true;
        EXPECT_LE(setups(0), 1) << "scheme " << scheme << ", design " << int(inkind) << ", tool width " << toolwidth;
        ExpectSameRepaint("after a colour scheme change");
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Each state the pens, figures, arrows and grid read, changed alone over a drawing with
// selected and routed objects: the repaint through the layer equals the full draw. A state
// the layer's key leaves out shows here as the picture before the change.
TEST_F(KeptLayerTest, EveryStateTheDrawingReadsRepaintsAsTheFullDraw) {
  struct Change {
    const char* what;
    void (*apply)(TForm_Zentova& f);
  };
  static const Change changes[] = {
      {"a window copy's selection held", [](TForm_Zentova& f) { f.copysegsel = f.winchk = true; }},
      {"the Duplicate option", [](TForm_Zentova& f) { f.duplicate = !f.duplicate; }},
      {"a copy's selection let go", [](TForm_Zentova& f) { f.copysegsel = false; }},
      {"a mirror's selection held", [](TForm_Zentova& f) { f.mirrorsegsel = f.rotateseg = true; }},
      {"the mirrored object", [](TForm_Zentova& f) { f.mirrorobj = 2; }},
      {"the mirror let go", [](TForm_Zentova& f) { f.mirrorsegsel = f.rotateseg = f.winchk = false; }},
      {"a break's selection", [](TForm_Zentova& f) { f.breaksegsel = true, f.breakobj = 3; }},
      {"the broken object", [](TForm_Zentova& f) { f.breakobj = 6; }},
      {"the break let go", [](TForm_Zentova& f) { f.breaksegsel = false; }},
      {"a merge placing", [](TForm_Zentova& f) { f.mergesel = true; }},
      {"the merge placed", [](TForm_Zentova& f) { f.mergesel = false; }},
      {"the object asked about", [](TForm_Zentova& f) { f.infoobj = 5; }},
      {"a semi-automatic routing appended", [](TForm_Zentova& f) { f.semiautoappended = true; }},
      {"the trace width", [](TForm_Zentova& f) { f.tracewidthcanvas = 3.0; }},
      {"the tool width shown", [](TForm_Zentova& f) { f.showtoolwidth = !f.showtoolwidth; }},
      {"the point cross", [](TForm_Zentova& f) { f.displaypointcross = !f.displaypointcross; }},
      {"the routing arrows", [](TForm_Zentova& f) { f.showroutarrows = true; }},
      {"the arrow length", [](TForm_Zentova& f) { f.arrowlength = 16; }},
      {"the first rout location", [](TForm_Zentova& f) { f.firstroutlocation = 1; }},
      {"the grid", [](TForm_Zentova& f) { f.showgrid = true; }},
      {"the grid step", [](TForm_Zentova& f) { f.gridstep = 25; }},
      {"the print colours", [](TForm_Zentova& f) { f.printcolor = 1; }},
      {"the stock's thickness", [](TForm_Zentova& f) { f.currentdesign.materialthickness = 0.5; }},
      {"the lathe", [](TForm_Zentova&) { lathemode = !lathemode; }},
      {"the work size", [](TForm_Zentova& f) { f.workwidth = 30.0, f.workwidthpixels = 600; }},
      {"the view's origin", [](TForm_Zentova& f) { f.vieworiginx = 15; }},
      {"the scale", [](TForm_Zentova& f) {
         f.pixelspercm = 25.0, f.cmperpixel = 0.04;
         Conv->SetPixelFactors(f.pixelspercm, f.cmperpixel);
       }},
      {"the units", [](TForm_Zentova&) { Conv->unitmetric = !Conv->unitmetric, Conv->unitimperial = !Conv->unitimperial; }},
  };
  for (seed = 1; seed <= 3; ++seed) {
    SetDrawingShares(static_cast<int>(seed), 0);
    RandomDrawing(150, 3);
    for (int32_t i = 0; i < f->objnum; i += 4) selected[i] = 1;
    f->zoom = f->paintedzoom = 1;
    f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
    f->scrollx = f->scrolly = 0;
    Repaint();
    for (const Change& c : changes) {
      c.apply(*f);
      ExpectSameRepaint(c.what);
      if (HasFatalFailure()) return;
    }
  }
}

// The layer's draws shared among threads and cut into pieces, against one thread drawing
// everything: on random drawings with wide and thin pens, the grid and the routing arrows
// under them, at several views and scroll offsets, the same picture, pens and pen
// position, and what the layer then mends after changes the same. The threads' own
// images keep what earlier draws left on them, or are cleared when the pieces' marks run
// out (253 pieces a draw); a piece may hold one object, a thread may find no piece left.
TEST_F(KeptLayerTest, AnyNumberOfThreadsAndPiecesDrawsTheSamePixels) {
  struct Shares {
    int threads, pieces;
  };
  static const Shares shares[] = {{2, 0}, {2, 1}, {2, 7}, {3, 0}, {3, 64}, {8, 0}, {8, 253}, {5, 1000}};
  for (seed = 1; seed <= 8; ++seed) {
    // The same drawing and steps for every count: a view, then a few changes mended on
    // the layer.
    auto run = [&](Shares use) {
      RandomDrawing(300, 3);
      designmode = design;
      f->canvasdrawcolor = f->canvasbackcolor = 0;
      f->showtoolwidth = seed % 4 != 0;
      f->showgrid = seed % 3 == 0;
      f->showroutarrows = seed % 2 == 0;
      f->zoom = f->paintedzoom = 1;
      f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
      f->scrollx = f->scrolly = f->paintedscrollx = f->paintedscrolly = 0;
      canvas->Pen->Width = 1;
      SetDrawingShares(use.threads, use.pieces);
      DropKeptLayer();
      std::vector<std::pair<QImage, Pens>> seen;
      for (int step = 0; step < 6; ++step) {
        if (step == 0) {
          ZoomStep();
          Scroll();
        } else if (step == 3) {
          DropKeptLayer();
        } else {
          RandomChange();
        }
        Clear(clWhite);
        const QImage picture = Repaint();
        seen.emplace_back(picture, PensNow());
      }
      return seen;
    };
    const auto one = run({1, 0});
    for (const Shares use : shares) {
      const auto many = run(use);
      const std::string what = std::to_string(use.threads) + " threads, " + std::to_string(use.pieces) + " pieces";
      for (size_t k = 0; k < one.size(); ++k) {
        ASSERT_TRUE(many[k].first == one[k].first)
            << what << ", step " << k << ", seed " << seed << ": " << Differing(many[k].first, one[k].first);
        const Pens& m = many[k].second;
        const Pens& o = one[k].second;
        EXPECT_TRUE(m == o) << what << ", step " << k << ", seed " << seed << ": colour " << m.colour << "/"
                            << o.colour << " brush " << m.brush << "/" << o.brush << " width " << m.width << "/"
                            << o.width << " last width " << m.last << "/" << o.last << " at " << m.at.x << ","
                            << m.at.y << "/" << o.at.x << "," << o.at.y;
      }
    }
  }
}

// A line or window band drawn under the layer leaves what drawing the objects again
// over the band leaves.
TEST_F(KeptLayerTest, BandsUnderTheLayerMatchTheObjectsDrawnAgain) {
  for (seed = 1; seed <= 6; ++seed) {
    RandomDrawing(200, 3);
    const bool window = seed % 2 == 0;
    f->zoom = f->paintedzoom = 1;
    f->showgrid = seed % 3 == 0;
    f->snapon = f->snapgrid = false;
    f->firstpaintpending = false;
    auto arm = [&] {
      if (window) {
        f->eraseseg = f->winchk = f->winoriset = true;
        f->winorix = f->winoriy = 150;
      } else {
        f->drawline = f->oriset = true;
        f->orix = f->oriy = 150;
      }
      f->anchorscrollx = f->anchorscrolly = 0;
      f->rubberendx = f->rubberendy = 150;
    };
    std::uniform_int_distribution<int> px(0, 500), py(0, 350);
    std::vector<std::pair<int, int>> moves;
    for (int k = 0; k < 30; ++k) moves.emplace_back(px(rng), py(rng));
    auto run = [&](bool layer) {
      SetKeptLayerEnabled(layer);
      arm();
      Repaint();
      // A band started while no layer is kept (after a scroll drawn without one, or
      // over a drawing not painted yet) makes one.
      if (layer && seed % 3 == 1) {
        DropKeptLayer();
      } else if (layer) {
        EXPECT_NE(CurrentKeptLayer(), nullptr) << "the band would not be drawn under the layer";
      }
      for (const auto& [x, y] : moves) input::MseMovedfunc(*f, x, y);
      SetKeptLayerEnabled(true);
      return *canvas->Image();
    };
    const QImage under = run(true);
    const QImage over = run(false);
    ASSERT_TRUE(under == over) << (window ? "window" : "line") << " band, seed " << seed;
    f->drawline = f->oriset = f->eraseseg = f->winchk = f->winoriset = false;
  }
}

// Wide pens reach over the drawing window's bottom line: objects changed wholly below it
// (so that the rows drawn again start below the line) leave the pixels that a routed
// line, point and circle just above it put there, as drawing everything does.
TEST_F(KeptLayerTest, ChangesBelowTheBottomLineKeepWhatWidePensPutThere) {
  ViewAtHome();
  f->showtoolwidth = true;
  const double yb = CurrentDrawingWindow().h - 2;
  std::vector<ObjectRecord> recs = {Line(100, yb - 1, 300, yb - 1), Point(350, yb - 1), Arc(450, yb - 20, 19.5, 0, 360),
                                    Point(200, yb + 6),             Point(352, yb + 6), Point(450, yb + 6)};
  for (ObjectRecord& r : recs) r.depth = 0.2, r.tooldiameter = 0.635;
  Put(recs);
  for (int32_t i = 0; i < 3; ++i) ToggleRouting(i);
  DropKeptLayer();
  Repaint();
  for (int32_t i = 3; i < 6; ++i) {
    objects[i].x1 = objects[i].x2 = objects[i].x1 + Mu(1);
    ExpectSameRepaint("a point below the bottom line moved");
  }
}

// The wheel and the horizontal bar as the program gets them: the wheel redraws the
// scrolled view at once, with no timer tick; a bar moves and the next tick runs its
// scroll redraw. The drawing reaches far beyond the window, so that most objects lie
// beyond an edge and others come into view; after every redraw the canvas is what the
// same events leave when every repaint draws everything.
TEST_F(KeptLayerTest, WheelAndBarScrollsMatchTheFullDraw) {
  for (seed = 1; seed <= 6; ++seed) {
    RandomDrawing(200, 4);
    // The lines, arcs, points and parabolas spread over three times the window each way.
    for (int32_t i = 0; i < f->objnum; ++i) {
      ObjectRecord& r = objects[i];
      if (r.type == otRotatedParabola) continue;
      const int32_t dx = 2 * (r.type == otArc ? r.xc : r.x1), dy = 2 * (r.type == otArc ? r.yc : r.y1);
      r.x1 += dx, r.x2 += dx, r.y1 += dy, r.y2 += dy;
      if (r.type == otArc || r.type == otParabola) r.xc += dx, r.yc += dy;
      if (r.type == otParabola) Coefficients(r);
      if (routed[i]) routs[routindex[i]] = r;
    }
    f->showtoolwidth = seed % 2 == 0;
    // The places a scroll uncovers or a clip line cut drawn again by one thread, or
    // shared among three.
    SetDrawingShares(seed % 3 == 0 ? 3 : 0, 0);
    f->firstpaintpending = false;
    // Wheel steps down and up (0, 1) and drags of the horizontal bar (2: to the position).
    std::vector<std::pair<int, int>> events;
    for (int k = 0; k < 14; ++k) events.emplace_back(static_cast<int>(rng() % 3), static_cast<int>(rng() % 300));
    auto run = [&](bool layer) {
      StartAtHome(layer);
      std::vector<QImage> shown;
      for (const auto& [kind, at] : events) {
        bool handled = false;
        if (kind < 2) {
          (kind == 0 ? f->OnMouseWheelDown : f->OnMouseWheelUp)(f, TShiftState(), TPoint{50, 50}, handled);
          EXPECT_EQ(f->paintedscrolly, f->ScrollBar2->Position()) << "the wheel step waits for a tick";
          EXPECT_FALSE(f->scrollpending);
        } else {
          f->ScrollBar1->SetMax(std::max(0, f->ScrollBar1->Width() - 48));
          f->ScrollBar1->SetPosition(at);
          int pos = f->ScrollBar1->Position();
          f->HoriScroll(f->ScrollBar1, scTrack, pos);
          f->Tag = 0;
          scrollredrawlatch = false;
          f->TimerEvent(f);
        }
        shown.push_back(*canvas->Image());
      }
      SetKeptLayerEnabled(true);
      return shown;
    };
    const std::vector<QImage> kept = run(true);
    const std::vector<QImage> full = run(false);
    ASSERT_EQ(kept.size(), full.size());
    for (size_t k = 0; k < kept.size(); ++k)
      ASSERT_TRUE(kept[k] == full[k]) << "after event " << k << " (" << events[k].first << "), seed " << seed << ": "
                                      << Differing(kept[k], full[k]);
    EXPECT_GT(f->scrolly + f->scrollx, 0) << "seed " << seed << " never scrolled";
  }
}

// Views kept over a drawing (wheel steps, Zoom x 2.0, Zoom Out), then the drawing changed
// by each kind of writer of the stores: a command (a line through its entry window, out
// across the window's edge), the undo, and direct writes into the records and the
// selection (a depth that makes a new cutting level, an object of another kind, a
// selection); last the stock's thickness. After each, the same view changes show what
// drawing everything shows: no kept view's copy of the stores, kinds, depth levels or
// drawing order outlives an edit.
TEST_F(KeptLayerTest, EveryWriterOfTheStoresIsShownInTheViewsKeptBeforeIt) {
  const double thickness = f->currentdesign.materialthickness;
  for (seed = 1; seed <= 3; ++seed) {
    int32_t scrolled = 0;
    auto run = [&](bool layer) {
      f->currentdesign.materialthickness = thickness;
      RandomDrawing(200, 4);
      // The drawing pushed as a level, as opening it does: the undo comes back to it.
      DrawObject->Undo();
      f->firstpaintpending = false;
      StartAtHome(layer);
      std::vector<QImage> shown;
      auto tick = [&] {
        f->Tag = 0;
        scrollredrawlatch = false;
        f->TimerEvent(f);
        shown.push_back(*canvas->Image());
      };
      auto wheel = [&](bool down) {
        bool handled = false;
        (down ? f->OnMouseWheelDown : f->OnMouseWheelUp)(f, TShiftState(), TPoint{50, 50}, handled);
        scrolled = std::max(scrolled, f->scrolly);
        tick();
      };
      // Back and forth over views kept from before the edit.
      auto views = [&] {
        wheel(true);
        wheel(true);
        f->Factor1Click(f);
        tick();
        wheel(false);
        f->Unzoom1Click(f);
        tick();
        wheel(false);
        wheel(false);
      };
      views();
      const int32_t before = f->objnum;
      input::DrawLineClickEvent(*f, nullptr);
      TForm_LineParameters* l = Form_LineParameters;
      l->Edit_X1->SetText("6");
      l->Edit_Y1->SetText("4.5");
      l->Edit_X2->SetText("40");
      l->Edit_Y2->SetText("30");
      l->Butn_Continue_clickEventfunc();
      EXPECT_EQ(f->objnum, before + 1) << "the command drew no line";
      tick();
      views();
      f->UndoClkfunc();
      EXPECT_EQ(f->objnum, before) << "the undo kept the line";
      tick();
      views();
      // A routed object to a depth of its own, and an unrouted one turned into an arc
      // across the drawing window's bottom line.
      int32_t r = 0, u = 0;
      while (!routed[r]) ++r;
      while (routed[u]) ++u;
      objects[r].depth = 1.3;
      objects[u] = Arc(200, CurrentDrawingWindow().h - 2, 30, 10, 300);
      selected[11] = 1;
      Repaint();
      shown.push_back(*canvas->Image());
      views();
      // Thinner stock, the stores as they were: deeper cuts go through it, and the drawing
      // order of every new view follows.
      f->currentdesign.materialthickness = 0.5;
      Repaint();
      shown.push_back(*canvas->Image());
      views();
      SetKeptLayerEnabled(true);
      return shown;
    };
    const std::vector<QImage> full = run(false);
    const int32_t drawn = f->objnum;
    const std::vector<QImage> kept = run(true);
    EXPECT_EQ(f->objnum, drawn);
    EXPECT_GT(scrolled, 0) << "the wheel never scrolled";
    ASSERT_EQ(kept.size(), full.size());
    for (size_t k = 0; k < kept.size(); ++k)
      ASSERT_TRUE(kept[k] == full[k]) << "after step " << k << ", seed " << seed << ": " << Differing(kept[k], full[k]);
  }
  f->currentdesign.materialthickness = thickness;
}

// Wheel steps that carry steep parabolas, points and arcs across the drawing window's
// bottom line, one pixel at a time and a step at a time, thin and with the tools' width:
// a chord of a parabola that reaches far from the line appears or goes as its end
// crosses it, and a point's disc as its centre does; the window after each step is what
// the same steps leave when every repaint draws everything.
TEST_F(KeptLayerTest, WheelStepsAcrossTheBottomLineMatchTheFullDraw) {
  ViewAtHome();
  const double yb = CurrentDrawingWindow().h - 2;
  std::vector<ObjectRecord> recs;
  // Parabolas a few columns wide and up to 180 rows high, opening either way, walked
  // from left to right and from right to left.
  static const double widths[] = {2, 3, 5, 9, 16}, heights[] = {20, 70, 180};
  double x = 20;
  for (const double w : widths)
    for (const double h : heights) {
      recs.push_back(Parabola(x, yb - h, x + w * 0.45, yb + h * 0.6, x + w, yb - h * 0.8));
      recs.push_back(Parabola(x + w + 4, yb + h, x + w * 1.6 + 4, yb - h * 0.9, x + 2 * w + 4, yb + h * 0.7));
      recs.push_back(Parabola(x + 3 * w + 8, yb - h, x + 2.4 * w + 8, yb + h, x + 2 * w + 8, yb - h * 0.5));
      x += 3 * w + 14;
    }
  // Points and small arcs just above and below the line.
  for (int k = 0; k < 24; ++k) {
    recs.push_back(Point(x + 7 * k, yb - 14 + k % 25));
    recs.push_back(Arc(x + 7 * k + 3, yb - 30 + 2 * k, 3 + k % 5, 10 * k, 10 * k + 200));
  }
  // Points alone at the right, each a pixel further below the line than the one before.
  for (int k = 0; k < 8; ++k) recs.push_back(Point(CurrentDrawingWindow().w - 100 + 11 * k, yb + 1 + k));
  // Far below, so that the wheel has room to scroll.
  recs.push_back(Point(40, 4 * yb));
  for (ObjectRecord& r : recs) {
    if (r.type == otParabola) Coefficients(r);
    r.depth = 0.2, r.tooldiameter = 0.635;
  }
  for (seed = 0; seed < 4; ++seed) {
    Put(recs);
    for (int32_t i = static_cast<int32_t>(seed % 2); i < f->objnum; i += 2) ToggleRouting(i);
    f->showtoolwidth = seed >= 2;
    SetDrawingShares(seed % 2 ? 3 : 0, 0);
    f->firstpaintpending = false;
    // A wheel step of one pixel, then of eleven.
    f->wheelscroll = seed % 2 ? 11 : 1;
    bool scrolled = false;
    auto run = [&](bool layer) {
      StartAtHome(layer);
      std::vector<QImage> shown;
      for (int k = 0; k < 40; ++k) {
        bool handled = false;
        (k < 20 ? f->OnMouseWheelDown : f->OnMouseWheelUp)(f, TShiftState(), TPoint{50, 50}, handled);
        shown.push_back(*canvas->Image());
        scrolled |= f->scrolly > 0;
      }
      SetKeptLayerEnabled(true);
      return shown;
    };
    const std::vector<QImage> kept = run(true);
    const std::vector<QImage> full = run(false);
    EXPECT_TRUE(scrolled) << "seed " << seed << " never scrolled";
    // What the scroll bars leave of the canvas: a long chord under them may be drawn
    // there or not.
    const DrawingAreaGeometry g = CurrentDrawingArea();
    const QRect seen(0, 0, g.clientwidth - g.vbarwidth, g.clientheight - g.hbarheight);
    for (size_t k = 0; k < kept.size(); ++k)
      ASSERT_TRUE(kept[k].copy(seen) == full[k].copy(seen))
          << "after step " << k << ", seed " << seed << ": " << Differing(kept[k].copy(seen), full[k].copy(seen));
  }
}

// The process held to the first count of the processors it may use while it lives, as
// a user's taskset holds the program; the affinity comes back after.
class HeldToProcessors {
 public:
  explicit HeldToProcessors(int count) {
    CPU_ZERO(&all_);
    held_ = sched_getaffinity(0, sizeof all_, &all_) == 0;
    if (!held_) return;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < count; ++c)
      if (CPU_ISSET(c, &all_)) CPU_SET(c, &some), ++taken;
    held_ = sched_setaffinity(0, sizeof some, &some) == 0;
  }
  ~HeldToProcessors() {
    if (held_) sched_setaffinity(0, sizeof all_, &all_);
  }
  HeldToProcessors(const HeldToProcessors&) = delete;
  HeldToProcessors& operator=(const HeldToProcessors&) = delete;

 private:
  cpu_set_t all_;
  bool held_ = false;
};

// A project of 100,000 random objects at the program's scale, over a work area larger
// than the window as it opens (873 x 585): wheel steps down and up, a drag of the
// horizontal bar, a zoom in and a zoom out, each as the program gets them, leave the
// window as the same events leave it when every repaint draws everything, with the
// layer's draws shared on one, two or three processors.
TEST_F(KeptLayerTest, TheOpenedProjectScrollsAndZoomsAsTheFullDrawOnOneTwoAndThreeProcessors) {
  seed = 61;
  rng.seed(seed);
  std::vector<ObjectRecord> recs;
  for (int k = 0; k < MaxObjects; ++k) {
    ObjectRecord r = RandomObject();
    // Spread over four times the random objects' square, a little larger than the window.
    const int32_t dx = Mu(580.0 * (rng() % 2)), dy = Mu(380.0 * (rng() % 2));
    if (r.type == otRotatedParabola) {
      r.ti += dx, r.tf += dy;
    } else {
      r.x1 += dx, r.x2 += dx, r.y1 += dy, r.y2 += dy;
      if (r.type == otArc || r.type == otParabola) r.xc += dx, r.yc += dy;
      if (r.type == otParabola) Coefficients(r);
    }
    recs.push_back(r);
  }
  Put(recs);
  for (int32_t i = 0; i < f->objnum; i += 5) ToggleRouting(i);
  f->showtoolwidth = true;
  f->capacitywarned90 = f->capacitywarned95 = f->capacitywarned99 = true;
  f->SetClientWidth(873);
  f->SetClientHeight(585);
  QCoreApplication::processEvents();
  f->ClientImage();
  f->firstpaintpending = false;
  // Wheel steps down (0) and up (1), a drag of the horizontal bar (2), Zoom x 2.0 (3) and
  // Zoom Out (4).
  const int events[] = {0, 0, 0, 1, 0, 2, 0, 1, 3, 0, 4, 1};
  bool scrolledx = false, scrolledy = false;
  auto run = [&](bool layer) {
    SetKeptLayerEnabled(layer);
    SetDrawingShares(0, 0);
    // The canvas beyond the client area, which no repaint clears, the same for both.
    Clear(clWhite);
    DropKeptLayer();
    ViewAtHome();
    f->Reset1Click(f);
    // The view as the project opens, then after each event.
    std::vector<QImage> shown;
    shown.push_back(*canvas->Image());
    for (const int kind : events) {
      bool handled = false;
      if (kind < 2) {
        (kind == 0 ? f->OnMouseWheelDown : f->OnMouseWheelUp)(f, TShiftState(), TPoint{300, 300}, handled);
      } else if (kind == 2) {
        f->ScrollBar1->SetMax(std::max(0, f->ScrollBar1->Width() - 48));
        f->ScrollBar1->SetPosition(f->ScrollBar1->Position() + 37);
        int pos = f->ScrollBar1->Position();
        f->HoriScroll(f->ScrollBar1, scTrack, pos);
      } else if (kind == 3) {
        f->Factor1Click(f);
      } else {
        f->Unzoom1Click(f);
      }
      f->Tag = 0;
      scrollredrawlatch = false;
      f->TimerEvent(f);
      shown.push_back(*canvas->Image());
      scrolledy |= f->scrolly > 0, scrolledx |= f->scrollx > 0;
    }
    SetKeptLayerEnabled(true);
    return shown;
  };
  const std::vector<QImage> full = run(false);
  EXPECT_TRUE(scrolledy) << "the wheel never scrolled";
  EXPECT_TRUE(scrolledx) << "the bar never scrolled";
  for (const int processors : {1, 2, 3}) {
    const HeldToProcessors held(processors);
    const std::vector<QImage> kept = run(true);
    ASSERT_EQ(kept.size(), full.size());
    for (size_t k = 0; k < kept.size(); ++k)
      ASSERT_TRUE(kept[k] == full[k]) << (k ? "after event " + std::to_string(k - 1) : std::string("as opened"))
                                      << " on " << processors << " processors: " << Differing(kept[k], full[k]);
  }
}

}  // namespace
