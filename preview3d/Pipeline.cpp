// A click in the 3D window runs the whole preview: the stock is reset, every element
// removes its material, the outline of what remains is built, projected and drawn. The
// left button previews the toolpath, the right button the drawing, whose lines also
// remove the inside of the outline they form.
#include <algorithm>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/ConstructionFlags.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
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

  initializeobj3dcube();
  initializeclsobj();
  for (int32_t i = 0; i < count; ++i) {
    objrectlimit(source[i], false);
    obj3dempty(source[i], drawing, false, 0, 0);
  }

  if (drawing) {
    // The outline polygon: the end points of the line objects in drawing order.
    polyfirst[0] = 0;
    boxminx = boxminy = 1000000;
    boxmaxx = boxmaxy = 0;
    boxmini = boxminj = 1000000 / 2000 - 1;
    boxmaxi = boxmaxj = 1;
    polygonlines.clear();
    int32_t lines = 0;
    for (int32_t i = 0; i < count; ++i) {
      const ObjectRecord& o = objects[i];
      if (o.type != otLine) continue;
      objrectlimit(o, true);
      if (lines < MaxPolygonVertices) {
        polygonx[lines] = o.x2;
        polygony[lines] = o.y2;
        polygonlines.push_back(i);
      }
      ++lines;
    }
    const bool fits = lines <= MaxPolygonVertices;
    polycount[0] = fits ? lines : 0;
    polygoncount = 1;
    polygondefined = true;
    // Too few vertices, too many, or no area (its centroid would not exist): the
    // inside is not removed.
    if (fits && lines >= 3) {
      const double cx = cxofpolygone(lines, polygonx, polygony);
      const bool xvalid = !invalidcentroid;
      const double cy = cyofpolygone(lines, polygonx, polygony);
      if (xvalid && !invalidcentroid) {
        const ObjectRecord freeslot = f->objnum >= 0 && f->objnum < MaxObjects ? objects[f->objnum] : blankrecord;
        obj3dempty(freeslot, true, true, RoundHalfAway(cx), RoundHalfAway(cy));
      }
    }
  }

  defineprojplane();
  makedrawobject3d();
  project3dpointonplane();
  projectonplaneijvect();
  drawplane();
}
