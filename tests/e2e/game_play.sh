#!/usr/bin/env bash
# A whole game as a player has it: New Game with the mouse, "Tutorial - Level 2" played to a win
# with the keys (the moves come from the solver), the well-done banner dissolving in; then
# Configure turns the sound on and picks stone set 2, the board takes the new set and the cues
# reach the sound device; About opens and closes by its close box; the close button ends the
# game with status 0.
#   $1 tessivo  $2 solve  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 420 -- env IN_XVFB=1 bash "$0" "$@"
SOLVE=$2
source "$(dirname "$0")/e2e_lib.sh" "$1" "" "$3" "$4"
source "$(dirname "$0")/game_lib.sh"

AUDIO="$T/audio.raw"
solution=$("$SOLVE" 2) || { fail "solve 2 failed"; finish; }
game_start_audio "$AUDIO"
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
wait_geometry "$M" "234 176 320 240" >/dev/null || fail "main window not at its start place"
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
board_stable idle || fail "the idle board never settled"

# --- New Game: pick the level with the mouse in the list, then OK.
D=$(open_command 268 105 "New Game") || { fail "New Game did not open"; finish; }
read -r DX DY DW DH <<<"$(geometry "$D")"
[ "$DX $DY" = "$(((1024 - DW) / 2)) $(((768 - DH) / 2))" ] && pass "New Game centred" ||
  fail "New Game at $DX $DY (${DW}x$DH)"
CX=$((DX + 3)) CY=$((DY + 20)) # client origin inside the tool frame
dialog_ready "$D"
shot new_before
[ "$(pixel $((CX + 189)) $((CY + 58)))" = 113355 ] && pass "empty preview before a choice" ||
  fail "the preview is not the empty slate blue"
# Entry 1 of the list (6, 8) with its 2-pixel border and 14-pixel rows.
xdotool mousemove $((CX + 6 + 40)) $((CY + 8 + 2 + 14 + 7)) click 1
# The preview (140, 9) fills with the level's mini stones: poll until it is not plain.
previewed=0
for _ in $(seq 50); do
  shot new_after
  if [ "$(region_diff new_before.png new_after.png 98x98+$((CX + 140))+$((CY + 9)))" -gt 200 ]; then
    previewed=1
    break
  fi
  sleep 0.1
done
[ $previewed -eq 1 ] && pass "the preview shows the chosen level" || fail "the preview did not change"
xdotool mousemove $((CX + 140 + 37)) $((CY + 141 + 12)) click 1 # OK
park_pointer
wait_gone "New Game" 20 && pass "New Game closed by OK" || fail "New Game still open after OK"

# --- The level's stones are on the board; the empty squares still show the background.
board_stable start || fail "the board never settled after the level start"
bad=""
for c in 1 2 3 4 5 6 7 8; do
  for r in 1 2 3 4 5 6 7 8; do
    d=$(region_diff board_idle.png board_start.png "$(cell_geometry "$c" "$r")")
    # The 2 by 2 cursor sits on (1, 1) to (2, 2), so those squares change anyway.
    if [ "$c" -le 2 ] && [ "$r" -le 2 ]; then continue; fi
    if level2_has "$c" "$r"; then
      [ "$d" -ge 200 ] || bad="$bad stone($c,$r):$d"
    else
      [ "$d" -eq 0 ] || bad="$bad empty($c,$r):$d"
    fi
  done
done
[ -z "$bad" ] && pass "stones where the level has them, background elsewhere" || fail "board squares:$bad"
cp "$T/board_start.png" "$T/board_set1.png"

# --- Play it to the win with the keys.
focus_main
echo "level started at $(elapsed_ms) ms"
wait_playing || fail "the intro never ended (the time display stands still)"
play_solution "$solution" || fail "the solution could not be played"
watch_banner WELLDONE

# --- Configure: sound on, stone set 2, OK.
[ ! -s "$AUDIO" ] && pass "silent while sound is off (no audio written)" || fail "audio was written with sound off"
grab_main 160x160+12+24 board_won.png
D=$(open_command 268 128 "Configure Tessivo") || { fail "Configure did not open"; finish; }
read -r DX DY DW DH <<<"$(geometry "$D")"
CX=$((DX + 3)) CY=$((DY + 20))
dialog_ready "$D"
shot cfg0
xdotool mousemove $((CX + 31)) $((CY + 41)) click 1 # the sound check box
poll_region_change cfg0.png cfg1 13x17+$((CX + 25))+$((CY + 33)) && pass "Play sounds ticked" ||
  fail "the check box did not change"
