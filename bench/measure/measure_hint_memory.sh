#!/usr/bin/env bash
# The game's peak resident memory while it hints, on the real binary. The game runs on a
# private Xvfb with openbox, its clock off (the hint's hardest question: time is no limit),
# and plays "Hard - Level 5" with the keys into the position, among those players reach,
# where the hint took longest (bench_solver --slowest 20: random, greedy and one-bad-stamp
# walks). There H is pressed again and again, then H and Enter alternate, as a player who
# lets the hint play would. VmHWM and VmRSS are read from /proc/PID/status before the level,
# before the first H and after every H; the game must still be running at the end.
# Usage: bench/measure/measure_hint_memory.sh [path/to/tessivo] [HINTS] [HINT_AND_ENTER]
# (default: build/default/app/tessivo, 20 presses of H, then 30 of H and Enter; bench_solver
# is taken from the same build folder). Not run by CTest: the figures are a measurement.
set -o pipefail # not -u: the e2e helpers read variables they may leave unset

source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  measure_game "${1:-}"
  bench=$(measure_tool bench/solver/bench_solver bench_solver) || exit 2
  line=$("$bench" --slowest 20) || { echo "bench_solver --slowest 20 failed" >&2; exit 1; }
  HARD_LINE="$line" measure_in_xvfb 1024x768x24 600 -- "$game" "${2:-20}" "${3:-30}"
  exit
fi
game=$1 hints=$2 rounds=$3
# The e2e tests' helpers: the private profile and work folder, the game's start and its end,
# the main window's pictures, and playing a line with the keys.
source "$root/tests/e2e/e2e_lib.sh" "$game" "" "" "$root/resources"
source "$root/tests/e2e/game_lib.sh"
die() {
  echo "measure_hint_memory: $*" >&2
  exit 1
}
# status FIELD: a field of the game's /proc status, in kB.
status() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$GAME_PID/status"; }
report() { printf '%-40s VmHWM %6.1f MB   VmRSS %6.1f MB\n' "$1" "$(bc <<<"scale=1; $(status VmHWM) / 1024")" "$(bc <<<"scale=1; $(status VmRSS) / 1024")"; }

printf 'clock = off\n' >>"$XDG_CONFIG_HOME/tessivo/settings"
game_start
M=$(wait_window 320x240 60) || die "the main window never appeared"
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
board_stable idle || die "the idle board never settled"
report "started, no level yet"

# New Game, the list walked with the keys to "Hard - Level 5" (entry 19 of 0 to 22), OK.
click_client 268 105
D=$(wait_named "New Game" 20) || die "New Game did not open"
dialog_ready "$D"
xdotool key End
for _ in 1 2 3; do xdotool key Up; done
read -r DX DY _ <<<"$(geometry "$D")"
xdotool mousemove $((DX + 3 + 140 + 37)) $((DY + 20 + 141 + 12)) click 1 # OK
park_pointer
wait_gone "New Game" 20 || die "New Game still open after OK"
focus_main
board_stable start || die "the level's board never settled"
report "Hard - Level 5 started"

head -n1 <<<"$HARD_LINE"
play_solution "$HARD_LINE" >"$T/played" || die "the line was not played: $(tail -n2 "$T/played")"
board_stable hard || die "the board never settled after the line"
report "after $(grep -c '^ *piece' <<<"$HARD_LINE") stamps, before any hint"

# H again and again at that position: each answer (or "too deep") comes within 250 ms.
for i in $(seq "$hints"); do
  xdotool key h
  sleep 0.4
  [ "$i" -eq 1 ] && shot hint_memory_first
  [ $((i % 5)) -eq 0 ] && report "after $i presses of H"
done
# H, then Enter on the stamp it suggests, on and on.
for i in $(seq "$rounds"); do
  xdotool key h
  sleep 0.4
  xdotool key Return
  sleep 0.3
  [ $((i % 10)) -eq 0 ] && report "after $i of H and Enter"
done
kill -0 "$GAME_PID" 2>/dev/null || die "the game is gone"
report "at the end"
shot hint_memory_end
# The screen after the first H and at the end, to look at (TMPDIR or /tmp).
cp "$T/hint_memory_first.png" "$T/hint_memory_end.png" "${TMPDIR:-/tmp}/" 2>/dev/null
echo "peak resident memory while hinting (VmHWM): $(bc <<<"scale=1; $(status VmHWM) / 1024") MB"
finish
