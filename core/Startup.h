// Texts of the start-up: the command line's project path and the names of the pictures
// of the user's frame.
#pragma once

#include <cstdint>

#include "platform/Types.h"

// The project path of the command line: a path in matching double quotes loses them;
// anything else is taken as given.
String CommandLinePath(const String& commandline);

// The name of the picture (prefix_lefthand_topleft.bmp and so on) that shows the user's
// frame of the given workspace origin (0 to 4) and hand; empty for another origin.
String FramePictureFile(const char* prefix, int32_t origin, bool lefthanded);
