#!/usr/bin/env bash
# The pause on the real binary under a window manager: P covers the board and stops the time
# read-out, P again lets it run; a minimise by the window manager, and How to play, stop it too
# and leave the level paused when the game is back, until P.
#   $1 tessivo  $2 (unused)  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 240 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh" "$1" "" "$3" "$4"
source "$(dirname "$0")/game_lib.sh"

TIME=40x14+45+214 BOARD=160x160+12+24
# The whole main window as a picture in $T (the pictures' files differ by their date stamps,
# so regions are compared by their pixels).
grab_window() { xwd -id "$M" -silent >"$T/w.xwd" && convert "$T/w.xwd" "$T/$1"; }
# The time read-out shows the same pixels for a second and a half.
time_stands() {
  grab_window t1.png
  sleep 1.5
  grab_window t2.png
  [ "$(region_diff t1.png t2.png $TIME)" = 0 ]
}
minimised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }

game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
board_stable idle || fail "the idle board never settled"

# "Tutorial - Level 1": fifty seconds, time enough for every step below.
click_client 268 105 # NEW
D=$(wait_named "New Game" 20) || { fail "New Game did not open"; finish; }
dialog_ready "$D"
xdotool key Home Return
wait_gone "New Game" 20 || fail "New Game still open after Enter"
focus_main
wait_playing || fail "the level never started playing"
board_stable playing || fail "the board never settled"

# --- P and P again.
grab_window playing.png
xdotool key p
covered=0
for _ in $(seq 50); do
  grab_window covered.png
  [ "$(region_diff playing.png covered.png $BOARD)" -gt 5000 ] && { covered=1; break; }
  sleep 0.1
done
[ $covered = 1 ] && pass "P covers the board" || fail "the board was not covered"
time_stands && pass "paused: the time stands" || fail "the time ran while paused"
xdotool key p
wait_playing && pass "P again: the time runs" || fail "the time did not run again"

# --- The window manager minimises the game; back, it is still paused.
xdotool windowminimize "$M"
for _ in $(seq 50); do minimised "$M" && break; sleep 0.1; done
minimised "$M" || fail "the window manager did not minimise the game"
sleep 1
xdotool windowactivate "$M" >/dev/null 2>&1 || xdotool windowmap "$M"
for _ in $(seq 50); do minimised "$M" || break; sleep 0.1; done
focus_main
time_stands && pass "back from a minimise, the level is paused" || fail "the time ran through the minimise"
shot after_minimise
xdotool key p
wait_playing && pass "P resumes after the minimise" || fail "the time did not run after P"

# --- How to play pauses, and the level stays paused after it.
xdotool key F1
H=$(wait_named "How to play" 20) || fail "F1 did not open How to play"
time_stands && pass "the time stands behind How to play" || fail "the time ran behind How to play"
xdotool key Escape
wait_gone "How to play" 20 || fail "How to play stayed open"
focus_main
time_stands && pass "after How to play, still paused" || fail "the time ran after How to play"
xdotool key p
wait_playing && pass "P resumes after How to play" || fail "the time did not run after P"
finish
