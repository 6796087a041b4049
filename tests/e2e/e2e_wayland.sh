#!/usr/bin/env bash
# The game on a Wayland desktop, through XWayland: weston with its X server, run as an
# unprivileged user as a desktop session is (as root, the script runs itself as nobody). weston
# shows its desktop in a window of a private Xvfb, which gives it a seat: the pointer and keys
# come from there, and its pictures are read back from there. The main window comes up where it
# asks to be and shows the game, a drag with the button held works the buttons as on X, New Game
# opens above the main window with the focus, and the game ends cleanly from its close button.
# Three rounds: the start and the dialog can race with the compositor.
#   $1 tessivo  $2 main_window_reference  $3 xvfb_run.sh  $4 resources/
set -uo pipefail

if [ "$(id -u)" -eq 0 ] && [ -z "${IN_WAYLAND_USER:-}" ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "FAIL: setpriv is needed to drop root"; exit 1; }
  # The reference picture is made here, where the build tree may be written.
  ref_dir=$(mktemp -d "${TMPDIR:-/tmp}/tessivo_wayland_ref.XXXXXX")
  "$2" "$ref_dir/reference.png" || { echo "FAIL: no reference picture"; exit 1; }
  chmod -R a+rX "$ref_dir"
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    env IN_WAYLAND_USER=1 REFERENCE_PNG="$ref_dir/reference.png" TMPDIR=/tmp HOME=/tmp \
    bash "$0" "$@"
  status=$?
  rm -rf "$ref_dir"
  exit $status
fi
# The host display is larger than weston's 1024 by 768 window in its corner, so the pointer can
# enter that window as a player's does: weston follows a pointer only once it has come in.
[ -z "${IN_XVFB:-}" ] && exec "$3" --no-wm --screen 1100x800x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
HOST_DISPLAY=$DISPLAY

source "$(dirname "$0")/../support/x11_wait.sh"
source "$(dirname "$0")/../support/checks.sh"
checks_begin tessivo_wayland
source "$(dirname "$0")/../support/profile.sh"
GAME=$1
if [ -z "${REFERENCE_PNG:-}" ]; then
  REFERENCE_PNG=$T/reference.png
  "$2" "$REFERENCE_PNG" || fail "no reference picture"
fi
for tool in weston Xwayland xdotool xwininfo xwd convert; do
  command -v "$tool" >/dev/null 2>&1 || { fail "$tool is not installed (scripts/setup installs it)"; verdict; }
done

WESTON_PID="" GAME_PID=""
checks_cleanup() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
}

# A compositor of its own: its runtime folder private to this user, as a session's is.
export XDG_RUNTIME_DIR=$T/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
socket=tessivo-$$
weston --backend=x11-backend.so --xwayland --socket="$socket" --width=1024 --height=768 \
  --idle-time=0 --log="$T/weston.log" >/dev/null 2>&1 &
