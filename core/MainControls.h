// The controls, menu items, dialogs and timer of the main window, as its form
// description makes them (MainLayout.cpp, MainMenus.cpp). Every control is created once
// with the window and lives as long as it; nothing here is added or removed later, only
// shown, hidden, enabled, disabled, checked or recaptioned. Each object's Name is the
// name of its member.
#pragma once

#include "platform/Vcl.h"

// Plain pointers to the window's controls, all null until the form description has made them, so
// code that can run earlier must test them. The struct has no destructor and deletes nothing; a
// copy of it points to the same objects. The numbers in the names are no order and have gaps, and
// because an object's Name equals its member's name, a renamed member needs its Name changed too.
struct ZentovaMainControls {
  // ---- Status line, scroll bars and the right-hand panels.
  TScrollBar* ScrollBar1 = nullptr;  // horizontal, bottom edge
  TScrollBar* ScrollBar2 = nullptr;  // vertical, right edge
  // F3 sets its width to 216, whether it switches the snap on or off.
  TStaticText* StaticText2 = nullptr;  // cursor readout
  // F3 writes message 264 here when the snap goes on and 265 when it goes off, with 34 blanks
  // behind it.
  TStaticText* StaticText3 = nullptr;  // snap state
  // A tip replaces the whole caption, so when several ESC rules hold, the last text is the one
  // that stays.
  TStaticText* StaticText4 = nullptr;  // the TIP line
  TStaticText* StaticText5 = nullptr;  // key legend
  // F5 hides and shows both backgrounds together with the four status texts. Shape3 and Shape4
  // belong to the depth gauge and are not in that list.
  TShape* Shape1 = nullptr;            // status line backgrounds
  TShape* Shape2 = nullptr;
  // Stays visible when F5 hides the status line.
  TBitBtn* BitBtn1 = nullptr;          // CNC MILL

  // The options panel and its controls, top to bottom.
  TPanel* Panel1 = nullptr;
  TLabel* Label2 = nullptr;  // "INPUT"
  // The two input boxes stay usable when F3 switches the snap off; the nine snap boxes below do
  // not.
  TCheckBox* Rotation = nullptr;
  TCheckBox* Translation = nullptr;
  TImage* Image1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TLabel* Label3 = nullptr;  // "SNAP"
  // From here to Intersection, F3 enables and disables the boxes as a group through a list in
  // EscKeyPressfunc. A new snap box has to be added to that list, or it stays usable while the
  // snap is off.
  TCheckBox* Nearest = nullptr;
  TCheckBox* Center = nullptr;
  TCheckBox* Grid = nullptr;
  TCheckBox* MidPoint = nullptr;
  TCheckBox* EndPoint = nullptr;
  TCheckBox* Vertex = nullptr;
  TCheckBox* Tangent = nullptr;
  // The check box; Point1 is the Draw menu's item and Point2 the Option menu's.
  TCheckBox* Point = nullptr;
  TCheckBox* Intersection = nullptr;
  TBevel* Bevel2 = nullptr;
  TLabel* Label4 = nullptr;  // "SELECT"
  TImage* Image3 = nullptr;
  TBevel* Bevel3 = nullptr;
  // A label on the panel; the menu item is Duplicate1.
  TLabel* DUPLICATE = nullptr;
  TImage* Image4 = nullptr;
  TBevel* Bevel4 = nullptr;
  TLabel* Label5 = nullptr;  // "PARABOLA"
  TImage* Image5 = nullptr;
  TImage* ImageAxis = nullptr;
  // The depth gauge of the object information, hidden until an object is shown.
  TBevel* Bevel7 = nullptr;
  TShape* Shape3 = nullptr;
  TShape* Shape4 = nullptr;
  TBevel* Bevel8 = nullptr;

