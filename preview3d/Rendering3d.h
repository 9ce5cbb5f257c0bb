// TForm_3DRendering: the 3D machining preview window.
//
// A click in the window runs the preview: the stock is a grid of 500 x 500 columns of
// cubes of edge 2000 machine units; the elements of the toolpath (left button) or of the
// drawing (right button) remove material from it; the edges of what remains become 3D
// outlines, projected on a fixed oblique plane and drawn with filled faces.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Vcl.h"

// One cube of the stock. Only the bottom layer of each column takes part in the
// preview, so the grid holds that layer alone.
struct Cube {
  int32_t centrex, centrey, centrez;
  // Where the cut edge crosses the four sides of the footprint: 1 south (low y),
  // 2 east (high x), 3 north (high y), 4 west (low x).
  int32_t side1x, side1y, side2x, side2y, side3x, side3y, side4x, side4y;
  // End points of the cut edge inside the footprint, each with a second copy.
  int32_t inner1x, inner1y, inner2x, inner2y;
  // Where a ray from the trace centre meets the cut edge in this column.
  int32_t raypointx, raypointy;
  int32_t inner1copyx, inner1copyy, inner2copyx, inner2copyy;
  int32_t state;     // 3 material, 2 boundary column, 0 removed
  int32_t casecode;  // how the cut edge runs through the footprint
  bool traced;       // the column has joined an outline chain
  bool raymark;      // raypointx, raypointy hold a ray point
  uint32_t visited;  // the removal call of this number has handled the column
};

struct Point3D {
  double x, y, z;
};

// Index ranges of the current outline chain in the three outline lists.
struct OutlineRun {
  int32_t first1, last1, first2, last2, first3, last3;
};

class TForm_Zentova;

class TForm_3DRendering : public TForm {
 public:
  // The preview shows the drawing, in the view, of the main window it is given.
  explicit TForm_3DRendering(TForm_Zentova& mainwindow);

  // ---- Capacities
  static constexpr int MaxPolygonVertices = 1000;
  static constexpr int MaxPoints3D = 1000000;
  static constexpr int MaxOutlineRuns = 100000;
  static constexpr int MaxOutlineSegments = 100000;
  static constexpr int MaxFaceColours = 1000;
  static constexpr int MaxPolygons = 100;

  // The vertices of polygons (machine units): after a right click the closed contours of
  // the drawing's lines and arcs, polygon k from polyfirst[k] on, polycount[k] of them;
  // the area command's polygon, and scratch of the preview's steps.
  double polygonx[MaxPolygonVertices] = {};
  double polygony[MaxPolygonVertices] = {};
  int32_t polyfirst[MaxPolygons] = {};
  int32_t polycount[MaxPolygons] = {};
  int32_t polygoncount = 0;
  bool polygondefined = false;
  bool cursorinpolygon = false;
  // The drawing objects whose segments bound the outline polygons, in polygon order, and
  // the chords that stand for the polygons' arcs.
  std::vector<int32_t> polygonlines;
  std::vector<ObjectRecord> polygonchords;

  // ---- Buffers, made by the first View > 3D Rendering and kept to the end.
  bool buffersallocated = false;
  std::vector<Point3D> Point3DList;
  int32_t point3dcount = 0;
  std::vector<OutlineRun> OutlineRunList;
  int32_t currentrun = 0;
  std::vector<ObjectRecord> OutlineList1, OutlineList2, OutlineList3;
  int32_t outlinecount1 = 0, outlinecount2 = 0, outlinecount3 = 0;
  std::vector<Cube> CubeGrid;  // column (i, j) at i * gridsizej + j
  int32_t gridsizei = 500, gridsizej = 500, gridsizek = 10;
  int32_t FaceColourList[MaxFaceColours] = {};
  int32_t facecolourcount = 0;
  // Makes the buffers; false (nothing kept) when the memory is not there.
  bool allocatebuffers();
  void freebuffers();
  Cube& cube(int32_t i, int32_t j) { return CubeGrid[static_cast<size_t>(i) * gridsizej + j]; }

