// The object information panel, the side option panel and the wizard tool launchers.
#include <functional>

#include "InputKit.h"
#include "core/Bitmaps.h"
#include "input/InputParameter.h"
#include "model/MachineKind.h"
#include "input/Input.h"

using namespace ik;

namespace {

// Fixture for the side panels. The tests set program state directly, run a panel or menu handler,
// and read back the edit fields, pictures and flags it changed.
class Panels : public InputTest {
 protected:
  // Shows the information of object i as the middle button would over it.
  void Info(int32_t i) {
    // The result of the near search is written in by hand, at distance zero, so a chosen object is
    // shown without a pointer move. An index outside the stores or a large distance would give the
    // stock summary instead.
    f->nearobjinclrout = i;
    f->neardistinclrout = 0;
    input::MseDwnClkEventObjPropfunc(*f, 0, 0);
  }
  // This name hides the kit's function for building a line, so tests of this fixture write
  // ik::Line for that one.
  String Line(TEdit* e) const { return e->Text(); }
};

TEST_F(Panels, LineDirectionByQuadrant) {
  struct Row {
    double x1, y1, x2, y2;
    const char* slope;
  };
  // The slope follows the direction from the first end to the second, not just the tilt: swapping
  // the ends turns 45 into -135. Vertical lines are listed because a plain dy/dx would divide by
  // zero there, and the line pointing left because it must read 180, not 0.
  const Row rows[] = {{100, 100, 100, 200, "90.00000"},    {100, 200, 100, 100, "-90.00000"},
                      {200, 100, 100, 100, "180.00000"},   {100, 100, 200, 100, "0.00000"},
                      {100, 100, 200, 200, "45.00000"},    {100, 200, 200, 100, "-45.00000"},
                      {200, 100, 100, 200, "135.00000"},   {200, 200, 100, 100, "-135.00000"}};
  for (const Row& r : rows) {
    PutDrawing({ik::Line(r.x1, r.y1, r.x2, r.y2)});
    Info(0);
    EXPECT_EQ(Line(f->Edit7), Msg(439) + r.slope) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
  }
  // From here the fields still show the last row, from (200,200) to (100,100).
  EXPECT_EQ(Line(f->Edit1), Msg(452) + "cm");
  EXPECT_EQ(Line(f->Edit2), "x1 = 10.00002");  // 56693 machine units
  // The sides are 100 pixels each, so the length is about 141.4 pixels, or 7.07 cm at 20 pixels to
  // the centimetre. The last digits come from coordinates kept as whole machine units.
  EXPECT_EQ(Line(f->Edit6), "Lenght = 7.07120");
  EXPECT_EQ(Line(f->Edit8), Msg(434) + "0.31750");
  EXPECT_EQ(Line(f->Edit9), Msg(435) + "0.40000");
  EXPECT_EQ(Line(f->Edit10), Msg(438));
  EXPECT_EQ(f->infoobj, 0);
  EXPECT_EQ(f->Tag, 2);
}

TEST_F(Panels, FullCircleShowsItsSlopesAndLength) {
  ObjectRecord c = blankrecord;
  c.type = otArc, c.xc = c.yc = 56693, c.r = 5669;
  // Both ends sit at the rightmost point of the circle, where the tangent is vertical, which is
  // why the slopes read -90 and 90.
  c.x1 = c.x2 = 56693 + 5669, c.y1 = c.y2 = 56693, c.ti = 0, c.tf = 1296000;
  c.tooldiameter = 0.3175, c.depth = 0.4;
  PutDrawing({c});
  Info(0);
  EXPECT_EQ(Line(f->Edit1), Msg(456) + "cm");
  EXPECT_EQ(Line(f->Edit13), Msg(444) + "-90.00000");
  EXPECT_EQ(Line(f->Edit14), Msg(445) + "90.00000");
  const double r = 5669 * Conv->cmpermachineunit;
  // The expected text is computed from the radius in whole machine units, about 1 cm, so it
  // carries the same rounding as the panel's value. A full turn gives about 6.283 cm.
  EXPECT_EQ(Line(f->Edit12), "Lenght = " + FloatToStrF(r * 360 * 3.14159265359 / 180, ffFixed, 7, 5));
  EXPECT_EQ(Line(f->Edit15), Msg(434) + "0.31750");
}

// A length is never negative and a slope reads as a line's does, in (-180, 180]: arcs in
// either frame, turned either way (a routed arc from a G-code import runs from tf to ti).
TEST_F(Panels, ArcLengthsArePositiveAndSlopesWithinAHalfTurn) {
  struct Row {
    const char* arc;
    bool lefthanded;
    int32_t ti, tf;
    bool routedreversed;
    double degrees;  // the arc's sweep
  };
  // Arc angles are stored as 3600 units to the degree. The last row runs from 972000 to 1296000, a
  // difference of 324000, which is 90 degrees.
  const Row rows[] = {
      {"full circle, y down", true, 0, 1296000, false, 360},
      {"full circle, y up", false, 0, 1296000, false, 360},
      {"half circle, y up", false, 0, 648000, false, 180},
      {"half circle routed backwards, y up", false, 0, 648000, true, 180},
      {"quarter from 270 degrees, y down", true, 972000, 1296000, false, 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.arc);
    ObjectRecord c = blankrecord;
    c.type = otArc, c.xc = c.yc = 56693, c.r = 5669, c.ti = r.ti, c.tf = r.tf;
    c.x1 = c.x2 = 56693 + 5669, c.y1 = c.y2 = 56693;
    PutDrawing({c});
    f->lefthanded = r.lefthanded;
    if (r.routedreversed) {
      // The ends are swapped in the routed copy alone, so the length has to come out positive from
      // a route that runs against its object. RouteAsIs must come first, as it creates the entry
      // that is overwritten here.
      ObjectRecord e = c;
      std::swap(e.ti, e.tf);
      RouteAsIs(0);
      routs[routindex[0]] = e;
    }
    Info(0);
    const double radius = 5669 * Conv->cmpermachineunit;
    EXPECT_EQ(Line(f->Edit12), "Lenght = " + FloatToStrF(radius * r.degrees * 3.14159265359 / 180, ffFixed, 7, 5));
    for (TEdit* e : {f->Edit13, f->Edit14}) {
      const String text = Line(e);
      // The number is what follows the last space, whatever label stands before it.
      const double slope = text.mid(text.lastIndexOf(' ') + 1).toDouble();
      // The lower bound is strict and the upper one is not, so a tangent pointing left has the
      // single reading 180 and not two.
      EXPECT_GT(slope, -180.0) << text.toStdString();
      EXPECT_LE(slope, 180.0) << text.toStdString();
    }
  }
  // Puts back the frame that the rows changed.
  f->lefthanded = true;
}

TEST_F(Panels, ParabolaLengthFollowsTheCurve) {
  // y = x^2 / 100 in machine units from x = 0 to x = 300, a step of 100.
  ObjectRecord p = blankrecord;
  p.type = otParabola, p.x1 = 0, p.y1 = 0, p.xc = 100, p.yc = 100, p.x2 = 300, p.y2 = 900;
  p.a = 0.01, p.b = 0, p.c = 0, p.tooldiameter = 0.3175, p.depth = 0.4;
  PutDrawing({p});
  // The step sets where the curve is sampled: x = 0, 100, 200 and 300.
  f->parabolaexportdeltax = 100;
  Info(0);
  // The sampled y values are 0, 100, 400 and 900, so the chords climb by 100, 300 and 500. The
  // length is the sum of these chords, about 967.6 units, and not the straight distance between
  // the ends.
  const double chords = std::hypot(100, 100) + std::hypot(100, 300) + std::hypot(100, 500);
  EXPECT_EQ(Line(f->Edit12), "Lenght = " + FloatToStrF(chords * Conv->cmpermachineunit, ffFixed, 7, 5));
  // For a parabola this field holds a coefficient of the curve, where a line shows its tool.
  EXPECT_EQ(Line(f->Edit8), "a = 0.01");
  // The same text a line without a route shows in Edit10; a parabola needs more fields, so it
  // lands further down.
  EXPECT_EQ(Line(f->Edit17), Msg(438));
}

TEST_F(Panels, KeepOutTextRoutNumberAndGauge) {
  PutDrawing({ik::Line(10, 10, 50, 10), Point(60, 60), ik::Line(10, 30, 50, 30)});
  // Keep-out is marked by a special value in the depth field itself. Code that reads a depth has
  // to test for it before using it as a measure.
  objects[0].depth = KeepOutDepth;
  objects[1].depth = KeepOutDepth;
  objects[2].depth = 10;  // deeper than the stock
  RouteAsIs(2);
  f->currentdesign.materialthickness = 0.635;
  Info(0);
  EXPECT_EQ(Line(f->Edit9), "Keep Out of Rout Line");
  EXPECT_FALSE(f->Shape4->Visible());
  Info(1);
  EXPECT_EQ(Line(f->Edit5), "Keep Out of Rout Point");
  EXPECT_EQ(Line(f->Edit6), Msg(436) + "0");
  Info(2);
  // The route number shown counts from 1, although the store counts from 0.
  EXPECT_EQ(Line(f->Edit10), Msg(442) + "1" + Msg(437));
  EXPECT_TRUE(f->Shape4->Visible() && f->Shape3->Visible());
  // The depth of 10 is far beyond the stock of 0.635, so the gauge is capped at its full height of
  // 57 pixels.
  EXPECT_EQ(f->Shape4->Height(), 57);
  objects[2].depth = 0.254;
  Info(2);
  // The share is 0.254 / 0.635 = 0.4, and 0.4 of 57 is 22.8, rounded to 23.
  EXPECT_EQ(f->Shape4->Height(), 23);  // 0.254 of 0.635 cm is 22.8 pixels
  // With a thickness of zero there is no ratio to form, so the gauge is hidden instead of being
  // computed.
  f->currentdesign.materialthickness = 0;
  Info(2);
  EXPECT_FALSE(f->Shape4->Visible()) << "no stock thickness, no gauge";
}

// The gauge lies on the side panel, over the parabola option: it is shown only with an
// object's information, and goes when a new drawing (File > New, an import) takes the
// information panel away.
// The design-only kinds cut nothing and show none.
TEST_F(Panels, TheGaugeGoesWithTheInformationAndIsNotShownInTheDesignKinds) {
  // The gauge's controls that are shown, by name.
  const auto gauge = [this] {
    std::string shown;
    const std::pair<TControl*, const char*> controls[] = {
        {f->Shape3, " Shape3"}, {f->Shape4, " Shape4"}, {f->Bevel7, " Bevel7"}, {f->Bevel8, " Bevel8"}};
    for (const auto& [c, name] : controls)
      if (c->Visible()) shown += name;
    return shown;
  };
  PutDrawing({ik::Line(10, 10, 50, 10)});
  f->currentdesign.materialthickness = 0.635;
  Info(0);
  ASSERT_TRUE(f->Panel2->Visible());
  ASSERT_EQ(gauge(), " Shape3 Shape4 Bevel7 Bevel8");
  f->varinitnewcadobjects();
  EXPECT_FALSE(f->Panel2->Visible());
  EXPECT_EQ(gauge(), "");

  // The reset above emptied the drawing, so both the object and the thickness are set again.
  PutDrawing({ik::Line(10, 10, 50, 10)});
  f->currentdesign.materialthickness = 0.635;
  // A global switch, put back right after the call so that later checks and tests run in the
  // normal mode. The information panel still opens in this mode; the gauge alone is left out.
  designmode = 1;
  Info(0);
  designmode = 0;
  EXPECT_TRUE(f->Panel2->Visible());
  EXPECT_EQ(gauge(), "");
}

TEST_F(Panels, StockSummaryAlternatesWithHiddenPanel) {
  PutDrawing({ik::Line(10, 10, 50, 10)});
  f->currentdesign.materialname = "Plastic";
  f->currentdesign.thicknesstextcm = "0.64cm";
  f->currentdesign.colourname = "White";
  // At 50 the nearest object is too far away to count, so the press is about the stock and not
  // about an object.
  f->neardistinclrout = 50;
  input::MseDwnClkEventObjPropfunc(*f, 0, 0);
  EXPECT_TRUE(f->objprop && f->Panel2->Visible());
  EXPECT_EQ(Line(f->Edit2), Msg(447) + "Plastic");
  EXPECT_EQ(Line(f->Edit3), Msg(448) + "0.64cm");
  Info(0);  // an object between: the alternation is kept
  EXPECT_TRUE(f->objprop);
  // A distance of 10 already counts as no object. As the summary was the last of its kind shown,
  // this press hides the panel.
  f->neardistinclrout = 10;
  input::MseDwnClkEventObjPropfunc(*f, 0, 0);
  EXPECT_FALSE(f->objprop || f->Panel2->Visible() || f->Edit1->Visible());
  // With the panel hidden, no object is the current one any more.
  EXPECT_EQ(f->infoobj, -1);
  // A zero distance alone must not be believed: the index is checked against the stores, and the
  // press falls through to the stock summary, which is due again.
  f->nearobjinclrout = 100000;  // outside the stores: no object
  f->neardistinclrout = 0;
  input::MseDwnClkEventObjPropfunc(*f, 0, 0);
  EXPECT_TRUE(f->objprop);
}

TEST_F(Panels, SnapMemoryThroughThePanel) {
  // Nearest on, Grid on, Grid off: the kinds Nearest had switched off stay off.
  input::OptionNearestMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionGridMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionGridMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  // Grid took over from Nearest, and switching Grid off does not wake the kinds that Nearest had
  // put to sleep, so nothing is left on.
  EXPECT_FALSE(f->snapcenter || f->snapmidpoint || f->snapendpoint || f->snapnearest || f->snapgrid);
  // Back to the start state, in which the three point kinds are on, so that the next sequence is
  // judged by itself.
  ResetProgramState();
  // Nearest on then off brings the three back.
  input::OptionNearestMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionNearestMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  EXPECT_TRUE(f->snapcenter && f->snapmidpoint && f->snapendpoint);
  // Center switched off by hand under Intersection comes back with it off.
  input::OptionCenterMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  EXPECT_FALSE(f->snapcenter);
  input::OptionIntersectionMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionCenterMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionCenterMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  input::OptionIntersectionMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  // Center was off when Intersection went on, yet it is on once Intersection goes off: what comes
  // back is not a plain copy of the state before. The menu mark must agree with the flag.
  EXPECT_TRUE(f->snapcenter && f->Center1->Checked());
  // The panel's own boxes are brought in line with the flags by this call.
  input::UpdateProperties(*f);
  EXPECT_TRUE(f->Center->Checked());
  EXPECT_FALSE(f->Intersection->Checked());
}

TEST_F(Panels, PicturesFollowTheFlags) {
  // A null bitmap in the table means that the picture has to be empty; otherwise the images are
  // compared by content.
  auto shows = [](TImage* image, const TBitmap* bmp) {
    return bmp ? image->Picture()->Image() == bmp->Image() : image->Picture()->Empty();
  };
  struct Row {
    bool rotateseg, inputrot, inputtrans, winchk, duplicate, drawspline, tangent, horizontal;
    const TBitmap *image1, *image3, *image4, *image5;
  };
  // Image1 looks at inputrot while rotating and at inputtrans otherwise, which is why inputrot is
  // set but ignored in row three. Image3 follows winchk and Image4 follows duplicate. Image5 is
  // empty without drawspline, and with it depends on tangent and horizontal.
  const Row rows[] = {
      {true, false, false, false, true, false, false, false, inprotlinebitmap, selsegbitmap, duplionbitmap, nullptr},
      {true, true, false, true, false, true, false, true, inpnumbitmap, selwinbitmap, duplioffbitmap,
       parahori3ptsbitmap},
      {false, true, false, false, true, true, true, false, inptransbitmap, selsegbitmap, duplionbitmap,
       paraverti2ptstangbitmap},
      {false, false, true, false, true, true, true, true, inpnumbitmap, selsegbitmap, duplionbitmap,
       parahori2ptstangbitmap},
  };
  for (const Row& r : rows) {
    f->rotateseg = r.rotateseg, f->inputrot = r.inputrot, f->inputtrans = r.inputtrans, f->winchk = r.winchk;
    f->duplicate = r.duplicate, f->drawspline = r.drawspline, f->tangent2pts = r.tangent;
    f->horizontalparabola = r.horizontal;
    // The flags were set behind the panel's back, so the pictures change only when this runs.
    input::UpdateProperties(*f);
    EXPECT_TRUE(shows(f->Image1, r.image1));
    EXPECT_TRUE(shows(f->Image3, r.image3));
    EXPECT_TRUE(shows(f->Image4, r.image4));
    EXPECT_TRUE(shows(f->Image5, r.image5));
    EXPECT_EQ(f->Rotation->Checked(), r.inputrot);
    EXPECT_EQ(f->Translation->Checked(), r.inputtrans);
  }
}

TEST_F(Panels, SelectPictureAlwaysSwitchesThroughEsc) {
  // A command is armed first, because the tip expected after each press depends on the running
  // command as well as on the selection kind.
  input::EraseSegmentClickEvent(*f, nullptr);
  input::OptionSELECTMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  EXPECT_TRUE(f->winchk && f->Window1->Checked());
  EXPECT_EQ(Tip(), Msg(134));
  input::OptionSELECTMouseDwnEvent(*f, f, mbLeft, TShiftState(), 0, 0);
  EXPECT_FALSE(f->winchk);
  EXPECT_EQ(Tip(), Msg(126));
}

TEST_F(Panels, ToolLaunchersRefuseWindowSelection) {
  struct Row {
    // The lambdas capture nothing and get the form as an argument, so handlers with the same shape
    // can sit in one table.
    std::function<void(TForm_Zentova*)> launcher;
    int32_t code;
    const char* tip;
  };
  const Row rows[] = {
      {[](TForm_Zentova* z) { input::EllipseOnClickEvent(*z, nullptr); }, 5, "TIP : 'click to locate FIRST point of ELLIPSE box'"},
      {[](TForm_Zentova* z) { input::SquareRectOnClickEvent(*z, nullptr); }, 6, "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'"},
      {[](TForm_Zentova* z) { input::CalculateAreaOnClickEvent(*z, nullptr); }, 10, "TIP : 'click on the first segment of a closed POLYGONE'"},
  };
  Boxes().okBoxesAnswerThemselves = true;
  for (const Row& r : rows) {
    f->winchk = true;
    // Copy is armed as the earlier command, which a refused launcher has to leave alone.
    input::Copy1Click(*f, nullptr);
    // The count is taken after the copy command, so the difference is the launcher's own beep.
    const int beeps = Boxes().beeps;
    r.launcher(f);
    EXPECT_EQ(Boxes().beeps, beeps + 1);
    EXPECT_TRUE(f->copyseg && !f->offsetauto) << "the previous command stays armed";
    f->winchk = false;
    // Leftovers of other commands are set on purpose: an accepted launcher must clear them, since
    // two armed commands would both answer the next click.
    f->drawline = f->zoomwin = true;
    r.launcher(f);
    EXPECT_TRUE(f->offsetauto);
    EXPECT_FALSE(f->drawline || f->zoomwin);
    EXPECT_EQ(f->wizardtoolcodefunc(), r.code);
    EXPECT_EQ(Tip(), r.tip);
  }
  // The ellipse step note: the first ellipse of the run only.
  int notes = 0;
  for (const RecordedBox& b : Boxes().boxes) notes += b.text.startsWith("The ellipse step size was set to : 0.02cm");
  EXPECT_EQ(notes, 1);
  // A further accepted launch must add no note; the count runs over the boxes of the whole test,
  // so it has to stay at 1.
  input::EllipseOnClickEvent(*f, nullptr);
  notes = 0;
  for (const RecordedBox& b : Boxes().boxes) notes += b.text.startsWith("The ellipse step size");
  EXPECT_EQ(notes, 1);
}

TEST_F(Panels, LibraryNotesNameTheFolder) {
  Boxes().okBoxesAnswerThemselves = true;
  f->programfolder = "/opt/zentova";
  // This command shows a note and arms nothing. The folder named is the program folder followed by
  // a fixed path to the library.
  input::MechSymbOnClickEvent(*f, nullptr);
  ASSERT_EQ(Boxes().boxes.size(), 1u);
  EXPECT_EQ(Boxes().boxes[0].text,
            "To insert a mechanical symbol go to [File]->[Merge] then browse the parts library.\n\nThe path "
            "is :\n/opt/zentova/library/mechanical_symbol");
  EXPECT_TRUE(Boxes().boxes[0].plain);
  EXPECT_FALSE(f->offsetauto);
}

}  // namespace
