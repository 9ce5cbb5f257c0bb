// The keyboard commands of the drawing window: F1, F3, F5, F7, F9, the Shift latch, the
// diagnostic keys T, C and I, and ESC, which steps the running command back to its first
// step. Called with 27 it is the cancel path of the whole program.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/Hooks.h"
#include "core/Executer.h"
#include "core/KeyCommands.h"
#include "core/TraceFiles.h"
#include "core/Zentova1.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {

// The slot is not range-checked, and Attribute must already exist, so InitializeMainUnitGlobals
// has to come before the first key.
const String& Text(int slot) { return Attribute->MessageTable[slot]; }

// The work of one ESC: EscStepBack makes it on the stack and runs Rules, then Ending. It holds
// nothing but the form pointer, so its const methods still change the form.
struct StepBack {
  TForm_Zentova* f;

  void Tip(int slot) const { f->StaticText4->SetCaption(Text(slot)); }
  void Tip(const char* text) const { f->StaticText4->SetCaption(text); }
  void Tip(const String& text) const { f->StaticText4->SetCaption(text); }
  void ClearSelection() const {
    // The clamp keeps the count between 0 and MaxObjects, whatever objnum holds; entries from
    // objnum upwards are not touched.
    const int32_t n = std::clamp(f->objnum, 0, static_cast<int32_t>(MaxObjects));
    std::fill(selected, selected + n, 0);
    std::fill(copyset, copyset + n, 0);
  }
  // A mark is taken away by -1 in entry 0 or 2; entries 1 and 3 keep their old values.
  void ClearMarks() const { f->markerpoints[0] = f->markerpoints[2] = -1; }
  void EraseFirstMark() const { f->markerpoints[0] = -1; }
  // The drawing back to its last completed step.
  void TakeBack() const {
    DrawObject->Undo();
    f->UndoClkfunc();
  }
  // Objects of the last mouse position: line, arc, circle, parabola or point.
  bool NearObjectSnaps() const {
    // This test also guards the index into objects; without a valid object, the intersection snap
    // alone decides.
    if (f->nearobj < 0 || f->nearobj >= MaxObjects) return f->snapintersection;
    const int32_t type = objects[f->nearobj].type;
    return (type >= 2 && type <= 6) || f->snapintersection;
  }

  void Rules() const;
  void Ending() const;
  void OffsetEnding() const;
};

