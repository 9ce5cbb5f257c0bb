// A project reopens as it was saved. Jobs of every machine kind, made through the main
// window's menus, entry windows, wizards and clicks so that the drawing holds every
// kind of record the program's commands make, are exported, saved, cleared with
// File > New and opened again: every drawing object and rout element comes back field
// by field with its link, and the program exported again is the same byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MillJobs.h"
#include "clickengine/LeaderWizard.h"
#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "files/DxfFixture.h"
#include "input/CircleParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/Compute.h"
#include "model/ProjectFormat.h"
#include "model/Stores.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"
#include "support/ToolSweep.h"
#include "support/WrittenMilling.h"
#include "toolpath/Pocket.h"
#include "toolpath/PocketReset.h"

namespace {

using jobs::Step;
using jobs::Stores;

// How many records of the drawing and the toolpath hold.
int Count(const std::function<bool(const ObjectRecord&)>& holds) {
  int n = 0;
  for (int32_t i = 0; i < Form_Zentova->objnum; ++i) n += holds(objects[i]);
  for (int32_t i = 0; i < Form_Zentova->tracecnt; ++i) n += holds(routs[i]);
  return n;
}
int OfType(int32_t type) {
  return Count([type](const ObjectRecord& r) { return r.type == type; });
}

// A closed outline's objects and a point just inside or outside one of its edges.
struct Outline {
  int32_t first = 0, count = 0;  // its objects
  double cx = 0, cy = 0;         // the middle of its ends
  void Take(int32_t from, int32_t n) {
    first = from, count = n, cx = cy = 0;
    for (int32_t i = from; i < from + n; ++i) cx += objects[i].x1 / double(n), cy += objects[i].y1 / double(n);
  }
  // The middle of edge k moved `by` units toward the middle of the outline (outward
  // when negative).
  std::pair<double, double> Beside(int32_t k, double by) const {
    const ObjectRecord& o = objects[first + k];
    const double mx = (o.x1 + o.x2) / 2.0, my = (o.y1 + o.y2) / 2.0;
    const double d = std::hypot(cx - mx, cy - my);
    return {mx + (cx - mx) / d * by, my + (cy - my) / d * by};
  }
};

class Reopen : public jobs::JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    ResetPocketWizard();
    Form_Zentova->snapon = false;
  }
  void TearDown() override {
    ResetPocketWizard();
    Form_Text->Hide();
    Form_Leader->Hide();
    Form_ConfigPanel->Hide();
    if (Form_PointParameters->ChkBox_UseMouse->Checked()) Form_PointParameters->ChkBox_UseMouse->SetChecked(false);
    Form_Zentova->SetWizardToolCode(-1);
    JobTest::TearDown();
  }
  String Path(const String& name) const { return dir.filePath(name); }
  // The job saved, cleared and opened again as it was saved.
  void ExpectReopensAsSaved(TMenuItem* exportitem, const char* name) {
    JobTest::ExpectReopensAsSaved(exportitem, dir.path(), name);
  }

  // Select > Window, Edit > Automatic Contour Offsetting: a click just outside the edge
  // of the outline, a window reaching `reach` units each way from its middle; Select >
  // Segment again.
  static void OffsetByWindow(const Outline& o, int32_t edge, double reach) {
    Menu(Form_Zentova->Window1);
    Menu(Form_Zentova->AutomaticContourOffseting1);
    const auto [x, y] = o.Beside(edge, -400);
    ClickAt(x, y);
    ClickAt(o.cx - reach, o.cy - reach);
    ClickAt(o.cx + reach, o.cy + reach);
    Menu(Form_Zentova->Segment1);
  }
  // Draw > Point, typed.
  static Step TypedPoint(double x, double y) {
    return {"Draw > Point: a typed point", [=] {
              Menu(Form_Zentova->Point1);
              TForm_PointParameters* w = Form_PointParameters;
              w->Edit_X1->SetText(QString::number(x));
              w->Edit_Y1->SetText(QString::number(y));
              w->Butn_Continue->Click();
            },
            true};
  }
  // Draw > Circle, Arc: three typed points.
  static Step TypedArc(double x1, double y1, double x2, double y2, double x3, double y3) {
    return {"Draw > Circle, Arc: three typed points", [=] {
              Menu(Form_Zentova->Arc1);
              TForm_CircleParameters* w = Form_CircleParameters;
              w->RadBut_3Points->SetChecked(true);
              w->Edit_X1->SetText(QString::number(x1)), w->Edit_Y1->SetText(QString::number(y1));
              w->Edit_X2->SetText(QString::number(x2)), w->Edit_Y2->SetText(QString::number(y2));
              w->Edit_X3->SetText(QString::number(x3)), w->Edit_Y3->SetText(QString::number(y3));
              w->Butn_Continue->Click();
            },
            true};
  }
  QTemporaryDir dir;
};

