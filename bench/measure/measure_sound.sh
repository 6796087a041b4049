#!/usr/bin/env bash
# What sound costs at rest: the game on a private Xvfb with openbox, a level started with the
# sound on and then left alone, against the same with the sound off. Reports the game's CPU
# over 10 s once the start cue has ended, its SDL audio threads, and (with PulseAudio) the
# sound server's CPU over the same 10 s and whether it still has a stream from the game.
#   bench/measure/measure_sound.sh [build/default/app/tessivo]
# SDL_AUDIODRIVER picks the device (disk by default, writing to a scratch file); for PulseAudio
# set SDL_AUDIODRIVER=pulseaudio, PULSE_SERVER, and PULSE_PID for the server's CPU.
source "$(dirname "$0")/measure_lib.sh"
if [ -z "${IN_XVFB:-}" ]; then
  measure_game "${1:-}"
  measure_in_xvfb 1024x768x24 300 -- "$game"
  exit
fi
source "$root/tests/e2e/e2e_lib.sh" "$1" "" "" "$root/resources"
source "$root/tests/e2e/game_lib.sh"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
audio_threads() { cat /proc/"$GAME_PID"/task/*/comm 2>/dev/null | grep -c '^SDLAudio'; }
streams() { command -v pactl >/dev/null && [ -n "${PULSE_SERVER:-}" ] && pactl list short sink-inputs | wc -l || echo -; }

# run on|off: one game, one level, then 10 s untouched.
run() {
  SDL_DISKAUDIOFILE="$T/audio_$1.raw" "$GAME" </dev/null >"$T/out" 2>"$T/err" &
  GAME_PID=$!
  M=$(wait_window 320x240 60) || { echo "no main window"; return 1; }
  read -r MX MY _ <<<"$(geometry "$M")"
  park_pointer
  board_stable idle
  if [ "$1" = on ]; then
    click_client 268 128
    D=$(wait_named "Configure Tessivo" 20) || return 1
    read -r DX DY _ <<<"$(geometry "$D")"
    dialog_ready "$D"
    xdotool mousemove $((DX + 3 + 31)) $((DY + 20 + 41)) click 1
    sleep 0.3
    xdotool mousemove $((DX + 3 + 56 + 37)) $((DY + 20 + 160 + 12)) click 1
    park_pointer
    wait_gone "Configure Tessivo" 20 || return 1
  fi
  click_client 268 105
  D=$(wait_named "New Game" 20) || return 1
  read -r DX DY _ <<<"$(geometry "$D")"
  dialog_ready "$D"
  xdotool mousemove $((DX + 3 + 46)) $((DY + 20 + 8 + 2 + 7)) click 1
  sleep 0.3
  xdotool mousemove $((DX + 3 + 140 + 37)) $((DY + 20 + 141 + 12)) click 1
  park_pointer
  wait_gone "New Game" 20 || return 1
  local during=$(audio_threads)
  # The start cue (1.6 s) and the device's quiet second.
  for _ in $(seq 100); do [ "$(audio_threads)" = 0 ] && break; sleep 0.1; done
  sleep 0.5
  local g0 s0 t0 g1 s1 t1
  g0=$(ticks "$GAME_PID") s0=$([ -n "${PULSE_PID:-}" ] && ticks "$PULSE_PID" || echo 0) t0=$(date +%s%N)
  sleep 10
  g1=$(ticks "$GAME_PID") s1=$([ -n "${PULSE_PID:-}" ] && ticks "$PULSE_PID" || echo 0) t1=$(date +%s%N)
  local hz; hz=$(getconf CLK_TCK)
  local span=$(((t1 - t0) / 1000000))
  printf 'sound %-3s  game %5s %%  server %5s %%  audio threads while START sounds %s, at rest %s  streams at rest %s  audio file %s bytes\n' \
    "$1" "$(awk -v d=$((g1 - g0)) -v hz="$hz" -v ms="$span" 'BEGIN { printf "%.2f", 100 * d / hz / (ms / 1000) }')" \
    "$(awk -v d=$((s1 - s0)) -v hz="$hz" -v ms="$span" 'BEGIN { printf "%.2f", 100 * d / hz / (ms / 1000) }')" \
    "$during" "$(audio_threads)" "$(streams)" "$(stat -c %s "$T/audio_$1.raw" 2>/dev/null || echo 0)"
  [ "$1" = on ] && [ "$SDL_AUDIODRIVER" = disk ] && keys
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
}

# keys: six arrow presses 100 ms apart, each a MOVE cue cut by the next; where each begins in
# the device's file, and how much of each sounded.
keys() {
  local locate=$root/build/default/tests/toolkit/sdl/cue_locate from=0 prev="" plen=0 r at len line=""
  focus_main
  xdotool key --delay 100 Right Right Right Left Left Left
  for _ in $(seq 100); do [ "$(audio_threads)" = 0 ] && break; sleep 0.1; done
  for _ in 1 2 3 4 5 6; do
    r=$("$locate" "$T/audio_on.raw" "$RESOURCES/sounds/MOVE.wav" "$from")
    at=$(sed -n 's/.*at=\([-0-9]*\).*/\1/p' <<<"$r") len=$(sed -n 's/.*len=\([0-9]*\).*/\1/p' <<<"$r")
    [ "$at" -lt 0 ] && break
    # The next cue's leading silence may match a quiet stretch of the one it cut.
    [ -n "$prev" ] && [ $((prev + plen)) -gt "$at" ] && line="$line/$(((at - prev) * 1000 / 11025))ms"
    [ -n "$prev" ] && [ $((prev + plen)) -le "$at" ] && line="$line/$((plen * 1000 / 11025))ms"
    line="$line $((at * 1000 / 11025))ms"
    [ -n "$prev" ] && line="$line(+$(((at - prev) * 1000 / 11025)))"
    prev=$at plen=$len from=$((at + 1))
  done
  [ -n "$prev" ] && line="$line/$((plen * 1000 / 11025))ms"
  echo "MOVE cues in the file (start(+gap)/sounded):$line"
}

run off
run on
