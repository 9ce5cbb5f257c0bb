// The ".cad" format byte for byte, its checksum and the reader's leniency and bounds.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "clickengine/EditRules.h"
#include "core/Globals.h"
#include "model/DrawObject.h"
#include "files/Files.h"
#include "model/ProjectFormat.h"
#include "platform/Trace.h"
#include "files/ProjectFixture.h"

namespace {

const std::string kEmptyBody = kHeader + "1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n";
const std::string kLine = "3 144000 144000 288000 144000 0.317500 0.400000 0\r\n";

TEST_F(ProjectTest, EmptyProjectIsWrittenByteForByte) {
  const String path = Path("empty.cad");
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path), kEmptyBody + "27789620");
  EXPECT_EQ(Form_Zentova->Caption(), "Zentova : " + path);
  EXPECT_EQ(Form_Zentova->projectpath, path);
}

// The project named on the command line, in quotes, is read over whatever the stores
// hold, through the start-up reset.
TEST_F(ProjectTest, CommandLineProjectIsReadWithTheStartUpReset) {
  Add(LineRecord(144000, 144000, 288000, 144000), true);
  const String path = Path("start.cad");
  SaveAs(path);
  TForm_Zentova* f = Form_Zentova;
  Add(PointRecord(5, 5));
  commandlinefile = "\"" + path + "\"";
  tracedisabled = 0;
  tracepos = 0;
  f->opencommandlinefilefunc();
  EXPECT_EQ(f->objnum, 1);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(f->Caption(), "Zentova : " + path);
  EXPECT_EQ(f->projectpath, path);
  bool reset = false;
  for (int32_t i = 0; i < std::min<int32_t>(tracepos, TraceTableSize); ++i)
    reset = reset || std::string(tracenames[i]) == "TForm_Zentova::startupresetfunc";
  EXPECT_TRUE(reset);
}

TEST_F(ProjectTest, RoutedLineProjectIsWrittenByteForByteAndReadBack) {
  Form_Zentova->currentdesign.materialkind = 1;
  Form_Zentova->currentdesign.materialcolour = 12;
  Add(LineRecord(144000, 144000, 288000, 144000), true);
  const String path = Path("line.cad");
  SaveAs(path);
  const std::string expected =
      "1 0.635000 12 58.700000 38.400000 0 11746 -1\r\n1111111 \r\n" + kLine + "7777777 \r\n" + kLine +
      "8888888 \r\n0 \r\n9999999 \r\n29229638";
  ASSERT_EQ(ReadBytes(path), expected);

  // Read back into a different drawing: the stores and links of the file.
  TForm_Zentova* f = Form_Zentova;
  Add(PointRecord(5, 5));
  ASSERT_TRUE(files::openprojectfilefunc(*f, path));
  EXPECT_EQ(f->objnum, 1);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(routed[0], 1);
  EXPECT_EQ(routindex[0], 0);
  EXPECT_EQ(routed[1], 0) << "the end marker and the checksum are not links";
  EXPECT_TRUE(SameRecord(objects[0], LineRecord(144000, 144000, 288000, 144000)));
  EXPECT_TRUE(SameRecord(objects[1], blankrecord));
}

TEST_F(ProjectTest, OpenAndSaveAgainGiveTheSameBytes) {
  const std::string body = "1 0.635000 12 58.700000 38.400000 0 11746 -1\r\n1111111 \r\n" + kLine +
                           "6 1000 2000 0.317500 0.400000 7\r\n"
                           "4 500 600 1500 600 500 -400 1000 0 324000 0.317500 -1000000.000000\r\n"
                           "2 100 200 150 100 200 200 0.00010000000000000000 -0.02999999999999999889 "
                           "2.25000000000000000000 0.317500 0.400000\r\n"
                           "5 -100 50 0 0 100 50 450000 1000 2000 0.00500000000000000010 0.00000000000000000000 "
                           "0.00000000000000000000 0.476250 1.000000\r\n"
                           "7777777 \r\n" +
                           kLine + "8888888 \r\n0 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n9999999 \r\n";
  const String source = ProjectWithChecksum("source.cad", body);
  ASSERT_TRUE(files::openprojectfilefunc(*Form_Zentova, source));
  TForm_Zentova* f = Form_Zentova;
  EXPECT_EQ(f->objnum, 5);
  EXPECT_EQ(f->tracecnt, 1);
  EXPECT_EQ(objects[1].tap, 7);
  EXPECT_EQ(objects[1].x2, 1000) << "a point's second end is its first";
  EXPECT_EQ(objects[2].depth, KeepOutDepth);
  EXPECT_EQ(objects[3].b, -0.03);
  EXPECT_FALSE(f->cadmodifiedfunc()) << "an opened project counts as saved";

  const String copy = Path("copy.cad");
  SaveAs(copy);
  EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
}

