#!/usr/bin/env bash
# check_core_headers.sh NINJA BUILD_DIR SOURCE_DIR
# Every source file of core/ was compiled, and none of them read a header of Qt Gui, Qt Widgets,
# the program (ui/, and the forms uic makes for it) or a module (modules/). Reads the headers
# from Ninja's record of what each object read when it was last compiled, so it sees through
# every include, not only the ones written in core/.
set -euo pipefail
ninja=$1 build=$2 source=$(realpath "$3")

deps=$("$ninja" -C "$build" -t deps)

# "object: #deps N, ..." starts an object's block; its headers follow, indented.
report=$(awk -v source="$source" '
    /^[^ \t].*: #deps/ {
        object = $1; sub(/:$/, "", object)
        in_core = (object ~ /^core\//)
        if (in_core) print "OBJECT " object
        next
    }
    in_core && NF {
        header = $1
        if (header ~ /\/(QtGui|QtWidgets)\// || header ~ /(^|\/)ui_[^\/]*\.h$/ ||
            index(header, source "/ui/") == 1 || index(header, source "/modules/") == 1)
            print "BAD " object " " header
    }' <<<"$deps")

status=0
if grep -q '^BAD ' <<<"$report"; then
    echo "The core reads headers it must not:"
    grep '^BAD ' <<<"$report" | cut -d' ' -f2- | sed 's/^/  /'
    status=1
fi

# Every .cpp of core/ must be among the objects checked, so a file left out of the build's record
# (or a build by another generator) cannot pass unseen.
while IFS= read -r file; do
    name=$(basename "$file")
    if ! grep -q "^OBJECT core/.*/${name}\.o$" <<<"$report"; then
        echo "No record of the headers read by ${file#"$source"/} (is it built, and with Ninja?)"
        status=1
    fi
done < <(find "$source/core" -name '*.cpp' | sort)

[ $status -eq 0 ] && echo "core: $(grep -c '^OBJECT ' <<<"$report") objects, none reads Qt Gui, Qt Widgets, ui/ or modules/"
exit $status
