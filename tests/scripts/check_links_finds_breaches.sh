#!/usr/bin/env bash
# The link-level folder-order check passes on the program's objects, and on a small tree of
# objects it names each use that goes upward whatever its style (a direct call, a
# std::function, a function-pointer table, a template argument, a macro), and passes again
# once they are removed.
set -euo pipefail
SRC="$1"
OBJECTS="$2"
CHECK="$SRC/scripts/check-links"
CXX="${CXX:-c++}"
"$CHECK" "$OBJECTS" >/dev/null || { echo "the program's objects break the folders' order:"; "$CHECK" "$OBJECTS"; exit 1; }

TREE="$(mktemp -d)"
trap 'rm -rf "$TREE"' EXIT
# Compiles the source text $2 into the object $1 of the tree.
object() {
  mkdir -p "$(dirname "$TREE/$1")"
  printf '%s\n' "$2" > "$TREE/src.cpp"
  "$CXX" -std=c++20 -c -o "$TREE/$1" "$TREE/src.cpp"
  rm "$TREE/src.cpp"
}
object render/Draw.cpp.o 'namespace model { int Count(); }
namespace render { void Draw() { model::Count(); } }'
object model/Count.cpp.o 'namespace model { int Count() { return 1; } }'
object core/Tick.cpp.o 'namespace render { void Draw(); }
namespace core { void Tick() { render::Draw(); } }'
object input/Track.cpp.o 'namespace core { void Tick(); }
namespace input { void Track() { core::Tick(); } }'
object files/Read.cpp.o 'namespace input { void Track(); }
namespace files { void Read() { input::Track(); } }'
object clickengine/Click.cpp.o 'namespace files { void Read(); }
namespace clickengine { void Click() { files::Read(); } }'
"$CHECK" "$TREE" >/dev/null || { echo "a clean tree was refused"; "$CHECK" "$TREE"; exit 1; }

# The planted uses: the model calls the click engine and the rendering, directly and
# through a std::function; toolpath keeps the click engine's function in a table; core
# passes input's as a template argument; the rendering calls core's through a macro.
object model/Hooks.cpp.o '#include <functional>
namespace clickengine { void Click(); }
namespace render { void Draw(); }
namespace model {
using Painter = std::function<void()>;
Painter Paint() { return render::Draw; }
void Store() { clickengine::Click(); }
}'
object toolpath/Table.cpp.o 'namespace clickengine { void Click(); }
namespace toolpath { void (*const handlers[])() = {clickengine::Click}; }'
object core/Run.cpp.o 'namespace input { void Track(); }
namespace core {
template <void (*F)()> void Call() { F(); }
void Run() { Call<input::Track>(); }
}'
object render/Macro.cpp.o 'namespace core { void Tick(); }
#define TICK() core::Tick()
namespace render { void Frame() { TICK(); } }'
set +e
OUT="$("$CHECK" "$TREE" 2>&1)"
STATUS=$?
set -e
echo "$OUT"
[ "$STATUS" -eq 1 ] || { echo "expected exit status 1, got $STATUS"; exit 1; }
for want in "model/Hooks.cpp.o: render::Draw() (defined in render/)" \
            "model/Hooks.cpp.o: clickengine::Click() (defined in clickengine/)" \
            "toolpath/Table.cpp.o: clickengine::Click() (defined in clickengine/)" \
            "core/Run.cpp.o: input::Track() (defined in input/)" \
            "render/Macro.cpp.o: core::Tick() (defined in core/)"; do
  grep -qF "$want" <<<"$OUT" || { echo "missing use: $want"; exit 1; }
done
[ "$(grep -c '(defined in ' <<<"$OUT")" -eq 5 ] || { echo "expected exactly 5 upward uses"; exit 1; }

rm "$TREE/model/Hooks.cpp.o" "$TREE/toolpath/Table.cpp.o" "$TREE/core/Run.cpp.o" "$TREE/render/Macro.cpp.o"
"$CHECK" "$TREE" >/dev/null || { echo "the tree was refused after the uses were removed"; exit 1; }
echo "check-links: planted upward uses found, clean trees passed"
