// The entry points of settings: units, the machine kind, the configuration window and the view options.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace settings {

// settings/ConfigFile.cpp
bool readconfigfilefunc(TForm_Zentova& f);

// settings/ConfigPanel.cpp
void configdispvalunitchangefunc(TForm_Zentova& f);
void Configuration1Click(TForm_Zentova& f, TObject* Sender);

// settings/KindControls.cpp
void programversionsetfunc(TForm_Zentova& f);
void readmachinekindfunc(TForm_Zentova& f);
void readinstallationtorchfunc(TForm_Zentova& f);

// settings/MainSettingsHandlers.cpp
void MaterialSelect(TForm_Zentova& f, TObject* Sender);
void Work12x16Click(TForm_Zentova& f, TObject* Sender);
void Work24x32Click(TForm_Zentova& f, TObject* Sender);
void Work24x32func(TForm_Zentova& f);
void WorkCustom2Click(TForm_Zentova& f, TObject* Sender);
void DrillCustom1Click(TForm_Zentova& f, TObject* Sender);
void DepthofCut1Click(TForm_Zentova& f, TObject* Sender);

// settings/SettingsNotice.cpp
void settingsnotsavedfunc(TForm_Zentova& f);

// settings/Units.cpp
void metricfunc(TForm_Zentova& f);
void imperialfunc(TForm_Zentova& f);
void UnitMetricClickEvent(TForm_Zentova& f, TObject* Sender);
void UnitImperialClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace settings