WESTON_PID=$!
number=""
for _ in $(seq 100); do
  number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$T/weston.log" 2>/dev/null | head -n1)
  [ -n "$number" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$number" ]; then
  fail "weston did not start with XWayland:"
  cat "$T/weston.log" 2>/dev/null
  verdict
fi
pass "weston runs as $(id -un) with XWayland on :$number"
# The game reaches the desktop through XWayland alone, as an X program does.
export DISPLAY=:$number
unset WAYLAND_DISPLAY

# What the player sees and does is weston's output window on the host display.
host() { DISPLAY=$HOST_DISPLAY "$@"; }
shot() { host xwd -root -silent >"$T/shot.xwd" 2>/dev/null; }
pixel() {
  convert "$T/shot.xwd" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' |
    head -n1 | tr -d '#' | tr a-f A-F
}
window_sized() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for _ in $(seq $(($2 * 10))); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
      [ "${WIDTH}x${HEIGHT}" = "$3" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

for round in 1 2 3; do
  use_private_profile "$T/round$round"
  host xdotool mousemove 1000 700 # off the game: nothing hovered, no pointer drawn over it
  SDL_AUDIODRIVER=dummy "$GAME" </dev/null >"$T/out$round" 2>"$T/err$round" &
  GAME_PID=$!
  M=$(window_sized Tessivo 60 320x240) || { fail "round $round: no main window"; break; }
  # Where it asked to be (a third of the free space, as on X) with the whole picture, once the
  # splash has gone and the window has painted.
  MX=234 MY=176
  same=""
  for _ in $(seq 100); do
    shot
    convert "$T/shot.xwd" -crop 320x240+$MX+$MY +repage -depth 8 "$T/main.png" 2>/dev/null
    same=$(compare -metric AE "$T/main.png" "$REFERENCE_PNG" null: 2>&1)
    [ "$same" = 0 ] && break
    sleep 0.1
  done
  [ "$same" = 0 ] && pass "round $round: the main window shows the game at ($MX, $MY)" ||
    fail "round $round: the screen at ($MX, $MY) differs from the game in $same pixels (see $T/main.png)"

  # A drag with the button held: pressed on New, out of it and back, released there: a click.
  # The pointer comes into weston's window from outside, as weston follows it only from then.
  host xdotool mousemove 1090 790
  sleep 0.1
  host xdotool mousemove $((MX + 268)) $((MY + 105))
  sleep 0.3
  host xdotool mousedown 1
  sleep 0.1
  for step in 1 2 3 4 5; do host xdotool mousemove $((MX + 268 - step * 20)) $((MY + 105 + step * 10)); sleep 0.03; done
  for step in 4 3 2 1 0; do host xdotool mousemove $((MX + 268 - step * 20)) $((MY + 105 + step * 10)); sleep 0.03; done
  host xdotool mouseup 1
  D=$(wait_named "New Game" 10) && pass "round $round: the drag back onto New opened New Game" ||
    { fail "round $round: New Game did not open (see $T/no_dialog.png)"; shot; convert "$T/shot.xwd" "$T/no_dialog.png"; break; }
  owner=$(xprop -id "$D" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*')
  [ -n "$owner" ] && [ "$((owner))" = "$M" ] && pass "round $round: New Game belongs to the main window" ||
    fail "round $round: New Game is transient for '$owner'"
  focus=""
  for _ in $(seq 50); do
    focus=$(xdotool getwindowfocus 2>/dev/null)
    [ "$focus" = "$D" ] && break
    sleep 0.1
  done
  [ "$focus" = "$D" ] && pass "round $round: New Game has the focus" ||
    fail "round $round: the focus is on $focus, not on New Game ($D)"
  # Its caption on screen, drawn active: it lies above. XWayland's coordinates may stand off
  # weston's by a fixed amount, the same for both windows.
  caption=""
  for _ in $(seq 50); do
    read -r xm ym _ <<<"$(geometry "$M")"
    read -r xd yd dw _ <<<"$(geometry "$D")"
    cx=$((xd - xm + MX + dw - 26)) cy=$((yd - ym + MY + 5))
    shot
    caption=$(pixel "$cx" "$cy")
    [ "$caption" = 000080 ] && break
    sleep 0.1
  done
  [ "$caption" = 000080 ] && pass "round $round: its caption shows, drawn active" ||
    fail "round $round: the screen shows $caption at ($cx, $cy), the dialog's caption"
  # Pressed again should the compositor not yet have handed the keyboard to the dialog.
  for _ in 1 2 3; do
    host xdotool key Escape
    for _ in $(seq 30); do
      shot
      [ "$(pixel "$cx" "$cy")" != 000080 ] && break
      sleep 0.1
    done
    [ "$(pixel "$cx" "$cy")" != 000080 ] && break
  done
  [ "$(pixel "$cx" "$cy")" != 000080 ] && wait_gone "New Game" 5 && pass "round $round: Escape closed it" ||
    fail "round $round: Escape left New Game open"

  # The close button, top right of the frame (pressed again should the first click only have
  # brought the focus back).
  ended=0
  for _ in 1 2 3; do
    host xdotool mousemove $((MX + 307)) $((MY + 8))
    sleep 0.2
    host xdotool click 1
    for _ in $(seq 30); do kill -0 "$GAME_PID" 2>/dev/null || { ended=1; break; }; sleep 0.1; done
    [ $ended = 1 ] && break
  done
  if [ $ended = 1 ]; then
    wait "$GAME_PID"
    status=$?
    GAME_PID=""
    [ $status = 0 ] && pass "round $round: the close button ended the game cleanly" ||
      fail "round $round: the game ended with status $status"
  else
    shot; convert "$T/shot.xwd" "$T/not_closed.png"
    fail "round $round: the close button did not end the game (see $T/not_closed.png)"
    break
  fi
  [ -s "$T/err$round" ] && { echo "--- round $round stderr"; cat "$T/err$round"; }
done
verdict
