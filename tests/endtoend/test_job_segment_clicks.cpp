// Offset by segment through the main window where the user's clicks leave the chain open
// or cannot tell its side: an open U channel narrower than the tool, a slotted plate
// clicked on all members but one, a contour closed by a click between a tight arc and its
// chord, a slot 3 units narrower than the tool whose floor is clicked a pixel off its
// line. The view is zoomed onto the drawing, where a click a few pixels beside a member
// lands beside it. Each job is routed and exported from a fresh home; LinuxCNC's interpreter runs the
// program and no cut brings the tool nearer to a drawn member than its radius, nor onto
// the part's side; what the offsets leave out is told.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "clickengine/ClickEngine.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "support/ClickScript.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"

namespace {

ObjectRecord L(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord o = blankrecord;
  o.type = otLine;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  return o;
}

// The arc about (xc, yc) counterclockwise from a to b degrees.
ObjectRecord A(int32_t xc, int32_t yc, int32_t r, double a, double b) {
  constexpr double k = 3.14159265358979323846 / 180;
  ObjectRecord o = blankrecord;
  o.type = otArc;
  o.xc = xc, o.yc = yc, o.r = r, o.ti = RoundHalfAway(a * 3600), o.tf = RoundHalfAway(b * 3600);
  o.x1 = RoundHalfAway(xc + r * std::cos(a * k)), o.y1 = RoundHalfAway(yc + r * std::sin(a * k));
  o.x2 = RoundHalfAway(xc + r * std::cos(b * k)), o.y2 = RoundHalfAway(yc + r * std::sin(b * k));
  return o;
}

class SegmentClicksJob : public jobs::JobTest {
 protected:
  QTemporaryDir dir;
  TForm_Zentova* f = nullptr;

  void SetUp() override {
    JobTest::SetUp();
    f = Form_Zentova;
    // The boxes the offsets show are read back below, not scripted one by one.
    Fakes().messages->okBoxesAnswerThemselves = true;
    MachineKind(5, false);
  }

  // The settings, the drawing (each member at the depth of cut, or kept out of routing),
  // Duplicate as asked, Select > Segment and Edit > Automatic Contour Offsetting.
  void Begin(std::vector<ObjectRecord> members, bool keptout, bool duplicate) {
    Run({QuickSettingsStep(),
         DrawingStep(members, keptout),
         {"Options > Duplicate",
          [&] {
            if (f->duplicate != duplicate) Menu(f->Duplicate1);
            ASSERT_EQ(f->duplicate, duplicate);
          }},
         {"Select > Segment, Edit > Automatic Contour Offsetting",
          [&] {
            Menu(f->Segment1);
            Menu(f->AutomaticContourOffseting1);
          }},
         {"Zoom > Window round the drawing, a tenth of it spare each side: Zoom > Extent shows the whole "
          "work area, hundreds of units to a pixel, where a click a few pixels beside a member lands past "
          "a slot narrower than the tool",
          [&] {
            double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
            for (const ObjectRecord& o : members) {
              const sweep::Piece q = sweep::FromRecord(o);
              for (int k = 0; k <= 16; ++k) {
                const sweep::Pt p = q.At(k / 16.0);
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
              }
            }
            const double spare = std::max(xmax - xmin, ymax - ymin) / 10;
            Menu(f->Window2);
            ClickAt(xmin - spare, ymin - spare);
            ClickAt(xmax + spare, ymax + spare);
            EXPECT_TRUE(f->offsetauto) << "the offset command resumes";
            EXPECT_LT(Px(), 50.0) << "units to a pixel";
          }}});
  }

  // Machine units across a pixel of the view.
  static double Px() { return 1000.0 / std::max(1, UnitsToClientX(1000) - UnitsToClientX(0)); }

