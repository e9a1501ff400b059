#!/usr/bin/env bash
# Drives the real program on a real X display, only from outside: keys with xdotool, the clipboard
# read by xclip while the program runs, the saved settings and shipping.cfg read from disk.
#
#   clipboard_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
source "$(dirname "$0")/sample_ad.sh"
printf 'Buyer pays shipping.\r\nPayment by bank transfer.' > "$work/app/shipping.cfg"

# First run: nothing stored yet, so the description is not centred.
start_plakaro
type_sample_ad

expected="$sample_ad"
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
