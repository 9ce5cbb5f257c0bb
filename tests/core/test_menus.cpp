// The main menu as designed: its menus and items, their captions, shortcuts, check marks
// and visibility, the handlers the items reach (also from the keyboard), and the items
// that must do nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <set>
#include <vector>

#include "core/Zentova1.h"
#include "platform/Vcl.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "tests/core/TraceCapture.h"

namespace {

// Compares the menu tree of the main window with tables, then chooses items and watches what runs.
// Item finds a node by name, NamesOf reads one level and ForEachItem walks a whole branch, so the
// structure tests never show the window. The later tests trigger items and ask a TraceCapture
// which functions of the program were entered. The shortcut test alone shows the window and sends
// it real key events; it sets aside the form's OnShow, OnKeyDown and timer state first and puts
// them back at its end.
class MainMenuTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    // The base fixture goes first because the form pointer is copied just once, on the next line.
    // A fatal failure in SetUp keeps the test body from running, so the tests use f without
    // checking it.
    ProgramTest::SetUp();
    f = Form_Zentova;
    ASSERT_NE(f, nullptr);
  }
  // A name that is not found records a failure without ending the test, and null still comes back,
  // so the table loops check the pointer and go on with their next row. The search starts at the
  // root but reaches nested items such as Tap11, so callers give no menu path.
  TMenuItem* Item(const char* name) const {
    TMenuItem* m = f->MainMenu1->FindItem(name);
    EXPECT_NE(m, nullptr) << name;
    return m;
  }
};

// Every item of a menu, separators included, by name, in menu order.
QString NamesOf(const TMenuItem* menu) {
  // One level only: a submenu adds its own name but not its items. Options1 therefore yields "...
  // Snap1 Duplicate1 ...", and what lies under Snap1 needs a row of its own. A menu without items
  // gives an empty string.
  QStringList names;
  for (int i = 0; i < menu->Count(); ++i) names << menu->Items(i)->Name;
  return names.join(' ');
}

// Depth first, each item before its children: for Help1 the calls begin Help1, HowTo1, CAD1,
// MoveanObject1. Submenu titles and separators are visited too, so a callback that wants commands
// alone must filter them out.
void ForEachItem(TMenuItem* m, const std::function<void(TMenuItem*)>& f) {
  f(m);
  for (int i = 0; i < m->Count(); ++i) ForEachItem(m->Items(i), f);
}