TEST(ProjectChecksum, SumsInExtendedPrecisionUpToTheEndMarker) {
  EXPECT_EQ(ProjectChecksum(kEmptyBody), 27789620);
  EXPECT_EQ(ProjectChecksum(kEmptyBody + "27789620 1e300 junk"), 27789620) << "nothing after the marker counts";
  // A plain double sum rounds 66801111.9999999999 up to the next integer and gives 76801111.
  const std::string fine = "66801111 0.9999999999 9999999 ";
  EXPECT_EQ(ProjectChecksum(fine), 76801110);
  volatile double plain = 66801111.0;
  plain = plain + 0.9999999999;
  EXPECT_EQ(std::trunc(plain + 9999999.0), 76801111.0);

  struct Case {
    const char* text;
    int32_t sum;
  } cases[] = {
      {"1 2 3", -1},                       // no end marker
      {"1 word 9999999", -1},              // a word where a number belongs
      {"inf 9999999", -1},                 // not finite
      {"1e308 1e308 9999999", -1},         // not finite
      {"9e18 9e18 9999999", -1},           // beyond 64 bits
      {"2147483648 -9999999 9999999", INT32_MIN},  // wraps into the negative range
      {"+5\t-3\n9999999", 10000001},       // signs, tabs and line ends
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectChecksum(c.text), c.sum) << c.text;
}

TEST(ProjectChecksum, StoredValueIsTheLineAfterTheEndMarker) {
  EXPECT_TRUE(ProjectChecksumVerifies(kEmptyBody + "27789620"));
  EXPECT_TRUE(ProjectChecksumVerifies("4 0.635000 -1 58.700000 38.400000 0 11746 -1\n1111111 \n7777777 \n"
                                      "8888888 \n9999999 \n27789620"))
      << "line feeds alone";
  EXPECT_FALSE(ProjectChecksumVerifies(kEmptyBody + "27789621"));
  EXPECT_FALSE(ProjectChecksumVerifies(kEmptyBody)) << "no stored checksum counts as 0";
  EXPECT_FALSE(ProjectChecksumVerifies("This is a letter, not a project.\n"));
}

