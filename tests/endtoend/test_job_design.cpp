// A design job as the draughtsman runs it, through the main window's menus, wizards,
// mouse and message boxes: a 10 cm line typed in the line window, the text "Zentova 123"
// placed by the text wizard, a leader measurement of the line, the drawing printed to PDF
// at its real size and the line measured on the page, the French and Spanish texts and
// back, then every command stepped back with Undo.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <vector>

#include "clickengine/LeaderWizard.h"
#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "input/LineParameters.h"
#include "model/Conv.h"
#include "model/DrawingExtent.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "render/ManualPageSetup.h"
#include "settings/Settings.h"
#include "support/ClickScript.h"
#include "support/FakeServices.h"
#include "support/TextSnapshot.h"
#include "lang/Lang.h"
#include "support/Oracle.h"

namespace {

class DesignJob : public ClickScriptTest {
 public:
  TForm_Zentova* f = nullptr;
  QTemporaryDir dir;

  TextSnapshot texts;

  void SetUp() override {
    ClickScriptTest::SetUp();
    f = Form_Zentova;
    texts = TextSnapshot::Take();
    // Start-up: the machine kind, then line 1 of "config.txt", English.
    machinekind = 18;
    torchmode = 0;
    settings::programversionsetfunc(*f);
    lang::English1Click(*f, f->English1);
  }
  void TearDown() override {
    services().printer = Fakes().printer;
    Form_ManualPageSetup->Style->SetItemIndex(0);
    Form_ManualPageSetup->Hide();
    Form_LineParameters->Hide();
    if (Form_LineParameters->usemouse) Form_LineParameters->ChkBox_UseMouse->SetChecked(false);
    Form_Text->Hide();
    Form_Leader->Hide();
    f->SetWizardToolCode(-1);
    f->SetEnabled(true);
    machinekind = 6;
    settings::programversionsetfunc(*f);
    texts.Restore();
    ClickScriptTest::TearDown();
  }
};

constexpr double MmPerInch = 25.4;
constexpr int Dpi = 150;       // of the rendered page image
constexpr double Margin = 10;  // mm, on every side of the A4 page

// The 10 cm line in machine units: from 2 to 12 cm, 10 cm down.
constexpr int32_t lineleft = 11339, lineright = 68031, liney = 56693;

struct Step {
  const char* story;
  std::function<void(DesignJob&)> act;
  int added;  // objects the command adds
};

// The index of the message-table entry the TIP line shows (-1 when none).
int TipEntry() {
  const String tip = Form_Zentova->StaticText4->Caption();
  for (int i = 0; i < MessageTableSize; ++i)
    if (MessageTable[i] == tip) return i;
  return -1;
}

TEST_F(DesignJob, TextLeaderPrintAndLanguages) {
  int32_t textx = 0, texty = 0;  // the first point of the text as inserted
  const Step steps[] = {
      {"Draw > Line: 10 cm from (2, 10) to (12, 10) cm", [](DesignJob& t) {
         t.f->Line1->Click();
         TForm_LineParameters* w = Form_LineParameters;
         ASSERT_TRUE(w->Visible());
         w->Edit_X1->SetText("2");
         w->Edit_Y1->SetText("10");
         w->Edit_X2->SetText("12");
         w->Edit_Y2->SetText("10");
         w->Butn_Continue->Click();
         EXPECT_FALSE(w->Visible());
         EXPECT_TRUE(t.f->Enabled());
         const ObjectRecord& line = objects[0];
         EXPECT_EQ(line.type, otLine);
         EXPECT_EQ(line.x1, lineleft);
         EXPECT_EQ(line.x2, lineright);
         EXPECT_EQ(line.y1, liney);
         EXPECT_EQ(line.y2, liney);
       }, 1},
      {"Wizard > Text: \"Zentova 123\", Insert Text; click the base point, then where it goes", [&](DesignJob& t) {
         t.f->Text2->Click();
         TForm_Text* w = Form_Text;
         ASSERT_TRUE(w->Visible());
         EXPECT_FALSE(t.f->Enabled());
         w->Edit1->SetText("Zentova 123");
         w->Button1->Click();
         EXPECT_FALSE(w->Visible());
         ASSERT_GT(t.f->objnum, 1);
         textx = objects[1].x1, texty = objects[1].y1;
         // From the text's own corner at the origin to (3, 4) cm.
         RunClickScript({Expect().Tip(151), Click(0, 0).AtUnits().Tip(43),
                         Click(17008, 22677).AtUnits().Tip(78).Undos(1)});
       }, -1},
      {"Wizard > Leader: Insert Leader; snap on, click both ends of the line and the side above", [](DesignJob& t) {
         t.f->Text1->Click();
         ASSERT_TRUE(Form_Leader->Visible());
         Form_Leader->Button1->Click();
         t.f->SnapMenu->Click();
         ASSERT_TRUE(t.f->snapon);
         RunClickScript({Click(lineleft, liney).AtUnits(), Click(lineright, liney).AtUnits(),
                         Click(40000, 45000).AtUnits().Objects(t.f->objnum + 10).Undos(1)});
         // The extension lines stand at the two ends of the line.
         EXPECT_EQ(objects[t.f->objnum - 10].x1, lineleft);
         EXPECT_EQ(objects[t.f->objnum - 5].x1, lineright);
       }, 10},
  };
  std::vector<std::vector<ObjectRecord>> after = {{}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.story);
    const int32_t before = f->objnum;
    s.act(*this);
    if (s.added >= 0) {
      EXPECT_EQ(f->objnum - before, s.added);
    } else {
      EXPECT_GT(f->objnum, before);
    }
    after.emplace_back(objects, objects + f->objnum);
  }
  // The text moved by the two clicks: its first point 3 cm right and 4 cm down.
  EXPECT_EQ(objects[1].x1, textx + 17008);
  EXPECT_EQ(objects[1].y1, texty + 22677);

