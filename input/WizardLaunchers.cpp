// The Wizard menu's tools that the click machine runs through the automatic offset
// (fillet, ellipse, square or rectangle, area) and the notes that point to the parts
// library.
#include "input/Input.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "platform/Trace.h"

namespace {

// The values are handed as plain numbers to SetWizardToolCode, so changing one changes what the
// click machine is given.
enum ToolCode : int32_t { ToolFillet = 4, ToolEllipse = 5, ToolSquareRectangle = 6, ToolCalculateArea = 10 };

// Arms a wizard tool; in window selection only says why it cannot start.
bool LaunchTool(TForm_Zentova* f, int32_t code, const char* refusal, const char* tip) {
  // This test comes before anything is changed, so a refused start leaves the command in progress
  // as it was. The false result tells the caller to leave out its own follow-up.
  if (f->winchk) {
    Beep();
    ShowMessage(refusal);
    return false;
  }
  // 27 is the code of the Escape key. Its handling runs first, ending what was in progress, so
  // that nothing it resets can undo the state set up below.
  Word key = 27;
  f->EscKeyPressfunc(key);
  f->offsetchain.ResetForCommand();
  f->offsetauto = true;
  f->shiftallsel = false;
  DrawObject->NotInDrawingMode();
  // The list holds addresses of the form's flags, so the loop clears the flags themselves and not
  // copies. offsetauto, set just above, must stay out of it, or the tool would be disarmed again.
  // A new command flag that must not stay on beside a wizard tool belongs here.
  for (bool* flag : {&f->drawline, &f->eraserout, &f->modify, &f->eraseseg, &f->copysegsel, &f->pasteseg,
                     &f->breakseg, &f->breaksegsel, &f->mirrorseg, &f->mirrorsegsel, &f->drawpoint, &f->drawcircle,
                     &f->drawarc, &f->drawspline, &f->rotateseg, &f->routprof, &f->routprofsemiauto, &f->mergesel,
                     &f->scalesel, &f->winoriset, &f->zoomwin, &f->protrusion})
    *flag = false;
  f->SetWizardToolCode(code);
  // The tip is written last, so it replaces any prompt that the steps above have put on that line.
  f->StaticText4->SetCaption(tip);
  return true;
}

// Where the parts of a library folder are, and how to insert them.
void LibraryNote(const TForm_Zentova* f, const char* wording, const char* folder) {
  // The String has to come first, since two plain character pointers cannot be added. The folder
  // argument brings its own leading slash, which is the separator after programfolder. Whether the
  // folder exists is not checked.
  ShowMessage(String(wording) + "\n\nThe path is :\n" + f->programfolder + folder);
}

}  // namespace

namespace input {
void FilletOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::FilletOnClickEvent");
  // The result matters here: after a refusal the radius window must not open, since no tool is
  // armed to use its value.
  if (!LaunchTool(&f, ToolFillet,
                  "Before creating a fillet, you must have:\n|Select| -> |Segment| checked in the main menu.",
                  "TIP : 'Enter the FILLET RADIUS'"))
    return;
  // Only the first label is filled, and the three empty texts leave the rest without one. The unit
  // appears in the label alone; nothing is converted here.
  ShowInputParameterWindowFor(Conv->unitmetric ? "Radius (cm):" : "Radius (in):", String(), String(), String());
}

void EllipseOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::EllipseOnClickEvent");
  if (!LaunchTool(&f, ToolEllipse,
                  "Before creating an ellipse, you must have:\n|Select| -> |Segment| checked in the main menu.",
                  "TIP : 'click to locate FIRST point of ELLIPSE box'"))
    return;
  // The tool is already armed at this point, so a later launch skips only the note about the step
  // size.
  if (f.ellipsestepshown) return;
  // Dividing by the machine units per centimetre gives the step in centimetres, whichever unit is
  // displayed. A step of 0.254 cm reads 0.25 in the metric note and, divided by 2.54, 0.10 in the
  // inch note.
  const double step = f.parabolaexportdeltax / Conv->machineunitspercm;
  if (Conv->unitmetric)
    ShowMessage("The ellipse step size was set to : " + FloatToStrF(step, ffFixed, 4, 2) +
                "cm\nto use a different step size value go to\nthe menu item : [CONFIGURATION] then select\nthe "
                "[TOLERANCE] tab and change the value\nof the [delta x increment](2nd box from top).");
  else
    ShowMessage("The ellipse step size was set to : " + FloatToStrF(step / 2.54, ffFixed, 4, 2) +
                "inch\nto use a different step size value go to\nthe menu item : [CONFIGURATION] then select\nthe "
                "[TOLERANCE] tab and change the value\nof the [delta x increment] (2nd box from top).");
  // Set only after a note was shown, so a launch refused in window selection does not use up the
  // one showing.
  f.ellipsestepshown = true;
}

void SquareRectOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::SquareRectOnClickEvent");
  // The result can be ignored because nothing follows the launch; the clicks do the rest. The same
  // holds for the area tool.
  LaunchTool(&f, ToolSquareRectangle,
             "Before creating a square/rect., you must have:\n|Select| -> |Segment| checked in the main menu.",
             "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'");
}

void CalculateAreaOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::CalculateAreaOnClickEvent");
  LaunchTool(&f, ToolCalculateArea,
             "Before calculating the area of a closed polygone, you must have:\n|Select| -> |Segment| checked in the "
             "main menu.",
             "TIP : 'click on the first segment of a closed POLYGONE'");
}

// The five library notes do not go through LaunchTool. They change no state, so they also work in
// window selection, and a tool armed before stays armed.
void ElecSymbOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::ElecSymbOnClickEvent");
  LibraryNote(&f, "To insert an eletrical symbol go to [File]->[Merge] then browse the parts library.",
              "/library/electrical_symbol");
}

void MechSymbOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::MechSymbOnClickEvent");
  LibraryNote(&f, "To insert a mechanical symbol go to [File]->[Merge] then browse the parts library.",
              "/library/mechanical_symbol");
}

void DraftingSymbOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DraftingSymbOnClickEvent");
  LibraryNote(&f, "To insert a drafting symbol go to [File]->[Merge] then browse the parts library.",
              "/library/drafting_symbol");
}

void FireAlarmSymbolOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::FireAlarmSymbolOnClickEvent");
  LibraryNote(&f, "To insert a fire alarm symbol go to [File]->[Merge] then browse the parts library.",
              "/library/fire_alarm_symbol");
}

void DrawingTemplateOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("input::DrawingTemplateOnClickEvent");
  LibraryNote(&f, "To insert a drawing template go to [File]->[Merge] then browse the parts library.",
              "/library/drawing_template");
}
}  // namespace input
