#!/usr/bin/env bash
# Without a display the host refuses with one clear line; on the dummy driver cursors are 0
# and a fatal error is a line on stderr only.
PROBE=$1
source "$(dirname "$0")/probe_lib.sh"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$PROBE" </dev/null >"$T/nd.out" 2>"$T/nd.err" || status=$?
[ "$status" -eq 1 ] && pass "exit status 1" || fail "exit status $status"
lines=$(wc -l <"$T/nd.err")
grep -q 'cannot open the display' "$T/nd.err" && [ "$lines" -eq 1 ] && pass "one clear line: $(cat "$T/nd.err")" ||
  fail "stderr: $(cat "$T/nd.err")"

probe_start SDL_VIDEODRIVER=dummy
send create probe-dummy 50 50 0 0
expect '^window '; W=${LINE#window }
send pattern "$W"
send show "$W" 1
send cursor
expect '^cursor ' && [ "$LINE" = "cursor 0" ] && pass "no cursor on the dummy driver" || fail "$LINE"
send setcursor 0
send fatal the picture MASKS is missing
expect '^ok fatal' >/dev/null && pass "fatal error returns without a box" || fail "fatal error"
grep -q 'the picture MASKS is missing' "$T/err" && pass "fatal error on stderr" || fail "stderr: $(cat "$T/err")"
send full 320 240
expect '^full ' >/dev/null
send leave
send screen
expect '^screen ' >/dev/null && pass "full screen on the dummy driver is harmless" || fail "screen"
finish
