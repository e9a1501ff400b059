#!/usr/bin/env bash
# Every shipped translation is complete for the sources as they are now: each .ts is brought up to
# date with the code and the .ui files in a copy (so a text added without its translation shows as
# unfinished), and lrelease must find nothing unfinished and nothing untranslated in it.
# Usage: translations_complete.sh LUPDATE LRELEASE SOURCE_ROOT TS_FILE...
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$root" && "$lupdate" -I "$root" -no-obsolete -locations none core modules ui -ts "$copy") \
        >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
    if grep -q 'warning\|Qualifying with unknown' "$work/lupdate.log"; then
        echo "$(basename "$ts"): lupdate could not read every text:"
        grep 'warning\|Qualifying with unknown' "$work/lupdate.log"
        status=1
    fi
    report=$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1)
    echo "$(basename "$ts"): $report"
    if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
        echo "$(basename "$ts") is not complete; unfinished or untranslated texts:"
        grep -B2 'type="unfinished"' "$copy" | grep -o '<source>[^<]*' | sed 's/<source>/  /'
        status=1
    fi
done
exit $status