xdotool mousemove $((CX + 100)) $((CY + 131)) click 1 # the set 2 sample selects set 2
poll_region_change cfg1.png cfg2 13x17+$((CX + 25))+$((CY + 123)) && pass "set 2 selected" ||
  fail "the set 2 radio button did not change"
[ "$(region_diff cfg1.png cfg2.png 13x17+$((CX + 25))+$((CY + 98)))" -gt 0 ] && pass "set 1 cleared" ||
  fail "the set 1 radio button did not change"
xdotool mousemove $((CX + 145 + 37)) $((CY + 160 + 12)) click 1 # OK
park_pointer
wait_gone "Configure Tessivo" 20 && pass "Configure closed by OK" || fail "Configure still open after OK"
# The block that stays on the board after the win is redrawn in set 2 at once.
changed=0
for _ in $(seq 50); do
  grab_main 160x160+12+24 board_set2_won.png
  [ "$(region_diff board_won.png board_set2_won.png "$(cell_geometry 3 3)")" -ge 200 ] && {
    changed=1
    break
  }
  sleep 0.1
done
[ $changed -eq 1 ] && pass "the remaining block shows set 2" || fail "the block did not change with the set"

# --- The same level again: set 2 stones, and the start cue. After the win the list has moved
# on to the next level; Up goes back to the one won.
D=$(open_command 268 105 "New Game") || { fail "New Game did not open again"; finish; }
read -r DX DY DW DH <<<"$(geometry "$D")"
CX=$((DX + 3)) CY=$((DY + 20))
dialog_ready "$D"
xdotool key Up
xdotool mousemove $((CX + 140 + 37)) $((CY + 141 + 12)) click 1
park_pointer
wait_gone "New Game" 20 || fail "New Game still open after the second OK"
board_stable set2 || fail "the board never settled after the second start"
bad=""
for p in "3 2" "2 3" "4 3" "3 4" "6 5" "5 6" "6 6" "7 6" "6 7" "3 3"; do
  set -- $p
  d=$(region_diff board_set1.png board_set2.png "$(cell_geometry "$1" "$2")")
  e=$(region_diff board_idle.png board_set2.png "$(cell_geometry "$1" "$2")")
  [ "$d" -ge 100 ] && [ "$e" -ge 200 ] || bad="$bad ($1,$2):$d,$e"
done
[ -z "$bad" ] && pass "the new level is drawn with set 2" || fail "not set 2 stones (against set 1, against empty):$bad"
wait_cue "$AUDIO" START && pass "the start cue reached the sound device" || fail "START cue not heard"

focus_main
mark_audio "$AUDIO"
xdotool key Right # MOVE cue
wait_cue "$AUDIO" MOVE && pass "the MOVE cue reached the sound device" || fail "MOVE cue not heard"

# --- About: open, close with the close box at the right end of its caption.
D=$(open_command 268 151 "About Tessivo") || { fail "About did not open"; finish; }
read -r DX DY DW DH <<<"$(geometry "$D")"
dialog_ready "$D"
xdotool mousemove $((DX + DW - 3 - 2 - 7)) $((DY + 3 + 2 + 6)) click 1
park_pointer
wait_gone "About Tessivo" 20 && pass "About closed by its close box" || fail "About still open"
# The main window takes the keys again: the next move plays its cue.
focus_main
mark_audio "$AUDIO"
xdotool key Left
wait_cue "$AUDIO" MOVE && pass "keys work again after About" || fail "no cue after About closed"

# --- Quit with the close button.
click_client 307 9
game_end 30
[ "$STATUS" = 0 ] && pass "close button: status 0" || fail "close button: status $STATUS"
[ -z "$(xdotool search --name '^(Tessivo|New Game|Configure Tessivo|About Tessivo)$' 2>/dev/null)" ] &&
  pass "no window left" || fail "a window is left"
finish
