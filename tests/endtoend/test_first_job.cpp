// The first job of a new installation: a fresh home folder (an empty settings store), the
// machine kind picked with "--kind", the program folder as the build lays it out, and no
// setting changed. The part drawn or imported, routed and exported runs in LinuxCNC's
// interpreter without an error, every rapid above the stock, and the moves are the part
// as the screen shows it: X to the right, Y away from the operator (up the screen) on a
// mill; Z along the shaft and X the radius, never negative, on a lathe.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "MillJobs.h"
#include "app/CommandLine.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "files/DxfFixture.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "render/ManualPageSetup.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigPanel.h"
#include "support/ClickScript.h"
#include "support/FakeServices.h"
#include "support/MillingMoves.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"
#include "support/Oracle.h"

namespace {

using jobs::Step;
using jobs::Stores;

constexpr double kTol = 0.01;  // mm; the interpreter prints four decimals

struct Pt {
  double x, y;
};

double ToSegment(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The user's coordinates (mm) of a point of the drawing.
Pt UserMm(double x, double y) {
  const double cm = Conv->machineunitspercm;
  return {Form_Zentova->axistouserxdfunc(x / cm) * 10, Form_Zentova->axistouserydfunc(y / cm) * 10};
}

// A part in the machine's XY plane (mm): a closed outline and round holes.
struct Part {
  std::vector<Pt> outline;
  std::vector<std::pair<Pt, double>> holes;  // centre, radius

  double Distance(Pt p) const {
    double d = 1e30;
    for (size_t i = 0; i < outline.size(); ++i)
      d = std::min(d, ToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    for (const auto& [c, r] : holes) d = std::min(d, std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r));
    return d;
  }
  Part Moved(double dx, double dy) const {
    Part m = *this;
    for (Pt& p : m.outline) p = {p.x + dx, p.y + dy};
    for (auto& h : m.holes) h.first = {h.first.x + dx, h.first.y + dy};
    return m;
  }
};

// The L plate, typed in cm with the origin at the bottom left: the upright on the left,
// the foot to the right, a hole in the corner where they meet. In mm on the machine.
const Part kPlate{{{20, 20}, {100, 20}, {100, 50}, {50, 50}, {50, 90}, {20, 90}}, {{{35, 35}, 5}}};

// The milling or torch program against the part: every cut ends on the part (as a
// mill sees it: not mirrored), every corner and every hole is reached.
void ExpectCutsOnPart(const std::vector<CanonMove>& moves, const Part& part) {
  std::vector<bool> corners(part.outline.size(), false), holes(part.holes.size(), false);
  for (const CanonMove& m : moves) {
    if (m.kind == CanonMove::Traverse) continue;
    const Pt p{m.x, m.y};
    EXPECT_LE(part.Distance(p), kTol) << "a cut ends off the part, at X" << m.x << " Y" << m.y;
    for (size_t i = 0; i < corners.size(); ++i)
      corners[i] = corners[i] || std::hypot(p.x - part.outline[i].x, p.y - part.outline[i].y) <= kTol;
    for (size_t i = 0; i < holes.size(); ++i) {
      const auto& [c, r] = part.holes[i];
      holes[i] = holes[i] || std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) <= kTol;
    }
  }
  for (size_t i = 0; i < corners.size(); ++i)
    EXPECT_TRUE(corners[i]) << "no cut reaches the corner X" << part.outline[i].x << " Y" << part.outline[i].y;
  for (size_t i = 0; i < holes.size(); ++i) EXPECT_TRUE(holes[i]) << "hole " << i << " is not cut";
}

// A mill's rapids: across the work only at the full clearance above the stock's surface,
// and down only to the surface or into a cut already made at that point.
void ExpectRapidsAboveStock(const std::vector<CanonMove>& moves, double surface, double clearance) {
  std::map<std::pair<long, long>, double> deepest;  // the lowest Z fed at a point
  auto key = [](double x, double y) { return std::make_pair(std::lround(x * 100), std::lround(y * 100)); };
  double x = 0, y = 0, z = 0;
  for (const CanonMove& m : moves) {
    SCOPED_TRACE(testing::Message() << "move to X" << m.x << " Y" << m.y << " Z" << m.z);
    if (m.kind == CanonMove::Traverse) {
      if (std::hypot(m.x - x, m.y - y) > kTol) {
        EXPECT_GE(z, surface + clearance - kTol) << "a rapid across the work starts below the clearance";
        EXPECT_GE(m.z, surface + clearance - kTol) << "a rapid across the work below the clearance";
      } else if (m.z < surface - kTol) {
        auto it = deepest.find(key(m.x, m.y));
        EXPECT_TRUE(it != deepest.end() && m.z >= it->second - kTol) << "a rapid down into uncut stock";
      }
    } else {
      EXPECT_GT(m.feed, 0.0);
      for (const auto& p : {key(x, y), key(m.x, m.y)}) {
        auto [it, added] = deepest.emplace(p, std::min(z, m.z));
        if (!added) it->second = std::min({it->second, z, m.z});
      }
    }
    x = m.x, y = m.y, z = m.z;
  }
}

class FirstJob : public jobs::JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    ResetPocketWizard();
    TForm_Zentova* f = Form_Zentova;
    geometry_ = {f->Left(), f->Top(), f->ClientWidth(), f->ClientHeight()};
    windowstate_ = f->WindowState();
    scrollmax_ = {f->ScrollBar1->Max(), f->ScrollBar2->Max()};
    // The fresh home folder: an empty settings store of its own.
    ASSERT_TRUE(home_.isValid());
    store_ = services().settings;
    services().settings = MakeIniSettingsStore(home_.filePath(".config/Zentova/settings.ini"));
  }
  void TearDown() override {
    TForm_Zentova* f = Form_Zentova;
    services().settings = store_;
    Form_ConfigPanel->Hide();
    ResetPocketWizard();
    f->SetWindowState(windowstate_);
    f->SetLeft(geometry_[0]);
    f->SetTop(geometry_[1]);
    f->SetClientWidth(geometry_[2]);
    f->SetClientHeight(geometry_[3]);
    f->ScrollBar1->SetMax(scrollmax_[0]);
    f->ScrollBar2->SetMax(scrollmax_[1]);
    JobTest::TearDown();
  }

  // "zentova --kind <kind>": the kind kept in the settings store, then the main window's
  // first showing with the program folder the build laid out.
  void Start(const char* kind) {
    QStringList args{"--kind", kind};
    String error;
    ASSERT_TRUE(TakeKindOption(args, error)) << error.toStdString();
    ASSERT_TRUE(args.isEmpty());
    const String folder = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
    const String source = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR"));
    ASSERT_FALSE(folder.isEmpty() || source.isEmpty());
    // A config.txt saved into the build's program folder would stand in for the shipped one.
    ASSERT_EQ(jobs::ReadText(folder + "/config.txt"), jobs::ReadText(source + "/programfolder/config.txt"))
        << folder.toStdString() << "/config.txt is not the shipped file";
    Form_Zentova->programfolder = folder;
    Form_Zentova->Initialize(Form_Zentova);
    EXPECT_TRUE(Fakes().messages->boxes.empty()) << "the start showed a message";
    Fakes().messages->boxes.clear();
  }

  // Machine > Export for milling (or the torch): the program run by the interpreter.
  std::vector<CanonMove> ExportMilling() {
    const String rs = dir_.filePath("part.rs"), nc = dir_.filePath("part.nc");
    Run({{"Machine > Export: the rout script and the G-code", [&] {
            Answers({IDOK});  // where the exported files go
            Paths({rs, nc});
            Menu(Form_Zentova->Export1);
          }}});
    return RunRs274(jobs::ReadText(nc), false);
  }

  // Machine > Export for the lathe: the program run by the interpreter.
  std::vector<CanonMove> ExportLathe() {
    const String rs = dir_.filePath("shaft.rs"), nc = dir_.filePath("shaft.nc");
    Run({{"Machine > Export for the lathe", [&] {
            Answers({IDOK});
            Paths({rs, nc});
            Menu(Form_Zentova->Export2);
          }}});
    return RunRs274(jobs::ReadText(nc), false);
  }

  // The closed outline typed line by line (mm on the machine, typed in cm).
  static void TypeOutline(const std::vector<Pt>& o, std::vector<Step>& steps) {
    for (size_t i = 0; i < o.size(); ++i) {
      const Pt a = o[i], b = o[(i + 1) % o.size()];
      steps.push_back(Line(a.x / 10, a.y / 10, b.x / 10, b.y / 10));
    }
  }

  // The plate's six lines, objects 0 to 5, and its hole, object 6.
  static std::vector<Step> TypePlate() {
    std::vector<Step> steps;
    TypeOutline(kPlate.outline, steps);
    const auto& [c, r] = kPlate.holes[0];
    steps.push_back(Circle(c.x / 10, c.y / 10, r / 10));
    return steps;
  }

  static std::vector<Step> DrawPlate() {
    std::vector<Step> steps = TypePlate();
    // Machine > Rout Automatically from the hole, so that it is cut before the outline
    // frees the part.
    steps.push_back({"Machine > Rout Automatically: a click on the hole", [] {
                       Menu(Form_Zentova->Rout1);
                       ClickAt(objects[6].x1, objects[6].y1);
                     },
                     true, [] {
                       EXPECT_EQ(Form_Zentova->tracecnt, 7);
                       EXPECT_FALSE(Compute->integritycheck());
                     }});
    return steps;
  }

  // The screen shows the plate as typed: its top edge above its foot, its upright on
  // the left.
  static void ExpectPlateOnScreenAsTyped() {
    ASSERT_GE(Form_Zentova->objnum, 6);
    EXPECT_LT(UnitsToClientY(objects[4].y1), UnitsToClientY(objects[0].y1)) << "the top edge is drawn below the foot";
    EXPECT_LT(UnitsToClientX(objects[5].x1), UnitsToClientX(objects[1].x1)) << "the upright is drawn on the right";
  }

  // The shaft's profile ((z, radius) in mm) typed as lines, then the Contour of
  // Revolution wizard clicked on the level segment `clicked`: roughing by 0.4 cm, two
  // finishing passes of 0.1 cm.
  static std::vector<Step> TurnProfile(const std::vector<Pt>& profile, size_t clicked) {
    std::vector<Step> steps;
    for (size_t i = 0; i + 1 < profile.size(); ++i)
      steps.push_back(Line(profile[i].x / 10, profile[i].y / 10, profile[i + 1].x / 10, profile[i + 1].y / 10));
    steps.push_back({"Wizard > Contour of Revolution: roughing by 0.4 cm, two finishing passes of 0.1 cm; a click on "
                     "a diameter",
                     [clicked] {
                       Wizard(Form_Pocket->RevolutionSheet, RevolutionValues("0.4", "0.1", "0.5", "2"));
                       ClickAt((objects[clicked].x1 + objects[clicked].x2) / 2.0, objects[clicked].y1);
                     },
                     true, [] { EXPECT_GT(Form_Zentova->tracecnt, 3); }});
    return steps;
  }

  // The finished shaft's radius at z (its diameters are the level segments); -1 beyond
  // its ends.
  static double ShaftRadius(const std::vector<Pt>& profile, double z) {
    double r = -1;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      const Pt a = profile[i], b = profile[i + 1];
      if (a.y == b.y && z > std::min(a.x, b.x) + kTol && z < std::max(a.x, b.x) - kTol) r = std::max(r, a.y);
    }
    return r;
  }

  QTemporaryDir dir_;

 private:
  QTemporaryDir home_;
  std::shared_ptr<SettingsStoreService> store_;
  std::vector<int> geometry_, scrollmax_;
  TWindowState windowstate_ = wsNormal;
};

