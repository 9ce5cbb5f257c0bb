// DXF export: the exact files of small drawings, every file read back by ezdxf with the
// same entities and coordinates, and the safe write.
#include <gtest/gtest.h>

#include <sstream>

#include "files/DxfFixture.h"
#include "files/DxfWriter.h"
#include "files/Files.h"
#include "model/Conv.h"
#include "model/Stores.h"

namespace {

// Checks the DXF export by running the menu command on drawings built from records, with dialogs
// and message boxes answered by scripted fakes. Export returns the raw bytes; Tokens flattens them
// to one line so that whole files or parts cut out by Section can be compared as text, while
// ReadBack gives the lines a Python reader prints for a file. Answers must be scripted before the
// command runs. The tests share the global objects, Conv and Form_Zentova, so the units, the frame
// and objnum have to be set before an export that depends on them.
class DxfExport : public DxfTest {
 protected:
  // Both unit flags are set together. The work area is then taken in inches, so 24 by 12 shows up
  // in $EXTMIN and $EXTMAX as 24 and -12.
  void InchMode() {
    Conv->unitmetric = false;
    Conv->unitimperial = true;
    Form_Zentova->workwidth = 24;
    Form_Zentova->workheight = 12;
  }
  // Exports through the menu command into a new file and returns its text.
  std::string Export(const char* name = "out.dxf") {
    const String path = Path(name);
    Fakes().fileDialogs->ScriptPath(path);
    files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
    return ReadBytes(path);
  }
  // The file as its lines, one token each.
  static std::string Tokens(const std::string& text) {
    // Just a CR LF pair becomes a space. A lone CR or LF is copied as it is, so a wrong line
    // ending still makes a comparison fail.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        out += ' ';
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }
  // The part runs from the first match of from up to, but without, the next to. If to is missing
  // the rest of the text comes back, and if from is missing the result is empty.
  static std::string Section(const std::string& tokens, const char* from, const char* to) {
    const size_t a = tokens.find(from);
    return a == std::string::npos ? std::string() : tokens.substr(a, tokens.find(to, a) - a);
  }
  static std::vector<std::string> ReadBack(const String& path) {
    std::istringstream out(RunPython({SourceFile("tests/files/dxf_readback.py"), path}));
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    return lines;
  }
};

// A drawing's y runs down and the file's y runs up, so y changes sign: the line's end at 14400,
// 14400 machine units is written as 1, -1 inch. The -0.000000 in $LIMMAX is part of the exact
// text.
const char* const kLineInInches =
    "0 SECTION 2 HEADER 9 $EXTMIN 10 0.0 20 -12.000000 30 0.0 9 $EXTMAX 10 24.000000 20 0.0 30 0.0 "
    "9 $LIMMIN 10 0.000000 20 -1.000000 9 $LIMMAX 10 1.000000 20 -0.000000 9 $HANDLING 70 1 "
    "9 $HANDSEED 5 102 9 $MEASUREMENT 70 0 0 ENDSEC 0 SECTION 2 ENTITIES "
    "0 LINE 5 100 100 AcDbEntity 8 0 100 AcDbLine 10 0.000000 20 0.000000 30 0.0 11 1.000000 21 -1.000000 31 0.0 "
    "0 ENDSEC 0 EOF ";

TEST_F(DxfExport, ExactFilesOfSmallDrawings) {
  InchMode();
  // 14400 machine units are one inch.
  Add(LineRecord(0, 0, 14400, 14400));
  const std::string text = Export();
  EXPECT_EQ(Tokens(text), kLineInInches);
  // Tokens would give the same text for a file parted by spaces, so the raw start is compared too.
  EXPECT_EQ(text.substr(0, 12), "0\r\nSECTION\r\n");
  EXPECT_TRUE(Fakes().messages->boxes.empty()) << "a written file gets no message";

  // An empty drawing in centimetres: the limits keep their start values.
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  Form_Zentova->workwidth = 58.7;
  Form_Zentova->workheight = 38.4;
  // Setting the count to 0 empties the drawing; the record itself stays in objects.
  Form_Zentova->objnum = 0;
  // The limits start crossed, the minimum at 1,000,000 machine units and the maximum at
  // -1,000,000, which is 1763.888889 mm either way. With no entity written, $HANDSEED stays at
  // 100.
  EXPECT_EQ(Section(Tokens(Export("empty.dxf")), "9 $EXTMIN", "0 ENDSEC"),
            "9 $EXTMIN 10 0.0 20 -384.000000 30 0.0 9 $EXTMAX 10 587.000000 20 0.0 30 0.0 "
            "9 $LIMMIN 10 1763.888889 20 1763.888889 9 $LIMMAX 10 -1763.888889 20 -1763.888889 "
            "9 $HANDLING 70 1 9 $HANDSEED 5 100 9 $MEASUREMENT 70 1 ");
}

TEST_F(DxfExport, EntitiesOfEachKind) {
  InchMode();
  // Angles are in seconds of arc: 1296000 is 360 degrees, written as a CIRCLE without angles, and
  // 324000 is 90 degrees.
  Add(ArcRecord(14400, 14400, 14400, 0, 1296000));
  Add(ArcRecord(0, 0, 14400, 0, 324000));
  Add(PointRecord(7200, -7200));
  ObjectRecord parabola = blankrecord;
  parabola.type = otParabola;
  // The stored end y2 = 3 is off the curve on purpose, as 0.001 * 1250 * 1250 is 1562.5. The last
  // vertex, 3 / 14400 = 0.000208, so shows that the end point comes from the record and not from
  // the formula.
  parabola.x1 = 1000, parabola.x2 = 1250, parabola.y2 = 3;
  parabola.a = 0.001;
  Add(parabola);
  // The end now falls on the sampling step of 100, and x = 1200 must not be written twice.
  parabola.x2 = 1200;
  Add(parabola);
  const std::string t = Tokens(Export());
  EXPECT_NE(t.find("0 CIRCLE 5 100 100 AcDbEntity 8 0 100 AcDbCircle 10 1.000000 20 -1.000000 30 0.0 40 1.000000 0 ARC"),
            std::string::npos);
  // Turning y over mirrors the arc, so its angles change sign and swap places: 0 to 90 becomes -90
  // to 0.
  EXPECT_NE(t.find("0 ARC 5 102 100 AcDbEntity 8 0 100 AcDbCircle 10 0.000000 20 0.000000 30 0.0 40 1.000000 "
                   "100 AcDbArc 50 -90.000000 51 -0.000000 "),
            std::string::npos);
  EXPECT_NE(t.find("0 POINT 5 104 100 AcDbEntity 8 0 100 AcDbPoint 10 0.500000 20 0.500000 30 0.0 "), std::string::npos);
  // Samples 1000, 1100, 1200 and the end point; then 1000, 1100 and the end point.
  EXPECT_NE(t.find("90 4 70 0 43 0.0 10 0.069444 20 -0.069444 10 0.076389 20 -0.084028 10 0.083333 20 -0.100000 "
                   "10 0.086806 20 -0.000208 0"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("100 AcDbPolyline 90 3 "), std::string::npos);
  // Handles are hexadecimal and go up by two per entity: the five take 100 to 108, and the seed is
  // the next one, 10a.
  EXPECT_NE(t.find("9 $HANDSEED 5 10a "), std::string::npos);
}

TEST_F(DxfExport, EzdxfReadsBackTheSameEntities) {
  // These are millimetre sizes rounded to whole machine units, about 566.93 to the millimetre. 10
  // mm becomes 5669, which reads back as 9.999486.
  Add(PointRecord(5669, 11339));
  Add(LineRecord(0, 0, 56693, 28346));
  Add(ArcRecord(28346, 28346, 14173, 0, 1296000));
  Add(ArcRecord(10000, 10000, 5669, 36000, 360000));
  ObjectRecord rotated = blankrecord;
  rotated.type = otRotatedParabola;
  rotated.x1 = -300, rotated.y1 = 90, rotated.x2 = 300, rotated.y2 = 90;
  rotated.a = 0.001;
  // In this kind of record r holds the turn, here 90 degrees, and ti and tf hold the frame's
  // origin, not a radius and angles.
  rotated.r = 324000, rotated.ti = 20000, rotated.tf = 30000;
  Add(rotated);
  objects[Form_Zentova->objnum++] = blankrecord;  // a free slot is skipped
  const String path = Path("back.dxf");
  Fakes().fileDialogs->ScriptPath(path);
  files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
  const std::vector<std::string> back = ReadBack(path);
  // At least six, not exactly six: the lines below index up to back[5], and the loop at the end
  // reports extra lines with their text.
  ASSERT_GE(back.size(), 6u);
  for (const std::string& l : back) EXPECT_NE(l.substr(0, 5), "AUDIT") << "ezdxf reports: " << l;
  EXPECT_EQ(back[0], "POINT 0 100 9.999486 -20.000736");
  EXPECT_EQ(back[1], "LINE 0 102 0.000000 0.000000 100.000153 -49.999194");
  EXPECT_EQ(back[2], "CIRCLE 0 104 49.999194 -49.999194 24.999597");
  // Mirrored: 10 to 100 degrees becomes -100 to -10, which ezdxf keeps as it reads it.
  EXPECT_EQ(back[3], "ARC 0 106 17.638889 -17.638889 9.999486 -100.000000 -10.000000");
  // The rotated parabola turned by 90 degrees about its frame origin (20000, 30000):
  // its ends (-300, 90) and (300, 90) land at (19910, 29700) and (19910, 30300).
  // In millimetres: (19910, 29700) is (35.119028, -52.387500).
  EXPECT_EQ(back[4].substr(0, 38), "LWPOLYLINE 0 108 35.119028 -52.387500 ");
  EXPECT_EQ(back[4].substr(back[4].size() - 20), "35.119028 -53.445833") << back[4];
  EXPECT_EQ(back[5], "UNITS 1");
  for (size_t i = 6; i < back.size(); ++i) ADD_FAILURE() << "ezdxf reports: " << back[i];
}

// A square typed at x and y from 2 to 12 cm is written from the user's origin, with the
// file's y up the screen: in a right-handed frame the typed coordinates themselves, in a
// left-handed one with y turned over. The header's extents are the work area's.
TEST_F(DxfExport, WrittenFromTheUsersOriginWithYUpTheScreen) {
  TForm_Zentova* f = Form_Zentova;
  f->workwidth = 58.7, f->workheight = 38.4;
  // The first corner is repeated at the end so that corners k and k + 1 give four sides of a
  // closed square.
  const double square[5][2] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 2}};
  struct Case {
    int32_t origin;
    const char* extents;
  };
  const Case cases[] = {
      {0, "9 $EXTMIN 10 0.0 20 -384.000000 30 0.0 9 $EXTMAX 10 587.000000 20 0.0 30 0.0 "},
      {1, "9 $EXTMIN 10 0.0 20 0.0 30 0.0 9 $EXTMAX 10 587.000000 20 384.000000 30 0.0 "},
      {2, "9 $EXTMIN 10 -293.500000 20 -192.000000 30 0.0 9 $EXTMAX 10 293.500000 20 192.000000 30 0.0 "},
      {3, "9 $EXTMIN 10 -587.000000 20 -384.000000 30 0.0 9 $EXTMAX 10 0.0 20 0.0 30 0.0 "},
      {4, "9 $EXTMIN 10 -587.000000 20 0.0 30 0.0 9 $EXTMAX 10 0.0 20 384.000000 30 0.0 "},
  };
  for (const Case& c : cases) {
    for (const bool lefthanded : {false, true}) {
      SCOPED_TRACE(testing::Message() << "origin " << c.origin << (lefthanded ? " left-handed" : " right-handed"));
      // The frame is set before the corners are converted, as where a typed coordinate lands
      // depends on it. The expected extents are the same for both hands.
      f->workspaceorigin = c.origin, f->lefthanded = lefthanded;
      f->objnum = 0;
      for (int k = 0; k < 4; ++k) {
        auto at = [&](int i, double& x, double& y) {
          x = f->usertoaxisxdfunc(square[i][0]) * Conv->machineunitspercm;
          y = f->usertoaxisydfunc(square[i][1]) * Conv->machineunitspercm;
        };
        double x1, y1, x2, y2;
        at(k, x1, y1), at(k + 1, x2, y2);
        // Rounding to whole machine units moves a corner by at most half a unit, about 0.0009 mm,
        // which the tolerance of 0.002 mm below allows for.
        Add(LineRecord(RoundHalfAway(x1), RoundHalfAway(y1), RoundHalfAway(x2), RoundHalfAway(y2)));
      }
      // A name of its own for each frame keeps the export from asking whether to overwrite.
      const std::string name = "frame" + std::to_string(c.origin) + (lefthanded ? "l" : "r") + ".dxf";
      const String path = Path(name.c_str());
      Fakes().fileDialogs->ScriptPath(path);
      files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
      EXPECT_EQ(Section(Tokens(ReadBytes(path)), "9 $EXTMIN", "9 $LIMMIN"), c.extents);
      const std::vector<std::string> back = ReadBack(path);
      // Four lines and the closing UNITS line.
      ASSERT_EQ(back.size(), 5u);
      for (int k = 0; k < 4; ++k) {
        std::istringstream line(back[k]);
        std::string type, layer, handle;
        double v[4];
        line >> type >> layer >> handle >> v[0] >> v[1] >> v[2] >> v[3];
        EXPECT_EQ(type, "LINE");
        for (int e = 0; e < 2; ++e) {
          EXPECT_NEAR(v[2 * e], square[k + e][0] * 10, 0.002) << back[k];
          // Typed centimetres become millimetres: y = 2 is read back as 20 in a right-handed frame
          // and as -20 in a left-handed one.
          EXPECT_NEAR(v[2 * e + 1], square[k + e][1] * (lefthanded ? -10 : 10), 0.002) << back[k];
        }
      }
    }
  }
}

