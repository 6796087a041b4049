#!/usr/bin/env bash
# The real game under valgrind's memcheck on Xvfb: started, a level played, Configure with
# sound on, About, then closed with its close button. Any invalid access or a leak of the
# program's own fails; what the system libraries keep by design is in valgrind.supp.
#   $1 the tessivo binary, $2 xvfb_run.sh, $3 valgrind.supp
[ -z "${IN_XVFB:-}" ] && exec "$2" --screen 1024x768x24 --timeout 580 -- env IN_XVFB=1 bash "$0" "$@"
GAME=$1 SUPP=$3
source "$(dirname "$0")/../support/x11_wait.sh"
source "$(dirname "$0")/../support/checks.sh"
checks_begin tessivo_memcheck
source "$(dirname "$0")/../support/profile.sh"
use_private_profile "$T"
GAME_PID=""
checks_cleanup() { [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null; }

# The e2e scripts' waits on what the windows show: dialog_ready, focus_main, grab_main.
source "$(dirname "$0")/../e2e/game_lib.sh"

# Every step below waits on what the X server shows, never for a fixed time: under valgrind on
# a busy machine the game may take seconds for what it does in milliseconds alone.

# click_at WINDOW DX DY: a left click at that offset from the window's corner. The motion and
# the click reach the game in this order, so the game sees the pointer there first.
click_at() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
# A dialog's client area starts inside the frame the toolkit draws (3 across, 20 down).
dialog_click() { click_at "$1" $((3 + $2)) $((20 + $3)); }
keys() { xdotool key --delay 50 "$@"; }

# centred WINDOW: waits until the dialog stands where the game puts it, centred on the screen.
centred() {
  local X Y WIDTH HEIGHT SCREEN WINDOW sw sh
  read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]; exit}')
  for _ in $(seq 300); do
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    [ $((X - (sw - WIDTH) / 2)) -ge -1 ] && [ $((X - (sw - WIDTH) / 2)) -le 1 ] &&
      [ $((Y - (sh - HEIGHT) / 2)) -ge -1 ] && [ $((Y - (sh - HEIGHT) / 2)) -le 1 ] && return 0
    sleep 0.1
  done
  fail "the dialog never stood centred (at $X, $Y)"
  return 1
}

# main_painted: the main window shows its frame (the highlight inside the outline), not the
# black of a window the game has not painted yet.
main_painted() {
  for _ in $(seq 600); do
    xwd -id "$M" -silent >"$T/m.xwd" 2>/dev/null &&
      [ "$(convert "$T/m.xwd" -format '%[hex:p{1,1}]' info: 2>/dev/null)" = E3DBCF ] && return 0
    sleep 0.1
  done
  fail "the main window was never painted"
  return 1
}

# window_hash WINDOW: what the window shows right now.
window_hash() { xwd -id "$1" -silent 2>/dev/null | md5sum; }
# changed WINDOW HASH WHAT: waits until the window shows something else than HASH.
changed() {
  for _ in $(seq 300); do
    [ "$(window_hash "$1")" != "$2" ] && return 0
    sleep 0.1
  done
  fail "$3 never showed"
  return 1
}

# open_dialog DX DY TITLE: clicks the main window's command button there until the dialog
# shows, then waits until it is centred and painted. A click that comes before the main window
# takes input again after the last dialog can be lost; a second click while the dialog is on
# its way is ignored (the main window is disabled then).
open_dialog() {
  local id
  for _ in 1 2 3; do
    click_at "$M" "$1" "$2"
    if id=$(wait_named "$3" 30); then
      centred "$id" && dialog_ready "$id" && { echo "$id"; return 0; }
      return 1
    fi
  done
  return 1
}

# wait_playing_long: the time read-out counts down once the intro is over (the play timer
# under valgrind is slow to start).
wait_playing_long() {
  local first
  first=$(region_hash 40x14+45+214)
  for _ in $(seq 600); do
    [ "$(region_hash 40x14+45+214)" != "$first" ] && return 0
    sleep 0.1
  done
  return 1
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/audio.raw" \
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect \
  --suppressions="$SUPP" --gen-suppressions=all --num-callers=30 --log-file="$T/valgrind.log" \
  "$GAME" </dev/null >"$T/out" 2>"$T/err" &
GAME_PID=$!

M=""
for _ in $(seq 1200); do
  for id in $(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH}x${HEIGHT}" = 320x240 ] && M=$id
  done
  [ -n "$M" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$M" ]; then
  fail "the main window never appeared"
else
  pass "main window up under valgrind"
  main_painted
  # New, the first level of the list, OK; a few moves, turns and stamps; the mouse on the board.
  N=$(open_dialog 268 105 "New Game") && pass "New Game shown" || fail "no New Game dialog"
  if [ -n "$N" ]; then
    h=$(window_hash "$N")
    dialog_click "$N" 40 15
    changed "$N" "$h" "the level's selection" && dialog_click "$N" 177 153
  fi
  wait_gone "New Game" 60 || fail "New Game did not close"
  wait_playing_long && pass "the level plays" || fail "the level's time never ran"
  focus_main
  keys Right Down Control_L Return Left Return KP_5 KP_2 Shift_L
  click_at "$M" 60 60
  xdotool click 3
  # Configure: sound on, OK; a cue is then written to the disk audio file.
  C=$(open_dialog 268 128 "Configure Tessivo") && pass "Configure shown" || fail "no Configure dialog"
  if [ -n "$C" ]; then
    h=$(window_hash "$C")
    dialog_click "$C" 31 41
    changed "$C" "$h" "the ticked \"Play sounds\"" && dialog_click "$C" 182 172
  fi
  wait_gone "Configure Tessivo" 60 || fail "Configure did not close"
  focus_main
  keys Right Left Control_L
  # About and its OK.
  A=$(open_dialog 268 151 "About Tessivo") && pass "About shown" || fail "no About box"
  [ -n "$A" ] && dialog_click "$A" 193 108
  wait_gone "About Tessivo" 60 || fail "About did not close"
fi

# The close button ends the game; a click lost as above is given again.
status=hung
for attempt in 1 2 3; do
  [ -n "$M" ] && [ -n "$GAME_PID" ] && click_at "$M" 306 9
  for _ in $(seq 300); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      status=0
      wait "$GAME_PID" || status=$?
      GAME_PID=""
      break 2
    fi
    sleep 0.1
  done
done
case "$status" in
  0) pass "ended with status 0, memcheck clean" ;;
  99) fail "memcheck found errors" ;;
  hung) fail "the game did not end after its close button" ;;
  *) fail "ended with status $status" ;;
esac
[ -s "$T/audio.raw" ] && pass "sound cues reached the audio device" || fail "no sound was played"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|suppressed:" "$T/valgrind.log"
if [ "$FAILS" -ne 0 ]; then
  echo "--- valgrind log"; cat "$T/valgrind.log"
  echo "--- game stderr"; cat "$T/err"
fi
verdict
