#!/usr/bin/env bash
# Drives the real program on a real X display, only from outside: keys with xdotool, the clipboard
# read by xclip while the program runs, the saved settings and shipping.cfg read from disk.
#
#   clipboard_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/plakaro.log" ] && { echo "--- the program's output:" >&2; tail -n 80 "$work/plakaro.log" >&2; }
    exit 1
}

# The installed layout: the program alone in its folder, with a shipping.cfg beside it.
mkdir -p "$work/app" "$work/config" "$work/data" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$binary" "$work/app/plakaro"
printf 'Buyer pays shipping.\r\nPayment by bank transfer.' > "$work/app/shipping.cfg"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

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

counter='<br><center><table><tr><td align=center><font face=arial size=1><b>Page views:<br><a href=http://counter.plakaro.example target=_top><img src=http://counter.plakaro.example/box.gif width=60 height=20 border=0><br>Ruby Lane</a></td></tr></table></center><p>'
footer='<center><hr><p>This ad was created by <B>Plakaro 3.0</B><BR>Go to <A HREF="http://www.plakaro.example/download.html">Fennimar</a> to download a copy today!<P></center></blockquote>'

# First run: nothing stored yet, so the description is not centred.
start_plakaro
keys Return                                   # Start page: new ad, Heading page
keys Tab                                      # from the tab strip into the heading
typed 'Blue glass vase'
keys Return                                   # Next, the Image page
typed 'http://pics.example/vase.jpg'
keys Tab Tab Return                           # Back, Next: the Description page
typed 'Hand blown glass'; keys Return Return; typed 'Ten inches tall'
keys Tab Tab Return                           # Back, Next: the Shipping page
keys Tab Tab Tab Tab Return                   # Back, Next, Cancel, Finish
answer_box Information

expected="<blockquote><center><font size=+2 color=000000><b><i>Blue glass vase</b></i></font><p><img src=http://pics.example/vase.jpg><p></center><font size=+1 color=000000> Hand blown glass<p> Ten inches tall</font><p><center></center><font size=+1 color=000000> Buyer pays shipping. Payment by bank transfer.</font><p></center>$counter$footer"
clipboard="$(timeout 10 xclip -o -selection clipboard)"
[ "$clipboard" = "$expected" ] || fail "clipboard after the first Finish:
$clipboard
expected:
$expected"

refocus
keys ctrl+shift+Tab                           # back to the Description page
keys Tab Tab Tab Tab Tab space                # Back, Next, Cancel, help text, Center Description
"$close_window" "$window"
answer_box Confirm                            # Save changes to defaults? Yes
wait_for_exit || fail "Plakaro ended with status $?"

settings="$work/config/Kestrum/Plakaro.conf"
[ -f "$settings" ] || fail "no settings file"
grep -qx 'Centered=1' "$settings" || fail "Centered not saved: $(cat "$settings")"
for name in Heading Desc Shipping; do
    grep -qx "$name=0" "$settings" || fail "$name not saved as 0: $(cat "$settings")"
done
printf 'Buyer pays shipping.\r\nPayment by bank transfer.' | cmp - "$work/app/shipping.cfg" ||
    fail "shipping.cfg changed"

# Second run: the saved centring is back; nothing changed, so closing asks nothing.
start_plakaro
keys Return                                   # new ad: entries empty, counter ticked
keys ctrl+Tab ctrl+Tab ctrl+Tab               # Heading to Shipping; the focus stays on the tabs
keys Tab Tab Tab Tab Tab Return               # Shipping text, Back, Next, Cancel, Finish
answer_box Information
expected="<blockquote><center><font size=+1 color=000000> Buyer pays shipping. Payment by bank transfer.</font><p>$counter$footer"
clipboard="$(timeout 10 xclip -o -selection clipboard)"
[ "$clipboard" = "$expected" ] || fail "clipboard after the second Finish:
$clipboard
expected:
$expected"
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
echo "end-to-end: PASS"
