// Records and arming shortcuts for the click machine's tests.
#pragma once

#include "core/Zentova1.h"
#include "model/Messages.h"
#include "model/ObjectRecord.h"

inline ObjectRecord LineRec(int x1, int y1, int x2, int y2) {
  ObjectRecord r = blankrecord;
  r.type = otLine;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

// An arc from angle ti to tf (1/3600 degree) about (xc, yc); ends computed.
ObjectRecord ArcRec(int xc, int yc, int r, int ti, int tf);
// The parabola through three points (type 2), as the builder makes it.
ObjectRecord ParabolaRec(int x1, int y1, int xm, int ym, int x2, int y2);

inline ObjectRecord PointRec(int x, int y) {
  ObjectRecord r = blankrecord;
  r.type = otPoint;
  r.x1 = r.x2 = x, r.y1 = r.y2 = y;
  return r;
}

// A command armed as its menu handler arms it: its flag and first TIP.
void ArmCommand(bool TForm_Zentova::*flag, int tipentry);
// A wizard tool of the automatic offset: offsetauto, the tool code, the TIP.
void ArmTool(int code, const char* tip);
