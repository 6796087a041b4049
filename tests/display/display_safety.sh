#!/usr/bin/env bash
# Whatever ends the game -- its close button, the window manager's close, SIGINT, SIGTERM,
# SIGHUP, SIGKILL, a fatal error at start-up -- the desktop is left as it was: no window of
# ours, the pointer and keyboard free for other clients, the screen size unchanged. Each way
# is tried in normal mode and, where it can come there, in full-screen mode.
#   $1 tessivo, $2 failing_start, $3 grab_probe, $4 xvfb_run.sh
[ -z "${IN_XVFB:-}" ] && exec "$4" --screen 1024x768x24 --timeout 280 -- env IN_XVFB=1 bash "$0" "$@"
GAME=$1 FAILING=$2 PROBE=$3
source "$(dirname "$0")/../support/checks.sh"
checks_begin tessivo_display
source "$(dirname "$0")/../support/profile.sh"
use_private_profile "$T"
PID=""
checks_cleanup() { [ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; }

screen_size() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }
all_windows() { xwininfo -root -tree | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ' | sort; }
MODE=$(screen_size)
all_windows >"$T/before"

# start PROGRAM [ARGS]: in the background, its id in PID.
start() {
  SDL_AUDIODRIVER=dummy "$@" </dev/null >"$T/out" 2>"$T/err" &
  PID=$!
}
# The main window: the visible Tessivo window of 320 by 240, or of a whole multiple of it.
main_window() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      [ $((WIDTH * 3)) -eq $((HEIGHT * 4)) ] && [ $((WIDTH % 320)) -eq 0 ] && { echo "$id"; return 0; }
    done
    kill -0 "$PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# click_client WINDOW X Y: a click at client pixel (X, Y) of the main window, at its scale.
click_client() {
  local X Y WIDTH HEIGHT SCREEN WINDOW k
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  k=$((WIDTH / 320))
  xdotool mousemove $((X + $2 * k + k / 2)) $((Y + $3 * k + k / 2))
  sleep 0.2
  xdotool click 1
}
# full_screen WINDOW: the full-screen button, then the window covers the screen at scale 3.
full_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  click_client "$1" 291 9
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    [ "$WIDTH" = 960 ] && break
    sleep 0.1
  done
  [ "$WIDTH" = 960 ] || { fail "full screen never came (window ${WIDTH}x$HEIGHT)"; return 1; }
  # Our own check must see the cover, or its absence later would prove nothing.
  covered=0
  for id in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH}x$HEIGHT" = "$MODE" ] && covered=1
  done
  [ $covered -eq 1 ] || { fail "no full-screen cover window seen"; return 1; }
}
# finished SECONDS: waits for the program; its exit status in STATUS ("hung" when it did not end).
finished() {
  STATUS=hung
  for _ in $(seq $(($1 * 10))); do
    if ! kill -0 "$PID" 2>/dev/null; then
      STATUS=0
      wait "$PID" || STATUS=$?
      PID=""
      return
    fi
    sleep 0.1
  done
}
# desktop_as_before WHAT [map]: nothing of ours is left and other clients have the pointer.
desktop_as_before() {
  local what=$1 id left="" state
  [ -z "$(xdotool search --name '^Tessivo$' 2>/dev/null)" ] || fail "$what: a Tessivo window is left"
  all_windows >"$T/after"
  for id in $(comm -13 "$T/before" "$T/after"); do
    state=$(xwininfo -id "$id" 2>/dev/null | awk '/Map State:/ {print $3}')
    [ "$state" = IsViewable ] && left="$left $id"
  done
  [ -z "$left" ] || fail "$what: windows left on the screen:$left ($(for id in $left; do xwininfo -id "$id" | grep -E 'xwininfo:|Width|Height' | tr -s ' \n' ' '; done))"
  [ "$(screen_size)" = "$MODE" ] || fail "$what: the screen is $(screen_size), was $MODE"
  xdotool mousemove 123 456
  sleep 0.2
  [ "$(xdotool getmouselocation 2>/dev/null | grep -oE 'x:[0-9]+ y:[0-9]+')" = "x:123 y:456" ] ||
    fail "$what: the pointer does not follow xdotool"
  "$PROBE" grab 2>>"$T/probe" || fail "$what: another client cannot grab the pointer and keyboard: $(tail -n2 "$T/probe")"
  if [ "${2:-}" = map ]; then
    "$PROBE" map 2>>"$T/probe" || fail "$what: a new client cannot map a window and take the pointer: $(tail -n1 "$T/probe")"
  fi
  [ $FAILS -eq "$FAILS_BEFORE" ] && pass "$what: the desktop is as it was"
}

# wm_close WINDOW: the window manager's close key, sent once the window is the active one. A
# loaded machine can lose the activation, and the key then closes nothing; so it is sent again
# while the game still runs (a close the game ignored still fails: it never ends).
wm_close() {
  local try
  for try in 1 2 3; do
    xdotool windowactivate --sync "$1" 2>/dev/null
    for _ in $(seq 30); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break; sleep 0.1; done
    xdotool key alt+F4
    for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || return 0; sleep 0.1; done
  done
}

# end_by HOW WINDOW: close (the close button), wm (the window manager's close), or a signal.
end_by() {
  case "$1" in
    close) click_client "$2" 306 9 ;;
    wm) wm_close "$2" ;;
    *) kill -s "$1" "$PID" ;;
  esac
}

for mode in normal full; do
  for how in close wm INT TERM HUP KILL; do
    what="$how in $mode mode"
    FAILS_BEFORE=$FAILS
    start "$GAME"
    M=$(main_window) || { fail "$what: the main window never appeared"; kill -9 "$PID"; finished 5; continue; }
    sleep 0.5
    if [ $mode = full ]; then full_screen "$M" || { kill -9 "$PID"; finished 5; continue; }; fi
    sleep 0.3
    end_by "$how" "$M"
    finished 20
    want=0
    [ "$how" = KILL ] && want=137
    [ "$STATUS" = "$want" ] || fail "$what: the game ended with status $STATUS, wanted $want"
    [ "$STATUS" = hung ] && { kill -9 "$PID"; finished 5; }
    sleep 0.3 # the window manager unmanages what the server destroyed
    if [ "$how" = KILL ]; then desktop_as_before "$what" map; else desktop_as_before "$what"; fi
  done
done

# A fatal error at start-up: the message is the only thing shown; once it is dismissed the
# program ends with status 1 and leaves nothing behind.
what="fatal error at start-up"
FAILS_BEFORE=$FAILS
start "$FAILING" SPRITES1
box=""
for _ in $(seq 300); do
  # SDL shows the box from a child process it waits for; find it by its name in the tree.
  box=$(xwininfo -root -tree | awk '$2 == "\"failing_start\":" {print $1; exit}')
  [ -n "$box" ] && break
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$box" ]; then
  fail "$what: no message box"
else
  [ -z "$(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null)" ] ||
    fail "$what: a Tessivo window shows beside the message"
  "$PROBE" grab 2>>"$T/probe" || fail "$what: the pointer is held while the message shows"
  xdotool windowactivate --sync "$box" 2>/dev/null
  sleep 0.2
  xdotool key Return
fi
finished 20
[ "$STATUS" = 1 ] || fail "$what: status $STATUS, wanted 1"
[ "$STATUS" = hung ] && { kill -9 "$PID"; finished 5; }
grep -q 'SPRITES1' "$T/err" || fail "$what: stderr does not name the missing resource: $(cat "$T/err")"
desktop_as_before "$what"

verdict
