// File > Import .DXF: replaces the drawing with the geometry of a DXF file, with the
// file's upward y axis turned downward, moved so that it lies 10,000 machine units from
// the two edges of the work area that meet at the user's origin (centred on the origin
// when it is the middle of the work area).
//
// The file is read in full before the drawing is touched: a file that cannot be read,
// holds nothing the reader knows or more objects than the stores take is refused with a
// message and the drawing stays as it was. A file cut short (it ends before the end of
// its entities) gives what came whole before its end, and the closing message says so.
#include "files/Files.h"
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"
#include "files/ProjectCommand.h"
#include "model/Angles.h"
#include "model/ArcShape.h"
#include "model/ProjectFormat.h"
#include "model/DrawObject.h"
#include "model/DrawingExtent.h"
#include "model/OriginOffset.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace {

constexpr int32_t Margin = 10000;

const char* const ClosingWithoutUnits =
    "If your drawing is out of proportion; scale the entire drawing. You may have to zoom out several times to "
    "put your drawing in focus. All dxf entities have been assigned the current Zentova Depth of Cut and Drill "
    "Diameter.";
const char* const EndsInsideEntity = "The dxf file ends in the middle of an entity. Nothing was imported.";
const char* const CutShort =
    "The dxf file ends before the end of its entities (ENDSEC): it may have been cut short. Only the entities "
    "before its end were imported; check the drawing against the part.";
const char* const NothingFound = "No dxf entities were found in this file. Nothing was imported.";

int32_t Mirror(int32_t y, int64_t m) { return static_cast<int32_t>(2 * m - y); }

// Mirrors an arc, stored counter-clockwise: its centre is mirrored, its angles change
// sign and its ends change places, so that it stays counter-clockwise with its own
// centre and radius. A full circle keeps its start on the right of its centre.
void MirrorArc(ObjectRecord& o, int64_t m) {
  if (geom::WholeCircle(o)) {
    o.yc = Mirror(o.yc, m);
    o.x1 = o.x2 = o.xc + o.r;
    o.y1 = o.y2 = o.yc;
    return;
  }
  const int32_t x1 = o.x2, y1 = Mirror(o.y2, m), x2 = o.x1, y2 = Mirror(o.y1, m);
  int64_t ti = -static_cast<int64_t>(o.tf), tf = -static_cast<int64_t>(o.ti);
  // Whole turns that bring the start angle into (-180, 180] degrees.
  const int64_t above = ti - 1 + FullCircle / 2;
  const int64_t turns = above / FullCircle - (above % FullCircle < 0 ? 1 : 0);
  ti -= turns * FullCircle, tf -= turns * FullCircle;
  o.yc = Mirror(o.yc, m);
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  o.ti = static_cast<int32_t>(ti), o.tf = static_cast<int32_t>(tf);
}

// The closing lines of a file cut short, of the curves given as arcs and lines that
// approximate them and of what the file held but the drawing cannot take; empty when
// there was none of them.
String PassedOverLine(const DxfReadResult& r) {
  auto counts = [](const std::map<std::string, int>& m) {
    std::string text;
    const char* separator = " ";
    for (const auto& [kind, count] : m) {
      text += separator + std::to_string(count) + " " + kind;
      separator = ", ";
    }
    return text + ".";
  };
  std::string text;
  if (r.outcome == DxfReadResult::Truncated) {
    text = CutShort;
    if (!r.cutoff.empty()) text += " Left out, cut off by the end of the file: 1 " + r.cutoff + ".";
  }
  if (!r.approximated.empty())
    text += (text.empty() ? "" : "\n") + std::string("Approximated with arcs and lines within 0.02 mm:") +
            counts(r.approximated);
  if (!r.passedover.empty())
    text += (text.empty() ? "" : "\n") + std::string("Passed over, as the drawing cannot hold them:") + counts(r.passedover);
  return String::fromStdString(text);
}

String WithPassedOver(const String& text, const DxfReadResult& r) {
  const String line = PassedOverLine(r);
  return line.isEmpty() ? text : text + "\n\n" + line;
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
  OffsetDrawingOrigin(*f, static_cast<int64_t>(xmin) - Margin, 0);
  const int64_t m = std::max<int64_t>(static_cast<int64_t>(ymax) - Margin, 0);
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
        MirrorArc(o, m);
        break;
    }
  }
  int32_t ymin = objects[0].y1;
  for (int32_t i = 0; i < n; ++i) ymin = std::min({ymin, objects[i].y1, objects[i].y2});
  OffsetDrawingOrigin(*f, 0, static_cast<int64_t>(ymin) - Margin);
  // The drawing's box, arcs bulging past their ends included, to the origin's corner.
  DrawingBox box;
  if (!DrawingExtent(objects, n, box)) return;
  const ZentovaMainState::UserOrigin origin = f->userorigin();
  auto place = [](double part, double low, double high, int32_t at) {
    if (part == 0) return RoundHalfAway64(Margin - low);
    if (part == 1) return RoundHalfAway64(at - Margin - high);
    return RoundHalfAway64(at - (low + high) / 2);
  };
  OffsetDrawingOrigin(*f, -place(origin.across, box.x0, box.x1, origin.x),
                      -place(origin.down, box.y0, box.y1, origin.y));
}

DxfImportOutcome ImportDxfText(TForm_Zentova* f, std::string_view text, const String& path, String* passedover,
                               String* unit) {
  TRACE("ImportDxfText");
  DxfReadSettings settings;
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
  if (result.records.empty()) {
    MessageBox(result.outcome == DxfReadResult::Truncated ? String(EndsInsideEntity)
                                                          : WithPassedOver(NothingFound, result),
               Text(213), MB_OK);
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
  if (passedover) *passedover = PassedOverLine(result);
  if (unit) *unit = String::fromStdString(DxfUnitSentence(result));
  const bool named = result.measurementseen || result.unitsource == DxfUnitSource::Insunits;
  return named ? DxfImportOutcome::ImportedWithUnits : DxfImportOutcome::Imported;
}

namespace files {
void ImportDXFClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::ImportDXFClickEvent");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  FullRepaint();
  if (f.cadmodifiedfunc() && !saveworkspacepromptfunc(f, TForm_Zentova::spImportDXF)) return;
  handoverfilesent = false;
  if (!f.OpenDialog3->Execute()) return;
  f.refreshrequest = true;
  const String path = f.OpenDialog3->FileName;
  // Kept from one import to the next, on huge pages.
  static LargeText text;
  if (!ReadWholeFile(path, text)) {
    Warn(&f, 212, 213);
    return;
  }
  String passedover, unit;
  const DxfImportOutcome outcome =
      ImportDxfText(&f, std::string_view(text.data(), text.size()), path, &passedover, &unit);
  if (outcome == DxfImportOutcome::Refused) return;
  FullRepaint();
  // Which unit the file was read in and why comes first, so that a drawing out of
  // proportion says what to change.
  String closing = unit + "\n\n" +
                   (outcome == DxfImportOutcome::ImportedWithUnits ? Text(513) : String(ClosingWithoutUnits));
  if (!passedover.isEmpty()) closing += "\n\n" + passedover;
  MessageBox(closing, Text(514), MB_OK);
  f.refreshrequest = true;
}
}  // namespace files
