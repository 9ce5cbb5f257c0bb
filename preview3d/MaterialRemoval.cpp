// Removal of the material of one element from the stock: the disc of a drilled point,
// the disc of an arc or circle, or the inside of the drawing's outline polygons. Columns
// whose four corners lie in the removed region are emptied; the edge of the region is
// followed column by column and its crossings are stored for the outline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/GeoResults.h"
#include "preview3d/Footprint.h"
#include "preview3d/Rendering3d.h"

using namespace footprint;

namespace {

enum class TraceKind { Interior, Point, Circle };

// One row of the classification: the corners that must be inside, the case, the side
// pair of the crossing, the operation and the step to the next column.
struct CaseRow {
  bool sw, se, ne, nw;
  int32_t casecode;
  int32_t sidepair;
  int op;  // 0 corner, 1 west to east, 2 south to north
  int di, dj;
};

constexpr CaseRow kRows[12] = {
    {true, true, true, false, 1, 34, 0, -1, 0},   {false, true, true, true, 2, 41, 0, 0, -1},
    {true, false, true, true, 3, 12, 0, 1, 0},    {true, true, false, true, 4, 23, 0, 0, 1},
    {true, true, false, false, 5, 42, 1, -1, 0},  {false, true, true, false, 6, 13, 2, 0, -1},
    {false, false, true, true, 7, 42, 1, 1, 0},   {true, false, false, true, 8, 13, 2, 0, 1},
    {true, false, false, false, 9, 41, 0, -1, 0}, {false, true, false, false, 10, 12, 0, 0, -1},
    {false, false, true, false, 11, 23, 0, 1, 0}, {false, false, false, true, 12, 34, 0, 0, 1},
};

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

ObjectRecord Segment(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  ObjectRecord r = blankrecord;
  r.x1 = Saturate(x1), r.y1 = Saturate(y1), r.x2 = Saturate(x2), r.y2 = Saturate(y2);
  return r;
}

}  // namespace

// Inside flags of the grid corners of columns ilo..ihi x jlo..jhi, row by row: the
// crossings of each row's height with the edges of every polygon (each closed on
// itself) are found once, by the same arithmetic as the point test, and a corner is
// inside when an odd number of them lie beyond it: a contour within another is a hole.
void TForm_3DRendering::fillcornerinside(int32_t ilo, int32_t ihi, int32_t jlo, int32_t jhi) {
  TRACE("TForm_3DRendering::fillcornerinside");
  const double* xs = polygonx;
  const double* ys = polygony;
  std::vector<double> cuts;
  for (int32_t j = jlo; j <= jhi + 1; ++j) {
    const double py = static_cast<double>(j) * 2000;
    cuts.clear();
    for (int32_t k = 0; k < polygoncount; ++k) {
      const int32_t n = polycount[k], s = polyfirst[k];
      if (n <= 0) continue;
      int32_t b = s + n - 1;
      for (int32_t a = s; a < s + n; ++a) {
        if ((ys[a] > py) != (ys[b] > py)) cuts.push_back(xs[a] + (xs[b] - xs[a]) * (py - ys[a]) / (ys[b] - ys[a]));
        b = a;
      }
    }
    std::sort(cuts.begin(), cuts.end());
    for (int32_t i = ilo; i <= ihi + 1; ++i) {
      const double px = static_cast<double>(i) * 2000;
      const size_t beyond = cuts.end() - std::upper_bound(cuts.begin(), cuts.end(), px);
      cornerinside[static_cast<size_t>(i) * (gridsizej + 1) + j] = beyond % 2 ? 1 : -1;
    }
  }
}

