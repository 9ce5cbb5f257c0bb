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
  const String text = OtherToolsText("Routed paths were made for another " + word + " than the " +
                                         Size(f.drilldiameter) + " " + word + " now set:",
                                     "path", OtherTools(routs, f.tracecnt, f.drilldiameter), f.drilldiameter);
  if (text.isEmpty()) return true;
  const int answer = MessageBox(text + "\n\nExport all the same?", "Routed for another " + word + " !", MB_YESNO);
  f.refreshrequest = true;
  return answer == IDYES;
}

}  // namespace toolpath
