// Automatic routing: the whole toolpath rebuilt from one point. It starts at the object
// nearest the point, follows every chain of objects whose ends coincide, and when a
// chain ends jumps to the nearest object not yet routed, entering its chain at the
// free end nearer to where the cut stopped. Keep-out objects are never cut.
//
// A closed contour with cuts still to make inside it is passed over by the searches
// until they are made: a part is never freed before its holes are cut.
//
// The walks over coinciding ends use an index of the end points that yields the
// candidates in index order, so they find the same objects a scan in index order finds.
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "toolpath/ContourNesting.h"
#include "toolpath/EndPointIndex.h"
#include "toolpath/Pocket.h"
#include "toolpath/RoutingNearest.h"
#include "toolpath/ToolpathElements.h"

namespace {

// A position no object end takes: the second end of a point when choosing the entry.
constexpr int32_t kNowhere = 1000000;

struct Pt {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

double Distance(double px, double py, Pt e) { return std::hypot(px - e.x, py - e.y); }

class AutomaticRouting {
 public:
  explicit AutomaticRouting(TForm_Zentova& f) : f_(&f), n_(std::clamp<int32_t>(f.objnum, 0, MaxObjects)) {}
  void Run(double px, double py);

 private:
  // Where a walk from an object ended: its last object, how it was walked and its free
  // end.
  struct WalkEnd {
    bool moved = false;
    int32_t object = -1;
    bool reversed = false;
    Pt free;
  };

  bool Routable(int32_t c) const {
    const int32_t t = objects[c].type;
    return t >= otParabola && t <= otPoint && !routed[c];
  }
  // Routable, and not a contour around cuts still to make.
  bool Enterable(int32_t c) const { return Routable(c) && !nesting_.Held(c); }
  void Prepare();
  WalkEnd Walk(int32_t n, bool backward) const;
  // The end of the element of object i as cut.
  Pt ElementEnd(int32_t i, bool reversed) const {
    return objects[i].type == otPoint ? p1_[i] : (reversed ? p1_[i] : p2_[i]);
  }
  void Write(int32_t i, bool reversed);
  void FollowChain();
  // The search of the next object: nearobj (and pickobj) as the full search sets them.
  double Nearest(double px, double py);

