// The 250 ms housekeeping tick of the main window: the hand-over poll, the depth
// caption, the trace wrap, the capacity warnings, the border, the focus return after a
// dialog, the status-line layout, and the deferred scroll redraw and full repaint that
// handlers ask for instead of repainting themselves. A tick that finds nothing to do lets
// the timer rest until the next event.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>

#include "core/Hooks.h"
#include "core/Globals.h"
#include "core/Handover.h"
#include "core/TraceFiles.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/Material.h"
#include "platform/FloatFormat.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "render/KeptLayer.h"
#include "render/ZentovaAttribute.h"

bool scrollredrawlatch = false;
int32_t scrollredrawticks = 0;
int32_t quietticks = 0;
bool rubberbandlive = true;

namespace {

constexpr int RestoredWidth = 895;
constexpr int RestoredHeight = 660;

// A window put back by the machine-control program stays on the screen whatever the
// stored position says.
void RestoreWindow(TForm_Zentova* f, int left, int top) {
  f->SetWindowState(wsNormal);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - RestoredWidth));
    top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - RestoredHeight));
  }
  f->SetLeft(left);
  f->SetTop(top);
  f->SetWidth(RestoredWidth);
  f->SetHeight(RestoredHeight);
}

void PollHandover(TForm_Zentova* f) {
  ++handoverpollcount;
  if (handoverpollcount < 2 || !handoverwritten) return;
  handovervalues[2] = "0";
  const bool opened = PollHandoverValues();
  // The flag word of the text last parsed; the text mostly comes back unchanged.
  static String parsedtext;
  static uint32_t parsedflags = ParseHandoverFlags(parsedtext);
  if (handovervalues[2] != parsedtext) {
    parsedtext = handovervalues[2];
    parsedflags = ParseHandoverFlags(parsedtext);
  }
  HandoverFlags = parsedflags;
  // Only a window that CNC MILL minimised comes back when the controller asks for it.
  if ((HandoverFlags & HandoverWantWindow) && f->WindowState() == wsMinimized && opened && handoverminimised) {
    RestoreWindow(f, HandoverInteger(handovervalues[0]), HandoverInteger(handovervalues[1]));
    handoverminimised = false;
  }
  handoverpollcount = 0;
}

// The depth of a single cut under its caption, in the unit shown: the current material's,
// the one the milling export cuts with. The text is made again only when the depth, the
// unit or the caption changed, as a tick mostly finds none did; the label is given it
// wherever it shows another.
void ShowDepthOfSingleCut(TForm_Zentova* f) {
  static double depth = 0;
  static bool metric = false, made = false;
  static String label, text;
  const String& caption = Attribute->MessageTable[504];
  const double shown = MaterialSingleCut(*f);
  if (!made || depth != shown || metric != Conv->unitmetric || label != caption) {
    depth = shown;
    metric = Conv->unitmetric;
    label = caption;
    made = true;
    text = metric ? label + FloatToStrF(depth, ffFixed, 4, 2) + "cm"
                  : label + FloatToStrF(depth / 2.54, ffFixed, 5, 3) + "\"";
  }
  f->DepthofSingleCutcm->SetCaption(text);
}

// The highest capacity level the drawing has passed, in one box under the program's
// title, once: the levels below it count as warned with it, so that a drawing that
// jumps past several levels at once (an import) gets one box, not one per level.
void WarnCapacity(TForm_Zentova* f) {
  struct Level {
    bool& warned;
    int32_t above;
    int slot;
  };
  const Level levels[] = {{f->capacitywarned99, 99000, 415},
                          {f->capacitywarned95, 95000, 414},
                          {f->capacitywarned90, 90000, 413}};
  for (const Level& level : levels) {
    if (f->objnum <= level.above) continue;
    if (level.warned) return;
    // Before the box: a tick behind the box must not warn again.
    for (const Level& lower : levels)
      if (lower.above <= level.above) lower.warned = true;
    MessageBox(Attribute->MessageTable[level.slot], Application ? Application->Title() : String(),
               MB_OK | MB_ICONWARNING);
    f->refreshrequest = true;
    return;
  }
}

void Repaint(TForm_Zentova* f) {
  f->fullrefresh = true;
  Attribute->UpdateFillExtArea();
  f->fullrefresh = false;
  f->Tag = -1;
}

void LayOutStatusLine(TForm_Zentova* f) {
  const int bottom = f->ClientHeight() - f->ScrollBar1->Height();
  const int top = bottom - 35;
  f->StaticText2->SetTop(top);
  f->StaticText4->SetTop(top);
  f->StaticText3->SetTop(top + 17);
  f->StaticText5->SetTop(top + 17);
  f->StaticText2->SetWidth(216);
  f->StaticText3->SetWidth(216);
  int tipwidth = f->ClientWidth() - f->ScrollBar2->Width() - f->StaticText2->Width() - 1;
  f->Shape1->SetTop(top);
  f->Shape2->SetTop(top);
  f->Shape2->SetWidth(tipwidth + 1);
  f->BitBtn1->SetTop(top);
  tipwidth -= f->BitBtn1->Width();
  f->StaticText4->SetWidth(tipwidth);
  f->StaticText5->SetWidth(tipwidth);
  f->BitBtn1->SetLeft(f->StaticText4->Left() + tipwidth);
}

void LayOutRightEdge(TForm_Zentova* f) {
  const int left = f->ClientWidth() - f->ScrollBar2->Width() - 1 - f->Panel1->Width();
  f->Panel1->SetLeft(left);
  f->Panel2->SetLeft(left - 144);
  for (TEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6, f->Edit7, f->Edit8, f->Edit9,
                   f->Edit10, f->Edit12, f->Edit13, f->Edit14, f->Edit15, f->Edit16, f->Edit17, f->Edit18,
                   f->Edit19, f->Edit20})
    e->SetLeft(left - 142);
}

