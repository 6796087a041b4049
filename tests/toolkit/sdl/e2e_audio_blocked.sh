#!/usr/bin/env bash
# A sound device that blocks costs the event loop nothing and never holds up the end: SDL's
# disk driver on a FIFO that nobody opens (the open blocks, as with a hung sound server), and on
# one that a reader holds open but never reads (the writes block once its small buffer is
# full). Cues are handed over at once, the probe keeps answering, and quitting ends the program
# with a line about the device that does not answer.
PROBE=$1 SOUNDS=$4
source "$(dirname "$0")/probe_lib.sh"

field() { sed -n "s/.*\\b$2=\\(-\\?[0-9]*\\).*/\\1/p" <<<"$1"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
FIGURES=""

# cues N: hands over N cues, each answered; the longest hand-over in MAXUS.
cues() {
  MAXUS=0
  for i in $(seq "$1"); do
    send playnow "$SOUNDS/MOVE.wav"
    expect '^cuenow ' 10 || { fail "$CASE: cue $i not answered: the loop is stuck"; return 1; }
    local us; us=$(field "$LINE" us)
    [ "$us" -gt "$MAXUS" ] && MAXUS=$us
    sleep 0.05
  done
  pass "$CASE: $1 cues handed over, the longest in $MAXUS us"
  FIGURES="$FIGURES$CASE: longest hand-over of a cue $MAXUS us"$'\n'
}

# ends CASE: quits and waits for the process to end; its time in FIGURES.
ends() {
  local t0 status=hung
  t0=$(now_ms)
  send quit
  for _ in $(seq 100); do
    if ! kill -0 "$PROBE_PID" 2>/dev/null; then
      status=0
      wait "$PROBE_PID" || status=$?
      break
    fi
    sleep 0.02
  done
  local t=$(($(now_ms) - t0))
  if [ "$status" = 0 ]; then
    pass "$CASE: ended in $t ms, status 0"
    FIGURES="$FIGURES$CASE: quit to the end of the process $t ms"$'\n'
    PROBE_PID=""
  else
    fail "$CASE: not ended after the quit ($status)"
  fi
  exec 3>&-
  rm -f "$T/in"
}

# --- Nobody opens the FIFO: the device's open never returns.
CASE="open blocks"
mkfifo "$T/unread"
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/unread"
cues 10
send sound
expect '^sound ' 10 && [ "$(field "$LINE" open)" = 0 ] && [ "$(field "$LINE" busy)" = 1 ] &&
  pass "$CASE: the open is still under way, off the loop" || fail "$CASE: $LINE"
ends
grep -q 'the sound device does not answer' "$T/err" && pass "$CASE: said in one line" ||
  fail "$CASE: stderr: $(cat "$T/err")"

# --- A reader holds the FIFO open and never reads: the device opens, then its writes block.
CASE="writes block"
mkfifo "$T/stuck"
: >"$T/err"
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/stuck"
send holdfifo "$T/stuck" 4096 # the probe itself is the reader: full after 0.37 s of sound
expect '^ok holdfifo' 10 || fail "$CASE: the FIFO could not be held"
send playnow "$SOUNDS/START.wav"
expect '^cuenow ' 10 || fail "$CASE: the first cue was not answered"
# The device's sample clock stops once the buffer is full.
stopped=0 last=-1
for _ in $(seq 100); do
  send sound
  expect '^sound ' 10 || break
  c=$(field "$LINE" clock)
  if [ "$(field "$LINE" open)" = 1 ] && [ "$c" = "$last" ] && [ "$c" -gt 0 ]; then stopped=1; break; fi
  last=$c
  sleep 0.3
done
[ $stopped = 1 ] && pass "$CASE: the device is stuck at sample $last" || fail "$CASE: the device never got stuck ($LINE)"
cues 10
ends
grep -q 'the sound device does not answer' "$T/err" && pass "$CASE: said in one line" ||
  fail "$CASE: stderr: $(cat "$T/err")"

echo "--- figures"
printf '%s' "$FIGURES"
: >"$T/err"
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
finish
