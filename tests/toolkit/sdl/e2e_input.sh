#!/usr/bin/env bash
# Keys arrive as virtual-key codes with shift state and auto-repeat; the wheel; cursors.
PROBE=$1 XVFB_RUN=$2
[ -z "${IN_XVFB:-}" ] && exec "$XVFB_RUN" --screen 1024x768x24 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/probe_lib.sh"

probe_start
send create probe-keys 200 100 50 50
expect '^window '; W=${LINE#window }
send show "$W" 1
XW=$(xwindow probe-keys) || { fail "window never appeared"; finish; }
xdotool windowactivate --sync "$XW" 2>/dev/null
expect "^FocusIn win=$W" >/dev/null || fail "no focus"
xdotool mousemove 100 100

# X key name, then the code the toolkit must see. NumLock is off on a fresh Xvfb, where the
# keypad sends End, Down, Begin, ...: they must still give 96..105. (xdotool would switch
# NumLock on by itself to type KP_1, so the NumLock-off names are used.)
keys=(
  Return:13 KP_Enter:13 Shift_L:16 Shift_R:16 Control_L:17 Control_R:17 Alt_L:18
  Escape:27 space:32 Prior:33 Next:34 End:35 Home:36 Left:37 Up:38 Right:39 Down:40
  Delete:46 Tab:9 BackSpace:8 0:48 9:57 a:65 z:90 F1:112 F12:123
  KP_End:97 KP_Down:98 KP_Left:100 KP_Begin:101 KP_Right:102 KP_Up:104 KP_Prior:105 KP_Insert:96
)
for pair in "${keys[@]}"; do
  name=${pair%%:*} code=${pair##*:}
  xdotool key "$name"
  if expect "^KeyDown win=$W key=$code shift=0 repeat=0" 5 >/dev/null &&
     expect "^KeyUp win=$W key=$code " 5 >/dev/null; then
    pass "$name is $code"
  else
    fail "$name is not $code"
  fi
done
xdotool key Num_Lock
for pair in KP_1:97 KP_5:101 KP_0:96 KP_8:104; do
  name=${pair%%:*} code=${pair##*:}
  xdotool key "$name"
  expect "^KeyDown win=$W key=$code shift=0" 5 >/dev/null && pass "$name with NumLock is $code" ||
    fail "$name with NumLock is not $code"
done
xdotool key Num_Lock

# The shift state is the one before the event: the Shift press itself has none, what follows has it.
xdotool keydown Shift_L key a keyup Shift_L
expect "^KeyDown win=$W key=16 shift=0" >/dev/null && expect "^KeyDown win=$W key=65 shift=1 " >/dev/null &&
  expect "^KeyUp win=$W key=16 shift=1" >/dev/null && pass "shift state" || fail "shift state"
xdotool keydown Control_R key Up keyup Control_R
expect "^KeyDown win=$W key=38 shift=4 " >/dev/null && pass "ctrl state" || fail "ctrl state"
xdotool keydown Shift_L mousedown 1 mouseup 1 keyup Shift_L
expect "^MouseDown win=$W x=50 y=50 button=0 shift=1 " >/dev/null && pass "shift with the mouse" || fail "shift with the mouse"

# Held down, the server repeats the key (Xvfb repeats by default) and the repeats are flagged.
xdotool keydown Right
sleep 0.8
xdotool keyup Right
expect "^KeyDown win=$W key=39 shift=0 repeat=0" >/dev/null &&
  expect "^KeyDown win=$W key=39 shift=0 repeat=1" >/dev/null && pass "auto-repeat flagged" ||
  fail "no flagged repeat"

# Wheel: away from the user is +1.
xdotool click 4
expect "^MouseWheel win=$W x=50 y=50 wheel=1" >/dev/null && pass "wheel up" || fail "wheel up"
xdotool click 5
expect "^MouseWheel win=$W x=50 y=50 wheel=-1" >/dev/null && pass "wheel down" || fail "wheel down"

# A colour cursor can be made on X and selected; 0 goes back to the arrow.
send cursor
expect '^cursor '; C=${LINE#cursor }
[ -n "$C" ] && [ "$C" != 0 ] && pass "cursor $C created" || fail "no cursor on X"
send setcursor "$C"
send setcursor 0
send setcursor 999
sync_probe

# Typed text comes as text, beside the keys, while a text field asks for it, and not after.
send textinput 1
sync_probe
xdotool type --delay 30 'aZ3-'
for ch in a Z 3 -; do
  expect "^TextInput win=$W text=$ch\$" 5 >/dev/null && pass "typed $ch" || fail "typed $ch not seen as text"
done

send textinput 0
sync_probe
xdotool type --delay 30 'q'
expect "^KeyUp win=$W key=81 " 5 >/dev/null && ! grep -q '^TextInput win=.* text=q' "$T/out" &&
  pass "no text once text input is off" || fail "text came with text input off"

# The desktop's clipboard both ways: what another program copied, and what we copy for it.
printf '432S4' | xclip -selection clipboard -i
send clipget
expect '^clip ' >/dev/null && [ "${LINE#clip }" = 432S4 ] && pass "clipboard read" || fail "clipboard read: '${LINE#clip }'"
send clipset 8B05F-M8FZZ
sync_probe
got=$(timeout 5 xclip -selection clipboard -o 2>/dev/null)
[ "$got" = 8B05F-M8FZZ ] && pass "clipboard written" || fail "clipboard written: '$got'"

# Leaving the window is reported so hover states can end.
xdotool mousemove 600 600
expect "^MouseLeave win=$W" >/dev/null && pass "mouse leave" || fail "mouse leave"

finish
