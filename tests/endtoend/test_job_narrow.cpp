// Drawings with features narrower than the tool, typed through the main window's entry
// windows on the milling kind, offset or pocketed by clicks, routed and exported:
// LinuxCNC's interpreter runs each program and no cut brings the tool into the drawn part
// by more than written::kLimit units, no rapid runs below the clearance; what the tool
// could not cut beside the drawing is said.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"
#include "toolpath/Pocket.h"

namespace {

using jobs::Step;

// A member typed in cm, the user's X then Y: a line from point to point, or an arc
// through three points (start, middle, end).
struct Member {
  bool arc;
  double v[6];
};
Member L(double x1, double y1, double x2, double y2) { return {false, {x1, y1, x2, y2, 0, 0}}; }
Member A(double x1, double y1, double xm, double ym, double x2, double y2) { return {true, {x1, y1, xm, ym, x2, y2}}; }

// Lines and arcs around a thin tip on the right, far narrower than the tool of 0.3175 cm.
const std::vector<Member> kTip = {
    L(29.2565, 14.1351, 32.7059, 14.7474),
    A(32.3949, 11.8652, 30.6079, 12.6989, 29.2565, 14.1351),
    A(34.1543, 11.7513, 33.3055, 12.285, 32.3949, 11.8652),
    L(34.1543, 11.7513, 31.6734, 10.1077),
    L(31.6734, 10.1077, 38.7862, 8.4227),
    A(38.8431, 8.5382, 38.8607, 8.4578, 38.7862, 8.4227),
    A(36.0655, 10.7956, 37.1416, 9.2821, 38.8431, 8.5382),
    L(35.1429, 11.9662, 36.0655, 10.7956),
    A(35.0915, 12.0315, 35.0905, 11.9779, 35.1429, 11.9662),
    L(33.7972, 13.6736, 35.0915, 12.0315),
    L(32.8166, 14.7109, 33.7972, 13.6736),
    A(32.7059, 14.7474, 32.7659, 14.7431, 32.8166, 14.7109),
};
constexpr double kTipClickX = 35.2482, kTipClickY = 9.343;

// A line whose inside offset the join once carried 67.8 mm out of the contour, to the
// far crossing with the big arc's offset circle.
const std::vector<Member> kCarry = {
    L(16.3045, 19.6691, 20.3594, 20.449),
    A(20.3594, 20.449, 20.4533, 20.5223, 20.449, 20.6413),
    L(20.449, 20.6413, 18.4221, 24.2781),
    A(18.4221, 24.2781, 18.4023, 24.2895, 18.383, 24.2776),
    A(18.383, 24.2776, 16.7796, 22.3447, 16.1154, 19.9228),
    A(16.1154, 19.9228, 16.1304, 19.7366, 16.3045, 19.6691),
};

// A plate 4 by 3 cm with a slot 1,200 units (0.2116 cm) across and 1 cm deep in its top
// edge: the tool, 1,800 units across, does not fit in it. Rounded: the top right corner
// is an arc of 0.5 cm.
std::vector<Member> Slot(bool rounded) {
  std::vector<Member> m = {L(10, 10, 14, 10)};
  if (rounded) {
    m.push_back(L(14, 10, 14, 12.5));
    m.push_back(A(14, 12.5, 13.8536, 12.8536, 13.5, 13));
    m.push_back(L(13.5, 13, 12.1058, 13));
  } else {
    m.push_back(L(14, 10, 14, 13));
    m.push_back(L(14, 13, 12.1058, 13));
  }
  for (const Member& k : {L(12.1058, 13, 12.1058, 12), L(12.1058, 12, 11.8942, 12), L(11.8942, 12, 11.8942, 13),
                          L(11.8942, 13, 10, 13), L(10, 13, 10, 10)})
    m.push_back(k);
  return m;
}

// A square 4 cm across with a sliver 0.1 cm across at its base and 3 cm long standing out
// of its top edge.
const std::vector<Member> kSliver = {L(10, 10, 14, 10),       L(14, 10, 14, 14), L(14, 14, 12.05, 14),
                                     L(12.05, 14, 12, 17),    L(12, 17, 11.95, 14), L(11.95, 14, 10, 14),
                                     L(10, 14, 10, 10)};

class NarrowJob : public jobs::JobTest {
 protected:
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->Hide();
    JobTest::TearDown();
  }

