// Full contour pockets through the main window on the milling kind, from a fresh home
// with the shipped tool: the contour typed in its entry windows, Wizard > Hole | Pocket |
// Tab on its Contour page with "Specify Pocket Size" unchecked, a click inside. The
// exported program runs through LinuxCNC's interpreter and shapely sweeps the tool's
// disc along its cuts: nothing beyond the contour is cut, and everything a tool of that
// radius can reach inside it is, or the user is told what is left.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "ShapelyCover.h"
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

// A rectangle w by h cm from (10, 10), its corners rounded by q cm (none: 0).
std::vector<Member> Rounded(double q, double w = 2.4, double h = 3) {
  const double x0 = 10, y0 = 10, x1 = 10 + w, y1 = 10 + h, k = q * (1 - std::sqrt(0.5));
  if (q <= 0) return {L(x0, y0, x1, y0), L(x1, y0, x1, y1), L(x1, y1, x0, y1), L(x0, y1, x0, y0)};
  return {L(x0 + q, y0, x1 - q, y0), A(x1 - q, y0, x1 - k, y0 + k, x1, y0 + q),
          L(x1, y0 + q, x1, y1 - q), A(x1, y1 - q, x1 - k, y1 - k, x1 - q, y1),
          L(x1 - q, y1, x0 + q, y1), A(x0 + q, y1, x0 + k, y1 - k, x0, y1 - q),
          L(x0, y1 - q, x0, y0 + q), A(x0, y0 + q, x0 + k, y0 + k, x0 + q, y0)};
}

// A plate 3 by 2 cm whose edge at y 12 bulges out in a half circle of 0.15 cm, just
// under the shipped tool's radius of 0.15875 cm, at its middle.
const std::vector<Member> kLobe = {L(10, 10, 13, 10), L(13, 10, 13, 12), L(13, 12, 11.65, 12),
                                   A(11.65, 12, 11.5, 12.15, 11.35, 12), L(11.35, 12, 10, 12), L(10, 12, 10, 10)};

// The pocket of a seed, in cm to four decimals: a rectangle with corners rounded from
// none to wider than the tool, an L (a rectangle with a notch in one corner), or a plate
// with a half-circle lobe on its far edge from a third of the tool's radius to three
// times it.
std::vector<Member> RandomPocket(uint32_t seed, std::string& what) {
  std::mt19937 rng(seed);
  auto u = [&](double a, double b) { return std::round(std::uniform_real_distribution<double>(a, b)(rng) * 1e4) / 1e4; };
  const double w = u(1.2, 3.5), h = u(1.2, 3.5);
  char text[160];
  switch (seed % 3) {
    case 0: {
      const double corners[] = {0, u(0.02, 0.15), u(0.15, 0.2), u(0.2, std::min(w, h) / 2 - 0.05)};
      const double q = corners[rng() % 4];
      std::snprintf(text, sizeof text, "a %.4f x %.4f cm rectangle, corners of %.4f cm", w, h, q);
      what = text;
      return Rounded(q, w, h);
    }
    case 1: {
      const double a = u(0.35, w - 0.6), b = u(0.35, h - 0.6);
      const double x0 = 10, y0 = 10, x1 = 10 + w, y1 = 10 + h;
      std::snprintf(text, sizeof text, "a %.4f x %.4f cm L, its notch %.4f x %.4f cm", w, h, a, b);
      what = text;
      // The notch in the corner at (x1, y1); the first member the long bottom edge.
      return {L(x0, y0, x1, y0), L(x1, y0, x1, y1 - b), L(x1, y1 - b, x1 - a, y1 - b),
              L(x1 - a, y1 - b, x1 - a, y1), L(x1 - a, y1, x0, y1), L(x0, y1, x0, y0)};
    }
    default: {
      const double rho = u(0.05, 0.48), c = u(10 + rho + 0.1, 10 + w - rho - 0.1);
      const double x0 = 10, y0 = 10, x1 = 10 + w, y1 = 10 + h;
      std::snprintf(text, sizeof text, "a %.4f x %.4f cm plate, a lobe of %.4f cm at X %.4f", w, h, rho, c);
      what = text;
      return {L(x0, y0, x1, y0), L(x1, y0, x1, y1), L(x1, y1, c + rho, y1), A(c + rho, y1, c, y1 + rho, c - rho, y1),
              L(c - rho, y1, x0, y1), L(x0, y1, x0, y0)};
    }
  }
}

