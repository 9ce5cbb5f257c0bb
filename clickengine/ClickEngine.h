// The entry points of clickengine: the click machine and the drag previews.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace clickengine {

// clickengine/ClickDispatch.cpp
void MseDwnClkEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

// clickengine/EditPreviews.cpp
void MveMergeObjfunc(TForm_Zentova& f, int X, int Y);
void MveCopyObjfunc(TForm_Zentova& f, int X, int Y);
void MveRotateObjfunc(TForm_Zentova& f, int X, int Y);

// clickengine/EditRepeat.cpp
void RedoClkfunc(TForm_Zentova& f);
void RedoMenuOnClickEvent(TForm_Zentova& f, TObject* Sender);
void Redo1Click(TForm_Zentova& f, TObject* Sender);

// clickengine/LeaderWizard.cpp
void LeaderOnClickEvent(TForm_Zentova& f, TObject* Sender);
void resetleaderstepfunc(TForm_Zentova& f);

// clickengine/TextWizard.cpp
void TextOnClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace clickengine
