/*
 * Starts the program: it installs the hooks, creates the windows and hands control to the message
 * loop. WinMain stores the command line and initialises the application object before
 * CreateProgramWindows builds the forms, so both steps are done by then. The hooks come before the
 * main window, and the main window before the forms that receive it. An Exception or
 * std::exception thrown in any of these steps is shown through the application object.
 */
#include "app/Entry.h"

#include "app/Bindings.h"

#include "core/Globals.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "input/CircleParameters.h"
#include "input/ElecSymb.h"
#include "input/HatchWizard.h"
#include "input/InputParameter.h"
#include "clickengine/LeaderWizard.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "clickengine/TextWizard.h"
#include "order/AdditionalInfo.h"
#include "order/InfoReview.h"
#include "order/PersoInfo.h"
#include "order/VisaSend.h"
#include "platform/Vcl.h"
#include "preview3d/Rendering3d.h"
#include "render/ManualPageSetup.h"
#include "settings/ColourSelect.h"
#include "settings/ConfigPanel.h"
#include "settings/DesignSelect.h"
#include "toolpath/Pocket.h"

void CreateProgramWindows() {
  // The hooks carry BuildMainMenu and WireMainWindow, which fill the main window's menu and
  // events, so they have to be set before that window is created.
  InstallProgramHooks();
  Application->CreateForm(Form_Zentova, "Form_Zentova");
  // From here on Form_Zentova is dereferenced, so no line that passes it may move above its
  // creation. Form_ManualPageSetup, Form_ElecSymb and Form_Hatch are created without it.
  Application->CreateForm(Form_CircleParameters, "Form_CircleParameters", *Form_Zentova);
  Application->CreateForm(Form_LineParameters, "Form_LineParameters", *Form_Zentova);
  Application->CreateForm(Form_ParabolicParameters, "Form_ParabolicParameters", *Form_Zentova);
  Application->CreateForm(Form_PointParameters, "Form_PointParameters", *Form_Zentova);
  Application->CreateForm(Form_InputParameter, "Form_InputParameter", *Form_Zentova);
  Application->CreateForm(Form_DesignSelect, "Form_DesignSelect", *Form_Zentova);
  Application->CreateForm(Form_ColourSelect, "Form_ColourSelect", *Form_Zentova);
  Application->CreateForm(Form_ManualPageSetup, "Form_ManualPageSetup");
  Application->CreateForm(Form_PersoInfo, "Form_PersoInfo", *Form_Zentova);
  Application->CreateForm(Form_AdditionalInfo, "Form_AdditionalInfo", *Form_Zentova);
  Application->CreateForm(Form_VisaSend, "Form_VisaSend", *Form_Zentova);
  Application->CreateForm(Form_InfoReview, "Form_InfoReview", *Form_Zentova);
  Application->CreateForm(Form_ConfigPanel, "Form_ConfigPanel", *Form_Zentova);
  Application->CreateForm(Form_Pocket, "Form_Pocket", *Form_Zentova);
  Application->CreateForm(Form_3DRendering, "Form_3DRendering", *Form_Zentova);
  Application->CreateForm(Form_Text, "Form_Text", *Form_Zentova);
  Application->CreateForm(Form_ElecSymb, "Form_ElecSymb");
  Application->CreateForm(Form_Leader, "Form_Leader", *Form_Zentova);
  Application->CreateForm(Form_Hatch, "Form_Hatch");
}

int WinMain(const String& commandline) {
  commandlinefile = commandline;
  try {
    Application->Initialize();
    Application->SetTitle("Zentova Orvanel CNC Lathe");
    CreateProgramWindows();
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e.Message);
  } catch (const std::exception& e) {
    Application->ShowException(QString::fromUtf8(e.what()));
  }
  // Also reached after a caught exception, so the return value does not tell a failed start from a
  // normal end.
  return 0;
}
