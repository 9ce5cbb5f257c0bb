// The controls, menu items, dialogs and timer of the main window, as its layout makes
// them (MainLayout.cpp).
#pragma once

#include "platform/Vcl.h"

struct ZentovaMainControls {
  // Status line, scroll bars and panels.
  TScrollBar* ScrollBar1 = nullptr;
  TScrollBar* ScrollBar2 = nullptr;
  TStaticText* StaticText2 = nullptr;
  TStaticText* StaticText3 = nullptr;
  TStaticText* StaticText4 = nullptr;
  TStaticText* StaticText5 = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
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
  TEdit* Edit12 = nullptr;
  TEdit* Edit13 = nullptr;
  TEdit* Edit14 = nullptr;
  TEdit* Edit15 = nullptr;
  TEdit* Edit16 = nullptr;
  TEdit* Edit17 = nullptr;
  TEdit* Edit18 = nullptr;
  TEdit* Edit19 = nullptr;
  TEdit* Edit20 = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  // Main menu items the program changes.
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Nearest1 = nullptr;
  TMenuItem* Center1 = nullptr;
  TMenuItem* Grid2 = nullptr;
  TMenuItem* MidPoint1 = nullptr;
  TMenuItem* EndPoint1 = nullptr;
  TMenuItem* Vertex1 = nullptr;
  TMenuItem* Tangent1 = nullptr;
  TMenuItem* Point2 = nullptr;
  TMenuItem* Intersection1 = nullptr;
  TMenuItem* Segment1 = nullptr;
  TMenuItem* Window1 = nullptr;
  TMenuItem* Duplicate1 = nullptr;
  TMenuItem* InputRotation1 = nullptr;
  TMenuItem* InputTranslation1 = nullptr;
  TMenuItem* Tangent2pts1 = nullptr;

  // Dialogs and timer.
  TSaveDialog* SaveDialog1 = nullptr;
  TTimer* Timer1 = nullptr;
};
