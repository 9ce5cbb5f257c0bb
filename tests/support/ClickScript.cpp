/*
 * Plays a table of rows against the single main window, calling its mouse and key handlers
 * directly and checking gtest expectations after each row. The builders only fill in a ScriptRow;
 * nothing reaches the window until RunClickScript walks the table. A position is resolved just
 * before its row runs, so a row in machine units follows the zoom and scroll left by the rows
 * before it.
 */
#include "support/ClickScript.h"

#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "core/Zentova1.h"
#include "model/Conv.h"
#include "model/Messages.h"
#include "platform/Numbers.h"
#include "clickengine/ClickEngine.h"

namespace {

ScriptRow Row(ScriptRow::Kind kind, int x = 0, int y = 0) {
  ScriptRow r;
  r.kind = kind;
  r.x = x;
  r.y = y;
  return r;
}

void Position(const ScriptRow& r, int& x, int& y) {
  x = r.units ? UnitsToClientX(r.x) : r.x;
  y = r.units ? UnitsToClientY(r.y) : r.y;
}

}  // namespace

ScriptRow Arm(std::function<void()> arming) {
  ScriptRow r = Row(ScriptRow::Kind::Arm);
  r.action = std::move(arming);
  return r;
}
ScriptRow Move(int x, int y) { return Row(ScriptRow::Kind::Move, x, y); }
ScriptRow Down(int x, int y) { return Row(ScriptRow::Kind::Down, x, y); }
ScriptRow Click(int x, int y) { return Row(ScriptRow::Kind::Click, x, y); }
ScriptRow Key(Word code) {
  ScriptRow r = Row(ScriptRow::Kind::Key);
  r.key = code;
  return r;
}
ScriptRow Right() { return Row(ScriptRow::Kind::Right); }
ScriptRow Answer(int button) {
  ScriptRow r = Row(ScriptRow::Kind::Answer);
  r.answer = button;
  return r;
}
ScriptRow Expect() { return Row(ScriptRow::Kind::Check); }

// The scroll is taken off last, in screen pixels, after zoom and rounding. A point at pixel 120
// with view origin 20, zoom 2 and scroll 30 shows at (120 - 20) * 2 - 30 = 170.
int UnitsToClientX(int x) {
  const TForm_Zentova* f = Form_Zentova;
  return RoundHalfAway((x * Conv->machinetopixel - f->vieworiginx) * f->zoom) - f->scrollx;
}

int UnitsToClientY(int y) {
  const TForm_Zentova* f = Form_Zentova;
  return RoundHalfAway((y * Conv->machinetopixel - f->vieworiginy) * f->zoom) - f->scrolly;
}

int PixelToUnits(int px) { return RoundHalfAway(px * Conv->pixeltomachine); }

void RunClickScript(const std::vector<ScriptRow>& rows) {
  TForm_Zentova* f = Form_Zentova;
  FakeMessages& messages = *Fakes().messages;
  const int beeps0 = messages.beeps;
  const size_t boxes0 = messages.boxes.size();
  const int undo0 = f->undolevel;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ScriptRow& r = rows[i];
    SCOPED_TRACE(testing::Message() << "script row " << i);
    int x, y;
    Position(r, x, y);
    switch (r.kind) {
      case ScriptRow::Kind::Arm: r.action(); break;
      case ScriptRow::Kind::Move: f->MseMoved(f, TShiftState(), x, y); break;
      // Falls through, so a Click is a move and a press in one row, while a Down row enters at the
      // next case and skips the move.
      case ScriptRow::Kind::Click: f->MseMoved(f, TShiftState(), x, y); [[fallthrough]];
      case ScriptRow::Kind::Down: clickengine::MseDwnClkEvent(*f, f, mbLeft, TShiftState(), x, y); break;
      case ScriptRow::Kind::Key: {
        Word k = r.key;
        f->EscKeyPress(f, k, TShiftState());
        break;
      }
      // Pressed where the mouse last was: a Right row carries no position of its own.
      case ScriptRow::Kind::Right: clickengine::MseDwnClkEvent(*f, f, mbRight, TShiftState(), f->lastmousepos.x, f->lastmousepos.y); break;
      // Only queues the answer, so this row must stand before the row that opens the box.
      case ScriptRow::Kind::Answer: messages.Script(r.answer); break;
      case ScriptRow::Kind::Check: break;
    }
    // An expectation left unset is skipped. A mismatch doesn't stop the script: the rows after it
    // still run.
    if (r.objnum) { EXPECT_EQ(f->objnum, *r.objnum) << "objnum"; }
    if (r.tracecnt) { EXPECT_EQ(f->tracecnt, *r.tracecnt) << "tracecnt"; }
    if (r.beeps) { EXPECT_EQ(messages.beeps - beeps0, *r.beeps) << "beeps"; }
    if (r.boxes) { EXPECT_EQ(static_cast<int>(messages.boxes.size() - boxes0), *r.boxes) << "boxes"; }
    // The undo level is compared modulo 10, and the added 10 keeps a wrapped difference positive:
    // from 8 to 1 gives -7, then 3 pushes. Ten pushes can't be told from none.
    if (r.undos) { EXPECT_EQ(((f->undolevel - undo0) % 10 + 10) % 10, *r.undos % 10) << "undo pushes"; }
    if (r.tipentry) {
      EXPECT_EQ(f->StaticText4->Caption().toStdString(), MessageTable[*r.tipentry].toStdString())
          << "TIP entry " << *r.tipentry;
    }
    if (r.tiptext) { EXPECT_EQ(f->StaticText4->Caption().toStdString(), r.tiptext->toStdString()) << "TIP"; }
    if (r.check) r.check();
  }
}

void ClickScriptTest::SetUp() {
  ProgramTest::SetUp();
  Conv->SetPixelFactors(20.0, 0.05);
  TForm_Zentova* f = Form_Zentova;
  f->workwidthpixels = TruncSat(f->workwidth * f->pixelspercm * f->zoom);
  f->workheightpixels = TruncSat(f->workheight * f->pixelspercm * f->zoom);
}
