// Grid, snaps, zoom, scroll, routing arrows and printing: the main window's handlers
// that are still to be written. Each one records itself in the call trace and does
// nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::Grid1Click(TObject* Sender) { TRACE("TForm_Zentova::Grid1Click"); }

void TForm_Zentova::GridBiggerClick(TObject* Sender) { TRACE("TForm_Zentova::GridBiggerClick"); }

void TForm_Zentova::GridSmallerClick(TObject* Sender) { TRACE("TForm_Zentova::GridSmallerClick"); }

void TForm_Zentova::SnapNearestClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapNearestClickEvent"); }

void TForm_Zentova::SnapCenterClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapCenterClickEvent"); }

void TForm_Zentova::SnapGridClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapGridClickEvent"); }

void TForm_Zentova::SnapMidPointClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapMidPointClickEvent"); }

void TForm_Zentova::SnapEndPointClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapEndPointClickEvent"); }

void TForm_Zentova::SnapVertexClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapVertexClickEvent"); }

void TForm_Zentova::Tangent1Click(TObject* Sender) { TRACE("TForm_Zentova::Tangent1Click"); }

void TForm_Zentova::SnapPointClickEvent(TObject* Sender) { TRACE("TForm_Zentova::SnapPointClickEvent"); }

void TForm_Zentova::Intersection1Click(TObject* Sender) { TRACE("TForm_Zentova::Intersection1Click"); }

void TForm_Zentova::Factor1Click(TObject* Sender) { TRACE("TForm_Zentova::Factor1Click"); }

void TForm_Zentova::Window2Click(TObject* Sender) { TRACE("TForm_Zentova::Window2Click"); }

void TForm_Zentova::Unzoom1Click(TObject* Sender) { TRACE("TForm_Zentova::Unzoom1Click"); }

void TForm_Zentova::Reset1Click(TObject* Sender) { TRACE("TForm_Zentova::Reset1Click"); }

void TForm_Zentova::HoriScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  TRACE("TForm_Zentova::HoriScroll");
}

void TForm_Zentova::VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  TRACE("TForm_Zentova::VertScroll");
}

void TForm_Zentova::DisplayRoutArrowClicked(TObject* Sender) { TRACE("TForm_Zentova::DisplayRoutArrowClicked"); }

void TForm_Zentova::PrintSetup1Click(TObject* Sender) { TRACE("TForm_Zentova::PrintSetup1Click"); }

void TForm_Zentova::Print1Click(TObject* Sender) { TRACE("TForm_Zentova::Print1Click"); }
