// The entry points of settings: units, the machine kind, the configuration window and the view options.
// Free functions in the folder's namespace; those that read or change the main window
// take it first. app/ binds the menu items and the control events straight to them.
#pragma once

#include "core/Zentova1.h"

namespace settings {

// settings/ConfigFile.cpp
// Start-up: the settings file "config.txt" into the main window; false, after a
// message, when it cannot be read.
bool readconfigfilefunc(TForm_Zentova& f);

// settings/ConfigPanel.cpp
// Writes the configuration window's numeric controls in the window's display unit.
void configdispvalunitchangefunc(TForm_Zentova& f);
void Configuration1Click(TForm_Zentova& f, TObject* Sender);

// settings/KindControls.cpp
// The machine kind: the kind switches, the tool and depth words, the title and the
// controls that do not belong to the kind. Applying it twice equals applying it once.
void programversionsetfunc(TForm_Zentova& f);
// The machine kind of the installation from the settings store (6 when none is set).
void readmachinekindfunc();
// The torch mode of the installation's kind, when a kind was picked by name: read
// after "config.txt", it decides between milling and plasma over line 37.
void readinstallationtorchfunc();

// settings/MainSettingsHandlers.cpp
void MaterialSelect(TForm_Zentova& f, TObject* Sender);
void Work12x16Click(TForm_Zentova& f, TObject* Sender);
void Work24x32Click(TForm_Zentova& f, TObject* Sender);
// The default work area of 58.7 x 38.4 cm (23.125 x 15.125 in) with its menu marks.
void Work24x32func(TForm_Zentova& f);
void WorkCustom2Click(TForm_Zentova& f, TObject* Sender);
void DrillCustom1Click(TForm_Zentova& f, TObject* Sender);
void DepthofCut1Click(TForm_Zentova& f, TObject* Sender);

// settings/SettingsNotice.cpp
// The configuration window shows the current settings as changed and not yet saved.
void settingsnotsavedfunc();

// settings/Units.cpp
// The unit switch: scale, work size, unit flags and every caption that names a unit.
void metricfunc(TForm_Zentova& f);
void imperialfunc(TForm_Zentova& f);
void UnitMetricClickEvent(TForm_Zentova& f, TObject* Sender);
void UnitImperialClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace settings
