// The material and colour windows: the close box puts the selection back, Done keeps it
// and clamps a custom depth of cut by material, colours show their pictures, and a typed
// thickness that is no positive number is refused.
#include "SettingsFixture.h"
#include "model/Conv.h"
#include "settings/ColourSelect.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"

namespace {

// Runs the material window and the colour window above it against currentdesign on the main form.
// Each choice is written to currentdesign at once, so the close box has to put back the copy taken
// when the window was shown, while Done (Button1) validates and keeps what is there. Show goes
// through the same menu handler as the program, and CloseBox calls the window's close handler
// directly. Lengths are held in centimetres, with a display text for each unit beside them.
class MaterialTest : public SettingsTest {
 protected:
  TForm_DesignSelect* m = nullptr;
  void SetUp() override {
    SettingsTest::SetUp();
    m = Form_DesignSelect;
  }
  void Show() { settings::MaterialSelect(*f, f->MaterialSelection1); }
  void CloseBox() {
    TCloseAction a = caHide;
    m->CloseWindowClicked(m, a);
  }
  // Compares the texts and names as well as the numbers, since a restore that missed one would
  // leave a caption of the abandoned material. A new field in DesignAttributes must be added here
  // to be covered.
  static bool Same(const DesignAttributes& a, const DesignAttributes& b) {
    return a.materialcolour == b.materialcolour && a.colourname == b.colourname && a.materialkind == b.materialkind &&
           a.materialname == b.materialname && a.materialthickness == b.materialthickness &&
           a.thicknesstextin == b.thicknesstextin && a.thicknesstextcm == b.thicknesstextcm;
  }
};

TEST_F(MaterialTest, TheCloseBoxRestoresTheSelectionItWasShownWith) {
  f->currentdesign = {3, "Red", 1, "Plastic", 0.6, "0.24\"", "0.6cm"};
  const DesignAttributes before = f->currentdesign;
  Show();
  EXPECT_FALSE(f->Enabled());
  // The list entry is found from the stored thickness: 0.6 is the second plastic.
  EXPECT_EQ(m->Thickness->ItemIndex(), 1);
  EXPECT_EQ(m->colour->Text(), "Red");
  m->Aluminium->SetChecked(true);
  m->Thickness->SetItemIndex(2);
  // The main form already holds the new material before Done, which is what makes the restore
  // below necessary.
  EXPECT_EQ(f->currentdesign.materialkind, 2);
  EXPECT_EQ(f->currentdesign.materialthickness, 0.48);
  CloseBox();
  EXPECT_TRUE(Same(f->currentdesign, before));
  EXPECT_FALSE(m->Visible());
  EXPECT_TRUE(f->Enabled());
}

TEST_F(MaterialTest, DoneClampsACustomDepthOfCutToTheMaterialsMaximum) {
  // The depth is 10 in each row, above every maximum. The two plywood rows differ only in the
  // tool, 0.47625 giving 2.54 and 0.6 giving 6.0. The two "Other" rows differ only in thickness,
  // 6.0 giving 7.0 and 2.0 giving 6.0.
  const struct {
    DesignAttributes design;
    double drill;
    double maximum;
  } rows[] = {
      {{12, "White", 1, "Plastic", 0.3, "", ""}, 0.3175, 1.4},
      {{-1, "N/A", 2, "Aluminum 6061-T6", 0.16, "", ""}, 0.3175, 1.0},
      {{-1, "N/A", 5, "Aluminum 2024-T3", 0.16, "", ""}, 0.3175, 1.0},
      {{-1, "N/A", 3, "Plywood", 1.11, "", ""}, 0.47625, 2.54},
      {{-1, "N/A", 3, "Plywood", 1.11, "", ""}, 0.6, 6.0},
      {{-1, "N/A", 4, "Other", 6.0, "", ""}, 0.3175, 7.0},
      {{-1, "N/A", 4, "Other", 2.0, "", ""}, 0.3175, 6.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.design.materialname.toStdString() + " " + std::to_string(r.maximum));
    // Empties the recorded boxes, so that the single box expected below belongs to this row; the
    // automatic answer is then switched on again.
    ResetFakes();
    boxes().okBoxesAnswerThemselves = true;
    f->currentdesign = r.design;
    f->drilldiameter = r.drill;
    f->DepthofCut1->SetChecked(true);
    f->depthofcut = 10;
    Show();
    m->Button1->Click();
    EXPECT_EQ(f->depthofcut, r.maximum);
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_TRUE(boxes().boxes[0].text.startsWith("Depth of cut exceeds maximum depth"));
    EXPECT_TRUE(f->DepthofCut1->Caption().startsWith("Depth of Cut : Custom "));
    EXPECT_FALSE(m->Visible());
  }
  // Without the custom depth of cut nothing is clamped.
  ResetFakes();
  // The check mark on the custom item, not the depth itself, decides whether Done clamps.
  f->DepthofCut1->SetChecked(false);
  f->depthofcut = 10;
  Show();
  m->Button1->Click();
  EXPECT_EQ(f->depthofcut, 10);
  EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(MaterialTest, ATypedThicknessMustBeAPositiveNumber) {
  Show();
  m->Other->SetChecked(true);
  EXPECT_TRUE(m->ThickMatEdit->Visible());
  EXPECT_EQ(m->ThickMatEdit->Text(), "0.63500");
  // No number, zero and a negative each bring one box, leave the window open and keep the earlier
  // 0.635.
  for (const char* text : {"abc", "0", "-2"}) {
    SCOPED_TRACE(text);
    ResetFakes();
    boxes().okBoxesAnswerThemselves = true;
    m->ThickMatEdit->SetText(text);
    m->Button1->Click();
    EXPECT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(f->currentdesign.materialthickness, 0.635);
    EXPECT_TRUE(m->Visible());
  }
  // The unit changes while the window is open, and Done reads the edit in the unit then in force:
  // 0.5 in x 2.54 = 1.27 cm. Both display texts are rewritten from that one entry.
  Inches();
  m->ThickMatEdit->SetText("0.5");
  m->Button1->Click();
  EXPECT_DOUBLE_EQ(f->currentdesign.materialthickness, 1.27);
  EXPECT_EQ(f->currentdesign.thicknesstextcm, "1.270cm");
  EXPECT_EQ(f->currentdesign.thicknesstextin, "0.5000\"");
  EXPECT_EQ(f->currentdesign.materialkind, 4);
}

TEST_F(MaterialTest, PlasticAtItsThickestIsAlwaysWhite) {
  f->currentdesign = {3, "Red", 1, "Plastic", 0.3, "0.12\"", "0.3cm"};
  Show();
  m->Thickness->SetItemIndex(2);
  EXPECT_EQ(f->currentdesign.materialthickness, 1.2);
  EXPECT_EQ(f->currentdesign.materialcolour, 12);
  EXPECT_FALSE(m->PickColour->Enabled());
  m->Thickness->SetItemIndex(0);
  EXPECT_TRUE(m->PickColour->Enabled());
  // Going back to a thinner sheet frees the colour button but does not bring Red back; white stays
  // until another colour is picked.
  EXPECT_EQ(f->currentdesign.materialcolour, 12);
  // Wood stores "1.5cm" although its list shows "1.50cm".
  m->Wood->SetChecked(true);
  m->Thickness->SetItemIndex(1);
  EXPECT_EQ(m->Thickness->Text(), "1.50cm");
  EXPECT_EQ(f->currentdesign.thicknesstextcm, "1.5cm");
  // 1.5 / 2.54 would give 0.591, so this text cannot be derived from the centimetre text beside
  // it.
  EXPECT_EQ(f->currentdesign.thicknesstextin, "0.594\"");
}

TEST_F(MaterialTest, AColourButtonWritesItsColourAndShowsItsPicture) {
  f->currentdesign = {12, "White", 1, "Plastic", 0.3, "0.12\"", "0.3cm"};
  Show();
  m->PickColour->Click();
  EXPECT_TRUE(Form_ColourSelect->Visible());
  EXPECT_FALSE(m->Enabled());
  EXPECT_FALSE(Form_ColourSelect->DarkBlue->Visible());
  Form_ColourSelect->Button3->Click();  // Burgundy
  EXPECT_EQ(f->currentdesign.materialcolour, 4);
  EXPECT_EQ(f->currentdesign.colourname, "Burgundy");
  EXPECT_EQ(m->colour->Text(), "Burgundy");
  TPicture purple;
  // The picture's file name does not follow the colour's name: Burgundy is shown with Purple.JPG.
  purple.LoadFromFile(BuildProgramFolder() + "/Purple.JPG");
  EXPECT_EQ(m->Image1->Picture()->Image(), purple.Image());
  EXPECT_FALSE(Form_ColourSelect->Visible());
  EXPECT_TRUE(m->Enabled());
  // Done keeps the colour; the close box of a later showing puts it back.
  m->Button1->Click();
  EXPECT_EQ(f->currentdesign.materialcolour, 4);
  // Showing the window again takes a new copy, so the close box below returns to Burgundy, kept by
  // Done, and not to the White the test began with.
  Show();
  m->PickColour->Click();
  Form_ColourSelect->Button7->Click();  // Grey
  EXPECT_EQ(f->currentdesign.colourname, "Grey");
  CloseBox();
  EXPECT_EQ(f->currentdesign.materialcolour, 4);
  EXPECT_EQ(f->currentdesign.colourname, "Burgundy");
}

}  // namespace
