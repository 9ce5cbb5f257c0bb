/*
 * Runs the pocket wizard, from the typed text of a page to the values and flags the main window
 * works with. Tables of Field tie an edit to its parameter, its range and its message; validation,
 * the automatic drilling values and the lookup of an edit walk these same tables. Create validates
 * the open page, checks the selection mode, cancels the command in progress, sets the main
 * window's flags and tool code, and hides the wizard. The page index 0 to 7 ties the page control,
 * the validation and the caption, prompt, refusal and tool tables together. Lengths are stored in
 * centimetres, whatever unit is shown.
 */
#include "toolpath/Pocket.h"

#include <cmath>
#include <exception>

#include "platform/Trace.h"
#include "core/Hooks.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "toolpath/Toolpath.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Services.h"

TForm_Pocket* Form_Pocket = nullptr;
TBitmap* zigzagpicture = nullptr;

namespace {

// How a typed value becomes a stored one.
enum class Kind { Length, Count, Pitch, Dwell };

String Invalid(const char* name, const char* request) {
  return String("The value entered for the \"") + name + "\" is Invalid or Out of Range.\n" + request;
}

// One edit of a page: the parameter it stores, its range as typed and its message.
struct Field {
  // Pointers to members, so one shared table serves whichever form object the caller applies it
  // to.
  double PocketParameters::*value;
  TEdit* TForm_Pocket::*edit;
  Kind kind;
  double lo;  // a length's in centimetres, whatever the unit shown
  // Compared with the number as typed, in the unit shown: a tab width may reach 10000 inches when
  // inches are shown, and 10000 centimetres otherwise.
  double hi;
  bool loOpen;  // lo itself is refused
  // Left empty for a pitch, whose message ValidatePage picks by the unit.
  String message;
};

String Plain(const char* name) {
  return Invalid(name, (String("Please enter a valid numerical value for the \"") + name + "\".").toUtf8().data());
}
String ValueNumerical(const char* name) {
  return Invalid(name,
                 (String("Please enter a valid value numerical value for the \"") + name + "\".").toUtf8().data());
}

using P = PocketParameters;
using F = TForm_Pocket;

String PocketSizeMessage() { return Plain("Pocket Size"); }
const char* const kSmallerThanTool =
    "The \"Pocket Size\" is Invalid because it is smaller than the tool size.\nPlease enter a value equal or "
    "greater than the tool size.";

// Built at the first call and then returned by reference, as are the lists below. The bounds are
// closed: a finishing depth, a clearance or a pass count of 0 is accepted, while the roughing step
// has a lower limit of its own.
const std::vector<Field>& RevolutionFields() {
  static const std::vector<Field> f = {
      {&P::DepthRoughContRev, &F::EditDepthRoughContRev, Kind::Length, toolpath::MinRevolutionRoughingStep, 1e6,
       false, Plain("In Material Depth Per Pass Roughing")},
      {&P::DepthFinishContRev, &F::EditDepthFinishContRev, Kind::Length, 0, 1e6, false,
       Invalid("In Material Depth Per Pass Finish",
               "Please enter a valid numerical value for the \"In Material Depth Per Pass Finish\".")},
      {&P::NumFinishPass, &F::EditNumFinishPass, Kind::Count, 0, 100, false,
       Invalid("Number of Finish Pass", "Please enter a valid value between [0-100] for the \"Number of Finish Pass\".")},
      {&P::OutMatClearContRev, &F::EditOutMatClearContRev, Kind::Length, 0, 1e6, false,
       Plain("Out of Material Clearance")},
  };
  return f;
}

const std::vector<Field>& TabFields() {
  static const std::vector<Field> f = {
      {&P::TabWidth, &F::Edit3, Kind::Length, 0, 10000, false, Plain("Tab Size")},
      {&P::TabDepth, &F::Edit4, Kind::Length, 0, 10000, false, Plain("Tab Size")},
  };
  return f;
}

// The automatic box walks this list too, so a field added here is validated, found by EditOf, and
// also disabled, coloured and filled by AutoDrillingCheckOnClickEvent, which must then give it a
// value. The depth must be above 0, and the retract distance is the one length here that may be
// negative.
const std::vector<Field>& DrillingFields() {
  static const std::vector<Field> f = {
      {&P::DrillDepth, &F::Edit1, Kind::Length, 0, 1e6, true, Plain("Depth of Drill")},
      {&P::DrillAboveContact, &F::Edit2, Kind::Length, 0, 1e6, false, Plain("Distance above Contact Point")},
      {&P::PeckDepth1, &F::Edit5, Kind::Length, 0, 1e6, false, ValueNumerical("Depth of 1st Peck")},
      {&P::PeckDepth2, &F::Edit6, Kind::Length, 0, 1e6, false, ValueNumerical("Depth of 2nd Peck")},
      {&P::PeckDepth3, &F::Edit7, Kind::Length, 0, 1e6, false, ValueNumerical("Depth of 3rd Peck")},
      {&P::PeckDepthN, &F::Edit8, Kind::Length, 0, 1e6, false, ValueNumerical("Depth of nth Peck")},
      {&P::PeckDwell, &F::Edit9, Kind::Dwell, 0.01, 999.999999, false,
       Invalid("Dwell Time Between Peck",
               "Please enter a valid value between [0.01-999.99] for the \"Dwell Time Between Peck\".")},
      {&P::DrillRapidClearance, &F::Edit10, Kind::Length, 0, 1e6, false, ValueNumerical("Rapid in Clearance")},
      {&P::DrillRetract, &F::Edit11, Kind::Length, -1e6, 1e6, false, ValueNumerical("Retract Distance")},
  };
  return f;
}

// The pitch limits apply to the magnitude, so a negative pitch passes and keeps its sign.
const std::vector<Field>& TappingFields() {
  static const std::vector<Field> f = {
      {&P::TapDepth, &F::Edit12, Kind::Length, 0, 1e6, true, Plain("Depth of Tap")},
      {&P::TapAboveContact, &F::Edit13, Kind::Length, 0, 1e6, false, Plain("Distance above Contact Point")},
      {&P::TapPitch, &F::Edit14, Kind::Pitch, 0.000001, 1e6, false, String()},
  };
  return f;
}

const std::vector<Field>& ThreadingFields() {
  static const std::vector<Field> f = {
      {&P::ThreadLength, &F::Edit15, Kind::Length, 0, 1e6, true,
       Invalid("Length of Threads", "Please enter a valid numerical value for the \"Lenght of Threads\".")},
      {&P::ThreadAboveContact, &F::Edit16, Kind::Length, 0, 1e6, false, Plain("X Distance above Contact Point")},
      {&P::ThreadDepth, &F::Edit17, Kind::Length, 0, 1e6, false, Plain("Thread Depth")},
      {&P::ThreadPitch, &F::Edit18, Kind::Pitch, 0.000001, 1e6, false, String()},
  };
  return f;
}

// Reads a typed number; false for an empty text or one that is not a number.
bool Typed(TEdit* edit, double& v) {
  const String t = edit->Text().trimmed();
  // Infinity and NaN count as unreadable, so the range tests after this work on finite values.
  return !t.isEmpty() && TryStrToFloat(t, v) && std::isfinite(v);
}

void Refuse(const String& message) {
  Beep();
  ShowMessage(message);
}

// Indexed by page, like the three tables below. A new page needs an entry in all four, a case in
// ValidatePage if it has edits, and wider page limits in CreatePocketClicked and
// PocketPageChangeClickEvent.
const char* const kModeRefusal[8] = {
    "Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before creating a pocket zone, you must have:\n|Select| -> |Window| checked in the main menu.",
    "Before creating a Contour of Revolution, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before making a Drilling Cycle, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before making a Tapping Operation, you must have:\n|Select| -> |Segment| checked in the main menu.",
    "Before making a Threading Operation, you must have:\n|Select| -> |Segment| checked in the main menu."};

// The codes follow the page index only up to page 3; the tab on page 4 is tool 9, and drilling,
// tapping and threading are 11, 12 and 13.
const int32_t kToolOfPage[8] = {0, 1, 2, 3, 9, 11, 12, 13};

const char* const kFirstPrompt[8] = {
    "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'",
    "TIP : 'click on one of the sides of the 1st OBJECT to CREATE a CONTOUR POCKET'",
    "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'",
    "TIP : 'click on the first OBJECT to CREATE the CONTOUR of REVOLUTION'",
    "TIP : 'click the point on the OBJECT to CREATE the TAB'",
    "TIP : 'click on the contact point to MAKE a DRILLING CYCLE'",
    "TIP : 'click on the contact point to MAKE a TAPPING OPERATION'",
    "TIP : 'click on the contact point to MAKE a THREADING OPERATION'"};

const char* const kCreateCaption[8] = {"Create a Circular Pocket",
                                       "Create a Pocket Defined by a Closed Contour",
                                       "Create a Zig-Zag Pocket by Specifying a Zone",
                                       "Create a Surface of Revolution Defined by a Continuous Contour",
                                       "Create a Tab",
                                       "Make a Drilling Cycle",
                                       "Make a Tapping Operation",
                                       "Make a Threading Operation"};

}  // namespace

