#!/usr/bin/env bash
# The real game under valgrind's memcheck on Xvfb: started, a level played, Configure with
# sound on, About, then closed with its close button. Any invalid access or a leak of the
# program's own fails; what the system libraries keep by design is in valgrind.supp.
#   $1 the tessivo binary, $2 xvfb_run.sh, $3 valgrind.supp
[ -z "${IN_XVFB:-}" ] && exec "$2" --screen 1024x768x24 --timeout 280 -- env IN_XVFB=1 bash "$0" "$@"
GAME=$1 SUPP=$3
source "$(dirname "$0")/../support/x11_wait.sh"
T=$(mktemp -d "${TMPDIR:-/tmp}/tessivo_memcheck.XXXXXX")
source "$(dirname "$0")/../support/profile.sh"
use_private_profile "$T"
GAME_PID=""
FAILS=0
cleanup() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  if [ "$FAILS" -ne 0 ] || [ -n "${KEEP_MEMCHECK_FILES:-}" ]; then echo "files kept in $T"; else rm -rf "$T"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }

# open_dialog DX DY TITLE: clicks the main window's command button there until the dialog shows.
# Under valgrind on a busy machine a click can land before the main window takes input again
# after the last dialog; a second click while the dialog is on its way is ignored (disabled).
open_dialog() {
  local id
  for _ in 1 2 3; do
    click_at "$M" "$1" "$2"
    id=$(wait_named "$3" 20) && { echo "$id"; return 0; }
  done
  return 1
}
# click_at WINDOW DX DY: a left click at that offset from the window's corner.
click_at() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  xdotool mousemove $((X + $2)) $((Y + $3))
  sleep 0.4
  xdotool click 1
  sleep 1
}
# A dialog's client area starts inside the frame the toolkit draws (3 across, 20 down).
dialog_click() { click_at "$1" $((3 + $2)) $((20 + $3)); }
keys() {
  local k
  for k in "$@"; do xdotool key "$k"; sleep 0.4; done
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
  sleep 1
  # New, the first level of the list, OK; a few moves, turns and stamps; the mouse on the board.
  N=$(open_dialog 268 105 "New Game") && pass "New Game shown" || fail "no New Game dialog"
  [ -n "$N" ] && { dialog_click "$N" 40 15; dialog_click "$N" 177 153; }
  wait_gone "New Game" 30 || fail "New Game did not close"
  sleep 2
  keys Right Down Control_L Return Left Return KP_5 KP_2 Shift_L
  click_at "$M" 60 60
  xdotool click 3
  sleep 1
  # Configure: sound on, OK; a cue is then written to the disk audio file.
  C=$(open_dialog 268 128 "Configure Tessivo") && pass "Configure shown" || fail "no Configure dialog"
  [ -n "$C" ] && { dialog_click "$C" 31 41; dialog_click "$C" 93 172; }
  wait_gone "Configure Tessivo" 30 || fail "Configure did not close"
  keys Right Left Control_L
  # About and its OK.
  A=$(open_dialog 268 151 "About Tessivo") && pass "About shown" || fail "no About box"
  [ -n "$A" ] && dialog_click "$A" 193 108
  wait_gone "About Tessivo" 30 || fail "About did not close"
  # The close button ends the game.
  click_at "$M" 306 9
fi

status=hung
for _ in $(seq 1200); do
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    break
  fi
  sleep 0.1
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
  echo "$FAILS check(s) failed"
  exit 1
fi
echo "all checks passed"
