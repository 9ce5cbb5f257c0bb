// The entry points of preview3d: the 3D view of the removed stock.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace preview3d {

// preview3d/Main3DHandlers.cpp
void N3DRendering1Click(TForm_Zentova& f, TObject* Sender);
void release3dbuffersfunc(TForm_Zentova& f);

}  // namespace preview3d
