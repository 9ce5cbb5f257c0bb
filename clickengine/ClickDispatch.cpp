// The click machine of the drawing area: every left click advances the armed command by
// one step. The frame evaluates the cases once, resets the per-click state, runs the
// step of every case that holds in the fixed block order, and ends with the mouse-move
// refresh and the full repaint.
#include "input/Input.h"
#include "clickengine/ClickEngine.h"
#include "clickengine/ClickSteps.h"
#include "core/Executer.h"
#include "core/KeyCommands.h"
#include "core/TraceFiles.h"
#include "model/Messages.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"

namespace {

using Block = void (*)(ClickEvent&);

// Block of the no-command prompt, standing between the drawing steps and the others.
constexpr int NoCommandBlock = 0;

struct BlockEntry {
  int casenumber;
  Block run;
};

#define SNAP(fn, n) [](ClickEvent& e) { fn(e, n); }

// The order in which the steps are tried; every block whose case holds runs.
const BlockEntry Blocks[] = {
    {1, FirstLinePointStep},
    {2, SecondLinePointStep},
    {3, FirstSegmentPointArcStep},
    {4, SecondSegmentPointArcStep},
    {5, ThirdSegmentPointArcStep},
    {17, SNAP(SnapFirstLinePointStep, 17)},
    {18, SNAP(SnapSecondLinePointStep, 18)},
    {11, SNAP(SnapFirstLinePointStep, 11)},
    {12, SNAP(SnapSecondLinePointStep, 12)},
    {13, SNAP(SnapFirstLinePointStep, 13)},
    {14, SNAP(SnapSecondLinePointStep, 14)},
    {15, SNAP(SnapFirstLinePointStep, 15)},
    {16, SNAP(SnapSecondLinePointStep, 16)},
    {21, SNAP(SnapCircleArcStep, 21)},
    {22, SNAP(SnapCircleArcStep, 22)},
    {23, SNAP(SnapCircleArcStep, 23)},
    {24, SNAP(SnapSplineStep, 24)},
    {25, SNAP(SnapSplineStep, 25)},
    {26, SNAP(SnapSplineStep, 26)},
    {6, FirstSegmentPointCircleStep},
    {7, SecondSegmentPointCircleStep},
    {27, EraseSegmentStep},
    {28, CopySegmentStep},
    {29, SetBasePointStep},
    {30, PasteSegmentStep},
    {31, BreakSegmentStep},
    {32, BreakSupportStep},
    {34, MirrorSegmentStep},
    {39, MirrorWindowStep},
    {35, MirrorSupportStep},
    {8, FirstSegmentSplineStep},
    {9, SecondSegmentSplineStep},
    {10, ThirdSegmentSplineStep},
    {36, WindowOriginStep},
    {37, EraseWindowStep},
    {42, RoutSemiAutoWindowStep},
    {43, ScaleSegmentStep},
    {44, ScaleWindowStep},
    {38, CopyWindowStep},
    {40, PasteWindowStep},
    {41, PasteMergeStep},
    {45, ZoomOriginStep},
    {46, ZoomWindowStep},
    {47, RoutProfilStep},
    {48, RoutProfilSemiAutoStep},
    {49, PointStep},
    {50, SNAP(SnapPointStep, 50)},
    {51, SNAP(SnapPointStep, 51)},
    {52, SNAP(SnapPointStep, 52)},
    {19, SNAP(SnapCircleArcStep, 19)},
    {20, SNAP(SnapSplineStep, 20)},
    {NoCommandBlock, nullptr},
    {53, BreakSegModifyWinchkStep},
    {54, ModifyObjectStep},
    {55, EraseRoutObjectStep},
    {56, ModifyWindowStep},
    {57, EraseRoutWindowStep},
    {58, ProtrudeFocusPointStep},
    {59, ProtrudeSegmentStep},
    {60, ProtrudeWindowStep},
    {61, OffsetAutoFocusPointStep},
    {62, OffsetAutoSegmentStep},
    {63, OffsetAutoWindowStep},
};

#undef SNAP

void Dump(int file) {
  TRACE("Dump");
  Executer->dumpfilename = statedumpfiles[file];
  Executer->Assign();
}

// Asks for the name of one dump file; a cancelled dialog keeps the name it had.
void AskDumpFile(TForm_Zentova& f, int file, const char* defaultname) {
  TRACE("AskDumpFile");
  f.SaveDialog1->FileName = defaultname;
  if (f.SaveDialog1->Execute()) {
    f.refreshrequest = true;
    statedumpfiles[file] = f.SaveDialog1->FileName;
  }
}

void ClearExecuterCases() {
  for (uint8_t& c : Executer->cases) c = 0;
}

void StartDumps(TForm_Zentova& f, const ClickCases& cases) {
  TRACE("StartDumps");
  const bool first = !dumpfileschosen;
  if (first) {
    AskDumpFile(f, DumpKeyStart, "ESCbegin.txt");
    ClearExecuterCases();
    Dump(DumpKeyStart);
    AskDumpFile(f, DumpKeyEnd, "ESCend.txt");
    Dump(DumpKeyEnd);
    AskDumpFile(f, DumpClickStart, "trackbegin.txt");
  }
  for (int n = 1; n <= ClickCaseCount; ++n) Executer->cases[n - 1] = cases[n] ? 1 : 0;
  Dump(DumpClickStart);
  if (first) {
    AskDumpFile(f, DumpClickEnd, "trackend.txt");
    f.SaveDialog1->FileName = "";
    dumpfileschosen = true;
  }
}

}  // namespace

