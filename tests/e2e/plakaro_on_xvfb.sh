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
mkdir -p "$work/app" "$work/config" "$work/data" "$work/state" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$binary" "$work/app/plakaro"
if [ -n "${PLAKARO_MODULES:-}" ]; then
    module_dir="$work/app/$(realpath --relative-to="$(dirname "$binary")" "$PLAKARO_MODULES")"
    mkdir -p "$module_dir"
    cp "$PLAKARO_MODULES"/*.so "$module_dir/"
fi
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
# A session bus nobody listens on, so no run reaches the desktop's services (its secret store).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-session-bus"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_display

start_plakaro() {
    "$work/app/plakaro" >"$work/plakaro.log" 2>&1 &
    plakaro_pid=$!
    pids+=("$plakaro_pid")
    focus_plakaro_window
}
# With no window manager nobody gives the focus back once a box has closed; a user would click.
refocus() {
    sleep 0.3
    xdotool windowfocus --sync "$window"
}
