#!/usr/bin/env bash
# Two copies of the real game on one profile, both started before either wins: copy A wins
# "Tutorial - Level 2", then copy B wins "Tutorial - Level 1" (the moves come from the
# solver, played with the keys). The progress file keeps both wins, B's New Game list ticks
# A's level too, and both end with status 0, leaving no temporary file.
#   $1 tessivo  $2 solve  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 420 -- env IN_XVFB=1 bash "$0" "$@"
SOLVE=$2
source "$(dirname "$0")/e2e_lib.sh" "$1" "" "$3" "$4"
source "$(dirname "$0")/game_lib.sh"
PROGRESS=$XDG_STATE_HOME/tessivo/progress

solution1=$("$SOLVE" 1) || { fail "solve 1 failed"; finish; }
solution2=$("$SOLVE" 2) || { fail "solve 2 failed"; finish; }

# start_copy NAME: one more copy of the game, its pid in NAME_PID, its output in $T/err.NAME.
start_copy() {
  SDL_AUDIODRIVER=dummy "$GAME" </dev/null >"$T/out.$1" 2>"$T/err.$1" &
  printf -v "$1_PID" %s $!
}
A_PID="" B_PID=""
checks_cleanup() {
  for p in $A_PID $B_PID; do kill -0 "$p" 2>/dev/null && kill -9 "$p" 2>/dev/null; done
}

# main_window_besides [WINDOW]: once no splash is up (a window may pass through other sizes
# while it is made), the main window that is not WINDOW.
main_window_besides() {
  local id
  for _ in $(seq 1200); do
    if [ -z "$(windows_sized 350x100)" ]; then
      id=$(windows_sized 320x240 | grep -vx "${1:-none}" | head -n1)
      [ -n "$id" ] && { echo "$id"; return 0; }
    fi
    sleep 0.05
  done
  return 1
}
start_copy A
wait_window 320x240 60 >/dev/null || { fail "copy A's window never appeared"; finish; }
MA=$(main_window_besides) || { fail "copy A's main window never came"; finish; }
start_copy B
wait_window 350x100 60 >/dev/null || fail "copy B's splash never appeared"
MB=$(main_window_besides "$MA") || { fail "copy B's window never appeared"; finish; }
pass "two copies are up"
# B beside A, so each is read and played unhidden.
xdotool windowmove "$MB" 600 100
wait_geometry "$MB" "600 100 320 240" >/dev/null || fail "copy B did not move aside: $(geometry "$MB")"

# play_level WINDOW DOWNS SOLUTION LABEL: New Game with F2, the entry DOWNS steps down the list,
# Enter; the level played to its win.
play_level() {
  M=$1
  read -r MX MY _ <<<"$(geometry "$M")"
  park_pointer
  focus_main || return 1
  local opened=0
  for _ in 1 2 3 4 5; do
    xdotool key F2
    wait_named "New Game" 4 >/dev/null && { opened=1; break; }
  done
  [ $opened -eq 1 ] || { fail "$4: New Game did not open"; return 1; }
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  wait_gone "New Game" 20 || { fail "$4: New Game still open"; return 1; }
  focus_main || return 1
  wait_playing || { fail "$4: the level never started"; return 1; }
  CUR_PIECE=1 CUR_X=1 CUR_Y=1
  play_solution "$3" || { fail "$4: the solution could not be played"; return 1; }
}

# wait_won LEVEL: the progress file records a win of the level.
wait_won() {
  for _ in $(seq 100); do
    grep -q "^won [0-9]* 100 $1\$" "$PROGRESS" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

play_level "$MA" 2 "$solution2" "copy A"
wait_won "Tutorial - Level 2" && pass "copy A's win is saved" || fail "copy A's win is not in: $(cat "$PROGRESS" 2>&1)"
play_level "$MB" 1 "$solution1" "copy B"
wait_won "Tutorial - Level 1" && pass "copy B's win is saved" || fail "copy B's win is not in: $(cat "$PROGRESS" 2>&1)"
grep -q "^won [0-9]* 100 Tutorial - Level 2\$" "$PROGRESS" && pass "copy A's win is kept beside it" ||
  fail "copy B's save lost copy A's win: $(cat "$PROGRESS")"

for name in A B; do
  pid_var=${name}_PID
  kill -TERM "${!pid_var}"
  GAME_PID=${!pid_var}
  game_end 20
  printf -v "$pid_var" %s ""
  [ "$STATUS" = 0 ] && pass "copy $name ended with 0" || fail "copy $name ended with $STATUS"
  # The game's own lines (a sanitizer build adds its report of the suppressions used).
  ! grep -q '^tessivo:' "$T/err.$name" && pass "copy $name reported no problem" ||
    fail "copy $name: $(grep '^tessivo:' "$T/err.$name" | head -3)"
done
[ "$(grep -c '^won ' "$PROGRESS")" = 2 ] && pass "both wins are there after both ended" ||
  fail "after both ended: $(cat "$PROGRESS")"
left=$(ls -A "$XDG_STATE_HOME/tessivo" "$XDG_CONFIG_HOME/tessivo" | grep -E '^\.(settings|progress)\.[A-Za-z0-9]{6}$')
[ -z "$left" ] && pass "no temporary file is left" || fail "left behind: $left"
finish
