// The main window's own parts of its first showing (app/Startup.cpp runs the whole
// sequence): the axis picture, the work-area menu, the command line's project path and
// the registration with the machine-control program. Also the paint handler.
#include <initializer_list>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "core/Handover.h"
#include "core/Startup.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/WorkPreset.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

// A picture that cannot be read is named once and left empty; the caller goes on.
void TForm_Zentova::loadaxispicturefunc() {
  TRACE("TForm_Zentova::loadaxispicturefunc");
  // An origin outside 0 to 4 has no picture name, so the axis picture shown so far stays.
  if (workspaceorigin < 0 || workspaceorigin > 4) return;
  const String file = ProgramFile(FramePictureFile("axis", workspaceorigin, lefthanded));
  try {
    axisbitmap->LoadFromFile(file);
  } catch (const Exception& e) {
    axisbitmap->Clear();
    ShowMessage(e.Message);
    // Has the next timer tick give the focus back to the window after the message box.
    refreshrequest = true;
  }
  // Runs after a failed load too, so the cleared bitmap replaces the picture of the previous
  // frame.
  ImageAxis->Picture()->Assign(axisbitmap);
}

String FramePictureFile(const char* prefix, int32_t origin, bool lefthanded) {
  static const char* const origins[5] = {"topleft", "bottomleft", "middle", "topright", "bottomright"};
  if (origin < 0 || origin > 4) return String();
  // Origin 1 with a left-handed frame and the prefix "axis" gives axis_lefthand_bottomleft.bmp.
  return QString("%1_%2_%3.bmp").arg(QString::fromLatin1(prefix), lefthanded ? "lefthand" : "righthand", origins[origin]);
}

String CommandLinePath(const String& commandline) {
  // The size test keeps a lone quote as it is, since that one character both starts and ends the
  // text.
  if (commandline.size() >= 2 && commandline.startsWith('"') && commandline.endsWith('"'))
    return ZentovaAttributeClass::removeQuote(commandline);
  return commandline;
}

void TForm_Zentova::workareamenucheckfunc(double w, double h) {
  TRACE("TForm_Zentova::workareamenucheckfunc");
  // Sizes come in centimetres; with inches in use, 30.48 becomes 12 before the match.
  const double unit = Conv->unitmetric ? 1.0 : 2.54;
  const WorkPreset* preset = MatchingWorkPreset(w / unit, h / unit, Conv->unitmetric);
  // Presets are told apart by address; any other result, null included, checks the custom entry
  // and leaves its caption alone.
  if (preset == &WorkPresetSmall) {
    Work12x16->SetChecked(true);
    Work24x32->SetChecked(false);
    WorkCustom2->SetChecked(false);
    WorkCustom2->SetCaption(Attribute->MessageTable[463]);
  } else if (preset == &WorkPresetLarge) {
    Work24x32->SetChecked(true);
    Work12x16->SetChecked(false);
    WorkCustom2->SetChecked(false);
    WorkCustom2->SetCaption(Attribute->MessageTable[463]);
  } else {
    Work12x16->SetChecked(false);
    Work24x32->SetChecked(false);
    WorkCustom2->SetChecked(true);
  }
}

void TForm_Zentova::registerhandoverfunc() {
  TRACE("TForm_Zentova::registerhandoverfunc");
  SettingsStoreService* store = services().settings.get();
  const String key = HandoverKey();
  handovervalues[2] = "0";
  if (store) {
    if (store->KeyExists(key)) {
      if (store->ValueExists(key, handovernames[2])) handovervalues[2] = store->ReadString(key, handovernames[2]);
    } else {
      store->CreateKey(key);
    }
  }
  // Flags already stored under the key are kept, and this program's two are added to them.
  HandoverFlags = ParseHandoverFlags(handovervalues[2]) | HandoverDrawingRunning | HandoverWantWindow;
  handovervalues[0] = String::number(Left());
  handovervalues[1] = String::number(Top());
  handovervalues[2] = FormatHandoverFlags(HandoverFlags);
  handovervalues[3] = "none";
  // Asks again because creating the key may have failed; handoverwritten then stays unset here,
  // and PollHandover does nothing without it.
  if (!store || !store->KeyExists(key)) return;
  store->WriteStrings(key, handovernames, handovervalues);
  handoverwritten = true;
}

void TForm_Zentova::Border(TObject* Sender) {
  TRACE("TForm_Zentova::Border");
  fullrefresh = true;
  Attribute->UpdateFillExtArea();
  fullrefresh = false;
  // Orders one more full repaint from TimerEvent: the next tick lowers 2 to 1, the one after finds
  // 1, repaints and sets -1, and the third returns it to 0.
  Tag = 2;
}
