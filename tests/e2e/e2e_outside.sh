#!/usr/bin/env bash
# Other programs acting on the game: the window manager killed or told to exit while the game
# is in full screen, each of the game's windows destroyed or unmapped from outside, the screen
# resized under it (xrandr --fb). The game carries on with what it needs, or ends cleanly with
# one line; the screen is never left black with the game alive, and SIGTERM ends it in time.
# Runs without xvfb_run's window manager: it starts and ends its own.
[ -z "${IN_XVFB:-}" ] && exec "$3" --no-wm --screen 1024x768x24 --timeout 900 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

# The game's stderr is checked line by line: the sanitizer build must not add the table of
# the suppressions it used.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
ROUNDS=${TESSIVO_E2E_ROUNDS:-3}
FIGURES=""
WM_PID=""
now_ms() { echo $(($(date +%s%N) / 1000000)); }

wm_start() {
  HOME="$T/wm" XDG_CONFIG_HOME="$T/wm/config" openbox --sm-disable >"$T/openbox.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}
wm_gone() {
  for _ in $(seq 100); do
    kill -0 "$WM_PID" 2>/dev/null || { wait "$WM_PID" 2>/dev/null; WM_PID=""; return 0; }
    sleep 0.1
  done
  fail "openbox did not end"
}
wm_stop() { [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wm_gone; }
checks_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -9 "$GAME_PID" 2>/dev/null; fi
  [ -n "$WM_PID" ] && kill -9 "$WM_PID" 2>/dev/null
}

# wait_pixel X Y RRGGBB WHAT: screenshots until the pixel has that colour (10 s at most).
wait_pixel() {
  for _ in $(seq 50); do
    shot
    [ "$(pixel "$1" "$2")" = "$3" ] && { pass "$4"; return 0; }
    sleep 0.2
  done
  fail "$4: pixel ($1,$2) is $(pixel "$1" "$2"), wanted $3"
  return 1
}
# not_black WINDOW WHAT: the middle of the window shows something other than black.
not_black() {
  local X Y WIDTH HEIGHT SCREEN WINDOW c
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  for _ in $(seq 50); do
    shot
    c=$(pixel $((X + WIDTH / 2)) $((Y + 20)))
    [ -n "$c" ] && [ "$c" != 000000 ] && { pass "$2 ($c)"; return 0; }
    sleep 0.2
  done
  fail "$2: black at ($((X + WIDTH / 2)),$((Y + 20)))"
}

# start_main: the game up and its main window in M at the usual place.
start_main() {
  : >"$T/err"
  game_start
  M=$(wait_window 320x240 60) || { fail "the main window never appeared"; return 1; }
  wait_geometry "$M" "234 176 320 240" >/dev/null || fail "main window not at its place"
}
# full_screen: the full-screen button until the window covers the screen at scale 3.
full_screen() {
  for _ in 1 2 3; do
    xdotool mousemove $((234 + 291)) $((176 + 9)) click 1
    wait_geometry "$M" "32 24 960 720" >/dev/null && return 0
  done
  fail "full screen did not come"
  return 1
}
# ends_on_term WHAT: SIGTERM ends the game with status 0; the time it took in FIGURES.
ends_on_term() {
  local t0 t
  t0=$(now_ms)
  kill -TERM "$GAME_PID"
  game_end 20
  t=$(($(now_ms) - t0))
  [ "$STATUS" = 0 ] && pass "$1: SIGTERM ended it with status 0 in $t ms" || fail "$1: SIGTERM: status $STATUS"
  FIGURES="$FIGURES$1: SIGTERM to the end $t ms"$'\n'
}
# one_line_err PATTERN WHAT: the game's stderr is exactly one line, matching.
one_line_err() {
  if [ "$(grep -c . "$T/err")" = 1 ] && grep -q "$1" "$T/err"; then pass "$2: $(cat "$T/err")"; else
    fail "$2: stderr: $(cat "$T/err")"; fi
  : >"$T/err"
}
# new_game_by_key WHAT: F2 reaches the main window, and New Game shows above everything.
# The game hears of an unmapped window a moment after the fact: F2 is pressed again until then.
new_game_by_key() {
  local N=""
  for _ in 1 2 3 4 5; do
    xdotool key F2
    N=$(wait_named "New Game" 2) && break
  done
  [ -n "$N" ] || { fail "$1: F2 opened no New Game: the keys reach nothing"; return 1; }
  pass "$1: F2 reaches the game"
  not_black "$N" "$1: New Game is on top, not under black"
  # A key belongs to the window it went down in: Escape again should it have come before New
  # Game had the keyboard.
  local closed=0
  for _ in 1 2 3 4 5; do
    xdotool key Escape
    wait_gone "New Game" 3 && { closed=1; break; }
  done
  [ "$closed" = 1 ] || fail "$1: New Game did not close"
}
# our_cover: the visible full-screen window of the game (the cover), if any.
our_cover() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH}x${HEIGHT}" = "$(screen_size)" ] && { echo "$id"; return 0; }
  done
  return 1
}

