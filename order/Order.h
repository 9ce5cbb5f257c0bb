// The entry points of order: cost estimate and order transmission.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

namespace order {

// order/MainOrderHandlers.cpp
void ComputeCost1Click(TForm_Zentova& f, TObject* Sender);
void SendFile1Click(TForm_Zentova& f, TObject* Sender);
// Start-up's reading of "cost.txt" into f.
void readcostratesfunc(TForm_Zentova& f);

}  // namespace order
