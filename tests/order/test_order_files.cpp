// The files of the order: the cost rates, the customer profile, the project file's
// checksum and rout section, and the header scrambler.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/MainState.h"
#include "core/Zentova1.h"
#include "order/CostRates.h"
#include "order/Profile.h"
#include "order/ProjectFileCost.h"
#include "order/Transmission.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray Key() { return QByteArray("1234567890").repeated(7).left(64); }

TEST(Scrambler, KnownBytesAndBack) {
  struct Case {
    QByteArray plain, scrambled;
  } cases[] = {
      {"Bob", QByteArray::fromHex("7d4b5f")},
      {"Visa", QByteArray::fromHex("51414e5f")},
      {QByteArray(41, '-'), QByteArray::fromHex(QByteArray("060504030201000f0e07").repeated(4) + "06")},
      {"", ""},
  };
  for (const Case& c : cases) {
    QByteArray s = ScrambleText(c.plain, Key());
    EXPECT_EQ(s.toHex(), c.scrambled.toHex()) << c.plain.constData();
    EXPECT_EQ(s.size(), c.plain.size());
    EXPECT_EQ(UnscrambleText(s, Key()), c.plain);
  }
  // The separator's zero byte stays in the text.
  EXPECT_EQ(ScrambleText(QByteArray(41, '-'), Key()).at(6), '\0');
  EXPECT_EQ(AddToEachByte("abc", 10), QByteArray("klm"));
  EXPECT_EQ(AddToEachByte(QByteArray("\xf6\xff", 2), 10), QByteArray("\x00\x09", 2));
  // Bytes beyond the key keep only the addition.
  QByteArray seventy(70, 'a');
  EXPECT_EQ(ScrambleText(seventy, Key()).mid(64), QByteArray(6, 'k'));
}

TEST(OrderSettingsTest, KeyMustBe64Digits) {
  OrderSettings o;
  o.scramblekey = Key();
  EXPECT_TRUE(o.KeyValid());
  o.scramblekey = Key().left(63);
  EXPECT_FALSE(o.KeyValid());
  o.scramblekey = Key().left(63) + "x";
  EXPECT_FALSE(o.KeyValid());
  EXPECT_TRUE(ReadOrderSettings().KeyValid()) << "the built-in key";
  EXPECT_EQ(ReadOrderSettings().port, 8);
}

TEST(CostFile, LinesAsTheReaderTakesThem) {
  struct Case {
    const char* line;
    int32_t setting;
    double plastic, aluminium, wood, persecond, fixed, spare;
  } cases[] = {
      {"5 0.003 0.01 0.004 0.05 1 2 3 1.5 2.5 3 12 0\r\n", 5, 0.003, 0.01, 0.004, 0.05, 12, 0},
      // Two blanks: the value after them is read twice and the later ones move on.
      {"5 1  2 3 4 5 6 7 8 9 10 11 12", 5, 1, 2, 2, 3, 10, 11},
      // A short line keeps the defaults of the fields it lacks.
      {"7 0.5 0.6", 7, 0.5, 0.6, 0.00305, 0.03, 10.0, 2.5},
      {"abc x", 0, 0, 0.00908, 0.00305, 0.03, 10.0, 2.5},
      // Words that are no numbers read as 0, as the C conversion reads them; a rate too
      // large for a double keeps its value.
      {"3 nan -inf 1e999 0.5 1 2 3 4 5 6 inf 7", 3, 0, 0, 0.00305, 0.5, 0, 7},
  };
  for (const Case& c : cases) {
    ZentovaMainState s;
    ParseCostLine(c.line, s);
    EXPECT_EQ(s.costsetting, c.setting) << c.line;
    EXPECT_EQ(s.costplasticrate, c.plastic) << c.line;
    EXPECT_EQ(s.costaluminiumrate, c.aluminium) << c.line;
    EXPECT_EQ(s.costwoodrate, c.wood) << c.line;
    EXPECT_EQ(s.costpersecond, c.persecond) << c.line;
    EXPECT_EQ(s.costfixedcharge, c.fixed) << c.line;
    EXPECT_EQ(s.costspare, c.spare) << c.line;
  }
  // Only the first 254 characters count. The line by append: g++ 12 warns falsely of a
  // copy out of bounds in "text" + string.
  ZentovaMainState s;
  ParseCostLine(std::string("1 ").append(252, '0') + " 9 9 9 9 9 9 9 9 9 9 9", s);
  EXPECT_EQ(s.costaluminiumrate, 0.00908);
}

