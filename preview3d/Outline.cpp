// The outline of the remaining material: the stock block, then every chain of boundary
// columns followed from neighbour to neighbour, its closed chains handed to the curve
// builder.
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "platform/Numbers.h"
#include "preview3d/Footprint.h"
#include "preview3d/Rendering3d.h"

using namespace footprint;

namespace {

// How a chain runs through a boundary column: the side it comes in by, the side it
// leaves by and whether a corner point lies between them.
struct ChainStep {
  int entry = 0;
  int exit = 0;
  bool corner = false;
};

// Codes 1 to 12 run straight through a column. Codes 21 to 24 are cases 9 to 12 raised by 12,
// which obj3dempty stores when the polygon's edge passes a shared column, and they add a corner
// point. Code 21 reads row 9, so the chain comes in by side 1 and leaves by side 4. Any other code
// returns false and leaves the step untouched.
bool StepOf(int32_t casecode, ChainStep& s) {
  // The pairs and their order must match kCrossingSides, since the crossing points were stored
  // under those sides.
  static constexpr int kSides[13][2] = {{0, 0}, {3, 4}, {4, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 1},
                                        {4, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 2}, {4, 3}};
  if (casecode >= 1 && casecode <= 12) {
    s = {kSides[casecode][0], kSides[casecode][1], false};
    return true;
  }
  if (casecode >= 21 && casecode <= 24) {
    s = {kSides[casecode - 12][0], kSides[casecode - 12][1], true};
    return true;
  }
  return false;
}

// The result may lie outside the grid; the caller tests the range before it reads the column.
void NextColumn(int exit, int32_t& i, int32_t& j) {
  switch (exit) {
    case 1: --j; break;
    case 2: ++i; break;
    case 3: ++j; break;
    default: --i; break;
  }
}

ObjectRecord SegmentRecord(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord r = blankrecord;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

}  // namespace

// With vieworiginx 100, zoom 2 and scrollx 10, W is 500 - 200 - 10 = 290.
void TForm_3DRendering::stockblockcorner(double& W, double& H) const {
  TRACE("TForm_3DRendering::stockblockcorner");
  const TForm_Zentova* f = &main_;
  W = RoundHalfAway(500 - f->vieworiginx * f->zoom) - f->scrollx;
  H = RoundHalfAway(300 - f->vieworiginy * f->zoom) - f->scrolly;
}

// The block stands at the top-left corner of the view; the drawing is brought to it from
// the user's origin, where the stock is zeroed.
void TForm_3DRendering::outlineshift(double& x, double& y) const {
  TRACE("TForm_3DRendering::outlineshift");
  const TForm_Zentova* f = &main_;
  const ZentovaMainState::UserOrigin origin = f->userorigin();
  double W, H;
  stockblockcorner(W, H);
  // A part of 0 needs no shift. Otherwise the shift makes Screen place the user's origin at part *
  // block: with part 1, block 290, the origin at pixel 150, view origin 100 and zoom 2, it is 290
  // - 100 = 190, and Screen then gives 100 + 190 = 290.
  auto shift = [&](double part, double block, double at, double vieworigin) {
    return part == 0 ? 0.0 : part * block - (at * Conv->machinetopixel - vieworigin) * f->zoom;
  };
  x = shift(origin.across, W, origin.x, f->vieworiginx);
  y = shift(origin.down, H, origin.y, f->vieworiginy);
}

// A full list drops the point, so the curve builders check the room for a whole figure before they
// add its first point.
bool TForm_3DRendering::addpoint(double x, double y, double z) {
  TRACE("TForm_3DRendering::addpoint");
  if (point3dcount >= MaxPoints3D || point3dcount >= static_cast<int32_t>(Point3DList.size())) return false;
  Point3DList[point3dcount++] = Point3D{x, y, z};
  return true;
}

bool TForm_3DRendering::addcolour(int32_t colour) {
  TRACE("TForm_3DRendering::addcolour");
  if (facecolourcount >= MaxFaceColours) return false;
  FaceColourList[facecolourcount++] = colour;
  return true;
}

void TForm_3DRendering::makedrawobject3d() {
  TRACE("TForm_3DRendering::makedrawobject3d");
  if (!buffersallocated) return;
  const TForm_Zentova* f = &main_;
  double W, H;
  stockblockcorner(W, H);
  const double T = RoundHalfAway(f->currentdesign.materialthickness * f->pixelspercm * f->zoom);
  point3dcount = 0;
  facecolourcount = 0;
  // Every chain reuses this one run record, so a chain must be handed over before the next one
  // starts.
  currentrun = 0;
  addcolour(static_cast<int32_t>(clBtnFace));
  // The block has the layout of the later figures: a closed loop of five points at height 0, the
  // same loop at T, then four upright edges of three points each, down and back, 22 in all.
  const double block[22][3] = {
      {0, 0, 0}, {W, 0, 0}, {W, H, 0}, {0, H, 0}, {0, 0, 0}, {0, 0, T}, {W, 0, T}, {W, H, T},
      {0, H, T}, {0, 0, T}, {0, 0, 0}, {0, 0, T}, {0, 0, 0}, {W, 0, 0}, {W, 0, T}, {W, 0, 0},
      {W, H, 0}, {W, H, T}, {W, H, 0}, {0, H, 0}, {0, H, T}, {0, H, 0}};
  for (const auto& p : block) addpoint(p[0], p[1], p[2]);

  OutlineRun& run = OutlineRunList[currentrun];
  // Appends a segment to a list while it has room; a chain that does not fit is not drawn.
  bool fits = true;
  auto append = [&](std::vector<ObjectRecord>& list, int32_t& count, const ObjectRecord& r) {
    if (count >= MaxOutlineSegments) {
      fits = false;
      return;
    }
    list[count++] = r;
  };
  auto appendsegments = [&](const Cube& c, const ChainStep& s, bool first) {
    int32_t ex, ey, xx, xy;
    SidePoint(c, s.entry, ex, ey);
    SidePoint(c, s.exit, xx, xy);
    if (!s.corner) {
      append(OutlineList1, outlinecount1, SegmentRecord(ex, ey, xx, xy));
      append(OutlineList2, outlinecount2, SegmentRecord(ex, ey, xx, xy));
      return;
    }
    // A chain's first column takes its corner from the inner1 pair, later columns from the inner2
    // pair. The plain point goes to the first list and the copy to the second.
    const int32_t p1x = first ? c.inner1x : c.inner2x, p1y = first ? c.inner1y : c.inner2y;
    const int32_t p2x = first ? c.inner1copyx : c.inner2copyx, p2y = first ? c.inner1copyy : c.inner2copyy;
    append(OutlineList1, outlinecount1, SegmentRecord(ex, ey, p1x, p1y));
    append(OutlineList1, outlinecount1, SegmentRecord(p1x, p1y, xx, xy));
    append(OutlineList2, outlinecount2, SegmentRecord(ex, ey, p2x, p2y));
    append(OutlineList2, outlinecount2, SegmentRecord(p2x, p2y, xx, xy));
  };
  auto appendray = [&](const Cube& c) {
    if (!c.raymark) return;
    if (outlinecount3 >= MaxOutlineSegments) {
      fits = false;
      return;
    }
    OutlineList3[outlinecount3] = SegmentRecord(c.raypointx, c.raypointy, 0, 0);
    if (run.first3 < 0) run.first3 = outlinecount3;
    // Unlike last1 and last2, which are read as exclusive ends, last3 is the index of the last ray
    // point itself; -1 means no ray met the chain.
    run.last3 = outlinecount3++;
  };

  for (int32_t i = 0; i < gridsizei; ++i) {
    for (int32_t j = 0; j < gridsizej; ++j) {
      Cube& c = cube(i, j);
      // Marking a column before its code is checked means it is tried once, and no two chains
      // share a column.
      if (c.state != 2 || c.traced) continue;
      c.traced = true;
      ChainStep s;
      if (!StepOf(c.casecode, s)) continue;
      fits = true;
      run.first3 = run.last3 = -1;
      int32_t sx, sy;
      SidePoint(c, s.entry, sx, sy);
      appendray(c);
      run.first1 = run.last1 = outlinecount1;
      run.first2 = run.last2 = outlinecount2;
      appendsegments(c, s, true);
      int32_t ni = i, nj = j;
      NextColumn(s.exit, ni, nj);
      bool closed = false;
      while (ni >= 0 && ni < gridsizei && nj >= 0 && nj < gridsizej) {
        Cube& n = cube(ni, nj);
        // Meeting a traced column ends the walk, which also keeps it from circling forever.
        if (n.traced || n.state != 2) break;
        n.traced = true;
        ChainStep ns;
        if (!StepOf(n.casecode, ns)) break;
        appendray(n);
        run.last1 = outlinecount1;
        run.last2 = outlinecount2;
        appendsegments(n, ns, false);
        int32_t xx, xy;
        SidePoint(n, ns.exit, xx, xy);
        // A chain closes only when a later column's exit equals the first column's entry exactly,
        // in whole machine units. A chain that leaves the grid or stops early stays open.
        if (xx == sx && xy == sy) {
          closed = true;
          break;
        }
        NextColumn(ns.exit, ni, nj);
      }
      // Open chains are not drawn, but their segments stay in the lists and use up room.
      if (closed && fits) Circle3D_case6(clRed);
    }
  }
}
