// What the two leader tools share: the first two clicks, which place the two points in
// the work slot with their green marks, and the capacity of the third click.
#pragma once

#include "clickengine/ClickSteps.h"

namespace leader {

// The most objects one leader appends.
constexpr int32_t MostObjects = 10;

// First click (k 0) or second click (k 1): the snapped point into the work slot, its
// mark, the step flags advanced and the next TIP.
void PointClick(const ClickEvent& e, int k, const char* nexttip);

// Both marks erased, the tool back to its first step with its first TIP.
void BackToFirstStep(TForm_Zentova& f, const char* firsttip);

// Room for a whole leader; otherwise the stores' refusal has been shown and the tool is
// back at its first step.
bool RoomForLeader(TForm_Zentova& f, const char* firsttip);

// Leader dimensions in machine units, rounded half away from zero.
int32_t Units(double cm);

// The direction of (dx, dy) in degrees, as the measurement takes it (dx >= 0).
double Direction(double dx, double dy);

}  // namespace leader