// These are separate tests, not an else chain: several can hold in one pass, a later tip replaces
// an earlier one, and flags cleared by one rule decide the rules after it. An arc with oriset and
// pt2set set and the snap off first gets tip 116, then 117, and 117 stays. Moving a rule can
// therefore change both the text and the state that is left.
void StepBack::Rules() const {
  TForm_Zentova& s = *f;
  if (s.drawline && s.oriset) Tip(94);
  if (s.copyseg && s.copysegsel && !s.pasteseg && !s.winchk && s.oriset && s.drawline) {
    s.drawline = s.copysegsel = false;
    ClearSelection();
    Tip(95);
    TakeBack();
  }
  if (s.copyseg && s.winoriset && !s.pasteseg && s.winchk) Tip(96);
  if (s.oriset && s.drawline && s.copysegsel && s.copyseg && !s.winoriset && !s.pasteseg && s.winchk) {
    s.drawline = s.copysegsel = false;
    ClearSelection();
    Tip(97);
    TakeBack();
  }
  // Mirror and rotate share the next rules, but taking back a drawing step and clearing the marks
  // belong to rotate alone.
  const bool mirrorrotate = s.mirrorseg || s.rotateseg;
  if (mirrorrotate && s.mirrorsegsel && !s.winchk) {
    // Clearing copyseg and pasteseg also keeps the copy rule further down from holding in this
    // pass and taking back a second step.
    s.mirrorsegsel = s.copyseg = s.drawline = s.oriset = s.pasteseg = s.pt2set = false;
    s.mirrorobj = -1;
    if (s.rotateseg) {
      Tip(98);
      ClearSelection();
      ClearMarks();
      TakeBack();
    } else {
      Tip(99);
    }
  }
  if (mirrorrotate && s.winoriset && !s.mirrorsegsel && s.winchk) Tip(s.rotateseg ? 100 : 101);
  if (mirrorrotate && !s.winoriset && s.mirrorsegsel && s.winchk) {
    s.mirrorsegsel = s.copyseg = s.drawline = s.oriset = s.pasteseg = s.pt2set = false;
    // This clears selected for mirror as well; copyset is cleared in the rotate branch below,
    // through ClearSelection.
    std::fill(selected, selected + std::clamp(s.objnum, 0, static_cast<int32_t>(MaxObjects)), 0);
    if (s.rotateseg) {
      Tip(102);
      ClearSelection();
      ClearMarks();
      TakeBack();
    } else {
      Tip(103);
    }
  }
  if (s.breakseg && s.breaksegsel) {
    s.breaksegsel = false;
    Tip(104);
  }
  if (s.copyseg && s.copysegsel && s.pasteseg) {
    Tip(s.winchk ? 106 : 105);
    s.drawline = s.copysegsel = s.pasteseg = s.mirrorsegsel = false;
    ClearSelection();
    ClearMarks();
    TakeBack();
  }
  // True when the snap is off or set to the grid. The object-snap rules test the exact opposite,
  // so an arc, circle or spline goes through one group or the other, not both.
  const bool freesnap = !s.snapon || s.snapgrid;
  if ((s.drawarc || s.drawcircle) && s.snapon && !s.snapgrid && NearObjectSnaps()) {
    Tip(s.drawcircle ? 107 : 108);
    s.pt2set = false;
    ClearMarks();
  }
  if (s.drawspline && s.snapon && !s.snapgrid && NearObjectSnaps()) {
    Tip(s.tangent2pts ? 246 : 113);
    s.pt2set = false;
    ClearMarks();
  }
  if ((s.drawarc || s.drawcircle) && s.oriset && freesnap) {
    Tip(s.drawcircle ? 109 : 116);
    ClearMarks();
  }
  if (s.drawarc && s.oriset && s.pt2set && freesnap) {
    Tip(117);
    s.pt2set = false;
    ClearMarks();
  }
  // Replaces tip 109, set just above, by 118 when the snap is off; with the grid snap 109 stands.
  if (s.drawcircle && s.oriset && !s.snapon) {
    Tip(118);
    ClearMarks();
  }
  if (s.drawspline && s.oriset && freesnap) {
    Tip(s.tangent2pts ? 246 : 119);
    ClearMarks();
  }
  if (s.drawspline && s.oriset && s.pt2set && freesnap) {
    Tip(s.tangent2pts ? 246 : 120);
    s.pt2set = false;
    ClearMarks();
  }
  // A merge gives up its first mark and keeps the second, and it undoes the records without the
  // UndoClkfunc call that TakeBack adds.
  if (s.mergesel) {
    s.mergesel = s.copyseg = s.drawline = false;
    std::fill(selected, selected + std::clamp(s.objnum, 0, static_cast<int32_t>(MaxObjects)), 0);
    EraseFirstMark();
    Tip(121);
    DrawObject->Undo();
  }
  // The first of five rules that drop a window's first corner. Whichever holds first clears
  // winoriset, so the others stay silent and Ending sees no corner either.
  if (s.routprofsemiauto && s.winoriset && s.winchk) {
    s.winoriset = false;
    Tip(122);
  }
  if (s.routprof) {
    s.routprof = false;
    Tip(81);
  }
  if (s.scalesel && s.winoriset && s.winchk) {
    s.winoriset = false;
    Tip(123);
  }
  if (s.eraseseg && s.winoriset && s.winchk) {
    s.winoriset = false;
    Tip(72);
  }
  if (s.modify && s.winoriset && s.winchk) {
    s.winoriset = false;
    Tip(171);
  }
  if (s.eraserout && s.winoriset && s.winchk) {
    s.winoriset = false;
    Tip(173);
  }
  if (s.zoomwin) Tip(140);
}

void StepBack::OffsetEnding() const {
  TForm_Zentova& s = *f;
  const int32_t code = s.wizardtoolcodefunc();
  // Must stand before the corner test below, which could hold for the same state. No tip is set
  // here.
  if (s.winchk && code == 2) {
    s.offsetchain.ResetForCommand();
    s.oriset = true;
    s.pickedobj = -1;
    s.drawline = s.copyseg = false;
    s.copysegsel = true;
  } else if (s.winchk && s.winoriset && s.copysegsel && s.oriset) {
    // The picked object is kept. With winoriset now clear, the next ESC falls to the branch below
    // and restarts the command, so the tips go from 505 to 508.
    s.winoriset = false;
    Tip(505);
  } else if (s.winchk) {
    s.offsetchain.ResetForCommand();
    s.copysegsel = false;
    s.copyseg = s.drawline = s.oriset = true;
    s.pickedobj = -1;
    Tip(508);
  } else {
    s.copysegsel = s.copyseg = false;
    s.offsetchain.ResetForCommand();
    CallHook(programhooks.resetleaderstep);
    DrawObject->NotInDrawingMode();
    s.drawline = false;
    switch (code) {
      // No text is set here for these codes; codes without a case, such as 10, get tip 508.
      case 0: case 1: case 2: case 3: case 4: break;
      case 5: Tip("TIP : 'click to locate FIRST point of ELLIPSE box'"); break;
      case 6: Tip("TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'"); break;
      case 7: Tip("TIP : 'click to locate FIRST point of LEADER MEASUREMENT'"); break;
      case 8: Tip("TIP : 'click to locate the point of LEADER REFERENCE'"); break;
      // The wizard's single-click tools stay armed: their own first TIP, not the offset's.
      case 9: case 11: case 12: case 13: Tip(s.wizardfirsttip); break;
      default: Tip(508); break;
    }
  }
}