TEST_F(FirstJob, MillingCutsTheLPlateAsDrawn) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  EXPECT_EQ(machinekind, 5);
  EXPECT_EQ(millingmode, 1);
  EXPECT_EQ(torchmode, 0);
  EXPECT_FALSE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 1);

  Run(DrawPlate());
  ASSERT_FALSE(HasFailure());
  ExpectPlateOnScreenAsTyped();
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());

  // Z0 is the stock's top face, where the machinist touches off; the rapids 0.5 cm above it.
  EXPECT_EQ(f->toolzorigin, 1);
  ExpectRapidsAboveStock(moves, 0.0, 5.0);
  ExpectCutsOnPart(moves, kPlate);
  ExpectAllReached(CheckMilling(moves, true));
  double deepest = 0, highest = -1e30;
  for (const CanonMove& m : moves) deepest = std::min(deepest, m.z), highest = std::max(highest, m.z);
  EXPECT_NEAR(deepest, -f->depthofcut * 10, kTol) << "the plate is cut through its depth below the stock top";
  EXPECT_NEAR(highest, 5.0, kTol) << "the rapids 0.5 cm above the stock top";
}

TEST_F(FirstJob, PlasmaCutsTheLPlateAsDrawnWithTheTorchOffForEveryRapid) {
  TForm_Zentova* f = Form_Zentova;
  Start("plasma");
  EXPECT_EQ(machinekind, 5);
  EXPECT_EQ(torchmode, 1);
  EXPECT_EQ(drillcaption, "Kerf Width");
  EXPECT_FALSE(f->lefthanded);

  Run(DrawPlate());
  ASSERT_FALSE(HasFailure());
  ExpectPlateOnScreenAsTyped();
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());

  // The torch's height is the controller's: no move changes Z, and the torch is out for
  // every rapid and lit for every cut.
  for (const CanonMove& m : moves) {
    SCOPED_TRACE(testing::Message() << "move to X" << m.x << " Y" << m.y);
    EXPECT_EQ(m.z, 0.0);
    EXPECT_EQ(m.spindle, m.kind != CanonMove::Traverse);
    if (m.kind != CanonMove::Traverse) {
      EXPECT_EQ(m.feed, 600.0) << "60 cm/min";
    }
  }
  ExpectCutsOnPart(moves, kPlate);
}

