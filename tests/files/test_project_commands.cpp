// Save As, Save, New, the save prompt, the modified test and Open with its preview, as a
// user drives them through scripted dialogs and boxes.
#include <gtest/gtest.h>

#include <QDir>

#include "files/Files.h"
#include "files/ProjectFixture.h"
#include "model/DrawObject.h"
#include "model/Stores.h"

namespace {

// The last number is the sum of all those before it, cut to a whole number: the four markers give
// 27777775 and the header's fields the remaining 11845. A change to the header's defaults
// therefore changes it too.
const std::string kEmptyProject = kHeader + "1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n27789620";

// A file dialog that walks through some files (each one previewed) before it answers.
class BrowsingDialogs : public FileDialogService {
 public:
  BrowsingDialogs(std::vector<String> browsed, bool ok, String chosen)
      : browsed_(std::move(browsed)), ok_(ok), chosen_(std::move(chosen)) {}
  // Runs the selection callback before returning, so a preview does its work while the caller is
  // still waiting inside Execute, as with a real dialog. The chosen path is filled in even when
  // the answer is a cancel.
  bool Execute(const FileDialogRequest& req, String& chosen) override {
    for (const String& p : browsed_)
      if (req.onSelectionChange) req.onSelectionChange(p);
    chosen = chosen_;
    return ok_;
  }

 private:
  std::vector<String> browsed_;
  bool ok_;
  String chosen_;
};

class ProjectCommands : public ProjectTest {
 protected:
  static std::vector<String> Texts() {
    std::vector<String> out;
    for (const RecordedBox& b : Fakes().messages->boxes) out.push_back(b.text);
    return out;
  }
  // Vertical lines, each at its own x, with every third one routed from index 0 on: 1000 lines
  // give 334 rout elements, the last of them for object 999.
  void Drawing(int n) {
    for (int i = 0; i < n; ++i) Add(LineRecord(i, 0, i, 100), i % 3 == 0);
  }
  // Hidden files are listed as well, so a leftover temporary file shows up even under a dot name.
  QStringList FilesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

// Three saves fail in different ways before one succeeds. After each failure the drawing must
// still hold its 2000 lines, which the last save and reopening prove.
TEST_F(ProjectCommands, FailedSaveKeepsThePreviousFileAndTheDrawingModified) {
  const String path = Path("work.cad");
  SaveAs(path);
  ASSERT_EQ(ReadBytes(path), kEmptyProject);
  Drawing(2000);
  ASSERT_TRUE(Form_Zentova->cadmodifiedfunc());

  {
    // At over 30 bytes a record, 2000 lines need far more than 20000 bytes, so the write breaks
    // off part way. The limit lasts only to the end of this block.
    DiskFullAfter full(20000);
    Fakes().messages->Script(IDOK);
    files::FileSaveClickEvent(*Form_Zentova, nullptr);  // Save over the named project
  }
  EXPECT_EQ(Texts(), std::vector<String>{"File not saved."});
  EXPECT_EQ(ReadBytes(path), kEmptyProject) << "the previous file is intact";
  EXPECT_TRUE(Form_Zentova->cadmodifiedfunc());
  EXPECT_EQ(FilesInDir(), QStringList{"work.cad"}) << "no temporary file is left behind";

  ResetFakes();
  // Answers are used up in the order the boxes appear: first the overwrite question, then the
  // failure message, which Save As shows twice where Save shows it once.
  Fakes().messages->Script(IDYES);  // overwrite
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDOK);
  {
    DiskFullAfter full(20000);
    SaveAs(path);
  }
  EXPECT_EQ(Texts(), (std::vector<String>{"File already exist. Yes to Overwrite, No to Exit without save.",
                                          "File not saved.", "File not saved."}));
  EXPECT_EQ(ReadBytes(path), kEmptyProject);
  EXPECT_TRUE(Form_Zentova->cadmodifiedfunc());

  ResetFakes();
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDOK);
  // The target does not exist, so no overwrite question comes first and both scripted answers go
  // to failure messages.
  SaveAs(Path("no such folder/work.cad"));
  EXPECT_EQ(Fakes().messages->boxes.size(), 2u) << "an unwritable place says so twice";
  EXPECT_EQ(Form_Zentova->projectpath, path) << "Save As that failed names nothing new";

  ResetFakes();
  // Save needs no path or answer here because the project kept its name through the failures.
  files::FileSaveClickEvent(*Form_Zentova, nullptr);
  EXPECT_FALSE(Form_Zentova->cadmodifiedfunc());
  EXPECT_TRUE(files::openprojectfilefunc(*Form_Zentova, path)) << "the good save verifies";
  EXPECT_EQ(Form_Zentova->objnum, 2000);
}

