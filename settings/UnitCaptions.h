// The Machine-menu captions that name a unit, by item, language and unit: the one table
// the unit switch writes them from.
#pragma once

#include "platform/Types.h"

enum class UnitMenuItem { Work12x16, Work24x32, WorkCustom2, BiteDremel181, DrillDiameter04763cm1, DrillCustom1,
                          DepthofCut500cm1, DepthofCut1 };

// The values the custom captions show: the work size in the unit in force, the tool
// diameter and the depth of cut in centimetres; tool is the tool-size word of the kind.
struct UnitCaptionValues {
  double workwidth = 0, workheight = 0;
  double drilldiameter = 0, depthofcut = 0;
  String toolword;
};

// The caption of an item for language 0, 1 or 2 (English, French, Spanish).
String UnitMenuCaption(UnitMenuItem item, int language, bool metric, const UnitCaptionValues& v);
