// The work area presets, range and menu marks.
#include "settings/WorkArea.h"

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/OriginOffset.h"
#include "model/Repaint.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {

void Repaint(TForm_Zentova* f) {
  // The flag is up for this one update only. Both callers repaint last, once the size and the
  // pixel extent are current.
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
}

}  // namespace

bool WorkSizeInRange(double v, bool metric) {
  // Both limits are inclusive and v is read in the given unit. The inch limits are round figures,
  // not conversions: 0.4 in is 1.016 cm. NaN fails the comparisons and is refused.
  return metric ? (v >= 1.0 && v <= 10000.0) : (v >= 0.4 && v <= 4000.0);
}

void ComputeWorkPixels(TForm_Zentova* f) {
  TRACE("ComputeWorkPixels");
  // pixelspercm counts per centimetre in both units, so an inch size is first turned into
  // centimetres. At zoom 1, 40 cm at 20 pixels per cm gives 800. The unit flag, size and scale
  // must therefore agree before the call.
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  f->workwidthpixels = TruncSat(inch * f->workwidth * f->pixelspercm * f->zoom);
  f->workheightpixels = TruncSat(inch * f->workheight * f->pixelspercm * f->zoom);
}

void ApplyWorkSize(TForm_Zentova* f) {
  TRACE("ApplyWorkSize");
  // Taken before the size is overwritten, because FollowUsersOrigin needs the origin as it stood
  // under the old size.
  const ZentovaMainState::UserOrigin origin = f->userorigin();
  f->workwidth = f->workcustomx;
  f->workheight = f->workcustomy;
  FollowUsersOrigin(*f, origin);
  ComputeWorkPixels(f);
  Repaint(f);
}

void CheckWorkAreaPreset(TForm_Zentova* f) {
  TRACE("CheckWorkAreaPreset");
  const bool metric = Conv->unitmetric;
  const WorkPreset* preset = MatchingWorkPreset(f->workwidth, f->workheight, metric);
  // Presets are recognised by address, not by value; a result that is neither object counts as
  // custom.
  const bool small = preset == &WorkPresetSmall;
  const bool large = preset == &WorkPresetLarge;
  f->Work12x16->SetChecked(small);
  f->Work24x32->SetChecked(large);
  f->WorkCustom2->SetChecked(!small && !large);
  if (small || large) {
    // Replaces a caption that may still show an earlier custom size.
    f->WorkCustom2->SetCaption(Attribute->MessageTable[463]);
    return;
  }
  static const char* const custom[3] = {"Custom : ", "Utilisateur : ", "Trabajo : "};
  const String prefix = (f->language >= 0 && f->language <= 2) ? custom[f->language] : custom[0];
  const String w = FloatToStr(f->workwidth);
  const String h = FloatToStr(f->workheight);
  f->WorkCustom2->SetCaption(metric ? prefix + w + "cmx" + h + "cm" : prefix + w + "\"x" + h + "\"");
}

void ApplyWorkPreset(TForm_Zentova* f, const WorkPreset& preset) {
  TRACE("ApplyWorkPreset");
  // Also an address test: a copy of the small preset would mark Work24x32.
  const bool small = &preset == &WorkPresetSmall;
  f->Work12x16->SetChecked(small);
  f->Work24x32->SetChecked(!small);
  f->WorkCustom2->SetChecked(false);
  f->WorkCustom2->SetCaption(Attribute->MessageTable[463]);
  Conv->SetPixelFactors(f->pixelspercm, f->cmperpixel);
  const ZentovaMainState::UserOrigin origin = f->userorigin();
  // Each unit has its own stored figures, so no conversion rounding enters the size.
  f->workwidth = Conv->unitmetric ? preset.widthcm : preset.widthin;
  f->workheight = Conv->unitmetric ? preset.heightcm : preset.heightin;
  FollowUsersOrigin(*f, origin);
  ComputeWorkPixels(f);
  Repaint(f);
}
