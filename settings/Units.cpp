// The unit switch between centimetres and inches: the screen scale, the work size (the
// one setting held in the selected unit), the unit flags and every caption that names a
// unit, in the Machine menu, the grid item, the entry windows, the page setup and the
// configuration window.
#include "lang/Lang.h"
#include "input/Input.h"
#include "settings/Settings.h"
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "platform/Trace.h"
#include "render/ManualPageSetup.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigPanel.h"
#include "settings/WorkArea.h"

namespace {

constexpr double InchPerCm = 0.3937007874015748;

void SwitchUnit(TForm_Zentova* f, bool metric) {
  // The screen scale of the new unit.
  f->pixelspercm = metric ? 20.0 : 50.0 / 2.54;
  f->cmperpixel = metric ? 0.05 : 0.0508;
  Conv->SetPixelFactors(f->pixelspercm, f->cmperpixel);
  // The drawing repainted at the new scale, before the size and the flags change.
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  // The work size, held in the selected unit, converts only when the unit really changes.
  if (metric && Conv->unitimperial) {
    f->workwidth *= 2.54;
    f->workheight *= 2.54;
  } else if (!metric && Conv->unitmetric) {
    f->workwidth *= InchPerCm;
    f->workheight *= InchPerCm;
  }
  // The unit flags and the menu marks.
  Conv->unitmetric = metric;
  Conv->unitimperial = !metric;
  f->Metric1->SetChecked(metric);
  f->Imperial1->SetChecked(!metric);
  // The Machine-menu captions and the grid item in the language in force; a custom item
  // only while it is checked.
  lang::unitcaptionsfunc(*f);
  // The entry windows' labels and the page setup's unit.
  input::entryunitlabelsfunc(*f);
  if (TForm_ManualPageSetup* page = Form_ManualPageSetup) page->MetricSelect->SetText(metric ? "cm" : "in");
  // The configuration window's unit labels.
  if (TForm_ConfigPanel* w = Form_ConfigPanel) {
    if (metric) w->MetricRBClickfunc();
    else w->ImperialRBClickfunc();
    w->Label54->SetCaption(metric ? "cm   :" : "inch :");
  }
  // The information panel, refilled in the new unit when it is shown.
  f->objprop = false;
  if (f->Edit1->Visible()) input::MseDwnClkEventObjPropfunc(*f, f->lastmousepos.x, f->lastmousepos.y);
}

}  // namespace

namespace settings {
void metricfunc(TForm_Zentova& f) {
  TRACE("settings::metricfunc");
  SwitchUnit(&f, true);
}

void imperialfunc(TForm_Zentova& f) {
  TRACE("settings::imperialfunc");
  SwitchUnit(&f, false);
}
}  // namespace settings

// The Units menu also recomputes the work area's extent at the new scale.
namespace settings {
void UnitMetricClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::UnitMetricClickEvent");
  settings::metricfunc(f);
  ComputeWorkPixels(&f);
}

void UnitImperialClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("settings::UnitImperialClickEvent");
  settings::imperialfunc(f);
  ComputeWorkPixels(&f);
}
}  // namespace settings
