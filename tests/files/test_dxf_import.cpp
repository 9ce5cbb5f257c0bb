// DXF import: files written by ezdxf read into records, the unit rules, the placement
// and mirror of the import command, and files that are broken or hostile.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "clickengine/ClickEngine.h"
#include "files/DxfFixture.h"
#include "files/DxfImport.h"
#include "files/Files.h"
#include "files/ProjectCommand.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawingExtent.h"
#include "model/NearestIndex.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"

namespace {

class DxfImport : public DxfTest {
 protected:
  static std::string Sample(const char* name) { return Written("dxf_samples.py", name); }

  // Imports the file through the menu command: the file dialog and every box answered.
  void Import(const std::string& text, int boxes = 1) {
    const String path = Path("in.dxf");
    WriteBytes(path, text);
    Fakes().fileDialogs->ScriptPath(path);
    for (int i = 0; i < boxes; ++i) Fakes().messages->Script(IDOK);
    files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  }
  // A saved drawing of one line.
  static void OldDrawing() {
    objects[0] = LineRecord(1, 2, 3, 4);
    Form_Zentova->objnum = 1;
    projectcommand::TakeSavedSnapshot();
  }
  std::vector<Geo> Drawing() const {
    std::vector<Geo> out;
    for (int i = 0; i < Form_Zentova->objnum; ++i) out.push_back(GeoOf(objects[i]));
    return out;
  }
};

std::string Dxf(const std::string& header, const std::string& entities) {
  return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
         "0\nENDSEC\n0\nEOF\n";
}
const std::string kSmallExtents = "9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n12\n20\n8\n";

TEST_F(DxfImport, ModernFileInMillimetres) {
  bool complete = false;
  const DxfReadResult r = Read(Sample("r2000_mm.dxf"), &complete);
  ASSERT_TRUE(complete);
  EXPECT_TRUE(r.measurementseen);
  EXPECT_FALSE(r.inches);
  ASSERT_EQ(r.records.size(), 71u);
  // Line, point, circle, the two arcs (350 to 10 degrees read as -10 to 10).
  EXPECT_EQ(GeoOf(r.records[0]), L(0, 0, 56693, 28346));
  EXPECT_EQ(GeoOf(r.records[1]), (Geo{otPoint, 5669, 11339, 5669, 11339, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GeoOf(r.records[2]), (Geo{otArc, 42519, 28346, 42519, 28346, 28346, 28346, 14173, 0, 1296000}));
  EXPECT_EQ(GeoOf(r.records[3]), (Geo{otArc, 5669, 0, 0, 5669, 0, 0, 5669, 0, 324000}));
  EXPECT_EQ(GeoOf(r.records[4]), (Geo{otArc, 5583, -984, 5583, 984, 0, 0, 5669, -36000, 36000}));
  // The old-style polyline: its own point is no vertex, and it stays open.
  EXPECT_EQ(GeoOf(r.records[5]), L(0, 0, 5669, 0));
  EXPECT_EQ(GeoOf(r.records[6]), L(5669, 0, 5669, 5669));
  // Open light-weight polyline: three lines; closed: four, the last back to the start.
  EXPECT_EQ(GeoOf(r.records[9]), L(11339, 11339, 0, 11339));
  EXPECT_EQ(GeoOf(r.records[13]), L(17008, 11339, 17008, 0));
  // The curves become arcs (stored counter-clockwise, so either end may be first): the
  // full ellipse closes on itself in 26, the quarter one takes 6 (its flat end a line);
  // the six-point cubic spline (ten knots) runs from its first control point to its last
  // in 16; the spline of fit points only runs from its first point to its last in 8; the
  // last line stays alone.
  auto ends = [&](size_t k, int32_t x, int32_t y) {
    const ObjectRecord& o = r.records[k];
    return (o.x1 == x && o.y1 == y) || (o.x2 == x && o.y2 == y);
  };
  EXPECT_TRUE(ends(14, 79370, 56693) && ends(39, 79370, 56693));
  EXPECT_TRUE(ends(40, 113386, 73701) && ends(45, 113386 - 8504, 56693));
  EXPECT_TRUE(ends(46, 0, 0) && ends(61, 28346, 5669));
  EXPECT_TRUE(ends(62, 0, 56693) && ends(69, 11339, 56693));
  for (size_t k = 14; k < 70; ++k) EXPECT_EQ(r.records[k].type, k == 45 ? otLine : otArc) << k;
  EXPECT_EQ(GeoOf(r.records[70]), L(2835, 2835, 3402, 3402));
  for (const ObjectRecord& o : r.records) {
    EXPECT_EQ(o.tooldiameter, 0.3175);
    EXPECT_EQ(o.depth, 0.4);
  }
}

TEST_F(DxfImport, UnitsFromTheHeader) {
  struct Case {
    const char* file;
    bool measurement, inches;
    size_t records;
    int32_t lineend;  // x of the first line's end (100 units)
  };
  // In inches the curves are 25.4 times larger and take more arcs.
  for (const Case& c : {Case{"r12_mm.dxf", false, false, 8, 56693}, Case{"r2000_inch.dxf", true, true, 176, 1440000},
                        Case{"r2000_small_extents.dxf", false, true, 176, 1440000},
                        Case{"r2000_large_extents.dxf", false, false, 71, 56693}}) {
    SCOPED_TRACE(c.file);
    bool complete = false;
    const DxfReadResult r = Read(Sample(c.file), &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(r.measurementseen, c.measurement);
    EXPECT_EQ(r.inches, c.inches);
    ASSERT_EQ(r.records.size(), c.records);
    EXPECT_EQ(r.records[0].x2, c.lineend);
  }
}

TEST_F(DxfImport, ReaderRulesOnSmallFiles) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Geo> records;
  };
  const std::string inch = "9\n$MEASUREMENT\n70\n0\n";
  const std::vector<Case> cases = {
      {"CR LF lines, lower case words", "9\r\n$measurement\r\n 70\r\n     0\r\n0\r\nSECTION\r\n2\r\nentities\r\n0\r\nline\r\n"
       " 10\r\n0\r\n 20\r\n0\r\n 11\r\n1\r\n 21\r\n0\r\n0\r\nendsec\r\n", {L(0, 0, 14400, 0)}},
      {"flag 129 is closed", Dxf(inch, "0\nLWPOLYLINE\n90\n4\n70\n129\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n"),
       {L(0, 0, 14400, 0), L(14400, 0, 14400, 14400), L(14400, 14400, 0, 14400), L(0, 14400, 0, 0)}},
      {"equal vertices give no line", Dxf(inch, "0\nLWPOLYLINE\n90\n3\n70\n0\n10\n0\n20\n0\n10\n0\n20\n0\n10\n1\n20\n0\n"),
       {L(0, 0, 14400, 0)}},
      // Bulge 0.5 over a chord of 1: 106.26 degrees of a circle of radius 0.625.
      {"a bulge is an arc and the vertices go on", Dxf(inch, "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n42\n0.5\n10\n1\n20\n1\n"),
       {L(0, 0, 14400, 0), Geo{otArc, 14400, 0, 14400, 14400, 9000, 7200, 9000, -191268, 191268}, L(14400, 14400, 0, 0)}},
      {"a negative bulge turns the other way", Dxf(inch, "0\nLWPOLYLINE\n90\n2\n70\n0\n10\n0\n20\n0\n42\n-1\n10\n2\n20\n0\n"),
       {Geo{otArc, 28800, 0, 0, 0, 14400, 0, 14400, 0, 648000}}},
      {"a bulge too flat for an arc stays a line", Dxf(inch, "0\nLWPOLYLINE\n90\n2\n70\n0\n10\n0\n20\n0\n42\n0.0001\n10\n1\n20\n0\n"),
       {L(0, 0, 14400, 0)}},
      {"an R12 polyline closes and takes its bulges",
       Dxf(inch, "0\nPOLYLINE\n66\n1\n10\n0\n20\n0\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n42\n1\n0\nVERTEX\n10\n2\n20\n0\n"
                 "0\nVERTEX\n10\n2\n20\n2\n0\nSEQEND\n"),
       {Geo{otArc, 0, 0, 28800, 0, 14400, 0, 14400, 648000, 1296000}, L(28800, 0, 28800, 28800), L(28800, 28800, 0, 0)}},
      {"a layer named 2LINE starts no line", Dxf(inch, "0\nTEXT\n8\n2LINE\n10\n0\n20\n0\n11\n1\n21\n0\n"), {}},
      {"zero radius and zero length left out", Dxf(inch, "0\nCIRCLE\n10\n1\n20\n1\n40\n0\n0\nLINE\n10\n1\n20\n1\n11\n1\n21\n1\n"), {}},
      {"a spline value 0 or 10 and z 0 never end it",
       Dxf(inch, "0\nSPLINE\n100\nAcDbSpline\n70\n8\n71\n1\n72\n5\n73\n3\n40\n0\n40\n0\n40\n10\n40\n20\n40\n20\n"
                 "10\n0\n20\n0\n30\n0\n10\n1\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n"),
       {L(0, 0, 14400, 0), L(14400, 0, 14400, 14400)}},
      {"a spline whose knots do not fit its points is left out, the rest kept",
       Dxf(inch, "0\nSPLINE\n70\n8\n71\n1\n40\n0\n40\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n"
                 "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       {L(0, 0, 14400, 14400)}},
      {"an MLINE is no LINE", Dxf(inch, "0\nMLINE\n10\n0\n20\n0\n11\n1\n21\n0\n11\n1\n21\n1\n"), {}},
      {"a decimal too small for a double reads as 0",
       Dxf(inch, "0\nLINE\n10\n1e-400\n20\n-0.00025e-326\n11\n1\n21\n1\n"),
       {L(0, 0, 14400, 14400)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfReadResult r = Read(c.text);
    std::vector<Geo> got;
    for (const ObjectRecord& o : r.records) got.push_back(GeoOf(o));
    EXPECT_EQ(got, c.records);
  }
}

// What the drawing cannot hold is counted by kind: entities of other kinds (whatever
// words their names end in), meshes, entities left out for their numbers; not the parts
// of a block reference or the entities of other sections.
TEST_F(DxfImport, PassedOverIsCountedByKind) {
  const std::string others =
      "0\nTEXT\n8\n0\n10\n0\n20\n0\n1\nZentova\n0\nINSERT\n2\nPART\n66\n1\n10\n1\n20\n1\n0\nATTRIB\n1\nx\n0\nSEQEND\n"
      "0\nMLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\n3DFACE\n10\n0\n20\n0\n0\nTEXT\n10\n0\n20\n0\n"
      "0\nPOLYLINE\n66\n1\n70\n64\n0\nVERTEX\n10\n0\n20\n0\n70\n192\n0\nVERTEX\n10\n1\n20\n1\n70\n192\n"
      "0\nVERTEX\n70\n128\n71\n1\n72\n2\n0\nSEQEND\n0\nLINE\n10\n1e300\n20\n0\n11\n0\n21\n0\n"
      "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
  const DxfReadResult r = Read("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nPART\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n0\nENDBLK\n0\nENDSEC\n" +
                               Dxf("9\n$MEASUREMENT\n70\n0\n", others) + "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n0\nENDSEC\n");
  EXPECT_EQ(r.passedover, (std::map<std::string, int>{
                              {"3DFACE", 1}, {"INSERT", 1}, {"LINE", 1}, {"MLINE", 1}, {"POLYLINE mesh", 1}, {"TEXT", 2}}));
  std::vector<Geo> got;
  for (const ObjectRecord& o : r.records) got.push_back(GeoOf(o));
  EXPECT_EQ(got, std::vector<Geo>{L(0, 0, 14400, 14400)});
}

TEST_F(DxfImport, CommandPlacesAndMirrorsTheDrawing) {
  Form_Zentova->drilldiameter = 0.47625;
  Form_Zentova->depthofcut = 1.5;
  Form_Zentova->tapnumber = 3;
  Form_Zentova->keepout = true;
  // A line and a quarter arc from 0 to 90 degrees around (2, 0), inches by the extents.
  Import(Dxf(kSmallExtents, "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nARC\n10\n2\n20\n0\n40\n1\n50\n0\n51\n90\n"));
  EXPECT_EQ(Texts(), std::vector<String>{"Read as inches: the drawing's extents are at most 17 units and the file names "
                                         "no unit.\n\n"
                                         "If your drawing is out of proportion; scale the entire drawing. You may have to "
                                         "zoom out several times to put your drawing in focus. All dxf entities have "
                                         "been assigned the current Zentova Depth of Cut and Drill Diameter."});
  ASSERT_EQ(Form_Zentova->objnum, 2);
  EXPECT_EQ(GeoOf(objects[0]), L(10000, 24400, 24400, 10000));
  // The arc turns clockwise in the file's frame: it now runs from 270 to 360 degrees.
  // It is rebuilt through three rounded points, so it may move by a machine unit.
  const ObjectRecord& arc = objects[1];
  EXPECT_EQ(arc.type, otArc);
  EXPECT_NEAR(arc.xc, 38800, 1);
  EXPECT_NEAR(arc.yc, 24400, 1);
  EXPECT_NEAR(arc.r, 14400, 1);
  EXPECT_NEAR(arc.ti, -324000, 60);
  EXPECT_NEAR(arc.tf, 0, 60);
  EXPECT_EQ(arc.x1, 38800);
  EXPECT_EQ(arc.y1, 10000);
  EXPECT_EQ(arc.x2, 53200);
  EXPECT_EQ(arc.y2, 24400);
  EXPECT_EQ(objects[0].tooldiameter, 0.47625);
  EXPECT_EQ(objects[0].depth, 1.5) << "imported objects are never keep-out";
  EXPECT_EQ(objects[0].tap, 3);
  EXPECT_TRUE(SameRecord(objects[2], blankrecord)) << "the rebuild's work slot is free again";
  EXPECT_EQ(Form_Zentova->Caption(), "Zentova : " + Path("in.dxf"));
  EXPECT_TRUE(Form_Zentova->projectpath.isEmpty());
  EXPECT_FALSE(Form_Zentova->cadmodifiedfunc());
  EXPECT_EQ(Form_Zentova->undoobjnum[5], 2);
  EXPECT_TRUE(SameRecord(UndoObject(9, 1), objects[1]));
}

// The import makes the nearest-object grid for its drawing; the clicks after it (lines
// drawn, one undone) change the drawing under the grid. At every cursor the grid then
// finds the object, and the distance, that a grid made afresh and the plain scan find,
// on seeded random drawings of lines, circles and points.
TEST_F(DxfImport, NearestAfterImportAndClicksIsAsAFreshGridAndThePlainScanFindIt) {
  struct GridFrom {
    const int32_t kept = nearest::gridfrom;
    ~GridFrom() { nearest::gridfrom = kept; }
  } restore;
  TForm_Zentova* f = Form_Zentova;
  struct Found {
    int32_t object;
    double distance;
    bool operator==(const Found&) const = default;
  };
  auto search = [f](int32_t x, int32_t y) {
    const double d = Compute->MinimumDistanceConsideringAllObjects(x, y, true);
    return Found{f->nearobj, d};
  };
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> at(0, 120), size(0.2, 9);
    std::string entities;
    char entity[256];
    for (int i = 0; i < 800; ++i) {
      const double x = at(rng), y = at(rng), s = size(rng);
      switch (rng() % 3) {
        case 0:
          std::snprintf(entity, sizeof entity, "0\nLINE\n10\n%.3f\n20\n%.3f\n11\n%.3f\n21\n%.3f\n", x, y,
                        x + s * std::cos(i), y + s * std::sin(i));
          break;
        case 1: std::snprintf(entity, sizeof entity, "0\nCIRCLE\n10\n%.3f\n20\n%.3f\n40\n%.3f\n", x, y, s / 2); break;
        default: std::snprintf(entity, sizeof entity, "0\nPOINT\n10\n%.3f\n20\n%.3f\n", x, y); break;
      }
      entities += entity;
    }
    // The grid serves a drawing of any size.
    nearest::gridfrom = 0;
    ASSERT_NE(ImportDxfText(f, Dxf("9\n$MEASUREMENT\n70\n1\n", entities), "random.dxf"), DxfImportOutcome::Refused);
    const int32_t imported = f->objnum;
    f->drawline = true;
    for (int k = 0; k < 7; ++k) {
      const int x = 40 + static_cast<int>(rng() % 500), y = 40 + static_cast<int>(rng() % 400);
      f->MseMoved(f, TShiftState(), x, y);
      clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y);
    }
    f->drawline = f->oriset = false;
    ASSERT_GT(f->objnum, imported) << "the clicks drew lines";
    f->UndoClkfunc();
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (int32_t i = 0; i < f->objnum; ++i) {
      x0 = std::min({x0, objects[i].x1, objects[i].x2}), x1 = std::max({x1, objects[i].x1, objects[i].x2});
      y0 = std::min({y0, objects[i].y1, objects[i].y2}), y1 = std::max({y1, objects[i].y1, objects[i].y2});
    }
    std::uniform_int_distribution<int32_t> px(x0 - 5000, x1 + 5000), py(y0 - 5000, y1 + 5000);
    for (int q = 0; q < 40; ++q) {
      const int32_t x = px(rng), y = py(rng);
      SCOPED_TRACE(testing::Message() << "cursor " << x << "," << y);
      const Found followed = search(x, y);
      Compute->ForgetKeptNearestBounds();
      const Found fresh = search(x, y);
      nearest::gridfrom = INT32_MAX;
      const Found plain = search(x, y);
      nearest::gridfrom = 0;
      EXPECT_EQ(followed, fresh);
      EXPECT_EQ(followed, plain);
    }
  }
}

// The drawing lands 10,000 machine units from the edges of the work area that meet at
// the user's origin, centred on a middle origin, in every frame: a U of lines capped by
// a half circle that bulges 2 cm above the ends of the U, 4 cm square in all. Seen in the
// user's axes (cm); the y axis of the file points up the screen in every frame.
TEST_F(DxfImport, TheDrawingLandsAtTheOriginsCorner) {
  TForm_Zentova* f = Form_Zentova;
  f->workwidth = 58.7, f->workheight = 38.4;
  const std::string u = Dxf("9\n$MEASUREMENT\n70\n1\n",
                            "0\nLINE\n10\n0\n20\n20\n11\n0\n21\n0\n0\nLINE\n10\n0\n20\n0\n11\n40\n21\n0\n"
                            "0\nLINE\n10\n40\n20\n0\n11\n40\n21\n20\n"
                            "0\nARC\n10\n20\n20\n20\n40\n20\n50\n0\n51\n180\n");
  const double m = 10000 / Conv->machineunitspercm;  // 1.763889 cm
  struct Case {
    int32_t origin;
    double left, bottom;  // the drawing's lower-left corner, right-handed user axes
  };
  const Case cases[] = {{0, m, -m - 4}, {1, m, m}, {2, -2, -2}, {3, -m - 4, -m - 4}, {4, -m - 4, m}};
  for (const Case& c : cases) {
    for (const bool lefthanded : {false, true}) {
      SCOPED_TRACE(testing::Message() << "origin " << c.origin << (lefthanded ? " left-handed" : " right-handed"));
      f->workspaceorigin = c.origin, f->lefthanded = lefthanded;
      ASSERT_NE(ImportDxfText(f, u, "u.dxf"), DxfImportOutcome::Refused);
      DrawingBox box;
      ASSERT_TRUE(DrawingExtent(objects, f->objnum, box));
      const double cm = 1 / Conv->machineunitspercm;
      const double x0 = f->axistouserxdfunc(box.x0 * cm), x1 = f->axistouserxdfunc(box.x1 * cm);
      // The bottom of the box on the screen, up the y axis of a right-handed user.
      const double y = f->axistouserydfunc(box.y1 * cm), top = f->axistouserydfunc(box.y0 * cm);
      const double bottom = lefthanded ? -y : y, height = lefthanded ? y - top : top - y;
      EXPECT_NEAR(x0, c.left, 0.0005);
      EXPECT_NEAR(x1 - x0, 4, 0.0005);
      EXPECT_NEAR(bottom, c.bottom, 0.0005);
      EXPECT_NEAR(height, 4, 0.0005);
      // The half circle is the top of the drawing on the screen.
      const ObjectRecord& arc = objects[3];
      ASSERT_EQ(arc.type, otArc);
      EXPECT_NEAR(arc.yc - arc.r, box.y0, 1);
    }
  }
}

TEST_F(DxfImport, MeasurementSelectsTheClosingText) {
  Import(Dxf("9\n$MEASUREMENT\n70\n1\n", "0\nPOINT\n10\n1\n20\n2\n"));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "Read as millimetres: the file names its unit ($MEASUREMENT).\n\n" + Attribute->MessageTable[513]);
  EXPECT_EQ(GeoOf(objects[0]), (Geo{otPoint, 10000, 10000, 10000, 10000, 0, 0, 0, 0, 0}));
}

// The unit the file names comes first: $INSUNITS when it names inches, millimetres,
// centimetres or metres, whatever $MEASUREMENT says; else $MEASUREMENT (feet are not
// taken); else the extents. Each file is read back against ezdxf's own reading of it (its
// coordinates, and its unit where the import takes the file's), and the box says which
// unit the file was read in and why.
TEST_F(DxfImport, TheFilesOwnUnitComesFirst) {
  struct Case {
    const char* name;
    double mm;            // millimetres in one unit of the file, as the import takes it
    bool ezdxfunit;       // ezdxf takes the same unit from the file
    const char* sentence;
  };
  const char* const insunits = "the file names its unit ($INSUNITS).";
  const std::string inches = std::string("Read as inches: ") + insunits, mm = std::string("Read as millimetres: ") + insunits,
                    cm = std::string("Read as centimetres: ") + insunits, m = std::string("Read as metres: ") + insunits;
  const char* const small = "Read as inches: the drawing's extents are at most 17 units and the file names no unit.";
  const Case cases[] = {
      {"units_1", 25.4, true, inches.c_str()},
      {"units_1_measurement", 25.4, true, inches.c_str()},
      {"units_4", 1, true, mm.c_str()},
      {"units_4_measurement", 1, true, mm.c_str()},
      {"units_5", 10, true, cm.c_str()},
      {"units_5_measurement", 10, true, cm.c_str()},
      {"units_6", 1000, true, m.c_str()},
      {"units_6_measurement", 1000, true, m.c_str()},
      {"units_2_measurement", 25.4, false, "Read as inches: the file names its unit ($MEASUREMENT)."},
      {"units_small_r12", 25.4, false, small},
  };
  constexpr double kUnitsPerMm = 14400 / 25.4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream ref(Sample((std::string(c.name) + ".ref").c_str()));
    double ezdxfmm = -1;
    ref >> ezdxfmm;
    if (c.ezdxfunit) {
      EXPECT_NEAR(ezdxfmm, c.mm, 1e-6);
    }
    bool complete = false;
    const DxfReadResult r = Read(Sample((std::string(c.name) + ".dxf").c_str()), &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(DxfUnitSentence(r), c.sentence);
    EXPECT_EQ(r.inches, c.mm == 25.4);
    const double k = c.mm * kUnitsPerMm;
    size_t n = 0;
    for (std::string kind; ref >> kind; ++n) {
      ASSERT_LT(n, r.records.size());
      const ObjectRecord& o = r.records[n];
      double a, b, d;
      ref >> a >> b >> d;
      if (kind == "LINE") {
        double e;
        ref >> e;
        ASSERT_EQ(o.type, otLine);
        EXPECT_NEAR(o.x1, a * k, 1);
        EXPECT_NEAR(o.y1, b * k, 1);
        EXPECT_NEAR(o.x2, d * k, 1);
        EXPECT_NEAR(o.y2, e * k, 1);
      } else {
        ASSERT_EQ(o.type, otArc);
        EXPECT_NEAR(o.xc, a * k, 1);
        EXPECT_NEAR(o.yc, b * k, 1);
        EXPECT_NEAR(o.r, d * k, 1);
      }
    }
    EXPECT_EQ(n, r.records.size());
    EXPECT_GE(n, 4u);
  }
  // The small R12 drawing through the command: its box says why it came in as inches.
  Import(Sample("units_small_r12.dxf"));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], String(small) + "\n\n" +
                            "If your drawing is out of proportion; scale the entire drawing. You may have to zoom out "
                            "several times to put your drawing in focus. All dxf entities have been assigned the current "
                            "Zentova Depth of Cut and Drill Diameter.");
  ASSERT_EQ(Form_Zentova->objnum, 4);
  DrawingBox box;
  ASSERT_TRUE(DrawingExtent(objects, Form_Zentova->objnum, box));
  EXPECT_NEAR(box.x1 - box.x0, 10 * 14400, 1);
  EXPECT_NEAR(box.y1 - box.y0, 5 * 14400, 1);
}

TEST_F(DxfImport, CancelledSavePromptOrDialogChangesNothing) {
  objects[0] = LineRecord(1, 2, 3, 4);
  Form_Zentova->objnum = 1;
  Fakes().messages->Script(IDCANCEL);
  files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_TRUE(Fakes().fileDialogs->requests.empty()) << "a cancelled prompt ends the import";

  ResetFakes();
  Fakes().messages->Script(IDYES);  // save first ...
  Fakes().fileDialogs->ScriptCancel();  // ... but the save dialog is cancelled
  files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Fakes().fileDialogs->requests.size(), 1u) << "the DXF dialog is not shown";

