/*
 * Translates between Qt key codes and virtual key codes, and turns shortcut texts into Qt key
 * sequences by way of one value that holds a key and its modifier bits. Letters, digits and F1 to
 * F12 are converted by their offset within a consecutive range, the remaining keys by searching a
 * table that serves both directions. A key with no counterpart gives 0, which ends as an empty key
 * sequence.
 */
#include "platform/Keys.h"

#include <QString>
#include <QStringList>

namespace {
struct KeyPair {
  int qt;
  Word vk;
};
// Return and Enter share VK_RETURN. The search by virtual key stops at the first match, so the
// order of these two makes VK_RETURN come back as Key_Return.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},   {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},   {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},  {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},      {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
};
}  // namespace

Word VirtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<Word>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<Word>('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
  for (const KeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

int QtKeyOf(Word vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  return 0;
}

TShortCut TextToShortCut(const char* text) {
  Word sc = 0;
  const QStringList parts = QString::fromLatin1(text).split('+');
  for (const QString& raw : parts) {
    const QString p = raw.trimmed();
    // Modifiers may come in any order and case. "Ctrl+Z" gives 0x4000 | 0x5A = 0x405A and "F9"
    // gives 112 + 9 - 1 = 120. A lone "F" meets the one-character test first and stays the letter.
    if (p.compare("Ctrl", Qt::CaseInsensitive) == 0)
      sc |= scCtrl;
    else if (p.compare("Alt", Qt::CaseInsensitive) == 0)
      sc |= scAlt;
    else if (p.compare("Shift", Qt::CaseInsensitive) == 0)
      sc |= scShift;
    else if (p.size() == 1)
      sc |= static_cast<Word>(p.at(0).toUpper().unicode());
    else if (p.startsWith('F', Qt::CaseInsensitive))
      sc |= static_cast<Word>(VK_F1 + p.mid(1).toInt() - 1);
  }
  return sc;
}

QKeySequence ShortCutToKeySequence(TShortCut sc) {
  if (sc == 0) return QKeySequence();
  // The mask drops the three modifier bits and leaves the key: 0x405A becomes 0x5A.
  int key = QtKeyOf(sc & 0x1FFF);
  if (!key) return QKeySequence();
  Qt::KeyboardModifiers mods;
  if (sc & scCtrl) mods |= Qt::ControlModifier;
  if (sc & scAlt) mods |= Qt::AltModifier;
  if (sc & scShift) mods |= Qt::ShiftModifier;
  return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}
