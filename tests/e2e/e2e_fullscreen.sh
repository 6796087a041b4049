#!/usr/bin/env bash
# The full-screen button covers the screen with the game at a whole scale and a second press
# brings the window back where it was; the display's own mode never changes.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

reference
mode=$(screen_size)
game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
wait_geometry "$M" "234 176 320 240" >/dev/null
drag 384 184 250 58
wait_geometry "$M" "100 50 320 240" >/dev/null || fail "window not dragged to (100, 50)"
# click_until X Y "GEOMETRY": clicks there until the window takes that geometry. The game
# learns of a move on its next pass, and a click in the same batch as the move (a loaded
# machine can batch them) still meets the old position and misses.
click_until() {
  local g
  for _ in 1 2 3; do
    xdotool mousemove "$1" "$2" click 1
    g=$(wait_geometry "$M" "$3") && { echo "$g"; return 0; }
  done
  echo "$g"
  return 1
}
# wait_picture GEOMETRY REFERENCE WHAT: screenshots until that region shows the reference (the
# game repaints after a change of size or of hover), or fails with the last difference.
wait_picture() {
  local size
  size=$(identify -format '%wx%h' "$2")
  for _ in $(seq 100); do
    shot
    convert "$T/shot.xwd" -crop "$1" +repage -sample "${size}!" -depth 8 "$T/region.png"
    [ "$(compare -metric AE "$T/region.png" "$2" null: 2>&1)" = 0 ] && break
    sleep 0.1
  done
  same_picture "$1" "$2" "$3"
}
# The art enlarged 3 times pixel for pixel, the text drawn at that scale: the headless host's
# picture at scale 3.
"$REFERENCE" "$T/reference-3x.png" 3 || fail "no reference picture at scale 3"

# 320 by 240 at scale 3 fits 1024 by 768: 960 by 720, centred.
g=$(click_until $((100 + 291)) $((50 + 9)) "32 24 960 720") && pass "full screen: $g" || fail "full screen geometry $g"
xdotool mousemove 2 2 # on the black surround, nothing hovered
wait_picture 960x720+32+24 "$T/reference-3x.png" "the game at scale 3, pixel for pixel"
check_pixel 5 5 000000 "black around the game"
check_pixel 1020 764 000000 "black around the game, far corner"
[ "$(screen_size)" = "$mode" ] && pass "display mode unchanged in full screen" || fail "display is $(screen_size)"

# The window manager iconifies the game (its key, a task-bar click): full screen is left as the
# game's own minimise button leaves it, no black cover stays on the desktop, and brought back
# the game is in full screen again.
cover_shown() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH}x${HEIGHT}" = 1024x768 ] && return 0
  done
  return 1
}
xdotool windowminimize "$M"
gone=0
for _ in $(seq 50); do cover_shown || { gone=1; break; }; sleep 0.1; done
[ $gone = 1 ] && pass "iconified by the window manager: the cover is gone" ||
  fail "iconified by the window manager in full screen, the black cover stays on the desktop"
for _ in 1 2 3; do
  xdotool windowactivate "$M" 2>/dev/null
  g=$(wait_geometry "$M" "32 24 960 720") && break
done
# The cover is made again after the restore: on a loaded machine a moment after the window.
covered=0
for _ in $(seq 50); do cover_shown && { covered=1; break; }; sleep 0.1; done
[ "$g" = "32 24 960 720" ] && [ $covered = 1 ] && pass "brought back: full screen again" ||
  fail "brought back after the iconify at $g, the cover $([ $covered = 1 ] && echo up || echo missing)"
xdotool mousemove 2 2
wait_picture 960x720+32+24 "$T/reference-3x.png" "the game at scale 3 again"

# The full-screen button, scaled: client (291, 9) times 3 plus the offset.
g=$(click_until $((32 + 291 * 3 + 1)) $((24 + 9 * 3 + 1)) "100 50 320 240") && pass "back where it was: $g" ||
  fail "back at $g, wanted 100 50"
xdotool mousemove 1000 740
wait_picture 320x240+100+50 "$T/reference.png" "normal picture again"
[ "$(screen_size)" = "$mode" ] && pass "display mode unchanged after" || fail "display is $(screen_size)"
drag 250 58 300 108
g=$(wait_geometry "$M" "150 100 320 240") && pass "draggable again: $g" || fail "drag after full screen gave $g"
finish
