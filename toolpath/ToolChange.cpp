#include "toolpath/ToolChange.h"

#include <cmath>
#include <vector>

#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/Toolpath.h"

namespace {

// A tool size as the Machine menu shows one: four decimals in the unit in use.
String Size(double cm) {
  if (Conv->unitmetric) return FloatToStrF(cm, ffFixed, 5, 4) + "cm";
  return FloatToStrF(cm / 2.54, ffFixed, 5, 4) + "\"";
}

// How far a cut lands off the part: to 10 microns, or a ten-thousandth of an inch.
String Reach(double cm) {
  if (Conv->unitmetric) return FloatToStrF(cm, ffFixed, 5, 3) + "cm";
  return FloatToStrF(cm / 2.54, ffFixed, 5, 4) + "\"";
}

// The word for the tool: the torch's kerf in the plasma kind.
String ToolWord() { return torchmode ? "kerf" : "tool"; }

// The one tool (cm) all the routed cutting paths were made for, when that is another than
// the tool set; 0 when there is none, or several, or the tool set among them.
double OneOtherRoutedTool(const TForm_Zentova& f) {
  const std::vector<OtherTool> all = OtherTools(routs, f.tracecnt, -1.0);
  if (all.size() != 1 || SameTool(all.front().diameter, f.drilldiameter)) return 0;
  return all.front().diameter;
}

// Sets the tool of the given diameter (cm) as the Machine menu does: the standard tool's
// item, or the custom item with its size.
void SetToolOf(TForm_Zentova& f, double diameter) {
  switch (StandardToolOf(diameter)) {
    case StandardTool::First: toolpath::presettoolfunc(f, f.BiteDremel181, FirstStandardTool); return;
    case StandardTool::Second: toolpath::presettoolfunc(f, f.DrillDiameter04763cm1, SecondStandardTool); return;
    case StandardTool::None: break;
  }
  toolpath::settoolfunc(f, f.DrillCustom1, diameter, Size(diameter));
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

// The lines that list the other tools, how many of `thing` (object, path) were made for
// each and what offsets made for it do when cut with the tool set, and say how to make
// them again; `head` comes first. Empty when others is empty.
String OtherToolsText(const String& head, const String& thing, const std::vector<OtherTool>& others, double tool) {
  if (others.empty()) return String();
  const String word = ToolWord();
  String text = head + "\n";
  for (const OtherTool& o : others) {
    const double side = std::fabs(tool - o.diameter) / 2;
    text += "    " + IntToStr(o.count) + " " + thing + (o.count == 1 ? "" : "s") + " made for the " +
            Size(o.diameter) + " " + word + ": offsets among them would " +
            (tool > o.diameter ? "cut " + Reach(side) + " into the part"
                               : "leave " + Reach(side) + " of stock on the part") +
            "\n";
  }
  text += "\nAn offset lies half the width of the " + word + " it was made for from the drawn outline:\n"
          "make such offsets again for the " + Size(tool) + " " + word + " now set\n"
          "(erase them, offset the outline again and rout again).\n"
          "Objects routed on their drawn line take the " + word + " now set with Edit > Attributes.";
  return text;
}

}  // namespace

namespace toolpath {

void toolchangenoticefunc(TForm_Zentova& f, double before) {
  TRACE("toolpath::toolchangenoticefunc");
  if (!millingmode || SameTool(before, f.drilldiameter)) return;
  const String word = ToolWord();
  const String text = OtherToolsText("The drawing holds objects made for another " + word + " than the " +
                                         Size(f.drilldiameter) + " " + word + " now set:",
                                     "object", OtherTools(objects, f.objnum, f.drilldiameter), f.drilldiameter);
  if (text.isEmpty()) return;
  MessageBox(text, torchmode ? "Kerf changed !" : "Tool changed !", MB_OK);
  f.refreshrequest = true;
}

bool exportothertoolsfunc(TForm_Zentova& f) {
  TRACE("toolpath::exportothertoolsfunc");
  const String word = ToolWord();
  // Paths all made for one other tool are right for that tool: the way out is to set it.
  if (const double made = OneOtherRoutedTool(f); made > 0) {
    const int32_t count = OtherTools(routs, f.tracecnt, f.drilldiameter).front().count;
    const int answer =
        MessageBox("The routed paths were made for the " + Size(made) + " " + word + ", not for the " +
                       Size(f.drilldiameter) + " " + word + " now set:\n    " + IntToStr(count) + " path" +
                       (count == 1 ? "" : "s") + " made for the " + Size(made) + " " + word +
                       "\n\nTo cut the part they were made for, set the " + Size(made) + " " + word +
                       " again (Machine menu) and export.\n\nExport all the same?",
                   "Routed for another " + word + " !", MB_YESNO);
    f.refreshrequest = true;
    return answer == IDYES;
  }
  const String text = OtherToolsText("Routed paths were made for another " + word + " than the " +
                                         Size(f.drilldiameter) + " " + word + " now set:",
                                     "path", OtherTools(routs, f.tracecnt, f.drilldiameter), f.drilldiameter);
  if (text.isEmpty()) return true;
  const int answer = MessageBox(text + "\n\nExport all the same?", "Routed for another " + word + " !", MB_YESNO);
  f.refreshrequest = true;
  return answer == IDYES;
}

bool openedtoolfunc(TForm_Zentova& f) {
  TRACE("toolpath::openedtoolfunc");
  if (!millingmode) return false;
  const double made = OneOtherRoutedTool(f);
  if (made <= 0) return false;
  const String word = ToolWord();
  const int answer = MessageBox("This job was made for the " + Size(made) + " " + word + "; set it now?",
                                torchmode ? "Kerf of the job" : "Tool of the job", MB_YESNO);
  f.refreshrequest = true;
  if (answer != IDYES) return false;
  SetToolOf(f, made);
  return true;
}

}  // namespace toolpath
