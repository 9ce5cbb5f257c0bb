// A click in the 3D window runs the whole preview: the stock is reset, every element
// removes its material, the outline of what remains is built, projected and drawn. The
// left button previews the toolpath, the right button the drawing, whose closed contours
// of lines and arcs also remove what lies inside them, a contour within another being a
// hole in it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/ConstructionFlags.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "preview3d/DrawingContours.h"
#include "preview3d/Rendering3d.h"

void TForm_3DRendering::Rendering3DOnMseDwnClkEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                    int Y) {
  TRACE("TForm_3DRendering::Rendering3DOnMseDwnClkEvent");
  if (Button != mbLeft && Button != mbRight) return;
  if (!buffersallocated) return;
  const TForm_Zentova* f = &main_;
  const bool drawing = Button == mbRight;
  const ObjectRecord* source = drawing ? objects : routs;
  const int32_t count = std::clamp(drawing ? f->objnum : f->tracecnt, 0, MaxObjects);

  // The drawing's closed contours become the polygons, while they fit the vertex store:
  // every one, or none. A whole circle counts only where it lies within another contour
  // (a hole in a part); elsewhere it removes its disc as any arc does. The arcs of the
  // polygons remove nothing of their own: the polygons' inside is what they bound.
  using preview3d::DrawingContour;
  std::vector<DrawingContour> contours;
  std::vector<uint8_t> inpolygon;
  if (drawing) {
    contours = preview3d::ClosedDrawingContours(objects, count);
    auto within = [&](const DrawingContour& c, double x, double y) {
      return !c.circle && pointwithinpolygone(static_cast<int32_t>(c.xs.size()), 0, c.xs.data(), c.ys.data(), x, y);
    };
    std::vector<DrawingContour> kept;
    for (const DrawingContour& c : contours) {
      if (!c.circle) {
        kept.push_back(c);
        continue;
      }
      for (const DrawingContour& around : contours)
        if (within(around, c.xs[0], c.ys[0])) {
          kept.push_back(c);
          break;
        }
    }
    size_t vertices = 0;
    for (const DrawingContour& c : kept) vertices += c.xs.size();
    if (kept.size() > static_cast<size_t>(MaxPolygons) || vertices > static_cast<size_t>(MaxPolygonVertices))
      kept.clear();
    contours = std::move(kept);
    inpolygon.assign(static_cast<size_t>(count), 0);
    for (const DrawingContour& c : contours)
      for (int32_t m : c.members)
        if (objects[m].type == otArc) inpolygon[static_cast<size_t>(m)] = 1;
  }

  initializeobj3dcube();
  initializeclsobj();
  for (int32_t i = 0; i < count; ++i) {
    if (drawing && inpolygon[static_cast<size_t>(i)]) continue;
    objrectlimit(source[i], false);
    obj3dempty(source[i], drawing, false, 0, 0);
  }

  if (drawing) {
    boxminx = boxminy = 1000000;
    boxmaxx = boxmaxy = 0;
    boxmini = boxminj = 1000000 / 2000 - 1;
    boxmaxi = boxmaxj = 1;
    polygonlines.clear();
    polygonchords.clear();
    polygoncount = 0;
    int32_t at = 0;
    // The largest polygon's centroid is where the rays of the outline's upright edges
    // start from.
    double largest = -1, cx = 0, cy = 0;
    bool centroid = false;
    for (const DrawingContour& c : contours) {
      const int32_t n = static_cast<int32_t>(c.xs.size());
      polyfirst[polygoncount] = at;
      polycount[polygoncount] = n;
      for (int32_t v = 0; v < n; ++v) polygonx[at + v] = c.xs[v], polygony[at + v] = c.ys[v];
      for (int32_t m : c.members) {
        const ObjectRecord& o = objects[m];
        if (o.type == otLine) {
          objrectlimit(o, true);
          polygonlines.push_back(m);
        }
      }
      // The chords of the arcs, between the polygon's vertices the lines do not join.
      for (int32_t v = 0; v < n; ++v) {
        const int32_t p = v == 0 ? n - 1 : v - 1;
        ObjectRecord chord = blankrecord;
        chord.type = otLine;
        chord.x1 = RoundHalfAway(c.xs[p]), chord.y1 = RoundHalfAway(c.ys[p]);
        chord.x2 = RoundHalfAway(c.xs[v]), chord.y2 = RoundHalfAway(c.ys[v]);
        const bool line = std::any_of(c.members.begin(), c.members.end(), [&](int32_t m) {
          const ObjectRecord& o = objects[m];
          return o.type == otLine && ((o.x1 == chord.x1 && o.y1 == chord.y1 && o.x2 == chord.x2 && o.y2 == chord.y2) ||
                                      (o.x1 == chord.x2 && o.y1 == chord.y2 && o.x2 == chord.x1 && o.y2 == chord.y1));
        });
        if (line) continue;
        objrectlimit(chord, true);
        polygonchords.push_back(chord);
      }
      if (n >= 3) {
        const double area = std::fabs(areaofpolygone(n, polygonx + at, polygony + at));
        const double x = cxofpolygone(n, polygonx + at, polygony + at);
        const bool xvalid = !invalidcentroid;
        const double y = cyofpolygone(n, polygonx + at, polygony + at);
        if (xvalid && !invalidcentroid && area > largest) largest = area, cx = x, cy = y, centroid = true;
      }
      at += n;
      ++polygoncount;
    }
    if (polygoncount == 0) {
      polyfirst[0] = polycount[0] = 0;
      polygoncount = 1;
    }
    polygondefined = true;
    // No polygon with an area (its centroid would not exist): nothing inside is removed.
    if (centroid) {
      const ObjectRecord freeslot = f->objnum >= 0 && f->objnum < MaxObjects ? objects[f->objnum] : blankrecord;
      obj3dempty(freeslot, true, true, RoundHalfAway(cx), RoundHalfAway(cy));
    }
  }

  defineprojplane();
  makedrawobject3d();
  project3dpointonplane();
  projectonplaneijvect();
  drawplane();
}
