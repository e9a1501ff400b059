#!/usr/bin/env bash
# The order in which a draft reaches the disk, as strace sees the program's system calls: the new
# file is written and fsync'ed before it is renamed over the draft, and the folder is fsync'ed
# after the rename, every time.
#
#   drafts_write_order.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
printf 'Buyer pays shipping.' > "$work/app/shipping.cfg"
drafts="$work/state/plakaro/drafts"

trace="$work/strace.log"
# LeakSanitizer cannot work under ptrace; a sanitizer build is traced without it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
strace -f -qq -e trace=openat,write,fsync,fdatasync,close,rename,renameat,renameat2 \
    -o "$trace" "$work/app/plakaro" >"$work/plakaro.log" 2>&1 &
plakaro_pid=$!
pids+=("$plakaro_pid")
# The traced program is strace's child; its windows are found by name.
window=$(timeout 30 xdotool search --sync --all --onlyvisible --name '^Plakaro$' | head -n 1) ||
    fail "no Plakaro window"
xdotool windowfocus --sync "$window"
keys Return Tab
typed 'Blue glass vase'
sleep 2.5
typed ' and a lid'
sleep 2.5
"$close_window" "$window"
wait "$plakaro_pid" || fail "Plakaro ended with status $?"

python3 - "$trace" "$drafts" <<'PY' || fail "write order"
import re, sys
trace, drafts = sys.argv[1], sys.argv[2]
events = []          # (kind, path) in the order the calls returned
fds = {}             # (pid, fd) -> path, for the files of the drafts folder
for line in open(trace, errors="replace"):
    m = re.match(r"(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+)", line)
    if not m:
        continue
    pid, call, args, result = m.group(1), m.group(2), m.group(3), int(m.group(4))
    if call == "openat" and result >= 0:
        path = re.search(r'"([^"]*)"', args).group(1)
        if path.startswith(drafts):
            fds[(pid, result)] = path
            if "O_CREAT" in args:
                events.append(("create", path))
    elif call in ("write", "fsync", "fdatasync", "close"):
        fd = int(args.split(",")[0])
        path = fds.get((pid, fd))
        if path is None:
            continue
        if call == "close":
            del fds[(pid, fd)]
        elif result >= 0 or call != "write":
            events.append((call if call != "fdatasync" else "fsync", path))
    elif call.startswith("rename") and result == 0:
        paths = re.findall(r'"([^"]*)"', args)
        if paths and paths[0].startswith(drafts):
            events.append(("rename", paths[0] + " -> " + paths[-1]))

renames = [i for i, e in enumerate(events) if e[0] == "rename" and ".json.new ->" in e[1]]
if not renames:
    sys.exit(f"no draft write seen: {events}")
for i in renames:
    new = events[i][1].split(" -> ")[0]
    before = [e for e in events[:i] if e[1] == new]
    kinds = [k for k, _ in before]
    last_create = max(j for j, k in enumerate(kinds) if k == "create")
    written = kinds[last_create:]
    if "write" not in written or "fsync" not in written or written.index("fsync") < max(
            j for j, k in enumerate(written) if k == "write"):
        sys.exit(f"{new} renamed without being written and then fsync'ed: {written}")
    after = events[i + 1:]
    folder_sync = next((j for j, e in enumerate(after) if e == ("fsync", drafts)), None)
    next_rename = next((j for j, e in enumerate(after) if e[0] == "rename"), len(after))
    if folder_sync is None or folder_sync > next_rename:
        sys.exit(f"the folder was not fsync'ed after renaming {new}: {after[:6]}")
print(f"{len(renames)} draft writes, each: write, fsync, rename, fsync of the folder")
PY
echo "draft write order: PASS"
