// The plasma job: a bracket with a bolt hole drawn from typed coordinates, routed and
// exported for a torch. Every cut runs between a torch on and a torch off, each followed
// by its dwell in seconds, and no line of the program moves Z.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>

#include "MillJobs.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Stores.h"
#include "settings/ConfigPanel.h"
#include "support/FakeServices.h"
#include "support/Rs274.h"

namespace {

using jobs::Step;

class PlasmaJob : public jobs::JobTest {
 protected:
  void TearDown() override {
    Form_ConfigPanel->Hide();
    JobTest::TearDown();
  }
  QTemporaryDir dir;
};

TEST_F(PlasmaJob, BracketCutWithTheTorch) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, true);
  const String rs = dir.filePath("bracket.rs"), nc = dir.filePath("bracket.nc");

  // The bracket: an L of legs 10 and 8 cm, 2 and 3 cm wide, with a bolt hole of 1.2 cm in
  // the upright leg.
  Step hole = Circle(3.5, 7, 0.6);
  hole.check = [&] { EXPECT_EQ(f->objnum, 7); };
  Run({
      {"Configuration > Configuration Panel: hard plastic, stepper motors and the RS274/NGC controller; "
       "the torch dwells 500 ms on and 300 ms off; APPLY, close",
       [&] { QuickSettingsRs274("500", "300"); },
       false,
       [&] {
         EXPECT_EQ(f->torchondwell, 500);
         EXPECT_EQ(f->torchoffdwell, 300);
       }},
      Line(2, 2, 12, 2),
      Line(12, 2, 12, 4),
      Line(12, 4, 5, 4),
      Line(5, 4, 5, 10),
      Line(5, 10, 2, 10),
      Line(2, 10, 2, 2),
      hole,
      {"Machine > Rout Automatically: a click on the bolt hole, so that it is cut before the outline frees "
       "the part",
       [&] {
         Menu(f->Rout1);
         ClickAt(objects[6].x1, objects[6].y1);
       },
       true,
       [&] {
         EXPECT_EQ(f->tracecnt, 7);
         EXPECT_EQ(routindex[6], 0) << "the hole first";
         EXPECT_FALSE(Compute->integritycheck());
       }},
      {"Machine > Export: the rout script and the G-code",
       [&] {
         Answers({IDOK});  // where the exported files go
         Paths({rs, nc});
         Menu(f->Export1);
       }},
  });
  ASSERT_FALSE(HasFailure());

  // The program as text: the torch frames every cut; dwells in seconds; no Z word.
  const std::string program = jobs::ReadText(nc);
  std::istringstream lines(program);
  std::string line, previous;
  bool torch = false, dwellnext = false;
  double dwell = 0;
  int frames = 0, cuts = 0, firstframearcs = 0;
  // Qt's expressions, not <regex>: g++ 12 warns of uninitialised members inside <regex>
  // in the sanitizer build. Each but z matches the whole line.
  const auto whole = [](const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
  };
  static const QRegularExpression cut = whole(R"((N\d+ )?G0?[123]\b.*)"),
                                  z(QStringLiteral(R"(\bZ-?[0-9.])"));
  static const QRegularExpression on = whole(R"((N\d+ )?M0?[34]\b.*)"), off = whole(R"((N\d+ )?M0?5\b.*)");
  static const QRegularExpression dwellword = whole(R"((N\d+ )?G0?4 P([0-9.]+)\s*)"),
                                  rapid = whole(R"((N\d+ )?G0?0\b.*)");
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    SCOPED_TRACE(line);
    const QString text = QString::fromStdString(line);
    EXPECT_FALSE(z.match(text).hasMatch()) << "a Z word in a torch program";
    if (dwellnext) {
      const QRegularExpressionMatch m = dwellword.match(text);
      ASSERT_TRUE(m.hasMatch()) << "no dwell after " << previous;
      EXPECT_DOUBLE_EQ(m.captured(2).toDouble(), dwell) << "the dwell in seconds";
      dwellnext = false;
    } else if (on.match(text).hasMatch()) {
      EXPECT_FALSE(torch) << "the torch lit twice";
      torch = dwellnext = true;
      dwell = f->torchondwell / 1000.0;
      ++frames;
    } else if (off.match(text).hasMatch()) {
      EXPECT_TRUE(torch) << "the torch put out while out";
      torch = false;
      dwellnext = true;
      dwell = f->torchoffdwell / 1000.0;
    } else if (rapid.match(text).hasMatch()) {
      EXPECT_FALSE(torch) << "a rapid move with the torch lit";
    } else if (cut.match(text).hasMatch()) {
      EXPECT_TRUE(torch) << "a cut with the torch out";
      if (frames == 1) firstframearcs += line.find("G3") != std::string::npos || line.find("G2") != std::string::npos;
      ++cuts;
    }
    previous = line;
  }
  EXPECT_FALSE(torch) << "the program ends with the torch lit";
  EXPECT_EQ(frames, 2) << "one frame for the bracket, one for its hole";
  EXPECT_GE(cuts, 7);
  EXPECT_EQ(firstframearcs, 1) << "the hole is the first cut";

  // LinuxCNC's interpreter runs it, and nothing moves off the work surface.
  for (const CanonMove& m : RunRs274(program, false)) EXPECT_EQ(m.z, 0.0);

  UndoBackThrough();
}

// A slot narrower than the kerf, clicked inside by segment: no offset is made, the user
// is told, and the slot is kept out of routing rather than cut on its line, wider than
// drawn; the rest of the drawing is routed as before.
TEST_F(PlasmaJob, ASlotNarrowerThanTheKerfIsKeptOutOfRouting) {
  TForm_Zentova* f = Form_Zentova;
  MachineKind(5, true);
  Run({
      {"Configuration > Configuration Panel: quick settings for the RS274/NGC controller; APPLY, close",
       [&] { QuickSettingsRs274("500", "300"); }},
      Line(2, 2, 6, 2),
      Line(6, 2, 6, 2.1),
      Line(6, 2.1, 2, 2.1),
      Line(2, 2.1, 2, 2),
      Circle(8, 2, 1),
      {"Select > Segment, Edit > Automatic Contour Offsetting: a click inside the 1 mm slot; the message, OK",
       [&] {
         Menu(f->Segment1);
         Menu(f->AutomaticContourOffseting1);
         Answers({IDOK});
         ClickAt((objects[0].x1 + objects[0].x2) / 2.0, (objects[0].y1 + objects[2].y1) / 2.0);
       },
       true,
       [&] {
         ASSERT_FALSE(Fakes().messages->boxes.empty());
         const std::string text = Fakes().messages->boxes.back().text.toStdString();
         EXPECT_NE(text.find("No offset was made"), std::string::npos) << text;
         EXPECT_NE(text.find("kept out of routing"), std::string::npos) << text;
         EXPECT_EQ(f->objnum, 5);
       }},
      {"Machine > Rout Automatically: a click on the circle",
       [&] {
         Menu(f->Rout1);
         ClickAt(objects[4].x1, objects[4].y1);
       },
       true,
       [&] {
         EXPECT_EQ(f->tracecnt, 1) << "the circle only";
         for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(routed[i]) << "the slot's side " << i;
       }},
  });
  UndoBackThrough();
}

}  // namespace
