// File > Load Background .BMP: a picture behind the drawing. The menu item loads a
// picture and arms its placement (the next click in the drawing area fixes its
// top-left corner); while a picture is shown it reads "Clear Background .&BMP" and
// removes it.
#include <QFile>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "files/ProjectCommand.h"
#include "model/DrawObject.h"
#include "platform/Trace.h"

using namespace projectcommand;

void TForm_Zentova::ImportBMP1Click(TObject* Sender) {
  TRACE("TForm_Zentova::ImportBMP1Click");
  if (BackgroundBitmapShown()) {
    ImportBMP1->SetCaption("Load Background .&BMP");
    SetBackgroundBitmapState(false, false);
    FullRepaint();
    return;
  }
  // A picture loaded earlier and not yet placed is dropped.
  SetBackgroundBitmapState(false, false);
  if (!OpenDialog5->Execute()) return;
  refreshrequest = true;
  const String path = OpenDialog5->FileName;
  if (!QFile(path).open(QIODevice::ReadOnly)) {
    Warn(this, 212, 213);
    return;
  }
  try {
    backgroundbitmap->LoadFromFile(path);
  } catch (...) {
    ShowMessage("Could not load bitmap picture !");
    return;
  }
  SetBackgroundBitmapState(true, false);
  DrawObject->NotInDrawingMode();
  offsetauto = true;
  SetWizardToolCode(15);
  for (bool* flag : {&copyseg, &copysegsel, &pasteseg, &eraseseg, &breakseg, &breaksegsel, &mirrorseg,
                     &mirrorsegsel, &drawpoint, &drawline, &drawcircle, &drawarc, &drawspline, &rotateseg,
                     &routprof, &routprofsemiauto, &mergesel, &scalesel, &zoomwin, &winoriset, &modify,
                     &eraserout, &protrusion})
    *flag = false;
  StepBack(this);
  FullRepaint();
  StaticText4->SetCaption("TIP : 'click to define the origin (0,0) top-left corner of the background bitmap.'");
}
