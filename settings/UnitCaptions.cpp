// The unit-bearing captions of the Machine menu in three languages and two units.
#include "settings/UnitCaptions.h"

#include "platform/FloatFormat.h"

namespace {

// Inches in one centimetre, 1 / 2.54. It applies to the tool diameter and the depth of cut, which
// arrive in centimetres; the work size is already in the unit in force and must not be scaled
// again.
constexpr double InchPerCm = 0.3937007874015748;

// The fixed part of each caption: {English, French, Spanish}, metric then imperial.
struct Row {
  const char* metric[3];
  const char* imperial[3];
};

// Indexed by the numeric value of UnitMenuItem, so the rows must stay in the order of the
// enumerators. A new item needs its row at the same position, or every later caption shifts by
// one.
const Row Rows[] = {
    // Work12x16
    {{"Work : 40.0cmx24.1cm", "Aire de Machinage : 40.0cmx24.1cm", "Plano : 40.0cmx24.1cm"},
     {"Work : 15.750\"x9.500\"", "Aire de Machinage : 15.750\"x9.500\"", "Plano : 15.750\"x9.500\""}},
    // Work24x32
    {{"Work : 60.6cmx40.3cm", "Aire de Machinage : 60.6cmx40.3cm", "Plano : 60.6cmx40.3cm"},
     {"Work : 23.875\"x15.875\"", "Aire de Machinage : 23.875\"x15.875\"", "Plano : 23.875\"x15.875\""}},
    // WorkCustom2: followed by the size
    {{"Custom : ", "Aire de Machinage : ", "A medida : "}, {"Custom : ", "Aire de Machinage : ", "A medida : "}},
    // BiteDremel181: English follows the tool word
    {{" : 0.3175cm", "Diamètre Mèche : 0.3175cm", "Diámetro de Taladro : 0.3175cm"},
     {" : 0.125\"", "Diamètre Mèche : 0.125\"", "Diámetro de Taladro : 0.125\""}},
    // DrillDiameter04763cm1
    {{" : 0.4763cm", "Diamètre Mèche : 0.4763cm", "Diámetro de Taladro : 0.4763cm"},
     {" : 0.1875\"", "Diamètre Mèche : 0.1875\"", "Diámetro de Taladro : 0.1875\""}},
    // DrillCustom1: followed by the diameter
    {{" : Custom ", "Diamètre Mèche : Utilisateur ", "Diámetro de Taladro    : "},
     {" : Custom ", "Diamètre Mèche : Utilisateur ", "Diámetro de Taladro : "}},
    // DepthofCut500cm1
    {{"&Depth of Cut : 0.40cm", "&Profondeur de Coupe : 0.40cm", "&Profundidad de Corte : 0.40cm"},
     {"Depth of Cut : 0.157\"", "Profondeur de Coupe : 0.157\"", "Profundidad de Corte : 0.157\""}},
    // DepthofCut1: followed by the depth
    {{"Depth of Cut : Custom ", "Profondeur de Coupe : Utilisateur ", "&Profundidad de Corte : "},
     {"Depth of Cut : Custom ", "Profondeur de Coupe : Utilisateur ", "Profundidad de Corte : "}},
};

}  // namespace

String UnitMenuCaption(UnitMenuItem item, int language, bool metric, const UnitCaptionValues& v) {
  const int i = static_cast<int>(item);
  // Any other language number falls back to English, which keeps the index inside the three
  // columns.
  const int l = (language >= 0 && language <= 2) ? language : 0;
  // The accented letters are stored as UTF-8 bytes, hence the explicit decoding.
  String text = QString::fromUtf8(metric ? Rows[i].metric[l] : Rows[i].imperial[l]);
  const bool toolitem =
      item == UnitMenuItem::BiteDremel181 || item == UnitMenuItem::DrillDiameter04763cm1 || item == UnitMenuItem::DrillCustom1;
  // The English tool rows start at " : " because the word before it depends on the machine kind.
  // French and Spanish carry their own words, so a prefix there would name the tool twice.
  if (toolitem && l == 0) text = v.toolword + text;
  const String in = QStringLiteral("\"");
  switch (item) {
    case UnitMenuItem::WorkCustom2:
      // A metric size of 58.7 by 38.4 gives "Custom : 58.7cmx38.4cm" in English; inches get three
      // decimals.
      if (metric)
        return text + FloatToStrF(v.workwidth, ffFixed, 3, 1) + "cmx" + FloatToStrF(v.workheight, ffFixed, 3, 1) + "cm";
      return text + FloatToStrF(v.workwidth, ffFixed, 5, 3) + in + "x" + FloatToStrF(v.workheight, ffFixed, 5, 3) + in;
    case UnitMenuItem::DrillCustom1:
      if (metric) return text + FloatToStrF(v.drilldiameter, ffFixed, 5, 4) + "cm";
      // A diameter of 0.3175 cm becomes 0.125 in, the same figure the fixed 0.3175cm row shows.
      return text + FloatToStrF(v.drilldiameter * InchPerCm, ffFixed, 4, 3) + in;
    case UnitMenuItem::DepthofCut1:
      if (metric) return text + FloatToStrF(v.depthofcut, ffFixed, 4, 2) + "cm";
      // Three decimals in inches against two in centimetres: 0.40 cm is 0.15748 in and reads
      // 0.157.
      return text + FloatToStrF(v.depthofcut * InchPerCm, ffFixed, 4, 3) + in;
    // The remaining items have their sizes in the table text, so nothing is appended.
    default: return text;
  }
}
