// The drawing in the frame the machinist works in, from a fresh home folder with the
// program folder as the build lays it out (right-handed, origin at the bottom left of
// the work area): a DXF comes in at the origin's corner and is cut there by the program
// LinuxCNC's interpreter runs, File > Export .DXF gives it back in the coordinates the
// machinist sees, and a typed rotation turns the way its TIP says.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MillJobs.h"
#include "app/CommandLine.h"
#include "core/Zentova1.h"
#include "files/DxfFixture.h"
#include "model/Conv.h"
#include "model/DrawingExtent.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "render/ZentovaAttribute.h"
#include "support/ClickScript.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"

namespace {

constexpr double kTol = 0.01;     // mm; the interpreter prints four decimals
constexpr double kMargin = 10000 / (14400 / 25.4);  // mm: where an import lands from the edges

struct Pt {
  double x, y;
};

double ToSegment(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

class FrameJob : public jobs::JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    TForm_Zentova* f = Form_Zentova;
    geometry_ = {f->Left(), f->Top(), f->ClientWidth(), f->ClientHeight()};
    scrollmax_ = {f->ScrollBar1->Max(), f->ScrollBar2->Max()};
    ASSERT_TRUE(home_.isValid());
    store_ = services().settings;
    services().settings = MakeIniSettingsStore(home_.filePath(".config/Zentova/settings.ini"));
  }
  void TearDown() override {
    TForm_Zentova* f = Form_Zentova;
    services().settings = store_;
    f->SetLeft(geometry_[0]);
    f->SetTop(geometry_[1]);
    f->SetClientWidth(geometry_[2]);
    f->SetClientHeight(geometry_[3]);
    f->ScrollBar1->SetMax(scrollmax_[0]);
    f->ScrollBar2->SetMax(scrollmax_[1]);
    JobTest::TearDown();
  }

  // "zentova --kind milling" with the shipped program folder: the machine frame.
  void StartMilling() {
    QStringList args{"--kind", "milling"};
    String error;
    ASSERT_TRUE(TakeKindOption(args, error)) << error.toStdString();
    Form_Zentova->programfolder = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
    Form_Zentova->Initialize(Form_Zentova);
    Fakes().messages->boxes.clear();
    ASSERT_FALSE(Form_Zentova->lefthanded);
    ASSERT_EQ(Form_Zentova->workspaceorigin, 1);
  }

  // Machine > Export: the program as the interpreter runs it.
  std::vector<CanonMove> ExportMilling() {
    const String rs = dir_.filePath("part.rs"), nc = dir_.filePath("part.nc");
    Run({{"Machine > Export: the rout script and the G-code", [&] {
            Answers({IDOK});
            Paths({rs, nc});
            Menu(Form_Zentova->Export1);
          }}});
    return RunRs274(jobs::ReadText(nc), false);
  }

  // The user's coordinates (mm) of a point of the drawing.
  static Pt User(double x, double y) {
    const double cm = Conv->machineunitspercm;
    return {Form_Zentova->axistouserxdfunc(x / cm) * 10, Form_Zentova->axistouserydfunc(y / cm) * 10};
  }

  QTemporaryDir dir_;

 private:
  QTemporaryDir home_;
  std::shared_ptr<SettingsStoreService> store_;
  std::vector<int> geometry_, scrollmax_;
};

