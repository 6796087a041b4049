#!/usr/bin/env bash
# Each dialog, in normal and in full-screen mode, through what a desktop does to it: a click on
# the disabled main window, a click on the black surround, a second showing, another program
# activated and the game brought back, the window manager restarting, the dialog closed. After
# every step the window manager's stacking and the dialog's caption on screen are checked: the
# dialog is above the main window (and the main window above the black cover in full screen),
# it is the window on top, and it has the focus. Races hide in this, so the table runs
# TESSIVO_E2E_REPEATS times (default 10), every other round beside busy loops on each core;
# TESSIVO_E2E_DIALOG narrows it to one dialog.
#   $1 tessivo  $2 main_window_reference (unused)  $3 xvfb_run.sh  $4 resources/
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 1500 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"

REPEATS=${TESSIVO_E2E_REPEATS:-10}
K=1 # the scale of every window of the game: 1 in normal mode, 3 in full screen on 1024x768
M="" D="" C="" X=""
MX=0 MY=0

hex_id() { printf '0x%x' "$1"; }

# The ids of _NET_CLIENT_LIST_STACKING, bottom to top, as decimal numbers.
stacking() {
  local id
  for id in $(xprop -root -notype _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    echo $((id))
  done
}

# The stacking told in letters: C cover, M main window, D dialog, X the other program.
order() {
  local id s=""
  for id in $(stacking); do
    case "$id" in
      "$M") s="$s M" ;;
      "$D") s="$s D" ;;
      "$X") s="$s X" ;;
      *) [ -n "$C" ] && [ "$id" = "$C" ] && s="$s C" ;;
    esac
  done
  echo "${s# }"
}

# The black cover of full-screen mode: the game's screen-sized window (polled: it may be
# on its way to the screen).
find_cover() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      [ "${WIDTH}x${HEIGHT}" = 1024x768 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# A point of the dialog's caption strip, right of the title and left of the close box.
caption_point() {
  local DX DY DW DH
  read -r DX DY DW DH <<<"$(geometry "$D")"
  echo "$((DX + DW - 26 * K)) $((DY + 5 * K + K / 2))"
}

minimised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }

# state STEP WANT_ORDER CAPTION_RGB: polls (5 s at most) until the stacking reads WANT_ORDER (or
# one of the orders it lists, split by |) and the screen shows the dialog's caption in that
# colour; the last reading goes into the failure.
state() {
  local got cap px py i
  for i in $(seq 40); do
    got=$(order)
    if [[ "|$2|" == *"|$got|"* ]]; then
      read -r px py <<<"$(caption_point)"
      shot step >/dev/null 2>&1
      cap=$(pixel "$px" "$py")
      [ "$cap" = "$3" ] && { STEPS=$((STEPS + 1)); return 0; }
    fi
    sleep 0.1
  done
  fail "$ROUND $1: stacking '$got' (wanted '$2'), caption ${cap:-unread} (wanted $3)"
  snap "$1"
  return 1
}

# snap WHAT: keeps a screenshot of a failure and says what the desktop was like.
snap() {
  local name="fail_${ROUND// /_}_$1"
  shot "$name" >/dev/null 2>&1
  echo "  at $1: stacking '$(order)', main $(geometry "$M") $(xprop -id "$M" _NET_WM_STATE 2>/dev/null), focus $(xdotool getwindowfocus 2>/dev/null), picture $name.png"
}

# The main window is on screen in the mode it should be, not minimised and not black: a pixel
# of its frame's plain title section (client 264, 10) is the frame's face colour.
main_shown() {
  local want g i
  if [ "$K" = 3 ]; then want="32 24 960 720"; else want="$MX $MY 320 240"; fi
  g=$(wait_geometry "$M" "$want") || { fail "$ROUND $1: main window at $g, wanted $want"; snap "$1"; return 1; }
  minimised "$M" && { fail "$ROUND $1: the main window is minimised"; snap "$1"; return 1; }
  read -r gx gy _ <<<"$g"
  for i in $(seq 40); do
    shot main >/dev/null 2>&1
    [ "$(pixel $((gx + 264 * K + K / 2)) $((gy + 10 * K + K / 2)))" = BEAC92 ] && return 0
    sleep 0.1
  done
  fail "$ROUND $1: the main window's frame is not on screen (pixel $(pixel $((gx + 264 * K)) $((gy + 10 * K))))"
  snap "$1"
  return 1
}

