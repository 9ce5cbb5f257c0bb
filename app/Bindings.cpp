// The hooks through which the main window's start-up, keys, exit, view and timer, and the
// lower subsystems, reach the code above them.
#include "app/Bindings.h"

#include "app/MainEvents.h"
#include "app/MainMenus.h"
#include "clickengine/ClickEngine.h"
#include "core/Hooks.h"
#include "files/Files.h"
#include "help/Help.h"
#include "input/Input.h"
#include "lang/Lang.h"
#include "order/Order.h"
#include "preview3d/Preview3d.h"
#include "settings/Settings.h"
#include "toolpath/Toolpath.h"

void InstallProgramHooks() {
  ProgramHooks& h = programhooks;
  h.buildmainmenu = BuildMainMenu;
  h.wiremainwindow = WireMainWindow;

  h.readmachinekind = settings::readmachinekindfunc;
  h.programversionset = settings::programversionsetfunc;
  h.helpmenuforkind = help::SetHelpMenuForMachineKind;
  h.readconfigfile = settings::readconfigfilefunc;
  h.readinstallationtorch = settings::readinstallationtorchfunc;
  h.language = lang::languagefunc;
  h.unitmetric = settings::UnitMetricClickEvent;
  h.unitimperial = settings::UnitImperialClickEvent;
  h.pocketlathedepths = toolpath::pocketlathedepthsfunc;
  h.readcostrates = order::readcostratesfunc;
  h.openprojectfile = [](TForm_Zentova& f, const String& path) { return files::openprojectfilefunc(f, path, true); };

  h.saveworkspaceprompt = files::saveworkspacepromptfunc;
  h.release3dbuffers = preview3d::release3dbuffersfunc;

  h.resetleaderstep = clickengine::resetleaderstepfunc;
  h.objectinfo = input::MseDwnClkEventObjPropfunc;
  h.redo = clickengine::RedoClkfunc;

  h.mousemoved = input::MseMovedfunc;
  h.updateproperties = input::UpdateProperties;

  h.click = clickengine::MseDwnClkEventfunc;
  h.mergepreview = clickengine::MveMergeObjfunc;
  h.copypreview = clickengine::MveCopyObjfunc;
  h.rotatepreview = clickengine::MveRotateObjfunc;

  h.settingsnotsaved = settings::settingsnotsavedfunc;
}