  // The user's point (cm) in machine units.
  static sweep::Pt Machine(double x, double y) {
    TForm_Zentova* f = Form_Zentova;
    const double k = Conv->machineunitspercm;
    return {f->usertoaxisxdfunc(x) * k, f->usertoaxisydfunc(y) * k};
  }

  // The milling kind with the quick settings, each member typed in its window, then the
  // drawing as stored: the part the program is checked against.
  void Draw(const std::vector<Member>& members) {
    std::vector<Step> steps = {
        QuickSettingsStep()};
    for (const Member& m : members)
      steps.push_back(m.arc ? Arc(m.v[0], m.v[1], m.v[2], m.v[3], m.v[4], m.v[5]) : Line(m.v[0], m.v[1], m.v[2], m.v[3]));
    steps.push_back({"Zoom > Extent; Options > Duplicate off: the offset replaces the outline", [&] {
                       Menu(Form_Zentova->Extent1);
                       if (Form_Zentova->duplicate) Menu(Form_Zentova->Duplicate1);
                     }});
    Run(steps);
    ASSERT_EQ(Form_Zentova->objnum, int32_t(members.size()));
    drawing.assign(objects, objects + Form_Zentova->objnum);
    part.border.clear();
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
  }

  // A point d units beside the middle of drawn member i, inside the part or outside.
  sweep::Pt Beside(size_t i, bool inside, double d) const {
    const sweep::Piece q = sweep::FromRecord(drawing[i]);
    const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
    const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
    sweep::Pt p{mid.x - d * dy / l, mid.y + d * dx / l};
    if (part.Inside(p) != inside) p = {mid.x + d * dy / l, mid.y - d * dx / l};
    return p;
  }

  // Select > Segment, Edit > Automatic Contour Offsetting: a click beside each member in
  // turn, d units away (within half a small arc's radius) on the side asked.
  std::vector<Step> BySegment(bool inside, double d) {
    std::vector<Step> steps = {{"Select > Segment, Edit > Automatic Contour Offsetting", [] {
                                  Menu(Form_Zentova->Segment1);
                                  Menu(Form_Zentova->AutomaticContourOffseting1);
                                }}};
    for (size_t i = 0; i < drawing.size(); ++i) {
      const sweep::Pt p = Beside(i, inside, std::min(d, drawing[i].type == otArc ? drawing[i].r / 2.0 : d));
      steps.push_back({"a click beside the next member", [p] { ClickAt(p.x, p.y); }, true});
    }
    return steps;
  }

  // With rout, Machine > Rout Automatically from the first object's start; Machine >
  // Export; the program through the interpreter and checked against the drawing.
  written::Verdict ExportAndCheck(bool rout, bool outsideprotected, const char* picture) {
    TForm_Zentova* f = Form_Zentova;
    const String rs = dir.filePath(QString(picture) + ".rs"), nc = dir.filePath(QString(picture) + ".nc");
    if (rout)
      Run({{"Machine > Rout Automatically: a click at the first object's start",
            [&] {
              Menu(f->Rout1);
              ClickAt(objects[0].x1, objects[0].y1);
            },
            true}});
    Run({{"Machine > Export: the rout script and the G-code", [&] {
            Paths({rs, nc});
            Menu(f->Export1);
          }}});
    const std::vector<CanonMove> moves = RunRs274(jobs::ReadText(nc), false);
    EXPECT_FALSE(moves.empty()) << "no program";
    const written::Setting s = written::Setting::Current();
    if (const char* plots = std::getenv("ZENTOVA_WRITTEN_PLOTS")) {
      EXPECT_TRUE(written::Plot(moves, s, part, std::string(plots) + "/" + picture + ".png"));
    }
    return written::Check(moves, s, part, outsideprotected);
  }

  // Select > Segment, Wizard > Hole | Pocket | Tab: a contour pocket, a click inside beside
  // drawn member i.
  Step ContourPocket(size_t i) {
    return {"Select > Segment, Wizard > Hole | Pocket | Tab: a contour pocket, a click inside beside a member",
            [=, this] {
              Menu(Form_Zentova->Segment1);
              Wizard(Form_Pocket->ContourSheet);
              const sweep::Pt c = Beside(i, true, 300);
              ClickAt(c.x, c.y);
            },
            true, [] { EXPECT_GT(Form_Zentova->tracecnt, 0) << "the pocket is routed"; }};
  }

