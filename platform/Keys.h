// The class library's virtual key codes and shortcut encoding.
#pragma once

#include <QKeySequence>
#include <cstdint>

#include "platform/Types.h"

enum : Word {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_F1 = 112,
  VK_F2 = 113,
  VK_F3 = 114,
  VK_F4 = 115,
  VK_F5 = 116,
  VK_F6 = 117,
  VK_F7 = 118,
  VK_F8 = 119,
  VK_F9 = 120,
  VK_F10 = 121,
  VK_F11 = 122,
  VK_F12 = 123,
};

// Shortcut: a virtual key code with modifier bits.
using TShortCut = Word;
enum : Word { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0 };

// The virtual key code of a Qt key (0 when it has none).
Word VirtualKeyOf(int qtKey);
// The Qt key of a virtual key code.
int QtKeyOf(Word vk);
// A shortcut from its text, e.g. "Ctrl+Alt+L", "Ctrl+Z", "F9".
TShortCut TextToShortCut(const char* text);
QKeySequence ShortCutToKeySequence(TShortCut sc);
