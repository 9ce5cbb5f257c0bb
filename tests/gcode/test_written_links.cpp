// The moves the writer adds between elements and the whole turns it writes. A link made
// with the tool down never brings the tool nearer to the drawing the paths were made
// beside (the lines and arcs not cut along) than its radius: such a link is made from
// above. An arc that turns a whole turn where its chain only passes through one point is
// not cut as a circle; a circle of the drawing still is. Checked in the script and in
// LinuxCNC's canonical moves.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GcodeKit.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/MillScriptWriter.h"
#include "model/Angles.h"
#include "model/ClearanceGuard.h"
#include "model/Conv.h"
#include "model/PieceDistance.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "support/MillingMoves.h"
#include "support/Rs274.h"
#include "toolpath/Toolpath.h"

namespace {

// Puts the lines and arcs into the drawing after the routed elements, not routed: the
// outline kept as the boundary of its offsets.
void AddDrawn(const std::vector<ObjectRecord>& drawn) {
  TForm_Zentova* f = Form_Zentova;
  for (ObjectRecord o : drawn) {
    o.depth = KeepOutDepth;
    objects[f->objnum] = o;
    routed[f->objnum] = 0;
    routindex[f->objnum] = -1;
    ++f->objnum;
  }
}

int Count(const std::string& script, char letter) {
  int n = 0;
  for (std::size_t at = 0; (at = script.find(std::string(" ") + letter + " ", at)) != std::string::npos; ++at) ++n;
  // A record ends with its letter only when it has no fields after it.
  for (std::size_t at = 0; (at = script.find(std::string(" ") + letter + "\n", at)) != std::string::npos; ++at) ++n;
  return n;
}

// The least distance from the drawing of any cutting move below the work surface, in
// machine units, as the interpreter makes the moves (arcs by their chords: the fixtures'
// links are lines).
double NearestCut(const std::vector<CanonMove>& moves, const std::vector<ObjectRecord>& drawn) {
  const MillFrame fr = MillFrame::Current();
  std::vector<geom::Piece> pieces;
  for (const ObjectRecord& o : drawn) pieces.push_back(geom::PieceOf(o, true));
  double nearest = HUGE_VAL, px = 0, py = 0, pdepth = -HUGE_VAL;
  for (const CanonMove& m : moves) {
    double x, y;
    fr.ToDrawing(m.x, m.y, x, y);
    const double depth = fr.Depth(m.z);
    if (m.kind != CanonMove::Traverse && depth > 0.5 && pdepth > 0.5) {
      geom::Piece move;
      move.ax = px, move.ay = py, move.bx = x, move.by = y;
      for (const geom::Piece& p : pieces) nearest = std::min(nearest, geom::PieceDistance(move, p));
    }
    px = x, py = y, pdepth = depth;
  }
  return nearest;
}

class WrittenLinksTest : public GcodeTest {};

}  // namespace

// Two offsets on either side of a drawn rib, the second begun within the hold distance
// of where the first ends: the link between them is made with the tool down only where
// it keeps the tool radius from the rib.
TEST_F(WrittenLinksTest, ALinkNearerTheDrawingThanTheRadiusLifts) {
  const double radius = ToolRadiusUnits(*Form_Zentova);
  ASSERT_NEAR(radius, 900, 1e-6);
  const std::vector<ObjectRecord> offsets = {LineRec(-900, 2000, -900, 8000, 0.4), LineRec(1200, 8000, 1200, 2000, 0.4)};
  const auto rib = [](int top) {
    return std::vector<ObjectRecord>{LineRec(0, 0, 0, top, 0), LineRec(0, top, 300, top, 0), LineRec(300, top, 300, 0, 0)};
  };
  const struct {
    const char* name;
    std::vector<ObjectRecord> drawn;
    bool lifts;
  } rows[] = {
      {"nothing drawn beside the offsets", {}, false},
      {"the link crosses the rib", rib(10000), true},
      {"the link passes 800 units over the rib's end", rib(7200), true},
      {"the link passes 1000 units over the rib's end", rib(7000), false},
      {"the rib far below", rib(1000), false},
  };
  Form_Zentova->zholddistance = 0.5;  // 2835 units: the 2100-unit gap is linked at depth
  SetRouts(offsets);
  const std::string alone = MillScriptText();
  ASSERT_EQ(Count(alone, 'm'), 1) << alone;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetRouts(offsets);
    AddDrawn(row.drawn);
    const std::string script = MillScriptText();
    EXPECT_EQ(Count(script, 'm'), row.lifts ? 2 : 1) << script;
    // Where nothing comes near, the script is the one written without the drawing.
    if (!row.lifts) {
      EXPECT_EQ(script, alone);
    }
    const std::vector<CanonMove> moves = RunRs274(MillGcodeText(script), true);
    ExpectAllReached(CheckMilling(moves, false));
    if (!row.drawn.empty()) {
      EXPECT_GE(NearestCut(moves, row.drawn), radius - geom::ClearanceTolerance - 0.5);
    }
  }
}

