// The calls core/ and the lower subsystems make into code above them: the main window's
// menus and control events, its keys, exit, view and timer, the click machine as the
// mouse and the typed entry feed it, and the configuration window's notice. (The
// start-up, app/Startup.cpp, calls the subsystems directly.) app/ installs every hook
// before the windows are made (app/Bindings.cpp); a hook that is not installed does
// nothing and answers false.
#pragma once

#include <cstdint>
#include <utility>

#include "core/Zentova1.h"

struct ProgramHooks {
  // The main window's description: its menu bar, and the handlers of its own events and
  // of its controls'.
  void (*buildmainmenu)(TForm_Zentova*) = nullptr;
  void (*wiremainwindow)(TForm_Zentova*) = nullptr;
  // The exit: the save prompt of a changed drawing and the 3D window's buffers.
  bool (*saveworkspaceprompt)(TForm_Zentova&, TForm_Zentova::SavePromptCaller) = nullptr;
  void (*release3dbuffers)() = nullptr;
  // The keys: ESC during a wizard tool's offset puts the leader wizard back to its first
  // click; F1 shows the object information at a view point; F9 repeats the last
  // transform.
  void (*resetleaderstep)() = nullptr;
  void (*objectinfo)(TForm_Zentova&, int32_t, int32_t) = nullptr;
  void (*redo)(TForm_Zentova&) = nullptr;
  // The view and the timer: the mouse-move processing and the side panel.
  void (*mousemoved)(TForm_Zentova&, int, int) = nullptr;
  void (*updateproperties)(TForm_Zentova&) = nullptr;
  // The click machine: a left click at client pixels, and the drag previews of a merge,
  // a copy or move and a rotation.
  void (*click)(TForm_Zentova&, int, int) = nullptr;
  void (*mergepreview)(TForm_Zentova&, int, int) = nullptr;
  void (*copypreview)(TForm_Zentova&, int, int) = nullptr;
  void (*rotatepreview)(TForm_Zentova&, int, int) = nullptr;
  // The configuration window shows its settings as changed and not yet saved.
  void (*settingsnotsaved)(TForm_Zentova&) = nullptr;
};

extern ProgramHooks programhooks;

// Calls a hook with its arguments; a hook not installed answers its type's zero.
template <class R, class... P, class... A>
R CallHook(R (*hook)(P...), A&&... args) {
  if (!hook) return R();
  return hook(std::forward<A>(args)...);
}
