#!/usr/bin/env bash
# SIGTERM ends the game with status 0, while it plays and while the splash is still up.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

game_start
wait_window 320x240 60 >/dev/null || fail "the main window never appeared"
sleep 0.5
kill -TERM "$GAME_PID"
game_end 20
[ "$STATUS" = 0 ] && pass "SIGTERM with the main window up: status 0" || fail "SIGTERM: status $STATUS"

game_start
wait_window 350x100 30 >/dev/null || fail "the splash never appeared"
kill -TERM "$GAME_PID"
game_end 20
[ "$STATUS" = 0 ] && pass "SIGTERM during the splash: status 0" || fail "SIGTERM during the splash: status $STATUS"
[ -z "$(xdotool search --name '^Tessivo$' 2>/dev/null)" ] && pass "no window left" || fail "a window is left"
finish