void TForm_3DRendering::obj3dempty(ObjectRecord e, bool drawingobject, bool fillinterior, int32_t centroidx,
                                   int32_t centroidy) {
  TRACE("TForm_3DRendering::obj3dempty");
  if (!buffersallocated) return;
  auto run = [&](TraceKind kind) {
    // The columns of the box that exist; an element wholly outside the stock does nothing.
    const int32_t ilo = std::max(boxmini, 0), ihi = std::min(boxmaxi, gridsizei - 1);
    const int32_t jlo = std::max(boxminj, 0), jhi = std::min(boxmaxj, gridsizej - 1);
    if (ilo > ihi || jlo > jhi) return;
    // Start columns: boxmini <= i < boxmaxi and the same for j.
    const int32_t iend = std::min(boxmaxi, gridsizei), jend = std::min(boxmaxj, gridsizej);

    double x0, y0, r = 0;
    int64_t raylength;
    bool segmentmode = false;
    if (kind == TraceKind::Interior) {
      x0 = centroidx, y0 = centroidy;
      raylength = 10000;
      segmentmode = true;
      fillcornerinside(ilo, ihi, jlo, jhi);
    } else if (kind == TraceKind::Point) {
      x0 = e.x1, y0 = e.y1;
      r = e.tooldiameter * Conv->machineunitspercm * 0.5;
      raylength = static_cast<int64_t>(std::clamp(std::trunc(r), -4e9, 4e9)) + 100;
    } else {
      x0 = e.xc, y0 = e.yc;
      r = e.r;
      raylength = static_cast<int64_t>(e.r) + 100;
    }
    const double r2 = r * r;
    const size_t stride = gridsizej + 1;
    // The inside values of the four corners of a column, SW, SE, NE, NW.
    auto corners = [&](int32_t i, int32_t j, bool in[4]) {
      if (kind == TraceKind::Interior) {
        const size_t k = static_cast<size_t>(i) * stride + j;
        in[SW] = cornerinside[k] > 0;
        in[SE] = cornerinside[k + stride] > 0;
        in[NE] = cornerinside[k + stride + 1] > 0;
        in[NW] = cornerinside[k + 1] > 0;
        return;
      }
      const Cube& c = cube(i, j);
      for (int q = 0; q < 4; ++q) {
        const double dx = CornerX(c, q) - x0, dy = CornerY(c, q) - y0;
        in[q] = r2 - (dx * dx + dy * dy) > 0.0;
      }
    };

    // Columns wholly inside are removed.
    bool in[4];
    for (int32_t i = ilo; i < iend; ++i)
      for (int32_t j = jlo; j < jend; ++j) {
        corners(i, j, in);
        if (in[0] && in[1] && in[2] && in[3]) cube(i, j).state = 0;
      }
    // The columns of the polygon's vertices are boundary columns, removed or not.
    if (kind == TraceKind::Interior) {
      for (int32_t k = 0; k < polygoncount; ++k)
        for (int32_t n = polyfirst[k]; n < polyfirst[k] + polycount[k]; ++n) {
          const int32_t ci = static_cast<int32_t>(std::clamp(std::trunc(polygonx[n] / 2000), -1e9, 1e9));
          const int32_t cj = static_cast<int32_t>(std::clamp(std::trunc(polygony[n] / 2000), -1e9, 1e9));
          cube(std::clamp(ci, ilo, ihi), std::clamp(cj, jlo, jhi)).state = 2;
        }
    }
    // A new call: no column is visited yet.
    if (++visitepoch == 0) {
      for (Cube& c : CubeGrid) c.visited = 0;
      visitepoch = 1;
    }
    const ObjectRecord rays[4] = {
        Segment(int64_t(x0), int64_t(y0), int64_t(x0) + raylength, int64_t(y0)),
        Segment(int64_t(x0), int64_t(y0), int64_t(x0) - raylength, int64_t(y0)),
        Segment(int64_t(x0), int64_t(y0), int64_t(x0), int64_t(y0) + raylength),
        Segment(int64_t(x0), int64_t(y0), int64_t(x0), int64_t(y0) - raylength),
    };

    for (int32_t i = ilo; i < iend; ++i) {
      for (int32_t j = jlo; j < jend; ++j) {
        int32_t H = i, K = j;
        bool found = true;
        while (found) {
          Cube& c = cube(H, K);
          if (!(c.state == 3 || (c.state == 2 && c.visited != visitepoch))) break;
          const bool shared = c.state == 2;
          if (shared) c.visited = visitepoch;
          int32_t oldcase = 0, o1x = 0, o1y = 0, o2x = 0, o2y = 0;
          if (shared && kind != TraceKind::Interior) {
            oldcase = c.casecode;
            if (oldcase >= 1 && oldcase <= 12) {
              SidePoint(c, kCrossingSides[oldcase][0], o1x, o1y);
              SidePoint(c, kCrossingSides[oldcase][1], o2x, o2y);
            }
          }
          corners(H, K, in);
          found = false;
          const CaseRow* row = nullptr;
          for (const CaseRow& rw : kRows) {
            if ((!rw.sw || in[SW]) && (!rw.se || in[SE]) && (!rw.ne || in[NE]) && (!rw.nw || in[NW])) {
              row = &rw;
              break;
            }
          }
          if (!row) break;
          c.state = 2;
          c.casecode = row->casecode;
          if (kind == TraceKind::Interior && shared && row->casecode >= 9) c.casecode = row->casecode + 12;
          if (row->op == 0)
            cubeinterdef(e, H, K, row->sidepair, segmentmode);
          else if (row->op == 1)
            cubehorinterdef(e, H, K, row->sidepair, segmentmode);
          else
            cubeverinterdef(e, H, K, row->sidepair, segmentmode);
          int32_t n1x, n1y, n2x, n2y;
          SidePoint(c, kCrossingSides[row->casecode][0], n1x, n1y);
          SidePoint(c, kCrossingSides[row->casecode][1], n2x, n2y);
          found = true;
          c.visited = visitepoch;
          if (!shared) {
            // The first ray, east, west, north, south, that meets the crossing marks it.
            const ObjectRecord crossing = Segment(n1x, n1y, n2x, n2y);
            for (const ObjectRecord& ray : rays) {
              if (Compute->FindIntersectionLineLine(crossing, ray) < 1.0) {
                const double px = Geo->intersectx1, py = Geo->intersecty1;
                const double d1 = (px - n1x) * (px - n1x) + (py - n1y) * (py - n1y);
                const double d2 = (px - n2x) * (px - n2x) + (py - n2y) * (py - n2y);
                c.raypointx = d1 >= d2 ? n2x : n1x;
                c.raypointy = d1 >= d2 ? n2y : n1y;
                c.raymark = true;
                break;
              }
            }
          } else if (kind != TraceKind::Interior) {
            cubecrossingmerge(H, K, oldcase, o1x, o1y, o2x, o2y, n1x, n1y, n2x, n2y);
          }
          H = std::clamp(H + row->di, ilo, ihi);
          K = std::clamp(K + row->dj, jlo, jhi);
        }
      }
    }
  };
  if (fillinterior) run(TraceKind::Interior);
  if (e.type == otPoint)
    run(TraceKind::Point);
  else if (e.type == otArc && drawingobject)
    run(TraceKind::Circle);
}
