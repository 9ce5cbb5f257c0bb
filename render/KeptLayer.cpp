// The kept layer of the drawing: made by a full draw of the arrows, grid and objects
// onto a transparent image, checked against the stores and the state the pens read before
// each use, and mended where a few objects changed.
#include "render/KeptLayer.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "model/Stores.h"
#include "platform/Pages.h"
#include "platform/Trace.h"
#include "render/DrawingOrder.h"
#include "render/ParallelDraw.h"
#include "render/View.h"

namespace {

// Beyond this many changed objects the whole layer is drawn again.
constexpr size_t MostChangedObjects = 256;

// A clip that lets no pixel through: the pens are set up, nothing is drawn.
const QRect NothingPasses(-2, -2, 1, 1);

// Everything besides the stores, the scroll offsets and the colour scheme that the
// arrows, the grid and the objects' pens and figures read (the background colour only
// shows where the layer is transparent), and of the scheme what decides a pen beyond its
// colour. The main state's part is its two drawing structs, compared whole: a state the
// drawing reads is added there, not here.
struct StateKey {
  DrawingViewState view;
  DrawingMarksState marks;
  convcl conv;
  DrawingAreaGeometry area;
  // The canvas image the layer matches.
  int canvaswidth = 0, canvasheight = 0, canvasformat = 0;
  // The machine kind's globals, which choose pens and figures.
  uint8_t lathe = 0, design = 0;
  int32_t kind = 0;
  // The pens mark the newest rout element of a semi-automatic routing by this count.
  int32_t tracecnt = 0;
  // Of the stock, only its thickness decides the pens and the drawing order.
  double materialthickness = 0;
  // The last object's pen differs while a copy or mirror holds it.
  int32_t heldobj = -1;
  // The grid is drawn with the pen's width as the repaint finds it.
  int penwidth = 0;

  bool operator==(const StateKey&) const = default;
};

// The objects, routs and side arrays a layer shows; the large ones on huge pages, which
// the first full draw of a process faults in a few at a time. The layers of several views
// of the same drawing share one: a new view's layer takes no copy of its own, and its
// memory no first writing, while the drawing stands as the last copy holds it.
struct StoreCopy {
  std::vector<ObjectRecord, LargeBufferAllocator<ObjectRecord>> objs;
  std::vector<ObjectRecord, LargeBufferAllocator<ObjectRecord>> rts;
  std::vector<uint8_t> rtd;
  std::vector<uint8_t> sel;
  std::vector<int32_t> rindex;
  // Each object's kind, side by side: a scroll reads it of every object, which from the
  // records would be a pass over all of them.
  std::vector<uint8_t> kinds;
  // The depth levels of the drawing it holds at the stock's thickness it was brought up
  // at: while the stores hold the same, they are the drawing's without reading every
  // depth again.
  bool levelsknown = false;
  double thickness = 0;
  double levels[5] = {};
  uint8_t found[5] = {};
  // The objects in drawing order, which the stores and those levels decide: a new view of
  // the same drawing takes it instead of sorting the objects again.
  std::vector<int32_t> order;
};

// An object's kind as the copy keeps it: the kinds there are, and one value for any
// other.
uint8_t KindOf(const ObjectRecord& o) { return o.type >= 0 && o.type < 255 ? static_cast<uint8_t>(o.type) : 255; }

struct KeptDrawing {
  QImage layer;  // ARGB32, transparent where nothing was drawn, in the logical colours
  QImage shown;  // the layer in the colours of the scheme it was last shown in
  int32_t shownscheme = 0;  // that scheme (0: the layer itself is shown)
  bool marks = false;        // it holds scheme marks (every scheme maps its colours)
  bool valid = false;
  StateKey key;
  int32_t scrollx = 0, scrolly = 0;  // the scroll offsets it was drawn at
  // What it shows of the stores (null: nothing yet), shared with other views' layers
  // while they show the same.
  std::shared_ptr<StoreCopy> copy;
  std::vector<QRect, LargeBufferAllocator<QRect>> boxes;  // per object: every pixel its drawing may have set
  // The objects it shows in drawing order: the same while they, their routing and
  // selection and the stock's thickness are (a scroll draws again in it).
  std::vector<int32_t> order;
  int32_t last = -1;         // the last object in drawing order
  TColor brush = clWhite;    // the brush as the full draw left it, in logical colours
  uint64_t used = 0;         // when it last served, for keeping the most recent views
  bool roomready = false;    // its memory was written once: a draw on it faults in none
};

// The layers of the most recent views: a return to one of them (the zoom history walked
// back, View > Reset) shows it again without drawing. kept[0] is the one in use.
constexpr size_t KeptViews = 5;
KeptDrawing kept[KeptViews];
uint64_t servings = 0;
bool enabled = true;

// The copy of the stores last made or brought up to them (a new view's layer shares it
// where the stores still hold the same), and one no layer holds any more, kept with its
// memory for the next copy.
std::weak_ptr<StoreCopy> latest;
std::shared_ptr<StoreCopy> sparecopy;

const StoreCopy& Copy(const KeptDrawing& k) {
  static const StoreCopy none;
  return k.copy ? *k.copy : none;
}

KeptDrawing& Kept() { return kept[0]; }

// While it lives, the pens take the drawing's logical colours (the colour scheme set
// aside): a layer drawn so serves every scheme, each shown through a map of its colours.
class LogicalColours {
 public:
  LogicalColours() : scheme_(MainState->canvasdrawcolor) {
    PrepareSchemeMarks();
    TakeSchemeMarksDrawn();
    schemesetaside = scheme_;
    MainState->canvasdrawcolor = 0;
  }
  ~LogicalColours() {
    MainState->canvasdrawcolor = scheme_;
    schemesetaside = -1;
  }
  LogicalColours(const LogicalColours&) = delete;
  LogicalColours& operator=(const LogicalColours&) = delete;