// Exactly one ending, the first whose condition holds.
void StepBack::Ending() const {
  TForm_Zentova& s = *f;
  // The protrusion branches run from the furthest step to the first, so the order matters. With a
  // window corner placed, one ESC drops the corner (tip 408) and the next drops the selection (tip
  // 407). None of them calls NotInDrawingMode, so ESC leaves the command armed.
  if (s.protrusion && s.copysegsel && s.winoriset && s.winchk) {
    s.winoriset = false;
    s.oriset = true;
    Tip(408);
  } else if (s.protrusion && s.copysegsel && s.winchk) {
    s.winoriset = s.copysegsel = false;
    s.drawline = s.oriset = s.copyseg = true;
    EraseFirstMark();
    Tip(407);
  } else if (s.protrusion && s.copysegsel) {
    s.copysegsel = false;
    s.drawline = s.oriset = s.copyseg = true;
    EraseFirstMark();
    Tip(407);
  } else if (s.protrusion) {
    s.drawline = s.oriset = s.copyseg = true;
    Tip(407);
  } else if (s.offsetauto) {
    OffsetEnding();
  } else if (s.savedcmdflags[SavedDrawline] && !s.savedcmdflags[SavedCopyseg] && s.oriset && s.zoomwin &&
             s.winoriset) {
    // A zoom window started while a line waited for its second point loses its first
    // corner; the line keeps its first point.
    s.winoriset = false;
  } else {
    DrawObject->NotInDrawingMode();
  }
}

void StateDump(int file) {
  // Zeroed before Assign so that case values from an earlier event do not carry over into this
  // dump.
  std::fill(std::begin(Executer->cases), std::end(Executer->cases), 0);
  Executer->dumpfilename = statedumpfiles[file];
  Executer->Assign();
}

}  // namespace

// Rules has to come first: Ending chooses its branch from flags such as copysegsel and winoriset,
// which a rule may just have cleared.
void EscStepBack(TForm_Zentova* f) {
  TRACE("EscStepBack");
  f->infoobj = -1;
  StepBack back{f};
  back.Rules();
  back.Ending();
}

void TForm_Zentova::EscKeyPress(TObject* Sender, Word& Key, TShiftState Shift) {
  TRACE("TForm_Zentova::EscKeyPress");
  EscKeyPressfunc(Key);
}

// Works through separate tests on one key, with state dumps around them when they are switched on.
// Key is a reference but is not written, so the caller's key is left as it was.
void TForm_Zentova::EscKeyPressfunc(Word& Key) {
  TRACE("TForm_Zentova::EscKeyPressfunc");
  const Word key = Key;
  const bool diagnostics = !tracedisabled;
  // Comes before the first dump, so the T that switches dumping on is itself dumped at start and
  // end, and the T that switches it off is not. Ten beeps mean on, one means off.
  if (key == KeyT && diagnostics) {
    statedumpon = !statedumpon;
    for (int i = 0, n = statedumpon ? 10 : 1; i < n; ++i) Beep();
  }
  if (statedumpon) StateDump(DumpKeyStart);
  if (key == VK_F1) CallHook(programhooks.objectinfo, *this, lastmousepos.x, lastmousepos.y);
  // Set here and not cleared anywhere in this method.
  if (key == VK_SHIFT) shiftlatch = true;
  if (key == VK_F5) {
    statuslineshown = !statuslineshown;
    for (TControl* c : std::initializer_list<TControl*>{StaticText2, StaticText3, StaticText4, StaticText5, Shape1,
                                                        Shape2})
      c->SetVisible(statuslineshown);
  }
  if (key == VK_F7) {
    optionspanelshown = !optionspanelshown;
    Panel1->SetVisible(optionspanelshown);
  }
  if (key == VK_F9) CallHook(programhooks.redo, *this);
  if (key == VK_ESCAPE) {
    // Copied beforehand because the step back overwrites markerpoints in place.
    double before[4];
    std::copy(std::begin(markerpoints), std::end(markerpoints), before);
    EscStepBack(this);
    // Runs for ESC in any command, also after endings that leave the chain alone, such as
    // OffsetEnding's window-corner branch.
    offsetchain.ResetForCommand();
    // The marks the step back took away leave the screen with a repaint; those it kept
    // are drawn again.
    if (!std::equal(std::begin(markerpoints), std::end(markerpoints), before)) {
      // Raised just for this one call and lowered again, so later updates are not forced to be
      // full ones.
      fullrefresh = true;
      Attribute->UpdateFillExtArea();
      fullrefresh = false;
    }
    if (maincanvas) DrawMarks(this);
  }
  if (key == VK_F3) {
    snapon = !snapon;
    StaticText3->SetCaption(Text(snapon ? 264 : 265) + String(34, ' '));
    StaticText2->SetWidth(216);
    // The boxes are enabled or disabled but their checks are left alone, so the same choice is
    // there when the snap comes back.
    for (TCheckBox* c : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
      c->SetEnabled(snapon);
    SnapMenu->SetChecked(snapon);
  }
  // When the trace file is not written the key ends here, without the closing dump and without
  // setting Tag.
  if (key == KeyC && diagnostics && !writetracefilefunc()) return;
  if (key == KeyI && diagnostics) ClearTrace();
  if (statedumpon) StateDump(DumpKeyEnd);
  Tag = 2;
}
