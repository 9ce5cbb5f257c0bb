// The angle conventions of the drawing: the records hold angles in 1/3600 degree, and
// the program computes with π to twelve digits.
#pragma once

#include <cstdint>
#include <numbers>

// A whole turn in the records' angle unit: 360 degrees of 3600 parts each.
constexpr int32_t FullCircle = 360 * 3600;

// π as the program fixes it, to twelve digits; every angle conversion of the drawing and
// of the files uses this value, so that the results repeat to the last digit.
constexpr double ProgramPi = 3.14159265359;
// The conversions between degrees and radians made with it, as single factors.
constexpr double ProgramRadPerDeg = ProgramPi / 180.0;
constexpr double ProgramDegPerRad = 180.0 / ProgramPi;
// The conversion between the records' angle unit and radians.
constexpr double ProgramRadPerUnit = ProgramPi / 180.0 / 3600.0;

// π to the last digit a double holds: the period of the angles the library's atan2
// returns, and the constant of formats that are read and written with it (DXF radians,
// the printed arc check of the writer). Record angles are never converted with it.
constexpr double MathPi = std::numbers::pi;