 private:
  int32_t scheme_;
};

// The scheme's map of the layer's logical colours, or 0 where it maps every colour the
// layer holds to itself.
int32_t ShownScheme(const KeptDrawing& k) {
  const int32_t c = MainState->canvasdrawcolor;
  // The second scheme draws red as red.
  const bool maps = c >= 1 && c <= 5 && !(c == 2 && !designmode);
  if (!maps && !k.marks) return 0;
  return 1 + (maps ? c : 0) * 2 + (designmode ? 1 : 0);
}

// The layer's pixels within area put through the colour scheme into shown.
void MapColours(KeptDrawing& k, QRect area) {
  if (k.shown.size() != k.layer.size()) {
    k.shown = QImage(k.layer.size(), QImage::Format_ARGB32);
    area = k.layer.rect();
  }
  area &= k.layer.rect();
  // The layer holds few colours, side by side in no order: each is put through the
  // scheme once, then found in a small table by its value (0, which has no alpha, marks
  // an empty place).
  struct Mapped {
    QRgb from = 0, to = 0;
  };
  Mapped table[256];
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(k.layer.constScanLine(y));
    QRgb* b = reinterpret_cast<QRgb*>(k.shown.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = a[x];
      if (!qAlpha(c)) {
        b[x] = 0;
        continue;
      }
      Mapped& m = table[(c * 2654435761u) >> 24];
      if (m.from != c) m.from = c, m.to = ColorToRgb(ShownColour(RgbToColor(c))) | 0xFF000000u;
      b[x] = m.to;
    }
  }
}

// The layer as the current scheme shows it.
const QImage& Shown(KeptDrawing& k) {
  const int32_t scheme = ShownScheme(k);
  if (scheme == 0) return k.layer;
  if (k.shownscheme != scheme || k.shown.size() != k.layer.size()) {
    // Every pixel is mapped again, into the memory the last one used where it fits.
    MapColours(k, k.layer.rect());
    k.shownscheme = scheme;
  }
  return k.shown;
}

// After the layer changed within area: the shown copy follows it.
void LayerChanged(KeptDrawing& k, const QRect& area) {
  if (k.shownscheme == 0 || k.shown.isNull()) return;
  if (k.shownscheme != ShownScheme(k)) {
    k.shownscheme = 0;
    return;
  }
  MapColours(k, area);
}

StateKey CurrentStateKey(const TCanvas* canvas) {
  const ZentovaMainState* s = MainState;
  const QImage* img = canvas->Image();
  StateKey k;
  k.view = *s;
  k.marks = *s;
  k.conv = *Conv;
  k.area = CurrentDrawingArea();
  k.canvaswidth = img->width();
  k.canvasheight = img->height();
  k.canvasformat = int(img->format());
  k.lathe = lathemode;
  k.design = designmode;
  k.kind = machinekind;
  k.tracecnt = s->tracecnt;
  k.materialthickness = s->currentdesign.materialthickness;
  k.heldobj = s->copysegsel || s->mirrorsegsel ? s->objnum : -1;
  k.penwidth = canvas->Pen->Width;
  return k;
}

bool SameRouts(const StoreCopy& c) {
  const size_t n = static_cast<size_t>(std::max<int32_t>(MainState->tracecnt, 0));
  return c.rts.size() == n && (n == 0 || std::memcmp(routs, c.rts.data(), n * sizeof(ObjectRecord)) == 0);
}
bool SameRouts(const KeptDrawing& k) { return SameRouts(Copy(k)); }

bool SameObject(const StoreCopy& c, int32_t i) {
  return std::memcmp(&objects[i], &c.objs[i], sizeof(ObjectRecord)) == 0 && routed[i] == c.rtd[i] &&
         selected[i] == c.sel[i] && routindex[i] == c.rindex[i];
}

