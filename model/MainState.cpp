#include "model/MainState.h"

#include "model/MachineKind.h"
#include "model/Messages.h"
#include "model/Repaint.h"

ZentovaMainState* MainState = nullptr;

ZentovaMainState::~ZentovaMainState() {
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
  MainState->fullrefresh = true;
  repainthook();
  MainState->fullrefresh = false;
}
