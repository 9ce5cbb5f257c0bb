// The texts of the message table in each user-interface language.
#pragma once

#include "platform/Types.h"

// Stores the English texts into the message table (600 entries), choosing the wording
// of machine-kind dependent entries by the machine kind in force now. Used by the main
// window's constructor and by the English language setter. The entries nobody assigns
// (272 to 299, 377, 563 to 599 and the other gaps) are left as they are.
void FillEnglishMessageTable(String* table);

// The maker's contact data (placeholders), the same in every language.
String MakerWebAddress();
String MakerTelephone();
String MakerContactLine();

// "Version:" + version + " " + edition title: the About box's caption in every language.
String VersionLine();
// The release line of the About texts: the language's prefix, the product text, the
// language's release word and the version.
String VersionInformation(const String& prefix, const String& release);
