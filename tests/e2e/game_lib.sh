# shellcheck shell=bash
# Helpers for playing a whole game on screen; sourced after e2e_lib.sh, which sets T, GAME,
# RESOURCES, fail/pass and shot. Everything here polls with a bound: a loaded machine only
# makes it slower, a broken game makes it fail.

# The game with SDL's disk audio driver: every cue it plays lands in the file as raw samples.
game_start_audio() {
  START_NS=$(date +%s%N)
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1" "$GAME" </dev/null >"$T/out" 2>"$T/err" &
  GAME_PID=$!
}

park_pointer() { xdotool mousemove 1000 740; }
# open_command X Y TITLE: clicks the command button at that client point until the dialog of
# that title shows, and prints its window. Under load the sanitizer build has lost such a click
# (the dialog never came); a second click while it is on its way is ignored, as the main
# window is disabled then.
open_command() {
  local id
  for _ in 1 2 3; do
    click_client "$1" "$2"
    id=$(wait_named "$3" 20) && { echo "$id"; return 0; }
  done
  return 1
}
# click_client X Y: a left click at a point of the main window's client area.
click_client() { xdotool mousemove $((MX + $1)) $((MY + $2)) click 1; }



# dialog_ready WINDOW: the dialog is painted (its metal background, not the black of a fresh
# window) and has stopped changing, so a picture of it is a true "before".
dialog_ready() {
  local prev="" h
  for _ in $(seq 100); do
    if xwd -id "$1" -silent >"$T/d.xwd" 2>/dev/null; then
      h=$(convert "$T/d.xwd" -crop 20x20+3+20 +repage rgb:- | md5sum)
      if [ "$h" = "$prev" ] &&
        [ "$(convert "$T/d.xwd" -format '%[hex:p{5,22}]' info:)" != 000000 ]; then
        return 0
      fi
      prev=$h
    fi
    sleep 0.05
  done
  fail "the dialog was never painted"
  return 1
}

# Keys go to the focused window; after a dialog the window manager may not give it back.
focus_main() {
  timeout 5 xdotool windowactivate --sync "$M" >/dev/null 2>&1
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$M" ] && return 0
    sleep 0.1
  done
  fail "the main window did not take the focus"
  return 1
}

# region_diff A.png B.png GEOMETRY: how many pixels of that region differ between two pictures
# in $T (both cropped alike).
region_diff() {
  convert "$T/$1" -crop "$3" +repage "$T/ra.png"
  convert "$T/$2" -crop "$3" +repage "$T/rb.png"
  compare -metric AE "$T/ra.png" "$T/rb.png" null: 2>&1
}