// Makes the bitmap at the first call only; a later call keeps the existing one with its picture,
// so the preview handler can call this each time before using it.
void InitializePocketUnitGlobals() {
  TRACE("InitializePocketUnitGlobals");
  if (!zigzagpicture) zigzagpicture = new TBitmap();
}

// ValidatePage reads the edits back, so a value shown and left alone is stored again rounded to
// three decimals: 0.625 cm shows as 0.246 inches and comes back as 0.62484 cm.
void TForm_Pocket::ShowValue(TEdit* edit, double value) {
  TRACE("TForm_Pocket::ShowValue");
  edit->SetText(FloatToStrF(value, ffFixed, 5, 3));
}

// Compares addresses inside this form, not values: a pointer to a copy of a parameter finds
// nothing. The two pocket sizes are tested apart because they are in no table, having their own
// check against the tool.
TEdit* TForm_Pocket::EditOf(const double* value) const {
  TRACE("TForm_Pocket::EditOf");
  for (const auto* list : {&RevolutionFields(), &TabFields(), &DrillingFields(), &TappingFields(), &ThreadingFields()})
    for (const Field& f : *list)
      if (&(this->*f.value) == value) return this->*f.edit;
  if (value == &CircPockRngVal) return EditCircPockRngVal;
  if (value == &ContPockRngVal) return EditContPockRngVal;
  return nullptr;
}

