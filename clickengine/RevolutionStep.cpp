// The contour of revolution, made in one click on a member of the contour: the contour
// chained to the clicked object is collected, copied as lines, moved by the finishing
// allowance, roughed in passes parallel to the x axis from its largest y towards its
// smallest, finished pass by pass back onto the drawn contour, and left exactly where the
// user drew it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "toolpath/Toolpath.h"
#include "clickengine/ClickSteps.h"
#include "model/Angles.h"
#include "model/Compute.h"
#include "model/PointInside.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

using namespace clk;

namespace {

using Pt = MachinePoint;

const char* const KeepOutOn =
    "Before executing the contour of revolution,\nyou must un-select 'Keep Out of Routing'.\nGo to the menu "
    "|Option|->|Keep out of Routing|\nthen click to un-select.";
const char* const KeepOutPicked =
    "You have selected a 'Keep Out of Routing' object.\nTo create the contour of revolution select an "
    "other\nobject that is not a 'Keep Out of Routing' object\nor change the attribute of the current "
    "object.\nGo to |Edit|->|Attributes|.";
const char* const KeepOutMembers =
    "The contour of revolution selected includes\n'Keep Out of Routing' object(s)\n,these objects will be "
    "excluded\nwhen creating the contour of revolution.";

const char* const Undercut =
    "This contour of revolution has an undercut:\npart of its border faces the axis,\nwhere the tool cannot reach "
    "it.\nNothing was made. Redraw the contour so that\nno face turns toward the axis, then click again.";

const char* const RoughingTooFine =
    "The roughing depth per pass is finer than 0.001 cm (0.0004 in):\nthe roughing would end in one pass "
    "taking the whole depth.\nNothing was made. Set a larger 'In Material Depth Per Pass Roughing'\nin the "
    "Contour of Revolution page, then click again.";

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

int32_t Sat(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, kMinInt, kMaxInt)); }

bool ContourKind(int32_t type) {
  return type == otLine || type == otParabola || type == otRotatedParabola || type == otArc;
}

// A contour member of the walk: a zero-length line at a vertex takes no part.
bool WalkMember(const ObjectRecord& o) {
  return ContourKind(o.type) && !(o.type == otLine && o.x1 == o.x2 && o.y1 == o.y2);
}

void Refuse(TForm_Zentova& f, const char* text) {
  TRACE("Refuse");
  for (int k = 0; k < 3; ++k) Beep();
  ShowMessage(text);
  f.refreshrequest = true;
}

// The end tolerance of the walk: a quarter of the tool, at most 0.1 cm, at most the
// parabola step.
int32_t EndTolerance(TForm_Zentova& f) {
  const double d = std::min(f.drilldiameter * 0.25 * Conv->machineunitspercm, 0.1 * Conv->machineunitspercm);
  return std::min(RoundHalfAway(d), f.parabolaexportdeltax);
}

bool Near(Pt a, Pt b, int32_t T) {
  return std::llabs(int64_t(a.x) - b.x) < T && std::llabs(int64_t(a.y) - b.y) < T;
}

ObjectRecord LineFrom(TForm_Zentova& f, Pt a, Pt b) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = a.x, r.y1 = a.y, r.x2 = b.x, r.y2 = b.y;
  r.tooldiameter = f.drilldiameter;
  r.depth = f.depthofcut;
  r.tap = 0;
  return r;
}

