// The unit-bearing items of the Machine menu in the current language and unit: the two
// work-size presets, the two tool presets, the depth preset and the three custom items.
//
// A language switch and a unit switch word them slightly apart (their tables are in the
// language packs) and write the tool size and depth with other number formats. A custom
// item shows its value only while it is the checked choice; otherwise it keeps its base
// caption, so that it never shows a preset's value. Work sizes are written with one decimal
// (three in inches) whatever their number of digits.
#include "lang/Lang.h"
#include "core/Zentova1.h"
#include "lang/LanguagePack.h"
#include "model/Conv.h"
#include "platform/FloatFormat.h"
#include "platform/Trace.h"

namespace {

String WorkSize(double v, bool cm) { return FloatToStrF(v, ffFixed, 15, cm ? 1 : 3); }

// The tool size or depth: in centimetres in the general form after a language switch, with
// fixed decimals after a unit switch; in inches with three decimals.
String Length(double cm, bool metric, bool unitswitch, int switchprecision, int switchdigits) {
  if (!metric) return FloatToStrF(cm * (1.0 / 2.54), ffFixed, 4, 3);
  if (unitswitch) return FloatToStrF(cm, ffFixed, switchprecision, switchdigits);
  return FloatToStr(cm);
}

}  // namespace

namespace lang {
void unitcaptionsfunc(TForm_Zentova& f, bool unitswitch) {
  TRACE("lang::unitcaptionsfunc");
  const LanguagePack* pack = PackOfLanguage(f.language);
  if (!pack) return;
  const bool cm = Conv->unitmetric != 0;
  const UnitCaptionTable& table = unitswitch ? pack->unitswitchcaptions : pack->settercaptions;
  const UnitCaptionForms& texts = cm ? table.cm : table.inch;
  const String unit = cm ? QStringLiteral("cm") : QStringLiteral("\"");

  f.Work12x16->SetCaption(PackText(*pack, texts.work12x16));
  f.Work24x32->SetCaption(PackText(*pack, texts.work24x32));
  f.BiteDremel181->SetCaption(PackText(*pack, texts.tool3175));
  if (texts.tool4763) f.DrillDiameter04763cm1->SetCaption(PackText(*pack, texts.tool4763));
  f.DepthofCut500cm1->SetCaption(PackText(*pack, texts.depth04));
  if (f.WorkCustom2->Checked()) {
    f.WorkCustom2->SetCaption(PackText(*pack, texts.workcustom) + WorkSize(f.workwidth, cm) + (cm ? QStringLiteral("cmx") : unit + "x") +
                            WorkSize(f.workheight, cm) + unit);
  }
  if (f.DrillCustom1->Checked())
    f.DrillCustom1->SetCaption(PackText(*pack, texts.toolcustom) + Length(f.drilldiameter, cm, unitswitch, 5, 4) + unit);
  if (f.DepthofCut1->Checked())
    f.DepthofCut1->SetCaption(PackText(*pack, texts.depthcustom) + Length(f.depthofcut, cm, unitswitch, 4, 2) + unit);
}
}  // namespace lang
