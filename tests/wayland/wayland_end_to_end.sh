#!/usr/bin/env bash
# Drives the real program natively under Wayland, only from outside: a headless sway as the
# compositor, keys typed with wtype, windows found and closed with swaymsg, the clipboard read with
# wl-paste while the program runs, the saved settings read from disk; and nothing may be written
# to standard error on the way (Wayland lets no window place itself, and that must pass quietly).
# sway refuses to run as root, so as root everything runs as the user nobody.
#
#   wayland_end_to_end.sh PLAKARO-BINARY
# with PLAKARO_MODULES the build's module folder.
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PLAKARO_WAYLAND_INNER:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The installed layout in a folder of the test's own: the program, its modules at the same
    # place relative to it as in the build, a shipping text beside it.
    mkdir -p "$work/app/bin"
    cp "$binary" "$work/app/bin/plakaro"
    module_dir="$work/app/bin/$(realpath --relative-to="$(dirname "$binary")" "$PLAKARO_MODULES")"
    mkdir -p "$module_dir"
    cp "$PLAKARO_MODULES"/*.so "$module_dir/"
    printf 'Buyer pays shipping.\r\nPayment by bank transfer.' >"$work/app/bin/shipping.cfg"
    cp "$here/wayland_end_to_end.sh" "$work/run.sh"
    cp "$here/../e2e/sample_ad.sh" "$work/sample_ad.sh"
    run=(env PLAKARO_WAYLAND_INNER="$work" bash "$work/run.sh" "$work/app/bin/plakaro")
    if [ "$(id -u)" -eq 0 ]; then
        chown -R 65534:65534 "$work"
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups --no-new-privs "${run[@]}")
    fi
    "${run[@]}"
    exit
fi

# From here on: the unprivileged part, in the folder prepared above.
work=$PLAKARO_WAYLAND_INNER
source "$work/sample_ad.sh"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in plakaro.err sway.log; do
        [ -s "$work/$log" ] && { echo "--- $log:" >&2; tail -n 40 "$work/$log" >&2; }
    done
    exit 1
}

mkdir -p "$work/config" "$work/data" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_STATE_HOME="$work/state"
export XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES SESSION_MANAGER

# The compositor: no hardware, pixels drawn in memory, no input devices of its own.
printf 'output HEADLESS-1 resolution 1280x800\n' >"$work/sway.config"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' | head -n 1)
    sway_ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n 1)
    [ -n "$socket" ] && [ -n "$sway_ipc" ] && break
    sleep 0.1
done
[ -n "$socket" ] && [ -n "$sway_ipc" ] || fail "sway did not start"
export WAYLAND_DISPLAY=$(basename "$socket") SWAYSOCK=$sway_ipc

# A headless seat has a keyboard only while a virtual keyboard exists: one wtype holds it.
wtype -s 600000 &
pids+=($!)
sleep 0.5

keys() { for key in "$@"; do wtype -k "$key"; sleep 0.05; done; }
chord() { wtype -M "$1" -k "$2" -m "$1"; sleep 0.05; }          # chord ctrl Tab
chord2() { wtype -M "$1" -M "$2" -k "$3" -m "$2" -m "$1"; sleep 0.05; }
typed() { wtype -d 10 -- "$1"; sleep 0.05; }
# Waits for a window of the program with TITLE in sway's tree (where Qt adds " — Plakaro" to the
# titles of all windows but the main one).
window_shown() {
    for _ in $(seq 100); do
        swaymsg -t get_tree | grep -Eq "\"name\": \"$1( — Plakaro)?\"" && return 0
        sleep 0.1
    done
    fail "no window '$1'; the windows: $(swaymsg -t get_tree | grep '"name"' | tr -s ' ' | tr '\n' ' ')"
}
window_gone() {
    for _ in $(seq 100); do
        swaymsg -t get_tree | grep -Eq "\"name\": \"$1( — Plakaro)?\"" || return 0
        sleep 0.1
    done
    fail "window '$1' still open"
}
answer_box() { window_shown "$1"; sleep 0.3; keys Return; window_gone "$1"; }

# In the sanitizer build the program's memory errors still end it, but its leaks are not counted
# here: Qt's Wayland plugin leaves the clipboard's last data and its connection's objects at exit,
# from a library it has unloaded by then, so no suppression can name them. The same commands are
# checked for leaks by the window tests and on X11.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
QT_QPA_PLATFORM=wayland "$1" >"$work/plakaro.out" 2>"$work/plakaro.err" &
plakaro_pid=$!
pids+=("$plakaro_pid")
window_shown Plakaro
grep -q '"app_id": "plakaro"' <(swaymsg -t get_tree) || fail "the window's app id is not plakaro"
sleep 0.5

type_sample_ad

expected="$sample_ad"
timeout 10 wl-paste --no-newline >"$work/clipboard" || fail "wl-paste read nothing"
printf '%s' "$expected" | cmp -s - "$work/clipboard" || fail "clipboard after Finish:
$(cat "$work/clipboard")
expected:
$expected"

# The preview beside the wizard, where Wayland lets the compositor place it; then Recent Ads.
chord2 ctrl shift p
window_shown Preview
swaymsg '[title="^Preview( — Plakaro)?$"] focus' >/dev/null
sleep 0.5
swaymsg '[title="^Preview( — Plakaro)?$"] kill' >/dev/null
window_gone Preview
swaymsg '[title="^Plakaro$"] focus' >/dev/null
sleep 0.3
chord ctrl h
window_shown "Recent Ads"
sleep 0.3
keys Escape
window_gone "Recent Ads"

# Closing after a change of the defaults asks; Yes saves them.
swaymsg '[title="^Plakaro$"] focus' >/dev/null
sleep 0.3
chord ctrl Tab                                # from the Shipping page... to Spelling
chord2 ctrl shift Tab                         # ...and back: the focus is on the tab strip
chord2 ctrl shift Tab                         # the Description page
keys Tab Tab Tab Tab Tab space                # Back, Next, Cancel, help text, Center Description
swaymsg '[title="^Plakaro$"] kill' >/dev/null
answer_box Confirm
for _ in $(seq 100); do
    kill -0 "$plakaro_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$plakaro_pid" 2>/dev/null && fail "Plakaro did not end"
wait "$plakaro_pid" || fail "Plakaro ended with status $?"
grep -qx 'Centered=1' "$work/config/Kestrum/Plakaro.conf" || fail "Centered not saved"
[ ! -s "$work/plakaro.err" ] || fail "Plakaro wrote to standard error under Wayland:
$(cat "$work/plakaro.err")"
echo "Wayland end-to-end: PASS"
