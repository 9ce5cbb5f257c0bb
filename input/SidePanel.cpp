// The side option panel: its boxes and pictures follow the option flags on every timer
// tick, and each of its controls does what the matching Option, Select or Snap menu item
// does.
#include <map>

#include "core/Bitmaps.h"
#include "core/Zentova1.h"
#include "input/Arming.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {

// Shows the bitmap in the picture when it is not already shown there.
void ShowPicture(TImage* image, const TBitmap* bitmap) {
  static std::map<const TImage*, const TBitmap*> shown;
  auto at = shown.find(image);
  if (at != shown.end() && at->second == bitmap && image->Picture()->Empty() == (bitmap == nullptr)) return;
  image->Picture()->Assign(bitmap);
  shown[image] = bitmap;
}

const TBitmap* ParabolaPicture(const TForm_Zentova* f) {
  if (!f->drawspline) return nullptr;
  if (f->tangent2pts) return f->horizontalparabola ? parahori2ptstangbitmap : paraverti2ptstangbitmap;
  return f->horizontalparabola ? parahori3ptsbitmap : paraverti3ptsbitmap;
}

}  // namespace

void TForm_Zentova::UpdateProperties() {
  TRACE("ZentovaAttributeClass::UpdateProperties");
  Rotation->SetChecked(inputrot);
  Translation->SetChecked(inputtrans);
  if (rotateseg)
    ShowPicture(Image1, inputrot ? inpnumbitmap : inprotlinebitmap);
  else
    ShowPicture(Image1, inputtrans ? inpnumbitmap : inptransbitmap);
  const std::pair<TCheckBox*, bool> snaps[] = {{Nearest, snapnearest},   {Center, snapcenter},
                                               {Grid, snapgrid},         {MidPoint, snapmidpoint},
                                               {EndPoint, snapendpoint}, {Vertex, snapvertex},
                                               {Tangent, snaptangent},   {Point, snappoint},
                                               {Intersection, snapintersection}};
  for (const auto& [box, on] : snaps) box->SetChecked(on);
  ShowPicture(Image3, winchk ? selwinbitmap : selsegbitmap);
  ShowPicture(Image4, duplicate ? duplionbitmap : duplioffbitmap);
  ShowPicture(Image5, ParabolaPicture(this));
}

void TForm_Zentova::PropertiesF71Click(TObject* Sender) {
  TRACE("TForm_Zentova::PropertiesF71Click");
  optionspanelshown = !optionspanelshown;
  Panel1->SetVisible(optionspanelshown);
}

// ---- The panel's controls: the menu items' handlers.

void TForm_Zentova::OptionRotationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionRotationMouseDwnEvent");
  InputRotation1Click(Sender);
}

void TForm_Zentova::OptionTranslationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) {
  TRACE("TForm_Zentova::OptionTranslationMouseDwnEvent");
  InputTranslation1Click(Sender);
}

void TForm_Zentova::OptionNearestMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionNearestMouseDwnEvent");
  SnapNearestClickEvent(Sender);
}

void TForm_Zentova::OptionCenterMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionCenterMouseDwnEvent");
  SnapCenterClickEvent(Sender);
}

void TForm_Zentova::OptionGridMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionGridMouseDwnEvent");
  SnapGridClickEvent(Sender);
}

void TForm_Zentova::OptionMidPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionMidPointMouseDwnEvent");
  SnapMidPointClickEvent(Sender);
}

void TForm_Zentova::OptionEndPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionEndPointMouseDwnEvent");
  SnapEndPointClickEvent(Sender);
}

void TForm_Zentova::OptionVertexMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionVertexMouseDwnEvent");
  SnapVertexClickEvent(Sender);
}

void TForm_Zentova::OptionTangentMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionTangentMouseDwnEvent");
  Tangent1Click(Sender);
}

void TForm_Zentova::OptionPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionPointMouseDwnEvent");
  SnapPointClickEvent(Sender);
}

void TForm_Zentova::OptionIntersectionMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                    int Y) {
  TRACE("TForm_Zentova::OptionIntersectionMouseDwnEvent");
  Intersection1Click(Sender);
}

void TForm_Zentova::OptionSELECTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("TForm_Zentova::OptionSELECTMouseDwnEvent");
  SetSelectionMode(this, Segment1->Checked());
}

void TForm_Zentova::OptionDUPLICATEMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                 int Y) {
  TRACE("TForm_Zentova::OptionDUPLICATEMouseDwnEvent");
  Duplicate1Click(Sender);
}

void TForm_Zentova::Option2PTSTANGENTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) {
  TRACE("TForm_Zentova::Option2PTSTANGENTMouseDwnEvent");
  Tangent2pts1Click(Sender);
}

// ---- Focus: the next tick gives the keyboard back to the main window, where the keys
// work.

void TForm_Zentova::Panel1Entered(TObject* Sender) {
  TRACE("TForm_Zentova::Panel1Entered");
  refreshrequest = true;
}

void TForm_Zentova::RotationEnter(TObject* Sender) {
  TRACE("TForm_Zentova::RotationEnter");
  refreshrequest = true;
}

void TForm_Zentova::TranslationEnter(TObject* Sender) {
  TRACE("TForm_Zentova::TranslationEnter");
  refreshrequest = true;
}

void TForm_Zentova::NearestEnter(TObject* Sender) {
  TRACE("TForm_Zentova::NearestEnter");
  refreshrequest = true;
}

void TForm_Zentova::CenterEnter(TObject* Sender) {
  TRACE("TForm_Zentova::CenterEnter");
  refreshrequest = true;
}

void TForm_Zentova::GridEnter(TObject* Sender) {
  TRACE("TForm_Zentova::GridEnter");
  refreshrequest = true;
}

void TForm_Zentova::MidPointEnter(TObject* Sender) {
  TRACE("TForm_Zentova::MidPointEnter");
  refreshrequest = true;
}

void TForm_Zentova::EndPointEnter(TObject* Sender) {
  TRACE("TForm_Zentova::EndPointEnter");
  refreshrequest = true;
}

void TForm_Zentova::VertexEnter(TObject* Sender) {
  TRACE("TForm_Zentova::VertexEnter");
  refreshrequest = true;
}

void TForm_Zentova::TangentEnter(TObject* Sender) {
  TRACE("TForm_Zentova::TangentEnter");
  refreshrequest = true;
}

void TForm_Zentova::PointEnter(TObject* Sender) {
  TRACE("TForm_Zentova::PointEnter");
  refreshrequest = true;
}

void TForm_Zentova::IntersectionEnter(TObject* Sender) {
  TRACE("TForm_Zentova::IntersectionEnter");
  refreshrequest = true;
}
