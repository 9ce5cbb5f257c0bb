// The call trace's file (key C) with the mouse-move and timer runs folded, its clearing
// (key I), and the state dump of the click machine's command state.
#include "core/TraceFiles.h"

#include <QFile>
#include <cstdio>
#include <cstring>

#include "core/Executer.h"
#include "core/Zentova1.h"
#include "platform/Trace.h"

String tracefilename;
bool tracefilechosen = false;
bool statedumpon = false;
bool dumpfileschosen = false;
String statedumpfiles[4];

namespace {

// Limits both the search for a run's end marker and the entries written for a run, so that a start
// marker without its end folds a bounded stretch and not the whole rest of the trace.
constexpr int RunLookAhead = 1000;

const char* const MouseStart = "TForm_Zentova::MseMoved";
const char* const MouseEnd = "ComputeClass::endofmousemove";
const char* const TimerStart = "TForm_Zentova::TimerEvent";
const char* const TimerEnd = "ComputeClass::endoftimer";

// Entries at or past the position count as different from every marker.
bool Is(int32_t h, const char* name) {
  if (h < 0 || h >= tracepos || h >= TraceTableSize) return false;
  const char* entry = tracenames[h];
  return entry && std::strcmp(entry, name) == 0;
}

void Entry(FILE* out, int32_t h) {
  // A null name is written as an empty one, since %s needs a string. Unlike Is, this does not
  // check h, so the caller must pass an index below tracepos.
  std::fprintf(out, "%s    %d\n", tracenames[h] ? tracenames[h] : "", tracedepths[h]);
}

// One kind of run (mouse or timer) and its sequence state during a walk.
struct Sequence {
  const char* start;
  const char* end;
  const char* startline;
  // Used as a printf format, so it must hold exactly one %d, which takes count.
  const char* endline;
  bool open = false;
  // Runs in the open sequence, the first one, written in full, included.
  int32_t count = 0;

  // A run at h: the first of a sequence is written in full; h moves to its end marker.
  bool Run(FILE* out, int32_t& h) {
    if (!Is(h, start)) return false;
    // Becomes the distance from h to the end marker: with the end at h + 3, the loop counts b = 1
    // and 2 and stops at 3, so n = 3. When the trace stops first, h + n is tracepos.
    int32_t n = 1;
    for (int32_t b = 1; b <= RunLookAhead; ++b) {
      if (h + b < tracepos && !Is(h + b, end)) ++n;
      else break;
    }
    if (!open) {
      std::fputs(startline, out);
      // i <= n takes in the end marker itself. The check against tracepos matters for a run cut
      // off by the end of the trace, where h + n is no longer an entry.
      for (int32_t i = 0; h + i < tracepos && i <= n && i < RunLookAhead; ++i) Entry(out, h + i);
      open = true;
    }
    ++count;
    // Later runs of an open sequence leave no lines, only their count. With h on the end marker,
    // Close can look at the entry after it, and the caller's ++h steps past the run.
    h += n;
    return true;
  }
  void Close(FILE* out, int32_t h) {
    // The sequence stays open only while the next entry starts another run of the same kind. At
    // the end of the trace Is gives false, so the last sequence gets its closing line too.
    if (!open || Is(h + 1, start)) return;
    std::fprintf(out, endline, count);
    open = false;
    count = 0;
  }
};

}  // namespace

void WriteTraceText(FILE* out) {
  Sequence mouse{MouseStart, MouseEnd, "======================================= mouse sequence start\\|/ \n",
                 "======================================= mouse sequence end   /|\\  seq. count =  %d\n"};
  Sequence timer{TimerStart, TimerEnd, "======================================= timer sequence start\\|/ \n",
                 "======================================= timer sequence end   /|\\  seq. count =  %d\n"};
  // Three mouse runs in a row give one start line, the entries of the first run and an end line
  // with count 3. Nothing is written once tracepos has reached TraceTableSize.
  for (int32_t h = 0; h < tracepos && tracepos < TraceTableSize; ++h) {
    bool started = mouse.Run(out, h);
    mouse.Close(out, h);
    // Run stands to the left of || because it moves h and writes; on the right it would be skipped
    // whenever a mouse run had been found.
    started = timer.Run(out, h) || started;
    timer.Close(out, h);
    if (!started) Entry(out, h);
  }
}

void ClearTrace() {
  TRACE("ClearTrace");
  // The depth stays that of the caller, so that it is back at -1 once the key is handled.
  const int32_t depth = tracedepth;
  for (int i = 0; i < TraceTableSize; ++i) {
    tracenames[i] = "";
    tracedepths[i] = 0;
  }
  // This is what empties the trace for Is and WriteTraceText, which both stop at tracepos.
  tracepos = 0;
  tracedepth = depth;
}

