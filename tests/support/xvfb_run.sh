#!/usr/bin/env bash
# Runs a command on a private Xvfb display with openbox as the window manager, then cleans up.
#
#   xvfb_run.sh [--screen WxHxD] [--no-wm] [--timeout SECONDS] -- command [args...]
#
# The display number is chosen by Xvfb itself (-displayfd), so tests may run side by side.
# DISPLAY is set for the command; its exit status is this script's. A server or window manager
# that does not come up is status 125, a command that outlives the timeout 124.
set -uo pipefail

screen=1024x768x24
wm=1
limit=240
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --no-wm) wm=0; shift ;;
    --timeout) limit=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "xvfb_run.sh: no command" >&2
  exit 2
fi
for tool in Xvfb xdpyinfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "xvfb_run.sh: $tool is not installed (scripts/setup installs it)" >&2
    exit 125
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb_run.XXXXXX")
xvfb_pid=""
wm_pid=""
cmd_pid=""
cleanup() {
  [ -n "$cmd_pid" ] && kill "$cmd_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/displayfd" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
# The read ends when Xvfb writes its number, or with nothing when it dies first.
exec 4<"$work/displayfd"
read -r -t 30 number <&4
exec 4<&-
if [ -z "$number" ]; then
  echo "xvfb_run.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 125
fi
export DISPLAY=":$number"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdpyinfo >/dev/null 2>&1; then
  echo "xvfb_run.sh: display $DISPLAY does not answer" >&2
  exit 125
fi

if [ $wm -eq 1 ]; then
  if ! command -v openbox >/dev/null 2>&1 || ! command -v xprop >/dev/null 2>&1; then
    echo "xvfb_run.sh: openbox and xprop are needed (scripts/setup installs them)" >&2
    exit 125
  fi
  # No user configuration: the same window manager behaviour on every machine.
  HOME="$work" XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  ready=0
  for _ in $(seq 150); do
    # openbox announces itself on the root window once it manages the screen.
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      ready=1
      break
    fi
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ $ready -eq 0 ]; then
    echo "xvfb_run.sh: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 125
  fi
fi

# In the background, so that a signal to this script is handled at once and cleans up.
# A background job would read /dev/null: hand it our standard input explicitly.
exec 5<&0
timeout --kill-after=5 "$limit" "$@" <&5 5<&- &
cmd_pid=$!
wait "$cmd_pid"
status=$?
cmd_pid=""
exit $status