// The reader's leniency: what a hand-made or older file may lack.
// The outlines the offsets removed from the part (Duplicate off) go with the project, each
// on a line of the object section behind a leading number of its own, written only when
// there are any; File > New forgets them and File > Open brings them back field for field.
TEST_F(ProjectTest, RemovedOutlinesGoWithTheProject) {
  TForm_Zentova* f = Form_Zentova;
  Add(LineRecord(144000, 144000, 288000, 144000), true);
  ObjectRecord line = LineRecord(1000, 2000, 3000, 4000);
  line.tooldiameter = 0.3175, line.depth = 0.4;
  ObjectRecord arc = ArcRecord(5000, 6000, 700, 0, 324000);
  arc.tooldiameter = 0.125 * 2.54, arc.depth = 0.1 * 2.54 / 3;  // more decimals than six to read back
  // A depth that would make the line longer than the reader takes at once (the rest would
  // be read as a line of its own): the outline goes with its shape only.
  ObjectRecord wide = ArcRecord(-2147483000, 2147483000, 2147483000, -1296000, 1296000);
  wide.depth = 1e200;
  f->offsetchain.removedoutlines = {line, arc, wide};
  const String path = Path("removed.cad");
  SaveAs(path);
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("1111111 \r\n" + kLine + "4444444 3 1000 2000 3000 4000 0.317500 0.400000 0\r\n4444444 4 5000 6000 "),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("0\r\n7777777 \r\n" + kLine + "8888888 \r\n0 \r\n9999999 \r\n"), std::string::npos) << bytes;
  for (size_t at = 0, end; at < bytes.size(); at = end + 1) {
    end = std::min(bytes.find('\n', at), bytes.size());
    EXPECT_LE(end + 1 - at, size_t(ProjectLineBuffer - 1)) << bytes.substr(at, end - at);
  }
  EXPECT_TRUE(ProjectChecksumVerifies(bytes));

  files::FileNewClickEvent(*f, nullptr);
  EXPECT_TRUE(f->offsetchain.removedoutlines.empty());
  Fakes().fileDialogs->ScriptPath(path);
  files::Open1Click(*f, nullptr);
  EXPECT_TRUE(Fakes().messages->boxes.empty());
  EXPECT_EQ(f->objnum, 1);
  EXPECT_EQ(f->tracecnt, 1);
  const std::vector<ObjectRecord>& back = f->offsetchain.removedoutlines;
  ASSERT_EQ(back.size(), 3u);
  EXPECT_TRUE(SameRecord(back[0], line));
  EXPECT_TRUE(SameRecord(back[1], arc));
  ObjectRecord shape = wide;
  shape.tooldiameter = shape.depth = 0;
  EXPECT_TRUE(SameRecord(back[2], shape));
  const String again = Path("again.cad");
  SaveAs(again);
  EXPECT_EQ(ReadBytes(again), bytes);

  // A file without them (every file saved before) opens with none.
  f->offsetchain.removedoutlines = {line};
  ASSERT_TRUE(files::openprojectfilefunc(*f, ProjectWithChecksum("old.cad", kEmptyBody)));
  EXPECT_TRUE(f->offsetchain.removedoutlines.empty());
}

// A reader that does not know the removed outlines skips their lines as it skips every
// line of the object section whose leading number is no record type: what else the file
// holds reads the same with and without them, and the checksum covers them. A removed
// outline of another kind than a line or an arc is skipped too.
TEST(ProjectReader, RemovedOutlinesChangeNothingElseTheFileHolds) {
  const std::string rout = "7777777 \r\n" + kLine + "8888888 \r\n0 \r\n-1 \r\n9999999 \r\n";
  const std::string objects = kHeader + "1111111 \r\n" + kLine + "6 1000 2000 0.317500 0.400000 7\r\n";
  const std::string removed = "4444444 3 1 2 3 4 0.317500 0.400000 0\r\n"
                              "4444444 6 10 20 0.317500 0.400000 3\r\n"
                              "4444444\r\n"
                              "4444444 4 500 600 1500 600 500 -400 1000 0 324000 0.317500 0.400000\r\n";
  ProjectContents without, with;
  ASSERT_TRUE(ParseProjectText(objects + rout, without));
  ASSERT_TRUE(ParseProjectText(objects + removed + rout, with));
  EXPECT_TRUE(without.removedoutlines.empty());
  ASSERT_EQ(with.objects.size(), without.objects.size());
  for (size_t i = 0; i < with.objects.size(); ++i) EXPECT_TRUE(SameRecord(with.objects[i], without.objects[i]));
  ASSERT_EQ(with.routs.size(), 1u);
  EXPECT_TRUE(SameRecord(with.routs[0], without.routs[0]));
  EXPECT_EQ(with.links, without.links);
  ASSERT_EQ(with.removedoutlines.size(), 2u);
  ObjectRecord line = LineRecord(1, 2, 3, 4);
  line.tooldiameter = 0.3175, line.depth = 0.4;
  EXPECT_TRUE(SameRecord(with.removedoutlines[0], line));
  EXPECT_EQ(with.removedoutlines[1].type, otArc);
  EXPECT_EQ(with.removedoutlines[1].tf, 324000);
  const std::string body = objects + removed + rout;
  EXPECT_TRUE(ProjectChecksumVerifies(body + std::to_string(ProjectChecksum(body))));
  EXPECT_FALSE(ProjectChecksumVerifies(body + std::to_string(ProjectChecksum(objects + rout))));
}

