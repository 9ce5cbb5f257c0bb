#!/usr/bin/env bash
# A rebuild lays the program folder out again without overwriting the config.txt and
# cost.txt a user saved there; a settings file still as the build laid it out, or
# missing, gets the shipped one. Runs the build's own layout step on the build folder.
#   rebuild_keeps_saved_settings.sh <cmake> <build folder> <source folder>
set -euo pipefail
CMAKE="$1"
BUILD="$2"
SOURCE="$3"
FOLDER="$BUILD/bin/programfolder"
RECORD="$BUILD/shipped-settings"
KEEP="$(mktemp -d)"
cp -p "$FOLDER/config.txt" "$FOLDER/cost.txt" "$KEEP/"
restore() {
  cp -p "$KEEP/config.txt" "$KEEP/cost.txt" "$FOLDER/"
  rm -rf "$KEEP"
}
trap restore EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
rebuild() {
  rm -f "$FOLDER/.stamp"
  "$CMAKE" --build "$BUILD" --target programfolder >/dev/null
  [ -f "$FOLDER/.stamp" ] || fail "the program folder was not laid out again"
}

for name in config.txt cost.txt; do
  cmp -s "$FOLDER/$name" "$SOURCE/programfolder/$name" || fail "$name of the build is not the shipped one to begin with"
done

# The user's SAVE: the cutting rate changed; a cost rate edited by hand.
sed '11s/^[^ ]*/75.000000/' "$SOURCE/programfolder/config.txt" >"$FOLDER/config.txt"
printf '12.5\n' >"$FOLDER/cost.txt"
cp -p "$FOLDER/config.txt" "$KEEP/user-config.txt"
cp -p "$FOLDER/cost.txt" "$KEEP/user-cost.txt"
rebuild
cmp -s "$FOLDER/config.txt" "$KEEP/user-config.txt" || fail "the rebuild overwrote the saved config.txt"
cmp -s "$FOLDER/cost.txt" "$KEEP/user-cost.txt" || fail "the rebuild overwrote the edited cost.txt"

# Missing files come back as shipped.
rm "$FOLDER/config.txt" "$FOLDER/cost.txt"
rebuild
for name in config.txt cost.txt; do
  cmp -s "$FOLDER/$name" "$SOURCE/programfolder/$name" || fail "a missing $name did not come back as shipped"
done

# A file still as an earlier layout put it (the record says so) gets the newer shipped
# one: an earlier shipped version stands in the folder and in the record.
printf 'an earlier shipped config.txt\n' | tee "$FOLDER/config.txt" >"$RECORD/config.txt"
rebuild
cmp -s "$FOLDER/config.txt" "$SOURCE/programfolder/config.txt" || fail "a config.txt as laid out was not updated"
cmp -s "$RECORD/config.txt" "$SOURCE/programfolder/config.txt" || fail "the record does not follow the layout"
echo "the saved settings survive the rebuild"
