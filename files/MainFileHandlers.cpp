// DXF exchange and the background picture: the main window's handlers that are still to
// be written. Each one records itself in the call trace and does nothing else.
#include "core/Zentova1.h"
#include "platform/Trace.h"

void TForm_Zentova::ImportDXFClickEvent(TObject* Sender) { TRACE("TForm_Zentova::ImportDXFClickEvent"); }

void TForm_Zentova::ImportBMP1Click(TObject* Sender) { TRACE("TForm_Zentova::ImportBMP1Click"); }

void TForm_Zentova::FileExportDXFClickEvent(TObject* Sender) { TRACE("TForm_Zentova::FileExportDXFClickEvent"); }