// Two slopes of a roof whose top ends stand 600 units apart, offset outside (above) with
// Duplicate off, by window or member by member, the tool held down across gaps up to
// 0.5 cm: the two offsets are separate chains, the second begun within the hold distance
// of where the first ends, and the straight move from one to the other would pass 264
// units nearer to the slopes' ends than the tool radius. The offsets took the slopes out
// of the drawing; saved, cleared and opened again, the project still keeps the link
// clear of them, and the program is the one written before the save.
class ReopenRemoved : public Reopen {
 protected:
  static ObjectRecord LineFrom(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ObjectRecord o = blankrecord;
    o.type = otLine;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    return o;
  }
  void RoofJob(bool window) {
    TForm_Zentova* f = Form_Zentova;
    MachineKind(5, false);
    Fakes().messages->okBoxesAnswerThemselves = true;
    const int32_t x0 = 100000, y0 = 100000, gap = 600, run = 7071;
    const std::vector<ObjectRecord> roof = {LineFrom(x0 - run, y0 - run, x0, y0),
                                            LineFrom(x0 + gap, y0, x0 + gap + run, y0 - run)};
    // Beside the middle of each slope, 600 units above it.
    const double up = 600 / std::sqrt(2.0);
    const double besidex[2] = {x0 - run / 2.0 - up, x0 + gap + run / 2.0 + up}, besidey = y0 - run / 2.0 + up;
    Run({{"Configuration > Configuration Panel: the RS274/NGC quick settings, the tool held down between rout "
          "objects up to 0.5 cm apart; APPLY, close",
          [&] {
            QuickSettingsRs274();
            Menu(f->OpenConfigurationPanel1);
            Form_ConfigPanel->Edit29->SetText("0.5");
            Form_ConfigPanel->Button2->Click();
            Form_ConfigPanel->Close();
          },
          false, [&] { EXPECT_EQ(f->zholddistance, 0.5); }},
         DrawingStep(roof),
         {"Options > Duplicate off: the offsets replace the slopes",
          [&] {
            if (f->duplicate) Menu(f->Duplicate1);
            ASSERT_FALSE(f->duplicate);
          }}});
    if (window) {
      Run({{"Select > Window, Edit > Automatic Contour Offsetting: a click above the gap between the slopes, "
            "above both, then a window over the roof",
            [&] {
              Menu(f->Window1);
              Menu(f->AutomaticContourOffseting1);
              ClickAt(x0 + gap / 2, y0 + 1500);
              ClickAt(x0 - run - 3000, y0 - run - 3000);
              ClickAt(x0 + gap + run + 3000, y0 + 3000);
            },
            true}});
    } else {
      Run({{"Select > Segment, Edit > Automatic Contour Offsetting: a click above the left slope",
            [&] {
              Menu(f->Segment1);
              Menu(f->AutomaticContourOffseting1);
              ClickAt(besidex[0], besidey);
            },
            true},
           {"a click above the right slope", [&] { ClickAt(besidex[1], besidey); }, true}});
    }
    ASSERT_FALSE(HasFailure());
    // The slopes are gone from the drawing, kept in mind; the two offsets stand above them.
    ASSERT_EQ(f->objnum, 2);
    EXPECT_EQ(f->offsetchain.removedoutlines.size(), 2u);
    // The end of the left offset nearer the right one, where the tool comes from.
    const ObjectRecord left = objects[0].x1 < objects[1].x1 ? objects[0] : objects[1];
    const ObjectRecord right = objects[0].x1 < objects[1].x1 ? objects[1] : objects[0];
    const bool fromfirst = left.x1 < left.x2;
    const double farx = fromfirst ? left.x1 : left.x2, fary = fromfirst ? left.y1 : left.y2;
    const double nearx = fromfirst ? left.x2 : left.x1, neary = fromfirst ? left.y2 : left.y1;
    const double nextx = std::min(right.x1, right.x2), nexty = right.x1 < right.x2 ? right.y1 : right.y2;
    ASSERT_LE(std::hypot(nextx - nearx, nexty - neary), 0.5 * 5669.29133858) << "the offsets lie within the hold";
    Run({{"Machine > Rout Automatically: a click on the left offset's far end",
          [&] {
            Menu(f->Rout1);
            ClickAt(farx, fary);
          },
          true, [&] { EXPECT_EQ(f->tracecnt, 2); }}});
    ASSERT_FALSE(HasFailure());
    const std::vector<CanonMove> moves =
        JobTest::ExpectReopensAsSaved(f->Export1, dir.path(), window ? "roof-window" : "roof-segment");
    EXPECT_EQ(f->offsetchain.removedoutlines.size(), 2u);
    // No cutting move comes nearer to a slope than the tool radius.
    const written::Setting s = written::Setting::Current();
    double deepest = 0;
    for (const written::DrawnMove& m : written::InDrawing(moves, s.frame)) {
      if (m.kind == CanonMove::Traverse || std::max(m.depth0, m.depth1) <= 0.5) continue;
      for (const ObjectRecord& o : roof)
        deepest = std::max(deepest, s.toolradius - sweep::DistanceToPiece(m.piece, sweep::FromRecord(o)));
    }
    EXPECT_LE(deepest, written::kLimit);
  }
};