# Clicks at a client point of the main window or of the dialog (inside its tool frame).
click_main() { xdotool mousemove $((MGX + $1 * K + K / 2)) $((MGY + $2 * K + K / 2)) click 1; }
click_dialog() {
  local DX DY _w _h
  read -r DX DY _w _h <<<"$(geometry "$D")"
  xdotool mousemove $((DX + (3 + $1) * K + K / 2)) $((DY + (20 + $2) * K + K / 2)) click 1
}

main_origin() {
  if [ "$K" = 3 ]; then MGX=32 MGY=24; else MGX=$MX MGY=$MY; fi
}

# open_dialog: the main window's button for the dialog, then its window.
open_dialog() {
  click_main 268 "$OPEN_Y"
  D=$(wait_named "$TITLE" 10) || { fail "$ROUND: $TITLE did not open"; snap open; return 1; }
}

# The dialog's own button that closes it (OK, or Cancel where there is one).
close_dialog() {
  click_dialog "$@"
  wait_gone "$TITLE" 10 || { fail "$ROUND: $TITLE did not close"; snap close; return 1; }
}

# The window manager starts again in the same process, as its user would have it do: openbox
# --restart, fluxbox on SIGHUP. It announces itself on the root anew, often with the
# same window id, so the announcement is watched rather than compared.
# The window managers a user restarts in place. The others are only ever replaced by another
# process, which is a new session's window manager with its own idea of the stacking. IceWM
# restarts on SIGHUP too, but beside busy loops it did not always come back at all, which says
# nothing about the game.
restarts_in_place() {
  case "${TESSIVO_WM:-openbox}" in openbox | openbox-tint2 | fluxbox) return 0 ;; esac
  return 1
}

restart_wm() {
  local spy=$T/wm_spy
  xprop -root -spy _NET_SUPPORTING_WM_CHECK >"$spy" 2>&1 &
  local spy_pid=$!
  for _ in $(seq 50); do [ -s "$spy" ] && break; sleep 0.02; done
  case "${TESSIVO_WM:-openbox}" in
    openbox | openbox-tint2) openbox --restart ;;
    fluxbox) kill -HUP "$TESSIVO_WM_PID" ;;
  esac
  local back=0
  for _ in $(seq 200); do
    [ "$(grep -c 'window id' "$spy")" -ge 2 ] && { back=1; break; }
    sleep 0.05
  done
  kill "$spy_pid" 2>/dev/null
  wait "$spy_pid" 2>/dev/null
  [ $back = 1 ] || fail "$ROUND: ${TESSIVO_WM:-openbox} did not come back"
}

# other_program: xlogo takes the focus, then the game is activated again from the desktop.
other_program() {
  # A click on it where it shows; in full screen, where the game covers it, as the task bar or
  # Alt+Tab would.
  if [ "$K" = 3 ]; then
    timeout 5 xdotool windowactivate "$X" >/dev/null 2>&1
    # xfwm4 declines a pager's activation while the game is above: the other program then
    # takes the focus itself.
    local i
    for i in $(seq 10); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$X" ] && break; sleep 0.1; done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$X" ] || xdotool windowfocus "$X" 2>/dev/null
  else
    xdotool mousemove 950 60 click 1
  fi
  if [ "$K" = 3 ]; then
    # Losing the activation in full screen: the display back, the game minimised.
    local i
    for i in $(seq 50); do minimised "$M" && break; sleep 0.1; done
    minimised "$M" || { fail "$ROUND other program: the game did not minimise"; snap away; }
    local g
    g=$(wait_geometry "$M" "$MX $MY 320 240") || { fail "$ROUND other program: main window at $g"; snap away; }
    C=""
  else
    # Where the other program lies beside ours, it may stay below them (IceWM, fluxbox).
    state other_active "M D X|X M D" 808080
  fi
  timeout 5 xdotool windowactivate "$M" >/dev/null 2>&1
  if [ "$K" = 3 ]; then
    wait_geometry "$M" "32 24 960 720" >/dev/null || { fail "$ROUND restored: not in full screen"; snap restored; }
    C=$(find_cover)
    state restored "$(full_screen_order X)" 000080
  else
    state restored "X M D" 000080
  fi
}

# full_screen_order PREFIX: the stacking wanted in full screen. fluxbox orders its layers (the
# cover's below the game's) before its list, but publishes the list without them: there the
# cover may be listed anywhere, and the dialog's caption on screen tells what is on top.
full_screen_order() {
  local p=${1:+$1 }
  if [ "${TESSIVO_WM:-}" = fluxbox ]; then
    echo "${p}C M D|${p}M C D|${p}M D C"
  else
    echo "${p}C M D"
  fi
}

