// The milling rout script writer: cuts every chain of touching rout elements in depth
// passes, first roughing down to the finish depth by the single cut, then, when some
// element goes deeper, finishing by the finishing step. The first pass of a chain is
// written while the elements are walked; its lines are kept and replayed for the
// later passes when the chain ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gcode/OutText.h"
#include "gcode/RoutSteps.h"
#include "model/ObjectRecord.h"

struct ZentovaMainState;
namespace geom {
class ClearanceSources;
}

struct MillPassSettings {
  double hold = 0;          // largest gap bridged with the tool down, machine units
  int32_t singlecut = 0;    // roughing step per pass, machine units
  int32_t finishstep = 0;   // finishing step per pass, machine units
  int32_t finishdepth = 0;  // where roughing stops, machine units
  bool peckdrilling = false;
  // The drawing the toolpath was made beside, kept clear by a link made at depth: a
  // link that would bring the tool nearer to it than the tool's radius (less the
  // guard's tolerance) lifts instead. None: every link within the hold distance is made
  // at depth.
  std::shared_ptr<const geom::ClearanceSources> drawing;

  // The settings of the main window, with the depth of single cut of the current
  // material (SingleCutInForce); no drawing.
  static MillPassSettings FromMainWindow(const ZentovaMainState& f);
  // The same with the drawing in the stores (DrawingBeside) and the tool set: what the
  // milling export writes with.
  static MillPassSettings ForExport(const ZentovaMainState& f);
  // The current material's depth per pass (MaterialSingleCut).
  static double SingleCutInForce(const ZentovaMainState& f);
  // The lines and arcs of the drawing that are not cut along (no rout element of their
  // own: the outlines kept as the boundary of their offsets, and whatever else is drawn
  // and not routed), with the outlines offsets removed from the drawing (removed), for a
  // tool of the radius (machine units); none when there are none.
  static std::shared_ptr<const geom::ClearanceSources> DrawingBeside(const ObjectRecord* records,
                                                                     const uint8_t* routedmarks, int32_t count,
                                                                     double radius,
                                                                     const std::vector<ObjectRecord>& removed = {});
};

// The most passes one chain gets in one phase.
constexpr int MaxDepthPasses = 1000;

// Which step would need more passes than allowed for the deepest element: 0 none,
// 1 the single cut, 2 the finishing step.
int TooManyPasses(const ObjectRecord* elements, int32_t count, const MillPassSettings& s);

// The deepest one pass cuts (machine units) among the elements cut along (all but drilled
// points), roughing or finishing; 0 when none cuts.
int32_t DeepestPass(const ObjectRecord* elements, int32_t count, const MillPassSettings& s);

class MillScriptWriter {
 public:
  MillScriptWriter(const MillPassSettings& settings, OutText& out);
  // Writes the script of elements 0 .. count-1 with their continuity codes.
  void Write(const ObjectRecord* elements, int32_t count, const int32_t* continuity);

 private:
  struct Buffered {
    char kind;           // 'r', 'c', 'p' or 'q'
    int32_t f[8];        // the fields before the depths
    int nf;
    int32_t depth;       // depth of the element the line belongs to
    int32_t prevdepth;   // depth cut so far
    int32_t element;     // index of the element, -1 for a connector
    int32_t offx, offy;  // position after the line, relative to the chain start
    // Where a line or connector aims (its stored end) and an arc's centre, in the
    // drawing; a line that aims nowhere (a point element) moves by its fields.
    bool aims;
    int32_t tx, ty;
  };

  void Walk(const ObjectRecord* elements, int32_t count, const int32_t* continuity);
  // Whether the straight link at depth between the two points keeps clear of the drawing.
  bool LinkKeepsClear(routsteps::RoutPoint from, routsteps::RoutPoint to) const;
  void StartChain(int32_t x, int32_t y);
  void MoveTo(int32_t x, int32_t y);
  void EndChain();
  void Emit(const Buffered& b, int32_t cut, int32_t prev);
  void Keep(Buffered b, int32_t dx, int32_t dy, int32_t cut);
  bool AdvancePass();

  const MillPassSettings& s_;
  OutText& out_;
  bool finishing_ = false;
  bool finishingneeded_ = false;
  std::vector<int32_t> prevdepth_;  // per element: depth cut so far
  // Per element: a whole turn that its chain runs into and out of at its one end point
  // (RunThroughTurns).
  std::vector<uint8_t> runthrough_;
  std::vector<Buffered> lines_;     // the lines of the current chain
  int32_t chainx_ = 0, chainy_ = 0;
  int32_t sumx_ = 0, sumy_ = 0;
  // Where the controller puts the tool (machine units): a move lands on its point, a
  // line on its stored end, an arc on its circle's whole unit at its end angle, a unit
  // or so off its stored end.
  int64_t atx_ = 0, aty_ = 0;
  int32_t H_ = 0;  // deepest line of the chain
  int32_t K_ = 0;  // pass depth
};

// The milling script of elements 0 .. count-1 with their continuity codes, in depth
// passes as the settings ask.
void writeroutscriptfunc(const ObjectRecord* elements, int32_t count, const int32_t* continuity,
                         const MillPassSettings& settings, OutText& out);
