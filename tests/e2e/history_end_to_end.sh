#!/usr/bin/env bash
# The ad history from outside: an ad finished in one run comes back in the next through Recent
# Ads (Ctrl+H, Enter opens the newest), and finishing it again gives the same ad on the clipboard.
#
#   history_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
printf 'Buyer pays shipping.' > "$work/app/shipping.cfg"

clipboard() { timeout 10 xclip -o -selection clipboard; }

# First run: an ad, finished on the Shipping page.
start_plakaro
keys Return                                   # Start page: new ad, Heading page
keys Tab
typed 'Green bottle'
keys Return                                   # Next, the Image page
typed 'https://pics.example/bottle.jpg'
keys Tab Tab Return                           # Back, Next: the Description page
typed 'Old and dusty'
keys Tab Tab Return                           # Back, Next: the Shipping page
keys Tab Tab Tab Tab Return                   # Back, Next, Cancel, Finish
answer_box Information
first="$(clipboard)"
case "$first" in *'Green bottle'*'Old and dusty'*) ;; *) fail "first ad: $first" ;; esac
refocus
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
[ -s "$work/data/plakaro/history.sqlite" ] || fail "no history file in the data folder"

# Second run: Recent Ads by its shortcut, Enter opens the newest ad into the wizard.
start_plakaro
keys ctrl+h
recent=$(window_named 'Recent Ads') || fail "no Recent Ads window"
# With no window manager the new window gets the keyboard from a click, as from a user.
sleep 0.5
xdotool mousemove --window "$recent" 300 43 click 1
sleep 0.3
keys Return                                   # opens the ad selected at the top
xdotool windowfocus --sync "$window"
keys ctrl+Tab ctrl+Tab ctrl+Tab               # Heading to Shipping; the focus stays on the tabs
keys Tab Tab Tab Tab Tab Return               # Shipping text, Back, Next, Cancel, Finish
answer_box Information
second="$(clipboard)"
[ "$second" = "$first" ] || fail "the reopened ad differs:
$second
expected:
$first"
refocus
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
echo "history end-to-end: PASS"
