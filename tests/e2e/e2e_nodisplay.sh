#!/usr/bin/env bash
# Without any display the game says so in one line and ends with status 1.
source "$(dirname "$0")/e2e_lib.sh"

s=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME" </dev/null >"$T/out" 2>"$T/err" || s=$?
[ "$s" -eq 1 ] && pass "status 1" || fail "status $s"
lines=$(wc -l <"$T/err")
grep -q '^tessivo: cannot open the display' "$T/err" && [ "$lines" -eq 1 ] && pass "one clear line: $(cat "$T/err")" ||
  fail "stderr: $(cat "$T/err")"
: >"$T/err"
finish
