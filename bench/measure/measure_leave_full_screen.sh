#!/usr/bin/env bash
# Measures how long the real binary takes to leave full screen when another program is
# activated (as the task bar or Alt+Tab does), on a private Xvfb with the window manager asked
# for: from the activation request to the main window back at its normal size, read from X.
# Each round then brings the game back into full screen. Prints each time and the spread.
# Usage: bench/measure/measure_leave_full_screen.sh [WM [ROUNDS [path/to/tessivo]]]
#   WM as xvfb_run.sh --wm takes it (default openbox), ROUNDS default 15.
# Not run by CTest: its figures depend on the machine.
set -uo pipefail

source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  wm=${1:-openbox} rounds=${2:-15}
  measure_game "${3:-}"
  measure_in_xvfb 1024x768x24 600 --wm "$wm" -- "$wm" "$rounds" "$game"
  exit
fi
wm=$1 rounds=$2 game=$3
measure_workspace leave_fs
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$T"' EXIT

xlogo -geometry 100x100+900+10 2>/dev/null &
pids+=($!)
X=$(wait_named xlogo 30) || { echo "xlogo did not start" >&2; exit 1; }
SDL_AUDIODRIVER=dummy "$game" </dev/null >/dev/null 2>&1 &
pids+=($!)
M=""
for _ in $(seq 600); do
  M=$(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null | head -n1)
  [ -n "$M" ] && [ "$(geometry "$M" | cut -d' ' -f3-)" = "320 240" ] && break
  M=""
  sleep 0.1
done
[ -n "$M" ] || { echo "no main window" >&2; exit 1; }
read -r mx my _ <<<"$(geometry "$M")"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
times=()
for r in $(seq "$rounds"); do
  # Into full screen: the main window's button, pressed until it takes (the game may still be
  # busy with the last round's restore).
  for _ in 1 2 3 4 5; do
    [ "$(geometry "$M")" = "32 24 960 720" ] && break
    read -r mx my _ <<<"$(geometry "$M")"
    [ "$(geometry "$M" | cut -d' ' -f3-)" = "320 240" ] && xdotool mousemove $((mx + 291)) $((my + 9)) click 1
    wait_geometry "$M" "32 24 960 720" >/dev/null && break
  done
  [ "$(geometry "$M")" = "32 24 960 720" ] || { echo "round $r: no full screen" >&2; break; }
  sleep 0.5
  t0=$(now_ms)
  xdotool windowactivate "$X" 2>/dev/null
  left=""
  for _ in $(seq 2000); do
    if [ "$(geometry "$M" | cut -d' ' -f3-)" = "320 240" ]; then left=$(($(now_ms) - t0)); break; fi
  done
  [ -n "$left" ] || { echo "round $r: full screen not left" >&2; break; }
  times+=("$left")
  echo "round $r: left full screen after $left ms"
  # Brought back, the game enters full screen again by itself.
  for _ in 1 2 3; do
    xdotool windowactivate "$M" 2>/dev/null
    wait_geometry "$M" "32 24 960 720" >/dev/null && break
  done
done
[ ${#times[@]} -gt 0 ] || exit 1
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
n=${#times[@]}
echo "$wm: $n rounds, min $(echo "$sorted" | head -n1) ms, median $(echo "$sorted" | sed -n "$(((n + 1) / 2))p") ms, max $(echo "$sorted" | tail -n1) ms"
