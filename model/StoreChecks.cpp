// Checks that keep the stores consistent: the rout links, objects outside the work
// area, the custom work size, and record equality.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/Angles.h"
#include "platform/Trace.h"
#include "model/MainState.h"
#include "model/OriginOffset.h"
#include "model/Repaint.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "model/DrawObject.h"
#include "model/Messages.h"

namespace {

// A depth that counts as damage in a rout link: below -100000 or not a number.
bool DamagedDepth(double d) { return !(d >= -100000.0); }

int32_t UsedCount(int32_t count) { return std::clamp<int32_t>(count, 0, MaxObjects); }

// Removes all routing from the live store, the saved copy and every undo level.
void ResetAllRouting(ZentovaMainState* f) {
  Beep();
  Beep();
  Beep();
  f->tracecnt = 0;
  std::fill(routed, routed + MaxObjects, 0);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::copy(routs, routs + MaxObjects, savedrouts);
  for (int k = 0; k < UndoLevels; ++k) {
    f->undotracecnt[k] = 0;
    // A blank level has no routing to take away.
    if (undoblank[k]) continue;
    std::fill(undorouted[k], undorouted[k] + MaxObjects, 0);
    BlankUndoRouts(k);
    std::fill(undoroutindex[k], undoroutindex[k] + MaxObjects, -1);
    std::fill(undolastresult[k], undolastresult[k] + MaxObjects, 0);
  }
  std::fill(routindex, routindex + MaxObjects, -1);
  FullRepaint();
}

// The work area in machine units, for the outside test.
struct WorkLimits {
  int64_t w;
  int64_t h;
};

bool Below(int64_t x, int64_t y) { return x < 0 || y < 0; }
bool Beyond(const WorkLimits& lim, int64_t x, int64_t y) { return x > lim.w || y > lim.h; }

bool EndsOutside(const WorkLimits& lim, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  return (Below(x1, y1) && Below(x2, y2)) || (Beyond(lim, x1, y1) && Beyond(lim, x2, y2));
}

bool Outside(const WorkLimits& lim, const ObjectRecord& o) {
  switch (o.type) {
    case otPoint:
      return Below(o.x1, o.y1) || Beyond(lim, o.x1, o.y1);
    case otLine:
    case otArc:
    case otParabola:
      return EndsOutside(lim, o.x1, o.y1, o.x2, o.y2);
    case otRotatedParabola: {
      // The two ends placed in the drawing from the parabola's own frame.
      const double theta = o.r / 3600.0 * ProgramPi / 180.0;
      const double c = std::cos(theta), s = std::sin(theta);
      const int64_t ex1 = RoundHalfAway(o.ti + o.x1 * c - o.y1 * s);
      const int64_t ey1 = RoundHalfAway(o.tf + o.x1 * s + o.y1 * c);
      const int64_t ex2 = RoundHalfAway(o.ti + o.x2 * c - o.y2 * s);
      const int64_t ey2 = RoundHalfAway(o.tf + o.x2 * s + o.y2 * c);
      return EndsOutside(lim, ex1, ey1, ex2, ey2);
    }
    default:
      return false;
  }
}

// Scratch of objectoutcheck: objects found outside, rout elements that go with them,
// and the number of removed rout elements below each index.
uint8_t outsidemark[MaxObjects];
uint8_t removedroutmark[MaxObjects];
int32_t removedroutsbelow[MaxObjects + 1];

}  // namespace

bool ComputeClass::integritycheck() {
  TRACE("ComputeClass::integritycheck");
  ZentovaMainState* f = MainState;
  bool damaged = false;

  // Over every link entry: no negative link; the largest link.
  int32_t largest = -1;
  for (int32_t i = 0; i < MaxObjects; ++i) {
    if (!routed[i]) continue;
    if (routindex[i] < 0) damaged = true;
    largest = std::max(largest, routindex[i]);
  }
  // The links number the rout elements without gaps; no more elements than objects.
  if (static_cast<int64_t>(largest) != static_cast<int64_t>(f->tracecnt) - 1) damaged = true;
  if (f->tracecnt > f->objnum) damaged = true;

  const int32_t n = UsedCount(f->objnum);
  const int32_t t = UsedCount(f->tracecnt);
  // Only links inside 0 .. tracecnt-1 are followed.
  auto element = [&](int32_t i) -> const ObjectRecord* {
    const int32_t ri = routindex[i];
    return ri >= 0 && ri < t ? &routs[ri] : nullptr;
  };
  // Each routed object's element has the object's type.
  for (int32_t i = 0; i < n; ++i) {
    if (!routed[i]) continue;
    if (routindex[i] < 0) {
      damaged = true;
      break;
    }
    const ObjectRecord* e = element(i);
    if (e && e->type != objects[i].type) damaged = true;
  }
  // No routed object is a keep-out or damaged depth.
  for (int32_t i = 0; i < n; ++i) {
    if (routed[i] && DamagedDepth(objects[i].depth)) {
      damaged = true;
      break;
    }
  }
  // Nor is its rout element.
  for (int32_t i = 0; i < n; ++i) {
    if (!routed[i]) continue;
    const ObjectRecord* e = element(i);
    if (e && DamagedDepth(e->depth)) damaged = true;
  }

  if (damaged) ResetAllRouting(f);
  return damaged;
}

