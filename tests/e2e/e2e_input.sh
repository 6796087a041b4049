#!/usr/bin/env bash
# Input as on the original platform, on the real display: the control that takes a press keeps
# the mouse until the release (a press on the wooden picture released over the board stamps
# nothing, the cursor does not follow, NEW does not open), and held Ctrl and Shift repeat as
# held keypad 5 and Enter do, at the repeat rate the X server was given.
#   $1 tessivo  $2 region_watch  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 300 -- env IN_XVFB=1 bash "$0" "$@"
WATCH=$2
source "$(dirname "$0")/e2e_lib.sh" "$1" "" "$3" "$4"
source "$(dirname "$0")/game_lib.sh"

xset r rate 300 20
xset q | grep -q "auto repeat delay:  300    repeat rate:  20" || fail "xset did not take the repeat rate"

# New Game, "Tutorial - Level 1" (the first row), OK; then wait for the intro to end.
start_level1() {
  click_client 268 105
  D=$(wait_named "New Game" 20) || { fail "New Game did not open"; return 1; }
  read -r DX DY _ _ <<<"$(geometry "$D")"
  local cx=$((DX + 3)) cy=$((DY + 20)) chosen=0
  dialog_ready "$D" || return 1
  xdotool mousemove $((cx + 46)) $((cy + 8 + 2 + 7)) click 1
  # The preview (140, 9) shows the stone of column 4, row 4 once the row is chosen.
  for _ in $(seq 50); do
    shot pick
    [ "$(pixel $((cx + 140 + 43)) $((cy + 9 + 43)))" != 113355 ] && { chosen=1; break; }
    sleep 0.1
  done
  [ $chosen -eq 1 ] || { fail "the first row was not chosen"; return 1; }
  xdotool mousemove $((cx + 177)) $((cy + 153)) click 1
  park_pointer
  wait_gone "New Game" 20 || { fail "New Game still open after OK"; return 1; }
  wait_playing || { fail "the level did not start"; return 1; }
  focus_main
}

# hold KEY MODE GEOMETRY...: holds KEY for two seconds while region_watch counts what changes
# in the main window; the count lands in COUNT.
COUNT=0
hold() {
  local key=$1 wp
  shift
  "$WATCH" "$M" 3000 "$@" >"$T/watch" 2>"$T/watch.err" &
  wp=$!
  for _ in $(seq 200); do
    grep -q '^ready' "$T/watch" && break
    sleep 0.02
  done
  xdotool keydown "$key"
  sleep 2
  xdotool keyup "$key"
  wait $wp
  COUNT=$(tail -n1 "$T/watch")
}

# The pixels of a region of the main window (a PNG's hash would also see its time stamp).
pixels_hash() {
  xwd -id "$M" -silent >"$T/p.xwd" && convert "$T/p.xwd" -crop "$1" +repage rgb:- | md5sum
}

# A key press whose effect shows (the cursor one cell left and back): everything sent before
# it has been handled once the board has changed and settled again.
sync_game() {
  local before
  before=$(pixels_hash 160x160+12+24)
  xdotool key Left
  for _ in $(seq 50); do
    [ "$(pixels_hash 160x160+12+24)" != "$before" ] && break
    sleep 0.05
  done
  xdotool key Right
  board_stable synced
}

game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
board_stable idle || fail "the idle board never settled"
start_level1 || finish

# The cursor onto four stones (column 3, row 5: values 3, 3, 4 and 4), where a stamp shows.
xdotool key --delay 40 Right Right Down Down Down Down
board_stable aimed || fail "the board never settled"
board=$(pixels_hash 160x160+12+24)
stock=$(pixels_hash 30x176+185+25)

# --- The wooden picture (beside the board, client 8, 118) pressed, dragged over the board and
# released there: the board hears nothing.
drag $((MX + 8)) $((MY + 118)) $((MX + 152)) $((MY + 44))
xdotool mousemove 1000 740
kill -0 "$GAME_PID" 2>/dev/null || { fail "the game died"; finish; }
sync_game
if [ "$(pixels_hash 160x160+12+24)" = "$board" ]; then
  pass "the board ignored a press on the picture"
else
  fail "the board changed under a press that began on the picture"
  xwininfo -id "$M" | grep -E 'Map State|Absolute' # the window where it was, mapped?
fi
[ "$(pixels_hash 30x176+185+25)" = "$stock" ] && pass "no stamp from it" || fail "a stock changed"

# ... and released over NEW: no New Game.
drag $((MX + 8)) $((MY + 118)) $((MX + 268)) $((MY + 105))
xdotool mousemove 1000 740
sync_game
if xdotool search --onlyvisible --name '^New Game$' >/dev/null 2>&1; then
  fail "NEW opened on a release that began on the picture"
else
  pass "NEW ignored a press that began on the picture"
fi

# --- Held keys. Each turn lights the next indicator (client 189, 44; four, 54 apart).
hold KP_Begin lit 189 44 23 23 54 4
kp5=$COUNT
hold Control_L lit 189 44 23 23 54 4
ctrl=$COUNT
echo "turns in two seconds at 300 ms / 20 per second: keypad 5 $kp5, Ctrl $ctrl (about 35 expected)"
[ "$kp5" -ge 25 ] && [ "$kp5" -le 45 ] && pass "keypad 5 repeats at the server's rate" ||
  fail "keypad 5 turned $kp5 times"
diff=$((ctrl - kp5))
[ "${diff#-}" -le 2 ] && pass "Ctrl repeats as keypad 5 does" || fail "Ctrl turned $ctrl times, keypad 5 $kp5"

# Each stamp lowers a stock read-out (client 185, 25; the four of them): from the same level
# start Enter and Shift wear the four stones down alike.
hold Return changes 185 25 30 176
enter=$COUNT
start_level1 || finish
board_stable restarted
[ "$(pixels_hash 160x160+12+24)" = "$board" ] || echo "note: the restarted board differs from the first start"
hold Shift_L changes 185 25 30 176
shift=$COUNT
echo "stamps in two seconds: Enter $enter, Shift $shift"
[ "$enter" -ge 2 ] && pass "Enter stamps again while held" || fail "Enter stamped $enter times"
[ "$shift" = "$enter" ] && pass "Shift stamps as Enter does" || fail "Shift stamped $shift times, Enter $enter"

finish