class PocketJob : public jobs::JobTest {
 protected:
  void TearDown() override {
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->Hide();
    JobTest::TearDown();
  }

  // The milling kind with the quick settings, each member typed in its window; the
  // drawing as stored is the part the program is checked against.
  void Draw(const std::vector<Member>& members) {
    MachineKind(5, false);
    std::vector<Step> steps = {
        QuickSettingsStep()};
    for (const Member& m : members)
      steps.push_back(m.arc ? Arc(m.v[0], m.v[1], m.v[2], m.v[3], m.v[4], m.v[5]) : Line(m.v[0], m.v[1], m.v[2], m.v[3]));
    steps.push_back({"Zoom > Extent", [&] { Menu(Form_Zentova->Extent1); }});
    Run(steps);
    ASSERT_EQ(Form_Zentova->objnum, int32_t(members.size()));
    drawing.assign(objects, objects + Form_Zentova->objnum);
    part.border.clear();
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
  }

  // A point d units beside the middle of drawn member i, inside the contour.
  sweep::Pt Inside(size_t i, double d) const {
    const sweep::Piece q = sweep::FromRecord(drawing[i]);
    const sweep::Pt mid = q.At(0.5), before = q.At(0.49), after = q.At(0.51);
    const double dx = after.x - before.x, dy = after.y - before.y, l = std::hypot(dx, dy);
    sweep::Pt p{mid.x - d * dy / l, mid.y + d * dx / l};
    if (!part.Inside(p)) p = {mid.x + d * dy / l, mid.y - d * dx / l};
    return p;
  }

  // Select > Segment; the wizard's Contour page without a pocket size; a click inside
  // beside drawn member i.
  void Pocket(size_t i, double d) {
    Run({{"Select > Segment; Wizard > Hole | Pocket | Tab, page Contour, \"Specify Pocket Size\" unchecked, "
          "Create; a click inside beside a member",
          [&] {
            Menu(Form_Zentova->Segment1);
            Wizard(Form_Pocket->ContourSheet, [] { Form_Pocket->CheckBoxContPockRng->SetChecked(false); });
            ASSERT_LE(Form_Pocket->ContPockRngVal, 0) << "a pocket of a set width";
            const sweep::Pt c = Inside(i, d);
            ClickAt(c.x, c.y);
          },
          true}});
  }

  // Machine > Export; the program through the interpreter, checked against the part and
  // measured by shapely.
  shapely::Cover ExportAndMeasure(const char* name) {
    const std::vector<CanonMove> moves = ExportChecked(dir.path(), name, part, true);
    const written::Setting s = written::Setting::Current();
    // Every move below the work surface cuts.
    std::vector<sweep::Piece> cuts;
    for (const written::DrawnMove& m : written::InDrawing(moves, s.frame))
      if (m.kind != CanonMove::Traverse && (m.depth0 > 0 || m.depth1 > 0)) cuts.push_back(m.piece);
    EXPECT_FALSE(cuts.empty()) << "nothing is cut";
    radius = s.toolradius;
    return shapely::Measure({part.border}, cuts, s.toolradius, written::kLimit);
  }

  // The message that told of stock left, or "".
  static std::string ToldLeft() {
    for (const RecordedBox& b : Fakes().messages->boxes)
      if (b.text.contains("leaves stock standing")) return b.text.toStdString();
    return "";
  }

