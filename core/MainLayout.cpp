// The main window's form description.
#include "core/Zentova1.h"

void TForm_Zentova::BuildLayout() {
  SetClientWidth(883);
  SetClientHeight(603);
  ScrollBar1 = new TScrollBar(this, sbHorizontal);
  ScrollBar1->SetBounds(0, 587, 883, 16);
  ScrollBar2 = new TScrollBar(this, sbVertical);
  ScrollBar2->SetBounds(866, 0, 17, 587);
  StaticText2 = new TStaticText(this);
  StaticText3 = new TStaticText(this);
  StaticText4 = new TStaticText(this);
  StaticText5 = new TStaticText(this);
  Shape1 = new TShape(this);
  Shape2 = new TShape(this);
  Panel1 = new TPanel(this);
  Panel2 = new TPanel(this);
  for (TEdit** e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit12,
                    &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20})
    *e = new TEdit(Panel2);
  BitBtn1 = new TBitBtn(this);
  MainMenu1 = new TMainMenu(this);
  TMenuItem* option = MainMenu1->Add("Option", "Option1");
  TMenuItem* snap = new TMenuItem(option, "Snap", "Snap1");
  Nearest1 = new TMenuItem(snap, "Nearest*", "Nearest1");
  Center1 = new TMenuItem(snap, "Center", "Center1");
  Grid2 = new TMenuItem(snap, "Grid*", "Grid2");
  MidPoint1 = new TMenuItem(snap, "MidPoint", "MidPoint1");
  EndPoint1 = new TMenuItem(snap, "EndPoint", "EndPoint1");
  Vertex1 = new TMenuItem(snap, "Vertex", "Vertex1");
  Tangent1 = new TMenuItem(snap, "Tangent", "Tangent1");
  Point2 = new TMenuItem(snap, "Point", "Point2");
  Intersection1 = new TMenuItem(snap, "Intersection*", "Intersection1");
  Duplicate1 = new TMenuItem(option, "&Duplicate", "Duplicate1");
  InputRotation1 = new TMenuItem(option, "&Input Rotation", "InputRotation1");
  InputTranslation1 = new TMenuItem(option, "&Input Translation", "InputTranslation1");
  Tangent2pts1 = new TMenuItem(option, "2 Points +&Tangent", "Tangent2pts1");
  TMenuItem* select = MainMenu1->Add("&Select", "Select1");
  Segment1 = new TMenuItem(select, "&Segment", "Segment1");
  Window1 = new TMenuItem(select, "&Window", "Window1");
  SaveDialog1 = new TSaveDialog;
  Timer1 = new TTimer;
  Timer1->SetInterval(250);
  Timer1->SetEnabled(false);
}
