// The two G-code exports: the main window's menu handlers. The exports write the rout
// script (".rs") and translate it into the controller's G-code (".nc").

#include <algorithm>

#include "gcode/Gcode.h"
#include "core/Globals.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "gcode/Continuity.h"
#include "gcode/ExportFiles.h"
#include "gcode/LatheScriptWriter.h"
#include "gcode/LatheTranslator.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/MillTranslator.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Keys.h"
#include "model/DrawObject.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/ToolChange.h"

namespace {

// The translation of a whole script by the export's translator.
template <class Translator>
bool TranslateWith(routscript::LineReader& reader, const GcodeSettings& settings, ZentovaMainState& axes,
                   OutText& out) {
  TRACE("TranslateWith");
  Translator t(settings, out, axes);
  return routscript::TranslateLines(reader, t);
}

template <>
bool TranslateWith<MillTranslator>(routscript::LineReader& reader, const GcodeSettings& settings,
                                   ZentovaMainState& axes, OutText& out) {
  TRACE("TranslateWith");
  return translateroutscriptfunc(reader, settings, axes, out);
}

// Reads the script back and translates it line by line into the G-code file.
template <class Translator>
bool TranslateScript(TForm_Zentova& f, const String& scriptpath, const String& ncpath) {
  TRACE("TranslateScript");
  std::FILE* script = gcodeexport::OpenForReading(scriptpath);
  if (!script) return false;
  const GcodeSettings settings = GcodeSettings::FromMainWindow(f);
  const bool ok = gcodeexport::WriteWhole(ncpath, [&](OutText& out) {
    routscript::LineReader reader(script);
    return TranslateWith<Translator>(reader, settings, f, out);
  });
  std::fclose(script);
  return ok;
}

// The stages both exports share once their script is written: the read-back test,
// the G-code file's dialog and the translation. False when the script could not be
// read back.
template <class Translator>
bool ScriptToGcode(TForm_Zentova* f, const String& scriptpath, bool& scriptreadable) {
  TRACE("ScriptToGcode");
  scriptreadable = gcodeexport::FileExists(scriptpath);
  if (!scriptreadable) {
    gcodeexport::NotSaved(*f);
    return false;
  }
  // The G-code file is offered with the extension chosen in the Configuration Panel.
  static const char* const extensions[] = {"nc", "ngc", "tap", "cnc", "txt"};
  const QString ext = extensions[std::clamp<int32_t>(f->gcodeextension, 0, 4)];
  f->SaveDialog3->Filter = QStringLiteral("\"%1 Files\"|*.%1").arg(ext);
  f->SaveDialog3->Title = QStringLiteral("Save to %1 Format").arg(ext);
  String ncpath;
  if (!gcodeexport::ChooseFile(*f, f->SaveDialog3, ncpath)) return false;
  if (!TranslateScript<Translator>(*f, scriptpath, ncpath)) {
    gcodeexport::NotSaved(*f);
    return false;
  }
  return true;
}

// Whether a routed element cuts: keep-out objects and moves at no depth do not.
bool AnythingRouted(const TForm_Zentova& f) {
  for (int32_t i = 0; i < std::clamp<int32_t>(f.tracecnt, 0, MaxObjects); ++i)
    if (routs[i].depth > 1e-6) return true;
  return false;
}

// The first steps of both exports: leave the running command, check the toolpath's
// links, show the help box. False when the check had to correct the links, or when
// nothing is routed: an empty program is no job, and the user is told so instead.
bool BeginExport(TForm_Zentova* f, int helptext, const String& caution = String()) {
  TRACE("BeginExport");
  Word key = VK_ESCAPE;
  f->EscKeyPress(f, key, TShiftState());
  if (Compute->integritycheck()) {
    MessageBox(Attribute->MessageTable[535], Attribute->MessageTable[536], MB_OK);
    return false;
  }
  if (!AnythingRouted(*f)) {
    const String how = lathemode ? "Wizard > Contour of Revolution and Operations" : "Machine > Rout Automatically or Rout Semi-Automatically (Ctrl+T)";
    MessageBox("Nothing is routed: there is no toolpath to export.\n\n"
               "Choose " + how + ", then click the objects to be cut, and export again.",
               "Nothing to export !", MB_OK);
    f->refreshrequest = true;
    return false;
  }
  // The torch cuts through in one pass: the plasma kind has no depth of cut to send the
  // user to.
  if (torchmode && helptext == 497)
    MessageBox(QStringLiteral("Prior to creating your rout script and g-code files, you must rout your objects.\n\n"
                              "<First go to : Menu | Machine -> Rout Semi-Automatically (Ctrl+T)> then click on the "
                              "objects that you would like to have cut.\n\n"
                              "The torch cuts through the plate in one pass: there is no depth of cut to set. The "
                              "kerf width is chosen under Menu | Machine -> Kerf Width.\n\n"
                              "<Then go to : Menu | Machine -> Export '.rs' and G-Code '.nc'>\n\n"
                              "note : If you omitted these steps just press 'Cancel' at the File Save Prompt."),
               QStringLiteral("Rout your objects before exporting !"), MB_OK);
  else
    MessageBox(caution + Attribute->MessageTable[helptext], Attribute->MessageTable[helptext + 1], MB_OK);
  f->refreshrequest = true;
  routcontinuityfunc(*f);
  return true;
}

void DepthWarning(TForm_Zentova* f) {
  TRACE("DepthWarning");
  if (f->depthwarningshown) return;
  const double thickness = f->currentdesign.materialthickness;
  for (int32_t i = 0; i < f->tracecnt; ++i) {
    if (routs[i].depth + 0.01 >= thickness) f->depthwarningshown = true;
  }
  if (!f->depthwarningshown) return;
  MessageBox(
      "There is an object(s) with a depth of cut that exceeds the material thickness.\n"
      "Ensure that the work is clamped such as to provide enough clearance underneath\n"
      "the part for the cutting tool tip to travel without running into the table top.",
      "Warning !", MB_OK);
}

void TooManyPassesMessage(TForm_Zentova& f, int which) {
  TRACE("TooManyPassesMessage");
  const bool finish = which == 2;
  const double cm = finish ? f.finishsinglecut : MillPassSettings::SingleCutInForce(f);
  const String what = finish ? "finish depth of single cut" : "depth of single cut";
  MessageBox("The " + what + " of " + FloatToStrF(cm, ffFixed, 15, 4) +
                 " cm needs more than 1000 passes to reach the depth of the routed objects.\n"
                 "Choose a larger " + what + " and export again.",
             "Warning !", MB_OK);
  f.refreshrequest = true;
}

// A length as the Machine menu shows a tool: four decimals in the unit in use.
String MenuLength(double cm) {
  if (Conv->unitmetric) return FloatToStrF(cm, ffFixed, 5, 4) + "cm";
  return FloatToStrF(cm / 2.54, ffFixed, 5, 4) + "\"";
}

// A pass deeper than the cutter is wide may break a small cutter: the lines that say so at
// the head of the help box, shown before anything is written, whose Cancel at the file
// prompt stops the export; empty when no pass is that deep.
String PassDeeperThanToolNote(const TForm_Zentova& f) {
  TRACE("PassDeeperThanToolNote");
  const MillPassSettings passes = MillPassSettings::FromMainWindow(f);
  const int32_t deepest = DeepestPass(routs, f.tracecnt, passes);
  // The step is the depth's integer part in machine units plus one.
  if (deepest <= ToolDiameterUnits(f) + 1) return String();
  // The depth as the user set it where a whole step is cut.
  const double cm = deepest == passes.singlecut   ? MillPassSettings::SingleCutInForce(f)
                    : deepest == passes.finishstep ? f.finishsinglecut
                                                   : deepest * 2.54 / 14400.0;
  return "Caution : one pass cuts " + MenuLength(cm) + " deep, more than the diameter of the " +
         MenuLength(f.drilldiameter) + " tool now set: a pass deeper than the tool is wide may break it. "
         "Set a smaller depth of single cut (the second value of Menu | Machine -> Depth of Cut : Custom, or the "
         "Configuration Panel's Depth of Cut per Pass) and export again, or press 'Cancel' at the File Save Prompt.\n\n";
}

}  // namespace

