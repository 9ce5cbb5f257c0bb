// The Help menu's documents: which file each tutorial and Help Topics open, and the
// message when there is nothing to open.
#include <gtest/gtest.h>

#include "help/HelpKit.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "help/Help.h"
#include "lang/Lang.h"

namespace {

// The tutorials in menu order.
const char* const Stems[41] = {
    "using_mouse", "using_shortcut", "using_zoom", "using_snap", "draw_object", "object_info", "import_dxf",
    "export_dxf", "change_attribute", "pocket", "letters", "rout_letter", "auto_offset", "export_gcode",
    "merge_part", "g00_g01", "g90_g91", "g02_g03", "g20_g21", "g64_g61", "g_misc", "create_keep_out_lathe",
    "create_construction_lathe", "rout_profile_lathe", "keep_out_rout_lathe", "change_attribute_lathe",
    "merge_profile_lathe", "wizard_profile_rough_lathe", "wizard_profile_finish_lathe",
    "gcode_rough_pass_controller_lathe", "gcode_finish_pass_controller_lathe", "config_export_lathe",
    "save_rout_lathe", "tool_location_lathe", "round_tool_lathe", "surf_revo_wizard", "surf_rev_inner_wizard",
    "tapping_wizard", "threading_wizard", "drilling_wizard", "cutting_off"};

using HelpDocuments = HelpTest;

// Each row builds the program folder afresh and clicks the same item. A directory named
// using_mouse.wmv must not count as the video, so that row still expects the page.
TEST_F(HelpDocuments, UsingTheMouseOpensVideoElsePageElseReports) {
  struct Case {
    const char* name;
    bool video, page, videoIsFolder;
    QString folderSuffix;  // appended to the program folder
    const char* opened;    // file name expected to open, or null for a message
  } cases[] = {
      {"video and page", true, true, false, "", "using_mouse.wmv"},
      {"page only", false, true, false, "", "using_mouse.html"},
      {"neither", false, false, false, "", nullptr},
      {"folder named like the video", false, true, true, "", "using_mouse.html"},
      {"folder ending in a separator", false, true, false, "/", "using_mouse.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers would decide the next row: the .wmv from "video and page" would win in "page
    // only", which expects using_mouse.html.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (c.video) Touch(folder + "/using_mouse.wmv");
    if (c.videoIsFolder) QDir().mkpath(folder + "/using_mouse.wmv");
    if (c.page) Touch(folder + "/using_mouse.html");
    // With the suffix "/" the folder already ends in a separator, yet the path expected below has
    // a single slash before the file name, so the join must not double it.
    Form_Zentova->programfolder = folder + c.folderSuffix;
    ResetFakes();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Form_Zentova->HowtoUsetheMouse1->Click();
    if (c.opened) {
      ASSERT_EQ(Shell().opened.size(), 1u);
      EXPECT_EQ(Shell().opened[0], folder + "/" + c.opened);
      EXPECT_TRUE(Fakes().messages->boxes.empty());
    } else {
      EXPECT_TRUE(Shell().opened.empty());
      ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
      // When neither file exists, the message names the page, the last candidate, and not the
      // video.
      EXPECT_EQ(Fakes().messages->boxes[0].text, "The help file was not found:\n" + folder + "/using_mouse.html");
      EXPECT_EQ(Fakes().messages->boxes[0].caption, MessageTable[213]);
    }
  }
}

TEST_F(HelpDocuments, EmptyOrRelativeFolderNeverOpensFromTheCurrentDirectory) {
  // A planted page in the working directory must not be opened.
  const QString cwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // With an empty program folder a plain join could leave the bare name using_mouse.html, which
  // the system resolves against the current directory, where this file lies. The manual planted
  // next covers Help Topics in the same way.
  Touch(dir.filePath("using_mouse.html"));
  Touch(dir.filePath("usermanual_english.pdf"));
  for (const QString& f : {QString(), QString("program")}) {
    SCOPED_TRACE(f.toStdString());
    Form_Zentova->programfolder = f;
    ResetFakes();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Form_Zentova->HowtoUsetheMouse1->Click();
    Form_Zentova->HelpTopics1->Click();
    EXPECT_TRUE(Shell().opened.empty());
    // One box for each of the two clicks, in click order, which is what lets the indexes below
    // tell the tutorial from the manual.
    ASSERT_EQ(Fakes().messages->boxes.size(), 2u);
    EXPECT_TRUE(Fakes().messages->boxes[0].text.endsWith("using_mouse.html"));
    EXPECT_TRUE(Fakes().messages->boxes[1].text.endsWith("usermanual_english.pdf"));
  }
  // The current directory belongs to the whole process and dir is deleted with the fixture, so
  // later tests need the earlier directory back.
  QDir::setCurrent(cwd);
}

TEST_F(HelpDocuments, HelpTopicsOpensTheManualOfTheLanguageOfTheMenus) {
  const char* const manuals[3] = {"usermanual_english.pdf", "usermanual_french.pdf", "usermanual_spanish.pdf"};
  for (const char* manual : manuals) Touch(folder + "/" + manual, "%PDF-1.4");
  // The language number is also the index into manuals, so 1 expects the French file. Ending on 0
  // leaves the form in English.
  for (int language : {1, 2, 0}) {
    lang::languagefunc(*Form_Zentova, language);
    Form_Zentova->HelpTopics1->Click();
    ASSERT_FALSE(Shell().opened.empty());
    // The shell is not reset between rows, so the newest entry is the one to compare. The total of
    // 3 after the loop then shows that each click opened exactly one document.
    EXPECT_EQ(Shell().opened.back(), folder + "/" + manuals[language]);
  }
  EXPECT_EQ(Shell().opened.size(), 3u);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  // Opening a document without a message asks for no refresh; the tests that end in a message box
  // expect the opposite.
  EXPECT_FALSE(Form_Zentova->refreshrequest);
}

// A desktop that takes the document but has no program for it: the user is told which
// file and what to install, in the language of the menus, for the manual as for a page.
TEST_F(HelpDocuments, NoProgramToOpenAHelpFileIsTold) {
  Touch(folder + "/usermanual_french.pdf", "%PDF-1.4");
  Touch(folder + "/using_zoom.html");
  Shell().noviewer = true;
  // The language changes between the two clicks, so boxes[0] must be French and boxes[1] English.
  // This shows that the text follows the language in force for each click.
  lang::languagefunc(*Form_Zentova, 1);
  Form_Zentova->HelpTopics1->Click();
  lang::languagefunc(*Form_Zentova, 0);
  Form_Zentova->UsingtheZoom1->Click();
  const auto& boxes = Fakes().messages->boxes;
  ASSERT_EQ(boxes.size(), 2u);
  // Only the start is compared, up to the line break after the path; the advice that follows is
  // checked just for its mention of a PDF reader.
  EXPECT_TRUE(boxes[0].text.startsWith("Aucun programme de cet ordinateur n'ouvre le fichier d'aide :\n" + folder +
                                       "/usermanual_french.pdf\n"));
  EXPECT_TRUE(boxes[0].text.contains("lecteur PDF"));
  EXPECT_TRUE(boxes[1].text.startsWith("No program on this computer opens the help file:\n" + folder +
                                       "/using_zoom.html\n"));
  EXPECT_EQ(boxes[1].caption, MessageTable[213]);
  EXPECT_TRUE(Form_Zentova->refreshrequest);
}

TEST_F(HelpDocuments, MissingManualAndRefusedOpenAreReportedInTheUserLanguage) {
  // Only the form's language field is set here, without languagefunc, so both the choice of manual
  // and the message text must follow that field.
  Form_Zentova->language = 2;
  Form_Zentova->HelpTopics1->Click();
  // The page has to exist, or the click would end in the "not found" message and never reach the
  // refusing shell.
  Touch(folder + "/using_zoom.html");
  services().shell = std::make_shared<RefusingShell>();
  Form_Zentova->language = 1;
  Form_Zentova->UsingtheZoom1->Click();
  const auto& boxes = Fakes().messages->boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "No se encontró el archivo de ayuda:\n" + folder + "/usermanual_spanish.pdf");
  // The page name carries no language, unlike the manual's: only the message around it is French.
  EXPECT_EQ(boxes[1].text, "Impossible d'ouvrir le fichier d'aide :\n" + folder + "/using_zoom.html");
  EXPECT_EQ(boxes[1].flags, MB_OK);
  EXPECT_TRUE(Form_Zentova->refreshrequest);
}

TEST_F(HelpDocuments, EveryTutorialItemOpensItsOwnShippedPage) {
  // The program folder of the build, with the shipped pages.
  Form_Zentova->programfolder = QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER"));
  // An unset environment variable gives an empty folder; stopping here avoids a mismatch for every
  // tutorial.
  ASSERT_FALSE(Form_Zentova->programfolder.isEmpty());
  std::vector<TMenuItem*> items;
  // The tutorials sit two levels down, inside the groups of QuickStartVideo1. Flattening them
  // group by group gives the order of Stems, so items[i] must open Stems[i]; adding or moving a
  // menu item means changing that table too.
  for (int g = 0; g < Form_Zentova->QuickStartVideo1->Count(); ++g) {
    TMenuItem* group = Form_Zentova->QuickStartVideo1->Items(g);
    for (int i = 0; i < group->Count(); ++i) items.push_back(group->Items(i));
  }
  ASSERT_EQ(items.size(), 41u);
  for (size_t i = 0; i < items.size(); ++i) items[i]->Click();
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  ASSERT_EQ(Shell().opened.size(), 41u);
  // Opens are recorded in click order, so a handler wired to the wrong page shows up at its own
  // index. A using_mouse.wmv in the program folder would be preferred to the page and fail index
  // 0.
  for (size_t i = 0; i < 41; ++i)
    EXPECT_EQ(Shell().opened[i], Form_Zentova->programfolder + "/" + Stems[i] + ".html") << i;
  EXPECT_FALSE(Form_Zentova->refreshrequest);
}

TEST_F(HelpDocuments, MachineKindShowsLatheTutorialsAndGreysMachiningOnesForDesign) {
  struct Case {
    uint8_t lathe, design;
    bool latheVisible, machiningEnabled;
  } cases[] = {{1, 0, true, true}, {0, 0, false, true}, {0, 1, false, false}};
  TForm_Zentova* f = Form_Zentova;
  for (const Case& c : cases) {
    lathemode = c.lathe;
    designmode = c.design;
    // The machine kind is not an argument: the function takes it from the two globals set just
    // above, so they must be assigned first.
    help::SetHelpMenuForMachineKind(*f);
    EXPECT_EQ(f->Lathe1->Visible(), c.latheVisible);
    for (TMenuItem* m : {f->AdvancedTopics1, f->Routing1, f->GCode1}) EXPECT_EQ(m->Enabled(), c.machiningEnabled);
    // These three entries must stay usable for every machine kind in the table.
    for (TMenuItem* m : {f->BasicOperation1, f->HelpTopics1, f->About1}) EXPECT_TRUE(m->Enabled() && m->Visible());
  }
  // The last row, design, left the machining groups greyed. This returns the menu to what the row
  // {0, 0} expects: lathe hidden, machining enabled.
  f->Lathe1->SetVisible(false);
  for (TMenuItem* m : {f->AdvancedTopics1, f->Routing1, f->GCode1}) m->SetEnabled(true);
}

}  // namespace