  // The object information panel and its lines (on the window, over the panel).
  TPanel* Panel2 = nullptr;
  // These lines have the window as parent, not Panel2, so hiding the panel alone would leave them
  // on the screen; they have to be hidden and shown along with it.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;
  TEdit* Edit5 = nullptr;
  TEdit* Edit6 = nullptr;
  TEdit* Edit7 = nullptr;
  TEdit* Edit8 = nullptr;
  TEdit* Edit9 = nullptr;
  TEdit* Edit10 = nullptr;
  // The row goes from Edit10 to Edit12: Edit11 is the Edit menu's item, of another type, so code
  // that goes through the lines by number must leave out 11.
  TEdit* Edit12 = nullptr;
  TEdit* Edit13 = nullptr;
  TEdit* Edit14 = nullptr;
  TEdit* Edit15 = nullptr;
  TEdit* Edit16 = nullptr;
  TEdit* Edit17 = nullptr;
  TEdit* Edit18 = nullptr;
  TEdit* Edit19 = nullptr;
  TEdit* Edit20 = nullptr;

  // ---- The how-to panel and the other tutorial controls (hidden).
  TButton* eBookPrevPageButton = nullptr;
  TEdit* eBookTopPageMainHeadingEdit = nullptr;
  TMemo* eBookTopPageMainDescriptionMemo = nullptr;
  TPanel* PanelMediaPlayer = nullptr;
  TMediaPlayer* MediaPlayer = nullptr;
  TButton* eBookNextPageButton = nullptr;
  TButton* eBookPrevChapterButton = nullptr;
  TButton* eBookNextChapterButton = nullptr;
  TEdit* eBookChapPageEdit = nullptr;
  TEdit* eBookBookPageEdit = nullptr;
  TListBox* eBookListBox1 = nullptr;
  TListBox* eBookListBox2 = nullptr;
  TButton* eBookButton1 = nullptr;
  TButton* eBookButton2 = nullptr;
  TEdit* eBookEdit1 = nullptr;
  TEdit* eBookEdit2 = nullptr;
  TMemo* eBookTextMemo1 = nullptr;
  TMemo* eBookTextMemo2 = nullptr;
  // Grouped with the hidden controls, unlike Label2 to Label5, which head the sections of the
  // options panel.
  TLabel* Label1 = nullptr;

  // ---- Dialogs and timer.
  TSaveDialog* SaveDialog1 = nullptr;  // project save, save prompts, trace files
  // Open and save dialogs are numbered apart, so equal numbers are no pairs: DXF comes in through
  // OpenDialog3 and goes out through SaveDialog4, G-code comes in through OpenDialog4 and goes out
  // through SaveDialog3.
  TOpenDialog* OpenDialog1 = nullptr;  // project open
  TOpenDialog* OpenDialog2 = nullptr;  // merge
  TSaveDialog* SaveDialog2 = nullptr;  // rout script
  TSaveDialog* SaveDialog3 = nullptr;  // G-code
  TOpenDialog* OpenDialog3 = nullptr;  // DXF import
  TSaveDialog* SaveDialog4 = nullptr;  // DXF export
  TOpenDialog* OpenDialog4 = nullptr;  // G-code import
  // Goes with OpenDialog4: it names the report of an import, not an exported program.
  TSaveDialog* SaveDialog5 = nullptr;  // G-code import report
  TOpenDialog* OpenDialog5 = nullptr;  // background picture
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  // Its ticks are the unit of handoverpollcount, scrollredrawticks and quietticks, so a changed
  // interval stretches or shortens all of those waits.
  TTimer* Timer1 = nullptr;

  // ---- The main menu.
  TMainMenu* MainMenu1 = nullptr;

  // File
  TMenuItem* File1 = nullptr;
  TMenuItem* Open1 = nullptr;
  TMenuItem* Merge1 = nullptr;
  TMenuItem* New1 = nullptr;
  TMenuItem* Import1 = nullptr;
  TMenuItem* ImportGerber1 = nullptr;
  TMenuItem* ImportGCode1 = nullptr;
  TMenuItem* ImportBMP2 = nullptr;
  TMenuItem* ImportBMP1 = nullptr;
  TMenuItem* N4 = nullptr;
  TMenuItem* Save2 = nullptr;  // "&Save"
  TMenuItem* Save1 = nullptr;  // "Save &As"
  TMenuItem* ExportDXF1 = nullptr;
  TMenuItem* N5 = nullptr;
  TMenuItem* PrintSetup1 = nullptr;
  TMenuItem* Print1 = nullptr;
  TMenuItem* Exit1 = nullptr;

