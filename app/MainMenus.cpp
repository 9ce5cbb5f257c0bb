// The main menu of the main window: fifteen menus, every item with its design caption,
// shortcut, check mark, visibility and handler. The language setters, the unit switch,
// the machine kind and the start-up rewrite captions and states later; nothing is added
// or removed after this.
#include "app/MainMenus.h"

#include "clickengine/ClickEngine.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "gcode/Gcode.h"
#include "help/Help.h"
#include "input/Input.h"
#include "lang/Lang.h"
#include "order/Order.h"
#include "preview3d/Preview3d.h"
#include "settings/Settings.h"
#include "toolpath/Toolpath.h"

namespace {

using Click = void (TForm_Zentova::*)(TObject*);
// A handler of a subsystem: a free function taking the main window and the sender.
using Handler = void (*)(TForm_Zentova&, TObject*);

// Creates menu items for one window. Each call stores the new item in the window's own field, so
// other code can reach it later, and also returns it, so that a check mark, hint or submenu can be
// chained on. The overloads of Item differ in the kind of handler, and the compiler picks one from
// the type of the fifth argument.
class MenuMaker {
 public:
  // Only the pointer is stored; the window's MainMenu1 must be set before the first call of Menu.
  explicit MenuMaker(TForm_Zentova* f) : f_(f) {}

  // field is a reference to the window's pointer, so the assignment changes the window itself.
  // Later calls may then name the menu through either the field or the returned pointer.
  TMenuItem* Menu(TMenuItem*& field, const char* caption, const char* name) {
    field = f_->MainMenu1->Add(caption, name);
    return field;
  }

  // An item under parent; a caption of "-" makes a separator.
  TMenuItem* Item(TMenuItem* parent, TMenuItem*& field, const char* caption, const char* name, Click click = nullptr,
                  const char* shortcut = nullptr) {
    // This overload alone has a default handler, so a call with just four arguments, as for a
    // separator or a submenu heading, lands here.
    field = new TMenuItem(parent, caption, name);
    // Without a handler OnClick is left unset, which is what headings such as Snap1 and
    // ThreadHole1 rely on.
    if (click) Bind(field, click);
    // The text, such as "Ctrl+Alt+L", is turned into a key code first; the test keeps a null
    // pointer away from the conversion.
    if (shortcut) field->SetShortCut(TextToShortCut(shortcut));
    return field;
  }

  // An item whose handler is a subsystem's function of the main window.
  TMenuItem* Item(TMenuItem* parent, TMenuItem*& field, const char* caption, const char* name, Handler click,
                  const char* shortcut = nullptr) {
    field = new TMenuItem(parent, caption, name);
    // The local copy lets the lambda capture the window pointer by value. Using f_ inside it would
    // capture this, and the MenuMaker is a local of BuildMainMenu that is gone long before a
    // click.
    TForm_Zentova* f = f_;
    field->OnClick = [f, click](TObject* sender) { click(*f, sender); };
    if (shortcut) field->SetShortCut(TextToShortCut(shortcut));
    return field;
  }

  // An item whose handler is a function of a subsystem, with what it needs bound in.
  TMenuItem* Item(TMenuItem* parent, TMenuItem*& field, const char* caption, const char* name, TNotifyEvent click) {
    field = new TMenuItem(parent, caption, name);
    // A lambda with captures cannot become a plain function pointer, so the tutorial and tap items
    // arrive here. The parameter is already a copy, so it is moved into the item. This form takes
    // no shortcut.
    field->OnClick = std::move(click);
    return field;
  }

  TMenuItem* Separator(TMenuItem* parent, TMenuItem*& field, const char* name) {
    // Passes four arguments, so the separator has no handler or shortcut. It still gets a field
    // and a name like other items.
    return Item(parent, field, "-", name);
  }

  void Bind(TMenuItem* item, Click click) {
    // Copied for the same reason as in Item: the handler must not depend on the MenuMaker, which
    // ends before the menu is used.
    TForm_Zentova* f = f_;
    // Calls the member function on the captured window, so Click handlers need no window argument
    // of their own.
    item->OnClick = [f, click](TObject* sender) { (f->*click)(sender); };
  }

