// The settings file reader: the line table and the rule of each of the 44 lines.
#include "lang/Lang.h"
#include "settings/Settings.h"
#include "settings/ConfigFile.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/Tool.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "toolpath/Toolpath.h"

const ConfigLineFormat ConfigLines[ConfigLineCount] = {
    {"language", ConfigValue::Integer, 9,
     "//language selection : 0=english     , 1=french        , 2=spanish"},
    {"unitmetric", ConfigValue::Integer, 9,
     "//units selection    : 0=metric(cm)  , 1=imperial(in)"},
    {"continuousroutingtolerance", ConfigValue::Decimal, 7,
     "//tolerance in degres for continuous routing of adjacent object (note : enter -1 for no continuous routing)"},
    {"zholddistance", ConfigValue::Length, 6,
     "//maximum distance between two rout objects for holding z-axis at next cutting depth (note value in selected unit, -1 for not holding z axis)"},
    {"drilldiameter", ConfigValue::Length, 6,
     "//drill diameter in selected unit, size 1 ,2 , custom: 0.3175cm or 0.125\", 0.47625cm or 0.1875\", custom cm or in"},
    {"depthofsinglecut", ConfigValue::Length, 7,
     "//depth of single cut, -1 to use depth of single cut linked to material"},
    {"depthofcut", ConfigValue::Length, 7,
     "//depth of cut, -1 to use depth of cut linked to material"},
    {"clearance", ConfigValue::Length, 6,
     "//clearance to material in selected unit (used during g-code export)"},
    {"firstroutlocation", ConfigValue::Integer, 9,
     "//1st rout location (used during g-code export) : 1=Machine Home (x=0,y=0) Location, 2=Zentova Rout XY Location"},
    {"rapidrate", ConfigValue::Length, 6,
     "//Rapid Move Rate in selected unit/min (-1 use Rapid Move Rate Defined in Machine Controller)"},
    {"cuttingrate", ConfigValue::Length, 6,
     "//Cutting Move Rate in selected unit/min (-1 use Cutting Move Rate Defined in Machine Controller)"},
    {"downcutrate", ConfigValue::Length, 6,
     "//down Cut Rate in selected unit/min (-1 use Down Cut Rate Defined in Machine Controller)"},
    {"invertxy", ConfigValue::Integer, 9,
     "//Invert x with y axis when generating g-code (0=xy axis \"same as Zentova\", 1=x is inverted with y \"right hand axis system\")"},
    {"issuefeedrate", ConfigValue::Integer, 9,
     "//Issue feed rate Fx.xx command (0=feed rate is never issued \"feed rate is determined by controller, 1=issue feed rate for G00, G01, G02, and G03 commands)"},
    {"issueg61g64", ConfigValue::Integer, 9,
     "//Issue g-code exact path (G61) and path blending (G64) commands (0=G61 and G64 commands are never issued, 1=G61 and G64 commands are issued)"},
    {"gcodeshortstyle", ConfigValue::Integer, 9,
     "//g-code group 01 command style for g-code generation (0=g-code command for group 01 are : G00 , G01 , G02 , G03 | 1=g-code command for group 01 are : G0 , G1 , G2 , G3)"},
    {"toolzorigin", ConfigValue::Integer, 9,
     "//Cutting Tool z-axis Origin Definition for g-code export (0=Cutting Tool z-axis origin is defined at the Clearance Height | 1=Cutting Tool z-axis origin is defined at the Work Surface)"},
    {"issuelinenumber", ConfigValue::Integer, 9,
     "//issue g-code line number (e.g. N100) before g-code command (0=g-code line number is not issued | 1=g-code line number is issued)"},
    {"spindlerpm", ConfigValue::Integer, 6,
     "//cnc lathe spindle rpm"},
    {"feedsameline", ConfigValue::Integer, 9,
     "//issue feed rate on same g-code block line (0=feed rate is issued on distinct g-code line | 1=feed rate is issued on same g-code block line)"},
    {"reservedgcode", ConfigValue::Ignored, 9,
     "//reserved for g-code"},
    {"peckdrilling", ConfigValue::Integer, 9,
     "//perform peck drilling operation (0=do not perform peck drilling operation (default) | 1=perform peck drilling operation)"},
    {"ellipsedeltadegree", ConfigValue::Decimal, 7,
     "//delta degree increment used when transforming a .dxf ellipse object into a sequence of Zentova lines (decreasing this parameter will result in the creation of a large number of Zentova line elements)"},
    {"wheelscroll", ConfigValue::Integer, 8,
     "//mouse middle button scroll increment (lower value=finner motion of the mouse middle wheel for scrolling up and down)"},
    {"printcolor", ConfigValue::Integer, 9,
     "//print color : 0=default zentova color , 1=black, 2=red , 3=green , 4=blue"},
    {"parabolaexportdeltax", ConfigValue::Integer, 7,
     "//parabola objects export delta x increment used during exporting to .dxf (decreasing this parameter will result in the creation of a large number of line elements) 567 is about 1mm or 0.04in increment"},
    {"tracewidthcanvas", ConfigValue::Decimal, 7,
     "//trace width coefficient for displaying routed objects on the canvas : value=0.5 to 1.5 (1.0 is default) note : measure the routed object line thickness on the screen than adjust this number"},
    {"tracewidthpaper", ConfigValue::Decimal, 7,
     "//trace width coefficient for printing routed objects on paper : value=0.5 to 1.5 (1.0 is default)        note : measure the routed object line thickness on printed paper than adjust this number"},
    {"arrowlength", ConfigValue::Integer, 9,
     "//arrow lenght in pixel when \"Display Routing Arrow\" (value=2 to 20)"},
    {"workwidth", ConfigValue::Decimal, 8,
     "//work area width in selected units (-1 to use default work area width)"},
    {"workheight", ConfigValue::Decimal, 8,
     "//work area height in selected units (-1 to use default work area height)"},
    {"printfilename", ConfigValue::Integer, 9,
     "//print file name at bottom of page  : 0=no , 1=yes"},
    {"canvasdrawcolor", ConfigValue::Integer, 9,
     "//canvas drawing color : 0=default zentova color , 1=black, 2=red , 3=green , 4=blue, 5=white"},
    {"canvasbackcolor", ConfigValue::Integer, 9,
     "//canvas background color : 0=default zentova color , 1=white, 2=black, 3=Light Gray"},
    {"finishsinglecut", ConfigValue::Length, 7,
     "//depth of single cut finish, -1 to use depth of single cut finish linked to material"},
    {"finishdepth", ConfigValue::Length, 7,
     "//depth of cut, -1 to use depth of cut finish linked to material"},
    {"torchmode", ConfigValue::Integer, 7,
     "//torch mode : 0=default cnc mode, 1=torch mode on"},
    {"torchoffdwell", ConfigValue::Integer, 7,
     "//torch off dwell time ms"},
    {"torchondwell", ConfigValue::Integer, 7,
     "//torch on dwell time ms"},
    {"lefthanded", ConfigValue::Integer, 7,
     "//coordinate system : 0=right handed, 1=default left handed"},
    {"workspaceorigin", ConfigValue::Integer, 9,
     "//worspace origin (x=0, y=0) : 0=default Top Left , 1=Bottom Left, 2=Middle, 3=Top Right, 4=Bottom Right"},
    {"displaypointcross", ConfigValue::Integer, 9,
     "//display point as cross  : 0=no , 1=yes"},
    {"printpointcross", ConfigValue::Integer, 9,
     "//print point as cross  : 0=no , 1=yes"},
    {"gcodeextension", ConfigValue::Integer, 9,
     "//g-code file extension : 0=.nc , 1=.ngc, 2=.tap, 3=.cnc, 4=.txt"},
};

