// File > Import .DXF: replaces the drawing with the geometry of a DXF file, moved so
// that it starts 10,000 machine units from the top and left edges of the work area,
// with the file's upward y axis turned downward.
//
// The file is read in full before the drawing is touched: a file that cannot be read,
// ends inside an entity, holds nothing the reader knows or more objects than the
// stores take is refused with a message and the drawing stays as it was.
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"
#include "files/ProjectCommand.h"
#include "model/ProjectFormat.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "model/ThreePointArc.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace {

constexpr int32_t Margin = 10000;
constexpr double PiTwelve = 3.14159265359;

const char* const ClosingWithoutUnits =
    "If your drawing is out of proportion; scale the entire drawing. You may have to zoom out several times to "
    "put your drawing in focus. All dxf entities have been assigned the current Zentova Depth of Cut and Drill "
    "Diameter.";
const char* const EndsInsideEntity = "The dxf file ends in the middle of an entity. Nothing was imported.";
const char* const NothingFound = "No dxf entities were found in this file. Nothing was imported.";

int32_t Mirror(int32_t y, int64_t m) { return static_cast<int32_t>(2 * m - y); }

// Mirrors an arc by rebuilding it through its mirrored start, middle and end points,
// as the three-point arc command builds one. An arc that gives no circle stays as it
// was; only the first such arc of an import says so.
void MirrorArc(ObjectRecord& o, int64_t m, bool& arcrefused) {
  TRACE("MirrorArc");
  const int32_t sx = o.x1, sy = Mirror(o.y1, m), ex = o.x2, ey = Mirror(o.y2, m);
  if (sx == ex && sy == ey) {
    o.yc = Mirror(o.yc, m);
    o.x1 = o.x2 = o.xc + o.r;
    o.y1 = o.y2 = o.yc;
    return;
  }
  const double mid = (o.ti / 3600.0 + o.tf / 3600.0) / 2 * PiTwelve * (1.0 / 180);
  const int32_t px = RoundHalfAway(o.xc + o.r * std::cos(mid));
  const int32_t py = Mirror(RoundHalfAway(o.yc + o.r * std::sin(mid)), m);
  const ThreePointArc arc = ArcThroughThreePoints(sx, sy, px, py, ex, ey);
  ObjectRecord rebuilt = blankrecord;
  rebuilt.tooldiameter = o.tooldiameter;
  rebuilt.depth = o.depth;
  if (arc.valid && StoreThreePointArc(arc, true, MainState->arcendtolerance, rebuilt)) {
    rebuilt.type = otArc;
    o = rebuilt;
    return;
  }
  if (!arcrefused) MessageBox(Text(202), Text(203), MB_OK);
  arcrefused = true;
}

}  // namespace

void PlaceImportedDrawing(TForm_Zentova* f) {
  TRACE("PlaceImportedDrawing");
  const int32_t n = f->objnum;
  if (n == 0) return;
  int32_t xmin = objects[0].x1, ymax = objects[0].y1;
  for (int32_t i = 0; i < n; ++i) {
    const ObjectRecord& o = objects[i];
    xmin = std::min({xmin, o.x1, o.x2});
    ymax = std::max({ymax, o.y1, o.y2});
  }
  const int32_t dx = Margin - xmin;
  for (int32_t i = 0; i < n; ++i) {
    ObjectRecord& o = objects[i];
    o.x1 += dx, o.x2 += dx;
    if (o.type == otArc) o.xc += dx;
  }
  const int64_t m = std::max<int64_t>(static_cast<int64_t>(ymax) - Margin, 0);
  bool arcrefused = false;
  for (int32_t i = 0; i < n; ++i) {
    ObjectRecord& o = objects[i];
    switch (o.type) {
      case otPoint:
        o.y1 = o.y2 = Mirror(o.y1, m);
        break;
      case otLine:
        o.y1 = Mirror(o.y1, m), o.y2 = Mirror(o.y2, m);
        break;
      case otArc:
        MirrorArc(o, m, arcrefused);
        break;
    }
  }
  int32_t ymin = objects[0].y1;
  for (int32_t i = 0; i < n; ++i) ymin = std::min({ymin, objects[i].y1, objects[i].y2});
  const int32_t dy = Margin - ymin;
  for (int32_t i = 0; i < n; ++i) {
    ObjectRecord& o = objects[i];
    o.y1 += dy, o.y2 += dy;
    if (o.type == otArc) o.yc += dy;
  }
}

DxfImportOutcome ImportDxfText(TForm_Zentova* f, const std::string& text, const String& path) {
  TRACE("ImportDxfText");
  DxfReadSettings settings;
  settings.ellipsedeltadegree = std::max(f->ellipsedeltadegree, 0.1);
  settings.tooldiameter = f->drilldiameter;
  settings.depth = f->depthofcut;
  settings.tap = f->tapnumber;
  settings.maxrecords = MaxObjects;
  static DxfReadResult result;
  ReadDxf(text, settings, result);
  if (result.outcome == DxfReadResult::TooMany) {
    Beep();
    ShowMessage(Text(415));
    f->refreshrequest = true;
    return DxfImportOutcome::Refused;
  }
  if (result.outcome == DxfReadResult::Truncated || result.records.empty()) {
    MessageBox(result.outcome == DxfReadResult::Truncated ? EndsInsideEntity : NothingFound, Text(213), MB_OK);
    f->refreshrequest = true;
    return DxfImportOutcome::Refused;
  }

  f->varinitnewcadobjects();
  f->SetCaption("Zentova : " + path);
  std::copy(result.records.begin(), result.records.end(), objects);
  f->objnum = static_cast<int32_t>(result.records.size());
  PlaceImportedDrawing(f);
  TakeSavedSnapshot();
  FillUndoLevels(f);
  return result.measurementseen ? DxfImportOutcome::ImportedWithUnits : DxfImportOutcome::Imported;
}

void TForm_Zentova::ImportDXFClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ImportDXFClickEvent");
  StepBack(this);
  DrawObject->NotInDrawingMode();
  FullRepaint();
  if (cadmodifiedfunc() && !saveworkspacepromptfunc(spImportDXF)) return;
  handoverfilesent = false;
  if (!OpenDialog3->Execute()) return;
  refreshrequest = true;
  const String path = OpenDialog3->FileName;
  static std::string text;
  if (!ReadWholeFile(path, text)) {
    Warn(this, 212, 213);
    return;
  }
  const DxfImportOutcome outcome = ImportDxfText(this, text, path);
  if (outcome == DxfImportOutcome::Refused) return;
  FullRepaint();
  MessageBox(outcome == DxfImportOutcome::ImportedWithUnits ? Text(513) : String(ClosingWithoutUnits), Text(514),
             MB_OK);
  refreshrequest = true;
}
