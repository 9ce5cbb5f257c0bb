// TForm_3DRendering: the 3D machining preview window.
#pragma once

#include <cstdint>

#include "platform/Vcl.h"

class TForm_3DRendering : public TForm {
 public:
  TForm_3DRendering();

  // The vertices of a polygon, filled by the area command and the preview.
  static constexpr int MaxPolygonVertices = 1000;
  double polygonx[MaxPolygonVertices] = {};
  double polygony[MaxPolygonVertices] = {};
  // The background picture: loaded and waiting for placement, placed and shown, and the
  // client position of its top-left corner plus the scroll offsets at placement.
  uint8_t bkgbitmaploaded = 0;
  uint8_t bkgbitmapshown = 0;
  int32_t bkgbitmapx = 0;
  int32_t bkgbitmapy = 0;
  // The preview's buffers are allocated.
  bool buffersallocated = false;

#include "preview3d/Polygons.inc"
};

extern TForm_3DRendering* Form_3DRendering;
