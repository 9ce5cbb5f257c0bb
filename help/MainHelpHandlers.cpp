// Help documents and the About box: the 41 tutorials of Help > Quick Start Video, Help
// Topics (the manual), About, and the Help menu's state per machine kind.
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

void TForm_Zentova::HelpTopics1Click(TObject* Sender) {
  TRACE("TForm_Zentova::HelpTopics1Click");
  // The manual is in English whatever the language of the menus.
  OpenHelpDocument(HelpManualName, HelpDocumentPath(HelpManualName));
}

void TForm_Zentova::About1Click(TObject* Sender) {
  TRACE("TForm_Zentova::About1Click");
  MessageBox(MessageTable[226], MessageTable[532], MB_OK);
  refreshrequest = true;
}

void TForm_Zentova::SetHelpMenuForMachineKind() {
  TRACE("TForm_Zentova::SetHelpMenuForMachineKind");
  Lathe1->SetVisible(lathemode != 0);
  for (TMenuItem* m : {AdvancedTopics1, Routing1, GCode1}) m->SetEnabled(designmode == 0);
}

void TForm_Zentova::UsingMouseClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UsingMouseClkEvent");
  OpenTutorial("using_mouse");
}

void TForm_Zentova::UsingShortcutClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UsingShortcutClkEvent");
  OpenTutorial("using_shortcut");
}

void TForm_Zentova::UsingZoomClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UsingZoomClkEvent");
  OpenTutorial("using_zoom");
}

void TForm_Zentova::UsingSnapClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UsingSnapClkEvent");
  OpenTutorial("using_snap");
}

void TForm_Zentova::DrawObjectsClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::DrawObjectsClkEvent");
  OpenTutorial("draw_object");
}

void TForm_Zentova::ObjectInfoClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ObjectInfoClkEvent");
  OpenTutorial("object_info");
}

void TForm_Zentova::ImportDXFClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ImportDXFClkEvent");
  OpenTutorial("import_dxf");
}

void TForm_Zentova::ExportDXFClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ExportDXFClkEvent");
  OpenTutorial("export_dxf");
}

void TForm_Zentova::ChangeAttributesClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ChangeAttributesClkEvent");
  OpenTutorial("change_attribute");
}

void TForm_Zentova::CreatePocketClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::CreatePocketClkEvent");
  OpenTutorial("pocket");
}

void TForm_Zentova::UsingLettersClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::UsingLettersClkEvent");
  OpenTutorial("letters");
}

void TForm_Zentova::RoutLetterClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::RoutLetterClkEvent");
  OpenTutorial("rout_letter");
}

void TForm_Zentova::AutoOffsetClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::AutoOffsetClkEvent");
  OpenTutorial("auto_offset");
}

void TForm_Zentova::ExportGCodeClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::ExportGCodeClkEvent");
  OpenTutorial("export_gcode");
}

void TForm_Zentova::MergePartClkEvent(TObject* Sender) {
  TRACE("TForm_Zentova::MergePartClkEvent");
  OpenTutorial("merge_part");
}

void TForm_Zentova::G00andG011Click(TObject* Sender) {
  TRACE("TForm_Zentova::G00andG011Click");
  OpenTutorial("g00_g01");
}

void TForm_Zentova::G90andG911Click(TObject* Sender) {
  TRACE("TForm_Zentova::G90andG911Click");
  OpenTutorial("g90_g91");
}

void TForm_Zentova::G02andG031Click(TObject* Sender) {
  TRACE("TForm_Zentova::G02andG031Click");
  OpenTutorial("g02_g03");
}

void TForm_Zentova::G20andG211Click(TObject* Sender) {
  TRACE("TForm_Zentova::G20andG211Click");
  OpenTutorial("g20_g21");
}

void TForm_Zentova::G64andG611Click(TObject* Sender) {
  TRACE("TForm_Zentova::G64andG611Click");
  OpenTutorial("g64_g61");
}

void TForm_Zentova::Miscellaneous1Click(TObject* Sender) {
  TRACE("TForm_Zentova::Miscellaneous1Click");
  OpenTutorial("g_misc");
}

void TForm_Zentova::CreateKeepoutofRoutObject1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CreateKeepoutofRoutObject1Click");
  OpenTutorial("create_keep_out_lathe");
}

void TForm_Zentova::CreateConstructionObjects1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CreateConstructionObjects1Click");
  OpenTutorial("create_construction_lathe");
}

void TForm_Zentova::RoutingaContinuousProfile1Click(TObject* Sender) {
  TRACE("TForm_Zentova::RoutingaContinuousProfile1Click");
  OpenTutorial("rout_profile_lathe");
}

void TForm_Zentova::UsingKeepoutoffRouting1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingKeepoutoffRouting1Click");
  OpenTutorial("keep_out_rout_lathe");
}

void TForm_Zentova::ChangingAttributelathe1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ChangingAttributelathe1Click");
  OpenTutorial("change_attribute_lathe");
}

void TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingMergetoCreateMultipleCuttingPass1Click");
  OpenTutorial("merge_profile_lathe");
}

void TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreatewithRoghingPass1Click");
  OpenTutorial("wizard_profile_rough_lathe");
}

void TForm_Zentova::UsingtheWizardwithFinishPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardwithFinishPass1Click");
  OpenTutorial("wizard_profile_finish_lathe");
}

void TForm_Zentova::ExecutingGCodewithRoughPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithRoughPass1Click");
  OpenTutorial("gcode_rough_pass_controller_lathe");
}

void TForm_Zentova::ExecutingGCodewithFinishPass1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ExecutingGCodewithFinishPass1Click");
  OpenTutorial("gcode_finish_pass_controller_lathe");
}

void TForm_Zentova::configuringGCode1Click(TObject* Sender) {
  TRACE("TForm_Zentova::configuringGCode1Click");
  OpenTutorial("config_export_lathe");
}

void TForm_Zentova::SavingProjectwithRoutingInformation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::SavingProjectwithRoutingInformation1Click");
  OpenTutorial("save_rout_lathe");
}

void TForm_Zentova::ChangingToolLocation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ChangingToolLocation1Click");
  OpenTutorial("tool_location_lathe");
}

void TForm_Zentova::DefiningSharpandRoundCuttingTool1Click(TObject* Sender) {
  TRACE("TForm_Zentova::DefiningSharpandRoundCuttingTool1Click");
  OpenTutorial("round_tool_lathe");
}

void TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateaSurfaceofRevolution1Click");
  OpenTutorial("surf_revo_wizard");
}

void TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoCreateanInnerSurfaceofRevolution1Click");
  OpenTutorial("surf_rev_inner_wizard");
}

void TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaTappingOperation1Click");
  OpenTutorial("tapping_wizard");
}

void TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaThreadingOperation1Click");
  OpenTutorial("threading_wizard");
}

void TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click(TObject* Sender) {
  TRACE("TForm_Zentova::UsingtheWizardtoMakeaDrillingOperation1Click");
  OpenTutorial("drilling_wizard");
}

void TForm_Zentova::CuttingOffaCylindricalPart1Click(TObject* Sender) {
  TRACE("TForm_Zentova::CuttingOffaCylindricalPart1Click");
  OpenTutorial("cutting_off");
}