// Walk 1: the contour in the drawing, from the clicked object in both directions. Marks the
// members in revcontour and returns the bridging lines to append after the drawing.
std::vector<ObjectRecord> CollectContour(TForm_Zentova& f, int32_t clicked, bool& keepoutmet) {
  TRACE("CollectContour");
  const int32_t n0 = f.objnum;
  const int32_t T = EndTolerance(f);
  std::vector<Pt> s(n0), e(n0);
  for (int32_t i = 0; i < n0; ++i) PlacedEnds(objects[i], s[i], e[i]);
  std::vector<ObjectRecord> bridges;
  auto bridgeexists = [&](int32_t cur, int32_t c, Pt a, Pt b) {
    for (int32_t k = 0; k < n0; ++k) {
      if (k == cur || k == c || !WalkMember(objects[k])) continue;
      // Drawn either way round.
      const ObjectRecord& o = objects[k];
      if ((o.x1 == a.x && o.y1 == a.y && o.x2 == b.x && o.y2 == b.y) ||
          (o.x1 == b.x && o.y1 == b.y && o.x2 == a.x && o.y2 == a.y)) {
        revcontour[k] = 1;
        return true;
      }
    }
    for (const ObjectRecord& b2 : bridges)
      if ((b2.x1 == a.x && b2.y1 == a.y && b2.x2 == b.x && b2.y2 == b.y) ||
          (b2.x1 == b.x && b2.y1 == b.y && b2.x2 == a.x && b2.y2 == a.y))
        return true;
    return false;
  };

  // From the clicked member along the contour one way, then from it the other way: a
  // click on a middle member takes the whole contour.
  for (int side = 0; side < 2; ++side) {
    int32_t cur = clicked;
    for (int32_t sweep = 0; sweep < n0; ++sweep) {
      bool took = false;
      for (int32_t c = 0; c < n0; ++c) {
        if (c == cur || revcontour[c] || !WalkMember(objects[c])) continue;
        const std::pair<Pt, Pt> pairs[4] = {{s[cur], s[c]}, {s[cur], e[c]}, {e[cur], s[c]}, {e[cur], e[c]}};
        bool nearany = false, exact = false;
        for (const auto& p : pairs) {
          if (!Near(p.first, p.second, T)) continue;
          nearany = true;
          exact = exact || p.first == p.second;
        }
        if (!nearany) continue;
        if (objects[c].depth <= -1.0) {
          keepoutmet = true;
          continue;
        }
        // An existing object joining the two ends is a member; a point or a zero-length
        // object at a shared vertex is not.
        bool bridged = false;
        for (const auto& p : pairs) {
          if (bridged) break;
          if (Near(p.first, p.second, T) && !(p.first == p.second)) bridged = bridgeexists(cur, c, p.first, p.second);
        }
        if (!exact && !bridged)
          for (const auto& p : pairs)
            if (Near(p.first, p.second, T)) bridges.push_back(LineFrom(f, p.first, p.second));
        revcontour[c] = 1;
        cur = c;
        took = true;
      }
      if (!took) break;
    }
  }
  return bridges;
}

// An arc whose circle holds the part (which lies on the smaller-y side of the contour): it
// bulges away from the axis, and its chords would run through the part.
bool ConvexArc(const ObjectRecord& o) {
  if (o.type != otArc) return false;
  const double mid = (double(o.ti) + o.tf) / 2 / 3600.0 * ProgramPi / 180.0;
  return std::sin(mid) > 0;
}

// The points of a convex arc's working copies: its ends and, for each of its equal
// pieces of at most 15 degrees, the corner where the tangents at the piece's ends meet,
// one unit further out so that the rounded corners stay outside as well. Every segment
// between them lies outside the circle, so roughing along them never enters the arc.
std::vector<Pt> OutsidePoints(const ObjectRecord& o) {
  TRACE("OutsidePoints");
  const int64_t n = ChordCount(o);
  const double k = ProgramPi / 180.0 / 3600.0;
  const double piece = (double(o.tf) - o.ti) * k / double(n), out = o.r / std::cos(piece / 2) + 1;
  std::vector<Pt> pts{{o.x1, o.y1}};
  for (int64_t i = 0; i < n; ++i) {
    const double t = o.ti * k + (double(i) + 0.5) * piece;
    pts.push_back({RoundHalfAway(o.xc + out * std::cos(t)), RoundHalfAway(o.yc + out * std::sin(t))});
  }
  pts.push_back({o.x2, o.y2});
  return pts;
}