# One dialog through every step in the current mode.
dialog_pass() {
  local cx=$1 cy=$2 okx=$3 oky=$4 top="M D"
  local other=""
  [ -n "$X" ] && other=X
  if [ "$K" = 3 ]; then top=$(full_screen_order "$other"); else top="${other:+X }M D"; fi
  open_dialog || return 1
  state shown "$top" 000080
  # Below the game, the cover and nothing else: no panel or task bar lies above it.
  [ "$K" = 3 ] && check_pixel 512 760 000000 "$ROUND: black below the game, no bar above it"
  belongs_to_main "$D" "$TITLE"
  click_main 150 8 # the title strip of the disabled main window
  state main_title_clicked "$top" 000080
  click_main 100 228 # its body, below the dialog even in full screen
  state main_body_clicked "$top" 000080
  if [ "$K" = 3 ]; then
    xdotool mousemove 5 5 click 1
    state surround_clicked "$top" 000080
  fi
  close_dialog "$cx" "$cy" || return 1
  main_shown closed_once
  open_dialog || return 1
  state shown_again "$top" 000080
  other_program
  if restarts_in_place; then
    restart_wm # the cover keeps its id: found again now, it might be between two frames
    state wm_restarted "$top" 000080
  fi
  click_main 100 228
  state clicked_after_restart "$top" 000080
  close_dialog "$okx" "$oky" || return 1
  xdotool mousemove 1000 740
  main_shown closed
  return 0
}

# TESSIVO_E2E_DIALOG picks one (new, config, about) so that the three can run side by side.
all_dialogs() {
  local which=${TESSIVO_E2E_DIALOG:-all}
  if [ "$which" = all ] || [ "$which" = new ]; then
    TITLE="New Game" OPEN_Y=105
    ROUND="round $r $MODE New Game" dialog_pass 220 141 140 141
  fi
  if [ "$which" = all ] || [ "$which" = config ]; then
    TITLE="Configure Tessivo" OPEN_Y=128
    ROUND="round $r $MODE Configure" dialog_pass 225 160 145 160
  fi
  if [ "$which" = all ] || [ "$which" = about ]; then
    TITLE="About Tessivo" OPEN_Y=151
    ROUND="round $r $MODE About" dialog_pass 156 96 156 96
  fi
}

# A window of the game that is not the main one: owned by it (the splash, shown before the
# main window exists, by nothing), no task-bar entry of its own.
belongs_to_main() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*')
  [ -n "$M" ] && [ "$((owner))" != "$M" ] && fail "$ROUND: $2 is transient for '$owner', not the main window"
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "$ROUND: $2 has a task-bar entry of its own"
}

# Busy loops for a third of the cores: the three dialog tests run side by side.
HOGS=()
hogs_on() {
  local i
  for i in $(seq $((($(nproc) + 2) / 3))); do
    (while :; do :; done) &
    HOGS+=($!)
  done
}
hogs_off() {
  local p
  for p in "${HOGS[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  HOGS=()
}
trap 'hogs_off; [ -n "$XPID" ] && kill "$XPID" 2>/dev/null; checks_end' EXIT

# The other program sits in the top-right corner, clear of the dialogs' captions.
xlogo -geometry 100x100+900+10 &
XPID=$!
X=$(wait_named xlogo 60) || { fail "xlogo did not start"; finish; }

game_start
ROUND=start
S=$(wait_window 350x100 30) && belongs_to_main "$S" splash || fail "the splash never appeared"
M=$(wait_window 320x240 60) || { fail "the main window never appeared"; finish; }
xprop -id "$M" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window has no task-bar entry"

read -r MX MY _ <<<"$(wait_geometry "$M" "234 176 320 240")"
X_WAS=$X
STEPS=0
t0=$(date +%s)
for r in $(seq "$REPEATS"); do
  [ $((r % 2)) = 0 ] && hogs_on
  K=1 C="" MODE=normal
  main_origin
  all_dialogs
  ROUND="round $r" main_shown normal_end
  click_main 291 9 # full screen
  K=3
  wait_geometry "$M" "32 24 960 720" >/dev/null || fail "round $r: no full screen"
  C=$(find_cover) || fail "round $r: no cover in full screen"
  MODE=full
  main_origin
  all_dialogs
  click_main 291 9 # and back
  K=1
  main_origin
  g=$(wait_geometry "$M" "$MX $MY 320 240") && pass "round $r: back at the saved position $g" ||
    fail "round $r: left full screen at $g, wanted $MX $MY"
  hogs_off
  echo "round $r done after $(($(date +%s) - t0)) s, $STEPS checks held, $FAILS failed"
  X=$X_WAS
done
[ "$FAILS" = 0 ] && pass "$REPEATS rounds, $STEPS stacking and caption checks held"
finish