TEST_F(DxfExport, RefusalsAndFailedWrites) {
  Add(LineRecord(0, 0, 100, 100));
  Fakes().fileDialogs->ScriptCancel();
  Fakes().messages->Script(IDOK);
  files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Texts(), std::vector<String>{"File not saved."});

  // An existing file and No: untouched, without a further message.
  const String path = Path("old.dxf");
  WriteBytes(path, "old");
  // Starts the record of messages afresh, so that the count below leaves out the cancelled
  // export's box.
  ResetFakes();
  Fakes().fileDialogs->ScriptPath(path);
  Fakes().messages->Script(IDNO);
  files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(ReadBytes(path), "old");

  // A write that fails half way leaves the old file and no temporary file.
  for (int i = 0; i < 2000; ++i) Add(LineRecord(i, 0, i, 100));
  ResetFakes();
  Fakes().fileDialogs->ScriptPath(path);
  // The answers are used in the order of the boxes: Yes to the overwrite question, then OK to two
  // failure messages.
  Fakes().messages->Script(IDYES);
  Fakes().messages->Script(IDOK);
  Fakes().messages->Script(IDOK);
  {
    DiskFullAfter full(20000);
    files::FileExportDXFClickEvent(*Form_Zentova, nullptr);
  }
  EXPECT_EQ(Texts(), (std::vector<String>{"File already exist. Yes to Overwrite, No to Exit without save.",
                                          "File not saved.", "File not saved."}));
  EXPECT_EQ(ReadBytes(path), "old");
  // Hidden files are listed too, so a leftover temporary file with a hidden name would also be
  // found.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.dxf"});
}

}  // namespace
