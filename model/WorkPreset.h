// The two work-area presets of the Machine menu and the one rule that says whether a
// work size is one of them.
#pragma once

#include <cmath>
#include <initializer_list>

struct WorkPreset {
  double widthcm, heightcm;  // held in centimetres
  double widthin, heightin;  // held in inches (not conversions of the centimetre values)
};
inline constexpr WorkPreset WorkPresetSmall{38.1, 22.2, 15.0, 8.75};
inline constexpr WorkPreset WorkPresetLarge{58.7, 38.4, 23.125, 15.125};

// A side held as v is the preset's side c: within 0.000001, or equal at single precision
// to c or to c written with six decimals, as the settings file and the project file give
// back a size they were given (58.7 comes back as 58.700001).
inline bool SameWorkSide(double v, double c) {
  const auto single = [](double x) { return static_cast<float>(x); };
  return std::fabs(v - c) <= 0.000001 || single(v) == single(c) ||
         single(v) == single(std::round(c * 1e6) / 1e6);
}

// The preset a work size held in the unit in force matches, or nullptr. In inches a
// preset is matched by its own inch size and by its centimetre size converted.
inline const WorkPreset* MatchingWorkPreset(double width, double height, bool metric) {
  for (const WorkPreset* p : {&WorkPresetSmall, &WorkPresetLarge}) {
    const bool cm = SameWorkSide(width, p->widthcm) && SameWorkSide(height, p->heightcm);
    const bool in = (SameWorkSide(width, p->widthin) && SameWorkSide(height, p->heightin)) ||
                    (SameWorkSide(width, p->widthcm / 2.54) && SameWorkSide(height, p->heightcm / 2.54));
    if (metric ? cm : in) return p;
  }
  return nullptr;
}
