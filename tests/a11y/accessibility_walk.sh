#!/usr/bin/env bash
# Walks the real program through the accessibility bus (AT-SPI, at-spi2-core and python3-pyatspi)
# on an X display of its own, in a D-Bus session of its own, with private settings and data.
# Usage: accessibility_walk.sh PROGRAM [LANGUAGE], LANGUAGE en (the default) or de.
set -euo pipefail
program=$1
export WALK_LANGUAGE=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The display's socket goes only when its server has ended: a display started right after
    # must not lose it.
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../e2e/x_display.sh"
start_display
mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/data" "$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" HOME="$work" LANG=C.UTF-8
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES
export LANGUAGE=$WALK_LANGUAGE
dbus-run-session -- /usr/bin/python3 "$here/accessibility_walk.py" "$program"
