// The entry points of help: the help menu, the how-to pages and the controller hand-over.
// Each takes the main window first; app/ binds the menu items and control events straight
// to them.
#pragma once

#include "core/Zentova1.h"

namespace help {

// help/ControllerHandover.cpp
void CNCMILLOnClickEvent(TForm_Zentova& f, TObject* Sender);

// help/HowToPanel.cpp
void MoveanObjectOnClickEvent(TForm_Zentova& f, TObject* Sender);
void PreviousPageOnClickEvent(TForm_Zentova& f, TObject* Sender);
void NextPageOnClickEvent(TObject* Sender);
void PreviousChapterOnClickEvent(TObject* Sender);
void NexChapterOnClickEvent(TObject* Sender);
void eBookListBox1OnClickEvent(TObject* Sender);
void eBookButton1OnClickEvent(TObject* Sender);
void eBookButton2OnClickEvent(TObject* Sender);
void eBookEdit1OnEnterEvent(TObject* Sender);
void eBookEdit2OnEnterEvent(TObject* Sender);

// help/MainHelpHandlers.cpp
// A tutorial of Help > Quick Start Video: opens the document of that stem, the video when
// it is there and otherwise the page.
void OpenTutorial(TForm_Zentova& f, const char* stem);
void HelpTopics1Click(TForm_Zentova& f, TObject* Sender);
void About1Click(TForm_Zentova& f, TObject* Sender);
// Shows the Lathe tutorials for the lathe kind and greys the machining tutorials for the
// design-only kinds; run once at start-up, after the machine kind is set.
void SetHelpMenuForMachineKind(TForm_Zentova& f);

}  // namespace help
