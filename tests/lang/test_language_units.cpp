// The unit-bearing Machine items as a language switch and as a unit switch word them, the
// language of "config.txt" at start-up, and a start in a language against a switch to it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LanguageKit.h"
#include "core/Globals.h"
#include "model/Conv.h"
#include "settings/ConfigFile.h"
#include "lang/Lang.h"

namespace {

using M = ZentovaMainControls;

// One expected caption under one language, unit and checked state. The loop copies value1 into the
// work width, tool size and depth alike, so a row gives just the number its item shows, and 0
// where the caption is fixed.
struct UnitCase {
  int language;
  bool metric;
  // A pointer to member lets this constant table name the item without a form; the test resolves
  // it against Form_Zentova with f->*c.item.
  TMenuItem* M::*item;
  bool checked;
  double value1;  // work width, tool size or depth (cm; the work size in the unit shown)
  double value2;  // work height
  const char* expected;
};

// Tool sizes and depths stay in cm even for inch captions: 0.3175 / 2.54 gives 0.125" and 1.2 /
// 2.54 gives 0.472". A work size of 15.75 is already in inches and shows as 15.750". Captions must
// match exactly, including the leading blank or & that some carry.
const UnitCase kUnitCases[] = {
    {1, true, &M::WorkCustom2, true, 123.4, 45.0, "Aire de Machinage : 123.4cmx45.0cm"},
    {1, true, &M::WorkCustom2, false, 123.4, 45.0, "Aire de travail sur mesure"},
    {0, false, &M::WorkCustom2, true, 15.75, 9.5, "Custom : 15.750\"x9.500\""},
    {0, true, &M::DrillCustom1, true, 0.25, 0, "Drill Diameter : Custom 0.2500cm"},
    {0, true, &M::DrillCustom1, false, 0.25, 0, "Drill Diameter : Custom"},
    {1, false, &M::DrillCustom1, true, 0.3175, 0, "Diamètre Mèche : Utilisateur 0.125\""},
    {2, true, &M::DepthofCut1, true, 1.2, 0, "&Profundidad de Corte : 1.20cm"},
    {2, false, &M::DepthofCut1, true, 1.2, 0, "Profundidad de Corte : 0.472\""},
    {1, false, &M::Work12x16, false, 0, 0, "Aire de Machinage : 15.750\"x9.500\""},
    {1, true, &M::Work24x32, false, 0, 0, "Aire de Machinage : 60.6cmx40.3cm"},
    {2, true, &M::DrillDiameter04763cm1, false, 0, 0, "Diámetro de Taladro : 0.4763cm"},
    {2, false, &M::BiteDremel181, false, 0, 0, "Diámetro de Taladro : 0.125\""},
    {0, false, &M::DepthofCut500cm1, false, 0, 0, "Depth of Cut : 0.157\""},
    {2, true, &M::Grid1, false, 0, 0, " Cuadrícula = 0.5cm"},
    {0, false, &M::Grid1, false, 0, 0, "Grid = 0.2\""},
};

class UnitCaptions : public LanguageTest {};

// A language switch and a unit switch word the items alike.
TEST_F(UnitCaptions, WordTheItemsByLanguageUnitAndChoice) {
  TForm_Zentova* f = Form_Zentova;
  for (const UnitCase& c : kUnitCases) {
    // The units are two separate flags, so both are written for each row, always as opposites.
    Conv->unitmetric = c.metric;
    Conv->unitimperial = !c.metric;
    f->workwidth = c.value1;
    f->workheight = c.value2;
    f->drilldiameter = c.value1;
    f->depthofcut = c.value1;
    lang::languagefunc(*f, c.language);
    (f->*c.item)->SetChecked(c.checked);
    // unitcaptionsfunc takes no language argument, so its pass relies on the language that the
    // languagefunc calls before it left in force.
    for (bool unitswitch : {false, true}) {
      if (unitswitch) lang::unitcaptionsfunc(*f);
      else lang::languagefunc(*f, c.language);
      EXPECT_EQ((f->*c.item)->Caption(), QString::fromUtf8(c.expected))
          << "language " << c.language << (unitswitch ? " unit switch" : " setter") << (c.metric ? " cm" : " in");
    }
    (f->*c.item)->SetChecked(false);
  }
}

// The tool word of the machine kind in force is read each time.
TEST_F(UnitCaptions, NameTheToolWordOfTheMachineKind) {
  TForm_Zentova* f = Form_Zentova;
  // drillcaption is a global that outlives the test. The checks below are EXPECT, which carry on
  // after a failure, so the restoring lines at the end are still reached.
  const String saved = drillcaption;
  drillcaption = QStringLiteral("Kerf Width");
  Conv->unitmetric = 0;
  Conv->unitimperial = 1;
  lang::languagefunc(*f, 0);
  EXPECT_EQ(f->BiteDremel181->Caption(), QStringLiteral("Kerf Width : 0.125\""));
  // Switching to English also refills the message table, so entry 152 takes up the new tool word
  // together with the menu items.
  EXPECT_EQ(MessageTable[152], QStringLiteral("TIP : 'Input Kerf Width size'"));
  lang::languagefunc(*f, 1);
  EXPECT_EQ(f->BiteDremel181->Caption(), QString::fromUtf8("Largeur de Saignée : 0.125\""));
  lang::languagefunc(*f, 2);
  EXPECT_EQ(f->BiteDremel181->Caption(), QString::fromUtf8("Ancho de Corte : 0.125\""));
  drillcaption = saved;
  Conv->unitmetric = 1;
  Conv->unitimperial = 0;
}

TEST_F(UnitCaptions, UnknownLanguageLeavesTheItems) {
  TForm_Zentova* f = Form_Zentova;
  f->Work12x16->SetCaption(QStringLiteral("as before"));
  // The language is set directly, as no setter is called here. With 7 the unit switch must leave
  // the marker caption as it was.
  f->language = 7;
  lang::unitcaptionsfunc(*f);
  EXPECT_EQ(f->Work12x16->Caption(), QStringLiteral("as before"));
}

class StartupLanguage : public LanguageTest {
 protected:
  // Writes a two-line configuration and returns the result of reading it. WriteOnly truncates, so
  // a second call in the same test leaves nothing of the first file.
  bool Read(const char* firstline) {
    QFile file(dir_.filePath("config.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(firstline);
    // The unit line is fixed at 0, so captions checked after a read are in cm.
    file.write("\n0         //units selection    : 0=metric(cm)  , 1=imperial(in)\n");
    // Closing flushes the buffered text to disk before ReadConfigFile opens the same path.
    file.close();
    return ReadConfigFile(Form_Zentova, dir_.filePath("config.txt"));
  }
  QTemporaryDir dir_;
};

TEST_F(StartupLanguage, LineOneChoosesTheSetter) {
  TForm_Zentova* f = Form_Zentova;
  ASSERT_TRUE(Read("1         //language selection : 0=english     , 1=french        , 2=spanish"));
  EXPECT_EQ(f->language, 1);
  EXPECT_TRUE(f->French1->Checked());
  EXPECT_EQ(f->StaticText4->Caption(), QString::fromUtf8("CONSEIL : 'sélectionner une commande du MENU'"));
  // The same size as 15.750"x9.500" in inches: 15.75 * 2.54 = 40.005 and 9.5 * 2.54 = 24.13, each
  // shown to one decimal.
  EXPECT_EQ(f->Work12x16->Caption(), QStringLiteral("Aire de Machinage : 40.0cmx24.1cm"));

  ASSERT_TRUE(Read("2"));
  EXPECT_EQ(f->language, 2);
  // Text without a number counts as 0 and does run the English setter, which is why Label5 is
  // checked as well as the language.
  ASSERT_TRUE(Read("no number"));
  EXPECT_EQ(f->language, 0);
  EXPECT_EQ(f->Label5->Caption(), QStringLiteral("3 POINTS"));
}

TEST_F(StartupLanguage, OtherValuesRunNoSetter) {
  TForm_Zentova* f = Form_Zentova;
  // Taken before the first read. An out-of-range value also ends with language 0, so the unchanged
  // caption is what tells it from a real choice of English.
  const String design = f->Label5->Caption();
  for (const char* line : {"3", "-1"}) {
    ASSERT_TRUE(Read(line));
    EXPECT_EQ(f->language, 0) << line;
    EXPECT_EQ(f->Label5->Caption(), design) << line;
    EXPECT_FALSE(f->French1->Checked());
  }
  // The constructor's table already holds both parabola labels.
  EXPECT_EQ(MessageTable[502], QStringLiteral("2PTS+TANGENT"));
  EXPECT_EQ(MessageTable[503], QStringLiteral("3 POINTS"));
}

}  // namespace
