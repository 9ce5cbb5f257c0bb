// The angle conventions of the drawing: the records hold angles in 1/3600 degree, and
// the program computes with π to twelve digits.
#pragma once

#include <cstdint>

// A whole turn in the records' angle unit: 360 degrees of 3600 parts each.
constexpr int32_t FullCircle = 360 * 3600;

// π as the program fixes it, to twelve digits; every angle conversion of the drawing and
// of the files uses this value, so that the results repeat to the last digit.
constexpr double ProgramPi = 3.14159265359;