TEST_F(MainMenuTest, FifteenMenusWithTheirItemsInOrder) {
  // Each pair is a name and a caption, and pair i is compared with the menu at position i. The
  // ampersand marks the access key and is part of the compared text.
  const char* const menus[15][2] = {
      {"File1", "&File"},        {"Options1", "Option"},       {"Draw1", "&Draw"},
      {"Edit11", "&Edit"},       {"Select1", "&Select"},       {"Zoom1", "&Zoom"},
      {"Erase1", "&Erase"},      {"Units1", "&Units"},         {"View1", "&View"},
      {"Wizard1", "&Wizard"},    {"Machine1", "&Machine"},     {"Transmit1", "&Communicate"},
      {"Language1", "&Language"}, {"Help1", "&Help"},          {"Configuration1", "Configuration"},
  };
  // Fatal, because the loop below reads Items(0) to Items(14) and must not run past the end of a
  // shorter menu.
  ASSERT_EQ(f->MainMenu1->Count(), 15);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(f->MainMenu1->Items(i)->Name, menus[i][0]);
    EXPECT_EQ(f->MainMenu1->Items(i)->Caption(), menus[i][1]);
  }

  // The parent comes first, then the exact text NamesOf must give, so an item added, dropped or
  // moved fails its row. Separators count: N4 has to stand between ImportBMP1 and Save2.
  const char* const order[][2] = {
      {"File1",
       "Open1 Merge1 New1 Import1 ImportGerber1 ImportGCode1 ImportBMP2 ImportBMP1 N4 Save2 Save1 ExportDXF1 N5 "
       "PrintSetup1 Print1 Exit1"},
      {"Options1",
       "Grid1 GridIncrease GrigSmaller Snap1 Duplicate1 InputRotation1 InputTranslation1 Tangent2pts1 KeepOut1"},
      {"Snap1", "Nearest1 Center1 Grid2 MidPoint1 EndPoint1 Vertex1 Tangent1 Point2 Intersection1"},
      {"Draw1", "Line1 Arc1 Spine1 Point1 Continuous1"},
      {"Edit11",
       "Copy1 Rotate1 Mirror1 Break1 Scale1 Protrusion1 Attributes1 Undo2 Redo1 AutomaticContourOffseting1"},
      {"Select1", "Segment1 Window1"},
      {"Zoom1", "x151 Window2 Extent1 N6 Unzoom1 Reset1"},
      {"Erase1", "Segment2 Routs1"},
      {"Units1", "Metric1 Imperial1"},
      {"View1",
       "InfoF11 SnapMenu Tip1 PropertiesF71 RedoMenu CANCELMenu RoutElements1 ShowRoutArrow1 Refresh2 "
       "N3DRendering1"},
      {"Wizard1",
       "Pocket1 Text2 Text1 Hatch1 N9 Fillet1 Elipse1 Rectangle1 N11 ElectricalSymbol1 MechanicalSymbol1 "
       "DraftingSymbol1 FireAlarmSymbol1 DrawingTemplate1 N12 CalculateArea1"},
      {"Machine1",
       "MaterialSelection1 N1 Work12x16 Work24x32 WorkCustom2 N13 BiteDremel181 DrillDiameter04763cm1 "
       "DrillCustom1 N2 DepthofCut500cm1 DepthofCut1 DepthofSingleCutcm N3 ThreadHole1 SmoothEdges1 N10 Rout1 "
       "RoutSemiAutomatic1 N8 Export1 N7 Export2"},
      {"ThreadHole1",
       "none1 Tap11 Tap21 Tap31 Tap41 Tap51 Tap61 Tap71 Tap81 Tap91 Tap101 Tap111 Tap121 Tap131 Tap141 Tap151 "
       "Tap161 Tap171 Tap181"},
      {"Transmit1", "ComputeCost1 SendFile1"},
      {"Language1", "English1 French1 Spanish1"},
      {"Help1", "HowTo1 HelpTopics1 QuickStartVideo1 About1"},
      {"HowTo1", "CAD1 CAM1 CNC1 AutomaticallyPlaySoundandVideo1"},
      {"CAD1", "MoveanObject1"},
      {"QuickStartVideo1", "BasicOperation1 AdvancedTopics1 Routing1 GCode1 Lathe1"},
      {"Configuration1", "OpenConfigurationPanel1"},
  };
  for (const auto& o : order) {
    if (TMenuItem* m = Item(o[0])) {
      EXPECT_EQ(NamesOf(m), o[1]) << o[0];
    }
  }

  // The tutorial groups: 8, 3, 4, 6 and 20 topics.
  const std::pair<const char*, int> groups[] = {
      {"BasicOperation1", 8}, {"AdvancedTopics1", 3}, {"Routing1", 4}, {"GCode1", 6}, {"Lathe1", 20}};
  for (const auto& [name, count] : groups) {
    if (TMenuItem* m = Item(name)) {
      EXPECT_EQ(m->Count(), count) << name;
    }
  }
}

