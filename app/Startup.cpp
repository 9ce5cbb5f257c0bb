// The start-up: the first showing of the main window applies the installation's machine
// kind, reads the settings file and the cost rates, sets the units, lays the window out
// maximised, opens the project named on the command line and registers with the
// machine-control program. It lives here because it calls into every subsystem.
#include "core/Globals.h"
#include "core/Startup.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "help/Help.h"
#include "lang/Lang.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "order/Order.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/Settings.h"
#include "toolpath/Toolpath.h"

void TForm_Zentova::Initialize(TObject* Sender) {
  TRACE("TForm_Zentova::Initialize");
  // The machine kind of the installation, then its switches, words and controls.
  settings::readmachinekindfunc();
  settings::programversionsetfunc(*this);
  help::SetHelpMenuForMachineKind(*this);

  if (printmode) {
    PrintSetup1->SetEnabled(true);
    Print1->SetEnabled(true);
  }
  if (dxfexportmode) {
    ExportDXF1->SetCaption("Export .DXF");
    ExportDXF1->SetEnabled(true);
  }
  if (millingmode) Export1->SetCaption("&Export '.rs' and G-Code '.nc' for CNC Milling");
  if (lathemode) Export2->SetCaption("E&xport '.rs' and G-Code '.nc' for CNC Lathe");

  if (settings::readconfigfilefunc(*this)) loadaxispicturefunc();
  settings::readinstallationtorchfunc();
  // The torch mode gives the milling kind its plasma wording.
  if (torchmode) {
    // The kind's captions are English: the language of line 1 is applied again over them.
    settings::programversionsetfunc(*this);
    lang::languagefunc(*this, language);
  }
  // The lathe's depth settings are the contour-of-revolution values of the pocket wizard.
  if (lathemode) toolpath::pocketlathedepthsfunc(*this);

  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  const double w = workwidth * inch;
  const double h = workheight * inch;
  workareamenucheckfunc(w, h);
  if (Conv->unitmetric) settings::UnitMetricClickEvent(*this, Metric1);
  else settings::UnitImperialClickEvent(*this, Imperial1);
  workwidthpixels = TruncSat(w * pixelspercm * zoom);
  workheightpixels = TruncSat(h * pixelspercm * zoom);

  const int h0 = ClientHeight();
  const int w0 = ClientWidth();
  SetWindowState(wsMaximized);
  SetTop(0);
  SetLeft(0);
  SetClientHeight(h0 - 35);
  SetClientWidth(w0 - 10);
  ScrollBar1->SetMax(ClientWidth() - 48);
  ScrollBar2->SetMax(ClientHeight() - 64);

  savedpencolor = pencolorfunc(clRed, 0);
  fullrefresh = true;
  Attribute->UpdateFillExtArea();
  fullrefresh = false;

  order::readcostratesfunc(*this);
  opencommandlinefilefunc();

  Panel1->SetEnabled(false);
  BitBtn1->SetEnabled(false);
  SetFocus();
  Panel1->SetEnabled(true);
  BitBtn1->SetEnabled(true);
  for (TCheckBox* c : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
    c->SetEnabled(false);

  registerhandoverfunc();
}

// The project named on the command line: read like File > Open (its checksum verified,
// its header's work size converted by the reader), then the work-area menu follows it.
void TForm_Zentova::opencommandlinefilefunc() {
  TRACE("TForm_Zentova::opencommandlinefilefunc");
  DrawObject->NotInDrawingMode();
  const String path = CommandLinePath(commandlinefile);
  if (path.isEmpty()) return;
  if (!files::openprojectfilefunc(*this, path, true)) {
    refreshrequest = true;
    return;
  }
  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  workareamenucheckfunc(workwidth * inch, workheight * inch);
}
