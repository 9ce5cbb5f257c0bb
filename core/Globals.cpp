#include "core/Globals.h"

#include "core/Bitmaps.h"
#include "core/Executer.h"
#include "core/TraceFiles.h"
#include "platform/Trace.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "model/DrawObject.h"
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
bool handoverfilesent = false;
bool handoverwritten = false;
int32_t handoverpollcount = 0;
bool handoverminimised = false;

void InitializeMainUnitGlobals() {
  static bool done = false;
  if (done) return;
  done = true;
  // The attribute object with its message table.
  Attribute = new ZentovaAttributeClass;
  // The eight record arrays (the undo levels take blocks of records as they need them).
  AllocateRecordStores();
  // The 17 bitmaps.
  CreateSharedBitmaps();
  // The unit converter.
  Conv = new convcl;
  // The diagnostic file names start empty.
  Executer = new ExecuterClass;
  tracefilename = String();
  for (String& s : statedumpfiles) s = String();
  // Texts.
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

void FinalizeMainUnitGlobals() {
  TRACE("FinalizeMainUnitGlobals");
  for (String& s : handovervalues) s = String();
  for (String& s : handovernames) s = String();
  depthcaption = drillcaption = editiontitle = registrytitle = producttext = versionstring = tippadding = String();
  for (String& s : statedumpfiles) s = String();
  tracefilename = String();
}
