/*
 * Holds the globals the rest of the program shares and passes repaint requests on to whichever
 * functions have been registered as hooks. Callers ask for a repaint here without knowing the
 * painter, and a request made before its hook is registered is silently dropped. Pen colours are
 * mapped from the state's two canvas colour settings and designmode.
 */
#include "model/MainState.h"

#include "model/MachineKind.h"
#include "model/Messages.h"
#include "model/Repaint.h"
#include "platform/Graphics.h"
#include "platform/Trace.h"

ZentovaMainState* MainState = nullptr;

ZentovaMainState::~ZentovaMainState() {
  // Copies of the state can be made, so destroying one must not clear the pointer to another.
  if (MainState == this) MainState = nullptr;
}

String MessageTable[MessageTableSize];

int32_t machinekind = 6;
uint8_t millingmode = 0;
uint8_t lathemode = 0;
uint8_t designmode = 0;
uint8_t torchmode = 0;
uint8_t asktosave = 1;
uint8_t smoothedgesmode = 0;
uint8_t printmode = 1;
uint8_t dxfexportmode = 1;
uint8_t render3dmode = 1;
uint8_t gcodeimportmode = 1;


// The colour a pen of the given colour shows in the chosen drawing colour scheme (background
// 0) or background colour (background 1).
TColor ZentovaMainState::pencolorfunc(TColor colour, uint8_t background) {
  TRACE("ZentovaMainState::pencolorfunc");
  TColor result = colour;
  if (canvasdrawcolor >= 1 && canvasdrawcolor <= 5 && background == 0) {
    bool remapped = colour == clRed;
    if (designmode)
      remapped = remapped || colour == clGreen || colour == clMaroon || colour == clOlive || colour == clFuchsia;
    // Entry 0 is never read, as the guard starts at 1; setting 3 turns clRed into clGreen.
    static const TColor drawcolours[6] = {clRed, clBlack, clRed, clGreen, clBlue, clWhite};
    if (remapped) result = drawcolours[canvasdrawcolor];
  }
  if (canvasbackcolor >= 1 && canvasbackcolor <= 3 && background == 1 && colour == clBtnFace) {
    static const TColor backcolours[4] = {clBtnFace, clWhite, clBlack, clAppWorkSpace};
    result = backcolours[canvasbackcolor];
  }
  return result;
}

namespace {
FullRepaintHook repainthook = nullptr;
RecordPaintHook recordpainthook = nullptr;
}  // namespace

void SetFullRepaintHook(FullRepaintHook hook) { repainthook = hook; }

void SetRecordPaintHook(RecordPaintHook hook) { recordpainthook = hook; }

void PaintRecord(const ObjectRecord& rec) {
  if (recordpainthook) recordpainthook(rec);
}

void FullRepaint() {
  if (!repainthook || !MainState) return;
  // Raised before the hook so that it can be read during the repaint, then lowered.
  MainState->fullrefresh = true;
  repainthook();
  MainState->fullrefresh = false;
}
