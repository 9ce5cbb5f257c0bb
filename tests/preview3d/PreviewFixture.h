// The 3D window with its buffers, over the main view at zoom 1, origin and scroll 0,
// metric units and a stock 0.635 cm thick; helpers to put elements in the stores.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "preview3d/Rendering3d.h"
#include "support/ProgramFixture.h"

class PreviewTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;
    w = Form_3DRendering;
    f->zoom = 1.0;
    f->vieworiginx = f->vieworiginy = 0;
    f->scrollx = f->scrolly = 0;
    f->pixelspercm = 20.0;
    f->currentdesign.materialthickness = 0.635;
    Conv->unitmetric = true;
    Conv->unitimperial = false;
    Conv->SetPixelFactors(20.0, 0.05);
    if (!w->buffersallocated) { ASSERT_TRUE(w->allocatebuffers()); }
  }

  static ObjectRecord Point(int32_t x, int32_t y, double tool = 0.3175) {
    ObjectRecord r = blankrecord;
    r.type = otPoint;
    r.x1 = r.x2 = x;
    r.y1 = r.y2 = y;
    r.tooldiameter = tool;
    return r;
  }
  static ObjectRecord Circle(int32_t xc, int32_t yc, int32_t radius) {
    ObjectRecord r = blankrecord;
    r.type = otArc;
    r.xc = xc, r.yc = yc, r.r = radius;
    r.x1 = r.x2 = xc + radius;
    r.y1 = r.y2 = yc;
    r.ti = 0, r.tf = 1296000;
    return r;
  }
  static ObjectRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ObjectRecord r = blankrecord;
    r.type = otLine;
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    return r;
  }
  void AddObject(const ObjectRecord& r) { objects[f->objnum++] = r; }
  void AddRout(const ObjectRecord& r) { routs[f->tracecnt++] = r; }
  // A closed rectangle of four lines, anticlockwise, in drawing order.
  void AddRectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    AddObject(Line(x0, y0, x1, y0));
    AddObject(Line(x1, y0, x1, y1));
    AddObject(Line(x1, y1, x0, y1));
    AddObject(Line(x0, y1, x0, y0));
  }
  void Click(TMouseButton b) { w->Rendering3DOnMseDwnClkEvent(w, b, TShiftState{}, 10, 10); }

  TForm_Zentova* f = nullptr;
  TForm_3DRendering* w = nullptr;
};
