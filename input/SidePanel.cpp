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
  // One map serves every picture of the panel, with the control's address as key and the bitmap
  // last assigned through here as value. It is static, so it carries that knowledge from one call
  // to the next; entries are never removed.
  static std::map<const TImage*, const TBitmap*> shown;
  auto at = shown.find(image);
  // Skipping needs all three: an entry for this control, the same bitmap address, and a picture
  // whose emptiness agrees with it. A control without an entry is thus assigned once even for
  // nullptr. If other code has emptied the picture while a bitmap is recorded, Empty() is true but
  // bitmap == nullptr is false, so the bitmap is assigned again. Bitmaps are compared by address,
  // so repainting one in place does not bring a new assignment.
  if (at != shown.end() && at->second == bitmap && image->Picture()->Empty() == (bitmap == nullptr)) return;
  image->Picture()->Assign(bitmap);
  shown[image] = bitmap;
}

// Returns nullptr while drawspline is off, which ShowPicture takes as the wish for an empty
// picture. Otherwise two flags choose among four bitmaps: with tangent2pts on and
// horizontalparabola off, for example, the result is paraverti2ptstangbitmap.
const TBitmap* ParabolaPicture(const TForm_Zentova* f) {
  if (!f->drawspline) return nullptr;
  if (f->tangent2pts) return f->horizontalparabola ? parahori2ptstangbitmap : paraverti2ptstangbitmap;
  return f->horizontalparabola ? parahori3ptsbitmap : paraverti3ptsbitmap;
}

}  // namespace

namespace input {
// The flow is one way, from the form's flags to the controls; no flag is changed here. A handler
// therefore only has to change its flag, and the next call brings the box and the picture into
// line, also when the flag was changed from a menu.
void UpdateProperties(TForm_Zentova& f) {
  TRACE("input::UpdateProperties");
  f.Rotation->SetChecked(f.inputrot);
  f.Translation->SetChecked(f.inputtrans);
  // Image1 is shared by two settings, and rotateseg decides which one it stands for. With
  // rotateseg off, inputrot on and inputtrans off it shows inptransbitmap, although the Rotation
  // box is checked.
  if (f.rotateseg)
    ShowPicture(f.Image1, f.inputrot ? inpnumbitmap : inprotlinebitmap);
  else
    ShowPicture(f.Image1, f.inputtrans ? inpnumbitmap : inptransbitmap);
  // The pairs hold copies of the flags, so the array has to be built anew on each call; made
  // static, it would keep the values of the first call. A new snap box needs only a pair here to
  // follow its flag.
  const std::pair<TCheckBox*, bool> snaps[] = {{f.Nearest, f.snapnearest},   {f.Center, f.snapcenter},
                                               {f.Grid, f.snapgrid},         {f.MidPoint, f.snapmidpoint},
                                               {f.EndPoint, f.snapendpoint}, {f.Vertex, f.snapvertex},
                                               {f.Tangent, f.snaptangent},   {f.Point, f.snappoint},
                                               {f.Intersection, f.snapintersection}};
  for (const auto& [box, on] : snaps) box->SetChecked(on);
  ShowPicture(f.Image3, f.winchk ? selwinbitmap : selsegbitmap);
  ShowPicture(f.Image4, f.duplicate ? duplionbitmap : duplioffbitmap);
  // The result may be nullptr, so Image5 is blank whenever no parabola is being drawn, whatever
  // the other two flags say.
  ShowPicture(f.Image5, ParabolaPicture(&f));
}

// The flag is turned over first and the visibility taken from it, so optionspanelshown is what
// decides, not the panel's present state. Code that shows or hides Panel1 by another way has to
// set the flag too, or the next call starts from the wrong side.
void PropertiesF71Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::PropertiesF71Click");
  f.optionspanelshown = !f.optionspanelshown;
  f.Panel1->SetVisible(f.optionspanelshown);
}
}  // namespace input

// ---- The panel's controls: the menu items' handlers.

namespace input {
// As in the other mouse handlers below, Button, Shift, X and Y are not looked at, so any mouse
// button at any place on the control has the same effect. The handler does not set the box itself;
// UpdateProperties does that from the flag.
void OptionRotationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionRotationMouseDwnEvent");
  InputRotation1Click(f, Sender);
}

void OptionTranslationMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionTranslationMouseDwnEvent");
  InputTranslation1Click(f, Sender);
}

// The snap boxes go through methods of the form, while rotation, translation, duplicate and the
// two-point tangent call free functions of this namespace.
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
  // Segment1's check mark is read before the call and handed over as the mode argument, so the
  // menu item's present state decides what a click does. Sender is not passed on here, unlike in
  // the other mouse handlers.
  SetSelectionMode(&f, f.Segment1->Checked());
}

void OptionDUPLICATEMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::OptionDUPLICATEMouseDwnEvent");
  Duplicate1Click(f, Sender);
}

// The click is passed on whether or not drawspline is on, but ParabolaPicture shows the tangent
// choice only while it is.
void Option2PTSTANGENTMouseDwnEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("input::Option2PTSTANGENTMouseDwnEvent");
  Tangent2pts1Click(f, Sender);
}
}  // namespace input

// ---- Focus: the next tick gives the keyboard back to the main window, where the keys
// work.

namespace input {
// The focus is not moved inside the event; only a request is left behind. It is a flag and not a
// count, so entering the panel and then one of its boxes before the next tick still makes a single
// request.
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

// Each box needs its own handler of this kind, because the focus can go straight to any of them.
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
