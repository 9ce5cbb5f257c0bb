// APPLY: one row per entry (text, unit, the setting it gives, the edit's colour and the
// messages), an APPLY that changes nothing, the status labels and the axis picture.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "core/Bitmaps.h"
#include "core/Startup.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Repaint.h"
#include "support/DrawingStores.h"

namespace {

// The literals join into one string that Boxes compares whole, so a changed space or bracket in
// the program's message makes the count 0.
const char* const FinalWarning =
    "User input(s) invalid entry or out of range value. The invalid input(s) are shown in red. The invalid input(s) "
    "will not be applied. Please correct the invalid input(s) and click [APPLY] again.";

// Runs the tests on the milling kind, 5, with message boxes that need no scripted answer, since an
// APPLY here may raise one or two of them.
class ConfigApplyTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Kind(5);
    boxes().okBoxesAnswerThemselves = true;
  }
  void Apply() { w->Button2->Click(); }
  // Counts exact matches: each comparison adds 0 or 1, so a box with another text does not disturb
  // the count.
  int Boxes(const String& text) {
    int n = 0;
    for (const RecordedBox& b : boxes().boxes) n += b.text == text;
    return n;
  }
};

// One row of the table: type runs between opening the window and APPLY, holds is asked afterwards.
// An entry that is silently corrected, such as wheel 150 becoming 100, has refused false; refused
// is for entries that bring the final warning and leave the settings not current.
struct ApplyCase {
  const char* what;
  bool inches;
  std::function<void(TForm_ConfigPanel*)> type;  // what the user types
  std::function<bool(TForm_Zentova*, TForm_ConfigPanel*)> holds;
  bool refused;  // the final warning follows
};