namespace clk {

void EndDump() {
  TRACE("clk::EndDump");
  if (statedumpon) Dump(DumpClickEnd);
}

}  // namespace clk

// One left click in the drawing area, at client pixels: the click machine. Its trace
// entry is the one the state dumps around a click are read against.
void TForm_Zentova::MseDwnClkEventfunc(int X, int Y) {
  TRACE("TForm_Zentova::MseDwnClkEventfunc");
  using namespace clickengine;
  TForm_Zentova& f = *this;
  ClickEvent e(f);
  e.X = X;
  e.Y = Y;
  e.rawX = X;
  e.rawY = Y;
  e.context.wizardtoolcode = f.wizardtoolcodefunc();
  e.context.bkgbitmaploaded = f.BackgroundBitmapLoaded();
  e.cases = EvaluateClickCases(f, e.context);
  const bool anycase = e.cases.Any();
  const bool armed = CommandArmed(f, e.cases);

  f.redopasteseg = f.redopastewin = f.redorotate = f.redoprotrudeseg = f.redoprotrudewin = false;
  f.clickx = -1;
  f.inputtransenter = false;

  if (statedumpon) StartDumps(f, e.cases);

  for (const BlockEntry& b : Blocks) {
    if (b.casenumber == NoCommandBlock) {
      if (!anycase && !armed) clk::Tip(f, 91);
      continue;
    }
    if (!e.cases[b.casenumber]) continue;
    b.run(e);
    if (e.ended) return;
  }

  if (armed && !anycase) {
    for (int k = 0; k < 3; ++k) Beep();
    if (!f.nothingselectedshown) {
      MessageBox(MessageTable[537], MessageTable[538], MB_OK);
      f.refreshrequest = true;
      f.nothingselectedshown = true;
    }
  }

  clk::EndDump();
  input::MseMovedfunc(f, e.X, e.Y);
  f.fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f.fullrefresh = false;
}

namespace clickengine {
// The mouse button in the drawing area: the left one clicks, the middle one shows the
// object information, the right one cancels as ESC does.
void MseDwnClkEvent(TForm_Zentova& f, TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRACE("clickengine::MseDwnClkEvent");
  if (f.objprop || f.Edit1->Visible()) {
    // Hidden and shown again so that the panel comes back over the canvas.
    TControl* lines[] = {f.Panel2, f.Edit1,  f.Edit2,  f.Edit3,  f.Edit4,  f.Edit5,  f.Edit6,  f.Edit7,  f.Edit8,  f.Edit9,
                         f.Edit10, f.Edit12, f.Edit13, f.Edit14, f.Edit15, f.Edit16, f.Edit17, f.Edit18, f.Edit19, f.Edit20};
    for (TControl* c : lines) c->Hide();
    for (TControl* c : lines) c->Show();
  }
  f.justrouted = false;
  if (Button == mbLeft) {
    f.MseDwnClkEventfunc(X, Y);
  } else if (Button == mbMiddle) {
    input::MseDwnClkEventObjPropfunc(f, X, Y);
  } else if (Button == mbRight) {
    Word key = 27;
    f.EscKeyPressfunc(key);
  }
}
}  // namespace clickengine