// The working copies a member takes: a line one, a curve its chords, a convex arc the
// segments around it.
int64_t CopyCount(const ObjectRecord& o) {
  if (o.type == otLine) return 1;
  return ConvexArc(o) ? ChordCount(o) + 1 : ChordCount(o);
}

// The border of the contour for the undercut test: lines, arcs (counter-clockwise from
// t0 to t1, radians) and parabolas as their chords.
struct Edge {
  bool arc = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, xc = 0, yc = 0, r = 0, t0 = 0, t1 = 0;
};

bool WithinArc(const Edge& e, double t) {
  double a = std::fmod(t - e.t0, 2 * ProgramPi);
  if (a < 0) a += 2 * ProgramPi;
  return a <= e.t1 - e.t0;
}

// How often the ray from (x, y) towards larger y meets the border.
int Crossings(const std::vector<Edge>& border, double x, double y) {
  int n = 0;
  for (const Edge& e : border) {
    if (!e.arc) {
      // The model's ray test with the axes swapped: the ray runs toward larger y.
      n += geom::RayCrosses(e.y1, e.x1, e.y2, e.x2, y, x);
      continue;
    }
    const double dx = x - e.xc;
    if (std::fabs(dx) >= e.r) continue;
    const double h = std::sqrt(e.r * e.r - dx * dx);
    for (const double yy : {e.yc + h, e.yc - h}) n += yy > y && WithinArc(e, std::atan2(yy - e.yc, dx));
  }
  return n;
}

constexpr double kUprightSlack = toolpath::RevolutionUprightSlack;

// The width along x of what an arc hides from the tool where it turns past an upright
// tangent at angle t: the arc doubles back over the shorter of its two sides of t.
double TurnBack(const Edge& e, double t) {
  const double shorter = std::min(t - e.t0, e.t1 - t);
  return e.r * (1 - std::cos(shorter));
}

// The width along x of an edge (an arc's ends and the upright tangents it passes).
double Width(const Edge& e) {
  double lo = std::min(e.x1, e.x2), hi = std::max(e.x1, e.x2);
  if (e.arc)
    for (double t = -2 * ProgramPi; t < 6 * ProgramPi; t += ProgramPi)
      if (t > e.t0 && t < e.t1) lo = std::min(lo, e.xc + e.r * std::cos(t)), hi = std::max(hi, e.xc + e.r * std::cos(t));
  return hi - lo;
}

