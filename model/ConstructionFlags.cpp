/*
 * Defines the failure flags of the constructions, all initially false.
 */
#include "model/ConstructionFlags.h"

bool invalidparabola = false;
bool invalidroutparabola = false;
bool invalidarc = false;
bool invalidcentroid = false;
