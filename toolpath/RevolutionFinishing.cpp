// Finishing of the contour of revolution: the contour members, moved away by the finish
// allowance before roughing, come back one finishing step per pass, and each pass traces
// them member by member from the start side (lines as lines, arcs and parabolas as
// copies of themselves) between an approach and a retract point.
// The roughing's last pass traces the members the same way while they are still at the
// allowance.
#include "model/Angles.h"
#include "model/ArcEnd.h"
#include "toolpath/Toolpath.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/ConstructionFlags.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"
#include "toolpath/RevolutionPass.h"
#include "toolpath/ToolpathElements.h"

namespace {

using toolpath::SaturateInt32;
using Pt = toolpath::RevPt;

// The largest y a member reaches: at an end, or where an arc or a parabola turns.
int32_t LargestY(const ObjectRecord& o) {
  double top = std::max(o.y1, o.y2);
  if (o.type == otArc) {
    for (int64_t a = 324000 - FullCircle; a <= int64_t(o.tf); a += FullCircle)
      if (a >= o.ti) top = std::max(top, double(o.yc) + o.r);
  } else if (o.type == otParabola && o.a != 0) {
    const double xv = -o.b / (2 * o.a);
    if (xv > o.x1 && xv < o.x2) top = std::max(top, o.c - o.b * o.b / (4 * o.a));
  } else if (o.type == otRotatedParabola) {
    int32_t px, py, qx, qy;
    toolpath::PlacedPoint(o, o.x1, o.y1, px, py);
    toolpath::PlacedPoint(o, o.x2, o.y2, qx, qy);
    top = std::max(py, qy);
    // y in the drawing along the frame's x: tf + x sin t + (a x^2 + b x + c) cos t.
    const double t = o.r * ProgramPi / (3600.0 * 180.0), s = std::sin(t), c = std::cos(t);
    if (o.a * c != 0) {
      const double x = -(s + o.b * c) / (2 * o.a * c);
      if (x > o.x1 && x < o.x2) top = std::max(top, o.tf + x * s + (o.a * x * x + o.b * x + o.c) * c);
    }
  }
  return SaturateInt32(static_cast<int64_t>(std::ceil(std::clamp(top, -4e9, 4e9))));
}

class Finishing {
 public:
  Finishing(TForm_Zentova& f, int sign, int32_t firstcopy, int32_t outclearance)
      : f_(f), s_(sign), clearance_(outclearance) {
    const int32_t hi = std::min({firstcopy, f.objnum, int32_t(MaxObjects)});
    for (int32_t i = 0; i < hi; ++i) {
      const int32_t t = objects[i].type;
      if (revcontour[i] && (t == otLine || t == otArc || t == otParabola || t == otRotatedParabola))
        members_.push_back(i);
    }
  }

  // One pass with the members moved back by step (none: where they are), its elements
  // drawn with the width; false when it did not fit.
  bool Pass(int32_t step, double width, Pt& cur);

 private:
  int64_t K(int32_t x) const { return int64_t(s_) * x; }
  void Ends(int32_t i, Pt& e1, Pt& e2) const {
    const ObjectRecord& o = objects[i];
    if (o.type != otRotatedParabola) {
      e1 = {o.x1, o.y1}, e2 = {o.x2, o.y2};
      return;
    }
    toolpath::PlacedPoint(o, o.x1, o.y1, e1.x, e1.y);
    toolpath::PlacedPoint(o, o.x2, o.y2, e2.x, e2.y);
  }
  // Appends member i traced towards `to` (its second end when toE2).
  void Trace(int32_t i, bool toE2, Pt& cur, toolpath::RevolutionPass& pass);

