// Units, work area, tools, material and the configuration panel: the main window's
// handlers that are still to be written. Each one records itself in the call trace and
// does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::UnitMetricClickEvent(TObject* Sender) { TRACE("TForm_Zentova::UnitMetricClickEvent"); }

void TForm_Zentova::UnitImperialClickEvent(TObject* Sender) { TRACE("TForm_Zentova::UnitImperialClickEvent"); }

void TForm_Zentova::MaterialSelect(TObject* Sender) { TRACE("TForm_Zentova::MaterialSelect"); }

void TForm_Zentova::Work12x16Click(TObject* Sender) { TRACE("TForm_Zentova::Work12x16Click"); }

void TForm_Zentova::Work24x32Click(TObject* Sender) { TRACE("TForm_Zentova::Work24x32Click"); }

void TForm_Zentova::WorkCustom2Click(TObject* Sender) { TRACE("TForm_Zentova::WorkCustom2Click"); }

void TForm_Zentova::DrillCustom1Click(TObject* Sender) { TRACE("TForm_Zentova::DrillCustom1Click"); }

void TForm_Zentova::DepthofCut1Click(TObject* Sender) { TRACE("TForm_Zentova::DepthofCut1Click"); }

void TForm_Zentova::Configuration1Click(TObject* Sender) { TRACE("TForm_Zentova::Configuration1Click"); }