  TForm_Zentova* f_;
  int32_t n_;
  std::vector<Pt> p1_, p2_;
  toolpath::EndPointIndex index_;
  toolpath::RoutingNearest nearest_;
  toolpath::ContourNesting nesting_;
  int32_t count_ = 0;      // elements written, from slot 0
  int32_t remaining_ = 0;  // objects still to route
  Pt last_;                // the end of the last element written
};

void AutomaticRouting::Prepare() {
  TRACE("AutomaticRouting::Prepare");
  for (int32_t i = 0; i < n_; ++i) {
    routed[i] = 0;
    routindex[i] = -1;
    routs[i] = blankrecord;
    routworkrecords[i] = objects[i];
  }
  // Keep-out objects (and rapid moves) are hidden while the command runs.
  for (int32_t i = 0; i < n_; ++i)
    if (!(objects[i].depth > -1.0)) objects[i] = blankrecord;
  p1_.resize(n_);
  p2_.resize(n_);
  index_.Reserve(static_cast<size_t>(n_) * 2);
  for (int32_t i = 0; i < n_; ++i) {
    const ObjectRecord& o = objects[i];
    toolpath::PlacedPoint(o, o.x1, o.y1, p1_[i].x, p1_[i].y);
    toolpath::PlacedPoint(o, o.x2, o.y2, p2_[i].x, p2_[i].y);
    if (Routable(i)) {
      index_.Add(i, p1_[i].x, p1_[i].y, p2_[i].x, p2_[i].y);
      ++remaining_;
    }
  }
  nearest_.Build(n_, [this](int32_t i) { return Routable(i); });
  nesting_.Build(n_, [this](int32_t i) { return Routable(i); }, toolpath::EndTolerance(*f_));
}

double AutomaticRouting::Nearest(double px, double py) {
  TRACE("AutomaticRouting::Nearest");
  const int32_t x = RoundHalfAway(px), y = RoundHalfAway(py);
  // The filters of a held Shift key or of a drag are left to the full search.
  if (f_->shiftlatch || f_->routprofsemiauto || f_->mergedragging || f_->copydragging || f_->rotatedragging) {
    const double d = Compute->MinimumDistanceConsideringAllObjects(x, y, true);
    const int32_t n = f_->nearobj;
    if (!(d < 999999 && n >= 0 && n < n_ && nesting_.Held(n))) return d;
  }
  const double margin = f_->pointpickmargin / f_->zoom;
  int32_t found = -1;
  double d = nearest_.Find(x, y, margin, [this](int32_t i) { return Enterable(i); }, found);
  if (found < 0 && remaining_ > 0) {
    // Nothing is left but contours held back, which a true nesting never leaves: they
    // are cut as they come.
    nesting_.ReleaseAll();
    d = nearest_.Find(x, y, margin, [this](int32_t i) { return Routable(i); }, found);
  }
  if (found >= 0) f_->nearobj = f_->pickobj = found;
  return d;
}

// Walks the chain through n backward (over its start) or forward (over its end), in
// scans in index order: a scan goes on from the object after the one it stepped to,
// and a new scan starts from 0 until a scan finds nothing or the walk is back at n.
AutomaticRouting::WalkEnd AutomaticRouting::Walk(int32_t n, bool backward) const {
  TRACE("AutomaticRouting::Walk");
  WalkEnd w;
  int32_t current = n;
  bool rev = false;
  // Scans repeat once a walk runs round a loop that does not hold n: the states at the
  // start of the scans are then periodic, and whole periods are skipped.
  std::unordered_map<uint64_t, int32_t> seen;
  for (int32_t scan = 0; scan < n_; ++scan) {
    if (scan >= 2) {
      const uint64_t state = (static_cast<uint64_t>(current) << 1) | (rev ? 1 : 0);
      const auto it = seen.find(state);
      if (it != seen.end()) {
        const int32_t period = scan - it->second;
        scan += (n_ - scan) / period * period;
        seen.clear();
        if (scan >= n_) break;
      } else {
        seen.emplace(state, scan);
      }
    }
    bool moved = false;
    int32_t from = 0;
    while (true) {
      // The current object's start as walked (backward) or its end (forward).
      const Pt at = backward ? (rev ? p2_[current] : p1_[current]) : (rev ? p1_[current] : p2_[current]);
      const int32_t cur = current;
      const int32_t c = index_.FirstAt(at.x, at.y, from, [&](int32_t k) { return k != cur && Routable(k); });
      if (c < 0) break;
      const bool first = p1_[c] == at;
      rev = backward ? first : !first;
      current = c;
      moved = w.moved = true;
      w.object = c;
      w.reversed = rev;
      w.free = backward ? (rev ? p2_[c] : p1_[c]) : (rev ? p1_[c] : p2_[c]);
      if (c == n) return w;
      from = c + 1;
    }
    if (!moved) break;
  }
  return w;
}

void AutomaticRouting::Write(int32_t i, bool reversed) {
  TRACE("AutomaticRouting::Write");
  toolpath::routelementfunc(*f_, i, reversed);
  routindex[i] = count_;
  ++count_;
  --remaining_;
  nesting_.Cut(i);
  last_ = ElementEnd(i, reversed);
}

// Appends every unrouted object whose first or second end is where the last element
// ends, the chain growing in one scan as far as the index order allows.
void AutomaticRouting::FollowChain() {
  TRACE("AutomaticRouting::FollowChain");
  for (int32_t scan = 0; scan < n_; ++scan) {
    bool appended = false;
    int32_t from = 0;
    while (count_ < n_) {
      const Pt e = last_;
      const int32_t c = index_.FirstAt(e.x, e.y, from, [&](int32_t k) { return Routable(k); });
      if (c < 0) break;
      f_->tracecnt = count_;
      Write(c, !(p1_[c] == e));
      appended = true;
      from = c + 1;
    }
    if (!appended) break;
  }
}

void AutomaticRouting::Run(double px, double py) {
  TRACE("AutomaticRouting::Run");
  f_->routprof = true;
  toolpath::SetPenColour(*f_, clRed, false);
  Prepare();
  bool wrotelast = true;
  for (int32_t k = 0; k < n_ && count_ < n_; ++k) {
    if (k > 0) {
      if (remaining_ <= 0) break;
      // The cut goes on from the end of the last element; after a pass that found
      // nothing, from the machine origin.
      px = wrotelast ? last_.x : 0;
      py = wrotelast ? last_.y : 0;
    }
    const double d = Nearest(px, py);
    const int32_t n = f_->nearobj;
    const bool found = d < 999999 && n >= 0 && n < n_ && Routable(n);
    if (!found) {
      // From the origin nothing more can be reached.
      if (!wrotelast) break;
      wrotelast = false;
      continue;
    }
    const WalkEnd head = k > 0 ? Walk(n, true) : WalkEnd();
    const WalkEnd tail = k > 0 ? Walk(n, false) : WalkEnd();
    const Pt e2 = objects[n].type == otPoint ? Pt{kNowhere, kNowhere} : p2_[n];
    const double d1 = Distance(px, py, p1_[n]), d2 = Distance(px, py, e2);
    int32_t take = n;
    bool reversed = d2 < d1;
    if (head.moved && tail.moved) {
      if (Distance(px, py, tail.free) < Distance(px, py, head.free)) {
        take = tail.object;
        reversed = !tail.reversed;
      } else {
        take = head.object;
        reversed = head.reversed;
      }
    } else if (head.moved || tail.moved) {
      const WalkEnd& w = head.moved ? head : tail;
      const double dw = Distance(px, py, w.free);
      if (dw < d1 && dw < d2) {
        take = w.object;
        reversed = head.moved ? head.reversed : !tail.reversed;
      }
    }
    f_->nearobj = take;
    f_->tracecnt = count_;
    Write(take, reversed);
    wrotelast = true;
    FollowChain();
  }
  f_->tracecnt = count_;
  for (int32_t i = count_; i < MaxObjects; ++i) routs[i] = blankrecord;
  f_->routprof = false;
  if (f_->maincanvas) f_->maincanvas->Pen->Width = 1;
  for (int32_t i = 0; i < n_; ++i) objects[i] = routworkrecords[i];
}

}  // namespace

namespace toolpath {
void automaticroutingfunc(TForm_Zentova& f, double px, double py) {
  TRACE("toolpath::automaticroutingfunc");
  AutomaticRouting(f).Run(px, py);
}

bool routelementfunc(TForm_Zentova& f, int32_t i, bool reversed) {
  TRACE("toolpath::routelementfunc");
  if (f.maincanvas) f.maincanvas->Pen->Width = f.toolwidthpixels;
  const bool written = toolpath::WriteElement(f, i, reversed);
  if (f.maincanvas) f.maincanvas->Pen->Width = 1;
  return written;
}

double circularpocketwidthfunc() {
  TRACE("toolpath::circularpocketwidthfunc");
  return Form_Pocket ? Form_Pocket->CircPockRngVal : -1;
}

double contourpocketwidthfunc() {
  TRACE("toolpath::contourpocketwidthfunc");
  return Form_Pocket ? Form_Pocket->ContPockRngVal : -1;
}

int32_t zigzagpatternfunc() {
  TRACE("toolpath::zigzagpatternfunc");
  if (!Form_Pocket) return 0;
  const TRadioButton* buttons[] = {Form_Pocket->RadioButton1, Form_Pocket->RadioButton2, Form_Pocket->RadioButton3,
                                   Form_Pocket->RadioButton4, Form_Pocket->RadioButton5, Form_Pocket->RadioButton6,
                                   Form_Pocket->RadioButton7, Form_Pocket->RadioButton8};
  for (int32_t k = 0; k < 8; ++k)
    if (buttons[k] && buttons[k]->Checked()) return k + 1;
  return 0;
}
}  // namespace toolpath
