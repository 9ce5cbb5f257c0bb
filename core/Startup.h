// Texts of the start-up: the command line's project path.
#pragma once

#include "platform/Types.h"

// The project path of the command line: a path in matching double quotes loses them;
// anything else is taken as given.
String CommandLinePath(const String& commandline);