// The objects whose record, routing or selection differs from what the layer shows, in
// increasing order; false when there are more than the layer mends.
bool ChangedObjects(const KeptDrawing& k, std::vector<int32_t>& changed) {
  const StoreCopy& c0 = Copy(k);
  const int32_t n = MainState->objnum, m = static_cast<int32_t>(c0.objs.size());
  const int32_t common = std::min(n, m);
  constexpr int32_t block = 64;
  for (int32_t b = 0; b < common; b += block) {
    const size_t e = static_cast<size_t>(std::min(common, b + block)), c = e - b;
    if (std::memcmp(objects + b, c0.objs.data() + b, c * sizeof(ObjectRecord)) == 0 &&
        std::memcmp(routed + b, c0.rtd.data() + b, c) == 0 && std::memcmp(selected + b, c0.sel.data() + b, c) == 0 &&
        std::memcmp(routindex + b, c0.rindex.data() + b, c * sizeof(int32_t)) == 0)
      continue;
    for (int32_t i = b; i < static_cast<int32_t>(e); ++i)
      if (!SameObject(c0, i)) changed.push_back(i);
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

// Room for a full store in each of the copy's per-object arrays, taken once: an object
// added later then grows them in place instead of copying them whole (a first copy into
// new memory costs most of a click over a large drawing). Room not written costs no
// memory.
void FullRoom(StoreCopy& c) {
  if (c.objs.capacity() >= static_cast<size_t>(MaxObjects)) return;
  c.objs.reserve(MaxObjects);
  c.rts.reserve(MaxObjects);
  c.rtd.reserve(MaxObjects);
  c.sel.reserve(MaxObjects);
  c.rindex.reserve(MaxObjects);
  c.kinds.reserve(MaxObjects);
}

// Whether the copy holds the stores as they stand.
bool HoldsTheStores(const StoreCopy& c) {
  const int32_t n = MainState->objnum;
  const size_t count = static_cast<size_t>(std::max<int32_t>(n, 0));
  return SameRouts(c) && c.objs.size() == count &&
         (count == 0 || (std::memcmp(objects, c.objs.data(), count * sizeof(ObjectRecord)) == 0 &&
                         std::memcmp(routed, c.rtd.data(), count) == 0 &&
                         std::memcmp(selected, c.sel.data(), count) == 0 &&
                         std::memcmp(routindex, c.rindex.data(), count * sizeof(int32_t)) == 0));
}

// The layer lets go of its copy; one no other layer holds is kept, with its memory, for
// the next copy.
void LetGoOfCopy(KeptDrawing& k) {
  if (k.copy && k.copy.use_count() == 1) sparecopy = std::move(k.copy);
  k.copy.reset();
}

// A copy of the layer's own to write: the one it holds where no other layer shares it,
// else the spare one or a new one.
StoreCopy& OwnCopy(KeptDrawing& k) {
  if (!k.copy || k.copy.use_count() > 1) {
    k.copy.reset();
    k.copy = sparecopy ? std::move(sparecopy) : std::make_shared<StoreCopy>();
    sparecopy.reset();
  }
  FullRoom(*k.copy);
  return *k.copy;
}

// The depth levels the drawing pass found for the stores as they stand and the drawing
// order the layer drew them in, kept with the copy that holds them.
void KeepLevelsAndOrder(StoreCopy& c, const std::vector<int32_t>& order) {
  const ZentovaMainState* s = MainState;
  c.order.assign(order.begin(), order.end());
  c.thickness = s->currentdesign.materialthickness;
  std::copy(std::begin(s->depthlevels), std::end(s->depthlevels), c.levels);
  std::copy(std::begin(s->depthlevelfound), std::end(s->depthlevelfound), c.found);
  c.levelsknown = true;
}

// The depth levels of the drawing taken from a copy that holds the stores as they stand,
// where it keeps them for the stock's present thickness; false where it does not.
bool LevelsFrom(const StoreCopy& c) {
  ZentovaMainState* s = MainState;
  const double thickness = s->currentdesign.materialthickness;
  if (!c.levelsknown || std::memcmp(&c.thickness, &thickness, sizeof thickness) != 0) return false;
  std::copy(std::begin(c.levels), std::end(c.levels), s->depthlevels);
  std::copy(std::begin(c.found), std::end(c.found), s->depthlevelfound);
  return true;
}

// The layer's copy of the stores brought up to them: in full, or (changed given) only the
// changed objects, all others already being as the stores hold them. In full, the copy
// last made is shared where it still holds the stores (standing: that copy, found so
// since the stores were last written, else null).
void BringCopyUp(KeptDrawing& k, const std::vector<int32_t>* changed, const std::shared_ptr<StoreCopy>& standing) {
  const int32_t n = MainState->objnum;
  const size_t t = static_cast<size_t>(std::max<int32_t>(MainState->tracecnt, 0));
  if (!changed) {
    // The layer may hold that copy already, shared with the views drawn before: it keeps
    // it as it is.
    if (standing) {
      if (standing != k.copy) {
        LetGoOfCopy(k);
        k.copy = standing;
      }
      return;
    }
    if (k.copy && k.copy != latest.lock() && HoldsTheStores(*k.copy)) {
      latest = k.copy;
      return;
    }
  } else if (k.copy && k.copy.use_count() > 1) {
    // The others still show the copy as it is: this layer takes one of its own, in full.
    changed = nullptr;
  }
  StoreCopy& c = OwnCopy(k);
  latest = k.copy;
  c.rts.assign(routs, routs + t);
  if (!changed) {
    c.objs.assign(objects, objects + n);
    c.rtd.assign(routed, routed + n);
    c.sel.assign(selected, selected + n);
    c.rindex.assign(routindex, routindex + n);
    c.kinds.resize(static_cast<size_t>(std::max<int32_t>(n, 0)));
    for (int32_t i = 0; i < n; ++i) c.kinds[i] = KindOf(objects[i]);
    return;
  }
  c.objs.resize(n);
  c.rtd.resize(n);
  c.sel.resize(n);
  c.rindex.resize(n);
  c.kinds.resize(n);
  for (int32_t i : *changed) {
    if (i >= n) break;
    c.objs[i] = objects[i];
    c.rtd[i] = routed[i];
    c.sel[i] = selected[i];
    c.rindex[i] = routindex[i];
    c.kinds[i] = KindOf(objects[i]);
  }
}

// The layer's copy brought up to the stores, with the depth levels this pass found.
void Snapshot(KeptDrawing& k, const std::vector<int32_t>* changed, const std::shared_ptr<StoreCopy>& standing) {
  BringCopyUp(k, changed, standing);
  KeepLevelsAndOrder(*k.copy, k.order);
}

// The objects in drawing order into order, in the memory it holds: memory of that size
// new at every draw would be the system's to clear again each time.
void FillDrawingOrder(std::vector<int32_t>& order) {
  order.clear();
  order.reserve(static_cast<size_t>(std::max<int32_t>(MainState->objnum, 0)));
  VisitInDrawingOrder([&](int32_t i) { order.push_back(i); });
}

// Whether the objects of order, each drawn alone, are drawn shared among threads: where
// they are many (the call trace records from one thread only).
bool WorthSharing(const std::vector<int32_t>& order) {
  return !order.empty() && tracedisabled && DrawingThreads(order.size()) > 1;
}

// Whether the objects of order are drawn shared among threads: where they are many and
// each is drawn alone.
bool Shared(const std::vector<int32_t>& order) {
  return WorthSharing(order) && std::all_of(order.begin(), order.end(), DrawnAlone);
}

// The arrows, grid and every object on a cleared layer, each object's box recorded; the
// objects shared among threads where they are many and each is drawn alone. The drawing
// order is taken from same, a copy that holds the stores with the depth levels in force,
// where there is one.
void DrawEverything(KeptDrawing& k, TCanvas* canvas, const StoreCopy* same) {
  const QImage* screen = canvas->Image();
  if (k.layer.size() != screen->size()) k.layer = QImage(screen->size(), QImage::Format_ARGB32);
  k.layer.fill(0);
  k.shownscheme = 0;
  const int32_t n = MainState->objnum;
  k.boxes.reserve(MaxObjects);
  k.boxes.assign(static_cast<size_t>(n), QRect());
  k.roomready = true;
  k.valid = true;
  k.last = -1;
  k.scrollx = MainState->scrollx;
  k.scrolly = MainState->scrolly;
  QImage* previous = canvas->Redirect(&k.layer);
  const QRect clip = canvas->ClipRect();
  canvas->SetClipRect(QRect());
  {
    const LogicalColours logical;
    ArrowsAndGrid();
    const HeldDrawingArea held;
    if (same) k.order.assign(same->order.begin(), same->order.end());
    else FillDrawingOrder(k.order);
    const std::vector<int32_t>& order = k.order;
    const bool alone = std::all_of(order.begin(), order.end(), DrawnAlone);
    if (alone && WorthSharing(order)) {
      DrawShared(canvas, order, k.layer.rect(), k.boxes.data());
    } else {
      for (const int32_t i : order) {
        canvas->RecordBounds(&k.boxes[static_cast<size_t>(i)]);
        DrawOneObject(i);
      }
      canvas->RecordBounds(nullptr);
    }
    k.valid = alone;
    k.last = order.empty() ? -1 : order.back();
    k.brush = canvas->Brush->Color;
    k.marks = TakeSchemeMarksDrawn();
  }
  canvas->SetClipRect(clip);
  canvas->Redirect(previous);
}

// How far from a vertex the pixels of the chords to and from it reach, the pen included,
// for an arc or an upright parabola, whose vertices lie where they lie at any scroll
// offsets and each of whose chords is drawn where it ends inside the drawing window; 0
// for the rest and where the chords can be long (an arc turning back or over more than a
// turn, whose end joins a far vertex, or a parabola walked from right to left).
int ChordReach(int32_t i) {
  const ObjectRecord& o = objects[i];
  int chord = 0;
  if (o.type == otArc) {
    if (o.tf < o.ti || int64_t(o.tf) - o.ti > 361 * 3600) return 0;
    // Vertices one degree apart, each rounded to its pixel.
    const double rho = std::fabs(o.r * Conv->machinetopixel * MainState->zoom);
    if (!(rho < 1e6)) return 0;
    chord = static_cast<int>(std::ceil(rho * 0.017454)) + 1;
  } else if (o.type == otParabola) {
    // Vertices on neighbouring columns, a pixel more for the rounding of the slope.
    double rise = 0;
    if (!ParabolaRise(o, rise) || !(rise < 1e6)) return 0;
    chord = static_cast<int>(std::ceil(rise)) + 1;
  } else {
    return 0;
  }
  return chord + WidestScreenPen(i) / 2 + 2;
}

// How far below the drawing window's bottom line the pixels of object i can reach: a
// line is cut at that line, a point is drawn only inside the window and the chords of an
// arc or an upright parabola each end at a vertex inside it. Unbounded (INT_MAX / 2) for
// the rest: a turned parabola's chords can be long, as can an arc's that turns back or
// over more than a turn, or a parabola's walked from right to left.
int ReachBelowBottomLine(int32_t i) {
  switch (objects[i].type) {
    case otLine:
    case otPoint: return WidestScreenPen(i) + 4;
    case otArc:
    case otParabola:
      if (const int reach = ChordReach(i); reach > 0) return reach;
      return INT_MAX / 2;
    default: return INT_MAX / 2;
  }
}

// A box and a non-empty area share a pixel.
bool Meets(const QRect& box, const QRect& area) {
  return box.left() <= area.right() && area.left() <= box.right() && box.top() <= area.bottom() &&
         area.top() <= box.bottom() && box.left() <= box.right() && box.top() <= box.bottom();
}

// Clears each of areas on the layer in turn and draws there again the arrows, the grid
// and, in drawing order, every object whose box meets it. The objects of every area are
// found in one pass over the order: each pass reads every object's box.
void DrawAgainWithin(KeptDrawing& k, TCanvas* canvas, const std::vector<QRect>& areas,
                     const std::vector<int32_t>& order) {
  std::vector<QRect> on;
  for (const QRect& a : areas)
    if (const QRect r = a & k.layer.rect(); !r.isEmpty()) on.push_back(r);
  if (on.empty()) return;
  // Below the drawing window's bottom line an object draws only as far as it reaches
  // over that line: one whose box meets an area only further down draws nothing there.
  const int yb = CurrentDrawingWindow().h - 2;
  const bool belowpossible = !(MainState->erasepass && ScrollChangedSincePaint());
  const size_t count = on.size();
  std::vector<std::vector<int32_t>> within(count);
  QRect all;
  for (const QRect& a : on) all |= a;
  for (int32_t i : order) {
    const QRect& box = k.boxes[i];
    if (!Meets(box, all)) continue;
    int lowest = INT_MAX;
    for (size_t a = 0; a < count; ++a) {
      const QRect& area = on[a];
      if (!Meets(box, area)) continue;
      if (belowpossible && area.bottom() > yb && box.bottom() > yb) {
        if (lowest == INT_MAX)
          lowest = static_cast<int>(std::min<int64_t>(INT_MAX - 1, int64_t(yb) + ReachBelowBottomLine(i)));
        const int reach = std::min(area.bottom(), lowest);
        if (reach < area.top() || box.top() > reach) continue;
      }
      within[a].push_back(i);
    }
  }
  for (size_t a = 0; a < count; ++a) {
    const QRect& area = on[a];
    for (int y = area.top(); y <= area.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(k.layer.scanLine(y));
      std::fill(row + area.left(), row + area.right() + 1, 0u);
    }
    canvas->SetClipRect(area);
    ArrowsAndGrid();
    // Many objects are shared among threads, as a full draw's are.
    if (Shared(within[a])) {
      DrawShared(canvas, within[a], area, nullptr);
      continue;
    }
    for (int32_t i : within[a]) DrawOneObject(i);
  }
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
    const LogicalColours logical;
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
    FillDrawingOrder(k.order);
    const std::vector<int32_t>& order = k.order;
    if (!region.isEmpty()) DrawAgainWithin(k, canvas, {region}, order);
    k.last = order.empty() ? -1 : order.back();
    k.marks |= TakeSchemeMarksDrawn();
  }
  canvas->SetClipRect(clip);
  canvas->Redirect(previous);
  LayerChanged(k, region);
  return true;
}

// Moves the pixels of img by (-dx, -dy): what was at (x + dx, y + dy) comes to (x, y);
// what nothing moves to is left as it was.
void Shift(QImage& img, int dx, int dy) {
  const int w = img.width(), h = img.height();
  const int keep = w - std::abs(dx);
  if (keep <= 0 || std::abs(dy) >= h) return;
  const int from = std::max(dx, 0), to = std::max(-dx, 0);
  auto move = [&](int y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(img.constScanLine(y + dy));
    QRgb* b = reinterpret_cast<QRgb*>(img.scanLine(y));
    std::memmove(b + to, a + from, static_cast<size_t>(keep) * sizeof(QRgb));
  };
  if (dy >= 0)
    for (int y = 0; y + dy < h; ++y) move(y);
  else
    for (int y = h - 1; y + dy >= 0; --y) move(y);
}

// The kinds whose figure records its whole reach when it sets no pixel (a line beyond a
// clip line, an arc off the image or with every vertex outside the window, a point
// outside the window), and has a vertex inside the window when it sets one. A parabola
// walks its columns within the visible area's, so its record holds its whole reach only
// while the scroll leaves the columns alone.
bool OffLayerWhenUndrawn(int32_t type, int dx) {
  return type == otLine || type == otArc || type == otPoint || (type == otParabola && dx == 0);
}

// zone holds all of r (neither empty).
bool Holds(const QRect& zone, const QRect& r) {
  return r.left() >= zone.left() && r.right() <= zone.right() && r.top() >= zone.top() && r.bottom() <= zone.bottom();
}

// Joins places that overlap into the box of both where that box is no larger than the
// two apart: an object under the overlap is drawn again once, not once for each.
void MergeOverlapping(std::vector<QRect>& places) {
  auto area = [](const QRect& r) { return int64_t(r.width()) * r.height(); };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < places.size() && !merged; ++a)
      for (size_t b = a + 1; b < places.size() && !merged; ++b) {
        const QRect both = places[a] | places[b];
        if (places[a].intersects(places[b]) && area(both) <= area(places[a]) + area(places[b])) {
          places[a] = both;
          places.erase(places.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
      }
  }
}

// The layer drawn at other scroll offsets brought to the current ones. A scroll moves
// every figure by whole pixels, except where a clip line of the drawing window cuts it
// (the cut ends move along the line, and the whole figure with them): the pixels are
// moved, then drawn again where the move uncovered the layer and where the objects that
// meet a clip line at either offset were and are. False where nothing can be kept.
bool Scroll(KeptDrawing& k, TCanvas* canvas) {
  ZentovaMainState* s = MainState;
  const int64_t dx64 = int64_t(s->scrollx) - k.scrollx, dy64 = int64_t(s->scrolly) - k.scrolly;
  const int w = k.layer.width(), h = k.layer.height();
  if (std::llabs(dx64) >= w || std::llabs(dy64) >= h) return false;
  if (Copy(k).kinds.size() != static_cast<size_t>(std::max<int32_t>(s->objnum, 0))) return false;
  const int dx = static_cast<int>(dx64), dy = static_cast<int>(dy64);
  Shift(k.layer, dx, dy);
  if (k.shownscheme != 0 && !k.shown.isNull()) Shift(k.shown, dx, dy);
  k.scrollx = s->scrollx;
  k.scrolly = s->scrolly;

  std::vector<QRect> dirty;
  if (dx > 0) dirty.emplace_back(w - dx, 0, dx, h);
  if (dx < 0) dirty.emplace_back(0, 0, -dx, h);
  if (dy > 0) dirty.emplace_back(0, h - dy, w, dy);
  if (dy < 0) dirty.emplace_back(0, 0, w, -dy);

  QImage* previous = canvas->Redirect(&k.layer);
  const QRect clip = canvas->ClipRect();
  {
    const LogicalColours logical;
    const HeldDrawingArea held;
    // Where no clip line cuts a figure: right of the left line, left of the right one,
    // above the bottom one. There is no top line, but a turned parabola's columns are
    // cut to the visible area's at any edge.
    const DrawingWindow win = CurrentDrawingWindow();
    const DrawingAreaGeometry g = CurrentDrawingArea();
    const int right = std::min(win.w, g.clientwidth - g.vbarwidth) - 2;
    const int bottom = std::min(win.h, g.clientheight - g.hbarheight) - 2;
    constexpr int far = INT_MAX / 2;
    const QRect uncut(QPoint(dx ? 0 : -far, -far), QPoint(dx ? right : far, dy ? bottom : far));
    const QRect uncutturned(QPoint(0, 0), QPoint(right, bottom));
    // The places drawn again, gathered by the clip line they lie at, and the objects
    // whose boxes must be learnt again by drawing them.
    enum { Left, Right, Bottom, Elsewhere, Sides };
    QRect side[Sides];
    auto note = [&](const QRect& r) {
      if (r.isEmpty()) return;
      const int at = r.left() <= 0 ? Left : r.right() >= right ? Right : r.bottom() >= bottom ? Bottom : Elsewhere;
      side[at] |= r;
    };
    // The rows and columns where a vertex inside the drawing window at one offset lies
    // outside it at the other, by the clip line they lie at; and the pieces of the arcs
    // drawn again there.
    QRect near[Sides], strips[Sides];
    const int xl = -1, xr = win.w - 2, yb = win.h - 2;
    if (dx != 0) {
      near[Left] = QRect(QPoint(std::min(xl, xl - dx), -far), QPoint(std::max(xl, xl - dx) - 1, far));
      near[Right] = QRect(QPoint(std::min(xr, xr - dx) + 1, -far), QPoint(std::max(xr, xr - dx), far));
    }
    if (dy != 0) near[Bottom] = QRect(QPoint(-far, std::min(yb, yb - dy) + 1), QPoint(far, std::max(yb, yb - dy)));
    // An arc off the image draws no chord and records its circle's box instead: it keeps
    // its box only where it lies on the image at both offsets.
    const QRect inner = k.layer.rect().adjusted(1, 1, -1, -1);
    std::vector<int32_t> again;
    // Where a line, arc or point that sets a pixel has a vertex (there is no top line).
    const QRect window(QPoint(-1, -far), QPoint(win.w - 2, win.h - 2));
    const int32_t n = s->objnum;
    // The copy holds the stores as they stand (the layer is scrolled only then): the
    // objects' kinds are read from it, side by side.
    const std::vector<uint8_t>& kinds = Copy(k).kinds;
    for (int32_t i = 0; i < n; ++i) {
      QRect& b = k.boxes[i];
      if (b.isEmpty()) {
        // Nothing of it was drawn: where it is now only drawing it tells.
        again.push_back(i);
        continue;
      }
      const QRect moved = b.translated(-dx, -dy);
      // Clear of every clip line at both offsets, whatever its kind (the zone of a turned
      // parabola lies within every other kind's).
      if (Holds(uncutturned, b) && Holds(uncutturned, moved)) {
        b = moved;
        continue;
      }
      const int32_t kind = kinds[static_cast<size_t>(i)];
      // A line, arc or point that set no pixel records where it lies: beyond the drawing
      // window at both offsets, it sets none at either.
      if (OffLayerWhenUndrawn(kind, dx) && !Meets(b, window) && !Meets(moved, window)) {
        b = moved;
        continue;
      }
      const QRect& zone = kind == otRotatedParabola ? uncutturned : uncut;
      if (Holds(zone, b) && Holds(zone, moved)) {
        b = moved;
        continue;
      }
      // A point is drawn whole where it stands inside the window, else not at all.
      if (kind == otPoint) {
        const TPoint at = ScreenPoint(objects[i]);
        if (win.Contains(at.x, at.y) && win.Contains(at.x + dx, at.y + dy)) {
          b = moved;
          continue;
        }
      }
      // The chords of an arc or an upright parabola keep their pixels but for those whose
      // end crosses a clip line between the two offsets, which lie near that line: only
      // there is it drawn again. A sideways scroll moves the columns a parabola walks.
      const bool walks = kind != otParabola || dx == 0;
      if (const int reach = walks ? ChordReach(i) : 0; reach > 0 && b.intersects(inner) && moved.intersects(inner)) {
        b = moved;
        for (int at = 0; at < Sides; ++at)
          if (!near[at].isEmpty()) strips[at] |= moved & near[at].adjusted(-reach, -reach, reach, reach);
        continue;
      }
      note(moved);
      again.push_back(i);
    }
    canvas->SetClipRect(QRect());
    for (int32_t i : again) {
      k.boxes[i] = QRect();
      canvas->RecordBounds(&k.boxes[i]);
      DrawOneObject(i);
      note(k.boxes[i]);
    }
    canvas->RecordBounds(nullptr);
    for (const QRect& r : side)
      if (!r.isEmpty()) dirty.push_back(r);
    for (const QRect& r : strips)
      if (!r.isEmpty()) dirty.push_back(r);
    MergeOverlapping(dirty);
    DrawAgainWithin(k, canvas, dirty, k.order);
    k.marks |= TakeSchemeMarksDrawn();
  }
  canvas->SetClipRect(clip);
  canvas->Redirect(previous);
  for (const QRect& r : dirty) LayerChanged(k, r);
  return true;
}

// The layer over the screen image, within the canvas's clip; within blank over the
// background colour instead of what the screen holds there. Gives the part written.
QRect Composite(const QImage& layer, TCanvas* canvas, const QRect& blank, TColor background) {
  QImage* screen = canvas->Image();
  QRect area = screen->rect() & layer.rect();
  if (!canvas->ClipRect().isNull()) area &= canvas->ClipRect();
  const QRect cleared = blank & area;
  const QRgb bg = ColorToRgb(background) | 0xFF000000u;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* __restrict from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    QRgb* __restrict to = reinterpret_cast<QRgb*>(screen->scanLine(y));
    // Written as a select on every pixel, so that the compiler takes several at once.
    auto over = [&](int first, int last) {
      for (int x = first; x <= last; ++x) to[x] = qAlpha(from[x]) ? from[x] : to[x];
    };
    if (y < cleared.top() || y > cleared.bottom()) {
      over(area.left(), area.right());
      continue;
    }
    over(area.left(), cleared.left() - 1);
    for (int x = cleared.left(); x <= cleared.right(); ++x) to[x] = qAlpha(from[x]) ? from[x] : bg;
    over(cleared.right() + 1, area.right());
  }
  return area;
}

