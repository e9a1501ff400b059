# Sourced by the scripts that drive Plakaro from outside on an X display of their own: starting
# Xvfb, finding the program's window, keys, typing, message boxes and the end of the program.
# Expects $work (a folder removed at exit), the array pids (killed at exit) and fail; the program's
# functions use $plakaro_pid and set $window.

# A display of our own; Xvfb writes its number to the pipe once it accepts clients.
start_display() {
    mkfifo "$work/displayfd"
    exec 3<>"$work/displayfd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 20 -u 3 display_number || fail "Xvfb did not start"
    export DISPLAY=":$display_number"
}
# Waits for a visible window of the program titled TITLE (Qt adds " — Plakaro" to a dialog's
# title) and prints its id. --all, since without it xdotool takes any window of the process.
window_named() {
    timeout 20 xdotool search --sync --all --onlyvisible --pid "$plakaro_pid" \
        --name "^$1( — Plakaro)?\$" | head -n 1
}
# The ids of every visible window of the program titled TITLE, in no set order; no wait.
windows_titled() {
    xdotool search --all --onlyvisible --pid "$plakaro_pid" --name "^$1( — Plakaro)?\$"
}
# True while such a window is shown; no wait.
window_open() {
    windows_titled "$1" >/dev/null
}
# Waits for the main window of the program just started, and gives it the focus.
focus_plakaro_window() {
    window=$(window_named Plakaro) || fail "no Plakaro window"
    xdotool windowfocus --sync "$window"
}
keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 20 -- "$1"; }
# Waits for a modal box of the program to take the focus, then presses Return (its default) on it.
answer_box() {
    local title="$1"
    window_named "$title" >/dev/null || fail "no '$title' box"
    sleep 0.3
    keys Return
}
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$plakaro_pid" 2>/dev/null || { wait "$plakaro_pid"; return $?; }
        sleep 0.1
    done
    fail "Plakaro did not end"
}