class CostFileAtStartUp : public ProgramTest {};

TEST_F(CostFileAtStartUp, MissingFileWarnsOnceEmptyFileKeepsDefaults) {
  QTemporaryDir dir;
  Form_Zentova->programfolder = dir.path();
  Fakes().messages->Script(IDOK);
  readcostfilefunc(*Form_Zentova);
  ASSERT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Fakes().messages->boxes[0].text, "File cost.txt not found.");
  EXPECT_EQ(Fakes().messages->boxes[0].caption, "      Warning !");
  EXPECT_EQ(Fakes().messages->beeps, 1);
  EXPECT_EQ(Form_Zentova->costpersecond, 0.03);

  WriteFile(dir.filePath("cost.txt"), "");
  readcostfilefunc(*Form_Zentova);
  WriteFile(dir.filePath("cost.txt"), "3 1 1 1 0.5 1 1 1 1 1 1 1 1\nsecond line 9");
  readcostfilefunc(*Form_Zentova);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Form_Zentova->costsetting, 3);
  EXPECT_EQ(Form_Zentova->costpersecond, 0.5);

  // The file the program ships holds the built-in rates.
  Form_Zentova->programfolder = QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/programfolder";
  readcostfilefunc(*Form_Zentova);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_EQ(Form_Zentova->costsetting, -1);
  EXPECT_EQ(Form_Zentova->costplasticrate, 0.00222);
  EXPECT_EQ(Form_Zentova->costpersecond, 0.03);
  EXPECT_EQ(Form_Zentova->costburgundyfactor, 2.0);
  EXPECT_EQ(Form_Zentova->costspare, 2.5);
}

TEST(Profile, RoundTripShortFileLongLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sub/profile.txt");
  ProfileValues v = {"Lee", "Ann", "", "1 Main St", "CA", "QC", "Laval", "", "ann@example.com", "H7N1A1"};
  ASSERT_TRUE(WriteProfile(path, v));
  struct stat st {};
  ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "Lee\nAnn\n(null)\n1 Main St\nCA\nQC\nLaval\n(null)\nann@example.com\nH7N1A1\n");
  f.close();
  ProfileValues back;
  ASSERT_TRUE(ReadProfile(path, back));
  EXPECT_EQ(back, v);

  // Three lines, the last without its line end; a long line is cut and shifts nothing.
  WriteFile(path, "Lee\r\n" + QByteArray(300, 'x') + "\r\nAcme");
  ProfileValues shortfile;
  ASSERT_TRUE(ReadProfile(path, shortfile));
  EXPECT_EQ(shortfile[0], "Lee");
  EXPECT_EQ(shortfile[1], QString(ProfileLineLimit, 'x'));
  EXPECT_EQ(shortfile[2], "Acme");
  for (int i = 3; i < ProfileFields; ++i) EXPECT_TRUE(shortfile[static_cast<size_t>(i)].isEmpty()) << i;

  // "(null)" is a name in the name fields; empty files and missing files load nothing.
  WriteFile(path, "(null)\n(null)\n(null)\n");
  ProfileValues nulls;
  ReadProfile(path, nulls);
  EXPECT_EQ(nulls[0], "(null)");
  EXPECT_EQ(nulls[2], "");
  WriteFile(path, "");
  EXPECT_FALSE(ReadProfile(path, nulls));
  EXPECT_FALSE(ReadProfile(dir.filePath("none.txt"), nulls));
  // A folder that cannot be written keeps no half file.
  EXPECT_FALSE(WriteProfile("/proc/zentova/profile.txt", v));
}

