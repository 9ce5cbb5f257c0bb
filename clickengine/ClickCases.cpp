// The case table of the click machine.
#include "clickengine/ClickCases.h"

#include "model/Stores.h"
#include "platform/Trace.h"

namespace {

// The bound is MaxObjects, the store's size, not the number of objects in use, so an index past
// the last object reads whatever its slot holds.
int32_t TypeAt(int32_t i) {
  if (i < 0 || i >= MaxObjects) return otFree;
  return objects[i].type;
}

// An index outside the store counts as not routed: case 55, which wants 1, then fails, while case
// 48, which wants 0, is left to its other tests.
uint8_t RoutedAt(int32_t i) { return (i < 0 || i >= MaxObjects) ? 0 : routed[i]; }

}  // namespace

bool ClickCases::Any() const {
  for (int n = 1; n <= ClickCaseCount; ++n)
    if (holds[n]) return true;
  return false;
}

// Each case is worked out from the state alone and several may hold for one click; the
// dispatcher's table, not the case number, decides which step runs first.
ClickCases EvaluateClickCases(const ZentovaMainState& s, const ClickContext& ctx) {
  TRACE("EvaluateClickCases");
  ClickCases c;
  bool* h = c.holds;
  // Exact opposites, so a free-point case and its object-snap counterpart cannot both hold. Grid
  // snapping counts as nosnap; GridSnapView puts in the grid point.
  const bool nosnap = !s.snapon || s.snapgrid;
  const bool osnap = s.snapon && !s.snapgrid;
  // The type is read whatever the distance. Only near and picks test neardist, so the snap cases
  // 11 to 26 hold for a far object too.
  const int32_t t = TypeAt(s.nearobj);
  auto T = [t](int k) { return t == k; };
  const bool T25 = T(2) || T(5);
  const bool T2to6 = t >= 2 && t <= 6;
  const bool near = s.neardist < 10;
  const bool picks = near && t > 0;
  const bool pointsnap = s.snappoint || s.snapnearest;

  h[1] = s.drawline && !s.oriset && nosnap;
  h[2] = s.drawline && s.oriset && nosnap;
  // For the arc, oriset and pt2set split the clicks into three exclusive steps: with oriset set
  // and pt2set clear, only case 4 of the three can hold.
  h[3] = s.drawarc && !s.oriset && nosnap;
  h[4] = s.drawarc && s.oriset && !s.pt2set && nosnap;
  h[5] = s.drawarc && s.oriset && s.pt2set && nosnap;
  h[6] = s.drawcircle && !s.oriset && nosnap;
  h[7] = s.drawcircle && s.oriset && nosnap;
  h[8] = s.drawspline && !s.oriset && nosnap;
  h[9] = s.drawspline && s.oriset && !s.pt2set && nosnap;
  h[10] = s.drawspline && s.oriset && s.pt2set && !s.tangent2pts && nosnap;
  h[11] = s.drawline && !s.oriset && osnap && T(3);
  // Unlike case 11, the second point on type 3 needs one of these four modes. Without them no line
  // case holds, but drawline still counts as armed, so the dispatcher beeps if no other case holds
  // either.
  h[12] = s.drawline && s.oriset && osnap && T(3) &&
          (s.snapendpoint || s.snapmidpoint || s.snapnearest || s.snapintersection);
  h[13] = s.drawline && !s.oriset && osnap && T(4);
  h[14] = s.drawline && s.oriset && osnap && T(4);
  h[15] = s.drawline && !s.oriset && osnap && T25;
  h[16] = s.drawline && s.oriset && osnap && T25;
  h[17] = s.drawline && !s.oriset && osnap && pointsnap && T(6);
  h[18] = s.drawline && s.oriset && osnap && pointsnap && T(6);
  const bool arcorcircle = s.drawarc || s.drawcircle;
  h[19] = arcorcircle && osnap && pointsnap && T(6);
  h[20] = s.drawspline && osnap && pointsnap && T(6);
  h[21] = arcorcircle && osnap && T(3);
  h[22] = arcorcircle && osnap && T(4);
  h[23] = arcorcircle && osnap && T25;
  // tangent2pts switches case 10 off, so the step after the second point comes here even with
  // snapping off: oriset, pt2set and tangent2pts set over type 3 give case 24.
  const bool splinesnap = s.drawspline && !s.snapgrid && (s.snapon || (s.oriset && s.pt2set && s.tangent2pts));
  h[24] = splinesnap && T(3);
  h[25] = splinesnap && T(4);
  h[26] = splinesnap && T25;
  h[27] = s.eraseseg && !s.winchk && picks;
  // copyseg also serves protrusion, the automatic offset and pasting; the negated flags keep those
  // clicks from picking an object to copy as well.
  h[28] = s.copyseg && !s.protrusion && !s.offsetauto && !s.copysegsel && !s.pasteseg && !s.mergesel &&
          !s.rotateseg && !s.winchk && picks;
  // No distance or type test: the base point may be clicked on empty ground. Once pasteseg is set,
  // case 30 or 41 can take over.
  h[29] = !s.pasteseg && (s.mergesel || (s.rotateseg && s.mirrorsegsel) || (s.copyseg && s.copysegsel));
  h[30] = s.copyseg && s.copysegsel && s.pasteseg && !s.mergesel && !s.rotateseg && !s.winchk;
  h[31] = s.breakseg && !s.breaksegsel && picks;
  h[32] = s.breakseg && s.breaksegsel && picks;
  // Case 33 has no step in the dispatcher's table. It feeds case 34, so it must be set first:
  // rotating a near object of type 3 makes both hold, and MirrorSegmentStep runs.
  h[33] = s.rotateseg && !s.winchk && near && T2to6;
  h[34] = !s.mirrorsegsel && !s.winchk && near && (h[33] || (s.mirrorseg && T2to6));
  h[35] = (s.rotateseg && s.mirrorsegsel && (s.pasteseg || s.inputrotenter)) ||
          (s.mirrorseg && s.mirrorsegsel && near && T(3));
  // First corner of a selection window, shared by ten commands; the cases that need winoriset take
  // the second. inputtransenter counts here because the dispatcher clears it only after this
  // evaluation.
  h[36] = s.winchk && !s.winoriset && !s.drawline && !s.mirrorsegsel && !s.inputtransenter &&
          (s.eraseseg || s.copyseg || s.mirrorseg || s.rotateseg || s.routprofsemiauto || s.scalesel || s.modify ||
           s.eraserout || s.protrusion || s.offsetauto);
  h[37] = s.eraseseg && s.winchk && s.winoriset;
  h[38] = s.copyseg && s.winchk && s.winoriset && !s.protrusion && !s.offsetauto && !s.pasteseg && !s.rotateseg;
  h[39] = (s.mirrorseg || s.rotateseg) && !s.mirrorsegsel && s.winchk && s.winoriset;
  h[40] = s.copyseg && s.pasteseg && s.winchk && !s.mergesel && !s.winoriset && !s.rotateseg;
  h[41] = s.mergesel && s.pasteseg;
  h[42] = s.routprofsemiauto && s.winchk && s.winoriset;
  h[43] = s.scalesel && !s.winchk && picks;
  h[44] = s.scalesel && s.winchk && s.winoriset;
  h[45] = s.zoomwin && !s.winoriset;
  h[46] = s.zoomwin && s.winoriset;
  // Has its own distance and object, kept apart from nearobj, so near and picks say nothing about
  // this case.
  h[47] = s.routprof && !s.routprofsemiauto && s.neardistinclrout < 10 && TypeAt(s.nearobjinclrout) > 0;
  h[48] = s.routprofsemiauto && !s.winchk && RoutedAt(s.nearobj) == 0 && picks;
  h[49] = s.drawpoint && nosnap;
  h[50] = s.drawpoint && osnap && T(3);
  h[51] = s.drawpoint && osnap && T(4);
  h[52] = s.drawpoint && osnap && T25;
  h[53] = s.breakseg && s.winchk;
  h[54] = s.modify && !s.winchk && near && T2to6;
  h[55] = s.eraserout && RoutedAt(s.nearobj) == 1 && !s.winchk && near && T2to6;
  h[56] = s.modify && s.winchk && s.winoriset;
  h[57] = s.eraserout && s.winchk && s.winoriset;
  h[58] = s.protrusion && s.oriset && s.copyseg && !s.copysegsel;
  h[59] = s.protrusion && s.oriset && !s.copyseg && s.copysegsel && !s.winchk && picks;
  h[60] = s.protrusion && s.winchk && s.winoriset;
  h[61] = s.offsetauto && s.oriset && s.copyseg && !s.copysegsel && s.winchk;
  // A tool code from 5 to 13 or a loaded picture lets the click through with no object near: at
  // distance 40 code 5 holds, while code 4 needs the picture.
  h[62] = s.offsetauto && !s.winchk &&
          (picks || (ctx.wizardtoolcode >= 5 && ctx.wizardtoolcode <= 13) || ctx.bkgbitmaploaded);
  h[63] = s.offsetauto && s.winchk && s.winoriset;
  return c;
}

// Armed without a case makes the dispatcher beep and show its message once; neither armed nor a
// case gives the no-command tip instead.
bool CommandArmed(const ZentovaMainState& s, const ClickCases& cases) {
  TRACE("CommandArmed");
  return cases.Any() || s.breakseg || s.copyseg || s.pasteseg || s.mirrorseg || s.drawpoint || s.drawline ||
         s.drawcircle || s.drawarc || s.drawspline || s.rotateseg || s.routprof || s.routprofsemiauto ||
         s.mergesel || s.scalesel || s.eraseseg || s.zoomwin || s.modify || s.eraserout || s.protrusion ||
         s.offsetauto;
}