// The pens and brush as a full draw leaves them: the last object's set-up run again with
// nothing drawn (the arrows' and grid's when there is no object).
void LeavePensAsDrawn(const KeptDrawing& k, TCanvas* canvas) {
  const QRect clip = canvas->ClipRect();
  canvas->SetClipRect(NothingPasses);
  canvas->Brush->Color = ShownColour(k.brush);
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
enum class Brought { AsItWas, Mended, DrawnAgain };

// The draw pass alone while it lives, as a full repaint draws the layer's contents.
class DrawPassOnly {
 public:
  DrawPassOnly() : erase_(MainState->erasepass), draw_(MainState->drawpass) {
    MainState->erasepass = 0;
    MainState->drawpass = 1;
  }
  ~DrawPassOnly() {
    MainState->erasepass = erase_;
    MainState->drawpass = draw_;
  }
  DrawPassOnly(const DrawPassOnly&) = delete;
  DrawPassOnly& operator=(const DrawPassOnly&) = delete;

 private:
  uint8_t erase_, draw_;
};

// Brings the layer of the current view up to the drawing: a recent view's layer taken up
// again, moved to new scroll offsets, mended where few objects changed, or drawn again in
// full where more did or the view is new.
Brought BringUpToDate(TCanvas* canvas) {
  ZentovaMainState* s = MainState;
  const DrawPassOnly pass;
  // The copy last made or brought up to the stores, where it still holds them: one
  // comparison tells every layer showing it that nothing changed, and gives the depth
  // levels without reading every depth again.
  std::shared_ptr<StoreCopy> standing = latest.lock();
  if (standing && !HoldsTheStores(*standing)) standing.reset();
  const bool levelsknown = standing && LevelsFrom(*standing);
  if (!levelsknown) DrawObject->ComputeDepthLevels();
  StateKey key = CurrentStateKey(canvas);
  auto matches = [&](const KeptDrawing& d) { return d.valid && d.key == key; };
  auto here = [&](const KeptDrawing& d) { return matches(d) && d.scrollx == s->scrollx && d.scrolly == s->scrolly; };
  // The layer of this view, at these offsets if one was kept.
  size_t at = KeptViews;
  for (size_t j = 0; j < KeptViews && at == KeptViews; ++j)
    if (here(kept[j])) at = j;
  for (size_t j = 0; j < KeptViews && at == KeptViews; ++j)
    if (matches(kept[j])) at = j;
  if (at != KeptViews && at != 0) std::swap(kept[0], kept[at]);
  KeptDrawing& k = kept[0];
  k.used = ++servings;
  std::vector<int32_t> changed;
  const bool asshown = standing && k.copy == standing;
  bool everything = !matches(k) || (!asshown && (!SameRouts(k) || !ChangedObjects(k, changed)));
  // A routed object's arrows and rapid links reach far from the object itself.
  if (!everything && s->showroutarrows)
    for (int32_t i : changed)
      if ((i < static_cast<int32_t>(Copy(k).rtd.size()) && Copy(k).rtd[i]) || (i < s->objnum && routed[i]))
        everything = true;
  const bool moved = !everything && !here(k);
  if (!everything && !moved && changed.empty()) return Brought::AsItWas;
  if (moved && changed.empty() && Scroll(k, canvas)) return Brought::Mended;
  if (!everything && !moved && DrawChanged(k, canvas, changed)) {
    Snapshot(k, &changed, standing);
    return Brought::Mended;
  }
  // A new view is drawn on the layer of the view least recently shown.
  if (k.valid && !matches(k)) {
    size_t oldest = 1;
    for (size_t j = 1; j < KeptViews; ++j) {
      if (!kept[j].valid) {
        oldest = j;
        break;
      }
      if (kept[j].used < kept[oldest].used) oldest = j;
    }
    std::swap(kept[0], kept[oldest]);
    kept[0].used = servings;
  }
  DrawEverything(kept[0], canvas, levelsknown ? standing.get() : nullptr);
  Snapshot(kept[0], nullptr, standing);
  kept[0].key = std::move(key);
  return Brought::DrawnAgain;
}

}  // namespace