  // File > Print Setup: Real Dimensions, Done; File > Print to an A4 PDF.
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is not installed";
  const QString pdf = dir.filePath("design.pdf");
  services().printer = MakePdfFilePrinter(pdf, QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(Margin, Margin, Margin, Margin), 600);
  Fakes().printDialogs->answers.push_back(true);
  f->PrintSetup1->Click();
  ASSERT_TRUE(Form_ManualPageSetup->Visible());
  Form_ManualPageSetup->Style->SetItemIndex(0);
  Form_ManualPageSetup->Button1->Click();
  EXPECT_TRUE(f->Enabled());
  Fakes().printDialogs->answers.push_back(true);
  f->Print1->Click();
  ASSERT_GT(QFileInfo(pdf).size(), 0);
  const QString prefix = dir.filePath("page");
  QProcess p;
  p.start(pdftoppm, {"-r", QString::number(Dpi), "-gray", "-singlefile", pdf, prefix});
  std::string why;
  ASSERT_TRUE(WaitForOracle(p, why)) << "pdftoppm " << why;
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QImage page;
  ASSERT_TRUE(page.load(prefix + ".pgm"));
  auto px = [](double mm) { return static_cast<int>(std::lround(mm / MmPerInch * Dpi)); };
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  // The page lies over the drawing from its top left corner (the origin's): the line
  // lies 10 mm below the page's top plus its distance below the top of the drawing. It
  // is found as the darkest row near there at the middle of the line; its dark run
  // across that row, less the pen's thickness down the column (the round caps), is its
  // length.
  ASSERT_EQ(f->workspaceorigin, 0);
  DrawingBox extent;
  ASSERT_TRUE(DrawingExtent(objects, f->objnum, extent));
  const double mmpermachine = 10 / Conv->machineunitspercm;
  const double linemm = (liney - extent.y0) * mmpermachine, midmm = ((lineleft + lineright) / 2.0 - extent.x0) * mmpermachine;
  const int mid = px(Margin + midmm);
  int row = px(Margin + linemm);
  for (int y = px(Margin + linemm - 0.5); y <= px(Margin + linemm + 0.5); ++y)
    if (qGray(page.pixel(mid, y)) < qGray(page.pixel(mid, row))) row = y;
  ASSERT_TRUE(dark(mid, row)) << "no line near " << Margin + linemm << " mm down the page";
  int left = mid, right = mid, top = row, bottom = row;
  while (left > 0 && dark(left - 1, row)) --left;
  while (right + 1 < page.width() && dark(right + 1, row)) ++right;
  while (top > 0 && dark(mid, top - 1)) --top;
  while (bottom + 1 < page.height() && dark(mid, bottom + 1)) ++bottom;
  const double length = double((right - left + 1) - (bottom - top + 1)) / Dpi * MmPerInch;
  EXPECT_NEAR(length, 100.0, 0.5);
  EXPECT_NEAR((left + right + 1) / 2.0 / Dpi * MmPerInch, Margin + midmm, 0.5);

  // Draw > Line with Use Mouse: the TIP line asks for the first point of the line.
  f->Line1->Click();
  Form_LineParameters->ChkBox_UseMouse->SetChecked(true);
  Form_LineParameters->Butn_Continue->Click();
  EXPECT_FALSE(Form_LineParameters->Visible());
  EXPECT_TRUE(f->drawline);
  EXPECT_EQ(f->StaticText4->Caption(), MessageTable[184]);

  // Language > French, Spanish, English: the menus and the TIP line follow, and English
  // comes back word for word.
  const TextSnapshot english = TextSnapshot::Take();
  const int tip = TipEntry();
  ASSERT_GE(tip, 0);
  struct Language {
    TMenuItem* item;
    const char* file;  // the File menu's caption
  } languages[] = {{f->French1, "&Fichier"}, {f->Spanish1, "&Archivo"}, {f->English1, "&File"}};
  for (const Language& l : languages) {
    SCOPED_TRACE(l.file);
    l.item->Click();
    EXPECT_TRUE(l.item->Checked());
    EXPECT_EQ(f->File1->Caption(), QString::fromUtf8(l.file));
    EXPECT_EQ(f->StaticText4->Caption(), MessageTable[tip]);
  }
  for (const QString& d : TextSnapshot::Take().Differences(english)) ADD_FAILURE() << d.toStdString();

  // Edit > Undo: the leader, the text placement and the line, one command each.
  for (size_t k = after.size() - 1; k > 0; --k) {
    SCOPED_TRACE(steps[k - 1].story);
    f->Undo2->Click();
    ASSERT_EQ(f->objnum, int32_t(after[k - 1].size()));
    for (int32_t i = 0; i < f->objnum; ++i) EXPECT_TRUE(SameRecord(objects[i], after[k - 1][i])) << i;
  }
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

}  // namespace
