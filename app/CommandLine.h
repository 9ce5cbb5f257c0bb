// The program's command line: the machine-kind option, the help option, then the project
// file to open.
#pragma once

#include <QStringList>

#include "platform/Types.h"

struct InstallationKind;

// What the program prints for "--help" and after a wrong option.
String CommandLineUsage();

// True when the arguments ask for the usage ("--help" or "-h" before any "--").
bool WantsHelp(const QStringList& arguments);

// Reads every "--kind NAME" and "--kind=NAME" of the arguments: kind is the last one
// named (null without the option) and rest the arguments without the options. Returns
// false with the error when an option names no kind or an unknown one, or when an
// argument is an option the program does not know (the error then ends with the
// usage). Qt's own options (with their values) and everything after "--" are no options
// of the program: they stay in rest, but for the "--" itself.
bool ParseKindOption(const QStringList& arguments, const InstallationKind*& kind, QStringList& rest, String& error);

// Takes the options out of the arguments and keeps the kind named as the
// installation's. Returns false with the error when an option names no kind or an
// unknown one: then nothing is stored and the arguments stay as given.
bool TakeKindOption(QStringList& arguments, String& error);