// An outline drawn in another CAD program, asymmetric in both directions, 100 mm right of
// and 50 mm above the file's origin: it comes out with the file's own orientation, its
// lower-left corner 10,000 machine units (17.64 mm) from the bottom and left edges, where
// the machinist zeroes on the stock's corner; the program cuts it there, and File >
// Export .DXF gives it back there, in millimetres from the user's origin.
TEST_F(FirstJob, ImportedDxfKeepsItsOrientationAndLandsAtTheOriginsCorner) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  const String dxf = dir_.filePath("bracket.dxf"), back = dir_.filePath("back.dxf");
  const Part bracket{{{0, 0}, {80, 0}, {80, 25}, {25, 25}, {25, 60}, {0, 60}}, {{{60, 12}, 5}}};
  RunPython({"-c", R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
pts = [(100 + x, 50 + y) for x, y in [(0, 0), (80, 0), (80, 25), (25, 25), (25, 60), (0, 60)]]
for a, b in zip(pts, pts[1:] + pts[:1]):
    m.add_line(a, b)
m.add_circle((160, 62), 5)
doc.saveas(sys.argv[1])
)",
             dxf});
  const double margin = 10000 / (Conv->machineunitspercm / 10);  // mm
  const Part placed = bracket.Moved(margin, margin);
  Run({
      {"File > Import .DXF: the bracket",
       [&] {
         Paths({dxf});
         Answers({IDOK});
         Menu(f->Import1);
       },
       false,
       [&] {
         ASSERT_EQ(f->objnum, 7);
         // Every end point where the bracket lies in the user's axes (mm).
         for (int32_t i = 0; i < 7; ++i) {
           const Pt p = UserMm(objects[i].x1, objects[i].y1);
           EXPECT_LE(placed.Distance(p), 0.002) << "object " << i << " at X" << p.x << " Y" << p.y;
         }
       }},
      {"Machine > Rout Automatically: a click on the hole", [&] {
         Menu(f->Rout1);
         ClickAt(objects[6].x1, objects[6].y1);
       },
       true, [&] { EXPECT_EQ(f->tracecnt, 7); }},
  });
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  ExpectCutsOnPart(moves, placed);
  ExpectRapidsAboveStock(moves, 0.0, 5.0);

  // The DXF written back, read by ezdxf: the same six lines and the hole, where they lie.
  Run({{"File > Export .DXF", [&] {
          Paths({back});
          Menu(f->ExportDXF1);
        }}});
  std::istringstream read(RunPython({SourceFile("tests/files/dxf_readback.py"), back}));
  std::vector<std::string> lines;
  for (std::string l; std::getline(read, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(lines[i]);
    std::istringstream e(lines[i]);
    std::string type, layer, handle;
    double v[4] = {};
    e >> type >> layer >> handle >> v[0] >> v[1] >> v[2] >> v[3];
    EXPECT_EQ(type, i < 6 ? "LINE" : "CIRCLE");
    if (i < 6) {
      EXPECT_LE(placed.Distance({v[0], v[1]}), 0.002);
      EXPECT_LE(placed.Distance({v[2], v[3]}), 0.002);
    } else {
      const auto& [centre, r] = placed.holes[0];
      EXPECT_NEAR(v[0], centre.x, 0.002);
      EXPECT_NEAR(v[1], centre.y, 0.002);
      EXPECT_NEAR(v[2], r, 0.002);
    }
  }
  EXPECT_EQ(lines[7], "UNITS 1");
}

// Edit > Rotate with the angle typed: +30 turns clockwise on the screen, as the TIP says,
// and the program cuts the line turned that way.
TEST_F(FirstJob, ATypedRotationTurnsAsItsTipSays) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  const double cm = Conv->machineunitspercm;
  const Pt start{f->usertoaxisxdfunc(10) * cm, f->usertoaxisydfunc(10) * cm};
  const Pt far{100 + 100 * std::cos(M_PI / 6), 100 - 100 * std::sin(M_PI / 6)};  // mm
  int32_t turned = -1;
  Run({
      Line(10, 10, 20, 10),
      {"Edit > Rotate: a click on the line, 30 typed, a click on its left end",
       [&] {
         Menu(f->Rotate1);
         ClickAt(f->usertoaxisxdfunc(15) * cm, start.y);
         EXPECT_EQ(f->StaticText4->Caption(), Attribute->MessageTable[52]);
         EXPECT_TRUE(f->StaticText4->Caption().contains("[Clockwise +]"));
         TypeParameters("30", "");
         ClickAt(start.x, start.y);
       },
       true,
       [&] {
         for (int32_t i = 0; i < f->objnum; ++i)
           if (objects[i].type == otLine && std::abs(objects[i].y1 - objects[i].y2) > 100) turned = i;
         ASSERT_GE(turned, 0) << "nothing turned";
         // Its far end: below the centre on the screen.
         const ObjectRecord& l = objects[turned];
         const bool firstfar = std::hypot(l.x1 - start.x, l.y1 - start.y) > std::hypot(l.x2 - start.x, l.y2 - start.y);
         const int32_t ex = firstfar ? l.x1 : l.x2, ey = firstfar ? l.y1 : l.y2;
         EXPECT_GT(UnitsToClientY(ey), UnitsToClientY(RoundHalfAway(start.y))) << "turned anticlockwise";
         const Pt e = UserMm(ex, ey);
         EXPECT_NEAR(e.x, far.x, 0.002);
         EXPECT_NEAR(e.y, far.y, 0.002);
       }},
      {"Machine > Rout Automatically: a click on the turned line, which the line kept meets", [&] {
         Menu(f->Rout1);
         const ObjectRecord& l = objects[turned];
         ClickAt((l.x1 + l.x2) / 2.0, (l.y1 + l.y2) / 2.0);
       },
       true, [&] { EXPECT_EQ(f->tracecnt, f->objnum); }},
  });
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  bool cut = false;
  Pt at{0, 0};
  for (const CanonMove& m : moves) {
    const Pt to{m.x, m.y};
    auto is = [](Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y) <= kTol; };
    if (m.kind == CanonMove::Feed)
      cut = cut || (is(at, {100, 100}) && is(to, far)) || (is(to, {100, 100}) && is(at, far));
    at = to;
  }
  EXPECT_TRUE(cut) << "no cut from X100 Y100 to X" << far.x << " Y" << far.y;
}

// The lathe works in its own frame whatever the file's frame lines say: Z along the
// shaft to the right, X the radius down the screen from the axis on the top edge, as a
// front-tool lathe is seen from above.
TEST_F(FirstJob, LatheTurnsTheSteppedShaftAsDrawn) {
  TForm_Zentova* f = Form_Zentova;
  Start("lathe");
  EXPECT_EQ(machinekind, 6);
  EXPECT_EQ(lathemode, 1);
  EXPECT_TRUE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 0);

  // The shaft in cm, typed as (z, radius): the small diameter at the right end, the
  // shoulder, the large diameter.
  const std::vector<Pt> profile = {{70, 35}, {53, 35}, {53, 46}, {35, 46}};  // mm
  std::vector<Step> steps = TurnProfile(profile, 0);  // a click on the small diameter
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportLathe();
  ASSERT_FALSE(moves.empty());

  // The radius of the finished shaft at Z (its diameters are the level segments); none
  // beyond its ends.
  auto radius = [&](double z) { return ShaftRadius(profile, z); };
  std::vector<bool> reached(profile.size() - 1, false);
  // The first move starts wherever the machine stands: only its end counts.
  double z0 = moves[0].z, x0 = moves[0].x;
  for (const CanonMove& m : moves) {
    SCOPED_TRACE(testing::Message() << "move to X" << m.x << " Z" << m.z);
    EXPECT_GE(m.x, -kTol) << "a negative radius";
    // Nothing enters the shaft: every point of every move (rapids included) stays on or
    // outside its profile.
    for (int k = 0; k <= 20; ++k) {
      const double z = z0 + (m.z - z0) * k / 20, x = x0 + (m.x - x0) * k / 20;
      EXPECT_GE(x, radius(z) - kTol) << "the tool enters the shaft at X" << x << " Z" << z;
    }
    if (m.kind != CanonMove::Traverse) {
      EXPECT_EQ(m.feed, 600.0) << "60 cm/min";
      for (size_t i = 0; i + 1 < profile.size(); ++i)
        reached[i] = reached[i] || ToSegment({m.z, m.x}, profile[i], profile[i + 1]) <= kTol;
    }
    z0 = m.z, x0 = m.x;
  }
  for (size_t i = 0; i < reached.size(); ++i) EXPECT_TRUE(reached[i]) << "the finish does not reach segment " << i;
}


// Where a point of the machine (mm, as typed) lies in the drawing, read from the plate's
// first two lines: its foot from (20, 20) to (100, 20) and its right edge up to (100, 50).
void MachineToDrawing(Pt p, double& x, double& y) {
  const ObjectRecord &foot = objects[0], &edge = objects[1];
  x = foot.x1 + (p.x - 20) * (double(foot.x2) - foot.x1) / 80;
  y = edge.y1 + (p.y - 20) * (double(edge.y2) - edge.y1) / 30;
}

