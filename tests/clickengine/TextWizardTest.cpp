// The text wizard: the size fields and their driving field, the insertion of the real
// library through the append of project files (positions, gaps, refusals, the cut to
// 259 characters, the capacity of the stores) and the opener.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ClickTestSupport.h"
#include "TextLeaderKit.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "support/DrawingStores.h"
#include "support/FakeServices.h"
#include "clickengine/ClickEngine.h"

namespace {

constexpr const char* InvalidSize =
    "You've entered an invalid : Scale Factor, Text Width, or Text Height.\n Please enter a scale factor between 1% "
    "and 10000%.";

int32_t Scaled(double percent, int32_t v) {
  return RoundHalfAway(static_cast<double>(static_cast<long double>(0.01) * percent * v));
}

// The drawing from index `at` on holds character c of the font, scaled and shifted by x;
// returns the index after it.
int32_t ExpectCharacter(int32_t at, int font, int c, double percent, int32_t x) {
  SCOPED_TRACE(testing::Message() << "character " << c << " at " << at);
  const std::vector<ObjectRecord> recs = ReadCharacterFile(LibraryFile(font, c));
  for (const ObjectRecord& r : recs) {
    const ObjectRecord& o = objects[at++];
    EXPECT_EQ(o.type, otLine);
    EXPECT_EQ(o.x1, Scaled(percent, r.x1) + x);
    EXPECT_EQ(o.y1, Scaled(percent, r.y1));
    EXPECT_EQ(o.x2, Scaled(percent, r.x2) + x);
    EXPECT_EQ(o.y2, Scaled(percent, r.y2));
    EXPECT_DOUBLE_EQ(o.tooldiameter, Form_Zentova->drilldiameter);
  }
  return at;
}

int32_t Advance(double cm, double percent = 100) { return RoundHalfAway(0.01 * percent * cm * Conv->machineunitspercm); }

class TextWizardTest : public WizardTest {
 protected:
  TForm_Text& w = *Form_Text;
  TForm_Zentova& f = *Form_Zentova;
  void SetUp() override {
    WizardTest::SetUp();
    Fakes().messages->okBoxesAnswerThemselves = true;
  }
  void Insert(const String& text) {
    w.Edit1->SetText(text);
    w.Button1->Click();
  }
  int Boxes(const char* text) {
    int n = 0;
    for (const RecordedBox& b : Fakes().messages->boxes) n += b.text == text;
    return n;
  }
  void Type(TEdit* edit, const String& text) {
    edit->OnClick(edit);
    edit->SetText(text);
  }
};

TEST_F(TextWizardTest, CharactersStandAtTheSumOfTheirRoundedAdvances) {
  struct Case {
    const char* text;
    int font;
    double percent;
    std::vector<std::pair<int, int32_t>> placed;  // code and x; -1 code: a gap
    int notopen;
  } cases[] = {
      {"AB", 0, 100, {{'A', 0}, {'B', 5982}}, 0},
      {"AB", 0, 50, {{'A', 0}, {'B', 2991}}, 0},
      {"a]b", 1, 100, {{'a', 0}, {']', Advance(2.03394)}, {'b', Advance(2.03394) + Advance(3.65)}}, 0},
      {"A\\B", 0, 100, {{'A', 0}, {'B', 5982 + Advance(1.1724)}}, 1},
      {"A\u00e9B", 0, 100, {{'A', 0}, {'B', 5982 + Advance(3.65)}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    w.Show();
    (c.font == 0 ? w.RadioButton1 : w.RadioButton2)->SetChecked(true);
    Type(w.Edit2, QString::number(c.percent));
    Insert(QString::fromUtf8(c.text));
    int32_t at = 0;
    for (auto [code, x] : c.placed) at = ExpectCharacter(at, c.font, code, c.percent, x);
    EXPECT_EQ(f.objnum, at);
    EXPECT_EQ(f.tracecnt, 0);
    EXPECT_EQ(Boxes("File not open."), c.notopen);
    // The merge placement is armed and every character is marked for it.
    EXPECT_TRUE(f.mergesel);
    for (int32_t i = 0; i < f.objnum; ++i) EXPECT_TRUE(selected[i]);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(f.Enabled());
    // The width kept is that of the last character.
    EXPECT_DOUBLE_EQ(w.fontbasewidth, w.txtchrwidthcmfunc(w.textbuffer[w.textlength - 1], w.TextFontCode));
  }
}

TEST_F(TextWizardTest, LongTextIsCutAndEmptyTextArmsWithTheWindowOpen) {
  w.Show();
  Insert(QString(300, 'I'));
  EXPECT_EQ(w.textlength, TextBufferLength);
  const int32_t per = static_cast<int32_t>(ReadCharacterFile(LibraryFile(0, 'I')).size());
  EXPECT_EQ(f.objnum, TextBufferLength * per);
  ExpectCharacter(f.objnum - per, 0, 'I', 100, (TextBufferLength - 1) * Advance(0.46896));

  SetUp();
  w.Show();
  Insert("");
  EXPECT_EQ(f.objnum, 0);
  EXPECT_EQ(Boxes("File not open."), 1);
  EXPECT_TRUE(f.mergesel);
  EXPECT_TRUE(w.Visible());
}

TEST_F(TextWizardTest, SizeFieldsFollowTheDrivingField) {
  Type(w.Edit3, "2.8");
  EXPECT_DOUBLE_EQ(w.textscale, 200);
  EXPECT_NEAR(w.textwidth, 2.11032, 1e-12);
  EXPECT_EQ(w.Edit2->Text(), "200");
  // Only the driving field acts: the scale written back by the height changed nothing.
  EXPECT_EQ(w.Edit3->Tag, 1);
  EXPECT_EQ(w.Edit2->Tag, 0);

  Type(w.Edit2, "50");
  EXPECT_EQ(w.Edit3->Text(), "0.700");
  Type(w.Edit3, "0.01");  // below 1.4 x 0.01: kept, nothing follows
  EXPECT_DOUBLE_EQ(w.textheight, 0.01);
  EXPECT_DOUBLE_EQ(w.textscale, 50);
  Insert("A");
  EXPECT_EQ(Boxes(InvalidSize), 1);
  EXPECT_EQ(f.objnum, 0);
  EXPECT_FALSE(f.mergesel);

  Type(w.Edit2, "10001");
  EXPECT_DOUBLE_EQ(w.textscale, 10001);
  Insert("A");
  EXPECT_EQ(Boxes(InvalidSize), 2);

  // A text that is not a number: the conversion message, the values as they were.
  Type(w.Edit2, "abc");
  EXPECT_DOUBLE_EQ(w.textscale, 10001);
  EXPECT_TRUE(Fakes().messages->boxes.back().text.contains("not a valid floating point value"));

  // The Verdana font takes its base size and picture.
  Type(w.Edit2, "100");
  w.RadioButton2->SetChecked(true);
  EXPECT_EQ(w.TextFontCode, 1);
  EXPECT_DOUBLE_EQ(w.textheight, 2.54);
  EXPECT_EQ(w.Edit3->Text(), "2.540");
  EXPECT_FALSE(w.Image1->Picture()->Empty());
}

TEST_F(TextWizardTest, OpenerShowsSizesInTheUnitAndDisablesTheMainWindow) {
  Conv->unitmetric = false;
  clickengine::TextOnClickEvent(f, nullptr);
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(w.Label3->Caption(), "Height (in) :");
  EXPECT_EQ(w.Edit3->Text(), "0.551");
  // Typed inches are taken as 2.54 cm each.
  Type(w.Edit3, "1");
  EXPECT_DOUBLE_EQ(w.textheight, 2.54);
  w.Button2->Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.refreshrequest);
}

TEST_F(TextWizardTest, WidthKeptFromTheLastCharacterCanRefuseTheNextInsertion) {
  Type(w.Edit2, "10000");
  Insert("Wi");
  EXPECT_DOUBLE_EQ(w.fontbasewidth, 0.46896);
  // textwidth (100 x 1.05516) is now above 100 times the width kept. The drawing starts
  // afresh; the wizard keeps its values.
  const TextWizardValues kept = w;
  ResetProgramState();
  static_cast<TextWizardValues&>(w) = kept;
  Fakes().messages->okBoxesAnswerThemselves = true;
  Insert("A");
  EXPECT_EQ(Boxes(InvalidSize), 1);
  EXPECT_EQ(f.objnum, 0);
}

TEST_F(TextWizardTest, TextTheStoresCannotTakeIsRefusedWhole) {
  std::vector<ObjectRecord> recs(MaxObjects - 5, LineRec(0, 0, 100, 100));
  PutDrawing(recs);
  Insert("AB");
  EXPECT_EQ(f.objnum, MaxObjects - 5);
  EXPECT_EQ(Fakes().messages->boxes.size(), 1u);
  EXPECT_FALSE(f.mergesel);
}

TEST_F(TextWizardTest, MissingCorruptedAndFolderCharacterFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/library/Outline/chr66.cad"));  // a folder for a file
  QFile corrupt(dir.path() + "/library/Outline/chr67.cad");
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write("0 0 0 0 0 0 11746 0\r\n1111111 \r\n3 1 2 3 4\r\n9999999 \r\n12");
  corrupt.close();
  QFile::copy(LibraryFile(0, 'A'), dir.path() + "/library/Outline/chr65.cad");
  f.programfolder = dir.path();
  Insert("ABCD");  // D is missing
  EXPECT_EQ(Boxes("File not open."), 2);
  int corrupted = 0;
  for (const RecordedBox& b : Fakes().messages->boxes) corrupted += b.text.contains("Corrupted");
  EXPECT_EQ(corrupted, 1);
  EXPECT_EQ(ExpectCharacter(0, 0, 'A', 100, 0), f.objnum);
}

}  // namespace

namespace {

// The inserted text follows the pointer from the base click and lands where the final
// click puts it, every character moved by the same displacement.
TEST_F(TextWizardTest, TheTextIsPlacedByClick) {
  f.snapon = false;
  w.Show();
  Insert("AB");
  const int32_t n = f.objnum;
  std::vector<ObjectRecord> before(objects, objects + n);
  const int dx = PixelToUnits(250) - PixelToUnits(100), dy = PixelToUnits(180) - PixelToUnits(100);
  RunClickScript({
      Expect().Tip(151),
      Click(100, 100).Tip(43),
      Move(170, 130),
      Click(250, 180).Tip(78).Objects(n).Routs(0).Undos(1),
  });
  for (int32_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(objects[i].x1, before[i].x1 + dx);
    EXPECT_EQ(objects[i].y2, before[i].y2 + dy);
  }
  EXPECT_FALSE(f.mergesel);
}

}  // namespace
