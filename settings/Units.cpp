// The unit switch between centimetres and inches: the screen scale, the work size (the
// one setting held in the selected unit), the unit flags and every caption that names a
// unit, in the Machine menu, the grid item and the configuration window.
#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigPanel.h"
#include "settings/UnitCaptions.h"
#include "settings/WorkArea.h"

namespace {

constexpr double InchPerCm = 0.3937007874015748;

void SwitchUnit(TForm_Zentova* f, bool metric) {
  // 1: the scale.
  f->pixelspercm = metric ? 20.0 : 50.0 / 2.54;
  f->cmperpixel = metric ? 0.05 : 0.0508;
  Conv->SetPixelFactors(f->pixelspercm, f->cmperpixel);
  // 2: the repaint at the new scale, before the size and the flags change.
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  // 3: the work size only when the unit really changes.
  if (metric && Conv->unitimperial) {
    f->workwidth *= 2.54;
    f->workheight *= 2.54;
  } else if (!metric && Conv->unitmetric) {
    f->workwidth *= InchPerCm;
    f->workheight *= InchPerCm;
  }
  // 4: the flags and the menu marks.
  Conv->unitmetric = metric;
  Conv->unitimperial = !metric;
  f->Metric1->SetChecked(metric);
  f->Imperial1->SetChecked(!metric);
  // 5: the Machine-menu captions; a custom item only while it is checked.
  if (f->language >= 0 && f->language <= 2) {
    UnitCaptionValues v;
    v.workwidth = f->workwidth;
    v.workheight = f->workheight;
    v.drilldiameter = f->drilldiameter;
    v.depthofcut = f->depthofcut;
    v.toolword = drillcaption;
    const std::pair<TMenuItem*, UnitMenuItem> items[] = {
        {f->Work12x16, UnitMenuItem::Work12x16},
        {f->Work24x32, UnitMenuItem::Work24x32},
        {f->WorkCustom2, UnitMenuItem::WorkCustom2},
        {f->BiteDremel181, UnitMenuItem::BiteDremel181},
        {f->DrillDiameter04763cm1, UnitMenuItem::DrillDiameter04763cm1},
        {f->DrillCustom1, UnitMenuItem::DrillCustom1},
        {f->DepthofCut500cm1, UnitMenuItem::DepthofCut500cm1},
        {f->DepthofCut1, UnitMenuItem::DepthofCut1},
    };
    for (const auto& [menu, item] : items) {
      const bool custom = item == UnitMenuItem::WorkCustom2 || item == UnitMenuItem::DrillCustom1 ||
                          item == UnitMenuItem::DepthofCut1;
      if (custom && !menu->Checked()) continue;
      menu->SetCaption(UnitMenuCaption(item, f->language, metric, v));
    }
  }
  // 6: the grid item by its step.
  static const int steps[7] = {1, 2, 5, 10, 20, 25, 50};
  for (int i = 0; i < 7; ++i)
    if (f->gridstep == steps[i]) f->Grid1->SetCaption(Attribute->MessageTable[(metric ? 417 : 424) + i]);
  // 8: the configuration window's unit labels.
  if (TForm_ConfigPanel* w = Form_ConfigPanel) {
    if (metric) w->MetricRBClickfunc();
    else w->ImperialRBClickfunc();
    w->Label54->SetCaption(metric ? "cm   :" : "inch :");
  }
  // 9: the information panel, refilled in the new unit when it is shown.
  f->objprop = false;
  if (f->Edit1->Visible()) f->MseDwnClkEventObjPropfunc(f->lastmousepos.x, f->lastmousepos.y);
}

}  // namespace

void TForm_Zentova::metricfunc() {
  TRACE("TForm_Zentova::metricfunc");
  SwitchUnit(this, true);
}

void TForm_Zentova::imperialfunc() {
  TRACE("TForm_Zentova::imperialfunc");
  SwitchUnit(this, false);
}

// The Units menu also recomputes the work area's extent at the new scale.
void TForm_Zentova::UnitMetricClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UnitMetricClickEvent");
  metricfunc();
  ComputeWorkPixels(this);
}

void TForm_Zentova::UnitImperialClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UnitImperialClickEvent");
  imperialfunc();
  ComputeWorkPixels(this);
}