  // Option
  TMenuItem* Options1 = nullptr;
  TMenuItem* Grid1 = nullptr;
  TMenuItem* GridIncrease = nullptr;
  TMenuItem* GrigSmaller = nullptr;
  // F3 does not set a check mark here; it sets the one on SnapMenu in the View menu.
  TMenuItem* Snap1 = nullptr;
  // The next nine items name the same snaps as the panel's check boxes, in the same order, but are
  // separate objects: F3 disables the boxes and leaves these items as they are.
  TMenuItem* Nearest1 = nullptr;
  TMenuItem* Center1 = nullptr;
  TMenuItem* Grid2 = nullptr;
  TMenuItem* MidPoint1 = nullptr;
  TMenuItem* EndPoint1 = nullptr;
  TMenuItem* Vertex1 = nullptr;
  TMenuItem* Tangent1 = nullptr;
  TMenuItem* Point2 = nullptr;
  TMenuItem* Intersection1 = nullptr;
  TMenuItem* Duplicate1 = nullptr;
  TMenuItem* InputRotation1 = nullptr;
  TMenuItem* InputTranslation1 = nullptr;
  TMenuItem* Tangent2pts1 = nullptr;
  TMenuItem* KeepOut1 = nullptr;

  // Draw
  TMenuItem* Draw1 = nullptr;
  TMenuItem* Line1 = nullptr;
  TMenuItem* Arc1 = nullptr;
  TMenuItem* Spine1 = nullptr;
  TMenuItem* Point1 = nullptr;
  TMenuItem* Continuous1 = nullptr;

  // Edit
  TMenuItem* Edit11 = nullptr;
  TMenuItem* Copy1 = nullptr;
  TMenuItem* Rotate1 = nullptr;
  TMenuItem* Mirror1 = nullptr;
  TMenuItem* Break1 = nullptr;
  TMenuItem* Scale1 = nullptr;
  TMenuItem* Protrusion1 = nullptr;
  TMenuItem* Attributes1 = nullptr;
  TMenuItem* Undo2 = nullptr;
  // A separate object from RedoMenu in the View menu, so a change to the enabled state or caption
  // of one has to be repeated for the other.
  TMenuItem* Redo1 = nullptr;
  TMenuItem* AutomaticContourOffseting1 = nullptr;

  // Select
  TMenuItem* Select1 = nullptr;
  // Segment1 and Window1 choose how to select; Segment2 belongs to Erase and Window2 to Zoom.
  TMenuItem* Segment1 = nullptr;
  TMenuItem* Window1 = nullptr;

  // Zoom
  TMenuItem* Zoom1 = nullptr;
  TMenuItem* x151 = nullptr;
  TMenuItem* Window2 = nullptr;
  TMenuItem* Extent1 = nullptr;
  TMenuItem* N6 = nullptr;
  TMenuItem* Unzoom1 = nullptr;
  TMenuItem* Reset1 = nullptr;

  // Erase
  TMenuItem* Erase1 = nullptr;
  TMenuItem* Segment2 = nullptr;
  TMenuItem* Routs1 = nullptr;

  // Units
  TMenuItem* Units1 = nullptr;
  TMenuItem* Metric1 = nullptr;
  TMenuItem* Imperial1 = nullptr;

  // View
  TMenuItem* View1 = nullptr;
  TMenuItem* InfoF11 = nullptr;
  // F3 sets the check mark from snapon. Other code that changes snapon must set it too, or the
  // menu shows the wrong state.
  TMenuItem* SnapMenu = nullptr;
  TMenuItem* Tip1 = nullptr;
  // F7 shows or hides Panel1 without touching a check mark here, unlike F3 with SnapMenu.
  TMenuItem* PropertiesF71 = nullptr;
  TMenuItem* RedoMenu = nullptr;
  TMenuItem* CANCELMenu = nullptr;
  TMenuItem* RoutElements1 = nullptr;
  TMenuItem* ShowRoutArrow1 = nullptr;
  TMenuItem* Refresh2 = nullptr;
  TMenuItem* N3DRendering1 = nullptr;

