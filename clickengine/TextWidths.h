// The advance widths of the two stroke fonts of the part library, in cm at 100 %: what
// the text wizard moves on by after each character, and the width each generated letter
// is fitted into.
#pragma once

#include <cstdint>

enum class StrokeFont { Outline = 0, Verdana = 1 };

// The advance of a character the fonts have no width for (the closing bracket and every
// code outside 32 to 126).
constexpr double UnknownCharacterWidth = 3.65;

// Character height at 100 %, cm.
constexpr double StrokeFontBaseHeight(StrokeFont f) { return f == StrokeFont::Outline ? 1.4 : 2.54; }

double CharacterWidthTable(char32_t c, StrokeFont font);
