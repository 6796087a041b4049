#!/usr/bin/env bash
# What the display scale costs in memory: the real game on a private Xvfb with openbox, the
# main window at scale 1, 4 and 9 (--scale N on a 3840 x 2160 screen) and in full screen at 4
# (a 1280 x 960 screen) and 9 (3840 x 2160). Each time the New Game dialog is opened and
# closed too, so a dialog's pictures count. Prints VmRSS once it has settled and VmHWM, in MB.
# Usage: bench/measure/measure_scale_memory.sh [path/to/tessivo]   (default:
# build/default/app/tessivo). Not run by CTest: its figures depend on the machine.
set -o pipefail # not -u: the X helpers read variables they may leave unset

source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  measure_game "${1:-}"
  printf '%-22s %10s %10s\n' "mode" "VmRSS MB" "VmHWM MB"
  measure_in_xvfb 3840x2160x24 300 -- "$game" window 1 || exit
  measure_in_xvfb 3840x2160x24 300 -- "$game" window 4 || exit
  measure_in_xvfb 3840x2160x24 300 -- "$game" window 9 || exit
  measure_in_xvfb 1280x960x24 300 -- "$game" full 4 || exit
  measure_in_xvfb 3840x2160x24 300 -- "$game" full 9
  exit
fi
game=$1 mode=$2 k=$3
measure_workspace scale_memory
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$T"' EXIT
die() { echo "measure_scale_memory: $*" >&2; exit 1; }

# wait_size WxH: the main window once it has that size on screen.
wait_size() {
  local id
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null); do
      [ "$(geometry "$id" | cut -d' ' -f3-)" = "${1/x/ }" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# click_at X Y: a click on the main window's logical pixel (X, Y), shown at scale s.
click_at() {
  read -r mx my _ <<<"$(geometry "$M")"
  xdotool mousemove $((mx + $1 * s + s / 2)) $((my + $2 * s + s / 2)) click 1
}
mb() { awk -v f="$1" '$1 == f ":" { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

s=$k
[ "$mode" = full ] && s=1
SDL_AUDIODRIVER=dummy "$game" --scale "$s" </dev/null >/dev/null 2>&1 &
pid=$!
disown # ended by the trap, without a word from the shell
M=$(wait_size $((320 * s))x$((240 * s))) || die "no main window at scale $s"
sleep 1
if [ "$mode" = full ]; then
  click_at 291 9 # the full-screen button
  s=$k
  M=$(wait_size $((320 * s))x$((240 * s))) || die "no full screen at scale $k"
  sleep 1
fi
click_at 268 105 # New Game
D=$(wait_named "New Game" 20) || die "New Game did not open"
sleep 1
xdotool key --window "$D" Escape 2>/dev/null
wait_gone "New Game" 20 || die "New Game did not close"
sleep 2
printf '%-22s %10s %10s\n' "$mode, scale $k" "$(mb VmRSS)" "$(mb VmHWM)"
