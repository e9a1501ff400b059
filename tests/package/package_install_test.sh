#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, runs the installed /usr/bin/plakaro as an
# ordinary user on an X display of its own, then removes the package and checks that nothing of it
# is left in /usr. It installs a package and adds a user, so it runs as root, outside ctest. Every
# change it makes to the system is undone on the way out, also when a check fails.
#
#   package_install_test.sh BUILD-DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD-DIR" >&2; exit 2; }
build="$(realpath "$1")"
package=plakaro
user=plakaro-pkgtest

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && [ -s "$work/plakaro.log" ] &&
        { echo "--- the program's output:" >&2; tail -n 80 "$work/plakaro.log" >&2; }
    exit 1
}
# A check whose failure still lets the rest of the run go on, so one run shows everything wrong.
failures=0
check_failed() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ "$(id -u)" -eq 0 ] || fail "run this as root: it installs a package and adds a user"
# Whether dpkg knows the package in any state (unpacked, half-configured, installed, ...).
package_known() {
    local status
    status="$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" || return 1
    [ -n "$status" ] && [[ "$status" != *not-installed ]]
}
for tool in cpack apt-get dpkg setpriv useradd userdel Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool not found (see scripts/install-deps)"
done
package_known && fail "$package is already installed; this test would remove it"

work="$(mktemp -d)"
chmod 755 "$work" # the test user reaches its home below it, apt's sandbox user the package
pids=()
installed_by_us=false
user_added_by_us=false
cleanup() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    if $installed_by_us && package_known; then
        dpkg --purge "$package" >/dev/null || echo "cleanup: dpkg --purge $package failed" >&2
    fi
    if $user_added_by_us; then
        userdel "$user" || echo "cleanup: userdel $user failed" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The package, and the helper that closes a window the way a window manager's close button does.
cmake --build "$build" --target plakaro close_window >/dev/null ||
    fail "building plakaro and close_window in $build failed"
close_window="$build/tests/e2e/close_window"
[ -x "$close_window" ] || fail "no $close_window (the end-to-end tests' helper; needs libx11-dev)"
cpack_output="$(cd "$build" && cpack -G DEB)" || fail "cpack failed: $cpack_output"
deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$cpack_output")"
[ -f "$deb" ] || fail "cpack named no package: $cpack_output"
echo "built $deb"

# apt resolves the dependencies that dpkg-shlibdeps found, and the dictionary.
cp "$deb" "$work/$package.deb"
chmod 644 "$work/$package.deb"
installed_by_us=true
install_package() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$work/$package.deb"
}
if ! install_package >"$work/apt.log" 2>&1; then
    apt-get update >>"$work/apt.log" 2>&1 || true
    install_package >>"$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 20 "$work/apt.log")"
fi
[ -x /usr/bin/plakaro ] || fail "/usr/bin/plakaro not installed"
dpkg -L "$package" >"$work/files"
grep -qx /usr/share/man/man1/plakaro.1.gz "$work/files" || fail "the package has no manual page"

# An ordinary user with a home of its own. A user left by an interrupted run is used again.
home="$work/home"
mkdir -p "$home"
if ! id "$user" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir "$home" --shell /usr/sbin/nologin "$user"
    user_added_by_us=true
fi
uid="$(id -u "$user")"
gid="$(id -g "$user")"
mkdir -p "$work/runtime"
chown "$uid:$gid" "$home" "$work/runtime"
chmod 700 "$home" "$work/runtime"

source "$(dirname "$0")/../e2e/x_display.sh"
start_display

# The installed program as the user, with no XDG folders set: it finds them below its home.
start_plakaro() {
    setpriv --reuid="$uid" --regid="$gid" --clear-groups --no-new-privs \
        env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
        /usr/bin/plakaro >"$work/plakaro.log" 2>&1 &
    plakaro_pid=$!
    pids+=("$plakaro_pid")
    focus_plakaro_window
}
# From the Start page to the edit box of the Shipping page.
to_shipping_text() {
    keys Return                             # new ad: the Heading page
    keys ctrl+Tab ctrl+Tab ctrl+Tab         # Heading to Shipping; the focus stays on the tabs
    keys Tab                                # the shipping text
}

# First run: type a shipping text, close, save it as the default.
start_plakaro
to_shipping_text
typed 'Buyer pays shipping.'; keys Return; typed 'Payment by bank transfer.'
"$close_window" "$window"
answer_box Confirm                          # Save changes to defaults? Yes
wait_for_exit || fail "Plakaro ended with status $?"

# /usr/bin cannot be written by the user, so the text goes to the user's own copy.
[ ! -e /usr/bin/shipping.cfg ] || check_failed "the user wrote /usr/bin/shipping.cfg"
users_copy="$home/.local/share/plakaro/shipping.cfg"
if [ ! -f "$users_copy" ]; then
    check_failed "the shipping text was not saved to $users_copy"
else
    printf 'Buyer pays shipping.\r\nPayment by bank transfer.' | cmp -s - "$users_copy" ||
        check_failed "$users_copy holds: $(od -c "$users_copy" | head -n 5)"
fi
[ -f "$home/.config/Kestrum/Plakaro.conf" ] || check_failed "no settings file in the user's home"

# Second run: the saved text is on the Shipping page again; Finish shows it in the ad.
start_plakaro
to_shipping_text
keys Tab Tab Tab Tab Return                 # Back, Next, Cancel, Finish
answer_box Information
clipboard="$(timeout 10 xclip -o -selection clipboard)" || fail "nothing on the clipboard"
case "$clipboard" in
*'> Buyer pays shipping. Payment by bank transfer.</font>'*) ;;
*) check_failed "the second run's ad has not the saved shipping text: $clipboard" ;;
esac
# The preview comes from the package's module, loaded on first use.
xdotool windowfocus --sync "$window"
keys ctrl+shift+p
timeout 20 xdotool search --sync --onlyvisible --pid "$plakaro_pid" --name '^Preview$' >/dev/null ||
    check_failed "Ctrl+Shift+P showed no Preview window"
xdotool windowfocus --sync "$window"
"$close_window" "$window"
# The text came back unchanged, so closing asks nothing.
if timeout 3 xdotool search --sync --onlyvisible --pid "$plakaro_pid" --name '^Confirm$' >/dev/null; then
    fail "closing the second run asked to save defaults that had not changed"
fi
wait_for_exit || fail "Plakaro ended with status $?"

# Removal: every file of the package goes; a folder may stay only when another package owns it.
dpkg -r "$package" >"$work/dpkg-r.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg-r.log")"
if package_known; then
    check_failed "$package is still known to dpkg: $(dpkg-query -W -f='${Status}' "$package")"
fi
while IFS= read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg -S "$path" >/dev/null 2>&1 || check_failed "folder $path left behind"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        check_failed "$path left behind"
    fi
done <"$work/files"
[ ! -e /usr/bin/shipping.cfg ] || check_failed "/usr/bin/shipping.cfg left behind"

[ "$failures" -eq 0 ] || fail "$failures check(s) failed"
echo "package install test: PASS"