// Captions, shortcuts, check marks, visibility and enabled state as designed.
TEST_F(MainMenuTest, ItemsAsDesigned) {
  struct Row {
    const char* name;
    // Compared character by character, blanks included: RedoMenu ends in two spaces, which have to
    // be kept.
    const char* caption;
    const char* shortcut;  // "" = none
    // Several marks can stand in one menu: Center1, MidPoint1 and EndPoint1 all start checked
    // under Snap1, while Metric1 and Imperial1 start with one mark between them.
    bool checked;
    // The item's own setting, not whether a user can see it: MoveanObject1 is expected visible
    // although HowTo1, two levels above it, is hidden.
    bool visible;
    bool enabled;
  };
  // A selection of the items, not the whole tree. A key named in a caption is plain text: InfoF11
  // shows F1 but its shortcut column is empty, so it must have none.
  const Row rows[] = {
      {"Open1", "&Open", "", false, true, true},
      {"ImportGerber1", "Import .GRB", "", false, true, true},
      {"ImportBMP2", "Import .B&MP", "", false, false, false},
      {"ImportBMP1", "Load Background .&BMP", "", false, true, true},
      {"Save2", "&Save", "", false, true, true},
      {"Save1", "Save &As", "", false, true, true},
      {"N4", "-", "", false, true, true},
      {"Exit1", "&Exit", "", false, true, true},
      {"GrigSmaller", "Grid Decrease", "", false, true, true},
      {"Nearest1", "Nearest*", "", false, true, true},
      {"Center1", "Center", "", true, true, true},
      {"MidPoint1", "MidPoint", "", true, true, true},
      {"EndPoint1", "EndPoint", "", true, true, true},
      {"Intersection1", "Intersection*", "", false, true, true},
      {"Duplicate1", "&Duplicate", "", true, true, true},
      {"InputRotation1", "&Input Rotation", "", true, true, true},
      {"InputTranslation1", "&Input Translation", "", false, true, true},
      {"Tangent2pts1", "2 Points +&Tangent", "", false, true, true},
      {"KeepOut1", "Keep Out of Routing", "", false, true, true},
      {"Line1", "&Line", "Ctrl+Alt+L", false, true, true},
      {"Arc1", "&Circle, Arc", "Ctrl+Alt+C", false, true, true},
      {"Spine1", "P&arabola", "Ctrl+Alt+A", false, true, true},
      {"Point1", "&Point", "Ctrl+Alt+P", false, true, true},
      {"Continuous1", "Continuous", "", false, false, true},
      {"Copy1", "&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)", "Ctrl+C", false, true, true},
      {"Rotate1", "&Rotate", "Ctrl+R", false, true, true},
      {"Mirror1", "&Mirror", "Ctrl+M", false, true, true},
      {"Break1", "&Break", "Ctrl+B", false, true, true},
      {"Scale1", "&Scale", "Ctrl+S", false, true, true},
      {"Protrusion1", "&Protrusion", "Ctrl+P", false, true, true},
      {"Attributes1", "&Attributes", "Ctrl+A", false, true, true},
      {"Undo2", "&Undo", "Ctrl+Z", false, true, true},
      {"Redo1", "R&edo : F9  [Rotation, Copy->Paste | Move, Protrusion]", "", false, true, true},
      {"AutomaticContourOffseting1", "Automatic Contour &Offseting", "Ctrl+O", false, true, true},
      {"Segment1", "&Segment", "", true, true, true},
      {"Window1", "&Window", "", false, true, true},
      {"x151", "&x 2.0", "Ctrl+Alt+X", false, true, true},
      {"Window2", "&Window", "Ctrl+Alt+W", false, true, true},
      {"Extent1", "&Extent", "Ctrl+Alt+E", false, true, true},
      {"Unzoom1", "Zoom &Out", "Ctrl+Alt+O", false, true, true},
      {"Reset1", "&Reset", "Ctrl+Alt+R", false, true, true},
      {"Segment2", "&Object(s)", "Ctrl+E", false, true, true},
      {"Routs1", "&Rout(s)", "", false, true, true},
      {"Metric1", "&Metric", "", true, true, true},
      {"Imperial1", "&Imperial", "", false, true, true},
      {"InfoF11", "&Info         : F1", "", false, true, true},
      {"SnapMenu", "&Snap       : F3", "", false, true, true},
      {"Tip1", "&Tip          : F5", "", false, true, true},
      {"PropertiesF71", "&Options  : F7", "", false, true, true},
      {"RedoMenu", "&Redo       : F9  ", "", false, true, true},
      {"CANCELMenu", "ESC         : CANCEL", "", false, true, true},
      {"RoutElements1", "&Show Rout", "", true, true, true},
      {"ShowRoutArrow1", "Display Rout &Arrow", "", false, true, true},
      {"N3DRendering1", "3D Rendering", "", false, false, true},
      {"Pocket1", "&Hole | Pocket | Tab", "", false, true, true},
      {"Text1", "Leader", "", false, true, true},
      {"Hatch1", "Hatch", "", false, false, true},
      {"Elipse1", "Ellipse", "", false, true, true},
      {"Work12x16", "Work : 40.0cmx24.1cm", "", false, true, true},
      {"Work24x32", "Work : 60.6cmx40.3cm", "", true, true, true},
      {"BiteDremel181", "Drill Diameter : 0.3175cm", "", true, true, true},
      {"DrillDiameter04763cm1", "Drill Diameter : 0.4763cm", "", false, true, true},
      {"DepthofCut500cm1", "&Depth of Cut : 0.40cm", "", true, true, true},
      {"DepthofCut1", "Depth of &Cut : Custom ", "", false, true, true},
      {"DepthofSingleCutcm", "Depth of Single Cut : 0.4cm", "", false, true, false},
      {"ThreadHole1", "Thread &Hole", "", false, true, true},
      {"none1", "none", "", true, true, true},
      {"Tap11", "Tap #1", "", false, true, true},
      {"Tap181", "Tap #18", "", false, true, true},
      {"SmoothEdges1", "&Smooth Rough Edges and Clean", "", true, true, true},
      {"Rout1", "Rout &Automatically", "", false, true, true},
      {"RoutSemiAutomatic1", "Rout Semi-Automa&tically", "Ctrl+T", false, true, true},
      {"Export1", "", "", false, true, true},
      {"Export2", "", "", false, true, true},
      {"SendFile1", "&Transmit Project", "", false, true, true},
      {"English1", "&English", "", true, true, true},
      {"French1", "&French", "", false, true, true},
      {"HowTo1", "How &To", "", false, false, true},
      {"MoveanObject1", "Move an Object", "", false, true, true},
      {"AutomaticallyPlaySoundandVideo1", "Play Sound and Video", "", true, true, true},
      {"HelpTopics1", "&Help Topics", "", false, true, true},
      {"QuickStartVideo1", "Quick Start &Video", "", false, true, true},
      {"HowtoUsetheMouse1", "Using the &Mouse", "", false, true, true},
      {"UsingKeepoutoffRouting1", "Using Keep out off Routing ", "", false, true, true},
      {"Lathe1", "&Lathe", "", false, false, true},
      {"About1", "&About Zentova", "", false, true, true},
      {"OpenConfigurationPanel1", "Configuration Panel", "", false, true, true},
  };
  std::set<QString> withShortcut;
  for (const Row& r : rows) {
    TMenuItem* m = Item(r.name);
    if (!m) continue;
    EXPECT_EQ(m->Caption(), r.caption) << r.name;
    // An empty string starts with the terminating zero, which selects shortcut 0 and spares the
    // parser an empty text. "Ctrl+C" goes through TextToShortCut, so both sides are compared as
    // codes.
    EXPECT_EQ(m->ShortCut(), *r.shortcut ? TextToShortCut(r.shortcut) : TShortCut(0)) << r.name;
    EXPECT_EQ(m->Checked(), r.checked) << r.name;
    EXPECT_EQ(m->Visible(), r.visible) << r.name;
    EXPECT_EQ(m->Enabled(), r.enabled) << r.name;
    // Collected from the table, not from the menu, so the walk below can catch an item that has a
    // shortcut the table does not give it.
    if (*r.shortcut) withShortcut.insert(r.name);
  }
  // No item but those of the table has a shortcut (the function keys belong to the window).
  for (int i = 0; i < f->MainMenu1->Count(); ++i)
    ForEachItem(f->MainMenu1->Items(i), [&](TMenuItem* m) {
      if (m->ShortCut() != 0) {
        EXPECT_TRUE(withShortcut.count(m->Name)) << m->Name.toStdString();
      }
    });
  // Four in Draw, nine in Edit, five in Zoom and one each in Erase and Machine. A row whose item
  // was not found is missing from the set and lowers the count.
  EXPECT_EQ(withShortcut.size(), 20u);
  EXPECT_EQ(Item("KeepOut1")->Hint(),
            "When [Keep Out of Routing] is checked, the object created can not be selected for routing. ");
  EXPECT_EQ(Item("Pocket1")->Hint(), "Create a Inner Pocket Bound by Keep Out Object(s)");
}

