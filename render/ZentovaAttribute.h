// ZentovaAttributeClass: the cursor, pen and border operations of the main window, the
// full repaint, the side-panel update, and the table of every text the program shows
// in the current language.
#pragma once

#include <cstdint>

#include "model/Messages.h"
#include "platform/Types.h"

class ZentovaAttributeClass {
 public:
  // Installs the full repaint as the model's repaint.
  ZentovaAttributeClass();

  // The text without its first and its last character; a text of fewer than two
  // characters gives the empty text.
  static String removeQuote(const String& text);

  String unittext;
  String worktext;
  // The texts of the current language (model/Messages.h), reached through the attribute
  // object as everywhere else.
  String (&MessageTable)[MessageTableSize] = ::MessageTable;
  String savedtiptext;

  // Puts the main window's canvas pen into its standard state: copy mode, the drawing
  // colour, width 1, solid.
  void PenStyleForDrawing();

  // The full repaint of the drawing area; callers set fullrefresh around it when the
  // work rectangle must be cleared first.
  void UpdateFillExtArea();

  // The main window's cursor: the cross while something can be snapped to, else the
  // drag cursor.
  void CursorTurnToCross();
  void CursorTurnToDrag();
  // The position under the client pixel (x, y) in the user's axes and unit, shown in
  // the readout under the drawing.
  void UpdateDisplayOfCursorPosition(int32_t x, int32_t y);
  // The border along the far edges of the work area; erases the previous one after a
  // scroll back (always in the design kind).
  void UpdateBorder();

  // The readout text as last built.
  String positiontext;
};

extern ZentovaAttributeClass* Attribute;
