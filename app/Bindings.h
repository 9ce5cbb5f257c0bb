// Installs every hook of core/Hooks.h: the program's subsystems behind the main window's
// menus, events, start-up, keys, exit, view and timer.
#pragma once

void InstallProgramHooks();