// The interpreted moves as the tool's centre runs them in the XY plane (mm): each cut
// below the stock's top, a line or an arc.
std::vector<sweep::Piece> CutsBelowTheTop(const std::vector<CanonMove>& moves) {
  std::vector<sweep::Piece> cuts;
  sweep::Pt at{0, 0};
  double z = 0;
  for (const CanonMove& m : moves) {
    const sweep::Pt to{m.x, m.y};
    if (m.kind != CanonMove::Traverse && std::max(z, m.z) < -kTol) {
      if (m.kind == CanonMove::Arc) {
        const sweep::Pt c{m.c1, m.c2};
        const double t0 = std::atan2(at.y - c.y, at.x - c.x);
        double t1 = std::atan2(to.y - c.y, to.x - c.x);
        // The turn the interpreter reports: counter-clockwise for a positive one, a
        // whole circle when it ends where it began.
        if (m.rotation > 0) {
          while (t1 <= t0 + 1e-12) t1 += 2 * sweep::kPi;
        } else {
          while (t1 >= t0 - 1e-12) t1 -= 2 * sweep::kPi;
        }
        cuts.push_back(sweep::ArcPiece(c, sweep::Dist(at, c), t0, t1));
      } else if (sweep::Dist(at, to) > 1e-9) {
        cuts.push_back(sweep::Segment(at, to));
      }
    }
    at = to, z = m.z;
  }
  return cuts;
}

// The closed outline's edges added to the border of g.
void AddOutline(sweep::Region& g, const std::vector<Pt>& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
    g.border.push_back(sweep::Segment({a.x, a.y}, {b.x, b.y}));
  }
}

// No cut brings the tool more than kTol into the protected side of g (inside it, or
// outside it where outsideprotected); what the tool would cut is named by into.
void ExpectCutsStayOut(const sweep::Region& g, const std::vector<sweep::Piece>& cuts, double r, bool outsideprotected,
                       const char* into) {
  for (const sweep::Piece& cut : cuts) {
    sweep::Pt where;
    const double reach = sweep::DeepestReach(g, cut, r, outsideprotected, kTol, &where);
    EXPECT_LE(reach, kTol) << "the tool cuts " << reach << " mm " << into << " at X" << where.x << " Y" << where.y;
  }
}

// The polygon holds p (a ray from it crosses the border an odd number of times).
bool InsidePolygon(const std::vector<Pt>& poly, Pt p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

// The cut moves (the torch lit, or the tool below the top) split by where they end:
// every move of the first kind comes before every move of the second.
void ExpectCutBefore(const std::vector<CanonMove>& moves, const std::function<bool(Pt)>& first,
                     const std::function<bool(Pt)>& second, const char* what) {
  size_t lastfirst = 0, firstsecond = moves.size(), nfirst = 0, nsecond = 0;
  for (size_t k = 0; k < moves.size(); ++k) {
    const CanonMove& m = moves[k];
    if (m.kind == CanonMove::Traverse || !(m.spindle || m.z < -kTol)) continue;
    const Pt p{m.x, m.y};
    if (first(p)) {
      lastfirst = k;
      ++nfirst;
    }
    if (second(p)) {
      firstsecond = std::min(firstsecond, k);
      ++nsecond;
    }
  }
  EXPECT_GT(nfirst, 0u) << what;
  EXPECT_GT(nsecond, 0u) << what;
  EXPECT_LT(lastfirst, firstsecond) << what << ": move " << lastfirst << " after move " << firstsecond;
}

// The plate, its hole and a rectangular pocket in its foot as the user prepares them: the
// outline and the hole each offset by the tool's radius with Edit > Automatic Contour
// Offseting (Duplicate on, as a new installation starts), a contour pocket in the
// rectangle, two tabs on the outline's offset, Rout Automatically. The drawn lines the
// offsets and the pocket keep beside their toolpath are the part's edges: the part comes
// out of the drawn size, the hole and the pocket too.
TEST_F(FirstJob, MillingOffsetsAndPocketKeepThePartItsDrawnSize) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  Start("milling");
  ASSERT_TRUE(f->duplicate);
  const std::vector<Pt> pocket = {{65, 28}, {90, 28}, {90, 42}, {65, 42}};
  const double r = f->drilldiameter * 10 / 2;  // the tool's radius, mm
  const double k = Conv->machineunitspercm / 10;  // drawing units per mm
  auto click = [](Pt p) {
    double x, y;
    MachineToDrawing(p, x, y);
    ClickAt(x, y);
  };
  auto keptout = [f](int first, int last) {
    for (int i = first; i <= last; ++i) {
      EXPECT_EQ(objects[i].depth, KeepOutDepth) << "object " << i << " is cut along its own line";
      EXPECT_FALSE(routed[i]) << "object " << i;
    }
    EXPECT_TRUE(f->duplicate) << "the source is kept";
  };

  std::vector<Step> steps = TypePlate();
  TypeOutline(pocket, steps);  // objects 7 to 10
  steps.push_back({"Edit > Automatic Contour Offseting", [] { Menu(Form_Zentova->AutomaticContourOffseting1); }});
  const std::vector<Pt>& o = kPlate.outline;
  for (size_t i = 0; i < o.size(); ++i) {
    // Half a millimetre outside the middle of the edge (the outline runs counter-clockwise).
    const Pt a = o[i], b = o[(i + 1) % o.size()];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const Pt side{(a.x + b.x) / 2 + 0.5 * (b.y - a.y) / len, (a.y + b.y) / 2 - 0.5 * (b.x - a.x) / len};
    steps.push_back({"a click just outside the next edge of the plate", [=] { click(side); }, true,
                     [=] { keptout(int(i), int(i)); }});
  }
  const Pt c = kPlate.holes[0].first;
  const double hole = kPlate.holes[0].second;
  Stores beforehole;
  steps.push_back({"a click just inside the hole",
                   [&] {
                     beforehole = Stores::Take();
                     click({c.x + hole - 0.5, c.y});
                   },
                   true, [&] {
                     keptout(6, 6);
                     const ObjectRecord made = objects[f->objnum - 1];
                     EXPECT_EQ(made.type, otArc);
                     EXPECT_NEAR(made.r, (hole - r) * k, 1);
                     // One undo level gives back the hole as drawn, without its offset, and
                     // the click makes both again.
                     const Stores after = Stores::Take();
                     Menu(f->Undo2);
                     EXPECT_EQ(jobs::Difference(Stores::Take(), beforehole), "");
                     click({c.x + hole - 0.5, c.y});
                     EXPECT_EQ(jobs::Difference(Stores::Take(), after), "");
                   }});
  steps.push_back({"Wizard > Hole | Pocket | Tab: a contour pocket, a click just inside the rectangle's lower edge",
                   [&] {
                     Menu(f->Pocket1);
                     wizard->PocketPageControl->SetActivePage(wizard->ContourSheet);
                     wizard->Button1->Click();
                     click({77.5, 28.5});
                   },
                   true, [&] {
                     keptout(7, 10);
                     EXPECT_GT(f->tracecnt, 4) << "the pocket's passes";
                   }});
  for (const double along : {20 + 80 / 3.0, 20 + 160 / 3.0})
    steps.push_back({"Wizard > Hole | Pocket | Tab: a tab, a click on the offset of the plate's foot", [&, along] {
                       Menu(f->Pocket1);
                       wizard->PocketPageControl->SetActivePage(wizard->TabSheet1);
                       wizard->Button1->Click();
                       click({along, 20 - r});
                     },
                     true, [&] { EXPECT_EQ(objects[f->objnum - 1].depth, wizard->TabDepth); }});
  steps.push_back({"Machine > Rout Automatically: a click on the hole's offset",
                   [&] {
                     Menu(f->Rout1);
                     Answers({IDOK, IDYES});  // it may take long; it replaces the pocket's routs
                     click({c.x + hole - r, c.y});
                   },
                   true, [&] {
                     // Every object but the eleven drawn lines and the circle, each once.
                     EXPECT_EQ(f->tracecnt, f->objnum - 11);
                     EXPECT_FALSE(Compute->integritycheck());
                     keptout(0, 10);
                   }});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  ExpectRapidsAboveStock(moves, 0.0, 5.0);
  ExpectAllReached(CheckMilling(moves, true));
  // The hole and the pocket are cut before the outline that frees the plate.
  ExpectCutBefore(
      moves, [&](Pt p) { return InsidePolygon(o, p); }, [&](Pt p) { return !InsidePolygon(o, p); },
      "the hole and the pocket before the outline");

  // The material is the plate less its hole and its pocket. No cut reaches into it, and
  // the cuts come up to every edge: the middle of each edge of the plate and of the
  // pocket, the hole all round, and the whole pocket but its corners, which a round tool
  // leaves.
  sweep::Region material;
  for (const std::vector<Pt>* outline : {&o, &pocket}) AddOutline(material, *outline);
  material.border.push_back(sweep::ArcPiece({c.x, c.y}, hole, 0, 2 * sweep::kPi));
  const std::vector<sweep::Piece> cuts = CutsBelowTheTop(moves);
  ASSERT_FALSE(cuts.empty());
  ExpectCutsStayOut(material, cuts, r, false, "into the part");
  auto reached = [&](sweep::Pt p) {
    double nearest = 1e30;
    for (const sweep::Piece& cut : cuts) nearest = std::min(nearest, sweep::PieceDistance(cut, p));
    return nearest <= r + kTol;
  };
  for (const std::vector<Pt>* outline : {&o, &pocket})
    for (size_t i = 0; i < outline->size(); ++i) {
      const Pt a = (*outline)[i], b = (*outline)[(i + 1) % outline->size()];
      EXPECT_TRUE(reached({(a.x + b.x) / 2, (a.y + b.y) / 2})) << "the edge from X" << a.x << " Y" << a.y
                                                                << " is not cut to size";
    }
  for (int q = 0; q < 16; ++q) {
    const double t = q * sweep::kPi / 8;
    EXPECT_TRUE(reached({c.x + hole * std::cos(t), c.y + hole * std::sin(t)})) << "the hole at " << q * 22.5 << " deg";
  }
  for (double x = pocket[0].x + 0.5; x <= pocket[2].x - 0.5 + 1e-9; x += 0.5)
    for (double y = pocket[0].y + 0.5; y <= pocket[2].y - 0.5 + 1e-9; y += 0.5)
      EXPECT_TRUE(reached({x, y})) << "the pocket is not cleared at X" << x << " Y" << y;

  // The plate is cut through its depth below the stock's top, the pocket as deep.
  double deepest = 0;
  for (const CanonMove& m : moves) deepest = std::min(deepest, m.z);
  EXPECT_NEAR(deepest, -f->depthofcut * 10, kTol);
}