# --- The window manager goes while the game is in full screen. The title grip's dark row
# at scale 3 shows where the game is; black there is the cover on top.
for how in kill exit; do
  for round in $(seq "$ROUNDS"); do
    R="window manager ${how}ed in full screen, round $round"
    wm_start
    start_main || break
    full_screen || break
    if [ $how = kill ]; then kill -9 "$WM_PID"; else openbox --exit; fi
    wm_gone
    wait_pixel $((32 + 100 * 3 + 1)) $((24 + 3 * 3 + 1)) A9906D "$R: the game is on top"
    new_game_by_key "$R"
    # A window manager again: it takes the windows into its frames, and the game goes on.
    wm_start
    framed=0
    for _ in $(seq 50); do
      parent=$(xwininfo -children -id "$M" 2>/dev/null | awk '/Parent window id/ {print $4}')
      [ -n "$parent" ] && [ "$parent" != "$(xwininfo -root | awk '/Window id/ {print $4}')" ] && { framed=1; break; }
      sleep 0.1
    done
    [ $framed = 1 ] && pass "$R: managed again" || fail "$R: the new window manager did not take the game"
    wait_pixel $((32 + 100 * 3 + 1)) $((24 + 3 * 3 + 1)) A9906D "$R: still on top with a window manager"
    new_game_by_key "$R, window manager back"
    ends_on_term "$R"
    wm_stop
  done
done

# --- Each of the game's windows destroyed from outside, with a window manager.
wm_start
for round in $(seq "$ROUNDS"); do
  # In full screen SDL's shared-memory put to the dead window used to end the game, status 1.
  for mode in windowed "in full screen"; do
    R="main window destroyed $mode, round $round"
    start_main || break 2
    [ "$mode" = windowed ] || full_screen || break 2
    xdotool windowclose "$M"
    game_end 20
    [ "$STATUS" = 0 ] && pass "$R: the game ended, status 0" || fail "$R: status $STATUS"
    one_line_err 'destroyed by another program' "$R"
  done

  R="splash destroyed, round $round"
  : >"$T/err"
  game_start
  S=$(wait_window 350x100 30) || { fail "$R: no splash"; break; }
  xdotool windowclose "$S"
  M=$(wait_window 320x240 60) && pass "$R: the main window comes all the same" || fail "$R: no main window"
  wait_geometry "$M" "234 176 320 240" >/dev/null
  new_game_by_key "$R"
  ends_on_term "$R"
  [ -s "$T/err" ] && fail "$R: stderr: $(cat "$T/err")"

  R="cover destroyed, round $round"
  start_main || break
  full_screen || break
  C=$(our_cover) || fail "$R: no cover found"
  xdotool windowclose "$C"
  again=""
  for _ in $(seq 50); do
    again=$(our_cover) && [ "$again" != "$C" ] && break
    again=""
    sleep 0.1
  done
  [ -n "$again" ] && pass "$R: a new cover" || fail "$R: no cover again"
  kill -0 "$GAME_PID" 2>/dev/null && pass "$R: the game lives on" || fail "$R: the game ended"
  new_game_by_key "$R"
  ends_on_term "$R"
  [ -s "$T/err" ] && fail "$R: stderr: $(cat "$T/err")"

  for act in windowclose windowunmap; do
    done_to=destroyed
    [ $act = windowunmap ] && done_to=unmapped
    R="About $done_to from outside, round $round"
    start_main || break
    xdotool mousemove $((234 + 268)) $((176 + 151)) click 1
    A=$(wait_named "About Tessivo" 20) || { fail "$R: no About box"; continue; }
    xdotool "$act" "$A"
    wait_gone "About Tessivo" 10 && pass "$R: About is gone" || fail "$R: About still shown"
    # F2 is the main window's: it opens New Game only if the main window is enabled again.
    new_game_by_key "$R"
    xdotool mousemove $((234 + 268)) $((176 + 151)) click 1
    A=$(wait_named "About Tessivo" 20) && pass "$R: About opens again" || fail "$R: About does not open again"
    ends_on_term "$R"
    [ -s "$T/err" ] && fail "$R: stderr: $(cat "$T/err")"
  done
