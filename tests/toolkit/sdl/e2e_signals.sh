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

rm -f "$T/in"
probe_start
finish
