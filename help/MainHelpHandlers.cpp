// Help documents and the About box: the 41 tutorials of Help > Quick Start Video, Help
// Topics (the manual), About, and the Help menu's state per machine kind.
#include "help/Help.h"
#include <QFileInfo>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "help/HelpDocuments.h"
#include "help/HelpTexts.h"
#include "model/MachineKind.h"
#include "model/Messages.h"
#include "platform/Services.h"
#include "platform/Trace.h"

String HelpDocumentPath(const String& name) {
  TRACE("HelpDocumentPath");
  // Only a folder named from the root counts: a bare or relative name would be looked
  // up in whatever folder the program was started from.
  const String& folder = Form_Zentova->programfolder;
  if (folder.isEmpty() || QFileInfo(folder).isRelative()) return String();
  return ProgramFile(name);
}

String TutorialPath(const String& stem) {
  TRACE("TutorialPath");
  const String video = HelpDocumentPath(stem + ".wmv");
  if (!video.isEmpty() && QFileInfo(video).isFile()) return video;
  return HelpDocumentPath(stem + ".html");
}

void OpenHelpDocument(const String& name, const String& path) {
  TRACE("OpenHelpDocument");
  String message;
  if (path.isEmpty() || !QFileInfo(path).isFile())
    message = HelpText(HelpTextId::DocumentMissing, path.isEmpty() ? name : path);
  else if (!services().shell->OpenDocument(path))
    message = HelpText(HelpTextId::DocumentNotOpened, path);
  if (message.isEmpty()) return;
  MessageBox(message, MessageTable[213], MB_OK);
  Form_Zentova->refreshrequest = true;
}

namespace {

void OpenTutorial(const char* stem) {
  TRACE("OpenTutorial");
  OpenHelpDocument(String(stem) + ".html", TutorialPath(stem));
}

}  // namespace

namespace help {
void HelpTopics1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::HelpTopics1Click");
  // The manual is in English whatever the language of the menus.
  OpenHelpDocument(HelpManualName, HelpDocumentPath(HelpManualName));
}

void About1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::About1Click");
  MessageBox(MessageTable[226], MessageTable[532], MB_OK);
  f.refreshrequest = true;
}

void SetHelpMenuForMachineKind(TForm_Zentova& f) {
  TRACE("TForm_Zentova::SetHelpMenuForMachineKind");
  f.Lathe1->SetVisible(lathemode != 0);
  for (TMenuItem* m : {f.AdvancedTopics1, f.Routing1, f.GCode1}) m->SetEnabled(designmode == 0);
}

void UsingMouseClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingMouseClkEvent");
  OpenTutorial("using_mouse");
}

void UsingShortcutClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingShortcutClkEvent");
  OpenTutorial("using_shortcut");
}

void UsingZoomClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingZoomClkEvent");
  OpenTutorial("using_zoom");
}

void UsingSnapClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingSnapClkEvent");
  OpenTutorial("using_snap");
}

void DrawObjectsClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::DrawObjectsClkEvent");
  OpenTutorial("draw_object");
}

void ObjectInfoClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ObjectInfoClkEvent");
  OpenTutorial("object_info");
}

void ImportDXFClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ImportDXFClkEvent");
  OpenTutorial("import_dxf");
}

void ExportDXFClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ExportDXFClkEvent");
  OpenTutorial("export_dxf");
}

void ChangeAttributesClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ChangeAttributesClkEvent");
  OpenTutorial("change_attribute");
}

void CreatePocketClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::CreatePocketClkEvent");
  OpenTutorial("pocket");
}

void UsingLettersClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingLettersClkEvent");
  OpenTutorial("letters");
}

void RoutLetterClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::RoutLetterClkEvent");
  OpenTutorial("rout_letter");
}

void AutoOffsetClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::AutoOffsetClkEvent");
  OpenTutorial("auto_offset");
}

void ExportGCodeClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ExportGCodeClkEvent");
  OpenTutorial("export_gcode");
}

void MergePartClkEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::MergePartClkEvent");
  OpenTutorial("merge_part");
}

void G00andG011Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::G00andG011Click");
  OpenTutorial("g00_g01");
}

void G90andG911Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::G90andG911Click");
  OpenTutorial("g90_g91");
}

void G02andG031Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::G02andG031Click");
  OpenTutorial("g02_g03");
}

