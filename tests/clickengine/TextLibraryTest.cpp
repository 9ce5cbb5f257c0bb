// The generated part library: both stroke fonts complete, every character file a valid
// project of lines inside its advance, the pictures and the folders the notes name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>

#include "TextLeaderKit.h"
#include "clickengine/TextWidths.h"
#include "core/Zentova1.h"
#include "model/ProjectFormat.h"
#include "platform/Numbers.h"

namespace {

// 14400 units to the inch, so about 5669.29 to the centimetre. The double divisor keeps the
// fraction that integer division would drop.
constexpr double UnitsPerCm = 14400 / 2.54;

// The wizard fixture makes the program windows, and the paths below are built from the main
// window's program folder.
class TextLibraryTest : public WizardTest {};

TEST_F(TextLibraryTest, BothFontsAreCompleteLinesOnlyAndInsideTheirAdvance) {
  for (int font : {0, 1}) {
    const StrokeFont sf = font == 0 ? StrokeFont::Outline : StrokeFont::Verdana;
    const int32_t capheight = RoundHalfAway(StrokeFontBaseHeight(sf) * UnitsPerCm);
    for (int c = 32; c <= 126; ++c) {
      SCOPED_TRACE(testing::Message() << "font " << font << " code " << c);
      const String path = LibraryFile(font, c);
      // The backslash must have no file although the width table knows its advance; the wizard
      // then leaves a gap of that width.
      if (c == 92) {
        EXPECT_FALSE(QFileInfo::exists(path));
        continue;
      }
      std::string text;
      // A file that cannot be read or parsed ends the whole test, since the checks after it need
      // its contents; the EXPECT checks let the remaining characters run.
      ASSERT_TRUE(ReadWholeFile(path, text));
      EXPECT_TRUE(ProjectChecksumVerifies(text));
      ProjectContents file;
      ASSERT_TRUE(ParseProjectText(text, file));
      EXPECT_TRUE(file.routs.empty());
      EXPECT_EQ(file.linkedcount, 0);
      // The space has a file too, but one without objects; any other character must draw
      // something.
      EXPECT_EQ(file.objects.empty(), c == 32);
      const double advance = CharacterWidthTable(c, sf) * UnitsPerCm;
      // The space leaves these at their start values, which does no harm because only capitals are
      // compared below.
      int32_t top = INT32_MAX, bottom = INT32_MIN;
      for (const ObjectRecord& r : file.objects) {
        EXPECT_EQ(r.type, otLine);
        for (int32_t x : {r.x1, r.x2}) {
          EXPECT_GE(x, 0);
          // The advance is not rounded here: 1.05516 cm gives about 5982.01 units, so x may reach
          // 5982.
          EXPECT_LE(x, advance);
        }
        top = std::min({top, r.y1, r.y2});
        bottom = std::max({bottom, r.y1, r.y2});
      }
      // Capitals stand from 0 down to the baseline at the font's height (the tail of
      // the Q below it).
      if (c >= 'A' && c <= 'Z') { EXPECT_EQ(top, 0); }
      if (c >= 'A' && c <= 'Z' && c != 'Q') { EXPECT_EQ(bottom, capheight); }
    }
  }
}

TEST_F(TextLibraryTest, WidthTablesGiveTheUnknownAdvanceOnlyToTheClosingBracket) {
  // Comparing the two conditions tests both directions: the bracket must get the fallback width,
  // and no other code from 32 to 126 may get it.
  for (StrokeFont f : {StrokeFont::Outline, StrokeFont::Verdana})
    for (char32_t c = 32; c <= 126; ++c) EXPECT_EQ(CharacterWidthTable(c, f) == UnknownCharacterWidth, c == ']') << static_cast<int>(c);
  EXPECT_EQ(CharacterWidthTable(U'é', StrokeFont::Outline), UnknownCharacterWidth);
  EXPECT_DOUBLE_EQ(CharacterWidthTable('%', StrokeFont::Verdana), 3.64384);
  EXPECT_DOUBLE_EQ(CharacterWidthTable('\\', StrokeFont::Outline), 1.1724);
}

TEST_F(TextLibraryTest, PicturesAcknowledgementAndSymbolFoldersShip) {
  const QString folder = Form_Zentova->programfolder;
  for (const char* picture : {"outline_pic.bmp", "verdana_pic.bmp", "leadrefpic1.bmp", "leadrefpic2.bmp"}) {
    // QImage is null both for a missing file and for one it cannot decode, so this covers either
    // failure.
    QImage img(folder + "/" + picture);
    EXPECT_FALSE(img.isNull()) << picture;
  }
  // The rectangular identifier differs from the circular one.
  EXPECT_NE(QImage(folder + "/leadrefpic1.bmp"), QImage(folder + "/leadrefpic2.bmp"));
  QFile ack(folder + "/library/HERSHEY_FONTS.txt");
  ASSERT_TRUE(ack.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ack.readAll().contains("Dr. A. V. Hershey"));
  // Only the existence of these folders is checked, not what they contain.
  for (const char* empty : {"electrical_symbol", "mechanical_symbol", "drafting_symbol", "fire_alarm_symbol",
                            "drawing_template"})
    EXPECT_TRUE(QDir(folder + "/library/" + empty).exists()) << empty;
}

}  // namespace
