#!/usr/bin/env bash
# The splash comes up centred and stays at least 2 s; then the main window alone, at a third of
# the free screen, showing its frame, the idle board and the HUD exactly as rendered headless.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

reference
mode=$(screen_size)
game_start

S=$(wait_window 350x100 30) || { fail "the splash never appeared"; finish; }
g=$(wait_geometry "$S" "337 334 350 100") && pass "splash centred: $g" || fail "splash at $g, wanted 337 334"
shot splash
splash_art="$RESOURCES/bitmaps/SPLASH.bmp"
for p in "175 30" "20 10" "340 92"; do
  set -- $p
  check_pixel $((337 + $1)) $((334 + $2)) "$(pixel "$1" "$2" "$splash_art")" "splash picture at ($1, $2)"
done

M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
t=$(elapsed_ms)
[ "$t" -ge 2000 ] && pass "main window after ${t} ms" || fail "main window after only ${t} ms"
[ -z "$(windows_sized 350x100)" ] && pass "the splash is gone when the main window is up" ||
  fail "splash and main window up together"
g=$(wait_geometry "$M" "234 176 320 240") && pass "main window at a third: $g" || fail "main window at $g"

xdotool mousemove 1000 740 # nothing hovered
sleep 0.5
shot main
same_picture 320x240+234+176 "$T/reference.png" "main window shows what the headless host rendered"
# The frame, by the colours it is painted in.
check_pixel 234 176 000000 "outline"
check_pixel 235 177 E3DBCF "highlight"
check_pixel 334 179 A9906D "title grip, dark row"
check_pixel 334 180 D3C6B3 "title grip, light row"
check_pixel 236 276 BEAC92 "left edge face"
check_pixel 400 411 E3DBCF "bottom edge highlight"
xprop -id "$M" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && pass "program icon" || fail "no 32x32 icon"
[ "$(screen_size)" = "$mode" ] && pass "display mode unchanged" || fail "display is $(screen_size), was $mode"
finish