void G20andG211Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::G20andG211Click");
  OpenTutorial("g20_g21");
}

void G64andG611Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::G64andG611Click");
  OpenTutorial("g64_g61");
}

void Miscellaneous1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::Miscellaneous1Click");
  OpenTutorial("g_misc");
}

void CreateKeepoutofRoutObject1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::CreateKeepoutofRoutObject1Click");
  OpenTutorial("create_keep_out_lathe");
}

void CreateConstructionObjects1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::CreateConstructionObjects1Click");
  OpenTutorial("create_construction_lathe");
}

void RoutingaContinuousProfile1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::RoutingaContinuousProfile1Click");
  OpenTutorial("rout_profile_lathe");
}

void UsingKeepoutoffRouting1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingKeepoutoffRouting1Click");
  OpenTutorial("keep_out_rout_lathe");
}

void ChangingAttributelathe1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ChangingAttributelathe1Click");
  OpenTutorial("change_attribute_lathe");
}

void UsingMergetoCreateMultipleCuttingPass1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click");
  OpenTutorial("merge_profile_lathe");
}

void UsingtheWizardtoCreatewithRoghingPass1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click");
  OpenTutorial("wizard_profile_rough_lathe");
}

void UsingtheWizardwithFinishPass1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardwithFinishPass1Click");
  OpenTutorial("wizard_profile_finish_lathe");
}

void ExecutingGCodewithRoughPass1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithRoughPass1Click");
  OpenTutorial("gcode_rough_pass_controller_lathe");
}

void ExecutingGCodewithFinishPass1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithFinishPass1Click");
  OpenTutorial("gcode_finish_pass_controller_lathe");
}

void configuringGCode1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::configuringGCode1Click");
  OpenTutorial("config_export_lathe");
}

void SavingProjectwithRoutingInformation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::SavingProjectwithRoutingInformation1Click");
  OpenTutorial("save_rout_lathe");
}

void ChangingToolLocation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::ChangingToolLocation1Click");
  OpenTutorial("tool_location_lathe");
}

void DefiningSharpandRoundCuttingTool1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::DefiningSharpandRoundCuttingTool1Click");
  OpenTutorial("round_tool_lathe");
}

void UsingtheWizardtoCreateaSurfaceofRevolution1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click");
  OpenTutorial("surf_revo_wizard");
}

void UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click");
  OpenTutorial("surf_rev_inner_wizard");
}

void UsingtheWizardtoMakeaTappingOperation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click");
  OpenTutorial("tapping_wizard");
}

void UsingtheWizardtoMakeaThreadingOperation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click");
  OpenTutorial("threading_wizard");
}

void UsingtheWizardtoMakeaDrillingOperation1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click");
  OpenTutorial("drilling_wizard");
}

void CuttingOffaCylindricalPart1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("TForm_Zentova::CuttingOffaCylindricalPart1Click");
  OpenTutorial("cutting_off");
}
}  // namespace help