// Runs the whole table inside one test, setting the fixture up and tearing it down around each row
// so that no row sees the settings of the one before.
TEST_F(ConfigApplyTest, EachEntryIsAcceptedCorrectedOrRefused) {
  using W = TForm_ConfigPanel*;
  using F = TForm_Zentova*;
  // Returns the action for a row. It copies the two pointers, not the text, which works because
  // string literals last as long as the program.
  auto size = [](const char* width, const char* height) {
    return [=](W w) {
      w->CheckBox6->SetChecked(false);
      w->CheckBox7->SetChecked(false);
      w->EditWidth->SetText(width);
      w->EditHeight->SetText(height);
    };
  };
  auto custom = [](const char* text) {
    return [=](W w) {
      w->RadioButton8->SetChecked(true);
      w->Edit3->SetText(text);
    };
  };
  // The numbers pin the limits and the rounding. A step of 0.1 cm becomes 567 and 0.04 in becomes
  // 576, which is 14400 units to the inch, rounded. Spindle 12.9 gives 12 and -6.7 gives -6, so
  // fractions are cut towards zero. Wheel 0.5 is accepted and stored as 0, while a typed 0 is
  // refused and leaves 10. The inch limit of the diameter is its own: 10.2 in is 25.908 cm, less
  // than the 26 cm accepted above, and is still refused.
  const ApplyCase cases[] = {
      {"width 0", false, size("0", "30"),
       [](F f, W w) { return f->workwidth == 58.7 && w->EditWidth->Color() == clRed && w->EditHeight->Color() != clRed; },
       true},
      {"first preset in cm", false, size("38.1", "22.2"),
       [](F f, W) { return f->Work12x16->Checked() && !f->WorkCustom2->Checked() && f->workheight == 22.2; }, false},
      {"second preset in cm", false, size("58.7", "38.4"),
       [](F f, W) { return f->Work24x32->Checked() && f->WorkCustom2->Caption() == "Work : Custom"; }, false},
      {"first preset in inches", true, size("15", "8.75"),
       [](F f, W) { return f->Work12x16->Checked() && f->workwidth == 15.0; }, false},
      {"second preset in inches", true, size("23.125", "15.125"),
       [](F f, W) { return f->Work24x32->Checked() && f->workheight == 15.125; }, false},
      {"custom size", false, size("50", "30"),
       [](F f, W) {
         // 50 cm giving 1000 pixels means 20 pixels to the centimetre.
         return f->WorkCustom2->Checked() && f->WorkCustom2->Caption() == "Custom : 50cmx30cm" &&
                f->workwidthpixels == 1000;
       },
       false},
      {"size beyond the range", false, size("10001", "30"),
       [](F f, W w) { return f->workwidth == 58.7 && w->EditWidth->Color() == clRed; }, true},
      {"diameter 26 cm", false, custom("26"), [](F f, W) { return f->drilldiameter == 26.0; }, false},
      {"diameter 26.1 cm", false, custom("26.1"),
       [](F f, W w) { return f->drilldiameter == 0.3175 && w->Edit3->Color() == clRed && f->drillcustom == 26.1; },
       true},
      {"diameter 10.1 in", true, custom("10.1"),
       [](F f, W) { return std::abs(f->drilldiameter - 25.654) < 1e-9 && f->DrillCustom1->Checked(); }, false},
      {"diameter 10.2 in", true, custom("10.2"), [](F f, W) { return f->drilldiameter == 0.3175; }, true},
      {"parabola step 0.1 cm", false, [](W w) { w->Edit17->SetText("0.1"); },
       [](F f, W) { return f->parabolaexportdeltax == 567; }, false},
      {"parabola step 0.04 in", true, [](W w) { w->Edit17->SetText("0.04"); },
       [](F f, W) { return f->parabolaexportdeltax == 576; }, false},
      {"parabola step 0.005 cm", false, [](W w) { w->Edit17->SetText("0.005"); },
       [](F f, W w) { return f->parabolaexportdeltax == 100 && w->Edit17->Color() == clRed; }, true},
      {"spindle 12.9", false, [](W w) { w->Edit11->SetText("12.9"); }, [](F f, W) { return f->spindlerpm == 12; },
       false},
      {"spindle -6.7", false, [](W w) { w->Edit11->SetText("-6.7"); }, [](F f, W) { return f->spindlerpm == -6; },
       false},
      {"spindle 2000000", false, [](W w) { w->Edit11->SetText("2000000"); },
       [](F f, W) { return f->spindlerpm == 600; }, true},
      {"wheel 150", false, [](W w) { w->Edit13->SetText("150"); },
       [](F f, W w) { return f->wheelscroll == 100 && w->Edit13->Text() == "100" && w->Edit13->Color() == clWhite; },
       false},
      {"wheel 0.5", false, [](W w) { w->Edit13->SetText("0.5"); }, [](F f, W) { return f->wheelscroll == 0; }, false},
      {"wheel 0", false, [](W w) { w->Edit13->SetText("0"); }, [](F f, W) { return f->wheelscroll == 10; }, true},
      {"trace width 2", false, [](W w) { w->Edit14->SetText("2"); },
       [](F f, W w) { return f->tracewidthcanvas == 1.0 && w->Edit14->Text() == "1.0"; }, false},
      {"arrow 25", false, [](W w) { w->Edit16->SetText("25"); },
       [](F f, W w) { return f->arrowlength == 8 && w->Edit16->Text() == "8"; }, false},
      {"ellipse step 0.05", false, [](W w) { w->Edit12->SetText("0.05"); },
       [](F f, W w) { return f->ellipsedeltadegree == 0.1 && w->Edit12->Text() == "0.1"; }, false},
      {"ellipse step above a turn", false, [](W w) { w->Edit12->SetText("400"); },
       [](F f, W) { return f->ellipsedeltadegree == 5.0; }, true},
      {"z-hold -1", false, [](W w) { w->Edit29->SetText("-1"); }, [](F f, W) { return f->zholddistance == 0.0; },
       false},
      {"a letter rate", false,
       [](W w) {
         // The wheel setting is checked as well, to show that a refused rate leaves an unrelated
         // setting at its 10.
         w->CheckBox13->SetChecked(false);
         w->Edit8->SetText("abc");
       },
       [](F f, W w) { return f->rapidrate == -1 && w->Edit8->Color() == clRed && f->wheelscroll == 10; }, true},
      {"a rate too large for the file", false,
       [](W w) {
         // 1e40 is a valid double but lies beyond the largest float, about 3.4e38; the rate has to
         // stay at -1.
         w->CheckBox14->SetChecked(false);
         w->Edit9->SetText("1e40");
       },
       [](F f, W) { return f->cuttingrate == -1; }, true},
      {"a rate in inches", true,
       [](W w) {
         // Rates are held in centimetres: 10 in times 2.54 is 25.4.
         w->CheckBox14->SetChecked(false);
         w->Edit9->SetText("10");
       },
       [](F f, W) { return f->cuttingrate == 25.4; }, false},
      {"roughing depth 0", false,
       [](W w) {
         // Zero is a valid roughing depth. It must also reach entry 2 of the material depths and
         // clear the linked flag.
         w->CheckBox3->SetChecked(false);
         w->Edit5->SetText("0");
       },
       [](F f, W) { return f->depthofsinglecut == 0 && f->materialsinglecut[2] == 0 && !f->singlecutlinked; }, false},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    // On the first row the fixture is already set up, so restore_ receives a second set of entries
    // on top of the first; TearDown runs both, ending with the oldest.
    SettingsTest::SetUp();
    // The qualified call above skips this class's own SetUp, so its two settings are repeated
    // here.
    Kind(5);
    boxes().okBoxesAnswerThemselves = true;
    // The unit has to be chosen before the window opens, because opening fills the edits in the
    // current unit.
    if (c.inches) Inches();
    Open();
    c.type(w);
    Apply();
    // EXPECT rather than ASSERT: a failing row must still reach the TearDown at the end of the
    // loop, and the later rows must still run.
    EXPECT_TRUE(c.holds(f, w));
    EXPECT_EQ(Boxes(FinalWarning), c.refused ? 1 : 0);
    EXPECT_EQ(w->Label34->Caption(),
              c.refused ? "(Settings will be applied and made current.)" : "(Settings are current.)");
    EXPECT_EQ(w->Label35->Caption(), "(Current settings will be saved and applied when the program is started.)");
    SettingsTest::TearDown();
  }
  // The last row has torn the fixture down, but the test framework calls TearDown once more after
  // the body, so it is set up again for that call.
  SettingsTest::SetUp();
}

