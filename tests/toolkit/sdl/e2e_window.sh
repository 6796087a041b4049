#!/usr/bin/env bash
# A borderless window where it was put, showing the presented pixels; clicks, caption drag,
# stay-on-top, hide and show, minimise and restore, close request, title, icon, fatal box.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1024x768x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

probe_start
send create probe-main 320 240 100 80
expect '^window '; W=${LINE#window }
send pattern "$W"
send show "$W" 1
XW=$(xwindow probe-main) || { fail "window never appeared"; finish; }
g=$(wait_geometry "$XW" "100 80 320 240") && pass "geometry $g" || fail "geometry $g, wanted 100 80 320 240"
xprop -id "$XW" _MOTIF_WM_HINTS | grep -q '0x2, 0x0, 0x0' && pass "no decorations asked" ||
  fail "window asks for decorations: $(xprop -id "$XW" _MOTIF_WM_HINTS)"

sleep 0.3
shot window
check_pixel 100 80 FFFFFF "top-left pixel"
check_pixel 101 80 000000 "its neighbour"
check_pixel 300 130 00FF00 "top-right quadrant"
check_pixel 150 250 0000FF "bottom-left quadrant"
check_pixel 419 319 FFFF00 "bottom-right corner"

# Only the presented rectangle reaches the screen.
send paint "$W" 200 150 20 20 FF00FF
send paint "$W" 10 150 20 20 00FFFF
send present "$W" 200 150 20 20
sync_probe
sleep 0.3
shot partial
check_pixel 305 235 FF00FF "presented rectangle"
check_pixel 115 235 0000FF "painted but not presented"

# Clicks at logical coordinates, with the button state before each event.
xdotool mousemove 150 130 click 1
expect "^MouseDown win=$W x=50 y=50 button=0 shift=0 clicks=1" >/dev/null && pass "left press" || fail "left press"
expect "^MouseUp win=$W x=50 y=50 button=0 shift=8" >/dev/null && pass "left release" || fail "left release"
xdotool mousemove 160 140 click 3
expect "^MouseDown win=$W x=60 y=60 button=1 shift=0" >/dev/null && pass "right press" || fail "right press"
xdotool click --repeat 2 --delay 80 1
expect "^MouseDown win=$W x=60 y=60 button=0 shift=0 clicks=1" >/dev/null &&
  expect "^MouseDown win=$W x=60 y=60 button=0 shift=0 clicks=2" >/dev/null && pass "double click" ||
  fail "double click"

# Moving and asking back.
send move "$W" 200 150
g=$(wait_geometry "$XW" "200 150 320 240") && pass "moved: $g" || fail "move gave $g"
send pos "$W"
expect "^pos $W 200 150" >/dev/null && pass "position read back" || fail "position read back"

# The caption drags the window under the window manager; the client area does not.
send caption "$W" 0 0 320 20
sync_probe
xdotool mousemove 210 155 mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do xdotool mousemove $((210 + step * 10)) $((155 + step * 6)); sleep 0.05; done
xdotool mouseup 1
g=$(wait_geometry "$XW" "250 180 320 240") && pass "caption drag: $g" || fail "caption drag gave $g, wanted 250 180"
expect '^hit 10 5' >/dev/null && pass "hit test at logical (10, 5)" || fail "hit test point"
send pos "$W"
expect "^pos $W 250 180" >/dev/null && pass "dragged position read back" || fail "dragged position"
xdotool mousemove 300 300 mousedown 1
for step in 1 2 3; do xdotool mousemove $((300 + step * 10)) 300; sleep 0.05; done
xdotool mouseup 1
expect "^MouseUp win=$W x=80 y=120 button=0" >/dev/null && pass "client press stays a click" || fail "client press"
g=$(geometry "$XW")
[ "$g" = "250 180 320 240" ] && pass "client drag leaves the window" || fail "client drag moved it to $g"

# Stay on top, on and off.
send ontop "$W" 1
sync_probe
sleep 0.3
xprop -id "$XW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && pass "on top" || fail "not on top: $(xprop -id "$XW" _NET_WM_STATE)"
send ontop "$W" 0
sync_probe
sleep 0.3
xprop -id "$XW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "still on top" || pass "on top cleared"

# Hidden and shown again: the picture comes back without being presented again.
send show "$W" 0
sync_probe
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^probe-main$')" ] && pass "hidden" || fail "still visible"
send show "$W" 1
XW=$(xwindow probe-main) || fail "not shown again"
sleep 0.5
shot shown-again
check_pixel 250 180 FFFFFF "picture kept while hidden"
check_pixel 455 335 FF00FF "presented rectangle kept"

# Title and icon reach the window manager.
send title "$W" probe-renamed
sync_probe
xwindow probe-renamed >/dev/null && pass "title" || fail "title not changed"
send icon "$W"
sync_probe
xprop -id "$XW" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && pass "icon" || fail "icon: $(xprop -id "$XW" _NET_WM_ICON | head -c 80)"

# Focus moves between two windows of the program.
send create probe-second 100 50 600 500
expect '^window '; W2=${LINE#window }
send show "$W2" 1
XW2=$(xwindow probe-second) || fail "second window"
xdotool windowactivate --sync "$XW" 2>/dev/null
expect "^FocusIn win=$W\$" >/dev/null && pass "focus in" || fail "focus in"
xdotool windowactivate --sync "$XW2" 2>/dev/null
expect "^FocusOut win=$W\$" >/dev/null && expect "^FocusIn win=$W2\$" >/dev/null && pass "focus moves" || fail "focus moves"

# Minimise all, restore one: the program is restored once, and the other window comes back
# when asked, as the toolkit asks for every window it shows on Restored.
send minimize
expect '^Minimized' >/dev/null && pass "minimised" || fail "minimised"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^probe-(renamed|second)$')" ] && pass "all minimised" ||
  fail "still visible after minimise"
# Presented while minimised: nothing is sent then, and all of it shows when it is back.
send paint "$W" 0 0 20 20 FF8000
send present "$W" 0 0 20 20
sync_probe
xdotool windowactivate "$XW" 2>/dev/null
expect '^Restored' >/dev/null && pass "restored" || fail "restored"
send restore "$W2"
send restore "$W" # not minimised any more: nothing
sleep 0.5
read -r gx gy _ _ <<<"$(geometry "$XW")"
shot restored
check_pixel $((gx + 5)) $((gy + 5)) FF8000 "presented while minimised"
check_pixel $((gx + 300)) $((gy + 50)) 00FF00 "the rest of the picture"
[ -n "$(xdotool search --onlyvisible --name '^probe-second$')" ] && pass "other window restored too" ||
  fail "second window still minimised"
sleep 0.3
n=$(grep -c '^Minimized' "$T/out"); [ "$n" -eq 1 ] && pass "one Minimized" || fail "$n Minimized events"

# The window manager's close (Alt+F4 under openbox) is a request, not a destruction.
xdotool windowactivate --sync "$XW2" 2>/dev/null
sleep 0.2
xdotool key alt+F4
expect "^CloseRequest win=$W2" >/dev/null && pass "close request" || fail "close request"
[ -n "$(xdotool search --onlyvisible --name '^probe-second$')" ] && pass "window stays until the program closes it" ||
  fail "window went away by itself"
send destroy "$W2"
sync_probe

# A fatal error: a message box on the display and a line on stderr.
send fatal the picture BACKGROUND is missing
# SDL names the box by WM_NAME only, which xdotool's search does not see; xwininfo does.
box=""
for _ in $(seq 100); do
  box=$(xwininfo -root -tree | grep -m1 '"sdl_probe"' | awk '{print $1}')
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] && pass "message box shown" || fail "no message box"
sleep 0.5
xdotool key Return # the box takes the focus; Return is its default button
expect '^ok fatal' 20 >/dev/null && pass "message box dismissed" || fail "message box did not return"
grep -q 'sdl_probe: the picture BACKGROUND is missing' "$T/err" && pass "fatal error on stderr" || fail "stderr: $(cat "$T/err")"

finish
