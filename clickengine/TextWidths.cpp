/*
 * Looks up how far the text moves on after a character, in cm, for one of two stroke fonts. The
 * widths are written as groups of characters sharing a value, and MakeTable spreads them into an
 * array indexed by character code. Each array is built on the first lookup in its font and reused
 * afterwards.
 */
#include "clickengine/TextWidths.h"

#include <array>
#include <cstddef>

#include "platform/Trace.h"

namespace {

struct WidthGroup {
  double cm;
  const char* characters;
};

// The advances at 100 %, in cm. The closing bracket is in neither table.
constexpr WidthGroup OutlineWidths[] = {
    {0.46896, ",Iil|"}, {0.5862, "!\".:;j"}, {0.70344, "'ft`"}, {0.76206, "r"}, {0.76235, " "},
    {0.82068, "()[{}"}, {0.93792, "*JTvy"}, {0.99654, "Lksxz"}, {1.05516, "?AFVYce"},
    {1.11378, "Eabdghnopqu"}, {1.1724, "$%/0123456789SXZ\\"}, {1.23102, "#BCDGKPR"},
    {1.28964, "HNOQU^w@"}, {1.40688, "<>MW"}, {1.52412, "&+-=~"}, {1.7586, "_m"},
};

constexpr WidthGroup VerdanaWidths[] = {
    {0.91034, "'"}, {0.93028, "il"}, {1.16575, "j"}, {1.19063, "f"}, {1.23278, ",."}, {1.27247, " "},
    {1.33191, "!"}, {1.33456, "t"}, {1.42628, "I"}, {1.44604, "r"}, {1.53776, "-"},
    {1.53793, "()/:;[\\|"}, {1.5404, "J"}, {1.5554, "\""}, {1.76354, "s"}, {1.76371, "c"}, {1.77853, "z"},
    {1.84556, "?"}, {1.88507, "L"}, {1.94469, "F"}, {2.00413, "vy"}, {2.00431, "kx"}, {2.01665, "e"},
    {2.03394, "a"}, {2.04135, "P"}, {2.05387, "o"}, {2.08351, "Y"}, {2.08598, "T"}, {2.09109, "g"},
    {2.10838, "bdpq"}, {2.14066, "E"}, {2.14313, "hnu"}, {2.14806, "{}"}, {2.153, "$012456789_`"},
    {2.15318, "*3"}, {2.31422, "AS"}, {2.3144, "V"}, {2.31916, "XZ"}, {2.32163, "B"}, {2.3465, "K"},
    {2.35391, "R"}, {2.36379, "C"}, {2.46063, "&"}, {2.47791, "U"}, {2.53242, "N"}, {2.54494, "H"},
    {2.60932, "D"}, {2.62431, "G"}, {2.664, "OQ"}, {2.77054, "=>"}, {2.77072, "#+<^w~"}, {2.85256, "M"},
    {3.29406, "m"}, {3.34874, "W"}, {3.38596, "@"}, {3.64384, "%"},
};

using WidthTable = std::array<double, 127>;

// N is deduced from the group array, so a group can be added without changing a count.
template <size_t N>
WidthTable MakeTable(const WidthGroup (&groups)[N]) {
  WidthTable t;
  // The fill comes first, so a character in no group keeps the fallback width. In the Outline
  // table 'A', code 65, is then overwritten with 1.05516.
  t.fill(UnknownCharacterWidth);
  for (const WidthGroup& g : groups)
    for (const char* c = g.characters; *c; ++c) t[static_cast<unsigned char>(*c)] = g.cm;
  return t;
}

const WidthTable& Outline() {
  static const WidthTable t = MakeTable(OutlineWidths);
  return t;
}

const WidthTable& Verdana() {
  static const WidthTable t = MakeTable(VerdanaWidths);
  return t;
}

}  // namespace

double CharacterWidthTable(char32_t c, StrokeFont font) {
  TRACE("CharacterWidthTable");
  // The arrays end at index 126, so this test must come before the lookup.
  if (c < 32 || c > 126) return UnknownCharacterWidth;
  return font == StrokeFont::Outline ? Outline()[c] : Verdana()[c];
}