// A conflict between two depths brings its own message first and the final warning second, and the
// finish depth stays at 0.4.
TEST_F(ConfigApplyTest, AFinishDepthBelowTheRoughingDepthIsRefusedWithItsOwnWarning) {
  Open();
  w->CheckBox1->SetChecked(false);
  w->Edit2->SetText("0.2");
  Apply();
  // ASSERT, because the lines below index both boxes.
  ASSERT_EQ(boxes().boxes.size(), 2u);
  EXPECT_EQ(boxes().boxes[0].text,
            "The {Finish Depth of Cut} must be greater \nthan the {Depth of Cut Per Pass : Roughing}.");
  EXPECT_EQ(boxes().boxes[0].caption, "Warning !");
  EXPECT_EQ(boxes().boxes[1].text, FinalWarning);
  EXPECT_EQ(w->Edit2->Color(), clRed);
  EXPECT_EQ(f->finishdepth, 0.4);
}

// In torch mode Edit11, which takes the spindle speed in the table above, takes the torch-off
// dwell. The refused 1.5 in Edit7 must not keep the valid 250 and 20 from being applied.
TEST_F(ConfigApplyTest, TorchDwellsThatAreNoIntegersAreRefusedAndApplyGoesOn) {
  Kind(5, true);
  Open();
  EXPECT_EQ(w->Label16->Caption(), "Torch ON Dwell Time (ms)");
  w->Edit7->SetText("1.5");
  w->Edit11->SetText("250");
  w->Edit13->SetText("20");
  Apply();
  EXPECT_EQ(w->Edit7->Color(), clRed);
  EXPECT_EQ(f->torchondwell, 0);
  EXPECT_EQ(f->torchoffdwell, 250);
  EXPECT_EQ(f->wheelscroll, 20);
  EXPECT_EQ(Boxes(FinalWarning), 1);
}