// A flange drawn in another CAD program and cut with the torch: an outline of 100 mm, four
// bolt holes of 8 mm on a circle of 70 mm, a cut-out of 40 by 24 mm with corners of 5 mm.
// Each contour is offset by half the kerf to its waste side, the outline outward, the holes
// and the cut-out inward (the cut-out through a window), and Rout Automatically starts
// from a click on a bolt hole. The part drops once its outline is cut: every hole and the
// cut-out are cut before it, each on its own offset.
TEST_F(FirstJob, PlasmaCutsTheFlangesHolesBeforeItsOutline) {
  TForm_Zentova* f = Form_Zentova;
  Start("plasma");
  ASSERT_EQ(torchmode, 1);
  ASSERT_TRUE(f->duplicate);
  const String dxf = dir_.filePath("flange.dxf");
  RunPython({"-c", R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
c = 60
m.add_circle((c, c), 50)
for dx, dy in ((35, 0), (0, 35), (-35, 0), (0, -35)):
    m.add_circle((c + dx, c + dy), 4)
# the cut-out: 40 x 24 with corners of R5, its straight edges between the arcs
dx, dy, r = 15, 7, 5
m.add_line((c - dx, c - 12), (c + dx, c - 12))
m.add_arc((c + dx, c - dy), r, 270, 360)
m.add_line((c + 20, c - dy), (c + 20, c + dy))
m.add_arc((c + dx, c + dy), r, 0, 90)
m.add_line((c + dx, c + 12), (c - dx, c + 12))
m.add_arc((c - dx, c + dy), r, 90, 180)
m.add_line((c - 20, c + dy), (c - 20, c - dy))
m.add_arc((c - dx, c - dy), r, 180, 270)
doc.saveas(sys.argv[1])
)",
             dxf});
  const double k = Conv->machineunitspercm / 10;  // drawing units per mm
  const double kerf = f->drilldiameter * 10;      // mm
  int outline = -1;
  std::vector<int> holes;
  double cx = 0, cy = 0;
  Run({{"File > Import .DXF: the flange",
        [&] {
          Paths({dxf});
          Answers({IDOK});
          Menu(f->Import1);
        },
        false, [&] {
          ASSERT_EQ(f->objnum, 13);
          for (int i = 0; i < 13; ++i) {
            if (objects[i].type != otArc || objects[i].tf - objects[i].ti != 1296000) continue;
            if (std::fabs(objects[i].r - 50 * k) <= 2) outline = i;
            if (std::fabs(objects[i].r - 4 * k) <= 2) holes.push_back(i);
          }
          ASSERT_GE(outline, 0);
          ASSERT_EQ(holes.size(), 4u);
          cx = objects[outline].xc, cy = objects[outline].yc;
        }}});
  ASSERT_FALSE(HasFailure());

  std::vector<Step> steps;
  steps.push_back({"Select > Segment, Edit > Automatic Contour Offsetting: a click just outside the outline", [&] {
                     Menu(f->Segment1);
                     Menu(f->AutomaticContourOffseting1);
                     ClickAt(cx + 50.5 * k, cy);
                   },
                   true});
  for (size_t h = 0; h < 4; ++h)
    steps.push_back({"a click just inside the next bolt hole",
                     [&, h] { ClickAt(objects[holes[h]].xc + 3.5 * k, objects[holes[h]].yc); }, true});
  steps.push_back({"Select > Window, Edit > Automatic Contour Offsetting: a click inside the cut-out by its "
                   "lower edge, then a window around the cut-out",
                   [&] {
                     Menu(f->Window1);
                     Menu(f->AutomaticContourOffseting1);
                     ClickAt(cx, cy - 11 * k);
                     ClickAt(cx - 25 * k, cy - 16 * k);
                     ClickAt(cx + 25 * k, cy + 16 * k);
                   },
                   true, [&] {
                     for (int i = 0; i < 13; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << "object " << i;
                     EXPECT_GE(f->objnum, 26) << "an offset for every drawn object";
                   }});
  steps.push_back({"Machine > Rout Automatically: a click on the right bolt hole", [&] {
                     Menu(f->Segment1);
                     Menu(f->Rout1);
                     if (f->tracecnt > 0)
                       Answers({IDOK, IDYES});  // it may take long; it replaces the routs made
                     else
                       Answers({IDOK});
                     int right = holes[0];
                     for (int h : holes)
                       if (objects[h].xc > objects[right].xc) right = h;
                     ClickAt(objects[right].xc + 4 * k, objects[right].yc);
                   },
                   true, [&] {
                     EXPECT_EQ(f->tracecnt, f->objnum - 13) << "every offset, once";
                     EXPECT_FALSE(Compute->integritycheck());
                   }});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  // The outline's offset is the cut round the largest circle; its centre is the flange's.
  Pt c{0, 0};
  double outer = 0;
  for (const CanonMove& m : moves) {
    const double r = std::hypot(m.x - m.c1, m.y - m.c2);
    if (m.kind == CanonMove::Arc && m.spindle && r > outer) outer = r, c = {m.c1, m.c2};
  }
  EXPECT_NEAR(outer, 50 + kerf / 2, kTol) << "the outline's offset";
  auto from = [&](Pt p) { return std::hypot(p.x - c.x, p.y - c.y); };
  auto onOutline = [&](Pt p) { return from(p) > 45; };
  for (const CanonMove& m : moves) {
    if (m.kind == CanonMove::Traverse || !m.spindle) continue;
    const Pt p{m.x, m.y};
    SCOPED_TRACE(testing::Message() << "a cut to X" << p.x << " Y" << p.y);
    if (onOutline(p)) {
      EXPECT_NEAR(from(p), 50 + kerf / 2, kTol) << "the outline cut off its offset";
    }
  }
  const Pt holecentres[4] = {{c.x + 35, c.y}, {c.x, c.y + 35}, {c.x - 35, c.y}, {c.x, c.y - 35}};
  for (const Pt& h : holecentres) {
    auto inHole = [&](Pt p) { return std::hypot(p.x - h.x, p.y - h.y) < 6; };
    ExpectCutBefore(moves, inHole, onOutline, "a bolt hole before the outline");
    for (const CanonMove& m : moves) {
      if (m.kind != CanonMove::Traverse && m.spindle && inHole({m.x, m.y})) {
        EXPECT_NEAR(std::hypot(m.x - h.x, m.y - h.y), 4 - kerf / 2, kTol) << "a bolt hole cut off its offset";
      }
    }
  }
  auto inCutOut = [&](Pt p) { return std::fabs(p.x - c.x) < 21 && std::fabs(p.y - c.y) < 13; };
  ExpectCutBefore(moves, inCutOut, onOutline, "the cut-out before the outline");
  for (const CanonMove& m : moves)
    if (m.kind != CanonMove::Traverse && m.spindle && inCutOut({m.x, m.y})) {
      EXPECT_LE(std::fabs(m.x - c.x), 20 - kerf / 2 + kTol) << "the cut-out cut wider than drawn";
      EXPECT_LE(std::fabs(m.y - c.y), 12 - kerf / 2 + kTol) << "the cut-out cut wider than drawn";
    }
}