bool DrawThroughKeptLayer(const QRect& blank, TColor background) {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s ? s->maincanvas : nullptr;
  if (!Usable(canvas) || s->erasepass || !s->drawpass) return false;
  // An empty drawing has nothing worth keeping: its arrows and grid are drawn directly.
  if (s->objnum <= 0 && s->tracecnt <= 0) return false;
  const Brought how = BringUpToDate(canvas);
  KeptDrawing& k = Kept();
  const QRect area = Composite(Shown(k), canvas, blank, background);
  // The window shows that part of the image again.
  if (canvas->OnChange && !area.isEmpty()) canvas->OnChange(area);
  // A full draw in the logical colours leaves them on the pens.
  if (how != Brought::DrawnAgain || ShownScheme(k) != 0) LeavePensAsDrawn(k, canvas);
  return true;
}

const QImage* CurrentKeptLayer() {
  ZentovaMainState* s = MainState;
  TCanvas* canvas = s ? s->maincanvas : nullptr;
  if (!Usable(canvas)) return nullptr;
  // The band is drawn with the pens as they are: bringing the layer up leaves them so.
  const TPen pen = *canvas->Pen;
  const TBrush brush = *canvas->Brush;
  const TPoint at = canvas->PenPos();
  const int32_t lastpen = s->lastpenwidth;
  const TColor saved = s->savedpencolor;
  BringUpToDate(canvas);
  *canvas->Pen = pen;
  *canvas->Brush = brush;
  canvas->SetPenPos(at);
  s->lastpenwidth = lastpen;
  s->savedpencolor = saved;
  return Kept().valid ? &Shown(Kept()) : nullptr;
}