// A bracket drawn 100 mm right of and 50 mm above its file's origin lands with its
// lower-left corner 10,000 machine units (17.64 mm) from the bottom and left edges, where
// the machinist zeroes on the stock's corner; the program cuts it there, and the DXF
// written back holds it there, in millimetres from the user's origin.
TEST_F(FrameJob, ImportedDxfLandsAtTheOriginsCornerAndGoesBackInTheUsersCoordinates) {
  TForm_Zentova* f = Form_Zentova;
  StartMilling();
  const std::vector<Pt> outline{{0, 0}, {80, 0}, {80, 25}, {25, 25}, {25, 60}, {0, 60}};
  const Pt hole{60, 12};
  const double holer = 5, fx = 100, fy = 50;  // the bracket's corner in the file
  const String in = dir_.filePath("bracket.dxf"), out = dir_.filePath("back.dxf");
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
             in});
  Run({
      {"File > Import .DXF: the bracket",
       [&] {
         Paths({in});
         Answers({IDOK});
         Menu(f->Import1);
       },
       false,
       [&] {
         ASSERT_EQ(f->objnum, 7);
         DrawingBox box;
         ASSERT_TRUE(DrawingExtent(objects, f->objnum, box));
         const Pt low = User(box.x0, box.y1), high = User(box.x1, box.y0);
         EXPECT_NEAR(low.x, kMargin, 0.002);
         EXPECT_NEAR(low.y, kMargin, 0.002);
         EXPECT_NEAR(high.x, kMargin + 80, 0.002);
         EXPECT_NEAR(high.y, kMargin + 60, 0.002);
       }},
      {"Machine > Rout Automatically: a click on the hole",
       [&] {
         Menu(f->Rout1);
         ClickAt(objects[6].x1, objects[6].y1);
       },
       true, [&] { EXPECT_EQ(f->tracecnt, 7); }},
  });
  ASSERT_FALSE(HasFailure());

  // Every cut on the bracket at the corner, every corner and the hole reached.
  const std::vector<CanonMove> moves = ExportMilling();
  ASSERT_FALSE(moves.empty());
  const Pt at{kMargin, kMargin};
  std::vector<bool> corners(outline.size(), false);
  bool holecut = false;
  for (const CanonMove& m : moves) {
    if (m.kind == CanonMove::Traverse) continue;
    const Pt p{m.x - at.x, m.y - at.y};
    double d = std::fabs(std::hypot(p.x - hole.x, p.y - hole.y) - holer);
    holecut = holecut || d <= kTol;
    for (size_t i = 0; i < outline.size(); ++i) {
      d = std::min(d, ToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
      corners[i] = corners[i] || std::hypot(p.x - outline[i].x, p.y - outline[i].y) <= kTol;
    }
    EXPECT_LE(d, kTol) << "a cut ends off the bracket, at X" << m.x << " Y" << m.y;
  }
  EXPECT_TRUE(holecut) << "the hole is not cut";
  for (size_t i = 0; i < corners.size(); ++i)
    EXPECT_TRUE(corners[i]) << "no cut reaches the corner X" << outline[i].x + at.x << " Y" << outline[i].y + at.y;

  // The DXF written back: the same entities, in millimetres from the user's origin.
  Run({{"File > Export .DXF", [&] {
          Paths({out});
          Menu(f->ExportDXF1);
        }}});
  std::istringstream back(RunPython({SourceFile("tests/files/dxf_readback.py"), out}));
  std::vector<std::string> lines;
  for (std::string l; std::getline(back, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 8u);
  auto near = [](Pt p, double x, double y) { return std::hypot(p.x - x, p.y - y) <= 0.002; };
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(lines[i]);
    std::istringstream e(lines[i]);
    std::string type, layer, handle;
    double v[4] = {};
    e >> type >> layer >> handle >> v[0] >> v[1] >> v[2] >> v[3];
    if (i < 6) {
      ASSERT_EQ(type, "LINE");
      // The file's line from (fx, fy) + a to (fx, fy) + b, now from the corner at the margins.
      const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
      const bool forward = near({v[0], v[1]}, a.x + at.x, a.y + at.y) && near({v[2], v[3]}, b.x + at.x, b.y + at.y);
      const bool reverse = near({v[0], v[1]}, b.x + at.x, b.y + at.y) && near({v[2], v[3]}, a.x + at.x, a.y + at.y);
      EXPECT_TRUE(forward || reverse) << "the file had it from (" << a.x + fx << ", " << a.y + fy << ")";
    } else {
      ASSERT_EQ(type, "CIRCLE");
      EXPECT_TRUE(near({v[0], v[1]}, hole.x + at.x, hole.y + at.y));
      EXPECT_NEAR(v[2], holer, 0.002);
    }
  }
  EXPECT_EQ(lines[7], "UNITS 1");
}

// Edit > Rotate with the angle typed: +30 turns clockwise on the screen, as the TIP
// says, and the program cuts the line turned that way.
TEST_F(FrameJob, ATypedRotationTurnsAsItsTipSays) {
  TForm_Zentova* f = Form_Zentova;
  StartMilling();
  const double cm = Conv->machineunitspercm;
  // The internal point of a typed point (cm).
  auto internal = [&](double x, double y) {
    return Pt{f->usertoaxisxdfunc(x) * cm, f->usertoaxisydfunc(y) * cm};
  };
  const Pt start = internal(10, 10), mid = internal(15, 10);
  int32_t turned = -1;
  Run({
      Line(10, 10, 20, 10),
      {"Edit > Rotate: a click on the line, 30 typed, a click on its left end", [&] {
         Menu(f->Rotate1);
         ClickAt(mid.x, mid.y);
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
         const ObjectRecord& l = objects[turned];
         // Its far end: right of the centre and below it on the screen.
         const bool firstfar = std::hypot(l.x1 - start.x, l.y1 - start.y) > std::hypot(l.x2 - start.x, l.y2 - start.y);
         const int32_t ex = firstfar ? l.x1 : l.x2, ey = firstfar ? l.y1 : l.y2;
         EXPECT_GT(UnitsToClientY(ey), UnitsToClientY(RoundHalfAway(start.y))) << "turned anticlockwise on the screen";
         const Pt e = User(ex, ey);
         EXPECT_NEAR(e.x, 100 + 100 * std::cos(M_PI / 6), 0.002);
         EXPECT_NEAR(e.y, 100 - 100 * std::sin(M_PI / 6), 0.002);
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
  double x = 0, y = 0;
  for (const CanonMove& m : moves) {
    if (m.kind == CanonMove::Feed && std::hypot(m.x - x, m.y - y) > 1) {
      // The cut runs between (100, 100) and the end turned 30 degrees clockwise.
      const Pt a{x, y}, b{m.x, m.y}, far{100 + 100 * std::cos(M_PI / 6), 50};
      cut = cut || (std::hypot(a.x - 100, a.y - 100) <= kTol && std::hypot(b.x - far.x, b.y - far.y) <= kTol) ||
                   (std::hypot(b.x - 100, b.y - 100) <= kTol && std::hypot(a.x - far.x, a.y - far.y) <= kTol);
    }
    x = m.x, y = m.y;
  }
  EXPECT_TRUE(cut) << "no cut from X100 Y100 to X186.6025 Y50";
}

}  // namespace
