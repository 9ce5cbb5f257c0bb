// The milling job: a plate drawn elsewhere comes in as DXF, gets its toolpath from the
// offset, pocket, drill, tab and routing commands, and leaves as G-code that LinuxCNC's
// interpreter runs on the routed contour; the project survives a save and a reopen, the
// 3D preview removes what the tool sweeps, and Undo walks the job back step by step.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "files/DxfFixture.h"
#include "input/PointParameters.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "preview3d/Rendering3d.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/MillingMoves.h"
#include "support/Rs274.h"
#include "toolpath/Pocket.h"

namespace {

using jobs::Step;
using jobs::Stores;

constexpr double kPi = 3.14159265358979323846;
constexpr double kUnitsPerMm = 14400 / 25.4;

// The plate, in millimetres: a D of radius 100 hanging from its straight edge, two holes
// 8 across and a round pocket of radius 40.
const char* const kPlateScript = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
m.add_line((0, 100), (200, 100))
m.add_arc((100, 100), 100, 180, 360)
m.add_circle((50, 75), 4)
m.add_circle((150, 75), 4)
m.add_circle((100, 45), 40)
doc.saveas(sys.argv[1])
)";
constexpr double kR = 100, kPocketR = 40;

// Where a point of the DXF (mm) lies in the drawing once the import placed it: the
// straight edge's left end at the margins, y mirrored.
double X(double mm) { return 10000 + mm * kUnitsPerMm; }
double Y(double mm) { return 10000 + (kR - mm) * kUnitsPerMm; }