// What the tool cannot cut as drawn is refused, with the reason, and never cut wider: a
// 30 x 2 mm slot and a 2 mm hole in the plate's foot, each clicked inside with Edit >
// Automatic Contour Offseting (a click per member, then a window around each), are left
// without an offset and kept out of routing; the TIP stays where it was and the next
// click offsets the plate's own hole. Rout Automatically and the program: no cut reaches
// into the part, the slot and the small hole included.
TEST_F(FirstJob, MillingRefusesASlotAndAHoleNarrowerThanTheTool) {
  TForm_Zentova* f = Form_Zentova;
  Start("milling");
  ASSERT_TRUE(f->duplicate);
  const std::vector<Pt> slot = {{60, 25}, {90, 25}, {90, 27}, {60, 27}};
  const Pt small{70, 40};
  const double r = f->drilldiameter * 10 / 2;  // the tool's radius, mm
  auto click = [](Pt p) {
    double x, y;
    MachineToDrawing(p, x, y);
    ClickAt(x, y);
  };
  // The box that refuses an offset, and the contour kept out of routing as drawn.
  auto refused = [f](int first, int last, int32_t objnum, const String& tip) {
    ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
    const std::string text = Fakes().messages->boxes[0].text.toStdString();
    Fakes().messages->boxes.clear();
    EXPECT_NE(text.find("the tool does not fit"), std::string::npos) << text;
    EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
    EXPECT_EQ(f->objnum, objnum) << "an offset was made";
    for (int i = first; i <= last; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << "object " << i;
    EXPECT_EQ(f->StaticText4->Caption(), tip) << "the TIP moved on";
  };
  std::vector<Step> steps = TypePlate();  // objects 0 to 6
  TypeOutline(slot, steps);               // objects 7 to 10
  steps.push_back(Circle(small.x / 10, small.y / 10, 0.1));  // object 11
  steps.push_back({"Edit > Automatic Contour Offseting", [] { Menu(Form_Zentova->AutomaticContourOffseting1); }});
  const std::vector<Pt>& o = kPlate.outline;
  for (size_t i = 0; i < o.size(); ++i) {
    // Half a millimetre outside the middle of the edge (the outline runs counter-clockwise).
    const Pt a = o[i], b = o[(i + 1) % o.size()];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const Pt side{(a.x + b.x) / 2 + 0.5 * (b.y - a.y) / len, (a.y + b.y) / 2 - 0.5 * (b.x - a.x) / len};
    steps.push_back({"a click just outside the next edge of the plate", [=] { click(side); }, true});
  }
  String tip;
  steps.push_back({"a click inside the slot, beside its lower edge",
                   [&] {
                     tip = f->StaticText4->Caption();
                     Answers({IDOK});
                     click({75, 25.4});
                   },
                   true, [&] { refused(7, 10, 18, tip); }});
  // The slot is refused once: a click beside another of its edges finds it kept out
  // already, and neither asks again nor leaves an undo level.
  steps.push_back({"a click inside the slot, beside its left end", [&] { click({60.4, 26}); }, false, [&] {
                     EXPECT_TRUE(Fakes().messages->boxes.empty());
                     EXPECT_EQ(f->objnum, 18);
                     for (int i = 7; i <= 10; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << "object " << i;
                     EXPECT_EQ(f->StaticText4->Caption(), tip);
                   }});
  steps.push_back({"a click inside the 2 mm hole",
                   [&] {
                     tip = f->StaticText4->Caption();
                     Answers({IDOK});
                     click({small.x + 0.4, small.y});
                   },
                   true, [&] { refused(11, 11, 18, tip); }});
  const Pt c = kPlate.holes[0].first;
  const double hole = kPlate.holes[0].second;
  steps.push_back({"a click just inside the plate's hole", [&] { click({c.x + hole - 0.5, c.y}); }, true, [&] {
                     ASSERT_EQ(f->objnum, 19);
                     EXPECT_EQ(objects[18].type, otArc);
                     EXPECT_NEAR(objects[18].r, (hole - r) * Conv->machineunitspercm / 10, 1);
                   }});
  // Select > Window: a focus click inside, then a window around each; the same refusal.
  const std::vector<std::tuple<const char*, Pt, Pt, Pt>> windows = {
      {"Select > Window: a focus click inside the slot, a window around it", {75, 25.4}, {58, 23}, {92, 29}},
      {"a focus click inside the 2 mm hole, a window around it", {70.4, 40}, {68, 38}, {72, 42}},
  };
  for (const auto& [what, focus, from, to] : windows)
    steps.push_back({what,
                     [&, focus, from, to] {
                       Menu(f->Window1);
                       Menu(f->AutomaticContourOffseting1);
                       tip = MessageTable[508];
                       Answers({IDOK});
                       click(focus);
                       click(from);
                       click(to);
                     },
                     true, [&] {
                       refused(7, 11, 19, tip);
                       Menu(f->Segment1);
                     }});
  steps.push_back({"Machine > Rout Automatically: a click on the hole's offset",
                   [&] {
                     Menu(f->Rout1);
                     Answers({IDOK});  // it may take long
                     click({c.x + hole - r, c.y});
                   },
                   true, [&] {
                     EXPECT_GT(f->tracecnt, 0);
                     for (int i = 7; i <= 11; ++i) EXPECT_FALSE(routed[i]) << "object " << i << " is routed";
                     EXPECT_FALSE(Compute->integritycheck());
                   }});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  ExpectAllReached(CheckMilling(moves, true));

  // The material is the plate less its hole, the slot and the small hole: no cut reaches
  // into it, so nothing is cut wider than drawn.
  sweep::Region material;
  for (const std::vector<Pt>* outline : {&kPlate.outline, &slot}) AddOutline(material, *outline);
  material.border.push_back(sweep::ArcPiece({c.x, c.y}, hole, 0, 2 * sweep::kPi));
  material.border.push_back(sweep::ArcPiece({small.x, small.y}, 1, 0, 2 * sweep::kPi));
  const std::vector<sweep::Piece> cuts = CutsBelowTheTop(moves);
  ASSERT_FALSE(cuts.empty());
  ExpectCutsStayOut(material, cuts, r, false, "into the part");
}

// A contour pocket is never milled over another drawn object: a 60 x 40 mm rectangle
// with a 16 mm circle at its centre, Contour Pocket of the whole inside clicked inside
// the rectangle, is refused with the reason and nothing is made; the drawing stays as
// drawn. A pocket 1 cm wide along the rectangle stays clear of the circle and is made:
// its program cuts inside the rectangle and outside the circle only.
TEST_F(FirstJob, MillingContourPocketRefusesAnIsland) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  Start("milling");
  std::vector<Step> steps;
  TypeOutline({{20, 20}, {80, 20}, {80, 60}, {20, 60}}, steps);  // objects 0 to 3
  steps.push_back(Circle(5, 4, 0.8));                              // object 4
  Stores drawn;
  steps.push_back({"Wizard > Hole | Pocket | Tab: a contour pocket without \"Specify Pocket Size\" (the whole "
                   "inside), a click just inside the rectangle's lower edge",
                   [&] {
                     drawn = Stores::Take();
                     Menu(f->Pocket1);
                     wizard->PocketPageControl->SetActivePage(wizard->ContourSheet);
                     wizard->CheckBoxContPockRng->SetChecked(false);
                     wizard->Button1->Click();
                     ASSERT_LE(wizard->ContPockRngVal, 0) << "a pocket of a set width";
                     Answers({IDOK});
                     const ObjectRecord& foot = objects[0];
                     ClickAt(foot.x1 + (foot.x2 - foot.x1) * 0.5, foot.y1 + (objects[1].y2 - objects[1].y1) * 0.0125);
                   },
                   true, [&] {
                     ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
                     const std::string text = Fakes().messages->boxes[0].text.toStdString();
                     EXPECT_NE(text.find("No pocket was made"), std::string::npos) << text;
                     EXPECT_NE(text.find("mill away other drawn objects"), std::string::npos) << text;
                     EXPECT_EQ(f->tracecnt, 0) << "a pass was made";
                     EXPECT_EQ(jobs::Difference(Stores::Take(), drawn), "");
                     for (int i = 0; i < 5; ++i) EXPECT_EQ(objects[i].depth, f->depthofcut) << "object " << i;
                   }});
  steps.push_back({"the same with \"Specify Pocket Size\" 1 cm: a ring of passes along the rectangle, clear of "
                   "the circle",
                   [&] {
                     Menu(f->Pocket1);
                     wizard->PocketPageControl->SetActivePage(wizard->ContourSheet);
                     wizard->CheckBoxContPockRng->SetChecked(true);
                     wizard->EditContPockRngVal->SetText("1");
                     wizard->Button1->Click();
                     const ObjectRecord& foot = objects[0];
                     ClickAt(foot.x1 + (foot.x2 - foot.x1) * 0.5, foot.y1 + (objects[1].y2 - objects[1].y1) * 0.0125);
                   },
                   true, [&] {
                     EXPECT_TRUE(Fakes().messages->boxes.size() == 1u) << "a second box";
                     EXPECT_GT(f->tracecnt, 4) << "the ring's passes";
                   }});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  ExpectAllReached(CheckMilling(moves, true));
  // What the tool may clear: inside the rectangle, outside the circle. No cut reaches
  // past either.
  sweep::Region pocket;
  const std::vector<Pt> rect = {{20, 20}, {80, 20}, {80, 60}, {20, 60}};
  AddOutline(pocket, rect);
  pocket.border.push_back(sweep::ArcPiece({50, 40}, 8, 0, 2 * sweep::kPi));
  const double r = f->drilldiameter * 10 / 2;
  const std::vector<sweep::Piece> cuts = CutsBelowTheTop(moves);
  ASSERT_FALSE(cuts.empty());
  ExpectCutsStayOut(pocket, cuts, r, true, "past the pocket");
}


// The stepped shaft of the lathe with every operation the wizard offers one after the
// other: roughing and finishing, a thread on the small diameter, a peck drill into the
// end face. Every rapid the program makes stays out of the shaft (the drilled hole aside):
// from one operation to the next the tool goes out to the clearance diameter, along Z,
// then in, one axis at a time.
TEST_F(FirstJob, LatheRapidsGoRoundTheShaftBetweenOperations) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  Start("lathe");
  // (z, radius) in mm: the large diameter from the chuck side, the shoulder, the small
  // diameter, the end face down to the axis.
  const std::vector<Pt> profile = {{100, 15}, {140, 15}, {140, 10}, {200, 10}, {200, 0}};
  std::vector<Step> steps = TurnProfile(profile, 2);  // a click on the small diameter
  steps.push_back({"Wizard > Threading Operation: 1.0 cm of thread 0.1 cm deep at 1.5 mm, 0.5 cm above the "
                   "contact; a click on the small diameter at Z 16 cm, cut right to left",
                   [&] {
                     Wizard(wizard->ThreadingSheet, ThreadValues("1.0", "0.5", "0.1", "1.5"));
                     Answers({IDYES});
                     const ObjectRecord& small = objects[2];
                     ClickAt(small.x1 + (small.x2 - small.x1) * (160.0 - 140) / 60, small.y1);
                   },
                   true});
  steps.push_back({"Wizard > Drilling Cycle: the wizard's pecks; a click on the end of the shaft at the axis, "
                   "drilled right to left",
                   [&] {
                     Wizard(wizard->DrillingSheet);
                     Answers({IDYES});
                     ClickAt(objects[3].x2, objects[3].y2);
                   },
                   true});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExportLathe();
  ASSERT_FALSE(moves.empty());

  // The shaft's radius at Z, none beyond its ends; the drilled hole along the axis from
  // the end face.
  auto radius = [&](double z) { return ShaftRadius(profile, z); };
  const double drill = f->drilldiameter * 10 / 2, drilled = 200 - wizard->DrillDepth * 10;
  // The thread's groove, 1 mm deep from Z 16 cm to Z 15 cm, which its retracts leave.
  auto material = [&](double z, double x) {
    return x < radius(z) - kTol && !(x <= drill && z >= drilled - kTol) && !(x >= 9 - kTol && z >= 150 - kTol && z <= 160 + kTol);
  };
  int rapids = 0, threads = 0;
  bool drilledtothedepth = false;
  double z0 = moves[0].z, x0 = moves[0].x;
  for (size_t k = 0; k < moves.size(); ++k) {
    const CanonMove& m = moves[k];
    SCOPED_TRACE(testing::Message() << "move " << k << " to X" << m.x << " Z" << m.z);
    EXPECT_GE(m.x, -kTol) << "a negative radius";
    if (m.kind == CanonMove::Traverse) {
      ++rapids;
      // The first move starts wherever the machine stands; every other rapid keeps to
      // one axis and out of the shaft.
      if (k > 0) {
        EXPECT_TRUE(std::fabs(m.z - z0) <= kTol || std::fabs(m.x - x0) <= kTol)
            << "a rapid along both axes from X" << x0 << " Z" << z0;
        for (int s = 0; s <= 200; ++s) {
          const double z = z0 + (m.z - z0) * s / 200, x = x0 + (m.x - x0) * s / 200;
          EXPECT_FALSE(material(z, x)) << "the rapid runs through the shaft at X" << x << " Z" << z;
          if (material(z, x)) break;
        }
      }
    } else {
      threads += k > 0 && m.a != moves[k - 1].a;
      drilledtothedepth = drilledtothedepth || (std::fabs(m.x) <= kTol && std::fabs(m.z - drilled) <= kTol);
    }
    z0 = m.z, x0 = m.x;
  }
  EXPECT_GT(rapids, 4);
  EXPECT_EQ(threads, 2) << "the thread cut and its synchronised return";
  EXPECT_TRUE(drilledtothedepth);
  // From the thread to the drill: out to the clearance diameter, at least 0.5 cm beyond
  // the largest one, along Z to the drill's start, then in to the axis.
  bool roundtothedrill = false;
  for (size_t k = 3; k < moves.size(); ++k) {
    const CanonMove &a = moves[k - 2], &b = moves[k - 1], &c = moves[k];
    roundtothedrill = roundtothedrill ||
                      (a.kind == CanonMove::Traverse && b.kind == CanonMove::Traverse && c.kind == CanonMove::Traverse &&
                       std::fabs(moves[k - 3].z - 160) <= kTol && std::fabs(a.z - 160) <= kTol && a.x >= 20 - kTol &&
                       std::fabs(b.x - a.x) <= kTol && std::fabs(b.z - 210) <= kTol && std::fabs(c.x) <= kTol &&
                       std::fabs(c.z - 210) <= kTol);
  }
  EXPECT_TRUE(roundtothedrill) << "no rapid out beyond X20 from Z160, along to Z210 and in to the axis";
}

