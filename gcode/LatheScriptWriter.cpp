#include "gcode/LatheScriptWriter.h"

#include "platform/Trace.h"
#include "gcode/RoutScript.h"
#include "gcode/RoutSteps.h"

using routsteps::RoutPoint;

namespace {

enum class DepthClass { Cutting, Rapid, KeepOut };

DepthClass ClassOf(double depth) {
  TRACE("ClassOf");
  if (depth > 1e-6) return DepthClass::Cutting;
  if (depth > -999999) return DepthClass::Rapid;
  return DepthClass::KeepOut;
}

}  // namespace

void WriteLatheScript(const ObjectRecord* elements, int32_t count, const int32_t* continuity, double hold,
                      OutText& out) {
  TRACE("WriteLatheScript");
  // Where the tool stands after the last record written; none before the first.
  bool haveprevious = false;
  RoutPoint previousend;
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRecord& e = elements[i];
    const RoutPoint S = routsteps::StartPoint(e);
    const int32_t tap = e.tap;
    if (!haveprevious) {
      routscript::MoveWithTap(out, S.x, S.y, tap);
      previousend = S;
      haveprevious = true;
    } else {
      switch (routsteps::LinkBetween(previousend, S, hold)) {
        case routsteps::Link::Continue: break;
        case routsteps::Link::NewChain: {
          // A dwell point right at the start of the approached element hands its tap
          // value to the move; the element keeps its own (a threading line its angle).
          int32_t movetap = tap;
          if (i + 1 < count) {
            const ObjectRecord& n = elements[i + 1];
            if (n.type == otPoint && n.x1 == S.x && n.y1 == S.y && n.tap > 0) movetap = n.tap;
          }
          routscript::MoveWithTap(out, S.x, S.y, movetap);
          break;
        }
        case routsteps::Link::Connector: out.Printf("%d %d r 0 0\n", S.x - previousend.x, S.y - previousend.y); break;
      }
      previousend = S;
    }
    const DepthClass dc = ClassOf(e.depth);
    if (dc == DepthClass::KeepOut) continue;
    const int32_t cont = continuity[i];
    const bool cutting = dc == DepthClass::Cutting;
    switch (e.type) {
      case otPoint:
        if (!cutting) routscript::MoveWithTap(out, e.x2, e.y2, e.tap);
        break;
      case otLine:
        if (cutting) out.Printf("%d %d r %d 0 %d\n", e.x2 - e.x1, e.y2 - e.y1, cont, tap);
        else routscript::RoutScriptMove(out, e.x2, e.y2);
        break;
      case otArc:
        if (cutting) out.Printf("%d %d c %d %d %d %d 0\n", e.x1 - e.xc, e.y1 - e.yc, e.r, e.ti, e.tf, cont);
        else routscript::RoutScriptMove(out, e.x2, e.y2);
        break;
      case otParabola:
        if (cutting) out.Printf("%d %d p %d %d %d %d %d 0\n", e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, cont);
        else routscript::RoutScriptMove(out, e.x2, e.y2);
        break;
      case otRotatedParabola:
        if (cutting) {
          out.Printf("%d %d q %d %d %d %d %d %d 0\n", e.x1, e.y1, e.xc, e.yc, e.x2, e.y2, e.r, cont);
        } else {
          const RoutPoint end = routsteps::EndPoint(e);
          routscript::RoutScriptMove(out, end.x, end.y);
        }
        break;
      default: continue;
    }
    previousend = routsteps::EndPoint(e);
  }
}