  QTemporaryDir dir;
  std::vector<ObjectRecord> drawing;
  sweep::Region part;
  double radius = 0;
};

// The 24 x 30 mm rectangle with corners of 4 mm, wider than the tool: the passes go on
// after the corners' offsets are used up, until the middle is cleared. Its pocket is
// cleared whole (no corner is tighter than the tool), and nothing is said.
TEST_F(PocketJob, RoundedCornersWiderThanTheToolAreClearedWhole) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(Rounded(0.4));
  ASSERT_FALSE(HasFailure());
  Pocket(0, 600);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(ToldLeft(), "");
  const shapely::Cover c = ExportAndMeasure("pocket-r4");
  ASSERT_TRUE(c.ran);
  EXPECT_LT(c.into, 1.0) << "cut beyond the contour (square units)";
  EXPECT_LT(c.missedcore, 1.0) << "of " << c.pocket << " square units, " << c.missed << " the tool reaches are not cut";
  EXPECT_LT(c.left, c.pocket * 1e-3) << "left standing";
}

// The same rectangle with square corners: cleared but the corners, which the tool does
// not reach; nothing is said.
TEST_F(PocketJob, SquareCornersAreClearedButTheCorners) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(Rounded(0));
  ASSERT_FALSE(HasFailure());
  Pocket(0, 600);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(ToldLeft(), "");
  const shapely::Cover c = ExportAndMeasure("pocket-square");
  ASSERT_TRUE(c.ran);
  EXPECT_LT(c.into, 1.0);
  EXPECT_LT(c.missedcore, 1.0) << "of " << c.pocket << " square units, " << c.missed << " the tool reaches are not cut";
  // The four corners a disc cannot reach, r² (1 - π/4) each.
  const double corners = 4 * radius * radius * (1 - sweep::kPi / 4);
  EXPECT_NEAR(c.left, corners, corners * 0.05);
}

// A click inside the half-circle lobe narrower than the tool: the pocket is made from a
// member whose offset exists, the lobe's neighbours' offsets meet across it, and nothing
// is cut into the plate. What the tool could reach of the lobe, if left, is told.
TEST_F(PocketJob, ALobeJustUnderTheToolRadiusIsPocketed) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  Draw(kLobe);
  ASSERT_FALSE(HasFailure());
  Pocket(3, 200);
  ASSERT_FALSE(HasFailure());
  for (const RecordedBox& b : Fakes().messages->boxes)
    EXPECT_FALSE(b.text.contains("No pocket was made")) << b.text.toStdString();
  EXPECT_GT(Form_Zentova->tracecnt, 4) << "the pocket's passes";
  const shapely::Cover c = ExportAndMeasure("pocket-lobe");
  ASSERT_TRUE(c.ran);
  EXPECT_LT(c.into, 1.0) << "cut beyond the contour (square units)";
  if (c.missedcore >= 1.0) {
    EXPECT_NE(ToldLeft(), "") << c.missed << " square units the tool reaches are left, untold";
  }
  // The plate's body is cleared: only the lobe and the plate's corners stand.
  EXPECT_LT(c.left, 2 * sweep::kPi * radius * radius) << "of " << c.pocket;
}

// A plate whose lobe is a hair more than twice the tool radius across its radius: the
// first pass's offset of the edge would meet the lobe's offset circle just beside the
// lobe's centre, past the whole mouth. The pass goes round the mouth's corners and the
// lobe instead, and the lobe is cleared with the plate; nothing is said.
TEST_F(PocketJob, ALobeJustOverTwiceTheToolRadiusIsClearedRoundItsMouth) {
  Fakes().messages->okBoxesAnswerThemselves = true;
  constexpr double rho = 0.32, c = 10.6699, x1 = 12.1948, y1 = 11.2731;
  Draw({L(10, 10, x1, 10), L(x1, 10, x1, y1), L(x1, y1, c + rho, y1), A(c + rho, y1, c, y1 + rho, c - rho, y1),
        L(c - rho, y1, 10, y1), L(10, y1, 10, 10)});
  ASSERT_FALSE(HasFailure());
  Pocket(0, 600);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(ToldLeft(), "");
  const shapely::Cover cover = ExportAndMeasure("pocket-wide-lobe");
  ASSERT_TRUE(cover.ran);
  EXPECT_LT(cover.into, 1.0) << "cut beyond the contour (square units)";
  EXPECT_LT(cover.missedcore, 1.0) << "of " << cover.pocket << " square units, " << cover.missed
                                   << " the tool reaches are not cut";
}

