// A snapshot of every text a language setter can write (the message table, the main
// menu, the main window's controls and the other windows), which can also be put back.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/Types.h"

struct TextSnapshot {
  // Keyed by the object and a tag of the text (caption, title, item n).
  std::map<std::pair<const void*, int>, String> texts;
  std::map<std::pair<const void*, int>, QString> names;
  std::vector<String> messages;

  static TextSnapshot Take();
  // Writes every recorded text back.
  void Restore() const;
  // The names of the texts that differ from another snapshot, for a readable failure.
  std::vector<QString> Differences(const TextSnapshot& other) const;
};
