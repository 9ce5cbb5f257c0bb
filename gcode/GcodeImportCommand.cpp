// File > Import G-Code: reads a machine program into routed lines, arcs and points,
// which replace the drawing; then the optional report and the origin offset.
#include "input/Input.h"
#include "files/Files.h"
#include "gcode/Gcode.h"
#include <algorithm>
#include <cstring>

#include "core/Globals.h"
#include "platform/Trace.h"
#include "core/Zentova1.h"
#include "gcode/ExportFiles.h"
#include "gcode/GcodeImport.h"
#include "gcode/ImportReport.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "platform/Keys.h"
#include "render/ZentovaAttribute.h"

namespace {

const String& Text(int n) { return Attribute->MessageTable[n]; }

int Ask(TForm_Zentova* f, const String& text, const String& caption, int buttons) {
  const int answer = MessageBox(text, caption, buttons);
  f->refreshrequest = true;
  return answer;
}

// The imported drawing is the saved state and every undo level, so that neither the
// save prompt nor Undo reaches back before it.
void TakeAsSaved(TForm_Zentova*) {
  TRACE("TakeAsSaved");
  std::copy(objects, objects + MaxObjects, savedobjects);
  std::copy(routs, routs + MaxObjects, savedrouts);
  DrawObject->FillUndoRing();
}

// The report question and the report. False when the user refused to overwrite an
// existing file, which ends the command.
bool OfferReport(TForm_Zentova* f, const String& gcodepath, const gcodeimport::LineTable& table) {
  TRACE("OfferReport");
  if (Ask(f, Text(561), Text(562), MB_YESNO) != IDYES) return true;
  const bool chosen = f->SaveDialog5->Execute();
  f->refreshrequest = true;
  if (!chosen) return true;
  const String path = f->SaveDialog5->FileName;
  if (gcodeexport::FileExists(path) && Ask(f, Text(403), Text(404), MB_YESNO) != IDYES) return false;
  const bool written = gcodeexport::WriteWhole(path, [&](OutText& out) {
    gcodeimport::GcodeImportReport(gcodepath, table, out);
    return true;
  });
  if (!written) {
    Ask(f, Text(222), Text(223), MB_OK);
    return true;
  }
  services().shell->OpenDocument(path);
  return true;
}

}  // namespace

namespace gcode {
void ImportGCode1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("gcode::ImportGCode1Click");
  if (!gcodeimportmode) return;
  Word key = VK_ESCAPE;
  f.EscKeyPress(&f, key, TShiftState());
  DrawObject->NotInDrawingMode();
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
  if (asktosave && f.cadmodifiedfunc() && !files::saveworkspacepromptfunc(f, TForm_Zentova::spImportGCode)) return;
  const bool chosen = f.OpenDialog4->Execute();
  f.refreshrequest = true;
  if (!chosen) return;
  const String path = f.OpenDialog4->FileName;
  gcodeimport::LineTable table;
  if (!table.Read(path)) {
    Ask(&f, Text(212), Text(213), MB_OK);
    return;
  }
  // The elements are built before the drawing is reset, so that a program too large
  // for the stores leaves the drawing as it was.
  GcodeImportBuilder builder(ImportSettings::FromMainWindow(f));
  for (std::size_t k = 0; k < table.Count() && !builder.Overflowed(); ++k) table.Mark(k) = builder.Line(table.Text(k));
  const int32_t count = builder.Overflowed() ? MaxObjects + 1 : int32_t(builder.Objects().size());
  if (!Compute->RoomInStores(count - f.objnum, count - f.tracecnt)) return;

  f.varinitnewcadobjects();
  f.SetCaption("Zentova : " + path);
  std::copy(builder.Objects().begin(), builder.Objects().end(), objects);
  std::copy(builder.Routs().begin(), builder.Routs().end(), routs);
  for (int32_t k = 0; k < count; ++k) {
    routed[k] = 1;
    routindex[k] = k;
  }
  f.objnum = f.tracecnt = count;
  TakeAsSaved(&f);
  f.refreshrequest = true;

  if (!OfferReport(&f, path, table)) return;
  // The closing question, under the program's title, says first what the import passed
  // over, then why the origin may need moving.
  const std::string passed = builder.PassedOver().Line();
  const String question =
      "If the part is outside of the drawing area, offset the g-code origin to make the part visible !\n\n"
      "Would you like to offset the origin of the imported g-code ?";
  if (Ask(&f, passed.empty() ? question : String::fromStdString(passed) + "\n\n" + question,
          Application ? Application->Title() : String(), MB_YESNO) == IDYES)
    gcode::ShowOriginOffsetWindow(f);
}

void ShowOriginOffsetWindow(TForm_Zentova& f) {
  TRACE("gcode::ShowOriginOffsetWindow");
  f.shiftallsel = true;
  f.StaticText4->SetCaption(Text(41));
  input::ShowInputParameterWindow();
  f.SetEnabled(false);
}

}  // namespace gcode
