// The main window's construction: every default, the first reset of the stores, the
// menu check marks, the program folder, the pictures and the English message table.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "core/Bitmaps.h"
#include "core/Globals.h"
#include "core/Trace.h"
#include "core/Zentova1.h"
#include "lang/MessageTexts.h"
#include "model/Stores.h"
#include "render/ZentovaAttribute.h"
#include "render/Zoom.h"

TForm_Zentova* Form_Zentova = nullptr;

String TForm_Zentova::ReadRegistryStringHKLM(const String& keypath, const String& name) {
  TRACE("TForm_Zentova::ReadRegistryStringHKLM");
  SettingsStoreService* store = services().settings.get();
  if (!store) return String();
  try {
    return store->ReadString(keypath, name);
  } catch (...) {
    return String();
  }
}

String ProgramFile(const String& name) {
  const String& folder = Form_Zentova ? Form_Zentova->programfolder : String();
  if (folder.isEmpty()) return name;
  if (folder.endsWith('/')) return folder + name;
  return folder + "/" + name;
}

TForm_Zentova::TForm_Zentova() {
  // The window is reachable through its global while it is being made.
  Form_Zentova = this;
  // 1. The form description.
  BuildLayout();
  // 2.
  TRACE("TForm_Zentova::TForm_Zentova");
  // 3.
  Attribute->PenStyleForDrawing();
  // 4. Numbers are written and read with a point whatever the locale: every number of
  // the program goes through the C-locale routines of platform/Numbers.h.

  // 5. Display, tolerance, cost, depth, work-area and option defaults.
  pixelspercm = 20.0;
  cmperpixel = 0.05;
  ZentovaMainState defaults;
  wheelscroll = defaults.wheelscroll;
  printcolor = defaults.printcolor;
  printfilename = defaults.printfilename;
  canvasdrawcolor = defaults.canvasdrawcolor;
  canvasbackcolor = defaults.canvasbackcolor;
  displaypointcross = defaults.displaypointcross;
  printpointcross = defaults.printpointcross;
  tracewidthcanvas = defaults.tracewidthcanvas;
  tracewidthpaper = defaults.tracewidthpaper;
  arrowlength = defaults.arrowlength;
  splinedisctolerance = 0.001;
  arcdisctolerance = 100000.0;
  intersectmargin = 10.0;
  pointpickmargin = 600.0;
  arcendtolerance = 10;
  costsetting = -1;
  costplasticrate = 0.00222;
  costaluminiumrate = 0.00908;
  costwoodrate = 0.00305;
  costpersecond = 0.03;
  costtapsmall = 1.5;
  costtapmedium = 2.0;
  costtaplarge = 2.5;
  costcolourfactor = 1.2;
  costburgundyfactor = 2.0;
  costsmoothedges = 2.5;
  costfixedcharge = 10.0;
  costspare = 2.5;
  workwidth = 58.7;
  workheight = 38.4;
  usedefaultwidth = true;
  usedefaultheight = true;
  filletradius = 1.0;

  // 6.
  StaticText4->SetCaption("TIP : 'select a MENU Command'");

  // 7. Counts, flags and typed entries.
  torchmode = 0;
  torchoffdwell = 0;
  torchondwell = 0;
  lefthanded = true;
  workspaceorigin = 0;
  objnum = 0;
  tracecnt = 0;
  mergebaseobjnum = 0;
  mergebasetracecnt = 0;
  std::fill(std::begin(undoobjnum), std::end(undoobjnum), 0);
  std::fill(std::begin(undotracecnt), std::end(undotracecnt), 0);
  for (bool* flag : {&drawline, &drawcircle, &drawarc, &drawspline, &eraseseg, &drawpoint, &copyseg, &breakseg,
                     &mirrorseg, &rotateseg, &routprof, &routprofsemiauto, &mergesel, &scalesel, &modify, &objprop,
                     &eraserout, &protrusion, &offsetauto, &zoomwin, &winchk, &winoriset, &oriset, &pt2set,
                     &copysegsel, &pasteseg, &breaksegsel, &mirrorsegsel, &inputrotenter, &inputtransenter,
                     &toolstep, &snapon, &nothingselectedshown, &semiautoappended, &shiftlatch})
    *flag = false;
  std::fill(std::begin(offsetstepflags), std::end(offsetstepflags), false);
  std::fill(std::begin(savedcmdflags), std::end(savedcmdflags), false);
  capacitywarned90 = capacitywarned95 = capacitywarned99 = false;
  nearobjinclrout = 0;
  neardistinclrout = 1000000;
  mergefrontrouts = -1;
  infoobj = -1;
  paramfactor = 0;
  workcustomx = workcustomy = 0;
  drillcustom = 0;
  depthofcutcustom = singlecutcustom = 0;
  offsetworkstate = OffsetWorkState();

  // 8. The object information panel starts hidden.
  Panel2->Hide();
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit12, Edit13, Edit14,
                   Edit15, Edit16, Edit17, Edit18, Edit19, Edit20})
    e->Hide();

  // 9.
  projectpath = String();

  // 10. The stores, each over all of its entries (with the side arrays of step 12).
  ClearDrawingStores();

  // 11.
  undolevel = 0;
  std::fill(std::begin(markerpoints), std::end(markerpoints), -1.0);
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  zoomlevels = 0;
  projectcost = 0;
  mirrorobj = -1;

  // 12. Done with the stores in step 10.

  // 13. Repeat.
  redopasteseg = redopastewin = redorotate = redoprotrudeseg = redoprotrudewin = false;
  redofactor = 80.0;
  redotoolstep = 0.222;

  // 14. Snaps and options.
  snapon = false;
  showgrid = false;
  snaptangent = snapnearest = snapgrid = snapvertex = snapintersection = false;
  Center1->SetChecked(true);
  MidPoint1->SetChecked(true);
  EndPoint1->SetChecked(true);
  snapcenter = snapmidpoint = snapendpoint = true;
  horizontalparabola = false;
  const bool kinds[6] = {true, true, true, false, false, false};
  std::copy(std::begin(kinds), std::end(kinds), savedsnapkinds);
  duplicate = true;
  inputrot = true;
  inputrotenter = inputtransenter = inputtrans = tangent2pts = false;
  statuslineshown = true;
  optionspanelshown = true;
  showtoolwidth = true;
  showroutarrows = false;
  gridstep = 10;

  // 15. Menu check marks.
  Center1->SetChecked(true);
  MidPoint1->SetChecked(true);
  EndPoint1->SetChecked(true);
  for (TMenuItem* m : {Nearest1, Grid2, Vertex1, Tangent1, Point2, Intersection1}) m->SetChecked(false);
  Segment1->SetChecked(true);
  Window1->SetChecked(false);
  winchk = false;
  Duplicate1->SetChecked(true);
  InputRotation1->SetChecked(true);
  InputTranslation1->SetChecked(false);
  Tangent2pts1->SetChecked(false);

  // 16. View.
  vieworiginx = vieworiginy = paintedoriginx = paintedoriginy = 0;
  zoom = 1.0;
  paintedzoom = 1.0;
  prezoom[0] = 1.0;
  prezoom[1] = prezoom[2] = 0;
  scrollx = scrolly = paintedscrollx = paintedscrolly = 0;
  scrollpending = false;

  // 17. Print, display, machining and G-code defaults.
  lastmousepos = MousePosition();
  firstpaintpending = true;
  smoothedges = true;
  workcustomsel = drillcustomsel = depthofcutsel = false;
  drilldiameter = 0.3175;
  toolwidthpixels = 7;
  depthofcut = 0.4;
  depthofsinglecut = 0.4;
  materialsinglecut[0] = 0.4;
  materialsinglecut[1] = 0.2;
  materialsinglecut[2] = 2.54;
  materialsinglecut[3] = 6.0;
  finishdepth = 0.4;
  finishsinglecut = 0.4;
  singlecutlinked = depthofcutlinked = finishsinglecutlinked = finishdepthlinked = true;
  clearance = 0;
  continuousroutingtolerance = 0.5;
  zholddistance = 0.15875;
  firstroutlocation = 3;
  rapidrate = cuttingrate = downcutrate = -1;
  invertxy = 0;
  issuefeedrate = 0;
  issueg61g64 = 1;
  gcodeshortstyle = 0;
  toolzorigin = 0;
  issuelinenumber = true;
  spindlerpm = 600;
  feedsameline = false;
  gcodeextension = 0;
  peckdrilling = false;
  ellipsedeltadegree = 5.0;
  parabolaexportdeltax = 100;

  // 18. The program folder, from the settings store; without an entry, the program
  // folder laid out beside the program.
  programfolder = ReadRegistryStringHKLM(registrytitle, "InstallLocation");
  if (programfolder.isEmpty() && QCoreApplication::instance()) {
    const QString beside = QCoreApplication::applicationDirPath() + "/programfolder";
    if (QDir(beside).exists()) programfolder = beside;
  }

  // 19. The pictures and the window icon. A missing file raises the file error, which
  // ends the start-up.
  for (const NamedPicture& p : MainWindowPictures) (*p.bitmap)->LoadFromFile(ProgramFile(p.file));
  TIcon icon;
  icon.LoadFromFile(ProgramFile("ztlogo.ico"));
  SetIcon(&icon);

  // 20.
  language = 0;
  FillEnglishMessageTable(Attribute->MessageTable);

  // 21.
  handovernames[0] = "kelpar1";
  handovernames[1] = "kelpar2";
  handovernames[2] = "kelpar3";
  handovernames[3] = "kelpar4";
  // 22. The trace scope ends here.
}