// A rib drawn as a closed outline, offset outside with Duplicate off by window or member
// by member: the offset takes the rib out of the drawing, but the part is still there.
// Two pieces cut afterwards on either side of it, the second begun within the hold
// distance of where the first ends, are linked from above, not straight through the rib.
// Where the list of removed outlines is full, the offset keeps the rib as the boundary
// instead, which lifts the link as well.
TEST_F(WrittenLinksTest, ALinkKeepsClearOfTheOutlineAnOffsetRemoved) {
  TForm_Zentova* f = Form_Zentova;
  const double radius = ToolRadiusUnits(*f);
  ASSERT_NEAR(radius, 900, 1e-6);
  const std::vector<ObjectRecord> rib = {LineRec(0, 0, 300, 0, 0.4), LineRec(300, 0, 300, 10000, 0.4),
                                         LineRec(300, 10000, 0, 10000, 0.4), LineRec(0, 10000, 0, 0, 0.4)};
  // A click outside beside the middle of each member.
  const int32_t beside[4][2] = {{150, -500}, {800, 5000}, {150, 10500}, {-500, 5000}};
  const std::vector<ObjectRecord> pieces = {LineRec(-900, 2000, -900, 8000, 0.4), LineRec(1200, 8000, 1200, 2000, 0.4)};
  for (const bool window : {true, false}) {
    for (const bool full : {false, true}) {
      SCOPED_TRACE(std::string(window ? "by window" : "by segment") + (full ? ", the list full" : ""));
      std::fill(selected, selected + MaxObjects, 0);
      f->offsetchain = OffsetChainState();
      // Outlines removed from other parts, far away.
      if (full) f->offsetchain.removedoutlines.assign(MaxObjects, LineRec(-90000, -90000, -80000, -90000, 0.4));
      f->objnum = f->tracecnt = 0;
      for (const ObjectRecord& o : rib) objects[f->objnum++] = o;
      f->duplicate = false;
      if (window) {
        f->winchk = true;
        std::fill(selected, selected + 4, 1);
        f->offsetchain.chainobj = 3;
        toolpath::offsetautowindowfunc(*f, -500, 5000, 4, true);
      } else {
        f->winchk = false;
        for (size_t m = 0; m < rib.size(); ++m) {
          int32_t source = -1;
          for (int32_t i = 0; i < f->objnum && source < 0; ++i)
            if (SameRecord(objects[i], rib[m])) source = i;
          ASSERT_GE(source, 0);
          toolpath::offsetautosegmentfunc(*f, beside[m][0], beside[m][1], source, 0, 0);
        }
      }
      // Removed and kept in mind, or kept as the boundary.
      int standing = 0;
      for (int32_t i = 0; i < f->objnum; ++i)
        for (const ObjectRecord& o : rib) {
          ObjectRecord kept = o;
          kept.depth = KeepOutDepth;
          standing += SameRecord(objects[i], kept);
        }
      const std::vector<ObjectRecord>& removed = f->offsetchain.removedoutlines;
      if (full) {
        EXPECT_EQ(standing, 4);
        EXPECT_EQ(removed.size(), size_t(MaxObjects));
      } else {
        EXPECT_EQ(standing, 0);
        EXPECT_EQ(removed.size(), 4u);
        for (const ObjectRecord& o : rib)
          EXPECT_EQ(std::count_if(removed.begin(), removed.end(), [&](const ObjectRecord& r) { return SameRecord(r, o); }), 1);
      }
      // The pieces cut afterwards: the rib's outline stands in the drawing only when kept.
      f->zholddistance = 0.5;  // 2835 units: the 2100-unit gap is linked at depth
      std::vector<ObjectRecord> boundary;
      for (int32_t i = 0; i < f->objnum; ++i)
        if (objects[i].depth == KeepOutDepth) boundary.push_back(objects[i]);
      SetRouts(pieces);
      AddDrawn(boundary);
      const std::string script = MillScriptText();
      EXPECT_EQ(Count(script, 'm'), 2) << script;
      const std::vector<CanonMove> moves = RunRs274(MillGcodeText(script), true);
      ExpectAllReached(CheckMilling(moves, false));
      EXPECT_GE(NearestCut(moves, rib), radius - geom::ClearanceTolerance - 0.5);
    }
  }
}