TEST_F(ReopenRemoved, RoofOffsetByWindowWithDuplicateOff) { RoofJob(true); }
TEST_F(ReopenRemoved, RoofOffsetBySegmentWithDuplicateOff) { RoofJob(false); }

// The milling kind: an imported DXF, every drawing command, text and a leader, offsets
// by segment and by window, the three pockets, tabs, tapped and drilled holes, a
// keep-out line, peck drilling in the program.
TEST_F(Reopen, MillingJobWithEveryKindOfRecord) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  MachineKind(5, false);
  const String dxf = Path("plate.dxf");
  // A plate of 120 x 80 mm with a round corner and a slot, a bore and a marked hole.
  RunPython({"-c", R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
m.add_lwpolyline([(0, 0, 0), (110, 0, 1), (120, 10, 0), (120, 80, 0), (0, 80, 0)], format="xyb", close=True)
m.add_circle((30, 40), 12)
m.add_arc((80, 40), 8, 90, 270)
m.add_line((80, 48), (95, 48))
m.add_line((80, 32), (95, 32))
m.add_arc((95, 40), 8, 270, 90)
m.add_point((60, 65))
doc.saveas(sys.argv[1])
)",
             dxf});
  int32_t imported = 0;
  Outline plate, box, wizardbox;
  int32_t bore = -1;
  Run({
      {"Configuration > Configuration Panel: the RS274/NGC quick settings, peck drilling; APPLY, close",
       [&] {
         QuickSettingsRs274();
         Menu(f->OpenConfigurationPanel1);
         Form_ConfigPanel->CheckBox11->SetChecked(true);
         Form_ConfigPanel->Button2->Click();
         Form_ConfigPanel->Close();
       },
       false, [&] { EXPECT_TRUE(f->peckdrilling); }},
      {"Machine > Thread Hole > Tap #5, File > Import .DXF: the plate",
       [&] {
         Menu(f->Tap51);
         Paths({dxf});
         Answers({IDOK});
         Menu(f->Import1);
       },
       false,
       [&] {
         imported = f->objnum;
         ASSERT_EQ(imported, 11);
         plate.Take(0, 5);
         bore = 5;
         EXPECT_EQ(objects[bore].type, otArc);
       }},
      TypedPoint(2, 2),
      {"Machine > Thread Hole > none", [&] { Menu(f->none1); }},
      Line(15, 2, 25, 4),
      Circle(20, 20, 1.5),
      TypedArc(15, 12, 17, 14, 19, 12),
      {"Draw > Parabola: three typed points", [&] {
         Menu(f->Spine1);
         TForm_ParabolicParameters* w = Form_ParabolicParameters;
         w->Edit_X1->SetText("22"), w->Edit_Y1->SetText("10");
         w->Edit_X2->SetText("24"), w->Edit_Y2->SetText("13.3");
         w->Edit_X3->SetText("26.5"), w->Edit_Y3->SetText("10.7");
         w->Butn_Continue->Click();
       },
       true, [&] { EXPECT_EQ(objects[f->objnum - 1].type, otParabola); }},
      {"Edit > Rotate, duplicate on: the parabola turned about a point below it", [&] {
         const ObjectRecord par = objects[f->objnum - 1];
         if (!f->duplicate) Menu(f->Duplicate1);
         Menu(f->Rotate1);
         ClickAt(par.xc, par.yc);
         ClickAt(par.xc, par.yc - 20000);
         ClickAt(par.xc + 10000, par.yc - 20000);
         ClickAt(par.xc + 10000, par.yc - 12000);
       },
       true, [&] { EXPECT_EQ(objects[f->objnum - 1].type, otRotatedParabola); }},
      Line(30, 20, 40, 20),
      Line(40, 20, 40, 28),
      Line(40, 28, 30, 28),
      {"Draw > Line: the box closed", JobTest::Line(30, 28, 30, 20).run, true,
       [&] { box.Take(f->objnum - 4, 4); }},
      {"Options > Keep Out of Routing on, Draw > Line, off", [&] {
         Menu(f->KeepOut1);
         Line(44, 2, 50, 2).run();
         Menu(f->KeepOut1);
       },
       true, [&] { EXPECT_EQ(objects[f->objnum - 1].depth, KeepOutDepth); }},
      {"Select > Segment, Wizard > Square/Rectangle: two clicks", [&] {
         Menu(f->Segment1);
         Menu(f->Rectangle1);
         ClickAt(box.cx + 60000, box.cy);
         ClickAt(box.cx + 90000, box.cy + 25000);
       },
       true, [&] { wizardbox.Take(f->objnum - 4, 4); }},
      {"Wizard > Fillet: radius 0.5 cm, a click just inside a corner of the rectangle", [&] {
         Menu(f->Fillet1);
         TypeParameters("0.5", "");
         const ObjectRecord& edge = objects[wizardbox.first];
         ClickAt(edge.x1 + (wizardbox.cx > edge.x1 ? 300 : -300), edge.y1 + (wizardbox.cy > edge.y1 ? 300 : -300));
       },
       true},
      {"Wizard > Ellipse: two clicks", [&] {
         Fakes().messages->okBoxesAnswerThemselves = true;  // the step size
         Menu(f->Elipse1);
         Fakes().messages->okBoxesAnswerThemselves = false;
         ClickAt(box.cx + 60000, box.cy + 40000);
         ClickAt(box.cx + 90000, box.cy + 55000);
       },
       true},
      {"Wizard > Text: \"AB\", Insert Text, placed by two clicks", [&] {
         Menu(f->Text2);
         Form_Text->Edit1->SetText("AB");
         Form_Text->Button1->Click();
         ClickAt(0, 0);
         ClickAt(box.cx, box.cy + 40000);
       },
       true},
      {"Wizard > Leader: a measurement of the box's edge, snapped", [&] {
         Menu(f->Text1);
         Form_Leader->Button1->Click();
         Menu(f->SnapMenu);
         const ObjectRecord& edge = objects[box.first];
         ClickAt(edge.x1, edge.y1);
         ClickAt(edge.x2, edge.y2);
         const auto [x, y] = box.Beside(0, -8000);
         ClickAt(x, y);
         Menu(f->SnapMenu);
       },
       true},
      {"Select > Window, Edit > Automatic Contour Offsetting: a click outside the plate, a window round it",
       [&] { OffsetByWindow(plate, 3, 60000); }, true},
      {"Select > Segment, Edit > Automatic Contour Offsetting: a click just inside the bore", [&] {
         Menu(f->Segment1);
         Menu(f->AutomaticContourOffseting1);
         ClickAt(objects[bore].xc + objects[bore].r - 400, objects[bore].yc);
       },
       true},
      {"Wizard > Hole | Pocket | Tab: a circular pocket in the typed circle", [&] {
         int32_t disc = 0;
         for (int32_t i = imported; i < f->objnum; ++i)
           if (objects[i].type == otArc && objects[i].tf - objects[i].ti == 1296000) disc = i;
         Wizard(wizard->CircSheet);
         ClickAt(objects[disc].xc + objects[disc].r - 400, objects[disc].yc);
       },
       true},
      {"Wizard > Hole | Pocket | Tab: a contour pocket in the box", [&] {
         Wizard(wizard->ContourSheet);
         const auto [x, y] = box.Beside(0, 400);
         ClickAt(x, y);
       },
       true},
      {"Select > Window, Wizard > Hole | Pocket | Tab: a zig-zag pocket in a window beside the box", [&] {
         Menu(f->Window1);
         Wizard(wizard->ZoneSheet);
         ClickAt(box.cx - 40000, box.cy + 60000);
         ClickAt(box.cx - 25000, box.cy + 70000);
         Menu(f->Segment1);
       },
       true},
      {"Wizard > Hole | Pocket | Tab: a tab on the plate's offset", [&] {
         Wizard(wizard->TabSheet1);
         const auto [x, y] = plate.Beside(3, -(0.3175 / 2 * 5669.29));
         ClickAt(x, y);
       },
       true},
      {"Machine > Rout Automatically: a click on the bore's offset", [&] {
         Menu(f->Rout1);
         Answers({IDOK, IDYES});
         ClickAt(objects[bore].xc + objects[bore].r - 0.3175 / 2 * 5669.29, objects[bore].yc);
       },
       true},
  });
  ASSERT_FALSE(HasFailure());
  for (int32_t type = otParabola; type <= otPoint; ++type) EXPECT_GE(OfType(type), 1) << "type " << type;
  EXPECT_GE(Count([](const ObjectRecord& r) { return r.type == otPoint && r.tap == 5; }), 1);
  EXPECT_GE(Count([](const ObjectRecord& r) { return r.depth == KeepOutDepth; }), 1);
  EXPECT_GT(f->tracecnt, 100);
  ExpectReopensAsSaved(f->Export1, "mill");
}