  // Wizard
  TMenuItem* Wizard1 = nullptr;
  TMenuItem* Pocket1 = nullptr;
  // The numbers run against what one might expect, so check the caption before wiring a handler to
  // Text1 or Text2.
  TMenuItem* Text2 = nullptr;  // "Text"
  TMenuItem* Text1 = nullptr;  // "Leader"
  TMenuItem* Hatch1 = nullptr;
  TMenuItem* N9 = nullptr;
  TMenuItem* Fillet1 = nullptr;
  TMenuItem* Elipse1 = nullptr;
  TMenuItem* Rectangle1 = nullptr;
  TMenuItem* N11 = nullptr;
  TMenuItem* ElectricalSymbol1 = nullptr;
  TMenuItem* MechanicalSymbol1 = nullptr;
  TMenuItem* DraftingSymbol1 = nullptr;
  TMenuItem* FireAlarmSymbol1 = nullptr;
  TMenuItem* DrawingTemplate1 = nullptr;
  TMenuItem* N12 = nullptr;
  TMenuItem* CalculateArea1 = nullptr;

  // Machine
  TMenuItem* Machine1 = nullptr;
  TMenuItem* MaterialSelection1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Work12x16 = nullptr;
  TMenuItem* Work24x32 = nullptr;
  TMenuItem* WorkCustom2 = nullptr;
  TMenuItem* N13 = nullptr;
  TMenuItem* BiteDremel181 = nullptr;
  TMenuItem* DrillDiameter04763cm1 = nullptr;
  TMenuItem* DrillCustom1 = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* DepthofCut500cm1 = nullptr;
  TMenuItem* DepthofCut1 = nullptr;
  TMenuItem* DepthofSingleCutcm = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* ThreadHole1 = nullptr;
  // This item and the eighteen Tap items are separate members, not an array. Code that treats them
  // as one group has to list all nineteen, as EscKeyPressfunc lists the snap boxes, and a new size
  // has to be added to such a list.
  TMenuItem* none1 = nullptr;
  TMenuItem* Tap11 = nullptr;
  TMenuItem* Tap21 = nullptr;
  TMenuItem* Tap31 = nullptr;
  TMenuItem* Tap41 = nullptr;
  TMenuItem* Tap51 = nullptr;
  TMenuItem* Tap61 = nullptr;
  TMenuItem* Tap71 = nullptr;
  TMenuItem* Tap81 = nullptr;
  TMenuItem* Tap91 = nullptr;
  TMenuItem* Tap101 = nullptr;
  TMenuItem* Tap111 = nullptr;
  TMenuItem* Tap121 = nullptr;
  TMenuItem* Tap131 = nullptr;
  TMenuItem* Tap141 = nullptr;
  TMenuItem* Tap151 = nullptr;
  TMenuItem* Tap161 = nullptr;
  TMenuItem* Tap171 = nullptr;
  TMenuItem* Tap181 = nullptr;
  TMenuItem* SmoothEdges1 = nullptr;
  TMenuItem* N10 = nullptr;
  TMenuItem* Rout1 = nullptr;
  TMenuItem* RoutSemiAutomatic1 = nullptr;
  TMenuItem* N8 = nullptr;
  // Export1 and Export2 are both in the Machine menu; the DXF export is ExportDXF1 in the File
  // menu.
  TMenuItem* Export1 = nullptr;
  TMenuItem* N7 = nullptr;
  TMenuItem* Export2 = nullptr;

  // Communicate
  TMenuItem* Transmit1 = nullptr;
  TMenuItem* ComputeCost1 = nullptr;
  TMenuItem* SendFile1 = nullptr;

  // Language
  TMenuItem* Language1 = nullptr;
  TMenuItem* English1 = nullptr;
  TMenuItem* French1 = nullptr;
  TMenuItem* Spanish1 = nullptr;

