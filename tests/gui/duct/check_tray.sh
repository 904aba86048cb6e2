#!/usr/bin/env bash
# Minimise → tray icon → click → restored, under a real X server with a window manager that
# has a tray (icewm): the main window must stay hidden with its icon in the tray until the
# icon is clicked, then come back normal. Run inside xvfb-run.
# Usage: check_tray.sh FLOWSIZER DATA_DIR
set -euo pipefail
program=$1 data=$2
# The tests run offscreen; this one needs the X server xvfb-run started.
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED${cycle:+ (cycle $cycle)}: $*"
    cat "$work/program.log" 2>/dev/null || true
    exit 1
}

# wait_for SECONDS COMMAND...: polls the command until it succeeds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
mapped() { xwininfo -id "$1" | grep -q "IsViewable"; }
unmapped() { ! mapped "$1"; }
# The program's visible windows other than the main one: its tray icon.
tray_icon() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -1; }
has_tray_icon() { [ -n "$(tray_icon)" ]; }
no_tray_icon() { [ -z "$(tray_icon)" ]; }

icewm >"$work/icewm.log" 2>&1 &
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "icewm did not start"
cp "$data"/*.txt "$work/"
"$program" --dir "$work" --settings "$work/settings.ini" >"$work/program.log" 2>&1 &
pid=$!
wait_for 30 xdotool search --onlyvisible --name "^Flowsizer" || fail "no main window"
window=$(xdotool search --onlyvisible --name "^Flowsizer" | head -1)
wait_for 10 sh -c "xprop -id $window WM_STATE | grep -q Normal" || fail "main window not normal"

# Three times: the window came back only now and then, depending on the timing.
for cycle in 1 2 3; do
    xdotool windowminimize "$window"
    wait_for 10 has_tray_icon || fail "no tray icon after minimising"
    wait_for 10 unmapped "$window" || fail "main window still shown after minimising"
    # It must stay hidden, not come straight back.
    sleep 2
    unmapped "$window" || fail "main window came back by itself (WM_STATE $(state "$window"))"

    icon=$(tray_icon)
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    wait_for 10 mapped "$window" || fail "main window not restored by a click on its tray icon"
    wait_for 10 sh -c "xprop -id $window WM_STATE | grep -q Normal" ||
        fail "restored window not normal (WM_STATE $(state "$window"))"
    wait_for 10 no_tray_icon || fail "tray icon still shown after restoring"
done
echo "minimised to the tray and restored three times"