  TForm_Zentova& f_;
  int s_;
  int32_t clearance_;
  double width_ = 0.05;
  std::vector<int32_t> members_;
  Pt cutend_;  // where the program ends the member traced last
};

void Finishing::Trace(int32_t i, bool toE2, Pt& cur, toolpath::RevolutionPass& pass) {
  Pt e1, e2;
  Ends(i, e1, e2);
  const Pt to = toE2 ? e2 : e1;
  const bool line = objects[i].type == otLine;
  ObjectRecord r = line ? blankrecord : objects[i];
  if (line) {
    r.type = otLine;
    r.x1 = cur.x, r.y1 = cur.y, r.x2 = to.x, r.y2 = to.y;
  }
  r.tooldiameter = width_;
  r.depth = toolpath::RevolutionDepth(f_);
  r.tap = 0;
  pass.Add(r, !line && !toE2);
  cur = to;
  // The program ends an arc on its circle at the end angle, which may lie a unit off its
  // stored end: the retract after the last member starts there.
  cutend_ = to;
  if (objects[i].type == otArc) {
    const ArcEndPoint q = ArcEndFromCentre(objects[i].r, toE2 ? objects[i].tf : objects[i].ti);
    cutend_ = {SaturateInt32(int64_t(objects[i].xc) + q.x), SaturateInt32(int64_t(objects[i].yc) + q.y)};
  }
}

bool Finishing::Pass(int32_t step, double width, Pt& cur) {
  width_ = width;
  if (step != 0)
    for (int32_t i : members_) toolpath::surfrevmovememberfunc(f_, i, -step);

  // Bounds and the member the pass starts from.
  int32_t xmin = std::numeric_limits<int32_t>::max(), ymin = xmin;
  int32_t xmax = std::numeric_limits<int32_t>::min(), ymax = xmax;
  std::vector<Pt> e1s(members_.size()), e2s(members_.size());
  for (size_t n = 0; n < members_.size(); ++n) {
    Ends(members_[n], e1s[n], e2s[n]);
    for (const Pt& p : {e1s[n], e2s[n]}) {
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
  }
  const int32_t startx = s_ > 0 ? xmax : xmin;
  // The pass starts on the member at the start side; an end face there (an upright
  // member) first, whichever was drawn first, so that it is finished too. Of two upright
  // members there (a groove drawn against the end face), the one reaching lower is the
  // end face. A face leaning by no more than the rounding of the stored records counts
  // as upright, and an end as far off the start side as it leans as at it.
  const int64_t slack = static_cast<int64_t>(toolpath::RevolutionUprightSlack);
  auto upright = [&](size_t n) { return std::llabs(int64_t(e1s[n].x) - e2s[n].x) <= slack; };
  int first = -1;
  auto atstart = [&](Pt e) { return std::llabs(int64_t(e.x) - startx) <= slack; };
  for (size_t n = 0; n < members_.size(); ++n) {
    if (!atstart(e1s[n]) && !atstart(e2s[n])) continue;
    const bool firstupright = first >= 0 && upright(first);
    if (first < 0 || (upright(n) && !firstupright) ||
        (upright(n) && std::min(e1s[n].y, e2s[n].y) < std::min(e1s[first].y, e2s[first].y)))
      first = static_cast<int>(n);
  }

  toolpath::RevolutionPass pass(f_);
  const Pt held = cur;
  pass.Add(toolpath::RevolutionPoint(f_, held.x, held.y));
  cur.y = members_.empty() ? cur.y : ymin;
  if (first >= 0) {
    const Pt a = e1s[first], b = e2s[first];
    const bool vertical = upright(first);
    cur.y = vertical ? std::max(a.y, b.y) : (K(a.x) > K(b.x) ? a.y : b.y);
    // The target is the end towards the far side; on a vertical member the upper end.
    const bool toE2 = vertical ? b.y < a.y : K(b.x) < K(a.x);
    const Pt entered = cur;
    Trace(members_[first], toE2, cur, pass);

    std::vector<uint8_t> visited(members_.size(), 0);
    visited[first] = 1;
    int prev = first;
    // The member that leads on from one of the ends of member `from`, the tool standing
    // at `at`: without turning back, or, where none does, turning back no more than a face
    // taken as upright leans; one joined where the tool stands before one joined at the
    // other end (the foot of a face drawn in pieces before the run from its top). -1 when
    // none does.
    auto find = [&](int from, Pt at, bool& toE2, Pt& joint) {
      const Pt t1 = e1s[from], t2 = e2s[from];
      for (const int64_t back : {int64_t(0), slack})
        for (const bool here : {true, false}) {
          auto leads = [&](Pt nearend, Pt farend) {
            for (const Pt& T : {t1, t2})
              if ((T == at) == here && nearend == T && K(farend.x) <= K(T.x) + back && K(farend.x) <= K(at.x) + back)
                return joint = T, true;
            return false;
          };
          for (size_t n = 0; n < members_.size(); ++n) {
            if (static_cast<int>(n) == from || visited[n]) continue;
            if (leads(e2s[n], e1s[n])) return toE2 = false, static_cast<int>(n);
            if (leads(e1s[n], e2s[n])) return toE2 = true, static_cast<int>(n);
          }
        }
      return -1;
    };
    // The upright members just traced one after the other (a face drawn in pieces), each
    // with the end it was entered at: where nothing leads on from the face's foot, the tool
    // goes back up them to the first joint something leads on from.
    struct Traced {
      int n;
      Pt entered;
    };
    std::vector<Traced> face;
    if (vertical) face.push_back({first, entered});
    // On to the far end, and down an end face there.
    while (!pass.Overflow()) {
      Pt joint;
      bool toE2 = false;
      int next = find(prev, cur, toE2, joint);
      for (size_t k = face.size(); next < 0 && k > 1; --k) {
        next = find(face[k - 2].n, face[k - 1].entered, toE2, joint);
        if (next < 0) continue;
        for (size_t m = face.size(); m >= k; --m) {
          const Traced& t = face[m - 1];
          Trace(members_[t.n], !(t.entered == e1s[t.n]), cur, pass);
        }
        prev = face[k - 2].n;
        face.resize(k - 1);
      }
      if (next < 0) break;
      // The next member starts at the end of the previous one the tool has left (after a
      // face traced down to the axis): the tool goes back along the previous member
      // rather than straight through the part.
      if (!(joint == cur)) Trace(members_[prev], joint == e2s[prev], cur, pass);
      const bool onface = !face.empty() && face.back().n == prev;
      if (!upright(next)) face.clear();
      else if (onface) face.push_back({next, cur});
      else face = {{next, cur}};
      Trace(members_[next], toE2, cur, pass);
      visited[next] = 1;
      prev = next;
    }
  }
  // Retract beyond the members (an arc or a parabola may bulge past its ends), straight
  // out from where the cut ended, and come back to the start side.
  if (first >= 0) cur.x = cutend_.x;
  int32_t top = ymax;
  for (int32_t i : members_) top = std::max(top, LargestY(objects[i]));
  cur.y = SaturateInt32(int64_t(top) + clearance_);
  if (members_.empty()) cur.y = held.y;
  pass.Add(toolpath::RevolutionPoint(f_, cur.x, cur.y));
  if (!members_.empty()) cur.x = startx;
  return pass.Commit(cur.x, cur.y);
}

bool FinishingCall(TForm_Zentova& f, int sign, int32_t firstcopy, int32_t passstep, int32_t finishstep,
                   int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury) {
  Finishing finishing(f, sign, firstcopy, outclearance);
  int64_t removed = finishstep, step = passstep;
  if (finishallowance < finishstep) removed = step = finishallowance;
  Pt cur{curx, cury};
  for (;;) {
    if (!finishing.Pass(static_cast<int32_t>(step), step > 0 ? 0.05 : f.drilldiameter, cur)) return false;
    curx = cur.x, cury = cur.y;
    if (removed + step > finishallowance) step = finishallowance - removed;
    if (step <= 0) break;
    removed += step;
  }
  return true;
}

}  // namespace

namespace toolpath {
void surfrevmovememberfunc(TForm_Zentova& f, int32_t i, int32_t dy) {
  TRACE("toolpath::surfrevmovememberfunc");
  if (i < 0 || i >= f.objnum || i >= MaxObjects) return;
  ObjectRecord& o = objects[i];
  switch (o.type) {
    case otLine:
      o.y1 = SaturateInt32(int64_t(o.y1) + dy), o.y2 = SaturateInt32(int64_t(o.y2) + dy);
      break;
    case otArc:
      o.y1 = SaturateInt32(int64_t(o.y1) + dy), o.y2 = SaturateInt32(int64_t(o.y2) + dy), o.yc = SaturateInt32(int64_t(o.yc) + dy);
      break;
    case otRotatedParabola:
      o.tf = SaturateInt32(int64_t(o.tf) + dy);
      DrawObject->Spline(o);
      break;
    case otParabola: {
      if (f.objnum < 0 || f.objnum >= MaxObjects) break;
      // The rebuild borrows the pending record; it is given back as it was either way.
      const ObjectRecord pending = objects[f.objnum];
      ObjectRecord& slot = objects[f.objnum];
      slot.tooldiameter = o.tooldiameter;
      slot.depth = f.keepout ? KeepOutDepth : o.depth;
      slot.tap = o.tap;
      DrawObject->SpineUsing3Points(o.x1, double(o.y1) + dy, o.xc, double(o.yc) + dy, o.x2, double(o.y2) + dy,
                                    true, false);
      if (invalidparabola) {
        invalidparabola = false;
      } else {
        objects[i] = objects[f.objnum - 1];
        DrawObject->Spline(objects[i]);
        Compute->DeleteObjectFromArray(f.objnum - 1);
      }
      objects[f.objnum] = pending;
      break;
    }
    default:
      break;
  }
}

bool surfrevallowancepassfunc(TForm_Zentova& f, int sign, int32_t firstcopy, int32_t outclearance, double width,
                              int32_t& curx, int32_t& cury) {
  TRACE("toolpath::surfrevallowancepassfunc");
  Finishing finishing(f, sign, firstcopy, outclearance);
  Pt cur{curx, cury};
  if (!finishing.Pass(0, width, cur)) return false;
  curx = cur.x, cury = cur.y;
  return true;
}

bool surfrevmainfinishfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury) {
  TRACE("toolpath::surfrevmainfinishfunc");
  (void)depthdone;
  return FinishingCall(f, 1, firstcopy, passstep, finishstep, outclearance, finishallowance, curx, cury);
}

bool surfrevmainfinishdirinvfunc(TForm_Zentova& f, int32_t firstcopy, int32_t depthdone, int32_t passstep, int32_t finishstep, int32_t outclearance, int32_t finishallowance, int32_t& curx, int32_t& cury) {
  TRACE("toolpath::surfrevmainfinishdirinvfunc");
  (void)depthdone;
  return FinishingCall(f, -1, firstcopy, passstep, finishstep, outclearance, finishallowance, curx, cury);
}
}  // namespace toolpath
