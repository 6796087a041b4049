#!/usr/bin/env bash
# The desktop's key repeat as the SDL host reads it from the X server: delay and rate as
# `xset r rate` set them, X's defaults before, which keys the server repeats itself (not the
# modifiers, unless told to), and repeat switched off altogether.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1024x768x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

probe_start
send create probe-repeat 200 100 50 50
expect '^window '; W=${LINE#window }
send show "$W" 1
XW=$(xwindow probe-repeat) || { fail "window never appeared"; finish; }
xdotool windowactivate --sync "$XW" 2>/dev/null
expect "^FocusIn win=$W" >/dev/null || fail "no focus"

# The probe's answer in `got` (not in $(...): the probe's output mark must move on).
repeat_state() { send keyrepeat; expect '^keyrepeat ' >/dev/null; got=${LINE#keyrepeat }; }

repeat_state
[ "$got" = "enabled=1 delay=660 interval=40 shift=0 ctrl=0 alt=0 enter=1 kp5=1" ] &&
  pass "X's defaults, modifiers not repeated" || fail "defaults: $got"

xset r rate 300 20
repeat_state
[ "$got" = "enabled=1 delay=300 interval=50 shift=0 ctrl=0 alt=0 enter=1 kp5=1" ] &&
  pass "xset r rate 300 20 is read at once" || fail "after xset r rate 300 20: $got"

# The server itself does not repeat a held Ctrl: what the toolkit must make up for.
xdotool keydown Control_L
sleep 1
xdotool keyup Control_L
expect "^KeyUp win=$W key=17 " >/dev/null || fail "no Ctrl release"
if tail -n "+1" "$T/out" | grep -q "^KeyDown win=$W key=17 .* repeat=1"; then
  fail "the server repeated Ctrl by itself"
else
  pass "the server does not repeat Ctrl"
fi

# A desktop told to repeat both Ctrl keys: the host says the server repeats them, so the
# toolkit adds none. (Xvfb's XTEST keyboard keeps its own per-key table, so the repeats
# themselves cannot be shown here.)
codes=()
for sym in Control_L Control_R; do
  code=$(xmodmap -pke | awk -v s="$sym" '$0 ~ "= " s "( |$)" {print $2; exit}')
  [ -n "$code" ] && codes+=("$code") && xset r "$code"
done
repeat_state
[ ${#codes[@]} -eq 2 ] && [[ $got == *" ctrl=1 "* ]] && [[ $got == *" shift=0 "* ]] &&
  pass "per-key repeat of Ctrl is read" || fail "Ctrl (keycodes ${codes[*]}) set to repeat: $got"
for code in "${codes[@]}"; do xset -r "$code"; done
repeat_state
[[ $got == *" ctrl=0 "* ]] && pass "and its end" || fail "Ctrl set back: $got"

xset r off
repeat_state
[[ $got == "enabled=0 "* ]] && pass "repeat switched off is read" || fail "after xset r off: $got"
xset r on

finish
