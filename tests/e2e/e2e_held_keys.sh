#!/usr/bin/env bash
# Keys belong to the window they went down in, on the real display with X's own repeat: Enter
# held in New Game starts the level, and its repeats, which X sends to the main window once the
# dialog is gone, try no stamp when the intro is over (a try always sounds: CHANGE or BADMOVE).
# Released and pressed again, Enter tries one. Three rounds: the hand-over of the focus races.
#   $1 tessivo  $2 main_window_reference (unused)  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 300 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/game_lib.sh"

# Sound on, so that every try at a stamp leaves its cue in the disk driver's file.
sed -i 's/^sound = off$/sound = on/' "$XDG_CONFIG_HOME/tessivo/settings"
xset r rate 300 30 # X's repeat, quick enough to send many repeats after the intro
AUDIO="$T/audio.raw"
game_start_audio "$AUDIO"
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer

# heard NAME: the cue's samples are in what was written since the mark, now.
heard() {
  local wav="$RESOURCES/sounds/$1.wav" head at needle
  head=$(hex "$wav" 0 200)
  at=${head%%64617461*}
  needle=$(hex "$wav" $((${#at} / 2 + 8 + 100)) 400)
  [[ $(hex "$AUDIO") == *"$needle"* ]]
}

for round in 1 2 3; do
  D=$(open_command 268 105 "New Game") || { fail "round $round: New Game did not open"; break; }
  dialog_ready "$D"
  xdotool key --window "$D" Down 2>/dev/null || xdotool key Down # an entry selected
  sleep 0.3
  mark_audio "$AUDIO"
  xdotool keydown Return
  wait_gone "New Game" 10 || fail "round $round: Enter held did not start the level"
  wait_playing || fail "round $round: the intro never ended"
  sleep 1.5 # some 45 of X's repeats of Enter reach the main window meanwhile
  xdotool keyup Return
  sleep 0.3
  if heard CHANGE || heard BADMOVE; then
    fail "round $round: the Enter held from New Game tried a stamp in the main window"
  else
    pass "round $round: the held Enter from New Game tried no stamp"
  fi
  xdotool key Return
  for _ in $(seq 50); do heard CHANGE || heard BADMOVE && break; sleep 0.1; done
  heard CHANGE || heard BADMOVE && pass "round $round: a fresh Enter tries a stamp" ||
    fail "round $round: a fresh Enter in the main window tried nothing"
done
finish
