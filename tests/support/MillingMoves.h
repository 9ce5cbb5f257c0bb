// The milling G-code's motions, as LinuxCNC's interpreter reports them, checked against
// the routs: every cut lies on a routed element (or bridges the gap between two
// consecutive ones with the tool down, where the hold distance allows it), at a depth its
// passes reach, at the feed of the settings; and every element is cut to its depth.
#pragma once

#include <cstdint>
#include <vector>

#include "support/Rs274.h"

// Checks a milling file's motions against the routs; returns the deepest cut reached
// per rout element (machine units). With feedsgiven the feeds are checked against the
// main window's rates.
std::vector<double> CheckMilling(const std::vector<CanonMove>& moves, bool feedsgiven);
// Every rout element reached its depth.
void ExpectAllReached(const std::vector<double>& reached);
