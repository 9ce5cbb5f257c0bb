// File > Merge in front of and after the drawing, and the library insertion with its
// scaling, keep-out rule and stacking of several files.
#include <gtest/gtest.h>

#include "files/Files.h"
#include "files/ProjectFixture.h"
#include "input/InputParameter.h"
#include "model/Compute.h"

namespace {

// What the program keeps for one object in the parallel arrays routed and routindex, paired so
// that a whole run of objects can be compared with one expected list.
struct Link {
  int routed;
  int index;  // compared only when routed
  // Two unrouted links are equal whatever their indexes, so {0, -1} matches an unrouted object
  // with any number left in routindex. A test that cares about that number has to check routindex
  // itself.
  bool operator==(const Link& o) const { return routed == o.routed && (!routed || index == o.index); }
};

// gtest prints a list of links through this operator when a comparison fails. It must stay in the
// namespace of Link to be found.
std::ostream& operator<<(std::ostream& s, const Link& l) { return s << "(" << l.routed << "," << l.index << ")"; }

class MergeAppend : public ProjectTest {
 protected:
  // The file of the merge example: 3 objects, 2 rout elements, links 0, -1, 1.
  String MergeFile() {
    // The sections follow in a fixed order: objects after 1111111, rout elements after 7777777,
    // one link line per object after 8888888, then 9999999. Rout element 0 repeats object 0 and
    // element 1 repeats object 2, which is what the links 0, -1, 1 say.
    return ProjectWithChecksum("merge.cad", kHeader + "1111111 \r\n"
                                                      "3 100 0 100 50 0.317500 0.400000 0\r\n"
                                                      "6 200 0 0.317500 0.400000 0\r\n"
                                                      "3 300 0 300 50 0.317500 0.400000 0\r\n"
                                                      "7777777 \r\n"
                                                      "3 100 0 100 50 0.317500 0.400000 0\r\n"
                                                      "3 300 0 300 50 0.317500 0.400000 0\r\n"
                                                      "8888888 \r\n0 \r\n-1 \r\n1 \r\n9999999 \r\n");
  }
  // The drawing of the example: two objects routed to elements 0 and 1.
  void TwoRoutedObjects() {
    Add(LineRecord(1, 1, 1, 9), true);
    Add(LineRecord(2, 1, 2, 9), true);
  }
  // Both the path and the answer must be scripted before the click, because the handler asks for
  // them while it runs. IDYES puts the file in front of the drawing, IDNO after it, and IDCANCEL
  // drops the merge.
  void Merge(int answer) {
    Fakes().fileDialogs->ScriptPath(MergeFile());
    Fakes().messages->Script(answer);
    files::Merge1Click(*Form_Zentova, nullptr);
  }
  // Covers the objects from `from` up to but not including `to`, read from the arrays as they
  // stand at the call.
  static std::vector<Link> Links(int from, int to) {
    std::vector<Link> out;
    for (int i = from; i < to; ++i) out.push_back({routed[i], routindex[i]});
    return out;
  }
  static std::vector<int> Marked() {
    std::vector<int> out;
    // Runs over the whole store and not just up to objnum, so a mark left behind the last object
    // shows up as well.
    for (int i = 0; i < MaxObjects; ++i)
      if (selected[i]) out.push_back(i);
    return out;
  }
  // A library part of two lines starting at x0, with `routcount` rout elements.
  String Part(const char* name, int x0, int routcount) {
    // Line i stands upright at x0 + i, and the first `routcount` lines are repeated as rout
    // elements with link i; the others get -1. Part("b.cad", 20, 2) gives lines at 20 and 21 with
    // links 0 and 1, while a count of 0 gives an empty rout section and two links of -1.
    std::string body = kHeader + "1111111 \r\n";
    std::string rout, links;
    for (int i = 0; i < 2; ++i) {
      const std::string line = "3 " + std::to_string(x0 + i) + " 0 " + std::to_string(x0 + i) + " 10 0.1 0.2 0\r\n";
      body += line;
      if (i < routcount) rout += line;
      links += (i < routcount ? std::to_string(i) : "-1") + " \r\n";
    }
    return ProjectWithChecksum(name, body + "7777777 \r\n" + rout + "8888888 \r\n" + links + "9999999 \r\n");
  }
};

TEST_F(MergeAppend, MergeInFrontMovesTheDrawingBehindTheFile) {
  TwoRoutedObjects();
  Merge(IDYES);
  TForm_Zentova* f = Form_Zentova;
  EXPECT_EQ(f->objnum, 5);
  EXPECT_EQ(f->tracecnt, 4);
  // The file's links 0, -1, 1 come first unchanged. The drawing's links 0 and 1 rise by the file's
  // two rout elements to 2 and 3.
  EXPECT_EQ(Links(0, 5), (std::vector<Link>{{1, 0}, {0, -1}, {1, 1}, {1, 2}, {1, 3}}));
  // The comparison above ignores the index of an unrouted object, so it is checked here.
  EXPECT_EQ(routindex[1], -1);
  EXPECT_EQ(f->mergefrontrouts, 2);
  EXPECT_EQ(f->mergebaseobjnum, 2);
  EXPECT_EQ(f->mergebasetracecnt, 2);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(objects[0].x1, 100);
  // The drawing's first object moved from 0 to 3, behind the file's three. Its second rout element
  // moved from 1 to 3, behind the file's two.
  EXPECT_TRUE(SameRecord(objects[3], LineRecord(1, 1, 1, 9)));
  EXPECT_TRUE(SameRecord(routs[3], LineRecord(2, 1, 2, 9)));
  EXPECT_TRUE(f->mergesel && f->copyseg && f->oriset && f->drawline) << "placement armed";
  EXPECT_EQ(f->StaticText4->Caption(), "TIP : 'click to define INITIAL location for MERGE objects'");
  EXPECT_TRUE(f->cadmodifiedfunc()) << "a merged project counts as modified";
}

TEST_F(MergeAppend, MergeAfterAppendsAndRaisesTheFileLinks) {
  TwoRoutedObjects();
  Merge(IDNO);
  TForm_Zentova* f = Form_Zentova;
  // Here the drawing keeps 0 and 1, and the file's links 0 and 1 rise by the drawing's two
  // elements to 2 and 3.
  EXPECT_EQ(Links(0, 5), (std::vector<Link>{{1, 0}, {1, 1}, {1, 2}, {0, -1}, {1, 3}}));
  EXPECT_EQ(f->mergefrontrouts, -1);
  EXPECT_EQ(Marked(), (std::vector<int>{2, 3, 4}));
  // Object 4 is the file's third and links to element 3, so both must hold the same line; a link
  // raised by the wrong amount would part them.
  EXPECT_TRUE(SameRecord(routs[3], objects[4]));
}

// A merge is judged by the drawing it makes: a file whose links leave its last rout
// element unnumbered merges in front of a routed drawing (whose links, raised above the
// file's elements, number up to the last), but is refused after it, in front of a drawing
// without routing, by Open and by the library insertion; a file routing an object by an
// element of another type is refused either way.
TEST_F(MergeAppend, MergeRefusesOnlyWhatTheMergedDrawingCannotHold) {
  const std::string objects3 = "1111111 \r\n3 100 0 100 50 0.3 0.4 0\r\n3 200 0 200 50 0.3 0.4 0\r\n"
                               "3 300 0 300 50 0.3 0.4 0\r\n7777777 \r\n3 100 0 100 50 0.3 0.4 0\r\n"
                               "3 200 0 200 50 0.3 0.4 0\r\n3 300 0 300 50 0.3 0.4 0\r\n8888888 \r\n";
  // Three rout elements but links 0, 1, -1, so element 2 has no object. In front of the routed
  // drawing the drawing's links become 3 and 4, and 4 is the last of five elements. After it the
  // file's links become 2 and 3, and the last element, 4, stays without a link.
  const std::string unnumbered = kHeader + objects3 + "0 \r\n1 \r\n-1 \r\n9999999 \r\n";
  const std::string othertype = kHeader + "1111111 \r\n6 100 0 0.3 0.4 0\r\n7777777 \r\n"
                                "3 100 0 100 50 0.3 0.4 0\r\n8888888 \r\n0 \r\n9999999 \r\n";
  struct Case {
    const char* what;
    // A reference to one of the strings above, which must outlive the table.
    const std::string& file;
    bool routeddrawing;
    int answer;
    bool merged;
  } cases[] = {
      {"unnumbered element, in front of a routed drawing", unnumbered, true, IDYES, true},
      {"unnumbered element, after a routed drawing", unnumbered, true, IDNO, false},
      {"unnumbered element, in front of an unrouted drawing", unnumbered, false, IDYES, false},
      {"element of another type, in front", othertype, true, IDYES, false},
      {"element of another type, after", othertype, true, IDNO, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    if (c.routeddrawing) TwoRoutedObjects();
    else Add(LineRecord(1, 1, 1, 9));
    // Taken before the merge, since the drawing holds two objects in some cases and one in
    // another.
    const int32_t objnum = Form_Zentova->objnum, tracecnt = Form_Zentova->tracecnt;
    const String path = ProjectWithChecksum("links.cad", c.file);
    Fakes().fileDialogs->ScriptPath(path);
    Fakes().messages->Script(c.answer);
    Fakes().messages->okBoxesAnswerThemselves = true;
    files::Merge1Click(*Form_Zentova, nullptr);
    if (c.merged) {
      EXPECT_EQ(Form_Zentova->objnum, objnum + 3);
      EXPECT_EQ(Form_Zentova->tracecnt, tracecnt + 3);
      // integritycheck returns false when the links and rout elements agree.
      EXPECT_FALSE(Compute->integritycheck()) << "the merged routing holds";
    } else {
      EXPECT_EQ(Form_Zentova->objnum, objnum);
      EXPECT_EQ(Form_Zentova->tracecnt, tracecnt);
      // back() on an empty list is undefined, so the test stops here if no box was shown.
      ASSERT_FALSE(Fakes().messages->boxes.empty());
      EXPECT_TRUE(Fakes().messages->boxes.back().text.startsWith("File Corrupted !"));
    }
  }
  // Open and the library insertion keep their rule: the file's own links must hold.
  ResetProgramState();
  TwoRoutedObjects();
  Fakes().messages->okBoxesAnswerThemselves = true;
  // Mode 1 inserts in front of the same routed drawing where Merge accepts this file, so the
  // refusal comes from the file's own links and not from the merged result.
  EXPECT_FALSE(files::appendfunc(*Form_Zentova, ProjectWithChecksum("links.cad", unnumbered), 100, 1, true, -1, 0, 0, false));
  EXPECT_EQ(Form_Zentova->objnum, 2);
  ResetProgramState();
  Fakes().messages->okBoxesAnswerThemselves = true;
  Fakes().fileDialogs->ScriptPath(ProjectWithChecksum("links.cad", unnumbered));
  files::Open1Click(*Form_Zentova, nullptr);
  EXPECT_EQ(Form_Zentova->objnum, 0);
  ASSERT_FALSE(Fakes().messages->boxes.empty());
  EXPECT_TRUE(Fakes().messages->boxes.back().text.startsWith("File Corrupted !"));
}

// A file whose link section is shorter or longer than its objects: the links still move
// with the objects they belong to, in front of the drawing and after it.
TEST_F(MergeAppend, LinkSectionOfAnotherLengthStaysWithItsObjects) {
  // Two objects and one rout element, so a matching link section would have two lines.
  const std::string objs = "1111111 \r\n3 100 0 100 50 0.3 0.4 0\r\n6 200 0 0.3 0.4 0\r\n7777777 \r\n"
                           "3 100 0 100 50 0.3 0.4 0\r\n8888888 \r\n";
  // With one line the second object counts as unrouted; with three the surplus line is dropped. In
  // front, the drawing's links rise by one element to 1 and 2 in either case, and stay with
  // objects 2 and 3.
  struct Case {
    const char* what;
    std::string links;
    int answer;
    std::vector<Link> expected;
  } cases[] = {
      {"one link line, in front", "0 \r\n", IDYES, {{1, 0}, {0, -1}, {1, 1}, {1, 2}}},
      {"one link line, after", "0 \r\n", IDNO, {{1, 0}, {1, 1}, {1, 2}, {0, -1}}},
      {"three link lines, in front", "0 \r\n-1 \r\n-1 \r\n", IDYES, {{1, 0}, {0, -1}, {1, 1}, {1, 2}}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    TwoRoutedObjects();
    Fakes().fileDialogs->ScriptPath(ProjectWithChecksum("short.cad", kHeader + objs + c.links + "9999999 \r\n"));
    Fakes().messages->Script(c.answer);
    files::Merge1Click(*Form_Zentova, nullptr);
    EXPECT_EQ(Form_Zentova->objnum, 4) << c.what;
    EXPECT_EQ(Links(0, 4), c.expected) << c.what;
    EXPECT_FALSE(Compute->integritycheck()) << c.what;
  }
}

TEST_F(MergeAppend, MergeCancelledOrTooBigChangesNothing) {
  TwoRoutedObjects();
  Merge(IDCANCEL);
  TForm_Zentova* f = Form_Zentova;
  EXPECT_EQ(f->objnum, 2);
  EXPECT_FALSE(f->mergesel);

  ResetFakes();
  // The count is raised without filling the store: two places are left and the file brings three
  // objects.
  f->objnum = MaxObjects - 2;  // no room for three more
  Fakes().fileDialogs->ScriptPath(MergeFile());
  Fakes().messages->okBoxesAnswerThemselves = true;
  files::Merge1Click(*f, nullptr);
  EXPECT_EQ(f->objnum, MaxObjects - 2);
  EXPECT_EQ(Fakes().messages->beeps, 1);
  EXPECT_FALSE(f->mergesel);
}

TEST_F(MergeAppend, MergeOnAnEmptyDrawingIsTheSameEitherWay) {
  Merge(IDYES);
  // Copied because the second merge overwrites the same arrays. Four records are taken for a file
  // of three objects, so the place behind the last one is compared too.
  std::vector<ObjectRecord> front(objects, objects + 4);
  std::vector<Link> frontlinks = Links(0, 4);
  EXPECT_EQ(Form_Zentova->mergefrontrouts, 2);
  ResetProgramState();
  // The fixture is set up again by hand, since both merges run inside one test.
  SetUp();
  Merge(IDNO);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameRecord(objects[i], front[i])) << i;
  EXPECT_EQ(Links(0, 4), frontlinks);
}

TEST_F(MergeAppend, LibraryPartIsScaledShiftedAndGetsTheCurrentTool) {
  TForm_Zentova* f = Form_Zentova;
  // Both values differ from the 0.1 and 0.2 in the file, so it shows which of them ended up in the
  // records.
  f->drilldiameter = 0.5;
  f->depthofcut = 0.7;
  const String part = ProjectWithChecksum(
      "part.cad", kHeader + "1111111 \r\n"
                            "3 3 5 -3 -5 0.1 0.2 0\r\n"
                            "4 10 10 1011 10 10 -991 1001 0 324000 0.1 0.2\r\n"
                            "6 7 9 0.1 0.2 4\r\n"
                            "2 100 200 150 100 200 200 1.5 -2.5 3.5 0.1 0.2\r\n"
                            "7777777 \r\n8888888 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n9999999 \r\n");
  // Scale 50 percent, mode 0 for after the drawing, then a shift of 1000 and 2000.
  ASSERT_TRUE(files::appendfunc(*f, part, 50, 0, true, -1, 1000, 2000, false));
  EXPECT_TRUE(SameRecord(objects[0], [] {
    // Coordinates are scaled, rounded half away from zero and then shifted: 3 gives 1.5, 2 and
    // 1002, and -3 gives -1.5, -2 and 998. Shifting before rounding would give 998.5 and so 999.
    ObjectRecord r = LineRecord(1002, 2003, 998, 1997);
    r.tooldiameter = 0.5, r.depth = 0.7;
    return r;
  }()));
  EXPECT_EQ(objects[1].r, 501) << "500.5 rounds away from zero";
  EXPECT_EQ(objects[1].xc, 1005);
  EXPECT_EQ(objects[1].tf, 324000) << "angles stay";
  // The file gives this record a single point, 7 9, and its second end is filled from it too: 3.5
  // rounds to 4 and 4.5 to 5 before the shift.
  EXPECT_EQ(objects[2].x2, 1004);
  EXPECT_EQ(objects[2].y2, 2005);
  EXPECT_EQ(objects[2].tap, 4);
  EXPECT_EQ(objects[3].x1, 100) << "parabolas keep the file's coordinates";
  EXPECT_EQ(objects[3].b, -2.5);
  EXPECT_EQ(objects[3].depth, 0.7);
  EXPECT_EQ(f->mergebaseobjnum, 0);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3}));

  EXPECT_FALSE(files::appendfunc(*f, part, 100, 2, false, -1, 0, 0, false)) << "an unknown mode adds nothing";
  EXPECT_EQ(f->objnum, 4);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
}

