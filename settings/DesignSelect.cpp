// The material window: material, type, thickness and colour of the stock.
#include "settings/DesignSelect.h"

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Material.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/ColourSelect.h"
#include "settings/ConfigControls.h"

using configcontrols::InchPerCm;
using configcontrols::PlaceText;

// Null until the constructor starts, which sets it before the controls are made.
TForm_DesignSelect* Form_DesignSelect = nullptr;

namespace {

// One thickness offered for a material. A preset's place in its array is also its place in the
// drop-down list, so reordering an array changes which entry the click handlers select.
struct ThicknessPreset {
  // In centimetres whatever unit is displayed. The click handlers find the list entry by comparing
  // this number exactly, which works because SetPreset stores the same literal.
  double value;
  const char* cm;      // stored text in centimetres
  const char* in;      // stored text in inches
  const char* listcm;  // the list's text in centimetres
};

const ThicknessPreset PlasticPresets[3] = {
    {0.3, "0.3cm", "0.12\"", "0.3cm"}, {0.6, "0.6cm", "0.24\"", "0.6cm"}, {1.2, "1.2cm", "0.47\"", "1.2cm"}};
// The inch texts are written by hand and not converted: 0.16 / 2.54 is about 0.063, while the text
// says 0.064. Replacing them with a calculation would change what is shown and break the matching
// by text.
const ThicknessPreset AluminiumPresets[3] = {{0.16, "0.16cm", "0.064\"", "0.16cm"},
                                             {0.3, "0.30cm", "0.120\"", "0.30cm"},
                                             {0.48, "0.48cm", "0.188\"", "0.48cm"}};
const ThicknessPreset WoodPresets[2] = {{1.11, "1.11cm", "0.438\"", "1.11cm"}, {1.5, "1.5cm", "0.594\"", "1.50cm"}};

// Returns a reference into the message table without checking the index, so the table must be
// filled before this window is made and n must be an entry of it.
const String& Entry(int n) { return Attribute->MessageTable[n]; }

// The array size is deduced from the argument, so the list gets exactly the presets of the
// material. Callers set filling_ around the call, so that a change event raised by refilling is
// ignored.
template <size_t N>
void FillThickness(TComboBox* list, const ThicknessPreset (&presets)[N], bool metric) {
  list->Items()->Clear();
  for (const ThicknessPreset& p : presets) list->Items()->Add(metric ? p.listcm : p.in);
}

// Writes the number and both texts together, so that they describe the same thickness.
void SetPreset(DesignAttributes& d, const ThicknessPreset& p) {
  d.materialthickness = p.value;
  d.thicknesstextcm = p.cm;
  d.thicknesstextin = p.in;
}

// The preset whose list or stored text, in either unit, is the given text; -1 for none.
template <size_t N>
int PresetOfText(const ThicknessPreset (&presets)[N], const String& text) {
  // Trying all the texts lets a list filled in one unit be matched without knowing which unit that
  // was. The comparison is exact: for wood both 1.5cm and 1.50cm give 1.
  for (size_t i = 0; i < N; ++i)
    if (text == presets[i].listcm || text == presets[i].cm || text == presets[i].in) return static_cast<int>(i);
  return -1;
}

}  // namespace

String ColourPictureFile(int32_t code) {
  static const char* const files[12] = {"DarkBlue.JPG", "LightBlue.JPG", "Red.JPG",     "Purple.JPG",
                                        "Yellow.JPG",   "Orange.JPG",    "Green.JPG",   "Beige.JPG",
                                        "DarkGrey.JPG", "LightGrey.JPG", "Black.JPG",   "White.JPG"};
  // Materials without a colour store -1 and get an empty name here. Code 1 gives the first file
  // and code 12 the last, White.JPG.
  if (code < 1 || code > 12) return String();
  return files[code - 1];
}