TEST(ProjectReader, LeniencyTable) {
  struct Case {
    const char* what;
    std::string records;  // object section lines
    std::string links;    // link section lines
    ObjectRecord expected;
    int32_t link;  // expected link of object 0
  } cases[] = {
      {"line without its tap", "3 1 2 3 4 0.317500 0.400000\r\n", "-1 \r\n", LineRecord(1, 2, 3, 4), -1},
      {"point end points", "6 10 20 0.317500 0.400000 3\r\n", "-1 \r\n", PointRecord(10, 20, 3), -1},
      {"link 100000 unroutes", "3 1 2 3 4 0.317500 0.400000 0\r\n", "100000 \r\n", LineRecord(1, 2, 3, 4), -1},
      {"link -1 unroutes", "3 1 2 3 4 0.317500 0.400000 0\r\n", "-1 \r\n", LineRecord(1, 2, 3, 4), -1},
      {"link 0 routes", "3 1 2 3 4 0.317500 0.400000 0\r\n", "0 \r\n", LineRecord(1, 2, 3, 4), 0},
      {"missing fields read 0", "3 1 2\r\n", "-1 \r\n", [] {
         ObjectRecord r = LineRecord(1, 2, 0, 0);
         r.tooldiameter = r.depth = 0;
         return r;
       }(), -1},
  };
  for (const Case& c : cases) {
    const std::string rout = c.link >= 0 ? "3 1 2 3 4 0.317500 0.400000 0\r\n" : "";
    const std::string text =
        kHeader + "1111111 \r\n" + c.records + "1 junk line\r\n7777777 \r\n" + rout + "8888888 \r\n" + c.links +
        "9999999 \r\n123";
    ProjectContents file;
    ASSERT_TRUE(ParseProjectText(text, file)) << c.what;
    ASSERT_EQ(file.objects.size(), 1u) << c.what;
    EXPECT_TRUE(SameRecord(file.objects[0], c.expected)) << c.what;
    ASSERT_EQ(file.links.size(), 1u) << c.what << ": the checksum line is not a link";
    EXPECT_EQ(file.links[0], c.link) << c.what;
  }
}

// A file whose checksum is right may still be hostile: refuse it whole.
TEST(ProjectReader, RefusesWhatTheStoresCannotTake) {
  const std::string start = kHeader + "1111111 \r\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"link beyond the rout elements", start + "3 1 2 3 4 0.3 0.4 0\r\n7777777 \r\n8888888 \r\n0 \r\n9999999 \r\n"},
      {"tap 19", start + "6 1 2 0.3 0.4 19\r\n7777777 \r\n"},
      {"negative tap", start + "3 1 2 3 4 0.3 0.4 -1\r\n7777777 \r\n"},
      {"coordinate beyond int32", start + "3 2147483648 2 3 4 0.3 0.4 0\r\n"},
      {"depth not finite", start + "3 1 2 3 4 0.3 nan 0\r\n"},
      {"thickness beyond a double", "4 1e999 -1 58.7 38.4 0 11746 -1\r\n"},
      // Links the program would find broken at the next save or export, and then clear.
      {"link to an element of another type",
       start + "3 1 2 3 4 0.3 0.4 0\r\n7777777 \r\n4 0 0 10 0 0 10 10 0 900000 0.3 0.4\r\n8888888 \r\n0 \r\n"},
      {"routing link line beyond the objects",
       start + "3 1 2 3 4 0.3 0.4 0\r\n7777777 \r\n3 1 2 3 4 0.3 0.4 0\r\n8888888 \r\n-1 \r\n0 \r\n"},
      {"routed keep-out object",
       start + "3 1 2 3 4 0.3 -1000000 0\r\n7777777 \r\n3 1 2 3 4 0.3 -1000000 0\r\n8888888 \r\n0 \r\n"},
      {"element no link reaches",
       start + "3 1 2 3 4 0.3 0.4 0\r\n7777777 \r\n3 1 2 3 4 0.3 0.4 0\r\n8888888 \r\n-1 \r\n"},
      {"more elements than objects",
       start + "3 1 2 3 4 0.3 0.4 0\r\n7777777 \r\n3 1 2 3 4 0.3 0.4 0\r\n3 1 2 3 4 0.3 0.4 0\r\n8888888 \r\n1 \r\n"},
      {"removed outline's coordinate beyond int32", start + "4444444 3 2147483648 2 3 4 0.3 0.4 0\r\n7777777 \r\n"},
      {"removed outline's type beyond int32", start + "4444444 99999999999 1 2 3 4\r\n7777777 \r\n"},
      {"removed outline's depth not finite", start + "4444444 4 0 0 10 0 0 10 10 0 900000 0.3 inf\r\n7777777 \r\n"},
      {"removed outline's tap never stored", start + "4444444 3 1 2 3 4 0.3 0.4 -1\r\n7777777 \r\n"},
  };
  for (const Case& c : cases) {
    ProjectContents file;
    EXPECT_FALSE(ParseProjectText(c.text, file)) << c.what;
  }
  std::string full = start;
  for (int i = 0; i <= MaxObjects; ++i) full += "6 1 2 0.3 0.4 0\r\n";
  ProjectContents file;
  EXPECT_FALSE(ParseProjectText(full, file)) << "one record more than the store holds";
  std::string removed = start;
  for (int i = 0; i < MaxObjects; ++i) removed += "4444444 3 1 2 3 4 0.3 0.4 0\r\n";
  EXPECT_TRUE(ParseProjectText(removed, file)) << "as many removed outlines as the list holds";
  EXPECT_EQ(file.removedoutlines.size(), size_t(MaxObjects));
  EXPECT_FALSE(ParseProjectText(removed + "4444444 3 1 2 3 4 0.3 0.4 0\r\n", file)) << "one removed outline more";
}