TEST_F(ProjectCommands, SaveAsCancelledOrRefused) {
  Fakes().fileDialogs->ScriptCancel();
  Fakes().messages->Script(IDOK);
  files::FileSaveAsClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Texts(), std::vector<String>{"File not saved."});

  // Broken routing is cleared and the save refused.
  ResetFakes();
  Add(LineRecord(0, 0, 10, 10), true);
  // Only one rout element exists, so a link to element 5 points past the end of the toolpath.
  routindex[0] = 5;
  Fakes().messages->Script(IDOK);
  files::FileSaveAsClickEvent(*Form_Zentova, nullptr);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].caption, "Warning !");
  EXPECT_EQ(Form_Zentova->tracecnt, 0);
  EXPECT_EQ(Form_Zentova->objnum, 1) << "the drawing keeps its objects";
}

// The save prompt as New runs it, one row per way the user answers.
TEST_F(ProjectCommands, SavePromptBeforeNew) {
  struct Row {
    const char* what;
    std::vector<int> answers;  // boxes, in order
    int dialog;                // 0 none, 1 cancel, 2 a good path, 3 an unwritable path, 4 an existing file
    bool replaced;             // New went on
    bool saved;
  } rows[] = {
      {"No discards", {IDNO}, 0, true, false},
      {"Cancel keeps", {IDCANCEL}, 0, false, false},
      {"Yes, dialog cancelled, keeps", {IDYES}, 1, false, false},
      {"Yes and saved", {IDYES}, 2, true, true},
      {"Yes, not writable, keeps", {IDYES, IDOK}, 3, false, false},
      {"Yes, overwrite refused, keeps", {IDYES, IDNO}, 4, false, false},
  };
  for (const Row& r : rows) {
    // gtest runs SetUp once per test, not per row, so the program state is rebuilt by hand here.
    // Without this, the objects and unused answers of one row would reach the next.
    ResetProgramState();
    SetUp();
    // One unsaved object is enough to count as a modified drawing and bring up the prompt.
    Add(LineRecord(1, 2, 3, 4));
    for (int a : r.answers) Fakes().messages->Script(a);
    const String good = Path("prompted.cad");
    // The test's folder is kept between rows, so the file saved by the fourth row would otherwise
    // make the later rows look saved.
    QFile::remove(good);
    if (r.dialog == 1) Fakes().fileDialogs->ScriptCancel();
    if (r.dialog == 2) Fakes().fileDialogs->ScriptPath(good);
    if (r.dialog == 3) Fakes().fileDialogs->ScriptPath(Path("missing/x.cad"));
    if (r.dialog == 4) {
      WriteBytes(Path("old.cad"), "old");
      Fakes().fileDialogs->ScriptPath(Path("old.cad"));
    }
    files::FileNewClickEvent(*Form_Zentova, nullptr);
    EXPECT_EQ(Form_Zentova->objnum, r.replaced ? 0 : 1) << r.what;
    EXPECT_EQ(QFile::exists(good), r.saved) << r.what;
    EXPECT_EQ(Fakes().messages->boxes[0].text,
              "Would you like to Save the Current Workspace? Yes to Save, No to Discard, Cancel to Return.")
        << r.what;
    if (r.replaced) {
      // Even after the row that saved to a path, New leaves the caption without one.
      EXPECT_EQ(Form_Zentova->Caption(), "Zentova") << r.what;
      EXPECT_FALSE(Form_Zentova->cadmodifiedfunc()) << r.what;
    }
  }
  // Written by the last row, whose user refused to overwrite it.
  EXPECT_EQ(ReadBytes(Path("old.cad")), "old");
}

TEST_F(ProjectCommands, PromptAtExitLeavesThePathAlone) {
  Add(LineRecord(1, 2, 3, 4));
  Fakes().messages->Script(IDYES);
  Fakes().fileDialogs->ScriptPath(Path("exit.cad"));
  // True lets the exit go ahead. The file is written, but its path is not taken over as the
  // project's.
  EXPECT_TRUE(files::saveworkspacepromptfunc(*Form_Zentova, TForm_Zentova::spExit));
  EXPECT_TRUE(Form_Zentova->projectpath.isEmpty());
  EXPECT_TRUE(files::verifyCheckSum(Path("exit.cad")));
}

// Any change of the drawing or the toolpath counts, wherever it lies.
TEST_F(ProjectCommands, ModifiedTestSeesEveryChange) {
  TForm_Zentova* f = Form_Zentova;
  Drawing(1000);
  SaveAs(Path("m.cad"));
  ASSERT_FALSE(f->cadmodifiedfunc());

  Add(LineRecord(7, 7, 8, 8));
  EXPECT_TRUE(f->cadmodifiedfunc()) << "a line appended at index 1000";
  --f->objnum;
  // Count and slot are both put back by hand, and the drawing then counts as unmodified again: the
  // answer depends on what the stores hold, not on a flag set by edits.
  objects[f->objnum] = blankrecord;
  EXPECT_FALSE(f->cadmodifiedfunc());

  objects[999].tooldiameter = 0.5;
  EXPECT_TRUE(f->cadmodifiedfunc()) << "the tool of the last object";
  objects[999].tooldiameter = blankrecord.tooldiameter;
  routs[f->tracecnt - 1].depth = 1.0;
  EXPECT_TRUE(f->cadmodifiedfunc()) << "the depth of the last rout element";
}

