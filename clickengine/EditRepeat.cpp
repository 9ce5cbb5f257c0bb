// The repeat of the last transform (F9): one more copy or move, rotation or protrusion,
// made from the result of the previous one with the same displacement, angle about the
// same centre, or absolute protrusion step.
#include "clickengine/ClickEngine.h"
#include <algorithm>
#include <cmath>

#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "model/DrawObject.h"
#include "model/Messages.h"
#include "model/Stores.h"
#include "platform/Services.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

void NothingToRedo(TForm_Zentova& f) {
  TRACE("NothingToRedo");
  Beep();
  ShowMessage(MessageTable[416]);
  f.refreshrequest = true;
}

// The one-object branches need a source: after an undo back to an empty drawing the
// flags may still be set.
bool SourceThere(TForm_Zentova& f) {
  if (f.objnum >= 1) return true;
  NothingToRedo(f);
  return false;
}

// The next protrusion factor: the same absolute step once more. False (refused, with
// the message) when the factor cannot be continued.
bool NextProtrusionFactor(TForm_Zentova& f) {
  const double fa = f.redofactor, s = f.redotoolstep;
  const double q = 100.0 / fa - 1.0;
  const double D = s / q;
  if (fa <= 0.01 || std::fabs(q) <= 0.01 || std::fabs(D) <= 0.01) {
    NothingToRedo(f);
    return false;
  }
  f.redofactor = (D - s) * 100.0 / D;
  if (f.redofactor < 0.01) {
    NothingToRedo(f);
    return false;
  }
  return true;
}

enum class Kind { Translate, Rotate, Protrude };

bool Transform(TForm_Zentova& f, Kind kind, const ObjectRecord& src, ObjectRecord& out) {
  switch (kind) {
    case Kind::Translate: return edit::Translated(f, src, f.targetx - f.basex, f.targety - f.basey, true, out);
    case Kind::Rotate: return edit::Rotated(f, src, f.clickx, f.clicky, f.paramfactor, out);
    case Kind::Protrude: return edit::Protruded(f, src, f.basex, f.basey, f.redofactor / 100.0, out);
  }
  return false;
}

// The last object made once more; with Duplicate off its source goes.
void RepeatOne(TForm_Zentova& f, Kind kind) {
  TRACE("RepeatOne");
  const ObjectRecord src = objects[f.objnum - 1];
  ObjectRecord out;
  PenRed(f);
  if (Transform(f, kind, src, out)) {
    edit::AppendRecord(f, out);
    DrawRed(f, out);
    if (!f.duplicate) {
      edit::DrawErased(f, objects[f.objnum - 2]);
      RemoveObject(f, f.objnum - 2);
      PenRed(f);
    }
  }
  DrawObject->Undo();
}

// Every object of the last result made once more; the new objects become the result.
void RepeatWindow(TForm_Zentova& f, Kind kind) {
  TRACE("RepeatWindow");
  std::fill(repeatresult, repeatresult + MaxObjects, 0);
  PenRed(f);
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!lastresult[i]) continue;
    ObjectRecord out;
    if (!Transform(f, kind, objects[i], out)) continue;
    edit::AppendRecord(f, out);
    DrawRed(f, out);
    repeatresult[f.objnum - 1] = 1;
  }
  if (!f.duplicate) {
    edit::EraseMarkedObjects(f, lastresult);
    edit::RemoveMarked(f, lastresult);
    PenRed(f);
  }
  for (int32_t i = 0; i < f.objnum; ++i) lastresult[i] = repeatresult[i];
  DrawObject->Undo();
}

int32_t ResultCount(TForm_Zentova& f) {
  return static_cast<int32_t>(std::count(lastresult, lastresult + f.objnum, 1));
}

}  // namespace

namespace clickengine {
void RedoClkfunc(TForm_Zentova& f) {
  TRACE("clickengine::RedoClkfunc");
  if (!f.redopasteseg && !f.redopastewin && !f.redorotate && !f.redoprotrudeseg && !f.redoprotrudewin) {
    NothingToRedo(f);
    return;
  }
  if (f.redopasteseg && SourceThere(f) && Room(1)) RepeatOne(f, Kind::Translate);
  if (f.redopastewin && Room(ResultCount(f))) RepeatWindow(f, Kind::Translate);
  if (f.redorotate && Room(ResultCount(f))) RepeatWindow(f, Kind::Rotate);
  if (f.redoprotrudeseg && SourceThere(f) && Room(1) && NextProtrusionFactor(f)) RepeatOne(f, Kind::Protrude);
  if (f.redoprotrudewin && Room(ResultCount(f)) && NextProtrusionFactor(f)) RepeatWindow(f, Kind::Protrude);
}

void RedoMenuOnClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("clickengine::RedoMenuOnClickEvent");
  RedoClkfunc(f);
}

void Redo1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("clickengine::Redo1Click");
  RedoClkfunc(f);
}
}  // namespace clickengine