// Stops at the first refused value with a beep and a message, and returns false so that the caller
// leaves the wizard open.
bool TForm_Pocket::ValidatePage(int page) {
  TRACE("TForm_Pocket::ValidatePage");
  TForm_Zentova* m = &main_;
  const bool metric = Conv->unitmetric;
  // A pocket size: typed in the display unit, at least the tool once in centimetres.
  auto pocketSize = [&](TEdit* edit, double& stored) {
    double v = 0;
    if (!Typed(edit, v) || !(v > 0 && v <= 1e6)) {
      Refuse(PocketSizeMessage());
      return false;
    }
    stored = metric ? v : v * 2.54;
    if (stored < m->drilldiameter) {
      Refuse(kSmallerThanTool);
      return false;
    }
    return true;
  };
  auto fields = [&](const std::vector<Field>& list) {
    // Fields are checked and stored one by one in table order, so at a refusal those before it
    // already hold their new values and those after it are unread.
    for (const Field& f : list) {
      double v = 0;
      const bool read = Typed(this->*f.edit, v);
      bool ok = read;
      // A dwell of practically nothing means no dwell and skips the range, which starts at 0.01: 0
      // is stored as 0, while 0.005 goes on to the range test and is refused.
      if (ok && f.kind == Kind::Dwell && v < 0.000001) v = 0;
      else if (ok && f.kind == Kind::Pitch) ok = std::fabs(v) >= f.lo && std::fabs(v) <= f.hi;
      else if (ok) {
        // The lower limit is in centimetres, so a length typed in inches is converted before this
        // comparison; the upper limit takes the typed number.
        const double low = f.kind == Kind::Length && !metric ? v * 2.54 : v;
        ok = (f.loOpen ? low > f.lo : low >= f.lo) && v <= f.hi;
      }
      if (!ok) {
        Refuse(f.kind == Kind::Pitch ? (metric ? ValueNumerical("Pitch") : ValueNumerical("TPI")) : f.message);
        return false;
      }
      double stored = v;
      if (f.kind == Kind::Length && !metric) stored = v * 2.54;
      // With inches shown the edit holds threads per inch and the store holds millimetres per
      // thread: 10 gives 2.54 and -10 gives -2.54. The lower limit on the magnitude keeps the
      // divisor away from zero.
      if (f.kind == Kind::Pitch && !metric) stored = 25.4 / v;
      this->*f.value = stored;
    }
    return true;
  };
  switch (page) {
    case 0:
      // An unchecked box passes without its edit being read; SizeBox set the size to -1 when the
      // box was cleared.
      return !CheckBoxCircPockRng->Checked() || pocketSize(EditCircPockRngVal, CircPockRngVal);
    case 1:
      return !CheckBoxContPockRng->Checked() || pocketSize(EditContPockRngVal, ContPockRngVal);
    case 3:
      if (!fields(RevolutionFields())) return false;
      // In lathe mode the accepted revolution values also become the main window's own cutting
      // settings.
      if (lathemode) {
        m->depthofsinglecut = DepthRoughContRev;
        m->finishsinglecut = DepthFinishContRev;
        m->depthofcut = OutMatClearContRev;
        m->finishdepth = NumFinishPass;
        m->singlecutlinked = m->depthofcutlinked = m->finishsinglecutlinked = m->finishdepthlinked = false;
        // The configuration panel shows the settings as changed and not yet saved.
        CallHook(programhooks.settingsnotsaved, *m);
      }
      return true;
    case 4:
      // With the automatic box checked the edits are not read, and TabWidth and TabDepth keep what
      // they held.
      return CheckBox1->Checked() || fields(TabFields());
    case 5:
      return fields(DrillingFields());
    case 6:
      return fields(TappingFields());
    case 7:
      return fields(ThreadingFields());
    // The zig-zag zone, page 2, has no typed values to check.
    default:
      return true;
  }
}

