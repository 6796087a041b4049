#!/usr/bin/env bash
# Full screen on a 1024 x 768 display: a black cover, the 320 x 240 logical screen at scale 3
# centred on it, the display's own mode unchanged; leaving puts everything back.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1024x768x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

mode_before=$(xdpyinfo | grep -E 'dimensions|depth of root')
probe_start
send create probe-main 320 240 234 176
expect '^window '; W=${LINE#window }
send pattern "$W"
send show "$W" 1
XW=$(xwindow probe-main) || { fail "window never appeared"; finish; }
send create probe-dialog 100 50 300 300
expect '^window '; D=${LINE#window }
send paint "$D" 0 0 100 50 FF8000
send present "$D" 0 0 100 50
send show "$D" 1
XD=$(xwindow probe-dialog) || { fail "dialog never appeared"; finish; }
send cursor
expect '^cursor '; C=${LINE#cursor }
send setcursor "$C"

send full 320 240
expect '^full 1' >/dev/null && pass "full screen granted" || fail "full screen refused"
# What the game does next: main window at (0, 0), a dialog centred, both on top.
send move "$W" 0 0
send move "$D" 110 95
send ontop "$W" 1
send ontop "$D" 1
send screen
expect '^screen 320 240' >/dev/null && pass "logical screen 320 x 240" || fail "logical screen"
g=$(wait_geometry "$XW" "32 24 960 720") && pass "main window scaled 3, centred: $g" || fail "main window at $g"
g=$(wait_geometry "$XD" "362 309 300 150") && pass "dialog scaled 3: $g" || fail "dialog at $g"
send pos "$D"
expect "^pos $D 110 95" >/dev/null && pass "dialog position logical" || fail "dialog position"
sleep 0.5
shot full
check_pixel 0 0 000000 "cover, top-left"
check_pixel 1023 767 000000 "cover, bottom-right"
check_pixel 31 400 000000 "cover, left of the picture"
check_pixel 32 24 FFFFFF "logical (0, 0)"
check_pixel 34 26 FFFFFF "logical (0, 0), last display pixel"
check_pixel 35 24 000000 "logical (1, 0)"
check_pixel 700 100 00FF00 "top-right quadrant"
check_pixel 991 743 FFFF00 "bottom-right corner"
check_pixel 992 743 000000 "cover right of the picture"
check_pixel 400 350 FF8000 "dialog above the main window"
mode_during=$(xdpyinfo | grep -E 'dimensions|depth of root')
[ "$mode_during" = "$mode_before" ] && pass "display mode untouched" || fail "display mode changed: $mode_during"
n=$(xdotool search --onlyvisible --pid "$PROBE_PID" 2>/dev/null | wc -l)
[ "$n" -eq 3 ] && pass "cover window present" || fail "$n visible windows in full screen, wanted 3"

# Pointer and hit test in logical pixels at the new scale.
xdotool mousemove $((32 + 3 * 100 + 2)) $((24 + 3 * 100 + 1)) click 1
expect "^MouseDown win=$W x=100 y=100 button=0" >/dev/null && pass "click at logical (100, 100)" || fail "click"
# A click on the cover keeps the focus in the program.
xdotool mousemove 5 5 click 1
sleep 0.5
expect "^FocusIn win=" 5 >/dev/null || true
tail -n "+$((MARK + 1))" "$T/out" | grep -q '^MouseDown' && fail "cover click reached the program" ||
  pass "cover click swallowed"

send leave
send move "$W" 234 176
send ontop "$W" 0
send ontop "$D" 0
send screen
expect '^screen 1024 768' >/dev/null && pass "logical screen back" || fail "logical screen after leave"
g=$(wait_geometry "$XW" "234 176 320 240") && pass "main window back: $g" || fail "main window after leave at $g"
g=$(wait_geometry "$XD" "110 95 100 50") && pass "dialog back at its logical place: $g" || fail "dialog after leave at $g"
sleep 0.5
n=$(xdotool search --onlyvisible --pid "$PROBE_PID" 2>/dev/null | wc -l)
[ "$n" -eq 2 ] && pass "cover gone" || fail "$n visible windows after leave, wanted 2"
shot left
check_pixel 234 176 FFFFFF "picture at scale 1 again"
check_pixel 235 176 000000 "single pixels again"
check_pixel 160 120 FF8000 "dialog picture at scale 1"
mode_after=$(xdpyinfo | grep -E 'dimensions|depth of root')
[ "$mode_after" = "$mode_before" ] && pass "display mode as before" || fail "display mode after: $mode_after"

# Too large a logical screen is refused and changes nothing.
send full 2000 2000
expect '^full 0' >/dev/null && pass "impossible size refused" || fail "impossible size granted"
send screen
expect '^screen 1024 768' >/dev/null && pass "refusal changed nothing" || fail "refusal changed the screen"
# Twice in and out in a row is harmless.
send full 320 240
send full 320 240
expect '^full 1' >/dev/null && expect '^full 1' >/dev/null && pass "entered twice" || fail "entered twice"
send leave
send leave
send screen
expect '^screen 1024 768' >/dev/null && pass "left twice" || fail "left twice"

finish
