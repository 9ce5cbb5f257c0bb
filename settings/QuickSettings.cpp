// The quick-setting presets: a material, a motor and a controller pick fill the rate
// edits, the spindle speed and the G-code options as if the user had typed them; APPLY
// makes them the settings. Each pick shows its picture from the program folder.
#include <utility>

#include "core/Bitmaps.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "settings/ConfigControls.h"
#include "settings/ConfigPanel.h"

using namespace configcontrols;

namespace {

// One material preset. The rates stay in centimetres per minute here; RateText gets them together
// with the display unit when the preset is applied.
struct MaterialRow {
  const char* picture;  // without ".bmp"
  double cutting, down;  // cm per minute
  int spindle;
};
// The row's position is its identity: the click handlers pass 0 to 5 as literal numbers, so
// inserting or reordering rows means changing those numbers too.
const MaterialRow MaterialRows[6] = {
    {"config_mat_sftplast", 75, 30, 24000}, {"config_mat_hrdplast", 45, 24, 16500},
    {"config_mat_partwood", 60, 30, 24000}, {"config_mat_hardwood", 45, 21, 18000},
    {"config_mat_alumi", 6, 12, 7500},      {"config_mat_steel", 6, 3, 3500},
};

struct MotorRow {
  const char* picture;
  double rapid;
};
// Indexed 0 to 3 by the motor handlers. The first three rows share a rapid rate of 90 and differ
// only in their picture; the last has 240.
const MotorRow MotorRows[4] = {{"config_mot_3stp0svr", 90},
                               {"config_mot_xystp_zsvr", 90},
                               {"config_mot_zstp_xysvr", 90},
                               {"config_mot_0stp3svr", 240}};

enum Style { G00, G0 };
// Keep matches neither test at the end of the controller preset, so the extension chosen before
// stays in force.
enum Extension { Keep = -1, NC = 0, NGC = 1 };
// One controller preset. Apart from lathepicture and metric, the flags go straight into check
// boxes, so a false here actively clears its box rather than leaving it alone.
struct ControllerRow {
  const char* picture;  // null: the picture is cleared
  bool lathepicture;
  bool bycontroller, swap, feed, g61, linenumbers, sameline;
  Style style;
  Extension extension;
  bool metric;  // switches the window to centimetres first
};
// Indexed 0 to 13 by the controller handlers, so the order must match their numbers. Only row 0
// has a lathe picture, only rows 0 and 4 set bycontroller, and only row 4 switches to centimetres.
// Row 0 picks NC and row 3 NGC; the other twelve keep the extension.
const ControllerRow ControllerRows[14] = {
    {"config_cnc_tarnbix", true, true, false, false, true, true, true, G00, NC, false},
    {"config_cnc_mach3", false, false, false, true, true, true, true, G00, Keep, false},
    {"config_cnc_mach4", false, false, false, true, true, true, true, G00, Keep, false},
    {"config_cnc_emc2", false, false, false, true, true, false, false, G0, NGC, false},
    {"config_cnc_elu860", false, true, false, false, true, false, false, G00, Keep, true},
    {"config_cnc_maxnc", false, false, false, true, false, true, true, G0, Keep, false},
    {"config_cnc_fanuc", false, false, false, true, true, true, true, G00, Keep, false},
    {"config_cnc_haas", false, false, false, true, true, true, true, G00, Keep, false},
    {"config_cnc_mazak", false, false, false, true, true, true, true, G00, Keep, false},
    {nullptr, false, false, false, true, false, false, false, G00, Keep, false},
    {nullptr, false, false, false, true, true, true, true, G00, Keep, false},
    {nullptr, false, false, false, true, false, true, false, G0, Keep, false},
    {nullptr, false, false, false, true, false, false, false, G00, Keep, false},
    {nullptr, false, false, false, true, true, true, false, G0, Keep, false},
};

// Loads a picture into its group's buffer and shows it; false (the error reported,
// nothing filled) when the file cannot be read.
bool ShowPicture(TBitmap* buffer, TImage* image, const String& file) {
  // The load comes before the image is touched, so a failed read skips the assignment, and the
  // false result lets the caller stop before it changes a setting.
  try {
    buffer->LoadFromFile(ProgramFile(file));
  } catch (const Exception& e) {
    ShowMessage(e.Message);
    return false;
  }
  image->Picture()->Assign(buffer);
  return true;
}

// The suffix needs both the row's consent and lathe mode: "config_mat_steel" becomes
// "config_mat_steel_lathe.bmp" with both, and "config_mat_steel.bmp" otherwise. The diagnostic
// kind also sets lathemode, so it gets the lathe pictures too.
String PictureName(const char* base, bool lathe) {
  return String(base) + (lathe && lathemode ? "_lathe.bmp" : ".bmp");
}

// Sets a flag for the lifetime of a preset.
class Filling {
 public:
  // The previous value is kept rather than assumed false, so a preset started inside another does
  // not end the outer one's filling. The flag is held by reference and must outlive this object.
  explicit Filling(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  // Runs on each way out of the preset, an exception included, so the flag cannot stay set by
  // accident.
  ~Filling() { flag_ = old_; }

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

// Applies one material row: picture first, then cutting rate, down rate and spindle speed. The row
// is not range-checked and must be 0 to 5.
void TForm_ConfigPanel::QuickSettingMaterial(int row) {
  TRACE("TForm_ConfigPanel::QuickSettingMaterial");
  // A click that arrives while the window is hidden must not overwrite the edits.
  if (!Visible()) return;
  const MaterialRow& m = MaterialRows[row];
  // An unreadable picture abandons the whole preset: the rates and check boxes keep their values,
  // although the radio was clicked.
  if (!ShowPicture(configmatbitmap, Image1, PictureName(m.picture, true))) return;
  // Lives to the end of the method, so the flag is still set during the two closing calls as well
  // as while the edits are filled.
  Filling filling(quicksettingfilling);
  const bool metric = DisplayMetric();
  // CheckBox14 goes with the rate in Edit9 and CheckBox15 with the one in Edit10. A controller row
  // with bycontroller may have ticked both, so each is cleared before its rate is filled in.
  if (CheckBox14->Checked()) CheckBox14->SetChecked(false);
  Edit9->SetText(RateText(m.cutting, metric));
  if (CheckBox15->Checked()) CheckBox15->SetChecked(false);
  Edit10->SetText(RateText(m.down, metric));
  // In the plasma wording Edit11 holds the torch-off dwell time in milliseconds. Writing a spindle
  // speed there would turn 24000 into a dwell of 24 seconds.
  if (!torchmode) Edit11->SetText(IntToStr(m.spindle));
  setcncmilltolathemillfunc();
  applysettingtext(false);
}

// Works like the material preset but fills a single value, the rapid rate in Edit8, after clearing
// CheckBox13. The row must be 0 to 3.
void TForm_ConfigPanel::QuickSettingMotor(int row) {
  TRACE("TForm_ConfigPanel::QuickSettingMotor");
  if (!Visible()) return;
  const MotorRow& m = MotorRows[row];
  if (!ShowPicture(configmotbitmap, Image2, PictureName(m.picture, true))) return;
  Filling filling(quicksettingfilling);
  if (CheckBox13->Checked()) CheckBox13->SetChecked(false);
  Edit8->SetText(RateText(m.rapid, DisplayMetric()));
  setcncmilltolathemillfunc();
}

// Applies one controller row, which must be 0 to 13. It sets options only and writes no rate edit,
// so rates from a material or motor pick stay in their edits unless a change handler alters them.
void TForm_ConfigPanel::QuickSettingController(int row) {
  TRACE("TForm_ConfigPanel::QuickSettingController");
  if (!Visible()) return;
  const ControllerRow& c = ControllerRows[row];
  // A row without a picture reads no file, so it cannot be stopped by a load error; the image is
  // emptied so that the previous controller's picture does not remain.
  if (c.picture) {
    if (!ShowPicture(configcncbitmap, Image3, PictureName(c.picture, c.lathepicture))) return;
  } else {
    Image3->Picture()->Assign(nullptr);
  }
  Filling filling(quicksettingfilling);
  // Done before the other options are set. A false value does not switch back to inches: the unit
  // in force simply stays.
  if (c.metric) RadioButton5->SetChecked(true);
  // The three rate boxes change together. With row 0 they are all ticked; picking a material
  // afterwards clears 14 and 15, and picking a motor clears 13.
  for (TCheckBox* b : {CheckBox13, CheckBox14, CheckBox15}) b->SetChecked(c.bycontroller);
  // No row sets swap, so picking a controller clears this box whatever it held.
  CheckBox4->SetChecked(c.swap);
  CheckBox5->SetChecked(c.feed);
  CheckBox12->SetChecked(c.g61);
  if (c.style == G0) {
    RadioButton19->SetChecked(true);
  } else {
    RadioButton19->SetChecked(false);
    RadioButton20->SetChecked(true);
  }
  CheckBox9->SetChecked(c.linenumbers);
  CheckBox10->SetChecked(c.sameline);
  // There is no final else on purpose of the Keep value: with it, both radios are left as they
  // are.
  if (c.extension == NC) RadioButtonGCodeFileExtensionNC->SetChecked(true);
  else if (c.extension == NGC) RadioButtonGCodeFileExtensionNGC->SetChecked(true);
  setcncmilltolathemillfunc();
  applysettingtext(false);
}

// The preset radios, each a row of its family.
void TForm_ConfigPanel::SoftPlasticOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SoftPlasticOnClickEvent");
  QuickSettingMaterial(0);
}
void TForm_ConfigPanel::HardPlasticOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HardPlasticOnClickEvent");
  QuickSettingMaterial(1);
}
void TForm_ConfigPanel::PlasticBoardOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::PlasticBoardOnClickEvent");
  QuickSettingMaterial(2);
}
void TForm_ConfigPanel::HardWoodOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HardWoodOnClickEvent");
  QuickSettingMaterial(3);
}
void TForm_ConfigPanel::AluminumOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::AluminumOnClickEvent");
  QuickSettingMaterial(4);
}
void TForm_ConfigPanel::SteelOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SteelOnClickEvent");
  QuickSettingMaterial(5);
}
void TForm_ConfigPanel::STPXYZOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::STPXYZOnClickEvent");
  // Also serves the lathe, where this radio is captioned "Stepper X-Z-A": the row and its rapid
  // rate are the same, only the picture differs.
  QuickSettingMotor(0);
}
void TForm_ConfigPanel::STPXYSRVZOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::STPXYSRVZOnClickEvent");
  QuickSettingMotor(1);
}
void TForm_ConfigPanel::SRVXYSTPZOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SRVXYSTPZOnClickEvent");
  QuickSettingMotor(2);
}
void TForm_ConfigPanel::SRVXYZOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::SRVXYZOnClickEvent");
  QuickSettingMotor(3);
}
void TForm_ConfigPanel::TarnbixOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::TarnbixOnClickEvent");
  QuickSettingController(0);
}
void TForm_ConfigPanel::Mach3OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Mach3OnClickEvent");
  QuickSettingController(1);
}
void TForm_ConfigPanel::Mach4OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::Mach4OnClickEvent");
  QuickSettingController(2);
}
void TForm_ConfigPanel::EMC2OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::EMC2OnClickEvent");
  QuickSettingController(3);
}
void TForm_ConfigPanel::ELU860OnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::ELU860OnClickEvent");
  QuickSettingController(4);
}
void TForm_ConfigPanel::MAXNCOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::MAXNCOnClickEvent");
  QuickSettingController(5);
}
void TForm_ConfigPanel::FanucOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FanucOnClickEvent");
  QuickSettingController(6);
}
void TForm_ConfigPanel::HaasOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::HaasOnClickEvent");
  QuickSettingController(7);
}
void TForm_ConfigPanel::MazakOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::MazakOnClickEvent");
  QuickSettingController(8);
}
void TForm_ConfigPanel::TorchMateOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::TorchMateOnClickEvent");
  // Rows 9 to 13 have no picture, so these controllers clear the image.
  QuickSettingController(9);
}
void TForm_ConfigPanel::FlashCutCNCOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::FlashCutCNCOnClickEvent");
  QuickSettingController(10);
}
void TForm_ConfigPanel::DeskCNCOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::DeskCNCOnClickEvent");
  QuickSettingController(11);
}
void TForm_ConfigPanel::TurboCNCOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::TurboCNCOnClickEvent");
  // Row 12 holds the same values as row 9, so both picks give the same options.
  QuickSettingController(12);
}
void TForm_ConfigPanel::USBCNCOnClickEvent(TObject* Sender) {
  TRACE("TForm_ConfigPanel::USBCNCOnClickEvent");
  QuickSettingController(13);
}

