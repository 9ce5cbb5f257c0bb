// The Machine menu's work-area presets and Material Selection, and the machine-menu
// commands that are still to be written (each records itself in the call trace and does
// nothing else).
#include "core/Zentova1.h"
#include "platform/Trace.h"
#include "settings/DesignSelect.h"
#include "settings/WorkArea.h"

void TForm_Zentova::MaterialSelect(TObject* Sender) {
  TRACE("TForm_Zentova::MaterialSelect");
  // The window's show step runs at every showing, not only the first.
  Form_DesignSelect->FormShow(Form_DesignSelect);
  Form_DesignSelect->Show();
  Form_DesignSelect->BringToFront();
  SetEnabled(false);
}

void TForm_Zentova::Work12x16Click(TObject* Sender) {
  TRACE("TForm_Zentova::Work12x16Click");
  ApplyWorkPreset(this, WorkPresetSmall);
}

void TForm_Zentova::Work24x32Click(TObject* Sender) {
  TRACE("TForm_Zentova::Work24x32Click");
  Work24x32func();
}

void TForm_Zentova::Work24x32func() {
  TRACE("TForm_Zentova::Work24x32func");
  ApplyWorkPreset(this, WorkPresetLarge);
}

void TForm_Zentova::WorkCustom2Click(TObject* Sender) { TRACE("TForm_Zentova::WorkCustom2Click"); }

void TForm_Zentova::DrillCustom1Click(TObject* Sender) { TRACE("TForm_Zentova::DrillCustom1Click"); }

void TForm_Zentova::DepthofCut1Click(TObject* Sender) { TRACE("TForm_Zentova::DepthofCut1Click"); }
