#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the files a desktop menu relies on: the
# program, its .desktop entry (valid, and naming the installed program and icon) and the icon in
# the hicolor theme; and the modules where the program looks for them.
#
#   check_install.sh CMAKE BUILD-DIR PREFIX MODULE-DIR-FROM-THE-PROGRAM
set -euo pipefail
cmake="$1"
build="$2"
prefix="$3"
module_dir="$4"

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

entry="$prefix/share/applications/plakaro.desktop"
scalable="$prefix/share/icons/hicolor/scalable/apps/plakaro.svg"
small="$prefix/share/icons/hicolor/32x32/apps/plakaro.png"
large="$prefix/share/icons/hicolor/64x64/apps/plakaro.png"

[ -x "$prefix/bin/plakaro" ] || fail "bin/plakaro missing or not executable"
for module in preview.so history.so upload.so; do
    [ -f "$prefix/bin/$module_dir/$module" ] || fail "no module at bin/$module_dir/$module"
done
for file in "$entry" "$scalable" "$small" "$large"; do
    [ -s "$file" ] || fail "${file#"$prefix"/} missing or empty"
done

command -v desktop-file-validate > /dev/null ||
    fail "desktop-file-validate not found (package desktop-file-utils, see scripts/install-deps)"
desktop-file-validate "$entry" || fail "plakaro.desktop does not validate"

# The value of KEY in the entry's [Desktop Entry] group.
value() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
[ "$(value Exec)" = plakaro ] || fail "Exec is '$(value Exec)', not the installed program"
[ "$(value Icon)" = plakaro ] || fail "Icon is '$(value Icon)', not the installed icon's name"
[ "$(value Name)" = Plakaro ] || fail "Name is '$(value Name)'"

grep -q '<svg' "$scalable" || fail "plakaro.svg is not an SVG picture"
# A PNG's header: signature, then the IHDR chunk with width and height as 32-bit big-endian.
check_png() {
    local header
    header="$(od -An -tx1 -N24 "$1" | tr -d ' \n')"
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${1#"$prefix"/} is not a PNG picture"
    [ "${header:32:16}" = "$2" ] || fail "${1#"$prefix"/} is not $3"
}
check_png "$small" 0000002000000020 "32 x 32"
check_png "$large" 0000004000000040 "64 x 64"

echo "installed layout complete in $prefix"