TEST_F(MergeAppend, NotRoutedAndKeepOut) {
  TForm_Zentova* f = Form_Zentova;
  const String part = Part("routed.cad", 0, 2);
  struct Row {
    bool keepout, notrouted;
    int mode;
    double depth;
    int routs;
  } rows[] = {
      {true, true, 0, KeepOutDepth, 0},
      {false, true, 0, 0.4, 0},
      {true, false, 0, 0.4, 2},
      {true, true, 1, 0.4, 2},  // in front, the choice has no effect
  };
  // The keep-out depth needs keepout and notrouted together in mode 0. With notrouted in mode 0
  // the part's two rout elements are left out; in mode 1 they stay. The other depth, 0.4, is the
  // current tool's and not a value from the part.
  for (const Row& r : rows) {
    ResetProgramState();
    SetUp();
    f->keepout = r.keepout;
    ASSERT_TRUE(files::appendfunc(*f, part, 100, r.mode, true, -1, 0, 0, r.notrouted));
    EXPECT_EQ(objects[0].depth, r.depth) << r.keepout << r.notrouted << r.mode;
    EXPECT_EQ(f->tracecnt, r.routs) << r.keepout << r.notrouted << r.mode;
    EXPECT_EQ(routed[0], r.routs > 0);
    if (r.routs) { EXPECT_EQ(routs[0].depth, 0.4) << "rout elements never keep out"; }
  }
}

