// The stock's rules for the depth of cut: the deepest cut each material allows, and the
// depth per pass each material is cut with.
#pragma once

#include <cstdint>

#include "model/DesignAttributes.h"

struct ZentovaMainState;

// The depth per pass (cm) of each slot of materialsinglecut while it follows the material:
// plastic, aluminium, wood, any other. The other slot takes the depth the Machine menu
// starts with, which a small cutter survives.
inline constexpr double MaterialSingleCutDefaults[4] = {0.4, 0.2, 2.54, 0.4};

// The slot of materialsinglecut that holds a material kind's depth per pass: plastic 0,
// either aluminium 1, wood 2, and any other kind, named or not, 3.
int MaterialSingleCutSlot(int32_t materialkind);

// The depth per pass (cm) of the current material: the one the milling export cuts with
// and every place that shows a depth per pass shows.
double& MaterialSingleCut(ZentovaMainState& s);
double MaterialSingleCut(const ZentovaMainState& s);

// The deepest cut (cm) the stock allows with a tool of the given diameter (cm): plastic
// 1.4, aluminium 1.0, wood 2.54 with a standard tool and 6.0 with another, and any other
// stock 6.0, or its thickness and 1 cm more when that is deeper.
double MaterialMaximumDepth(const DesignAttributes& stock, double tooldiametercm);