// The tap field holds more than a thread tap: the lathe's drilling cycle stores the dwell
// between pecks on a point (microseconds), its tapping and threading cycles the spindle
// rotation of a cut on a line, as a code beyond a billion either way. The reader takes
// every value those cycles can store, each with its type, and still refuses the rest.
TEST(ProjectReader, TakesTheTapFieldsTheCyclesStore) {
  struct Case {
    int32_t type, tap;
    bool taken;
  } cases[] = {
      {otPoint, 0, true},           {otPoint, 18, true},          {otPoint, 19, false},
      {otPoint, 9999, false},       {otPoint, 10000, true},       {otPoint, 250000, true},
      {otPoint, 999999999, true},   {otPoint, 1000000000, false}, {otPoint, -1, false},
      {otPoint, -1000000000, false}, {otLine, 0, true},           {otLine, 18, true},
      {otLine, 19, false},          {otLine, 10000, false},       {otLine, 999999999, false},
      {otLine, 1000000000, true},   {otLine, 1000000001, true},   {otLine, 1999999999, true},
      {otLine, 2000000000, false},  {otLine, 2147483647, false},  {otLine, -1, false},
      {otLine, -999999999, false},  {otLine, -1000000000, true},  {otLine, -1999999999, true},
      {otLine, -2000000000, false}, {otLine, -2147483647, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", tap " + std::to_string(c.tap));
    EXPECT_EQ(TapFieldHolds(c.type, c.tap), c.taken);
    ObjectRecord r = c.type == otPoint ? PointRecord(7, 8) : LineRecord(1, 2, 3, 4);
    r.tap = c.tap;
    const std::string record = ProjectRecordLine(r);
    // The same record as a drawing object and as its rout element.
    const std::string text = kHeader + "1111111 \r\n" + record + "7777777 \r\n" + record + "8888888 \r\n0 \r\n9999999 \r\n";
    ProjectContents file;
    ASSERT_EQ(ParseProjectText(text, file), c.taken);
    if (!c.taken) continue;
    ASSERT_EQ(file.objects.size(), 1u);
    EXPECT_TRUE(SameRecord(file.objects[0], r));
    EXPECT_TRUE(SameRecord(file.routs[0], r));
  }
}

