#!/usr/bin/env bash
# What a line of stamps played at a person's pace costs on the real game. The real binary on a
# private Xvfb with openbox plays "Tutorial - Level 1" to "Tutorial - Level 4" (5000 ticks
# each, room to spare) by mouse along the quickest line solve finds: one xdotool chain per
# level that waits 0.45 s before each move of the pointer to a new cell, 0.2 s before each
# press of the right button, 0.15 s before the left click that stamps, and 0.09 s (the
# dissolve's 9 ticks) after it. The time a level counted is read back from the progress file
# (the best time left at a win), so nothing is read off the screen but the intro's end.
# Prints, for each level: the pace model's ticks, the chain's wall-clock length and the ticks
# the game counted. (xdotool's click waits 100 ms after itself unless told --delay 0.)
# Usage: bench/measure/measure_pace.sh [path/to/tessivo]   (default: build/default/app/tessivo;
# solve is taken from the same build folder). Not run by CTest: its figures depend on the
# machine's load.
set -o pipefail # not -u: the e2e helpers read variables they may leave unset

source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  measure_game "${1:-}"
  solve=$(measure_tool tools/solve/solve solver) || exit
  measure_in_xvfb 1024x768x24 300 -- "$game" "$solve"
  exit
fi
game=$1 solve=$2
# The e2e tests' helpers: the private profile and work folder, the game's start and its end,
# the main window's pictures and clicks.
source "$root/tests/e2e/e2e_lib.sh" "$game" "" "" "$root/resources"
source "$root/tests/e2e/game_lib.sh"
die() { echo "measure_pace: $*" >&2; exit 1; }
now_ns() { date +%s%N; }

game_start
M=$(wait_window 320x240 60) || die "the main window never appeared"
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
sleep 1

progress="$XDG_STATE_HOME/tessivo/progress"
piece=1 # the game starts with piece 1 in hand
printf '%-20s %6s %10s %10s %10s\n' level stamps "model" "chain" "counted"
for n in 1 2 3 4; do
  line=$("$solve" pace "$n" "$piece") || die "solve pace $n failed"
  name=$(sed -n '1s/^Level [0-9]* "\(.*\)": .*/\1/p' <<<"$line")
  model=$(sed -n '1s/.*pace \([0-9]*\) ticks/\1/p' <<<"$line")
  budget=$(sed -n '1s/.*budget \([0-9]*\),.*/\1/p' <<<"$line")

  # New Game, entry n - 1 of the list, OK.
  click_client 268 105
  D=$(wait_named "New Game") || die "New Game did not open"
  eval "$(xdotool getwindowgeometry --shell "$D")"
  DX=$((X + 3)) DY=$((Y + 20))
  sleep 0.3
  xdotool mousemove $((DX + 6 + 40)) $((DY + 8 + 2 + 14 * (n - 1) + 7)) click 1
  sleep 0.3
  grab_main 40x14+45+214 time0.png
  xdotool mousemove $((DX + 140 + 37)) $((DY + 141 + 12)) click 1
  wait_gone "New Game" || die "New Game did not close"

  # The chain: the pointer's cell, the piece in hand, as a person would move them.
  chain=() cx=0 cy=0 stamps=0
  while read -r p c r; do
    if [ "$c" != "$cx" ] || [ "$r" != "$cy" ]; then
      chain+=(sleep 0.45 mousemove $((MX + 12 + 20 * c)) $((MY + 24 + 20 * r)))
      cx=$c cy=$r
    fi
    while [ "$piece" != "$p" ]; do
      chain+=(sleep 0.2 click --delay 0 3)
      piece=$((piece % 4 + 1))
    done
    chain+=(sleep 0.15 click --delay 0 1 sleep 0.09)
    stamps=$((stamps + 1))
  done < <(sed -n 's/^  piece \([1-4]\) at column \([1-7]\), row \([1-7]\)$/\1 \2 \3/p' <<<"$line")

  # The level's read-out shows its budget, then falls once the intro is over: the person starts.
  h0=""
  for _ in $(seq 300); do
    grab_main 40x14+45+214 t.png 2>/dev/null || continue # the window was being redrawn
    h=$(md5sum <"$T/t.png")
    if [ -z "$h0" ]; then
      [ "$h" != "$(md5sum <"$T/time0.png")" ] && h0=$h
    elif [ "$h" != "$h0" ]; then
      break
    fi
    sleep 0.005
  done
  t0=$(now_ns)
  xdotool "${chain[@]}"
  chain_ms=$((($(now_ns) - t0) / 1000000))

  left=""
  for _ in $(seq 100); do
    left=$(sed -n "s/^won \([0-9]*\) [0-9]* $name\$/\1/p" "$progress" 2>/dev/null)
    [ -n "$left" ] && break
    sleep 0.1
  done
  [ -n "$left" ] || die "$name was not won: $(grep -F "$name" "$progress" 2>/dev/null)"
  printf '%-20s %6d %10s %10s %10s\n' "$name" "$stamps" "$model" "$chain_ms ms" "$((budget - left))"
  park_pointer
  sleep 0.5
done
finish