void ReadyRoomForANewView() {
  const KeptDrawing& k = Kept();
  if (!enabled || !k.valid) return;
  // New views are drawn on the layers not in use, while there are some: all of them are
  // readied at the first quiet moment, so that no later view change is followed by the
  // first writing of a layer's memory.
  for (size_t next = 1; next < KeptViews; ++next) {
    KeptDrawing& spare = kept[next];
    if (spare.valid || spare.roomready) continue;
    if (spare.layer.size() != k.layer.size()) spare.layer = QImage(k.layer.size(), QImage::Format_ARGB32);
    spare.layer.fill(0);
    if (!k.shown.isNull() && spare.shown.size() != k.shown.size()) {
      spare.shown = QImage(k.shown.size(), QImage::Format_ARGB32);
      spare.shown.fill(0);
    }
    // The copy of the stores a draw on it takes is shared with the current layer's while
    // the drawing stands as it is.
    spare.boxes.reserve(MaxObjects);
    spare.boxes.assign(static_cast<size_t>(std::max<int32_t>(MainState->objnum, 0)), QRect());
    spare.roomready = true;
  }
}

void DropKeptLayer() {
  for (KeptDrawing& k : kept) k.valid = k.roomready = false;
}

void SetKeptLayerEnabled(bool on) { enabled = on; }
