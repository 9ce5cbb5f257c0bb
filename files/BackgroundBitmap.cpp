// File > Load Background .BMP: a picture behind the drawing. The menu item loads a
// picture and arms its placement (the next click in the drawing area fixes its
// top-left corner); while a picture is shown it reads "Clear Background .&BMP" and
// removes it.
#include "files/Files.h"
#include <QFile>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "files/ProjectCommand.h"
#include "model/DrawObject.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace files {
void ImportBMP1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::ImportBMP1Click");
  if (f.BackgroundBitmapShown()) {
    f.ImportBMP1->SetCaption("Load Background .&BMP");
    f.SetBackgroundBitmapState(false, false);
    FullRepaint();
    return;
  }
  // A picture loaded earlier and not yet placed is dropped.
  f.SetBackgroundBitmapState(false, false);
  if (!f.OpenDialog5->Execute()) return;
  f.refreshrequest = true;
  const String path = f.OpenDialog5->FileName;
  if (!QFile(path).open(QIODevice::ReadOnly)) {
    Warn(&f, 212, 213);
    return;
  }
  try {
    backgroundbitmap->LoadFromFile(path);
  } catch (...) {
    ShowMessage("Could not load bitmap picture !");
    return;
  }
  f.SetBackgroundBitmapState(true, false);
  DrawObject->NotInDrawingMode();
  f.offsetauto = true;
  f.SetWizardToolCode(15);
  for (bool* flag : {&f.copyseg, &f.copysegsel, &f.pasteseg, &f.eraseseg, &f.breakseg, &f.breaksegsel, &f.mirrorseg,
                     &f.mirrorsegsel, &f.drawpoint, &f.drawline, &f.drawcircle, &f.drawarc, &f.drawspline, &f.rotateseg,
                     &f.routprof, &f.routprofsemiauto, &f.mergesel, &f.scalesel, &f.zoomwin, &f.winoriset, &f.modify,
                     &f.eraserout, &f.protrusion})
    *flag = false;
  StepBack(&f);
  FullRepaint();
  f.StaticText4->SetCaption("TIP : 'click to define the origin (0,0) top-left corner of the background bitmap.'");
}
}  // namespace files