// Seeded random pockets: rectangles with corners from square to wider than the tool, L
// shapes and plates with a lobe from narrower than the tool to wider. The passes go on
// while the tool fits anywhere: the rectangles and the L shapes, whose arm the passes
// use up before the rest, are cleared but for their corners. The user is told of
// stock left standing exactly when the written program, run by the interpreter, leaves
// some that a disc of the tool's radius inside the contour reaches (shapely): told, at
// least a cell of the check's raster (a sixth of the radius square) is left beyond the
// tolerance; untold, nothing wider than a third of the radius is.
//
// ZENTOVA_POCKETS=N runs N pockets instead of the usual few and prints what each left.
TEST_F(PocketJob, StockLeftIsToldExactlyWhenTheProgramLeavesIt) {
  const QByteArray wanted = qgetenv("ZENTOVA_POCKETS");
  const bool offtree = !wanted.isEmpty();
  const uint32_t count = offtree ? wanted.toUInt() : 12;
  int told = 0;
  for (uint32_t seed = 1; seed <= count; ++seed) {
    std::string what;
    const std::vector<Member> members = RandomPocket(seed, what);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << what);
    Fakes().messages->okBoxesAnswerThemselves = true;
    Fakes().messages->boxes.clear();
    Form_Zentova->SetWizardToolCode(-1);
    Form_Pocket->Hide();
    PutDrawing({}, std::min<int32_t>(MaxObjects, std::max(Form_Zentova->objnum, Form_Zentova->tracecnt) + 1));
    Draw(members);
    if (HasFatalFailure()) return;
    Pocket(0, 600);
    if (HasFatalFailure()) return;
    std::string message = ToldLeft();
    std::replace(message.begin(), message.end(), '\n', ' ');
    const shapely::Cover c = ExportAndMeasure(("random" + std::to_string(seed)).c_str());
    if (!c.ran) return;
    if (offtree)
      std::printf("seed %u, %s: told \"%s\", missed %.0f, beyond the tolerance %.0f, wider than a third of the "
                  "radius %.0f, left %.0f of %.0f square units\n",
                  seed, what.c_str(), message.c_str(), c.missed, c.missedcore, c.missedwide, c.left, c.pocket);
    EXPECT_LT(c.into, 1.0) << "cut beyond the contour (square units)";
    const double cell = radius * radius / 36;
    // Rectangles and L shapes have no place the tool fits that the passes do not reach:
    // they are cleared but for the corners the tool cannot reach, and nothing is said.
    const bool lobed = seed % 3 == 2;
    if (!lobed) {
      EXPECT_EQ(message, "");
      EXPECT_LT(c.missedcore, 1.0) << "of " << c.pocket << " square units, " << c.missed
                                   << " the tool reaches are not cut";
    }
    if (!message.empty()) {
      ++told;
      EXPECT_GE(c.missedcore, cell) << "told \"" << message << "\" but the program leaves " << c.missedcore
                                    << " square units the tool reaches";
    } else {
      EXPECT_LT(c.missedwide, 1.0) << "untold, the program leaves " << c.missed
                                   << " square units the tool reaches, wider than a third of its radius";
    }
  }
  if (offtree) std::printf("random pockets %u: told %d\n", count, told);
}

}  // namespace
