/*
 * Defines the shared hook table, whose entries are null until installed.
 */
#include "core/Hooks.h"

ProgramHooks programhooks;
