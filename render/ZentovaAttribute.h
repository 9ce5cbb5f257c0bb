// ZentovaAttributeClass: the cursor, pen and border operations of the main window, the
// full repaint, the side-panel update, and the table of every text the program shows
// in the current language.
#pragma once

#include "platform/Types.h"

constexpr int MessageTableSize = 600;

class ZentovaAttributeClass {
 public:
  String unittext;
  String worktext;
  // Every prompt, message, question and box caption, by fixed index. An entry never
  // assigned reads as the empty text.
  String MessageTable[MessageTableSize];
  String savedtiptext;

  // Puts the main window's canvas pen into its standard state: copy mode, the drawing
  // colour, width 1, solid.
  void PenStyleForDrawing();

  // The full repaint of the drawing area; callers set fullrefresh around it when the
  // work rectangle must be cleared first.
  void UpdateFillExtArea();
};

extern ZentovaAttributeClass* Attribute;
