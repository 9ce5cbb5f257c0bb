// Offsets on the milling kind through the main window from a fresh home, where arcs meet
// arcs at sharp corners, where a hole is an arc of nearly a whole turn, and where a
// pocket was made before a window offset over the whole part: each job routed and
// exported, LinuxCNC's interpreter runs the program, no cut brings the tool nearer to the
// part than its radius, and what was drawn to be cut beside is cut beside.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Angles.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/OffsetContours.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"

namespace {

using jobs::Step;

constexpr double kPi = 3.14159265358979323846;

// A point d units beside the middle of member m, outside the part.
sweep::Pt Outside(const sweep::Region& part, const ObjectRecord& m, double d) {
  const sweep::Piece q = sweep::FromRecord(m);
  const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
  const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
  sweep::Pt p{std::round(mid.x - d * dy / l), std::round(mid.y + d * dx / l)};
  if (part.Inside(p)) p = {std::round(mid.x + d * dy / l), std::round(mid.y - d * dx / l)};
  return p;
}

// The cutting moves of a program below the work surface.
std::vector<sweep::Piece> Cuts(const std::vector<CanonMove>& moves, const written::Setting& s) {
  std::vector<sweep::Piece> cuts;
  for (const written::DrawnMove& m : written::InDrawing(moves, s.frame))
    if (m.kind != CanonMove::Traverse && m.depth0 > 0 && m.depth1 > 0) cuts.push_back(m.piece);
  return cuts;
}

// The share of points along member k of the part's border (its ends left out) that no cut
// passes within the tool radius and two units of, where the tool fits beside it: on the
// side of the member away from the part at its middle, a disc of the tool radius touching
// the point lies out of the part and clear of it. Where it does not (a lobe where the
// contour crosses itself, narrower than the tool or part of the part), nothing can be
// cut from there. Without the part (nullptr) every point counts.
double Uncut(const sweep::Region* part, const sweep::Piece& q, const std::vector<sweep::Piece>& cuts,
             double toolradius) {
  auto normal = [&](double u) {
    const sweep::Pt a = q.At(u - 0.001), b = q.At(u + 0.001);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return sweep::Pt{-dy / l, dx / l};
  };
  const sweep::Pt mid = q.At(0.5), n = normal(0.5);
  const double side = part && part->Inside({mid.x + 8 * n.x, mid.y + 8 * n.y}) ? -1.0 : 1.0;
  constexpr int kSamples = 64;
  int missed = 0;
  for (int s = 0; s <= kSamples; ++s) {
    const double u = 0.05 + 0.9 * s / kSamples;
    const sweep::Pt p = q.At(u), nu = normal(u);
    const sweep::Pt tool{p.x + side * toolradius * nu.x, p.y + side * toolradius * nu.y};
    if (part && (part->Inside(tool) || part->Distance(tool) < toolradius - written::kLimit)) continue;
    double nearest = 1e300;
    for (const sweep::Piece& c : cuts) nearest = std::min(nearest, sweep::PieceDistance(c, p));
    missed += nearest > toolradius + written::kLimit;
  }
  return double(missed) / (kSamples + 1);
}

class OffsetArcsJob : public jobs::JobTest {
 protected:
  QTemporaryDir dir;
  void SetUp() override {
    JobTest::SetUp();
    ResetPocketWizard();
  }
  void TearDown() override {
    ResetPocketWizard();
    JobTest::TearDown();
  }

