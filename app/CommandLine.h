// The program's command line: the machine-kind option, then the project file to open.
#pragma once

#include <QStringList>

#include "platform/Types.h"

// Takes every "--kind NAME" and "--kind=NAME" out of the arguments and keeps the last
// kind named as the installation's. Returns false with the error when an option names
// no kind or an unknown one: then nothing is stored and the arguments stay as given.
bool TakeKindOption(QStringList& arguments, String& error);
