// The stock the design is cut from: material, thickness and colour, and their texts as
// shown. The main state holds it (currentdesign); the material window edits it; project files store and restore it.
#pragma once

#include <cstdint>

#include "platform/Types.h"

struct DesignAttributes {
  int32_t materialcolour = -1;  // -1 none, 1 to 12 the plastic colours
  String colourname = "N/A";
  int32_t materialkind = 4;  // 1 plastic, 2 aluminium 6061-T6, 3 wood, 4 other, 5 aluminium 2024-T3
  String materialname = "Other";
  double materialthickness = 0.635;  // cm
  String thicknesstextin = "0.25\"";
  String thicknesstextcm = "0.635cm";
};