// Whether part of the border faces the axis: the part (the side a ray towards larger y
// leaves an odd number of times) lies above it, so the tool coming from the clearance
// cannot reach it. An arc turning past an upright tangent always has such a part; a
// level line at the contour's lowest y is its floor, which the passes never go below.
// A face that hides no more than the slack of the stored records along x is taken as
// upright.
bool HasUndercut(const std::vector<int32_t>& members, const std::vector<ObjectRecord>& bridges) {
  TRACE("HasUndercut");
  std::vector<Edge> border;
  std::vector<double> xs;
  auto line = [&](double x1, double y1, double x2, double y2) {
    Edge e;
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
    border.push_back(e);
    xs.push_back(x1), xs.push_back(x2);
  };
  const double k = ProgramPi / 180.0 / 3600.0;
  for (int32_t i : members) {
    const ObjectRecord& o = objects[i];
    if (o.type == otLine) {
      line(o.x1, o.y1, o.x2, o.y2);
    } else if (o.type == otArc) {
      Edge e;
      e.arc = true;
      e.x1 = o.x1, e.y1 = o.y1, e.x2 = o.x2, e.y2 = o.y2, e.xc = o.xc, e.yc = o.yc, e.r = o.r;
      e.t0 = o.ti * k, e.t1 = std::max(o.tf, o.ti) * k;
      border.push_back(e);
      xs.push_back(o.x1), xs.push_back(o.x2);
    } else {
      const std::vector<Pt> pts = ChordPoints(o);
      for (size_t n = 1; n < pts.size(); ++n) line(pts[n - 1].x, pts[n - 1].y, pts[n].x, pts[n].y);
    }
  }
  for (const ObjectRecord& b : bridges) line(b.x1, b.y1, b.x2, b.y2);
  double floor = std::numeric_limits<double>::infinity();
  for (const Edge& e : border) floor = std::min({floor, e.y1, e.y2});

  // A point of the edge away from every end (a ray through an end would count it
  // twice), and whether the part lies just above it.
  auto facesaxis = [&](const Edge& e) {
    for (const double f : {0.4937, 0.4413, 0.5531, 0.3719, 0.6271}) {
      double x, y;
      if (e.arc) {
        const double t = e.t0 + f * (e.t1 - e.t0);
        x = e.xc + e.r * std::cos(t), y = e.yc + e.r * std::sin(t);
      } else {
        x = e.x1 + f * (e.x2 - e.x1), y = e.y1 + f * (e.y2 - e.y1);
      }
      bool clear = true;
      for (const double v : xs) clear = clear && std::fabs(v - x) > 1.0;
      if (clear) return Crossings(border, x, y + 0.01) % 2 == 1;
    }
    return false;
  };
  for (const Edge& e : border) {
    if (e.arc) {
      // An upright tangent inside the arc: 0 or 180 degrees strictly between its ends.
      for (double t = -2 * ProgramPi; t < 6 * ProgramPi; t += ProgramPi)
        if (t > e.t0 + 1e-9 && t < e.t1 - 1e-9 && TurnBack(e, t) > kUprightSlack) return true;
      if (Width(e) > kUprightSlack && facesaxis(e)) return true;
      continue;
    }
    if (e.x1 == e.x2 || (e.y1 == floor && e.y2 == floor)) continue;
    if (Width(e) > kUprightSlack && facesaxis(e)) return true;
  }
  return false;
}

// The working copies as lines: line members copied whole, then the chords of every curve
// (around a convex arc, the segments outside it).
std::vector<ObjectRecord> WorkingCopies(TForm_Zentova& f, int32_t n1, int32_t clicked) {
  TRACE("WorkingCopies");
  std::vector<int32_t> members{clicked};
  for (int32_t i = 0; i < n1; ++i)
    if (revcontour[i] && i != clicked) members.push_back(i);
  std::vector<ObjectRecord> lines, chords;
  for (int32_t i : members) {
    const ObjectRecord& o = objects[i];
    if (o.type == otLine) {
      lines.push_back(o);
      continue;
    }
    if (!ContourKind(o.type)) continue;
    const std::vector<Pt> pts = ConvexArc(o) ? OutsidePoints(o) : ChordPoints(o);
    for (size_t k = 1; k < pts.size(); ++k) chords.push_back(LineFrom(f, pts[k - 1], pts[k]));
  }
  lines.insert(lines.end(), chords.begin(), chords.end());
  return lines;
}

// Walk 2: the chain of working copies joined to the start line by shared end points.
void MarkChain(int32_t n1, int32_t n2, int32_t start) {
  TRACE("MarkChain");
  selected[start] = 1;
  // From the start line one way, then the other: the end line of a face drawn at the
  // start side leads nowhere, and the rest of the chain joins the start line's other end.
  for (int side = 0; side < 2; ++side) {
    int32_t cur = start;
    for (int32_t sweep = 0; sweep < n2 - n1; ++sweep) {
      bool took = false;
      for (int32_t c = n1; c < n2; ++c) {
        if (c == cur || selected[c]) continue;
        const ObjectRecord &a = objects[cur], &b = objects[c];
        const bool joined = (a.x1 == b.x1 && a.y1 == b.y1) || (a.x1 == b.x2 && a.y1 == b.y2) ||
                            (a.x2 == b.x1 && a.y2 == b.y1) || (a.x2 == b.x2 && a.y2 == b.y2);
        if (!joined) continue;
        selected[c] = 1;
        cur = c;
        took = true;
      }
      if (!took) break;
    }
  }
}

