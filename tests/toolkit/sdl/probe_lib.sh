# Shared by the e2e scripts: start the probe, send it commands, wait for its lines, read
# screenshots. Sourced, not run. Every wait is bounded.

source "$(dirname "${BASH_SOURCE[0]}")/../../support/x11_wait.sh"

source "$(dirname "${BASH_SOURCE[0]}")/../../support/checks.sh"
checks_begin sdlprobe
PROBE_PID=""
MARK=0
LINE=""

checks_cleanup() {
  if [ -n "$PROBE_PID" ] && kill -0 "$PROBE_PID" 2>/dev/null; then
    kill -9 "$PROBE_PID" 2>/dev/null
  fi
  exec 3>&- 2>/dev/null
}

# probe_start [env assignments...]: runs the probe with its stdin on fd 3.
probe_start() {
  mkfifo "$T/in"
  env "$@" "$PROBE" <"$T/in" >"$T/out" 2>"$T/err" &
  PROBE_PID=$!
  exec 3>"$T/in"
  MARK=0
}

send() { echo "$*" >&3; }

# expect REGEX [SECONDS]: waits for the next output line matching REGEX, puts it in LINE and
# moves past it; later expects only see lines after it. Not in $(...): MARK must survive.
expect() {
  local regex=$1 limit=${2:-15} waited=0 hit
  while :; do
    hit=$(tail -n "+$((MARK + 1))" "$T/out" | grep -n -m1 -E -- "$regex")
    if [ -n "$hit" ]; then
      MARK=$((MARK + ${hit%%:*}))
      LINE=${hit#*:}
      return 0
    fi
    if [ "$waited" -ge $((limit * 10)) ]; then
      echo "TIMEOUT waiting for /$regex/" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

# sync: every command before it has been carried out.
sync_probe() { send screen; expect '^screen ' >/dev/null; }

# The X window of a title, waiting for it to be mapped.
xwindow() { wait_named "$1" 10; }



shot() { xwd -root -silent >"$T/shot.xwd" && convert "$T/shot.xwd" "$T/${1:-shot}.png"; }
# pixel X Y: the colour of the last screenshot there, as RRGGBB.
pixel() {
  convert "$T/shot.xwd" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' | tr a-f A-F
}
# check_pixel X Y RRGGBB WHAT
check_pixel() {
  local got
  got=$(pixel "$1" "$2")
  if [ "$got" = "$3" ]; then pass "$4 ($1,$2 = $3)"; else fail "$4: pixel ($1,$2) is $got, wanted $3"; fi
}

# finish: ends the probe with quit and reports.
finish() {
  send quit
  expect '^bye' 10 >/dev/null || fail "probe did not end"
  local status=0
  wait "$PROBE_PID" || status=$?
  PROBE_PID=""
  [ "$status" -eq 0 ] || fail "probe exit status $status"
  if [ -s "$T/err" ]; then
    echo "--- probe stderr"; cat "$T/err"
  fi
  if [ "$FAILS" -ne 0 ]; then echo "--- probe stdout"; cat "$T/out"; fi
  verdict
}
