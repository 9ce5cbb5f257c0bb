// The two resets of the drawing that the project commands run: the full one before a
// new drawing (New and the importers) and the lighter one before a project file is
// read (Open). Both leave every command disarmed.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "files/ProjectCommand.h"
#include "model/Conv.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

void DisarmCommands(TForm_Zentova* f) {
  for (bool* flag : {&f->drawline, &f->drawcircle, &f->drawarc, &f->drawspline, &f->eraseseg, &f->drawpoint,
                     &f->copyseg, &f->breakseg, &f->mirrorseg, &f->rotateseg, &f->routprof, &f->routprofsemiauto,
                     &f->mergesel, &f->scalesel, &f->modify, &f->objprop, &f->eraserout, &f->protrusion,
                     &f->offsetauto, &f->zoomwin, &f->winoriset, &f->oriset, &f->pt2set, &f->copysegsel,
                     &f->pasteseg, &f->breaksegsel, &f->mirrorsegsel, &f->offsetchain.toolstep})
    *flag = false;
}

// The repeat of the last transform acts on the marks of the drawing it transformed;
// a drawing that replaces it must not inherit them.
void ForgetRepeat(TForm_Zentova* f) {
  f->redopasteseg = f->redopastewin = f->redorotate = f->redoprotrudeseg = f->redoprotrudewin = false;
  for (uint8_t* side : {lastresult, repeatresult, copyset}) std::fill(side, side + MaxObjects, 0);
}

void ResetView(TForm_Zentova* f) {
  f->zoom = 1.0;
  f->scrollx = f->scrolly = 0;
  f->vieworiginx = f->vieworiginy = 0;
}

}  // namespace

void TForm_Zentova::varinitnewcadobjects() {
  TRACE("TForm_Zentova::varinitnewcadobjects");
  ClearDrawingStores();
  objnum = 0;
  tracecnt = 0;
  mergebaseobjnum = 0;
  mergebasetracecnt = 0;
  mergefrontrouts = -1;
  projectpath = String();
  undolevel = 0;
  std::fill(std::begin(undoobjnum), std::end(undoobjnum), 0);
  std::fill(std::begin(undotracecnt), std::end(undotracecnt), 0);
  DisarmCommands(this);
  ForgetRepeat(this);
  snapnearest = snapgrid = snapvertex = snaptangent = snappoint = snapintersection = false;
  snapcenter = snapmidpoint = snapendpoint = true;
  for (TMenuItem* item : {Nearest1, Grid2, Vertex1, Tangent1, Point2, Intersection1}) item->SetChecked(false);
  for (TMenuItem* item : {Center1, MidPoint1, EndPoint1}) item->SetChecked(true);
  showgrid = false;
  gridstep = 10;
  ResetView(this);
  const double inch = Conv->unitimperial ? 2.54 : 1.0;
  workwidthpixels = TruncSat(workwidth * inch * pixelspercm);
  workheightpixels = TruncSat(workheight * inch * pixelspercm);
  FullRepaint();
}

void TForm_Zentova::varinitnewcadproject() {
  TRACE("TForm_Zentova::varinitnewcadproject");
  std::fill(objects, objects + MaxObjects, blankrecord);
  std::fill(routs, routs + MaxObjects, blankrecord);
  std::fill(std::begin(routed), std::end(routed), 0);
  std::fill(std::begin(routindex), std::end(routindex), -1);
  std::fill(std::begin(selected), std::end(selected), 0);
  tracecnt = 0;
  DisarmCommands(this);
  ForgetRepeat(this);
  ResetView(this);
  for (TControl* c : std::initializer_list<TControl*>{StaticText2, StaticText3, StaticText4, StaticText5, Shape1,
                                                      Shape2})
    c->Show();
  statuslineshown = true;
  StaticText4->SetCaption(projectcommand::Text(81));
  offsetchain = OffsetChainState();
}
