#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP each arrive as Quit, and the probe then ends with status 0.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1024x768x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

for sig in TERM INT HUP; do
  rm -f "$T/in"
  probe_start
  send create "probe-$sig" 100 100 10 10
  send show 1 1
  expect '^ok show' >/dev/null
  xwindow "probe-$sig" >/dev/null || fail "window for $sig"
  sleep 0.5 # idle, waiting inside the host
  kill -s "$sig" "$PROBE_PID"
  if expect '^Quit' 10 >/dev/null && expect '^bye' 10 >/dev/null; then pass "SIG$sig is Quit"; else fail "SIG$sig"; fi
  status=0
  wait "$PROBE_PID" || status=$?
  PROBE_PID=""
  [ "$status" -eq 0 ] && pass "SIG$sig exit status 0" || fail "SIG$sig exit status $status"
  exec 3>&-
done

# A loop that does not come back (stuck in a call that never returns): within a second of the
# signal the program ends all the same, by that signal, with one line.
for sig in TERM HUP; do
  rm -f "$T/in"
  : >"$T/err"
  probe_start
  send create "probe-stall-$sig" 100 100 10 10
  send show 1 1
  expect '^ok show' >/dev/null
  send stall 30
  expect '^stalling' >/dev/null
  t0=$(date +%s%N)
  kill -s "$sig" "$PROBE_PID"
  status=0
  wait "$PROBE_PID" || status=$?
  t=$((($(date +%s%N) - t0) / 1000000))
  PROBE_PID=""
  exec 3>&-
  want=$((128 + $(kill -l "$sig")))
  [ "$status" = "$want" ] && [ "$t" -lt 10000 ] && pass "SIG$sig with the loop stuck: ended by the signal after $t ms" ||
    fail "SIG$sig with the loop stuck: status $status after $t ms"
  grep -q "not ended [0-9]* ms after the signal" "$T/err" && [ "$(grep -c . "$T/err")" = 1 ] &&
    pass "SIG$sig with the loop stuck: $(cat "$T/err")" || fail "SIG$sig with the loop stuck: stderr $(cat "$T/err")"
  xwindow "probe-stall-$sig" >/dev/null 2>&1 && fail "SIG$sig with the loop stuck: its window is left"
done
: >"$T/err"

rm -f "$T/in"
probe_start
finish
