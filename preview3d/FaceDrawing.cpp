// Drawing of the projected outline on the window: the stock block, then every cut
// figure, each as an upper loop, a lower loop and four upright edges, with hidden
// edges left out and faces flood-filled.
#include <cmath>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/GeoResults.h"
#include "model/GeometryDetail.h"
#include "platform/Numbers.h"
#include "preview3d/Rendering3d.h"

namespace {

// The colour of an area already filled with the face colour.
constexpr TColor kFilledFace = 0xF0F0F0;

struct IPt {
  int32_t x = 0, y = 0;
};

ObjectRecord LineRecord(IPt a, IPt b) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = a.x, r.y1 = a.y, r.x2 = b.x, r.y2 = b.y;
  return r;
}

// The two seed points about 2 pixels either side of the middle of the edge a-b: false
// when the edge gives none.
bool SeedCandidates(IPt a, IPt b, IPt out[2]) {
  // The circle of radius 2 meets the edge on both sides of its middle, and a quarter turn about
  // the middle moves those points off the edge. For (0,0)-(10,0) the middle is (5,0), the
  // crossings are (7,0) and (3,0), and the seeds are (5,2) and (5,-2).
  const double mx = (a.x + b.x) * 0.5, my = (a.y + b.y) * 0.5;
  ObjectRecord circle = blankrecord;
  circle.type = otArc;
  circle.xc = RoundHalfAway(mx);
  circle.yc = RoundHalfAway(my);
  circle.r = 2;
  circle.ti = 0;
  circle.tf = FullCircle;
  circle.x1 = circle.x2 = circle.xc + 2;
  circle.y1 = circle.y2 = circle.yc;
  if (Compute->FindIntersectionLineArc(LineRecord(a, b), circle, mx, my) >= 1.0) return false;
  const GeometryResults& g = *Geo;
  const double ix[2] = {g.intersectrealx1, g.intersectrealx2}, iy[2] = {g.intersectrealy1, g.intersectrealy2};
  for (int k = 0; k < 2; ++k) {
    // The first seed may already be written when the second fails, so callers use out only after a
    // true result.
    if (ix[k] == geom::kNoPointReal) return false;
    out[k] = IPt{RoundHalfAway(mx - (iy[k] - my)), RoundHalfAway(my + (ix[k] - mx))};
  }
  return true;
}

}  // namespace

// The red laid down here marks untouched background: drawplane later reads pixels back and fills
// the stock's faces only where it still finds clRed.
void TForm_3DRendering::fill3darea() {
  TRACE("TForm_3DRendering::fill3darea");
  TCanvas* cv = Canvas();
  const QImage* img = cv->Image();
  if (!img) return;
  cv->Brush->Color = clRed;
  cv->Brush->Style = bsSolid;
  cv->FillRect(TRect{0, 0, img->width(), img->height()});
}

