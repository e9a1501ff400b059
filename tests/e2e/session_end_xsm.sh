#!/usr/bin/env bash
# The end of a desktop session with a real X11 session manager (xsm) on a display of our own:
# xsm starts Plakaro, the shipping text is changed, and xsm's Shutdown (interact style Any) or a
# SIGTERM (which shuts down without interaction) ends the session.
#
#   session_end_xsm.sh PLAKARO-BINARY
#
# With a question allowed it is asked once: Cancel keeps the program and the session; No lets
# the session end and the program goes without asking again. Without a chance to ask the program
# ends without saving and says so on standard error. Either way the ad being written stays in its
# draft for the next start: the seller did not choose to drop it.
set -euo pipefail
binary="$1"

source "$(dirname "$0")/plakaro_on_xvfb.sh"
output_log="$work/xsm.log"
printf 'Buyer pays shipping.' > "$work/app/shipping.cfg"

window_of() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
plakaro_pid() { pgrep -u "$(id -u)" -f -x "$work/app/plakaro" || true; }
# A box of the program's, if one is shown now.
confirm_box() { xdotool search --onlyvisible --name '^Confirm' 2>/dev/null | head -n 1 || true; }

# A new session with Plakaro as its only program; no session saved before.
start_session() {
    find "$HOME" "$XDG_STATE_HOME" -mindepth 1 -delete
    echo "$work/app/plakaro" > "$HOME/.xsmstartup"
    xsm >>"$work/xsm.log" 2>&1 &
    xsm_pid=$!
    pids+=("$xsm_pid")
    xsm_window=$(window_of '^xsm: ') || fail "no xsm window"
    window=$(window_of '^Plakaro$') || fail "xsm did not start Plakaro"
    program=$(plakaro_pid)
    [ -n "$program" ] || fail "no Plakaro process"
    pids+=("$program")
}

# Types into the shipping text, a change of the defaults.
change_shipping_text() {
    xdotool windowfocus --sync "$window"
    keys ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab     # Start to Shipping; the focus stays on the tabs
    keys Tab                                     # into the shipping text
    xdotool type --delay 20 -- ' Pay by cheque.'
}

# Moves the pointer to a point of a window given in hundredths of its width and height.
point_at() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" $((WIDTH * $2 / 100)) $((HEIGHT * $3 / 100))
}

# xsm's Shutdown, "With Checkpoint", interact style Any (its default); a session name the
# first time. xsm's window holds four buttons, Shutdown at the bottom right; its menu opens
# below it; the dialog has the name at the top right and its Shutdown button at the bottom left.
shutdown_session() {
    point_at "$xsm_window" 75 75
    xdotool mousedown 1
    sleep 0.4
    xdotool mousemove_relative 8 20
    sleep 0.2
    xdotool mouseup 1
    local popup
    popup=$(window_of '^Shutdown$') || fail "no Shutdown dialog in xsm"
    xdotool windowfocus --sync "$popup"
    if [ -n "${1:-}" ]; then
        point_at "$popup" 65 11
        xdotool click 1
        xdotool type --delay 20 -- "$1"
    fi
    point_at "$popup" 14 89
    xdotool click 1
}

# Answers the question with a key and waits for its box to go.
answer_question() {
    local box
    box=$(window_of '^Confirm') || fail "no question before the session ends"
    xdotool windowfocus --sync "$box"
    sleep 0.3
    keys "$1"
    for _ in $(seq 50); do
        [ "$(confirm_box)" = "$box" ] || return 0
        sleep 0.1
    done
    fail "the question stayed after '$1'"
}

# Waits for Plakaro to end; fails when it asks again meanwhile.
wait_for_exit_without_question() {
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || return 0
        [ -z "$(confirm_box)" ] || fail "Plakaro asked instead of ending with the session"
        sleep 0.1
    done
    fail "Plakaro did not end with the session"
}

# The draft kept after the session ended holds the text typed.
draft_kept() {
    grep -l 'Pay by cheque' "$XDG_STATE_HOME"/plakaro/drafts/*.json >/dev/null 2>&1 ||
        fail "the session's end did not keep the draft: $(ls -la "$XDG_STATE_HOME"/plakaro/drafts 2>&1)"
}

shipping_unchanged() {
    printf 'Buyer pays shipping.' | cmp -s - "$work/app/shipping.cfg" ||
        fail "shipping.cfg changed: $(cat "$work/app/shipping.cfg")"
}

# 1. Shutdown; the question; Cancel: the program and the session go on.
start_session
change_shipping_text
shutdown_session t1
answer_question Escape
sleep 2
kill -0 "$program" 2>/dev/null || fail "Plakaro ended after Cancel"
kill -0 "$xsm_pid" 2>/dev/null || fail "the session ended after Cancel"
[ -z "$(confirm_box)" ] || fail "the question was asked again after Cancel"
# xsm reports a program that did not save; its OK takes the Return key.
if failure=$(xdotool search --onlyvisible --name '^Save Failure$' 2>/dev/null | head -n 1); then
    xdotool windowfocus --sync "$failure"
    keys Return
fi

# 2. Shutdown again; the question again; No: the program ends without asking twice, unsaved.
sleep 0.5
shutdown_session
answer_question n
wait_for_exit_without_question
shipping_unchanged
draft_kept
for _ in $(seq 50); do kill -0 "$xsm_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xsm_pid" 2>/dev/null && fail "the session did not end after No"

# 3. SIGTERM: xsm shuts down without interaction; the program ends unsaved and says why.
start_session
change_shipping_text
kill -TERM "$xsm_pid"
wait_for_exit_without_question
shipping_unchanged
draft_kept
grep -q 'without a chance to ask; the changed defaults were not saved' "$work/xsm.log" ||
    fail "nothing said on standard error"
! grep -q 'Sanitizer' "$work/xsm.log" || fail "a sanitizer reported"

# 4. Only an entry typed, no default changed: nothing to ask, and the session's end still keeps
# the draft.
start_session
xdotool windowfocus --sync "$window"
keys Return Tab                               # a new ad, into the heading
xdotool type --delay 20 -- 'Pay by cheque only'
kill -TERM "$xsm_pid"
wait_for_exit_without_question
draft_kept

echo "session end with xsm: PASS"
