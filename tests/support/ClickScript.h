// Click scripts: a table of rows that drive the main window's real mouse and key
// handlers (no display) and check, after any row, the drawing and the window's state.
//
//   RunClickScript({
//       Arm([] { ArmLine(); }).Tip(184),
//       Click(100, 100).Tip(2),
//       Click(200, 100).Objects(1).Undos(1),
//       Right().Tip(94),
//   });
//
// Positions are client pixels, or machine units with AtUnits (mapped to the client
// pixel where that point shows in the current view). Beeps, boxes and undo pushes are
// counted from the start of the script.
#pragma once

#include <functional>
#include <optional>

#include "platform/Types.h"
#include "support/ProgramFixture.h"

struct ScriptRow {
  enum class Kind { Arm, Move, Down, Click, Key, Right, Answer, Check };
  Kind kind = Kind::Check;
  std::function<void()> action;  // Arm
  int x = 0, y = 0;
  bool units = false;  // x, y are machine units
  Word key = 0;
  int answer = 0;

  // Expectations after the row.
  std::optional<int> objnum, tracecnt, beeps, boxes, undos;
  std::optional<int> tipentry;
  std::optional<String> tiptext;
  std::function<void()> check;

  ScriptRow& Objects(int n) { objnum = n; return *this; }
  ScriptRow& Routs(int n) { tracecnt = n; return *this; }
  ScriptRow& Beeps(int n) { beeps = n; return *this; }
  ScriptRow& Boxes(int n) { boxes = n; return *this; }
  ScriptRow& Undos(int n) { undos = n; return *this; }
  ScriptRow& Tip(int entry) { tipentry = entry; return *this; }
  ScriptRow& TipText(const String& text) { tiptext = text; return *this; }
  ScriptRow& Then(std::function<void()> fn) { check = std::move(fn); return *this; }
  // The position is in machine units.
  ScriptRow& AtUnits() { units = true; return *this; }
};

// Runs the arming code (a handler, or flags and TIP set as the handler would).
ScriptRow Arm(std::function<void()> arming);
// A mouse move to the position (the near test runs).
ScriptRow Move(int x, int y);
// A left button press at the position with no move before it.
ScriptRow Down(int x, int y);
// A move to the position, then the left button press there.
ScriptRow Click(int x, int y);
// A key through the main window's key handler.
ScriptRow Key(Word code);
// The right button: the step back of the running command.
ScriptRow Right();
// The answer of the next message box (IDOK, IDYES, IDNO...).
ScriptRow Answer(int button);
// Only the expectations.
ScriptRow Expect();

// Runs the rows in order, checking each row's expectations after it.
void RunClickScript(const std::vector<ScriptRow>& rows);

// The client pixel where a machine point shows in the current view.
int UnitsToClientX(int x);
int UnitsToClientY(int y);
// Pixel to machine units as a click converts it at zoom 1 with no scroll.
int PixelToUnits(int px);

// Base of the click-script tests: the program's state after construction in metric
// units, 20 unzoomed pixels per centimetre, zoom 1, no scroll, the work area sized.
class ClickScriptTest : public ProgramTest {
 protected:
  void SetUp() override;
};
