#!/usr/bin/env bash
# Measures the real binary on a private Xvfb with openbox, as a player would run it:
#   - time from exec to the splash window mapped, and to its picture on screen;
#   - CPU use (from /proc/PID/stat) over 20 s idle before any level, 20 s while playing
#     "Tutorial - Level 1", 20 s at rest after that level is lost, 20 s at rest after it is
#     won (played by the solver's stamps), 20 s minimised at rest and 10 s minimised while a
#     level plays; beside them, in the same run on the same display, the bare-SDL floor
#     (bench/measure/sdl_floor: a program that only wakes every 10 ms, and one that also
#     presents a small rectangle on each wake);
#   - with perf available, the instructions each of them ran (load-independent);
#   - the real length of the level's 5000 time ticks: from the first drop of the time read-out
#     (the intro's end) to the game-over banner, read off the screen;
#   - peak memory (VmHWM).
# Usage: bench/measure/measure_real.sh [path/to/tessivo]   (default: build/default/app/tessivo;
# the floor program and the solver are taken from the same build folder)
# Not run by CTest: it takes about four minutes and its figures depend on the machine.
set -uo pipefail

source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  measure_game "${1:-}"
  floor=$(measure_tool bench/measure/sdl_floor "floor program") || exit
  solve=$(measure_tool tools/solve/solve solver) || exit
  measure_in_xvfb 1024x768x24 600 -- "$game" "$floor" "$solve"
  exit
fi
game=$1 floor=$2 solve=$3
measure_workspace measure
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
have_perf=0
perf stat -x, -e instructions -- true >/dev/null 2>&1 && have_perf=1
# measure NAME SECONDS: the share of one core the game (process $pid) used over that many
# seconds, kept as CPU_NAME; with perf, then also its instructions per second over 5 s more,
# as INS_NAME (perf's counters slow every wake-up of the process they watch, so the two
# windows do not overlap).
measure() {
  local c0 c1 t0 t1
  c0=$(cpu_ticks) t0=$(now_ns)
  sleep "$2"
  c1=$(cpu_ticks) t1=$(now_ns)
  printf -v "CPU_$1" '%s' "$(awk -v c=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) \
    'BEGIN { printf "%.2f", 100 * c / hz / (ns / 1e9) }')"
  printf -v "INS_$1" '%s' "-"
  if [ "$have_perf" = 1 ]; then
    perf stat -x, -e instructions -p "$pid" -o "$T/perf_$1" -- sleep 5 2>/dev/null
    printf -v "INS_$1" '%s' "$(awk -F, '$3 ~ /^instructions/ && $1 ~ /^[0-9]+$/ {
      printf "%.2f M/s", $1 / 5 / 1e6 }' "$T/perf_$1")"
  fi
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

# --- The bare-SDL floor, on this display, before the game starts.
for mode in wake present; do
  args=()
  [ "$mode" = present ] && args=(--present)
  "$floor" "${args[@]}" </dev/null >/dev/null 2>"$T/floor_err" &
  pid=$!
  wait_named sdl_floor >/dev/null || die "the floor program showed no window: $(cat "$T/floor_err")"
  sleep 1
  measure "floor_$mode" 20
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null
  pid=""
done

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
measure idle 20

# new_level: "Tutorial - Level 1" through the New Game dialog; time0.png is the time read-out
# before it starts.
new_level() {
  local D X Y WIDTH HEIGHT SCREEN WINDOW DX DY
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
}
# banner_shown BITMAP: the end banner of that picture is on the board (its first pixels at
# 12+5, 24+60 of the client area).
banner_shown() {
  grab 150x40+17+84 b.png
  [ "$(compare -metric AE "$T/b.png" "$root/resources/bitmaps/$1" null: 2>&1)" -lt 5900 ]
}
minimise() {
  click_client 275 9
  xdotool mousemove 1000 740
  for _ in $(seq 100); do
    [ -z "$(visible_tessivo)" ] && return 0
    sleep 0.1
  done
  die "the game did not minimise"
}
# restore [same]: brings the game back; with "same", its picture must be the one it showed
# when it was minimised (the host skips presents while minimised and shows it all again).
restore() {
  timeout 5 xdotool windowactivate --sync "$M" >/dev/null 2>&1
  local back=""
  for _ in $(seq 100); do
    [ -n "$(visible_tessivo)" ] && { back=1; break; }
    sleep 0.1
  done
  [ -n "$back" ] || die "the game did not come back from minimised"
  if [ "${1:-}" = same ]; then
    for _ in $(seq 50); do
      grab 320x240+0+0 restored.png
      [ "$(compare -metric AE "$T/restored.png" "$T/minimised.png" null: 2>&1)" = 0 ] && { sleep 0.5; return 0; }
      sleep 0.1
    done
    cp "$T/minimised.png" "$T/restored.png" "${TMPDIR:-/tmp}/" 2>/dev/null
    die "the picture after minimising is not the one before (both in ${TMPDIR:-/tmp}/)"
  fi
  sleep 0.5
}

