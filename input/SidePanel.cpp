// The side option panel: its boxes and pictures follow the option flags on every timer
// tick, and each of its controls does what the matching Option, Select or Snap menu item
// does.
#include "input/Input.h"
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

namespace input {
void UpdateProperties(TForm_Zentova& f) {
  TRACE("input::UpdateProperties");
  f.Rotation->SetChecked(f.inputrot);
  f.Translation->SetChecked(f.inputtrans);
  if (f.rotateseg)
    ShowPicture(f.Image1, f.inputrot ? inpnumbitmap : inprotlinebitmap);
  else
    ShowPicture(f.Image1, f.inputtrans ? inpnumbitmap : inptransbitmap);
  const std::pair<TCheckBox*, bool> snaps[] = {{f.Nearest, f.snapnearest},   {f.Center, f.snapcenter},
                                               {f.Grid, f.snapgrid},         {f.MidPoint, f.snapmidpoint},
                                               {f.EndPoint, f.snapendpoint}, {f.Vertex, f.snapvertex},
                                               {f.Tangent, f.snaptangent},   {f.Point, f.snappoint},
                                               {f.Intersection, f.snapintersection}};
  for (const auto& [box, on] : snaps) box->SetChecked(on);
  ShowPicture(f.Image3, f.winchk ? selwinbitmap : selsegbitmap);
  ShowPicture(f.Image4, f.duplicate ? duplionbitmap : duplioffbitmap);
  ShowPicture(f.Image5, ParabolaPicture(&f));
}

void PropertiesF71Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::PropertiesF71Click");
  f.optionspanelshown = !f.optionspanelshown;
  f.Panel1->SetVisible(f.optionspanelshown);
}
}  // namespace input

// ---- The panel's controls: the menu items' handlers.

namespace input {
void OptionRotationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionRotationMouseDwnEvent");
  f.InputRotation1Click(Sender);
}

void OptionTranslationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionTranslationMouseDwnEvent");
  f.InputTranslation1Click(Sender);
}

void OptionNearestMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionNearestMouseDwnEvent");
  f.SnapNearestClickEvent(Sender);
}

void OptionCenterMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionCenterMouseDwnEvent");
  f.SnapCenterClickEvent(Sender);
}

void OptionGridMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionGridMouseDwnEvent");
  f.SnapGridClickEvent(Sender);
}

void OptionMidPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionMidPointMouseDwnEvent");
  f.SnapMidPointClickEvent(Sender);
}

void OptionEndPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionEndPointMouseDwnEvent");
  f.SnapEndPointClickEvent(Sender);
}

void OptionVertexMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionVertexMouseDwnEvent");
  f.SnapVertexClickEvent(Sender);
}

void OptionTangentMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionTangentMouseDwnEvent");
  f.Tangent1Click(Sender);
}

void OptionPointMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionPointMouseDwnEvent");
  f.SnapPointClickEvent(Sender);
}

void OptionIntersectionMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionIntersectionMouseDwnEvent");
  f.Intersection1Click(Sender);
}

void OptionSELECTMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionSELECTMouseDwnEvent");
  SetSelectionMode(&f, f.Segment1->Checked());
}

void OptionDUPLICATEMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionDUPLICATEMouseDwnEvent");
  f.Duplicate1Click(Sender);
}

void Option2PTSTANGENTMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::Option2PTSTANGENTMouseDwnEvent");
  f.Tangent2pts1Click(Sender);
}
}  // namespace input

// ---- Focus: the next tick gives the keyboard back to the main window, where the keys
// work.

namespace input {
void Panel1Entered(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::Panel1Entered");
  f.refreshrequest = true;
}

void RotationEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::RotationEnter");
  f.refreshrequest = true;
}

void TranslationEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::TranslationEnter");
  f.refreshrequest = true;
}

void NearestEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::NearestEnter");
  f.refreshrequest = true;
}

void CenterEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::CenterEnter");
  f.refreshrequest = true;
}

void GridEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::GridEnter");
  f.refreshrequest = true;
}

void MidPointEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::MidPointEnter");
  f.refreshrequest = true;
}

void EndPointEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::EndPointEnter");
  f.refreshrequest = true;
}

void VertexEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::VertexEnter");
  f.refreshrequest = true;
}

void TangentEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::TangentEnter");
  f.refreshrequest = true;
}

void PointEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::PointEnter");
  f.refreshrequest = true;
}

void IntersectionEnter(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::IntersectionEnter");
  f.refreshrequest = true;
}
}  // namespace input

// The main window's members of this file, each the function of the same name above.
void TForm_Zentova::UpdateProperties() { input::UpdateProperties(*this); }
void TForm_Zentova::PropertiesF71Click(TObject* Sender) { input::PropertiesF71Click(*this, Sender); }
void TForm_Zentova::OptionRotationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionRotationMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionTranslationMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) { input::OptionTranslationMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionNearestMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionNearestMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionCenterMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionCenterMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionGridMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionGridMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionMidPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionMidPointMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionEndPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionEndPointMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionVertexMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionVertexMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionTangentMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionTangentMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionPointMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionPointMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionIntersectionMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                    int Y) { input::OptionIntersectionMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionSELECTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) { input::OptionSELECTMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::OptionDUPLICATEMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                 int Y) { input::OptionDUPLICATEMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::Option2PTSTANGENTMouseDwnEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                   int Y) { input::Option2PTSTANGENTMouseDwnEvent(*this, Sender, Button, Shift, X, Y); }
void TForm_Zentova::Panel1Entered(TObject* Sender) { input::Panel1Entered(*this, Sender); }
void TForm_Zentova::RotationEnter(TObject* Sender) { input::RotationEnter(*this, Sender); }
void TForm_Zentova::TranslationEnter(TObject* Sender) { input::TranslationEnter(*this, Sender); }
void TForm_Zentova::NearestEnter(TObject* Sender) { input::NearestEnter(*this, Sender); }
void TForm_Zentova::CenterEnter(TObject* Sender) { input::CenterEnter(*this, Sender); }
void TForm_Zentova::GridEnter(TObject* Sender) { input::GridEnter(*this, Sender); }
void TForm_Zentova::MidPointEnter(TObject* Sender) { input::MidPointEnter(*this, Sender); }
void TForm_Zentova::EndPointEnter(TObject* Sender) { input::EndPointEnter(*this, Sender); }
void TForm_Zentova::VertexEnter(TObject* Sender) { input::VertexEnter(*this, Sender); }
void TForm_Zentova::TangentEnter(TObject* Sender) { input::TangentEnter(*this, Sender); }
void TForm_Zentova::PointEnter(TObject* Sender) { input::PointEnter(*this, Sender); }
void TForm_Zentova::IntersectionEnter(TObject* Sender) { input::IntersectionEnter(*this, Sender); }
