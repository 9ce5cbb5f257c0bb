// The entry points of preview3d: the 3D view of the removed stock.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

namespace preview3d {

// preview3d/Main3DHandlers.cpp
void N3DRendering1Click(TForm_Zentova& f, TObject* Sender);
// Releases the 3D window's buffers when they are allocated (the program's end).
void release3dbuffersfunc();

}  // namespace preview3d