  // The slot by segment outside: the offset keeps out of the slot and says that it left
  // pieces out.
  void SlotBySegmentOutside(bool rounded) {
    MachineKind(5, false);
    Fakes().messages->okBoxesAnswerThemselves = true;
    Draw(Slot(rounded));
    ASSERT_FALSE(HasFailure());
    // A click 200 units beside each member: a pixel of the test's window is 480 units, so
    // that a click much nearer can land on the member's other side, and one much farther,
    // in the slot, lands nearer the other wall's offset than its own wall.
    Run(BySegment(false, 200));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(ToldLeftOut()) << "nothing said of the slot the tool does not fit in";
    // Beside every member where the tool fits, its offset is there: the plate is cut all
    // round but in the slot.
    const double r = Form_Zentova->drilldiameter * 0.5 * Conv->machineunitspercm;
    for (size_t i = 0; i < drawing.size(); ++i) {
      const sweep::Pt q = Beside(i, false, r);
      if (part.Distance(q) < r - 1.5) continue;
      double nearest = INFINITY;
      for (int32_t k = 0; k < Form_Zentova->objnum; ++k)
        nearest = std::min(nearest, sweep::PieceDistance(sweep::FromRecord(objects[k]), q));
      EXPECT_LE(nearest, 2.0) << "no offset beside member " << i;
    }
    ExpectClean(ExportAndCheck(true, false, rounded ? "narrow-slot-rounded" : "narrow-slot-lines"));
  }

  // Whether a message told that pieces or offsets were left out.
  static bool ToldLeftOut() {
    for (const RecordedBox& b : Fakes().messages->boxes)
      if (b.text.contains("left out")) return true;
    return false;
  }

  static void ExpectClean(const written::Verdict& v) {
    EXPECT_EQ(v.gouges, 0) << "the tool reaches " << v.deepest << " units into the part at (" << v.at.x << ", "
                           << v.at.y << ")";
    EXPECT_EQ(v.rapid, "");
  }

  QTemporaryDir dir;
  std::vector<ObjectRecord> drawing;
  sweep::Region part;
};

// The tip by the inside window offset: a click inside, a window over the whole contour.
TEST_F(NarrowJob, TipByInsideWindowOffset) {
  MachineKind(5, false);
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(kTip);
  ASSERT_FALSE(HasFailure());
  TForm_Zentova* f = Form_Zentova;
  Run({{"Select > Window, Edit > Automatic Contour Offsetting: a click inside, a window over the contour",
        [&] {
          Menu(f->Window1);
          Menu(f->AutomaticContourOffseting1);
          const sweep::Pt c = Machine(kTipClickX, kTipClickY), a = Machine(28, 7.5), b = Machine(40, 16);
          ClickAt(c.x, c.y);
          ClickAt(a.x, a.y);
          ClickAt(b.x, b.y);
        },
        true}});
  ASSERT_FALSE(HasFailure());
  ExpectClean(ExportAndCheck(true, true, "narrow-tip-window"));
}

// The same tip by the contour pocket, a click inside beside its long bottom line.
TEST_F(NarrowJob, TipByContourPocket) {
  MachineKind(5, false);
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(kTip);
  ASSERT_FALSE(HasFailure());
  Run({ContourPocket(4)});
  ASSERT_FALSE(HasFailure());
  ExpectClean(ExportAndCheck(false, true, "narrow-tip-pocket"));
}

// The line whose offset was carried out of the contour, by segment inside, a click per
// member.
TEST_F(NarrowJob, CarriedLineBySegmentInside) {
  MachineKind(5, false);
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(kCarry);
  ASSERT_FALSE(HasFailure());
  Run(BySegment(true, 700));
  ASSERT_FALSE(HasFailure());
  ExpectClean(ExportAndCheck(true, true, "narrow-carry-segment"));
}

// The slot narrower than the tool, by segment outside: with lines only, and with the top
// right corner rounded. The offsets keep out of the slot, and the click says so.
TEST_F(NarrowJob, SlotOfLinesBySegmentOutside) { SlotBySegmentOutside(false); }
TEST_F(NarrowJob, SlotWithARoundedCornerBySegmentOutside) { SlotBySegmentOutside(true); }

// A contour pocket in a square with a sliver narrower than the tool, a click inside beside
// its bottom edge.
TEST_F(NarrowJob, ContourPocketWithAThinTip) {
  MachineKind(5, false);
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(kSliver);
  ASSERT_FALSE(HasFailure());
  Run({ContourPocket(0)});
  ASSERT_FALSE(HasFailure());
  ExpectClean(ExportAndCheck(false, true, "narrow-sliver-pocket"));
}

}  // namespace