// Appends the point element at the pending record's start (x1, y1).
bool AppendPendingPoint(TForm_Zentova& f) {
  TRACE("AppendPendingPoint");
  if (!Room(1) || !Compute->RoomInStores(0, 1)) return false;
  ObjectRecord& r = objects[f.objnum];
  const int32_t x = r.x1, y = r.y1;
  r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = x;
  r.y1 = r.y2 = y;
  r.tooldiameter = 0.05;
  r.depth = f.depthofcut;
  r.tap = 0;
  DrawObject->Point(r);
  routs[f.tracecnt] = r;
  routindex[f.objnum] = f.tracecnt;
  routed[f.objnum] = 1;
  ++f.tracecnt;
  ++f.objnum;
  return true;
}

void SetPending(TForm_Zentova& f, int32_t x, int32_t y) {
  if (f.objnum >= MaxObjects) return;
  objects[f.objnum].x1 = x;
  objects[f.objnum].y1 = y;
}

// Takes back what a pass that could not be completed appended.
void DropFrom(TForm_Zentova& f, int32_t objstart, int32_t routstart) {
  TRACE("DropFrom");
  for (int32_t i = objstart; i < f.objnum; ++i) {
    objects[i] = blankrecord;
    routed[i] = 0;
    routindex[i] = -1;
  }
  for (int32_t k = routstart; k < f.tracecnt; ++k) routs[k] = blankrecord;
  f.objnum = objstart;
  f.tracecnt = routstart;
}

struct Chain {
  int32_t n1 = 0, n2 = 0;
  bool inverted = false;
};

