# Sourced by the end-to-end tests: a work folder removed at exit, a display of its own (Xvfb),
# the program (and its modules) copied into "$work/app" with private XDG folders, and the keys and
# waits the tests drive it with. Expects "$binary" to be set; sets $work, and $window and
# $plakaro_pid for the copy start_plakaro started last.

work="$(mktemp -d)"
# What a failure shows: the program's output, or whatever started it and shares its output.
output_log="$work/plakaro.log"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$output_log" ] && { echo "--- the program's output:" >&2; tail -n 80 "$output_log" >&2; }
    exit 1
}

# The installed layout: the program alone in its folder, and its modules (the folder
# $PLAKARO_MODULES) at the same place relative to it as in the build.
mkdir -p "$work/app" "$work/config" "$work/data" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$binary" "$work/app/plakaro"
if [ -n "${PLAKARO_MODULES:-}" ]; then
    module_dir="$work/app/$(realpath --relative-to="$(dirname "$binary")" "$PLAKARO_MODULES")"
    mkdir -p "$module_dir"
    cp "$PLAKARO_MODULES"/*.so "$module_dir/"
fi
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

# A display of our own; Xvfb writes its number to the pipe once it accepts clients.
mkfifo "$work/displayfd"
exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u 3 display_number || fail "Xvfb did not start"
export DISPLAY=":$display_number"

start_plakaro() {
    "$work/app/plakaro" >"$work/plakaro.log" 2>&1 &
    plakaro_pid=$!
    pids+=("$plakaro_pid")
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$plakaro_pid" --name '^Plakaro$' | head -n 1) ||
        fail "no Plakaro window"
    xdotool windowfocus --sync "$window"
}
keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 20 -- "$1"; }
# Waits for a modal box of the program to take the focus, then presses Return on it.
answer_box() {
    local title="$1"
    timeout 20 xdotool search --sync --onlyvisible --pid "$plakaro_pid" --name "^$title\$" >/dev/null ||
        fail "no '$title' box"
    sleep 0.3
    keys Return
}
# With no window manager nobody gives the focus back once a box has closed; a user would click.
refocus() {
    sleep 0.3
    xdotool windowfocus --sync "$window"
}
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$plakaro_pid" 2>/dev/null || { wait "$plakaro_pid"; return $?; }
        sleep 0.1
    done
    fail "Plakaro did not end"
}
