// The kept layer of the drawing: made by a full draw of the arrows, grid and objects
// onto a transparent image, checked against the stores and the state the pens read before
// each use, and mended where a few objects changed.
#include "render/KeptLayer.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "render/DrawingOrder.h"
#include "render/View.h"

namespace {

// Beyond this many changed objects the whole layer is drawn again.
constexpr size_t MostChangedObjects = 256;

// A clip that lets no pixel through: the pens are set up, nothing is drawn.
const QRect NothingPasses(-2, -2, 1, 1);

struct KeptDrawing {
  QImage layer;  // ARGB32, transparent where nothing was drawn
  bool valid = false;
  std::vector<double> key;
  std::vector<ObjectRecord> objs;  // the objects, routs and side arrays it shows
  std::vector<ObjectRecord> rts;
  std::vector<uint8_t> rtd;
  std::vector<uint8_t> sel;
  std::vector<int32_t> rindex;
  std::vector<QRect> boxes;  // per object: every pixel its drawing may have set
  int32_t last = -1;         // the last object in drawing order
  TColor brush = clWhite;    // the brush as the full draw left it
};

// The layer in use and the one of the view before, kept for a return to that view (the
// zoom-1 view after a zoom in and View > Reset).
KeptDrawing kept[2];
bool enabled = true;

KeptDrawing& Kept() { return kept[0]; }

// Everything besides the stores that the arrows, the grid and the objects' pens and
// figures read.
std::vector<double> StateKey(const TCanvas* canvas) {
  const ZentovaMainState* s = MainState;
  const DrawingAreaGeometry g = CurrentDrawingArea();
  const QImage* img = canvas->Image();
  std::vector<double> k = {
      double(img->width()), double(img->height()), double(img->format()),
      s->zoom, s->vieworiginx, s->vieworiginy, double(s->scrollx), double(s->scrolly),
      s->pixelspercm, s->workwidth, s->workheight, double(s->workwidthpixels), double(s->workheightpixels),
      Conv->machinetopixel, Conv->pixeltomachine, Conv->cmpermachineunit, double(Conv->unitmetric),
      double(Conv->unitimperial), s->tracewidthcanvas, double(s->showtoolwidth), double(s->displaypointcross),
      double(lathemode), double(machinekind), double(designmode), double(s->canvasdrawcolor),
      double(s->canvasbackcolor), double(s->infoobj), double(s->semiautoappended), double(s->tracecnt),
      double(s->winchk), double(s->mirrorsegsel), double(s->mirrorobj), double(s->copysegsel),
      double(s->rotateseg), double(s->breaksegsel), double(s->breakobj), double(s->duplicate),
      double(s->mergesel), s->currentdesign.materialthickness, double(s->showroutarrows), double(s->showgrid),
      double(s->gridstep), double(s->arrowlength), double(s->firstroutlocation), double(s->printcolor),
      double(g.clientwidth), double(g.clientheight), double(g.vbarleft), double(g.vbarwidth),
      double(g.hbartop), double(g.hbarheight), double(g.readouttop), double(s->statuslineshown),
      // The last object's pen differs while a copy or mirror holds it.
      double(s->copysegsel || s->mirrorsegsel ? s->objnum : -1),
      // The grid is drawn with the pen's width as the repaint finds it.
      double(canvas->Pen->Width)};
  for (int i = 0; i < 5; ++i) {
    k.push_back(s->depthlevels[i]);
    k.push_back(s->depthlevelfound[i]);
  }
  return k;
}

bool SameRouts(const KeptDrawing& k) {
  const size_t n = static_cast<size_t>(std::max<int32_t>(MainState->tracecnt, 0));
  return k.rts.size() == n && (n == 0 || std::memcmp(routs, k.rts.data(), n * sizeof(ObjectRecord)) == 0);
}

bool SameObject(const KeptDrawing& k, int32_t i) {
  return std::memcmp(&objects[i], &k.objs[i], sizeof(ObjectRecord)) == 0 && routed[i] == k.rtd[i] &&
         selected[i] == k.sel[i] && routindex[i] == k.rindex[i];
}

// The objects whose record, routing or selection differs from what the layer shows, in
// increasing order; false when there are more than the layer mends.
bool ChangedObjects(const KeptDrawing& k, std::vector<int32_t>& changed) {
  const int32_t n = MainState->objnum, m = static_cast<int32_t>(k.objs.size());
  const int32_t common = std::min(n, m);
  constexpr int32_t block = 64;
  for (int32_t b = 0; b < common; b += block) {
    const size_t e = static_cast<size_t>(std::min(common, b + block)), c = e - b;
    if (std::memcmp(objects + b, k.objs.data() + b, c * sizeof(ObjectRecord)) == 0 &&
        std::memcmp(routed + b, k.rtd.data() + b, c) == 0 && std::memcmp(selected + b, k.sel.data() + b, c) == 0 &&
        std::memcmp(routindex + b, k.rindex.data() + b, c * sizeof(int32_t)) == 0)
      continue;
    for (int32_t i = b; i < static_cast<int32_t>(e); ++i)
      if (!SameObject(k, i)) changed.push_back(i);
    if (changed.size() > MostChangedObjects) return false;
  }
  for (int32_t i = common; i < std::max(n, m); ++i) changed.push_back(i);
  return changed.size() <= MostChangedObjects;
}

// A point whose tap is out of range takes the colour of the object drawn before it: the
// layer cannot draw it alone.
bool DrawnAlone(int32_t i) { return objects[i].type != otPoint || (objects[i].tap >= 0 && objects[i].tap <= 18); }

void ArrowsAndGrid() {
  ZentovaMainState* s = MainState;
  if (s->showroutarrows) DrawObject->DrawRoutingArrow(true);
  if (s->showgrid) DrawObject->Grid(s->gridstep, 1);
}

void Snapshot(KeptDrawing& k, const std::vector<int32_t>* changed) {
  const int32_t n = MainState->objnum;
  const size_t t = static_cast<size_t>(std::max<int32_t>(MainState->tracecnt, 0));
  k.rts.assign(routs, routs + t);
  if (!changed) {
    k.objs.assign(objects, objects + n);
    k.rtd.assign(routed, routed + n);
    k.sel.assign(selected, selected + n);
    k.rindex.assign(routindex, routindex + n);
    return;
  }
  k.objs.resize(n);
  k.rtd.resize(n);
  k.sel.resize(n);
  k.rindex.resize(n);
  for (int32_t i : *changed) {
    if (i >= n) break;
    k.objs[i] = objects[i];
    k.rtd[i] = routed[i];
    k.sel[i] = selected[i];
    k.rindex[i] = routindex[i];
  }
}

// The arrows, grid and every object on a cleared layer, each object's box recorded.
void DrawEverything(KeptDrawing& k, TCanvas* canvas) {
  const QImage* screen = canvas->Image();
  if (k.layer.size() != screen->size()) k.layer = QImage(screen->size(), QImage::Format_ARGB32);
  k.layer.fill(0);
  const int32_t n = MainState->objnum;
  k.boxes.assign(static_cast<size_t>(n), QRect());
  k.valid = true;
  k.last = -1;
  QImage* previous = canvas->Redirect(&k.layer);
  const QRect clip = canvas->ClipRect();
  canvas->SetClipRect(QRect());
  ArrowsAndGrid();
  {
    const HeldDrawingArea held;
    VisitInDrawingOrder([&](int32_t i) {
      canvas->RecordBounds(&k.boxes[i]);
      DrawOneObject(i);
      k.last = i;
      if (!DrawnAlone(i)) k.valid = false;
    });
    canvas->RecordBounds(nullptr);
  }
  k.brush = canvas->Brush->Color;
  canvas->SetClipRect(clip);
  canvas->Redirect(previous);
}

// Draws again, on the layer, where the changed objects were and where they are now:
// that part cleared, then the arrows, the grid and every object that reaches it, in
// drawing order. False where a changed object cannot be drawn alone.
bool DrawChanged(KeptDrawing& k, TCanvas* canvas, const std::vector<int32_t>& changed) {
  const int32_t n = MainState->objnum, before = static_cast<int32_t>(k.boxes.size());
  for (int32_t i : changed)
    if (i < n && !DrawnAlone(i)) return false;
  QRect region;
  for (int32_t i : changed)
    if (i < before) region |= k.boxes[i];
  k.boxes.resize(static_cast<size_t>(n));
  QImage* previous = canvas->Redirect(&k.layer);
  const QRect clip = canvas->ClipRect();
  {
    const HeldDrawingArea held;
    // Each changed object drawn once where it now stands, to learn its box; what it
    // leaves lies inside the part drawn again below.
    canvas->SetClipRect(QRect());
    for (int32_t i : changed) {
      if (i >= n) break;
      k.boxes[i] = QRect();
      canvas->RecordBounds(&k.boxes[i]);
      DrawOneObject(i);
      region |= k.boxes[i];
    }
    canvas->RecordBounds(nullptr);
    region &= k.layer.rect();
    if (!region.isEmpty()) {
      for (int y = region.top(); y <= region.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(k.layer.scanLine(y));
        std::fill(row + region.left(), row + region.right() + 1, 0u);
      }
      canvas->SetClipRect(region);
      ArrowsAndGrid();
    }
    k.last = -1;
    VisitInDrawingOrder([&](int32_t i) {
      if (k.boxes[i].intersects(region)) DrawOneObject(i);
      k.last = i;
    });
  }
  canvas->SetClipRect(clip);
  canvas->Redirect(previous);
  return true;
}

// The layer over the screen image, within the canvas's clip.
void Composite(const QImage& layer, TCanvas* canvas) {
  QImage* screen = canvas->Image();
  QRect area = screen->rect() & layer.rect();
  if (!canvas->ClipRect().isNull()) area &= canvas->ClipRect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(screen->scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (qAlpha(from[x])) to[x] = from[x];
  }
}

// The pens and brush as a full draw leaves them: the last object's set-up run again with
// nothing drawn (the arrows' and grid's when there is no object).
void LeavePensAsDrawn(const KeptDrawing& k, TCanvas* canvas) {
  const QRect clip = canvas->ClipRect();
  canvas->SetClipRect(NothingPasses);
  canvas->Brush->Color = k.brush;
  if (k.last >= 0) {
    const HeldDrawingArea held;
    DrawOneObject(k.last);
  } else {
    ArrowsAndGrid();
  }
  canvas->SetClipRect(clip);
}

bool Usable(const TCanvas* canvas) {
  if (!enabled) return false;
  const QImage* img = canvas ? canvas->Image() : nullptr;
  return img && !img->isNull() && img->format() == QImage::Format_RGB32 && !canvas->Underlay();
}

// How the layer was brought up to the drawing as it stands.
enum class Brought { AsItWas, Mended, DrawnAgain, Stale };

// Mends the layer where few objects changed; draws it again in full where more did or the
// state changed, if redraw allows it (else leaves it stale).
Brought BringUpToDate(TCanvas* canvas, bool redraw) {
  ZentovaMainState* s = MainState;
  DrawObject->ComputeDepthLevels();
  std::vector<double> key = StateKey(canvas);
  auto matches = [&](const KeptDrawing& d) { return d.valid && d.key == key; };
  // The layer of this view: the one in use, or the one of the view left before.
  if (!matches(kept[0]) && matches(kept[1])) std::swap(kept[0], kept[1]);
  KeptDrawing& k = kept[0];
  std::vector<int32_t> changed;
  bool everything = !matches(k) || !SameRouts(k) || !ChangedObjects(k, changed);
  // A routed object's arrows and rapid links reach far from the object itself.
  if (!everything && s->showroutarrows)
    for (int32_t i : changed)
      if ((i < static_cast<int32_t>(k.rtd.size()) && k.rtd[i]) || (i < s->objnum && routed[i])) everything = true;
  if (!everything && changed.empty()) return Brought::AsItWas;
  if (!everything && DrawChanged(k, canvas, changed)) {
    Snapshot(k, &changed);
    return Brought::Mended;
  }
  if (!redraw) {
    if (matches(k)) k.valid = false;
    return Brought::Stale;
  }
  // A new view keeps the layer of the view it leaves.
  if (k.valid && !matches(k)) std::swap(kept[0], kept[1]);
  DrawEverything(k, canvas);
  Snapshot(k, nullptr);
  k.key = std::move(key);
  return Brought::DrawnAgain;
}

}  // namespace

bool DrawThroughKeptLayer() {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s ? s->maincanvas : nullptr;
  if (!Usable(canvas) || s->erasepass || !s->drawpass) return false;
  // An empty drawing has nothing worth keeping: its arrows and grid are drawn directly.
  if (s->objnum <= 0 && s->tracecnt <= 0) return false;
  KeptDrawing& k = Kept();
  const Brought how = BringUpToDate(canvas, true);
  Composite(k.layer, canvas);
  if (how != Brought::DrawnAgain) LeavePensAsDrawn(k, canvas);
  return true;
}

const QImage* CurrentKeptLayer() {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s ? s->maincanvas : nullptr;
  if (!Usable(canvas)) return nullptr;
  return BringUpToDate(canvas, false) == Brought::Stale ? nullptr : &Kept().layer;
}

void DropKeptLayer() { kept[0].valid = kept[1].valid = false; }

void SetKeptLayerEnabled(bool on) {
  enabled = on;
  DropKeptLayer();
}