 private:
  // Not owned: the class neither creates nor deletes the window.
  TForm_Zentova* f_;
};

// A tutorial of Help > Quick Start Video: its item and the document it opens.
struct Topic {
  // A pointer to member names a field without needing a window, so the tables can be constants.
  // Topics combines it with the actual window through f->*t.field.
  TMenuItem* ZentovaMainControls::*field;
  // The "&" marks the letter that picks the item from the keyboard and is not shown itself.
  const char* caption;
  const char* name;
  // Passed unchanged to help::OpenTutorial, so it has to match a document known there; a
  // misspelling would still compile.
  const char* document;
};

using C = ZentovaMainControls;
using F = TForm_Zentova;

// The tutorials of Help > Quick Start Video, by group, in menu order.
const Topic basicTopics[] = {
    {&C::HowtoUsetheMouse1, "Using the &Mouse", "HowtoUsetheMouse1", "using_mouse"},
    {&C::UsingShortcuts1, "Using &Shortcuts", "UsingShortcuts1", "using_shortcut"},
    {&C::UsingtheZoom1, "Using the &Zoom", "UsingtheZoom1", "using_zoom"},
    {&C::UsingtheSnap1, "Using the &Snap", "UsingtheSnap1", "using_snap"},
    {&C::DrawingObjects1, "&Drawing Objects", "DrawingObjects1", "draw_object"},
    {&C::UsingObjectInfo1, "Using Object &Info.", "UsingObjectInfo1", "object_info"},
    {&C::ImportaDXFfile1, "&Import a .DXF File", "ImportaDXFfile1", "import_dxf"},
    {&C::ExportaDXFFile1, "&Export a . DXF File", "ExportaDXFFile1", "export_dxf"},
};
// The order of the rows is the order in which the items are created. In each row the field and the
// name text are spelled alike, and both have to be changed together.
const Topic advancedTopics[] = {
    {&C::ChangingAttributes1, "Changing &Attributes", "ChangingAttributes1", "change_attribute"},
    {&C::CreateaPocket1, "Create a &Pocket", "CreateaPocket1", "pocket"},
    {&C::UsingdxfLetters1, "Using .dxf &Letters", "UsingdxfLetters1", "letters"},
};
// ExportGCode1 here is a tutorial. The items that do the export are Export1 and Export2 in the
// Machine menu.
const Topic routingTopics[] = {
    {&C::RoutingaLetter1, "Routing a &Letter", "RoutingaLetter1", "rout_letter"},
    {&C::UsingAutomaticOffset1, "Using Automatic &Offset", "UsingAutomaticOffset1", "auto_offset"},
    {&C::ExportGCode1, "&Export G-Code", "ExportGCode1", "export_gcode"},
    {&C::MergingaPart1, "&Merging a Part", "MergingaPart1", "merge_part"},
};
// The "&" positions are chosen so that the keys differ within the group: 0, 9, 2, 1, 6 and M.
// Marking the first letter would give G to five of the six items.
const Topic gcodeTopics[] = {
    {&C::G00andG011, "G0&0 and G01", "G00andG011", "g00_g01"},
    {&C::G90andG911, "G&90 and G91", "G90andG911", "g90_g91"},
    {&C::G02andG031, "G0&2 and G03", "G02andG031", "g02_g03"},
    {&C::G20andG211, "G20 and G2&1", "G20andG211", "g20_g21"},
    {&C::G64andG611, "G&64 and G61", "G64andG611", "g64_g61"},
    {&C::Miscellaneous1, "&Miscellaneous", "Miscellaneous1", "g_misc"},
};
// These captions mark no keyboard letter. The group is filled like the others, but LastMenus hides
// its heading afterwards.
const Topic latheTopics[] = {
    {&C::CreateKeepoutofRoutObject1, "Create Keep out of Routing Objects", "CreateKeepoutofRoutObject1",
     "create_keep_out_lathe"},
    {&C::CreateConstructionObjects1, "Create Construction Objects", "CreateConstructionObjects1",
     "create_construction_lathe"},
    {&C::RoutingaContinuousProfile1, "Routing a Continuous Profile", "RoutingaContinuousProfile1",
     "rout_profile_lathe"},
    {&C::UsingKeepoutoffRouting1, "Using Keep out off Routing ", "UsingKeepoutoffRouting1",
     "keep_out_rout_lathe"},
    {&C::ChangingAttributelathe1, "Changing Object Attribute", "ChangingAttributelathe1",
     "change_attribute_lathe"},
    {&C::UsingMergetoCreateMultipleCuttingPass1, "Using Merge to Create Multiple Cutting Pass",
     "UsingMergetoCreateMultipleCuttingPass1", "merge_profile_lathe"},
    {&C::UsingtheWizardtoCreatewithRoghingPass1, "Using the Wizard with Roughing Pass",
     "UsingtheWizardtoCreatewithRoghingPass1", "wizard_profile_rough_lathe"},
    {&C::UsingtheWizardwithFinishPass1, "Using the Wizard with Finish Pass", "UsingtheWizardwithFinishPass1",
     "wizard_profile_finish_lathe"},
    {&C::ExecutingGCodewithRoughPass1, "Executing G-Code with Rough Pass", "ExecutingGCodewithRoughPass1",
     "gcode_rough_pass_controller_lathe"},
    {&C::ExecutingGCodewithFinishPass1, "Executing G-Code with Finish Pass", "ExecutingGCodewithFinishPass1",
     "gcode_finish_pass_controller_lathe"},
    {&C::configuringGCode1, "Configuring G-Code", "configuringGCode1", "config_export_lathe"},
    {&C::SavingProjectwithRoutingInformation1, "Saving Project with Routing Information",
     "SavingProjectwithRoutingInformation1", "save_rout_lathe"},
    {&C::ChangingToolLocation1, "Changing Tool Location", "ChangingToolLocation1", "tool_location_lathe"},
    {&C::DefiningSharpandRoundCuttingTool1, "Defining Sharp or Round Cutting Tool", "DefiningSharpandRoundCuttingTool1",
     "round_tool_lathe"},
    {&C::UsingtheWizardtoCreateaSurfaceofRevolution1, "Using the Wizard to Create a Surface of Revolution ",
     "UsingtheWizardtoCreateaSurfaceofRevolution1", "surf_revo_wizard"},
    {&C::UsingtheWizardtoCreateanInnerSurfaceofRevolution1,
     "Using the Wizard to Create an Inner Surface of Revolution ", "UsingtheWizardtoCreateanInnerSurfaceofRevolution1",
     "surf_rev_inner_wizard"},
    {&C::UsingtheWizardtoMakeaTappingOperation1, "Using the Wizard to Make a Tapping Operation",
     "UsingtheWizardtoMakeaTappingOperation1", "tapping_wizard"},
    {&C::UsingtheWizardtoMakeaThreadingOperation1, "Using the Wizard to Make a Threading Operation",
     "UsingtheWizardtoMakeaThreadingOperation1", "threading_wizard"},
    {&C::UsingtheWizardtoMakeaDrillingOperation1, "Using the Wizard to Make a Drilling Operation",
     "UsingtheWizardtoMakeaDrillingOperation1", "drilling_wizard"},
    {&C::CuttingOffaCylindricalPart1, "Cutting Off a Cylindrical Part", "CuttingOffaCylindricalPart1",
     "cutting_off"},
};

// N is deduced from the array, so a row added to a table is picked up without a count to update.
// Passing a pointer instead of the array would not compile.
template <size_t N>
void Topics(MenuMaker& m, TForm_Zentova* f, TMenuItem* group, const Topic (&topics)[N]) {
  // Each row becomes an item under group. The first row of routingTopics, for example, sets
  // f->RoutingaLetter1, and a click on it calls OpenTutorial with "rout_letter". The lambda copies
  // the document pointer, which stays valid because it points to a string literal.
  for (const Topic& t : topics)
    m.Item(group, f->*t.field, t.caption, t.name, [f, document = t.document](TObject*) { help::OpenTutorial(*f, document); });
}

// Machine > Thread Hole: "none" and the taps #1 to #18, each item choosing its tap.
struct Tap {
  // Names the window's field for this tap, used like the field of Topic.
  TMenuItem* ZentovaMainControls::*field;
  const char* caption;
  const char* name;
  // The number handed to toolpath::tapselectfunc when the item is clicked. It is given apart from
  // the caption, so the two must be kept in step by hand.
  int32_t tap;
};
// The field names end in an extra 1, which is easy to misread: Tap11 is tap #1, while tap #11 is
// Tap111. The last column holds the real number.
const Tap taps[] = {
    {&C::Tap11, "Tap #1", "Tap11", 1},     {&C::Tap21, "Tap #2", "Tap21", 2},     {&C::Tap31, "Tap #3", "Tap31", 3},
    {&C::Tap41, "Tap #4", "Tap41", 4},     {&C::Tap51, "Tap #5", "Tap51", 5},     {&C::Tap61, "Tap #6", "Tap61", 6},
    {&C::Tap71, "Tap #7", "Tap71", 7},     {&C::Tap81, "Tap #8", "Tap81", 8},     {&C::Tap91, "Tap #9", "Tap91", 9},
    {&C::Tap101, "Tap #10", "Tap101", 10}, {&C::Tap111, "Tap #11", "Tap111", 11}, {&C::Tap121, "Tap #12", "Tap121", 12},
    {&C::Tap131, "Tap #13", "Tap131", 13}, {&C::Tap141, "Tap #14", "Tap141", 14}, {&C::Tap151, "Tap #15", "Tap151", 15},
    {&C::Tap161, "Tap #16", "Tap161", 16}, {&C::Tap171, "Tap #17", "Tap171", 17}, {&C::Tap181, "Tap #18", "Tap181", 18},
};

// Puts its items under f->ThreadHole1, so MachineMenu has to create that item first.
void ThreadHoleItems(MenuMaker& m, TForm_Zentova* f) {
  // "none" has a handler of its own instead of a tap number, and it carries the check mark at the
  // start. The taps below start unmarked.
  m.Item(f->ThreadHole1, f->none1, "none", "none1", &toolpath::none1Click)->SetChecked(true);
  for (const Tap& t : taps) {
    // The tap number is copied into the lambda, so one function serves all eighteen items.
    // Clicking "Tap #7", for example, calls tapselectfunc with 7.
    m.Item(f->ThreadHole1, f->*t.field, t.caption, t.name,
           [f, tap = t.tap](TObject*) { toolpath::tapselectfunc(*f, tap); });
  }
}

// Most handlers here are free functions of files or gcode, while printing and exit are members of
// the window. The call looks the same because the overloads of Item sort them out.
void FileMenu(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* file = m.Menu(f->File1, "&File", "File1");
  m.Item(file, f->Open1, "&Open", "Open1", &files::Open1Click);
  m.Item(file, f->Merge1, "&Merge", "Merge1", &files::Merge1Click);
  m.Item(file, f->New1, "&New", "New1", &files::FileNewClickEvent);
  m.Item(file, f->Import1, "&Import .DXF", "Import1", &files::ImportDXFClickEvent);
  // Gerber import was never made: the item is there and does nothing.
  m.Item(file, f->ImportGerber1, "Import .GRB", "ImportGerber1");
  m.Item(file, f->ImportGCode1, "Import &G-Code", "ImportGCode1", &gcode::ImportGCode1Click);
  m.Item(file, f->ImportBMP2, "Import .B&MP", "ImportBMP2");
  // ImportBMP2 is created but disabled and hidden, so its field is still valid for other code. The
  // bitmap item the user sees is ImportBMP1 below.
  f->ImportBMP2->SetEnabled(false);
  f->ImportBMP2->SetVisible(false);
  m.Item(file, f->ImportBMP1, "Load Background .&BMP", "ImportBMP1", &files::ImportBMP1Click);
  m.Separator(file, f->N4, "N4");
  // The numbers do not follow the menu: Save2 is "Save" and Save1 is "Save As". Exchanging the two
  // fields would exchange what other code changes through them.
  m.Item(file, f->Save2, "&Save", "Save2", &files::FileSaveClickEvent);
  m.Item(file, f->Save1, "Save &As", "Save1", &files::FileSaveAsClickEvent);
  m.Item(file, f->ExportDXF1, "Export .DXF", "ExportDXF1", &files::FileExportDXFClickEvent);
  m.Separator(file, f->N5, "N5");
  m.Item(file, f->PrintSetup1, "Print &Setup", "PrintSetup1", &F::PrintSetup1Click);
  m.Item(file, f->Print1, "&Print", "Print1", &F::Print1Click);
  m.Item(file, f->Exit1, "&Exit", "Exit1", &F::Exit1Click);
}

// Builds the options together with the Snap submenu. The check marks set here are only the initial
// display; no setting is written, so a changed default must also be matched in the code that holds
// the state.
void OptionMenu(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* option = m.Menu(f->Options1, "Option", "Options1");
  // Grid1 is the entry of the Option menu itself; the snap mode of the same caption is Grid2
  // below.
  m.Item(option, f->Grid1, "Grid", "Grid1", &F::Grid1Click);
  m.Item(option, f->GridIncrease, "Grid Increase", "GridIncrease", &F::GridBiggerClick);
  m.Item(option, f->GrigSmaller, "Grid Decrease", "GrigSmaller", &F::GridSmallerClick);
  // Has no handler and serves as the parent of the snap modes, so it has to be created before
  // them.
  TMenuItem* snap = m.Item(option, f->Snap1, "Snap", "Snap1");
  m.Item(snap, f->Nearest1, "Nearest*", "Nearest1", &F::SnapNearestClickEvent);
  // Center, MidPoint and EndPoint start checked, so several snap modes can be marked at once; they
  // are no single choice.
  m.Item(snap, f->Center1, "Center", "Center1", &F::SnapCenterClickEvent)->SetChecked(true);
  m.Item(snap, f->Grid2, "Grid*", "Grid2", &F::SnapGridClickEvent);
  m.Item(snap, f->MidPoint1, "MidPoint", "MidPoint1", &F::SnapMidPointClickEvent)->SetChecked(true);
  m.Item(snap, f->EndPoint1, "EndPoint", "EndPoint1", &F::SnapEndPointClickEvent)->SetChecked(true);
  m.Item(snap, f->Vertex1, "Vertex", "Vertex1", &F::SnapVertexClickEvent);
  m.Item(snap, f->Tangent1, "Tangent", "Tangent1", &F::Tangent1Click);
  m.Item(snap, f->Point2, "Point", "Point2", &F::SnapPointClickEvent);
  m.Item(snap, f->Intersection1, "Intersection*", "Intersection1", &F::Intersection1Click);
  m.Item(option, f->Duplicate1, "&Duplicate", "Duplicate1", &input::Duplicate1Click)->SetChecked(true);
  m.Item(option, f->InputRotation1, "&Input Rotation", "InputRotation1", &input::InputRotation1Click)->SetChecked(true);
  m.Item(option, f->InputTranslation1, "&Input Translation", "InputTranslation1", &input::InputTranslation1Click);
  m.Item(option, f->Tangent2pts1, "2 Points +&Tangent", "Tangent2pts1", &input::Tangent2pts1Click);
  // The hint is set on the pointer that Item returns, so it belongs to this item and not to the
  // menu.
  m.Item(option, f->KeepOut1, "Keep Out of Routing", "KeepOut1", &input::KeepOut1Click)
      ->SetHint("When [Keep Out of Routing] is checked, the object created can not be selected for routing. ");
}

void DrawEditSelectZoomMenus(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* draw = m.Menu(f->Draw1, "&Draw", "Draw1");
  // Draw and Zoom use Ctrl+Alt with a letter, Edit uses Ctrl alone. That lets a letter serve
  // twice: Ctrl+C copies while Ctrl+Alt+C draws a circle, and Ctrl+R rotates while Ctrl+Alt+R
  // resets the zoom. A new shortcut must be checked against every menu in this file.
  m.Item(draw, f->Line1, "&Line", "Line1", &input::DrawLineClickEvent, "Ctrl+Alt+L");
  m.Item(draw, f->Arc1, "&Circle, Arc", "Arc1", &input::DrawArcClickEvent, "Ctrl+Alt+C");
  m.Item(draw, f->Spine1, "P&arabola", "Spine1", &input::DrawSpineClickEvent, "Ctrl+Alt+A");
  m.Item(draw, f->Point1, "&Point", "Point1", &input::DrawPointClickEvent, "Ctrl+Alt+P");
  // Hidden, yet created with its handler, so making it visible is enough to offer it.
  m.Item(draw, f->Continuous1, "Continuous", "Continuous1", &input::DrawContinuousOnClickEvent)->SetVisible(false);

  TMenuItem* edit = m.Menu(f->Edit11, "&Edit", "Edit11");
  m.Item(edit, f->Copy1, "&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)", "Copy1", &input::Copy1Click, "Ctrl+C");
  m.Item(edit, f->Rotate1, "&Rotate", "Rotate1", &input::Rotate1Click, "Ctrl+R");
  m.Item(edit, f->Mirror1, "&Mirror", "Mirror1", &input::Mirror1Click, "Ctrl+M");
  m.Item(edit, f->Break1, "&Break", "Break1", &input::Break1Click, "Ctrl+B");
  // Ctrl+S scales here, Ctrl+P is Protrusion and Ctrl+O is contour offsetting. The File menu
  // therefore gives Save, Print and Open no shortcuts.
  m.Item(edit, f->Scale1, "&Scale", "Scale1", &input::ScaleClick, "Ctrl+S");
  m.Item(edit, f->Protrusion1, "&Protrusion", "Protrusion1", &input::Protrusion1Click, "Ctrl+P");
  m.Item(edit, f->Attributes1, "&Attributes", "Attributes1", &input::Attributes1Click, "Ctrl+A");
  m.Item(edit, f->Undo2, "&Undo", "Undo2", &F::Undo2Click, "Ctrl+Z");
  // F9 is only text in the caption; no shortcut is attached to the item here.
  m.Item(edit, f->Redo1, "R&edo : F9  [Rotation, Copy->Paste | Move, Protrusion]", "Redo1", &clickengine::Redo1Click);
  m.Item(edit, f->AutomaticContourOffseting1, "Automatic Contour &Offseting", "AutomaticContourOffseting1",
         &input::AutoContOffsetClick, "Ctrl+O");

  TMenuItem* select = m.Menu(f->Select1, "&Select", "Select1");
  // Segment1 selects, whereas Segment2 in the Erase menu erases. In the same way Window1 is the
  // selection window and Window2 the zoom window.
  m.Item(select, f->Segment1, "&Segment", "Segment1", &input::Segment1Click)->SetChecked(true);
  m.Item(select, f->Window1, "&Window", "Window1", &input::Window1Click);

  TMenuItem* zoom = m.Menu(f->Zoom1, "&Zoom", "Zoom1");
  // The field is x151 although the caption reads "x 2.0", so search for the field name and not the
  // factor.
  m.Item(zoom, f->x151, "&x 2.0", "x151", &F::Factor1Click, "Ctrl+Alt+X");
  m.Item(zoom, f->Window2, "&Window", "Window2", &F::Window2Click, "Ctrl+Alt+W");
  // Unlike its neighbours, this handler is a function of input and not a member of the window.
  m.Item(zoom, f->Extent1, "&Extent", "Extent1", &input::ZoomExtentClick, "Ctrl+Alt+E");
  m.Separator(zoom, f->N6, "N6");
  m.Item(zoom, f->Unzoom1, "Zoom &Out", "Unzoom1", &F::Unzoom1Click, "Ctrl+Alt+O");
  m.Item(zoom, f->Reset1, "&Reset", "Reset1", &F::Reset1Click, "Ctrl+Alt+R");
}

void EraseUnitsViewMenus(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* erase = m.Menu(f->Erase1, "&Erase", "Erase1");
  // The only entry of this menu with a shortcut; erasing routs has to be picked from the menu.
  m.Item(erase, f->Segment2, "&Object(s)", "Segment2", &input::EraseSegmentClickEvent, "Ctrl+E");
  m.Item(erase, f->Routs1, "&Rout(s)", "Routs1", &input::Routs1Click);

  TMenuItem* units = m.Menu(f->Units1, "&Units", "Units1");
  // Metric is marked at the start, which agrees with the centimetre captions MachineMenu gives its
  // items. Changing one default calls for changing the other.
  m.Item(units, f->Metric1, "&Metric", "Metric1", &settings::UnitMetricClickEvent)->SetChecked(true);
  m.Item(units, f->Imperial1, "&Imperial", "Imperial1", &settings::UnitImperialClickEvent);

  TMenuItem* view = m.Menu(f->View1, "&View", "View1");
  // The keys F1 to F9 and ESC in this menu are part of the captions. None of these calls passes a
  // shortcut, so editing a caption does not move the key.
  m.Item(view, f->InfoF11, "&Info         : F1", "InfoF11", &input::InfoF11Click);
  m.Item(view, f->SnapMenu, "&Snap       : F3", "SnapMenu", &input::SnapMenuOnClickEvent);
  m.Item(view, f->Tip1, "&Tip          : F5", "Tip1", &input::Tip1Click);
  m.Item(view, f->PropertiesF71, "&Options  : F7", "PropertiesF71", &input::PropertiesF71Click);
  // A second way to redo, with its own item and handler: Redo1 in the Edit menu calls Redo1Click,
  // this one RedoMenuOnClickEvent.
  m.Item(view, f->RedoMenu, "&Redo       : F9  ", "RedoMenu", &clickengine::RedoMenuOnClickEvent);
  m.Item(view, f->CANCELMenu, "ESC         : CANCEL", "CANCELMenu", &input::CANCELMenuOnClickEvent);
  m.Item(view, f->RoutElements1, "&Show Rout", "RoutElements1", &input::RoutElements1Click)->SetChecked(true);
  m.Item(view, f->ShowRoutArrow1, "Display Rout &Arrow", "ShowRoutArrow1", &F::DisplayRoutArrowClicked);
  m.Item(view, f->Refresh2, "&Refresh", "Refresh2", &input::Refresh2Click);
  // Created with its handler but hidden from the start.
  m.Item(view, f->N3DRendering1, "3D Rendering", "N3DRendering1", &preview3d::N3DRendering1Click)->SetVisible(false);
}

void WizardMenu(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* wizard = m.Menu(f->Wizard1, "&Wizard", "Wizard1");
  m.Item(wizard, f->Pocket1, "&Hole | Pocket | Tab", "Pocket1", &toolpath::Pocket1Click)
      ->SetHint("Create a Inner Pocket Bound by Keep Out Object(s)");
  // Text2 is the "Text" entry and Text1 the "Leader" entry. The handlers follow the captions, so
  // go by those when changing either.
  m.Item(wizard, f->Text2, "Text", "Text2", &clickengine::TextOnClickEvent);
  m.Item(wizard, f->Text1, "Leader", "Text1", &clickengine::LeaderOnClickEvent);
  // Hidden like the 3D entry, with its field and handler in place.
  m.Item(wizard, f->Hatch1, "Hatch", "Hatch1", &input::HatchOnClickEvent)->SetVisible(false);
  m.Separator(wizard, f->N9, "N9");
  m.Item(wizard, f->Fillet1, "Fillet", "Fillet1", &input::FilletOnClickEvent);
  m.Item(wizard, f->Elipse1, "Ellipse", "Elipse1", &input::EllipseOnClickEvent);
  m.Item(wizard, f->Rectangle1, "Square/Rectangle", "Rectangle1", &input::SquareRectOnClickEvent);
  m.Separator(wizard, f->N11, "N11");
  m.Item(wizard, f->ElectricalSymbol1, "Electrical Symbol", "ElectricalSymbol1", &input::ElecSymbOnClickEvent);
  m.Item(wizard, f->MechanicalSymbol1, "Mechanical Symbol", "MechanicalSymbol1", &input::MechSymbOnClickEvent);
  m.Item(wizard, f->DraftingSymbol1, "Drafting Symbol", "DraftingSymbol1", &input::DraftingSymbOnClickEvent);
  m.Item(wizard, f->FireAlarmSymbol1, "Fire Alarm Symbol", "FireAlarmSymbol1", &input::FireAlarmSymbolOnClickEvent);
  m.Item(wizard, f->DrawingTemplate1, "Drawing Template", "DrawingTemplate1", &input::DrawingTemplateOnClickEvent);
  m.Separator(wizard, f->N12, "N12");
  m.Item(wizard, f->CalculateArea1, "Calculate Area", "CalculateArea1", &input::CalculateAreaOnClickEvent);
}

// Builds the machining choices in groups parted by separators: work size, drill, depth of cut,
// thread and edges, routing, then export. The check marks show the starting choice of a group.
void MachineMenu(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* machine = m.Menu(f->Machine1, "&Machine", "Machine1");
  // Opening the menu runs its own handler.
  machine->OnClick = toolpath::MachineMenuClicked;
  m.Item(machine, f->MaterialSelection1, "Material Selection", "MaterialSelection1", &settings::MaterialSelect);
  m.Separator(machine, f->N1, "N1");
  // The sizes stand in the caption as text only. The handler receives just the window and the
  // sender, so changing the numbers here does not change the work size it sets.
  m.Item(machine, f->Work12x16, "Work : 40.0cmx24.1cm", "Work12x16", &settings::Work12x16Click);
  m.Item(machine, f->Work24x32, "Work : 60.6cmx40.3cm", "Work24x32", &settings::Work24x32Click)->SetChecked(true);
  m.Item(machine, f->WorkCustom2, "Work : Custom", "WorkCustom2", &settings::WorkCustom2Click);
  m.Separator(machine, f->N13, "N13");
  // Ready-made drills go to toolpath handlers, while the custom entry of the group goes to
  // settings; depth of cut below is split the same way.
  m.Item(machine, f->BiteDremel181, "Drill Diameter : 0.3175cm", "BiteDremel181", &toolpath::BiteDremel181Click)
      ->SetChecked(true);
  m.Item(machine, f->DrillDiameter04763cm1, "Drill Diameter : 0.4763cm", "DrillDiameter04763cm1",
         &toolpath::DrillDiameter04763cm1Click);
  m.Item(machine, f->DrillCustom1, "Drill Diameter : Custom", "DrillCustom1", &settings::DrillCustom1Click);
  m.Separator(machine, f->N2, "N2");
  // The caption says 0.40cm, and the field name does not follow it. This entry starts checked, and
  // the display line further down starts with the same 0.4cm.
  m.Item(machine, f->DepthofCut500cm1, "&Depth of Cut : 0.40cm", "DepthofCut500cm1", &toolpath::DepthofCut500cm1Click)
      ->SetChecked(true);
  m.Item(machine, f->DepthofCut1, "Depth of &Cut : Custom ", "DepthofCut1", &settings::DepthofCut1Click);
  // A display line: the timer writes the depth of a single cut into its caption.
  m.Item(machine, f->DepthofSingleCutcm, "Depth of Single Cut : 0.4cm", "DepthofSingleCutcm")->SetEnabled(false);
  m.Separator(machine, f->N3, "N3");
  // Must come before the next call, which reads f->ThreadHole1 as the parent of its items.
  m.Item(machine, f->ThreadHole1, "Thread &Hole", "ThreadHole1");
  ThreadHoleItems(m, f);
  m.Item(machine, f->SmoothEdges1, "&Smooth Rough Edges and Clean", "SmoothEdges1", &toolpath::SmoothEdges1Click)
      ->SetChecked(true);
  m.Separator(machine, f->N10, "N10");
  // The automatic entry has no shortcut; the semi-automatic one below answers to Ctrl+T.
  m.Item(machine, f->Rout1, "Rout &Automatically", "Rout1", &input::Rout1Click);
  m.Item(machine, f->RoutSemiAutomatic1, "Rout Semi-Automa&tically", "RoutSemiAutomatic1", &input::RoutSemiAutoClick,
         "Ctrl+T");
  m.Separator(machine, f->N8, "N8");
  // The export items get their captions at start-up, from the machine kind.
  m.Item(machine, f->Export1, "", "Export1", &gcode::Export1Click);
  m.Separator(machine, f->N7, "N7");
  // Has its own handler, separate from that of Export1, so the two exports can differ in more than
  // their captions.
  m.Item(machine, f->Export2, "", "Export2", &gcode::Export2Click);
}

void LastMenus(MenuMaker& m, TForm_Zentova* f) {
  TMenuItem* transmit = m.Menu(f->Transmit1, "&Communicate", "Transmit1");
  m.Item(transmit, f->ComputeCost1, "&Compute Cost", "ComputeCost1", &order::ComputeCost1Click);
  m.Item(transmit, f->SendFile1, "&Transmit Project", "SendFile1", &order::SendFile1Click);

  TMenuItem* language = m.Menu(f->Language1, "&Language", "Language1");
  // English carries the initial mark, matching the English captions written throughout this file.
  m.Item(language, f->English1, "&English", "English1", &lang::English1Click)->SetChecked(true);
  m.Item(language, f->French1, "&French", "French1", &lang::French1Click);
  m.Item(language, f->Spanish1, "&Spanish", "Spanish1", &lang::Spanish1Click);

  TMenuItem* help = m.Menu(f->Help1, "&Help", "Help1");
  TMenuItem* howto = m.Item(help, f->HowTo1, "How &To", "HowTo1");
  // Hides the heading and with it the whole How To branch. The items below are still created, so
  // their fields are set.
  howto->SetVisible(false);
  m.Item(howto, f->CAD1, "CAD", "CAD1");
  // f->CAD1 was set by the call just above and is used as the parent here; the CAM and CNC pairs
  // depend on the same order.
  m.Item(f->CAD1, f->MoveanObject1, "Move an Object", "MoveanObject1", &help::MoveanObjectOnClickEvent);
  m.Item(howto, f->CAM1, "CAM", "CAM1");
  m.Item(f->CAM1, f->MakeaHole1, "Make a Hole", "MakeaHole1");
  m.Item(howto, f->CNC1, "CNC", "CNC1");
  m.Item(f->CNC1, f->SwitchtoCNCControlMode1, "Switch to CNC Control Mode", "SwitchtoCNCControlMode1");
  m.Item(howto, f->AutomaticallyPlaySoundandVideo1, "Play Sound and Video", "AutomaticallyPlaySoundandVideo1")
      ->SetChecked(true);
  m.Item(help, f->HelpTopics1, "&Help Topics", "HelpTopics1", &help::HelpTopics1Click);
  TMenuItem* video = m.Item(help, f->QuickStartVideo1, "Quick Start &Video", "QuickStartVideo1");
  // The inner call creates the group heading and returns it as the parent for the rows, so each
  // group is made and filled in one statement.
  Topics(m, f, m.Item(video, f->BasicOperation1, "&Basic Operation", "BasicOperation1"), basicTopics);
  Topics(m, f, m.Item(video, f->AdvancedTopics1, "&Advanced Topics", "AdvancedTopics1"), advancedTopics);
  Topics(m, f, m.Item(video, f->Routing1, "&Routing", "Routing1"), routingTopics);
  Topics(m, f, m.Item(video, f->GCode1, "&G-Code", "GCode1"), gcodeTopics);
  Topics(m, f, m.Item(video, f->Lathe1, "&Lathe", "Lathe1"), latheTopics);
  // Hides only the heading, after its twenty items have been made. Showing Lathe1 again brings
  // them back without rebuilding.
  f->Lathe1->SetVisible(false);
  m.Item(help, f->About1, "&About Zentova", "About1", &help::About1Click);

  TMenuItem* configuration = m.Menu(f->Configuration1, "Configuration", "Configuration1");
  m.Item(configuration, f->OpenConfigurationPanel1, "Configuration Panel", "OpenConfigurationPanel1",
         &settings::Configuration1Click);
}

}  // namespace

void BuildMainMenu(TForm_Zentova* f) {
  // Has to come first, because MenuMaker::Menu reaches the menu bar through this field. A second
  // call would make a new menu and overwrite the fields of the first.
  f->MainMenu1 = new TMainMenu(f);
  f->MainMenu1->Name = "MainMenu1";
  // Lives only during this function. That is allowed because the handlers hold the window pointer
  // and not this object.
  MenuMaker m(f);
  // The order of these calls is the order in which the menus are added, from File to
  // Configuration, so moving a call moves its menus.
  FileMenu(m, f);
  OptionMenu(m, f);
  DrawEditSelectZoomMenus(m, f);
  EraseUnitsViewMenus(m, f);
  WizardMenu(m, f);
  MachineMenu(m, f);
  LastMenus(m, f);
}
