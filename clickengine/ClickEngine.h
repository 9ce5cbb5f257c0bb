// The entry points of clickengine: the click machine and the drag previews.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

namespace clickengine {

// clickengine/ClickDispatch.cpp
void MseDwnClkEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

// clickengine/EditPreviews.cpp
// The drag previews of a merge, a copy or move and a rotation, called by the mouse-move
// processing while their flags hold; client pixels.
void MveMergeObjfunc(TForm_Zentova& f, int X, int Y);
void MveCopyObjfunc(TForm_Zentova& f, int X, int Y);
void MveRotateObjfunc(TForm_Zentova& f, int X, int Y);

// clickengine/EditRepeat.cpp
// F9: the repeat of the last transform.
void RedoClkfunc(TForm_Zentova& f);
void RedoMenuOnClickEvent(TForm_Zentova& f, TObject* Sender);
void Redo1Click(TForm_Zentova& f, TObject* Sender);

// clickengine/LeaderWizard.cpp
void LeaderOnClickEvent(TForm_Zentova& f, TObject* Sender);
// ESC during a wizard tool's offset: the leader wizard back to its first click.
void resetleaderstepfunc();

// clickengine/TextWizard.cpp
void TextOnClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace clickengine
