#!/usr/bin/env bash
# The title strip drags the window, the board does not; the close button ends the game with 0.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
wait_geometry "$M" "234 176 320 240" >/dev/null

drag 384 184 250 58
g=$(wait_geometry "$M" "100 50 320 240") && pass "dragged by the title strip: $g" || fail "title drag gave $g"
drag 103 150 153 200
g=$(wait_geometry "$M" "150 100 320 240") && pass "dragged by the left edge: $g" || fail "edge drag gave $g"
# On the board: a press there is the game's, the window stays.
# A title drag after it is a barrier: the game handles both in order, and had the board's drag
# moved the window, this one would not end where it is wanted.
drag 242 222 282 252
drag 300 108 250 58
g=$(wait_geometry "$M" "100 50 320 240") && pass "a drag on the board leaves the window" ||
  fail "a board drag, then a title drag by (-50, -50), left the window at $g"

xdotool mousemove $((100 + 307)) $((50 + 9)) click 1
game_end 20
[ "$STATUS" = 0 ] && pass "close button: status 0" || fail "close button: status $STATUS"
[ -z "$(xdotool search --name '^Tessivo$' 2>/dev/null)" ] && pass "no window left" || fail "a window is left"
finish