// Every command item runs a handler; those that must do nothing have none.
TEST_F(MainMenuTest, OnlyTheInertItemsHaveNoHandler) {
  std::set<QString> without;
  for (int i = 0; i < f->MainMenu1->Count(); ++i)
    ForEachItem(f->MainMenu1->Items(i), [&](TMenuItem* m) {
      // Separators and items with children are left out, as they need no handler. What remains are
      // the leaves, the commands a user can choose.
      if (!m->IsSeparator() && m->Count() == 0 && !m->OnClick) without.insert(m->Name);
    });
  // Comparing whole sets fails both when a command loses its handler and when one of these gains
  // one. ImportGerber1 is enabled all the same, so it can still be chosen, which the next test
  // does.
  const std::set<QString> expected = {"ImportGerber1", "ImportBMP2", "DepthofSingleCutcm", "MakeaHole1",
                                      "SwitchtoCNCControlMode1", "AutomaticallyPlaySoundandVideo1"};
  EXPECT_EQ(without, expected);
  // Of the menu titles only Machine runs a handler, when it opens.
  for (int i = 0; i < f->MainMenu1->Count(); ++i)
    EXPECT_EQ(bool(f->MainMenu1->Items(i)->OnClick), f->MainMenu1->Items(i) == f->Machine1)
        << f->MainMenu1->Items(i)->Name.toStdString();
}

