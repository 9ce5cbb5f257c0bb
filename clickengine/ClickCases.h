// The 63 cases of the click machine: which steps a left click in the drawing area runs,
// decided once at the start of the click from the command, step and snap flags and the
// object under the cursor.
#pragma once

#include <cstdint>

#include "model/MainState.h"

// The case numbers by name.
namespace cn {
enum : int {
  FirstLinePoint = 1, SecondLinePoint, FirstSegmentPointArc, SecondSegmentPointArc, ThirdSegmentPointArc,
  FirstSegmentPointCircle, SecondSegmentPointCircle, FirstSegmentSpline, SecondSegmentSpline, ThirdSegmentSpline,
  SnapLineFirstLinePoint, SnapLineSecondLinePoint, SnapCircleFirstLinePoint, SnapCircleSecondLinePoint,
  SnapSplineFirstLinePoint, SnapSplineSecondLinePoint, SnapPointFirstLinePoint, SnapPointSecondLinePoint,
  SnapPointCirclePoint, SnapPointSplinePoint, SnapLineCirclePoint, SnapCircleCirclePoint, SnapSplineCirclePoint,
  SnapLineSplinePoint, SnapCircleSplinePoint, SnapSplineSplinePoint, EraseSegment, CopySegment, SetBasePoint,
  PasteSegment, BreakSegment, BreakSupport, RotateSegment, MirrorSegment, MirrorSupport, WindowOrigin,
  EraseWindow, CopyWindow, MirrorWindow, PasteWindow, PasteMerge, RoutSemiAutoWindow, ScaleSegment, ScaleWindow,
  ZoomOrigin, ZoomWindow, RoutProfil, RoutProfilSemiAuto, Point, SnapLinePoint, SnapCirclePoint,
  SnapSplinePoint, BreakSegModifyWinchk, ModifyObject, EraseRoutObject, ModifyWindow, EraseRoutWindow,
  ProtrudeFocusPoint, ProtrudeSegment, ProtrudeWindow, OffsetAutoFocusPoint, OffsetAutoSegment,
  OffsetAutoWindow,
  ClickCaseCount = 63
};
}  // namespace cn
constexpr int ClickCaseCount = cn::ClickCaseCount;

struct ClickCases {
  bool holds[ClickCaseCount + 1] = {};  // index 1 to 63
  bool operator[](int n) const { return holds[n]; }
  bool Any() const;
};

// What the cases read besides the main state: the automatic offset's tool code and
// whether a background picture is loaded.
struct ClickContext {
  int32_t wizardtoolcode = -1;
  bool bkgbitmaploaded = false;
};

// The case values for the state as it stands. Object indices read from the stores are
// checked: an index outside them reads as a free slot.
ClickCases EvaluateClickCases(const ZentovaMainState& s, const ClickContext& ctx);

// True when a command counts as armed for the nothing-selected hint (a case holds, or
// one of the command flags or pasteseg is set).
bool CommandArmed(const ZentovaMainState& s, const ClickCases& cases);
