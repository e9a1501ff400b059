#!/usr/bin/env bash
# Runs a command inside a private D-Bus session that has a new GNOME keyring of its own as the
# secret store (in a new $XDG_DATA_HOME), and stops both and removes the keyring afterwards.
#
#   with_keyring.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ "${1:-}" = --inside ] || exec dbus-run-session -- bash "$0" --inside "$@"
shift

XDG_DATA_HOME="$(mktemp -d "${TMPDIR:-/tmp}/plakaro-keyring.XXXXXX")"
export XDG_DATA_HOME
# A keyring of this run only, unlocked with a password of its own (an empty one makes none).
printf 'test-only' | gnome-keyring-daemon --foreground --unlock --components=secrets > /dev/null &
keyring=$!
trap 'kill "$keyring" 2> /dev/null || true; wait "$keyring" 2> /dev/null || true
      rm -rf "$XDG_DATA_HOME"' EXIT

# The store is there once its name is on the bus.
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2> /dev/null |
        grep -q 'boolean true'; then
        "$@"
        exit
    fi
    sleep 0.1
done
echo "FAIL: gnome-keyring-daemon did not come onto the private session bus" >&2
exit 1