  void OutsideOffsetCutsEveryMemberBeside(std::vector<ObjectRecord> members, bool window, const std::string& name);
};

// Four arcs meeting at corners of 13 to 18.5 degrees, and two lines with two arcs, in
// machine units. Offset outside, the joins of two arcs' offsets at the sharp corners cut
// both down to slivers, which the guard left out: the second arc of the four was cut as
// its chord (up to 4.5 cm of stock left), the two arcs of the other contour not at all.
using offsetcontours::FourArcsAtSharpCorners;
using offsetcontours::TwoLinesTwoArcs;

// The contour offset outside, by segment (Duplicate off, a click outside beside each
// member in turn) or by window (a click outside beside the first member, a window over
// the whole contour), routed, exported and run: no cut into the part, nothing told, and
// every member cut beside all along.
void OffsetArcsJob::OutsideOffsetCutsEveryMemberBeside(std::vector<ObjectRecord> members, bool window,
                                                        const std::string& name) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  sweep::Region part;
  double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
  for (const ObjectRecord& o : members) {
    part.border.push_back(sweep::FromRecord(o));
    for (int s = 0; s <= 16; ++s) {
      const sweep::Pt p = part.border.back().At(s / 16.0);
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
  }
  std::vector<Step> steps = {QuickSettingsStep(), DrawingStep(members)};
  if (window) {
    steps.push_back({"Select > Window, Edit > Automatic Contour Offsetting: a click outside beside the first member, "
                     "then a window over the whole contour",
                     [&] {
                       Menu(f->Window1);
                       Menu(f->AutomaticContourOffseting1);
                       const sweep::Pt p = Outside(part, members[0], 600);
                       ClickAt(p.x, p.y);
                       ClickAt(xmin - 5000, ymin - 5000);
                       Fakes().messages->okBoxesAnswerThemselves = true;
                       ClickAt(xmax + 5000, ymax + 5000);
                       Fakes().messages->okBoxesAnswerThemselves = false;
                     },
                     true});
  } else {
    steps.push_back({"Options > Duplicate off; Select > Segment, Edit > Automatic Contour Offsetting", [&] {
                       if (f->duplicate) Menu(f->Duplicate1);
                       Menu(f->Segment1);
                       Menu(f->AutomaticContourOffseting1);
                     }});
    for (size_t k = 0; k < members.size(); ++k)
      steps.push_back({"a click outside beside the next member",
                       [&, k] {
                         const sweep::Pt p = Outside(part, members[k], 600);
                         Fakes().messages->okBoxesAnswerThemselves = true;
                         ClickAt(p.x, p.y);
                         Fakes().messages->okBoxesAnswerThemselves = false;
                       },
                       true});
  }
  steps.push_back({"anything told is what was left out where the tool does not fit", [&] {
                     for (const auto& box : Fakes().messages->boxes)
                       EXPECT_NE(box.text.toStdString().find("left out"), std::string::npos) << box.text.toStdString();
                   }});
  steps.push_back({"Machine > Rout Automatically: a click on the first cut offset's start",
                   [&] {
                     Menu(f->Rout1);
                     if (f->objnum > 10 && !f->autoroutnoticeshown) Answers({IDOK});
                     for (int32_t i = 0; i < f->objnum; ++i)
                       if (objects[i].depth > -1.0) {
                         ClickAt(objects[i].x1, objects[i].y1);
                         break;
                       }
                   },
                   true});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportChecked(dir.path(), name, part, false);
  const written::Setting setting = written::Setting::Current();
  const std::vector<sweep::Piece> cuts = Cuts(moves, setting);
  for (size_t k = 0; k < members.size(); ++k)
    EXPECT_EQ(Uncut(&part, part.border[k], cuts, setting.toolradius), 0.0) << "member " << k << " is not cut beside";
}

TEST_F(OffsetArcsJob, FourArcsBySegment) { OutsideOffsetCutsEveryMemberBeside(FourArcsAtSharpCorners(), false, "four-arcs-segment"); }
TEST_F(OffsetArcsJob, FourArcsByWindow) { OutsideOffsetCutsEveryMemberBeside(FourArcsAtSharpCorners(), true, "four-arcs-window"); }
TEST_F(OffsetArcsJob, LinesAndArcsBySegment) {
  OutsideOffsetCutsEveryMemberBeside(TwoLinesTwoArcs(), false, "lines-and-arcs-segment");
}
TEST_F(OffsetArcsJob, LinesAndArcsByWindow) {
  OutsideOffsetCutsEveryMemberBeside(TwoLinesTwoArcs(), true, "lines-and-arcs-window");
}

// A 8 x 5 cm plate (typed) with a 1 cm hole drawn as an arc of nearly a whole turn, its
// two stored ends one point: a circle whose end is a hair off its start, and one read as
// an arc of 359.9999 degrees that starts at 100 degrees. Taken for a round corner whose
// ends are one point, it got no offset, was kept out of routing and was not cut, without
// a word. Offset by window from a click outside the plate, it is a hole cut inside, all
// round.
TEST_F(OffsetArcsJob, AnArcOfNearlyAWholeTurnIsAHoleCutInside) {
  TForm_Zentova* f = Form_Zentova;
  const int32_t r = 2835;  // 1 cm across
  const struct Case {
    const char* name;
    ObjectRecord (*hole)(int32_t cx, int32_t cy, int32_t r);
  } cases[] = {
      {"a circle ending a second short of its start",
       [](int32_t cx, int32_t cy, int32_t r) {
         ObjectRecord o = blankrecord;
         o.type = otArc, o.xc = cx, o.yc = cy, o.r = r, o.ti = 0, o.tf = FullCircle - 1;
         o.x1 = o.x2 = cx + r, o.y1 = o.y2 = cy;
         return o;
       }},
      {"an arc of 359.9999 degrees from 100 degrees",
       [](int32_t cx, int32_t cy, int32_t r) {
         const double a = 100 * kPi / 180;
         ObjectRecord o = blankrecord;
         o.type = otArc, o.xc = cx, o.yc = cy, o.r = r, o.ti = 360000, o.tf = 360000 + FullCircle - 1;
         o.x1 = o.x2 = RoundHalfAway(cx + r * std::cos(a)), o.y1 = o.y2 = RoundHalfAway(cy + r * std::sin(a));
         return o;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t cx = 0, cy = 0;
    TearDown();
    SetUp();
    MachineKind(5, false);
    sweep::Region part;
    Run({
        QuickSettingsStep(),
        Line(1, 1, 9, 1),
        Line(9, 1, 9, 6),
        Line(9, 6, 1, 6),
        Line(1, 6, 1, 1),
        {"the hole, as the file or the program gave it",
         [&] {
           cx = (objects[0].x1 + objects[0].x2) / 2, cy = (objects[0].y1 + objects[2].y1) / 2;
           ObjectRecord hole = c.hole(cx, cy, r);
           hole.depth = f->depthofcut;
           objects[f->objnum] = hole;
           f->objnum += 1;
           for (int32_t i = 0; i < f->objnum; ++i) part.border.push_back(sweep::FromRecord(objects[i]));
         }},
        {"Select > Window, Edit > Automatic Contour Offsetting: a click just outside the plate's left side, then "
         "a window over the whole plate",
         [&] {
           Menu(f->Window1);
           Menu(f->AutomaticContourOffseting1);
           ClickAt(objects[3].x1 - 600, cy);
           ClickAt(objects[3].x1 - 3000, objects[0].y1 - 3000);
           ClickAt(objects[1].x1 + 3000, objects[2].y1 + 3000);
         },
         true,
         [&] {
           for (const auto& box : Fakes().messages->boxes) ADD_FAILURE() << box.text.toStdString();
           int inside = 0;
           for (int32_t i = 5; i < f->objnum; ++i)
             inside += objects[i].type == otArc && objects[i].xc == cx && objects[i].yc == cy && objects[i].r == r - 900;
           EXPECT_EQ(inside, 1) << "the hole's offset inside";
         }},
        {"Machine > Rout Automatically: a click on the first offset's start",
         [&] {
           Menu(f->Rout1);
           if (f->objnum > 10 && !f->autoroutnoticeshown) Answers({IDOK});
           ClickAt(objects[5].x1, objects[5].y1);
         },
         true},
    });
    ASSERT_FALSE(HasFailure());
    const std::vector<CanonMove> moves = ExportChecked(dir.path(), &c == cases ? "nearly-whole-arc" : "nearly-whole-arc-2", part, false);
    const written::Setting setting = written::Setting::Current();
    const std::vector<sweep::Piece> cuts = Cuts(moves, setting);
    // The hole cut all round, a tool radius inside its edge.
    const sweep::Piece ring = sweep::ArcPiece({double(cx), double(cy)}, r - setting.toolradius, 0, 2 * kPi);
    constexpr int kSamples = 72;
    int missed = 0;
    for (int k = 0; k < kSamples; ++k) {
      double nearest = 1e300;
      for (const sweep::Piece& q : cuts) nearest = std::min(nearest, sweep::PieceDistance(q, ring.At(k / double(kSamples))));
      missed += nearest > written::kLimit;
    }
    EXPECT_EQ(missed, 0) << "points of the hole's ring not cut";
  }
}

// A 8 x 5 cm plate (typed) with a 2.4 x 3 cm rectangle inside it, cleared by a full
// contour pocket first; then a window offset over the whole part from a click outside
// the plate. The window took the pocket's passes for contours nested in the rectangle,
// kept the rectangle and the first pass out of routing and offset the second pass again:
// the band the pocket had cleared was no longer cut. The passes are the program's cuts,
// not drawing: the window leaves them as they are, the plate is cut outside, and the
// program still clears the pocket (its corners aside, where the tool cannot reach).
TEST_F(OffsetArcsJob, AWindowOffsetLeavesAPocketAlone) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  MachineKind(5, false);
  sweep::Region part;
  int32_t passes = 0;
  std::vector<ObjectRecord> passrecords;
  Run({
      QuickSettingsStep(),
      Line(1, 1, 9, 1),
      Line(9, 1, 9, 6),
      Line(9, 6, 1, 6),
      Line(1, 6, 1, 1),
      Line(3, 2, 5.4, 2),
      Line(5.4, 2, 5.4, 5),
      Line(5.4, 5, 3, 5),
      Line(3, 5, 3, 2),
      {"Wizard > Hole | Pocket | Tab: a contour pocket without \"Specify Pocket Size\" (the whole inside), a "
       "click just inside the rectangle's lower edge",
       [&] {
         for (int32_t i = 0; i < f->objnum; ++i) part.border.push_back(sweep::FromRecord(objects[i]));
         Menu(f->Pocket1);
         wizard->PocketPageControl->SetActivePage(wizard->ContourSheet);
         wizard->CheckBoxContPockRng->SetChecked(false);
         wizard->Button1->Click();
         const ObjectRecord& foot = objects[4];
         ClickAt((foot.x1 + foot.x2) / 2.0, foot.y1 + 300);
       },
       true,
       [&] {
         passes = f->tracecnt;
         EXPECT_GT(passes, 4) << "the pocket's passes";
         for (int32_t i = 8; i < f->objnum; ++i) passrecords.push_back(objects[i]);
       }},
      {"Select > Window, Edit > Automatic Contour Offsetting: a click just outside the plate's left side, then a "
       "window over the whole part",
       [&] {
         Menu(f->Window1);
         Menu(f->AutomaticContourOffseting1);
         ClickAt(objects[3].x1 - 600, (objects[3].y1 + objects[3].y2) / 2.0);
         ClickAt(objects[3].x1 - 3000, objects[0].y1 - 3000);
         ClickAt(objects[1].x1 + 3000, objects[2].y1 + 3000);
       },
       true,
       [&] {
         for (const auto& box : Fakes().messages->boxes) ADD_FAILURE() << box.text.toStdString();
         EXPECT_EQ(f->tracecnt, passes) << "the pocket keeps its passes";
         for (const ObjectRecord& p : passrecords) {
           bool kept = false;
           for (int32_t i = 0; i < f->objnum && !kept; ++i) kept = SameRecord(objects[i], p) && routed[i];
           EXPECT_TRUE(kept) << "a pass changed or gone:\n" << sweep::Describe({p});
         }
       }},
      {"Machine > Rout Automatically: a click on the plate's offset; that it may take long, OK; that it makes "
       "the routs anew, Yes",
       [&] {
         Answers({IDOK, IDYES});
         Menu(f->Rout1);

         for (int32_t i = 0; i < f->objnum; ++i)
           if (!routed[i] && objects[i].depth > -1.0 && objects[i].type == otLine && objects[i].x1 < objects[3].x1) {
             ClickAt(objects[i].x1, objects[i].y1);
             break;
           }

       },
       true},
  });
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportChecked(dir.path(), "pocket-then-window", part, false);
  const written::Setting setting = written::Setting::Current();
  const std::vector<sweep::Piece> cuts = Cuts(moves, setting);
  // Every point of the pocket but its corners' squares of the tool radius lies under the
  // tool's disc somewhere along a cut; the plate's outline is cut beside all along.
  const double t = setting.toolradius, x0 = objects[4].x1, y0 = objects[4].y1, x1 = objects[5].x1, y1 = objects[6].y1;
  int missed = 0, points = 0;
  for (double x = x0 + 100; x < x1; x += 300)
    for (double y = y0 + 100; y < y1; y += 300) {
      if ((x < x0 + t || x > x1 - t) && (y < y0 + t || y > y1 - t)) continue;
      ++points;
      double nearest = 1e300;
      for (const sweep::Piece& q : cuts) nearest = std::min(nearest, sweep::PieceDistance(q, {x, y}));
      missed += nearest > t + written::kLimit;
    }
  EXPECT_GT(points, 500);
  EXPECT_EQ(missed, 0) << "points of the pocket left standing";
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(Uncut(&part, part.border[k], cuts, t), 0.0) << "side " << k << " of the plate";
}

}  // namespace
