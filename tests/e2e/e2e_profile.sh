#!/usr/bin/env bash
# The real binary with a fresh profile: the first start opens "How to play", Escape, Enter and
# F1 work it, F2 and Enter start a level, and the settings file is whole after a SIGKILL at any
# moment of the play that writes it; the next start removes the temporary files killed saves
# left.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"
use_private_profile "$T/fresh" fresh
SETTINGS=$XDG_CONFIG_HOME/tessivo/settings

# key_until KEY TITLE gone|shown: presses the key until that window is gone or shown (a key
# sent before the window manager has given the dialog the focus goes to the main window).
key_until() {
  for _ in 1 2 3 4 5; do
    xdotool key "$1"
    if [ "$3" = gone ]; then wait_gone "$2" 2 && return 0; else wait_named "$2" 2 >/dev/null && return 0; fi
  done
  return 1
}

game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
H=$(wait_named "How to play" 10) && pass "the first start opens How to play" || fail "no How to play on the first start"
[ -s "$SETTINGS" ] && pass "the defaults are saved at once" || fail "no settings file after the first start"
key_until Escape "How to play" gone && pass "Escape closes it" || fail "Escape left How to play open"
xdotool windowactivate --sync "$M" 2>/dev/null
key_until F1 "How to play" shown && pass "F1 opens it" || fail "F1 did not open How to play"
key_until Return "How to play" gone && pass "Enter closes it" || fail "Enter left How to play open"
key_until F2 "New Game" shown && pass "F2 opens New Game" || fail "F2 did not open New Game"
xdotool key Down
key_until Return "New Game" gone && pass "Enter starts the level" || fail "Enter left New Game open"
for _ in $(seq 50); do grep -q '^level = Tutorial - Level 1$' "$SETTINGS" && break; sleep 0.1; done
grep -q '^level = Tutorial - Level 1$' "$SETTINGS" && pass "the chosen level is saved" || fail "settings: $(cat "$SETTINGS")"
finish_status() { kill -TERM "$GAME_PID"; game_end 20; }
finish_status
[ "$STATUS" = 0 ] && pass "ended with 0" || fail "ended with $STATUS"

# A second start: no help, and killing it while it writes the settings leaves a whole file.
for round in 1 2 3 4; do
  game_start
  M=$(wait_window 320x240 60) || { fail "round $round: no main window"; break; }
  [ "$round" = 1 ] && { sleep 1; wait_named "How to play" 0 >/dev/null && fail "help again on a later start" || pass "no help on a later start"; }
  # Each F2, arrow, Enter changes the selection and so writes the file; the kill lands anywhere.
  ( for k in Down Up Down Up Down Up; do xdotool key F2; sleep 0.15; xdotool key "$k" Return; sleep 0.1; done ) &
  keys_pid=$!
  sleep "0.$((RANDOM % 9 + 1))"
  kill -9 "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
  wait "$keys_pid" 2>/dev/null
  # Whole: the header, the four keys, each line ended; whichever selection the kill caught.
  if [ "$(head -n3 "$SETTINGS" | tail -n2 | tr '\n' ' ')" = "sound = off stones = 1 " ] &&
    grep -qx 'level = [A-Za-z]* - Level [1-5]' "$SETTINGS" && grep -qx 'clock = original' "$SETTINGS" &&
    [ "$(wc -l <"$SETTINGS")" = 5 ]; then
    pass "round $round: killed, the settings file is whole"
  else
    fail "round $round: settings after SIGKILL: $(cat -A "$SETTINGS" | head -5)"
  fi
  [ -z "$(ls "$XDG_CONFIG_HOME/tessivo" | grep -v '^settings$' | grep -v '^\.settings\.')" ] ||
    fail "round $round: unexpected files: $(ls -a "$XDG_CONFIG_HOME/tessivo")"
done

# A kill between a save's temporary file and its rename leaves ".settings.XXXXXX": one made as
# such a kill leaves it, and the next start removes it (no copy is saving, so it is a dead one's).
printf 'sound = o' >"$XDG_CONFIG_HOME/tessivo/.settings.K1lled"
game_start
wait_window 320x240 60 >/dev/null || fail "no main window after the kills"
for _ in $(seq 50); do [ -e "$XDG_CONFIG_HOME/tessivo/.settings.K1lled" ] || break; sleep 0.1; done
left=$(ls -A "$XDG_CONFIG_HOME/tessivo" | grep -E '^\.settings\.[A-Za-z0-9]{6}$')
[ -z "$left" ] && pass "the next start removed what killed saves left" || fail "left behind: $left"
finish_status
[ "$STATUS" = 0 ] && pass "ended with 0" || fail "ended with $STATUS"
finish