  // A click at the machine point, or whole pixels off it along y (toward the larger y
  // where positive), that the pointer takes for the member meant: the story clicks
  // where it says.
  void Click(const ObjectRecord& meant, double x, double y, int pixelsy = 0) {
    const int px = UnitsToClientX(int(std::lround(x))), py = UnitsToClientY(int(std::lround(y)));
    const int along = UnitsToClientY(int(std::lround(y)) + 1000) > py ? 1 : -1;
    f->MseMoved(f, TShiftState(), px, py + along * pixelsy);
    const int32_t n = f->nearobj;
    const bool picked = n >= 0 && n < f->objnum && f->neardist < 10 && objects[n].type == meant.type &&
                        objects[n].x1 == meant.x1 && objects[n].y1 == meant.y1 && objects[n].x2 == meant.x2 &&
                        objects[n].y2 == meant.y2;
    EXPECT_TRUE(picked) << "the pointer at (" << x << ", " << y << ") takes another member";
    clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), px, py + along * pixelsy);
  }

  // The boxes shown since `from` that tell of pieces left out.
  static int LeftOutTold(size_t from) {
    int n = 0;
    const auto& boxes = Fakes().messages->boxes;
    for (size_t b = from; b < boxes.size(); ++b) n += boxes[b].text.contains("left out");
    return n;
  }

  // Machine > Rout Automatically, a click on the first offset's start: whether anything
  // was routed.
  bool Rout() {
    const ObjectRecord* start = std::find_if(objects, objects + f->objnum, [](const ObjectRecord& o) { return o.depth > -1.0; });
    if (start == objects + f->objnum) return false;
    Run({{"Machine > Rout Automatically, a click on the first offset's start",
          [&] {
            Menu(f->Rout1);
            ClickAt(start->x1, start->y1);
          },
          true}});
    return f->tracecnt > 0;
  }

  // The deepest any cutting move comes nearer to a drawn member than the tool radius.
  static double NearestReach(const std::vector<CanonMove>& moves, const std::vector<ObjectRecord>& drawn) {
    const written::Setting s = written::Setting::Current();
    double deepest = 0;
    for (const written::DrawnMove& m : written::InDrawing(moves, s.frame)) {
      if (m.kind == CanonMove::Traverse || std::max(m.depth0, m.depth1) <= 0.5) continue;
      for (const ObjectRecord& o : drawn)
        deepest = std::max(deepest, s.toolradius - sweep::DistanceToPiece(m.piece, sweep::FromRecord(o)));
    }
    return deepest;
  }

  static sweep::Region RegionOf(const std::vector<ObjectRecord>& members) {
    sweep::Region part;
    for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
    return part;
  }
};

// Walls at x 20,000 and 21,200, 1,200 apart (the tool is 1,800 across), a floor at
// y 30,000; a click inside beside each member. The walls' offsets cross: what is left is
// told, and nothing cut comes into a wall.
TEST_F(SegmentClicksJob, OpenUChannelNarrowerThanTheTool) {
  const std::vector<ObjectRecord> u = {L(20000, 40000, 20000, 30000), L(20000, 30000, 21200, 30000),
                                       L(21200, 30000, 21200, 40000)};
  Begin(u, false, false);
  const size_t boxes = Fakes().messages->boxes.size();
  Run({{"a click inside beside the left wall, 4 pixels off", [&] { Click(u[0], 20000 + 4 * Px(), 35000); }, true},
       {"a click inside beside the floor", [&] { Click(u[1], 20600, 30000 + 4 * Px()); }, true},
       {"a click inside beside the right wall", [&] { Click(u[2], 21200 - 4 * Px(), 35000); }, true}});
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(LeftOutTold(boxes), 0) << "the crossing offsets left out are told";
  // Machine > Export, the program run by LinuxCNC's interpreter, where anything is left to cut.
  const std::vector<CanonMove> moves = Rout() ? RunRs274(Export(f->Export1, dir.path(), "u").program, false)
                                              : std::vector<CanonMove>{};
  EXPECT_LE(NearestReach(moves, u), written::kLimit);
}

