// What the project commands of the main window share: the step back of the running
// command, message-table texts, the whole-store copies and the drawing of one record.
// The full repaint is the model's FullRepaint (model/Repaint.h).
#pragma once

#include <cstring>

#include "core/Zentova1.h"
#include "model/ObjectRecord.h"
#include "model/ProjectFormat.h"
#include "model/Repaint.h"
#include "render/ZentovaAttribute.h"

namespace projectcommand {

// Steps the running command back as the ESC key does.
void StepBack(TForm_Zentova* f);

inline const String& Text(int slot) { return Attribute->MessageTable[slot]; }

// A box with the text and caption of two message-table entries and an OK button; the
// next timer tick gives the focus back.
void Warn(TForm_Zentova* f, int textslot, int captionslot);

// "File Corrupted !" with two blanks and the path.
void WarnCorrupted(TForm_Zentova* f, const String& path);

// Reads, verifies and parses a project file into file; a file that cannot be opened is
// reported with the two given entries, a corrupted one with its path.
bool LoadProjectOrWarn(TForm_Zentova* f, const String& path, ProjectContents& file, int textslot,
                       int captionslot);

inline void CopyStore(ObjectRecord* to, const ObjectRecord* from) {
  std::memcpy(to, from, sizeof(ObjectRecord) * MaxObjects);
}

// The saved-state copy that the modified test compares with.
void TakeSavedSnapshot();

// The live stores and counts into the backup kept while a file dialog previews, and back.
void BackUpStores(TForm_Zentova* f);
void RestoreStores(TForm_Zentova* f);

// Draws one record with the drawing primitive of its type.
void DrawRecord(const ObjectRecord& rec);

}  // namespace projectcommand