namespace gcode {
void Export1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("gcode::Export1Click");
  if (!millingmode) return;
  if (!BeginExport(&f, 497, torchmode ? String() : PassDeeperThanToolNote(f))) return;
  // Paths made for another tool than the one set cut the part wrong: said before anything
  // is written, and the user may stop here.
  if (!toolpath::exportothertoolsfunc(f)) return;
  const MillPassSettings passes = MillPassSettings::ForExport(f);
  DrawObject->NotInDrawingMode();
  // A step so small that a chain would need more than the allowed passes would leave
  // the part under-cut: refused before anything is written.
  if (const int which = TooManyPasses(routs, f.tracecnt, passes)) {
    TooManyPassesMessage(f, which);
    return;
  }
  String scriptpath;
  if (!gcodeexport::ChooseFile(f, f.SaveDialog2, scriptpath)) return;
  f.depthofsinglecut = MillPassSettings::SingleCutInForce(f);
  const bool written = gcodeexport::WriteWhole(scriptpath, [&](OutText& out) {
    writeroutscriptfunc(routs, f.tracecnt, routcontinuitytable, passes, out);
    return true;
  });
  if (!written) {
    gcodeexport::NotSaved(f);
    return;
  }
  bool scriptreadable = false;
  const bool done = ScriptToGcode<MillTranslator>(&f, scriptpath, scriptreadable);
  if (done || !scriptreadable) DepthWarning(&f);
}

void Export2Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("gcode::Export2Click");
  if (!lathemode) return;
  if (!BeginExport(&f, 556)) return;
  const double hold = routsteps::HoldToMachine(f.zholddistance);
  DrawObject->NotInDrawingMode();
  String scriptpath;
  if (!gcodeexport::ChooseFile(f, f.SaveDialog2, scriptpath)) return;
  const bool written = gcodeexport::WriteWhole(scriptpath, [&](OutText& out) {
    WriteLatheScript(routs, f.tracecnt, routcontinuitytable, hold, LathePartOfDrawing(f, f.clearance), out);
    return true;
  });
  if (!written) {
    gcodeexport::NotSaved(f);
    return;
  }
  bool scriptreadable = false;
  ScriptToGcode<LatheTranslator>(&f, scriptpath, scriptreadable);
}
}  // namespace gcode