// The two project files of the format's own examples.
const QByteArray kEmptyProject =
    "4 0.635000 -1 58.700000 38.400000 0 11746 -1\r\n1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n27789620";
const QByteArray kOneLine =
    "1 0.635000 12 58.700000 38.400000 0 11746 -1\r\n1111111 \r\n3 144000 144000 288000 144000 0.317500 0.400000 0\r\n"
    "7777777 \r\n3 144000 144000 288000 144000 0.317500 0.400000 0\r\n8888888 \r\n0 \r\n9999999 \r\n29229638";

TEST(ProjectFile, ChecksumOfTheFormatExamples) {
  EXPECT_EQ(projectfile::CheckSum(kEmptyProject), 27789620);
  EXPECT_TRUE(projectfile::ChecksumMatches(kEmptyProject));
  EXPECT_EQ(projectfile::CheckSum(kOneLine), 29229638);
  EXPECT_TRUE(projectfile::ChecksumMatches(kOneLine));
  QByteArray spoiled = kOneLine;
  spoiled.replace("288000 144000 0.317500", "288001 144000 0.317500");
  EXPECT_FALSE(projectfile::ChecksumMatches(spoiled));
  EXPECT_EQ(projectfile::CheckSum("1 2 word 9999999"), -1);
  EXPECT_EQ(projectfile::CheckSum("1 2 3"), -1);
  EXPECT_FALSE(projectfile::VerifyCheckSum(""));
}

TEST(ProjectFile, HeaderAndRoutSectionEachRecordCleared) {
  QByteArray text =
      "5 0.480000 -1 38.100000 22.200000 1 11746 -1\n1111111 \n6 1 2 0.3 0.1 4\n7777777 \n"
      "6 10 20 0.317500 0.100000 7\n3 1 2 3 4 0.3 0.5\n4 0 0 10 0 0 10 10 0 324000 0.3 0.2\n"
      "2 0 0 5 2 10 8 0.1 0.2 0.3 0.3 0.4\n5 0 0 5 2 10 8 9000 100 200 0.1 0.2 0.3 0.3 0.4\n1 9 9\n"
      "8888888 \n3 9 9 9 9 0.3 0.4 0\n9999999 \n0";
  std::vector<ObjectRecord> r(6);
  for (ObjectRecord& e : r) e.xc = 77, e.tap = 9;  // what an earlier file left
  ProjectCostHeader h;
  int32_t count = -1;
  projectfile::ReadHeaderAndRouts(text, h, r.data(), 6, count);
  EXPECT_EQ(h.materialkind, 5);
  EXPECT_EQ(h.thickness, 0.48);
  EXPECT_EQ(h.workwidth, 38.1);
  EXPECT_EQ(h.workheight, 22.2);
  EXPECT_TRUE(h.smoothedges);
  ASSERT_EQ(count, 5);
  EXPECT_EQ(r[0].type, otPoint);
  EXPECT_EQ(r[0].x2, 10);
  EXPECT_EQ(r[0].tap, 7);
  EXPECT_EQ(r[0].xc, 0);
  EXPECT_EQ(r[1].type, otLine);
  EXPECT_EQ(r[1].tap, 0) << "a line without its tap field";
  EXPECT_EQ(r[1].depth, 0.5);
  EXPECT_EQ(r[2].tf, 324000);
  EXPECT_EQ(r[3].c, 0.3);
  EXPECT_EQ(r[4].r, 9000);
  EXPECT_EQ(r[4].depth, 0.4);
  // Capacity bounds the records read.
  projectfile::ReadHeaderAndRouts(text, h, r.data(), 2, count);
  EXPECT_EQ(count, 2);
}

}  // namespace
