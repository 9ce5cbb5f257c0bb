// Every prompt, message, question and box caption the program shows, by fixed index, in
// the current language. The language setters fill it; an entry never assigned reads as
// the empty text.
#pragma once

#include "platform/Types.h"

constexpr int MessageTableSize = 600;

extern String MessageTable[MessageTableSize];
