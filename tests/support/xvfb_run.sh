#!/usr/bin/env bash
# Runs a command on a private Xvfb display with a window manager (openbox unless asked), then
# cleans up.
#
#   xvfb_run.sh [--screen WxHxD] [--no-wm | --wm NAME] [--timeout SECONDS] -- command [args...]
#
# NAME is one of the desktops' window managers: openbox, openbox-tint2 (openbox with a tint2
# panel), mutter, metacity, kwin_x11, xfwm4, icewm (with its task bar), fluxbox (with its
# toolbar). Each runs under its own dbus-run-session, as in a desktop session, and with no user
# configuration. The display number is chosen by Xvfb itself (-displayfd), so tests may run side
# by side. DISPLAY and TESSIVO_WM are set for the command; its exit status is this script's. A
# server or window manager that is not installed or does not come up is status 125, a command
# that outlives the timeout 124.
set -uo pipefail

screen=1024x768x24
wm=1
wm_name=${TESSIVO_WM:-openbox}
limit=240
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --no-wm) wm=0; shift ;;
    --wm) wm_name=$2; shift 2 ;;
    --timeout) limit=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
# A session bus of its own for the window manager, the panel and the command.
if [ $wm -eq 1 ] && [ "$wm_name" != openbox ] && [ -z "${XVFB_RUN_BUS:-}" ]; then
  if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "xvfb_run.sh: dbus-run-session is needed for $wm_name (scripts/setup installs it)" >&2
    exit 125
  fi
  XVFB_RUN_BUS=1 exec dbus-run-session -- "$0" "${args[@]}"
fi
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
panel_pid=""
cmd_pid=""
cleanup() {
  [ -n "$cmd_pid" ] && kill "$cmd_pid" 2>/dev/null
  [ -n "$panel_pid" ] && kill "$panel_pid" 2>/dev/null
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
  panel=()
  case "$wm_name" in
    openbox) wm_cmd=(openbox --sm-disable) ;;
    openbox-tint2) wm_cmd=(openbox --sm-disable) panel=(tint2) ;;
    mutter) wm_cmd=(mutter --x11 --sm-disable) ;;
    metacity) wm_cmd=(metacity --sm-disable --no-composite) ;;
    kwin_x11) wm_cmd=(kwin_x11) ;;
    xfwm4) wm_cmd=(xfwm4 --compositor=off) ;;
    icewm) wm_cmd=(icewm) ;;
    fluxbox)
      # No wallpaper: on this bare display its setter would put up an error window.
      mkdir -p "$work/.fluxbox"
      printf 'background: none\n' >"$work/.fluxbox/overlay"
      printf 'session.styleOverlay: %s\nsession.screen0.rootCommand:\n' "$work/.fluxbox/overlay" \
        >"$work/.fluxbox/init"
      wm_cmd=(fluxbox -rc "$work/.fluxbox/init")
      ;;
    *)
      echo "xvfb_run.sh: unknown window manager $wm_name" >&2
      exit 125
      ;;
  esac
  for tool in "${wm_cmd[0]}" ${panel[0]:+"${panel[0]}"} xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "xvfb_run.sh: $tool is needed for $wm_name (scripts/setup installs it)" >&2
      exit 125
    fi
  done
  # No user configuration: the same window manager behaviour on every machine. kwin, mutter and
  # the GTK ones want a runtime folder of their own.
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  # What the bus starts on demand (kwin's global shortcuts, xfwm4's settings) needs the display.
  if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-update-activation-environment >/dev/null 2>&1; then
    XDG_RUNTIME_DIR="$work/runtime" dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR \
      >/dev/null 2>&1
  fi
  wm_env=(HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
    NO_AT_BRIDGE=1 KWIN_COMPOSE=N)
  # started PID TENTHS WHAT LOG CHECK...: polls CHECK until it holds, PID dies or the time is up;
  # a failure is status 125 with the log.
  started() {
    local pid=$1 tenths=$2 what=$3 log=$4
    shift 4
    for _ in $(seq "$tenths"); do
      "$@" && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    echo "xvfb_run.sh: $what did not start:" >&2
    cat "$log" >&2
    exit 125
  }
  # A window manager announces itself on the root window once it manages the screen.
  wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  # A panel is up once the window manager lists a dock window.
  dock_listed() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
      xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DOCK && return 0
    done
    return 1
  }
  env "${wm_env[@]}" "${wm_cmd[@]}" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  started "$wm_pid" 300 "$wm_name" "$work/wm.log" wm_announced
  if [ ${#panel[@]} -gt 0 ]; then
    env "${wm_env[@]}" "${panel[@]}" >"$work/panel.log" 2>&1 &
    panel_pid=$!
    started "$panel_pid" 150 "the panel ${panel[0]}" "$work/panel.log" dock_listed
  fi
  export TESSIVO_WM=$wm_name TESSIVO_WM_PID=$wm_pid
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
