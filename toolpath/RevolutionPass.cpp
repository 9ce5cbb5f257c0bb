/*
 * Buffers the elements of a pass and appends them to the global object and rout stores in one
 * step. Add stops storing one element past the room measured at construction, and Commit then
 * turns the whole pass down. The pending start lives in the first free object slot, just past the
 * counted ones.
 */
#include "toolpath/Toolpath.h"
#include "toolpath/RevolutionPass.h"

#include <algorithm>

#include "core/Zentova1.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/Pocket.h"
#include "toolpath/ToolpathElements.h"

namespace toolpath {

RevolutionPass::RevolutionPass(TForm_Zentova& f) : f_(f) {
  TRACE("toolpath::RevolutionPass::RevolutionPass");
  const int64_t room = std::min<int64_t>(MaxObjects - int64_t(f.objnum), MaxObjects - int64_t(f.tracecnt));
  // Clamped before the cast: a count above MaxObjects would otherwise wrap to a huge limit.
  limit_ = static_cast<size_t>(std::max<int64_t>(0, room));
}

void RevolutionPass::Add(const ObjectRecord& r, bool reversed) {
  TRACE("toolpath::RevolutionPass::Add");
  // One element more than fits is enough to know that the pass cannot be appended.
  if (elements_.size() > limit_) {
    overflow_ = true;
    return;
  }
  elements_.push_back({r, reversed});
  if (elements_.size() > limit_) overflow_ = true;
}

// The reference may point into elements_, so a later Add can invalidate it.
const ObjectRecord& RevolutionPass::Last() const {
  if (!elements_.empty()) return elements_.back().r;
  const int32_t n = f_.objnum;
  return n > 0 && n <= MaxObjects ? objects[n - 1] : blankrecord;
}

bool RevolutionPass::Commit(int32_t x, int32_t y) {
  TRACE("toolpath::RevolutionPass::Commit");
  TForm_Zentova* f = &f_;
  const int32_t n = static_cast<int32_t>(std::min<size_t>(elements_.size(), MaxObjects + 1));
  if (overflow_ || !RoomFor(n, n)) {
    // The overflow test above short-circuits RoomFor, so it is called here for its capacity
    // message.
    if (overflow_) RoomFor(MaxObjects + 1, 0);
    return false;
  }
  for (const Element& e : elements_) {
    objects[f->objnum] = e.r;
    DrawRecord(e.r);
    routs[f->tracecnt] = ElementOf(e.r, e.reversed);
    // Both counts are still the old ones: with objnum 10 and tracecnt 7, object 10 gets rout slot
    // 7.
    routindex[f->objnum] = f->tracecnt;
    routed[f->objnum] = 1;
    f->objnum += 1;
    f->tracecnt += 1;
  }
  // Must follow the loop, which moves objnum on and would overwrite an earlier start.
  SetPendingStart(f_, x, y);
  return true;
}

ObjectRecord RevolutionPoint(const ZentovaMainState& s, int32_t x, int32_t y) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = x;
  r.y1 = r.y2 = y;
  r.tooldiameter = 0.05;
  r.depth = RevolutionDepth(s);
  r.tap = 0;
  return r;
}

double RevolutionDepth(const ZentovaMainState& s) {
  return s.keepout ? KeepOutDepth : s.depthofcut;
}

void SetPendingStart(const ZentovaMainState& s, int32_t x, int32_t y) {
  const int32_t n = s.objnum;
  // A full store has no pending slot, so the start is dropped.
  if (n < 0 || n >= MaxObjects) return;
  objects[n].x1 = x;
  objects[n].y1 = y;
}


void revolutionparamsfunc(double& roughstep, double& finishstep, double& clearance, double& finishpasses) {
  TRACE("toolpath::revolutionparamsfunc");
  const TForm_Pocket* p = Form_Pocket;
  roughstep = p->DepthRoughContRev;
  finishstep = p->DepthFinishContRev;
  clearance = p->OutMatClearContRev;
  finishpasses = p->NumFinishPass;
}
}  // namespace toolpath