// The roughing passes over the chain; false when the stores filled up.
bool Rough(TForm_Zentova& f, const Chain& ch, bool finishon, int32_t A, int32_t S, int32_t C, int32_t& px, int32_t& py) {
  TRACE("Rough");
  int32_t minX = kMaxInt, maxX = kMinInt, minY = kMaxInt, maxY = kMinInt, lmin = -1, lmax = -1;
  for (int32_t i = ch.n1; i < ch.n2; ++i) {
    if (!selected[i] || !ContourKind(objects[i].type)) continue;
    const ObjectRecord& o = objects[i];
    for (const Pt& p : {Pt{o.x1, o.y1}, Pt{o.x2, o.y2}}) {
      if (p.x < minX) minX = p.x, lmin = i;
      if (p.x > maxX) maxX = p.x, lmax = i;
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  if (lmin < 0) return true;
  const int32_t startX = ch.inverted ? minX : maxX, endX = ch.inverted ? maxX : minX;
  const int32_t startline = ch.inverted ? lmin : lmax;
  int32_t startY = minY;
  if (startline >= 0 && objects[startline].type == otLine && selected[startline]) {
    const ObjectRecord& l = objects[startline];
    if (l.x1 == l.x2)
      startY = std::min(l.y1, l.y2);
    else
      startY = (l.x1 < l.x2) != ch.inverted ? l.y2 : l.y1;
  }
  const int32_t cleary = Sat(int64_t(maxY) + C);
  const int64_t height = int64_t(maxY) - minY;
  SetPending(f, startX, cleary);
  px = startX, py = maxY;
  int64_t o = 0, s = S;
  // The pass at the contour's smallest y would run along the contour where it lies at
  // that y and follow it onwards, as the pass along the members that ends the roughing
  // does: that pass alone takes it.
  while (o < height) {
    const int32_t yc = static_cast<int32_t>(maxY - o);
    ObjectRecord passline = blankrecord;
    passline.x1 = startX, passline.y1 = yc, passline.x2 = endX, passline.y2 = yc;
    passline.tooldiameter = f.drilldiameter;
    passline.depth = f.depthofcut;
    passline.tap = 0;
    py = yc < startY ? startY : yc;
    px = startX;
    const int32_t objstart = f.objnum, routstart = f.tracecnt;
    if (!AppendPendingPoint(f)) return false;
    SetPending(f, px, py);
    const bool cut = ch.inverted ? toolpath::surfrevnextintobjdirinvfunc(f, endX, startX, startY, startline, maxY, ch.n1,
                                                                 ch.n2, passline, static_cast<int32_t>(o),
                                                                 static_cast<int32_t>(s), finishon, A, px, py)
                                 : toolpath::surfrevnextintobjfunc(f, endX, startX, startY, startline, maxY, ch.n1, ch.n2,
                                                           passline, static_cast<int32_t>(o),
                                                           static_cast<int32_t>(s), finishon, A, px, py);
    if (!cut) {
      DropFrom(f, objstart, routstart);
      return false;
    }
    SetPending(f, px, cleary);
    if (!AppendPendingPoint(f)) {
      DropFrom(f, objstart, routstart);
      return false;
    }
    SetPending(f, startX, cleary);
    px = startX;
    if (height < o + s) s = height - o;
    if (s <= 0) break;
    o += s;
  }
  py = cleary;
  return true;
}

}  // namespace

void RevolutionStep(ClickEvent& e) {
  TRACE("RevolutionStep");
  TForm_Zentova& f = e.f;
  const int32_t clicked = f.nearobj;
  if (clicked < 0 || clicked >= f.objnum || !ContourKind(objects[clicked].type)) return;
  if (f.keepout) {
    Refuse(f, KeepOutOn);
    return;
  }
  if (objects[clicked].depth <= -1.0) {
    Refuse(f, KeepOutPicked);
    return;
  }
  double roughcm, finishcm, clearcm, finishpasses;
  toolpath::revolutionparamsfunc(roughcm, finishcm, clearcm, finishpasses);
  if (!(roughcm >= toolpath::MinRevolutionRoughingStep)) {
    Refuse(f, RoughingTooFine);
    return;
  }
  double kx, ky;
  ClickMachineExact(f, e.X, e.Y, kx, ky);

  const int32_t n0 = f.objnum;
  for (int32_t i = 0; i < n0; ++i) selected[i] = revcontour[i] = chainvisited[i] = 0;
  f.revpickedobj = clicked;
  revcontour[clicked] = 1;
  bool keepoutmet = false;
  const std::vector<ObjectRecord> bridges = CollectContour(f, clicked, keepoutmet);
  if (keepoutmet) {
    Beep();
    ShowMessage(KeepOutMembers);
    f.refreshrequest = true;
  }

  // A contour the tool cannot follow from the outside is refused before anything is made.
  std::vector<int32_t> members;
  for (int32_t i = 0; i < n0; ++i)
    if (revcontour[i]) members.push_back(i);
  if (HasUndercut(members, bridges)) {
    for (int32_t i = 0; i < n0; ++i) revcontour[i] = 0;
    Refuse(f, Undercut);
    return;
  }

  // Everything the click appends before the passes must fit, else nothing is appended.
  const int32_t n1 = n0 + static_cast<int32_t>(bridges.size());
  int64_t copies = 0;
  for (int32_t i = 0; i < n0; ++i)
    if (revcontour[i]) copies += CopyCount(objects[i]);
  copies += static_cast<int64_t>(bridges.size());
  if (int64_t(bridges.size()) + copies > MaxObjects || !Room(static_cast<int32_t>(bridges.size() + copies))) return;
  for (const ObjectRecord& b : bridges) {
    revcontour[f.objnum] = 1;
    Append(f, b);
  }
  Chain ch;
  ch.n1 = n1;
  for (const ObjectRecord& c : WorkingCopies(f, n1, clicked)) Append(f, c);
  ch.n2 = f.objnum;
  if (ch.n2 == ch.n1) return;

  // The start end: the working line reaching furthest to the left or to the right,
  // whichever end lies nearer to the click.
  int32_t minX = kMaxInt, maxX = kMinInt, lmin = -1, lmax = -1;
  for (int32_t i = ch.n1; i < ch.n2; ++i) {
    const ObjectRecord& o = objects[i];
    if (o.type != otLine) continue;
    if (o.x1 < minX) minX = o.x1, lmin = i;
    if (o.x2 < minX) minX = o.x2, lmin = i;
    if (o.x1 > maxX) maxX = o.x1, lmax = i;
    if (o.x2 > maxX) maxX = o.x2, lmax = i;
  }
  const ObjectRecord &omin = objects[lmin], &omax = objects[lmax];
  const Pt pmax = omax.x1 < omax.x2 ? Pt{omax.x2, omax.y2} : Pt{omax.x1, omax.y1};
  const Pt pmin = omin.x1 < omin.x2 ? Pt{omin.x1, omin.y1} : Pt{omin.x2, omin.y2};
  ch.inverted = std::hypot(kx - pmin.x, ky - pmin.y) < std::hypot(kx - pmax.x, ky - pmax.y);
  const int32_t start = ch.inverted ? lmin : lmax;
  f.nearobj = start;
  MarkChain(ch.n1, ch.n2, start);

  const double mu = Conv->machineunitspercm;
  const bool allowance = finishcm > 0.01 && finishpasses > 0.1;
  const int32_t A = allowance ? RoundHalfAway(finishcm * finishpasses * mu) : 0;
  const int32_t S = RoundHalfAway(roughcm * mu), finishstep = RoundHalfAway(finishcm * mu);
  const int32_t C = RoundHalfAway(clearcm * mu);

  // The members as drawn, put back exactly once the passes are made.
  std::vector<std::pair<int32_t, ObjectRecord>> drawn;
  for (int32_t i = 0; i < ch.n1; ++i)
    if (revcontour[i]) drawn.emplace_back(i, objects[i]);
  const bool shifted = allowance && A > 0;
  if (shifted) {
    for (const auto& m : drawn) toolpath::surfrevmovememberfunc(f, m.first, A);
    for (int32_t i = ch.n1; i < ch.n2; ++i)
      if (selected[i]) objects[i].y1 = Sat(int64_t(objects[i].y1) + A), objects[i].y2 = Sat(int64_t(objects[i].y2) + A);
  }
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;

  int32_t px = 0, py = 0;
  bool roughed = Rough(f, ch, allowance, A, S, C, px, py);
  // The roughing passes stop up to a step short of the contour they rough (at a groove
  // floor, along a run between two pass levels, under a step, along an arc roughed by
  // segments outside it): one more pass along the members where they stand reaches it,
  // at the allowance for the finishing to take as typed, or, with no finishing, on the
  // drawn contour, drawn with the tool's width as the finishing's last pass is.
  if (roughed)
    roughed = toolpath::surfrevallowancepassfunc(f, ch.inverted ? -1 : 1, ch.n1, C, shifted ? 0.05 : f.drilldiameter,
                                                 px, py);
  if (roughed && shifted) {
    if (ch.inverted)
      toolpath::surfrevmainfinishdirinvfunc(f, ch.n1, 0, finishstep, finishstep, C, A, px, py);
    else
      toolpath::surfrevmainfinishfunc(f, ch.n1, 0, finishstep, finishstep, C, A, px, py);
  }
  if (shifted)
    for (const auto& m : drawn) objects[m.first] = m.second;
  for (int32_t i = 0; i < ch.n2; ++i) selected[i] = 0;
  // The free slot the passes used as their pending record is left blank again.
  if (f.objnum < MaxObjects) objects[f.objnum] = blankrecord;
  DrawObject->Undo();
}
