#!/usr/bin/env bash
# The ad being written survives the end of the program, driven only from outside: keys with
# xdotool, kill -9 as a crash would end it, the drafts folder read from disk. (What the question
# says is checked on the real window offscreen, in tests/ui/test_window_drafts.cpp.)
#
#   drafts_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
source "$(dirname "$0")/sample_ad.sh"
printf 'Buyer pays shipping.\r\nPayment by bank transfer.' > "$work/app/shipping.cfg"
drafts="$work/state/plakaro/drafts"
# Xvfb starts afresh when its last client goes, as it does when every copy is killed at once;
# a client that waits for nothing keeps the display up meanwhile.
xdotool search --sync --name '^no window has this name$' >/dev/null 2>&1 &
pids+=($!)

clipboard() { timeout 10 xclip -o -selection clipboard; }
drafts_held() { find "$drafts" -maxdepth 1 -name '*.json' ! -name discarded.json ! -name '*.waiting.json' | sort; }
# Gives the focus to the box titled TITLE once it shows.
focus_box() {
    local box=""
    # A search may meet a window that a killed copy left an instant before: look again.
    for _ in 1 2 3; do box=$(window_named "$1") && [ -n "$box" ] && break; sleep 0.5; done
    [ -n "$box" ] || fail "no '$1' box"
    xdotool windowfocus --sync "$box"
    sleep 0.3
}
# Starts a copy that is met by the question about an unfinished ad.
start_to_question() {
    "$work/app/plakaro" >"$work/plakaro.log" 2>&1 &
    plakaro_pid=$!
    pids+=("$plakaro_pid")
    focus_box 'Unfinished ad'
}
heading_of() { grep -o '"heading": "[^"]*"' "$1"; }
# The sample ad up to the Shipping page, without Finish.
type_sample_ad_unfinished() {
    keys Return Tab
    typed 'Blue glass vase'
    keys Return
    typed 'http://pics.example/vase.jpg'
    keys Tab Tab Return
    typed 'Hand blown glass'; keys Return Return; typed 'Ten inches tall'
    keys Tab Tab Return                       # the Shipping page
}

# 1. Typed, three seconds, kill -9: the next start offers it by its heading; Restore (Enter)
# brings it back on its page, and Finish gives the bytes it would have given before.
start_plakaro
type_sample_ad_unfinished
sleep 3
kill -9 "$plakaro_pid"
[ "$(drafts_held | wc -l)" = 1 ] || fail "no single draft after the kill: $(ls -la "$drafts")"
[ "$(stat -c %a "$drafts")" = 700 ] || fail "drafts folder not 0700"
[ "$(stat -c %a "$(drafts_held)")" = 600 ] || fail "draft not 0600"
start_to_question
keys Return                                   # Restore, the default
focus_plakaro_window
# On the Shipping page, the focus on the tab strip as at every start.
keys Tab Tab Tab Tab Tab Return               # Shipping text, Back, Next, Cancel, Finish
answer_box Information
[ "$(clipboard)" = "$sample_ad" ] || fail "restored ad finished differently:
$(clipboard)
expected:
$sample_ad"

# 2. A chosen close removes the draft (nothing asked: no default changed).
refocus
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
[ -z "$(drafts_held)" ] || fail "a chosen close left a draft: $(drafts_held)"
[ -z "$(find "$drafts" -name '*.lock')" ] || fail "a lock was left: $(ls "$drafts")"

# 3. Two copies: one killed, one running; a third start offers the killed copy's draft only.
start_plakaro
keys Return Tab
typed 'Copy one'
first_pid=$plakaro_pid
start_plakaro
keys Return Tab
typed 'Copy two'
second_pid=$plakaro_pid
sleep 3
kill -9 "$first_pid"
start_to_question
keys d                                         # Discard
focus_plakaro_window
kill -0 "$second_pid" || fail "the second copy ended"
grep -q '"heading": "Copy one"' "$drafts/discarded.json" || fail "Discard did not keep the draft"
grep -lq '"heading": "Copy two"' $(drafts_held) || fail "the running copy's draft is gone"
kill -9 "$plakaro_pid" "$second_pid"

# 4. A second Discard replaces the discarded draft; the first is offered no more.
start_to_question
keys d
focus_plakaro_window
grep -q '"heading": "Copy two"' "$drafts/discarded.json" || fail "the second Discard kept the old one"
kill -9 "$plakaro_pid"

# 5. A damaged draft is moved aside, said once, and the program starts as usual.
rm -f "$drafts"/*.json "$drafts"/*.lock
printf '{"format": "plakaro-draft", "version": 1, "heading": "Half' > "$drafts/damaged.json"
"$work/app/plakaro" >"$work/plakaro.log" 2>&1 &
plakaro_pid=$!
pids+=("$plakaro_pid")
focus_box 'Unfinished ad'
keys Return
focus_plakaro_window
[ ! -e "$drafts/damaged.json" ] || fail "the damaged draft stayed in place"
printf '{"format": "plakaro-draft", "version": 1, "heading": "Half' |
    cmp -s - "$drafts"/damaged.json.unreadable-* || fail "the damaged draft was not kept as it was"
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"

# 6. A drafts folder that cannot be made (below a file): one warning once typing rests, no
# freeze, and the ad still finishes.
touch "$work/not-a-folder"
XDG_STATE_HOME="$work/not-a-folder/state" start_plakaro
type_sample_ad_unfinished
warning=$(window_named 'Draft not saved') || fail "no warning"
[ "$(xdotool search --all --onlyvisible --pid "$plakaro_pid" --name '^Draft not saved' | wc -l)" = 1 ] ||
    fail "more than one warning"
xdotool windowfocus --sync "$window"
keys Tab Tab Tab Tab Return
answer_box Information
[ "$(clipboard)" = "$sample_ad" ] || fail "the ad did not finish without drafts"
refocus
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"

echo "drafts end-to-end: PASS"
