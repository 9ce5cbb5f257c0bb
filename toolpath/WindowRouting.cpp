// Semi-automatic routing in a window: every unrouted selected object becomes a rout
// element, chain after chain, each chain entered at the end nearer to where the last
// cut ended and each object cut in the direction of its chain. A closed contour with
// selected cuts still to make inside it waits for them: it is left out of the selection
// the searches see until the last of them is cut.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/EndPointIndex.h"
#include "toolpath/ToolpathElements.h"

namespace {

constexpr int32_t kNowhere = 1000000;

struct Point {
  int32_t x;
  int32_t y;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

double Distance(Point a, Point b) { return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y); }

// The end of an element, from which the next cut continues.
Point ElementEnd(const ObjectRecord& e) {
  Point p;
  toolpath::PlacedPoint(e, e.x2, e.y2, p.x, p.y);
  return p;
}

class WindowRouting {
 public:
  explicit WindowRouting(TForm_Zentova& f) : f_(&f), n_(std::clamp<int32_t>(f.objnum, 0, MaxObjects)) {}
  void Run(int32_t x, int32_t y);

 private:
  // What a walk from N reached: its last object and its free end.
  struct WalkEnd {
    bool stepped = false;
    int32_t object = -1;
    Point free{kNowhere, kNowhere};
    bool freeisp2 = false;
    // A walk that ends on a point has no free end.
    bool HasFreeEnd() const { return stepped && free.x < 999999 && objects[object].type != otPoint; }
  };
  void Ends();
  // Objects a cut may enter: unrouted, not keep-out.
  bool Enterable(int32_t c) const { return !routed[c] && objects[c].depth > -1.0 && objects[c].type > otFree; }
  WalkEnd Walk(int32_t n, bool fromp1) const;
  // False when the pass changed nothing, so that no later pass would either.
  bool RoutePass(Point& s);
  void Chain();
  // Writes the element of object i; a contour the cut was the last one inside goes back
  // into the selection.
  bool Cut(int32_t i, bool reversed);
  // Every contour held back goes back into the selection; false when there was none.
  bool ReleaseHeld();

