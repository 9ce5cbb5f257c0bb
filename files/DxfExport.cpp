// File > Export .DXF: writes the drawing's geometry into a DXF file that other CAD
// programs read. The file is written through a temporary file and a rename, so a
// failed write leaves an existing file as it was and says "File not saved.".
#include "core/Globals.h"
#include "files/DxfWriter.h"
#include "files/ProjectCommand.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Trace.h"

using namespace projectcommand;

void TForm_Zentova::FileExportDXFClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::FileExportDXFClickEvent");
  StepBack(this);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(this)) return;
  const bool chosen = SaveDialog4->Execute();
  if (!chosen) {
    Warn(this, 218, 219);
    return;
  }
  refreshrequest = true;
  const String path = SaveDialog4->FileName;
  if (!MayOverwrite(this, path)) return;
  DxfWriteSettings s;
  s.metric = Conv->unitmetric;
  s.scale = s.metric ? Conv->cmpermachineunit * 10 : Conv->inchpermachineunit;
  s.workwidth = workwidth;
  s.workheight = workheight;
  s.parabolastep = parabolaexportdeltax;
  // Kept between exports, so that a large drawing touches no fresh memory the next time.
  static std::string text;
  DxfText(text, objects, objnum, s);
  if (!WriteTextSafely(path, text)) {
    Warn(this, 206, 207);
    Warn(this, 218, 219);
  }
}
