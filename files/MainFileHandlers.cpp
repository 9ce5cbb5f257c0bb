// Project files, DXF exchange and the background picture: the main window's handlers
// that are still to be written. Each one records itself in the call trace and does
// nothing else.
#include "platform/Trace.h"
#include "core/Zentova1.h"

void TForm_Zentova::Open1Click(TObject* Sender) { TRACE("TForm_Zentova::Open1Click"); }

void TForm_Zentova::Merge1Click(TObject* Sender) { TRACE("TForm_Zentova::Merge1Click"); }

void TForm_Zentova::FileNewClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FileNewClickEvent"); }

void TForm_Zentova::ImportDXFClickEvent(TObject* Sender) { TRACE("TForm_Zentova::ImportDXFClickEvent"); }

void TForm_Zentova::ImportBMP1Click(TObject* Sender) { TRACE("TForm_Zentova::ImportBMP1Click"); }

void TForm_Zentova::FileSaveClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FileSaveClickEvent"); }

void TForm_Zentova::FileSaveAsClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FileSaveAsClickEvent"); }

void TForm_Zentova::FileExportDXFClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FileExportDXFClickEvent"); }

void TForm_Zentova::OpenDialog1OnSelectionChange(TObject* Sender) {
  TRACE("TForm_Zentova::OpenDialog1OnSelectionChange");
}

void TForm_Zentova::OpenDialog2OnSelectionChange(TObject* Sender) {
  TRACE("TForm_Zentova::OpenDialog2OnSelectionChange");
}
