// The stock's rule for the depth of cut: the deepest cut each material allows.
#pragma once

#include "model/DesignAttributes.h"

// The deepest cut (cm) the stock allows with a tool of the given diameter (cm): plastic
// 1.4, aluminium 1.0, wood 2.54 with a standard tool and 6.0 with another, and any other
// stock 6.0, or its thickness and 1 cm more when that is deeper.
double MaterialMaximumDepth(const DesignAttributes& stock, double tooldiametercm);
