#!/usr/bin/env bash
# Measures the real binary on a private Xvfb with openbox, as a player would run it:
#   - time from exec to the splash window mapped, and to its picture on screen;
#   - CPU use (from /proc/PID/stat) for 10 s idle before any level, 10 s while playing
#     "Tutorial - Level 1" and 10 s at rest after that level is lost (the play timer still ticks);
#   - the real length of the level's 5000 time ticks: from the first drop of the time read-out
#     (the intro's end) to the game-over banner, read off the screen;
#   - peak memory (VmHWM).
# Usage: bench/measure/measure_real.sh [path/to/tessivo]   (default: build/default/app/tessivo)
# Not run by CTest: it takes about 90 s and its figures depend on the machine.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ -z "${IN_XVFB:-}" ]; then
  game=$(realpath "${1:-$root/build/default/app/tessivo}")
  [ -x "$game" ] || { echo "no game binary at $game (build the default preset first)" >&2; exit 2; }
  exec "$root/tests/support/xvfb_run.sh" --screen 1024x768x24 --timeout 300 -- \
    env IN_XVFB=1 bash "$0" "$game"
fi
game=$1
source "$root/tests/support/x11_wait.sh"
T=$(mktemp -d "${TMPDIR:-/tmp}/tessivo_measure.XXXXXX")
source "$root/tests/support/profile.sh"
use_private_profile "$T"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$T"
}
trap cleanup EXIT
die() { echo "measure: $*" >&2; exit 1; }
now_ns() { date +%s%N; }
ms_since() { echo $((($(now_ns) - $1) / 1000000)); }

hz=$(getconf CLK_TCK)
# CPU time of the whole process so far, in clock ticks (utime + stime).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# cpu_percent SECONDS: the share of one core the game used over that many seconds.
cpu_percent() {
  local c0 c1 t0 t1
  c0=$(cpu_ticks) t0=$(now_ns)
  sleep "$1"
  c1=$(cpu_ticks) t1=$(now_ns)
  awk -v c=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * c / hz / (ns / 1e9) }'
}

visible_tessivo() { xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null; }
size_of() {
  local X="" Y="" WIDTH="" HEIGHT="" SCREEN="" WINDOW=""
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  echo "${WIDTH}x$HEIGHT"
}
# hexes IMAGE "X Y" ...: the colours of a picture at those points, as one string.
hexes() {
  local f=$1 fmt="" p
  shift
  for p in "$@"; do
    set -- $p
    fmt="$fmt%[hex:p{$1,$2}] "
  done
  convert "$f" -format "$fmt" info:
}
# grab GEOMETRY FILE: a region of the main window's client area.
grab() { xwd -id "$M" -silent >"$T/g.xwd" && convert "$T/g.xwd" -crop "$1" +repage "$T/$2"; }
click_client() { xdotool mousemove $((MX + $1)) $((MY + $2)) click 1; }