namespace {

constexpr double CmPerInch = 2.54;
// Used for captions and for writing, CmPerInch for reading: 0.125 in is held as 0.3175 cm and goes
// back out as 0.125.
constexpr double InchPerCm = 0.39370078740157477;

// Narrows to float and widens again, so the limits below are compared with the float nearest to
// the number in the file, which can lie just under or over the decimal as typed.
double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

// A length of the selected unit in centimetres; lines 4 and 5 round the product to
// single precision again.
double LengthCm(double v, bool roundagain) {
  if (Conv->unitmetric) return v;
  return roundagain ? Single(v * CmPerInch) : v * CmPerInch;
}

bool ZeroOrOne(int32_t v) { return v == 0 || v == 1; }

// The lathe kind draws in the lathe's own frame: Z to the right along the top edge and X
// growing down the screen, as a front-tool lathe is seen from above, which is how its
// toolpaths find the material. The frame lines of the file (40 and 41) are the other
// kinds'; the lathe kind neither applies nor replaces them.
bool LatheFrame() { return lathemode && !millingmode; }

// The number of a tool or depth caption: "0.32cm" or "0.125"".
String LengthCaption(double cm) {
  if (Conv->unitmetric) return FloatToStrF(cm, ffFixed, 4, 2) + "cm";
  return FloatToStrF(cm * InchPerCm, ffFixed, 5, 3) + "\"";
}

const String& Text(int slot) { return Attribute->MessageTable[slot]; }

// The tool of the file. The depth of cut is the file's own, on a later line: it is not
// brought down to the tool here.
void ApplyToolDiameter(TForm_Zentova* f, double v) {
  // A value recognised as a standard size passes that size's constant and an empty caption instead
  // of v itself; any other value goes to the custom item with a caption made from it.
  const StandardTool standard = StandardToolOf(v);
  if (standard == StandardTool::First)
    toolpath::settoolfunc(*f, f->BiteDremel181, FirstStandardTool, String(), false);
  else if (standard == StandardTool::Second)
    toolpath::settoolfunc(*f, f->DrillDiameter04763cm1, SecondStandardTool, String(), false);
  else
    toolpath::settoolfunc(*f, f->DrillCustom1, v, LengthCaption(v), false);
}

// A depth line: -1 (any negative) links the depth to the material and keeps the value.
void ApplyDepth(double v, double& depth, bool& linked) {
  // The sign is tested before any conversion, so the marker means the same in both units. Zero is
  // not a marker: it is stored as a depth of 0 and ends the link.
  if (v < 0) {
    linked = true;
    return;
  }
  depth = LengthCm(v, false);
  linked = false;
}

// Negative rates become exactly -1 before the unit is looked at; otherwise -1 in inches would be
// stored as -2.54.
double Rate(double v) { return v < 0 ? -1.0 : LengthCm(v, false); }

// Applies a decimal or length line; false when its rule did not take the value as written
// (it kept the setting as it was, or put a default or a bound in its place).
bool ApplyDecimalLine(TForm_Zentova* f, int line, double v) {
  // Reached for lines the table marks Decimal or Length. A line whose kind is changed in the table
  // needs its case moved between this switch and the integer one, or it falls to the default and
  // is silently dropped.
  switch (line) {
    case 3:
      // Negative values pass, since -1 is the way to turn continuous routing off; 10 or more
      // leaves the tolerance as it was.
      if (v >= 10.0) return false;
      f->continuousroutingtolerance = v;
      return true;
    case 4: {
      const double cm = LengthCm(v, true);
      // One inch still passes: 2.54 rounded to single precision is about 2.53999996, just under
      // the limit. Without the second rounding the product would be 2.54 and be refused. A
      // negative value is stored converted, -1 in as -2.54, and is written back as -1.
      if (cm >= 2.54) return false;
      f->zholddistance = cm;
      return true;
    }
    case 5: {
      const double cm = LengthCm(v, true);
      // The limits are 0.001 in and 10 in expressed in centimetres, and both ends pass after the
      // single rounding. Outside them the current tool is kept and no tool item is selected.
      if (cm < 0.00254 || cm > 25.4) return false;
      ApplyToolDiameter(f, cm);
      return true;
    }
    case 6:
      ApplyDepth(v, f->depthofsinglecut, f->singlecutlinked);
      // An own depth overwrites the entry of each material, so a later choice of material finds
      // the same depth. A linked depth leaves those entries alone.
      if (!f->singlecutlinked)
        for (double& m : f->materialsinglecut) m = f->depthofsinglecut;
      return true;
    case 7:
      // Does not go through ApplyDepth because an own depth must also move the menu check marks
      // and change a caption. A negative value sets just the link and leaves the depth and the
      // menu as they are.
      if (v < 0) {
        f->depthofcutlinked = true;
        return true;
      }
      // Stored before the caption is built, because the caption is made from the member and not
      // from v.
      f->depthofcut = LengthCm(v, false);
      f->DepthofCut1->SetChecked(true);
      f->DepthofCut500cm1->SetChecked(false);
      f->DepthofCut1->SetCaption(Text(433) + LengthCaption(f->depthofcut));
      f->depthofcutlinked = false;
      return true;
    case 8:
      // There is no link for the clearance, so a negative value becomes 0 and is reported as a
      // fault; 0 itself is accepted.
      f->clearance = v < 0 ? 0.0 : LengthCm(v, false);
      return v >= 0;
    case 10: f->rapidrate = Rate(v); return true;
    case 11: f->cuttingrate = Rate(v); return true;
    case 12: f->downcutrate = Rate(v); return true;
    case 23:
      // A negative value gives the default and a small one the lower bound: -1 becomes 5 and 0.05
      // becomes 0.1, and both are reported.
      if (v < 0) f->ellipsedeltadegree = 5.0;
      else if (v < 0.1) f->ellipsedeltadegree = Single(0.1);
      else f->ellipsedeltadegree = v;
      // The bound is rounded as v was, so a file that says 0.1 compares equal and is not reported.
      return v >= Single(0.1);
    case 27:
      // Outside the range the coefficient returns to 1.0 and not to the nearer bound: 1.6 gives
      // 1.0, not 1.5.
      f->tracewidthcanvas = (v >= 0.5 && v <= 1.5) ? v : 1.0;
      return v >= 0.5 && v <= 1.5;
    case 28:
      f->tracewidthpaper = (v >= 0.5 && v <= 1.5) ? v : 1.0;
      return v >= 0.5 && v <= 1.5;
    case 30:
      // Any negative value asks for the built-in width.
      if (v > 0) f->workwidth = v;
      // The size is not converted here, as it is held in the selected unit and not in centimetres.
      // Zero and negative values both choose the built-in size and leave the member untouched, but
      // only 0 is reported as a fault.
      f->usedefaultwidth = !(v > 0);
      return v != 0;
    case 31:
      if (v > 0) f->workheight = v;
      f->usedefaultheight = !(v > 0);
      return v != 0;
    case 35: ApplyDepth(v, f->finishsinglecut, f->finishsinglecutlinked); return true;
    case 36:
      // Example of the rounding below: 3 passes saved in inches are written as 1.181102, which
      // reads back as about 2.999999 and is rounded to 3. A linked depth is not rounded, since its
      // stored value was not changed.
      ApplyDepth(v, f->finishdepth, f->finishdepthlinked);
      // In the lathe kind the line holds a count of finish passes: a count saved in
      // inches comes back as a near value, which is a whole count again.
      if (lathemode && !f->finishdepthlinked) f->finishdepth = std::round(f->finishdepth);
      return true;
    default: return true;
  }
}

bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The fallback is a value of its own and not the nearest bound: an arrow length of 25 becomes 8,
// not 20.
int32_t InRange(int32_t v, int32_t low, int32_t high, int32_t otherwise) {
  return Within(v, low, high) ? v : otherwise;
}

// Applies an integer line; false when its rule did not take the value as written.
bool ApplyIntegerLine(TForm_Zentova* f, int line, int32_t v) {
  switch (line) {
    // The language goes through the menu handlers instead of being stored directly. A code outside
    // 0 to 2 calls none of them, so the language in force stays.
    case 1:
      if (v == 0) lang::English1Click(*f, f->English1);
      else if (v == 1) lang::French1Click(*f, f->French1);
      else if (v == 2) lang::Spanish1Click(*f, f->Spanish1);
      return Within(v, 0, 2);
    case 2:
      // Checked before anything is stored, so the two flags stay opposite. After a refused value,
      // the lengths further down are read in the unit that was already in force.
      if (!ZeroOrOne(v)) return false;
      Conv->unitmetric = v == 0;
      Conv->unitimperial = v == 1;
      return true;
    // The file's 2 is held as 3 inside the program, and so is any value other than 1; the writer
    // turns it back into 2.
    case 9: f->firstroutlocation = v == 1 ? 1 : 3; return v == 1 || v == 2;
    case 13: f->invertxy = ZeroOrOne(v) ? v : 0; return ZeroOrOne(v);
    case 14: f->issuefeedrate = ZeroOrOne(v) ? v : 0; return ZeroOrOne(v);
    case 15: f->issueg61g64 = ZeroOrOne(v) ? v : 0; return ZeroOrOne(v);
    case 16: f->gcodeshortstyle = ZeroOrOne(v) ? v : 0; return ZeroOrOne(v);
    case 17: f->toolzorigin = ZeroOrOne(v) ? v : 0; return ZeroOrOne(v);
    // Falls back to on, unlike the switches above, which fall back to 0: a value of 5 still issues
    // line numbers.
    case 18: f->issuelinenumber = ZeroOrOne(v) ? v == 1 : true; return ZeroOrOne(v);
    case 19: f->spindlerpm = v; return true;
    // Here only an exact 1 switches on, so a 2 counts as off and is reported.
    case 20: f->feedsameline = v == 1; return ZeroOrOne(v);
    case 22: f->peckdrilling = v == 1; return ZeroOrOne(v);
    // Too low and too high are treated differently: 0 or less gives the default 10, while 500 is
    // cut to the upper bound 100.
    case 24: f->wheelscroll = v <= 0 ? 10 : v > 100 ? 100 : v; return Within(v, 1, 100);
    case 25: f->printcolor = InRange(v, 0, 4, 0); return Within(v, 0, 4);
    // Zero or less gives the default 100, and 1 to 9 are raised to 10. There is no upper bound.
    case 26: f->parabolaexportdeltax = v <= 0 ? 100 : v < 10 ? 10 : v; return v >= 10;
    case 29: f->arrowlength = InRange(v, 2, 20, 8); return Within(v, 2, 20);
    // Any value but 0 switches on, so 7 prints the name, though it is still reported.
    case 32: f->printfilename = v != 0; return ZeroOrOne(v);
    case 33: f->canvasdrawcolor = InRange(v, 0, 5, 0); return Within(v, 0, 5);
    case 34: f->canvasbackcolor = InRange(v, 0, 3, 0); return Within(v, 0, 3);
    case 37: torchmode = v == 1 ? 1 : 0; return ZeroOrOne(v);
    // A dwell beyond the limit becomes 0 rather than the limit, so an oversized number leaves no
    // dwell.
    case 38: f->torchoffdwell = InRange(v, 0, 1000000, 0); return Within(v, 0, 1000000);
    case 39: f->torchondwell = InRange(v, 0, 1000000, 0); return Within(v, 0, 1000000);
    case 40:
      if (LatheFrame()) return true;
      f->lefthanded = v != 0;
      return ZeroOrOne(v);
    case 41:
      if (LatheFrame()) return true;
      f->workspaceorigin = InRange(v, 0, 4, 0);
      return Within(v, 0, 4);
    case 42: f->displaypointcross = v != 0; return ZeroOrOne(v);
    case 43: f->printpointcross = v == 1; return ZeroOrOne(v);
    case 44: f->gcodeextension = InRange(v, 0, 4, 0); return Within(v, 0, 4);
    default: return true;
  }
}

// The value of a line as written: the text before the first blank or "//".
std::string ValueToken(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  // From "0.125      //drill" this yields "0.125", and from "0//x" it yields "0". A single slash
  // does not end the value, so "1/2" stays whole. A blank line gives an empty string.
  const char* e = p;
  while (*e && *e != ' ' && *e != '\t' && !(e[0] == '/' && e[1] == '/')) ++e;
  return std::string(p, e);
}

// Whether the value is a number of its line's kind, as SAVE writes one: an integer line
// holds digits after an optional sign, a decimal or length line a decimal number.
bool WellFormed(ConfigValue kind, const std::string& token) {
  if (kind == ConfigValue::Integer) {
    // A sign is skipped only when something follows it, so a lone "-" fails the digit test below,
    // and an empty value is refused on the next line.
    size_t i = token.size() > 1 && (token[0] == '+' || token[0] == '-') ? 1 : 0;
    if (i == token.size()) return false;
    for (; i < token.size(); ++i)
      if (token[i] < '0' || token[i] > '9') return false;
    return true;
  }
  double v = 0;
  // Only whether the conversion succeeds matters; the number itself is dropped, because the
  // setting was taken from the leading number of the line.
  return TryStrToFloat(String::fromLatin1(token.data(), static_cast<qsizetype>(token.size())), v);
}

}  // namespace