new_level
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
measure playing 20

# --- The end of the level: the game-over banner's first pixels on the board.
sleep $((50 - 2 - 20 - 5 - 5)) # the playing figures took 20 s and perf 5 s more
t_end=""
for _ in $(seq 5000); do
  banner_shown GAMEOVER.bmp && { t_end=$(now_ns); break; }
  [ "$(ms_since "$t_first")" -gt 70000 ] && break
done
[ -n "$t_end" ] || die "no game-over banner within 70 s of the intro's end"
level_ms=$((($t_end - $t_first) / 1000000))

# --- At rest after the loss (the banner has dissolved; nothing can change until a new level).
sleep 3
measure lost 20

# --- The same level won, stamp by stamp as the solver plays it. The piece carries over from
# level to level: the game started with piece 1 and nothing has turned it since.
new_level
sleep 1 # the intro (four steps of 100 ms)
shape=1
while read -r _ piece _ _ column _ row; do
  row=${row%%[!0-9]*} column=${column%,}
  x=$((12 + 20 * column + 2)) y=$((24 + 20 * row + 2))
  xdotool mousemove $((MX + x)) $((MY + y))
  while [ "$shape" != "$piece" ]; do
    xdotool click 3
    shape=$((shape % 4 + 1))
  done
  sleep 0.05
  xdotool click 1
  sleep 0.3 # the stamp's nine ticks of animation, with room for a loaded machine
done < <("$solve" 1 | grep '^  piece ')
xdotool mousemove 1000 740
won=""
for _ in $(seq 500); do
  banner_shown WELLDONE.bmp && { won=1; break; }
  sleep 0.02
done
[ -n "$won" ] || die "the solver's stamps did not win the level (a click lost on a loaded machine?)"
sleep 3
measure won 20

# --- Minimised at rest, then minimised while a level plays (its time runs on behind it).
grab 320x240+0+0 minimised.png
minimise
sleep 1
measure minimised 20
restore same
new_level
sleep 2
minimise
sleep 1
measure minimised_playing 10
restore
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")

# The tick that takes the time to 0 is 100 ms (the last intro-length period) plus 4998 ticks of
# 10 ms after the first drop; the banner shows one tick after that.
expected=50090
printf 'splash mapped:            %s\n' "$(stats "${mapped_all[@]}")"
printf 'splash picture on screen: %s\n' "$(stats "${painted_all[@]}")"
printf 'main window shown:        %s ms after exec\n' "$main_shown"
row() { printf '%-40s %6s %% of one core   %s\n' "$1" "$2" "$3"; }
echo "CPU (share of one core; instructions per second where perf could count them):"
row "  bare SDL, waking every 10 ms" "$CPU_floor_wake" "$INS_floor_wake"
row "  bare SDL, waking and presenting" "$CPU_floor_present" "$INS_floor_present"
row "  idle before any level (20 s)" "$CPU_idle" "$INS_idle"
row "  playing (20 s)" "$CPU_playing" "$INS_playing"
row "  at rest after a lost level (20 s)" "$CPU_lost" "$INS_lost"
row "  at rest after a won level (20 s)" "$CPU_won" "$INS_won"
row "  minimised at rest (20 s)" "$CPU_minimised" "$INS_minimised"
row "  minimised while playing (10 s)" "$CPU_minimised_playing" "$INS_minimised_playing"
awk -v p="$CPU_playing" -v f="$CPU_floor_wake" 'BEGIN {
  if (f > 0) printf "playing / bare-SDL wake floor:            %.2f\n", p / f }'
printf 'load average at the end:  %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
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