// Connects the 24 preset radios (6 materials, 4 motors, 14 controllers) to their handlers. The
// radios must already exist, since each pointer is dereferenced here.
void TForm_ConfigPanel::WireQuickSettings() {
  TRACE("TForm_ConfigPanel::WireQuickSettings");
  using Handler = void (TForm_ConfigPanel::*)(TObject*);
  // The radio numbers do not follow the row order: RadioButton18 leads to material row 2 and
  // RadioButton17 to row 4. A new preset needs a table row, a handler and an entry here.
  const std::pair<TRadioButton*, Handler> presets[] = {
      {RadioButton15, &TForm_ConfigPanel::SoftPlasticOnClickEvent},
      {RadioButton16, &TForm_ConfigPanel::HardPlasticOnClickEvent},
      {RadioButton18, &TForm_ConfigPanel::PlasticBoardOnClickEvent},
      {RadioButton55, &TForm_ConfigPanel::HardWoodOnClickEvent},
      {RadioButton17, &TForm_ConfigPanel::AluminumOnClickEvent},
      {RadioButton23, &TForm_ConfigPanel::SteelOnClickEvent},
      {RadioButton24, &TForm_ConfigPanel::STPXYZOnClickEvent},
      {RadioButton43, &TForm_ConfigPanel::STPXYSRVZOnClickEvent},
      {RadioButton25, &TForm_ConfigPanel::SRVXYSTPZOnClickEvent},
      {RadioButton44, &TForm_ConfigPanel::SRVXYZOnClickEvent},
      {RadioButton46, &TForm_ConfigPanel::TarnbixOnClickEvent},
      {RadioButton11, &TForm_ConfigPanel::Mach3OnClickEvent},
      {RadioButton48, &TForm_ConfigPanel::Mach4OnClickEvent},
      {RadioButton12, &TForm_ConfigPanel::EMC2OnClickEvent},
      {RadioButton47, &TForm_ConfigPanel::ELU860OnClickEvent},
      {RadioButton49, &TForm_ConfigPanel::MAXNCOnClickEvent},
      {RadioButton14, &TForm_ConfigPanel::FanucOnClickEvent},
      {RadioButton45, &TForm_ConfigPanel::HaasOnClickEvent},
      {RadioButton52, &TForm_ConfigPanel::MazakOnClickEvent},
      {RadioButton13, &TForm_ConfigPanel::TorchMateOnClickEvent},
      {RadioButton50, &TForm_ConfigPanel::FlashCutCNCOnClickEvent},
      {RadioButton53, &TForm_ConfigPanel::DeskCNCOnClickEvent},
      {RadioButton54, &TForm_ConfigPanel::TurboCNCOnClickEvent},
      {RadioButton51, &TForm_ConfigPanel::USBCNCOnClickEvent},
  };
  for (const auto& [radio, handler] : presets) {
    // A plain copy, because C++ before C++20 does not let a lambda capture a structured binding.
    // Capturing it by value also matters because the local table is gone when a click arrives.
    auto h = handler;
    radio->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  }
}
