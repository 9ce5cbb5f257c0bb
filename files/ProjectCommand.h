// What the project commands of the main window share: the step back of the running
// command, message-table texts, the whole-store copies and the drawing of one record.
// The full repaint is the model's FullRepaint (model/Repaint.h).
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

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
// reported with the two given entries, a corrupted one with its path. checklinks as for
// ParseProjectText.
bool LoadProjectOrWarn(TForm_Zentova* f, const String& path, ProjectContents& file, int textslot,
                       int captionslot, bool checklinks = true);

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

// Every undo level receives the live drawing, so that Undo never reaches back before it;
// the nearest-object grid is made for it.
void FillUndoLevels(TForm_Zentova* f);

// "File already exist. Yes to Overwrite, No to Exit without save." when path exists;
// false for No.
bool MayOverwrite(TForm_Zentova* f, const String& path);

// The routing was found broken and cleared: nothing may be saved or exported before
// the user routes again. Says so and returns true.
bool RoutingRefused(TForm_Zentova* f);

// A new file next to path, readable like a file the user creates there (or like the
// file it will replace), open for writing. Empty when the folder takes no file.
String CreateTemporaryBeside(const String& path, FILE*& stream);

// Whether the user may write path: a file that exists but is read-only stays as it is,
// although its folder would take a new one.
bool MayReplace(const String& path);

// Writes text to path through a temporary file renamed over it: a failure at any
// point leaves an existing file as it was.
bool WriteTextSafely(const String& path, const std::string& text);

}  // namespace projectcommand