TEST_F(ProjectCommands, OpenRefusesAChangedDigitAndKeepsTheDrawing) {
  Add(LineRecord(144000, 144000, 288000, 144000), true);
  const String path = Path("digit.cad");
  SaveAs(path);
  std::string bytes = ReadBytes(path);
  // Changes the first match only, the line in the object section: 288000 becomes 388000. The file
  // still parses, but its sum is now 100000 above the stored checksum.
  bytes[bytes.find("288000")] = '3';
  WriteBytes(path, bytes);

  // A second, unrouted object makes the drawing differ from both the file and the last save, so a
  // partial load would show and the save prompt appears.
  Add(PointRecord(1, 1));
  routed[1] = 0;
  const int32_t objnum = Form_Zentova->objnum;
  Fakes().messages->Script(IDNO);  // do not save the current drawing
  Fakes().fileDialogs->ScriptPath(path);
  Fakes().messages->Script(IDOK);  // the preview's message
  Fakes().messages->Script(IDOK);
  files::Open1Click(*Form_Zentova, nullptr);
  // In order: the save prompt, the preview's message, and the refusal by Open itself.
  ASSERT_EQ(Fakes().messages->boxes.size(), 3u);
  EXPECT_EQ(Fakes().messages->boxes[2].text, "File Corrupted !  " + path);
  EXPECT_EQ(Fakes().messages->boxes[2].caption, "      Warning !");
  EXPECT_EQ(Form_Zentova->objnum, objnum);
  EXPECT_EQ(routed[0], 1);
  EXPECT_TRUE(SameRecord(objects[1], PointRecord(1, 1)));
  EXPECT_EQ(Form_Zentova->projectpath, path) << "still the project saved before";
}

TEST_F(ProjectCommands, PreviewsThenCancelLeaveEverythingAsItWas) {
  TForm_Zentova* f = Form_Zentova;
  Add(LineRecord(1, 1, 2, 2), true);
  SaveAs(Path("a.cad"));
  ResetProgramState();
  SetUp();
  Add(PointRecord(1, 1));
  Add(PointRecord(2, 2));
  SaveAs(Path("b.cad"));
  ResetProgramState();
  SetUp();
  for (int i = 0; i < 5; ++i) Add(LineRecord(i, 0, i, 9), true);
  // Three slots past the five objects are copied too, so anything a preview leaves beyond the
  // count is caught.
  std::vector<ObjectRecord> before(objects, objects + 8);

  // The preview shows each file in the live stores while the dialog is open.
  std::vector<int32_t> counts;
  auto watch = [&](TObject*) { counts.push_back(f->objnum); };
  TNotifyEvent original = f->OpenDialog1->OnSelectionChange;
  // The original handler must run first, since it loads the preview; counting before it would
  // record the previous file's objects.
  f->OpenDialog1->OnSelectionChange = [&](TObject* s) {
    original(s);
    watch(s);
  };
  services().fileDialogs = std::make_shared<BrowsingDialogs>(
      std::vector<String>{Path("a.cad"), Path("b.cad"), dir.path(), Path("a.cad")}, false, String());
  Fakes().messages->Script(IDNO);
  files::Open1Click(*f, nullptr);
  services().fileDialogs = Fakes().fileDialogs;
  // The replacement handler refers to locals of this test, so it must not stay installed after
  // they are gone.
  f->OpenDialog1->OnSelectionChange = original;

  // One line in a.cad, two points in b.cad; the folder leaves the two of b.cad in place, then
  // a.cad is shown again.
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 2, 1})) << "a folder previews nothing";
  EXPECT_EQ(f->objnum, 5);
  EXPECT_EQ(f->tracecnt, 5);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameRecord(objects[i], before[i])) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(routindex[i], i);
}

TEST_F(ProjectCommands, UndoAfterOpenRestoresTheOpenedProject) {
  TForm_Zentova* f = Form_Zentova;
  Add(LineRecord(1, 1, 2, 2));
  SaveAs(Path("opened.cad"));
  ResetProgramState();
  SetUp();
  Add(PointRecord(5, 5));
  Add(PointRecord(6, 6));
  // Called while the two points are the drawing, so that the undo after opening could wrongly
  // bring them back.
  DrawObject->Undo();
  ASSERT_TRUE(files::openprojectfilefunc(*f, Path("opened.cad")));
  EXPECT_EQ(f->Caption(), "Zentova : " + Path("opened.cad"));
  // Nothing was edited since the file was opened, so undo must give the file's single line.
  f->UndoClkfunc();
  EXPECT_EQ(f->objnum, 1);
  EXPECT_TRUE(SameRecord(objects[0], LineRecord(1, 1, 2, 2)));

  // An empty project empties the drawing, whatever the count was.
  ASSERT_TRUE(files::openprojectfilefunc(*f, ProjectWithChecksum("e.cad", kHeader + "1111111 \r\n9999999 \r\n")));
  // The count was 1 before. The file also lacks the rout and link markers, and goes straight from
  // the object marker to the end marker.
  EXPECT_EQ(f->objnum, 0);
}

}  // namespace
