#!/usr/bin/env bash
# The preview from outside: Ctrl+Shift+P opens it, a heading typed into the wizard reaches it,
# and "View in Browser" hands the desktop's browser (here a stand-in xdg-open) a file holding
# the ad.
#
#   preview_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"

# The desktop's browser, as Qt finds it: the first xdg-open on the path keeps what it is given.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
cp "\${1#file://}" "$work/opened.html"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_plakaro
keys ctrl+shift+p
preview=$(window_named Preview) || fail "no Preview window"
xdotool windowfocus --sync "$window"
keys Return Tab                               # new ad, into the heading
typed 'Blue glass vase'
sleep 1                                       # the preview refreshes once typing pauses

# Into the preview by a click on the ad, then Tab past the findings to "View in Browser".
xdotool mousemove --window "$preview" 200 200 click 1
sleep 0.3
keys Tab Tab space
for _ in $(seq 50); do [ -s "$work/opened.html" ] && break; sleep 0.1; done
[ -s "$work/opened.html" ] || fail "the browser was given nothing"
grep -q '<b><i>Blue glass vase</b></i>' "$work/opened.html" ||
    fail "the preview's ad lacks the heading: $(head -c 400 "$work/opened.html")"

"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
echo "preview end-to-end: PASS"
