#!/usr/bin/env bash
# A start outside any desktop session (as root on a console, or over a plain ssh login: no
# XDG_RUNTIME_DIR, no session bus) and a normal close write nothing to standard error, and the
# runtime folder Qt falls back to is private to the user.
#
#   quiet_start.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

start_plakaro
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
[ -s "$work/plakaro.log" ] && fail "standard error was not empty"
runtime="$TMPDIR/runtime-$(id -un)"
[ "$(stat -c '%a %u' "$runtime")" = "700 $(id -u)" ] || fail "no private $runtime"
echo PASS
