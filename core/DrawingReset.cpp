// The two resets of the drawing: the full one before a new drawing (New and the
// importers) and the lighter one before a project file is read (Open). Neither touches a
// setting; both leave every command disarmed and the view at zoom 1 from the origin.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/Zentova1.h"
#include "model/CommandFlags.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "render/Zoom.h"

namespace {

void DisarmCommands(TForm_Zentova* f) { ClearCommandFlags(*f, MouseCommands | CommandSteps); }

// The repeat of the last transform acts on the marks of the drawing it transformed; a
// drawing that replaces it must not inherit them.
void ForgetRepeat(TForm_Zentova* f) {
  f->redopasteseg = f->redopastewin = f->redorotate = f->redoprotrudeseg = f->redoprotrudewin = false;
  for (uint8_t* side : {lastresult, repeatresult, copyset}) std::fill(side, side + MaxObjects, 0);
}

void ResetView(TForm_Zentova* f) {
  f->vieworiginx = f->vieworiginy = f->paintedoriginx = f->paintedoriginy = 0;
  f->zoom = f->paintedzoom = 1.0;
  f->scrollx = f->scrolly = f->paintedscrollx = f->paintedscrolly = 0;
  f->anchorscrollx = f->anchorscrolly = 0;
  f->scrollpending = false;
  f->oriset = f->pt2set = false;
}

void ShowStatusLine(TForm_Zentova* f) {
  for (TControl* c : std::initializer_list<TControl*>{f->StaticText2, f->StaticText3, f->StaticText4, f->StaticText5,
                                                      f->Shape1, f->Shape2})
    c->Show();
  f->statuslineshown = true;
}

}  // namespace

// The snap kinds and options as the window starts: center, midpoint and end point on,
// single-object selection, Duplicate and typed rotation.
void TForm_Zentova::resetsnapsandoptions() {
  TRACE("TForm_Zentova::resetsnapsandoptions");
  snapon = showgrid = snaptangent = snapnearest = snapgrid = snapvertex = snappoint = snapintersection = false;
  snapcenter = snapmidpoint = snapendpoint = true;
  for (TMenuItem* m : {Center1, MidPoint1, EndPoint1, Segment1, Duplicate1, InputRotation1}) m->SetChecked(true);
  for (TMenuItem* m : {Nearest1, Grid2, Vertex1, Tangent1, Point2, Intersection1, Window1, InputTranslation1,
                       Tangent2pts1})
    m->SetChecked(false);
  winchk = false;
  const bool kinds[6] = {true, true, true, false, false, false};
  std::copy(std::begin(kinds), std::end(kinds), std::begin(savedsnapkinds));
  duplicate = true;
  inputrot = true;
  inputrotenter = inputtransenter = inputtrans = tangent2pts = false;
  gridstep = 10;
}

void TForm_Zentova::varinitnewcadobjects() {
  TRACE("TForm_Zentova::varinitnewcadobjects");
  DrawObject->NotInDrawingMode();
  Attribute->PenStyleForDrawing();

  objnum = 0;
  mergebaseobjnum = 0;
  mergebasetracecnt = 0;
  mergefrontrouts = -1;
  tracecnt = 0;
  neardistinclrout = 1000000;
  std::fill(std::begin(undoobjnum), std::end(undoobjnum), 0);
  std::fill(std::begin(undotracecnt), std::end(undotracecnt), 0);

  DisarmCommands(this);
  objprop = false;
  oriset = pt2set = false;
  capacitywarned90 = capacitywarned95 = capacitywarned99 = false;
  nearobjinclrout = 0;
  infoobj = -1;
  paramfactor = workcustomx = workcustomy = drillcustom = depthofcutcustom = 0;
  offsetchain.ResetForCommand();
  offsetchain.removedoutlines.clear();

  // The information panel goes with its depth gauge, which lies on the side panel.
  Panel2->Hide();
  for (TControl* c : std::initializer_list<TControl*>{Bevel7, Shape3, Shape4, Bevel8}) c->Hide();
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit12, Edit13, Edit14,
                   Edit15, Edit16, Edit17, Edit18, Edit19, Edit20})
    e->Hide();
  projectpath = String();

  // Every store and side array, the saved copies and all ten undo levels.
  ClearDrawingStores();
  undolevel = 0;
  std::fill(std::begin(markerpoints), std::end(markerpoints), -1.0);
  for (ZoomState& z : zoomhistory) z = ZoomState{1.0, 0.0, 0.0};
  zoomlevels = 0;
  projectcost = 0;
  mirrorobj = -1;
  std::fill(selected, selected + MaxObjects, 0);
  ForgetRepeat(this);

  // Object snapping is off, so its check boxes are too; F3 enables them again.
  for (TCheckBox* c : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
    c->SetEnabled(false);
  resetsnapsandoptions();
  statuslineshown = true;
  RoutElements1->SetChecked(true);
  showtoolwidth = true;
  ShowRoutArrow1->SetChecked(false);
  showroutarrows = false;

  ResetView(this);
  prezoom[0] = 1.0;
  prezoom[1] = prezoom[2] = 0.0;

  const double inch = Conv->unitmetric ? 1.0 : 2.54;
  workwidthpixels = TruncSat(workwidth * inch * pixelspercm * zoom);
  workheightpixels = TruncSat(workheight * inch * pixelspercm * zoom);

  fullrefresh = true;
  Attribute->UpdateFillExtArea();
  fullrefresh = false;
}

void TForm_Zentova::varinitnewcadproject() {
  TRACE("TForm_Zentova::varinitnewcadproject");
  Attribute->PenStyleForDrawing();
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::fill(std::begin(routed), std::end(routed), 0);
  std::fill(std::begin(routindex), std::end(routindex), -1);
  std::fill(std::begin(selected), std::end(selected), 0);
  DisarmCommands(this);
  tracecnt = 0;
  inputrot = true;
  inputtrans = tangent2pts = false;
  // The Options menu shows what the flags now say.
  InputRotation1->SetChecked(true);
  InputTranslation1->SetChecked(false);
  Tangent2pts1->SetChecked(false);
  // The opened drawing is not the one the last transform marked.
  ForgetRepeat(this);
  ResetView(this);
  ShowStatusLine(this);
  offsetchain.ResetForCommand();
  fullrefresh = false;
  StaticText4->SetCaption("TIP : 'select a MENU Command'");
}

// At start-up the command line's project is read over the fresh window with the reset
// of every other project that is read.
void TForm_Zentova::startupresetfunc() {
  TRACE("TForm_Zentova::startupresetfunc");
  varinitnewcadproject();
}