TEST_F(MainMenuTest, ChoosingImportGrbDoesNothing) {
  TraceCapture trace;
  const int tag = f->Tag;
  // Both ways in are tried, the Qt action and the item's own Click, before the trace is read once
  // for the two.
  f->ImportGerber1->Action()->trigger();
  f->ImportGerber1->Click();
  EXPECT_EQ(trace.Count(), 0);  // no function of the program ran
  EXPECT_FALSE(f->ImportGerber1->Checked());
  EXPECT_EQ(f->Tag, tag);
  EXPECT_EQ(f->objnum, 0);
}

TEST_F(MainMenuTest, ChoosingACheckedItemKeepsItsMark) {
  TraceCapture trace;
  // Triggering a checkable QAction flips its state. Segment1 starts checked, so without something
  // to restore the mark this choice would clear it. The item and its action are both read below,
  // since each could report a different state.
  f->Segment1->Action()->trigger();
  EXPECT_TRUE(trace.Saw("input::Segment1Click"));
  EXPECT_TRUE(f->Segment1->Checked());
  EXPECT_TRUE(f->Segment1->Action()->isChecked());
  EXPECT_FALSE(f->Window1->Checked());
}

// Nothing here shows the window, and its first showing is what runs the start-up, so the empty
// captions are the expected state and agree with the two rows in ItemsAsDesigned.
TEST_F(MainMenuTest, ExportItemsHaveNoCaptionBeforeStartUp) {
  for (TMenuItem* m : {f->Export1, f->Export2}) {
    EXPECT_TRUE(m->Caption().isEmpty()) << m->Name.toStdString();
    EXPECT_TRUE(m->Visible()) << m->Name.toStdString();
    EXPECT_TRUE(bool(m->OnClick)) << m->Name.toStdString();
  }
}

