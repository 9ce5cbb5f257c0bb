// Continuity codes of the toolpath: which consecutive rout elements the tool passes
// without stopping (same end point, same depth, a change of direction within the
// tolerance). Both exporters rebuild the table before writing their rout script.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

class TForm_Zentova;

// 0 alone, 1 first, 2 inner, 3 last element of a smooth run.
extern int32_t routcontinuitytable[MaxObjects];

// Exit (end) and entry (start) direction of an element in degrees.
double RoutExitAngle(const ObjectRecord& e);
double RoutEntryAngle(const ObjectRecord& e);

// Whether an exit angle and the next entry angle join within the tolerance (degrees;
// -1 or any value not above 0: never).
bool SmoothJoin(double exitangle, double entryangle, double tolerance);

// Fills table[0 .. MaxObjects-1]: zero, then the codes of elements 0 .. count-1.
void ComputeContinuity(const ObjectRecord* elements, int32_t count, double tolerance, int32_t* table);

// The exporters' entry: routs and tracecnt of the main window into routcontinuitytable.
void routcontinuityfunc(const TForm_Zentova& f);
