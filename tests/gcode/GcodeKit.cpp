/*
 * Hand-made elements go into the program's global tables through SetRouts, the script functions
 * turn those tables into text, and Translate turns that text into G-code line by line. The routs,
 * the counts and the main window's settings are shared state read afresh at each call, so a case
 * must set them before it asks for a script or a translation. Both script functions refill the
 * continuity table first.
 */
#include "GcodeKit.h"

#include <cmath>
#include <sstream>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "gcode/Continuity.h"
#include "gcode/LatheScriptWriter.h"
#include "gcode/LatheTranslator.h"
#include "gcode/MillScriptWriter.h"
#include "gcode/MillTranslator.h"
#include "gcode/RoutSteps.h"
#include "model/Conv.h"
#include "model/Stores.h"

ObjectRecord LineRec(int x1, int y1, int x2, int y2, double depth, int tap) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  r.depth = depth;
  r.tap = tap;
  return r;
}

ObjectRecord ArcRec(int xc, int yc, int rad, int ti, int tf, double depth) {
  ObjectRecord r = blankrecord;
  r.type = otArc;
  r.xc = xc, r.yc = yc, r.r = rad, r.ti = ti, r.tf = tf;
  // Angles are stored in 3600ths of a degree: with centre (0, 0), radius 14400, ti 0 and tf 324000
  // (90 degrees), the arc runs from (14400, 0) to (0, 14400).
  const double a = ti / 3600.0 * 3.14159265358979 / 180, b = tf / 3600.0 * 3.14159265358979 / 180;
  r.x1 = int(std::lround(xc + rad * std::cos(a))), r.y1 = int(std::lround(yc + rad * std::sin(a)));
  r.x2 = int(std::lround(xc + rad * std::cos(b))), r.y2 = int(std::lround(yc + rad * std::sin(b)));
  r.depth = depth;
  return r;
}

ObjectRecord PointRec(int x, int y, double depth, int tap) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  // A point has both ends at the same place, so code that reads either end finds it.
  r.x1 = r.x2 = x, r.y1 = r.y2 = y;
  r.depth = depth;
  r.tap = tap;
  return r;
}

// Entries past the new elements keep their old contents; the counts set at the end are what bound
// the routs for the script functions.
void SetRouts(const std::vector<ObjectRecord>& elements) {
  for (size_t i = 0; i < elements.size(); ++i) {
    routs[i] = objects[i] = elements[i];
    routed[i] = 1;
    routindex[i] = static_cast<int32_t>(i);
  }
  Form_Zentova->tracecnt = Form_Zentova->objnum = static_cast<int32_t>(elements.size());
}

std::string MillScriptText() {
  // Must come before the writer, which is handed the table this call fills from the routs now
  // loaded.
  routcontinuityfunc(*Form_Zentova);
  const MillPassSettings s = MillPassSettings::ForExport(*Form_Zentova);
  OutText out;
  MillScriptWriter(s, out).Write(routs, Form_Zentova->tracecnt, routcontinuitytable);
  return out.text();
}

std::string LatheScriptText() {
  routcontinuityfunc(*Form_Zentova);
  OutText out;
  WriteLatheScript(routs, Form_Zentova->tracecnt, routcontinuitytable,
                   routsteps::HoldToMachine(Form_Zentova->zholddistance), LathePartOfDrawing(*Form_Zentova, Form_Zentova->clearance),
                   out);
  return out.text();
}

// Feeds either translator in the order header, lines, end. Splitting at LF leaves the CR of a CR
// LF pair on the line passed on.
template <class T>
static std::string Translate(const std::string& script) {
  const GcodeSettings s = GcodeSettings::FromMainWindow(*Form_Zentova);
  OutText out;
  T t(s, out, *Form_Zentova);
  t.Header();
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) t.Line(line.c_str());
  t.End();
  return out.text();
}

std::string MillGcodeText(const std::string& script) { return Translate<MillTranslator>(script); }
std::string LatheGcodeText(const std::string& script) { return Translate<LatheTranslator>(script); }

std::string Lf(const std::string& text) {
  std::string r;
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only when an LF follows; a lone CR, or one that ends the text, is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    r.push_back(text[i]);
  }
  return r;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string r;
  for (const auto& l : lines) r += l + "\n";
  return r;
}

void GcodeTest::SetUp() {
  // The base set-up runs first, so that the values below are the ones left in force.
  ProgramTest::SetUp();
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  millingmode = 1;
  lathemode = 0;
  torchmode = 0;
  Form_Zentova->currentdesign.materialkind = 1;
  // Slot 0 belongs to material kind 1: kinds count from 1, slots from 0.
  Form_Zentova->materialsinglecut[0] = 0.4;
  Form_Zentova->finishdepth = 2.0;
  Form_Zentova->peckdrilling = false;
}

// Units and torch mode are global, so what a case changed is put back before the fixture goes
// down.
void GcodeTest::TearDown() {
  Conv->unitmetric = true;
  Conv->unitimperial = false;
  torchmode = 0;
  ProgramTest::TearDown();
}