// The Ctrl shortcuts of Edit and Erase and the Ctrl+Alt shortcuts of Draw and Zoom reach
// their handlers while the main window has the focus, and the key goes no further.
TEST_F(MainMenuTest, ShortcutsReachTheirHandlersFromTheMainWindow) {
  struct Key {
    Qt::Key key;
    // False means Ctrl alone, true means Ctrl and Alt together.
    bool alt;
    const char* handler;
  };
  // One row for each of the 20 shortcuts, Ctrl+T of the Machine menu included. C, R, P, A, O and E
  // appear in both groups, so a lost Alt would reach the wrong handler: Ctrl+C copies, Ctrl+Alt+C
  // draws a circle or arc.
  const Key keys[] = {
      {Qt::Key_C, false, "input::Copy1Click"},
      {Qt::Key_R, false, "input::Rotate1Click"},
      {Qt::Key_M, false, "input::Mirror1Click"},
      {Qt::Key_B, false, "input::Break1Click"},
      {Qt::Key_S, false, "input::ScaleClick"},
      {Qt::Key_P, false, "input::Protrusion1Click"},
      {Qt::Key_A, false, "input::Attributes1Click"},
      {Qt::Key_Z, false, "TForm_Zentova::Undo2Click"},
      {Qt::Key_O, false, "input::AutoContOffsetClick"},
      {Qt::Key_E, false, "input::EraseSegmentClickEvent"},
      {Qt::Key_T, false, "input::RoutSemiAutoClick"},
      {Qt::Key_L, true, "input::DrawLineClickEvent"},
      {Qt::Key_C, true, "input::DrawArcClickEvent"},
      {Qt::Key_A, true, "input::DrawSpineClickEvent"},
      {Qt::Key_P, true, "input::DrawPointClickEvent"},
      {Qt::Key_X, true, "TForm_Zentova::Factor1Click"},
      {Qt::Key_W, true, "TForm_Zentova::Window2Click"},
      {Qt::Key_E, true, "input::ZoomExtentClick"},
      {Qt::Key_O, true, "TForm_Zentova::Unzoom1Click"},
      {Qt::Key_R, true, "TForm_Zentova::Reset1Click"},
  };
  // The first showing of the window runs the start-up, and the timer ticks while events
  // are processed: both are kept out of this test.
  const TNotifyEvent onshow = f->OnShow;
  const bool timer = f->Timer1->Enabled();
  f->OnShow = nullptr;
  f->Timer1->SetEnabled(false);
  QWidget* window = f->Widget();
  // Back to the main window with the focus, whatever the last handler opened.
  auto focusMainWindow = [&] {
    // A handler may leave a window open that would keep the focus. Menu popups are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != window && w->isWindow() && w->isVisible() && !w->inherits("QMenu")) w->hide();
    ResetProgramState();
    // Protrusion and Rout Semi-Automatically open with a note.
    Fakes().messages->okBoxesAnswerThemselves = true;
    // Some commands disable the main window while their own window is open, as Draw > Line does,
    // and a disabled window would not take the next key.
    f->SetEnabled(true);
    if (!window->isVisible())
      f->Show();
    else
      window->activateWindow();
    // Window shortcuts work only in the active window, and activation comes later than the
    // request. False after the time limit ends the test at the caller's assertion.
    return QTest::qWaitForWindowActive(window);
  };
  // The keys that reach the window's own key handler (Ctrl and Alt do, as they go down).
  std::vector<Word> keysdown;
  const TKeyEvent onkeydown = f->OnKeyDown;
  f->OnKeyDown = [&](TObject* s, Word& key, TShiftState shift) {
    // Noted before the real handler runs, because that handler gets the key by reference and may
    // change it.
    keysdown.push_back(key);
    onkeydown(s, key, shift);
  };
  {
    TraceCapture trace;
    for (const Key& k : keys) {
      ASSERT_TRUE(focusMainWindow()) << k.handler;
      // Cleared after the focus is back, so that calls made by the reset or the showing are not
      // taken for the effect of this key.
      trace.Clear();
      keysdown.clear();
      const Qt::KeyboardModifiers mods = k.alt ? (Qt::ControlModifier | Qt::AltModifier) : Qt::ControlModifier;
      QTest::keyClick(window, k.key, mods);
      EXPECT_TRUE(trace.Saw(k.handler)) << k.handler;
      // Only the letter's own code is counted, since the codes of Ctrl and Alt are expected in the
      // list.
      EXPECT_EQ(std::count(keysdown.begin(), keysdown.end(), VirtualKeyOf(k.key)), 0) << k.handler;
    }
  }
  f->Hide();
  // The replacement refers to local variables of this test, so it must not stay on the form after
  // they are gone.
  f->OnKeyDown = onkeydown;
  f->OnShow = onshow;
  f->Timer1->SetEnabled(timer);
}

}  // namespace