// Makes the controls, fills in texts and start pictures, and connects the events last. The
// handlers write straight into the main window's current design, so the main window must outlive
// this form.
TForm_DesignSelect::TForm_DesignSelect(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_DesignSelect = this;
  TRACE("TForm_DesignSelect::TForm_DesignSelect");
  Hide();
  SetCaption("Select Material");
  SetBounds(200, 120, 396, 497);
  SetClientWidth(388);
  SetClientHeight(470);
  Place(this, Material, "Material", 12, 8, 364, 80);
  Place(Material, Plastic, "Plastic", 16, 22, 160, 20);
  Place(Material, Aluminium, "Aluminium", 190, 22, 160, 20);
  Place(Material, Wood, "Wood", 16, 50, 160, 20);
  PlaceText(Material, Other, "Other", 190, 50, 160, 20, "Other");
  Place(this, Options, "Options", 12, 96, 364, 324);
  Place(Options, Label3, "Label3", 12, 24, 90, 16);
  Place(Options, Type, "Type", 110, 20, 230, 22);
  Place(Options, Label1, "Label1", 12, 60, 96, 16);
  Place(Options, Thickness, "Thickness", 110, 56, 230, 22);
  // Placed at the same spot as the Thickness list. The two take turns: MaterialFrame hides this
  // box, while OtherClick hides the list.
  Place(Options, ThickMatEdit, "ThickMatEdit", 110, 56, 120, 21);
  Place(Options, Label2, "Label2", 12, 96, 90, 16);
  Place(Options, PickColour, "PickColour", 110, 92, 120, 25);
  Place(Options, colour, "colour", 240, 94, 100, 21);
  Place(Options, Image1, "Image1", 110, 126, 230, 60);
  Place(Options, Label4, "Label4", 12, 196, 320, 16);
  Place(Options, Label5, "Label5", 12, 216, 340, 16);
  Place(Options, Label6, "Label6", 12, 236, 340, 16);
  Place(Options, Label7, "Label7", 12, 256, 340, 16);
  Place(Options, Label8, "Label8", 12, 276, 340, 16);
  Place(this, Button1, "Button1", 150, 432, 90, 28);
  Place(this, Button2, "Button2", 260, 432, 90, 28);
  Button2->Hide();
  Button2->SetEnabled(false);
  // This style allows only entries of the list, so the handlers do not have to deal with typed
  // text.
  Type->SetStyle(csDropDownList);
  Thickness->SetStyle(csDropDownList);
  colour->SetEnabled(false);
  Image1->SetStretch(true);
  Label4->Font()->SetBold(true);

  filling_ = true;
  Type->Items()->Add("Plastic PVC");
  Type->SetItemIndex(0);
  filling_ = false;
  // Taken before any list is filled, as it decides whether thicknesses are listed in centimetres
  // or inches. FormShow takes it again, so a changed unit is followed the next time that runs.
  thicknessunitmetric = Conv->unitmetric;
  SetTexts();
  try {
    Image1->Picture()->LoadFromFile(ProgramFile("White.JPG"));
  } catch (const Exception&) {
    // Without the picture the swatch stays empty until a colour is shown.
  }
  try {
    TIcon icon;
    icon.LoadFromFile(ProgramFile("ztlogo.ico"));
    SetIcon(&icon);
  } catch (const Exception&) {
    // The window keeps the application's icon.
  }
  ThickMatEdit->Hide();

  Plastic->OnClick = [this](TObject* s) { PlasticClick(s); };
  Aluminium->OnClick = [this](TObject* s) { AluminiumClick(s); };
  Wood->OnClick = [this](TObject* s) { WoodClick(s); };
  Other->OnClick = [this](TObject* s) { OtherClick(s); };
  Type->OnChange = [this](TObject* s) { TypeChange(s); };
  Thickness->OnChange = [this](TObject* s) { ThicknessChange(s); };
  PickColour->OnClick = [this](TObject* s) { PickColourClick(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
}

// Reads each text from the message table again, so a later call picks up changed entries. The note
// lines get the plastic texts here; displayNote replaces them for the other materials that have
// notes.
void TForm_DesignSelect::SetTexts() {
  TRACE("TForm_DesignSelect::SetTexts");
  Material->SetCaption(Entry(326));
  Plastic->SetCaption(Entry(327));
  Aluminium->SetCaption(Entry(328));
  Wood->SetCaption(Entry(329));
  Options->SetCaption(Entry(330));
  Label3->SetCaption(Entry(331));
  Label1->SetCaption(Entry(333));
  Label2->SetCaption(Entry(335));
  PickColour->SetCaption(Entry(336));
  Button1->SetCaption(Entry(337));
  Button2->SetCaption(Entry(338));
  colour->SetText(Entry(350));
  Label4->SetCaption(Entry(481));
  Label5->SetCaption(Entry(372));
  Label6->SetCaption(Entry(398));
  Label7->SetCaption(Entry(399));
  Label8->SetCaption(Entry(400));
}

void TForm_DesignSelect::ShowColourPicture(const String& file) {
  TRACE("TForm_DesignSelect::ShowColourPicture");
  try {
    Image1->Picture()->LoadFromFile(ProgramFile(file));
  } catch (const Exception& e) {
    // Clears the image so that the picture of an earlier colour does not stay beside a new colour
    // name.
    Image1->Picture()->Assign(nullptr);
    ShowMessage(e.Message);
  }
}

void TForm_DesignSelect::FormActivate(TObject* Sender) { TRACE("TForm_DesignSelect::FormActivate"); }

void TForm_DesignSelect::FormDeactivate(TObject* Sender) { TRACE("TForm_DesignSelect::FormDeactivate"); }

// Prepares the window from the current design. The copy for undoing is taken first, then the
// matching radio button is checked, and the colour is shown last.
void TForm_DesignSelect::FormShow(TObject* Sender) {
  TRACE("TForm_DesignSelect::FormShow");
  DesignAttributes& d = main_.currentdesign;
  thicknessunitmetric = Conv->unitmetric;
  // Has to be raised before a radio button is checked, so that a material handler run by that
  // keeps the stored thickness and colour instead of setting defaults.
  keepcurrentdesign = true;
  // Must come before the buttons are touched, since the handlers change the design in place.
  // CloseWindowClicked puts this copy back.
  saveddesign = d;
  Label5->SetCaption(Entry(372));
  Label6->SetCaption(Entry(398));
  Label7->SetCaption(Entry(399));
  Label8->SetCaption(Entry(400));
  Button2->SetCaption(Entry(338));
  // With all four cleared first, checking one below is a real change even if the same material was
  // checked last time.
  for (TRadioButton* r : {Plastic, Aluminium, Wood, Other}) r->SetChecked(false);
  // Kinds 2 and 5 are the two aluminium alloys and share one button; AluminiumClick then picks the
  // alloy in the Type list.
  switch (d.materialkind) {
    case 1: Plastic->SetChecked(true); break;
    case 2:
    case 5: Aluminium->SetChecked(true); break;
    case 3: Wood->SetChecked(true); break;
    default: Other->SetChecked(true); break;
  }
  // The list keeps the entry the material handler selected by value.
  if (d.materialkind == 1 && d.materialcolour >= 1 && d.materialcolour <= 12) {
    Image1->Show();
    ShowColourPicture(ColourPictureFile(d.materialcolour));
    // Colour names follow entry 338 in code order: code 1 is entry 339 and code 12, white, is
    // entry 350.
    colour->SetText(Entry(338 + d.materialcolour));
  }
}

// The common start of the three preset materials. Call it with filling_ set, because it empties
// both lists, and before the new kind is stored, because it compares against the old one.
void TForm_DesignSelect::MaterialFrame(int32_t kind, int optionsentry) {
  TRACE("TForm_DesignSelect::MaterialFrame");
  for (TControl* c : std::initializer_list<TControl*>{Label3, Type, Label2, PickColour, Image1, colour}) c->Show();
  Thickness->SetVisible(!lathemode);
  ThickMatEdit->Hide();
  Label1->SetCaption(Entry(333));
  const int32_t stored = main_.currentdesign.materialkind;
  const bool same = kind == 2 ? (stored == 2 || stored == 5) : stored == kind;
  // The flag is only ever lowered here. Going from plastic to wood drops it, so the wood handler
  // sets its default thickness; moving between the two alloys does not count as a change.
  if (!same) keepcurrentdesign = false;
  Type->Items()->Clear();
  Thickness->Items()->Clear();
  Options->SetCaption(Entry(optionsentry));
}

void TForm_DesignSelect::PlasticClick(TObject* Sender) {
  TRACE("TForm_DesignSelect::PlasticClick");
  DesignAttributes& d = main_.currentdesign;
  filling_ = true;
  MaterialFrame(1, 327);
  Type->Items()->Add("Plastic PVC");
  Type->SetItemIndex(0);
  d.materialkind = 1;
  d.materialname = Entry(327);
  // A newly chosen plastic starts as white and 0.3 cm. When the window is opened on an existing
  // plastic design, this is skipped and the stored values stay.
  if (!keepcurrentdesign) {
    d.materialcolour = 12;
    d.colourname = Entry(350);
    colour->SetText(Entry(350));
    ShowColourPicture("White.JPG");
    SetPreset(d, PlasticPresets[0]);
  }
  FillThickness(Thickness, PlasticPresets, thicknessunitmetric);
  // Anything other than 0.3 or 0.6 selects the last entry. A kept design of 0.6 gives entry 1 and
  // leaves the colour button usable, while entry 2, the 1.2 cm sheet, comes in white only.
  int entry = 2;
  if (!keepcurrentdesign || d.materialthickness == 0.3) entry = 0;
  else if (d.materialthickness == 0.6) entry = 1;
  Thickness->SetItemIndex(entry);
  PickColour->SetEnabled(entry != 2);
  filling_ = false;
  // The flag covers one pass. Clicking the material again later sets the defaults.
  keepcurrentdesign = false;
  Options->Show();
  displayNote(1);
}

void TForm_DesignSelect::AluminiumClick(TObject* Sender) {
  TRACE("TForm_DesignSelect::AluminiumClick");
  DesignAttributes& d = main_.currentdesign;
  filling_ = true;
  MaterialFrame(2, 328);
  Type->Items()->Add("Aluminum 6061-T6");
  Type->Items()->Add("Aluminum 2024-T3");
  PickColour->SetEnabled(false);
  colour->SetText(String());
  Image1->Hide();
  d.materialcolour = -1;
  d.colourname = Entry(454);
  // The alloy is read from the stored kind before that kind is written again, so a design of kind
  // 5 stays 5 and any other kind becomes 2.
  const bool grade2024 = d.materialkind == 5;
  d.materialkind = grade2024 ? 5 : 2;
  d.materialname = Entry(grade2024 ? 491 : 490);
  Type->SetItemIndex(grade2024 ? 1 : 0);
  if (!keepcurrentdesign) SetPreset(d, AluminiumPresets[0]);
  FillThickness(Thickness, AluminiumPresets, thicknessunitmetric);
  int entry = 0;
  if (keepcurrentdesign) entry = d.materialthickness == 0.16 ? 0 : d.materialthickness == 0.3 ? 1 : 2;
  Thickness->SetItemIndex(entry);
  filling_ = false;
  keepcurrentdesign = false;
  Options->Show();
  displayNote(d.materialkind);
}

void TForm_DesignSelect::WoodClick(TObject* Sender) {
  TRACE("TForm_DesignSelect::WoodClick");
  DesignAttributes& d = main_.currentdesign;
  filling_ = true;
  MaterialFrame(3, 329);
  Type->Items()->Add(Entry(371));
  Type->SetItemIndex(0);
  PickColour->SetEnabled(false);
  Image1->Hide();
  d.materialcolour = -1;
  d.colourname = Entry(458);
  d.materialkind = 3;
  d.materialname = Entry(371);
  if (!keepcurrentdesign) SetPreset(d, WoodPresets[0]);
  FillThickness(Thickness, WoodPresets, thicknessunitmetric);
  int entry = 0;
  // Wood selects nothing when the stored thickness matches no preset, where plastic and aluminium
  // fall back to their last entry.
  if (keepcurrentdesign) entry = d.materialthickness == 1.11 ? 0 : d.materialthickness == 1.5 ? 1 : -1;
  Thickness->SetItemIndex(entry);
  filling_ = false;
  keepcurrentdesign = false;
  Options->Show();
  displayNote(3);
}

// The free thickness has no list, so this handler does not use MaterialFrame. The edit starts with
// the thickness of the previous material, shown in the current unit: 0.3 in metric becomes
// 0.30000.
void TForm_DesignSelect::OtherClick(TObject* Sender) {
  TRACE("TForm_DesignSelect::OtherClick");
  DesignAttributes& d = main_.currentdesign;
  if (d.materialkind != 4) keepcurrentdesign = false;
  Options->SetCaption("Other");
  for (TControl* c : std::initializer_list<TControl*>{Label3, Type, Label2, PickColour, Image1, colour, Thickness})
    c->Hide();
  ThickMatEdit->SetVisible(!lathemode);
  Label1->SetCaption(Conv->unitimperial ? "Thickness (in)" : "Thickness (cm)");
  ThickMatEdit->SetText(Conv->unitmetric ? FloatToStrF(d.materialthickness, ffFixed, 7, 5)
                                         : FloatToStrF(d.materialthickness * InchPerCm, ffFixed, 7, 5));
  d.materialcolour = -1;
  d.colourname = Entry(458);
  d.materialkind = 4;
  d.materialname = Entry(459);
  displayNote(4);
}

void TForm_DesignSelect::TypeChange(TObject* Sender) {
  TRACE("TForm_DesignSelect::TypeChange");
  if (filling_) return;
  DesignAttributes& d = main_.currentdesign;
  // Only aluminium offers more than one type. Switching the alloy changes kind, name and notes but
  // leaves the chosen thickness alone.
  if (Aluminium->Checked()) {
    if (Type->Text() == "Aluminum 6061-T6") {
      d.materialkind = 2;
      d.materialname = Entry(490);
    } else if (Type->Text() == "Aluminum 2024-T3") {
      d.materialkind = 5;
      d.materialname = Entry(491);
    }
  }
  displayNote(d.materialkind);
}

void TForm_DesignSelect::ThicknessChange(TObject* Sender) {
  TRACE("TForm_DesignSelect::ThicknessChange");
  if (filling_) return;
  DesignAttributes& d = main_.currentdesign;
  const String text = Thickness->Text();
  if (Plastic->Checked()) {
    const int i = PresetOfText(PlasticPresets, text);
    // The two thinner sheets allow a choice of colour. The third, and any text that matches no
    // preset, takes the branch below, which also sets the colour to white.
    if (i == 0 || i == 1) {
      SetPreset(d, PlasticPresets[i]);
      PickColour->SetEnabled(true);
    } else {
      SetPreset(d, PlasticPresets[2]);
      lockColorToWhite();
    }
  } else if (Aluminium->Checked()) {
    const int i = PresetOfText(AluminiumPresets, text);
    SetPreset(d, AluminiumPresets[i == 0 || i == 1 ? i : 2]);
  } else if (Wood->Checked()) {
    SetPreset(d, WoodPresets[PresetOfText(WoodPresets, text) == 0 ? 0 : 1]);
  }
}

// Changes the button, picture, name and stored code together, so the window and the design agree
// on white.
void TForm_DesignSelect::lockColorToWhite() {
  TRACE("TForm_DesignSelect::lockColorToWhite");
  DesignAttributes& d = main_.currentdesign;
  PickColour->SetEnabled(false);
  ShowColourPicture("White.JPG");
  colour->SetText(Entry(350));
  d.materialcolour = 12;
  d.colourname = Entry(350);
}

void TForm_DesignSelect::displayNote(int32_t kind) {
  TRACE("TForm_DesignSelect::displayNote");
  int first = 0;
  if (kind == 1) first = 0;
  else if (kind == 2) first = 482;
  else if (kind == 5) first = 486;
  if (kind == 1 || kind == 2 || kind == 5) {
    // The plastic notes are not consecutive in the table, so they are listed singly: 372, 398, 399
    // and 400. The alloys use four in a row, 482 to 485 for kind 2 and 486 to 489 for kind 5.
    const int entries[4] = {kind == 1 ? 372 : first, kind == 1 ? 398 : first + 1, kind == 1 ? 399 : first + 2,
                            kind == 1 ? 400 : first + 3};
    TLabel* lines[4] = {Label5, Label6, Label7, Label8};
    for (int i = 0; i < 4; ++i) lines[i]->SetCaption(Entry(entries[i]));
    for (TLabel* l : {Label4, Label5, Label6, Label7, Label8}) l->Show();
  } else if (kind == 3 || kind == 4) {
    for (TLabel* l : {Label4, Label5, Label6, Label7, Label8}) l->Hide();
  }
}

void TForm_DesignSelect::PickColourClick(TObject* Sender) {
  TRACE("TForm_DesignSelect::PickColourClick");
  Form_ColourSelect->Show();
  Form_ColourSelect->BringToFront();
  // Keeps this window from being used while a colour is being picked. It stays disabled until
  // other code enables it again.
  SetEnabled(false);
}

void TForm_DesignSelect::Button1Click(TObject* Sender) {
  TRACE("TForm_DesignSelect::Button1Click");
  TForm_Zentova& f = main_;
  DesignAttributes& d = f.currentdesign;
  // An empty box skips the check and keeps the thickness the design already has.
  if (Other->Checked() && !ThickMatEdit->Text().isEmpty()) {
    // A thickness must be a number above 0: the depth gauge divides by it and the
    // through-cut test compares with it.
    double v = 0;
    if (!TryStrToFloat(ThickMatEdit->Text(), v) || !std::isfinite(v) || v <= 0) {
      Beep();
      MessageBox("The thickness must be a number greater than 0.", "Warning !", MB_OK);
      f.refreshrequest = true;
      return;
    }
    // The design stores centimetres, so an entry of 0.5 in inches becomes 1.27.
    d.materialthickness = Conv->unitmetric ? v : v * 2.54;
  }
  // A free thickness has no preset texts, so both are made from the number. This also runs when
  // the box was empty, so the texts replace those left by the previous material.
  if (Other->Checked()) {
    d.thicknesstextcm = FloatToStrF(d.materialthickness, ffFixed, 4, 3) + "cm";
    d.thicknesstextin = FloatToStrF(d.materialthickness * InchPerCm, ffFixed, 5, 4) + "\"";
  }
  Hide();
  f.SetEnabled(true);
  f.BringToFront();
  if (!f.DepthofCut1->Checked()) return;
  // The limit depends on the material just chosen and the drill diameter. A depth within it is
  // left alone; a larger one is lowered to the limit, and the menu caption and a message tell the
  // user.
  const double maximum = MaterialMaximumDepth(d, f.drilldiameter);
  if (f.depthofcut <= maximum) return;
  f.depthofcut = maximum;
  f.DepthofCut1->SetCaption(Entry(433) + (Conv->unitmetric ? FloatToStrF(maximum, ffFixed, 4, 2) + "cm"
                                                            : FloatToStrF(maximum * InchPerCm, ffFixed, 5, 3) + "\""));
  MessageBox(Entry(480), Application ? Application->Title() : String(), MB_OK);
  f.refreshrequest = true;
}

void TForm_DesignSelect::Button2Click(TObject* Sender) { TRACE("TForm_DesignSelect::Button2Click"); }

// Closing the window means cancel: the handlers have been changing the design directly, so the
// copy from FormShow is put back. Button1Click leaves the design as it is, which is how a choice
// is accepted.
void TForm_DesignSelect::CloseWindowClicked(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_DesignSelect::CloseWindowClicked");
  main_.currentdesign = saveddesign;
  Hide();
  main_.SetEnabled(true);
  main_.BringToFront();
}