// The plate of the clearance guard's tests, its slot 1,200 units across, drawn kept out of
// routing; a click outside beside 7 of its 8 members, the last left as it is drawn.
TEST_F(SegmentClicksJob, SlotPlateClickedOnSevenOfEightMembers) {
  auto cm = [](double v) { return int32_t(std::lround(v * 14400 / 2.54)); };
  const std::vector<ObjectRecord> plate = {
      L(cm(10), cm(10), cm(14), cm(10)),           L(cm(14), cm(10), cm(14), cm(13)),
      L(cm(14), cm(13), cm(12.1058), cm(13)),      L(cm(12.1058), cm(13), cm(12.1058), cm(12)),
      L(cm(12.1058), cm(12), cm(11.8942), cm(12)), L(cm(11.8942), cm(12), cm(11.8942), cm(13)),
      L(cm(11.8942), cm(13), cm(10), cm(13)),      L(cm(10), cm(13), cm(10), cm(10)),
  };
  const sweep::Region part = RegionOf(plate);
  Begin(plate, true, true);
  const size_t boxes = Fakes().messages->boxes.size();
  for (size_t m = 0; m < 7; ++m) {
    // Beside the middle of the member, outside the plate, 4 pixels off.
    const sweep::Piece q = sweep::FromRecord(plate[m]);
    const sweep::Pt mid = q.At(0.5);
    const double dx = q.b.x - q.a.x, dy = q.b.y - q.a.y, l = std::hypot(dx, dy), d = 4 * Px();
    sweep::Pt p{mid.x - d * dy / l, mid.y + d * dx / l};
    if (part.Inside(p)) p = {mid.x + d * dy / l, mid.y - d * dx / l};
    Run({{"a click outside beside the next member", [&] { Click(plate[m], p.x, p.y); }, true}});
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(LeftOutTold(boxes), 0) << "the offsets in the slot left out are told";
  ASSERT_TRUE(Rout()) << "the offsets beside the plate are cut";
  const std::vector<CanonMove> moves = ExportChecked(dir.path(), "plate", part, false);
  EXPECT_LE(NearestReach(moves, plate), written::kLimit);
}

// A square with its top right corner rounded by an arc of radius 600, tighter than the
// tool, offset inside: the top, left, bottom and right side clicked, then the arc, between
// it and its chord, which closes the chain across it. The whole inside offset is cut.
TEST_F(SegmentClicksJob, ChainClosedByAClickBetweenATightArcAndItsChord) {
  const int32_t x0 = 100000, y0 = 100000, s = 20000, r = 600;
  const std::vector<ObjectRecord> square = {
      L(x0, y0, x0 + s, y0), L(x0 + s, y0, x0 + s, y0 + s - r), A(x0 + s - r, y0 + s - r, r, 0, 90),
      L(x0 + s - r, y0 + s, x0, y0 + s), L(x0, y0 + s, x0, y0)};
  const sweep::Region part = RegionOf(square);
  Begin(square, false, false);
  const size_t boxes = Fakes().messages->boxes.size();
  Run({{"a click inside beside the top", [&] { Click(square[3], x0 + s / 2, y0 + s - 4 * Px()); }, true},
       {"a click inside beside the left side", [&] { Click(square[4], x0 + 4 * Px(), y0 + s / 2); }, true},
       {"a click inside beside the bottom", [&] { Click(square[0], x0 + s / 2, y0 + 4 * Px()); }, true},
       {"a click inside beside the right side", [&] { Click(square[1], x0 + s - 4 * Px(), y0 + s / 2); }, true},
       {"a click on the arc's side of its chord, inside the square, halfway between them",
        [&] { Click(square[2], x0 + s - r + 360, y0 + s - r + 360); }, true,
        [&] { EXPECT_FALSE(f->offsetchain.toolstep) << "the chain closed"; }}});
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(LeftOutTold(boxes), 0) << "nothing is left out of the inside offset";
  ASSERT_TRUE(Rout());
  const std::vector<CanonMove> moves = ExportChecked(dir.path(), "square", part, true);
  // The four sides' offsets are cut, each 18,200 units long but for the rounded corner.
  double cut = 0;
  for (const written::DrawnMove& m : written::InDrawing(moves, written::Setting::Current().frame))
    if (m.kind != CanonMove::Traverse && std::max(m.depth0, m.depth1) > 0.5) cut += m.piece.Length();
  EXPECT_GT(cut, 4 * 17000.0) << "the whole inside offset is cut";
}

// A plate with a slot 1,797 units across in its top edge (the tool is 1,800 across),
// offset outside member by member; the slot's floor is clicked a pixel off its line, on
// the plate's side. The floor's offset keeps the chain's side: nothing is cut into the plate.
TEST_F(SegmentClicksJob, NarrowSlotFloorClickedAPixelOffItsLine) {
  const int32_t x0 = 100000, y0 = 100000, w = 30000, h = 15000, sl = 114000, sw = 1797, floor = y0 + h - 6000;
  const std::vector<ObjectRecord> plate = {
      L(x0, y0, x0 + w, y0),           L(x0 + w, y0, x0 + w, y0 + h),       L(x0 + w, y0 + h, sl + sw, y0 + h),
      L(sl + sw, y0 + h, sl + sw, floor), L(sl + sw, floor, sl, floor),     L(sl, floor, sl, y0 + h),
      L(sl, y0 + h, x0, y0 + h),       L(x0, y0 + h, x0, y0)};
  const sweep::Region part = RegionOf(plate);
  Begin(plate, false, false);
  Run({{"a click outside beside the bottom", [&] { Click(plate[0], x0 + w / 2, y0 - 4 * Px()); }, true},
       {"a click outside beside the right side", [&] { Click(plate[1], x0 + w + 4 * Px(), y0 + h / 2); }, true},
       {"a click outside beside the top's right part", [&] { Click(plate[2], x0 + w - 3000, y0 + h + 4 * Px()); }, true},
       {"a click in the slot beside its right wall", [&] { Click(plate[3], sl + sw - 4 * Px(), floor + 3000); }, true},
       {"a click a pixel off the slot's floor, on the plate's side", [&] { Click(plate[4], sl + sw / 2, floor, -1); }, true},
       {"a click in the slot beside its left wall", [&] { Click(plate[5], sl + 4 * Px(), floor + 3000); }, true},
       {"a click outside beside the top's left part", [&] { Click(plate[6], x0 + 3000, y0 + h + 4 * Px()); }, true},
       {"a click outside beside the left side: the chain closes", [&] { Click(plate[7], x0 - 4 * Px(), y0 + h / 2); }, true,
        [&] { EXPECT_FALSE(f->offsetchain.toolstep) << "the chain closed"; }}});
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Rout()) << "the outside offset is cut";
  const std::vector<CanonMove> moves = ExportChecked(dir.path(), "slot", part, false);
  EXPECT_LE(NearestReach(moves, plate), written::kLimit);
}

}  // namespace