void ComputeClass::objectoutcheck() {
  TRACE("ComputeClass::objectoutcheck");
  ZentovaMainState* f = MainState;
  f->maincanvas->Pen->Color = f->pencolorfunc(clBtnFace, 1);

  double w = f->workwidth, h = f->workheight;
  if (Conv->unitimperial) {
    w *= 2.54;
    h *= 2.54;
  }
  const WorkLimits lim{TruncSat(w * f->pixelspercm * Conv->pixeltomachine),
                       TruncSat(h * f->pixelspercm * Conv->pixeltomachine)};

  const int32_t n = UsedCount(f->objnum);
  const int32_t t = UsedCount(f->tracecnt);

  // Find the objects outside, in order, and erase each from the screen by drawing it
  // in the background pen.
  int32_t removedobjects = 0;
  std::fill(removedroutmark, removedroutmark + t, 0);
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    outsidemark[i] = Outside(lim, o);
    if (!outsidemark[i]) continue;
    ++removedobjects;
    PaintRecord(o);
    if (routed[i] && routindex[i] >= 0 && routindex[i] < t) removedroutmark[routindex[i]] = 1;
  }

  if (removedobjects > 0) {
    // Rout elements: the others close up in order; each later link drops by the
    // number of removed elements below it.
    removedroutsbelow[0] = 0;
    int32_t keptrouts = 0;
    for (int32_t r = 0; r < t; ++r) {
      removedroutsbelow[r + 1] = removedroutsbelow[r] + removedroutmark[r];
      if (!removedroutmark[r]) routs[keptrouts++] = routs[r];
    }
    const ObjectRecord routfill = t < MaxObjects ? routs[t] : blankrecord;
    std::fill(routs + keptrouts, routs + t, routfill);
    const int32_t removedrouts = t - keptrouts;
    auto renumber = [&](int32_t v) { return v < 0 ? v : v - removedroutsbelow[std::min(v, t)]; };

    // Objects and their side arrays close up in order; the vacated entries take the
    // free slot that followed the last object.
    const bool room = n < MaxObjects;
    const ObjectRecord objectfill = room ? objects[n] : blankrecord;
    const uint8_t selectedfill = room ? selected[n] : 0, copysetfill = room ? copyset[n] : 0;
    const uint8_t lastfill = room ? lastresult[n] : 0, repeatfill = room ? repeatresult[n] : 0;
    const uint8_t routedfill = room ? routed[n] : 0;
    const int32_t routindexfill = room ? routindex[n] : -1;
    int32_t q = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (outsidemark[i]) continue;
      objects[q] = objects[i];
      selected[q] = selected[i];
      copyset[q] = copyset[i];
      lastresult[q] = lastresult[i];
      repeatresult[q] = repeatresult[i];
      routed[q] = routed[i];
      routindex[q] = renumber(routindex[i]);
      ++q;
    }
    for (int32_t i = q; i < n; ++i) {
      objects[i] = objectfill;
      selected[i] = selectedfill;
      copyset[i] = copysetfill;
      lastresult[i] = lastfill;
      repeatresult[i] = repeatfill;
      routed[i] = routedfill;
      routindex[i] = routindexfill;
    }
    f->objnum -= removedobjects;
    f->tracecnt -= removedrouts;

    Beep();
    Beep();
    Beep();
    MessageBox(MessageTable[533], MessageTable[534], MB_OK);
    f->refreshrequest = true;
  }
  DrawObject->Undo();
}

void ComputeClass::worksize() {
  TRACE("ComputeClass::worksize");
  ZentovaMainState* f = MainState;
  const ZentovaMainState::UserOrigin origin = f->userorigin();
  f->workwidth = f->workcustomx;
  f->workheight = f->workcustomy;
  FollowUsersOrigin(*f, origin);
  double w = f->workwidth, h = f->workheight;
  if (Conv->unitimperial) {
    w *= 2.54;
    h *= 2.54;
  }
  f->workwidthpixels = TruncSat(w * f->pixelspercm * f->zoom);
  f->workheightpixels = TruncSat(h * f->pixelspercm * f->zoom);
  FullRepaint();
}

bool ComputeClass::equalobject(ObjectRecord p, ObjectRecord q) {
  TRACE("ComputeClass::equalobject");
  return SameRecord(p, q);
}
