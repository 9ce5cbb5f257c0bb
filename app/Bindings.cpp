// The hooks through which the main window's keys, exit, view and timer, and the lower
// subsystems, reach the code above them.
#include "app/Bindings.h"

#include "app/MainEvents.h"
#include "app/MainMenus.h"
#include "clickengine/ClickEngine.h"
#include "core/Hooks.h"
#include "files/Files.h"
#include "input/Input.h"
#include "preview3d/Preview3d.h"
#include "settings/Settings.h"

void InstallProgramHooks() {
  ProgramHooks& h = programhooks;
  h.buildmainmenu = BuildMainMenu;
  h.wiremainwindow = WireMainWindow;

  h.saveworkspaceprompt = files::saveworkspacepromptfunc;
  h.release3dbuffers = preview3d::release3dbuffersfunc;

  h.resetleaderstep = clickengine::resetleaderstepfunc;
  h.objectinfo = input::MseDwnClkEventObjPropfunc;
  h.redo = clickengine::RedoClkfunc;

  h.mousemoved = input::MseMovedfunc;
  h.updateproperties = input::UpdateProperties;

  h.click = [](TForm_Zentova& f, int x, int y) { f.MseDwnClkEventfunc(x, y); };
  h.mergepreview = clickengine::MveMergeObjfunc;
  h.copypreview = clickengine::MveCopyObjfunc;
  h.rotatepreview = clickengine::MveRotateObjfunc;

  h.settingsnotsaved = [](TForm_Zentova&) { settings::settingsnotsavedfunc(); };
}
