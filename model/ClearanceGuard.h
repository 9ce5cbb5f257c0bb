// The last word on where a tool may cut beside the drawing: an element of a path is
// split where it crosses the edge of the band of the tool radius round each object it
// is cut beside, and every piece that lies inside a band, or on the wrong side of the
// contour it offsets, is left out. Nothing that runs after it may move an element again.
//
// Exact on lines and arcs: the band's edge round a line is its two parallels and the
// circles about its ends, round an arc its two concentric circles and the circles about
// its ends. Between two neighbouring splits the distance to each object stays on one
// side of the radius, so the middle of a piece tells for the whole piece.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/ObjectRecord.h"
#include "model/PieceDistance.h"

namespace geom {

// How much nearer than its radius the guard lets the tool come, in machine units: a
// unit, and half a unit for the offsets' ends and joins, which are whole units (a unit
// is 0.0018 mm). The trim of the offsets keeps them within the same.
constexpr double ClearanceTolerance = 1.5;

// The objects a path is cut beside, and the clearance kept from them (the tool radius
// less ClearanceTolerance). A grid of cells finds those near an element, so that a path
// of many elements beside a drawing of many objects is not measured all against all.
class ClearanceSources {
 public:
  // Lines and arcs (any other kind as the line between its stored ends), an arc's ends
  // where they are stored (the corners a drawn contour shares); radius in machine units.
  ClearanceSources(const std::vector<ObjectRecord>& objects, double radius);
  ClearanceSources(std::vector<Piece> pieces, double radius);

  double Clearance() const { return clearance_; }
  const std::vector<Piece>& Pieces() const { return pieces_; }
  // The pieces whose band may reach the box (x0, y0)-(x1, y1), each once, in order.
  void Near(double x0, double y0, double x1, double y1, std::vector<int32_t>& out) const;
  // True when the box of piece i lies at least the clearance from the box
  // (x0, y0)-(x1, y1): nothing in the one comes nearer than that to anything in the other.
  bool BoxApart(int32_t i, double x0, double y0, double x1, double y1) const;

 private:
  void Build();
  std::vector<Piece> pieces_;
  double clearance_ = 0;
  double gx0_ = 0, gy0_ = 0, cell_ = 1;
  int32_t nx_ = 0, ny_ = 0;
  std::vector<int32_t> start_, entries_, wide_;
  std::vector<double> boxes_;  // per piece: x0, y0, x1, y1
};

// For an offset of a closed contour: the side of it the offset was asked on, and the
// test that tells whether a point lies inside the contour.
struct GuardSide {
  bool inside = false;
  std::function<bool(double, double)> insidetest;
};

// An element of a path (a line, or an arc from ti to tf either way round) after the
// guard: the runs of it that keep clear, in its own direction, and how many runs were
// left out.
struct GuardedElement {
  std::vector<ObjectRecord> kept;
  int32_t dropped = 0;
};

// Guards one element. The kept runs are copies of the element with new ends: a line's
// cut end at the whole unit beside the cut that lies farthest from the sources, an arc's
// angles rounded toward the kept run and stepped on into it until the end, rounded to
// whole units, keeps the clearance; a run that rounds to nothing is not kept (nor
// counted). An element that keeps clear all along comes back unchanged. side may be null.
GuardedElement GuardElement(const ObjectRecord& element, const ClearanceSources& sources,
                            const GuardSide* side = nullptr);

// As GuardElement, with the kept runs added at the end of kept; gives how many runs were
// left out, and adds to *otherside (when given) those of them left out only for lying on
// the other side of the contour.
int32_t GuardElementInto(const ObjectRecord& element, const ClearanceSources& sources, const GuardSide* side,
                         std::vector<ObjectRecord>& kept, int32_t* otherside = nullptr);

// True when the line or arc keeps the clearance from every source all along: the test of
// a move at depth between two elements.
bool KeepsClear(const ObjectRecord& element, const ClearanceSources& sources);

}  // namespace geom
