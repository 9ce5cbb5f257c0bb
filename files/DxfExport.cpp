// File > Export .DXF: writes the drawing's geometry into a DXF file that other CAD
// programs read. The file is written through a temporary file and a rename, so a
// failed write leaves an existing file as it was and says "File not saved.".
#include "files/Files.h"
#include "core/Globals.h"
#include "files/DxfWriter.h"
#include "files/ProjectCommand.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace files {
void FileExportDXFClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::FileExportDXFClickEvent");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(&f)) return;
  const bool chosen = f.SaveDialog4->Execute();
  if (!chosen) {
    Warn(&f, 218, 219);
    return;
  }
  f.refreshrequest = true;
  const String path = f.SaveDialog4->FileName;
  if (!MayOverwrite(&f, path)) return;
  DxfWriteSettings s;
  s.metric = Conv->unitmetric;
  s.scale = s.metric ? Conv->cmpermachineunit * 10 : Conv->inchpermachineunit;
  s.workwidth = f.workwidth;
  s.workheight = f.workheight;
  const ZentovaMainState::UserOrigin origin = f.userorigin();
  s.originx = origin.x, s.originy = origin.y;
  s.originacross = origin.across, s.origindown = origin.down;
  s.parabolastep = f.parabolaexportdeltax;
  // Kept between exports, so that a large drawing touches no fresh memory the next time.
  static std::string text;
  DxfText(text, objects, f.objnum, s);
  if (!WriteTextSafely(path, text)) {
    Warn(&f, 206, 207);
    Warn(&f, 218, 219);
  }
}
}  // namespace files
