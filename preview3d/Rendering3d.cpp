// The 3D preview window: construction, its buffers and its quiet events.
#include "preview3d/Rendering3d.h"

#include <new>

#include "platform/Trace.h"

// Sets up the preview window and manages the life of its large buffers. The constructor connects
// the events and sets the grid size but makes no buffers. allocatebuffers then makes all of them
// or none, and buffersallocated tells steps such as initializeobj3dcube whether the grid exists.
TForm_3DRendering* Form_3DRendering = nullptr;

TForm_3DRendering::TForm_3DRendering(TForm_Zentova& mainwindow) : main_(mainwindow) {
  // The window is reachable through its global while it is being made.
  Form_3DRendering = this;
  TRACE("TForm_3DRendering::TForm_3DRendering");
  SetCaption("3D Rendering");
  SetColor(clBtnFace);
  SetBounds(Left(), Top(), 916, 638);
  // The handlers capture this, so the window must stay at the same address while they are
  // connected.
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Rendering3DOnMseDwnClkEvent(s, b, sh, x, y);
  };
  OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Rendering3DMouseMove(s, sh, x, y); };
  OnClick = [this](TObject* s) { Rendering3DClickEvent(s); };
  OnShow = [this](TObject* s) { Rendering3DOnShowEvent(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { Rendering3DCloseEvent(s, a); };
  point3dcount = 0;
  currentrun = 0;
  polygoncount = 0;
  buffersallocated = false;
  polygondefined = false;
  cursorinpolygon = false;
  // These sizes fix the buffer lengths and the i * gridsizej + j index, so they must not change
  // while buffers exist.
  gridsizei = 500;
  gridsizej = 500;
  gridsizek = 10;
  polygonlines.reserve(MaxPolygonVertices);
  Hide();
}

bool TForm_3DRendering::allocatebuffers() {
  TRACE("TForm_3DRendering::allocatebuffers");
  try {
    Point3DList.assign(MaxPoints3D, Point3D{0, 0, 0});
    OutlineRunList.assign(MaxOutlineRuns, OutlineRun{});
    OutlineList1.assign(MaxOutlineSegments, blankrecord);
    OutlineList2.assign(MaxOutlineSegments, blankrecord);
    OutlineList3.assign(MaxOutlineSegments, blankrecord);
    CubeGrid.assign(static_cast<size_t>(gridsizei) * gridsizej, Cube{});
    // Corners outnumber columns by one each way: 500 x 500 columns have 501 x 501 = 251001
    // corners.
    cornerinside.assign(static_cast<size_t>(gridsizei + 1) * (gridsizej + 1), 0);
  } catch (const std::bad_alloc&) {
    // An assign that fails midway leaves the earlier vectors filled, so all are released before
    // reporting false.
    freebuffers();
    return false;
  }
  // New cubes have visited 0, so the call numbering restarts with them.
  visitepoch = 0;
  buffersallocated = true;
  return true;
}

void TForm_3DRendering::freebuffers() {
  TRACE("TForm_3DRendering::freebuffers");
  // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
  // capacity.
  std::vector<Point3D>().swap(Point3DList);
  std::vector<OutlineRun>().swap(OutlineRunList);
  std::vector<ObjectRecord>().swap(OutlineList1);
  std::vector<ObjectRecord>().swap(OutlineList2);
  std::vector<ObjectRecord>().swap(OutlineList3);
  std::vector<Cube>().swap(CubeGrid);
  std::vector<int8_t>().swap(cornerinside);
  buffersallocated = false;
}

void TForm_3DRendering::Rendering3DMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  TRACE("TForm_3DRendering::Rendering3DMouseMove");
}

void TForm_3DRendering::Rendering3DClickEvent(TObject* Sender) { TRACE("TForm_3DRendering::Rendering3DClickEvent"); }

void TForm_3DRendering::Rendering3DOnShowEvent(TObject* Sender) {
  TRACE("TForm_3DRendering::Rendering3DOnShowEvent");
}

// Closing only hides the window; its buffers and picture stay.
void TForm_3DRendering::Rendering3DCloseEvent(TObject* Sender, TCloseAction& Action) {
  // Action keeps the value it came in with.
  TRACE("TForm_3DRendering::Rendering3DCloseEvent");
}