// What the program's commands hold reads back field for field: parabolas through any
// three points and their rotations (whose coefficients twenty decimals do not always
// hold), tools and depths typed in inches. A number its format's decimals already read
// back exactly is written in them, as before.
TEST_F(ProjectTest, RecordsReadBackFieldForField) {
  std::mt19937 rng(72);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TForm_Zentova* f = Form_Zentova;
  Fakes().messages->okBoxesAnswerThemselves = true;  // three points that make no parabola
  std::vector<ObjectRecord> made;
  int inexact = 0;  // numbers the format's decimals would not have held
  for (int k = 0; k < 3000; ++k) {
    f->objnum = 0;
    objects[0] = blankrecord;
    const double x = any(0, 330000), dx1 = any(1, 80000), dx2 = any(1, 80000);
    DrawObject->SpineUsing3Points(x, any(0, 220000), x + dx1, any(0, 220000), x + dx1 + dx2, any(0, 220000), true,
                                  k % 7 == 0);
    if (f->objnum != 1) continue;
    ObjectRecord parabola = objects[0];
    // A tool of a 64th of an inch, a depth typed in inches to four decimals.
    parabola.tooldiameter = any(1, 32) / 64.0 * 2.54;
    parabola.depth = any(1, 20000) / 10000.0 * 2.54;
    made.push_back(parabola);
    ObjectRecord turned;
    ASSERT_TRUE(edit::Rotated(*f, parabola, any(0, 330000), any(0, 220000), any(1, 3599) / 10.0, turned));
    made.push_back(turned);
  }
  ASSERT_GT(made.size(), 4000u);
  std::vector<uint8_t> routed(made.size(), 0);
  std::vector<int32_t> links(made.size(), -1);
  std::string text;
  ProjectText(text, ProjectHeader(), made.data(), int32_t(made.size()), nullptr, 0, routed.data(), links.data());
  ProjectContents file;
  ASSERT_TRUE(ParseProjectText(text, file));
  ASSERT_EQ(file.objects.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    const ObjectRecord& r = made[i];
    ASSERT_TRUE(SameRecord(file.objects[i], r)) << i << ": " << ProjectRecordLine(r);
    const std::string classic =
        r.type == otParabola
            ? CFormat("%d %d %d %d %d %d %d %.20f %.20f %.20f %f %f\r\n", r.type, r.x1, r.y1, r.xc, r.yc, r.x2, r.y2,
                      r.a, r.b, r.c, r.tooldiameter, r.depth)
            : CFormat("%d %d %d %d %d %d %d %d %d %d %.20f %.20f %.20f %f %f\r\n", r.type, r.x1, r.y1, r.xc, r.yc,
                      r.x2, r.y2, r.r, r.ti, r.tf, r.a, r.b, r.c, r.tooldiameter, r.depth);
    ProjectContents one;
    ASSERT_TRUE(ParseProjectText(kHeader + "1111111 \r\n" + classic, one, false));
    if (SameRecord(one.objects[0], r)) {
      EXPECT_EQ(ProjectRecordLine(r), classic) << i;
    } else {
      ++inexact;
    }
  }
  EXPECT_GT(inexact, 100) << "the records hold numbers the format's decimals lose";
}

// A lathe project as the program saved it before its reader took the lathe cycles' tap
// fields: the threaded pin (a profile, its Contour of Revolution, a drilling cycle on the
// axis, a thread of 4 cm at 2 mm). It opens with its thread's cuts, and saved again it is
// the same file byte for byte.
TEST_F(ProjectTest, ThreadedPinSavedBeforeOpens) {
  const String saved = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/tests/files/projects/threaded-pin.cad";
  const std::string bytes = ReadBytes(saved);
  ASSERT_FALSE(bytes.empty()) << saved.toStdString() << " is missing";
  smoothedgesmode = 1;
  Fakes().fileDialogs->ScriptPath(saved);
  files::Open1Click(*Form_Zentova, nullptr);
  EXPECT_TRUE(Fakes().messages->boxes.empty()) << Fakes().messages->boxes[0].text.toStdString();
  TForm_Zentova* f = Form_Zentova;
  EXPECT_EQ(f->projectpath, saved);
  int cuts = 0;
  for (int32_t i = 0; i < f->tracecnt; ++i)
    cuts += routs[i].type == otLine && (routs[i].tap >= RotationCodeBase || routs[i].tap <= -RotationCodeBase);
  EXPECT_GE(cuts, 2) << "the thread's cut and its return";
  const String again = Path("again.cad");
  SaveAs(again);
  EXPECT_EQ(ReadBytes(again), bytes);
}

