#!/usr/bin/env bash
# check_core_headers.sh NINJA BUILD_DIR SOURCE_DIR
# Every source file and every header of core/ was compiled (each header alone, in a file of its
# own: tests/layering/CMakeLists.txt), and none of them read a header of Qt Gui, Qt Widgets, the
# program (ui/, and the forms uic makes for it) or a module (modules/); no seam (core/history,
# core/preview, core/upload) read a header of another seam. Reads the headers from Ninja's record
# of what each object read when it was last compiled, so it sees through every include, not only
# the ones written in core/.
set -euo pipefail
ninja=$1 build=$2 source=$(realpath "$3")
# Ninja records the project's headers relative to the build folder ("../core/..."), others whole.
relative=$(realpath --relative-to="$build" "$source")

deps=$("$ninja" -C "$build" -t deps)

# "object: #deps N, ..." starts an object's block; its headers follow, indented. An object of
# core/ is named by its source file's name; a header's own unit by the header's path.
report=$(awk -v source="$source" -v relative="$relative" '
    # The path of HEADER inside the project ("core/...", "ui/..."); empty for one outside it.
    function project_path(header) {
        if (index(header, source "/") == 1)
            return substr(header, length(source) + 2)
        if (index(header, relative "/") == 1)
            return substr(header, length(relative) + 2)
        return ""
    }
    function seam_of(path) {
        return (path ~ /^core\/(history|preview|upload)\//) ? substr(path, 1, index(substr(path, 6), "/") + 5) : ""
    }
    /^[^ \t].*: #deps/ {
        object = $1; sub(/:$/, "", object)
        checked = 1
        if (object ~ /^core\//) {
            name = object; sub(/^.*\//, "", name); sub(/\.o$/, "", name)
            folder = object
        } else if (object ~ /core_header_units\.dir\/headers\/core\//) {
            name = object; sub(/^.*\/headers\//, "", name); sub(/\.cpp\.o$/, "", name)
            folder = name
        } else {
            checked = 0
        }
        if (checked) {
            seam = seam_of(folder)
            print "OBJECT " name
        }
        next
    }
    checked && NF {
        header = $1
        path = project_path(header)
        if (header ~ /\/(QtGui|QtWidgets)\// || header ~ /(^|\/)ui_[^\/]*\.h$/ ||
            path ~ /^(ui|modules)\//)
            print "BAD " name " " header
        other = seam_of(path)
        if (seam != "" && other != "" && other != seam)
            print "BAD " name " " header
    }' <<<"$deps")

status=0
if grep -q '^BAD ' <<<"$report"; then
    echo "The core reads headers it must not:"
    grep '^BAD ' <<<"$report" | cut -d' ' -f2- | sed 's/^/  /'
    status=1
fi

# Every .cpp and every .h of core/ must be among the objects checked, so a file left out of the
# build's record (or a build by another generator) cannot pass unseen.
while IFS= read -r file; do
    name=$(basename "$file")
    if ! grep -qxF "OBJECT $name" <<<"$report"; then
        echo "No record of the headers read by ${file#"$source"/} (is it built, and with Ninja?)"
        status=1
    fi
done < <(find "$source/core" -name '*.cpp' | sort)
while IFS= read -r file; do
    header=${file#"$source"/}
    if ! grep -qxF "OBJECT $header" <<<"$report"; then
        echo "No record of the headers read by $header on its own (is it built, and with Ninja?)"
        status=1
    fi
done < <(find "$source/core" -name '*.h' | sort)

[ $status -eq 0 ] && echo "core: $(grep -c '^OBJECT ' <<<"$report") objects, none reads Qt Gui, Qt Widgets, ui/ or modules/, no seam reads another"
exit $status
