// The main state's command flags in one table: which mouse command is armed, and where
// within it the clicks stand. Arming a command, opening an entry window and replacing the
// drawing each clear the groups they own.
#pragma once

#include <initializer_list>

#include "model/MainState.h"

using CommandFlag = bool ZentovaMainState::*;

// The groups of the table, as bits.
enum CommandFlagGroup : unsigned {
  MouseCommands = 1,  // the commands the mouse runs; one at a time
  TypedShift = 2,     // the typed shift of a whole import, armed by the G-code import
  CommandSteps = 4,   // the steps inside a command (a selection made, a paste waiting)
  OriginSteps = 8,    // the points of the user axes' entry
};

struct CommandFlagRow {
  CommandFlag flag;
  CommandFlagGroup group;
};

inline constexpr CommandFlagRow CommandFlagTable[] = {
    {&ZentovaMainState::drawline, MouseCommands},      {&ZentovaMainState::drawcircle, MouseCommands},
    {&ZentovaMainState::drawarc, MouseCommands},       {&ZentovaMainState::drawspline, MouseCommands},
    {&ZentovaMainState::drawpoint, MouseCommands},     {&ZentovaMainState::eraseseg, MouseCommands},
    {&ZentovaMainState::copyseg, MouseCommands},       {&ZentovaMainState::breakseg, MouseCommands},
    {&ZentovaMainState::mirrorseg, MouseCommands},     {&ZentovaMainState::rotateseg, MouseCommands},
    {&ZentovaMainState::routprof, MouseCommands},      {&ZentovaMainState::routprofsemiauto, MouseCommands},
    {&ZentovaMainState::mergesel, MouseCommands},      {&ZentovaMainState::scalesel, MouseCommands},
    {&ZentovaMainState::modify, MouseCommands},        {&ZentovaMainState::eraserout, MouseCommands},
    {&ZentovaMainState::protrusion, MouseCommands},    {&ZentovaMainState::offsetauto, MouseCommands},
    {&ZentovaMainState::zoomwin, MouseCommands},       {&ZentovaMainState::shiftallsel, TypedShift},
    {&ZentovaMainState::copysegsel, CommandSteps},     {&ZentovaMainState::pasteseg, CommandSteps},
    {&ZentovaMainState::breaksegsel, CommandSteps},    {&ZentovaMainState::mirrorsegsel, CommandSteps},
    {&ZentovaMainState::winoriset, CommandSteps},      {&ZentovaMainState::oriset, OriginSteps},
    {&ZentovaMainState::pt2set, OriginSteps},
};

// Clears every flag of the given groups (bits of CommandFlagGroup) but those kept.
inline void ClearCommandFlags(ZentovaMainState& s, unsigned groups, std::initializer_list<CommandFlag> kept = {}) {
  for (const CommandFlagRow& row : CommandFlagTable) {
    if (!(row.group & groups)) continue;
    bool keep = false;
    for (CommandFlag k : kept) keep = keep || k == row.flag;
    if (!keep) s.*row.flag = false;
  }
}
