# Sourced by the measuring scripts: the start they share. Each script runs twice, first on the
# host (finding the build and starting a private Xvfb), then again inside that display with
# IN_XVFB set. Sets root, the repository's top folder.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# measure_game [PATH]: the game binary as an absolute path in game (default: the default
# preset's), its build folder in build; exits 2 when it is not built.
measure_game() {
  game=$(realpath "${1:-$root/build/default/app/tessivo}")
  [ -x "$game" ] || { echo "no game binary at $game (build the default preset first)" >&2; exit 2; }
  build=$(cd "$(dirname "$game")/.." && pwd)
}

# measure_tool PATH WHAT: prints $build/PATH, or exits 2 when that program is not built.
measure_tool() {
  [ -x "$build/$1" ] || { echo "no $2 at $build/$1 (build the default preset first)" >&2; exit 2; }
  echo "$build/$1"
}

# measure_in_xvfb SCREEN TIMEOUT [XVFB_RUN OPTIONS] -- ARGS...: runs the calling script again
# on a private Xvfb of that screen (WxHxD) with ARGS, and returns its status.
measure_in_xvfb() {
  local screen=$1 limit=$2
  shift 2
  local opts=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do opts+=("$1"); shift; done
  shift
  "$root/tests/support/xvfb_run.sh" "${opts[@]}" --screen "$screen" --timeout "$limit" -- \
    env IN_XVFB=1 bash "$0" "$@"
}

# measure_workspace NAME: inside the display, the X waiting helpers, a scratch folder in T
# (tessivo_NAME.XXXXXX; the caller's trap removes it) and the private profile under it.
measure_workspace() {
  source "$root/tests/support/x11_wait.sh"
  T=$(mktemp -d "${TMPDIR:-/tmp}/tessivo_$1.XXXXXX")
  source "$root/tests/support/profile.sh"
  use_private_profile "$T"
}