// After a restart from a saved file the work size is no default any more: an APPLY
// that changes nothing must keep 23.125 x 15.125 in, not the "23.1" x "15.1" shown.
TEST_F(ConfigApplyTest, AnApplyThatChangesNothingKeepsEverySetting) {
  Inches();
  f->usedefaultwidth = f->usedefaultheight = false;
  f->workwidth = 23.125;
  f->workheight = 15.125;
  Open();
  EXPECT_EQ(w->EditWidth->Text(), "23.1");
  // The step of 100 units is 100 / 14400 = 0.00694 in, shown as 0.0069. Read back from the text it
  // would be 99.36, hence 99, so the check for 100 below fails if APPLY parses an untouched edit.
  EXPECT_EQ(w->Edit17->Text(), "0.0069");
  // Copied by value after the window has opened and before APPLY, so the comparisons below see
  // just what APPLY changed.
  const ZentovaMainState before = *f;
  Apply();
  EXPECT_TRUE(boxes().boxes.empty());
  EXPECT_EQ(f->workwidth, 23.125);
  EXPECT_EQ(f->workheight, 15.125);
  // 23.125 x 15.125 in is the second preset, which an APPLY working from the rounded texts would
  // miss.
  EXPECT_TRUE(f->Work24x32->Checked());
  EXPECT_EQ(f->parabolaexportdeltax, 100);
  EXPECT_EQ(f->depthofcut, before.depthofcut);
  EXPECT_EQ(f->zholddistance, before.zholddistance);
  EXPECT_EQ(f->clearance, before.clearance);
  EXPECT_EQ(f->drilldiameter, before.drilldiameter);
  EXPECT_EQ(f->ellipsedeltadegree, before.ellipsedeltadegree);
  EXPECT_EQ(w->Label34->Caption(), "(Settings are current.)");
}

TEST_F(ConfigApplyTest, TheAxisPictureFollowsTheCoordinateSystemAndAMissingOneIsReportedOnce) {
  Kind(5);
  Open();
  w->RadioButtonRightHanded->SetChecked(true);
  w->RadioButtonMiddle->SetChecked(true);
  Apply();
  EXPECT_FALSE(f->lefthanded);
  EXPECT_EQ(f->workspaceorigin, 2);
  EXPECT_FALSE(axisbitmap->Empty());
  EXPECT_TRUE(boxes().boxes.empty());
  // The folder is swapped after a successful APPLY, so the bitmap is full at this point and the
  // later check for an empty one shows that the old picture was dropped.
  f->programfolder = "/nonexistent-program-folder";
  // Gives the second APPLY a real change, to show that a missing picture does not stop the other
  // settings from being applied.
  w->Edit13->SetText("30");
  Apply();
  ASSERT_EQ(boxes().boxes.size(), 1u);
  EXPECT_TRUE(boxes().boxes[0].text.contains("axis_righthand_middle.bmp"));
  EXPECT_TRUE(axisbitmap->Empty());
  EXPECT_EQ(f->wheelscroll, 30);
  EXPECT_EQ(w->Label34->Caption(), "(Settings are current.)");
}

// Where the red x arrow and the blue y arrow of a work-area picture lie: the middle of
// the box around each colour's pixels.
struct ArrowPlaces {
  QPointF x, y;
};
// A colour with no matching pixel leaves its box null, and the centre is then 0,0. The boxes are
// turned into QRectF so that the centre keeps halves: columns 10 to 13 are 4 wide and centre on
// 12.
ArrowPlaces ArrowsOf(const QImage& image) {
  QRect red, blue;
  for (int j = 0; j < image.height(); ++j)
    for (int i = 0; i < image.width(); ++i) {
      const QColor c = image.pixelColor(i, j);
      // The upper bounds on the other two channels keep white and grey out: white has red 255 but
      // also green 255.
      if (c.red() > 150 && c.green() < 60 && c.blue() < 60) red |= QRect(i, j, 1, 1);
      if (c.blue() > 180 && c.red() < 80 && c.green() < 80) blue |= QRect(i, j, 1, 1);
    }
  return {QRectF(red).center(), QRectF(blue).center()};
}