// An outline kept in mind that no longer stands for the part (the offset undone and its
// source routed as drawn, or the offsets moved) costs at most a lift: the program cuts
// what it cut without it, but for the links it makes from above instead.
TEST_F(WrittenLinksTest, AStaleRemovedOutlineOnlyLifts) {
  TForm_Zentova* f = Form_Zentova;
  const std::vector<ObjectRecord> pieces = {LineRec(-900, 2000, -900, 8000, 0.4), LineRec(1200, 8000, 1200, 2000, 0.4)};
  f->zholddistance = 0.5;
  // The horizontal cutting moves at depth, in drawing units rounded to whole units.
  auto cuts = [](const std::vector<CanonMove>& moves) {
    const MillFrame fr = MillFrame::Current();
    std::vector<std::array<long, 4>> out;
    double px = 0, py = 0, pdepth = -HUGE_VAL;
    for (const CanonMove& m : moves) {
      double x, y;
      fr.ToDrawing(m.x, m.y, x, y);
      const double depth = fr.Depth(m.z);
      if (m.kind != CanonMove::Traverse && depth > 0.5 && std::fabs(depth - pdepth) < 0.5 && std::hypot(x - px, y - py) > 1)
        out.push_back({std::lround(px), std::lround(py), std::lround(x), std::lround(y)});
      px = x, py = y, pdepth = depth;
    }
    return out;
  };
  SetRouts(pieces);
  f->offsetchain.removedoutlines.clear();
  const std::string clean = MillScriptText();
  const auto cleancuts = cuts(RunRs274(MillGcodeText(clean), true));
  // The pieces themselves kept in mind, and a line where nothing stands any more.
  f->offsetchain.removedoutlines = {pieces[0], pieces[1], LineRec(-5000, 20000, 5000, 20000, 0.4)};
  SetRouts(pieces);
  const std::string stale = MillScriptText();
  const std::vector<CanonMove> moves = RunRs274(MillGcodeText(stale), true);
  ExpectAllReached(CheckMilling(moves, false));
  const auto stalecuts = cuts(moves);
  EXPECT_EQ(Count(clean, 'm'), 1) << clean;
  EXPECT_EQ(Count(stale, 'm'), 2) << stale;
  for (const auto& c : stalecuts)
    EXPECT_NE(std::find(cleancuts.begin(), cleancuts.end(), c), cleancuts.end())
        << "a cut from (" << c[0] << ", " << c[1] << ") to (" << c[2] << ", " << c[3] << ") the program without it does not make";
  for (const auto& c : cleancuts) {
    if (std::find(stalecuts.begin(), stalecuts.end(), c) == stalecuts.end()) {
      EXPECT_TRUE(c[1] == 8000 && c[3] == 8000) << "only the link across the top is made from above";
    }
  }
}

