# Shared by the e2e scripts: start the game, find its windows, read screenshots. Sourced, not
# run. Every wait is bounded, so a hung game fails the test instead of the whole run.
#   $1 the tessivo binary, $2 main_window_reference, $3 xvfb_run.sh, $4 resources/

GAME=$1 REFERENCE=$2 XVFB_RUN=$3 RESOURCES=$4
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11_wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
checks_begin tessivo_e2e
source "$(dirname "${BASH_SOURCE[0]}")/../support/profile.sh"
use_private_profile "$T"
GAME_PID=""
START_NS=0

checks_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -9 "$GAME_PID" 2>/dev/null; fi
}

# Milliseconds since the game was started.
elapsed_ms() { echo $((($(date +%s%N) - START_NS) / 1000000)); }

game_start() {
  START_NS=$(date +%s%N)
  # No sound device on CI; the cues would go nowhere anyway (sound starts off).
  SDL_AUDIODRIVER=dummy "$GAME" </dev/null >"$T/out" 2>"$T/err" &
  GAME_PID=$!
}

# game_end SECONDS: waits for the game to end by itself and puts its exit status in STATUS
# ("hung" if it did not end in time). Not in $(...): only this shell can wait for the game.
STATUS=""
game_end() {
  local limit=$(($1 * 10))
  STATUS=hung
  for _ in $(seq "$limit"); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      STATUS=0
      wait "$GAME_PID" || STATUS=$?
      GAME_PID=""
      return
    fi
    sleep 0.1
  done
}

# The visible windows titled Tessivo of the given size, as X window ids.
windows_sized() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --name '^Tessivo$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH}x${HEIGHT}" = "$1" ] && echo "$id"
  done
}

# wait_window WxH SECONDS: the first visible Tessivo window of that size.
wait_window() {
  local id
  for _ in $(seq $(($2 * 20))); do
    id=$(windows_sized "$1" | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}



screen_size() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }

shot() { xwd -root -silent >"$T/shot.xwd" && convert "$T/shot.xwd" "$T/${1:-shot}.png"; }
# pixel X Y [FILE]: RRGGBB of the last screenshot (or of an image file).
pixel() {
  convert "${3:-$T/shot.xwd}" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' |
    tr a-f A-F
}
check_pixel() {
  local got
  got=$(pixel "$1" "$2")
  if [ "$got" = "$3" ]; then pass "$4 ($1,$2 = $3)"; else fail "$4: pixel ($1,$2) is $got, wanted $3"; fi
}

# same_picture CROPGEOMETRY REFERENCE.png WHAT: the screenshot's region, brought back to the
# reference's size by nearest-neighbour sampling (the display's whole-number scale), equals
# the reference pixel for pixel.
same_picture() {
  local size diff
  size=$(identify -format '%wx%h' "$2")
  convert "$T/shot.xwd" -crop "$1" +repage -sample "${size}!" -depth 8 "$T/region.png"
  diff=$(compare -metric AE "$T/region.png" "$2" null: 2>&1)
  if [ "$diff" = "0" ]; then pass "$3"; else fail "$3: $diff pixels differ (see $T/region.png)"; fi
}

# drag FROM_X FROM_Y TO_X TO_Y: presses the left button, moves there in steps, releases.
drag() {
  local i steps=10
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  for i in $(seq $steps); do
    xdotool mousemove $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
}

# The picture the main window must show after start-up, from the headless host.
reference() {
  "$REFERENCE" "$T/reference.png" || fail "no reference picture"
}

finish() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill -TERM "$GAME_PID"
    game_end 20
    [ "$STATUS" = 0 ] || fail "game ended with status $STATUS at the end of the test"
  fi
  if [ -s "$T/err" ]; then echo "--- game stderr"; cat "$T/err"; fi
  verdict
}