// The common way back, after a command is set up, after a refused selection mode and on exit. The
// main window is enabled before it is given the focus, because a disabled window cannot take it.
void TForm_Pocket::ReturnToMain() {
  TRACE("TForm_Pocket::ReturnToMain");
  TForm_Zentova* m = &main_;
  m->refreshrequest = true;
  Hide();
  m->SetEnabled(true);
  m->BringToFront();
  m->SetFocus();
}

void TForm_Pocket::CreatePocketClicked(TObject* Sender) {
  TRACE("TForm_Pocket::CreatePocketClicked");
  const int page = PocketPageControl->ActivePageIndex();
  // The index is -1 when no page is active, and it indexes tables of eight entries below.
  if (page < 0 || page > 7) return;
  // Validation comes before the mode check, so when the mode is refused the typed values are
  // already stored.
  if (!ValidatePage(page)) return;
  TForm_Zentova* m = &main_;
  const bool segment = m->Segment1->Checked();
  // The zone page needs segment selection off; the other seven need it on.
  if (page == 2 ? segment : !segment) {
    Beep();
    ShowMessage(kModeRefusal[page]);
    ReturnToMain();
    return;
  }
  // 27 is the Escape key. It goes through the main window's own handler before the assignments
  // below, so these have the last word on the flags.
  Word esc = 27;
  m->EscKeyPressfunc(esc);
  m->offsetchain.ResetForCommand();
  m->offsetauto = true;
  if (m->winchk) {
    m->copyseg = m->drawline = m->oriset = true;
    m->pickedobj = -1;
  } else {
    DrawObject->NotInDrawingMode();
    m->drawline = false;
  }
  // Switches off the other modes. The flags copyseg, drawline and oriset are left out because the
  // branch above may just have set them.
  for (bool* flag : {&m->eraserout, &m->modify, &m->eraseseg, &m->copysegsel, &m->pasteseg, &m->breakseg,
                     &m->breaksegsel, &m->mirrorseg, &m->mirrorsegsel, &m->drawpoint, &m->drawcircle, &m->drawarc,
                     &m->drawspline, &m->rotateseg, &m->routprof, &m->routprofsemiauto, &m->mergesel, &m->scalesel,
                     &m->winoriset, &m->zoomwin, &m->protrusion})
    *flag = false;
  m->WizardToolCode = kToolOfPage[page];
  m->wizardfirsttip = kFirstPrompt[page];
  m->StaticText4->SetCaption(kFirstPrompt[page]);
  // The zone starts with its own flags, whatever the branch on winchk chose. This must follow the
  // loop above, which clears copysegsel.
  if (page == 2) {
    m->drawline = m->copyseg = false;
    m->copysegsel = true;
  }
  ReturnToMain();
}

void TForm_Pocket::ExitPocketClicked(TObject* Sender) {
  TRACE("TForm_Pocket::ExitPocketClicked");
  ReturnToMain();
}

// Closing reads no edits: in lathe mode the main window gets the last stored values, not text
// typed since. The form is hidden, not destroyed, so it keeps its parameters for the next showing.
void TForm_Pocket::PocketOnCloseEvent(TObject* Sender, TCloseAction& Action) {
  TRACE("TForm_Pocket::PocketOnCloseEvent");
  TForm_Zentova* m = &main_;
  if (lathemode) {
    m->depthofsinglecut = DepthRoughContRev;
    m->finishsinglecut = DepthFinishContRev;
    m->depthofcut = OutMatClearContRev;
    m->finishdepth = NumFinishPass;
  }
  m->SetEnabled(true);
  m->refreshrequest = true;
  Action = caHide;
}

