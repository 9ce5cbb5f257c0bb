// The tool and the depth a user sets, on the milling kind through the main window: a
// plate offset and routed for the 3.175 mm tool, then the 6 mm tool chosen. The change
// is told, routing again leaves the program as it was (LinuxCNC's interpreter shows the
// 6 mm cutter running into the part), and the export names the paths before it writes
// them; the offsets made again are clean. A depth chosen after drawing leaves the
// objects' own depth in the program until Edit > Attributes gives it to them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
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

namespace {

using jobs::Step;

class ToolChangeJob : public jobs::JobTest {
 protected:
  String Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)); }
  // Machine > Export with the answers to the boxes after the help box; the boxes shown
  // before it are forgotten.
  Step Export(const std::string& name, std::initializer_list<int> after = {}) {
    return {"Machine > Export '.rs' and G-Code '.nc' for CNC Milling", [this, name, after] {
              Fakes().messages->boxes.clear();
              Answers({IDOK});
              for (int a : after) Answers({a});
              Paths({Path(name + ".rs"), Path(name + ".nc")});
              Menu(Form_Zentova->Export1);
            }};
  }
  // The boxes shown since the last call, as texts.
  std::vector<RecordedBox> Shown() {
    std::vector<RecordedBox> out = Fakes().messages->boxes;
    Fakes().messages->boxes.clear();
    return out;
  }
  // The deepest cut of a program, in cm below the work surface.
  static double Deepest(const std::vector<CanonMove>& moves) {
    const MillFrame frame = MillFrame::Current();
    double deepest = 0;
    for (const CanonMove& m : moves) deepest = std::max(deepest, frame.Depth(m.z));
    return deepest / Conv->machineunitspercm;
  }
  QTemporaryDir dir;
};

