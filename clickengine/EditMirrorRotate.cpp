// Mirror and rotate: one picked object or a window selection; the mirror appends the
// images about a clicked line, the rotation turns the pending copies about a centre by a
// clicked or typed angle. With Duplicate off the sources go afterwards.
#include <algorithm>
#include <vector>

#include "input/Input.h"
#include "clickengine/ClickSteps.h"
#include "clickengine/EditRules.h"
#include "clickengine/EditSteps.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace clk;

namespace {

// The Input Parameters window asks for the rotation angle.
void AskAngle(const char* label) {
  input::ShowInputParameterWindowFor(label, String(), String(), String());
}

// Puts the pending copies of a rotation back on their sources (the preview may have
// turned them): the k-th source in index order over the k-th pending copy.
void ResetPendingCopies(TForm_Zentova& f) {
  TRACE("ResetPendingCopies");
  const int32_t n = f.objnum;
  int32_t s = 0;
  while (s < n && !selected[s]) ++s;
  int32_t k = s;
  for (int32_t i = 0; i < n && k < n; ++i)
    if (copyset[i]) {
      objects[k] = objects[i];
      edit::DepthRule(f, objects[k++]);
    }
}

void FinishMirrorRotate(TForm_Zentova& f) {
  f.inputrotenter = f.drawline = f.oriset = f.copyseg = f.pasteseg = false;
  // A typed angle takes the centre and turns in one click, which leaves the centre
  // flag raised; the next clicked rotation must start again from its centre.
  f.pt2set = false;
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = copyset[i] = 0;
  f.mirrorobj = -1;
  DrawObject->Undo();
  edit::Refresh(f);
}

void Rotate(TForm_Zentova& f) {
  TRACE("Rotate");
  // A clicked final direction that recorded no point: wait for another click.
  if (f.clickx < 0 && !f.inputrotenter) return;
  const bool run = !(f.clickx < 0 && f.inputrotenter);
  if (run && edit::MarkedNeedSlot(f, copyset, true) && !Room(1)) return;
  edit::EraseMarkedObjects(f, selected);
  ResetPendingCopies(f);
  f.mirrorsegsel = false;
  Tip(f, f.winchk ? 58 : 60);
  edit::ClearLastResults();
  if (run) {
    double delta;
    int32_t cx, cy;
    if (!f.inputrotenter) {
      delta = edit::VectorAngle(static_cast<double>(f.clickx) - f.basex, static_cast<double>(f.clicky) - f.basey) -
              f.initialangle;
      f.paramfactor = delta;
      cx = f.basex, cy = f.basey;
      f.clickx = f.basex, f.clicky = f.basey;
    } else {
      delta = f.paramfactor;
      cx = f.clickx, cy = f.clicky;
    }
    PenRed(f);
    for (int32_t i = 0; i < f.objnum; ++i) {
      if (!selected[i]) continue;
      ObjectRecord out;
      if (!edit::Rotated(f, objects[i], cx, cy, delta, out)) continue;
      objects[i] = out;
      DrawRed(f, out);
      lastresult[i] = 1;
      f.redorotate = true;
    }
    if (!f.duplicate) {
      edit::EraseMarkedObjects(f, copyset);
      edit::RemoveMarked(f, copyset);
    }
  }
  FinishMirrorRotate(f);
}

void Mirror(TForm_Zentova& f) {
  TRACE("Mirror");
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  const ObjectRecord axis = objects[f.nearobj];
  std::vector<uint8_t> sources(selected, selected + f.objnum);
  if (!f.winchk) {
    std::fill(sources.begin(), sources.end(), 0);
    if (f.mirrorobj >= 0 && f.mirrorobj < f.objnum) sources[f.mirrorobj] = 1;
  }
  if (!Room(static_cast<int32_t>(std::count(sources.begin(), sources.end(), 1)))) return;
  std::copy(sources.begin(), sources.end(), selected);
  f.mirrorsegsel = false;
  Tip(f, f.winchk ? 59 : 61);
  edit::ClearLastResults();
  PenRed(f);
  for (int32_t i = 0; i < f.objnum; ++i) {
    if (!selected[i]) continue;
    ObjectRecord out;
    if (edit::Mirrored(f, objects[i], axis, out)) {
      edit::AppendRecord(f, out);
      DrawRed(f, out);
    } else {
      selected[i] = 0;  // no image: the source stays, also when it would be moved
    }
  }
  if (!f.duplicate) {
    edit::EraseMarkedObjects(f, selected);
    edit::RemoveMarked(f, selected);
  }
  FinishMirrorRotate(f);
}

}  // namespace

void MirrorSegmentStep(ClickEvent& e) {
  TRACE("MirrorSegmentStep");
  TForm_Zentova& f = e.f;
  if (f.nearobj < 0 || f.nearobj >= f.objnum) return;
  if (!f.rotateseg) {
    Tip(f, 54);
    f.mirrorobj = f.nearobj;
    f.mirrorsegsel = true;
    return;
  }
  if (!Room(1)) return;
  if (f.inputrot) {
    Tip(f, 52);
    AskAngle(f.language == 2 ? "Angle(deg)" : "Angle(deg):");
  } else {
    Tip(f, 164);
    f.pasteseg = false;
  }
  f.copyseg = f.drawline = f.oriset = true;
  std::fill(selected, selected + MaxObjects, 0);
  std::fill(copyset, copyset + MaxObjects, 0);
  if (edit::CopyObject(f, f.nearobj)) selected[f.objnum - 1] = 1;
  f.previewangle = 0;
  f.rotateobj = f.nearobj;
  copyset[f.rotateobj] = 1;
  f.mirrorsegsel = true;
}

void MirrorWindowStep(ClickEvent& e) {
  TRACE("MirrorWindowStep");
  TForm_Zentova& f = e.f;
  const edit::Window w = edit::WindowCorners(f);
  if (f.rotateseg && !Room(edit::CountWindow(f, w))) return;
  f.winoriset = false;
  f.mirrorsegsel = true;
  for (int32_t i = 0; i < f.objnum; ++i) selected[i] = 0;
  if (f.rotateseg) {
    if (f.inputrot) {
      Tip(f, 55);
      AskAngle("Angle(deg)");
    } else {
      Tip(f, 164);
      f.pasteseg = false;
    }
    f.copyseg = f.drawline = f.oriset = true;
  } else {
    Tip(f, 57);
  }
  edit::MarkWindow(f, w, selected);
  if (!f.rotateseg) return;
  for (int32_t i = 0; i < f.objnum; ++i) copyset[i] = selected[i];
  edit::AppendPendingCopies(f);
}

void MirrorSupportStep(ClickEvent& e) {
  TRACE("MirrorSupportStep");
  TForm_Zentova& f = e.f;
  if (f.rotateseg)
    Rotate(f);
  else
    Mirror(f);
}