int32_t ConfigInteger(const char* text) {
  const long v = std::strtol(text, nullptr, 10);
  // Where long has 64 bits, a plain cast could wrap a huge number into a small or negative one
  // that passes a range rule. Clamping keeps it out at the end: 9999999999 becomes INT32_MAX.
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

double ConfigDecimal(const char* text) {
  // The leading decimal number in the C locale, as atof reads it ("inf" and "nan" are
  // no numbers here); a number too large for a float becomes infinite after the single
  // rounding and is refused.
  return CAtof(text);
}

bool ApplyConfigLine(TForm_Zentova* f, int line, const char* text) {
  TRACE("ApplyConfigLine");
  // An unknown line number counts as taken, so it is neither applied nor reported.
  if (line < 1 || line > ConfigLineCount) return true;
  const ConfigValue kind = ConfigLines[line - 1].value;
  bool taken = true;
  switch (kind) {
    case ConfigValue::Integer: taken = ApplyIntegerLine(f, line, ConfigInteger(text)); break;
    case ConfigValue::Decimal:
    case ConfigValue::Length: {
      // A value beyond the single range, or not a number at all, is not a setting.
      const double v = Single(ConfigDecimal(text));
      // The finite test comes first, so for an infinite value the rule is not run and the setting
      // stays as it was.
      taken = std::isfinite(v) && ApplyDecimalLine(f, line, v);
      break;
    }
    // Leaves before the check of the written form, so the reserved line may hold any text without
    // a report.
    case ConfigValue::Ignored: return true;
  }
  // The form is checked after the value has been applied, so a fault does not mean that the
  // setting is unchanged: "3abc" on an integer line applies 3, "1.5" applies 1 and an empty line
  // applies 0, and each is reported.
  return taken && WellFormed(kind, ValueToken(text));
}

bool ReadConfigLines(const String& path, std::vector<std::string>& lines) {
  // Emptied before the first possible failure, so a caller gets no lines from an earlier read.
  lines.clear();
  if (path.isEmpty()) return false;
  FILE* stream = std::fopen(QFile::encodeName(path).constData(), "r");
  if (!stream) return false;
  char buffer[ConfigLineBuffer];
  // A line too long for the buffer becomes two entries and pushes the lines after it one position
  // down, onto the wrong settings. A line written from the table, with its value and blanks,
  // therefore has to stay within 253 characters before its line end.
  while (lines.size() < ConfigLineCount && std::fgets(buffer, sizeof buffer, stream)) {
    // Both end characters are stripped, so a file with CR LF ends gives the same text as one with
    // LF. The last piece may have no end at all.
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  std::fclose(stream);
  return true;
}

bool ReadConfigFile(TForm_Zentova* f, const String& path, std::vector<ConfigLineFault>* faults) {
  TRACE("ReadConfigFile");
  std::vector<std::string> lines;
  if (!ReadConfigLines(path, lines)) return false;
  // A short file is no error: the settings of the lines it lacks keep their present values and are
  // not reported.
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // The line is applied before faults is looked at, so a caller that passes no list still gets
    // the settings.
    if (!ApplyConfigLine(f, line, lines[i].c_str()) && faults) faults->push_back({line, ValueToken(lines[i].c_str())});
  }
  return true;
}

namespace settings {
bool readconfigfilefunc(TForm_Zentova& f) {
  TRACE("settings::readconfigfilefunc");
  std::vector<ConfigLineFault> faults;
  // When the file cannot be opened, this returns before the work size is adjusted, with the
  // settings as they were.
  if (!ReadConfigFile(&f, ProgramFile("config.txt"), &faults)) {
    Beep();
    MessageBox(Attribute->MessageTable[501], Attribute->MessageTable[213], MB_OK);
    f.refreshrequest = true;
    return false;
  }
  // The built-in work size is in centimetres: with inches chosen and no size of the
  // user's own, it is held in inches like every other length.
  if (!Conv->unitmetric) {
    // Multiplies in place, so it must run once per built-in size: 100 cm becomes 39.37 in, and a
    // second pass would shrink it again. A size from the file is already in inches and is skipped.
    if (f.usedefaultwidth) f.workwidth *= InchPerCm;
    if (f.usedefaultheight) f.workheight *= InchPerCm;
  }
  // Comes after the adjustment above, so the message shows a built-in work size in inches as well.
  // Faulty lines still give true, because each setting holds a usable value by then.
  if (!faults.empty()) {
    Beep();
    MessageBox(ConfigFaultsText(&f, faults), Attribute->MessageTable[213], MB_OK);
    f.refreshrequest = true;
  }
  return true;
}
}  // namespace settings

namespace {

// The value written before the blanks of line n (1 to 44).
std::string ConfigValueText(const TForm_Zentova* f, int line) {
  const bool metric = Conv->unitmetric;
  // Six decimals make the trip through inches close but not exact: 1 cm is written as 0.393701 and
  // reads back as 1.00000054 cm.
  auto length = [metric](double cm) { return CFormat("%f", metric ? cm : cm * InchPerCm); };
  // Writes the marker instead of the stored depth, so the depth kept behind a link is not saved.
  auto depth = [&](double cm, bool linked) { return linked ? CFormat("%d", -1) : length(cm); };
  // The rates and the Z hold take any negative value as "-1", which no unit converts.
  auto orminusone = [&](double cm) { return cm < 0 ? CFormat("%f", -1.0) : length(cm); };
  auto integer = [](int64_t v) { return CFormat("%lld", static_cast<long long>(v)); };
  switch (line) {
    case 1: return integer(f->language);
    case 2: return metric ? "0" : "1";
    case 3: return CFormat("%f", f->continuousroutingtolerance);
    case 4: return orminusone(f->zholddistance);
    case 5: return length(f->drilldiameter);
    case 6: return depth(f->depthofsinglecut, f->singlecutlinked);
    case 7: return depth(f->depthofcut, f->depthofcutlinked);
    case 8: return length(f->clearance);
    // The inverse of the reading rule: 1 stays 1, and the inner 3 becomes 2 again.
    case 9: return f->firstroutlocation == 1 ? "1" : "2";
    case 10: return orminusone(f->rapidrate);
    case 11: return orminusone(f->cuttingrate);
    case 12: return orminusone(f->downcutrate);
    case 13: return integer(f->invertxy);
    case 14: return integer(f->issuefeedrate);
    case 15: return integer(f->issueg61g64);
    case 16: return integer(f->gcodeshortstyle);
    case 17: return integer(f->toolzorigin);
    case 18: return integer(f->issuelinenumber);
    case 19: return integer(f->spindlerpm);
    case 20: return integer(f->feedsameline);
    case 21: return "0";
    case 22: return integer(f->peckdrilling);
    case 23: return CFormat("%f", f->ellipsedeltadegree);
    case 24: return integer(f->wheelscroll);
    case 25: return integer(f->printcolor);
    case 26: return integer(f->parabolaexportdeltax);
    case 27: return CFormat("%f", f->tracewidthcanvas);
    case 28: return CFormat("%f", f->tracewidthpaper);
    case 29: return integer(f->arrowlength);
    // Written without conversion, since the work size is already held in the selected unit.
    case 30: return CFormat("%f", f->workwidth);
    case 31: return CFormat("%f", f->workheight);
    case 32: return integer(f->printfilename);
    case 33: return integer(f->canvasdrawcolor);
    case 34: return integer(f->canvasbackcolor);
    case 35: return depth(f->finishsinglecut, f->finishsinglecutlinked);
    case 36: return depth(f->finishdepth, f->finishdepthlinked);
    case 37: return torchmode ? "1" : "0";
    case 38: return integer(f->torchoffdwell);
    case 39: return integer(f->torchondwell);
    case 40: return f->lefthanded ? "1" : "0";
    case 41: return integer(f->workspaceorigin);
    case 42: return integer(f->displaypointcross);
    case 43: return integer(f->printpointcross);
    case 44: return integer(f->gcodeextension);
    default: return std::string();
  }
}

std::string ConfigLineText(const TForm_Zentova* f, int line) {
  // The index is not checked: line has to be 1 to 44, as in the loops that call this.
  const ConfigLineFormat& format = ConfigLines[line - 1];
  std::string text = ConfigValueText(f, line);
  // The blanks also end the value when the line is read back; the count follows the value's length
  // in no way, so the comments do not line up in a column.
  text.append(static_cast<size_t>(format.blanks), ' ');
  return text + format.comment;
}

}  // namespace

std::string ConfigFileText(const TForm_Zentova* f) {
  TRACE("ConfigFileText");
  std::string text;
  // Formats the frame lines from the current settings in the lathe kind too; keeping the old ones
  // is left to WriteConfigFile.
  for (int line = 1; line <= ConfigLineCount; ++line) text += ConfigLineText(f, line) + '\n';
  return text;
}

String ConfigFaultsText(const TForm_Zentova* f, const std::vector<ConfigLineFault>& faults) {
  TRACE("ConfigFaultsText");
  // English, French, Spanish: the heading, a line ("%1" its number, "%2" the value found,
  // "%3" the value used) and the way to write the file again.
  static const char* const texts[3][3] = {
      {"Some lines of config.txt do not hold a value their setting takes; those settings use the values shown:",
       "line %1: \"%2\" - %3 is used",
       "Configuration > Configuration Panel, SAVE writes the file again with the values in use."},
      {"Des lignes de config.txt ne contiennent pas une valeur que leur réglage accepte ; ces réglages prennent "
       "les valeurs indiquées :",
       "ligne %1 : \"%2\" - %3 est utilisé",
       "Configuration > Configuration Panel, SAVE réécrit le fichier avec les valeurs en vigueur."},
      {"Algunas líneas de config.txt no contienen un valor que su ajuste acepte; esos ajustes usan los valores "
       "indicados:",
       "línea %1: \"%2\" - se usa %3",
       "Configuration > Configuration Panel, SAVE vuelve a escribir el archivo con los valores en uso."},
  };
  // A language code other than 1 or 2 falls back to the English texts, which keeps the index
  // inside the table.
  const auto& t = texts[f->language == 1 || f->language == 2 ? f->language : 0];
  String text = String::fromUtf8(t[0]) + "\n";
  for (const ConfigLineFault& fault : faults) {
    // A long piece is shortened: the line number says where it is.
    String found = String::fromLatin1(fault.found.data(), static_cast<qsizetype>(fault.found.size()));
    // Up to 24 characters are shown whole; a longer value is cut to 21 plus three dots, which
    // makes 24 again.
    if (found.size() > 24) found = found.left(21) + "...";
    // Asks the writer's formatter for the value now in force, so this message has to be built
    // after the lines have been applied.
    const String used = String::fromStdString(ConfigValueText(f, fault.line));
    // The two texts are put in by one call, which fills both places in a single pass. In two
    // calls, a "%3" inside the value found would be taken for a place to fill.
    text += "\n" + String::fromUtf8(t[1]).arg(fault.line).arg(found, used);
  }
  return text + "\n\n" + String::fromUtf8(t[2]);
}

bool WriteConfigFile(const TForm_Zentova* f, const String& path) {
  TRACE("WriteConfigFile");
  if (path.isEmpty()) return false;
  // In the lathe kind the frame lines stay as the file holds them.
  std::vector<std::string> kept;
  // The old file is read before it is replaced. If it cannot be opened or has fewer than 41 lines,
  // the frame lines are written from the current settings instead.
  const bool keepframe = LatheFrame() && ReadConfigLines(path, kept) && kept.size() >= 41;
  std::string text;
  for (int line = 1; line <= ConfigLineCount; ++line) {
    const bool frame = line == 40 || line == 41;
    // The kept line goes back whole, with its own blanks and comment, and gets an LF because the
    // reader removed its line end.
    text += (keepframe && frame ? kept[line - 1] : ConfigLineText(f, line)) + '\n';
  }
  QSaveFile file(path);
  // Opened without the text flag, so the LF ends are written unchanged on each platform.
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write counts as a failure: the temporary file is given up and the old settings remain.
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  // The new content takes the place of the old file only here, so the result of this step is the
  // result of the whole save.
  return file.commit();
}