  TForm_Zentova* f_;
  int32_t n_;
  std::vector<Point> p1_, p2_;
  toolpath::EndPointIndex index_;
  toolpath::ContourNesting nesting_;
  bool waiting_ = false;
  int32_t remaining_ = 0;
};

// The two ends of every object in the drawing's frame.
void WindowRouting::Ends() {
  TRACE("WindowRouting::Ends");
  p1_.resize(n_);
  p2_.resize(n_);
  index_.Reserve(static_cast<size_t>(n_) * 2);
  for (int32_t i = 0; i < n_; ++i) {
    const ObjectRecord& o = objects[i];
    toolpath::PlacedPoint(o, o.x1, o.y1, p1_[i].x, p1_[i].y);
    toolpath::PlacedPoint(o, o.x2, o.y2, p2_[i].x, p2_[i].y);
    if (o.type != otFree) index_.Add(i, p1_[i].x, p1_[i].y, p2_[i].x, p2_[i].y);
    if (selected[i] && !routed[i] && o.type != otFree) ++remaining_;
  }
  nesting_.Build(n_, [this](int32_t i) { return selected[i] && Enterable(i); }, toolpath::EndTolerance(*f_));
  for (int32_t g : nesting_.HeldGroups())
    for (int32_t i : nesting_.Members(g)) selected[i] = 0;
}

bool WindowRouting::Cut(int32_t i, bool reversed) {
  TRACE("WindowRouting::Cut");
  if (!toolpath::WriteElement(*f_, i, reversed)) return false;
  const int32_t released = nesting_.Cut(i);
  if (released >= 0)
    for (int32_t m : nesting_.Members(released))
      if (!routed[m]) selected[m] = 1;
  return true;
}

bool WindowRouting::ReleaseHeld() {
  TRACE("WindowRouting::ReleaseHeld");
  const std::vector<int32_t> held = nesting_.HeldGroups();
  nesting_.ReleaseAll();
  for (int32_t g : held)
    for (int32_t m : nesting_.Members(g))
      if (!routed[m]) selected[m] = 1;
  return !held.empty();
}

// Follows the chain through n from one of its ends over the unrouted objects, in
// sweeps in index order, until it comes back to n or finds no more.
WindowRouting::WalkEnd WindowRouting::Walk(int32_t n, bool fromp1) const {
  TRACE("WindowRouting::Walk");
  WalkEnd w;
  int32_t current = n;
  Point head = fromp1 ? p1_[n] : p2_[n];
  for (int32_t sweep = 0; sweep < n_; ++sweep) {
    bool stepped = false;
    int32_t from = 0;
    while (true) {
      auto ok = [&](int32_t c) { return c != current && Enterable(c) && (p1_[c] == head || p2_[c] == head); };
      const int32_t c = index_.FirstAt(head.x, head.y, from, ok);
      if (c < 0) break;
      const bool atp1 = p1_[c] == head;
      head = atp1 ? p2_[c] : p1_[c];
      current = c;
      w.stepped = stepped = true;
      w.object = c;
      w.free = head;
      w.freeisp2 = atp1;
      if (c == n) return w;
      from = c + 1;
    }
    if (!stepped) break;
  }
  return w;
}

bool WindowRouting::RoutePass(Point& s) {
  TRACE("WindowRouting::RoutePass");
  bool changed = false;
  if (waiting_) {
    s = ElementEnd(routs[f_->tracecnt]);
    f_->tracecnt += 1;
    waiting_ = false;
    changed = true;
  }
  if (remaining_ <= 0) return changed;
  const double d = Compute->MinimumDistanceConsideringAllObjects(s.x, s.y, true);
  const int32_t n = f_->nearobj;
  if (n < 0 || n >= n_ || objects[n].type <= otFree || d >= 999999) return changed;
  if (!Enterable(n)) {
    // Never cut: a keep-out object is left out of the window's chains.
    if (selected[n]) --remaining_;
    selected[n] = 0;
    return true;
  }
  const WalkEnd a = Walk(n, true), b = Walk(n, false);
  // A point is entered at its position.
  const double d1 = Distance(s, p1_[n]);
  const double d2 = Distance(s, objects[n].type == otPoint ? Point{kNowhere, kNowhere} : p2_[n]);
  int32_t entry = n;
  bool reversed = d2 < d1;
  if (a.HasFreeEnd() && b.HasFreeEnd()) {
    const WalkEnd& w = Distance(s, b.free) < Distance(s, a.free) ? b : a;
    entry = w.object;
    reversed = w.freeisp2;
  } else if (a.HasFreeEnd() || b.HasFreeEnd()) {
    const WalkEnd& w = a.HasFreeEnd() ? a : b;
    const double df = Distance(s, w.free);
    if (df < d1 && df < d2) {
      entry = w.object;
      reversed = w.freeisp2;
    }
  }
  f_->nearobj = entry;
  if (!Cut(entry, reversed)) return changed;
  if (selected[entry]) --remaining_;
  waiting_ = true;
  Chain();
  return true;
}

// From the end of the waiting element over the selected unrouted objects, each
// entered at the end where the last one ended.
void WindowRouting::Chain() {
  TRACE("WindowRouting::Chain");
  for (int32_t sweep = 0; sweep < n_; ++sweep) {
    bool stepped = false;
    int32_t from = 0;
    while (true) {
      const Point e = ElementEnd(routs[f_->tracecnt]);
      auto ok = [&](int32_t c) { return selected[c] && Enterable(c) && (p1_[c] == e || p2_[c] == e); };
      const int32_t c = index_.FirstAt(e.x, e.y, from, ok);
      if (c < 0 || f_->tracecnt + 1 >= MaxObjects) break;
      f_->tracecnt += 1;
      Cut(c, !(p1_[c] == e));
      --remaining_;
      stepped = true;
      from = c + 1;
    }
    if (!stepped) break;
  }
}

void WindowRouting::Run(int32_t x, int32_t y) {
  TRACE("WindowRouting::Run");
  toolpath::SetPenColour(*f_, clRed, false);
  f_->Canvas()->Pen->Width = f_->toolwidthpixels;
  f_->routprof = true;
  const bool semiauto = f_->routprofsemiauto, window = f_->winchk;
  f_->routprofsemiauto = f_->winchk = true;
  Ends();
  Point s{x, y};
  for (int32_t k = 0; k < n_; ++k) {
    if (remaining_ <= 0 && !waiting_) break;
    if (RoutePass(s)) continue;
    // Nothing but contours held back is left, which a true nesting never leaves: they
    // are cut as they come.
    if (!ReleaseHeld()) break;
    --k;
  }
  if (waiting_) f_->tracecnt += 1;
  f_->routprofsemiauto = semiauto;
  f_->winchk = window;
  f_->Canvas()->Pen->Width = 1;
  std::fill(selected, selected + n_, 0);
  f_->StaticText4->SetCaption(Attribute->MessageTable[73]);
  DrawObject->Undo();
}

}  // namespace

namespace toolpath {
void routsemiautoinwindowfunc(TForm_Zentova& f, int32_t x, int32_t y) {
  TRACE("toolpath::routsemiautoinwindowfunc");
  WindowRouting(f).Run(x, y);
}
}  // namespace toolpath