class MillJob : public jobs::JobTest {
 protected:
  void TearDown() override {
    if (Form_PointParameters->ChkBox_UseMouse->Checked()) Form_PointParameters->ChkBox_UseMouse->SetChecked(false);
    Form_Zentova->SetWizardToolCode(-1);
    Form_ConfigPanel->Hide();
    Form_3DRendering->Hide();
    JobTest::TearDown();
  }
  String Path(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(MillJob, PlateFromDxfToGcode) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  TForm_3DRendering* preview = Form_3DRendering;
  MachineKind(5, false);
  const String dxf = Path("plate.dxf"), rs = Path("plate.rs"), nc = Path("plate.nc"), cad = Path("plate.cad");
  RunPython({"-c", kPlateScript, dxf});
  const double t = 0.3175 / 2 * Conv->machineunitspercm;  // the tool's radius
  Stores saved;

  Run({
      {"Configuration > Configuration Panel, quick settings: hard plastic, stepper motors, the RS274/NGC "
       "controller; APPLY, close",
       [&] { QuickSettingsRs274(); },
       false, [&] { EXPECT_EQ(f->issuefeedrate, 1) << "the preset writes the feeds"; }},
      {"Machine > Depth of Cut: Custom, 0.6 cm in passes of 0.25 cm",
       [&] {
         Menu(f->DepthofCut1);
         Answers({IDOK});  // no finishing passes at this depth
         TypeParameters("0.6", "0.25");
       }},
      {"File > Import .DXF: the plate",
       [&] {
         Paths({dxf});
         Answers({IDOK});
         Menu(f->Import1);
       },
       false,
       [&] {
         ASSERT_EQ(f->objnum, 5);
         EXPECT_EQ(objects[0].x1, X(0));
         EXPECT_EQ(objects[0].y1, Y(kR));
         EXPECT_NEAR(objects[4].xc, X(100), 1);
         EXPECT_NEAR(objects[4].yc, Y(45), 1);
       }},
      {"Options > Duplicate off: the offset replaces the outline", [&] { Menu(f->Duplicate1); }},
      {"Select > Window, Edit > Automatic Contour Offsetting: a click just above the straight edge, outside "
       "the plate, then a window around the edge's left end",
       [&] {
         Menu(f->Window1);
         Menu(f->AutomaticContourOffseting1);
         ClickAt(X(30), Y(kR) - 300);
         ClickAt(X(-5), Y(kR - 5));
         ClickAt(X(5), Y(kR + 5));
       },
       true,
       [&] {
         // The straight edge and the arc, a tool radius outside the plate.
         ASSERT_EQ(f->objnum, 5);
         EXPECT_NEAR(objects[3].y1, Y(kR) - t, 1);
         EXPECT_EQ(objects[4].r, std::lround(kR * kUnitsPerMm + t));
       }},
      {"Select > Segment, Wizard > Hole | Pocket | Tab: a circular pocket, a click inside the pocket's circle",
       [&] {
         Menu(f->Segment1);
         Menu(f->Pocket1);
         wizard->PocketPageControl->SetActivePage(wizard->CircSheet);
         wizard->Button1->Click();
         ClickAt(X(100 + kPocketR) - 400, Y(45));
       },
       true,
       [&] {
         EXPECT_EQ(f->tracecnt, f->objnum - 5);
         EXPECT_NEAR(objects[5].r, kPocketR * kUnitsPerMm - t, 1) << "the outer pass a tool radius in";
       }},
      {"Options > Keep Out of Routing on, Select > Window, Edit > Attributes: a window over the pocket and the "
       "holes makes their circles keep-out",
       [&] {
         Menu(f->KeepOut1);
         Menu(f->Window1);
         Menu(f->Attributes1);
         ClickAt(X(40), Y(80));
         ClickAt(X(160), Y(40));
         Menu(f->KeepOut1);
         Menu(f->Segment1);
       },
       true,
       [&] {
         for (int i : {0, 1, 2}) EXPECT_EQ(objects[i].depth, KeepOutDepth) << "circle " << i;
         EXPECT_EQ(objects[3].depth, 0.6) << "the outline still cuts";
       }},
      {"Machine > Drill Diameter: Custom, 0.8 cm; View > Snap on (its Center kind is on); Draw > Point with "
       "the mouse: a click on the first hole's circle",
       [&] {
         Menu(f->DrillCustom1);
         Answers({IDOK});  // the offsets and the pocket were made for the 0.3175 cm tool
         TypeParameters("0.8", "");
         Menu(f->SnapMenu);
         Menu(f->Point1);
         Form_PointParameters->ChkBox_UseMouse->SetChecked(true);
         Form_PointParameters->Butn_Continue->Click();
         ClickAt(X(50) + 0.5 * kUnitsPerMm, Y(75));
       },
       true,
       [&] {
         EXPECT_EQ(objects[f->objnum - 1].tooldiameter, 0.8);
         EXPECT_EQ(objects[f->objnum - 1].type, otPoint);
         EXPECT_EQ(objects[f->objnum - 1].x1, objects[0].xc);
         EXPECT_EQ(objects[f->objnum - 1].y1, objects[0].yc);
       }},
      {"a click on the second hole's circle; View > Snap off, Machine > Drill Diameter: 0.3175 cm again",
       [&] {
         ClickAt(X(150) + 0.5 * kUnitsPerMm, Y(75));
         Menu(f->SnapMenu);
         Menu(f->BiteDremel181);
       },
       true,
       [&] { EXPECT_EQ(objects[f->objnum - 1].x1, objects[1].xc); }},
      {"Wizard > Hole | Pocket | Tab: a tab, a click on the straight edge a third along",
       [&] {
         Menu(f->Pocket1);
         wizard->PocketPageControl->SetActivePage(wizard->TabSheet1);
         wizard->Button1->Click();
         ClickAt(X(66), Y(kR) - t);
       },
       true,
       [&] { EXPECT_EQ(objects[f->objnum - 1].depth, wizard->TabDepth); }},
      {"a second tab two thirds along", [&] { ClickAt(X(133), Y(kR) - t); }, true},
      {"Machine > Rout Automatically: a click at the straight edge's left end",
       [&] {
         Menu(f->Rout1);
         Answers({IDOK, IDYES});  // it may take long; it replaces the pocket's routs
         ClickAt(X(5), Y(kR) - t);
       },
       true,
       [&] {
         // Everything but the three keep-out circles, each object once.
         EXPECT_EQ(f->tracecnt, f->objnum - 3);
         EXPECT_FALSE(Compute->integritycheck());
       }},
      {"Machine > Export: the rout script and the G-code",
       [&] {
         Answers({IDOK});  // where the exported files go
         Paths({rs, nc});
         Menu(f->Export1);
       }},
      {"File > Save As", [&] {
         Paths({cad});
         Menu(f->Save1);
         saved = Stores::Take();
       }},
  });
  ASSERT_FALSE(HasFailure());

  // LinuxCNC's interpreter runs the file: every cut on a routed element at one of its
  // pass depths and at the feed of the settings, every element down to its depth.
  {
    SCOPED_TRACE("rs274 -g " + nc.toStdString());
    const std::vector<CanonMove> moves = RunRs274(jobs::ReadText(nc), false);
    ASSERT_FALSE(moves.empty());
    ExpectAllReached(CheckMilling(moves, true));
    const double k = 10.0;  // mm per cm
    int plunges = 0;
    for (const CanonMove& m : moves)
      if (m.kind == CanonMove::Feed && std::fabs(m.feed - f->downcutrate * k) < 1e-3) ++plunges;
    EXPECT_GE(plunges, 2 * 3) << "the holes and the outline in three passes each";
  }

  // View > 3D Rendering, a left click: the toolpath's removal. The preview's stock is a
  // grid of columns 2000 units wide; of the toolpath it removes what the drill takes out
  // at each point (lines and arcs only take part in the drawing's preview), through the
  // element's depth. Set against the holes' volume in closed form, within the columns
  // the edge runs through.
  Run({{"View > 3D Rendering, a left click in it", [&] {
          Menu(f->N3DRendering1);
          preview->Rendering3DOnMseDwnClkEvent(preview, mbLeft, TShiftState(), 10, 10);
        }}});
  {
    const double side = 2000, area = side * side, halfdiagonal = side * std::sqrt(0.5);
    const double drill = 0.4 * Conv->machineunitspercm;  // the drill's radius
    int removed = 0, boundary = 0;
    for (int32_t i = 0; i < preview->gridsizei; ++i)
      for (int32_t j = 0; j < preview->gridsizej; ++j) {
        const Cube& c = preview->cube(i, j);
        if (c.state == 3) continue;
        double nearest = 1e18;
        for (int hole : {0, 1})
          nearest = std::min(nearest, std::hypot(c.centrex - objects[hole].xc, c.centrey - objects[hole].yc));
        EXPECT_LE(nearest, drill + halfdiagonal) << "column " << i << ", " << j << " is cut away from the holes";
        if (c.state == 0) ++removed;
        if (c.state == 2) ++boundary;
      }
    const double depth = 0.6 * Conv->machineunitspercm;
    const double holes = 2 * kPi * drill * drill * depth;
    // Boundary columns count half; each is off by at most half a column.
    const double volume = (removed + 0.5 * boundary) * area * depth;
    EXPECT_GT(removed, 0);
    EXPECT_NEAR(volume, holes, 0.5 * boundary * area * depth) << removed << " columns removed, " << boundary
                                                              << " on the edge";
  }

  UndoBackThrough();

  // File > Open of the saved project (No to saving the undone drawing): the stores
  // as they were saved.
  Run({{"File > Open: the saved plate", [&] {
          Answers({IDNO});
          Paths({cad});
          Menu(f->Open1);
        }}});
  EXPECT_EQ(jobs::Difference(Stores::Take(), saved), "");
}

}  // namespace
