// The drawing as the last full repaint drew it: the routing arrows, the grid and the
// objects on a transparent image of the canvas's size. A repaint with nothing changed
// copies it; a repaint after a few objects changed draws again only where they were and
// where they are; a rubber band is drawn under it instead of the objects drawn again
// over the band.
#pragma once

#include <QRect>

#include "platform/Types.h"

class QImage;

// Draws the routing arrows, the grid and the objects of a full repaint onto the main
// canvas through the kept layer, with the pens left as a full draw leaves them; within
// blank (canvas pixels) over the background colour, as if blank had been filled with it
// first. False, with nothing drawn, where the layer cannot serve (the caller fills blank
// and draws them itself).
bool DrawThroughKeptLayer(const QRect& blank = QRect(), TColor background = 0);

// The kept layer of the current view in the colours shown, brought up to the drawing as
// it stands (drawn when none is kept), the pens left as they were; null where a layer
// cannot show it.
const QImage* CurrentKeptLayer();

// Writes once the memory of the layers new views will be drawn on, as large as the
// current view's, while it was never written: the kernel's first-touch faults for a new
// view (a zoom) then come at one quiet moment instead of within its draw or after it.
// Does nothing where those layers' memory was written before or no view is kept.
void ReadyRoomForANewView();

// Forgets the kept layers (the next repaint draws everything again, and the next new
// view's layer counts as never written).
void DropKeptLayer();

// Off, every repaint draws the whole drawing itself and no band is drawn under the layer
// (the reference the layer is checked against); the layers kept stay, checked again
// before their next use. On at start.
void SetKeptLayerEnabled(bool on);