// Plasma with the torch on: a bracket with a bolt hole, the kerf offsets by window,
// routed from the hole.
TEST_F(Reopen, PlasmaJobWithTheTorch) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, true);
  Outline bracket;
  Run({
      {"Configuration > Configuration Panel: the RS274/NGC quick settings, the torch's dwells; APPLY, close",
       [&] { QuickSettingsRs274("500", "300"); }},
      Line(2, 2, 12, 2),
      Line(12, 2, 12, 4),
      Line(12, 4, 5, 4),
      Line(5, 4, 5, 10),
      Line(5, 10, 2, 10),
      {"Draw > Line: the bracket closed", JobTest::Line(2, 10, 2, 2).run, true, [&] { bracket.Take(0, 6); }},
      Circle(3.5, 7, 0.6),
      {"Select > Window, Edit > Automatic Contour Offsetting: a click outside the bracket, a window round it "
       "and its hole",
       [&] { OffsetByWindow(bracket, 0, 60000); },
       true, [&] { EXPECT_GT(f->objnum, 7); }},
      {"Machine > Rout Automatically: a click on the hole's offset", [&] {
         Menu(f->Rout1);
         Fakes().messages->okBoxesAnswerThemselves = true;
         const ObjectRecord& hole = objects[6];
         ClickAt(hole.xc, hole.yc + hole.r + 0.15 / 2 * 5669.29);
         Fakes().messages->okBoxesAnswerThemselves = false;
       },
       true, [&] { EXPECT_GT(f->tracecnt, 6); }},
  });
  ASSERT_FALSE(HasFailure());
  ExpectReopensAsSaved(f->Export1, "plasma");
}

