#!/usr/bin/env bash
# Walks the real program through the accessibility bus (AT-SPI, at-spi2-core and python3-pyatspi)
# on an X display of its own, in a D-Bus session of its own, with private settings and data.
# Usage: accessibility_walk.sh PROGRAM [LANGUAGE TRANSLATION_FILE]: in English by default, else in
# LANGUAGE, whose texts the walk reads from TRANSLATION_FILE (its plakaro_<language>.ts).
set -euo pipefail
program=$1
export WALK_LANGUAGE=${2:-en}
export WALK_TRANSLATION_FILE=${3:-}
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
# A display of our own, numbered far above the ones other runs on this machine take first (they
# count up from :0). It must not reset when its last client leaves: the probe below and the
# accessibility bus's launcher come and go before the program connects.
start_display() {
    local number
    for number in $(shuf -i 200-899 -n 10); do
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        local xvfb=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            if DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
                pids+=("$xvfb")
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    fail "no X display could be started: $(cat "$work/xvfb.log")"
}
start_display
mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/data" "$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" HOME="$work" LANG=C.UTF-8
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES
export LANGUAGE=$WALK_LANGUAGE
dbus-run-session -- /usr/bin/python3 "$here/accessibility_walk.py" "$program"
