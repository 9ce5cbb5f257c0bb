#!/usr/bin/env bash
# The folder-order check passes on this tree, and on a small tree it names each planted
# breach (an include and main-window member uses going down the wrong way) with its file
# and line, and passes again once they are removed.
set -euo pipefail
SRC="$1"
CHECK="$SRC/scripts/check-deps"
"$CHECK" >/dev/null || { echo "the program's tree breaks the folders' order:"; "$CHECK"; exit 1; }

TREE="$(mktemp -d)"
trap 'rm -rf "$TREE"' EXIT
mkdir -p "$TREE"/{platform,model,render,core,input,toolpath,clickengine,app}
printf '// a primitive\nvoid Dot();\n' > "$TREE/render/Draw.h"
printf 'void TForm_Zentova::TimerEvent() {\n  Tick();\n}\n' > "$TREE/core/Timer.cpp"
printf 'void TForm_Zentova::MseMovedfunc(int X, int Y) {}\n' > "$TREE/input/Mouse.cpp"
printf '#include "input/Input.h"\nvoid TForm_Zentova::MseDwnClkEventfunc(int X, int Y) {\n  input::MseMovedfunc(*this, X, Y);\n}\n' \
  > "$TREE/clickengine/Click.cpp"
printf '#include "app/Bindings.h"\nvoid Wire(TForm_Zentova* f) { f->MseMovedfunc(0, 0); }\n' > "$TREE/app/Bindings.cpp"
"$CHECK" --root "$TREE" >/dev/null || { echo "a clean tree was refused"; "$CHECK" --root "$TREE"; exit 1; }

# The planted breaches: the model includes the rendering, core calls input's member
# bare, toolpath calls it through a pointer and names it in a member pointer, and the
# click engine, which may use input, calls input's member through the main window
# instead of through input's entry header.
printf '#include "render/Draw.h"\nvoid Store();\n' > "$TREE/model/Store.h"
printf 'void TForm_Zentova::TimerEvent() {\n  Tick();\n  MseMovedfunc(1, 2);\n}\n' > "$TREE/core/Timer.cpp"
printf 'void Cut(TForm_Zentova* f) {\n  f->MseMovedfunc(0, 0);\n  auto m = &TForm_Zentova::MseMovedfunc;\n}\n' \
  > "$TREE/toolpath/Cut.cpp"
printf 'void Drag(TForm_Zentova& f) {\n  f.MseMovedfunc(3, 4);\n}\n' > "$TREE/clickengine/Drag.cpp"
set +e
OUT="$("$CHECK" --root "$TREE" 2>&1)"
STATUS=$?
set -e
echo "$OUT"
[ "$STATUS" -eq 1 ] || { echo "expected exit status 1, got $STATUS"; exit 1; }
for want in "model/Store.h:1: includes render/ from model/" \
            "core/Timer.cpp:3: uses MseMovedfunc (body in input/) from core/" \
            "toolpath/Cut.cpp:2: uses MseMovedfunc (body in input/) from toolpath/" \
            "toolpath/Cut.cpp:3: uses MseMovedfunc (body in input/) from toolpath/" \
            "clickengine/Drag.cpp:2: uses MseMovedfunc of input/ through the main window; call input::MseMovedfunc"; do
  grep -qF "$want" <<<"$OUT" || { echo "missing breach: $want"; exit 1; }
done
[ "$(grep -c ': uses \|: includes ' <<<"$OUT")" -eq 5 ] || { echo "expected exactly 5 breaches"; exit 1; }

rm "$TREE/model/Store.h" "$TREE/toolpath/Cut.cpp" "$TREE/clickengine/Drag.cpp"
printf 'void TForm_Zentova::TimerEvent() {\n  Tick();\n}\n' > "$TREE/core/Timer.cpp"
"$CHECK" --root "$TREE" >/dev/null || { echo "the tree was refused after the breaches were removed"; exit 1; }
echo "check-deps: planted breaches found, clean trees passed"
