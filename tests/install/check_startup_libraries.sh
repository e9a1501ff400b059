#!/usr/bin/env bash
# The program starts without the libraries that only its modules use: none of them is among the
# libraries the loader maps for it before main() runs.
#
#   check_startup_libraries.sh PROGRAM LIBRARY-NAME...
set -euo pipefail
program="$1"
shift

mapped="$(ldd "$program")" || { echo "FAIL: ldd cannot read $program" >&2; exit 1; }
grep -q 'libQt6Widgets' <<<"$mapped" || { echo "FAIL: ldd listed no Qt: $mapped" >&2; exit 1; }
for library in "$@"; do
    if grep -q "$library" <<<"$mapped"; then
        echo "FAIL: $program maps $library at start-up" >&2
        exit 1
    fi
done
echo "$program starts without: $*"