// The threaded pin: a profile turned by the Contour of Revolution, a drilling cycle on
// the axis, a thread of Z 4.0 cm, I 0.1 cm above the contact, K 0.123 cm deep at a 2 mm
// pitch. Saved, opened again exactly as it was saved, exported byte for byte the same,
// and the interpreter runs the program with the thread's synchronised moves.
TEST_F(FirstJob, LatheThreadedPinReopensAsSaved) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  Start("lathe");
  // (z, radius) in mm: the chuck side, the shoulder, the pin of 8 mm radius, its end face.
  const std::vector<Pt> profile = {{40, 12}, {90, 12}, {90, 8}, {160, 8}, {160, 0}};
  std::vector<Step> steps = TurnProfile(profile, 2);
  steps.push_back({"Wizard > Drilling Cycle: the wizard's pecks; a click on the end face at the axis, drilled "
                   "right to left",
                   [&] {
                     Wizard(wizard->DrillingSheet);
                     Answers({IDYES});
                     ClickAt(objects[3].x2, objects[3].y2);
                   },
                   true});
  steps.push_back({"Wizard > Threading Operation: Z 4.0, I 0.1, K 0.123, P 2; a click on the pin at Z 15.5 cm, cut "
                   "right to left",
                   [&] {
                     Wizard(wizard->ThreadingSheet, ThreadValues("4.0", "0.1", "0.123", "2"));
                     Answers({IDYES});
                     const ObjectRecord& pin = objects[2];
                     ClickAt(pin.x1 + (pin.x2 - pin.x1) * (155.0 - 90) / 70, pin.y1);
                   },
                   true});
  Run(steps);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> moves = ExpectReopensAsSaved(f->Export2, dir_.path(), "pin");
  // The thread's cut and its return turn with the spindle: their A words change.
  int synchronised = 0;
  for (size_t k = 1; k < moves.size(); ++k) synchronised += moves[k].a != moves[k - 1].a;
  EXPECT_GE(synchronised, 2);
  EXPECT_EQ(synchronised % 2, 0) << "every cut of the thread comes back";
}