// The lathe: a shaft roughed and finished by the Contour of Revolution, threads and
// tapped holes cut both ways with the spindle turning either way, and peck drilling
// with a dwell between the pecks.
TEST_F(Reopen, LatheJobWithThreadsTapsAndPecks) {
  TForm_Zentova* f = Form_Zentova;
  TForm_Pocket* wizard = Form_Pocket;
  MachineKind(6, false);
  // (z, radius) in cm: the large diameter, the shoulder, the small diameter, the end
  // face down to the axis.
  auto along = [](double z) {  // a point of the small diameter (object 2) at z
    const ObjectRecord& small = objects[2];
    return std::make_pair(small.x1 + (small.x2 - small.x1) * (z - 14) / 6, double(small.y1));
  };
  auto thread = [&](const char* pitch, int direction, double z) {
    return Step{"Wizard > Threading Operation: 1.0 cm of thread 0.1 cm deep, a click on the small diameter", [=] {
                  Wizard(wizard->ThreadingSheet, ThreadValues("1.0", "0.5", "0.1", pitch));
                  Answers({direction});
                  Fakes().messages->okBoxesAnswerThemselves = true;
                  const auto [x, y] = along(z);
                  ClickAt(x, y);
                  Fakes().messages->okBoxesAnswerThemselves = false;
                },
                true};
  };
  auto onaxis = [&](TTabSheet* page, int direction, std::function<void()> fill) {
    return Step{"Wizard: a cycle on the axis, a click on the end face at the axis", [=] {
                  Wizard(page, fill);
                  Answers({direction});
                  Fakes().messages->okBoxesAnswerThemselves = true;
                  ClickAt(objects[3].x2, objects[3].y2);
                  Fakes().messages->okBoxesAnswerThemselves = false;
                },
                true};
  };
  auto tap = [&](const char* pitch) {
    return [=] {
      wizard->Edit12->SetText("1.0");
      wizard->Edit13->SetText("0.2");
      wizard->Edit14->SetText(pitch);
    };
  };
  Run({
      Line(10, 1.5, 14, 1.5),
      Line(14, 1.5, 14, 1.0),
      Line(14, 1.0, 20, 1.0),
      Line(20, 1.0, 20, 0),
      {"Wizard > Contour of Revolution: roughing by 0.4 cm, two finishing passes of 0.1 cm; a click on the small "
       "diameter",
       [&] {
         Wizard(wizard->RevolutionSheet, RevolutionValues("0.4", "0.1", "0.5", "2"));
         Fakes().messages->okBoxesAnswerThemselves = true;
         const auto [x, y] = along(17);
         ClickAt(x, y);
         Fakes().messages->okBoxesAnswerThemselves = false;
       },
       true, [&] { EXPECT_GT(f->tracecnt, 10); }},
      thread("1.5", IDYES, 16),
      thread("-1.5", IDNO, 15),
      onaxis(wizard->TappingSheet, IDYES, tap("1.25")),
      onaxis(wizard->TappingSheet, IDNO, tap("-1.25")),
      onaxis(wizard->DrillingSheet, IDYES, [=] { wizard->Edit9->SetText("0.5"); }),
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_GE(Count([](const ObjectRecord& r) { return r.type == otPoint && r.tap >= ShortestDwell; }), 2)
      << "the dwells between the pecks";
  EXPECT_GE(Count([](const ObjectRecord& r) { return r.type == otLine && r.tap >= RotationCodeBase; }), 8)
      << "cuts turning one way";
  EXPECT_GE(Count([](const ObjectRecord& r) { return r.type == otLine && r.tap <= -RotationCodeBase; }), 8)
      << "cuts turning the other way";
  ExpectReopensAsSaved(f->Export2, "lathe");
}

// An imported G-code program: its lines, arcs and plunge points, a drilling cycle
// passed over.
TEST_F(Reopen, ImportedGcodeProgram) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  const String program = Path("part.ngc");
  {
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("G21 G90 G17 F300\nG0 Z5\nG0 X10 Y10\nG1 Z-1.5\nG1 X60 Y10\nG2 X70 Y20 I0 J10\nG1 X70 Y50\n"
               "G3 X40 Y50 R15\nG1 X10 Y10\nG0 Z5\nG81 X30 Y30 Z-3 R2\nX45\nG80\nG1 Z-0.8\nG1 X20 Y40\nM2\n");
  }
  Run({{"File > Import G-Code: the part, no report, no origin offset", [&] {
          QuickSettingsRs274();
          Paths({program});
          Answers({IDNO, IDNO});
          Menu(f->ImportGCode1);
        },
        false, [&] { EXPECT_GE(f->objnum, 6); }}});
  ASSERT_FALSE(HasFailure());
  ExpectReopensAsSaved(f->Export1, "imported");
}

}  // namespace
