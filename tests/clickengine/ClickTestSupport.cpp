/*
 * Builds arc and parabola records for the click tests and sets the main window's fields as an
 * armed command needs them, so Form_Zentova must exist before most of these helpers are called.
 */
#include "ClickTestSupport.h"

#include <cmath>

#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"

ObjectRecord ArcRec(int xc, int yc, int r, int ti, int tf) {
  ObjectRecord a = blankrecord;
  a.type = otArc;
  a.xc = xc, a.yc = yc, a.r = r, a.ti = ti, a.tf = tf;
  // Turns 1/3600 degree into radians: 648000 gives pi, which puts that end at xc - r.
  const double k = 3.14159265359 / 180.0 / 3600.0;
  a.x1 = RoundHalfAway(xc + r * std::cos(ti * k));
  a.y1 = RoundHalfAway(yc + r * std::sin(ti * k));
  a.x2 = RoundHalfAway(xc + r * std::cos(tf * k));
  a.y2 = RoundHalfAway(yc + r * std::sin(tf * k));
  return a;
}

ObjectRecord ParabolaRec(int x1, int y1, int xm, int ym, int x2, int y2) {
  TForm_Zentova* f = Form_Zentova;
  const int32_t n = f->objnum;
  // The builder works in the store, so the first free slot is borrowed, then blanked, and objnum
  // is put back.
  objects[n] = blankrecord;
  DrawObject->SpineUsing3Points(x1, y1, xm, ym, x2, y2, true, false);
  ObjectRecord p = objects[n];
  objects[n] = blankrecord;
  f->objnum = n;
  return p;
}

void ArmCommand(bool TForm_Zentova::*flag, int tipentry) {
  TForm_Zentova* f = Form_Zentova;
  f->*flag = true;
  f->StaticText4->SetCaption(MessageTable[tipentry]);
}

void ArmTool(int code, const char* tip) {
  TForm_Zentova* f = Form_Zentova;
  f->offsetauto = true;
  f->SetWizardToolCode(code);
  f->offsetchain.ResetForCommand();
  f->StaticText4->SetCaption(tip);
}
