// The entry points of order: cost estimate and order transmission.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace order {

// order/MainOrderHandlers.cpp
void ComputeCost1Click(TForm_Zentova& f, TObject* Sender);
void SendFile1Click(TForm_Zentova& f, TObject* Sender);
void readcostratesfunc(TForm_Zentova& f);

}  // namespace order