TEST_F(MergeAppend, FilesInsertedInFrontStackInReverseOrder) {
  TForm_Zentova* f = Form_Zentova;
  Add(LineRecord(900, 0, 900, 1), true);
  const String a = Part("a.cad", 10, 0), b = Part("b.cad", 20, 2), c = Part("c.cad", 30, 2);
  // The fifth argument is true for the first file of a run and false for the following ones, and
  // each call is handed the mergefrontrouts left by the one before. This part has no rout
  // elements, so the value stays -1.
  ASSERT_TRUE(files::appendfunc(*f, a, 100, 1, true, f->mergefrontrouts, 0, 0, false));
  EXPECT_EQ(f->mergefrontrouts, -1);
  ASSERT_TRUE(files::appendfunc(*f, b, 100, 1, false, f->mergefrontrouts, 0, 0, false));
  EXPECT_EQ(f->mergefrontrouts, 2);
  ASSERT_TRUE(files::appendfunc(*f, c, 100, 1, false, f->mergefrontrouts, 0, 0, false));
  EXPECT_EQ(f->mergefrontrouts, 4);
  std::vector<int> xs;
  for (int i = 0; i < f->objnum; ++i) xs.push_back(objects[i].x1);
  EXPECT_EQ(xs, (std::vector<int>{30, 31, 20, 21, 10, 11, 900}));
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The drawing's single element starts as 0, rises to 2 with the second file and to 4 with the
  // third. The second file's own links rise from 0 and 1 to 2 and 3 when the third goes in front.
  EXPECT_EQ(Links(0, 7), (std::vector<Link>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, -1}, {0, -1}, {1, 4}}));
  EXPECT_EQ(routs[4].x1, 900);
  // Still the object count from before the first file, not from before the last.
  EXPECT_EQ(f->mergebaseobjnum, 1);

  files::mergefunc(*f);
  EXPECT_TRUE(f->mergesel);
}