// Sets the button caption for the page that is open when the wizard appears, since no page change
// need have happened.
void TForm_Pocket::PocketOnShowEvent(TObject* Sender) {
  TRACE("TForm_Pocket::PocketOnShowEvent");
  PocketPageChangeClickEvent(Sender);
}

void TForm_Pocket::PocketPageChangeClickEvent(TObject* Sender) {
  TRACE("TForm_Pocket::PocketPageChangeClickEvent");
  const int page = PocketPageControl->ActivePageIndex();
  if (page >= 0 && page < 8) Button1->SetCaption(kCreateCaption[page]);
}

namespace {
void SizeBox(TCheckBox* box, TEdit* edit, double& value) {
  // Reset whether the box was checked or cleared: a freshly checked box has no size until
  // ValidatePage accepts what is typed.
  value = -1;
  if (box->Checked()) {
    edit->SetEnabled(true);
    edit->SetColor(clWindow);
  } else {
    edit->SetText(String());
    edit->SetColor(clInactiveCaption);
    edit->SetEnabled(false);
  }
}
}  // namespace

void TForm_Pocket::OnClickCircPockRng(TObject* Sender) {
  TRACE("TForm_Pocket::OnClickCircPockRng");
  SizeBox(CheckBoxCircPockRng, EditCircPockRngVal, CircPockRngVal);
}

void TForm_Pocket::OnClickContPockRng(TObject* Sender) {
  TRACE("TForm_Pocket::OnClickContPockRng");
  SizeBox(CheckBoxContPockRng, EditContPockRngVal, ContPockRngVal);
}

void TForm_Pocket::AutomaticOnClickEvent(TObject* Sender) {
  TRACE("TForm_Pocket::AutomaticOnClickEvent");
  const bool on = CheckBox1->Checked();
  for (TEdit* e : {Edit3, Edit4}) {
    e->SetEnabled(!on);
    e->SetColor(on ? cl3DLight : clWhite);
  }
  if (on) {
    // Inches per centimetre, 1 / 2.54, since the main window's values are in centimetres.
    const double k = Conv->unitmetric ? 1.0 : 0.3937007874;
    ShowValue(Edit3, main_.drilldiameter * k);
    ShowValue(Edit4, main_.depthofcut * 0.5 * k);
  }
}

// Unlike the tab's automatic box, this one stores the parameters as well as showing them.
// ValidatePage still reads the disabled edits, so they must be filled in here.
void TForm_Pocket::AutoDrillingCheckOnClickEvent(TObject* Sender) {
  TRACE("TForm_Pocket::AutoDrillingCheckOnClickEvent");
  const bool on = CheckBox2->Checked();
  for (const Field& f : DrillingFields()) {
    (this->*f.edit)->SetEnabled(!on);
    (this->*f.edit)->SetColor(on ? cl3DLight : clWhite);
  }
  if (!on) return;
  // The pecks scale with the tool diameter but not below 0.3125 cm: a 0.5 cm tool pecks 1.5, 1.0,
  // then 0.5, while a 0.2 cm tool pecks 0.9375, 0.625, then 0.3125.
  const double d = main_.drilldiameter >= 0.3125 ? main_.drilldiameter : 0.3125;
  DrillDepth = 2.54;
  DrillAboveContact = 0.5;
  PeckDepth1 = 3 * d;
  PeckDepth2 = 2 * d;
  PeckDepth3 = d;
  PeckDepthN = d;
  PeckDwell = 0;
  DrillRapidClearance = 0.2;
  DrillRetract = 0.1;
  const double k = Conv->unitmetric ? 1.0 : 0.3937007874;
  // The dwell is in seconds, so it is shown without the length conversion.
  for (const Field& f : DrillingFields())
    ShowValue(this->*f.edit, f.kind == Kind::Dwell ? this->*f.value : this->*f.value * k);
}

void TForm_Pocket::TopBottomLeftRightOnClickEvent(TObject* Sender) {
  TRACE("TForm_Pocket::TopBottomLeftRightOnClickEvent");
  const String folder = main_.programfolder;
  // Without a program folder the bare file name is looked up relative to the current directory.
  const String path = folder.isEmpty() ? String("pocket_zigzag_pic5.bmp") : folder + "/pocket_zigzag_pic5.bmp";
  InitializePocketUnitGlobals();
  // A missing or unreadable picture keeps the preview as it was and reaches the error
  // handler, which says which file it is.
  TBitmap loaded;
  loaded.LoadFromFile(path);
  // Assign copies the picture, so the global bitmap and the preview do not depend on the local
  // one, which ends with this call.
  zigzagpicture->Assign(&loaded);
  Image12->Picture()->Assign(zigzagpicture);
}
