// The DXF import behind File > Import .DXF, without its dialogs.
#pragma once

#include <string>
#include <string_view>

#include "core/Zentova1.h"

enum class DxfImportOutcome {
  Refused,            // said why; the drawing is unchanged
  Imported,           // the file named no unit
  ImportedWithUnits,  // the file's header named its unit ($INSUNITS or $MEASUREMENT)
};

// Reads the text of a DXF file and, when it holds a drawing, makes it the new drawing
// (named after path in the caption), placed, mirrored, saved as the unmodified state
// and in every undo level. passedover (when given) receives the closing line that
// counts what the file held but the drawing cannot take, empty when nothing was; unit
// (when given) the sentence that says which unit the file was read in and why.
DxfImportOutcome ImportDxfText(TForm_Zentova* f, std::string_view text, const String& path,
                               String* passedover = nullptr, String* unit = nullptr);

// Moves the records objects[0 .. objnum - 1], read in the file's orientation, with the
// y axis mirrored, so that the drawing lies 10,000 machine units from the edges of the
// work area that meet at the user's origin, or is centred on it when it is the middle.
void PlaceImportedDrawing(TForm_Zentova* f);