  // Help
  TMenuItem* Help1 = nullptr;
  // From here to About1 the items belong to the Help menu, though many names repeat a command's
  // words. A handler for a command goes on the item in that command's own menu.
  TMenuItem* HowTo1 = nullptr;
  TMenuItem* CAD1 = nullptr;
  TMenuItem* MoveanObject1 = nullptr;
  TMenuItem* CAM1 = nullptr;
  TMenuItem* MakeaHole1 = nullptr;
  TMenuItem* CNC1 = nullptr;
  TMenuItem* SwitchtoCNCControlMode1 = nullptr;
  TMenuItem* AutomaticallyPlaySoundandVideo1 = nullptr;
  TMenuItem* HelpTopics1 = nullptr;
  TMenuItem* QuickStartVideo1 = nullptr;
  TMenuItem* BasicOperation1 = nullptr;
  TMenuItem* HowtoUsetheMouse1 = nullptr;
  TMenuItem* UsingShortcuts1 = nullptr;
  TMenuItem* UsingtheZoom1 = nullptr;
  TMenuItem* UsingtheSnap1 = nullptr;
  TMenuItem* DrawingObjects1 = nullptr;
  TMenuItem* UsingObjectInfo1 = nullptr;
  // A Help item, as is ExportaDXFFile1 below; the spelling differs in "file" and "File", which C++
  // keeps apart.
  TMenuItem* ImportaDXFfile1 = nullptr;
  TMenuItem* ExportaDXFFile1 = nullptr;
  TMenuItem* AdvancedTopics1 = nullptr;
  TMenuItem* ChangingAttributes1 = nullptr;
  TMenuItem* CreateaPocket1 = nullptr;
  TMenuItem* UsingdxfLetters1 = nullptr;
  TMenuItem* Routing1 = nullptr;
  TMenuItem* RoutingaLetter1 = nullptr;
  TMenuItem* UsingAutomaticOffset1 = nullptr;
  // In the Help menu, so not the counterpart of ImportGCode1 in the File menu.
  TMenuItem* ExportGCode1 = nullptr;
  TMenuItem* MergingaPart1 = nullptr;
  TMenuItem* GCode1 = nullptr;
  TMenuItem* G00andG011 = nullptr;
  TMenuItem* G90andG911 = nullptr;
  TMenuItem* G02andG031 = nullptr;
  TMenuItem* G20andG211 = nullptr;
  TMenuItem* G64andG611 = nullptr;
  TMenuItem* Miscellaneous1 = nullptr;
  TMenuItem* Lathe1 = nullptr;
  TMenuItem* CreateKeepoutofRoutObject1 = nullptr;
  TMenuItem* CreateConstructionObjects1 = nullptr;
  TMenuItem* RoutingaContinuousProfile1 = nullptr;
  TMenuItem* UsingKeepoutoffRouting1 = nullptr;
  // Not the same item as ChangingAttributes1 above.
  TMenuItem* ChangingAttributelathe1 = nullptr;
  TMenuItem* UsingMergetoCreateMultipleCuttingPass1 = nullptr;
  TMenuItem* UsingtheWizardtoCreatewithRoghingPass1 = nullptr;
  TMenuItem* UsingtheWizardwithFinishPass1 = nullptr;
  TMenuItem* ExecutingGCodewithRoughPass1 = nullptr;
  TMenuItem* ExecutingGCodewithFinishPass1 = nullptr;
  TMenuItem* configuringGCode1 = nullptr;
  TMenuItem* SavingProjectwithRoutingInformation1 = nullptr;
  TMenuItem* ChangingToolLocation1 = nullptr;
  TMenuItem* DefiningSharpandRoundCuttingTool1 = nullptr;
  TMenuItem* UsingtheWizardtoCreateaSurfaceofRevolution1 = nullptr;
  TMenuItem* UsingtheWizardtoCreateanInnerSurfaceofRevolution1 = nullptr;
  TMenuItem* UsingtheWizardtoMakeaTappingOperation1 = nullptr;
  TMenuItem* UsingtheWizardtoMakeaThreadingOperation1 = nullptr;
  TMenuItem* UsingtheWizardtoMakeaDrillingOperation1 = nullptr;
  TMenuItem* CuttingOffaCylindricalPart1 = nullptr;
  TMenuItem* About1 = nullptr;

  // Configuration
  TMenuItem* Configuration1 = nullptr;
  TMenuItem* OpenConfigurationPanel1 = nullptr;
};
