#!/usr/bin/env bash
# An ad in Plakaro's format brought back from outside: put on the clipboard by xclip as text and as
# HTML and pasted with Ctrl+V on the Start page, or named on the command line; Finish then gives
# the very same bytes. (A dropped file is driven in tests/ui/test_window_open_ad.cpp: xdotool
# cannot drag.)
#
#   open_ad_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
source "$(dirname "$0")/sample_ad.sh"
# The ad's shipping text is the stored one, so opening changes no default and closing asks nothing.
printf 'Buyer pays shipping. Payment by bank transfer.' > "$work/app/shipping.cfg"
clipboard() { timeout 10 xclip -o -selection clipboard; }

# xclip serves the clipboard in the foreground until Plakaro's Finish takes it over.
offer() {
    printf '%s' "$sample_ad" | xclip -quiet -selection clipboard -t "$1" >/dev/null 2>&1 &
    pids+=("$!")
    sleep 0.3
}

finish_and_compare() {
    keys ctrl+Tab ctrl+Tab ctrl+Tab           # Heading to Shipping; the focus stays on the tabs
    keys Tab Tab Tab Tab Tab Return           # Shipping text, Back, Next, Cancel, Finish
    answer_box Information
    local got
    got="$(clipboard)"
    [ "$got" = "$sample_ad" ] || fail "$1: Finish gave
$got
expected:
$sample_ad"
    refocus
    "$close_window" "$window"
    wait_for_exit || fail "$1: Plakaro ended with status $?"
}

for target in UTF8_STRING text/html; do
    offer "$target"
    start_plakaro
    keys ctrl+v                               # Start page: the ad on the clipboard, opened
    finish_and_compare "pasted as $target"
done

printf '%s\n' "$sample_ad" > "$work/old ad.html"
"$work/app/plakaro" "$work/old ad.html" >"$work/plakaro.log" 2>&1 &
plakaro_pid=$!
pids+=("$plakaro_pid")
focus_plakaro_window
finish_and_compare "named on the command line"
echo "open-ad end-to-end: PASS"
