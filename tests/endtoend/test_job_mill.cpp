// The milling job: a plate drawn elsewhere comes in as DXF and leaves as G-code that
// LinuxCNC's interpreter runs on the routed contour.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "MillJobs.h"
#include "core/Zentova1.h"
#include "files/DxfFixture.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "input/PointParameters.h"
#include "toolpath/Pocket.h"

namespace {

using jobs::Step;

// The plate, in millimetres: a D of radius 50 hanging from its straight edge, two holes
// of the tool's size (3.175 across) and a round pocket of radius 12.
const char* const kPlateScript = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.header["$MEASUREMENT"] = 1
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
m.add_line((0, 50), (100, 50))
m.add_arc((50, 50), 50, 180, 360)
m.add_circle((25, 35), 1.5875)
m.add_circle((75, 35), 1.5875)
m.add_circle((50, 22), 12)
doc.saveas(sys.argv[1])
)";

constexpr double kUnitsPerMm = 14400 / 25.4;

class MillJob : public jobs::JobTest {
 protected:
  QTemporaryDir dir;
  String Path(const char* name) const { return dir.filePath(name); }
  // Where a point of the DXF (mm) lies in the drawing after the import placed it: the
  // straight edge's left end at the margins, y mirrored.
  double X(double mm) const { return 10000 + mm * kUnitsPerMm; }
  double Y(double mm) const { return 10000 + (50 - mm) * kUnitsPerMm; }
  void Dump() const {
    TForm_Zentova* f = Form_Zentova;
    for (int i = 0; i < f->objnum; ++i) {
      const ObjectRecord& o = objects[i];
      std::printf("%d: t%d (%d,%d)-(%d,%d) c(%d,%d) r%d %d..%d d%g routed %d at %d\n", i, o.type, o.x1, o.y1, o.x2,
                  o.y2, o.xc, o.yc, o.r, o.ti, o.tf, o.depth, routed[i], routindex[i]);
    }
    std::printf("tracecnt %d\n", f->tracecnt);
  }
};

TEST_F(MillJob, PlateFromDxfToGcode) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  MachineKind(5, false);
  const String dxf = Path("plate.dxf");
  RunPython({"-c", kPlateScript, dxf});
  const double t = 0.3175 / 2 * Conv->machineunitspercm;  // the tool's radius

  Run({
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
       }},
      {"Options > Duplicate off: the offset replaces the outline", [&] { Menu(f->Duplicate1); }},
      {"Select > Window, then Edit > Automatic Contour Offsetting: a click just below the straight edge, "
       "a window around its left end",
       [&] {
         Menu(f->Window1);
         Menu(f->AutomaticContourOffseting1);
         ClickAt(X(30), Y(50) - 300);
         ClickAt(X(-5), Y(45));
         ClickAt(X(5), Y(55));
       },
       true},
      {"Select > Segment, Wizard > Hole | Pocket | Tab: a circular pocket, a click inside the pocket's circle",
       [&] {
         Menu(f->Segment1);
         Menu(f->Pocket1);
         wizard->PocketPageControl->SetActivePage(wizard->CircSheet);
         wizard->Button1->Click();
         ClickAt(X(62) - 400, Y(22));
       },
       true},
      {"Options > Keep Out of Routing on, Select > Window, Edit > Attributes: a window over the pocket and the "
       "holes makes their circles keep-out",
       [&] {
         Menu(f->KeepOut1);
         Menu(f->Window1);
         Menu(f->Attributes1);
         ClickAt(X(20), Y(40));
         ClickAt(X(80), Y(10));
         Menu(f->KeepOut1);
         Menu(f->Segment1);
       },
       true},
      {"View > Snap on (its Center kind is on), Draw > Point with the mouse: a click on the first hole's circle",
       [&] {
         Menu(f->SnapMenu);
         Menu(f->Point1);
         Form_PointParameters->ChkBox_UseMouse->SetChecked(true);
         Form_PointParameters->Butn_Continue->Click();
         ClickAt(X(25) + 0.5 * kUnitsPerMm, Y(35));
       },
       true},
      {"a click on the second hole's circle",
       [&] {
         ClickAt(X(75) + 0.5 * kUnitsPerMm, Y(35));
         Menu(f->SnapMenu);
       },
       true},
      {"Wizard > Hole | Pocket | Tab: a tab, a click on the straight edge a third along",
       [&] {
         Menu(f->Pocket1);
         wizard->PocketPageControl->SetActivePage(wizard->TabSheet1);
         wizard->Button1->Click();
         ClickAt(X(33), Y(50) - t);
       },
       true},
      {"a second tab two thirds along", [&] { ClickAt(X(67), Y(50) - t); }, true},
      {"Machine > Rout Automatically: a click at the straight edge's left end",
       [&] {
         Menu(f->Rout1);
         Answers({IDOK, IDYES});  // it may take long; it replaces the pocket's routs
         ClickAt(X(5), Y(50) - t);
       },
       true},
  });
  Dump();
}

}  // namespace