// The main window's members of this file, each the function of the same name above.
void TForm_Zentova::HelpTopics1Click(TObject* Sender) { help::HelpTopics1Click(*this, Sender); }
void TForm_Zentova::About1Click(TObject* Sender) { help::About1Click(*this, Sender); }
void TForm_Zentova::SetHelpMenuForMachineKind() { help::SetHelpMenuForMachineKind(*this); }
void TForm_Zentova::UsingMouseClkEvent(TObject* Sender) { help::UsingMouseClkEvent(*this, Sender); }
void TForm_Zentova::UsingShortcutClkEvent(TObject* Sender) { help::UsingShortcutClkEvent(*this, Sender); }
void TForm_Zentova::UsingZoomClkEvent(TObject* Sender) { help::UsingZoomClkEvent(*this, Sender); }
void TForm_Zentova::UsingSnapClkEvent(TObject* Sender) { help::UsingSnapClkEvent(*this, Sender); }
void TForm_Zentova::DrawObjectsClkEvent(TObject* Sender) { help::DrawObjectsClkEvent(*this, Sender); }
void TForm_Zentova::ObjectInfoClkEvent(TObject* Sender) { help::ObjectInfoClkEvent(*this, Sender); }
void TForm_Zentova::ImportDXFClkEvent(TObject* Sender) { help::ImportDXFClkEvent(*this, Sender); }
void TForm_Zentova::ExportDXFClkEvent(TObject* Sender) { help::ExportDXFClkEvent(*this, Sender); }
void TForm_Zentova::ChangeAttributesClkEvent(TObject* Sender) { help::ChangeAttributesClkEvent(*this, Sender); }
void TForm_Zentova::CreatePocketClkEvent(TObject* Sender) { help::CreatePocketClkEvent(*this, Sender); }
void TForm_Zentova::UsingLettersClkEvent(TObject* Sender) { help::UsingLettersClkEvent(*this, Sender); }
void TForm_Zentova::RoutLetterClkEvent(TObject* Sender) { help::RoutLetterClkEvent(*this, Sender); }
void TForm_Zentova::AutoOffsetClkEvent(TObject* Sender) { help::AutoOffsetClkEvent(*this, Sender); }
void TForm_Zentova::ExportGCodeClkEvent(TObject* Sender) { help::ExportGCodeClkEvent(*this, Sender); }
void TForm_Zentova::MergePartClkEvent(TObject* Sender) { help::MergePartClkEvent(*this, Sender); }
void TForm_Zentova::G00andG011Click(TObject* Sender) { help::G00andG011Click(*this, Sender); }
void TForm_Zentova::G90andG911Click(TObject* Sender) { help::G90andG911Click(*this, Sender); }
void TForm_Zentova::G02andG031Click(TObject* Sender) { help::G02andG031Click(*this, Sender); }
void TForm_Zentova::G20andG211Click(TObject* Sender) { help::G20andG211Click(*this, Sender); }
void TForm_Zentova::G64andG611Click(TObject* Sender) { help::G64andG611Click(*this, Sender); }
void TForm_Zentova::Miscellaneous1Click(TObject* Sender) { help::Miscellaneous1Click(*this, Sender); }
void TForm_Zentova::CreateKeepoutofRoutObject1Click(TObject* Sender) { help::CreateKeepoutofRoutObject1Click(*this, Sender); }
void TForm_Zentova::CreateConstructionObjects1Click(TObject* Sender) { help::CreateConstructionObjects1Click(*this, Sender); }
void TForm_Zentova::RoutingaContinuousProfile1Click(TObject* Sender) { help::RoutingaContinuousProfile1Click(*this, Sender); }
void TForm_Zentova::UsingKeepoutoffRouting1Click(TObject* Sender) { help::UsingKeepoutoffRouting1Click(*this, Sender); }
void TForm_Zentova::ChangingAttributelathe1Click(TObject* Sender) { help::ChangingAttributelathe1Click(*this, Sender); }
void TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click(TObject* Sender) { help::UsingMergetoCreateMultipleCuttingPass1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click(TObject* Sender) { help::UsingtheWizardtoCreatewithRoghingPass1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardwithFinishPass1Click(TObject* Sender) { help::UsingtheWizardwithFinishPass1Click(*this, Sender); }
void TForm_Zentova::ExecutingGCodewithRoughPass1Click(TObject* Sender) { help::ExecutingGCodewithRoughPass1Click(*this, Sender); }
void TForm_Zentova::ExecutingGCodewithFinishPass1Click(TObject* Sender) { help::ExecutingGCodewithFinishPass1Click(*this, Sender); }
void TForm_Zentova::configuringGCode1Click(TObject* Sender) { help::configuringGCode1Click(*this, Sender); }
void TForm_Zentova::SavingProjectwithRoutingInformation1Click(TObject* Sender) { help::SavingProjectwithRoutingInformation1Click(*this, Sender); }
void TForm_Zentova::ChangingToolLocation1Click(TObject* Sender) { help::ChangingToolLocation1Click(*this, Sender); }
void TForm_Zentova::DefiningSharpandRoundCuttingTool1Click(TObject* Sender) { help::DefiningSharpandRoundCuttingTool1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click(TObject* Sender) { help::UsingtheWizardtoCreateaSurfaceofRevolution1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(TObject* Sender) { help::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click(TObject* Sender) { help::UsingtheWizardtoMakeaTappingOperation1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click(TObject* Sender) { help::UsingtheWizardtoMakeaThreadingOperation1Click(*this, Sender); }
void TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click(TObject* Sender) { help::UsingtheWizardtoMakeaDrillingOperation1Click(*this, Sender); }
void TForm_Zentova::CuttingOffaCylindricalPart1Click(TObject* Sender) { help::CuttingOffaCylindricalPart1Click(*this, Sender); }
