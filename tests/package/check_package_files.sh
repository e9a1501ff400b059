#!/usr/bin/env bash
# The AppStream metadata validates and names the installed menu entry and this version; the manual
# page formats without a warning and carries this version.
#
# Its screenshots are the ones in docs/, and it lists every language the program ships.
#
#   check_package_files.sh PACKAGING-BUILD-DIR UI-SOURCE-DIR VERSION LANGUAGES
set -euo pipefail
packaging="$1"
ui="$2"
version="$3"
languages="$4"

fail() { echo "FAIL: $*" >&2; exit 1; }

found=("$packaging"/*.metainfo.xml)
if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
    fail "not one metainfo file in $packaging"
fi
metainfo="${found[0]}"
appstreamcli validate --no-net "$metainfo" || fail "$(basename "$metainfo") does not validate"

id="$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")"
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "file name does not match the id '$id'"
launchable="$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>$|\1|p' "$metainfo")"
if [ -z "$launchable" ] || [ ! -f "$ui/$launchable" ]; then
    fail "the launchable '$launchable' is not the menu entry that ui/ installs"
fi
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo" ||
    fail "no dated release $version in $(basename "$metainfo")"

shots=$(sed -n 's|^ *<image [^>]*>[^<]*/\(docs/screenshots/[^<]*\)</image>$|\1|p' "$metainfo")
[ "$(wc -l <<<"$shots")" -ge 7 ] || fail "fewer than seven pages among the screenshots"
for shot in $shots; do
    [ -f "$ui/../$shot" ] || fail "the screenshot $shot is not in the sources"
done
listed=$(sed -n 's|^ *<lang[^>]*>\(.*\)</lang>$|\1|p' "$metainfo" | sort | tr '\n' ' ')
shipped=$(tr ',' '\n' <<<"en,$languages" | sort | tr '\n' ' ')
[ "$listed" = "$shipped" ] || fail "the languages listed ($listed) are not the shipped ones ($shipped)"

page="$packaging/plakaro.1"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
head -n 1 "$page" | grep -q "^\.TH PLAKARO 1 .*\"Plakaro $version\"" ||
    fail "the manual page's title line does not name Plakaro $version: $(head -n 1 "$page")"
text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)"
for section in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no $section section"
done
echo "package files: metainfo $id and plakaro.1 for $version"