  // ---- Voxel stock
  // Every cube back to full material.
  void initializeobj3dcube();
  // The three outline lists blank and empty.
  void initializeclsobj();
  // Sets (widen false) or grows (widen true) the box of the current element.
  void objrectlimit(ObjectRecord element, bool widen);
  int32_t boxminx = 0, boxminy = 0, boxmaxx = 0, boxmaxy = 0;
  int32_t boxmini = 0, boxminj = 0, boxmaxi = 0, boxmaxj = 0;

  // ---- Material removal: one element, or the inside of the outline polygon.
  void obj3dempty(ObjectRecord element, bool drawingobject, bool fillinterior, int32_t centroidx,
                  int32_t centroidy);
  // Keeps both crossings of a column crossed by two discs, with their meeting point, or
  // removes the column.
  void cubecrossingmerge(int32_t i, int32_t j, int32_t oldcase, int32_t o1x, int32_t o1y, int32_t o2x,
                         int32_t o2y, int32_t n1x, int32_t n1y, int32_t n2x, int32_t n2y);
  // Where the cut edge crosses the sides of column (i, j): a corner cut off (sidepair
  // 12, 23, 34, 41), through from west to east (42) or from south to north (13).
  void cubeinterdef(ObjectRecord element, int32_t i, int32_t j, int32_t sidepair, bool segmentmode);
  void cubehorinterdef(ObjectRecord element, int32_t i, int32_t j, int32_t sidepair, bool segmentmode);
  void cubeverinterdef(ObjectRecord element, int32_t i, int32_t j, int32_t sidepair, bool segmentmode);

  // ---- Outline of the remaining material, as 3D points
  void makedrawobject3d();
  // The far corner of the stock block, in the main view's pixels; the near corner is
  // (0, 0).
  void stockblockcorner(double& W, double& H) const;
  // The move, in pixels, that brings the corner of the work area at the user's origin
  // (its middle, when the origin is there) onto the same place of the stock block;
  // (0, 0) when the origin is the top-left corner.
  void outlineshift(double& x, double& y) const;
  void Circle3D_case6(int32_t facecolour);
  void Circle3D_case4(ObjectRecord element, int32_t cutradius, int32_t facecolour);
  void Line3D_case3(ObjectRecord element, int32_t cutradius, int32_t facecolour);
  ObjectRecord ArcContUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                                   bool machineunits);

  // ---- Projection on the plane x + y - z - 200 = 0
  void defineprojplane();
  void project3dpointonplane();
  void projectonplaneijvect();
  double ProjectionPlane[4] = {};
  double viewvector[3] = {};
  double planeorigin[3] = {};
  double planeaxisi[3] = {};
  double planeaxisj[3] = {};

  // ---- Drawing
  void drawplane();
  void fill3darea();
  int32_t viewoffsetx = 150, viewoffsety = 100;

  // ---- Events
  void Rendering3DOnMseDwnClkEvent(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Rendering3DMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Rendering3DClickEvent(TObject* Sender);
  void Rendering3DOnShowEvent(TObject* Sender);
  void Rendering3DCloseEvent(TObject* Sender, TCloseAction& Action);

#include "preview3d/Polygons.inc"

 private:
  TForm_Zentova& main_;
  // The number of the current removal call: a column is visited when its mark equals it.
  uint32_t visitepoch = 0;
  // Inside values of the grid corners for the interior trace, (gridsizei + 1) x
  // (gridsizej + 1), filled for the box of the trace.
  std::vector<int8_t> cornerinside;
  void fillcornerinside(int32_t ilo, int32_t ihi, int32_t jlo, int32_t jhi);
  // The crossing of the cut edge with one side of column (i, j).
  int32_t sidecrossing(const ObjectRecord& element, const Cube& c, int side, bool segmentmode, bool& found,
                       int32_t& objectindex);
  // The record of edge k of sidecrossing: a drawing object, or from MaxObjects on a chord.
  const ObjectRecord& edgerecord(int32_t k) const;
  // Adds a point or a colour while there is room.
  bool addpoint(double x, double y, double z);
  bool addcolour(int32_t colour);
};

extern TForm_3DRendering* Form_3DRendering;
