// Offset by segment on the milling kind, through the main window: a closed contour of
// three arcs and a line meeting at a sharp tip, each member offset inside by a click
// beside it, routed and exported; LinuxCNC's interpreter runs the program, and no cut
// brings the tool nearer to the contour than its radius.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/ToolSweep.h"

namespace {

using jobs::Step;

using offsetcontours::ArcFromTo;

ObjectRecord LineFromTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectRecord o = blankrecord;
  o.type = otLine;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  return o;
}

// A point d units beside the middle of a member, on the side of the contour's inside.
sweep::Pt Inside(const sweep::Region& part, const ObjectRecord& m, double d) {
  const sweep::Piece q = sweep::FromRecord(m);
  const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
  const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
  sweep::Pt p{std::round(mid.x - d * dy / l), std::round(mid.y + d * dx / l)};
  if (!part.Inside(p)) p = {std::round(mid.x + d * dy / l), std::round(mid.y - d * dx / l)};
  return p;
}

class SegmentOffsetJob : public jobs::JobTest {
 protected:
  QTemporaryDir dir;
};

// Three arcs and a line, in machine units; the first arc and the last meet at a tip of
// under eight degrees, where the offsets of their circles cross twice: once inside the
// tip, and once 9,000 units beyond it, 192 units from the contour, where the join had
// carried the first arc's offset past the corner.
TEST_F(SegmentOffsetJob, ContourWithATipOffsetInsideMemberByMember) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  std::vector<ObjectRecord> members = {
      ArcFromTo(120483, 279430, 108969, 111631, 170822, 227595, 259399),
      ArcFromTo(11967, 113843, 114802, 126738, 116509, 111631, 170822),
      LineFromTo(126738, 116509, 238950, 90887),
      ArcFromTo(440846, 189130, 224530, 227595, 259399, 238950, 90887),
  };
  sweep::Region part;
  for (const ObjectRecord& o : members) part.border.push_back(sweep::FromRecord(o));
  Run({
      QuickSettingsStep(),
      DrawingStep(members),
      {"Options > Duplicate off: the offset replaces the outline",
       [&] {
         if (f->duplicate) Menu(f->Duplicate1);
         ASSERT_FALSE(f->duplicate);
       }},
      {"Select > Segment, Edit > Automatic Contour Offsetting: a click inside beside the first member",
       [&] {
         Menu(f->Segment1);
         Menu(f->AutomaticContourOffseting1);
         const sweep::Pt p = Inside(part, members[0], 700);
         ClickAt(p.x, p.y);
       },
       true},
      {"a click inside beside the second member",
       [&] {
         const sweep::Pt p = Inside(part, members[1], 700);
         ClickAt(p.x, p.y);
       },
       true},
      {"a click inside beside the line",
       [&] {
         const sweep::Pt p = Inside(part, members[2], 700);
         ClickAt(p.x, p.y);
       },
       true},
      {"a click inside beside the last member: the chain closes",
       [&] {
         const sweep::Pt p = Inside(part, members[3], 700);
         ClickAt(p.x, p.y);
       },
       true, [&] { EXPECT_FALSE(f->offsetchain.toolstep) << "the chain closed"; }},
      {"Machine > Rout Automatically: a click on the first offset's start",
       [&] {
         Menu(f->Rout1);
         ClickAt(objects[0].x1, objects[0].y1);
       },
       true, [&] { EXPECT_EQ(f->tracecnt, f->objnum); }},
  });
  ASSERT_FALSE(HasFailure());
  // Machine > Export: the rout script and the G-code, run and checked against the contour.
  ExportChecked(dir.path(), "segment-offset-tip", part, true);
}

}  // namespace
