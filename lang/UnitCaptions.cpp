// The unit-bearing items of the Machine menu in the current language and unit: the two
// work-size presets, the two tool presets, the depth preset and the three custom items;
// the grid item, which names the grid step; the length labels of the entry windows.
//
// A custom item shows its value only while it is the checked choice; otherwise its base
// caption, so that it never shows a preset's value. Work sizes are written with one
// decimal (three in inches) whatever their number of digits. The entry windows' length
// labels name the unit too.
#include "lang/Lang.h"
#include "core/Zentova1.h"
#include "lang/LanguagePack.h"
#include "lang/WindowTexts.h"
#include "model/Conv.h"
#include "model/Messages.h"
#include "platform/FloatFormat.h"
#include "platform/Trace.h"

namespace {

String WorkSize(double v, bool cm) { return FloatToStrF(v, ffFixed, 15, cm ? 1 : 3); }

// The tool size or depth: in centimetres with fixed decimals, in inches with three.
String Length(double cm, bool metric, int precision, int digits) {
  if (!metric) return FloatToStrF(cm * (1.0 / 2.54), ffFixed, 4, 3);
  return FloatToStrF(cm, ffFixed, precision, digits);
}

}  // namespace

namespace lang {
void unitcaptionsfunc(TForm_Zentova& f) {
  TRACE("lang::unitcaptionsfunc");
  const LanguagePack* pack = PackOfLanguage(f.language);
  if (!pack) return;
  const bool cm = Conv->unitmetric != 0;
  const UnitCaptionForms& texts = cm ? pack->unitcaptions.cm : pack->unitcaptions.inch;
  const String unit = cm ? QStringLiteral("cm") : QStringLiteral("\"");

  f.Work12x16->SetCaption(PackText(*pack, texts.work12x16));
  f.Work24x32->SetCaption(PackText(*pack, texts.work24x32));
  f.BiteDremel181->SetCaption(PackText(*pack, texts.tool3175));
  if (texts.tool4763) f.DrillDiameter04763cm1->SetCaption(PackText(*pack, texts.tool4763));
  f.DepthofCut500cm1->SetCaption(PackText(*pack, texts.depth04));
  // A custom item names the value in force while it is checked, else it shows its base.
  f.WorkCustom2->SetCaption(f.WorkCustom2->Checked()
                                ? PackText(*pack, texts.workcustom) + WorkSize(f.workwidth, cm) +
                                      (cm ? QStringLiteral("cmx") : unit + "x") + WorkSize(f.workheight, cm) + unit
                                : PackText(*pack, pack->custombase[0]));
  f.DrillCustom1->SetCaption(f.DrillCustom1->Checked()
                                 ? PackText(*pack, texts.toolcustom) + Length(f.drilldiameter, cm, 5, 4) + unit
                                 : PackText(*pack, pack->custombase[1]));
  f.DepthofCut1->SetCaption(f.DepthofCut1->Checked()
                                ? PackText(*pack, texts.depthcustom) + Length(f.depthofcut, cm, 4, 2) + unit
                                : PackText(*pack, pack->custombase[2]));
  // The entry windows' length labels: the line's length and the circle's radius.
  for (size_t i = 0; i < pack->entrytextcount; ++i) {
    const ControlText& t = pack->entrytexts[i];
    if (t.inchtext) SetWindowText(t.window, t.control, PackText(*pack, cm ? t.text : t.inchtext));
  }
  // The grid item names its step, from the message table of the language in force.
  static const int steps[7] = {1, 2, 5, 10, 20, 25, 50};
  for (int i = 0; i < 7; ++i)
    if (f.gridstep == steps[i]) f.Grid1->SetCaption(MessageTable[(cm ? 417 : 424) + i]);
}
}  // namespace lang