// Whether the thin border lines of the drawing area, drawn again with the canvas's pen
// in the shadow colour, would leave every pixel as it is. The lines are read straight
// from the image's rows: the tick asks this four times a second.
bool BorderInPlace(TCanvas* c, int w, int h) {
  const TPen& pen = *c->Pen;
  if (pen.Width > 1 || (pen.Style != psSolid && pen.Style != psInsideFrame) || c->Underlay()) return false;
  const QImage* image = c->Image();
  const int width = image ? image->width() : 0, height = image ? image->height() : 0;
  const QRgb shadow = ColorToRgb(clBtnShadow) & 0x00FFFFFFu;
  if (w > 0) {
    if (h < 0 || h >= height || w > width) return false;
    const QRgb* bottom = reinterpret_cast<const QRgb*>(image->constScanLine(h));
    for (int x = 0; x < w; ++x)
      if ((bottom[x] & 0x00FFFFFFu) != shadow) return false;
  }
  if (h > 0) {
    if (w < 0 || w >= width || h > height) return false;
    const qsizetype stride = image->bytesPerLine();
    const uchar* right = image->constBits() + static_cast<qsizetype>(w) * sizeof(QRgb);
    for (int y = 0; y < h; ++y, right += stride)
      if ((*reinterpret_cast<const QRgb*>(right) & 0x00FFFFFFu) != shadow) return false;
  }
  return true;
}

// The border of the drawing area, along its bottom and right edges. Drawn only where a
// pixel of it is missing: drawing marks the window for a repaint, and a tick that finds
// nothing changed then costs the screen nothing. Says whether it drew.
bool DrawBorder(TForm_Zentova* f) {
  const int w = f->ClientWidth() - f->ScrollBar2->Width() - 1;
  const int h = f->ClientHeight() - f->ScrollBar1->Height() - 1;
  TCanvas* c = f->Canvas();
  c->Pen->Color = clBtnShadow;
  if (BorderInPlace(c, w, h)) {
    c->MoveTo(w, h);  // where the pen ends when the lines are drawn
    return false;
  }
  c->MoveTo(0, h);
  c->LineTo(w, h);
  c->MoveTo(w, 0);
  c->LineTo(w, h);
  return true;
}

// Whether something needs the tick's beat with no event to wake it: the hand-over poll
// while the window waits minimised for the controller to ask for it back, and the call
// trace, which counts the ticks in the chosen trace file and beeps at its wrap.
bool BeatNeeded(TForm_Zentova* f) {
  if (handoverwritten && handoverminimised && f->WindowState() == wsMinimized) return true;
  return tracefilechosen && !tracedisabled;
}

}  // namespace

void TForm_Zentova::TimerEvent(TObject* Sender) {
  TRACE("TForm_Zentova::TimerEvent");
  PollHandover(this);
  if (Tag < 0) Tag = 0;
  shiftlatch = false;

  ShowDepthOfSingleCut(this);

  if (objnum != lastobjnum) {
    lastobjnum = objnum;
    infoobj = -1;
  }

  if (!tracedisabled && tracepos >= TraceTableSize) {
    tracepos = 0;
    if (tracefilechosen)
      for (int i = 0; i < 3; ++i) Beep();
  }

  WarnCapacity(this);
  // "Rout Automatically" is check-marked only while it is the running command.
  if (Rout1->Checked() && !routprof) Rout1->SetChecked(false);

  const bool drewborder = DrawBorder(this);
  CallHook(programhooks.updateproperties, *this);

  const bool focusreturned = Enabled() && refreshrequest;
  if (focusreturned) {
    Panel1->SetEnabled(false);
    BitBtn1->SetEnabled(false);
    SetFocus();
    Panel1->SetEnabled(true);
    BitBtn1->SetEnabled(true);
    ++refreshcount;
    refreshrequest = false;
  }
  if (!Panel1->Visible() && optionspanelshown) optionspanelshown = false;
  if (statuslineshown) LayOutStatusLine(this);
  LayOutRightEdge(this);

  const bool firstpaint = firstpaintpending && !rubberbandlive;
  // The scroll redraw, at most once every three ticks.
  if (scrollpending && !scrollredrawlatch) {
    scrollredrawlatch = true;
    scrollredrawticks = 0;
    scrollpending = false;
    VertScrollfunc();
    HoriScrollfunc();
  }
  if (scrollredrawlatch && ++scrollredrawticks > 2) {
    scrollredrawlatch = false;
    scrollredrawticks = 0;
  }
  bool painted = false;
  if ((firstpaint || refreshcount == 1) && Tag == 0) Repaint(this), painted = true;
  refreshcount = 0;
  firstpaintpending = false;
  if (Tag == 1) Repaint(this), painted = true;
  if (Tag > 0) --Tag;
  // A tick that paints nothing readies the memory of the next new view's layer.
  if (!painted && !scrollredrawlatch) ReadyRoomForANewView();

  // Every duty above follows what the main thread's event handlers change, so a tick that
  // found nothing to do, with no event after it, would find nothing again. After two such
  // ticks in a row the timer rests; the next event starts it on its old beat, and the first
  // tick after that rests it again if it too finds nothing to do.
  const bool quiet = !drewborder && !focusreturned && !painted && Tag == 0 && !refreshrequest && !scrollpending &&
                     !scrollredrawlatch;
  quietticks = quiet ? quietticks + 1 : 0;
  if (quietticks >= 2 && !BeatNeeded(this)) Timer1->Rest();
  Compute->endoftimer();
}