TEST_F(ToolChangeJob, OffsetsMadeForAnotherToolAreToldAndMadeAgain) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, false);
  sweep::Region part;
  double left = 0, right = 0, bottom = 0, top = 0;  // the plate, machine units
  // Select > Window, Edit > Automatic Contour Offsetting: a click below the plate, then a
  // window over it.
  auto offsetoutside = [&] {
    Menu(f->Window1);
    Menu(f->AutomaticContourOffseting1);
    ClickAt((left + right) / 2, bottom - 0.5 * Conv->machineunitspercm);
    ClickAt(left - Conv->machineunitspercm, bottom - Conv->machineunitspercm);
    ClickAt(right + Conv->machineunitspercm, top + Conv->machineunitspercm);
  };
  // Machine > Rout Automatically: a click on the first offset's start (over a toolpath,
  // Yes to replacing it).
  auto rout = [&] {
    Menu(f->Rout1);
    if (f->tracecnt > 0) Answers({IDYES});
    ClickAt(objects[4].x1, objects[4].y1);
  };
  auto offsetsmadefor = [&](double tool) {
    ASSERT_EQ(f->objnum, 8);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(objects[i].depth, KeepOutDepth) << "the outline is kept";
    for (int i = 4; i < 8; ++i) EXPECT_EQ(objects[i].tooldiameter, tool) << "offset " << i;
  };

  Run({
      {"Configuration > Configuration Panel, quick settings: the RS274/NGC controller; APPLY, close",
       [&] { QuickSettingsRs274(); }},
      Line(2, 2, 8, 2),
      Line(8, 2, 8, 6),
      Line(8, 6, 2, 6),
      Line(2, 6, 2, 2),
      {"Zoom > Extent",
       [&] {
         Menu(f->Extent1);
         left = std::min(objects[0].x1, objects[0].x2), right = std::max(objects[0].x1, objects[0].x2);
         bottom = std::min(objects[1].y1, objects[1].y2), top = std::max(objects[1].y1, objects[1].y2);
         for (int i = 0; i < 4; ++i) part.border.push_back(sweep::FromRecord(objects[i]));
       }},
      {"the plate offset outside for the 3.175 mm tool", offsetoutside, true, [&] { offsetsmadefor(0.3175); }},
      {"Machine > Rout Automatically", rout, true, [&] { EXPECT_EQ(f->tracecnt, 4); }},
      Export("first"),
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Shown().size(), 1u) << "the help box alone";
  const std::string first = jobs::ReadText(Path("first.nc"));
  {
    SCOPED_TRACE("the program for the 3.175 mm tool");
    const written::Verdict v = written::Check(RunRs274(first, false), written::Setting::Current(), part, false);
    EXPECT_TRUE(v.Clean()) << v.gouges << " gouges, " << v.deepest << " units deep; " << v.rapid;
  }

  Run({
      {"Machine > Drill Diameter : Custom, 0.6 cm: the change is told",
       [&] {
         Menu(f->DrillCustom1);
         Answers({IDOK});
         TypeParameters("0.6", "");
       },
       false,
       [&] {
         const std::vector<RecordedBox> boxes = Shown();
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_EQ(boxes[0].caption, "Tool changed !");
         EXPECT_TRUE(boxes[0].text.startsWith(
             "The drawing holds objects made for another tool than the 0.6000cm tool now set:\n"
             "    4 objects made for the 0.3175cm tool: offsets among them would cut 0.141cm into the part\n"))
             << boxes[0].text.toStdString();
       }},
      {"Machine > Rout Automatically again", rout, true, [&] { EXPECT_EQ(f->tracecnt, 4); }},
      Export("again", {IDYES}),
  });
  ASSERT_FALSE(HasFailure());
  {
    const std::vector<RecordedBox> boxes = Shown();
    ASSERT_EQ(boxes.size(), 2u) << "the help box and the question";
    EXPECT_EQ(boxes[1].caption, "Routed for another tool !");
    // All made for one tool: setting it again is the way to the part they were made for.
    EXPECT_TRUE(boxes[1].text.startsWith(
        "The routed paths were made for the 0.3175cm tool, not for the 0.6000cm tool now set:\n"
        "    4 paths made for the 0.3175cm tool\n"))
        << boxes[1].text.toStdString();
    EXPECT_TRUE(boxes[1].text.contains("set the 0.3175cm tool again")) << boxes[1].text.toStdString();
  }
  // The paths are those made for the 3.175 mm tool: the program is the same, and the
  // 6 mm cutter runs it 1.41 mm into the part, as the boxes said.
  const std::string again = jobs::ReadText(Path("again.nc"));
  EXPECT_EQ(again, first);
  {
    SCOPED_TRACE("the same program with the 6 mm cutter");
    const written::Verdict v = written::Check(RunRs274(again, false), written::Setting::Current(), part, false);
    EXPECT_GT(v.gouges, 0);
    EXPECT_NEAR(v.deepest, (0.6 - 0.3175) / 2 * Conv->machineunitspercm, 2);
  }

  // Edit > Undo three times: the routing, the first routing and the offsets.
  for (int i = 0; i < 3; ++i) Menu(f->Undo2);
  ASSERT_EQ(f->objnum, 4) << "the drawn plate is back";
  EXPECT_EQ(f->tracecnt, 0);
  Run({
      {"the plate offset outside again, for the 6 mm tool", offsetoutside, true, [&] { offsetsmadefor(0.6); }},
      {"Machine > Rout Automatically", rout, true},
      Export("remade"),
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Shown().size(), 1u) << "the help box alone";
  const std::vector<CanonMove> remade = RunRs274(jobs::ReadText(Path("remade.nc")), false);
  {
    SCOPED_TRACE("the offsets made for the 6 mm tool");
    const written::Verdict v = written::Check(remade, written::Setting::Current(), part, false);
    EXPECT_TRUE(v.Clean()) << v.gouges << " gouges, " << v.deepest << " units deep; " << v.rapid;
    EXPECT_NEAR(Deepest(remade), 0.4, 1e-3) << "the depth the objects were drawn with";
  }

  // A depth chosen now is not the routed objects' depth: the export's note says so, and
  // Edit > Attributes gives it to them.
  Run({
      {"Machine > Depth of Cut : Custom, 0.1 cm in one pass",
       [&] {
         Menu(f->DepthofCut1);
         Answers({IDOK});  // the finishing values follow the depth
         TypeParameters("0.1", "0.1");
       }},
      Export("newdepth"),
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown()[0].text.contains("Menu | Edit -> Attributes")) << "the note says how to change it";
  EXPECT_NEAR(Deepest(RunRs274(jobs::ReadText(Path("newdepth.nc")), false)), 0.4, 1e-3);
  std::vector<Step> attributes = {{"Select > Segment, Edit > Attributes", [&] {
                                     Menu(f->Segment1);
                                     Menu(f->Attributes1);
                                   }}};
  for (int i = 4; i < 8; ++i)
    attributes.push_back({"a click on an offset", [&, i] {
                            ClickAt((objects[i].x1 + objects[i].x2) / 2.0, (objects[i].y1 + objects[i].y2) / 2.0);
                          },
                          true, [&, i] { EXPECT_EQ(objects[i].depth, 0.1); }});
  attributes.push_back(Export("attributes"));
  Run(attributes);
  ASSERT_FALSE(HasFailure());
  const std::vector<CanonMove> shallow = RunRs274(jobs::ReadText(Path("attributes.nc")), false);
  EXPECT_NEAR(Deepest(shallow), 0.1, 1e-3);
  ExpectAllReached(CheckMilling(shallow, true));
}

}  // namespace