// The design kind prints at real size with the page over the drawing: a 10 x 5 cm
// rectangle typed at (5, 5) cm from the shipped bottom-left origin comes out on the A4
// page (pdftoppm's rendering), 10.00 x 5.00 cm, from the page's lower left corner above
// the footer, with no message.
TEST_F(FirstJob, DesignPrintsTheRectangleOnThePageAtRealSize) {
  TForm_Zentova* f = Form_Zentova;
  Start("design");
  EXPECT_EQ(machinekind, 18);
  EXPECT_FALSE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 1);
  Run({Line(5, 5, 15, 5), Line(15, 5, 15, 10), Line(15, 10, 5, 10), Line(5, 10, 5, 5)});
  ASSERT_FALSE(HasFailure());

  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is not installed";
  constexpr double MmPerInch = 25.4, Margin = 10;
  constexpr int Dpi = 150;
  const QString pdf = dir_.filePath("rectangle.pdf");
  services().printer = MakePdfFilePrinter(pdf, QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(Margin, Margin, Margin, Margin), 600);
  // File > Print Setup: the printer's dialog, then Page Setup with Real Dimensions, Done;
  // File > Print.
  Fakes().printDialogs->answers.push_back(true);
  Menu(f->PrintSetup1);
  ASSERT_TRUE(Form_ManualPageSetup->Visible());
  Form_ManualPageSetup->Style->SetItemIndex(0);
  Form_ManualPageSetup->Button1->Click();
  Fakes().printDialogs->answers.push_back(true);
  Menu(f->Print1);
  services().printer = Fakes().printer;
  EXPECT_TRUE(Fakes().messages->boxes.empty()) << "a drawing that fits the page printed with a message";
  ASSERT_GT(QFileInfo(pdf).size(), 0);
  const QString prefix = dir_.filePath("page");
  QProcess p;
  p.start(pdftoppm, {"-r", QString::number(Dpi), "-gray", "-singlefile", pdf, prefix});
  std::string why;
  ASSERT_TRUE(WaitForOracle(p, why)) << "pdftoppm " << why;
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QImage page;
  ASSERT_TRUE(page.load(prefix + ".pgm"));
  auto px = [](double mm) { return static_cast<int>(std::lround(mm / MmPerInch * Dpi)); };
  // The centres (mm) of the dark runs along a row or a column of the page.
  auto runs = [&](bool row, double at) {
    std::vector<double> centres;
    const int fixed = px(at), size = row ? page.width() : page.height();
    int start = -1;
    for (int i = 0; i <= size; ++i) {
      const bool dark = i < size && qGray(row ? page.pixel(i, fixed) : page.pixel(fixed, i)) < 128;
      if (dark && start < 0) start = i;
      if (!dark && start >= 0) {
        centres.push_back(((start + i - 1) / 2.0 + 0.5) / Dpi * MmPerInch);
        start = -1;
      }
    }
    return centres;
  };
  // Its left side on the page's printable left edge; its sides found across a column
  // through its middle give the top and bottom edges.
  const std::vector<double> down = runs(false, Margin + 50);
  ASSERT_EQ(down.size(), 2u) << "the rectangle's top and bottom edges are not both on the page";
  EXPECT_NEAR(down[1] - down[0], 50.0, 0.2);
  EXPECT_GT(down[0], 150.0) << "the rectangle is not at the foot of the page";
  const std::vector<double> across = runs(true, (down[0] + down[1]) / 2);
  ASSERT_EQ(across.size(), 2u) << "the rectangle's sides are not both on the page";
  EXPECT_NEAR(across[1] - across[0], 100.0, 0.2);
  EXPECT_NEAR(across[0], Margin, 0.3);
  // The footer stays below the rectangle.
  int ink = 0;
  for (int y = px(down[1] + 1); y < px(297 - Margin); ++y)
    for (int x = px(Margin + 2); x < px(Margin + 90); ++x) ink += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(ink, 50) << "no footer below the rectangle";
}

}  // namespace
