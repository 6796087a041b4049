#!/usr/bin/env bash
# The hint on the real binary: its search runs on a thread of its own and the answer reaches
# the board through the real event loop. H on "Tutorial - Level 2" moves the cursor to the
# solver's first stamp; H at the start of "Hard - Level 4" letters "cannot be won" over the
# board for a second and a half, while the clock keeps running; the game ends cleanly even
# with a search still going.
#   $1 tessivo  $2 solve  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 300 -- env IN_XVFB=1 bash "$0" "$@"
SOLVE=$2
source "$(dirname "$0")/e2e_lib.sh" "$1" "" "$3" "$4"
source "$(dirname "$0")/game_lib.sh"

first=$("$SOLVE" 2 | sed -n 2p)
read -r _ piece _ _ column _ row <<<"${first//,/}"
[ -n "$row" ] || { fail "solve 2 gave no first stamp"; finish; }
game_start
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
read -r MX MY _ <<<"$(geometry "$M")"
park_pointer
board_stable idle || fail "the idle board never settled"

# start_entry N: New Game, the list walked with the keys to entry N (0 to 22), OK.
start_entry() {
  click_client 268 105 # NEW
  local D
  D=$(wait_named "New Game" 20) || { fail "New Game did not open"; return 1; }
  dialog_ready "$D"
  xdotool key End
  for _ in $(seq $((22 - $1))); do xdotool key Up; done
  read -r DX DY _ <<<"$(geometry "$D")"
  xdotool mousemove $((DX + 3 + 140 + 37)) $((DY + 20 + 141 + 12)) click 1 # OK
  park_pointer
  wait_gone "New Game" 20 || { fail "New Game still open after OK"; return 1; }
  focus_main
  wait_playing || fail "the level never started playing"
}

# --- A winnable level: the cursor's outline moves to the first stamp's square.
start_entry 1
board_stable before || fail "the board never settled"
xdotool key h
cell=$(cell_geometry "$((column + 1))" "$((row + 1))")
moved=0
for _ in $(seq 100); do
  grab_main 160x160+12+24 board_after.png
  [ "$(region_diff board_before.png board_after.png "$cell")" -gt 20 ] && { moved=1; break; }
  sleep 0.1
done
[ $moved -eq 1 ] && pass "H moved the cursor to piece $piece at ($column, $row)" ||
  fail "the cursor never reached ($column, $row) after H"

# --- "Hard - Level 4": lost from its start; the mark comes once the proof is done (it stays
# 1.5 s, and the board is read every 0.1 s), and the time read-out runs on meanwhile.
start_entry 18
board_stable start19 || fail "the board never settled"
xdotool key h
marked=0
for _ in $(seq 600); do
  grab_main 160x160+12+24 board_mark.png
  [ "$(region_diff board_start19.png board_mark.png 140x40+10+60)" -gt 300 ] && { marked=1; break; }
  sleep 0.1
done
[ $marked -eq 1 ] && pass "the board says the level cannot be won" || fail "no mark after H"
wait_playing && pass "the clock runs on with the mark shown" || fail "the clock stopped"
shot hint_lost
# A second search is left running when the game is closed: it must not hold the exit up.
start_entry 18
xdotool key h
finish
