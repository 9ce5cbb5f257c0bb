// A job opened knows the tool its routed paths were made for: asked only when they were
// all made for one tool other than the one set, in the milling and plasma kinds; Yes sets
// it as the Machine menu does, No leaves the tool set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "toolpath/ToolChange.h"

namespace {

class OpenedToolTest : public ProgramTest {};

// A routed line made for the tool (cm), at the depth (cm).
ObjectRecord Path(double tool, double depth = 0.4) {
  // Starting from blankrecord gives the fields not set below a known value; between the table's
  // paths only the tool diameter and the depth differ.
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = 0, r.y1 = 0, r.x2 = 1000, r.y2 = 0;
  r.tooldiameter = tool;
  r.depth = depth;
  return r;
}

TEST_F(OpenedToolTest, AskedOnlyWhenEveryPathWasMadeForOneOtherTool) {
  TForm_Zentova* f = Form_Zentova;
  struct Row {
    const char* what;
    int kind;  // 0 milling, 1 plasma, 2 lathe
    double set;
    std::vector<ObjectRecord> paths;
    // An empty question also means that no answer is scripted and no box may appear.
    const char* question;  // empty: none
    // IDYES doubles as the expected return value: the function must return true for just those
    // rows, and 0 stands where nothing is asked.
    int answer;
    double after;
    // A pointer to member, so the table can name a menu item and the loop reads it from the form;
    // null skips the check.
    TMenuItem* TForm_Zentova::*checked;
  };
  // 0.31755 against a set 0.3175 is 0.00005 cm apart and must raise no question, so the match has
  // a tolerance. The question shows four decimals, 0.47625 as 0.4763, while the full 0.47625 must
  // be set.
  const Row rows[] = {
      {"no paths", 0, 0.3175, {}, "", 0, 0.3175, nullptr},
      {"the paths made for the tool set", 0, 0.3175, {Path(0.3175), Path(0.31755)}, "", 0, 0.3175, nullptr},
      {"all made for the 6 mm tool, Yes", 0, 0.3175, {Path(0.6), Path(0.6)},
       "This job was made for the 0.6000cm tool; set it now?", IDYES, 0.6, &TForm_Zentova::DrillCustom1},
      {"all made for the 6 mm tool, No", 0, 0.3175, {Path(0.6), Path(0.6)},
       "This job was made for the 0.6000cm tool; set it now?", IDNO, 0.3175, nullptr},
      {"all made for the second standard tool, Yes", 0, 0.6, {Path(0.47625)},
       "This job was made for the 0.4763cm tool; set it now?", IDYES, 0.47625, &TForm_Zentova::DrillDiameter04763cm1},
      {"all made for the first standard tool, Yes", 0, 0.6, {Path(0.3175)},
       "This job was made for the 0.3175cm tool; set it now?", IDYES, 0.3175, &TForm_Zentova::BiteDremel181},
      {"made for two tools", 0, 0.3175, {Path(0.6), Path(0.47625)}, "", 0, 0.3175, nullptr},
      {"some made for the tool set", 0, 0.3175, {Path(0.6), Path(0.3175)}, "", 0, 0.3175, nullptr},
      {"a keep-out line and a move at no depth do not count", 0, 0.3175,
       {Path(0.6), Path(0.3175, KeepOutDepth), Path(0.47625, 0)},
       "This job was made for the 0.6000cm tool; set it now?", IDYES, 0.6, &TForm_Zentova::DrillCustom1},
      {"the plasma nest's kerf", 1, 0.3175, {Path(0.15)}, "This job was made for the 0.1500cm kerf; set it now?",
       IDYES, 0.15, &TForm_Zentova::DrillCustom1},
      {"the lathe keeps its tool", 2, 0.3175, {Path(0.05)}, "", 0, 0.3175, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ResetProgramState();
    // Plasma, kind 1, turns on both millingmode and torchmode; the lathe turns on lathemode alone.
    millingmode = r.kind < 2;
    torchmode = r.kind == 1;
    lathemode = r.kind == 2;
    f->drilldiameter = r.set;
    f->tracecnt = static_cast<int32_t>(r.paths.size());
    for (size_t i = 0; i < r.paths.size(); ++i) routs[i] = r.paths[i];
    if (*r.question) Fakes().messages->Script(r.answer);
    EXPECT_EQ(toolpath::openedtoolfunc(*f), r.answer == IDYES);
    const auto& boxes = Fakes().messages->boxes;
    if (!*r.question) {
      EXPECT_TRUE(boxes.empty());
    } else {
      // Asserted, not expected, since boxes[0] is read next; a failure here ends the whole test,
      // later rows included.
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text.toStdString(), r.question);
      EXPECT_EQ(boxes[0].flags, MB_YESNO);
    }
    EXPECT_DOUBLE_EQ(f->drilldiameter, r.after);
    if (r.checked) {
      EXPECT_TRUE((f->*r.checked)->Checked());
    }
    // The paths were written to routs with no objects put behind them, so the count is dropped at
    // the end of the row.
    f->tracecnt = 0;
  }
}

}  // namespace