# --- Start-up: the splash, timed from the moment of exec.
splash_points=("175 30" "20 10" "340 92")
splash_want=$(hexes "$root/resources/bitmaps/SPLASH.bmp" "${splash_points[@]}")
# start_game: execs the game and sets S, MAPPED and PAINTED (ms after exec; PAINTED is when
# the splash picture is on screen, read at three of its pixels).
start_game() {
  local t_exec
  t_exec=$(now_ns)
  SDL_AUDIODRIVER=dummy "$game" </dev/null >"$T/out" 2>"$T/err" &
  pid=$!
  S="" MAPPED="" PAINTED=""
  for _ in $(seq 20000); do
    S=$(visible_tessivo | head -n1)
    [ -n "$S" ] && break
  done
  MAPPED=$(ms_since "$t_exec")
  [ -n "$S" ] || die "the splash never appeared"
  [ "$(size_of "$S")" = 350x100 ] || die "the first window is $(size_of "$S"), not the 350x100 splash"
  for _ in $(seq 2000); do
    xwd -id "$S" -silent >"$T/s.xwd" 2>/dev/null || continue
    [ "$(hexes "$T/s.xwd" "${splash_points[@]}")" = "$splash_want" ] && { PAINTED=$(ms_since "$t_exec"); break; }
  done
  T_EXEC=$t_exec
}
stop_game() {
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
# A few starts of their own: one start says little about a time this short.
mapped_all=() painted_all=()
for _ in 1 2 3 4; do
  start_game
  mapped_all+=("$MAPPED") painted_all+=("${PAINTED:-99999}")
  stop_game
done
start_game
mapped_all+=("$MAPPED") painted_all+=("${PAINTED:-99999}")
t_exec=$T_EXEC
stats() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, best %d ms, worst %d ms (%d starts)", v[int((NR + 1) / 2)], v[1], v[NR], NR }'; }
M=""
for _ in $(seq 600); do
  for id in $(visible_tessivo); do [ "$(size_of "$id")" = 320x240 ] && M=$id; done
  [ -n "$M" ] && break
  sleep 0.05
done
[ -n "$M" ] || die "the main window never appeared"
main_shown=$(ms_since "$t_exec")
eval "$(xdotool getwindowgeometry --shell "$M")"
MX=$X MY=$Y
xdotool mousemove 1000 740
sleep 1

# --- Idle before any level: the play timer is off, the loop should sleep.
idle_before=$(cpu_percent 10)

# --- "Tutorial - Level 1" through the New Game dialog.
click_client 268 105
D=$(wait_named "New Game") || die "New Game did not open"
eval "$(xdotool getwindowgeometry --shell "$D")"
DX=$((X + 3)) DY=$((Y + 20))
sleep 0.3
xdotool mousemove $((DX + 6 + 40)) $((DY + 8 + 2 + 7)) click 1 # entry 0
sleep 0.3
grab 40x14+45+214 time0.png
xdotool mousemove $((DX + 140 + 37)) $((DY + 141 + 12)) click 1 # OK
xdotool mousemove 1000 740
wait_gone "New Game" || die "New Game did not close"
# The level's read-out is drawn at once; the first drop ends the intro.
h0=""
for _ in $(seq 200); do
  grab 40x14+45+214 t.png
  h=$(md5sum <"$T/t.png")
  [ "$h" != "$(md5sum <"$T/time0.png")" ] && { h0=$h; break; }
  sleep 0.01
done
[ -n "$h0" ] || die "the time read-out never showed the level"
t_first=""
for _ in $(seq 2000); do
  grab 40x14+45+214 t.png
  [ "$(md5sum <"$T/t.png")" != "$h0" ] && { t_first=$(now_ns); break; }
done
[ -n "$t_first" ] || die "the time never started to run"

# --- Playing: nothing else reads the screen meanwhile.
sleep 2
playing=$(cpu_percent 10)

# --- The end of the level: the game-over banner's first pixels on the board (12+5, 24+60).
sleep $((50 - 2 - 10 - 5))
art="$root/resources/bitmaps/GAMEOVER.bmp"
t_end=""
for _ in $(seq 5000); do
  grab 150x40+17+84 b.png
  if [ "$(compare -metric AE "$T/b.png" "$art" null: 2>&1)" -lt 5900 ]; then
    t_end=$(now_ns)
    break
  fi
  [ "$(ms_since "$t_first")" -gt 70000 ] && break
done
[ -n "$t_end" ] || die "no game-over banner within 70 s of the intro's end"
level_ms=$((($t_end - $t_first) / 1000000))

# --- At rest after the end (banner done; the timer ticks on until the next level).
sleep 3
idle_after=$(cpu_percent 10)
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")

# The tick that takes the time to 0 is 100 ms (the last intro-length period) plus 4998 ticks of
# 10 ms after the first drop; the banner shows one tick after that.
expected=50090
printf 'splash mapped:            %s\n' "$(stats "${mapped_all[@]}")"
printf 'splash picture on screen: %s\n' "$(stats "${painted_all[@]}")"
printf 'main window shown:        %s ms after exec\n' "$main_shown"
printf 'CPU idle before a level:  %s %% of one core\n' "$idle_before"
printf 'CPU while playing:        %s %% of one core\n' "$playing"
printf 'CPU at rest after a loss: %s %% of one core\n' "$idle_after"
printf 'peak memory (VmHWM):      %s kB\n' "$hwm"
awk -v m="$level_ms" -v e="$expected" 'BEGIN {
  printf "5000 ticks:               %.2f s (schedule %.2f s, off by %+.2f%%)\n", m / 1000, e / 1000, 100 * (m - e) / e }'

xdotool mousemove $((MX + 307)) $((MY + 9)) click 1
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || echo "measure: the game ended with status $status" >&2
exit "$status"