TEST_F(MergeAppend, TypedTranslationArmsTheInputWindow) {
  TForm_Zentova* f = Form_Zentova;
  f->inputtrans = true;
  // Set beforehand so that the checks below show mergefunc clearing them.
  f->drawline = f->eraseseg = true;
  files::mergefunc(*f);
  EXPECT_TRUE(f->mergesel && f->pasteseg && f->copyseg);
  EXPECT_FALSE(f->drawline || f->eraseseg || f->oriset);
  EXPECT_EQ(f->StaticText4->Caption(), "TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  EXPECT_TRUE(Form_InputParameter->Visible());
  EXPECT_FALSE(f->Enabled()) << "the main window waits for the typed translation";
  // Both windows are global objects, so the test puts them back by hand; otherwise the main window
  // would stay disabled.
  Form_InputParameter->Hide();
  f->SetEnabled(true);
}

TEST_F(MergeAppend, FailedLibraryFileIsReported) {
  TForm_Zentova* f = Form_Zentova;
  Fakes().messages->Script(IDOK);
  EXPECT_FALSE(files::appendfunc(*f, Path("missing.cad"), 100, 0, true, -1, 0, 0, false));
  EXPECT_EQ(Fakes().messages->boxes[0].text, "File not open.");
  // Written directly, with a lone 1 behind the end mark, instead of through ProjectWithChecksum.
  WriteBytes(Path("bad.cad"), kHeader + "1111111 \r\n9999999 \r\n1");
  Fakes().messages->Script(IDOK);
  EXPECT_FALSE(files::appendfunc(*f, Path("bad.cad"), 100, 0, false, -1, 0, 0, false));
  // The boxes add up over the test, so this is the second one. Unlike the message for a file that
  // does not open, it names the path.
  EXPECT_EQ(Fakes().messages->boxes[1].text, "File Corrupted !  " + Path("bad.cad"));
}

}  // namespace