# poll_region_change BEFORE.png NAME GEOMETRY: screenshots NAME until the region differs.
poll_region_change() {
  for _ in $(seq 50); do
    shot "$2"
    [ "$(region_diff "$1" "$2.png" "$3")" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# A square of the board, in board-view pixels: column and row from 1.
cell_geometry() { echo "20x20+$((20 * ($1 - 1)))+$((20 * ($2 - 1)))"; }

# grab_main GEOMETRY FILE: a region of the main window's client area right now (only the
# window is read, which is fast; nothing may lie over it).
grab_main() {
  xwd -id "$M" -silent >"$T/g.xwd" && convert "$T/g.xwd" -crop "$1" +repage "$T/$2"
}
region_hash() { grab_main "$1" g.png && md5sum <"$T/g.png"; }

# board_stable NAME: waits until three board pictures in a row are the same (the intro, a
# stamp's dissolve and the cursor's redraw are all over) and keeps it as board_NAME.png.
board_stable() {
  local h prev="" same=0
  for _ in $(seq 200); do
    grab_main 160x160+12+24 "board_$1.png" || return 1
    h=$(md5sum <"$T/board_$1.png")
    if [ "$h" = "$prev" ]; then
      same=$((same + 1))
      [ $same -ge 2 ] && return 0
    else
      same=0
    fi
    prev=$h
    sleep 0.03
  done
  return 1
}

# The time read-out (client 45, 214) counts down only once the intro is over.
wait_playing() {
  local first h
  first=$(region_hash 40x14+45+214)
  for _ in $(seq 100); do
    sleep 0.1
    h=$(region_hash 40x14+45+214)
    [ "$h" != "$first" ] && return 0
  done
  return 1
}

# The stock read-out of piece 1 to 4 (client 185, 25 + 54 per piece).
stock_geometry() { echo "30x14+185+$((25 + 54 * ($1 - 1)))"; }

# The cells of "Tutorial - Level 2" that hold a stone or the block.
level2_has() {
  case "$1,$2" in
    3,2 | 2,3 | 3,3 | 4,3 | 3,4 | 6,5 | 5,6 | 6,6 | 7,6 | 6,7) return 0 ;;
  esac
  return 1
}

# play_solution "SOLVER OUTPUT": each "piece P at column C, row R" becomes Ctrl presses to turn
# to the piece, arrows to the cell and Enter. A stamp counts once its stock read-out changes;
# Enter during an animation is ignored by the game, so it is pressed again if nothing happened.
CUR_PIECE=1 CUR_X=1 CUR_Y=1
play_solution() {
  local line p c r keys before tries took count=0
  while read -r -u 6 line; do
    [[ $line =~ piece\ ([1-4])\ at\ column\ ([1-8]),\ row\ ([1-8]) ]] || continue
    p=${BASH_REMATCH[1]} c=${BASH_REMATCH[2]} r=${BASH_REMATCH[3]}
    keys=()
    for _ in $(seq $(((p - CUR_PIECE + 4) % 4))); do keys+=(ctrl); done
    while [ "$CUR_X" -lt "$c" ]; do keys+=(Right); CUR_X=$((CUR_X + 1)); done
    while [ "$CUR_X" -gt "$c" ]; do keys+=(Left); CUR_X=$((CUR_X - 1)); done
    while [ "$CUR_Y" -lt "$r" ]; do keys+=(Down); CUR_Y=$((CUR_Y + 1)); done
    while [ "$CUR_Y" -gt "$r" ]; do keys+=(Up); CUR_Y=$((CUR_Y - 1)); done
    CUR_PIECE=$p
    [ ${#keys[@]} -gt 0 ] && xdotool key --delay 40 "${keys[@]}"
    board_stable "stamp$count" || return 1
    before=$(region_hash "$(stock_geometry "$p")")
    took=0
    for tries in 1 2 3; do
      xdotool key Return
      for _ in $(seq 60); do
        [ "$(region_hash "$(stock_geometry "$p")")" != "$before" ] && { took=1; break; }
        sleep 0.05
      done
      [ $took -eq 1 ] && break
      echo "stamp $((count + 1)): no change after Enter (try $tries)"
    done
    [ $took -eq 1 ] || return 1
    count=$((count + 1))
    echo "stamp $count (piece $p at $c, $r) at $(elapsed_ms) ms"
    # The last one ends the level: its banner is watched, not waited out.
    [ "$count" -lt "$(grep -c '^ *piece' <<<"$1")" ] && { board_stable "after$count" || return 1; }
  done 6<<<"$1"
  [ $count -gt 0 ] && pass "played $count stamps with the keys"
}

# watch_banner NAME: the end banner (board 5, 60; 150 by 40) dissolves in: over successive
# screenshots more and more of its pixels match the picture, never fewer, until all of them do.
# Most of it lands in the first twenty ticks, so one partial picture is all a slow machine
# can be asked to catch.
watch_banner() {
  local art="$RESOURCES/bitmaps/$1.bmp" total matched last=0 partial=0 shrank=0 seen=""
  total=$(compare -metric AE "$art" \( -size 150x40 xc:'#FF0000' \) null: 2>&1) # its non-key pixels
  for _ in $(seq 300); do
    grab_main 150x40+17+84 banner.png || break
    matched=$((6000 - $(compare -metric AE "$T/banner.png" "$art" null: 2>&1)))
    seen="$seen $matched"
    [ "$matched" -lt "$last" ] && shrank=1
    [ "$matched" -gt 0 ] && [ "$matched" -lt "$total" ] && partial=1
    last=$matched
    [ "$matched" -ge "$total" ] && break
    sleep 0.03
  done
  echo "banner pixels matching $1 over time:$seen (of $total)"
  [ "$last" -ge "$total" ] && pass "the $1 banner is complete" || fail "the $1 banner stopped at $last of $total"
  [ $partial -eq 1 ] && pass "the banner dissolved in over several frames" || fail "no partial banner seen"
  [ $shrank -eq 0 ] && pass "the banner only grew" || fail "the banner lost pixels on the way"
}

# mark_audio FILE: later wait_cue calls only look at what is written after this point. The
# device closes when quiet and starts the file anew when it opens again, so a length would not
# do: the mark empties the file (an open device goes on writing past a hole of zeros).
AUDIO_MARK=0
mark_audio() { : >"$1"; }

# hex FILE [SKIP [COUNT]]: bytes as one hex string.
hex() { od -An -v -tx1 -j "${2:-0}" ${3:+-N "$3"} "$1" | tr -d ' \n'; }

# wait_cue FILE NAME: a stretch of the cue's own samples shows up in the audio written since the
# mark. The device takes the clip's format, so the bytes arrive unchanged.
wait_cue() {
  local wav="$RESOURCES/sounds/$2.wav" head at needle
  head=$(hex "$wav" 0 200)
  at=${head%%64617461*} # "data"
  [ ${#at} -lt ${#head} ] || { echo "no data chunk in $wav"; return 1; }
  needle=$(hex "$wav" $((${#at} / 2 + 8 + 100)) 400)
  [ "${needle//80/}" != "" ] || { echo "$2 is silent there"; return 1; }
  for _ in $(seq 100); do
    [[ $(hex "$1" "$AUDIO_MARK") == *"$needle"* ]] && return 0
    sleep 0.1
  done
  return 1
}
