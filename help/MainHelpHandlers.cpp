// Help documents, About, the how-to panel and the CNC MILL button. The tutorials, Help
// Topics, About, the how-to panel's two commands and the CNC MILL button are still to be
// written: each records itself in the call trace and does nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::HelpTopics1Click(TObject* Sender) { TRACE("TForm_Zentova::HelpTopics1Click"); }

void TForm_Zentova::About1Click(TObject* Sender) { TRACE("TForm_Zentova::About1Click"); }

void TForm_Zentova::CNCMILLOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::RuzizuvIZEOnClickEvent"); }

void TForm_Zentova::MoveanObjectOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::MoveanObjectOnClickEvent"); }

void TForm_Zentova::PreviousPageOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::PreviousPageOnClickEvent"); }

void TForm_Zentova::UsingMouseClkEvent(TObject* Sender) { TRACE("TForm_Zentova::UsingMouseClkEvent"); }

void TForm_Zentova::UsingShortcutClkEvent(TObject* Sender) { TRACE("TForm_Zentova::UsingShortcutClkEvent"); }

void TForm_Zentova::UsingZoomClkEvent(TObject* Sender) { TRACE("TForm_Zentova::UsingZoomClkEvent"); }

void TForm_Zentova::UsingSnapClkEvent(TObject* Sender) { TRACE("TForm_Zentova::UsingSnapClkEvent"); }

void TForm_Zentova::DrawObjectsClkEvent(TObject* Sender) { TRACE("TForm_Zentova::DrawObjectsClkEvent"); }

void TForm_Zentova::ObjectInfoClkEvent(TObject* Sender) { TRACE("TForm_Zentova::ObjectInfoClkEvent"); }

void TForm_Zentova::ImportDXFClkEvent(TObject* Sender) { TRACE("TForm_Zentova::ImportDXFClkEvent"); }

void TForm_Zentova::ExportDXFClkEvent(TObject* Sender) { TRACE("TForm_Zentova::ExportDXFClkEvent"); }

void TForm_Zentova::ChangeAttributesClkEvent(TObject* Sender) { TRACE("TForm_Zentova::ChangeAttributesClkEvent"); }

void TForm_Zentova::CreatePocketClkEvent(TObject* Sender) { TRACE("TForm_Zentova::CreatePocketClkEvent"); }

void TForm_Zentova::UsingLettersClkEvent(TObject* Sender) { TRACE("TForm_Zentova::UsingLettersClkEvent"); }

void TForm_Zentova::RoutLetterClkEvent(TObject* Sender) { TRACE("TForm_Zentova::RoutLetterClkEvent"); }

void TForm_Zentova::AutoOffsetClkEvent(TObject* Sender) { TRACE("TForm_Zentova::AutoOffsetClkEvent"); }

void TForm_Zentova::ExportGCodeClkEvent(TObject* Sender) { TRACE("TForm_Zentova::ExportGCodeClkEvent"); }

void TForm_Zentova::MergePartClkEvent(TObject* Sender) { TRACE("TForm_Zentova::MergePartClkEvent"); }

void TForm_Zentova::G00andG011Click(TObject* Sender) { TRACE("TForm_Zentova::G00andG011Click"); }

void TForm_Zentova::G90andG911Click(TObject* Sender) { TRACE("TForm_Zentova::G90andG911Click"); }

void TForm_Zentova::G02andG031Click(TObject* Sender) { TRACE("TForm_Zentova::G02andG031Click"); }

void TForm_Zentova::G20andG211Click(TObject* Sender) { TRACE("TForm_Zentova::G20andG211Click"); }

void TForm_Zentova::G64andG611Click(TObject* Sender) { TRACE("TForm_Zentova::G64andG611Click"); }

void TForm_Zentova::Miscellaneous1Click(TObject* Sender) { TRACE("TForm_Zentova::Miscellaneous1Click"); }

void TForm_Zentova::CreateKeepoutofRoutObject1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CreateKeepoutofRoutObject1Click");
}

void TForm_Zentova::CreateConstructionObjects1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CreateConstructionObjects1Click");
}

void TForm_Zentova::RoutingaContinuousProfile1Click(TObject* Sender) {
  TRACE("TForm_Zentova::RoutingaContinuousProfile1Click");
}

void TForm_Zentova::UsingKeepoutoffRouting1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingKeepoutoffRouting1Click");
}

void TForm_Zentova::ChangingAttributelathe1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ChangingAttributelathe1Click");
}

void TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click");
}

void TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click");
}

void TForm_Zentova::UsingtheWizardwithFinishPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardwithFinishPass1Click");
}

void TForm_Zentova::ExecutingGCodewithRoughPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithRoughPass1Click");
}

void TForm_Zentova::ExecutingGCodewithFinishPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithFinishPass1Click");
}

void TForm_Zentova::configuringGCode1Click(TObject* Sender) { TRACE("TForm_Zentova::configuringGCode1Click"); }

void TForm_Zentova::SavingProjectwithRoutingInformation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::SavingProjectwithRoutingInformation1Click");
}

void TForm_Zentova::ChangingToolLocation1Click(TObject* Sender) { TRACE("TForm_Zentova::ChangingToolLocation1Click"); }

void TForm_Zentova::DefiningSharpandRoundCuttingTool1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DefiningSharpandRoundCuttingTool1Click");
}

void TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click");
}

void TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click");
}

void TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click");
}

void TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click");
}

void TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click");
}

void TForm_Zentova::CuttingOffaCylindricalPart1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CuttingOffaCylindricalPart1Click");
}

// The tutorial controls that are never shown: their handlers only record themselves.
void TForm_Zentova::NextPageOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::NextPageOnClickEvent"); }

void TForm_Zentova::PreviousChapterOnClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::PreviousChapterOnClickEvent");
}

void TForm_Zentova::NexChapterOnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::NexChapterOnClickEvent"); }

void TForm_Zentova::eBookListBox1OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookListBox1OnClickEvent"); }

void TForm_Zentova::eBookButton1OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookButton1OnClickEvent"); }

void TForm_Zentova::eBookButton2OnClickEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookButton2OnClickEvent"); }

void TForm_Zentova::eBookEdit1OnEnterEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookEdit1OnEnterEvent"); }

void TForm_Zentova::eBookEdit2OnEnterEvent(TObject* Sender) { TRACE("TForm_Zentova::eBookEdit2OnEnterEvent"); }
