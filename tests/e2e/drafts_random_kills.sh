#!/usr/bin/env bash
# Kills at random moments while a description is typed without pause: after each kill -9 the
# draft on disk is whole, and holds every character typed two seconds or more before the kill.
#
#   drafts_random_kills.sh PLAKARO-BINARY [ROUNDS]
set -euo pipefail
binary="$1"
rounds="${2:-20}"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
printf 'Buyer pays shipping.' > "$work/app/shipping.cfg"
drafts="$work/state/plakaro/drafts"
# Keeps Xvfb from starting afresh each time the only copy is killed.
xdotool search --sync --name '^no window has this name$' >/dev/null 2>&1 &
pids+=($!)

words=(vase glass blue hand blown tall old rare mint boxed signed lamp clock brass oak)
now() { echo "$EPOCHREALTIME"; }
micros() { echo "${EPOCHREALTIME/./}"; }

for round in $(seq "$rounds"); do
    rm -rf "$drafts"
    start_plakaro
    keys Return                               # a new ad, the Heading page
    keys ctrl+Tab ctrl+Tab Tab                # the Description page, into the description
    log="$work/typed.$round"
    : > "$log"
    typed_text=""
    # Typing for 2 to 4 seconds, the kill at a random moment of it.
    stop=$(($(micros) + 2000000 + (RANDOM * 32768 + RANDOM) % 2000000))
    while [ "$(micros)" -lt "$stop" ]; do
        word="${words[RANDOM % ${#words[@]}]} "
        xdotool type --delay 15 -- "$word"
        typed_text+="$word"
        # When this much had been typed for certain.
        printf '%s\t%s\n' "$(now)" "$typed_text" >> "$log"
    done
    killed_at=$(now)
    kill -9 "$plakaro_pid"
    wait "$plakaro_pid" 2>/dev/null || true

    python3 - "$drafts" "$log" "$killed_at" "$round" <<'PY' || fail "round $round"
import glob, json, sys
drafts, log, killed_at, round_ = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
files = [f for f in glob.glob(drafts + "/*.json")]
leftovers = glob.glob(drafts + "/*.new")
lines = [l.rstrip("\n").split("\t", 1) for l in open(log) if l.strip()]
due = ""
for stamp, text in lines:
    if float(stamp) <= killed_at - 2.0:
        due = text
typed = lines[-1][1] if lines else ""
if not files:
    if due:
        sys.exit(f"no draft, though {len(due)} characters were typed 2 s before the kill")
    print(f"round {round_}: killed before anything was due, no draft")
    sys.exit(0)
if len(files) != 1:
    sys.exit(f"several drafts: {files}")
with open(files[0], "rb") as f:
    raw = f.read()
try:
    draft = json.loads(raw)
except ValueError as e:
    sys.exit(f"the draft is partial or unreadable ({e}): {raw[:200]!r}")
if draft.get("format") != "plakaro-draft" or draft.get("version") != 1:
    sys.exit(f"not a whole draft: {raw[:200]!r}")
description = draft["description"]
if not description.startswith(due):
    sys.exit(f"lost: typed 2 s before the kill {due!r}, kept {description!r}")
if not typed.startswith(description):
    sys.exit(f"kept text that was never typed: {description!r}")
print(f"round {round_}: {len(due)} characters due, {len(description)} kept of {len(typed)} typed")
PY
done
echo "random kills: PASS"
