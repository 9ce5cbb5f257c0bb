// A bracket offset by window on the milling kind, through the main window from a fresh
// home: an outline with two 10 mm holes, a 2.5 mm hole smaller than the tool and a slot,
// typed in; one click outside the outline and a window over the whole part. The holes and
// the slot are cut inside, the outline outside; the small hole gets no offset, is kept
// out of routing and named in the message. LinuxCNC's interpreter runs the exported
// program, and no cut brings the tool nearer to the part than its radius.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"

namespace {

using jobs::Step;

class BracketWindowJob : public jobs::JobTest {
 protected:
  QTemporaryDir dir;
};

// The circles of the drawing, as their centres and radii in machine units.
struct Hole {
  double x, y, r;
};

TEST_F(BracketWindowJob, HolesAndSlotCutInsideTheSmallHoleKeptOut) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  std::vector<ObjectRecord> drawn;
  std::vector<Hole> holes;
  sweep::Region part;
  int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  std::string message;
  Run({
      QuickSettingsStep(),
      // The outline, 8 x 5 cm.
      Line(1, 1, 9, 1),
      Line(9, 1, 9, 6),
      Line(9, 6, 1, 6),
      Line(1, 6, 1, 1),
      // Two 10 mm holes and a 2.5 mm one, smaller than the 3.175 mm tool.
      Circle(2.5, 3.5, 0.5),
      Circle(7.5, 3.5, 0.5),
      Circle(5, 2, 0.125),
      // A slot 2 cm long and 8 mm wide.
      Line(4, 4.2, 6, 4.2),
      Line(6, 4.2, 6, 5),
      Line(6, 5, 4, 5),
      Line(4, 5, 4, 4.2),
      {"the drawing as typed",
       [&] {
         ASSERT_EQ(f->objnum, 11);
         drawn.assign(objects, objects + f->objnum);
         for (const ObjectRecord& o : drawn) {
           part.border.push_back(sweep::FromRecord(o));
           if (o.type == otArc) holes.push_back({double(o.xc), double(o.yc), double(o.r)});
         }
         xmin = xmax = drawn[0].x1, ymin = ymax = drawn[0].y1;
         for (const ObjectRecord& o : drawn)
           if (o.type == otLine)
             for (int32_t x : {o.x1, o.x2}) xmin = std::min(xmin, x), xmax = std::max(xmax, x);
         for (const ObjectRecord& o : drawn)
           if (o.type == otLine)
             for (int32_t y : {o.y1, o.y2}) ymin = std::min(ymin, y), ymax = std::max(ymax, y);
       }},
      {"Select > Window, Edit > Automatic Contour Offsetting: a click just outside the outline's left side, "
       "then a window over the whole part; the message names the small hole, OK",
       [&] {
         Menu(f->Window1);
         Menu(f->AutomaticContourOffseting1);
         ClickAt(xmin - 600, (ymin + ymax) / 2.0);
         ClickAt(xmin - 3000, ymin - 3000);
         Answers({IDOK});
         ClickAt(xmax + 3000, ymax + 3000);
       },
       true,
       [&] {
         ASSERT_FALSE(Fakes().messages->boxes.empty());
         message = Fakes().messages->boxes.back().text.toStdString();
         EXPECT_NE(message.find("Some contours got no offset"), std::string::npos) << message;
         EXPECT_NE(message.find("the hole 0.250cm across at X 5.000 Y 2.000"), std::string::npos) << message;
         EXPECT_NE(message.find("kept out of routing"), std::string::npos) << message;
         // The drawing stays as the edge of the part (Duplicate on), kept out of routing.
         for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << i;
         // Each 10 mm hole has its offset inside, a tool radius from it.
         const double t = 0.3175 / 2 * 5669.29133858;
         for (const Hole& h : holes) {
           if (h.r < t) continue;
           int inside = 0;
           for (int32_t i = 11; i < f->objnum; ++i)
             inside += objects[i].type == otArc && objects[i].xc == h.x && objects[i].yc == h.y &&
                       objects[i].r == std::lround(h.r - t);
           EXPECT_EQ(inside, 1) << "the hole at " << h.x << ", " << h.y;
         }
       }},
      {"Machine > Rout Automatically: a click on the first offset's start; the note that it may take long, OK",
       [&] {
         Menu(f->Rout1);
         Answers({IDOK});  // it may take long
         ClickAt(objects[11].x1, objects[11].y1);
       },
       true,
       [&] {
         EXPECT_EQ(f->tracecnt, f->objnum - 11) << "every offset routed, no drawn object";
         for (int32_t i = 0; i < 11; ++i) EXPECT_FALSE(routed[i]) << i;
       }},
  });
  ASSERT_FALSE(HasFailure());
  // Machine > Export: the rout script and the G-code; LinuxCNC's interpreter runs it.
  const std::vector<CanonMove> moves = RunRs274(Export(f->Export1, dir.path(), "bracket").program, false);
  ASSERT_FALSE(moves.empty());
  const written::Setting setting = written::Setting::Current();
  if (const char* plots = std::getenv("ZENTOVA_WRITTEN_PLOTS")) {
    EXPECT_TRUE(written::Plot(moves, setting, part, std::string(plots) + "/bracket-window.png"));
  }
  const written::Verdict v = written::Check(moves, setting, part, false);
  EXPECT_EQ(v.gouges, 0) << "the tool reaches " << v.deepest << " units into the part at (" << v.at.x << ", "
                         << v.at.y << ")";
  EXPECT_EQ(v.rapid, "");
  // Every hole the tool fits in is cut inside, all round, a tool radius from its edge;
  // nothing is cut in or around the small one.
  std::vector<int> cutin(holes.size(), 0);
  for (const written::DrawnMove& m : written::InDrawing(moves, setting.frame)) {
    if (m.kind == CanonMove::Traverse || !(m.depth0 > 0 && m.depth1 > 0)) continue;
    for (size_t k = 0; k < holes.size(); ++k) {
      const Hole& h = holes[k];
      for (int s = 0; s <= 8; ++s) {
        const sweep::Pt p = m.piece.At(s / 8.0);
        const double d = std::hypot(p.x - h.x, p.y - h.y);
        if (h.r < setting.toolradius) {
          EXPECT_GT(d, h.r + setting.toolradius) << "a cut at the small hole";
        } else if (std::fabs(d - (h.r - setting.toolradius)) < 2) {
          ++cutin[k];
        }
      }
    }
  }
  for (size_t k = 0; k < holes.size(); ++k) {
    if (holes[k].r >= setting.toolradius) {
      EXPECT_GT(cutin[k], 0) << "the hole at " << holes[k].x << ", " << holes[k].y;
    }
  }
}

}  // namespace
