// A drawing of lines and arcs put into the stores and offset in the milling kind, by
// segment (each member clicked beside it, in order) or by window (the whole drawing, the
// focus beside one member), inside or outside the part it bounds.
#pragma once

#include <cmath>
#include <vector>

#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "support/ToolSweep.h"
#include "toolpath/Toolpath.h"
#include "toolpath/ToolpathDrawing.h"

class OffsetClicksTest : public ProgramTest {
 protected:
  TForm_Zentova* f = nullptr;
  void SetUp() override {
    ProgramTest::SetUp();
    f = Form_Zentova;  // tool 0.3175 cm: radius 900 units
  }

  void Start(const std::vector<ObjectRecord>& drawing, bool duplicate, bool window) {
    ResetProgramState();
    millingmode = 1;
    Fakes().messages->okBoxesAnswerThemselves = true;
    f->duplicate = duplicate;
    f->winchk = window;
    f->offsetchain.ResetForCommand();
    tpdraw::Put(drawing);
  }

  static sweep::Region PartOf(const std::vector<ObjectRecord>& drawing) {
    sweep::Region part;
    for (const ObjectRecord& o : drawing) part.border.push_back(sweep::FromRecord(o));
    return part;
  }

  // A point d units beside the middle of member m, inside the part or outside it.
  static sweep::Pt Beside(const sweep::Region& part, const ObjectRecord& m, double d, bool inside) {
    const sweep::Piece q = sweep::FromRecord(m);
    const sweep::Pt mid = q.At(0.5), a = q.At(0.49), b = q.At(0.51);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    sweep::Pt p{std::round(mid.x - d * dy / l), std::round(mid.y + d * dx / l)};
    if (part.Inside(p) != inside) p = {std::round(mid.x + d * dy / l), std::round(mid.y - d * dx / l)};
    return p;
  }

  // Each member clicked 300 units beside it, in order.
  void BySegment(const std::vector<ObjectRecord>& drawing, bool inside) {
    const sweep::Region part = PartOf(drawing);
    for (const ObjectRecord& m : drawing) {
      int32_t i = -1;
      for (int32_t k = 0; k < f->objnum && i < 0; ++k)
        if (SameRecord(objects[k], m)) i = k;
      ASSERT_GE(i, 0);
      const sweep::Pt p = Beside(part, m, 300, inside);
      toolpath::offsetautosegmentfunc(*f, int32_t(p.x), int32_t(p.y), i, 0, 0);
    }
  }

  // The whole drawing in a window, the focus d units beside member k.
  void ByWindow(const std::vector<ObjectRecord>& drawing, int32_t k, double d, bool inside) {
    tpdraw::SelectAll();
    const sweep::Pt p = Beside(PartOf(drawing), drawing[size_t(k)], d, inside);
    f->offsetchain.chainobj = k;
    toolpath::offsetautowindowfunc(*f, int32_t(p.x), int32_t(p.y), f->objnum, true);
  }
};
