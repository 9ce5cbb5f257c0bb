/*
 * Saves what the settings windows and parts of the main window show before a test, and puts it
 * back afterwards. SetUp reads the values and stores closures holding them in restore_; TearDown
 * hides the settings windows, runs the closures from last to first and empties the list. State
 * that SetUp does not record is left for the test or the base fixture to reset. Kind and Open work
 * through f, so they need SetUp to have run.
 */
#include "SettingsFixture.h"

#include "core/Globals.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "settings/ColourSelect.h"
#include "settings/DesignSelect.h"
#include "settings/Settings.h"
#include "toolpath/Pocket.h"

namespace {

// What a control shows, taken so that it can be put back.
void Snapshot(TControl* c, std::vector<std::function<void()>>& out) {
  const bool visible = c->Visible();
  const bool enabled = c->Enabled();
  const int left = c->Left();
  const TColor color = c->Color();
  // The values are copied into the closure but the control is held by pointer, so it has to live
  // until TearDown.
  out.push_back([=] {
    c->SetVisible(visible);
    c->SetEnabled(enabled);
    c->SetLeft(left);
    c->SetColor(color);
  });
  // These casts are separate tests, not an else chain: a label gets the common entry above and a
  // second one for its text and font.
  if (auto* l = dynamic_cast<TLabel*>(c)) {
    const String caption = l->Caption();
    const int size = l->Font()->Size();
    const TColor fontcolor = l->Font()->Color();
    const bool bold = l->Font()->Style().Bold;
    out.push_back([=] {
      l->SetCaption(caption);
      l->Font()->SetSize(size);
      l->Font()->SetColor(fontcolor);
      l->Font()->SetBold(bold);
    });
  }
  if (auto* b = dynamic_cast<TTwoStateButton*>(c)) {
    const String caption = b->Caption();
    out.push_back([=] { b->SetCaption(caption); });
  }
  if (auto* t = dynamic_cast<TTabSheet*>(c)) {
    const bool tab = t->TabVisible();
    const String caption = t->Caption();
    out.push_back([=] {
      t->SetTabVisible(tab);
      t->SetCaption(caption);
    });
  }
  if (auto* g = dynamic_cast<TGroupBox*>(c)) {
    const String caption = g->Caption();
    out.push_back([=] { g->SetCaption(caption); });
  }
  // A parent's entries go in before those of its children, so the reverse run puts the children
  // back first.
  if (auto* wc = dynamic_cast<TWinControl*>(c))
    for (int i = 0; i < wc->ControlCount(); ++i) Snapshot(wc->Controls(i), out);
}

void SnapshotMenu(TMenuItem* m, std::vector<std::function<void()>>& out) {
  const String caption = m->Caption();
  const bool visible = m->Visible();
  const bool enabled = m->Enabled();
  out.push_back([=] {
    m->SetCaption(caption);
    m->SetVisible(visible);
    m->SetEnabled(enabled);
  });
  for (int i = 0; i < m->Count(); ++i) SnapshotMenu(m->Items(i), out);
}

}  // namespace

void SettingsTest::SetUp() {
  ProgramTest::SetUp();
  f = Form_Zentova;
  w = Form_ConfigPanel;
  tracedisabled = true;
  f->programfolder = BuildProgramFolder();
  for (TControl* c : std::initializer_list<TControl*>{Form_ConfigPanel, Form_DesignSelect, Form_ColourSelect,
                                                      Form_Pocket, f->BitBtn1, f->Bevel7, f->Bevel8, f->Shape3})
    Snapshot(c, restore_);
  const String pocketcaption = Form_Pocket->Caption();
  const int pocketpage = Form_Pocket->PocketPageControl->ActivePageIndex();
  restore_.push_back([=] {
    Form_Pocket->SetCaption(pocketcaption);
    Form_Pocket->PocketPageControl->SetActivePageIndex(pocketpage);
  });
  TMainMenu* menu = f->MainMenu1;
  for (int i = 0; i < menu->Count(); ++i) SnapshotMenu(menu->Items(i), restore_);
  // These values belong to no control walked above, so they need an entry of their own; the
  // closure captures the whole array by value.
  const String words[3] = {drillcaption, depthcaption, editiontitle};
  const DesignAttributes saved = Form_DesignSelect->saveddesign;
  restore_.push_back([=] {
    drillcaption = words[0];
    depthcaption = words[1];
    editiontitle = words[2];
    Form_DesignSelect->saveddesign = saved;
  });
  // The quick-setting choices of an earlier test would keep their presets from firing.
  w->PageControl1->SetActivePageIndex(0);
  w->clearquicksetting();
}

void SettingsTest::TearDown() {
  for (TForm* form : std::initializer_list<TForm*>{Form_ColourSelect, Form_DesignSelect, Form_ConfigPanel})
    form->Hide();
  // Last to first, so that where SetUp ran twice before a TearDown the oldest recorded value is
  // written last and wins.
  for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
  restore_.clear();
  // The main window itself is not in the snapshot list, only some of its controls, so its enabled
  // state is set here directly.
  f->SetEnabled(true);
  ProgramTest::TearDown();
}

// Both globals are set before the call, which is handed nothing but the main window.
void SettingsTest::Kind(int code, bool torch) {
  machinekind = code;
  torchmode = torch ? 1 : 0;
  settings::programversionsetfunc(*f);
}

void SettingsTest::Open() { settings::Configuration1Click(*f, f->OpenConfigurationPanel1); }

void SettingsTest::Inches() {
  Conv->unitmetric = false;
  Conv->unitimperial = true;
}

// An unset variable gives an empty string here, not an error.
String SettingsTest::BuildProgramFolder() { return QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER")); }
