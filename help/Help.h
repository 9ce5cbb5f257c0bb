// The entry points of help: the help menu, the how-to pages and the controller hand-over.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

namespace help {

// help/ControllerHandover.cpp
void CNCMILLOnClickEvent(TForm_Zentova& f, TObject* Sender);

// help/HowToPanel.cpp
void MoveanObjectOnClickEvent(TForm_Zentova& f, TObject* Sender);
void PreviousPageOnClickEvent(TForm_Zentova& f, TObject* Sender);
void NextPageOnClickEvent(TForm_Zentova& f, TObject* Sender);
void PreviousChapterOnClickEvent(TForm_Zentova& f, TObject* Sender);
void NexChapterOnClickEvent(TForm_Zentova& f, TObject* Sender);
void eBookListBox1OnClickEvent(TForm_Zentova& f, TObject* Sender);
void eBookButton1OnClickEvent(TForm_Zentova& f, TObject* Sender);
void eBookButton2OnClickEvent(TForm_Zentova& f, TObject* Sender);
void eBookEdit1OnEnterEvent(TForm_Zentova& f, TObject* Sender);
void eBookEdit2OnEnterEvent(TForm_Zentova& f, TObject* Sender);

// help/MainHelpHandlers.cpp
void HelpTopics1Click(TForm_Zentova& f, TObject* Sender);
void About1Click(TForm_Zentova& f, TObject* Sender);
void SetHelpMenuForMachineKind(TForm_Zentova& f);
void UsingMouseClkEvent(TForm_Zentova& f, TObject* Sender);
void UsingShortcutClkEvent(TForm_Zentova& f, TObject* Sender);
void UsingZoomClkEvent(TForm_Zentova& f, TObject* Sender);
void UsingSnapClkEvent(TForm_Zentova& f, TObject* Sender);
void DrawObjectsClkEvent(TForm_Zentova& f, TObject* Sender);
void ObjectInfoClkEvent(TForm_Zentova& f, TObject* Sender);
void ImportDXFClkEvent(TForm_Zentova& f, TObject* Sender);
void ExportDXFClkEvent(TForm_Zentova& f, TObject* Sender);
void ChangeAttributesClkEvent(TForm_Zentova& f, TObject* Sender);
void CreatePocketClkEvent(TForm_Zentova& f, TObject* Sender);
void UsingLettersClkEvent(TForm_Zentova& f, TObject* Sender);
void RoutLetterClkEvent(TForm_Zentova& f, TObject* Sender);
void AutoOffsetClkEvent(TForm_Zentova& f, TObject* Sender);
void ExportGCodeClkEvent(TForm_Zentova& f, TObject* Sender);
void MergePartClkEvent(TForm_Zentova& f, TObject* Sender);
void G00andG011Click(TForm_Zentova& f, TObject* Sender);
void G90andG911Click(TForm_Zentova& f, TObject* Sender);
void G02andG031Click(TForm_Zentova& f, TObject* Sender);
void G20andG211Click(TForm_Zentova& f, TObject* Sender);
void G64andG611Click(TForm_Zentova& f, TObject* Sender);
void Miscellaneous1Click(TForm_Zentova& f, TObject* Sender);
void CreateKeepoutofRoutObject1Click(TForm_Zentova& f, TObject* Sender);
void CreateConstructionObjects1Click(TForm_Zentova& f, TObject* Sender);
void RoutingaContinuousProfile1Click(TForm_Zentova& f, TObject* Sender);
void UsingKeepoutoffRouting1Click(TForm_Zentova& f, TObject* Sender);
void ChangingAttributelathe1Click(TForm_Zentova& f, TObject* Sender);
void UsingMergetoCreateMultipleCuttingPass1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoCreatewithRoghingPass1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardwithFinishPass1Click(TForm_Zentova& f, TObject* Sender);
void ExecutingGCodewithRoughPass1Click(TForm_Zentova& f, TObject* Sender);
void ExecutingGCodewithFinishPass1Click(TForm_Zentova& f, TObject* Sender);
void configuringGCode1Click(TForm_Zentova& f, TObject* Sender);
void SavingProjectwithRoutingInformation1Click(TForm_Zentova& f, TObject* Sender);
void ChangingToolLocation1Click(TForm_Zentova& f, TObject* Sender);
void DefiningSharpandRoundCuttingTool1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoCreateaSurfaceofRevolution1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoMakeaTappingOperation1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoMakeaThreadingOperation1Click(TForm_Zentova& f, TObject* Sender);
void UsingtheWizardtoMakeaDrillingOperation1Click(TForm_Zentova& f, TObject* Sender);
void CuttingOffaCylindricalPart1Click(TForm_Zentova& f, TObject* Sender);

}  // namespace help