  ResetFakes();
  Fakes().messages->Script(IDNO);
  Fakes().fileDialogs->ScriptCancel();
  files::ImportDXFClickEvent(*Form_Zentova, nullptr);
  EXPECT_EQ(Form_Zentova->objnum, 1);
  EXPECT_EQ(GeoOf(objects[0]), L(1, 2, 3, 4));
}

TEST_F(DxfImport, BrokenAndHostileFilesLeaveTheDrawingAlone) {
  std::mt19937 random(12);
  std::string noise(200000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string full = Sample("r2000_mm.dxf");
  const std::string ellipse = "0\nELLIPSE\n10\n0\n20\n0\n11\n1\n21\n0\n40\n0.5\n41\n";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"truncated before its entities", full.substr(0, full.find("ENTITIES") + 12),
       "The dxf file ends in the middle of an entity. Nothing was imported."},
      {"random bytes", noise, nullptr},
      {"huge numbers", Dxf("", "0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n0\nCIRCLE\n10\n0\n20\n0\n40\n1e12\n"),
       "No dxf entities were found in this file. Nothing was imported.\n\n"
       "Passed over, as the drawing cannot hold them: 1 CIRCLE, 1 LINE."},
      {"nan and inf", Dxf("", "0\nLINE\n10\nnan\n20\n0\n11\n1\n21\n1\n0\nPOINT\n10\n-inf\n20\n1\n0\nARC\n10\n0\n20\n0\n40\n1\n50\n1e30\n51\n0\n"),
       "No dxf entities were found in this file. Nothing was imported.\n\n"
       "Passed over, as the drawing cannot hold them: 1 ARC, 1 LINE, 1 POINT."},
      {"endless ellipse", Dxf("", ellipse + "1e20\n42\n2e20\n" + ellipse + "1e20\n42\n-1e20\n"),
       "No dxf entities were found in this file. Nothing was imported.\n\n"
       "Passed over, as the drawing cannot hold them: 2 ELLIPSE."},
      {"splines past reading", Dxf("", "0\nSPLINE\n71\n1000\n40\n0\n10\n0\n20\n0\n0\nSPLINE\n71\n1\n40\n0\n40\n0\n40\n1\n40\nnan\n"
                                       "10\n0\n20\n0\n10\n1\n20\n0\n0\nSPLINE\n71\n1\n40\n0\n40\n1\n40\n0\n10\n0\n20\n0\n"
                                       "0\nSPLINE\n71\n1\n40\n0\n40\n0\n40\n1\n40\n1\n41\n1\n41\n-1\n10\n0\n20\n0\n10\n1\n20\n0\n"),
       "No dxf entities were found in this file. Nothing was imported.\n\n"
       "Passed over, as the drawing cannot hold them: 4 SPLINE."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetFakes();
    OldDrawing();
    const auto start = std::chrono::steady_clock::now();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Import(c.text, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no endless loop";
    ASSERT_EQ(Texts().size(), 1u);
    if (c.message) { EXPECT_EQ(Texts()[0], c.message); }
    EXPECT_EQ(Form_Zentova->objnum, 1);
    EXPECT_EQ(GeoOf(objects[0]), L(1, 2, 3, 4));
  }
  // Parameters far apart give the span between them less whole turns.
  const DxfReadResult far = Read(Dxf("", ellipse + "-1e5\n42\n1e5\n"));
  EXPECT_FALSE(far.records.empty());
  EXPECT_EQ(far.approximated, (std::map<std::string, int>{{"ELLIPSE", 1}}));
}

// A file cut short (it ends before ENDSEC) gives the entities that came whole before its
// end, as DXF readers recover it; the entity the end cut off is left out, and the closing
// message says the file may be incomplete and names it (also where the end comes after
// a line that is no group code, such as a code cut to its blanks: only a code 0 after an
// entity shows it whole). A classic polyline cut in its vertices is left out whole; a
// file that ends after ENDSEC without EOF is complete.
TEST_F(DxfImport, AFileCutShortGivesItsWholeEntitiesAndSaysSo) {
  const std::string line1 = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n", line2 = "0\nLINE\n10\n0\n20\n1\n11\n1\n21\n1\n";
  const std::string polyline = "0\nPOLYLINE\n70\n1\n0\nVERTEX\n10\n0\n20\n2\n0\nVERTEX\n10\n1\n20\n2\n0\nVERTEX\n10\n1\n20\n3\n";
  const std::string head = "0\nSECTION\n2\nHEADER\n9\n$MEASUREMENT\n70\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  const std::string cut = "The dxf file ends before the end of its entities (ENDSEC): it may have been cut short. Only the "
                          "entities before its end were imported; check the drawing against the part.";
  struct Case {
    const char* what;
    std::string text;
    size_t records;
    const char* cutoff;  // null: the file is complete
  };
  const std::vector<Case> cases = {
      {"after a whole pair", head + line1 + line2, 1, "LINE"},
      {"inside a pair", head + line1 + line2.substr(0, line2.size() - 2), 1, "LINE"},
      {"after a code 0", head + line1 + line2 + "0\n", 2, ""},
      {"in a polyline's vertices", head + line1 + polyline, 1, "POLYLINE"},
      {"after a polyline's SEQEND", head + line1 + polyline + "0\nSEQEND\n", 4, ""},
      {"after ENDSEC", head + line1 + line2 + "0\nENDSEC\n", 2, nullptr},
      {"after a value and a blank", head + line1 + line2.substr(0, line2.size() - 5) + " ", 1, "LINE"},
      {"after a line that is no code", head + line1 + line2 + "???\n", 1, "LINE"},
      {"at a line that is no code", head + line1 + line2 + "??", 1, "LINE"},
      {"after a line that is no code and a code 0", head + line1 + line2 + "???\n0\n", 2, ""},
      {"a line that is no code, then ENDSEC", head + line1 + line2 + "???\n0\nENDSEC\n", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfReadResult r = Read(c.text);
    EXPECT_EQ(r.outcome, c.cutoff ? DxfReadResult::Truncated : DxfReadResult::Complete);
    EXPECT_EQ(r.records.size(), c.records);
    EXPECT_EQ(r.cutoff, c.cutoff ? c.cutoff : "");
    ResetFakes();
    Fakes().messages->okBoxesAnswerThemselves = true;
    Import(c.text, 0);
    EXPECT_EQ(Form_Zentova->objnum, int32_t(c.records));
    ASSERT_EQ(Texts().size(), 1u);
    const std::string closing = Texts()[0].toStdString();
    const std::string said = !c.cutoff ? "" : *c.cutoff ? cut + " Left out, cut off by the end of the file: 1 " + c.cutoff + "." : cut;
    if (c.cutoff) {
      EXPECT_TRUE(closing.size() > said.size() && closing.compare(closing.size() - said.size(), said.size(), said) == 0)
          << closing;
    } else {
      EXPECT_EQ(closing.find("cut short"), std::string::npos) << closing;
    }
  }
}

// Every ENTITIES section of a file is read, in the unit settled where the first one
// begins; the word ENTITIES opens a later section only where it names one (not as a
// layer's name in the blocks).
TEST_F(DxfImport, EveryEntitiesSectionIsRead) {
  const std::string first = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n";
  const std::string second = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n1\n11\n1\n21\n1\n0\nENDSEC\n";
  const std::string stray = "9\n$MEASUREMENT\n70\n0\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n1\n20\n1\n0\nENDSEC\n";
  const std::string block = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\nENTITIES\n0\nLINE\n10\n5\n20\n5\n11\n6\n21\n6\n"
                            "0\nENDBLK\n0\nENDSEC\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<Geo> records;
    DxfReadResult::Outcome outcome;
  };
  const Geo a = L(0, 0, 567, 0), b = L(0, 567, 567, 567);
  const std::vector<Case> cases = {
      {"two sections", first + second + "0\nEOF\n", {a, b}, DxfReadResult::Complete},
      {"two sections, no EOF", first + second, {a, b}, DxfReadResult::Complete},
      {"a stray ENDSEC after header variables between them", first + stray + second, {a, b}, DxfReadResult::Complete},
      {"the second cut short", first + second.substr(0, second.size() - 12), {a}, DxfReadResult::Truncated},
      {"EOF ends the file", first + "0\nEOF\n" + second, {a}, DxfReadResult::Complete},
      {"ENTITIES as a layer of a block", first + block, {a}, DxfReadResult::Complete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfReadResult r = Read(c.text);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_FALSE(r.inches);
    std::vector<Geo> got;
    for (const ObjectRecord& o : r.records) got.push_back(GeoOf(o));
    EXPECT_EQ(got, c.records);
  }
}

// Arcs of 100 machine units' radius over one degree, too small to go through three
// rounded points, are mirrored with their own centre and radius.
TEST_F(DxfImport, SmallArcsAreMirroredWithTheirCentre) {
  std::string arcs;
  for (int i = 0; i < 5; ++i) arcs += "0\nARC\n10\n" + std::to_string(i) + "\n20\n0\n40\n0.00694444\n50\n0\n51\n1\n";
  Fakes().messages->okBoxesAnswerThemselves = true;
  Import(Dxf(kSmallExtents, arcs + "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"), 0);
  EXPECT_EQ(Texts().size(), 1u) << "only the closing message";
  ASSERT_EQ(Form_Zentova->objnum, 6);
  // The line runs from (10,000, 24,400) to (24,400, 10,000); y = 0 of the file is 24,400.
  EXPECT_EQ(GeoOf(objects[5]), L(10000, 24400, 24400, 10000));
  for (int i = 0; i < 5; ++i) {
    const ObjectRecord& a = objects[i];
    EXPECT_EQ(a.type, otArc);
    EXPECT_EQ(a.xc, 10000 + 14400 * i);
    EXPECT_EQ(a.yc, 24400);
    EXPECT_EQ(a.r, 100);
    // From 0 to 1 degree in the file, from -1 to 0 degrees in the drawing's frame.
    EXPECT_EQ(a.ti, -3600);
    EXPECT_EQ(a.tf, 0);
    EXPECT_EQ(a.x2, a.xc + 100);
    EXPECT_EQ(a.y2, 24400);
    EXPECT_EQ(a.y1, 24400 - 2);
  }
}

// Mirroring an arc keeps it counter-clockwise on its own circle, whatever its angles.
TEST_F(DxfImport, MirroredArcsStayOnTheirCircle) {
  std::mt19937 random(36);
  std::uniform_real_distribution<double> angle(-400, 400), sweep(1, 359);
  std::string arcs;
  for (int i = 0; i < 200; ++i) {
    const double s = angle(random);
    arcs += "0\nARC\n10\n" + std::to_string(i % 20) + "\n20\n" + std::to_string(i / 20) + "\n40\n0.3\n50\n" +
            std::to_string(s) + "\n51\n" + std::to_string(s + sweep(random)) + "\n";
  }
  Fakes().messages->okBoxesAnswerThemselves = true;
  Import(Dxf(kSmallExtents, arcs), 0);
  ASSERT_EQ(Form_Zentova->objnum, 200);
  const DxfReadResult read = Read(Dxf(kSmallExtents, arcs));
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    const ObjectRecord& a = objects[i];
    const ObjectRecord& before = read.records[size_t(i)];
    EXPECT_EQ(a.r, before.r);
    EXPECT_EQ(a.tf - a.ti, before.tf - before.ti);
    EXPECT_GT(a.ti, -648000);
    EXPECT_LE(a.ti, 648000);
    for (const auto& [t, x, y] : {std::tuple{a.ti, a.x1, a.y1}, std::tuple{a.tf, a.x2, a.y2}}) {
      const double r = t / 3600.0 * 3.14159265358979 / 180;
      EXPECT_NEAR(a.xc + a.r * std::cos(r), x, 1.5);
      EXPECT_NEAR(a.yc + a.r * std::sin(r), y, 1.5);
    }
  }
}

TEST_F(DxfImport, MoreObjectsThanTheStoresTakeIsRefused) {
  std::string lines;
  lines.reserve(3000000);
  for (int i = 0; i <= MaxObjects; ++i) lines += "0\nLINE\n10\n0\n20\n" + std::to_string(i) + "\n11\n1\n21\n1\n";
  OldDrawing();
  Fakes().messages->okBoxesAnswerThemselves = true;
  Import(Dxf("", lines), 0);
  EXPECT_EQ(Texts(), std::vector<String>{Attribute->MessageTable[415]});
  EXPECT_EQ(Form_Zentova->objnum, 1);
}

}  // namespace
