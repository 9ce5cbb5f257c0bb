// The end of the process, replaceable so that tests can follow the exit paths: a hook
// that throws keeps the process alive.
#pragma once

using ProcessEndHook = void (*)();
extern ProcessEndHook processendhook;
