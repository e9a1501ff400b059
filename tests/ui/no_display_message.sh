#!/usr/bin/env bash
# Started with no display at all, the program says so in one line on standard error and names a
# command that starts it under a virtual display from where it was started: by the path it was
# started with (quoted when it holds a blank), or by its name when it was found on the PATH.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir "with blank"
ln -s "$program" "with blank/plakaro"

fail() {
    echo "FAIL ($started): $*" >&2
    exit 1
}

# Runs the program as "$@" without a display and checks the command its message names.
check() {
    started="$*"
    local output status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1 >/dev/null) ||
        status=$?
    [ "$status" -eq 1 ] || fail "exit status $status"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line: $output"
    case "$output" in *"with: xvfb-run -a "*) ;; *) fail "no command named: $output" ;; esac
    local words
    eval "words=(${output##*with: })"
    [ "${#words[@]}" -eq 3 ] || fail "not one command: ${output##*with: }"
    local found
    found=$(PATH="$search_path" command -v -- "${words[2]}") || fail "'${words[2]}' not found"
    [ "$(realpath "$found")" = "$program" ] || fail "'${words[2]}' is $found"
}

search_path=$PATH
check "$program"
check "with blank/plakaro"
check "./with blank/plakaro"
search_path="$work/with blank:$PATH"
PATH="$search_path" check plakaro
echo "PASS"
