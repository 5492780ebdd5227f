#!/usr/bin/env bash
# Runs a Windows test program under Wine, with the Wine prefix given (kept in the build tree) and a
# private Xvfb display, because Wine needs an X server to create windows.
# Usage: run_under_wine.sh PREFIX [PROGRAM [ARGUMENT...]]
# Without a program it only makes sure the prefix exists (the first creation takes a while).
set -euo pipefail

prefix=$(realpath -m "$1") # Wine takes only an absolute prefix path
shift
export WINEPREFIX="$prefix" WINEARCH=win64
# Quiet while the prefix is made; Wine's own error lines stay on for the tests, so a failure to start
# says why.
export WINEDEBUG=-all
# Never offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$(dirname "$prefix")"
# One user of the prefix at a time: Wine keeps one server per prefix, bound to one display.
exec 9>"$prefix.lock"
flock 9

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -d "$prefix" ]; then wineserver -k 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# A Wine server left from an earlier run may still hold another display; wait until it is gone, so
# the next Wine start does not reach a server that is shutting down.
if [ -d "$prefix" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
fi

# The marker is written only after a complete creation; a prefix cut short is made again.
if [ ! -f "$prefix/.quorvel-prefix-ready" ]; then
    rm -rf "$prefix"
    echo "creating the Wine prefix $prefix"
    wineboot --init
    # Windows in Wine's own desktop window: without a window manager on the X server Wine would
    # leave a maximized window's rectangle as it was; inside its desktop it places windows itself
    # the way Windows does. Takes effect from the next start of the Wine server.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1920x1080 /f >/dev/null
    wineserver --wait
    touch "$prefix/.quorvel-prefix-ready"
fi

if [ $# -eq 0 ]; then
    exit 0
fi
export WINEDEBUG=-all,err+all
# The test program always ends with its summary line ("windows layer: N passed, M failed"). Without
# it the program never ran (Wine itself failed to start it); that is tried once more, and said so.
run_once() {
    local status=0
    wine "$@" >"$work/output" 2>&1 || status=$?
    cat "$work/output"
    return "$status"
}
status=0
run_once "$@" || status=$?
if [ "$status" -ne 0 ] && ! grep -q '^windows layer: ' "$work/output"; then
    echo "Wine ended with status $status before the test program reported; starting it once more" >&2
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    status=0
    run_once "$@" || status=$?
fi
exit "$status"