done

# The framebuffer back to its size; the output, which a smaller one switched off, on again.
screen_back() {
  xrandr --fb 1024x768 >/dev/null 2>&1
  xrandr --output screen --auto >/dev/null 2>&1
}

# --- A sound device whose open never returns (SDL's disk driver on a FIFO nobody reads), with
# sound on: a level starts with its cue, keys make more, and the game answers throughout.
R="sound device that never opens"
mkfifo "$T/nobody"
printf 'sound = on\nstones = 1\nlevel = \nscale = 1\n' >"$XDG_CONFIG_HOME/tessivo/settings"
: >"$T/err"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/nobody" "$GAME" </dev/null >"$T/out" 2>"$T/err" &
GAME_PID=$!
if M=$(wait_window 320x240 60); then
  wait_geometry "$M" "234 176 320 240" >/dev/null
  N=""
  for _ in 1 2 3; do
    xdotool key F2
    N=$(wait_named "New Game" 5) && break
  done
  if [ -n "$N" ]; then
    read -r DX DY _ _ <<<"$(geometry "$N")"
    dialog_ready "$N"
    xdotool mousemove $((DX + 3 + 46)) $((DY + 20 + 31)) click 1 # the first level of the list
    sleep 0.3
    xdotool mousemove $((DX + 3 + 177)) $((DY + 20 + 153)) click 1 # OK: the level's start cue
    wait_gone "New Game" 20 && pass "$R: a level started" || fail "$R: New Game did not close"
    xdotool key Right Right Down Left Right # move cues
    xdotool mousemove $((234 + 268)) $((176 + 151)) click 1
    wait_named "About Tessivo" 20 >/dev/null && pass "$R: the game answers after its cues" ||
      fail "$R: the game does not answer after its cues"
  else
    fail "$R: no New Game"
  fi
  ends_on_term "$R"
  grep -q 'the sound device does not answer' "$T/err" && pass "$R: said at the end" ||
    fail "$R: stderr: $(cat "$T/err")"
else
  fail "$R: the main window never appeared"
fi
printf 'sound = off\nstones = 1\nlevel = \nscale = 1\n' >"$XDG_CONFIG_HOME/tessivo/settings"

# --- The screen shrinks under the game (Xvfb takes a smaller framebuffer; xrandr complains
# that its one output no longer fits, and the framebuffer changes all the same).
R="screen shrunk, windowed"
start_main
xrandr --fb 400x300 >/dev/null 2>&1
g=$(wait_geometry "$M" "80 60 320 240") && pass "$R: the main window is back on the screen: $g" ||
  fail "$R: main window at $g on a 400x300 screen"
screen_back
ends_on_term "$R"

R="screen shrunk in full screen"
start_main
full_screen
xrandr --fb 800x600 >/dev/null 2>&1
g=$(wait_geometry "$M" "80 60 640 480") && pass "$R: scale 2, centred: $g" || fail "$R: $g on an 800x600 screen"
C=$(our_cover) && pass "$R: the cover covers the new screen" || fail "$R: no cover of 800x600"
for _ in 1 2 3; do
  xdotool mousemove $((80 + 291 * 2 + 1)) $((60 + 9 * 2 + 1)) click 1
  g=$(wait_geometry "$M" "234 176 320 240") && break
done
[ "$g" = "234 176 320 240" ] && pass "$R: back to the window: $g" || fail "$R: left full screen at $g"
screen_back
ends_on_term "$R"
wm_stop

echo "--- figures"
printf '%s' "$FIGURES"
finish