// The lift is judged from where the tool stands: after an arc, on its circle's whole unit
// at its end angle, which may lie a unit or two beside its stored end (as a drawn
// contour's corner may).
TEST_F(WrittenLinksTest, ALinkIsJudgedFromWhereTheToolStands) {
  // An arc about (0, 0) of radius 5000 to 90 degrees: the tool ends at (0, 5000), its
  // stored end two units to the left. The next line begins 600 units above the stored
  // end; a wall stands to the right of the link.
  ObjectRecord arc = ArcRec(0, 0, 5000, 0, 90 * 3600, 0.4);
  ASSERT_EQ(arc.x2, 0);
  ASSERT_EQ(arc.y2, 5000);
  arc.x2 = -2;
  const ObjectRecord next = LineRec(-2, 5600, 5000, 5600, 0.4);
  Form_Zentova->zholddistance = 0.5;
  // From (0, 5000) the link passes 898.3 units from a wall at x = 898, from the stored
  // end it would pass 900 units from it.
  for (const int wall : {898, 902}) {
    SCOPED_TRACE(wall);
    SetRouts({arc, next});
    AddDrawn({LineRec(wall, 5100, wall, 5500, 0)});
    EXPECT_EQ(Count(MillScriptText(), 'm'), wall == 898 ? 2 : 1);
  }
}

// A whole turn of an arc whose chain runs into and out of its one end point is written as
// no move at all; a circle standing alone, after a lead-in, or touching another circle is
// cut whole.
TEST_F(WrittenLinksTest, AWholeTurnIsCutOnlyAsACircleOfTheDrawing) {
  const ObjectRecord in = LineRec(0, 0, 5000, 0, 0.4), out = LineRec(5000, 0, 5000, -5000, 0.4);
  const ObjectRecord back = LineRec(5000, -5000, 5000, 0, 0.4);
  // 153 units about a point above (5000, 0), from and back to (5000, 0).
  const ObjectRecord turn = ArcRec(5000, 153, 153, -90 * 3600, 270 * 3600, 0.4);
  const ObjectRecord wider = ArcRec(5000, 300, 300, -90 * 3600, 270 * 3600, 0.4);
  const ObjectRecord quarter = ArcRec(5000, 5000, 5000, -90 * 3600, 0, 0.4);
  ASSERT_EQ(turn.x1, 5000);
  ASSERT_EQ(turn.y1, 0);
  ASSERT_EQ(turn.x2, 5000);
  ASSERT_EQ(turn.y2, 0);
  const struct {
    const char* name;
    std::vector<ObjectRecord> routs;
    int arcs;
  } rows[] = {
      {"a turn where two lines meet", {in, turn, out}, 0},
      {"the turn first in a closed chain", {turn, out, back}, 0},
      {"a circle alone", {turn}, 1},
      {"a circle after a lead-in", {in, turn}, 1},
      {"a circle before a lead-out", {turn, out}, 1},
      {"circles touching at one point", {in, turn, wider, out}, 2},
      {"a quarter arc between two lines", {in, quarter, LineRec(10000, 5000, 10000, 9000, 0.4)}, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetRouts(row.routs);
    const std::string script = MillScriptText();
    EXPECT_EQ(Count(script, 'c'), row.arcs) << script;
    const std::vector<CanonMove> moves = RunRs274(MillGcodeText(script), true);
    int arcs = 0;
    for (const CanonMove& m : moves) arcs += m.kind == CanonMove::Arc;
    EXPECT_EQ(arcs, row.arcs);
    // Every other element is cut to its depth, the tool passing on from the turn's point.
    const std::vector<double> reached = CheckMilling(moves, false);
    for (std::size_t i = 0; i < row.routs.size(); ++i)
      if (row.arcs > 0 || row.routs[i].type != otArc) {
        EXPECT_NEAR(reached[i], 2268, 3) << "element " << i;
      }
  }
}
