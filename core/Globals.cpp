#include "core/Globals.h"

#include "core/Bitmaps.h"
#include "core/Executer.h"
#include "core/Trace.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "render/DrawObject.h"
#include "render/ZentovaAttribute.h"

String versionstring;
String producttext;
String registrytitle;
String editiontitle;
String drillcaption;
String depthcaption;
String tippadding;
String handovernames[4];
String handovervalues[4];
String commandlinefile;
String* routlinetable = nullptr;

int32_t machinekind = 6;
uint8_t millingmode = 0;
uint8_t lathemode = 0;
uint8_t designmode = 0;
uint8_t torchmode = 0;
uint8_t asktosave = 1;
uint8_t smoothedgesmode = 0;
bool handoverfilesent = false;
DesignAttributes currentdesign;

void InitializeMainUnitGlobals() {
  static bool done = false;
  if (done) return;
  done = true;
  // 1. The attribute object with its message table.
  Attribute = new ZentovaAttributeClass;
  // 2. The 28 record arrays.
  AllocateRecordStores();
  // 3. The 17 bitmaps.
  CreateSharedBitmaps();
  // 4. The unit converter.
  Conv = new convcl;
  // 5. The diagnostic file names start empty.
  Executer = new ExecuterClass;
  tracefilename = String();
  for (String& s : statedumpfiles) s = String();
  // 6. The rout-script lines.
  routlinetable = new String[MaxRoutLines];
  // 7. - 14. Texts.
  tippadding = String(89, ' ');
  versionstring = "1.1.74.6";
  producttext = "CAD-CAM";
  registrytitle = "Zentova Orvanel CNC Lathe";
  editiontitle = "Zentova Orvanel CNC Lathe";
  drillcaption = "Drill Diameter";
  depthcaption = "Depth of Cut and ";
  for (String& s : handovernames) s = String();
  for (String& s : handovervalues) s = String();
  // The utility objects without data of their own.
  Compute = new ComputeClass;
  DrawObject = new DrawObjectClass;
}