bool TForm_Zentova::writetracefilefunc() {
  TRACE("TForm_Zentova::writetracefilefunc");
  // The user is asked until a file has been opened and written: after a cancelled dialog or a
  // failed open, tracefilechosen is still false and the next call asks again.
  if (!tracefilechosen) {
    SaveDialog1->FileName = "tracer.txt";
    if (SaveDialog1->Execute()) {
      refreshrequest = true;
      tracefilename = SaveDialog1->FileName;
    }
  }
  // An empty name, as after cancelling the first dialog, gives no file and the result false. Each
  // write replaces the file's earlier contents.
  FILE* out = tracefilename.isEmpty() ? nullptr : std::fopen(QFile::encodeName(tracefilename).constData(), "w");
  if (!out) return false;
  WriteTraceText(out);
  std::fclose(out);
  if (!tracefilechosen) {
    SaveDialog1->FileName = String();
    tracefilechosen = true;
  }
  return true;
}

namespace {

// Entry i labels cases[i] in the dump, so the order must follow the case numbers. With fewer names
// than ExecuterCaseCount the last pointers would be null.
const char* const CaseNames[ExecuterCaseCount] = {
    "FirstLinePoint", "SecondLinePoint", "FirstSegmentPointArc", "SecondSegmentPointArc",
    "ThirdSegmentPointArc", "FirstSegmentPointCircle", "SecondSegmentPointCircle", "FirstSegmentSpline",
    "SecondSegmentSpline", "ThirdSegmentSpline", "SnapLineFirstLinePoint", "SnapLineSecondLinePoint",
    "SnapCircleFirstLinePoint", "SnapCircleSecondLinePoint", "SnapSplineFirstLinePoint",
    "SnapSplineSecondLinePoint", "SnapPointFirstLinePoint", "SnapPointSecondLinePoint", "SnapPointCirclePoint",
    "SnapPointSplinePoint", "SnapLineCirclePoint", "SnapCircleCirclePoint", "SnapSplineCirclePoint",
    "SnapLineSplinePoint", "SnapCircleSplinePoint", "SnapSplineSplinePoint", "EraseSegment", "CopySegment",
    "SetBasePoint", "PasteSegment", "BreakSegment", "BreakSupport", "RotateSegment", "MirrorSegment",
    "MirrorSupport", "WindowOrigin", "EraseWindow", "CopyWindow", "MirrorWindow", "PasteWindow", "PasteMerge",
    "RoutSemiAutoWindow", "ScaleSegment", "ScaleWindow", "ZoomOrigin", "ZoomWindow", "RoutProfil",
    "RoutProfilSemiAuto", "Point", "SnapLinePoint", "SnapCirclePoint", "SnapSplinePoint", "BreakSegModifyWinchk",
    "ModifyObject", "EraseRoutObject", "ModifyWindow", "EraseRoutWindow", "ProtrudeFocusPoint", "ProtrudeSegment",
    "ProtrudeWindow", "OffsetAutoFocusPoint", "OffsetAutoSegment", "OffsetAutoWindow",
};

}  // namespace

// Writes the main window's command flags and then the case values as text to dumpfilename. An
// empty name or a file that cannot be opened ends it without a message.
void ExecuterClass::Assign() {
  TRACE("ExecuterClass::Assign");
  if (dumpfilename.isEmpty()) return;
  FILE* out = std::fopen(QFile::encodeName(dumpfilename).constData(), "w");
  if (!out) return;
  const TForm_Zentova& f = *Form_Zentova;
  const struct {
    const char* name;
    int32_t value;
  } fields[] = {
      {"breakseg", f.breakseg}, {"breaksegsel", f.breaksegsel}, {"copyseg", f.copyseg},
      {"copysegsel", f.copysegsel}, {"pasteseg", f.pasteseg}, {"mirrorseg", f.mirrorseg},
      {"mirrorsegsel", f.mirrorsegsel}, {"drawpoint", f.drawpoint}, {"drawline", f.drawline},
      {"drawcircle", f.drawcircle}, {"drawarc", f.drawarc}, {"drawspline", f.drawspline},
      {"rotateseg", f.rotateseg}, {"routprof", f.routprof}, {"routprofsemiauto", f.routprofsemiauto},
      {"tracecnt", f.tracecnt}, {"objnum", f.objnum}, {"mergesel", f.mergesel}, {"scalesel", f.scalesel},
      {"eraseseg", f.eraseseg}, {"oriset", f.oriset}, {"snapon", f.snapon}, {"snapgrid", f.snapgrid},
      {"pt2set", f.pt2set}, {"snapintersection", f.snapintersection}, {"inputtransenter", f.inputtransenter},
      {"winchk", f.winchk}, {"winoriset", f.winoriset}, {"inputrotenter", f.inputrotenter},
      {"zoomwin", f.zoomwin}, {"modify", f.modify}, {"eraserout", f.eraserout}, {"protrusion", f.protrusion},
      {"offsetauto", f.offsetauto},
  };
  // The longest name here has 16 characters, so a width of 17 keeps a space before the value; the
  // case names below reach 25 in a width of 26. Flags come out as 0 or 1.
  for (const auto& field : fields) std::fprintf(out, "%-17s%d\n", field.name, field.value);
  std::fprintf(out, "%s\n", std::string(46, '~').c_str());
  for (int i = 0; i < ExecuterCaseCount; ++i) std::fprintf(out, "%-26s%d\n", CaseNames[i], cases[i]);
  std::fclose(out);
}