// Walks Point3DList once as a state machine: upper loop, lower loop, four side paths, then the
// next figure. Figure 0 is the stock block and later ones are cuts. The painting order matters,
// because fills are decided by the colours that earlier steps left on the canvas.
void TForm_3DRendering::drawplane() {
  TRACE("TForm_3DRendering::drawplane");
  const TForm_Zentova* mf = &main_;
  TCanvas* cv = Canvas();
  viewoffsetx = 150;
  viewoffsety = 100;
  cv->Pen->Color = clBtnShadow;
  cv->Pen->Width = 1;
  cv->Pen->Style = psSolid;
  cv->Pen->Mode = pmCopy;
  fill3darea();

  // The offset is added only when the canvas is touched; stored vertices and polygon tests stay in
  // projected coordinates. With scrollx 30 and scrolly 0, point (10,20) lands on pixel (130,120).
  const int32_t offx = viewoffsetx - mf->scrollx, offy = viewoffsety - mf->scrolly;
  auto moveto = [&](IPt p) { cv->MoveTo(offx + p.x, offy + p.y); };
  auto lineto = [&](IPt p) {
    cv->LineTo(offx + p.x, offy + p.y);
    // Sets the end pixel explicitly, so that corners stay closed to flood fills whether or not
    // LineTo paints its last pixel.
    cv->SetPixel(offx + p.x, offy + p.y, cv->Pen->Color);
  };
  auto pixel = [&](IPt p) { return cv->GetPixel(offx + p.x, offy + p.y); };
  auto fill = [&](IPt p, TColor colour) {
    // The seed's present colour is the surface to replace, so the fill stops at the first pixel of
    // another colour, such as an outline.
    const TColor under = pixel(p);
    cv->Brush->Color = colour;
    cv->FloodFill(offx + p.x, offy + p.y, under, fsSurface);
  };
  // The figure's vertices: the upper loop from 0, then the lower loop, then the side
  // paths; none is kept beyond the store.
  double* vx = polygonx;
  double* vy = polygony;
  auto store = [&](int idx, IPt p) {
    if (idx < 0 || idx >= MaxPolygonVertices) return;
    vx[idx] = p.x;
    vy[idx] = p.y;
  };
  // The counts run on past the store, so an index beyond it reads as (0,0) instead of memory
  // outside the arrays.
  auto vertex = [&](int idx) {
    if (idx < 0 || idx >= MaxPolygonVertices) return IPt{};
    return IPt{static_cast<int32_t>(vx[idx]), static_cast<int32_t>(vy[idx])};
  };
  // Vertices stored for the upper loop, lower loop and side paths. A four-cornered figure has nA =
  // 5 with the closing point, so its lower loop takes indexes 5 to 9 and its side paths start at
  // 10.
  int nA = 0, nB = 0, nC = 0;
  // The upper loop's polygon: its vertices without the closing one.
  auto inupper = [&](IPt p) {
    const int n = std::min(nA - 1, MaxPolygonVertices);
    return n > 0 && pointwithinpolygone(n, 0, vx, vy, p.x, p.y) != 0;
  };

  enum class Phase { Upper, Lower, Side } phase = Phase::Upper;
  int32_t f = 0;
  bool startnext = true;
  int32_t pathstart = 0;
  IPt startpt, prev;
  int sidepoint = 0;  // position of the current point in its side path
  int sidepaths = 0;  // side paths ended in this figure
  bool runstarted = false, runextended = false;
  // runstate is 0 before the first run of visible lower edges, 1 within it and 2 after it; later
  // runs in the same figure are drawn but not recorded.
  int runstate = 0, runfirstindex = 0, runlastindex = 0;
  bool nosideedge = true, sidearmed = true, firstsidepending = true;
  IPt topseed;
  bool topseedset = false;

  for (int32_t i = 0; i < point3dcount; ++i) {
    // Rounding comes first, so a loop closes when a later point falls on the same whole
    // coordinates as its start.
    const IPt p{RoundHalfAway(Point3DList[i].x), RoundHalfAway(Point3DList[i].y)};
    if (startnext) {
      startnext = false;
      moveto(p);
      pathstart = i;
      startpt = p;
      prev = p;
      if (phase == Phase::Upper) {
        nA = 1, nB = 0, nC = 0;
        store(0, p);
      } else if (phase == Phase::Lower) {
        nB = 1, nC = 0;
        store(nA, p);
      } else {
        store(nA + nB + nC, p);
        ++nC;
        sidepoint = 1;
      }
      continue;
    }
    const int32_t colour = f < facecolourcount ? FaceColourList[f] : clRed;
    if (phase == Phase::Upper) {
      lineto(p);
      store(nA++, p);
    } else if (phase == Phase::Lower) {
      const bool inprev = inupper(prev), incur = inupper(p);
      IPt cur = p;
      // The block's lower edges are hidden behind its top face, so they are drawn only with both
      // ends outside the upper loop. A cut is the reverse: its lower edges show through the
      // opening.
      if (f == 0) {
        if (!inprev && !incur)
          lineto(cur);
        else
          moveto(cur);
      } else {
        if (runstate == 1 && !inprev && !incur) runstate = 2;
        if (!inprev && !incur) {
          moveto(cur);
        } else {
          // Picks the end of the segment that is in view. With nA = 5 and nB = 2, prev is stored
          // at 6 and the current point will go to 7.
          const int index = inprev ? nA + nB - 1 : nA + nB;
          if (!runstarted) {
            runstarted = true;
            runstate = 1;
            runfirstindex = index;
          } else if (runstate == 1 && nB < nA - 1) {
            runextended = true;
            runlastindex = index;
          }
          // A segment that crosses the upper outline is drawn from the crossing inward.
          if (inprev != incur) {
            const ObjectRecord seg = LineRecord(prev, cur);
            const int n = std::min(nA - 1, MaxPolygonVertices);
            for (int k = 0; k < n; ++k) {
              const IPt a = vertex(k), b = vertex(k + 1 < n ? k + 1 : 0);
              if (Compute->FindIntersectionLineLine(seg, LineRecord(a, b)) < 1.0) {
                // Geo holds the result of the latest intersection call, so it is read before
                // another one is made.
                const IPt m{Geo->intersectx1, Geo->intersecty1};
                if (inprev)
                  cur = m;
                else
                  moveto(m);
                break;
              }
            }
          }
          lineto(cur);
        }
      }
      prev = cur;
      // Stores the true vertex even where the drawn line stopped at the crossing, which keeps
      // lower indexes paired with upper ones.
      store(nA + nB, p);
      ++nB;
    } else if (sidepoint == 1) {
      sidepoint = 2;
      if (sidearmed) {
        const bool incur = inupper(p);
        store(nA + nB + nC, p);
        ++nC;
        const int last = nA + nB + nC - 1;
        // An upright edge of the block shows when its second point lies outside the top face.
        if (f == 0 && !incur) {
          nosideedge = false;
          lineto(p);
          if (!firstsidepending && last >= 3) {
            IPt seeds[2];
            if (SeedCandidates(vertex(last - 1), vertex(last), seeds)) {
              // The last four vertices are the previous side path's two points and this one's; the
              // seed inside them lies on the wall between the two edges.
              const double qx[4] = {vx[last - 3], vx[last - 2], vx[last - 1], vx[last]};
              const double qy[4] = {vy[last - 3], vy[last - 2], vy[last - 1], vy[last]};
              for (const IPt& s : seeds) {
                if (!pointwithinpolygone(4, 0, qx, qy, s.x, s.y)) continue;
                if (pixel(s) == clRed) fill(s, clBtnFace);
                break;
              }
            }
          }
          // The first edge drawn fills nothing; walls are filled from the second one on.
          firstsidepending = false;
        } else if (f > 0 && incur) {
          // An upright edge of a cut shows when its second point lies within the opening. The wall
          // areas beside it change from the cut's colour to clBtnFace.
          nosideedge = false;
          lineto(p);
          IPt seeds[2];
          if (SeedCandidates(vertex(last - 1), vertex(last), seeds))
            for (const IPt& s : seeds)
              if (pixel(s) == colour) fill(s, clBtnFace);
        }
        sidearmed = false;
      }
      continue;
    }

    // The end of a path: loops close on their first point, side paths have three.
    const bool pathend = phase == Phase::Side ? sidepoint == 2 : (i != pathstart && p.x == startpt.x && p.y == startpt.y);
    if (!pathend) continue;
    startnext = true;
    if (phase == Phase::Upper) {
      IPt seeds[2];
      if (nA >= 2 && SeedCandidates(vertex(0), vertex(1), seeds)) {
        for (const IPt& s : seeds) {
          if (!inupper(s)) continue;
          const TColor under = pixel(s);
          // The block's top must still be red and a cut must open on a filled face. On any other
          // colour the figure is left unfilled and topseedset stays false.
          if ((f == 0 && under == clRed) || (f > 0 && under == kFilledFace)) {
            topseed = s;
            topseedset = true;
            fill(s, colour);
          }
          break;
        }
      }
      phase = Phase::Lower;
    } else if (phase == Phase::Lower) {
      phase = Phase::Side;
      firstsidepending = true;
      sidepaths = 0;
    } else {
      sidearmed = true;
      if (++sidepaths < 4) continue;
      // The figure is complete. A cut whose walls show no upright edge shows one wall
      // line, or its top face alone.
      if (f > 0 && nosideedge && (runstarted || runextended)) {
        // Takes the middle of the recorded run: indexes 6 and 8 give 7. With nA = 5 its upper
        // partner is vertex 2, which needs both loops to list their vertices in the same order.
        const int wall = runstarted && runextended ? (runfirstindex + runlastindex) / 2
                         : runstarted              ? runfirstindex
                                                   : runlastindex;
        const IPt top = vertex(wall - nA), bottom = vertex(wall);
        moveto(top);
        lineto(bottom);
        IPt seeds[2];
        if (SeedCandidates(top, bottom, seeds))
          for (const IPt& s : seeds)
            if (pixel(s) == colour) fill(s, clBtnFace);
      } else if (f > 0 && nosideedge && topseedset) {
        // No lower edge came into view, so the whole opening shows wall and its top fill is
        // recoloured.
        if (pixel(topseed) == colour) fill(topseed, clBtnFace);
      }
      ++f;
      phase = Phase::Upper;
      // The run and seed state belongs to one figure; left over, it would give the next cut a wall
      // line at the wrong vertex.
      nosideedge = true;
      runstarted = runextended = false;
      runstate = runfirstindex = runlastindex = 0;
      topseed = IPt{};
      topseedset = false;
    }
  }
}