TEST(ProjectReader, LongLinesAreCutAt254Characters) {
  // The rest of a long line is read as a line of its own: here a record of type 3.
  const std::string longline = "0" + std::string(253, ' ') + "3 7 8 9 10 0.3 0.4 0\r\n";
  ProjectContents file;
  ASSERT_TRUE(ParseProjectText(kHeader + "1111111 \r\n" + longline, file));
  ASSERT_EQ(file.objects.size(), 1u);
  EXPECT_EQ(file.objects[0].x1, 7);
}

TEST_F(ProjectTest, HeaderSetsStockWorkSizeAndMenus) {
  struct Case {
    const char* header;
    bool inches;
    bool small, large;
    const char* custom;  // caption of the custom item
    double width;
  } cases[] = {
      {"1 0.3 3 38.100001 22.2 1 11746 -1", false, true, false, "Work : Custom", 38.100001},
      {"1 0.3 3 38.100002 22.2 1 11746 -1", false, false, false, "Custom : 38.1cmx22.2cm", 38.100002},
      {"2 0.635 -1 58.7 38.4 0 11746 -1", true, false, true, "Work : Custom", 58.7 / 2.54},
      // The preset as a size read from the settings file is saved, and the inch preset.
      {"2 0.635 -1 58.700001 38.400002 0 11746 -1", false, false, true, "Work : Custom", 58.700001},
      {"2 0.635 -1 58.737500 38.417500 0 11746 -1", true, false, true, "Work : Custom", 23.125},
      {"3 0.635 -1 50 30 0 11746 -1", true, false, false, "Custom : 19.69\"x11.81\"", 50 / 2.54},
  };
  TForm_Zentova* f = Form_Zentova;
  smoothedgesmode = 1;
  for (const Case& c : cases) {
    Conv->unitimperial = c.inches;
    Conv->unitmetric = !c.inches;
    const String path = ProjectWithChecksum("h.cad", std::string(c.header) + "\r\n1111111 \r\n7777777 \r\n"
                                                                             "8888888 \r\n9999999 \r\n");
    ASSERT_TRUE(files::openprojectfilefunc(*f, path)) << c.header;
    EXPECT_EQ(f->Work12x16->Checked(), c.small) << c.header;
    EXPECT_EQ(f->Work24x32->Checked(), c.large) << c.header;
    EXPECT_EQ(f->WorkCustom2->Checked(), !c.small && !c.large) << c.header;
    EXPECT_EQ(f->WorkCustom2->Caption(), c.custom) << c.header;
    EXPECT_NEAR(f->workwidth, c.width, 1e-9) << c.header;
  }
  // The pixels come from the centimetres before the inch conversion.
  EXPECT_EQ(f->workwidthpixels, 1000);
  EXPECT_EQ(Form_Zentova->currentdesign.materialname, "Plywood");
  EXPECT_EQ(Form_Zentova->currentdesign.colourname, "N/A");
  EXPECT_EQ(Form_Zentova->currentdesign.thicknesstextcm, "0.635cm");
  EXPECT_EQ(Form_Zentova->currentdesign.thicknesstextin, "0.2500\"");
  EXPECT_FALSE(f->smoothedges);

  ASSERT_TRUE(files::openprojectfilefunc(*f, ProjectWithChecksum("p.cad", "1 0.3 3 50 30 1 11746 -1\r\n1111111 \r\n9999999 \r\n")));
  EXPECT_EQ(Form_Zentova->currentdesign.materialname, "Plastic");
  EXPECT_EQ(Form_Zentova->currentdesign.colourname, "Red");
  EXPECT_TRUE(f->smoothedges);
  EXPECT_TRUE(f->SmoothEdges1->Checked());
}

}  // namespace
