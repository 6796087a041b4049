#!/usr/bin/env bash
# On a 1920 x 1080 display at window scale 2: every position, size, pointer coordinate and hit
# test is in logical pixels, each shown as a sharp 2 x 2 block; full screen is scale 4. With no
# scale chosen the window opens at 3 there, the most within two thirds of the screen.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1920x1080x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

probe_start PROBE_SCALE=0
send screen
expect '^screen 640 360' >/dev/null && pass "default scale 3: logical screen 640 x 360" || fail "default logical screen"
send quit
expect '^bye' 10 >/dev/null || fail "probe did not end"
wait "$PROBE_PID" || fail "probe at the default scale ended badly"
exec 3>&-
rm -f "$T/in"

probe_start PROBE_SCALE=2
send screen
expect '^screen 960 540' >/dev/null && pass "logical screen 960 x 540" || fail "logical screen"
send create probe-big 320 240 100 50
expect '^window '; W=${LINE#window }
send pattern "$W"
send caption "$W" 0 0 320 20
send show "$W" 1
XW=$(xwindow probe-big) || { fail "window never appeared"; finish; }
g=$(wait_geometry "$XW" "200 100 640 480") && pass "640 x 480 at (200, 100): $g" || fail "geometry $g"
sleep 0.3
shot scale2
check_pixel 200 100 FFFFFF "logical (0, 0)"
check_pixel 201 101 FFFFFF "logical (0, 0), other corner"
check_pixel 202 100 000000 "logical (1, 0)"
check_pixel 202 102 FFFFFF "logical (1, 1)"
check_pixel 839 579 FFFF00 "last pixel"

xdotool mousemove $((200 + 2 * 50 + 1)) $((100 + 2 * 60 + 1)) click 1
expect "^MouseDown win=$W x=50 y=60 button=0" >/dev/null && pass "click at logical (50, 60)" || fail "click"

xdotool mousemove 241 111 mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do xdotool mousemove $((241 + step * 20)) $((111 + step * 10)); sleep 0.05; done
xdotool mouseup 1
expect '^hit 20 5' >/dev/null && pass "hit test at logical (20, 5)" || fail "hit test point"
g=$(wait_geometry "$XW" "300 150 640 480") && pass "dragged: $g" || fail "drag gave $g"
send pos "$W"
expect "^pos $W 150 75" >/dev/null && pass "dragged position is logical" || fail "dragged position"

send full 320 240
expect '^full 1' >/dev/null || fail "full screen refused"
send move "$W" 0 0
g=$(wait_geometry "$XW" "320 60 1280 960") && pass "full screen scale 4: $g" || fail "full screen geometry $g"
send leave
send move "$W" 100 50
g=$(wait_geometry "$XW" "200 100 640 480") && pass "back to scale 2: $g" || fail "after leave $g"

finish
