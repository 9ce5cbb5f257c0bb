/*
 * Defines the shared Executer pointer, null until an object is assigned.
 */
#include "core/Executer.h"

ExecuterClass* Executer = nullptr;
