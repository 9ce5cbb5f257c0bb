// The texts of the message table in each user-interface language.
#pragma once

#include "platform/Types.h"

// Stores the English texts into the message table (600 entries), choosing the wording
// of machine-kind dependent entries by the machine kind in force now. Used by the main
// window's constructor and by the English language setter.
void FillEnglishMessageTable(String* table);

// Stores entries 502 and 503, which only the language setters assign (after the table above).
void FillEnglishSetterExtras(String* table);