// The mill page's work-area picture shows the frame in force, as the window opens and
// after APPLY: the x arrow at the origin's side, the y arrow at its height, each frame its
// own picture.
TEST_F(ConfigApplyTest, TheWorkAreaPictureShowsTheFrameInForce) {
  struct Frame {
    int origin;
    bool lefthanded;
  };
  // Filled right-handed first, then left-handed, with origins 0 to 4 in each half, so a frame's
  // index is its origin, plus 5 when left-handed.
  std::vector<QImage> seen;
  for (const bool lefthanded : {false, true})
    for (int origin = 0; origin < 5; ++origin) {
      const std::string what = std::to_string(origin) + (lefthanded ? " left-handed" : " right-handed");
      f->workspaceorigin = origin;
      f->lefthanded = lefthanded;
      Open();
      const QImage picture = w->ImageWorkPiece->Picture()->Image();
      ASSERT_FALSE(picture.isNull()) << what;
      // The expected name comes from FramePictureFile, so equality proves just that this file was
      // loaded; the arrow checks below test whether the file shows the right frame.
      EXPECT_EQ(picture, LoadPictureFile(ProgramFile(FramePictureFile("config_workpiece", origin, lefthanded))))
          << what;
      // The stock spans the left 124 pixels of the picture, its middle at x 69 and y 46.
      const ArrowPlaces arrows = ArrowsOf(picture);
      // Origins 0, 1, 3 and 4 are the corners top left, bottom left, top right and bottom right.
      // For 4, both arrows must lie beyond x 69 and below y 46.
      const bool right = origin == 3 || origin == 4, bottom = origin == 1 || origin == 4;
      if (origin != 2) {
        EXPECT_EQ(arrows.x.x() > 69, right) << what;
        EXPECT_EQ(arrows.y.y() > 46, bottom) << what;
        EXPECT_EQ(arrows.x.y() > 46, bottom) << what;
        EXPECT_EQ(arrows.y.x() > 69, right) << what;
      } else {
        // With the origin in the middle, the arrows lie off centre in the direction their axes
        // grow, so x is to the right in both systems and y alone tells them apart.
        EXPECT_GT(arrows.x.x(), 69) << what;
        EXPECT_EQ(arrows.y.y() > 46, lefthanded) << what << ": y grows down the screen when left-handed";
      }
      // Compares against the frames already seen, which over the ten turns covers all 45 pairs.
      for (const QImage& other : seen) EXPECT_NE(picture, other) << what;
      seen.push_back(picture);
    }

  // APPLY puts the chosen frame in force and the picture follows; the shipped frame has
  // its origin at the bottom left and y growing up.
  f->workspaceorigin = 0;
  // Starts from top left and left-handed, so that APPLY has to change both the origin and the
  // direction.
  f->lefthanded = true;
  Open();
  w->RadioButtonRightHanded->SetChecked(true);
  w->RadioButtonBottomLeft->SetChecked(true);
  Apply();
  ASSERT_EQ(f->workspaceorigin, 1);
  ASSERT_FALSE(f->lefthanded);
  // Index 1 is the right-handed picture with its origin at the bottom left.
  EXPECT_EQ(w->ImageWorkPiece->Picture()->Image(), seen[1]);

  // A folder without the picture leaves it empty rather than showing another frame.
  f->programfolder = "/nonexistent-program-folder";
  // Another origin is chosen so that the frame changes and a new picture has to be looked up in
  // the missing folder.
  w->RadioButtonMiddle->SetChecked(true);
  Apply();
  EXPECT_TRUE(w->ImageWorkPiece->Picture()->Empty());
}

// A new drawing colour scheme and background show as APPLY is clicked, without waiting
// for a timer tick: the canvas is then what the next full repaint draws.
TEST_F(ConfigApplyTest, NewColoursArePaintedAtOnce) {
  ObjectRecord line = blankrecord;
  line.type = otLine;
  // Dividing by machinetopixel turns pixels into machine units, here for a line from 40,40 to
  // 200,120; the casts drop the fraction.
  line.x1 = line.y1 = static_cast<int32_t>(40 / Conv->machinetopixel);
  line.x2 = static_cast<int32_t>(200 / Conv->machinetopixel);
  line.y2 = static_cast<int32_t>(120 / Conv->machinetopixel);
  PutDrawing({line});
  f->canvasdrawcolor = f->canvasbackcolor = 0;
  f->Tag = 0;
  FullRepaint();
  // Copies the image, not the pointer, so that later painting on the canvas leaves this one
  // unchanged.
  const QImage before = *f->maincanvas->Image();
  Open();
  w->RadioButton34->SetChecked(true);
  w->RadioButton40->SetChecked(true);
  Apply();
  EXPECT_EQ(f->canvasdrawcolor, 1);
  EXPECT_EQ(f->canvasbackcolor, 1);
  // Taken before the next FullRepaint, because the test is about what APPLY alone has painted.
  const QImage applied = *f->maincanvas->Image();
  EXPECT_FALSE(applied == before) << "the old colours stay until a tick";
  FullRepaint();
  // A full repaint must change nothing more, which rules out an APPLY that recolours just part of
  // the canvas.
  EXPECT_TRUE(*f->maincanvas->Image() == applied);
  // The fixture's SetUp records neither the two colours nor the drawing, so the test puts them
  // back itself.
  f->canvasdrawcolor = f->canvasbackcolor = 0;
  PutDrawing({});
}

}  // namespace
